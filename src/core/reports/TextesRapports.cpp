/*
 * Holds the French, Italian and Spanish wording of the contact list, the log search and the ADIF
 * exports. Each text is a group of three in that order, from which the translation helpers take
 * the one for the interface language. Sentences are completed in two ways: some carry %1 and %2
 * markers, others end on a blank and have a value joined on, so their blanks are part of the text.
 * The window texts declared in ListeContactes.h and RechercheQso.h are defined at the end, beside
 * the rest of the wording.
 */
#include "core/reports/TextesRapports.h"

#include "core/languages/Langue.h"
#include "core/reports/ExportLogiciels.h"
#include "core/reports/ListeContactes.h"
#include "core/reports/RechercheQso.h"

namespace TextesRapports {

// A const at namespace scope stays local to its source file unless an earlier declaration makes it
// extern, so a text added here for use elsewhere must be declared in the header too.
const Traduction TitreExportLogiciels{"Exporter pour un autre logiciel (ADIF)",
                                      "Esportare per un altro programma (ADIF)",
                                      "Exportar para otro programa (ADIF)"};

// Shared by the contact list and the ADIF export for other programs; both call it once the journal
// reports an error, and pass the log's bare file name rather than its path.
QString logIllisible(Langues::Langue langue, const QString& nomLog, TextFile::FileError erreur)
{
    // %1 is the file name and %2 the error number; a translation that lacks one of the markers
    // would lose that value.
    return traduitArgParArg(langue,
                            {"Le log %1 ne peut pas être lu (Erreur N° %2)",
                             "Il log %1 non può essere letto (Errore N° %2)",
                             "El registro %1 no se puede leer (Error N° %2)"},
                            nomLog, TextFile::errorNumber(erreur));
}

// %1 is the file and %2 the reason. The contact list gives a bare file name, the export the full
// path in the platform's notation.
const Traduction EcritureImpossible{"Le fichier %1 n'a pas pu être enregistré : %2",
                                    "Il file %1 non è stato salvato : %2",
                                    "El archivo %1 no se pudo guardar : %2"};

namespace {
// The first string of an entry is an identifier, the same in each language, and must stay as it is
// even where it equals the French caption, as "Enregistrer" does.
const Legende kLegendesContactes[] = {
    {"Label3", {"Eglises contactées", "Chiese contattate(s)", "Iglesias contactadas"}},
    {"Label4", {"Eglises confirmées", "Chiese confermate(s)", "Iglesias confirmadas"}},
    {"Enregistrer", {"Enregistrer", "Registrare", "Registro"}},
    {"Imprimer", {"Imprimer", "Stampa", "Imprimir"}},
    {"Quitter", {"Quitter", "Chiudi", "salir"}},
};

// Label3 and Quitter also occur in the contact table with other texts, so the two tables cannot be
// merged. Label13 has eight titles, as many as RechercheQso::enteteAligne has columns; that
// function splits off the callsign title itself where a single blank follows the first "N°".
const Legende kLegendesRecherche[] = {
    {"Label3", {"Rechercher un QSO par ...", "Cerca un QSO di ...", "Busque un QSO por ..."}},
    {"Option1_1", {"Indicatif", "Indicativo", "Indicativo"}},
    {"Option1_2", {"N° TKVL", "N° TKVL", "N° TKVL"}},
    {"Option1_3", {"Dpt", "Dpt", "Dpt"}},
    {"Quitter", {"Quitter", "partire", "Dejar"}},
    {"Label13",
     {"   N° Indicatif          Dpt      Date       Bande  N° TKVL             Nom de "
      "l'Eglise             QSL",
      "  N° Indicativo        Dpt      Data      Banda  N° TKVL             Nome della "
      "Chiesa         QSL",
      "  N°  Indicativo       Dpt     Fecha      Banda  N° TKVL          Nombre de la "
      "Iglesia        QSL"}},
};
} // namespace

// The span points at a table that lives as long as the program and takes its length from the
// array, so a new entry needs no count changed.
std::span<const Legende> legendesContactes()
{
    return kLegendesContactes;
}

const Traduction ImpressionImpossible{
    "Impression impossible : ", "Stampa impossibile : ", "Impresión imposible : "};

const Traduction TitreRecherche{"Rechercher un QSO", "Cerca un QSO", "Buscar un QSO"};

std::span<const Legende> legendesRecherche()
{
    return kLegendesRecherche;
}

// The callsign is joined on in front and the date behind with nothing between, so the blanks at
// both ends are needed.
const Traduction TitreFichierContactes{" Liste alphanumerique des Eglises contactés au ",
                                       " Elenco alfanumerico delle chiese contattate il ",
                                       " Lista alfanumérica de iglesias contactadas en "};
// Written to the file as it stands, without enteteAligne: the blanks inside are the layout and
// have to be recounted when a title changes length.
const Traduction EnteteFichierContactes{
    "   N°   Ref         Nom de l'Eglise              Date    Indicatif    QSL",
    "   N°   Ref         Nome della Chiesa            Date    nominativo   QSL",
    "   N°   Ref         Nombre de la Iglesia         Data    Indicativo   QSL"};
const Traduction TitreImpressionContactes{" Liste alphanumerique des Eglises contactées au ",
                                          " Elenco alfanumerico delle chiese contattate il ",
                                          " Lista alfanumérica de iglesias contactadas en "};
// Ref starts at column 12 here, counted from 0, against 8 in the file's heading, to match the
// four-blank margin of the printed rows.
const Traduction EnteteImpressionContactes{
    "       N°   Ref     Nom de l'Eglise                  Date    Indicatif    QSL",
    "       N°   Ref     Nome della Chiesa                Date    Nominativo   QSL",
    "       N°   Ref     Nombre de la Iglesia             Data    Indicativo   QSL"};
// Has no blanks of its own in front: lignesFichier indents it by 24 and lignesImpression by 21.
const Traduction AuteurListe{"Liste établie avec ZEP_TKVL", "Elenco redatto con ZEP_TKVL",
                             "Lista elaborada con ZEP_TKVL"};
const Traduction ListeEnregistree{
    "Fichier enregistré sous le nom : ", "File salvato con il nome : ",
    "Archivo guardado con el nombre : "};

// Ends on a blank and ExportAdifApres opens with one, so the station's callsign fits between the
// two.
const Traduction ExportAdifAvant{"Exportation du log de la station ",
                                 "Esportare il Log della stazione ",
                                 "Exportación del registro de la estación "};
const Traduction ExportAdifApres{" au format ADIF", " in formato ADIF", " en formato ADIF"};
const Traduction ExportAdifEnregistre{
    "Le fichier a été enregistré sous le nom : ", "Il file è stato salvato con il nome : ",
    "El archivo se guardó con el nombre : "};

// Starts in lower case because it fills %2 of EcritureImpossible, after the colon.
const Traduction EstLeLogDeLaStation{"c'est le log de la station", "è il log della stazione",
                                     "es el registro de la estación"};
// %1 is the number of QSOs and %2 the path, in the order exporte passes them; the CR LF gives a
// long path its own line.
const Traduction QsoExportes{"%1 QSO exportés dans le fichier :\r\n%2",
                             "%1 QSO esportati nel file:\r\n%2",
                             "%1 QSO exportados en el archivo:\r\n%2"};

} // namespace TextesRapports

namespace ListeContactes {

QString titreFenetre(Langues::Langue langue)
{
    return traduit(langue, {"Liste alphanumerique des Eglises contactées",
                            "Castelli collegati in ordine alfanumerico",
                            "Lista alfanumérica de iglesias contactadas"});
}

QString enteteFenetre(Langues::Langue langue)
{
    // Five titles, one for each entry of kColonnes; ListeContactes::enteteAligne places them anew,
    // so these blanks only need to keep the titles apart.
    return traduit(
        langue,
        {"   Ref                 Nom de l'Eglise                     Date      Indicatif          "
         "QSL",
         "   Ref                Nome della chiesa                    Date      Nominativo    QSL",
         "   Ref                 Nombre de la Iglesia               Data      Indicativo      "
         "QSL"});
}

} // namespace ListeContactes

namespace RechercheQso {

QString message(Langues::Langue langue, Message m)
{
    // No default case, so a compiler that checks enum switches can point out a Message added
    // without its text.
    switch (m) {
    // The 12 is wording only, but equals the width of the callsign field in the contact list; a
    // new limit means editing all three texts.
    case Message::IndicatifTropLong:
        return traduit(langue,
                       {"12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
                        "12 caracteres como máximo para el indicativo"});
    case Message::EntrezIndicatif:
        return traduit(langue,
                       {"Entrez un indicatif", "Immettere un nominativo", "Ingrese un indicativo"});
    // The whole reference is asked for because cherche tests it for equality, while part of a
    // callsign is enough to match.
    case Message::ReferenceSixCaracteres:
        return traduit(langue, {"6 caracteres pour la reference  ex: RZ1025",
                                "6 caratteri per la referenze ex: RZ1025",
                                "6 caracteres para la referencia ex: RZ1025"});
    case Message::EntrezReference:
        return traduit(
            langue, {"Entrez une Reference", "Immettere un Referenze", "Ingrese una referencia"});
    // cherche compares this field untrimmed and in the case typed, so one character cannot match a
    // two-character field.
    case Message::DepartementDeuxCaracteres:
        return traduit(langue,
                       {"2 caracteres pour le Departement", "2 caratteri per il Dipartimento",
                        "2 caracteres para el Departamento"});
    case Message::PasDeQso:
        return traduit(langue, {"Pas de QSO trouvé", "Nessun QSO trovato", "No se encontró QSO"});
    }
    // Reached only by a value outside the enum; gives a null text, as for a language the program
    // does not speak.
    return {};
}

} // namespace RechercheQso
