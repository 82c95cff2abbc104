// What the log holds for a callsign and a church, as the panel beside the entry area shows it:
// counts, latest date, bands and first name of a callsign, the row of the band table of a
// church, and the index kept current as the journal changes.

#include "core/awards/DejaContacte.h"
#include "core/awards/EglisesParBande.h"
#include "core/awards/IndexContacts.h"
#include "core/languages/Langue.h"
#include "core/log/Bandes.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one log line through LigneQso::construit. The department "75", the mode and both reports
// are fixed because no test here depends on them. Leaving out nom gives a QSO that names no
// church. First and church names go in with mixed case but are expected back in capitals: "Paul"
// is looked for as "PAUL", "Chapelle" as "CHAPELLE".
QString qso(const QString& indicatif, const QString& prenom, const QString& reference,
            const QString& date, const QString& heure, const QString& bande, bool qsl,
            const QString& nom = {})
{
    return LigneQso::construit(
        {indicatif, "75", prenom, reference, date, heure, "SSB", bande, "59", "59", nom, qsl});
}

// F5ABC: three QSOs, the latest by date not the last line, the last first name not on the
// last line. F5ABD: an unreadable date and a band the entry area does not offer. F5AB: a
// prefix of both. RZ0077: a church named only by its second QSO.
QStringList fixture()
{
    return {
        qso("F5ABC", "Jean", "RZ0001", "01/05/24", "10:00", "14 Mhz", false),
        qso("F5ABC", "Paul", "RZ0001", "03/05/24", "09:00", "14 Mhz", true),
        qso("F5ABC", "", "RZ0002", "02/05/24", "10:00", "7.0 Mhz", false),
        qso("F5ABD", "Luc", "RZ0003", "32/13/24", "10:00", "432 Mhz", true),
        qso("F5AB", "", "RZ0077", "04/05/24", "10:00", "21 Mhz", false),
        qso("EA3XYZ", "Pep", "RZ0077", "05/05/24", "10:00", "21 Mhz", true, "Chapelle"),
        qso("EA3XYZ", "Pep", "", "06/05/24", "10:00", "28 Mhz", false), // no church
    };
}

// Each line is encoded by itself and closed with CR LF, the last one included, so a line appended
// by the journal starts on a fresh row.
QByteArray enOctets(const QStringList& lignes)
{
    QByteArray octets;
    for (const QString& ligne : lignes)
        octets += TextFile::encode(ligne) + "\r\n";
    return octets;
}

// Everything the index says about the callsigns and churches of the lines, one text each.
QStringList resume(const IndexContacts& index, const QStringList& lignes)
{
    // Sets, because a callsign or church found on several lines must give one text only. The lines
    // merely choose which questions are put; the answers come from the index, so callers may pass
    // lines that are no longer in the log.
    QSet<QString> appels;
    QSet<QString> references;
    for (const QString& ligne : lignes) {
        appels.insert(LigneQso::champ(ligne, LigneQso::Indicatif).trimmed().toString());
        references.insert(LigneQso::champ(ligne, LigneQso::Reference).trimmed().toString());
    }
    // A line without a church would otherwise add a question about an empty reference.
    // followsTheJournal relies on this too: it passes a line holding only a callsign and expects a
    // single text back.
    appels.remove(QString());
    references.remove(QString());
    QStringList textes;
    for (const QString& appel : appels) {
        const auto vu = index.indicatif(appel);
        // The last three values go into one arg call, which fills %3 to %5 in a single pass, so a
        // percent sign inside one of them is not taken for a marker. For F5ABC in the fixture the
        // text is "F5ABC 3 03/05/24 [7.0 Mhz,14 Mhz] PAUL".
        textes.append(vu ? QStringLiteral("%1 %2 %3 [%4] %5")
                               .arg(appel)
                               .arg(vu->qso)
                               .arg(vu->derniereDate,
                                    IndexContacts::nomsBandes(vu->bandes).join(u','), vu->prenom)
                         : appel + QStringLiteral(" none"));
    }
    for (const QString& reference : references) {
        const auto eglise = index.eglise(reference);
        QStringList cellules;
        // An unknown church leaves the cells empty and is written "none" below, which keeps it
        // distinct from a known church whose QSOs give no name.
        if (eglise) {
            for (EglisesParBande::Etat e : eglise->bandes)
                cellules.append(QString::number(int(e)));
        }
        textes.append(
            reference + u' ' +
            (eglise ? cellules.join(u'|') + u' ' + eglise->nomLog : QStringLiteral("none")));
    }
    // A QSet has no fixed iteration order; without the sort, two indexes that agree could still
    // give lists that compare unequal.
    textes.sort();
    return textes;
}

// Every church of the log has the row the band table gives it, and the index knows no other.
void commeLeTableau(const IndexContacts& index, const QStringList& lignes)
{
    // The list text is empty and the table of churches is built anew from the lines, so the rows
    // come from the log alone and owe nothing to the journal's own church index.
    const EglisesParBande::Tableau tableau =
        EglisesParBande::calcule(QString(), TableEglises(lignes), index.bandes());
    QSet<QString> dansLeTableau;
    for (const EglisesParBande::Eglise& e : tableau.eglises) {
        const QString reference = e.reference.toString();
        dansLeTableau.insert(reference);
        const auto eglise = index.eglise(reference);
        // Has to come before the optional is read: on an unknown church it leaves this helper
        // instead of dereferencing nothing.
        QVERIFY2(eglise, qPrintable(reference));
        // Only the leading cells of the row, one for each band of the table, are taken. Comparing
        // lists also compares their lengths, so the index must give exactly one cell per band, in
        // the same order.
        QCOMPARE(eglise->bandes, QList<EglisesParBande::Etat>(
                                     e.bandes.cbegin(), e.bandes.cbegin() + tableau.bandes.size()));
        QCOMPARE(eglise->nomLog, e.nom.toString());
    }
    // The opposite direction: a reference on a line must be known to the index exactly when the
    // table has a row for it. For the line without a church, the empty reference must be unknown
    // to both.
    for (const QString& ligne : lignes) {
        const QString reference = LigneQso::champ(ligne, LigneQso::Reference).trimmed().toString();
        QCOMPARE(index.eglise(reference).has_value(), dansLeTableau.contains(reference));
    }
}

} // namespace

// Each test opens its own journal, then builds the church index on it and the contact index on
// both. That order is imposed by the constructors, and it also means that the indexes are
// destroyed before the journal they follow.
class TstIndexContacts : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // Path of the log written last by ouvre. It changes with each call, while the temporary
    // directory is shared by all the tests of the run.
    QString chemin;

    // A journal holding the lines, read from a file of its own.
    void ouvre(Journal& journal, const QStringList& lignes,
               const QString& nom = QStringLiteral("F6ABC_TKVL.log"))
    {
        chemin = dossier.filePath(nom);
        QFile fichier(chemin);
        // Tests and data rows reuse the same file name in one directory, so the file is cut to
        // nothing first; otherwise QSOs appended by an earlier row could remain.
        QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(fichier.write(enOctets(lignes)) >= 0);
        // Closing flushes the buffered bytes to disk, which must happen before the journal reads
        // the file by its path.
        fichier.close();
        QCOMPARE(journal.ouvre(chemin), FichierLog::Lecture::Etat::Ok);
    }

private slots:
    void callsigns_data()
    {
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("attendu"); // count, latest date, bands, first name
        // Bands come in band order, each once: the log has 14, 14, then 7.0 Mhz. The third QSO is
        // earlier than the second and gives no first name, so both 03/05/24 and PAUL stay from the
        // second.
        QTest::newRow("latest by date, last first name given")
            << "F5ABC"
            << "3 03/05/24 [7.0 Mhz,14 Mhz] PAUL";
        // With no readable date to prefer, the date is returned as the log has it, and a band
        // outside Bandes::offertes() is still listed.
        QTest::newRow("undated QSO, band not offered") << "F5ABD"
                                                       << "1 32/13/24 [432 Mhz] LUC";
        // The space at the end is intended: it is the one before the first name in the format, and
        // the name is empty.
        QTest::newRow("no first name in the log") << "F5AB"
                                                  << "1 04/05/24 [21 Mhz] ";
        QTest::newRow("a line with no church counts") << "EA3XYZ"
                                                      << "2 06/05/24 [21 Mhz,28 Mhz] PEP";
        QTest::newRow("never worked") << "F9ZZZ"
                                      << "";
        QTest::newRow("case as logged") << "f5abc"
                                        << "";
        QTest::newRow("a prefix is not the callsign") << "F5A"
                                                      << "";
    }
    void callsigns()
    {
        QFETCH(QString, indicatif);
        QFETCH(QString, attendu);
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        const auto vu = index.indicatif(indicatif);
        // An empty expected text means that the callsign must not be found. Checking this first
        // ensures that the if below skips the comparison only for such rows.
        QCOMPARE(vu.has_value(), !attendu.isEmpty());
        if (vu) {
            QCOMPARE(QStringLiteral("%1 %2 [%3] %4")
                         .arg(vu->qso)
                         .arg(vu->derniereDate, IndexContacts::nomsBandes(vu->bandes).join(u','),
                              vu->prenom),
                     attendu);
        }
    }

    void callsignsBeginningWith_data()
    {
        QTest::addColumn<QString>("prefixe");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QStringList>("attendu");
        // F5AB is itself in the log but is not offered, since only longer callsigns are of use
        // beside it.
        QTest::newRow("the typed call left out") << "F5AB" << 6 << QStringList{"F5ABC", "F5ABD"};
        // The result is sorted and without duplicates: F5AB comes first although its line follows
        // those of F5ABC and F5ABD, and F5ABC appears once for its three QSOs.
        QTest::newRow("shorter") << "F5" << 6 << QStringList{"F5AB", "F5ABC", "F5ABD"};
        // The limit applies to the sorted callsigns, so F5ABD is the one dropped.
        QTest::newRow("bounded") << "F" << 2 << QStringList{"F5AB", "F5ABC"};
        QTest::newRow("none") << "G" << 6 << QStringList{};
        // Every callsign begins with an empty text, yet the answer must be empty rather than the
        // start of the whole log.
        QTest::newRow("nothing typed") << "" << 6 << QStringList{};
    }
    void callsignsBeginningWith()
    {
        QFETCH(QString, prefixe);
        QFETCH(int, maximum);
        QFETCH(QStringList, attendu);
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        QCOMPARE(index.commencantPar(prefixe, maximum), attendu);
    }

    // A church's bands, worked and confirmed, are those of its row in the band table.
    void churchRowsAreThoseOfTheBandTable()
    {
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        commeLeTableau(index, journal.lignes().enTextes());
        const auto eglise = index.eglise("RZ0001");
        QVERIFY(eglise);
        // RZ0001 has two QSOs on 14 Mhz, one unconfirmed and one confirmed, and the confirmed one
        // decides. Cells are found by position in the band list given to the index.
        QCOMPARE(eglise->bandes[Bandes::offertes().indexOf("14 Mhz")],
                 EglisesParBande::Etat::Confirmee);
        QVERIFY(!index.eglise("RZ0009"));
    }

    // Every writer of the journal: the index then says what one built afresh says, and the
    // church rows stay those of the band table.
    void followsTheJournal_data()
    {
        QTest::addColumn<QString>("ecrivain");
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("attendu"); // what the index says of the callsign after
        QTest::newRow("append") << "ajoute"
                                << "F5ABC"
                                << "F5ABC 4 07/05/24 [7.0 Mhz,14 Mhz,28 Mhz] MARC";
        // The inserted QSO is dated 01/05/24 and has no first name, so only the count and the
        // bands change; the latest date and PAUL must survive.
        QTest::newRow("ordered insert") << "insere"
                                        << "F5ABC"
                                        << "F5ABC 4 03/05/24 [7.0 Mhz,14 Mhz,28 Mhz] PAUL";
        QTest::newRow("replace") << "remplace"
                                 << "F5ABC"
                                 << "F5ABC 3 07/05/24 [14 Mhz,28 Mhz] MARC";
        QTest::newRow("delete the last of a call") << "supprime"
                                                   << "F5ABD"
                                                   << "F5ABD none";
        QTest::newRow("undo an append") << "annule"
                                        << "F5ABC"
                                        << "F5ABC 3 03/05/24 [7.0 Mhz,14 Mhz] PAUL";
        // The replacement line belongs to F5ABC, so F5ABD loses its only QSO without any line
        // being deleted.
        QTest::newRow("replace the last of a call") << "remplace seule"
                                                    << "F5ABD"
                                                    << "F5ABD none";
        QTest::newRow("undo a deletion") << "annule suppression"
                                         << "F5ABD"
                                         << "F5ABD 1 32/13/24 [432 Mhz] LUC";
        QTest::newRow("redo a deletion") << "retablit suppression"
                                         << "F5ABC"
                                         << "F5ABC 2 03/05/24 [14 Mhz] PAUL";
    }
    void followsTheJournal()
    {
        QFETCH(QString, ecrivain);
        QFETCH(QString, indicatif);
        QFETCH(QString, attendu);
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        QVERIFY(index.indicatif("F5ABC")); // built before the change, so that it follows it
        // Created after the first lookup, so it records only signals that come from the writes
        // below.
        QSignalSpy change(&index, &IndexContacts::change);
        // A new church, confirmed on a band, for a known callsign.
        const QString ligne = qso("F5ABC", "Marc", "RZ0042", "07/05/24", "08:00", "28 Mhz", true);
        // Line numbers count from 1, positions in lignes() from 0. The text is taken from the
        // journal as it stands at the call, because remplace and supprime are given both the
        // number and the line it is expected to hold.
        const auto item = [&journal](int numero) {
            return *LigneQso::ligneListe(numero, journal.lignes()[numero - 1]);
        };
        // Stays false when ecrivain matches no branch, so a misspelt data row fails instead of
        // passing without a change.
        bool ok = false;
        if (ecrivain == u"ajoute")
            ok = journal.ajoute(ligne).ok();
        else if (ecrivain == u"insere")
            ok = journal
                     .insereChronologique(
                         qso("F5ABC", "", "RZ0042", "01/05/24", "11:00", "28 Mhz", true))
                     .ok();
        else if (ecrivain == u"remplace")
            ok = journal.remplace(3, item(3), ligne).ok();
        else if (ecrivain == u"supprime")
            ok = journal.supprime(4, item(4)).ok();
        else if (ecrivain == u"annule")
            ok = journal.ajoute(ligne).ok() && journal.annule().ok();
        else if (ecrivain == u"remplace seule")
            ok = journal.remplace(4, item(4), ligne).ok();
        else if (ecrivain == u"annule suppression")
            ok = journal.supprime(4, item(4)).ok() && journal.annule().ok();
        else if (ecrivain == u"retablit suppression")
            ok = journal.supprime(3, item(3)).ok() && journal.annule().ok() &&
                 journal.retablit().ok();
        QVERIFY(ok);
        QVERIFY(!change.isEmpty());
        // Undoing brings the log back to the fixture, so the two rows starting with "annule" are
        // exempt; the redo row is not, and must leave the log changed.
        QVERIFY(journal.lignes().enTextes() != fixture() || ecrivain.startsWith(u"annule"));

        const QStringList apres = journal.lignes().enTextes();
        const IndexEglises eglisesAfresh(journal);
        const IndexContacts afresh(journal, eglisesAfresh, Bandes::offertes());
        // The fixture's lines are added so that callsigns and churches that have gone are asked
        // about too: after F5ABD is deleted, both indexes must say "none".
        QCOMPARE(resume(index, apres + fixture()), resume(afresh, apres + fixture()));
        commeLeTableau(index, apres);
        const QStringList dit = resume(index, {qso(indicatif, "", "", "", "", "", false)});
        QCOMPARE(dit.value(0), attendu);
    }

    // Another station's log comes into the journal without a signal: the next lookup sees it,
    // and a QSO appended to it then is added to what it holds, not to the old log.
    void anotherLogOpenedIsSeen()
    {
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        QVERIFY(index.indicatif("F5ABC"));
        const QStringList autre{
            qso("G4AAA", "Tom", "RZ0005", "01/05/24", "10:00", "14 Mhz", false),
            qso("G4AAB", "", "RZ0005", "02/05/24", "10:00", "21 Mhz", true),
            qso("G4AAC", "", "RZ0006", "03/05/24", "10:00", "21 Mhz", true),
            qso("G4AAD", "", "RZ0006", "04/05/24", "10:00", "21 Mhz", true),
            qso("G4AAE", "", "RZ0007", "05/05/24", "10:00", "21 Mhz", true),
            qso("G4AAF", "", "RZ0007", "06/05/24", "10:00", "21 Mhz", true),
            qso("G4AAG", "", "RZ0008", "07/05/24", "10:00", "21 Mhz", true),
        }; // as many lines as the first log
        // With equal counts, an index that compared only the number of lines would take the new
        // log for the old one.
        QCOMPARE(autre.size(), fixture().size());
        ouvre(journal, autre, QStringLiteral("G4XYZ_TKVL.log"));
        // Written before any lookup on the new log, so the index meets the append while it was
        // last questioned about the old one.
        QVERIFY(
            journal.ajoute(qso("G4AAA", "", "RZ0001", "08/05/24", "10:00", "7.0 Mhz", false)).ok());
        QVERIFY(!index.indicatif("F5ABC"));
        // The fresh index shares eglises with the one tested, so this mainly checks the callsigns;
        // the church rows get their independent check from commeLeTableau. Joining the texts makes
        // a failure show them whole.
        QCOMPARE(resume(index, fixture() + journal.lignes().enTextes()).join(u'\n'),
                 resume(IndexContacts(journal, eglises, Bandes::offertes()),
                        fixture() + journal.lignes().enTextes())
                     .join(u'\n'));
        commeLeTableau(index, journal.lignes().enTextes());
        QCOMPARE(index.indicatif("G4AAA")->qso, 2);
    }

    // The panel's texts: the callsign's QSOs, others that begin the same, the church's name
    // from the list or else from the log, never worked, and nothing for an unknown language.
    void panelTexts_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QString>("indicatif");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("attendu"); // indicatif, details, autres, eglise, etat
        QTest::newRow("worked call, listed church")
            << Langues::Francais << "F5ABC"
            << "RZ0001"
            << QStringList{"F5ABC : 3 QSO, le dernier le 03/05/24",
                           "Prénom : PAUL   Bandes : 7.0 Mhz, 14 Mhz", "", "RZ0001 : Eglise une",
                           ""};
        // The list has no name for RZ0077, so the log's is used. With one band the label is
        // singular, and with no first name that part is left out.
        QTest::newRow("prefix typed, church named by the log")
            << Langues::Italien << "F5AB"
            << "RZ0077"
            << QStringList{"F5AB: 1 QSO, l'ultimo il 04/05/24", "Bande: 21 Mhz",
                           "Anche: F5ABC F5ABD", "RZ0077: CHAPELLE", ""};
        // RZ0001 is in the log, but "RZ0001x" is not a whole reference, so neither a church nor a
        // state is shown.
        QTest::newRow("new call, church never worked")
            << Langues::Espagnol << "F5A"
            << "RZ0001x"
            << QStringList{"F5A: nunca contactado", "", "También: F5AB F5ABC F5ABD", "", ""};
        QTest::newRow("listed church never worked")
            << Langues::Francais << ""
            << "RZ0005" << QStringList{"", "", "", "RZ0005 : Eglise cinq", "Jamais contactée"};
        QTest::newRow("church in neither")
            << Langues::Francais << ""
            << "RZ0009"
            << QStringList{"", "", "", "RZ0009 : absente de la liste", "Jamais contactée"};
        QTest::newRow("part of a reference") << Langues::Francais << ""
                                             << "RZ00" << QStringList{"", "", "", "", ""};
        QTest::newRow("unknown language") << Langues::Inconnue << "F5ABC"
                                          << "RZ0001" << QStringList{"", "", "", "", ""};
    }
    void panelTexts()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QString, indicatif);
        QFETCH(QString, reference);
        QFETCH(QStringList, attendu);
        Journal journal;
        ouvre(journal, fixture());
        const IndexEglises eglises(journal);
        const IndexContacts index(journal, eglises, Bandes::offertes());
        // Plays the part of the church list: an empty name means that the reference is not listed,
        // which leads to the log's name or, failing that, to the "absente de la liste" text.
        const auto liste = [](const QString& r) {
            return r == u"RZ0001"   ? QStringLiteral("Eglise une")
                   : r == u"RZ0005" ? QStringLiteral("Eglise cinq")
                                    : QString();
        };
        const DejaContacte::Contenu c =
            DejaContacte::contenu(index, langue, indicatif, reference, liste);
        // The extra parentheses are needed because the commas inside the braces would otherwise
        // split the macro's arguments.
        QCOMPARE((QStringList{c.indicatif, c.details, c.autres, c.eglise, c.etatEglise}), attendu);
        // The row shows every band once a whole reference is typed, none before.
        QCOMPARE(c.bandes.size(), c.eglise.isEmpty() ? 0 : Bandes::offertes().size());
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc include after it is required
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TstIndexContacts)
#include "tst_indexcontacts.moc"
