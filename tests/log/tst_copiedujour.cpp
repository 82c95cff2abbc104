// The day's copy made on a thread of its own: while the program logs QSOs meanwhile, the copy is
// one whole version of the log and no QSO is lost; a stop during a copy leaves nothing under the
// copy's name; a copy that cannot be made is told; the program's end waits for a copy under way.

#include "core/log/CopieDuJour.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

const QDate kJour(2024, 6, 1);
const QString kCopie = QStringLiteral("Sauvegardes/F6ABC_TKVL_2024-06-01.log");

QString qso(int n)
{
    return LigneQso::construit({QStringLiteral("F%1AB").arg(n), "75", "JEAN", "RZ0001", "01/06/24",
                                "10:00", "SSB", "14 Mhz", "59", "59", "", false});
}

QByteArray log(int lignes)
{
    QByteArray octets;
    octets.reserve(qsizetype(lignes) * (LigneQso::Longueur + 2));
    for (int i = 0; i < lignes; ++i)
        octets += TextFile::encode(qso(i)) + "\r\n";
    return octets;
}

} // namespace

class TstCopieDuJour : public QObject
{
    Q_OBJECT

private slots:
    // QSOs logged on this thread while the copy reads the log on its own: the copy holds the log
    // as it was at one moment, whole lines only, and the log holds every QSO.
    void qsosLoggedDuringTheCopyAreKeptAndNotMixed()
    {
        Environnement env;
        const QByteArray avant = log(200000); // some 20 MB: a copy that takes a while
        env.ecris("F6ABC_TKVL.log", avant);
        env.journal.gardeLaProchaineLecture();
        QCOMPARE(env.journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        CopieDuJour copie;
        QSignalSpy finie(&copie, &CopieDuJour::finie);
        copie.lance(env.cheminLog("F6ABC"), kJour, env.journal.prendsOctetsLus());
        QVERIFY(env.journal.prendsOctetsLus().isNull()); // taken once
        QVERIFY(copie.enCours());
        int ajoutes = 0;
        while (finie.isEmpty() && ajoutes < 200) {
            QVERIFY(env.journal.ajoute(qso(1000000 + ajoutes)).ok());
            ++ajoutes;
            QCoreApplication::processEvents();
        }
        QVERIFY(!finie.isEmpty() || finie.wait(20000));
        QVERIFY(finie.first().first().value<TextFile::WriteResult>().ok());
        QVERIFY(!copie.enCours());

        // The copy is the log as read; the log has every QSO logged since.
        QCOMPARE(env.lis(kCopie), avant);
        const QByteArray maintenant = env.lis("F6ABC_TKVL.log");
        QVERIFY(maintenant.startsWith(avant));
        QCOMPARE(maintenant.size(), avant.size() + qsizetype(ajoutes) * (LigneQso::Longueur + 2));
        QCOMPARE(env.journal.lignes().size(), 200000 + ajoutes);
        QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + kCopie + ".tmp"));
    }

    // Without the bytes the journal read, the file is read on the copy's thread: a file that
    // changes during each read gives no copy rather than a mixed one, and the log is left alone.
    void withoutTheBytesReadTheCopyIsOfOneVersion()
    {
        Environnement env;
        const QByteArray avant = log(200000);
        env.ecris("F6ABC_TKVL.log", avant);
        QCOMPARE(env.journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QVERIFY(env.journal.prendsOctetsLus().isNull()); // not asked for
        CopieDuJour copie;
        QSignalSpy finie(&copie, &CopieDuJour::finie);
        copie.lance(env.cheminLog("F6ABC"), kJour);
        int ajoutes = 0;
        while (finie.isEmpty() && ajoutes < 200) {
            QVERIFY(env.journal.ajoute(qso(1000000 + ajoutes)).ok());
            ++ajoutes;
            QCoreApplication::processEvents();
        }
        QVERIFY(!finie.isEmpty() || finie.wait(20000));
        const QByteArray maintenant = env.lis("F6ABC_TKVL.log");
        QCOMPARE(maintenant.size(), avant.size() + qsizetype(ajoutes) * (LigneQso::Longueur + 2));
        if (finie.first().first().value<TextFile::WriteResult>().ok()) {
            // Whole lines of the log at one moment.
            const QByteArray fait = env.lis(kCopie);
            QVERIFY(fait.size() >= avant.size());
            QVERIFY(maintenant.startsWith(fait));
            QCOMPARE((fait.size() - avant.size()) % (LigneQso::Longueur + 2), 0);
        } else {
            QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + kCopie));
        }
        QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + kCopie + ".tmp"));
    }

    // What a stop during a copy leaves is its temporary file, never a copy under its name: the
    // next start makes the copy, whole.
    void aStopDuringACopyLeavesNoCopy()
    {
        Environnement env;
        const QByteArray octets = log(50);
        env.ecris("F6ABC_TKVL.log", octets);
        QVERIFY(QDir(env.repertoire()).mkdir("Sauvegardes"));
        env.ecris(kCopie + ".tmp", octets.left(1000));
        CopieDuJour copie;
        QSignalSpy finie(&copie, &CopieDuJour::finie);
        copie.lance(env.cheminLog("F6ABC"), kJour);
        QVERIFY(finie.wait(10000));
        QVERIFY(finie.first().first().value<TextFile::WriteResult>().ok());
        QCOMPARE(env.lis(kCopie), octets);
        QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + kCopie + ".tmp"));
    }

    // The folder of the copies cannot be made: the failure comes back, naming it.
    void aCopyThatCannotBeMadeIsTold()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", log(3));
        env.ecris("Sauvegardes", "a file where the folder goes");
        CopieDuJour copie;
        QSignalSpy finie(&copie, &CopieDuJour::finie);
        copie.lance(env.cheminLog("F6ABC"), kJour);
        QVERIFY(finie.wait(10000));
        const auto resultat = finie.first().first().value<TextFile::WriteResult>();
        QVERIFY(!resultat.ok());
        QCOMPARE(resultat.file, Sauvegardes::dossier(env.cheminLog("F6ABC")));
        QCOMPARE(env.lis("Sauvegardes"), "a file where the folder goes");
    }

    // Gone before the copy ended (the program quits at once): the copy is finished first.
    void theEndWaitsForTheCopy()
    {
        Environnement env;
        const QByteArray octets = log(100000);
        env.ecris("F6ABC_TKVL.log", octets);
        {
            CopieDuJour copie;
            copie.lance(env.cheminLog("F6ABC"), kJour);
        }
        QCOMPARE(env.lis(kCopie), octets);
        QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + kCopie + ".tmp"));
    }
};

QTEST_GUILESS_MAIN(TstCopieDuJour)
#include "tst_copiedujour.moc"
