#pragma once

#include "core/annuaire/Annuaire.h"
#include "references/ServeurHttp.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrlQuery>
#include <functional>

// A callbook on 127.0.0.1 that answers as HamQTH or QRZ.com do: a login hands out a session
// key, a look-up needs a valid one. Each connection gets one answer, then is closed; a silent
// server reads the requests and never answers (its connections stay open until it goes).
class ServeurAnnuaire final
{
public:
    explicit ServeurAnnuaire(Annuaire::Service service) : m_service(service)
    {
        m_http.parRequete = [this](const QByteArray& cible) { return repondA(cible); };
    }

    [[nodiscard]] QUrl adresse() const { return QUrl(m_http.adresse() + QStringLiteral("/xml")); }

    // The accounts, by user name: their passwords.
    QHash<QString, QString> comptes;
    // The callsigns known, each with the XML of its fields.
    QHash<QString, QByteArray> fiches;
    bool muet = false;
    // The next look-ups with a valid key are told the session has expired, the key dropped.
    int expirations = 0;

    // Answers sent in place of the service's, one a request, the first first: each is made from
    // the request's target (its path and query).
    QList<std::function<ServeurHttp::Reponse(const QByteArray& cible)>> detours;

    int connexions = 0; // login requests received
    int recherches = 0; // look-up requests received
    QList<QUrlQuery> requetes;
    QSet<QString> sessions; // the keys handed out and still valid

private:
    [[nodiscard]] bool qrz() const { return m_service == Annuaire::Service::Qrz; }

    [[nodiscard]] QByteArray enveloppe(const QByteArray& contenu) const
    {
        return qrz() ? "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<QRZDatabase version=\"1.34\" "
                       "xmlns=\"http://xmldata.qrz.com\">" +
                           contenu + "</QRZDatabase>\n"
                     : "<?xml version=\"1.0\"?>\n<HamQTH version=\"2.8\" "
                       "xmlns=\"https://www.hamqth.com\">" +
                           contenu + "</HamQTH>\n";
    }

    [[nodiscard]] QByteArray erreur(const QByteArray& texte) const
    {
        return enveloppe(qrz() ? "<Session><Error>" + texte + "</Error></Session>"
                               : "<session><error>" + texte + "</error></session>");
    }

    QByteArray reponse(const QUrlQuery& q)
    {
        const QString utilisateur = q.queryItemValue(
            qrz() ? QStringLiteral("username") : QStringLiteral("u"), QUrl::FullyDecoded);
        if (!utilisateur.isEmpty()) {
            ++connexions;
            const QString motDePasse = q.queryItemValue(
                qrz() ? QStringLiteral("password") : QStringLiteral("p"), QUrl::FullyDecoded);
            if (!comptes.contains(utilisateur) || comptes.value(utilisateur) != motDePasse)
                return erreur(qrz() ? "Username/password incorrect "
                                    : "Wrong user name or password");
            const QString cle =
                QStringLiteral("cle%1x%2").arg(m_service == Annuaire::Service::Qrz).arg(connexions);
            sessions.insert(cle);
            return enveloppe(qrz() ? "<Session><Key>" + cle.toUtf8() +
                                         "</Key><Count>1</Count><GMTime>Mon Jan  4 10:00:00 "
                                         "2027</GMTime></Session>"
                                   : "<session><session_id>" + cle.toUtf8() +
                                         "</session_id></session>");
        }
        ++recherches;
        const QString cle = q.queryItemValue(qrz() ? QStringLiteral("s") : QStringLiteral("id"),
                                             QUrl::FullyDecoded);
        if (!sessions.contains(cle))
            return erreur(qrz() ? "Invalid session key" : "Session does not exist or expired");
        if (expirations > 0) {
            --expirations;
            sessions.remove(cle);
            return erreur(qrz() ? "Session Timeout" : "Session does not exist or expired");
        }
        const QString indicatif =
            q.queryItemValue(QStringLiteral("callsign"), QUrl::FullyDecoded).toUpper();
        const auto fiche = fiches.constFind(indicatif);
        if (fiche == fiches.cend())
            return qrz() ? enveloppe("<Session><Error>Not found: " + indicatif.toUtf8() +
                                     "</Error><Key>" + cle.toUtf8() + "</Key></Session>")
                         : erreur("Callsign not found");
        return enveloppe(qrz() ? "<Callsign><call>" + indicatif.toUtf8() + "</call>" + *fiche +
                                     "</Callsign><Session><Key>" + cle.toUtf8() + "</Key></Session>"
                               : "<search><callsign>" + indicatif.toUtf8() + "</callsign>" +
                                     *fiche + "</search>");
    }

    // One answer a request, from the head the HTTP server read.
    ServeurHttp::Reponse repondA(const QByteArray& cible)
    {
        const QUrlQuery requete(QUrl(QString::fromLatin1(cible)));
        requetes.append(requete);
        if (!detours.isEmpty())
            return detours.takeFirst()(cible);
        // A silent server counts the request and never answers it.
        const QByteArray corps = reponse(requete);
        return {"200 OK", "text/xml; charset=utf-8", corps,
                muet ? ServeurHttp::Comportement::Muet : ServeurHttp::Comportement::Repond};
    }

    Annuaire::Service m_service;
    ServeurHttp m_http;
};
