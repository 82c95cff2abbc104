/*
 * Keeps text settings in one INI file per application under a root folder. Reads and writes both
 * go through settings(), which opens a file's QSettings on first use and keeps it in m_files for
 * the life of the store.
 */
#include "SettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

SettingsStore::SettingsStore(QString root) : m_root(std::move(root))
{
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Defined here because deleting the QSettings objects needs their full type, which the header only
// declares.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::fileName(const QString& application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

QSettings& SettingsStore::settings(const QString& application) const
{
    auto& file = m_files[application];
    if (!file)
        file = std::make_unique<QSettings>(fileName(application), QSettings::IniFormat);
    return *file;
}

QString SettingsStore::value(const QString& application, const QString& section, const QString& key,
                             const QString& defaultValue) const
{
    QSettings& s = settings(application);
    s.beginGroup(section);
    QString result = s.value(key, defaultValue).toString();
    s.endGroup();
    return result;
}

void SettingsStore::setValue(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    QSettings& s = settings(application);
    s.beginGroup(section);
    s.setValue(key, value);
    s.endGroup();
    // setValue() alone changes memory only; without sync() first, status() could not yet show a
    // failed write.
    s.sync();
    if (s.status() != QSettings::NoError && m_surEchec)
        m_surEchec(fileName(application));
}
