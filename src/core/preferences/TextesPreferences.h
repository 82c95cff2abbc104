#pragma once

#include "core/languages/Legendes.h"
#include "core/preferences/AdresseServeur.h"

#include <span>

// The texts of the preferences window. An unknown language shows them in French.
namespace TextesPreferences {

[[nodiscard]] std::span<const Legende> legendes();

// The window's title.
inline constexpr Traduction Titre{"Préférences", "Preferenze", "Preferencias"};

// The callbook list's first choice, and the password field's hint while it is empty.
inline constexpr Traduction SansAnnuaire{"Aucune recherche", "Nessuna ricerca", "Ninguna búsqueda"};
inline constexpr Traduction MotDePasseGarde{
    "inchangé s'il est laissé vide", "invariata se lasciata vuota", "sin cambios si se deja vacía"};

// Why a server address is refused; a table of null texts for a valid one.
[[nodiscard]] Traduction erreur(AdresseServeur::Verification verification);

} // namespace TextesPreferences
