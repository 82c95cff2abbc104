#pragma once

#include "core/languages/Legendes.h"

#include <QString>
#include <span>

class Poste;

// The texts of the rig window and of the rig's state line. An unknown language shows them in
// French: the state of the rig is shown whatever the setting.
namespace TextesPoste {

[[nodiscard]] std::span<const Legende> legendes();
[[nodiscard]] QString titre(const QString& langue);

// What the rig is doing, in one line: connected with its frequency and mode (and whether that
// frequency lies outside every band of the log), or why it is not and when it is tried again.
[[nodiscard]] QString etat(const QString& langue, const Poste& poste);

} // namespace TextesPoste
