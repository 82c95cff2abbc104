#pragma once

#include "core/languages/Langue.h"
#include "core/reports/RechercheQso.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QDialog>
#include <functional>

class ListeQso;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// Finds QSOs of the main list by callsign, reference or departement; a double click on a
// result selects that QSO in the main list and closes the window.
class Recherche_Indicatif final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Recherche_Indicatif)

public:
    // liste: the main list searched; selectionne: selects one of its rows as a click would.
    Recherche_Indicatif(EtatProgramme& etat, Services& services, const ListeQso& liste,
                        std::function<void(int)> selectionne, QWidget* parent = nullptr);

    void Recherche_QSO();

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;

private:
    void construit();
    void appliqueTextes(Langues::Langue langue);
    [[nodiscard]] RechercheQso::Mode mode() const;
    [[nodiscard]] QLineEdit* champ(RechercheQso::Mode m) const;
    [[nodiscard]] QStringList lignesListe() const;
    void entree(QLineEdit* champ);
    void signale(RechercheQso::Message m);
    void QSO_Effectues_DblClick();

    EtatProgramme& m_etat;
    Services& m_services;
    const ListeQso& m_liste;
    std::function<void(int)> m_selectionne;
    QButtonGroup* Option1 = nullptr;
    QLineEdit* Indica = nullptr;
    QLineEdit* Data = nullptr;
    QLineEdit* Depa = nullptr;
    QListWidget* QSO_Effectues = nullptr;
    QWidget* Label13 = nullptr;
    // The mode of the lines shown, whose columns the heading follows.
    RechercheQso::Mode m_modeResultats = RechercheQso::Mode::Indicatif;
};
