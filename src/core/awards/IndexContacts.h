#pragma once

#include "core/awards/EglisesParBande.h"
#include "core/log/LignesLog.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class IndexEglises;
class Journal;

// What the log already holds for a callsign and for a church, for the operator typing a QSO.
// The callsigns are indexed from the journal's lines in memory at the first lookup and kept
// current from its signal, which names the lines that changed: the index follows them there and
// then, the callsigns of other lines left alone, so that the next key finds it current. A change
// of most of the log builds it again at once. Lines the journal takes without a signal (another
// station's log) are seen at the next lookup. The churches are the log's table of churches. The
// file is never read.
class IndexContacts final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndexContacts)

public:
    // The bands of a church's row, in the order of `bandes` (those of the band table).
    IndexContacts(const Journal& journal, const IndexEglises& eglises, QStringList bandes,
                  QObject* parent = nullptr);

    struct Indicatif
    {
        int qso = 0;
        QString derniereDate; // dd/mm/yy of its latest QSO by date and time
        // Its bands, by their place in Bandes::Toutes; a band that table lacks is not kept.
        quint32 bandes = 0;
        QString prenom; // the first name of its last line in the log that carries one
    };

    struct Eglise
    {
        QList<EglisesParBande::Etat> bandes; // as the row of the band table shows them
        QString nomLog; // the first church name its QSOs give, for a church the list lacks
    };

    // The callsign exactly as logged (without its padding).
    [[nodiscard]] std::optional<Indicatif> indicatif(const QString& indicatif) const;
    // The callsigns of the log that begin with the prefix, in order, the prefix itself left
    // out, at most `maximum`.
    [[nodiscard]] QStringList commencantPar(const QString& prefixe, int maximum) const;
    [[nodiscard]] std::optional<Eglise> eglise(const QString& reference) const;

    [[nodiscard]] const QStringList& bandes() const { return m_bandes; }
    // The names of a set of bands of Bandes::Toutes, in the table's order.
    [[nodiscard]] static QStringList nomsBandes(quint32 bandes);

signals:
    // The index follows a change of the log.
    void change();

private:
    void construit() const;
    void ajoute(qsizetype debut, qsizetype fin) const;
    // Lines [debut, debut + retirees) of those indexed were replaced by `ajoutees` lines.
    void remplace(qsizetype debut, qsizetype retirees, qsizetype ajoutees) const;
    // The callsign of line i of those indexed, read as `ligne`, into its record: the record's
    // place.
    int prends(const QString& ligne) const;
    void suit(int debut, int retirees, int ajoutees);
    // Builds the index again when the journal holds other lines than those indexed.
    void suisLeJournal() const;

    // What is kept per callsign: its count, its bands and its lines to read the rest from at a
    // lookup, so that building the index makes no text but the callsign and reads no date.
    struct Fiche
    {
        QString appel;
        quint32 bandes = 0;
        std::vector<qsizetype> lignes; // in order
    };

    const Journal& m_journal;
    const IndexEglises& m_eglisesDuLog;
    QStringList m_bandes;
    // The lookups keep the index current, hence mutable. Keys are views into each record's
    // callsign, whose characters stay where they are when the record moves.
    mutable bool m_aJour = false;
    mutable quint64 m_version = 0;                  // the journal's version of the lines indexed
    mutable QHash<QStringView, int> m_parIndicatif; // -> m_fiches
    mutable std::vector<Fiche> m_fiches;
    // The journal's lines as indexed, shared with it: while the journal holds the same list its
    // data is the same and unchanged, since a change of a shared list copies it first.
    mutable LignesLog m_indexees;
};
