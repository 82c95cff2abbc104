/*
 * Builds the wording for the import of confirmations: the preview's title, heading, rows, totals
 * and button, then the outcome. Each text is written in French, Italian and Spanish, in that
 * order, and the language asked for selects one. ligne closes its row with the fate worded by
 * sort, and entete and ligne share the widths in kLargeurs so that the titles stand over their
 * fields.
 */
#include "core/log/TextesConfirmations.h"

#include "core/log/Confirmations.h"
#include "core/log/ImportAdif.h"

#include <QStringList>

namespace Confirmations::Textes {

QString titre(Langues::Langue langue)
{
    return traduit(langue, {"Importer des confirmations (ADIF)", "Importare conferme (ADIF)",
                            "Importar confirmaciones (ADIF)"});
}

QString sort(Langues::Langue langue, const Fiche& fiche)
{
    // A fate that matches none of the cases gets the null text after the switch, so a new Sort
    // value needs its own case here.
    switch (fiche.sort) {
    case Sort::Confirme:
        return traduit(langue, {"confirmé", "confermato", "confirmado"});
    case Sort::DejaConfirme:
        return traduit(langue, {"déjà confirmé", "già confermato", "ya confirmado"});
    case Sort::SansQso:
        return traduit(langue, {"sans QSO correspondant", "nessun QSO corrispondente",
                                "sin QSO correspondiente"});
    // Lists the log numbers in the order fiche.lignes holds them: 12 and 40 give "ambigu : QSO 12,
    // 40".
    case Sort::Ambigu: {
        QStringList numeros;
        for (int n : fiche.lignes)
            numeros.append(QString::number(n));
        return traduit(langue, {"ambigu : QSO %1", "ambiguo: QSO %1", "ambiguo: QSO %1"},
                       numeros.join(QStringLiteral(", ")));
    }
    case Sort::SansQsl:
        return traduit(langue, {"pas de QSL reçue", "nessuna QSL ricevuta", "sin QSL recibida"});
    case Sort::Illisible:
        return traduit(
            langue, {"date ou heure illisible", "data o ora illeggibile", "fecha u hora ilegible"});
    }
    return {};
}

QString comptes(Langues::Langue langue, const Apercu& apercu)
{
    const Traduction modele{
        "%1 confirmés   %2 déjà confirmés   %3 sans QSO correspondant   %4 ambigus   "
        "%5 sans QSL reçue",
        "%1 confermati   %2 già confermati   %3 senza QSO corrispondente   %4 ambigui   "
        "%5 senza QSL ricevuta",
        "%1 confirmados   %2 ya confirmados   %3 sin QSO correspondiente   %4 ambiguos   "
        "%5 sin QSL recibida"};
    // The arguments fill %1 to %5 by position, so their order must stay that of the three
    // templates.
    QString texte = traduitArgParArg(
        langue, modele, apercu.compte(Sort::Confirme), apercu.compte(Sort::DejaConfirme),
        apercu.compte(Sort::SansQso), apercu.compte(Sort::Ambigu), apercu.compte(Sort::SansQsl));
    // Unreadable records are mentioned only when there are some: a count of 0 leaves the five
    // totals alone, a count of 2 adds "   2 date ou heure illisible".
    if (texte.isNull() || apercu.compte(Sort::Illisible) == 0)
        return texte;
    return texte + traduit(langue,
                           {"   %1 date ou heure illisible", "   %1 data o ora illeggibile",
                            "   %1 fecha u hora ilegible"},
                           apercu.compte(Sort::Illisible));
}

namespace {
// Number, callsign, reference, date, time, band: then the fate.
constexpr int kLargeurs[] = {5, 12, 6, 8, 5, 7};
} // namespace

QString entete(Langues::Langue langue)
{
    const Traduction titres[] = {
        {"N°", "N°", "N°"},
        {"Indicatif", "Nominativo", "Indicativo"},
        {"Ref", "Rif", "Ref"},
        {"Date", "Data", "Fecha"},
        {"Heure", "Ora", "Hora"},
        {"Bande", "Banda", "Banda"},
        {"Sort", "Esito", "Resultado"},
    };
    // Seven titles go with six widths: the fate comes last and has none. A column added here needs
    // its width and its field in ligne, at the same place.
    return ImportAdif::Textes::enteteColonnes(langue, titres, kLargeurs);
}

QString ligne(Langues::Langue langue, const Fiche& fiche)
{
    // The callsign, date and band need no translation, so without this test an unknown language
    // would still send a filled row to rangee.
    if (!langueConnue(langue))
        return {};
    // Padding on the left lines up the units: 12 becomes three blanks and "12". rightJustified
    // does not cut a number of more than five digits.
    const QString champs[] = {QString::number(fiche.numero).rightJustified(kLargeurs[0]),
                              fiche.indicatif,
                              fiche.reference,
                              fiche.date,
                              fiche.heure,
                              fiche.bande};
    return ImportAdif::Textes::rangee(champs, kLargeurs, sort(langue, fiche));
}

QString boutonConfirmer(Langues::Langue langue, int nombre)
{
    return traduit(langue, {"Confirmer %1 QSO", "Confermare %1 QSO", "Confirmar %1 QSO"}, nombre);
}

QString confirmes(Langues::Langue langue, int nombre)
{
    return traduit(langue, {"%1 QSO confirmés.", "%1 QSO confermati.", "%1 QSO confirmados."},
                   nombre);
}

QString rienAConfirmer(Langues::Langue langue)
{
    return traduit(langue, {"Aucun QSO à confirmer.", "Nessun QSO da confermare.",
                            "Ningún QSO para confirmar."});
}

} // namespace Confirmations::Textes
