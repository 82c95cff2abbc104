/*
 * Builds the error window for a missing station log and handles its two ways out. The constructor
 * lays out a title frame, an explanatory frame where the callsign appears twice, and a row of two
 * buttons. "Initialiser" goes through Initialisation_Click, which changes the stored callsign
 * before closing; "Quitter" closes without touching the settings. The window does not end the
 * program itself: that is left to the code that opened it.
 */
#include "Gestion_Erreur.h"

#include "Reglages.h"
#include "platform/Plateforme.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The parent owns the label, so callers never delete it. The object name lets findChild reach the
// label later.
QLabel* libelle(const char* nom, const QString& texte, QWidget* parent)
{
    auto* label = new QLabel(texte, parent);
    label->setObjectName(QLatin1String(nom));
    return label;
}
} // namespace

Gestion_Erreur::Gestion_Erreur(const QString& indicatifStation, Reglages& reglages, QWidget* parent)
    : QDialog(parent), m_reglages(reglages)
{
    setObjectName(QStringLiteral("Gestion_Erreur"));
    setWindowTitle(QStringLiteral("Erreur"));
    setModal(true);

    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* Label2 = libelle("Label2", QStringLiteral("ERREUR 53"), Frame1);
    QFont gras = Label2->font();
    gras.setBold(true);
    gras.setPointSize(gras.pointSize() + 4);
    Label2->setFont(gras);
    Label2->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame1))->addWidget(Label2);

    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* texte = new QVBoxLayout(Frame2);

    auto* ligneIndicatif = new QHBoxLayout;
    ligneIndicatif->addWidget(libelle(
        "Label3", QStringLiteral("ZEP_TKVL a trouvé dans la base de registre l'indicatif  : "),
        Frame2));
    auto* Indi_Station = libelle("Indi_Station", indicatifStation, Frame2);
    // This bold font is used again below for the two halves of the file name, so that the callsign
    // looks the same in both places.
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
    // Any spacing would show as a gap inside the file name: "ABC" must read "ABC_TKVL.log".
    ligneFichier->setSpacing(0);
    auto* Indi_Station1 = libelle("Indi_Station1", indicatifStation, Frame2);
    Indi_Station1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Indi_Station1->setFont(fort);
    auto* Err_Departement = libelle("Err_Departement", QStringLiteral("_TKVL.log"), Frame2);
    Err_Departement->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Err_Departement->setFont(fort);
    // Equal stretch gives each half the same share of the extra width, which keeps the join near
    // the middle of the row.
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

    auto* Initialisation = new QPushButton(QStringLiteral("Initialiser"), this);
    Initialisation->setObjectName(QStringLiteral("Initialisation"));
    auto* Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Initialisation);
    boutons->addStretch();
    boutons->addWidget(Quitter);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    page->addLayout(boutons);

    // Both buttons close the dialog, but only this one goes through a slot that writes to the
    // settings.
    connect(Initialisation, &QPushButton::clicked, this, &Gestion_Erreur::Initialisation_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);

    // The size is settled first, because centring depends on it.
    adjustSize();
    Plateforme::centre(this);
}

// Stores the first-installation callsign, which Main::demarre recognises at the next start: it
// then shows the welcome message and opens the Station window instead of looking for a log. The
// setting is written before accept(), so it is in place when exec() returns to the caller.
void Gestion_Erreur::Initialisation_Click()
{
    m_reglages.setIndicatifStation(Reglages::IndicatifPremiereInstallation);
    accept();
}
