#pragma once

#include "core/languages/Langue.h"
#include "core/preferences/AdresseServeur.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The servers the program reads from: the reference list's, the cluster's web host and the
// map's tile server, each checked as it is typed by the rule its reader applies; which spots
// are alerted on the desktop; and the callbook a new callsign is looked up in, with the
// operator's account there. OK stores the values that changed, Cancel (or Escape) none. The
// password field never shows a password kept: one typed there goes to the system's keyring,
// never to the settings.
class Preferences final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Preferences)

public:
    Preferences(EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    void accept() override;

private:
    struct Champ
    {
        QLineEdit* saisie = nullptr;
        QLabel* erreur = nullptr;
        AdresseServeur::Verification (*verifie)(const QString&) = nullptr;
        QString initial;
    };

    void construit();
    void appliqueTextes(Langues::Langue langue);
    // Shows what is wrong under each field and allows OK only when nothing is.
    void verifie();
    void construitAnnuaire(QLayout* page);

    EtatProgramme& m_etat;
    Services& m_services;
    Champ m_liste;
    Champ m_cluster;
    Champ m_tuiles;
    QCheckBox* Alerte_Eglises = nullptr;
    QCheckBox* Alerte_Bandes = nullptr;
    QCheckBox* Alerte_Son = nullptr;
    QComboBox* Service_Annuaire = nullptr;
    QLineEdit* Utilisateur_Annuaire = nullptr;
    QLineEdit* MotDePasse_Annuaire = nullptr;
    QDialogButtonBox* Boutons = nullptr;
};
