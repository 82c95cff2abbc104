#pragma once

#include "core/log/LignesLog.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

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
    [[nodiscard]] QStringList items() const;

    EtatProgramme& m_etat;
    Services& m_services;
    // The log's lines of the moment it opened, and the order of their items in the list: the
    // items themselves are made for the rows shown, and whole to save or print.
    LignesLog m_lignes;
    std::shared_ptr<const std::vector<qsizetype>> m_ordre;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ListeQso* Liste_TKVL_Contacte = nullptr;
    QPushButton* Enregistrer = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Quitter = nullptr;
};
