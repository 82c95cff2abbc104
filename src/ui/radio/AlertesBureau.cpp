/*
 * Turns a received spot into at most one alert, and keeps the spot so that the operator can take
 * it later from that alert. The decision object rules first; a spot let through goes to the
 * desktop's notifications, whose answer brings the id the spot is filed under. With no module, or
 * an id of 0, the same text and spot go to the tray, or failing that out as a line. An action on a
 * notification finds its spot again by id and emits it.
 */
#include "ui/radio/AlertesBureau.h"

#include "core/platform/Modules.h"
#include "core/radio/TextesRadio.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

const QString kCleAction = QStringLiteral("prendre");

// A notification service that never says one closed cannot make the table grow past this.
constexpr qsizetype MontreesMax = 200;

} // namespace

AlertesBureau::AlertesBureau(EtatProgramme& etat, Services& services, QObject* parent)
    : QObject(parent), m_etat(etat), m_services(services)
{
}

AlertesBureau::~AlertesBureau()
{
    // Before the table its answers fill: none comes once the client is gone.
    m_notifications.reset();
}

NotificationsBureau* AlertesBureau::notifications()
{
    if (m_notifications)
        return m_notifications.get();
    QString erreur;
    const auto creation =
        Modules::creation<NotificationsBureau::Creation>(NotificationsBureau::Module, &erreur);
    // Nothing is kept of a failed load, so the next alert asks for the module again.
    if (!creation)
        return nullptr;
    m_notifications.reset(creation());
    m_notifications->surAction([this](quint32 id, const QString& cle) {
        const auto montree = m_montrees.constFind(id);
        // An id no longer in the table, as after it was emptied at its limit, takes nothing.
        if (cle != kCleAction || montree == m_montrees.cend())
            return;
        // A copy: taking the spot may bring in new spots, and alerts, that change the table.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const LigneSpot::Choix choix = *montree;
        emit prise(choix);
    });
    return m_notifications.get();
}

void AlertesBureau::spot(const LigneSpot::Spot& spot, const QString& nomEglise,
                         StatutsSpots::Statut statut)
{
    // The settings are read for each spot, so a change counts from the next one.
    const Reglages& reglages = m_services.reglages;
    AlertesSpots::Options options;
    options.nouvellesEglises = reglages.alerteNouvellesEglises();
    options.nouvellesBandes = reglages.alerteNouvellesBandes();
    options.son = reglages.alerteSon();
    if (!m_decision.alerte(spot, statut, options, m_services.horloge.nowUtc()))
        return;
    const AlertesSpots::Texte texte = AlertesSpots::texte(m_etat.Langue, spot, nomEglise, statut);
    const LigneSpot::Choix choix{spot.indicatif, spot.reference, nomEglise,
                                 spot.bande,     spot.mode,      spot.kHz};
    NotificationsBureau* bureau = notifications();
    if (!bureau) {
        ailleurs(texte, choix);
        return;
    }
    NotificationsBureau::Avis avis;
    avis.titre = texte.titre;
    avis.corps = texte.corps;
    avis.cleAction = kCleAction;
    avis.libelleAction = traduitOuFrancais(m_etat.Langue, TextesRadio::PrendreSpot);
    avis.son = options.son;
    // The text and the spot are captured by copy, so the answer can still use them after this
    // method has returned.
    bureau->montre(avis, [this, texte, choix](quint32 id, const QString&) {
        if (id == 0) {
            ailleurs(texte, choix);
            return;
        }
        // At 200 entries the whole table is emptied before the new one goes in: the actions of
        // earlier notifications then do nothing.
        if (m_montrees.size() >= MontreesMax)
            m_montrees.clear();
        m_montrees.insert(id, choix);
        m_voie = Voie::Bureau;
    });
}

void AlertesBureau::ailleurs(const AlertesSpots::Texte& texte, const LigneSpot::Choix& choix)
{
    if (QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        if (!m_plateau) {
            m_plateau = new QSystemTrayIcon(
                QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation), this);
            m_plateau->setToolTip(QStringLiteral("ZEP_TKVL"));
            // A click on the message takes its spot, as the notification's action does.
            connect(m_plateau, &QSystemTrayIcon::messageClicked, this,
                    [this] { emit prise(m_dernierAuPlateau); });
            m_plateau->show();
        }
        // The tray's click signal does not say which message was clicked, so only the latest spot
        // is kept: after two messages, a click takes the second.
        m_dernierAuPlateau = choix;
        m_plateau->showMessage(texte.titre, texte.corps, QSystemTrayIcon::Information, 15000);
        m_voie = Voie::Plateau;
        return;
    }
    m_voie = Voie::Ligne;
    // replace() changes the string in place, hence the copy; a body of two lines "A" and "B" reads
    // "A, B".
    QString corps = texte.corps;
    emit ligne(traduitOuFrancais(m_etat.Langue, TextesRadio::LigneAlerte, texte.titre,
                                 corps.replace(u'\n', QStringLiteral(", "))));
}
