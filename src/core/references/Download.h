#pragma once

#include "core/platform/Reseau.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>

// Fetches one URL afresh (never from a cache), through the system's proxy, with the program's
// agent name. It gives up after a time without any progress, after an overall deadline however
// the bytes trickle in, and past a size; it follows a redirect only on the same host, and can
// be cancelled. While it runs, the event loop goes on, so the windows keep repainting.
class Download final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Download)

public:
    static constexpr std::chrono::milliseconds DelaiParDefaut{30000};
    // Redirects followed at most: a server that sends the download from page to page past them
    // is going round in circles.
    static constexpr int RedirectionsMax = 10;

    struct Limites
    {
        std::chrono::milliseconds silence = DelaiParDefaut; // without any progress
        std::chrono::milliseconds duree{120000};            // from start to end
        qint64 tailleMax = qint64(20) * 1024 * 1024;        // bytes of the body
    };

    enum class Issue
    {
        EnCours,
        Recu,           // status 200, body complete
        PasDeConnexion, // no answer at all: no server, refused, closed before any status, or
                        // no network module to reach one
        DelaiDepasse,   // nothing moved for the whole delay
        Annule,
        StatutHttp,         // the server answered with another status
        Interrompu,         // status 200, then the body stopped short
        DureeDepassee,      // the overall deadline passed, bytes still coming
        TropGros,           // the body is larger than allowed
        Redirige,           // sent to another host
        TropDeRedirections, // sent from page to page past RedirectionsMax
        Ecriture,           // the receiver refused the bytes
    };

    struct Resultat
    {
        Issue issue = Issue::EnCours;
        int statutHttp = 0;
        QByteArray corps; // empty when the bytes went to a receiver
    };

    explicit Download(QObject* parent = nullptr);
    ~Download() override;

    // The time without progress after which the download is given up.
    void setDelai(std::chrono::milliseconds delai);
    void setLimites(const Limites& limites);
    // Bytes go to the receiver as they come instead of into the result; a receiver that
    // returns false ends the download (Issue::Ecriture).
    void setReceveur(std::function<bool(QByteArrayView)> receveur);

    void lance(const QUrl& url);
    void annule();

    [[nodiscard]] bool fini() const { return m_resultat.issue != Issue::EnCours; }
    [[nodiscard]] const Resultat& resultat() const { return m_resultat; }

    // Runs the event loop until the download has ended.
    const Resultat& attends();

signals:
    void progression(qint64 recus, qint64 total);
    void termine();

private:
    void lit();
    void finit();
    void arrete(Issue raison);

    std::unique_ptr<Reseau::Acces> m_reseau; // made at the first download
    std::unique_ptr<Reseau::Reponse> m_reponse;
    // The answer that ended last, kept until the next one ends: it ends from within its own
    // events, so it cannot go then.
    std::unique_ptr<Reseau::Reponse> m_finie;
    QTimer m_minuterie;
    QTimer m_echeance;
    Limites m_limites;
    std::function<bool(QByteArrayView)> m_receveur;
    qint64 m_recus = 0;
    int m_redirections = 0;
    QString m_hote;
    Resultat m_resultat;
    // Why the download was stopped before its end, if it was.
    Issue m_arret = Issue::EnCours;
};
