#include "ui/log/RechercheAnnuaire.h"

#include "core/platform/Trousseau.h"
#include "core/station/Reglages.h"
#include "ui/platform/Dialogues.h"

#include <QDir>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

using TextesAnnuaire::Ligne;

namespace {
// How long a look-up waits for the keyring, as for the service.
constexpr int kAttenteTrousseauMs = 3000;
} // namespace

RechercheAnnuaire::RechercheAnnuaire(Reglages& reglages, Dialogues& dialogues,
                                     const EtatProgramme& etat, const QString& repertoire,
                                     QWidget* fenetre, Annuaire::Client::FabriqueAcces acces)
    : QObject(fenetre), m_reglages(reglages), m_dialogues(dialogues), m_etat(etat),
      m_fenetre(fenetre), m_client(fichierCache(repertoire), std::move(acces))
{
}

RechercheAnnuaire::~RechercheAnnuaire() = default;

QString RechercheAnnuaire::fichierCache(const QString& repertoire)
{
    return QDir(repertoire).filePath(QStringLiteral("Annuaire.cache"));
}

QString RechercheAnnuaire::cle(Annuaire::Service service, const QString& utilisateur)
{
    return Annuaire::nom(service) + u':' + utilisateur;
}

Annuaire::Compte RechercheAnnuaire::compteDesReglages() const
{
    Annuaire::Compte compte;
    compte.service = Annuaire::depuisNom(m_reglages.serviceAnnuaire());
    compte.utilisateur = m_reglages.utilisateurAnnuaire().trimmed();
    compte.adresse = QUrl(m_reglages.adresseAnnuaire().trimmed());
    return compte;
}

void RechercheAnnuaire::dit(const QString& indicatif, Ligne ligne, const Annuaire::Fiche& fiche)
{
    emit this->ligne(indicatif,
                     TextesAnnuaire::ligne(m_etat.Langue, compteDesReglages().service, ligne,
                                           indicatif, fiche.ville, fiche.locator));
}

void RechercheAnnuaire::pourCompte(const QString& cleCompte)
{
    if (cleCompte == m_cle)
        return;
    // Another account: nothing known of the password is its, and its box may be shown.
    m_cle = cleCompte;
    m_motDePasse.reset();
    m_trousseau.reset();
    m_apresLecture.clear();
    m_demande = false;
}

void RechercheAnnuaire::litTrousseau(std::function<void()> ensuite)
{
    m_apresLecture.append(std::move(ensuite));
    if (m_apresLecture.size() > 1)
        return; // the reading under way answers them all
    QPointer<RechercheAnnuaire> moi(this);
    const QString cleCompte = m_cle;
    Trousseau::lit(cleCompte, [moi, cleCompte](Trousseau::Etat etat, const QString& mot) {
        if (!moi || moi->m_cle != cleCompte || moi->m_apresLecture.isEmpty())
            return;
        moi->m_trousseau = etat;
        // A password typed meanwhile in the preferences is the newer one.
        if (etat == Trousseau::Etat::Ok && !moi->m_motDePasse)
            moi->m_motDePasse = mot;
        const QList<std::function<void()>> suites = std::exchange(moi->m_apresLecture, {});
        for (const auto& suite : suites)
            suite();
    });
}

void RechercheAnnuaire::prepare()
{
    const Annuaire::Compte compte = compteDesReglages();
    if (compte.service == Annuaire::Service::Aucun || compte.utilisateur.isEmpty())
        return;
    pourCompte(cle(compte.service, compte.utilisateur));
    if (m_motDePasse)
        return;
    auto demande = [this] {
        if (m_motDePasse || m_trousseau != Trousseau::Etat::SansTrousseau || m_demande)
            return;
        // Once in the run for the account: the answer, or a cancel, holds until it ends.
        m_demande = true;
        const Annuaire::Compte c = compteDesReglages();
        const QString mot = m_dialogues.motDePasse(
            m_fenetre, TextesAnnuaire::demandeMotDePasse(m_etat.Langue, c.service, c.utilisateur));
        if (!mot.isEmpty())
            m_motDePasse = mot;
    };
    if (m_trousseau)
        demande();
    else
        litTrousseau(demande);
}

void RechercheAnnuaire::cherche(const QString& indicatif)
{
    abandonne();
    const Annuaire::Compte compte = compteDesReglages();
    if (compte.service == Annuaire::Service::Aucun)
        return;
    if (compte.utilisateur.isEmpty()) {
        dit(indicatif, Ligne::SansCompte);
        return;
    }
    pourCompte(cle(compte.service, compte.utilisateur));
    if (m_motDePasse || m_trousseau) {
        apresTrousseau(indicatif);
        return;
    }
    dit(indicatif, Ligne::Recherche);
    const quint64 generation = m_generation;
    litTrousseau([this, generation, indicatif] {
        // The operator has typed another callsign meanwhile: what was read serves the next.
        if (generation == m_generation)
            apresTrousseau(indicatif);
    });
    // A locked keyring waits for the desktop's own prompt, as long as the operator leaves it:
    // the look-up gives up on the same delay as on the service, the reading going on for the
    // next one.
    QTimer::singleShot(kAttenteTrousseauMs, this, [this, generation, indicatif] {
        if (generation == m_generation && !m_apresLecture.isEmpty()) {
            ++m_generation;
            dit(indicatif, Ligne::TrousseauRefuse);
        }
    });
}

void RechercheAnnuaire::apresTrousseau(const QString& indicatif)
{
    // No box here: the operator is typing a QSO.
    if (m_motDePasse)
        lance(indicatif);
    else
        dit(indicatif, m_trousseau == Trousseau::Etat::Refuse ? Ligne::TrousseauRefuse
                                                              : Ligne::SansMotDePasse);
}

void RechercheAnnuaire::lance(const QString& indicatif)
{
    Annuaire::Compte compte = compteDesReglages();
    compte.motDePasse = *m_motDePasse;
    m_client.regle(compte);
    dit(indicatif, Ligne::Recherche);
    m_client.cherche(indicatif, [this, indicatif](const Annuaire::Resultat& r) {
        switch (r.etat) {
        case Annuaire::Etat::Trouve:
            dit(indicatif, Ligne::Trouve, r.fiche);
            emit trouve(indicatif, r.fiche);
            return;
        case Annuaire::Etat::Inconnu:
            dit(indicatif, Ligne::Inconnu);
            return;
        case Annuaire::Etat::MotDePasseRefuse:
            // Kept as it is: the keyring would give the same one back. The operator types
            // another in the preferences.
            dit(indicatif, Ligne::MotDePasseRefuse);
            return;
        case Annuaire::Etat::Injoignable:
            dit(indicatif, Ligne::Injoignable);
            return;
        case Annuaire::Etat::SansCompte:
            dit(indicatif, Ligne::SansMotDePasse);
            return;
        }
    });
}

void RechercheAnnuaire::abandonne()
{
    ++m_generation;
    m_client.abandonne();
}

void RechercheAnnuaire::compteChange(const QString& motDePasse)
{
    abandonne();
    const Annuaire::Compte compte = compteDesReglages();
    if (compte.service == Annuaire::Service::Aucun || compte.utilisateur.isEmpty())
        return;
    const QString cleCompte = cle(compte.service, compte.utilisateur);
    pourCompte(cleCompte);
    if (motDePasse.isEmpty())
        return;
    m_motDePasse = motDePasse;
    QPointer<RechercheAnnuaire> moi(this);
    Trousseau::ecrit(cleCompte, motDePasse, [moi](Trousseau::Etat etat) {
        if (!moi)
            return;
        if (etat == Trousseau::Etat::SansTrousseau) {
            moi->dit(QString(), Ligne::SessionSeulement);
        } else if (etat == Trousseau::Etat::Refuse) {
            moi->dit(QString(), Ligne::TrousseauRefuse);
        }
    });
}
