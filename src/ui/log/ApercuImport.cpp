/*
 * Builds the import preview from a ready-made content and writes nothing itself. The dialog's
 * result is the only answer it gives: the caller runs it and goes on to import only on Accepted.
 * Heads and lines share one fixed font, so that their columns match.
 */
#include "ui/log/ApercuImport.h"

#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

ApercuImport::ApercuImport(const Contenu& contenu, QWidget* parent) : QDialog(parent)
{
    const Noms& noms = contenu.noms;
    setObjectName(noms.fenetre);
    setWindowTitle(contenu.titre);
    const QFont fixe = Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25);

    auto* comptes = Plateforme::controle<QLabel>(noms.comptes, this, contenu.comptes);
    QFont gras = comptes->font();
    gras.setBold(true);
    comptes->setFont(gras);

    auto* entete = Plateforme::controle<QLabel>(noms.entete, this, contenu.entete);
    entete->setFont(fixe);
    // The indent brings the heads over the item texts, which a list view insets from its edge: a
    // space 7 pixels wide gives 3 + 2 = 5. It is measured in the label's font, so the font must be
    // set first.
    entete->setIndent(entete->fontMetrics().horizontalAdvance(u' ') / 2 + 2);

    auto* modele = new QStringListModel(contenu.lignes, this);
    auto* liste = Plateforme::controle<QListView>(noms.liste, this);
    liste->setFont(fixe);
    liste->setModel(modele);
    liste->setUniformItemSizes(true);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for the longest line, fate included.
    qsizetype plusLongue = contenu.entete.size();
    for (const QString& ligne : contenu.lignes)
        plusLongue = std::max(plusLongue, ligne.size());
    // With a longest line of 80 characters, 84 cells of 7 pixels ask for 588; past 1200 the
    // minimum stops growing and the list can scroll sideways.
    const int largeur = liste->fontMetrics().horizontalAdvance(QString(plusLongue + 4, u'W'));
    liste->setMinimumSize(std::min(largeur, 1200), 320);

    auto* bouton = Plateforme::controle<QPushButton>(noms.bouton, this, contenu.bouton);
    bouton->setEnabled(contenu.boutonActif);
    auto* fermer = Plateforme::controle<QPushButton>(noms.fermer, this, contenu.fermer);
    fermer->setDefault(true);
    connect(bouton, &QPushButton::clicked, this, &QDialog::accept);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(bouton);
    boutons->addWidget(fermer);
    auto* page = new QVBoxLayout(this);
    page->addWidget(comptes);
    page->addWidget(entete);
    page->setSpacing(2);
    page->addWidget(liste, 1);
    page->addLayout(boutons);
    // Sized before it is centred, since centring depends on the final size.
    adjustSize();
    Plateforme::centre(this);
}
