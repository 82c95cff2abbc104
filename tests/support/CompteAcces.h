#pragma once

// Counts the whole reads and the committed rewrites of one file made through TextFile, while it
// lives.

#include "core/platform/TextFile.h"

#include <QFileInfo>
#include <QString>

class CompteAcces final
{
public:
    explicit CompteAcces(const QString& chemin) : m_chemin(QFileInfo(chemin).absoluteFilePath())
    {
        TextFile::setAccessObserver([this](TextFile::Access acces, const QString& fichier) {
            if (fichier != m_chemin)
                return;
            if (acces == TextFile::Access::Read)
                ++lectures;
            else
                ++ecritures;
        });
    }
    ~CompteAcces() { TextFile::setAccessObserver({}); }
    CompteAcces(const CompteAcces&) = delete;
    CompteAcces& operator=(const CompteAcces&) = delete;

    int lectures = 0;
    int ecritures = 0;

private:
    QString m_chemin;
};
