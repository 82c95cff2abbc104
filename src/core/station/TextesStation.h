#pragma once

#include "core/languages/Legendes.h"
#include "core/station/Indicatif.h"

#include <span>

// The texts of the window that chooses the station callsign.
namespace TextesStation {

extern const Traduction Titre;
[[nodiscard]] std::span<const Legende> legendes();

// Why a callsign is refused; a table of null texts for a valid one.
[[nodiscard]] Traduction refus(Indicatif::Verification verification);

// The settings could not be written: %1 the file, %2 the system's reason.
extern const Traduction ReglagesNonEnregistres;

} // namespace TextesStation
