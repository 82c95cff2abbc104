#pragma once

#include "core/platform/Trousseau.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <qt6keychain/keychain.h>
#include <utility>

// The keyring through QtKeychain: the desktop's secret service (or its wallet), each secret kept
// under Trousseau::Service with the key as its account. Never QtKeychain's fallback to a plain
// file: without a keyring the answer is SansTrousseau, and nothing is written. Called from the
// program's main thread, whose event loop carries the secret service's answers; the password
// goes to the job and to `fin`, nowhere else.
class TrousseauKeychain final : public Trousseau::Fabrique
{
public:
    void lit(const QString& cle,
             std::function<void(Trousseau::Etat etat, const QString& motDePasse)> fin) override
    {
        auto* lecture = new QKeychain::ReadPasswordJob(service());
        QObject::connect(lecture, &QKeychain::Job::finished, lecture,
                         [lecture, fin = std::move(fin)](QKeychain::Job*) {
                             if (lecture->error() == QKeychain::NoError) {
                                 fin(Trousseau::Etat::Ok, lecture->textData());
                                 return;
                             }
                             traduit(lecture->error(),
                                     [fin](Trousseau::Etat etat) { fin(etat, QString()); });
                         });
        lance(lecture, cle);
    }

    void ecrit(const QString& cle, const QString& motDePasse,
               std::function<void(Trousseau::Etat etat)> fin) override
    {
        auto* ecriture = new QKeychain::WritePasswordJob(service());
        ecriture->setTextData(motDePasse);
        QObject::connect(
            ecriture, &QKeychain::Job::finished, ecriture,
            [fin = std::move(fin)](QKeychain::Job* job) { traduit(job->error(), fin); });
        lance(ecriture, cle);
    }

    // QtKeychain erases a key that holds nothing as it erases one that holds a secret: the key is
    // read first, so that erasing nothing answers Absent.
    void efface(const QString& cle, std::function<void(Trousseau::Etat etat)> fin) override
    {
        auto* lecture = new QKeychain::ReadPasswordJob(service());
        QObject::connect(lecture, &QKeychain::Job::finished, lecture,
                         [cle, fin = std::move(fin)](QKeychain::Job* job) {
                             if (job->error() != QKeychain::NoError) {
                                 traduit(job->error(), fin);
                                 return;
                             }
                             auto* effacement = new QKeychain::DeletePasswordJob(service());
                             QObject::connect(
                                 effacement, &QKeychain::Job::finished, effacement,
                                 [fin](QKeychain::Job* j) { traduit(j->error(), fin); });
                             lance(effacement, cle);
                         });
        lance(lecture, cle);
    }

private:
    static QString service() { return QString::fromLatin1(Trousseau::Service); }

    // Started from the event loop, so that even a job that fails at once answers after the call
    // has returned; deleted by QtKeychain once it has answered.
    static void lance(QKeychain::Job* job, const QString& cle)
    {
        job->setKey(cle);
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    }

    // What QtKeychain's error says, to `suite`. It reports a keyring that failed and a desktop
    // with no keyring at all (no session bus, or no secret service on it) alike, as OtherError:
    // the session bus is then asked whether a secret service (or the wallet QtKeychain talks to
    // on a Plasma desktop) is there.
    static void traduit(QKeychain::Error erreur, std::function<void(Trousseau::Etat)> suite)
    {
        using Trousseau::Etat;
        switch (erreur) {
        case QKeychain::NoError:
            suite(Etat::Ok);
            return;
        case QKeychain::EntryNotFound:
            suite(Etat::Absent);
            return;
        case QKeychain::NoBackendAvailable:
        case QKeychain::NotImplemented:
            suite(Etat::SansTrousseau);
            return;
        case QKeychain::AccessDenied:
        case QKeychain::AccessDeniedByUser:
        case QKeychain::CouldNotDeleteEntry:
            suite(Etat::Refuse);
            return;
        case QKeychain::OtherError:
            break;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            suite(Etat::SansTrousseau);
            return;
        }
        const QDBusMessage question = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        auto* attente = new QDBusPendingCallWatcher(bus.asyncCall(question));
        QObject::connect(attente, &QDBusPendingCallWatcher::finished, attente,
                         [suite = std::move(suite)](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             const QDBusPendingReply<QStringList> reponse = *w;
                             const QStringList noms =
                                 reponse.isError() ? QStringList() : reponse.value();
                             const bool present =
                                 noms.contains(QStringLiteral("org.freedesktop.secrets")) ||
                                 noms.contains(QStringLiteral("org.kde.kwalletd5")) ||
                                 noms.contains(QStringLiteral("org.kde.kwalletd6"));
                             suite(present ? Etat::Refuse : Etat::SansTrousseau);
                         });
    }
};
