/*
 * Opens the data folder and takes an exclusive flock on it; the descriptor kept in m_dossier
 * carries the lock until the destructor closes it.
 */
#include "core/platform/InstanceUnique.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceUnique::InstanceUnique(const QString& repertoire) : m_repertoire(repertoire) {}

InstanceUnique::~InstanceUnique()
{
    if (m_dossier >= 0)
        ::close(m_dossier); // releases the lock
}

bool InstanceUnique::acquiert()
{
    // Opening the folder again would conflict with the lock already held here, so a repeated call
    // just answers yes.
    if (m_dossier >= 0)
        return true;
    // Close-on-exec: a program started from here must not go on holding the folder.
    const int dossier =
        ::open(QFile::encodeName(m_repertoire).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dossier < 0)
        return false;
    // LOCK_NB makes a held lock fail at once instead of waiting.
    if (::flock(dossier, LOCK_EX | LOCK_NB) != 0) {
        ::close(dossier);
        return false;
    }
    m_dossier = dossier;
    return true;
}

QString InstanceUnique::messageDejaOuvert()
{
    return QStringLiteral("ZEP_TKVL est déjà ouvert sur ce répertoire.\r\n"
                          "ZEP_TKVL è già aperto su questa cartella.\r\n"
                          "ZEP_TKVL ya está abierto en esta carpeta.");
}
