#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>

class QNetworkReply;

// Fetches one URL afresh (never from a cache), through the system's proxy, with the program's
// agent name. It gives up after a time without any progress and can be cancelled; while it
// runs, the event loop goes on, so the windows keep repainting.
class Download final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Download)

public:
    static constexpr std::chrono::milliseconds DelaiParDefaut{30000};

    enum class Issue
    {
        EnCours,
        Recu,           // status 200, body complete
        PasDeConnexion, // no answer at all: no server, refused, closed before any status
        DelaiDepasse,   // nothing moved for the whole delay
        Annule,
        StatutHttp, // the server answered with another status
        Interrompu, // status 200, then the body stopped short
    };

    struct Resultat
    {
        Issue issue = Issue::EnCours;
        int statutHttp = 0;
        QByteArray corps;
    };

    explicit Download(QObject* parent = nullptr);
    ~Download() override;

    // The time without progress after which the download is given up.
    void setDelai(std::chrono::milliseconds delai);

    void lance(const QUrl& url);
    void annule();

    [[nodiscard]] bool fini() const { return m_resultat.issue != Issue::EnCours; }
    [[nodiscard]] const Resultat& resultat() const { return m_resultat; }

    // Runs the event loop until the download has ended.
    const Resultat& attends();

    [[nodiscard]] static QString agent();

signals:
    void progression(qint64 recus, qint64 total);
    void termine();

private:
    void lit();
    void finit();

    QNetworkAccessManager m_reseau;
    QPointer<QNetworkReply> m_reponse;
    QTimer m_minuterie;
    Resultat m_resultat;
    bool m_annule = false;
    bool m_delaiDepasse = false;
};
