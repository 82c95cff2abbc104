#pragma once

#include "core/languages/Langue.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// The contacted churches, one line per QSO in order of reference, with the number of QSOs and
// of confirmed ones; the list can be saved beside the log or printed. Filled once, when opened.
class Aff_Contacte final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Aff_Contacte)

public:
    Aff_Contacte(EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    void Enregistrer_Click();
    void Imprimer_Click();

private:
    void construit();
    void appliqueTextes(Langues::Langue langue);
    void remplit();
    void signale(const QString& texte, bool echec = false);

    EtatProgramme& m_etat;
    Services& m_services;
    QStringList m_lignes;
    QListWidget* Liste_TKVL_Contacte = nullptr;
    QLabel* Compt_C = nullptr;
    QLabel* Compt_V = nullptr;
    QPushButton* Enregistrer = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Quitter = nullptr;
};
