#pragma once

#include "core/awards/EglisesParBande.h"
#include "core/languages/Langue.h"
#include "core/station/EtatProgramme.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ModeleEglisesBande;
class FiltreEglisesBande;

// Every church of the reference list band by band, in a sortable table with a filter on the
// state, a search on reference, name or place, and the totals of the rows shown. A double click
// on a row asks for that church's latest QSO to be selected in the main list; "Voir sur la carte"
// asks for the map, on the church of the row selected.
class FenetreEglisesBande final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FenetreEglisesBande)

public:
    using Selection = std::function<void(const QString& reference)>;

    FenetreEglisesBande(const EtatProgramme& etat, EglisesParBande::Tableau tableau,
                        Selection selection, QWidget* parent = nullptr, Selection carte = {});
    ~FenetreEglisesBande() override;

    // Opens the window computed afresh from the log's churches, or brings the open one to the
    // front.
    static FenetreEglisesBande* montre(const EtatProgramme& etat, const QString& repertoire,
                                       const TableEglises& eglises, const QStringList& bandes,
                                       Selection selection, QWidget* parent, Selection carte = {});

private:
    void filtre();

    Langues::Langue m_langue = Langues::Inconnue;
    EglisesParBande::Tableau m_tableau;
    ModeleEglisesBande* m_modele = nullptr;
    FiltreEglisesBande* m_filtre = nullptr;
    QComboBox* Filtre_B = nullptr;
    QLineEdit* Recherche_B = nullptr;
    QTableView* Table_B = nullptr;
    QLabel* Totaux_B = nullptr;
    QPushButton* Voir_Carte = nullptr; // without a map to ask for, none
};
