#pragma once

#include "core/log/Journal.h"
#include "core/log/TextesMajNomsEglises.h"
#include "core/references/ListeReferences.h"

#include <QString>
#include <QStringView>

// Brings the church name of every QSO of a station's log into line with the reference list,
// in one pass over the log and one index of the list. A QSO whose reference the list names
// nowhere keeps the name it has.
namespace MajNomsEglises {

inline const QString NomTemporaire = QStringLiteral("Temporaire1.log");

// The log line rebuilt: its fields with one blank between them, the church name taken from
// the list (cut or padded to 30 characters) when the list gives one, else the stored one.
// A blank line stays as it is.
[[nodiscard]] QString ligneMiseAJour(QStringView ligne, const ListeReferences::Index& index);

struct Resultat
{
    enum class Issue
    {
        Fait,
        ListeIllisible,    // nothing written
        LogIllisible,      // nothing written
        EcritureImpossible // the log is left as it was
    };
    Issue issue = Issue::Fait;
    int lignesChangees = 0;
    QString raison; // the system's words, when the log could not be read or written
};

// Rewrites the station's log of the folder through "Temporaire1.log", by the log's one way of
// being rewritten, so that the change can be undone as any other.
[[nodiscard]] Resultat metAJour(const QString& repertoire, Journal& journal);
// The same on the station's log, read first.
[[nodiscard]] Resultat metAJour(const QString& repertoire, const QString& indicatifStation);

// The message that tells the operator the outcome is MajNomsEglises::message, in
// TextesMajNomsEglises.

} // namespace MajNomsEglises
