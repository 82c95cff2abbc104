#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QStringList>
#include <QWidget>

class ListeQso;
class QLabel;
class QPushButton;

// Every QSO of the log in the order of their references, under a title naming the award level;
// the list can be saved as a text file of the data folder, or printed. Filled once, when it
// opens, from the log of that moment.
class Liste_Dip_TKVL final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Liste_Dip_TKVL)

public:
    Liste_Dip_TKVL(EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    // Opens the window, or brings the open one to the front without filling it again.
    static Liste_Dip_TKVL* montre(EtatProgramme& etat, Services& services, QWidget* parent);

    void Enregistrer_Click();
    void Imprimer_Click();

private:
    void construit();
    void remplit();

    EtatProgramme& m_etat;
    Services& m_services;
    QStringList m_items;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ListeQso* Liste_TKVL_Contacte = nullptr;
    QPushButton* Enregistrer = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Quitter = nullptr;
};
