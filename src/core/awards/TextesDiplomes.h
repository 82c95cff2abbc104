#pragma once

#include "core/languages/Langue.h"

// The captions of the award windows, in the three languages.
namespace TextesDiplomes {

// The buttons of the list behind an award level.
extern const Traduction Enregistrer;
extern const Traduction Imprimer;
extern const Traduction Quitter;

// The title of the award certificate window.
extern const Traduction TitreDiplome;

} // namespace TextesDiplomes
