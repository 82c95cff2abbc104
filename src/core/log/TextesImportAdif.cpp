/*
 * Words the import of an ADIF file, from the reading window through the preview to the outcome or
 * the failure. In the preview, ligne turns one record into a row of fixed columns and ends it with
 * the text of sort, which calls raison for a record set aside. entete uses the same widths as
 * ligne, so titles and fields keep the same order. Texts are written in French, Italian and
 * Spanish, in that order.
 */
#include "core/log/TextesImportAdif.h"

#include "core/log/ImportAdif.h"
#include "core/log/LigneQso.h"

namespace ImportAdif::Textes {

QString titre(Langues::Langue langue)
{
    return traduit(
        langue, {"Importer un fichier ADIF", "Importare un file ADIF", "Importar un archivo ADIF"});
}

namespace {
// Tells why a record was set aside, for sort to place after "Ecarté : ". The switch only picks the
// template; translation and detail are handled once, after it.
QString raison(Langues::Langue langue, const Fiche& fiche)
{
    // Null cells stand until a case fills them, so a reason without a case has no wording to
    // translate.
    Traduction texte{nullptr, nullptr, nullptr};
    switch (fiche.raison) {
    case Raison::Aucune:
        return QString();
    case Raison::SansIndicatif:
        texte = {"pas d'indicatif", "nessun nominativo", "sin indicativo"};
        break;
    case Raison::SansReference:
        texte = {"pas de référence d'Eglise", "nessun riferimento di chiesa",
                 "sin referencia de iglesia"};
        break;
    case Raison::AutreMode:
        texte = {"autre mode (%1)", "altro modo (%1)", "otro modo (%1)"};
        break;
    case Raison::BandeInconnue:
        texte = {"bande inconnue (%1)", "banda sconosciuta (%1)", "banda desconocida (%1)"};
        break;
    case Raison::DateInvalide:
        texte = {"date invalide (%1)", "data non valida (%1)", "fecha no válida (%1)"};
        break;
    case Raison::HeureInvalide:
        texte = {"heure invalide (%1)", "ora non valida (%1)", "hora no válida (%1)"};
        break;
    case Raison::ChampTropLong:
        texte = {"champ trop long (%1)", "campo troppo lungo (%1)", "campo demasiado largo (%1)"};
        break;
    case Raison::ReportInvalide:
        texte = {"report invalide (%1)", "rapporto non valido (%1)", "informe no válido (%1)"};
        break;
    case Raison::Incomplet:
        texte = {"enregistrement incomplet", "record incompleto", "registro incompleto"};
        break;
    }
    const QString modele = traduit(langue, texte);
    // Some reasons carry no place for a detail, and QString::arg warns when it finds no marker to
    // replace. With the detail "FM", "autre mode (%1)" becomes "autre mode (FM)", while "pas
    // d'indicatif" is returned untouched.
    return modele.contains(u"%1") ? modele.arg(fiche.detail) : modele;
}
} // namespace

QString sort(Langues::Langue langue, const Fiche& fiche)
{
    switch (fiche.sort) {
    case Sort::AImporter:
        return traduit(langue, {"A importer", "Da importare", "Para importar"});
    case Sort::DejaDansLeLog:
        return traduit(langue, {"Déjà dans le log", "Già nel log", "Ya en el registro"});
    case Sort::EgliseDejaContactee:
        return traduit(langue, {"Eglise déjà contactée sur cette bande",
                                "Chiesa già contattata su questa banda",
                                "Iglesia ya contactada en esta banda"});
    // Leaves the switch for the return below, the only one that needs the reason as well as the
    // fate.
    case Sort::Ecarte:
        break;
    }
    return traduitSuivi(langue, {"Ecarté : ", "Scartato: ", "Descartado: "}, raison(langue, fiche));
}

QString comptes(Langues::Langue langue, const Apercu& apercu)
{
    const Traduction modele{
        "%1 à importer   %2 déjà dans le log   %3 Eglises déjà contactées sur "
        "la bande   %4 écartés",
        "%1 da importare   %2 già nel log   %3 chiese già contattate sulla "
        "banda   %4 scartati",
        "%1 para importar   %2 ya en el registro   %3 iglesias ya contactadas en "
        "la banda   %4 descartados"};
    // The counts fill %1 to %4 by position: to import, already in the log, church already
    // contacted, set aside. Moving one means renumbering the three templates.
    return traduitArgParArg(langue, modele, apercu.compte(Sort::AImporter),
                            apercu.compte(Sort::DejaDansLeLog),
                            apercu.compte(Sort::EgliseDejaContactee), apercu.compte(Sort::Ecarte));
}

namespace {
// Number, callsign, first name, reference, date, time, mode, band: then the fate.
constexpr int kLargeurs[] = {5, 12, 15, 6, 8, 5, 4, 7};
// Indexes into kLargeurs and into the fields of ligne, counted from 0: number 0, callsign 1, first
// name 2, reference 3, date 4. Both constants must follow when a column is added or moved before
// them.
constexpr int kDate = 4;
constexpr int kHeure = 5;
} // namespace

QString entete(Langues::Langue langue)
{
    const Traduction titres[] = {
        {"N°", "N°", "N°"},
        {"Indicatif", "Nominativo", "Indicativo"},
        {"Prénom", "Nome", "Nombre"},
        {"Ref", "Rif", "Ref"},
        {"Date", "Data", "Fecha"},
        {"Heure", "Ora", "Hora"},
        {"Mode", "Modo", "Modo"},
        {"Bande", "Banda", "Banda"},
        {"Sort", "Esito", "Resultado"},
    };
    // Nine titles go with eight widths: the fate ends the row and has no width of its own.
    return enteteColonnes(langue, titres, kLargeurs);
}

QString ligne(Langues::Langue langue, const Fiche& fiche)
{
    // Most fields are the same in any language, so an unknown one has to be stopped here for the
    // row to be null as the header promises.
    if (!langueConnue(langue))
        return {};
    const LigneQso::Qso q = fiche.qso();
    // A record set aside keeps the file's date and time: shown as the log writes them when
    // they can be read, else whole.
    const QString date = dateDuLog(q.date);
    // Empty when the time cannot be read, as dateDuLog is for the date; the row then falls back on
    // the text of the record.
    const QString heure = heureDuLog(q.heure);
    const QString champs[] = {QString::number(fiche.numero).rightJustified(kLargeurs[0]),
                              q.indicatif,
                              q.prenom,
                              q.reference,
                              date.isEmpty() ? q.date : date,
                              heure.isEmpty() ? q.heure : heure,
                              q.mode,
                              q.bande};
    // Points rangee to the two columns that can hold the file's own text, which may be longer than
    // the 8 and 5 characters planned for them.
    constexpr int entieres[] = {kDate, kHeure};
    return rangee(champs, kLargeurs, sort(langue, fiche), entieres);
}

// The number is set in as given, so 0 would read "Importer 0 QSO".
QString boutonImporter(Langues::Langue langue, int nombre)
{
    return traduit(langue, {"Importer %1 QSO", "Importare %1 QSO", "Importar %1 QSO"}, nombre);
}

QString fermer(Langues::Langue langue)
{
    return traduit(langue, {"Fermer", "Chiudi", "Cerrar"});
}

QString lecture(Langues::Langue langue)
{
    return traduit(langue, {"Lecture du fichier ADIF...", "Lettura del file ADIF...",
                            "Lectura del archivo ADIF..."});
}

QString annuler(Langues::Langue langue)
{
    return traduit(langue, {"Annuler", "Annulla", "Cancelar"});
}

QString importes(Langues::Langue langue, int nombre)
{
    return traduit(langue,
                   {"%1 QSO importés dans le log.", "%1 QSO importati nel log.",
                    "%1 QSO importados en el registro."},
                   nombre);
}

// For a file that was read but held no QSO; a file that could not be read takes lectureImpossible,
// which also gives the reason.
QString aucunEnregistrement(Langues::Langue langue, const QString& fichier)
{
    return traduit(langue,
                   {"Aucun QSO trouvé dans le fichier %1.", "Nessun QSO trovato nel file %1.",
                    "No se encontró ningún QSO en el archivo %1."},
                   fichier);
}

// The parameter raison hides the function of the same name above: here it is a text supplied by
// the caller, set in at %2.
QString lectureImpossible(Langues::Langue langue, const QString& fichier, const QString& raison)
{
    return traduit(langue,
                   {"Le fichier %1 n'a pas pu être lu : %2\r\nRien n'a été importé.",
                    "Impossibile leggere il file %1: %2\r\nNulla è stato importato.",
                    "No se pudo leer el archivo %1: %2\r\nNo se ha importado nada."},
                   fichier, raison);
}

QString logTropLong(Langues::Langue langue)
{
    // The limit comes from LigneQso::NumeroMax, so the message follows if that constant changes.
    return traduit(langue,
                   {"Le log ne peut pas dépasser %1 QSO.\r\nRien n'a été importé.",
                    "Il log non può superare %1 QSO.\r\nNulla è stato importato.",
                    "El registro no puede superar %1 QSO.\r\nNo se ha importado nada."},
                   LigneQso::NumeroMax);
}

// Kept as a template with its markers, for the caller to translate and fill. A const at namespace
// level is private to its source file by default; the extern declaration in the included header is
// what lets other files link to it.
const Traduction PrenomsNonEcrits{
    "Les QSO sont dans le log, mais le fichier %1 n'a pas pu être écrit : %2",
    "I QSO sono nel log, ma impossibile scrivere il file %1: %2",
    "Los QSO están en el registro, pero no se pudo escribir el archivo %1: %2"};

} // namespace ImportAdif::Textes
