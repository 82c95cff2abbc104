/*
 * Turns a line of cluster text into a spot, or into no value when the line has another shape. One
 * regular expression cuts the line into fields, lis() checks the ranges the pattern cannot, and
 * the church reference, band and mode are then derived from the comment and the frequency. These
 * derivations keep no state and can be called on their own.
 */
#include "core/radio/LigneSpot.h"

#include "core/log/Bandes.h"

#include <QRegularExpression>
#include <array>

namespace LigneSpot {

namespace {

// Spotter, frequency, callsign, comment, time, then at most a locator: a node pads its columns
// with any number of blanks. The callsign takes letters, digits and "/" only; the locator is
// a grid square of four or six characters.
const QRegularExpression& forme()
{
    // Built once, at the first call. The comment is matched as short as possible, but only a
    // locator or blanks may follow the time, so with "1200Z test 1234Z" after the callsign the
    // time is 1234 and "1200Z test" stays comment.
    static const QRegularExpression re(
        QStringLiteral(
            R"(^DX\s+de\s+([A-Z0-9/#\-]+)\s*:\s*(\d{1,7}(?:\.\d{1,3})?)\s+)"
            R"(([A-Z0-9/]{3,15})(?:\s+(.*?))?\s+(\d{4})Z(?:\s+[A-R]{2}\d{2}(?:[A-X]{2})?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

struct Segments
{
    QLatin1StringView bande;
    double cwJusqua; // kHz: CW below it
    double fmDepuis; // kHz: FM from it, 0 for none
};

// The names must equal the log names in Bandes::Toutes, since mode() finds its row by comparing
// them; a band without a row is read as SSB.
constexpr std::array<Segments, 12> Plan{{
    {QLatin1StringView("1.8 Mhz"), 1838, 0},
    {QLatin1StringView("3.5 Mhz"), 3570, 0},
    {QLatin1StringView("7.0 Mhz"), 7040, 0},
    {QLatin1StringView("10 Mhz"), 10200, 0},
    {QLatin1StringView("14 Mhz"), 14070, 0},
    {QLatin1StringView("18 Mhz"), 18095, 0},
    {QLatin1StringView("21 Mhz"), 21070, 0},
    {QLatin1StringView("24 Mhz"), 24915, 0},
    {QLatin1StringView("28 Mhz"), 28070, 29520},
    {QLatin1StringView("50 Mhz"), 50100, 0},
    {QLatin1StringView("144 Mhz"), 144150, 145000},
    {QLatin1StringView("432 Mhz"), 432100, 433000},
}};

bool lettreOuChiffre(QChar c)
{
    return c.isLetterOrNumber();
}

} // namespace

QString reference(QStringView commentaire)
{
    QString trouvee;
    const qsizetype n = commentaire.size();
    for (qsizetype i = 0; i + 6 <= n; ++i) {
        if (commentaire[i].toUpper() != u'R' || commentaire[i + 1].toUpper() != u'Z')
            continue;
        if (i > 0 && lettreOuChiffre(commentaire[i - 1]))
            continue;
        bool chiffres = true;
        for (qsizetype k = i + 2; k < i + 6; ++k)
            chiffres = chiffres && commentaire[k] >= u'0' && commentaire[k] <= u'9';
        if (!chiffres || (i + 6 < n && commentaire[i + 6].isDigit()))
            continue;
        QString ici = QStringLiteral("RZ") + commentaire.mid(i + 2, 4).toString();
        // The same reference named twice is still one; only a different one gives up.
        if (!trouvee.isEmpty() && trouvee != ici)
            return {};
        trouvee = std::move(ici);
        i += 5;
    }
    return trouvee;
}

QString bande(double kHz)
{
    const double mhz = kHz / 1000.0;
    // Unlike the lookup for the rig, this one also takes bands that are not offered.
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (mhz >= b.basse && mhz <= b.haute)
            return QString(b.log);
    }
    return {};
}

QString mode(double kHz, QStringView commentaire)
{
    const QString nom = bande(kHz);
    if (nom.isEmpty())
        return {};
    // Whole words cut at spaces, and the first mode named wins: "SSB no CW" gives SSB, while "CW,"
    // names none.
    for (QStringView mot : commentaire.split(u' ', Qt::SkipEmptyParts)) {
        if (mot.compare(u"CW", Qt::CaseInsensitive) == 0)
            return QStringLiteral("CW");
        if (mot.compare(u"SSB", Qt::CaseInsensitive) == 0 ||
            mot.compare(u"USB", Qt::CaseInsensitive) == 0 ||
            mot.compare(u"LSB", Qt::CaseInsensitive) == 0)
            return QStringLiteral("SSB");
        if (mot.compare(u"FM", Qt::CaseInsensitive) == 0)
            return QStringLiteral("FM");
    }
    for (const Segments& s : Plan) {
        if (s.bande != nom)
            continue;
        // The CW limit is exclusive and the FM one inclusive: 14069.9 is CW and 14070 SSB, 29520
        // is already FM.
        if (kHz < s.cwJusqua)
            return QStringLiteral("CW");
        if (s.fmDepuis > 0 && kHz >= s.fmDepuis)
            return QStringLiteral("FM");
        return QStringLiteral("SSB");
    }
    return QStringLiteral("SSB");
}

std::optional<Spot> lis(QStringView ligne)
{
    const QRegularExpressionMatch m = forme().match(ligne.toString());
    if (!m.hasMatch())
        return std::nullopt;
    const QStringView heure = m.capturedView(5);
    const int hh = heure.left(2).toInt();
    const int mm = heure.mid(2).toInt();
    bool ok = false;
    const double kHz = m.capturedView(2).toDouble(&ok);
    // Four digits can match the pattern without being a time: 2460 is refused here.
    if (!ok || kHz <= 0 || hh > 23 || mm > 59)
        return std::nullopt;
    Spot spot;
    spot.spotteur = m.captured(1).toUpper();
    spot.kHz = kHz;
    spot.indicatif = m.captured(3).toUpper();
    spot.commentaire = m.captured(4).trimmed();
    spot.heure = heure.left(2).toString() + u':' + heure.mid(2).toString();
    spot.reference = reference(spot.commentaire);
    spot.bande = bande(kHz);
    spot.mode = mode(kHz, spot.commentaire);
    return spot;
}

} // namespace LigneSpot
