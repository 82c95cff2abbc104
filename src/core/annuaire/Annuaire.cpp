#include "core/annuaire/Annuaire.h"

#include "core/annuaire/CacheAnnuaire.h"
#include "core/annuaire/ReponsesXml.h"
#include "core/platform/Reseau.h"
#include "core/station/Indicatif.h"
#include "core/station/Version.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace Annuaire {

namespace {

const QString kNomHamQth = QStringLiteral("HamQTH");
const QString kNomQrz = QStringLiteral("QRZ");
// The program's name as HamQTH asks it of every look-up.
const QString kProgramme = QStringLiteral("ZEP_TKVL");
// An answer of either service is a few kilobytes: past this it is not theirs.
constexpr qsizetype kTailleMax = qsizetype(256) * 1024;
// Redirects followed at most, each to the same host and never from https to http.
constexpr int kRedirectionsMax = 5;

// The query of a request, every value fully percent-encoded: a "+" or a ";" of a password
// reaches the service as itself, not as a blank or a separator.
QUrl avecRequete(const QUrl& adresse, const QList<std::pair<QString, QString>>& parametres)
{
    QString requete = adresse.query(QUrl::FullyEncoded);
    for (const auto& [nomParametre, valeur] : parametres) {
        if (!requete.isEmpty())
            requete += u'&';
        requete += nomParametre + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(valeur));
    }
    QUrl url = adresse;
    url.setQuery(requete, QUrl::StrictMode);
    return url;
}

// This machine, by name or by address: localhost, ::1, or 127.0.0.0/8 (four decimal numbers).
bool bouclageLocal(const QString& hote)
{
    if (hote.compare(u"localhost", Qt::CaseInsensitive) == 0 || hote == u"::1")
        return true;
    const QStringList nombres = hote.split(u'.');
    if (nombres.size() != 4 || nombres.first() != u"127")
        return false;
    for (const QString& n : nombres) {
        bool ok = false;
        const int valeur = n.toInt(&ok);
        if (!ok || n.size() > 3 || valeur < 0 || valeur > 255 || !n.front().isDigit())
            return false;
    }
    return true;
}

// The password goes over https only; plain http is allowed to this machine alone, where
// nothing crosses a network (the stand-in servers of the tests).
bool adresseSure(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    return url.scheme() == u"http" && bouclageLocal(url.host());
}

} // namespace

QString nom(Service service)
{
    switch (service) {
    case Service::HamQth:
        return kNomHamQth;
    case Service::Qrz:
        return kNomQrz;
    case Service::Aucun:
        break;
    }
    return {};
}

Service depuisNom(const QString& texte)
{
    if (texte == kNomHamQth)
        return Service::HamQth;
    if (texte == kNomQrz)
        return Service::Qrz;
    return Service::Aucun;
}

QUrl adresseParDefaut(Service service)
{
    switch (service) {
    case Service::HamQth:
        return QUrl(QStringLiteral("https://www.hamqth.com/xml.php"));
    case Service::Qrz:
        return QUrl(QStringLiteral("https://xmldata.qrz.com/xml/current/"));
    case Service::Aucun:
        break;
    }
    return {};
}

struct Client::Prive
{
    Prive(QString fichierCache, FabriqueAcces fabrique, int delai, qint64 duree)
        : cache(std::move(fichierCache)), fabriqueAcces(std::move(fabrique)), delaiMs(delai),
          dureeCacheMs(duree * 1000)
    {
        minuterie.setSingleShot(true);
        QObject::connect(&minuterie, &QTimer::timeout, &contexte, [this] {
            // The request is dropped silently: the look-up ends here, as unreachable.
            lache();
            termine(Etat::Injoignable);
        });
    }

    enum class Etape
    {
        Connexion,
        Recherche,
    };

    [[nodiscard]] bool configure() const
    {
        return compte.service != Service::Aucun && !compte.utilisateur.isEmpty() &&
               !compte.motDePasse.isEmpty();
    }

    [[nodiscard]] QUrl adresse() const
    {
        return compte.adresse.isEmpty() ? adresseParDefaut(compte.service) : compte.adresse;
    }

    void lance(const QString& indicatif);
    void demande(Etape etape);
    void recu();
    void termine(Etat etat, const Fiche& fiche = {}, bool duCache = false);
    void lache();

    // Declared first, gone last: a queued answer or a timer event of a client that has gone
    // is never delivered.
    QObject contexte;
    Cache cache;
    FabriqueAcces fabriqueAcces;
    int delaiMs;
    qint64 dureeCacheMs;
    Compte compte;
    QString cle; // the session key of the service, for the run

    std::unique_ptr<Reseau::Acces> acces; // made at the first request
    std::unique_ptr<Reseau::Reponse> reponse;
    // The answer that ended last: it ends from within its own events, so it cannot go then.
    std::unique_ptr<Reseau::Reponse> finie;
    QTimer minuterie;

    // The look-up under way.
    quint64 numero = 0; // changes at each look-up: a queued answer of an older one is dropped
    bool enCours = false;
    std::function<void(const Resultat&)> fin;
    QString indicatif;
    Etape etape = Etape::Connexion;
    bool reconnecte = false; // the session has been renewed once already
    QString hote;            // of the request's address: redirects stay on it
    int redirections = 0;
    QByteArray corps;
    bool refusee = false; // stopped by this client: redirected elsewhere, or too large
};

// Never called from within one of the request's events: the request goes at once, silently.
void Client::Prive::lache()
{
    reponse.reset();
}

void Client::Prive::termine(Etat etat, const Fiche& fiche, bool duCache)
{
    minuterie.stop();
    Resultat resultat;
    resultat.etat = etat;
    resultat.fiche = fiche;
    resultat.fiche.indicatif = indicatif;
    resultat.duCache = duCache;
    if (!duCache && !indicatif.isEmpty() && (etat == Etat::Trouve || etat == Etat::Inconnu)) {
        Cache::Entree entree;
        entree.connu = etat == Etat::Trouve;
        entree.fiche = resultat.fiche;
        entree.moment = QDateTime::currentMSecsSinceEpoch();
        cache.garde(compte.service, entree, entree.moment, dureeCacheMs);
    }
    // Always from the event loop, and only to the look-up still under way then.
    QTimer::singleShot(0, &contexte, [this, n = numero, resultat] {
        if (n != numero || !enCours)
            return;
        enCours = false;
        finie.reset();
        const std::function<void(const Resultat&)> appel = std::move(fin);
        fin = nullptr;
        if (appel)
            appel(resultat);
    });
}

void Client::Prive::lance(const QString& texte)
{
    indicatif = texte.trimmed().toUpper();
    reconnecte = false;
    if (!configure()) {
        termine(Etat::SansCompte);
        return;
    }
    if (indicatif.isEmpty()) {
        termine(Etat::Inconnu);
        return;
    }
    if (!adresseSure(adresse())) {
        // The account is set: it is the address that cannot be reached safely. Said as
        // unreachable, not as a missing account, so that the operator looks at the address.
        qWarning("callbook address refused: only https carries the password");
        termine(Etat::Injoignable);
        return;
    }
    const std::optional<Cache::Entree> gardee =
        cache.cherche(compte.service, indicatif, QDateTime::currentMSecsSinceEpoch(), dureeCacheMs);
    if (gardee) {
        termine(gardee->connu ? Etat::Trouve : Etat::Inconnu, gardee->fiche, true);
        return;
    }
    if (!acces) {
        QString erreur;
        acces = fabriqueAcces ? fabriqueAcces() : Reseau::acces(&erreur);
        if (!acces) {
            qWarning("%s", qPrintable(erreur));
            termine(Etat::Injoignable);
            return;
        }
    }
    minuterie.start(delaiMs);
    demande(cle.isEmpty() ? Etape::Connexion : Etape::Recherche);
}

void Client::Prive::demande(Etape quoi)
{
    etape = quoi;
    corps.clear();
    redirections = 0;
    refusee = false;
    // The callbooks know a portable callsign by its "/", which the log keeps as "_".
    const QString indicatifDemande = Indicatif::pourAffichage(indicatif);
    QList<std::pair<QString, QString>> parametres;
    if (compte.service == Service::HamQth) {
        if (quoi == Etape::Connexion)
            parametres = {{QStringLiteral("u"), compte.utilisateur},
                          {QStringLiteral("p"), compte.motDePasse}};
        else
            parametres = {{QStringLiteral("id"), cle},
                          {QStringLiteral("callsign"), indicatifDemande},
                          {QStringLiteral("prg"), kProgramme}};
    } else {
        if (quoi == Etape::Connexion)
            parametres = {{QStringLiteral("username"), compte.utilisateur},
                          {QStringLiteral("password"), compte.motDePasse},
                          {QStringLiteral("agent"), agentHttp()}};
        else
            parametres = {{QStringLiteral("s"), cle},
                          {QStringLiteral("callsign"), indicatifDemande}};
    }
    const QUrl url = avecRequete(adresse(), parametres);
    hote = url.host();

    Reseau::Reponse::Evenements evenements;
    evenements.lisible = [this] {
        if (!reponse || refusee)
            return;
        corps += reponse->litTout();
        if (corps.size() > kTailleMax) {
            refusee = true;
            reponse->abandonne();
        }
    };
    evenements.redirection = [this](const QUrl& vers) {
        // The request carries the password or the session key: it follows a redirect only on
        // the same host, never down to plain http, and not round in circles.
        const bool memeHote = vers.host().compare(hote, Qt::CaseInsensitive) == 0;
        const bool moinsSur = reponse->url().scheme() == u"https" && vers.scheme() != u"https";
        if (!memeHote || moinsSur || ++redirections > kRedirectionsMax) {
            refusee = true;
            reponse->abandonne();
        } else {
            reponse->suitRedirection();
        }
    };
    evenements.finie = [this] { recu(); };
    reponse = acces->demande(url, agentHttp(), std::move(evenements));
    if (!reponse)
        termine(Etat::Injoignable);
}

void Client::Prive::recu()
{
    if (!reponse)
        return;
    if (!refusee && reponse->ouverte())
        corps += reponse->litTout();
    const bool lu = !refusee && !reponse->enErreur() && reponse->statut() == 200;
    // This answer is read: it goes once its event has returned.
    finie = std::move(reponse);
    if (!lu) {
        termine(Etat::Injoignable);
        return;
    }
    const Xml::Reponse r = Xml::lit(compte.service, corps);
    corps.clear();
    if (!r.duService) {
        termine(Etat::Injoignable);
        return;
    }
    if (etape == Etape::Connexion) {
        if (!r.cle.isEmpty()) {
            cle = r.cle;
            demande(Etape::Recherche);
        } else if (r.erreur != Xml::Erreur::Aucune) {
            // The service's own answer, with no key: it refused the account.
            termine(Etat::MotDePasseRefuse);
        } else {
            termine(Etat::Injoignable);
        }
        return;
    }
    // A key handed out with an answer replaces the one held (QRZ sends it with each).
    if (!r.cle.isEmpty())
        cle = r.cle;
    if (r.fiche) {
        termine(Etat::Trouve, *r.fiche);
        return;
    }
    switch (r.erreur) {
    case Xml::Erreur::Inconnu:
        termine(Etat::Inconnu);
        return;
    case Xml::Erreur::CompteRefuse:
        cle.clear();
        termine(Etat::MotDePasseRefuse);
        return;
    case Xml::Erreur::SessionExpiree:
        cle.clear();
        if (!reconnecte) {
            reconnecte = true;
            demande(Etape::Connexion);
            return;
        }
        break;
    case Xml::Erreur::Aucune:
    case Xml::Erreur::Autre:
        break;
    }
    termine(Etat::Injoignable);
}

Client::Client(QString fichierCache, FabriqueAcces acces, int delaiMs, qint64 dureeCache)
    : d(std::make_unique<Prive>(std::move(fichierCache), std::move(acces), delaiMs, dureeCache))
{
}

// The request goes first, telling nothing: no event reaches a half-destroyed client.
Client::~Client()
{
    d->minuterie.stop();
    d->reponse.reset();
    d->finie.reset();
}

void Client::regle(const Compte& nouveau)
{
    const Compte& ancien = d->compte;
    if (nouveau.service != ancien.service || nouveau.utilisateur != ancien.utilisateur ||
        nouveau.motDePasse != ancien.motDePasse || nouveau.adresse != ancien.adresse)
        d->cle.clear();
    d->compte = nouveau;
}

const Compte& Client::compte() const
{
    return d->compte;
}

void Client::cherche(const QString& indicatif, std::function<void(const Resultat&)> fin)
{
    abandonne();
    d->enCours = true;
    d->fin = std::move(fin);
    d->lance(indicatif);
}

void Client::abandonne()
{
    ++d->numero;
    d->enCours = false;
    d->fin = nullptr;
    d->minuterie.stop();
    d->lache();
}

bool Client::enCours() const
{
    return d->enCours;
}

} // namespace Annuaire
