#include "core/awards/TextesDiplomes.h"

namespace TextesDiplomes {

const Traduction Enregistrer{"Enregistrer", "registrare", "Registro"};
const Traduction Imprimer{"Imprimer", "Stampare", "Imprimir"};
const Traduction Quitter{"Quitter", "Chiudi", "Salir"};

const Traduction TitreDiplome{"Diplome TKVL", "Diploma TKVL", "Diploma TKVL"};

} // namespace TextesDiplomes
