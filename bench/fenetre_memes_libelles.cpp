// The start-up baseline with the main window's captions: the menus and their items, the entry
// area's labels, fields and buttons, the worked-before strip and the list's heading, built by
// hand as plain widgets, over the same read and listing of the log as the minimal program. Like
// zep_tkvl with --quit-when-idle it says "idle" once the window is shown and nothing is left to
// do, then ends when its standard input is closed.

#include "Temoins.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

struct Menu
{
    // Held as UTF-8 bytes and decoded in main(); the ampersand marks the letter that opens the
    // menu with Alt, so "O&utils" answers to U.
    const char* titre;
    QStringList actions;
};

// The order here is the order on the menu bar, and within each entry the order of the items.
const Menu kMenus[] = {
    {"&Fichier",
     {"Exporter ADIF...", "Exporter pour un autre logiciel...", "Importer ADIF...",
      "Importer des confirmations...", "Imprimer...", "Quitter"}},
    {"&Edition", {"Annuler", "Rétablir", "Rechercher un QSO"}},
    {"&Options", {"en temps réel", "en differé", "Oui", "Non", "Préférences...", "Poste radio..."}},
    {"&Station", {"Station"}},
    {"&Langue", {"Francais", "Italien", "Espagnol"}},
    {"&Liste", {"Liste des Eglises contactées", "Eglises par bande"}},
    {"O&utils", {"Mise à jour de la liste", "Mise à jour des noms d'églises"}},
    {"&Aide", {"A propos", "Historique"}},
};

// Positions matter: main() gives the entries at 0 ("Bande") and 7 ("Mode") a combo box and the
// others a line edit, and starts a second row of fields at 7. An entry inserted or moved here
// needs those tests changed too.
const char* const kChamps[] = {"Bande",
                               "Indicatif",
                               "Prénom (optionnel)",
                               "Référence TKVL",
                               "Dpt",
                               "Date",
                               "Heure UTC",
                               "Mode",
                               "RST R",
                               "RST E",
                               "Nom de l'Eglise (optionnel)"};

const char* const kBoutons[] = {"Valider le QSO",    "Effacer saisie en cours",
                                "Inserer un QSO",    "Supprimer un QSO",
                                "Rechercher un QSO", "Detail de la référence"};

const char* const kBandes[] = {"1.8", "3.5", "7.0", "10", "14", "18",
                               "21",  "24",  "28",  "50", "144"};

} // namespace

int main(int argc, char* argv[])
{
    // Built before argc is tested, because QApplication takes the options it recognises out of
    // argc and argv; what is left at argv[1] is the log.
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const std::optional<QStringList> lignes = lignesDuLog(argv[1]);
    if (!lignes)
        return 1;

    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("ZEP_TKVL  Révision 1.0.4"));
    for (const Menu& m : kMenus) {
        QMenu* menu = fenetre.menuBar()->addMenu(QString::fromUtf8(m.titre));
        for (const QString& action : m.actions)
            menu->addAction(action);
    }
    // These go straight on the bar, with no menu beneath them.
    for (const char* action : {"Cluster", "Diplome", "Diplomes obtenus"})
        fenetre.menuBar()->addAction(QString::fromUtf8(action));

    // Created without a parent: setCentralWidget() hands it to the window, and the widgets placed
    // in its layouts become its children, so nothing here is deleted by hand.
    auto* centre = new QWidget;
    auto* page = new QVBoxLayout(centre);
    auto* entete = new QLabel(QStringLiteral("INDICATIF STATION :  F6ABC"));
    page->addWidget(entete);
    auto* saisie = new QGridLayout;
    // Counts the fields across both rows, not the grid's columns.
    int colonne = 0;
    for (const char* champ : kChamps) {
        // Each row of seven fields takes two grid rows, captions above controls. Field 8 ("RST R")
        // has its caption at row 2, column 1 and its control at row 3, column 1.
        saisie->addWidget(new QLabel(QString::fromUtf8(champ)), (colonne / 7) * 2, colonne % 7);
        QWidget* controle = nullptr;
        if (colonne == 0 || colonne == 7) {
            auto* liste = new QComboBox;
            liste->addItems(colonne == 0 ? QStringList{"1.8 Mhz", "3.5 Mhz", "7.0 Mhz", "14 Mhz"}
                                         : QStringList{"SSB", "CW", "FM"});
            controle = liste;
        } else {
            controle = new QLineEdit;
        }
        saisie->addWidget(controle, (colonne / 7) * 2 + 1, colonne % 7);
        ++colonne;
    }
    page->addLayout(saisie);
    auto* bandes = new QHBoxLayout;
    bandes->addWidget(new QLabel(QStringLiteral("Déjà contacté")));
    for (const char* bande : kBandes)
        bandes->addWidget(new QLabel(QString::fromLatin1(bande)));
    page->addLayout(bandes);
    auto* boutons = new QHBoxLayout;
    for (const char* bouton : kBoutons)
        boutons->addWidget(new QPushButton(QString::fromUtf8(bouton)));
    page->addLayout(boutons);
    page->addWidget(new QLabel(QStringLiteral(
        "N°  Indicatif    Dpt Prénom          Ref    Date     QTR   Mode QRG     RSTR RSTE")));

    // The view does not own its model, so this one lives on main()'s stack until exec() has
    // returned.
    QStringListModel modele(*lignes);
    auto* liste = new QListView;
    // One row's size serves for all of them, which spares the view measuring every line of a long
    // log.
    liste->setUniformItemSizes(true);
    liste->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    liste->setModel(&modele);
    // The stretch of 1 gives the list the height the other rows do not need.
    page->addWidget(liste, 1);
    fenetre.setCentralWidget(centre);
    fenetre.resize(1100, 600);
    fenetre.show();
    // Done after show(), once the list has its real height to scroll in.
    liste->scrollToBottom();

    // Comes before exec(), which returns only when the application ends.
    annonceRepos();
    return QApplication::exec();
}
