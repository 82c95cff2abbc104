#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace Reseau {
class Acces;
}

// The online callbooks a callsign with no remembered first name is looked up in: the XML
// services of HamQTH and of QRZ.com, with the operator's own account. A look-up never holds the
// interface up: it answers from the event loop, gives up after its delay, and a new one drops
// the one under way. Answers are kept in a cache file of the data folder for a set time; the
// session key a service hands out is kept for the run and asked again when the service says it
// has expired. The password is never logged, shown or written anywhere.
namespace Annuaire {

enum class Service
{
    Aucun, // no look-up: the default
    HamQth,
    Qrz,
};

// The service as the settings store it ("HamQTH", "QRZ", "" for none), and back: anything else
// is Aucun.
[[nodiscard]] QString nom(Service service);
[[nodiscard]] Service depuisNom(const QString& nom);
// The address of the service's XML interface.
[[nodiscard]] QUrl adresseParDefaut(Service service);

struct Compte
{
    Service service = Service::Aucun;
    QString utilisateur;
    QString motDePasse;
    QUrl adresse; // the service's XML address; empty: adresseParDefaut(service)
};

// What a callbook says of a callsign, as the program uses it.
struct Fiche
{
    QString indicatif;   // as asked, upper-case
    QString prenom;      // upper-case, as the log stores it
    QString departement; // a French station's, when the callbook gives it; else empty
    QString ville;
    QString locator;
};

enum class Etat
{
    SansCompte,       // no service chosen, or no user name, or no password
    Trouve,           // `fiche` holds the answer
    Inconnu,          // the callbook does not know the callsign
    MotDePasseRefuse, // the service refused the user name or the password
    Injoignable,      // no connection, no answer within the delay, or not the service's answer
};

struct Resultat
{
    Etat etat = Etat::SansCompte;
    Fiche fiche;
    bool duCache = false; // answered from the cache, no request made
};

class Client
{
public:
    using FabriqueAcces = std::function<std::unique_ptr<Reseau::Acces>()>;

    // `fichierCache`: the cache's file (in the data folder). `acces` makes the HTTP client;
    // empty: the program's (Reseau::acces). `delaiMs`: how long a look-up waits, all its
    // requests together. `dureeCache`: how long an answer (found or unknown) is used, seconds.
    explicit Client(QString fichierCache, FabriqueAcces acces = {}, int delaiMs = 3000,
                    qint64 dureeCache = 30LL * 24 * 3600);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The account to use from the next look-up on; a change of service, user or password
    // drops the session key.
    void regle(const Compte& compte);
    [[nodiscard]] const Compte& compte() const;

    // Looks the callsign up. `fin` is called once, always from the event loop, never from
    // within this call, unless the look-up is dropped first: by the next cherche(), by
    // abandonne() or by the client's end, and then never.
    void cherche(const QString& indicatif, std::function<void(const Resultat&)> fin);
    void abandonne();
    [[nodiscard]] bool enCours() const;

private:
    struct Prive;
    std::unique_ptr<Prive> d;
};

} // namespace Annuaire
