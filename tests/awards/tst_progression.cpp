// The progress series of a golden log against plain recounts of its lines: the churches worked
// and confirmed day by day, all bands and band by band, the QSOs the award counts and the day
// each level was reached, the QSOs by band and by mode.

#include "core/awards/Progression.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QTest>
#include <map>

using Progression::Jour;

namespace {

// A line as the test reads it, with no code of the program but the columns.
struct Lue
{
    QString reference;
    QString bande;
    QString mode;
    std::optional<QDate> jour;
    bool qsl = false;
};

// dd/mm/yy read by hand: 50-99 are 19xx, 00-49 are 20xx.
std::optional<QDate> jourLu(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d)$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    const int an = m.captured(3).toInt();
    const QDate jour(an < 50 ? 2000 + an : 1900 + an, m.captured(2).toInt(), m.captured(1).toInt());
    return jour.isValid() ? std::optional<QDate>(jour) : std::nullopt;
}

QList<Lue> lis(const QStringList& lignes)
{
    QList<Lue> lues;
    for (const QString& l : lignes) {
        lues.append({l.mid(32, 6).trimmed(), l.mid(58, 7).trimmed(), l.mid(54, 3).trimmed(),
                     jourLu(l.mid(39, 8)), l.mid(105, 1) == u"*"});
    }
    return lues;
}

// The curve recounted: on each day of the log, the distinct churches (on that band, or any)
// worked up to its end and those confirmed; a day that changes nothing is left out.
QList<Jour> recompte(const QList<Lue>& lues, const QString& bande)
{
    QSet<QDate> jours;
    for (const Lue& l : lues) {
        if (l.jour)
            jours.insert(*l.jour);
    }
    QList<QDate> tries(jours.cbegin(), jours.cend());
    std::sort(tries.begin(), tries.end());
    QList<Jour> courbe;
    for (const QDate& jour : tries) {
        QSet<QString> contactees;
        QSet<QString> confirmees;
        for (const Lue& l : lues) {
            if (!l.jour || *l.jour > jour || l.reference.isEmpty() ||
                (!bande.isEmpty() && l.bande != bande))
                continue;
            contactees.insert(l.reference);
            if (l.qsl)
                confirmees.insert(l.reference);
        }
        const Jour j{jour, int(contactees.size()), int(confirmees.size())};
        if (courbe.isEmpty() ? j.contactees > 0 || j.confirmees > 0
                             : j.contactees != courbe.last().contactees ||
                                   j.confirmees != courbe.last().confirmees)
            courbe.append(j);
    }
    return courbe;
}

// Every dated QSO, day by day.
QList<Jour> recompteQso(const QList<Lue>& lues)
{
    std::map<QDate, std::pair<int, int>> parJour;
    for (const Lue& l : lues) {
        if (l.jour) {
            ++parJour[*l.jour].first;
            parJour[*l.jour].second += l.qsl ? 1 : 0;
        }
    }
    QList<Jour> courbe;
    int n = 0;
    int c = 0;
    for (const auto& [jour, compte] : parJour)
        courbe.append({jour, n += compte.first, c += compte.second});
    return courbe;
}

QString texte(const QList<Jour>& jours)
{
    QStringList t;
    for (const Jour& j : jours)
        t.append(QStringLiteral("%1:%2/%3")
                     .arg(j.jour.toString(Qt::ISODate))
                     .arg(j.contactees)
                     .arg(j.confirmees));
    return t.join(u' ');
}

QString texte(const QList<Progression::Compte>& comptes)
{
    QStringList t;
    for (const Progression::Compte& c : comptes)
        t.append(QStringLiteral("%1=%2").arg(c.nom).arg(c.qso));
    return t.join(u',');
}

QStringList logDOr()
{
    return TextFile::decodeLines(lisDonnee(QStringLiteral("progression.log")));
}

} // namespace

class TstProgression : public QObject
{
    Q_OBJECT

private slots:
    void curvesAgainstRecounts_data()
    {
        QTest::addColumn<QString>("bande");
        QTest::newRow("all bands") << QString();
        for (const char* bande : {"3.5 Mhz", "7.0 Mhz", "14 Mhz", "144 Mhz", "432 Mhz"})
            QTest::newRow(bande) << QString::fromLatin1(bande);
    }
    void curvesAgainstRecounts()
    {
        QFETCH(QString, bande);
        const QStringList lignes = logDOr();
        const Progression::Series series = Progression::calcule(TableEglises(lignes));
        const Progression::Courbe* courbe = &series.eglises;
        for (const Progression::Courbe& c : series.eglisesBandes) {
            if (c.bande == bande)
                courbe = &c;
        }
        QCOMPARE(courbe->bande, bande);
        QCOMPARE(texte(courbe->jours), texte(recompte(lis(lignes), bande)));
    }

    void goldenFacts()
    {
        const QStringList lignes = logDOr();
        const TableEglises table(lignes);
        const Progression::Series series = Progression::calcule(table);

        // The lines out of order, across the turn of the century: 31/12/99 comes first.
        QCOMPARE(series.eglises.jours.first(), (Jour{QDate(1999, 12, 31), 1, 1}));
        QCOMPARE(series.eglises.jours.at(1), (Jour{QDate(2000, 1, 1), 2, 1}));
        // RZ0001 worked on 02/01/24, confirmed by its QSO of 10/02/24 on the same band: a
        // church counts once, and is confirmed from its first confirmed QSO.
        QCOMPARE(texte(series.eglises.jours.mid(series.eglises.jours.size() - 2)),
                 u"2024-02-10:24/9 2024-02-15:25/9"_qs);
        // The line dated 32/01/24 (RZ0007) counts by band and mode, on no day.
        QCOMPARE(series.sansDate, 1);
        QCOMPARE(series.nombreQso, lignes.size());
        QCOMPARE(table.compte().contactees, 26);

        // Band by band, in the order of the band table; modes, the most used first.
        QStringList bandes;
        for (const Progression::Courbe& c : series.eglisesBandes)
            bandes.append(c.bande);
        QCOMPARE(bandes, (QStringList{"3.5 Mhz", "7.0 Mhz", "14 Mhz", "144 Mhz", "432 Mhz"}));
        QCOMPARE(texte(series.qsoParBande),
                 u"3.5 Mhz=4,7.0 Mhz=10,14 Mhz=15,144 Mhz=2,432 Mhz=1"_qs);
        QCOMPARE(texte(series.qsoParMode), u"SSB=18,CW=9,FT8=3,FM=2"_qs);

        // The award counts every QSO: its 25th dated one is of 25/01/24; nine are confirmed.
        QCOMPARE(texte(series.qso.jours), texte(recompteQso(lis(lignes))));
        QCOMPARE(series.niveaux.size(), 5);
        QCOMPARE(series.niveaux.at(0).seuil, 25);
        QCOMPARE(series.niveaux.at(0).contacte, std::optional<QDate>(QDate(2024, 1, 25)));
        QCOMPARE(series.niveaux.at(0).confirme, std::nullopt);
        QCOMPARE(series.niveaux.at(1).contacte, std::nullopt);
    }

    void levelsCrossed_data()
    {
        QTest::addColumn<int>("seuil");
        QTest::addColumn<QDate>("contacte");
        QTest::addColumn<QDate>("confirme"); // null: not reached
        QTest::newRow("1") << 1 << QDate(1999, 12, 31) << QDate(1999, 12, 31);
        QTest::newRow("4, reached within a day") << 4 << QDate(2024, 1, 2) << QDate(2024, 1, 7);
        QTest::newRow("5") << 5 << QDate(2024, 1, 5) << QDate(2024, 1, 9);
        QTest::newRow("9") << 9 << QDate(2024, 1, 7) << QDate(2024, 2, 10);
        QTest::newRow("31, every dated QSO") << 31 << QDate(2024, 3, 3) << QDate();
        QTest::newRow("32, one line has no date") << 32 << QDate() << QDate();
    }
    void levelsCrossed()
    {
        QFETCH(int, seuil);
        QFETCH(QDate, contacte);
        QFETCH(QDate, confirme);
        const std::array<int, 1> seuils{seuil};
        const Progression::Series series = Progression::calcule(TableEglises(logDOr()), seuils);
        QCOMPARE(series.niveaux.size(), 1);
        QCOMPARE(series.niveaux.at(0).contacte.value_or(QDate()), contacte);
        QCOMPARE(series.niveaux.at(0).confirme.value_or(QDate()), confirme);
    }

    void emptyLog()
    {
        const Progression::Series series = Progression::calcule(TableEglises());
        QVERIFY(series.eglises.jours.isEmpty());
        QVERIFY(series.eglisesBandes.isEmpty());
        QVERIFY(series.qsoParMode.isEmpty());
        QCOMPARE(series.niveaux.size(), 5);
        QCOMPARE(series.niveaux.at(0).contacte, std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TstProgression)
#include "tst_progression.moc"
