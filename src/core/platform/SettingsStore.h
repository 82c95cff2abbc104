#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

// Per-user store of text values addressed by application, section and key. Application "TKVL"
// lives in <root>/TKVL/TKVL.conf; every write reaches the disk at once, since nothing is saved
// at shutdown. A write replaces the file whole and in one step, like the data files: when the
// new file cannot be written (disk full, folder read-only) the old one stays as it was.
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

    // Called with the file's name and the system's cause when a write does not reach the disk.
    void
    setSurEchecEcriture(std::function<void(const QString& fichier, const QString& raison)> surEchec)
    {
        m_surEchec = std::move(surEchec);
    }

private:
    // Every value of a file, by "section/key".
    using Valeurs = QHash<QString, QVariant>;
    const Valeurs& valeurs(const QString& application) const;
    // The settings file with one value changed, written in its place, and its new values; the
    // cause when it fails.
    [[nodiscard]] QString ecrit(const QString& application, const QString& section,
                                const QString& key, const QString& value, Valeurs& nouvelles);

    QString m_root;
    // The values of each file as it is on disk: read once, replaced after each write that
    // reached the disk, so that a read never depends on the file's time stamp.
    mutable std::map<QString, Valeurs> m_valeurs;
    std::function<void(const QString&, const QString&)> m_surEchec;
};
