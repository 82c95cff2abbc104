// A QSO that goes after the last line is appended to the log file: the file it leaves is the one
// the whole rewrite leaves, undo takes it back byte for byte, a file changed by another program
// goes through the whole rewrite, a failed append leaves the file as it was, and a last line
// without its line end is told and kept. The first names, a small file, are replaced in place.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Prenoms.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/TextFile.h"
#include "support/Pannes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

QString qso(const QString& indicatif, const QString& date, const QString& heure,
            const QString& prenom = QStringLiteral("Paul"))
{
    return LigneQso::construit({indicatif, "75", prenom, "RZ0009", date, heure, "SSB", "14 Mhz",
                                "59", "59", "Eglise neuve", false});
}

QByteArray fixture()
{
    return lisDonnee("ecritures/log.log");
}

quint64 inode(const QString& chemin)
{
    struct stat etat;
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        qFatal("no %s", qPrintable(chemin));
    return quint64(etat.st_ino);
}

// Another program touches the file without changing a byte: only its time moves.
void touche(const QString& chemin, int seconde)
{
    const struct timespec temps[2] = {{1'000'000'000 + seconde, 0}, {1'000'000'000 + seconde, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), temps, 0) != 0)
        qFatal("cannot touch %s", qPrintable(chemin));
}

QStringList relues(const QByteArray& octets)
{
    return TextFile::splitLines(TextFile::decode(octets));
}

// The whole copies of the log kept for undo (an append keeps none).
QStringList copiesAnnulation(const QString& cheminLog)
{
    return QDir(Sauvegardes::dossier(cheminLog)).entryList({"*.annuler.*.log"}, QDir::Files);
}

enum class Ecrivain
{
    Ajoute,
    Insere,
};

EcrituresLog::Resultat ecris(Journal& journal, Ecrivain ecrivain, const QString& ligne)
{
    return ecrivain == Ecrivain::Ajoute ? journal.ajoute(ligne)
                                        : journal.insereChronologique(ligne);
}

} // namespace

Q_DECLARE_METATYPE(Ecrivain)

class TstAjoutEnFin : public QObject
{
    Q_OBJECT

private slots:
    // The same QSOs go once through the append and once through the whole rewrite (the file's
    // time moved by another program before each): both leave the same bytes, and memory holds
    // what a read of them gives.
    void appendLeavesWhatTheRewriteLeaves_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<Ecrivain>("ecrivain");
        QTest::addColumn<QStringList>("qsos");
        const QStringList trois{qso("F6AAA", "03/01/21", "10:00"),
                                qso("F6BBB", "03/01/21", "11:00"),
                                qso("EA3XYZ", "04/01/21", "09:30")};
        QTest::newRow("empty log") << QByteArray() << Ecrivain::Ajoute << trois;
        QTest::newRow("log ending with CR LF") << fixture() << Ecrivain::Ajoute << trois;
        QTest::newRow("last line without CR LF")
            << fixture().chopped(2) << Ecrivain::Ajoute << trois;
        QTest::newRow("last line cut short") << fixture().chopped(40) << Ecrivain::Ajoute << trois;
        QTest::newRow("characters the file cannot hold")
            << fixture() << Ecrivain::Ajoute
            << QStringList{qso("SP9ŁK", "03/01/21", "10:00", "Łukasz"),
                           qso("UA3Ω", "03/01/21", "10:05", "Ωмега")};
        // Typed dates later than every line: the ordered place is the end.
        QTest::newRow("ordered insert after the last line")
            << fixture() << Ecrivain::Insere << trois;
        QTest::newRow("ordered insert into an empty log")
            << QByteArray() << Ecrivain::Insere << trois;
    }
    void appendLeavesWhatTheRewriteLeaves()
    {
        QFETCH(QByteArray, avant);
        QFETCH(Ecrivain, ecrivain);
        QFETCH(QStringList, qsos);
        Environnement enFin;
        Environnement reecrit;
        enFin.ecris("F6ABC_TKVL.log", avant);
        reecrit.ecris("F6ABC_TKVL.log", avant);
        Journal journalEnFin;
        Journal journalReecrit;
        QCOMPARE(journalEnFin.ouvre(enFin.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QCOMPARE(journalReecrit.ouvre(reecrit.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const quint64 memeFichier = inode(enFin.cheminLog("F6ABC"));

        int seconde = 0;
        for (const QString& ligne : qsos) {
            QVERIFY(ecris(journalEnFin, ecrivain, ligne).ok());
            const quint64 ancien = inode(reecrit.cheminLog("F6ABC"));
            touche(reecrit.cheminLog("F6ABC"), ++seconde);
            QVERIFY(ecris(journalReecrit, ecrivain, ligne).ok());
            // The rewrite put a new file in the log's place; the append wrote into the same one.
            QVERIFY(inode(reecrit.cheminLog("F6ABC")) != ancien);
            QCOMPARE(inode(enFin.cheminLog("F6ABC")), memeFichier);
        }

        const QByteArray octets = enFin.lis("F6ABC_TKVL.log");
        QCOMPARE(octets, reecrit.lis("F6ABC_TKVL.log"));
        QVERIFY(octets.endsWith("\r\n"));
        QCOMPARE(journalEnFin.lignes().enTextes(), relues(octets));
        QCOMPARE(journalReecrit.lignes().enTextes(), relues(octets));
        QByteArray nouvelles;
        for (const QString& ligne : qsos)
            nouvelles += TextFile::encode(ligne) + "\r\n";
        QVERIFY(octets.endsWith(nouvelles));
        // Each append kept its way back without a copy of the whole log.
        QVERIFY(copiesAnnulation(enFin.cheminLog("F6ABC")).isEmpty());
        QVERIFY(!copiesAnnulation(reecrit.cheminLog("F6ABC")).isEmpty());
    }

    // An ordered insert whose place is not the end rewrites the file, as before.
    void anOrderedInsertBeforeTheEndRewrites()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", fixture());
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const QStringList avant = journal.lignes().enTextes();
        const quint64 ancien = inode(env.cheminLog("F6ABC"));
        const QString ligne = qso("F6NEW", "01/01/21", "11:59");
        QVERIFY(journal.insereChronologique(ligne).ok());
        QVERIFY(inode(env.cheminLog("F6ABC")) != ancien);
        QStringList attendu = avant;
        attendu.insert(2, ligne);
        QCOMPARE(relues(env.lis("F6ABC_TKVL.log")), attendu);
        QCOMPARE(journal.lignes().enTextes(), attendu);
    }

    // Undo after appends cuts the file back to each earlier state byte for byte, redo adds the
    // lines again, and both work from a later run of the program, across an edit too.
    void undoAndRedoOfAppendsAreByteExact_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<bool>("autreExecution");
        QTest::newRow("empty log") << QByteArray() << false;
        QTest::newRow("log ending with CR LF") << fixture() << false;
        QTest::newRow("last line without CR LF") << fixture().chopped(2) << false;
        QTest::newRow("undone by a later run") << fixture().chopped(2) << true;
    }
    void undoAndRedoOfAppendsAreByteExact()
    {
        QFETCH(QByteArray, avant);
        QFETCH(bool, autreExecution);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", avant);
        const QString log = env.cheminLog("F6ABC");
        QList<QByteArray> etats{avant};
        auto journal = std::make_unique<Journal>();
        QCOMPARE(journal->ouvre(log), FichierLog::Lecture::Etat::Ok);
        QVERIFY(journal->ajoute(qso("F6AAA", "03/01/21", "10:00")).ok());
        etats.append(env.lis("F6ABC_TKVL.log"));
        QVERIFY(journal->ajoute(qso("F6BBB", "03/01/21", "11:00")).ok());
        etats.append(env.lis("F6ABC_TKVL.log"));
        // An edit between: its undo puts back a whole copy, then the append's cut follows.
        const int dernier = int(journal->lignes().size());
        QVERIFY(journal
                    ->remplace(dernier, *LigneQso::ligneListe(dernier, journal->lignes().last()),
                               qso("F6CCC", "03/01/21", "11:00"))
                    .ok());
        etats.append(env.lis("F6ABC_TKVL.log"));
        if (autreExecution) {
            // The program started again: a new journal over the same files.
            journal = std::make_unique<Journal>();
            QCOMPARE(journal->ouvre(log), FichierLog::Lecture::Etat::Ok);
        }
        for (qsizetype i = etats.size() - 2; i >= 0; --i) {
            QVERIFY(journal->annule().ok());
            QCOMPARE(env.lis("F6ABC_TKVL.log"), etats[i]);
            QCOMPARE(journal->lignes().enTextes(), relues(etats[i]));
        }
        QVERIFY(!Sauvegardes::peutAnnuler(log));
        for (qsizetype i = 1; i < etats.size(); ++i) {
            QVERIFY(journal->retablit().ok());
            QCOMPARE(env.lis("F6ABC_TKVL.log"), etats[i]);
            QCOMPARE(journal->lignes().enTextes(), relues(etats[i]));
        }
        QVERIFY(!Sauvegardes::peutRetablir(log));
    }

    // An append's undo does not cut a file that no longer ends with what it added: nothing is
    // changed, the failure is told, and that undo level is dropped (the levels beyond it stay,
    // tst_annulationinterrompue).
    void undoOfAnAppendLeavesAChangedFileAlone()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", fixture());
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QVERIFY(journal.ajoute(qso("F6AAA", "03/01/21", "10:00")).ok());
        QFile fichier(env.cheminLog("F6ABC"));
        QVERIFY(fichier.open(QIODevice::Append));
        QVERIFY(fichier.write(TextFile::encode(qso("F6OUT", "04/01/21", "10:00")) + "\r\n") > 0);
        fichier.close();
        const QByteArray dehors = env.lis("F6ABC_TKVL.log");

        const TextFile::WriteResult annule = journal.annule();
        QVERIFY(!annule.ok());
        QVERIFY(!annule.message.isEmpty());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), dehors);
        QCOMPARE(journal.lignes().enTextes(), relues(dehors));
        QVERIFY(!Sauvegardes::peutAnnuler(env.cheminLog("F6ABC")));
        QVERIFY(!Sauvegardes::peutRetablir(env.cheminLog("F6ABC")));
    }

    // A file changed by another program (its size, or only its time) is read again and goes
    // through the whole rewrite: the other program's line stays, the new one follows.
    void anOutsideChangeTakesTheWholePath_data()
    {
        QTest::addColumn<bool>("taille");
        QTest::newRow("size") << true;
        QTest::newRow("time") << false;
    }
    void anOutsideChangeTakesTheWholePath()
    {
        QFETCH(bool, taille);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", fixture());
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        QByteArray dehors = fixture();
        if (taille) {
            dehors += TextFile::encode(qso("F6OUT", "04/01/21", "10:00")) + "\r\n";
            env.ecris("F6ABC_TKVL.log", dehors);
        }
        touche(log, 7);
        const quint64 ancien = inode(log);

        const QString mienne = qso("F6NEW", "05/01/21", "10:00");
        QVERIFY(journal.ajoute(mienne).ok());
        QVERIFY(inode(log) != ancien);
        QCOMPARE(env.lis("F6ABC_TKVL.log"), dehors + TextFile::encode(mienne) + "\r\n");
        QCOMPARE(journal.lignes().enTextes(), relues(env.lis("F6ABC_TKVL.log")));
        // The version the rewrite replaced is the one the other program left.
        QVERIFY(journal.annule().ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), dehors);
    }

    // An append that fails part way (the disk fills up) leaves the log as it was, memory too,
    // and reports the system's cause as a failed rewrite does; nothing is left to undo.
    void aFailedAppendLeavesTheLogAsItWas()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", fixture());
        const QString log = env.cheminLog("F6ABC");
        Journal journal;
        QCOMPARE(journal.ouvre(log), FichierLog::Lecture::Etat::Ok);
        const QStringList lignes = journal.lignes().enTextes();
        QSignalSpy espion(&journal, &Journal::modifie);
        EcrituresLog::Resultat resultat;
        {
            // Room for half a line.
            const DisquePlein plein(rlim_t(fixture().size() + 50));
            QVERIFY(plein.pose());
            resultat = journal.ajoute(qso("F6AAA", "03/01/21", "10:00"));
        }
        QCOMPARE(resultat.echec, EcrituresLog::Resultat::Echec::Ecriture);
        QCOMPARE(resultat.fichier, log);
        QCOMPARE(resultat.raison, TextFile::cause(EFBIG));
        QCOMPARE(env.lis("F6ABC_TKVL.log"), fixture());
        QCOMPARE(journal.lignes().enTextes(), lignes);
        QVERIFY(espion.isEmpty());
        QVERIFY(!Sauvegardes::peutAnnuler(log));

        // With room again, the QSO goes in.
        QVERIFY(journal.ajoute(qso("F6AAA", "03/01/21", "10:00")).ok());
        QCOMPARE(relues(env.lis("F6ABC_TKVL.log")), journal.lignes().enTextes());
        QCOMPARE(journal.lignes().size(), lignes.size() + 1);
    }

    // A last line without its line end is read, told once, kept by the next append, and ended
    // on request without a change to its characters.
    void aLastLineWithoutLineEndIsToldAndKept_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<bool>("complete");
        QTest::newRow("a whole QSO") << fixture().chopped(2) << true;
        QTest::newRow("the start of a QSO") << fixture().chopped(60) << false;
    }
    void aLastLineWithoutLineEndIsToldAndKept()
    {
        QFETCH(QByteArray, avant);
        QFETCH(bool, complete);
        const QString fragment = relues(avant).last();
        for (const bool termine : {true, false}) {
            Environnement env;
            env.ecris("F6ABC_TKVL.log", avant);
            Journal journal;
            QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
            QCOMPARE(journal.lignes().enTextes(), relues(avant));
            QVERIFY(journal.derniereLigneOuverte());
            const auto signalee = journal.derniereLigneASignaler();
            QVERIFY(signalee.has_value());
            QCOMPARE(signalee->ligne, fragment);
            QCOMPARE(signalee->complete, complete);
            QVERIFY(!journal.derniereLigneASignaler()); // once

            const QString ligne = qso("F6NEW", "05/01/21", "10:00");
            if (termine) {
                QVERIFY(journal.termineDerniereLigne().ok());
                QCOMPARE(env.lis("F6ABC_TKVL.log"), avant + "\r\n");
                QCOMPARE(journal.lignes().enTextes(), relues(avant));
            }
            QVERIFY(journal.ajoute(ligne).ok());
            QCOMPARE(env.lis("F6ABC_TKVL.log"), avant + "\r\n" + TextFile::encode(ligne) + "\r\n");
            QCOMPARE(journal.lignes().last(), ligne);
            QCOMPARE(journal.lignes().at(journal.lignes().size() - 2), fragment);
            QVERIFY(!journal.derniereLigneOuverte());
        }
    }

    // A log that ends with its line end has nothing to tell.
    void aWholeLogHasNothingToTell()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", fixture());
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QVERIFY(!journal.derniereLigneASignaler());
        QVERIFY(journal.termineDerniereLigne().ok());
        QCOMPARE(env.lis("F6ABC_TKVL.log"), fixture());
    }

    // First names are no log: every line of the callsign is replaced where it stands, a new
    // callsign goes at the end, and the whole file is rewritten with CR LF line ends.
    void firstNamesAreReplacedInPlace_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QByteArray>("apres");
        const QString jean = Prenoms::Ligne_Prenom("F5ABC", "75", "JEAN");
        const QString luigi = Prenoms::Ligne_Prenom("I2XYZ", "", "LUIGI");
        QTest::newRow("no file") << QByteArray() << jean << QByteArray("F5ABC        75 JEAN\r\n");
        QTest::newRow("twice-stored callsign, LF line ends, last line unended")
            << QByteArray("F5ABC        13 MARC\nEA3X            JOSE\nF5ABC        13 MARC")
            << jean
            << QByteArray("F5ABC        75 JEAN\r\nEA3X            JOSE\r\n"
                          "F5ABC        75 JEAN\r\n");
        QTest::newRow("a new callsign goes at the end")
            << QByteArray("F5ABC        13 MARC\r\nEA3X            JOSE\r\n") << luigi
            << QByteArray("F5ABC        13 MARC\r\nEA3X            JOSE\r\n"
                          "I2XYZ           LUIGI\r\n");
        QTest::newRow("the same line again, LF line ends")
            << QByteArray("F5ABC        75 JEAN\nEA3X            JOSE\n") << jean
            << QByteArray("F5ABC        75 JEAN\r\nEA3X            JOSE\r\n");
    }
    void firstNamesAreReplacedInPlace()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QString, ligne);
        QFETCH(QByteArray, apres);
        Environnement env;
        if (!avant.isEmpty())
            env.ecris(Prenoms::NomFichier, avant);
        QVERIFY(env.prenoms->Memorise_Prenom(ligne).resultat.ok());
        QCOMPARE(env.lis(Prenoms::NomFichier), apres);
        // Twice: nothing grows.
        QVERIFY(env.prenoms->Memorise_Prenom(ligne).resultat.ok());
        QCOMPARE(env.lis(Prenoms::NomFichier), apres);
    }

    // A first name that cannot be written leaves the file as it was and says why.
    void aFailedFirstNameLeavesTheFile()
    {
        Environnement env;
        const QByteArray avant = "F5ABC        13 PAUL\r\nI2XYZ           LUIGI\r\n";
        env.ecris(Prenoms::NomFichier, avant);
        Prenoms::Memorisation memo;
        {
            const DisquePlein plein(rlim_t(10));
            QVERIFY(plein.pose());
            memo = env.prenoms->Memorise_Prenom(Prenoms::Ligne_Prenom("F5ABC", "75", "JEAN"));
        }
        QVERIFY(!memo.resultat.ok());
        QCOMPARE(memo.resultat.message, TextFile::cause(EFBIG));
        QCOMPARE(env.lis(Prenoms::NomFichier), avant);
        QCOMPARE(env.prenoms->Cherche_Prenom("F5ABC")->prenom, "PAUL");
    }
};

QTEST_GUILESS_MAIN(TstAjoutEnFin)
#include "tst_ajoutenfin.moc"
