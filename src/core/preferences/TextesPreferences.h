#pragma once

#include "core/languages/Legendes.h"
#include "core/preferences/AdresseServeur.h"

#include <span>

// The texts of the preferences window. An unknown language shows them in French.
namespace TextesPreferences {

[[nodiscard]] std::span<const Legende> legendes();

// The window's title.
inline constexpr Traduction Titre{"Préférences", "Preferenze", "Preferencias"};

// Why a server address is refused; a table of null texts for a valid one.
[[nodiscard]] Traduction erreur(AdresseServeur::Verification verification);

} // namespace TextesPreferences
