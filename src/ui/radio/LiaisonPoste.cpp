#include "ui/radio/LiaisonPoste.h"

#include "core/radio/CorrespondancePoste.h"
#include "core/radio/Poste.h"
#include "core/radio/TextesRadio.h"
#include "ui/log/SaisieQso.h"
#include "ui/platform/Plateforme.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

LiaisonPoste::LiaisonPoste(Poste& poste, SaisieQso& saisie, EtatProgramme& etat, Services& services,
                           QMainWindow* fenetre)
    : QObject(fenetre), m_poste(poste), m_saisie(saisie), m_etat(etat), m_services(services)
{
    // Beside the menus, so that the entry area keeps its place; hidden until a rig is used.
    m_ligne = Plateforme::controle<QLabel>("Ligne_Poste", fenetre->menuBar());
    m_ligne->setContentsMargins(8, 0, 8, 0);
    m_ligne->setVisible(false);
    fenetre->menuBar()->setCornerWidget(m_ligne, Qt::TopRightCorner);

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
    const QString texte = texteEtat();
    if (m_ligne->text() == texte)
        return;
    m_ligne->setText(texte);
    m_ligne->setVisible(true);
    emit texteEtatChange(texte);
}
