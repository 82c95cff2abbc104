#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// The network as the program uses it, through a few plain calls: a TCP connection (the rig's
// daemon, the cluster node) and an HTTP GET (the reference list). QtNetwork and the libraries it
// needs live in a module of their own (tkvl_reseau), loaded the first time a connection or a
// download starts: a run that makes neither never maps them. No Qt meta-object crosses the
// boundary, only these tables of virtual functions and the standard library.
//
// The event functions are called as the socket's or the reply's signals would be, from the event
// loop and, for a connection or a request ended by the caller, from within that call; any may be
// empty. An object is not destroyed from within one of its own events.
namespace Reseau {

// One TCP connection.
class Prise
{
public:
    struct Evenements
    {
        std::function<void()> connectee;
        std::function<void()> lisible;
        std::function<void()> perdue; // a connection made has ended
        // A failure: `parLautre` when the peer closed the connection, else `raison` says it.
        std::function<void(bool parLautre, const QString& raison)> echec;
    };

    // Ends the connection, telling nothing of it.
    virtual ~Prise() = default;
    virtual void connecte(const QString& hote, quint16 port) = 0;
    // Ends the connection at once; with `silence`, no event tells of it.
    virtual void abandonne(bool silence) = 0;
    virtual void ecrit(const QByteArray& octets) = 0;
    [[nodiscard]] virtual QByteArray litTout() = 0;
    // At most `maximum` of the bytes received, the oldest first.
    [[nodiscard]] virtual QByteArray lit(qint64 maximum) = 0;
    // The bytes received and not read yet.
    [[nodiscard]] virtual qint64 enAttente() const = 0;
    // Keeps at most `octets` received and not read: past them the connection takes no more
    // until they are read, and the peer waits. 0: no bound.
    virtual void limiteReception(qint64 octets) = 0;
    // Neither connected nor connecting.
    [[nodiscard]] virtual bool fermee() const = 0;

protected:
    Prise() = default;
    Prise(const Prise&) = default;
    Prise& operator=(const Prise&) = default;
};

// The answer to one GET, as it comes.
class Reponse
{
public:
    struct Evenements
    {
        std::function<void()> lisible;
        std::function<void(qint64 recus, qint64 total)> progression;
        std::function<void()> entetes;
        // Sent elsewhere: suitRedirection() follows, anything else leaves it unanswered.
        std::function<void(const QUrl& vers)> redirection;
        std::function<void()> finie; // after an abandon too; the last event of the answer
    };

    // Abandons the request if it still runs, telling nothing of it.
    virtual ~Reponse() = default;
    virtual void abandonne() = 0;
    virtual void suitRedirection() = 0;
    [[nodiscard]] virtual QByteArray litTout() = 0;
    [[nodiscard]] virtual bool ouverte() const = 0;
    [[nodiscard]] virtual std::optional<int> statut() const = 0;      // HTTP
    [[nodiscard]] virtual std::optional<qint64> longueur() const = 0; // as announced
    [[nodiscard]] virtual QUrl url() const = 0;                       // redirects followed
    [[nodiscard]] virtual bool enErreur() const = 0;

protected:
    Reponse() = default;
    Reponse(const Reponse&) = default;
    Reponse& operator=(const Reponse&) = default;
};

// An HTTP client going through the system's proxy. Its requests are made afresh (never from a
// cache, nor kept in one), ask for the bytes as stored, and have each redirect asked about.
class Acces
{
public:
    virtual ~Acces() = default;
    [[nodiscard]] virtual std::unique_ptr<Reponse> demande(const QUrl& url, const QString& agent,
                                                           Reponse::Evenements evenements) = 0;

protected:
    Acces() = default;
    Acces(const Acces&) = default;
    Acces& operator=(const Acces&) = default;
};

// What the module makes.
class Fabrique
{
public:
    [[nodiscard]] virtual std::unique_ptr<Prise> prise(Prise::Evenements evenements) = 0;
    [[nodiscard]] virtual std::unique_ptr<Acces> acces() = 0;

protected:
    ~Fabrique() = default;
};

// The module's base name, and the function it exports under that name
// (core/platform/Modules.h): the factory.
using Creation = Fabrique* (*)();
inline constexpr char Module[] = "tkvl_reseau";

// A new connection telling its events, or a new client, the module loaded at the first call.
// None when it cannot be loaded, `erreur` then saying why; the next call tries again.
[[nodiscard]] std::unique_ptr<Prise> prise(Prise::Evenements evenements, QString* erreur = nullptr);
[[nodiscard]] std::unique_ptr<Acces> acces(QString* erreur = nullptr);

} // namespace Reseau
