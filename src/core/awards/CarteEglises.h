#pragma once

#include "core/log/IndexEglises.h"
#include "core/references/Locator.h"

#include <QList>
#include <QString>
#include <QStringView>

// The churches of the reference list as the map places them: each at the centre of the square
// its locator names, with its region and province for the filters; those whose locator cannot
// be read are set apart, never placed.
namespace CarteEglises {

struct Eglise
{
    QString reference;
    QString nom;
    QString region;
    QString province;
    Locator::Position position;
};

// A church the map cannot place, with the locator the list gives it (as written).
struct SansLocator
{
    QString reference;
    QString nom;
    QString locator;
};

struct Carte
{
    QList<Eglise> eglises; // in the list's order
    QList<SansLocator> sansLocator;
};

// The rows of the list (the first row of a reference wins, up to the first empty line). The
// texts lose their outer blanks, the locator too before it is read.
[[nodiscard]] Carte calcule(QStringView texteListe);

// What the map shows of a church: its state on the band, or its best over every band when the
// band is empty.
[[nodiscard]] EtatEglise etat(const TableEglises& table, QStringView reference, QStringView bande);

} // namespace CarteEglises
