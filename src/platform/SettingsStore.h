#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QSettings;

// Per-user store of text values addressed by application, section and key. Application "TKVL"
// lives in <root>/TKVL/TKVL.conf; every write reaches the disk at once, since nothing is saved
// at shutdown.
class SettingsStore final
{
public:
    // root: the folder holding one sub-folder per application; empty means the user's
    // configuration folder ($XDG_CONFIG_HOME, else ~/.config).
    explicit SettingsStore(QString root = {});
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] QString value(const QString& application, const QString& section,
                                const QString& key, const QString& defaultValue) const;
    void setValue(const QString& application, const QString& section, const QString& key,
                  const QString& value);

    [[nodiscard]] QString fileName(const QString& application) const;

    // Called with the file's name when a write does not reach the disk.
    void setSurEchecEcriture(std::function<void(const QString& fichier)> surEchec)
    {
        m_surEchec = std::move(surEchec);
    }

private:
    QSettings& settings(const QString& application) const;

    QString m_root;
    mutable std::map<QString, std::unique_ptr<QSettings>> m_files;
    std::function<void(const QString&)> m_surEchec;
};
