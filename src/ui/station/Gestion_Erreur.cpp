/*
 * Offers two ways out of a missing station log: reset the callsign in the settings, or write a
 * kept copy back to the log's path. The constructor lists the copies once and builds the window
 * around that list. Both ways end in accept(), so the dialog result does not tell them apart;
 * restauree() does, being true only after a successful restore. A restore that fails leaves the
 * window open with the reason shown.
 */
#include "ui/station/Gestion_Erreur.h"

#include "core/languages/TextesFichiers.h"
#include "core/station/Reglages.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The window speaks French only, whatever the interface language.
const Traduction kRestaurationImpossible{"Le fichier %1 n'a pas pu être écrit : %2", nullptr,
                                         nullptr};

QLabel* libelle(const char* nom, const QString& texte, QWidget* parent)
{
    auto* label = Plateforme::controle<QLabel>(nom, parent, texte);
    return label;
}
} // namespace

// With an empty cheminLog, its default, no copies are looked for and their frame stays hidden. The
// settings are held by reference and must outlive the dialog.
Gestion_Erreur::Gestion_Erreur(const QString& indicatifStation, Reglages& reglages,
                               const QString& cheminLog, QWidget* parent)
    : QDialog(parent), m_reglages(reglages), m_cheminLog(cheminLog),
      m_copies(cheminLog.isEmpty() ? QList<CopiesLog::Copie>() : CopiesLog::liste(cheminLog))
{
    setObjectName(QStringLiteral("Gestion_Erreur"));
    setWindowTitle(QStringLiteral("Erreur"));
    setModal(true);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", this);
    auto* Label2 = libelle("Label2", QStringLiteral("ERREUR 53"), Frame1);
    QFont gras = Label2->font();
    gras.setBold(true);
    // Sized from the label's own font: 9 points become 13.
    gras.setPointSize(gras.pointSize() + 4);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame1))->addWidget(Label2);

    auto* Frame2 = Plateforme::controle<QGroupBox>("Frame2", this);
    auto* texte = new QVBoxLayout(Frame2);

    auto* ligneIndicatif = new QHBoxLayout;
    ligneIndicatif->addWidget(libelle(
        "Label3", QStringLiteral("ZEP_TKVL a trouvé dans la base de registre l'indicatif  : "),
        Frame2));
    auto* Indi_Station = libelle("Indi_Station", indicatifStation, Frame2);
    QFont fort = Indi_Station->font();
    fort.setBold(true);
    Indi_Station->setFont(fort);
    ligneIndicatif->addWidget(Indi_Station);
    ligneIndicatif->addStretch();
    texte->addLayout(ligneIndicatif);

    texte->addWidget(libelle(
        "Label6", QStringLiteral("Il n'a par contre pas trouvé dans son répértoire le fichier :"),
        Frame2));

    // The callsign, right-aligned, ends where the file suffix begins: together they read as
    // the name of the missing file.
    auto* ligneFichier = new QHBoxLayout;
    // Spacing between the labels would cut the name in two; without it, FXXXX and _TKVL.log read
    // as FXXXX_TKVL.log.
    ligneFichier->setSpacing(0);
    auto* Indi_Station1 = libelle("Indi_Station1", indicatifStation, Frame2);
    Indi_Station1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Indi_Station1->setFont(fort);
    auto* Err_Departement = libelle("Err_Departement", QStringLiteral("_TKVL.log"), Frame2);
    Err_Departement->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Err_Departement->setFont(fort);
    // Equal stretch factors share the width between the two labels, which puts the join near the
    // middle of the row.
    ligneFichier->addWidget(Indi_Station1, 1);
    ligneFichier->addWidget(Err_Departement, 1);
    texte->addLayout(ligneFichier);

    texte->addSpacing(8);
    texte->addWidget(
        libelle("Label7",
                QStringLiteral(
                    "Pour remèdier à cet état, cliquez sur \" Initialiser\" et relancez ZEP_TKVL"),
                Frame2));
    texte->addWidget(
        libelle("Label8", QStringLiteral("L'indicatif affiché sera alors FXXXX "), Frame2));
    texte->addWidget(libelle(
        "Label9",
        QStringLiteral("une boite de dialogue vous demandera alors de spécifier votre indicatif"),
        Frame2));

    auto* Initialisation =
        Plateforme::controle<QPushButton>("Initialisation", this, QStringLiteral("Initialiser"));
    auto* Quitter = Plateforme::controle<QPushButton>("Quitter", this, QStringLiteral("Quitter"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Initialisation);
    boutons->addStretch();
    boutons->addWidget(Quitter);

    // The copies kept of this log, newest first, with their date and number of QSOs.
    auto* Frame3 = Plateforme::controle<QGroupBox>(
        "Frame3", this, QStringLiteral("Copies du log dans le dossier Sauvegardes"));
    auto* copies = new QVBoxLayout(Frame3);
    Liste_Copies = Plateforme::controle<QListWidget>("Liste_Copies", Frame3);
    // Row i of the list must stay copy i of m_copies, since Restaurer_Click() uses the row number
    // as an index. Sorting or filtering the widget alone would restore the wrong copy.
    for (const CopiesLog::Copie& copie : m_copies)
        Liste_Copies->addItem(CopiesLog::description(copie));
    auto* Restaurer = Plateforme::controle<QPushButton>(
        "Restaurer", Frame3, QStringLiteral("Restaurer la copie choisie"));
    // No row is current at first. The currentRowChanged handler below enables the button from row
    // 0 up and disables it again on -1, which means no row.
    Restaurer->setEnabled(false);
    Erreur_Restauration = libelle("Erreur_Restauration", QString(), Frame3);
    Erreur_Restauration->setWordWrap(true);
    copies->addWidget(Liste_Copies);
    copies->addWidget(Restaurer, 0, Qt::AlignLeft);
    copies->addWidget(Erreur_Restauration);
    // A hidden frame takes no room in the layout, so adjustSize() below gives a shorter window
    // when there are no copies. Its controls exist all the same, which keeps the member pointers
    // valid.
    Frame3->setVisible(!m_copies.isEmpty());

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    page->addWidget(Frame3);
    page->addLayout(boutons);

    connect(Liste_Copies, &QListWidget::currentRowChanged, Restaurer,
            [Restaurer](int ligne) { Restaurer->setEnabled(ligne >= 0); });
    connect(Restaurer, &QPushButton::clicked, this, &Gestion_Erreur::Restaurer_Click);

    connect(Initialisation, &QPushButton::clicked, this, &Gestion_Erreur::Initialisation_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);

    adjustSize();
    Plateforme::centre(this);
}

// Writes the chosen copy to the log's path and closes the window if that worked. The row is
// checked again here, although the button is disabled without one, so that m_copies is not indexed
// out of range.
void Gestion_Erreur::Restaurer_Click()
{
    const int ligne = Liste_Copies->currentRow();
    if (ligne < 0 || ligne >= m_copies.size())
        return;
    const TextFile::WriteResult ecrit = CopiesLog::restaure(m_copies[ligne], m_cheminLog);
    if (!ecrit.ok()) {
        // The text is asked for in French because the other entries of kRestaurationImpossible are
        // null.
        Erreur_Restauration->setText(TextesFichiers::ecritureImpossible(
            Langues::Francais, kRestaurationImpossible, m_cheminLog, ecrit));
        // Without accept() the window stays open, so another copy can be tried or the callsign
        // reset.
        return;
    }
    // Set before accept(), which ends the dialog: the caller reads restauree() once it has closed.
    m_restauree = true;
    accept();
}

// Puts back the callsign that Station compares with to recognise a first installation, so its next
// validation creates the log if needed and resets the band and mode. m_restauree stays false,
// which tells the caller that no log was put back.
void Gestion_Erreur::Initialisation_Click()
{
    m_reglages.setIndicatifStation(Reglages::IndicatifPremiereInstallation);
    accept();
}
