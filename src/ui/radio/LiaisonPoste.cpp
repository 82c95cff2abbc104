#include "ui/radio/LiaisonPoste.h"

#include "core/radio/CorrespondancePoste.h"
#include "core/radio/Poste.h"
#include "core/radio/TextesRadio.h"
#include "ui/log/SaisieQso.h"
#include "ui/platform/Controles.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {
// Room of a given size, as a menu bar's corner reserves it.
class Place final : public QWidget
{
public:
    using QWidget::QWidget;
    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }
};
} // namespace

LiaisonPoste::LiaisonPoste(Poste& poste, SaisieQso& saisie, EtatProgramme& etat, Services& services,
                           QMainWindow* fenetre)
    : QObject(fenetre), m_poste(poste), m_saisie(saisie), m_etat(etat), m_services(services),
      m_fenetre(fenetre)
{
    // Beside the menus, so that the entry area keeps its place; hidden until a rig is used. The
    // menu bar keeps the room for it in its corner, but the line itself belongs to the window,
    // laid over that room: what sits in the menu bar's corner is not published to a screen
    // reader.
    m_place = new Place(fenetre->menuBar());
    m_place->setVisible(false);
    fenetre->menuBar()->setCornerWidget(m_place, Qt::TopRightCorner);
    m_place->installEventFilter(this);
    m_ligne = Plateforme::controle<QLabel>("Ligne_Poste", fenetre);
    m_ligne->setContentsMargins(8, 0, 8, 0);
    m_ligne->setVisible(false);

    connect(&m_poste, &Poste::frequenceLue, this, &LiaisonPoste::frequenceLue);
    connect(&m_poste, &Poste::modeLu, this, &LiaisonPoste::modeLu);
    connect(&m_poste, &Poste::etatChange, this, [this] {
        if (m_poste.etat() != Poste::Etat::Connecte) {
            // After a reconnection the rig's first reading is set again, whatever it is.
            m_bande.clear();
            m_mode.clear();
        }
        montreEtat();
    });
}

void LiaisonPoste::appliqueReglages()
{
    const QString& indicatif = m_etat.Indicatif_Station;
    const Reglages& reglages = m_services.reglages;
    if (reglages.posteAuDemarrage(indicatif))
        m_poste.connecte(reglages.hotePoste(indicatif), reglages.portPoste(indicatif));
}

QString LiaisonPoste::texteEtat() const
{
    return TextesRadio::etat(m_etat.Langue, m_poste);
}

void LiaisonPoste::frequenceLue(qint64 hertz)
{
    // A frequency outside every band leaves the band as it is; the state line tells it.
    const QString bande = CorrespondancePoste::bande(hertz);
    if (!bande.isEmpty() && bande != m_bande) {
        m_bande = bande;
        m_saisie.regleDepuisPoste(bande, {});
    }
    montreEtat();
}

void LiaisonPoste::modeLu(const QString& modePoste)
{
    const QString mode = CorrespondancePoste::mode(modePoste);
    if (!mode.isEmpty() && mode != m_mode) {
        m_mode = mode;
        m_saisie.regleDepuisPoste({}, mode);
    }
    montreEtat();
}

void LiaisonPoste::montreEtat()
{
    // A few words always fit beside the menus; the whole state, the address and the system's
    // reason with it, is in the tooltip, for a screen reader and in the rig window.
    const QString texte = texteEtat();
    const QString court = TextesRadio::etatCourt(m_etat.Langue, m_poste);
    if (m_ligne->text() == court && m_ligne->toolTip() == texte)
        return;
    m_ligne->setText(court);
    m_ligne->setToolTip(texte);
    m_ligne->setAccessibleDescription(texte);
    if (const QSize taille(m_ligne->sizeHint().width(), m_fenetre->menuBar()->height());
        m_place->size() != taille || !m_place->isVisible()) {
        m_place->setFixedSize(taille);
        // The menu bar lays its corner out again when it is given anew.
        m_fenetre->menuBar()->setCornerWidget(m_place, Qt::TopRightCorner);
        m_place->setVisible(true);
    }
    placeLigne();
    emit texteEtatChange(texte);
}

bool LiaisonPoste::eventFilter(QObject* cible, QEvent* evenement)
{
    if (cible == m_place &&
        (evenement->type() == QEvent::Move || evenement->type() == QEvent::Resize ||
         evenement->type() == QEvent::Show || evenement->type() == QEvent::Hide))
        placeLigne();
    return QObject::eventFilter(cible, evenement);
}

void LiaisonPoste::placeLigne()
{
    m_ligne->setVisible(!m_place->isHidden());
    m_ligne->setGeometry(QRect(m_place->mapTo(m_fenetre, QPoint(0, 0)), m_place->size()));
    m_ligne->raise();
}
