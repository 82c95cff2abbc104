#pragma once

#include "core/languages/Langue.h"

#include <QString>
#include <QStringView>
#include <array>

// What the detail window shows about one church: every field of its row of the reference list.
namespace DetailReference {

struct Rubrique
{
    const char* champTexte; // objectName of the text field
    const char* libelle;    // objectName of its caption
    int champ;              // field of the row, 0 for the reference looked for
    Traduction titre;
};

constexpr int NombreRubriques = 11;
extern const std::array<Rubrique, NombreRubriques> Rubriques;

struct Contenu
{
    std::array<QString, NombreRubriques> valeurs; // in the order of Rubriques
    // Nothing to show unless the church has a name.
    [[nodiscard]] bool trouve() const { return !valeurs[1].isEmpty(); }
};

// The first row of the whole list whose key is the reference: an empty line does not end the
// search here. A row too short to hold every field counts as nothing found.
[[nodiscard]] Contenu cherche(QStringView liste, QStringView reference);

// The same over the list of the data folder; a missing or unreadable list finds nothing.
[[nodiscard]] Contenu lis(const QString& repertoire, QStringView reference);

} // namespace DetailReference
