#include "ui/platform/Polices.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

namespace Plateforme {

bool chasseFixe(const QFont& police)
{
    if (QFontInfo(police).fixedPitch())
        return true;
    // Some monospaced faces do not say so (font configuration gives them no spacing): their
    // characters are measured instead, narrow, wide and accented alike.
    const QFontMetricsF mesures(police);
    const qreal chasse = mesures.horizontalAdvance(u'i');
    constexpr char16_t kAutres[] = u"W.M0\u00C9";
    return chasse > 0 && std::all_of(std::begin(kAutres), std::end(kAutres) - 1, [&](char16_t c) {
               return mesures.horizontalAdvance(QChar(c)) == chasse;
           });
}

namespace {

// Whether the machine has the family, asked of the font configuration once a run for each: the
// question itself resolves the name's aliases, each time a window takes its font.
bool familleInstallee(const QString& famille)
{
    static QHash<QString, bool> connues;
    const auto connue = connues.constFind(famille);
    if (connue != connues.cend())
        return *connue;
    return *connues.insert(famille, QFontDatabase::hasFamily(famille));
}

} // namespace

QFont policeFixe(const QStringList& familles, qreal points, bool gras)
{
    for (const QString& famille : familles) {
        // A family absent here (or named by an alias that leads nowhere) would be answered with
        // a substitute only after a costly search for fallbacks: it is passed over at once.
        if (!familleInstallee(famille))
            continue;
        QFont police(famille);
        police.setPointSizeF(points);
        police.setBold(gras);
        const QFontInfo info(police);
        // Font configuration may answer with a substitute; only a fixed-pitch one will do, and
        // it is named by its own family, so that every control given this font draws with the
        // very same face.
        if (chasseFixe(police)) {
            police.setFamily(info.family());
            return police;
        }
    }
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

} // namespace Plateforme
