/*
 * Gives the progress charts' window its fixed texts: each constant is a set of three string
 * literals, and nothing here chooses or fills them. The order is French, Italian, Spanish, as in
 * the fields of Traduction, so two swapped strings would compile and show the wrong language.
 * traduit() reads the chosen string as UTF-8, which the accented letters rely on. A text's three
 * strings carry the same markers, because the arguments do not depend on the language. The header
 * has to be included: without its extern declarations, const would keep these names local to this
 * unit.
 */
#include "core/awards/TextesProgression.h"

namespace Progression::Textes {

const Traduction Titre{"Progression", "Progressione", "Progresión"};
const Traduction PageEglises{"Eglises", "Chiese", "Iglesias"};
const Traduction PageNiveaux{"Niveaux du diplôme", "Livelli del diploma", "Niveles del diploma"};
const Traduction PageBandes{"QSO par bande", "QSO per banda", "QSO por banda"};
const Traduction PageModes{"QSO par mode", "QSO per modo", "QSO por modo"};
const Traduction Bande{"Bande :", "Banda:", "Banda:"};
const Traduction ToutesBandes{"Toutes les bandes", "Tutte le bande", "Todas las bandas"};
const Traduction TitreEglises{"Eglises différentes - %1", "Chiese diverse - %1",
                              "Iglesias diferentes - %1"};
const Traduction TitreNiveaux{"QSO et niveaux du diplôme", "QSO e livelli del diploma",
                              "QSO y niveles del diploma"};
const Traduction TitreBandes{"QSO par bande", "QSO per banda", "QSO por banda"};
const Traduction TitreModes{"QSO par mode", "QSO per modo", "QSO por modo"};
const Traduction EglisesContactees{"Eglises contactées", "Chiese contattate",
                                   "Iglesias contactadas"};
const Traduction EglisesConfirmees{"Eglises confirmées (QSL reçue)",
                                   "Chiese confermate (QSL ricevuta)",
                                   "Iglesias confirmadas (QSL recibida)"};
// The same word is given three times because a null pointer would make traduit() return no text
// for that language.
const Traduction Qso{"QSO", "QSO", "QSO"};
const Traduction QsoConfirmes{"QSO confirmés", "QSO confermati", "QSO confirmados"};
const Traduction AxeJours{"Jour", "Giorno", "Día"};
const Traduction AxeNombre{"Nombre", "Numero", "Número"};
const Traduction Seuil{"%1 (%2)", "%1 (%2)", "%1 (%2)"};
const Traduction SeuilOuvert{"%1 (pas encore)", "%1 (non ancora)", "%1 (aún no)"};
const Traduction NiveauAtteint{"%1 références : atteint le %2", "%1 riferimenti: raggiunto il %2",
                               "%1 referencias: alcanzado el %2"};
// Begins with a comma because it continues the sentence of NiveauAtteint. Its %1 is a day while %1
// there is the threshold, so each is to be filled before the two are joined.
const Traduction NiveauConfirme{", confirmé le %1", ", confermato il %1", ", confirmado el %1"};
const Traduction NiveauOuvert{"%1 références : pas encore atteint",
                              "%1 riferimenti: non ancora raggiunto",
                              "%1 referencias: aún no alcanzado"};
const Traduction SansDate{
    "%1 QSO sans date valable : comptés par bande et par mode, sur aucun jour",
    "%1 QSO senza data valida: contati per banda e per modo, in nessun giorno",
    "%1 QSO sin fecha válida: contados por banda y por modo, en ningún día"};
const Traduction AucunJour{"Aucun QSO n'a de date valable.", "Nessun QSO ha una data valida.",
                           "Ningún QSO tiene una fecha válida."};
const Traduction EnregistrerPng{"Enregistrer en PNG...", "Salva in PNG...", "Guardar en PNG..."};
const Traduction EnregistrerSvg{"Enregistrer en SVG...", "Salva in SVG...", "Guardar en SVG..."};
const Traduction Imprimer{"Imprimer...", "Stampa...", "Imprimir..."};
const Traduction Fermer{"Fermer", "Chiudi", "Cerrar"};
const Traduction TitreEnregistrement{"Enregistrer le graphique", "Salva il grafico",
                                     "Guardar el gráfico"};
const Traduction Enregistre{"Graphique enregistré : %1", "Grafico salvato: %1",
                            "Gráfico guardado: %1"};
// The file's name can itself hold a marker. With a file named a%2.png, traduit() fills both places
// in one pass and keeps the name whole, while traduitArgParArg() would put the reason inside the
// name as well.
const Traduction NonEnregistre{"Le graphique n'a pas pu être enregistré : %1\r\n%2",
                               "Impossibile salvare il grafico: %1\r\n%2",
                               "No se pudo guardar el gráfico: %1\r\n%2"};
const Traduction NonImprime{"Le graphique n'a pas pu être imprimé : %1",
                            "Impossibile stampare il grafico: %1",
                            "No se pudo imprimir el gráfico: %1"};
const Traduction SansModule{"Les graphiques ne peuvent pas être affichés : %1",
                            "Impossibile mostrare i grafici: %1",
                            "No se pueden mostrar los gráficos: %1"};

} // namespace Progression::Textes
