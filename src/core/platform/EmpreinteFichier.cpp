/*
 * Takes a file's fingerprint from a single stat call, which follows symbolic links.
 */
#include "core/platform/EmpreinteFichier.h"

#include <QFile>
#include <sys/stat.h>

EmpreinteFichier EmpreinteFichier::de(const QString& chemin)
{
    struct stat etat;
    // An empty path or a failed stat gives the default value, so two missing files compare equal.
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    constexpr qint64 milliard = 1'000'000'000;
    return {true,
            S_ISREG(etat.st_mode),
            qint64(etat.st_size),
            qint64(etat.st_mtim.tv_sec) * milliard + etat.st_mtim.tv_nsec,
            qint64(etat.st_ctim.tv_sec) * milliard + etat.st_ctim.tv_nsec,
            quint64(etat.st_ino),
            quint64(etat.st_dev)};
}
