#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The desktop's notifications seen through a few plain calls, so that the program is built
// without QtDBus: the bus lives in a module of its own (tkvl_notifications), loaded at the first
// alert. No Qt meta-object crosses the boundary, only this table of virtual functions, Qt's
// plain values and the standard library.
class NotificationsBureau
{
public:
    // The module's base name, found in the program's own folder, and the function it exports
    // under that name (core/platform/Modules.h): a new client of the session bus's service.
    static constexpr char Module[] = "tkvl_notifications";
    using Creation = NotificationsBureau* (*)();

    struct Avis
    {
        QString titre;
        QString corps; // plain text, the module escapes it for a service that reads markup
        QString cleAction;
        QString libelleAction;
        bool son = false;
    };

    virtual ~NotificationsBureau() = default;

    // Sends it without waiting. `fin` is called later, once, from the event loop: with the id the
    // service gave the notification, or with 0 and why none was shown (no session bus, no
    // service on it, a refusal).
    virtual void montre(const Avis& avis,
                        std::function<void(quint32 id, const QString& erreur)> fin) = 0;
    // Called when the operator chooses the action of a notification this object showed (a click
    // on the notification itself counts as its action); an empty function stops the calls.
    virtual void surAction(std::function<void(quint32 id, const QString& cle)> appel) = 0;

protected:
    NotificationsBureau() = default;
    NotificationsBureau(const NotificationsBureau&) = default;
    NotificationsBureau& operator=(const NotificationsBureau&) = default;
};
