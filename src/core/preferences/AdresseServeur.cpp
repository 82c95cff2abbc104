#include "core/preferences/AdresseServeur.h"

#include "core/references/MajListe.h"
#include "core/reports/PagesCluster.h"

#include <QUrl>
#include <optional>

namespace AdresseServeur {

namespace {

// The first fault of an address that every reader of one refuses: empty, not an address QUrl
// reads strictly, neither http nor https, no host; none when it has none of these.
std::optional<Verification> fauteCommune(const QString& texte)
{
    if (texte.isEmpty())
        return Verification::Vide;
    const QUrl url(texte, QUrl::StrictMode);
    if (!url.isValid())
        return Verification::MalFormee;
    const QString schema = url.scheme().toLower();
    if (schema != u"http" && schema != u"https")
        return Verification::SchemaRefuse;
    if (url.host().isEmpty())
        return Verification::SansHote;
    return std::nullopt;
}

// Why an address the caller refused is refused; never Valide.
Verification raison(const QString& candidat)
{
    const QString texte = candidat.trimmed();
    if (const std::optional<Verification> faute = fauteCommune(texte))
        return *faute;
    const QUrl url(texte, QUrl::StrictMode);
    if (url.hasQuery() || url.hasFragment())
        return Verification::RequeteRefusee;
    return Verification::MalFormee;
}

} // namespace

Verification verifieListe(const QString& candidat)
{
    return MajListe::adresse(candidat) ? Verification::Valide : raison(candidat);
}

Verification verifieCluster(const QString& candidat)
{
    return PagesCluster::adresse(candidat, 0).isValid() ? Verification::Valide : raison(candidat);
}

Verification verifieTuiles(const QString& candidat)
{
    const QString texte = candidat.trimmed();
    if (texte.isEmpty())
        return Verification::Vide;
    // The address of one tile: what the map asks for must be a plain address.
    QString exemple = texte;
    exemple.replace(QLatin1String("{z}"), QLatin1String("1"))
        .replace(QLatin1String("{x}"), QLatin1String("0"))
        .replace(QLatin1String("{y}"), QLatin1String("0"))
        .replace(QLatin1String("{s}"), QLatin1String("a"));
    if (exemple.contains(u'{') || exemple.contains(u'}'))
        return Verification::MalFormee;
    if (const std::optional<Verification> faute = fauteCommune(exemple))
        return *faute;
    if (!QUrl(exemple, QUrl::StrictMode).userInfo().isEmpty())
        return Verification::MalFormee;
    for (const char16_t* coordonnee : {u"{z}", u"{x}", u"{y}"}) {
        if (!texte.contains(QStringView(coordonnee)))
            return Verification::SansCoordonnees;
    }
    return Verification::Valide;
}

QString modeleTuiles(const QString& candidat)
{
    return verifieTuiles(candidat) == Verification::Valide ? candidat.trimmed() : QString();
}

} // namespace AdresseServeur
