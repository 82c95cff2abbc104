#pragma once

#include <QString>

// Keeps a second copy of the program from working on the same data folder, so that two copies
// never rewrite the same log. The lock is a kernel lock (flock) held on the data folder itself,
// open for the whole run: the kernel releases it when the process ends, even after a crash, and
// no file name can be deleted or replaced to defeat it (a lock file can: a second copy would
// create a new one and lock that).
class InstanceUnique final
{
public:
    explicit InstanceUnique(const QString& repertoire);
    ~InstanceUnique();
    InstanceUnique(const InstanceUnique&) = delete;
    InstanceUnique& operator=(const InstanceUnique&) = delete;

    [[nodiscard]] bool acquiert();

    // Shown when another copy holds the folder; in the three languages, since the language is a
    // setting of the station and the other copy may be using it.
    [[nodiscard]] static QString messageDejaOuvert();

private:
    QString m_repertoire;
    int m_dossier = -1; // the data folder, open and locked while the program runs
};
