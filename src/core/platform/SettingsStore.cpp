#include "core/platform/SettingsStore.h"

#include "core/platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/resource.h>

namespace {

// QSettings says that a write failed, not why: the likely cause, from the file it was writing.
int causeEchecQSettings(const QString& fichier)
{
    struct rlimit limite;
    if (::getrlimit(RLIMIT_FSIZE, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY)
        return EFBIG;
    const QStorageInfo disque(QFileInfo(fichier).absolutePath());
    if (disque.isValid() && disque.bytesAvailable() == 0)
        return ENOSPC;
    if (disque.isValid() && disque.isReadOnly())
        return EROFS;
    return EIO;
}

} // namespace

SettingsStore::SettingsStore(QString root) : m_root(std::move(root))
{
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName(const QString& application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

namespace {

QHash<QString, QVariant> toutes(const QSettings& settings)
{
    QHash<QString, QVariant> valeurs;
    for (const QString& cle : settings.allKeys())
        valeurs.insert(cle, settings.value(cle));
    return valeurs;
}

} // namespace

const SettingsStore::Valeurs& SettingsStore::valeurs(const QString& application) const
{
    auto it = m_valeurs.find(application);
    if (it == m_valeurs.end()) {
        const QSettings fichier(fileName(application), QSettings::IniFormat);
        it = m_valeurs.emplace(application, toutes(fichier)).first;
    }
    return it->second;
}

QString SettingsStore::value(const QString& application, const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    return valeurs(application).value(section + u'/' + key, defaultValue).toString();
}

void SettingsStore::setValue(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    Valeurs nouvelles;
    const QString raison = ecrit(application, section, key, value, nouvelles);
    if (!raison.isNull()) {
        if (m_surEchec)
            m_surEchec(fileName(application), raison);
        return;
    }
    m_valeurs[application] = std::move(nouvelles);
}

QString SettingsStore::ecrit(const QString& application, const QString& section, const QString& key,
                             const QString& value, Valeurs& nouvelles)
{
    // QSettings replaces its file with whatever it managed to write and reports no error when the
    // disk is full: it only builds the new content, on a copy away from the real file, which then
    // takes the file's place through the atomic rewrite of the data files.
    const QString fichier = fileName(application);
    QByteArray octets;
    if (QFileInfo::exists(fichier)) {
        QFile ancien(fichier);
        if (!ancien.open(QIODevice::ReadOnly))
            return TextFile::cause(EACCES);
        octets = ancien.readAll();
    }

    QTemporaryDir brouillon;
    if (!brouillon.isValid())
        return brouillon.errorString();
    const QString copie = brouillon.filePath(QStringLiteral("reglages.conf"));
    if (!octets.isEmpty()) {
        const TextFile::WriteResult ecrit =
            TextFile::rewriteBytes(copie, copie + QStringLiteral(".tmp"), octets);
        if (!ecrit.ok)
            return ecrit.message;
    }
    {
        QSettings nouveau(copie, QSettings::IniFormat);
        nouveau.beginGroup(section);
        nouveau.setValue(key, value);
        nouveau.endGroup();
        nouveau.sync();
        if (nouveau.status() != QSettings::NoError)
            return TextFile::cause(causeEchecQSettings(copie));
        nouvelles = toutes(nouveau);
    }
    QFile lu(copie);
    if (!lu.open(QIODevice::ReadOnly))
        return TextFile::cause(EIO);
    const QByteArray contenu = lu.readAll();
    if (contenu.isEmpty()) // it holds at least the key just written
        return TextFile::cause(EIO);

    if (!QDir().mkpath(QFileInfo(fichier).absolutePath()))
        return TextFile::cause(QFileInfo(QFileInfo(fichier).absolutePath()).exists() ? ENOTDIR
                                                                                     : EACCES);
    const TextFile::WriteResult remplace =
        TextFile::rewriteBytes(fichier, fichier + QStringLiteral(".tmp"), contenu);
    return remplace.ok ? QString() : remplace.message;
}
