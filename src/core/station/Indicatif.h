#pragma once

#include <QString>

// The station callsign: 1 to 12 characters among A-Z, 0-9 and "_", where "_" stands for the "/"
// of a portable or mobile callsign (the callsign names the log file).
namespace Indicatif {

constexpr int LongueurMax = 12;

enum class Verification
{
    Valide,
    Vide,
    TropLong,
    CaractereInterdit
};

[[nodiscard]] Verification verifie(const QString& candidat);

// Key rule of the callsign field: a-z become A-Z and "/" becomes "_"; every other code passes.
[[nodiscard]] int toucheSaisie(int code);

// The stored form shown to the operator: "_" back to "/".
[[nodiscard]] QString pourAffichage(const QString& stocke);

} // namespace Indicatif
