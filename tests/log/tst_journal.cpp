// The log held in memory: every writer leaves memory and file alike, a file changed by another
// program is read again before a write and never overwritten blind, and the change signal
// tells what changed.

#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/CompteAcces.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

QString nouvelle(const QString& indicatif, const QString& date, const QString& heure)
{
    return LigneQso::construit({indicatif, "75", "Paul", "RZ0009", date, heure, "SSB", "14 Mhz",
                                "59", "59", "Eglise neuve", true});
}

QStringList fixture()
{
    return TextFile::splitLines(TextFile::decode(lisDonnee("ecritures/log.log")));
}

QByteArray enOctets(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += TextFile::encode(ligne) + "\r\n";
    return octets;
}

// Another program appends to the file, as an editor saving it would.
void ajouteDehors(const QString& chemin, const QString& ligne)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::Append) || fichier.write(enOctets({ligne})) <= 0)
        qFatal("cannot append to %s", qPrintable(chemin));
}

using Modification = QList<int>; // debut, retirees, ajoutees

Modification derniere(const QSignalSpy& espion)
{
    if (espion.isEmpty())
        return {};
    const QList<QVariant> arguments = espion.last();
    return {arguments[0].toInt(), arguments[1].toInt(), arguments[2].toInt()};
}

} // namespace

class TstJournal : public QObject
{
    Q_OBJECT

private slots:
    // The fixture: 31/12/98, 15/06/20, 01/01/21 12:00, an unreadable 32/13/21, 02/01/21 08:00.
    void everyWriterChangesMemoryAndFileAlike_data()
    {
        QTest::addColumn<QString>("ecrivain");
        QTest::addColumn<QStringList>("attendu");
        QTest::addColumn<Modification>("modification");
        const QString ligne = nouvelle("F6NEW", "01/01/21", "11:59");
        QStringList lignes = fixture();

        QStringList ajout = lignes;
        ajout.append(ligne);
        QTest::newRow("append") << "ajoute" << ajout << Modification{5, 0, 1};
        QStringList insertion = lignes;
        insertion.insert(2, ligne);
        QTest::newRow("ordered insert") << "insere" << insertion << Modification{2, 0, 1};
        QStringList remplacement = lignes;
        remplacement[1] = ligne;
        QTest::newRow("replace") << "remplace" << remplacement << Modification{1, 1, 1};
        QStringList suppression = lignes;
        suppression.removeAt(1);
        QTest::newRow("delete") << "supprime" << suppression << Modification{1, 1, 0};
        // A character the file cannot hold is written as "?": memory holds what was written.
        QStringList horsJeu = lignes;
        horsJeu.append(nouvelle("F6NEW", "01/01/21", "11:59").replace("Paul", "Łuka"));
        horsJeu.last().replace("Łuka", "?uka");
        QTest::newRow("a character the file cannot hold")
            << "horsJeu" << horsJeu << Modification{5, 0, 1};
    }
    void everyWriterChangesMemoryAndFileAlike()
    {
        QFETCH(QString, ecrivain);
        QFETCH(QStringList, attendu);
        QFETCH(Modification, modification);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QSignalSpy espion(&journal, &Journal::modifie);
        const IndexEglises eglises(journal);
        QCOMPARE(eglises.table().etat(u"RZ0009", u"14 Mhz"), EtatEglise::Aucun);

        const QString ligne = nouvelle("F6NEW", "01/01/21", "11:59");
        const QString item2 = *LigneQso::ligneListe(2, fixture()[1]);
        EcrituresLog::Resultat resultat;
        if (ecrivain == u"ajoute")
            resultat = journal.ajoute(ligne);
        else if (ecrivain == u"insere")
            resultat = journal.insereChronologique(ligne);
        else if (ecrivain == u"remplace")
            resultat = journal.remplace(2, item2, ligne);
        else if (ecrivain == u"supprime")
            resultat = journal.supprime(2, item2);
        else
            resultat = journal.ajoute(QString(ligne).replace("Paul", "Łuka"));
        QVERIFY(resultat.ok());

        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));
        QCOMPARE(journal.lignes().enTextes(), attendu);
        QCOMPARE(espion.size(), 1);
        QCOMPARE(derniere(espion), modification);
        // The list and the worked-before check answer from the new lines.
        QCOMPARE(journal.lisPourListe().lignesListe.size(), attendu.size());
        QCOMPARE(eglises.table().etat(u"RZ0009", u"14 Mhz") != EtatEglise::Aucun,
                 attendu.join('\n').contains("RZ0009"));
    }

    // One write reads the log once, for its undo copy, and writes it once; the answers after
    // it come from memory.
    void aWriteReadsTheLogOnceAndWritesItOnce()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const IndexEglises eglises(journal);
        const CompteAcces compte(env.cheminLog("F6ABC"));
        QVERIFY(journal.ajoute(nouvelle("F6NEW", "01/01/21", "11:59")).ok());
        QVERIFY(eglises.table().etat(u"RZ0009", u"14 Mhz") != EtatEglise::Aucun);
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QCOMPARE(journal.lisPourListe().lignesListe.size(), 6);
        QVERIFY(compte.lectures <= 1);
        QCOMPARE(compte.ecritures, 1);
    }

    // Another program appended a line, then the operator appends one: both are in the log.
    void anOutsideAppendIsReadBeforeTheNextWrite()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QSignalSpy espion(&journal, &Journal::modifie);

        const QString dehors = nouvelle("F6OUT", "03/01/21", "10:00");
        ajouteDehors(env.cheminLog("F6ABC"), dehors);
        const QString mienne = nouvelle("F6NEW", "03/01/21", "11:00");
        QVERIFY(journal.ajoute(mienne).ok());

        QStringList attendu = fixture();
        attendu << dehors << mienne;
        QCOMPARE(env.lis("F6ABC_TKVL.log"), enOctets(attendu));
        QCOMPARE(journal.lignes().enTextes(), attendu);
        // The reload is told first, then the write.
        QCOMPARE(espion.size(), 2);
        QCOMPARE(espion[0], (QList<QVariant>{5, 0, 1}));
        QCOMPARE(espion[1], (QList<QVariant>{6, 0, 1}));
    }

    // A line that another program moved is not the one the operator chose: an edit or a
    // deletion of it is refused, and the file stays as the other program left it.
    void aLineMovedOutsideIsLeftAlone()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const QString item2 = *LigneQso::ligneListe(2, journal.lignes()[1]);

        QStringList dehors = fixture();
        dehors.prepend(nouvelle("F6OUT", "01/01/90", "10:00"));
        env.ecris("F6ABC_TKVL.log", enOctets(dehors));
        const QByteArray avant = env.lis("F6ABC_TKVL.log");

        using Echec = EcrituresLog::Resultat::Echec;
        QCOMPARE(journal.remplace(2, item2, nouvelle("F6NEW", "01/01/21", "11:59")).echec,
                 Echec::LigneChangee);
        QCOMPARE(journal.supprime(2, item2).echec, Echec::LigneChangee);
        QCOMPARE(env.lis("F6ABC_TKVL.log"), avant);
        QCOMPARE(journal.lignes().enTextes(), dehors);
    }

    // A log removed behind the program is not written again from memory.
    void aLogRemovedOutsideIsNotWrittenBlind()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QSignalSpy espion(&journal, &Journal::modifie);
        QVERIFY(QFile::remove(env.cheminLog("F6ABC")));

        const EcrituresLog::Resultat resultat =
            journal.ajoute(nouvelle("F6NEW", "01/01/21", "11:59"));
        QCOMPARE(resultat.echec, EcrituresLog::Resultat::Echec::Lecture);
        QCOMPARE(resultat.fichier, env.cheminLog("F6ABC"));
        QVERIFY(!QFile::exists(env.cheminLog("F6ABC")));
        QVERIFY(journal.lignes().isEmpty());
        QCOMPARE(derniere(espion), (Modification{0, 5, 0}));
        QCOMPARE(journal.lisPourListe().etat, FichierLog::Lecture::Etat::Absent);
    }

    // Undo and redo put back whole versions; the lines follow without a read of the log.
    void undoAndRedoBringTheLinesBack()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const QStringList avant = journal.lignes().enTextes();
        QVERIFY(journal.ajoute(nouvelle("F6NEW", "03/01/21", "11:00")).ok());
        const QStringList apres = journal.lignes().enTextes();
        QSignalSpy espion(&journal, &Journal::modifie);

        QVERIFY(journal.annule().ok());
        QCOMPARE(journal.lignes().enTextes(), avant);
        QCOMPARE(derniere(espion), (Modification{5, 1, 0}));
        QVERIFY(journal.retablit().ok());
        QCOMPARE(journal.lignes().enTextes(), apres);
        QCOMPARE(derniere(espion), (Modification{5, 0, 1}));
        QCOMPARE(TextFile::splitLines(TextFile::decode(env.lis("F6ABC_TKVL.log"))), apres);
    }

    // Another station's log is another journal's content: opening it tells no change.
    void openingAnotherLogReadsItWithoutAChange()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", lisDonnee("ecritures/log.log"));
        env.ecris("F6XYZ_TKVL.log", enOctets({nouvelle("F6NEW", "03/01/21", "11:00")}));
        Journal journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        QSignalSpy espion(&journal, &Journal::modifie);
        QCOMPARE(journal.ouvre(env.cheminLog("F6XYZ")), FichierLog::Lecture::Etat::Ok);
        QCOMPARE(journal.lignes().size(), 1);
        QCOMPARE(journal.ouvre(env.cheminLog("F6NUL")), FichierLog::Lecture::Etat::Absent);
        QVERIFY(journal.lignes().isEmpty());
        QVERIFY(espion.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstJournal)
#include "tst_journal.moc"
