#pragma once

#include "core/log/EcrituresLog.h"
#include "core/log/FichierLog.h"
#include "core/log/LignesLog.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/EmpreinteFichier.h"
#include "core/platform/EnParallele.h"
#include "core/platform/TextFile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The station's log: its path, its lines as the file holds them, read once, and every way of
// changing it. Each change is written once through the atomic rewrite, the version it replaces
// kept for undo, and the lines in memory become what was written, without reading it back.
// A QSO that goes after the last line, in a file as the program last saw it, is only appended:
// one write of the line and a sync, whatever the length of the log, its undo a cut back to the
// old length. The lines already there are not touched.
//
// Another program may change the file while this one runs: before each write (and each open of
// the same log) the file's size, time and identity are compared with those of the last read or
// write, and a file that changed is read again first. A log is never overwritten blind.
class Journal final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Journal)

public:
    explicit Journal(QObject* parent = nullptr);

    // Makes the journal hold that log: a new path is read; the same one is read again only when
    // the file changed since. Absent and Erreur as FichierLog::lisPourListe says them; the
    // lines are then empty.
    FichierLog::Lecture::Etat ouvre(const QString& chemin);
    // The same log read again when the file changed behind the program; false when it can no
    // longer be read.
    bool actualise();

    [[nodiscard]] const QString& chemin() const { return m_chemin; }
    // The lines, kept as the file's bytes and decoded where they are read (LignesLog).
    [[nodiscard]] const LignesLog& lignes() const { return m_lignes; }
    // One more at each change of the lines, told by `modifie` or not (another log opened):
    // what follows the lines from the signal knows by it that it missed none.
    [[nodiscard]] quint64 version() const { return m_version; }
    // Why the last read failed (None when the lines are the file's).
    [[nodiscard]] TextFile::FileError erreur() const { return m_erreur; }

    // The bytes of the next read of the file kept, once, for whoever takes them: the day's copy
    // is made of the very bytes the lines were read from. Taken, or left when the log changes,
    // they go.
    void gardeLaProchaineLecture() { m_garderOctets = true; }
    [[nodiscard]] QByteArray prendsOctetsLus();

    // The numbered list items of every line (FichierLog::lisPourListe from memory).
    [[nodiscard]] FichierLog::Lecture lisPourListe() const;

    // The writers, as EcrituresLog describes them.
    [[nodiscard]] EcrituresLog::Resultat ajoute(const QString& ligne);
    [[nodiscard]] EcrituresLog::Resultat insereChronologique(const QString& ligne);
    [[nodiscard]] EcrituresLog::Resultat remplace(int numero, const QString& itemAttendu,
                                                  const QString& nouvelle);
    [[nodiscard]] EcrituresLog::Resultat supprime(int numero, const QString& itemAttendu);

    // Any other change (an import, confirmations, church names): `transforme` changes the lines
    // (false: nothing is written, reported as LigneChangee); `changement` is read after it ran.
    // The change is worked out on a copy of the lines and written where `horsInterface` runs it;
    // the lines held here change after it, in the calling thread, the one that reads them. A
    // rewrite asked while another one runs (from a window kept alive meanwhile) is refused as
    // LigneChangee.
    [[nodiscard]] EcrituresLog::Resultat reecrit(const QString& nomTemporaire,
                                                 const std::function<bool(LignesLog&)>& transforme,
                                                 const Sauvegardes::Changement& changement = {},
                                                 const HorsInterface& horsInterface = {});

    // A last line without its line end, as a stop during an append leaves it: it is read as a
    // line like any other, and told once for each log opened, so that the operator can have it
    // ended. `complete` says whether it holds a whole QSO line or only the start of one.
    struct DerniereLigne
    {
        QString ligne;
        bool complete = false;
    };
    [[nodiscard]] std::optional<DerniereLigne> derniereLigneASignaler();
    [[nodiscard]] bool derniereLigneOuverte() const { return m_finOuverte; }
    // Adds the missing line end after that last line, which stays as it is; nothing to do when
    // the file ends with one.
    [[nodiscard]] EcrituresLog::Resultat termineDerniereLigne();

    // Undo and redo (Sauvegardes::annule and retablit), the lines following.
    [[nodiscard]] TextFile::WriteResult annule();
    [[nodiscard]] TextFile::WriteResult retablit();

signals:
    // Lines [debut, debut + retirees) of the list before were replaced by `ajoutees` lines
    // (an append: debut is the old count, retirees 0, ajoutees 1); version() is one more than
    // that of the list before.
    void modifie(int debut, int retirees, int ajoutees);

private:
    // Reads the file; emits what changed against the lines held before.
    bool lis();
    // Takes `nouvelles` as the lines, emitting the range that differs.
    void remplaceLignes(LignesLog nouvelles);
    [[nodiscard]] TextFile::WriteResult depile(bool retablir);
    // Adds the line at the end of the file, when the file is as last read or written; none when
    // the whole rewrite must do it instead.
    [[nodiscard]] std::optional<EcrituresLog::Resultat>
    ajouteEnFin(const QString& ligne, const Sauvegardes::Changement& changement);
    // The latest moment of a line, none when no line has one.
    [[nodiscard]] std::optional<qint64> dernierMoment() const;

    QString m_chemin;
    LignesLog m_lignes;
    quint64 m_version = 0;
    TextFile::FileError m_erreur = TextFile::FileError::NotFound;
    EmpreinteFichier m_empreinte; // the file as last read or written
    bool m_finOuverte = false;    // the file's last byte is no line end
    bool m_finASignaler = false;  // not yet told for this log
    bool m_reecriture = false;    // a rewrite is under way
    bool m_garderOctets = false;  // the next read keeps its bytes in m_octetsLus
    QByteArray m_octetsLus;
    // dernierMoment(), known until the lines change otherwise than by an append.
    mutable std::optional<std::optional<qint64>> m_dernierMoment;
};
