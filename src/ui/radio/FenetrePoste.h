#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QDialog>

class LiaisonPoste;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The rig window: where the rig daemon listens, whether the program connects to it at start,
// and a state line that follows the rig live. Connect and Disconnect act at once on the address
// shown; OK stores the address and the tick for the station, Cancel (or Escape) stores nothing.
class FenetrePoste final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FenetrePoste)

public:
    FenetrePoste(EtatProgramme& etat, Services& services, LiaisonPoste& liaison,
                 QWidget* parent = nullptr);

    void accept() override;

private:
    void construit();
    void verifie();
    void montreEtat(const QString& texte);

    EtatProgramme& m_etat;
    Services& m_services;
    LiaisonPoste& m_liaison;
    QLineEdit* Hote_Poste = nullptr;
    QSpinBox* Port_Poste = nullptr;
    QCheckBox* Connexion_Demarrage = nullptr;
    QLabel* Etat_Poste = nullptr;
    QPushButton* Connecte_Poste = nullptr;
    QPushButton* Deconnecte_Poste = nullptr;
    QDialogButtonBox* Boutons = nullptr;
};
