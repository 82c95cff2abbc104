#pragma once

#include <QString>
#include <QtGlobal>

// What tells a file from itself changed: the same file (device and inode), of the same size,
// last written and last changed at the same moments. Another program that writes the file, or
// puts another in its place, changes it. Every reader that keeps what it read of a data file
// (the log, the first names, the reference list) compares it before trusting what it kept.
struct EmpreinteFichier
{
    bool existe = false;
    bool ordinaire = false; // a regular file, not a folder or a device
    qint64 taille = 0;
    qint64 ecriture = 0;   // last written, in nanoseconds
    qint64 changement = 0; // last changed (written, renamed, its mode set), in nanoseconds
    quint64 inode = 0;
    quint64 peripherique = 0;

    bool operator==(const EmpreinteFichier&) const = default;

    // The file of that path as it is now; not existing when it cannot be looked at.
    [[nodiscard]] static EmpreinteFichier de(const QString& chemin);
};
