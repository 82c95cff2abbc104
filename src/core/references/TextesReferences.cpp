/*
 * Holds the operator's texts for the list update and the reference detail, each in French, Italian
 * and Spanish, in that order. MajListe::applique picks one for each way a download can end and
 * fills in its %1 to %3, so a placeholder must keep its number and meaning in all three languages.
 * Some texts are only the start of a message, and their last character matters to what follows.
 */
#include "core/references/TextesReferences.h"

namespace TextesReferences {

// Chosen for Issue::PasDeConnexion, which also covers a refused connection or a missing network
// module.
const Traduction PasDeConnexion{"Attention pas d'acces à Internet",
                                "Attenzione, nessun accesso a Internet",
                                "Cuidado, no hay acceso a internet"};
// Ends on an open bracket: applique supplies the revision and the closing ")" after it.
const Traduction ALaDerniereRevision{"La liste  des Eglises est à la derniere révision   (",
                                     "L'elenco delle Chiese è all'ultima revisione   (",
                                     "La lista de iglesias está en la última revisión   ("};
// The final space parts the text from the revision that applique supplies next, before a line
// break and ResumeChangements.
const Traduction MiseAJourFaite{"La liste des Eglises à été mise à jour ",
                                "L'elenco delle chiese è stato aggiornato ",
                                "La lista de iglesias se ha actualizado "};
// The numbers follow the order of applique's arguments: added, removed, renamed. Counts of 2, 1
// and 0 read "ajoutées : 2, retirées : 1, renommées : 0".
const Traduction ResumeChangements{"Références ajoutées : %1, retirées : %2, renommées : %3",
                                   "Riferimenti aggiunti: %1, rimossi: %2, rinominati: %3",
                                   "Referencias añadidas: %1, eliminadas: %2, renombradas: %3"};
// For a server gone silent; DureeDepassee is for one that still sends when the overall deadline
// passes.
const Traduction DelaiDepasse{
    "Le serveur de la liste des Eglises ne répond pas. La liste n'a pas été changée.",
    "Il server dell'elenco delle chiese non risponde. L'elenco non è stato modificato.",
    "El servidor de la lista de iglesias no responde. La lista no se ha modificado."};
// %1 is the HTTP status, so 404 shows as "(HTTP 404)".
const Traduction ErreurServeur{
    "Le serveur de la liste des Eglises a répondu par une erreur (HTTP %1). La liste n'a pas "
    "été changée.",
    "Il server dell'elenco delle chiese ha risposto con un errore (HTTP %1). L'elenco non è "
    "stato modificato.",
    "El servidor de la lista de iglesias respondió con un error (HTTP %1). La lista no se ha "
    "modificado."};
// The bytes that did come stay in the temporary file and are never examined, so the last sentence
// holds.
const Traduction Interrompu{
    "Le téléchargement de la liste des Eglises a été interrompu. La liste n'a pas été changée.",
    "Il download dell'elenco delle chiese è stato interrotto. L'elenco non è stato modificato.",
    "La descarga de la lista de iglesias se interrumpió. La lista no se ha modificado."};
const Traduction DureeDepassee{
    "Le téléchargement de la liste des Eglises dure trop longtemps. La liste n'a pas été changée.",
    "Il download dell'elenco delle chiese dura troppo. L'elenco non è stato modificato.",
    "La descarga de la lista de iglesias tarda demasiado. La lista no se ha modificado."};
// The limit is Limites::tailleMax, 20 MiB unless the download was given another.
const Traduction TropGros{
    "Le serveur a envoyé un fichier bien trop gros pour une liste des Eglises. La liste n'a pas "
    "été changée.",
    "Il server ha inviato un file troppo grande per un elenco delle chiese. L'elenco non è stato "
    "modificato.",
    "El servidor envió un archivo demasiado grande para una lista de iglesias. La lista no se ha "
    "modificado."};
// Only for another host: a redirect on the same host is followed, up to RedirectionsMax.
const Traduction Redirige{
    "Le serveur de la liste des Eglises renvoie vers un autre serveur. La liste n'a pas été "
    "changée.",
    "Il server dell'elenco delle chiese rimanda a un altro server. L'elenco non è stato "
    "modificato.",
    "El servidor de la lista de iglesias redirige a otro servidor. La lista no se ha modificado."};
const Traduction TropDeRedirections{
    "Le serveur de la liste des Eglises renvoie de page en page sans fin (trop de "
    "redirections). La liste n'a pas été changée.",
    "Il server dell'elenco delle chiese rimanda di pagina in pagina senza fine (troppi "
    "reindirizzamenti). L'elenco non è stato modificato.",
    "El servidor de la lista de iglesias redirige de página en página sin fin (demasiadas "
    "redirecciones). La lista no se ha modificado."};
// For a download that succeeded but whose body estUneListe refused, such as a web page or an empty
// answer.
const Traduction PasUneListe{
    "Le serveur n'a pas envoyé une liste des Eglises. La liste n'a pas été changée.",
    "Il server non ha inviato un elenco delle chiese. L'elenco non è stato modificato.",
    "El servidor no envió una lista de iglesias. La lista no se ha modificado."};
// %1 is the cause of the failure, whether in writing, closing or installing the file. Each of
// these comes before the new list has taken the old one's place.
const Traduction EcritureListe{
    "La nouvelle liste des Eglises n'a pas pu être enregistrée (%1). La liste n'a pas été "
    "changée.",
    "Il nuovo elenco delle chiese non è stato salvato (%1). L'elenco non è stato modificato.",
    "No se pudo guardar la nueva lista de iglesias (%1). La lista no se ha modificado."};
// The quotes show where the address begins and ends, even when it is empty.
const Traduction AdresseServeur{
    "L'adresse du serveur de la liste des Eglises n'est pas valable : \"%1\"",
    "L'indirizzo del server dell'elenco delle chiese non è valido: \"%1\"",
    "La dirección del servidor de la lista de iglesias no es válida: \"%1\""};
const Traduction Telechargement{"Téléchargement de la liste des Eglises...",
                                "Download dell'elenco delle chiese...",
                                "Descarga de la lista de iglesias..."};
const Traduction Annuler{"Annuler", "Annulla", "Cancelar"};

// The texts from here on concern the detail of one reference; applique uses none of them.
const Traduction TitreDetail{"Detail d'une référence TKVL", "Dettaglio di un riferimento TKVL",
                             "Detalle de una referencia TKVL"};
const Traduction SelectionnezQso{"Selectionnez un QSO", "Seleziona un QSO", "Seleccione un QSO"};
const Traduction RienTrouve{"Pas de détails trouvés pour cette référence",
                            "Nessun dettaglio trovato per questo riferimento",
                            "No se encontraron detalles para esta referencia"};

} // namespace TextesReferences
