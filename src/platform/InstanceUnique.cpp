#include "InstanceUnique.h"

InstanceUnique::InstanceUnique(const QString& repertoire)
    : m_verrou(repertoire + QStringLiteral("/.zep_tkvl.lock"))
{
    // Only a lock whose process is gone is stale, however old it is.
    m_verrou.setStaleLockTime(0);
}

bool InstanceUnique::acquiert()
{
    return m_verrou.tryLock(0);
}

QString InstanceUnique::messageDejaOuvert()
{
    return QStringLiteral("ZEP_TKVL est déjà ouvert sur ce répertoire.\r\n"
                          "ZEP_TKVL è già aperto su questa cartella.\r\n"
                          "ZEP_TKVL ya está abierto en esta carpeta.");
}
