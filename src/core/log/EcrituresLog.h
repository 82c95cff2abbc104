#pragma once

#include "core/log/LignesLog.h"
#include "core/log/Sauvegardes.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the log's writers (Journal::ajoute, insereChronologique, remplace, supprime, reecrit)
// share: the temporary files they write through and what they tell. Each builds the new content
// in its temporary file of the data folder and puts it in the log's place in one step: at every
// moment the log holds either its old lines or all the new ones.
namespace EcrituresLog {

inline const QString Temporaire = QStringLiteral("Temporaire.txt");
inline const QString TemporaireChronologique = QStringLiteral("Temporaire6.txt");

struct Resultat
{
    enum class Echec
    {
        Aucun,
        Lecture,      // the log could not be read
        Ecriture,     // the new log could not be written; the old one is whole
        LigneChangee, // the chosen line is no longer where it was, as it was
    };
    Echec echec = Echec::Aucun;
    QString fichier;  // the file that failed
    QString raison;   // the system's words
    LignesLog lignes; // the log as written, when it was
    [[nodiscard]] bool ok() const { return echec == Echec::Aucun; }
};

// The first QSO found with a church on a band, as the entry tells it.
struct Contact
{
    QString date;
    QString bande; // without its blanks
};

} // namespace EcrituresLog
