#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from working on the same data folder, so that two copies
// never rewrite the same log. The lock disappears with the process, even after a crash.
class InstanceUnique final
{
public:
    explicit InstanceUnique(const QString& repertoire);
    [[nodiscard]] bool acquiert();

    // Shown when another copy holds the folder; in the three languages, since the language is a
    // setting of the station and the other copy may be using it.
    [[nodiscard]] static QString messageDejaOuvert();

private:
    QLockFile m_verrou;
};
