// Every user of the log's table of churches (the spots' statuses, the worked-before panel, the
// band table, the import's fates, the entry's refusal and the award counts) answers as a plain
// count of the log's lines does, after each way the log changes.

#include "core/awards/EglisesParBande.h"
#include "core/awards/IndexContacts.h"
#include "core/log/Bandes.h"
#include "core/log/ImportAdif.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/log/MajNomsEglises.h"
#include "core/platform/TextFile.h"
#include "core/radio/StatutsSpots.h"
#include "support/TestSupport.h"

#include <QMap>
#include <QTest>
#include <algorithm>

namespace {

QString qso(const QString& indicatif, const QString& reference, const QString& bande, bool qsl,
            const QString& heure, const QString& eglise = QStringLiteral("CHIESA"))
{
    return LigneQso::construit({indicatif, "", "IVO", reference, "01/06/24", heure, "SSB", bande,
                                "59", "59", eglise, qsl});
}

// RZ0001 worked on 14 Mhz; RZ0002 confirmed on 7.0 Mhz, worked on 14 Mhz; a QSO without a
// reference; RZ0004 worked twice on 21 Mhz, its second QSO confirming.
QStringList fixture()
{
    return {qso("I1AAA", "RZ0001", "14 Mhz", false, "10:00"),
            qso("I1BBB", "RZ0002", "7.0 Mhz", true, "10:01"),
            qso("I1CCC", "RZ0002", "14 Mhz", false, "10:02"),
            qso("I1DDD", "", "14 Mhz", true, "10:03"),
            qso("I1EEE", "RZ0004", "21 Mhz", false, "10:04", ""),
            qso("I1FFF", "RZ0004", "21 Mhz", true, "10:05", "PIEVE")};
}

const QStringList kReferences{"RZ0001", "RZ0002", "RZ0003", "RZ0004", "RZ0005"};

// What the lines hold, counted the plain way: by church, its state on each band, and the first
// line of each band.
struct Decompte
{
    struct Cellule
    {
        EtatEglise etat = EtatEglise::Aucun;
        qsizetype premiere = -1;
    };
    QMap<QString, QMap<QString, Cellule>> eglises;
    QMap<QString, QString> noms;   // the first name a church's QSOs give
    QMap<QString, int> indicatifs; // QSOs per callsign

    explicit Decompte(const QStringList& lignes)
    {
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const QString& l = lignes[i];
            ++indicatifs[LigneQso::champ(l, LigneQso::Indicatif).trimmed().toString()];
            const QString reference = LigneQso::champ(l, LigneQso::Reference).trimmed().toString();
            if (reference.isEmpty())
                continue;
            Cellule& c =
                eglises[reference][LigneQso::champ(l, LigneQso::Bande).trimmed().toString()];
            if (c.premiere < 0)
                c.premiere = i;
            if (LigneQso::champ(l, LigneQso::Qsl) == u"*")
                c.etat = EtatEglise::Confirmee;
            else if (c.etat == EtatEglise::Aucun)
                c.etat = EtatEglise::Contactee;
            const QString nom = LigneQso::champ(l, LigneQso::NomEglise).trimmed().toString();
            if (!noms.contains(reference) && !nom.isEmpty())
                noms.insert(reference, nom);
        }
    }
    [[nodiscard]] Cellule cellule(const QString& reference, const QString& bande) const
    {
        return eglises.value(reference).value(bande);
    }
};

StatutsSpots::Statut statutAttendu(const Decompte& d, const QString& reference,
                                   const QString& bande)
{
    using S = StatutsSpots::Statut;
    if (!d.eglises.contains(reference))
        return S::NouvelleEglise;
    switch (d.cellule(reference, bande).etat) {
    case EtatEglise::Aucun:
        return S::NouvelleBande;
    case EtatEglise::Contactee:
        return S::Contactee;
    case EtatEglise::Confirmee:
        break;
    }
    return S::Confirmee;
}

// One ADIF record a church and band, each of another callsign and time than any log line, its
// callsign beginning with the prefix.
QList<LectureAdif::Enregistrement> unParEglise(const QByteArray& prefixe, const QStringList& bandes)
{
    QByteArray adif = "<eoh>\n";
    int n = 0;
    for (const QString& r : kReferences) {
        for (const QString& b : bandes) {
            const QByteArray indicatif = prefixe + QByteArray::number(++n) + "ZZ";
            const auto de = std::find_if(Bandes::Toutes.begin(), Bandes::Toutes.end(),
                                         [&](const Bandes::Bande& t) { return t.log == b; });
            const QByteArray bande(de->adif.data(), de->adif.size());
            adif += "<call:" + QByteArray::number(indicatif.size()) + ">" + indicatif +
                    " <qso_date:8>20240701 <time_on:4>" +
                    QByteArray::number(1000 + n).rightJustified(4, '0') +
                    " <band:" + QByteArray::number(bande.size()) + ">" + bande +
                    " <mode:3>SSB <sig_info:6>" + r.toLatin1() + " <eor>\n";
        }
    }
    return LectureAdif::lis(adif).enregistrements;
}

} // namespace

class TstIndexEglises : public QObject
{
    Q_OBJECT

private slots:
    void everyUserAgreesWithAPlainCount_data()
    {
        QTest::addColumn<QString>("changement");
        for (const char* c : {"rien", "ajout confirme", "insertion", "edition",
                              "edition autre eglise", "suppression", "suppression seule",
                              "annulation", "retablissement", "import", "noms", "autre log"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void everyUserAgreesWithAPlainCount()
    {
        QFETCH(QString, changement);
        Environnement env;
        env.ecris("F6ABC_TKVL.log", TextFile::encode(fixture().join("\r\n") + "\r\n"));
        env.ecris("Liste_TKVL.csv", "Rev 1;\r\nRZ0004;;;;;;;;;Pieve di Sopra;\r\n");
        Journal& journal = env.journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const QStringList bandes = Bandes::offertes();
        // Built before the change, so that they follow it.
        const IndexEglises index(journal);
        const StatutsSpots statuts(journal, index);
        const IndexContacts panneau(journal, index, bandes);
        QCOMPARE(index.table().compte().contactees, 3);
        QVERIFY(panneau.indicatif(QStringLiteral("I1AAA")).has_value());

        const auto item = [&](int numero) {
            return journal.lisPourListe().lignesListe[numero - 1];
        };
        if (changement == u"ajout confirme") {
            QVERIFY(journal.ajoute(qso("I1GGG", "RZ0001", "14 Mhz", true, "11:00")).ok());
        } else if (changement == u"insertion") {
            QVERIFY(journal.insereChronologique(qso("I1GGG", "RZ0003", "3.5 Mhz", false, "09:00"))
                        .ok());
        } else if (changement == u"edition") {
            QVERIFY(journal.remplace(2, item(2), qso("I1BBB", "RZ0002", "14 Mhz", false, "10:01"))
                        .ok());
        } else if (changement == u"edition autre eglise") {
            // The only QSO of RZ0001 becomes the first of RZ0003, named.
            QVERIFY(
                journal
                    .remplace(1, item(1), qso("I1AAA", "RZ0003", "3.5 Mhz", true, "10:00", "PIEVE"))
                    .ok());
        } else if (changement == u"suppression") {
            // The QSO that named RZ0004 goes.
            QVERIFY(journal.supprime(6, item(6)).ok());
        } else if (changement == u"suppression seule") {
            // The only QSO of RZ0001: the church goes, the lines after it move up.
            QVERIFY(journal.supprime(1, item(1)).ok());
        } else if (changement == u"annulation" || changement == u"retablissement") {
            QVERIFY(journal.ajoute(qso("I1GGG", "RZ0005", "28 Mhz", true, "11:00")).ok());
            QVERIFY(journal.supprime(1, item(1)).ok());
            QVERIFY(index.table().etat(u"RZ0005") == EtatEglise::Confirmee);
            QVERIFY(journal.annule().ok());
            QVERIFY(journal.annule().ok());
            if (changement == u"retablissement")
                QVERIFY(journal.retablit().ok());
        } else if (changement == u"import") {
            const ImportAdif::Import import = ImportAdif::importe(
                env.repertoire(), journal, index.instantane(),
                unParEglise("G", {"14 Mhz", "10 Mhz"}), ListeReferences::Index{});
            QVERIFY(import.ecrit.ok());
            QCOMPARE(import.importes, 8); // RZ0001 and RZ0002 already worked on 14 Mhz
        } else if (changement == u"noms") {
            QCOMPARE(MajNomsEglises::metAJour(env.repertoire(), journal).issue,
                     MajNomsEglises::Resultat::Issue::Fait);
        } else if (changement == u"autre log") {
            // Opened without a signal: seen at the next question.
            env.ecris("G4XYZ_TKVL.log",
                      TextFile::encode(qso("G4AAA", "RZ0005", "7.0 Mhz", false, "12:00") + "\r\n"));
            QCOMPARE(journal.ouvre(env.cheminLog("G4XYZ")), FichierLog::Lecture::Etat::Ok);
        }

        const Decompte d(journal.lignes().enTextes());
        const TableEglises& table = index.table();
        QStringList bandesVues = bandes;
        bandesVues.append(QStringLiteral("432 Mhz")); // a band of no log line
        for (const QString& r : kReferences) {
            const QString ou = changement + u' ' + r;
            // The panel's row, and the church's name from the log.
            const std::optional<IndexContacts::Eglise> rangee = panneau.eglise(r);
            QVERIFY2(rangee.has_value() == d.eglises.contains(r), qPrintable(ou));
            if (rangee) {
                QCOMPARE(rangee->nomLog, d.noms.value(r));
                for (int b = 0; b < bandes.size(); ++b)
                    QCOMPARE(rangee->bandes[b], d.cellule(r, bandes[b]).etat);
            }
            for (const QString& b : std::as_const(bandesVues)) {
                const QString ici = ou + u' ' + b;
                const Decompte::Cellule attendue = d.cellule(r, b);
                QVERIFY2(table.etat(r, b) == attendue.etat, qPrintable(ici));
                // The entry refuses a church already worked on the band, naming its first QSO.
                QVERIFY2(table.premiereLigne(r, b) == attendue.premiere, qPrintable(ici));
                QVERIFY2(statuts.statut(r, b) == statutAttendu(d, r, b), qPrintable(ici));
            }
        }
        QCOMPARE(statuts.statut(QString(), "14 Mhz"), StatutsSpots::Statut::Aucun);

        // The panel's callsigns, which follow the same changes: as many QSOs as counted, and no
        // callsign the log no longer holds.
        const QStringList appels{"I1AAA", "I1BBB", "I1CCC", "I1DDD", "I1EEE",
                                 "I1FFF", "I1GGG", "G1ZZ",  "M1ZZ",  "G4AAA"};
        for (const QString& appel : appels) {
            const auto vu = panneau.indicatif(appel);
            QVERIFY2(vu.has_value() == d.indicatifs.contains(appel),
                     qPrintable(changement + appel));
            if (vu)
                QCOMPARE(vu->qso, d.indicatifs.value(appel));
        }

        // The band table: a row for every church of the log, its cells as counted.
        const EglisesParBande::Tableau tableau = EglisesParBande::calcule(
            TextFile::readText(ListeReferences::chemin(env.repertoire())).text, table, bandes);
        int duLog = 0;
        for (const EglisesParBande::Eglise& e : tableau.eglises) {
            const QString r = e.reference.toString();
            duLog += d.eglises.contains(r) ? 1 : 0;
            for (int b = 0; b < bandes.size(); ++b)
                QVERIFY2(e.bandes[std::size_t(b)] == d.cellule(r, bandes[b]).etat,
                         qPrintable(r + u' ' + bandes[b]));
        }
        QCOMPARE(duLog, d.eglises.size());

        // The award counts.
        int confirmees = 0;
        for (const auto& parBande : std::as_const(d.eglises)) {
            confirmees += std::any_of(parBande.cbegin(), parBande.cend(),
                                      [](const Decompte::Cellule& c) {
                                          return c.etat == EtatEglise::Confirmee;
                                      })
                              ? 1
                              : 0;
        }
        QCOMPARE(table.compte().contactees, d.eglises.size());
        QCOMPARE(table.compte().confirmees, confirmees);

        // The import's fates: a church already worked on the band is set aside, any other
        // record is to import.
        const QStringList bandesImport{"14 Mhz", "7.0 Mhz", "21 Mhz"};
        const ImportAdif::Apercu apercu = ImportAdif::prepare(
            unParEglise("M", bandesImport), table, ListeReferences::Index{}, QStringView());
        int f = 0;
        for (const QString& r : kReferences) {
            for (const QString& b : bandesImport) {
                const ImportAdif::Sort attendu = d.cellule(r, b).etat == EtatEglise::Aucun
                                                     ? ImportAdif::Sort::AImporter
                                                     : ImportAdif::Sort::EgliseDejaContactee;
                QVERIFY2(apercu.fiches[f++].sort == attendu, qPrintable(r + u' ' + b));
            }
        }
    }

    // References of any other form than "RZ" and four digits (in lower case, with a dash) are
    // found as the usual ones are, and follow the log's changes alike, beside a usual one.
    void otherReferencesFollowTheLog()
    {
        Environnement env;
        const QStringList lignes{qso("I1AAA", "rz0002", "14 Mhz", false, "10:00"),
                                 qso("I1BBB", "IT-042", "7.0 Mhz", true, "10:01", "PIEVE"),
                                 qso("I1CCC", "RZ0002", "14 Mhz", true, "10:02"),
                                 qso("I1DDD", "rz0002", "7.0 Mhz", true, "10:03", "DUOMO"),
                                 qso("I1EEE", "IT-042", "14 Mhz", false, "10:04")};
        env.ecris("F6ABC_TKVL.log", TextFile::encode(lignes.join("\r\n") + "\r\n"));
        Journal& journal = env.journal;
        QCOMPARE(journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const IndexEglises index(journal);
        const QStringList references{"rz0002", "IT-042", "RZ0002", "XX-001"};
        const QStringList bandes{"14 Mhz", "7.0 Mhz", "21 Mhz"};
        const auto verifie = [&](const QString& quand) {
            const Decompte d(journal.lignes().enTextes());
            const TableEglises& table = index.table();
            QCOMPARE(table.compte().contactees, d.eglises.size());
            for (const QString& r : references) {
                QCOMPARE(table.nomLog(r), d.noms.value(r));
                for (const QString& b : bandes) {
                    const QString ici = quand + u' ' + r + u' ' + b;
                    QVERIFY2(table.etat(r, b) == d.cellule(r, b).etat, qPrintable(ici));
                    QVERIFY2(table.premiereLigne(r, b) == d.cellule(r, b).premiere,
                             qPrintable(ici));
                }
            }
            // The band table holds a row for each, named from the log.
            const EglisesParBande::Tableau t = EglisesParBande::calcule(QString(), table, bandes);
            QCOMPARE(t.eglises.size(), d.eglises.size());
            for (const EglisesParBande::Eglise& e : t.eglises) {
                const QString r = e.reference.toString();
                QCOMPARE(e.nom, d.noms.value(r));
                for (int b = 0; b < bandes.size(); ++b)
                    QVERIFY2(e.bandes[std::size_t(b)] == d.cellule(r, bandes[b]).etat,
                             qPrintable(quand + u' ' + r));
            }
        };
        verifie(QStringLiteral("read"));
        const auto item = [&](int numero) {
            return journal.lisPourListe().lignesListe[numero - 1];
        };
        // The QSO that named IT-042 goes: its name is read again from its other line, which
        // names none.
        QVERIFY(journal.supprime(2, item(2)).ok());
        verifie(QStringLiteral("deleted"));
        // The first QSO of rz0002 becomes one of a new church.
        QVERIFY(journal.remplace(1, item(1), qso("I1AAA", "XX-001", "21 Mhz", true, "10:00")).ok());
        verifie(QStringLiteral("edited"));
        // The only QSO of IT-042 left goes: the church goes, the others keep their places.
        QVERIFY(journal.supprime(4, item(4)).ok());
        verifie(QStringLiteral("gone"));
        QVERIFY(journal.ajoute(qso("I1FFF", "IT-042", "21 Mhz", false, "11:00", "PIEVE")).ok());
        verifie(QStringLiteral("appended"));
    }

    // A reading thread keeps the table it was given while the log moves on.
    void aSnapshotStaysAsItWas()
    {
        Environnement env;
        env.ecris("F6ABC_TKVL.log", TextFile::encode(fixture().join("\r\n") + "\r\n"));
        QCOMPARE(env.journal.ouvre(env.cheminLog("F6ABC")), FichierLog::Lecture::Etat::Ok);
        const IndexEglises index(env.journal);
        const std::shared_ptr<const TableEglises> avant = index.instantane();
        QVERIFY(env.journal.ajoute(qso("I1GGG", "RZ0003", "14 Mhz", false, "11:00")).ok());
        QCOMPARE(avant->etat(u"RZ0003"), EtatEglise::Aucun);
        QCOMPARE(avant->lignes().size(), fixture().size());
        QCOMPARE(index.table().etat(u"RZ0003", u"14 Mhz"), EtatEglise::Contactee);
        QCOMPARE(index.table().nomLog(u"RZ0004"), u"PIEVE");

        // So does one given before a line goes from the middle of the log.
        const std::shared_ptr<const TableEglises> avantSuppression = index.instantane();
        const QString item = env.journal.lisPourListe().lignesListe[5];
        QVERIFY(env.journal.supprime(6, item).ok());
        QCOMPARE(avantSuppression->nomLog(u"RZ0004"), u"PIEVE");
        QCOMPARE(avantSuppression->premiereLigne(u"RZ0003", u"14 Mhz"), 6);
        QCOMPARE(index.table().nomLog(u"RZ0004"), QStringView());
        QCOMPARE(index.table().premiereLigne(u"RZ0003", u"14 Mhz"), 5);
    }
};

QTEST_GUILESS_MAIN(TstIndexEglises)
#include "tst_indexeglises.moc"
