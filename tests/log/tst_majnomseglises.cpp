// Rewriting the church names of a log from the reference list, against golden files.

#include "core/log/MajNomsEglises.h"
#include "core/log/Sauvegardes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using Issue = MajNomsEglises::Resultat::Issue;

// Checks that a refresh of the church names in a station's log gives the expected bytes, can be
// undone, and leaves the log alone when it fails. The tests that work on files each build their
// own Environnement, put a list and a log in it as the case needs, call metAJour with the folder
// and the call sign, then compare the outcome and the bytes on disk. The line and message tests
// call ligneMiseAJour and message directly on values made in memory. Only the constant log name is
// shared, so a test can run alone.
class TstMajNomsEglises final : public QObject
{
    Q_OBJECT

    const QString kLog = QStringLiteral("F6ABC_TKVL.log");

private slots:
    // Long names cut to 30, the list's case kept, unknown references and rows without a name
    // keeping the stored name, rows after the list's empty line unknown, QSL flags and blank
    // lines kept; a second run changes nothing.
    void goldenLog()
    {
        Environnement env;
        env.ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        // metAJour is given only the folder and the call sign, so kLog has to stay the log name it
        // finds for F6ABC.
        env.ecris(kLog, lisDonnee("maj_noms_avant.log"));

        MajNomsEglises::Resultat resultat = MajNomsEglises::metAJour(env.repertoire(), "F6ABC");
        QCOMPARE(resultat.issue, Issue::Fait);
        QCOMPARE(resultat.lignesChangees, 2);
        QCOMPARE(env.lis(kLog), lisDonnee("maj_noms_apres.log"));
        // The temporary file must be gone after a successful run, not left beside the log.
        QVERIFY(!QFileInfo::exists(env.repertoire() + "/Temporaire1.log"));

        // The input is now the result of the first run, so the count has to fall from 2 to 0 and
        // the bytes stay the same.
        resultat = MajNomsEglises::metAJour(env.repertoire(), "F6ABC");
        QCOMPARE(resultat.issue, Issue::Fait);
        QCOMPARE(resultat.lignesChangees, 0);
        QCOMPARE(env.lis(kLog), lisDonnee("maj_noms_apres.log"));
    }

    void refreshCanBeUndone()
    {
        Environnement env;
        env.ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        env.ecris(kLog, lisDonnee("maj_noms_avant.log"));
        QCOMPARE(MajNomsEglises::metAJour(env.repertoire(), "F6ABC").issue, Issue::Fait);
        // The undo is asked of Sauvegardes with the log's path alone, so it works only if metAJour
        // kept a copy of the log before rewriting it.
        QVERIFY(Sauvegardes::annule(env.cheminLog("F6ABC")).ok());
        QCOMPARE(env.lis(kLog), lisDonnee("maj_noms_avant.log"));
    }

    void emptyLogStaysEmpty()
    {
        Environnement env;
        env.ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        // An existing log of zero bytes is a success with nothing changed, unlike a missing log,
        // which gives LogIllisible.
        env.ecris(kLog, {});
        const auto resultat = MajNomsEglises::metAJour(env.repertoire(), "F6ABC");
        QCOMPARE(resultat.issue, Issue::Fait);
        QCOMPARE(resultat.lignesChangees, 0);
        QCOMPARE(env.lis(kLog), QByteArray());
    }

    // Nothing is written when the list or the log cannot be read, or the log cannot be
    // rewritten; the log keeps every byte.
    void failuresLeaveTheLog_data()
    {
        QTest::addColumn<bool>("avecListe");
        QTest::addColumn<QString>("dossier"); // a folder standing where a file should be
        QTest::addColumn<int>("issue");
        QTest::newRow("no list") << false << "" << int(Issue::ListeIllisible);
        // With no list and no folder in its place, the list file simply does not exist.
        QTest::newRow("list is a folder")
            << false << "Liste_TKVL.csv" << int(Issue::ListeIllisible);
        QTest::newRow("temporary file blocked")
            << true << "Temporaire1.log" << int(Issue::EcritureImpossible);
    }

    void failuresLeaveTheLog()
    {
        QFETCH(bool, avecListe);
        QFETCH(QString, dossier);
        QFETCH(int, issue);
        Environnement env;
        // The list is skipped in the second case so that its name is free for the folder made
        // below.
        if (avecListe)
            env.ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        if (!dossier.isEmpty())
            QVERIFY(QDir(env.repertoire()).mkdir(dossier));
        const QByteArray avant = lisDonnee("maj_noms_avant.log");
        env.ecris(kLog, avant);

        const auto resultat = MajNomsEglises::metAJour(env.repertoire(), "F6ABC");
        QCOMPARE(int(resultat.issue), issue);
        QCOMPARE(env.lis(kLog), avant);
    }

    void missingLogIsReported()
    {
        Environnement env;
        env.ecris("Liste_TKVL.csv", lisDonnee("maj_noms_liste.csv"));
        const auto resultat = MajNomsEglises::metAJour(env.repertoire(), "F6ABC");
        QCOMPARE(resultat.issue, Issue::LogIllisible);
        QCOMPARE(MajNomsEglises::message(resultat, Langues::Francais),
                 u"Le log ne peut pas être lu (No such file) : il n'a pas été modifié."_qs);
        // The failed run must not have created an empty log either.
        QVERIFY(!QFileInfo::exists(env.cheminLog("F6ABC")));
    }

    void lineRebuilt_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("attendue");
        // A short line keeps its fields in their columns: the name lands where names stand.
        QTest::newRow("short line")
            << "F6ABC        75 JEAN            RZ0001"
            << QString("F6ABC        75 JEAN            RZ0001").leftJustified(74) +
                   QString("NOM DE LA LISTE").leftJustified(30) + "  ";
        QTest::newRow("blank line") << "   "
                                    << "   ";
        // Separator columns and what stands past column 106 are not carried over.
        const QString debut =
            "F6ABC        75 JEAN            RZ0001 25/12/22 14:05 CW  14 Mhz  599 599 ";
        // debut is 74 characters long, so the name fills columns 74 to 103, a space stands at 104
        // and the flag at 105; " EN TROP" starts at 106 and is dropped.
        QString sale = debut + QString("ANCIEN NOM").leftJustified(30) + " *EN TROP";
        // Column 12 lies between the call sign and the 75, column 73 just before the name; both
        // must come back as spaces.
        sale[12] = u'|';
        sale[73] = u'|';
        QTest::newRow("separators and tail")
            << sale << debut + QString("NOM DE LA LISTE").leftJustified(30) + " *";
    }

    void lineRebuilt()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, attendue);
        ListeReferences::Index index;
        // The single entry matches the reference in the test lines; the blank line has no
        // reference and comes back as it was.
        index.retiens(u"RZ0001", u"NOM DE LA LISTE");
        QCOMPARE(MajNomsEglises::ligneMiseAJour(ligne, index), attendue);
    }

    void messages_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("message");
        QTest::newRow("fr") << Langues::Francais
                            << "Mise à jour du nom des Eglises terminée\r\nLignes modifiées : 4";
        QTest::newRow("it") << Langues::Italien
                            << "Completato l'aggiornamento del nome delle chiese\r\nRighe "
                               "modificate: 4";
        QTest::newRow("es") << Langues::Espagnol
                            << "Actualización del nombre de las iglesias completada\r\nLíneas "
                               "modificadas: 4";
        // A language without a text gives an empty message.
        QTest::newRow("other") << Langues::Inconnue << QString();
    }

    void messages()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, message);
        MajNomsEglises::Resultat resultat;
        // Only the count is set: the issue keeps its default, and the expected texts are those of
        // a finished run.
        resultat.lignesChangees = 4;
        QCOMPARE(MajNomsEglises::message(resultat, langue), message);
    }
};

QTEST_GUILESS_MAIN(TstMajNomsEglises)
#include "tst_majnomseglises.moc"
