#pragma once

#include "core/languages/Langue.h"
#include "core/log/IndexEglises.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// How far the station has come towards each level of the award. Every QSO of the log counts,
// whatever its church and whether its QSL has come.
namespace ProgressionDiplome {

// The five levels of the award, in references.
inline constexpr std::array<int, 5> Niveaux_Diplome{25, 50, 100, 200, 300};

struct Niveau
{
    int seuil = 0;
    bool atteint = false;
    QString texte;  // "Bravo vous pouvez obtenir ..." or "Vous ne pouvez pas encore ..."
    QString compte; // the QSOs made, or those still missing
};

struct Textes
{
    QString titre;  // window caption and heading
    QString bouton; // caption of the five buttons
    std::array<Niveau, Niveaux_Diplome.size()> niveaux;
};

// The window's texts for nombreQso QSOs, or nothing when the language is none of the three.
[[nodiscard]] std::optional<Textes> textes(Langues::Langue langue, qsizetype nombreQso);

// The churches behind the QSOs of the log: distinct references, and how many of them have at
// least one QSO whose QSL has come.
using Eglises = TableEglises::Compte;

// "Eglises différentes contactées : 12, dont 8 confirmées (QSL reçue)" and its translations.
[[nodiscard]] QString texteEglises(Langues::Langue langue, const Eglises& eglises);

} // namespace ProgressionDiplome
