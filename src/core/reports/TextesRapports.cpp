#include "core/reports/TextesRapports.h"

#include "core/languages/Langue.h"

namespace TextesRapports {

QString logIllisible(const QString& langue, const QString& nomLog, TextFile::FileError erreur)
{
    return traduitArgParArg(langue,
                            {"Le log %1 ne peut pas être lu (Erreur N° %2)",
                             "Il log %1 non può essere letto (Errore N° %2)",
                             "El registro %1 no se puede leer (Error N° %2)"},
                            nomLog, TextFile::errorNumber(erreur));
}

const Traduction EcritureImpossible{"Le fichier %1 n'a pas pu être enregistré : %2",
                                    "Il file %1 non è stato salvato : %2",
                                    "El archivo %1 no se pudo guardar : %2"};

namespace {
const Legende kLegendesContactes[] = {
    {"Label3", {"Eglises contactées", "Chiese contattate(s)", "Iglesias contactadas"}},
    {"Label4", {"Eglises confirmées", "Chiese confermate(s)", "Iglesias confirmadas"}},
    {"Enregistrer", {"Enregistrer", "Registrare", "Registro"}},
    {"Imprimer", {"Imprimer", "Stampa", "Imprimir"}},
    {"Quitter", {"Quitter", "Chiudi", "salir"}},
};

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

} // namespace TextesRapports
