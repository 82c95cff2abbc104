#pragma once

#include "core/radio/AlertesSpots.h"
#include "core/radio/LigneSpot.h"
#include "core/radio/NotificationsBureau.h"

#include <QHash>
#include <QObject>
#include <memory>

class QSystemTrayIcon;
struct EtatProgramme;
struct Services;

// The alerts of the spots: a spot still needed, as the operator's settings and the rate limit
// let it through, is told by a notification of the desktop, whose action takes the spot as a
// double click does. Without the desktop's service, a message of the system tray; without a
// tray, a line for the spots page. Never a message box: an alert never stops the operator.
class AlertesBureau final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AlertesBureau)

public:
    AlertesBureau(EtatProgramme& etat, Services& services, QObject* parent = nullptr);
    ~AlertesBureau() override;

    // A spot received, with its church's name and its status.
    void spot(const LigneSpot::Spot& spot, const QString& nomEglise, StatutsSpots::Statut statut);

    // Where the alerts went last.
    enum class Voie
    {
        Aucune,
        Bureau,  // the desktop's notification service
        Plateau, // the system tray
        Ligne,   // a line of the spots page
    };
    [[nodiscard]] Voie voie() const { return m_voie; }

signals:
    // The operator chose an alert's action: take this spot.
    void prise(const LigneSpot::Choix& choix);
    // An alert the desktop could not show, as a line of text.
    void ligne(const QString& texte);

private:
    void ailleurs(const AlertesSpots::Texte& texte, const LigneSpot::Choix& choix);
    // The desktop's notifications, the module loaded at the first alert; null without it.
    NotificationsBureau* notifications();

    EtatProgramme& m_etat;
    Services& m_services;
    AlertesSpots m_decision;
    std::unique_ptr<NotificationsBureau> m_notifications;
    QHash<quint32, LigneSpot::Choix> m_montrees; // each notification shown, its spot
    QSystemTrayIcon* m_plateau = nullptr;
    LigneSpot::Choix m_dernierAuPlateau;
    Voie m_voie = Voie::Aucune;
};
