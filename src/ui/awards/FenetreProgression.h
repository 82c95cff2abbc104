#pragma once

#include "core/awards/Progression.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QWidget>
#include <array>

class Graphique;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The station's progress as charts, one a page: the distinct churches worked and confirmed over
// time (all bands or one), the QSOs with each award level and the day it was reached, the QSOs
// by band and by mode. The series come from the core (Progression), computed again when the
// log changes; the charts are drawn by the tkvl_graphiques module, loaded when the window first
// opens. Each chart is saved as PNG or SVG, or printed.
class FenetreProgression final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FenetreProgression)

public:
    enum Page
    {
        Eglises,
        Niveaux,
        Bandes,
        Modes,
        NombrePages
    };

    FenetreProgression(const EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    // Opens the window, or brings the open one to the front.
    static FenetreProgression* montre(const EtatProgramme& etat, Services& services,
                                      QWidget* parent);

    [[nodiscard]] const Progression::Series& series() const { return m_series; }
    // The chart of a page; null when the module could not be loaded.
    [[nodiscard]] Graphique* graphique(Page page) const { return m_graphiques.at(page); }

    // A count over time as a chart draws it: x the day (milliseconds since the epoch, UTC
    // midnight), y the count at its end.
    [[nodiscard]] static QList<QPointF> points(const QList<Progression::Jour>& jours,
                                               int Progression::Jour::*compte);

private:
    void construit();
    void calcule();
    void dessine();
    void dessineEglises();
    void enregistre(bool svg);
    void imprime();
    [[nodiscard]] QString titrePage() const;

    const EtatProgramme& m_etat;
    Services& m_services;
    Progression::Series m_series;
    std::array<Graphique*, NombrePages> m_graphiques{};
    QString m_erreurModule;
    QTabWidget* Pages = nullptr;
    QComboBox* Bande_P = nullptr;
    QLabel* Niveaux_P = nullptr;
    QLabel* SansDate_P = nullptr;
    QPushButton* Enregistrer_Png = nullptr;
    QPushButton* Enregistrer_Svg = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Fermer = nullptr;
};
