/*
 * Turns the result of a church-name refresh into the text the operator reads. The constants give
 * each text in French, Italian and Spanish order; message() picks one by the issue and fills its
 * %1 with the count of changed lines or with the reason of the failure. The failure texts all tell
 * the operator that the log was left as it was, so they fit only a refresh that stops before
 * altering it.
 */
#include "core/log/TextesMajNomsEglises.h"

#include "core/log/MajNomsEglises.h"

namespace MajNomsEglises {

const Traduction NomsMisAJour{"Mise à jour du nom des Eglises terminée",
                              "Completato l'aggiornamento del nome delle chiese",
                              "Actualización del nombre de las iglesias completada"};
const Traduction LignesModifiees{"Lignes modifiées : %1", "Righe modificate: %1",
                                 "Líneas modificadas: %1"};
const Traduction ListeIllisible{
    "La liste des Eglises (Liste_TKVL.csv) est absente ou illisible : le log n'a pas été "
    "modifié.",
    "L'elenco delle chiese (Liste_TKVL.csv) è assente o illeggibile: il registro non è stato "
    "modificato.",
    "La lista de iglesias (Liste_TKVL.csv) falta o no se puede leer: el registro no se ha "
    "modificado."};
const Traduction LogIllisible{"Le log ne peut pas être lu (%1) : il n'a pas été modifié.",
                              "Il registro non può essere letto (%1): non è stato modificato.",
                              "El registro no se puede leer (%1): no se ha modificado."};
const Traduction EcritureLog{"Le log n'a pas pu être réécrit (%1) : il est resté tel qu'il était.",
                             "Il registro non è stato riscritto (%1): è rimasto com'era.",
                             "No se pudo reescribir el registro (%1): ha quedado como estaba."};

QString message(const Resultat& resultat, Langues::Langue langue)
{
    switch (resultat.issue) {
    case Resultat::Issue::Fait:
        // The count goes on a second line; with 12 changed lines the French one reads "Lignes
        // modifiées : 12".
        return traduitSuivi(langue, NomsMisAJour, QStringLiteral("\r\n"),
                            traduit(langue, LignesModifiees, resultat.lignesChangees));
    case Resultat::Issue::ListeIllisible:
        return traduit(langue, ListeIllisible);
    case Resultat::Issue::LogIllisible:
        return traduit(langue, LogIllisible, resultat.raison);
    case Resultat::Issue::EcritureImpossible:
        return traduit(langue, EcritureLog, resultat.raison);
    }
    // Reached only when issue holds none of the four values above.
    return {};
}

} // namespace MajNomsEglises
