#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// The fixed-column log line (106 characters) and the fixed-column item of the main list
// (124 characters) built from it.
namespace LigneQso {

constexpr int Longueur = 106;
constexpr int LongueurLigneListe = 124;
// The line number fills the first five columns of an item.
constexpr int NumeroMax = 99999;

enum Champ
{
    Indicatif,
    Departement,
    Prenom,
    Reference,
    Date,
    Heure,
    Mode,
    Bande,
    RstRecu,
    RstEnvoye,
    NomEglise,
    Qsl,
    NombreChamps
};

struct Colonnes
{
    int debut; // 0-based
    int largeur;
};

// Where each field stands in a log line, and in an item of the list.
[[nodiscard]] Colonnes colonnesFichier(Champ champ);
[[nodiscard]] Colonnes colonnesListe(Champ champ);

// A field of a log line as it is: the characters that exist within its columns, untrimmed.
[[nodiscard]] QStringView champ(QStringView ligne, Champ champ);

// A field of a list item, read back by its list columns, untrimmed.
[[nodiscard]] QStringView champListe(QStringView item, Champ champ);

// The list item for line number n (from 1). Short lines give an item that ends early; columns
// past the line's 106th are ignored. No value for a number that does not fit five columns.
[[nodiscard]] std::optional<QString> ligneListe(int numero, QStringView ligneQso);

} // namespace LigneQso
