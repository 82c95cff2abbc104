#pragma once

#include "core/radio/ClientCluster.h"
#include "core/radio/LigneSpot.h"
#include "core/radio/StatutsSpots.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class AlertesBureau;
class FiltreSpots;
class ModeleSpots;
struct Traduction;
struct EtatProgramme;
struct Services;

// The live spots of a DX-cluster node, each marked by what the award still needs of its church
// on its band. The newest spot is on top; the oldest go past SpotsMax. The node's other lines
// go to a small console. Activating a spot (double click, Enter) hands it to the QSO entry, as
// does the action of its alert.
class PageSpots final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageSpots)

public:
    static constexpr int SpotsMax = 500;
    static constexpr int ConsoleMax = 200; // lines

    enum Colonne
    {
        Heure,
        Frequence,
        Bande,
        Indicatif,
        Reference,
        Eglise,
        Statut,
        NombreColonnes
    };

    // Connects at once to the station's node when one is set.
    PageSpots(EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    [[nodiscard]] ClientCluster& client() { return m_client; }
    [[nodiscard]] AlertesBureau& alertes() { return *m_alertes; }

    // A spot received: shown on top, marked, filtered, and alerted when still needed.
    void ajoute(const LigneSpot::Spot& spot);

    // A spot as the table shows it.
    struct Entree
    {
        LigneSpot::Spot spot;
        QString nomEglise;
        StatutsSpots::Statut statut = StatutsSpots::Statut::Aucun;
    };

signals:
    void spotChoisi(const LigneSpot::Choix& choix);
    // "Voir sur la carte" on the spot selected: the map, on its church.
    void carteDemandee(const QString& reference);

private:
    void connecteOuDeconnecte();
    void montreEtat();
    void filtre();
    void statutsChanges();
    // The spot of a row of the view, as filtered.
    void choisit(int rangee);
    // The church of the spot selected; empty when none is, or its spot names none.
    [[nodiscard]] QString referenceChoisie() const;
    [[nodiscard]] QString texte(const Traduction& t) const;

    EtatProgramme& m_etat;
    Services& m_services;
    ClientCluster m_client;
    StatutsSpots m_statuts;
    ModeleSpots* m_modele; // every spot kept, newest first
    FiltreSpots* m_filtre; // those the band and "what is missing" let through
    AlertesBureau* m_alertes;

    QLabel* m_aide;
    QLineEdit* m_noeud;
    QPushButton* m_connecte;
    QLabel* m_etatConnexion;
    QLabel* m_ligneAlerte; // the last alert, when the desktop could not show it
    QComboBox* m_bande;
    QCheckBox* m_manquants;
    QPushButton* m_carte;
    QTableView* m_table;
    QPlainTextEdit* m_console;
};
