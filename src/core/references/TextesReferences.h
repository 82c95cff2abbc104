#pragma once

#include "core/languages/Langue.h"

// The texts of the reference list's commands and of the detail window, in the three languages.
namespace TextesReferences {

// Download and update of the list.
extern const Traduction PasDeConnexion;
extern const Traduction ALaDerniereRevision; // followed by the label and ")"
extern const Traduction MiseAJourFaite;      // followed by the label
extern const Traduction ResumeChangements;   // %1 added, %2 removed, %3 renamed
extern const Traduction DelaiDepasse;
extern const Traduction ErreurServeur; // %1: the HTTP status
extern const Traduction Interrompu;
extern const Traduction DureeDepassee;
extern const Traduction TropGros;
extern const Traduction Redirige;
extern const Traduction TropDeRedirections;
extern const Traduction PasUneListe;
extern const Traduction EcritureListe;  // %1: the system's reason
extern const Traduction AdresseServeur; // %1: the address as set
extern const Traduction Telechargement;
extern const Traduction Annuler;

// Detail window.
extern const Traduction TitreDetail;
extern const Traduction SelectionnezQso;
extern const Traduction RienTrouve;

} // namespace TextesReferences
