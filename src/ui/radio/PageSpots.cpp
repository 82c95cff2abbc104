#include "ui/radio/PageSpots.h"

#include "core/languages/Langue.h"
#include "core/log/Bandes.h"
#include "core/radio/TextesRadio.h"
#include "core/references/ListeReferences.h"
#include "core/station/EtatProgramme.h"
#include "core/station/Reglages.h"
#include "ui/platform/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pale enough for black text; the status is also written, for who cannot tell them apart.
QColor teinte(StatutsSpots::Statut statut)
{
    using S = StatutsSpots::Statut;
    switch (statut) {
    case S::NouvelleEglise:
        return QColor(0xff, 0xb0, 0xb0);
    case S::NouvelleBande:
        return QColor(0xff, 0xdd, 0x99);
    case S::Contactee:
        return QColor(0xcc, 0xdd, 0xf0);
    case S::Confirmee:
        return QColor(0xbb, 0xe8, 0xbb);
    case S::Aucun:
        break;
    }
    return {};
}

// The station's callsign as the node knows it: the log's file name turned "/" into "_".
QString indicatifNoeud(const QString& indicatifStation)
{
    QString indicatif = indicatifStation;
    return indicatif.replace(u'_', u'/');
}

} // namespace

PageSpots::PageSpots(EtatProgramme& etat, Services& services, QWidget* parent)
    : QWidget(parent), m_etat(etat), m_services(services), m_client(this),
      m_statuts(journalDe(services, etat), *services.eglises, this)
{
    setObjectName(QStringLiteral("PageSpots"));
    m_aide = new QLabel(texte(TextesRadio::AucunNoeud), this);
    m_aide->setObjectName(QStringLiteral("Aide_CL"));
    m_aide->setWordWrap(true);
    auto* libelleNoeud = new QLabel(texte(TextesRadio::Noeud), this);
    m_noeud = new QLineEdit(m_services.reglages.noeudCluster(m_etat.Indicatif_Station), this);
    m_noeud->setObjectName(QStringLiteral("Noeud_CL"));
    m_noeud->setPlaceholderText(QStringLiteral("dxc.exemple.org:7300"));
    libelleNoeud->setBuddy(m_noeud);
    m_connecte = new QPushButton(texte(TextesRadio::Connecter), this);
    m_connecte->setObjectName(QStringLiteral("Connecte_CL"));
    m_etatConnexion = new QLabel(this);
    m_etatConnexion->setObjectName(QStringLiteral("Etat_CL"));

    m_bande = new QComboBox(this);
    m_bande->setObjectName(QStringLiteral("BandeSpots_CL"));
    m_bande->addItem(texte(TextesRadio::ToutesBandes));
    m_bande->addItems(Bandes::offertes());
    m_manquants = new QCheckBox(texte(TextesRadio::Manquants), this);
    m_manquants->setObjectName(QStringLiteral("Manquants_CL"));

    m_table = new QTableWidget(0, NombreColonnes, this);
    m_table->setObjectName(QStringLiteral("Spots_CL"));
    QStringList titres;
    for (const Traduction& t : TextesRadio::colonnes())
        titres.append(texte(t));
    m_table->setHorizontalHeaderLabels(titres);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Sized once on the first spot: sizing every column to its contents at each of a burst of
    // spots would measure the whole table each time.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    m_console = new QPlainTextEdit(this);
    m_console->setObjectName(QStringLiteral("Console_CL"));
    m_console->setReadOnly(true);
    m_console->setMaximumBlockCount(ConsoleMax);
    m_console->setMaximumHeight(m_console->fontMetrics().lineSpacing() * 6);

    auto* ligneNoeud = new QHBoxLayout;
    ligneNoeud->addWidget(libelleNoeud);
    ligneNoeud->addWidget(m_noeud, 1);
    ligneNoeud->addWidget(m_connecte);
    ligneNoeud->addWidget(m_etatConnexion, 2);
    auto* ligneFiltres = new QHBoxLayout;
    ligneFiltres->addWidget(m_bande);
    ligneFiltres->addWidget(m_manquants);
    ligneFiltres->addStretch(1);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_aide);
    page->addLayout(ligneNoeud);
    page->addLayout(ligneFiltres);
    page->addWidget(m_table, 1);
    page->addWidget(m_console);

    connect(m_connecte, &QPushButton::clicked, this, &PageSpots::connecteOuDeconnecte);
    connect(m_noeud, &QLineEdit::returnPressed, this, [this] {
        if (m_client.etat() == ClientCluster::Etat::Deconnecte)
            connecteOuDeconnecte();
    });
    connect(&m_client, &ClientCluster::spot, this, &PageSpots::ajoute);
    connect(&m_client, &ClientCluster::console, m_console, &QPlainTextEdit::appendPlainText);
    connect(&m_client, &ClientCluster::etatChange, this, &PageSpots::montreEtat);
    connect(&m_statuts, &StatutsSpots::change, this, &PageSpots::statutsChanges);
    connect(m_bande, &QComboBox::currentIndexChanged, this, &PageSpots::filtre);
    connect(m_manquants, &QCheckBox::toggled, this, &PageSpots::filtre);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { choisit(index.row()); });
    // Enter on a row does what a double click does.
    for (const QKeySequence& touche : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* raccourci = new QShortcut(touche, m_table, nullptr, nullptr, Qt::WidgetShortcut);
        connect(raccourci, &QShortcut::activated, this, [this] { choisit(m_table->currentRow()); });
    }

    m_aide->setVisible(m_noeud->text().trimmed().isEmpty());
    montreEtat();
    if (!m_noeud->text().trimmed().isEmpty())
        connecteOuDeconnecte();
}

QString PageSpots::texte(const Traduction& t) const
{
    return traduitOuFrancais(m_etat.Langue, t);
}

void PageSpots::connecteOuDeconnecte()
{
    if (m_client.etat() != ClientCluster::Etat::Deconnecte) {
        m_client.deconnecte();
        return;
    }
    const std::optional<ClientCluster::Adresse> adresse =
        ClientCluster::lisAdresse(m_noeud->text());
    if (!adresse) {
        m_etatConnexion->setText(texte(TextesRadio::AdresseInvalide));
        m_noeud->setFocus();
        return;
    }
    const QString noeud = adresse->hote + u':' + QString::number(adresse->port);
    if (noeud != m_services.reglages.noeudCluster(m_etat.Indicatif_Station))
        m_services.reglages.setNoeudCluster(m_etat.Indicatif_Station, noeud);
    m_aide->hide();
    m_client.connecte(*adresse, indicatifNoeud(m_etat.Indicatif_Station));
}

void PageSpots::montreEtat()
{
    const ClientCluster::Etat etat = m_client.etat();
    const QString noeud = m_client.adresse().hote + u':' + QString::number(m_client.adresse().port);
    const int secondes = (m_client.delaiAttente() + 999) / 1000;
    const Traduction t = TextesRadio::etat(etat);
    if (etat == ClientCluster::Etat::Deconnecte)
        m_etatConnexion->setText(texte(t));
    else if (etat == ClientCluster::Etat::Attente)
        m_etatConnexion->setText(traduitOuFrancais(m_etat.Langue, t, noeud, secondes));
    else
        m_etatConnexion->setText(traduitOuFrancais(m_etat.Langue, t, noeud));
    m_connecte->setText(texte(etat == ClientCluster::Etat::Deconnecte ? TextesRadio::Connecter
                                                                      : TextesRadio::Deconnecter));
}

void PageSpots::ajoute(const LigneSpot::Spot& spot)
{
    // The station may have changed since the last spot, and its log with it.
    m_statuts.suitLeJournal();
    Entree entree{spot,
                  spot.reference.isEmpty() ? QString()
                                           : m_services.liste->Cherche_Nom_Eglise(spot.reference),
                  m_statuts.statut(spot.reference, spot.bande)};
    m_table->insertRow(0);
    const QString colonnes[NombreColonnes] = {spot.heure,
                                              QString::number(spot.kHz, 'f', 1),
                                              spot.bande,
                                              spot.indicatif,
                                              spot.reference,
                                              entree.nomEglise,
                                              {}};
    for (int k = 0; k < NombreColonnes; ++k) {
        auto* item = new QTableWidgetItem(colonnes[k]);
        if (k == Frequence)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(0, k, item);
    }
    m_entrees.prepend(std::move(entree));
    marque(0);
    m_table->setRowHidden(0, !visible(m_entrees.first()));
    if (m_entrees.size() == 1)
        m_table->resizeColumnsToContents();
    while (m_entrees.size() > SpotsMax) {
        m_entrees.removeLast();
        m_table->removeRow(m_table->rowCount() - 1);
    }
}

void PageSpots::marque(int rangee)
{
    const Entree& entree = m_entrees[rangee];
    m_table->item(rangee, Statut)->setText(texte(TextesRadio::statut(entree.statut)));
    const QColor fond = teinte(entree.statut);
    for (int k = 0; k < NombreColonnes; ++k) {
        QTableWidgetItem* item = m_table->item(rangee, k);
        if (fond.isValid()) {
            item->setBackground(fond);
            item->setForeground(QColor(Qt::black));
        } else {
            item->setData(Qt::BackgroundRole, {});
            item->setData(Qt::ForegroundRole, {});
        }
    }
}

bool PageSpots::visible(const Entree& entree) const
{
    if (m_bande->currentIndex() > 0 && entree.spot.bande != m_bande->currentText())
        return false;
    return !m_manquants->isChecked() || StatutsSpots::manque(entree.statut);
}

void PageSpots::filtre()
{
    for (int r = 0; r < m_entrees.size(); ++r)
        m_table->setRowHidden(r, !visible(m_entrees[r]));
}

void PageSpots::statutsChanges()
{
    for (int r = 0; r < m_entrees.size(); ++r) {
        Entree& entree = m_entrees[r];
        const StatutsSpots::Statut statut =
            m_statuts.statut(entree.spot.reference, entree.spot.bande);
        if (statut == entree.statut)
            continue;
        entree.statut = statut;
        marque(r);
    }
    filtre();
}

void PageSpots::choisit(int rangee)
{
    if (rangee < 0 || rangee >= m_entrees.size())
        return;
    const Entree& entree = m_entrees[rangee];
    emit spotChoisi({entree.spot.indicatif, entree.spot.reference, entree.nomEglise,
                     entree.spot.bande, entree.spot.mode, entree.spot.kHz});
}
