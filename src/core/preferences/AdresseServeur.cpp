/*
 * Checks a server address by handing it to the code that will build the real one; only after a
 * refusal does raison() run its own tests, in order, to name the cause.
 */
#include "core/preferences/AdresseServeur.h"

#include "core/references/MajListe.h"
#include "core/reports/PagesCluster.h"

#include <QUrl>

namespace AdresseServeur {

namespace {

// Why an address the caller refused is refused; never Valide.
Verification raison(const QString& candidat)
{
    const QString texte = candidat.trimmed();
    if (texte.isEmpty())
        return Verification::Vide;
    const QUrl url(texte, QUrl::StrictMode);
    if (!url.isValid())
        return Verification::MalFormee;
    const QString schema = url.scheme().toLower();
    // An address without a scheme ends here too, its scheme being empty.
    if (schema != u"http" && schema != u"https")
        return Verification::SchemaRefuse;
    if (url.host().isEmpty())
        return Verification::SansHote;
    if (url.hasQuery() || url.hasFragment())
        return Verification::RequeteRefusee;
    // Refused by the caller for a reason none of these tests recognises.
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

} // namespace AdresseServeur
