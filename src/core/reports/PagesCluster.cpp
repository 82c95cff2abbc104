/*
 * Turns a row of the band list into a page address, going from index to code, to path, to full
 * URL.
 */
#include "core/reports/PagesCluster.h"

#include "core/log/Bandes.h"

namespace PagesCluster {

const QStringList& bandes()
{
    static const QStringList liste =
        QStringList{"All HF"} + Bandes::offertes() + QStringList{"All VHF"};
    return liste;
}

QString code(int index)
{
    // Same order as bandes(), so one index serves both: 0 is euhf, 1 is 160, 12 is euvhf.
    static const QStringList codes{"euhf", "160", "80", "40", "30", "20",   "17",
                                   "15",   "12",  "10", "6",  "2",  "euvhf"};
    return index >= 0 && index < codes.size() ? codes[index] : QString();
}

QString chemin(int index)
{
    const QString c = code(index);
    if (c == u"euhf")
        return QStringLiteral("/euhfcw.html");
    if (c == u"euvhf")
        return QStringLiteral("/euvhfcw.html");
    return QStringLiteral("/ww") + c + QStringLiteral("cw.html");
}

QUrl adresse(const QString& serveur, int index)
{
    QUrl base(serveur.trimmed(), QUrl::StrictMode);
    const QString schema = base.scheme().toLower();
    if (!base.isValid() || (schema != u"http" && schema != u"https") || base.host().isEmpty() ||
        base.hasQuery() || base.hasFragment())
        return {};
    QString prefixe = base.path();
    // The page path brings its own leading slash, so the base gives up its trailing ones: "/dx/"
    // with index 1 becomes "/dx/ww160cw.html".
    while (prefixe.endsWith(u'/'))
        prefixe.chop(1);
    base.setPath(prefixe + chemin(index));
    return base;
}

} // namespace PagesCluster
