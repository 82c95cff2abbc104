// Symbolic links and file modes: a link planted under a temporary file's name never leads a
// write outside the data folder; a data file that is a link is written where it points; a file
// keeps its mode.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/MajNomsEglises.h"
#include "core/log/Prenoms.h"
#include "core/references/MajListe.h"
#include "core/reports/ExportAdif.h"
#include "support/TestSupport.h"

#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

const QByteArray kLog =
    "F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 EGLISE UNE       "
    "               \r\n";

const QByteArray kListe = "Rev 012 01/02/24;x\r\n"
                          "RZ0001;a;b;c;d;e;f;g;h;EGLISE SAN ORTELIO;XIIe;"
                          "r;06000;Nice;Nice;Alpes;PACA;France;x;JN33AA\r\n";

QString ligne()
{
    return LigneQso::construit(
        {"EA3XYZ", "", "", "RZ0009", "01/02/21", "10:00", "SSB", "7.0 Mhz", "59", "59", "", false});
}

// Dated before the line of kLog: its ordered place is not the end, so the log is rewritten.
QString ligneAvant()
{
    return LigneQso::construit(
        {"EA3XYZ", "", "", "RZ0009", "01/02/98", "10:00", "SSB", "7.0 Mhz", "59", "59", "", false});
}

using Ecrivain = std::function<bool(const Environnement&)>;

// A change of the station's log, made as the program makes it: through the journal that holds
// the log.
bool parLeJournal(const Environnement& env,
                  const std::function<EcrituresLog::Resultat(Journal&)>& change)
{
    Journal journal;
    return journal.ouvre(env.cheminLog("F6ABC")) == FichierLog::Lecture::Etat::Ok &&
           change(journal).ok();
}

bool ajoute(const Environnement& env)
{
    return parLeJournal(env, [](Journal& j) { return j.ajoute(ligne()); });
}

unsigned mode(const QString& chemin)
{
    struct stat s;
    return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? (s.st_mode & 07777) : 0;
}

} // namespace

class TstLiens : public QObject
{
    Q_OBJECT

private slots:
    void aLinkUnderATemporaryNameIsNotFollowed_data()
    {
        QTest::addColumn<QString>("temporaire");
        QTest::addColumn<Ecrivain>("ecrit");
        // A QSO after the last line is appended and never uses a temporary name; an edit and an
        // ordered insert before the end rewrite the log through one.
        QTest::newRow("edit") << "Temporaire.txt" << Ecrivain([](const Environnement& env) {
            return parLeJournal(env, [](Journal& j) {
                return j.remplace(1, *LigneQso::ligneListe(1, QString::fromLatin1(kLog.chopped(2))),
                                  ligne());
            });
        });
        QTest::newRow("insertion") << "Temporaire6.txt" << Ecrivain([](const Environnement& env) {
            return parLeJournal(env,
                                [](Journal& j) { return j.insereChronologique(ligneAvant()); });
        });
        QTest::newRow("first names") << "Temporaire.txt" << Ecrivain([](const Environnement& env) {
            return env.prenoms->Memorise_Prenom("EA3XYZ          PEPE").resultat.ok();
        });
        QTest::newRow("refresh") << "Temporaire1.log" << Ecrivain([](const Environnement& env) {
            return MajNomsEglises::metAJour(env.repertoire(), "F6ABC").issue ==
                   MajNomsEglises::Resultat::Issue::Fait;
        });
        QTest::newRow("list update") << "Liste_TKVL.tmp" << Ecrivain([](const Environnement& env) {
            MajListe::Reception reception(env.repertoire());
            return reception.ouvre().ok() && reception.ecrit(kListe + kListe.mid(20)) &&
                   reception.termine().ok() && reception.installe().ok();
        });
        QTest::newRow("export") << "F6ABC_TKVL.adi.tmp" << Ecrivain([](const Environnement& env) {
            return exporteAdif(env.repertoire(), "F6ABC", Langues::Francais, "1.0").ok;
        });
    }
    void aLinkUnderATemporaryNameIsNotFollowed()
    {
        QFETCH(QString, temporaire);
        QFETCH(Ecrivain, ecrit);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        env.ecris("Liste_TKVL.csv", kListe);
        QTemporaryDir dehors;
        const QString victime = dehors.filePath("authorized_keys");
        QFile fichier(victime);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("precious\n");
        fichier.close();
        QVERIFY(QFile::link(victime, env.repertoire() + u'/' + temporaire));

        QVERIFY(ecrit(env));
        QFile relu(victime);
        QVERIFY(relu.open(QIODevice::ReadOnly));
        QCOMPARE(relu.readAll(), QByteArray("precious\n"));
        QVERIFY(!QFileInfo(env.repertoire() + u'/' + temporaire).isSymLink());
        QVERIFY(!QFileInfo::exists(env.repertoire() + u'/' + temporaire));
    }

    // The log or the first names kept elsewhere through a link: the file pointed to is written,
    // by an append as by a rewrite, the link stays a link, and the file keeps its mode.
    void aLinkedDataFileIsWrittenWhereItPoints_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<Ecrivain>("ecrit");
        QTest::addColumn<QByteArray>("apres");
        QTest::newRow("log, appended")
            << "F6ABC_TKVL.log" << Ecrivain(ajoute) << (kLog + ligne().toLatin1() + "\r\n");
        QTest::newRow("log, rewritten")
            << "F6ABC_TKVL.log" << Ecrivain([](const Environnement& env) {
                   return parLeJournal(
                       env, [](Journal& j) { return j.insereChronologique(ligneAvant()); });
               })
            << (ligneAvant().toLatin1() + "\r\n" + kLog);
        QTest::newRow("first names")
            << "Liste_Prenom.txt" << Ecrivain([](const Environnement& env) {
                   return env.prenoms->Memorise_Prenom("EA3XYZ          PEPE").resultat.ok();
               })
            << (kLog + "EA3XYZ          PEPE\r\n");
    }
    void aLinkedDataFileIsWrittenWhereItPoints()
    {
        QFETCH(QString, nom);
        QFETCH(Ecrivain, ecrit);
        QFETCH(QByteArray, apres);
        Environnement env;
        QTemporaryDir ailleurs;
        const QString reel = ailleurs.filePath("kept.txt");
        QFile fichier(reel);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(kLog);
        fichier.close();
        QVERIFY(::chmod(QFile::encodeName(reel).constData(), 0600) == 0);
        const QString lien = env.repertoire() + u'/' + nom;
        QVERIFY(QFile::link(reel, lien));
        if (nom != "F6ABC_TKVL.log")
            env.ecris("F6ABC_TKVL.log", kLog);

        QVERIFY(ecrit(env));
        QVERIFY(QFileInfo(lien).isSymLink());
        QCOMPARE(QFileInfo(lien).symLinkTarget(), reel);
        QFile relu(reel);
        QVERIFY(relu.open(QIODevice::ReadOnly));
        QCOMPARE(relu.readAll(), apres);
        QCOMPARE(mode(reel), 0600u);
        // Nothing was left beside the link or beside the file.
        QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"kept.txt"});
    }

    void aRewrittenFileKeepsItsMode_data()
    {
        QTest::addColumn<unsigned>("avant");
        QTest::newRow("private") << 0600u;
        QTest::newRow("group may read") << 0640u;
        QTest::newRow("everyone may read") << 0644u;
    }
    void aRewrittenFileKeepsItsMode()
    {
        QFETCH(unsigned, avant);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", kLog);
        const QString log = env.cheminLog("F6ABC");
        QVERIFY(::chmod(QFile::encodeName(log).constData(), avant) == 0);
        QVERIFY(ajoute(env));
        QCOMPARE(mode(log), avant);
        QVERIFY(parLeJournal(
            env, [](Journal& j) { return j.supprime(2, *LigneQso::ligneListe(2, ligne())); }));
        QCOMPARE(mode(log), avant);
        QCOMPARE(env.lis("F6ABC_TKVL.log"), kLog);
    }
};

QTEST_GUILESS_MAIN(TstLiens)
#include "tst_liens.moc"
