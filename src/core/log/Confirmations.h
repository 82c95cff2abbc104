#pragma once

#include "core/log/EcrituresLog.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/TextesConfirmations.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// QSL cards received, read from an ADIF file: each record whose QSL_RCVD is Y marks as
// confirmed the one logged QSO it matches, in one rewrite of the log.
namespace Confirmations {

enum class Sort
{
    Confirme,     // matches one QSO, not confirmed yet
    DejaConfirme, // matches one QSO that already is
    SansQso,      // matches none
    Ambigu,       // matches more than one: none is confirmed
    SansQsl,      // QSL_RCVD is not Y
    Illisible,    // its date or time is there but cannot be read
};
constexpr int NombreSorts = 6;

// How far the record's time may be from the logged one, either side.
constexpr int EcartMinutes = 15;

struct Fiche
{
    int numero = 0; // the record's place in the file, from 1
    Sort sort = Sort::SansQso;
    QString indicatif; // in capitals
    QString date;      // as the log writes them; as the file has it when it cannot be read
    QString heure;
    QString bande;
    QString reference; // empty when the record gives none
    QList<int> lignes; // the log lines it matches, numbered from 1
};

struct Apercu
{
    QList<Fiche> fiches;
    std::array<int, NombreSorts> comptes{};
    [[nodiscard]] int compte(Sort sort) const { return comptes[static_cast<int>(sort)]; }
};

// The fate of every record against the log's lines. A QSO matches a record with the same
// callsign and band, a moment within EcartMinutes of it (across midnight too) and, when the
// record gives a reference, the same reference. A QSO two records confirm is confirmed by the
// first; the second finds it already confirmed.
[[nodiscard]] Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
                             const LignesLog& lignesLog);

// The log line with its QSL mark.
[[nodiscard]] QString confirmee(const QString& ligne);

struct Confirmation
{
    EcrituresLog::Resultat ecrit;
    int confirmes = 0;
    bool rien = false; // nothing to confirm: the log was not rewritten
};

// Marks the matched QSOs of the log as confirmed, the fates worked out again against the log as
// it is read for the rewrite; one rewrite, kept for undo.
[[nodiscard]] Confirmation confirme(Journal& journal,
                                    const QList<LectureAdif::Enregistrement>& enregistrements);

} // namespace Confirmations
