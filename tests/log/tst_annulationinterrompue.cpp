// An append and its undo or redo are each two writes, the record kept for undo and the log: a
// stop between them (a crash, a kill, a power cut) must never wedge the undo. Each level still
// gives back its version byte for byte, the question names the change the log really holds, a
// record the log no longer matches is said in plain words and leaves the older levels within
// reach, and the copies a stop left under their temporary name are removed at the next start.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <cerrno>
#include <functional>
#include <memory>

namespace {

QString qso(const QString& indicatif, const QString& heure)
{
    return LigneQso::construit({indicatif, "75", "Paul", "RZ0009", "03/01/21", heure, "SSB",
                                "14 Mhz", "59", "59", "Eglise neuve", false});
}

QString pile(const QString& log, const QString& nom)
{
    return Sauvegardes::dossier(log) + u'/' + nom;
}

// The record on top of a stack ("annuler" or "retablir"), as a stop would leave it behind.
QString sommet(const QString& log, const QString& nomPile)
{
    const QStringList records =
        QDir(Sauvegardes::dossier(log))
            .entryList({"*." + nomPile + ".*.ajout"}, QDir::Files, QDir::Name);
    QString dernier;
    int plusGrand = 0;
    for (const QString& nom : records) {
        const int n = nom.section(u'.', -2, -2).toInt();
        if (n > plusGrand) {
            plusGrand = n;
            dernier = nom;
        }
    }
    return dernier;
}

void garde(const QString& chemin, QByteArray& octets)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    octets = fichier.readAll();
}

void remet(const QString& chemin, const QByteArray& octets)
{
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(fichier.write(octets), octets.size());
}

// Undoes every level, then redoes every level, from a journal that opens the log as a new start
// does: each step must work and leave the next state byte for byte. `courant` is the state the
// log holds, `dernier` the latest one redo may reach.
using Etats = std::function<QByteArray(qsizetype)>;
void parcourt(const QString& log, const Etats& etats, qsizetype courant, qsizetype dernier,
              qsizetype niveauxMinimum = -1)
{
    Journal journal;
    QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
    QCOMPARE(TextFile::readBytes(log).bytes, etats(courant));
    qsizetype i = courant;
    while (Sauvegardes::peutAnnuler(log)) {
        QVERIFY2(i > 0, "an undo level beyond the first state");
        const TextFile::WriteResult annule = journal.annule();
        QVERIFY2(annule.ok(), qPrintable(annule.message));
        QCOMPARE(TextFile::readBytes(log).bytes, etats(--i));
    }
    QVERIFY2(
        courant - i >= (niveauxMinimum < 0 ? courant : niveauxMinimum),
        qPrintable(
            QStringLiteral("only %1 undo levels from state %2").arg(courant - i).arg(courant)));
    while (Sauvegardes::peutRetablir(log)) {
        QVERIFY2(i < dernier, "a redo level beyond the last state");
        const TextFile::WriteResult retablit = journal.retablit();
        QVERIFY2(retablit.ok(), qPrintable(retablit.message));
        QCOMPARE(TextFile::readBytes(log).bytes, etats(++i));
    }
    QVERIFY(i >= courant);
}

} // namespace

class TstAnnulationInterrompue : public QObject
{
    Q_OBJECT

private slots:
    // Two QSOs appended (states 0, 1, 2), then the files a stop leaves at each point of the two
    // steps, made by hand. The next start takes the undo and redo from the change the log holds.
    void aStopBetweenTheTwoWritesLeavesEveryLevel_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<int>("courant");
        QTest::addColumn<int>("dernier");
        QTest::addColumn<QString>("question");
        // The second append's record kept, its line never written (or cut by hand since).
        QTest::newRow("append: record kept, line not written") << 0 << 1 << 1 << "F6AAA";
        // Its undo: the redo record kept, the log cut, the undo record not yet removed.
        QTest::newRow("undo: log cut, record left") << 1 << 1 << 2 << "F6AAA";
        // Its undo: the redo record kept, the log not yet cut; or its redo: the line written
        // again, the redo record not yet removed. Both leave the same files.
        QTest::newRow("undo before the cut, or redo before its record went")
            << 2 << 2 << 2 << "F6BBB";
    }
    void aStopBetweenTheTwoWritesLeavesEveryLevel()
    {
        QFETCH(int, etape);
        QFETCH(int, courant);
        QFETCH(int, dernier);
        QFETCH(QString, question);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        const QString log = env.cheminLog("F6ABC");
        QList<QByteArray> etats{env.lis("F6ABC_TKVL.log")};
        {
            Journal journal;
            QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
            QVERIFY(journal.ajoute(qso("F6AAA", "10:00")).ok());
            etats.append(env.lis("F6ABC_TKVL.log"));
            QVERIFY(journal.ajoute(qso("F6BBB", "11:00")).ok());
            etats.append(env.lis("F6ABC_TKVL.log"));
            QByteArray record;
            switch (etape) {
            case 0:
                env.ecris("F6ABC_TKVL.log", etats[1]);
                break;
            case 1: {
                const QString nom = sommet(log, "annuler");
                garde(pile(log, nom), record);
                QVERIFY(journal.annule().ok());
                remet(pile(log, nom), record);
                break;
            }
            case 2: {
                QVERIFY(journal.annule().ok());
                const QString nom = sommet(log, "retablir");
                garde(pile(log, nom), record);
                QVERIFY(journal.retablit().ok());
                remet(pile(log, nom), record);
                break;
            }
            }
        }
        // The question asked at the next start names the change the log really holds last.
        QCOMPARE(Sauvegardes::aAnnuler(log).value_or(Sauvegardes::Changement{}).indicatif,
                 question);
        parcourt(
            log, [&etats](qsizetype i) { return etats[i]; }, courant, dernier);
    }

    // A log changed by another program after an append: its undo cannot be worked out. It is
    // refused in words the operator reads, nothing is touched, and the next undo reaches the
    // level before it.
    void aRecordTheLogNoLongerMatchesIsDroppedAndTheOlderLevelsStay()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        const QByteArray avant = env.lis("F6ABC_TKVL.log");
        QVERIFY(journal
                    .remplace(1, *LigneQso::ligneListe(1, journal.lignes().first()),
                              qso("F6EEE", "09:00"))
                    .ok());
        QVERIFY(journal.ajoute(qso("F6AAA", "10:00")).ok());
        QFile fichier(log);
        QVERIFY(fichier.open(QIODevice::Append));
        QVERIFY(fichier.write(TextFile::encode(qso("F6OUT", "12:00")) + "\r\n") > 0);
        fichier.close();
        const QByteArray dehors = env.lis("F6ABC_TKVL.log");

        const TextFile::WriteResult refuse = journal.annule();
        QVERIFY(!refuse.ok());
        QCOMPARE(refuse.error, ESTALE);
        QCOMPARE(refuse.message, TextFile::cause(ESTALE));
        QVERIFY(!refuse.message.contains("Stale"));
        QCOMPARE(env.lis("F6ABC_TKVL.log"), dehors);

        QCOMPARE(Sauvegardes::aAnnuler(log).value_or(Sauvegardes::Changement{}).genre,
                 Sauvegardes::Changement::Genre::Edition);
        QVERIFY(journal.annule().ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), avant);
        // The version it replaced, the other program's line in it, is kept for redo.
        QVERIFY(journal.retablit().ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), dehors);
    }

    // The copies a stop left under their temporary name, the size of the log each, are removed
    // when the log is opened; a link in their place is neither followed nor removed, and
    // another log's files or names the program does not write are left alone.
    void leftoverTemporaryCopiesAreRemovedAtStart()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        const QString log = env.cheminLog("F6ABC");
        QVERIFY(QDir().mkpath(Sauvegardes::dossier(log)));
        const QStringList restes{"F6ABC_TKVL.annuler.3.log.tmp", "F6ABC_TKVL.retablir.12.log.tmp",
                                 "F6ABC_TKVL_2026-12-01.log.tmp", "F6ABC_TKVL.annuler.5.ajout.tmp"};
        const QStringList gardes{"F5XYZ_TKVL.annuler.1.log.tmp", "F6ABC_TKVL.annuler.x.log.tmp",
                                 "notes.tmp", "F6ABC_TKVL.annuler.2.log",
                                 "F6ABC_TKVL_2026-12-01.ajout.tmp"};
        for (const QString& nom : restes + gardes)
            remet(pile(log, nom), "copie");
        env.ecris("dehors.log", "a l'operateur");
        QVERIFY(QFile::link(env.repertoire() + "/dehors.log",
                            pile(log, "F6ABC_TKVL.annuler.4.log.tmp")));

        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        for (const QString& nom : restes)
            QVERIFY2(!QFileInfo::exists(pile(log, nom)), qPrintable(nom));
        for (const QString& nom : gardes)
            QVERIFY2(QFileInfo::exists(pile(log, nom)), qPrintable(nom));
        QVERIFY(QFileInfo(pile(log, "F6ABC_TKVL.annuler.4.log.tmp")).isSymLink());
        QCOMPARE(env.lis("dehors.log"), QByteArray("a l'operateur"));
    }

    // A program killed at random moments while it appends, undoes and redoes: after every kill,
    // the log is one of its states whole, and each undo level and each redo level still gives
    // back its version byte for byte.
    void aKillAnywhereLeavesEveryLevelWithinReach()
    {
        // The states the child goes through: one more QSO each time, lines of one length.
        QByteArray tout = lisDonnee("ecritures/log.log");
        const qsizetype debut = tout.size();
        qsizetype longueur = 0;
        for (int i = 1; i < 3000; ++i) {
            const QByteArray ligne =
                TextFile::encode(LigneQso::construit(
                    {QStringLiteral("EA%1X").arg(i), "75", "PEPE",
                     QStringLiteral("RZ%1").arg(i % 10000, 4, 10, QLatin1Char('0')), "01/02/21",
                     "10:00", "SSB", "14 Mhz", "59", "59", "Eglise", false})) +
                "\r\n";
            QVERIFY(longueur == 0 || ligne.size() == longueur);
            longueur = ligne.size();
            tout += ligne;
        }
        const auto etat = [&](qsizetype k) { return tout.left(debut + k * longueur); };
        const auto numero = [&](const QByteArray& octets) -> qsizetype {
            const qsizetype k = (octets.size() - debut) / longueur;
            return octets.size() >= debut && octets == etat(k) ? k : -1;
        };

        Environnement env;
        env.ecris("F6ABC_TKVL.log", etat(0));
        const QString log = env.cheminLog("F6ABC");
        QRandomGenerator aleas(20261215);
        for (int essai = 0; essai < 40; ++essai) {
            const qsizetype avant = numero(TextFile::readBytes(log).bytes);
            QVERIFY(avant >= 0 && avant < 2500);
            QProcess enfant;
            enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            enfant.start(ANNULATION_CHILD, {log, QString::number(avant + 1)});
            QVERIFY2(enfant.waitForReadyRead(20000), "the child never started");
            QThread::usleep(aleas.bounded(0, 40000));
            enfant.kill();
            QVERIFY(enfant.waitForFinished(10000));
            QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

            const qsizetype courant = numero(TextFile::readBytes(log).bytes);
            QVERIFY2(courant >= 0,
                     qPrintable(QStringLiteral("no state matches the log, try %1").arg(essai)));
            // Twenty levels are kept; the one a stop left half made may be gone.
            parcourt(log, etat, courant, courant + 1,
                     std::min<qsizetype>(courant, Sauvegardes::NiveauxAnnulation) - 1);
        }
    }
};

QTEST_GUILESS_MAIN(TstAnnulationInterrompue)
#include "tst_annulationinterrompue.moc"
