#pragma once

#include "core/radio/NotificationsBureau.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <utility>

// The freedesktop notification service of the session bus. Every call is sent without waiting,
// so a slow or stuck service never holds the interface; the service's signals are heard only
// for the notifications this object showed, never another program's.
class NotificationsDBus final : public QObject, public NotificationsBureau
{
    Q_OBJECT

public:
    NotificationsDBus() : m_bus(QDBusConnection::sessionBus())
    {
        if (!m_bus.isConnected())
            return;
        m_bus.connect(Service(), Chemin(), Interface(), QStringLiteral("ActionInvoked"), this,
                      SLOT(actionInvoquee(uint, QString)));
        m_bus.connect(Service(), Chemin(), Interface(), QStringLiteral("NotificationClosed"), this,
                      SLOT(fermee(uint, uint)));
    }

    void montre(const Avis& avis, std::function<void(quint32, const QString&)> fin) override
    {
        if (!m_bus.isConnected()) {
            QString raison = m_bus.lastError().message();
            if (raison.isEmpty())
                raison = QStringLiteral("no session bus");
            QMetaObject::invokeMethod(
                this, [fin = std::move(fin), raison] { fin(0, raison); }, Qt::QueuedConnection);
            return;
        }
        m_enAttente.append({avis, std::move(fin)});
        // What the service reads (markup or plain text) is asked once, before the first one.
        if (!m_capacites)
            demandeCapacites();
        else
            envoie();
    }

    void surAction(std::function<void(quint32, const QString&)> appel) override
    {
        m_appel = std::move(appel);
    }

private slots:
    void actionInvoquee(uint id, const QString& cle)
    {
        const auto montree = m_montrees.constFind(id);
        if (montree == m_montrees.cend() || !m_appel)
            return;
        m_appel(id, cle == u"default" ? *montree : cle);
    }

    void fermee(uint id, uint /*raison*/) { m_montrees.remove(id); }

private:
    static QString Service() { return QStringLiteral("org.freedesktop.Notifications"); }
    static QString Chemin() { return QStringLiteral("/org/freedesktop/Notifications"); }
    static QString Interface() { return Service(); }

    struct Demande
    {
        Avis avis;
        std::function<void(quint32, const QString&)> fin;
    };

    QDBusMessage appel(const QString& methode) const
    {
        return QDBusMessage::createMethodCall(Service(), Chemin(), Interface(), methode);
    }

    void demandeCapacites()
    {
        if (m_capacitesDemandees)
            return;
        m_capacitesDemandees = true;
        auto* attente =
            new QDBusPendingCallWatcher(m_bus.asyncCall(appel("GetCapabilities")), this);
        connect(attente, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    m_capacitesDemandees = false;
                    const QDBusPendingReply<QStringList> reponse = *w;
                    if (reponse.isError()) {
                        // No service (yet): each one waiting is told; the next is asked again.
                        echoue(reponse.error().message());
                        return;
                    }
                    m_capacites = reponse.value();
                    envoie();
                });
    }

    void echoue(const QString& raison)
    {
        const QList<Demande> demandes = std::exchange(m_enAttente, {});
        for (const Demande& d : demandes)
            d.fin(0, raison);
    }

    void envoie()
    {
        const bool balises = m_capacites->contains(QStringLiteral("body-markup"));
        const QList<Demande> demandes = std::exchange(m_enAttente, {});
        for (const Demande& d : demandes) {
            QStringList actions;
            if (!d.avis.cleAction.isEmpty())
                actions = {QStringLiteral("default"), d.avis.libelleAction, d.avis.cleAction,
                           d.avis.libelleAction};
            QVariantMap indications{{QStringLiteral("desktop-entry"), QStringLiteral("zep_tkvl")}};
            // Silent unless asked: a service may else play a sound of its own.
            if (d.avis.son)
                indications.insert(QStringLiteral("sound-name"),
                                   QStringLiteral("message-new-instant"));
            else
                indications.insert(QStringLiteral("suppress-sound"), true);
            QDBusMessage message = appel(QStringLiteral("Notify"));
            message << QStringLiteral("ZEP_TKVL") << uint(0) << QStringLiteral("zep_tkvl")
                    << d.avis.titre << (balises ? d.avis.corps.toHtmlEscaped() : d.avis.corps)
                    << actions << indications << int(-1);
            auto* attente = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
            connect(attente, &QDBusPendingCallWatcher::finished, this,
                    [this, fin = d.fin, cle = d.avis.cleAction](QDBusPendingCallWatcher* w) {
                        w->deleteLater();
                        const QDBusPendingReply<uint> reponse = *w;
                        if (reponse.isError()) {
                            fin(0, reponse.error().message());
                            return;
                        }
                        // A service may reuse ids: the last notification given one holds it.
                        if (m_montrees.size() >= MontreesMax)
                            m_montrees.clear();
                        m_montrees.insert(reponse.value(), cle);
                        fin(reponse.value(), QString());
                    });
        }
    }

    // The notifications still on the desktop that this object showed, each with its action's
    // key; a service that never says one closed cannot make it grow past this.
    static constexpr qsizetype MontreesMax = 200;

    QDBusConnection m_bus;
    std::optional<QStringList> m_capacites;
    bool m_capacitesDemandees = false;
    QList<Demande> m_enAttente;
    QHash<uint, QString> m_montrees;
    std::function<void(quint32, const QString&)> m_appel;
};
