/*
 * Lists the spots received from a cluster node and lets the operator pick one for the entry or for
 * the map. A spot comes from m_client into ajoute, which gives it a name and a status, offers it
 * to the desktop alerts and puts it on top of ModeleSpots; the table sees that model through
 * FiltreSpots. Row numbers from the table are therefore rows of the filter and must be mapped
 * before they reach the model. When the log changes, m_statuts tells the page, which asks for
 * every status again and filters anew.
 */
#include "ui/radio/PageSpots.h"

#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/log/Bandes.h"
#include "core/radio/TextesRadio.h"
#include "core/references/ListeReferences.h"
#include "core/station/EtatProgramme.h"
#include "core/station/Reglages.h"
#include "ui/platform/Services.h"
#include "ui/radio/AlertesBureau.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace {

// Pale enough for black text; the status is also written, for who cannot tell them apart.
QColor teinte(StatutsSpots::Statut statut)
{
    using S = StatutsSpots::Statut;
    // No colour for Aucun: the invalid QColor returned at the end tells data to leave the row to
    // the theme. With no default case, a compiler can warn of a status added and forgotten here.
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
    // Worked on a copy, since replace changes the string in place: AB_P gives AB/P.
    QString indicatif = indicatifStation;
    return indicatif.replace(u'_', u'/');
}

} // namespace

// Every spot kept, newest first: its texts, and its colour from its status.
class ModeleSpots final : public QAbstractTableModel
{
public:
    using Entree = PageSpots::Entree;

    // The titles are fixed from here on, while a status is put into words each time a cell is
    // asked for, through the function given.
    ModeleSpots(QStringList titres, std::function<QString(StatutsSpots::Statut)> texteStatut,
                QObject* parent)
        : QAbstractTableModel(parent), m_titres(std::move(titres)),
          m_texteStatut(std::move(texteStatut))
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A table has no rows under its cells: Qt expects 0 for any valid parent.
        return parent.isValid() ? 0 : int(m_entrees.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : PageSpots::NombreColonnes;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titres.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // Expects a valid index, as its row goes straight into m_entrees. Roles without an answer
    // return an empty QVariant, which leaves the view its own default.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const Entree& e = m_entrees[index.row()];
        switch (role) {
        case Qt::DisplayRole:
            return texte(e, index.column());
        case Qt::TextAlignmentRole:
            if (index.column() == PageSpots::Frequence)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return {};
        case Qt::BackgroundRole:
            if (const QColor fond = teinte(e.statut); fond.isValid())
                return fond;
            return {};
        // Black only where there is a tint: on a dark theme the usual light text would be lost on
        // the pale background, while untinted rows keep the theme's colour.
        case Qt::ForegroundRole:
            if (teinte(e.statut).isValid())
                return QColor(Qt::black);
            return {};
        default:
            return {};
        }
    }

    [[nodiscard]] const Entree& entree(int rangee) const { return m_entrees[rangee]; }

    // A new spot on top; the oldest past `maximum` go.
    void ajoute(Entree entree, int maximum)
    {
        // The insertion and the removal are announced separately, each while it happens, so that
        // the filter and the table keep their rows in step with the list.
        beginInsertRows({}, 0, 0);
        m_entrees.prepend(std::move(entree));
        endInsertRows();
        // With a maximum of 3 and a fourth entry just added, row 3, the last and oldest, is
        // removed.
        if (m_entrees.size() > maximum) {
            beginRemoveRows({}, maximum, int(m_entrees.size()) - 1);
            m_entrees.resize(maximum);
            endRemoveRows();
        }
    }

    // Each spot's status asked again; the rows whose status changed are told.
    void restatue(const std::function<StatutsSpots::Statut(const LigneSpot::Spot&)>& statut)
    {
        // The whole row is announced, not just the status column, because the tint covers every
        // cell. A status that stays the same costs no redraw.
        for (int r = 0; r < m_entrees.size(); ++r) {
            const StatutsSpots::Statut nouveau = statut(m_entrees[r].spot);
            if (nouveau == m_entrees[r].statut)
                continue;
            m_entrees[r].statut = nouveau;
            emit dataChanged(index(r, 0), index(r, PageSpots::NombreColonnes - 1));
        }
    }

private:
    // The titles are given as a plain list, so they must follow the same column order as these
    // cases. A frequency always has one decimal: 14074 is shown as 14074.0.
    [[nodiscard]] QString texte(const Entree& e, int colonne) const
    {
        switch (colonne) {
        case PageSpots::Heure:
            return e.spot.heure;
        case PageSpots::Frequence:
            return QString::number(e.spot.kHz, 'f', 1);
        case PageSpots::Bande:
            return e.spot.bande;
        case PageSpots::Indicatif:
            return e.spot.indicatif;
        case PageSpots::Reference:
            return e.spot.reference;
        case PageSpots::Eglise:
            return e.nomEglise;
        case PageSpots::Statut:
            return m_texteStatut(e.statut);
        default:
            return {};
        }
    }

    QStringList m_titres;
    std::function<QString(StatutsSpots::Statut)> m_texteStatut;
    QList<Entree> m_entrees;
};

// The spots of the band chosen (all when none is), and only those still needed when asked.
class FiltreSpots final : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Both choices are stored before the rows are tested again, so one call filters once with the
    // new pair.
    void regle(const QString& bande, bool manquants)
    {
        m_bande = bande;
        m_manquants = manquants;
        invalidateFilter();
    }

protected:
    // The cast relies on the source model being a ModeleSpots, as the page's constructor sets it.
    // The row is one of the source's, so it needs no mapping here.
    bool filterAcceptsRow(int ligne, const QModelIndex&) const override
    {
        const PageSpots::Entree& e = static_cast<const ModeleSpots*>(sourceModel())->entree(ligne);
        if (!m_bande.isEmpty() && e.spot.bande != m_bande)
            return false;
        return !m_manquants || StatutsSpots::manque(e.statut);
    }

private:
    QString m_bande; // empty: every band
    bool m_manquants = false;
};

// Builds the page, connects it, and only then opens the connection, so that the first state and
// the first spots find their slots in place. services.eglises must already be set, as it is
// dereferenced for m_statuts.
PageSpots::PageSpots(EtatProgramme& etat, Services& services, QWidget* parent)
    : QWidget(parent), m_etat(etat), m_services(services), m_client(this),
      m_statuts(journalDe(services, etat), *services.eglises, this),
      m_alertes(new AlertesBureau(etat, services, this))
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

    m_ligneAlerte = new QLabel(this);
    m_ligneAlerte->setObjectName(QStringLiteral("Alerte_CL"));
    m_ligneAlerte->setWordWrap(true);
    m_ligneAlerte->hide();

    m_bande = new QComboBox(this);
    m_bande->setObjectName(QStringLiteral("BandeSpots_CL"));
    // Must stay first: filtre takes index 0 as no choice of band.
    m_bande->addItem(texte(TextesRadio::ToutesBandes));
    m_bande->addItems(Bandes::offertes());
    m_manquants = new QCheckBox(texte(TextesRadio::Manquants), this);
    m_manquants->setObjectName(QStringLiteral("Manquants_CL"));
    m_carte = new QPushButton(TextesDiplomes::Carte::voirSurCarte(m_etat.Langue), this);
    m_carte->setObjectName(QStringLiteral("Carte_CL"));
    // Stays off until the current row has a reference to show on the map.
    m_carte->setEnabled(false);

    QStringList titres;
    for (const Traduction& t : TextesRadio::colonnes())
        titres.append(texte(t));
    m_modele = new ModeleSpots(
        titres, [this](StatutsSpots::Statut s) { return texte(TextesRadio::statut(s)); }, this);
    m_filtre = new FiltreSpots(this);
    m_filtre->setSourceModel(m_modele);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Spots_CL"));
    m_table->setModel(m_filtre);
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
    // Past this many lines the oldest are dropped, so a long session does not make the console
    // grow without end.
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
    ligneFiltres->addWidget(m_carte);
    auto* page = new QVBoxLayout(this);
    page->addWidget(m_aide);
    page->addLayout(ligneNoeud);
    page->addLayout(ligneFiltres);
    page->addWidget(m_ligneAlerte);
    page->addWidget(m_table, 1);
    page->addWidget(m_console);

    connect(m_connecte, &QPushButton::clicked, this, &PageSpots::connecteOuDeconnecte);
    // Enter in the address field can only connect. Calling the slot in any other state would cut
    // the connection instead.
    connect(m_noeud, &QLineEdit::returnPressed, this, [this] {
        if (m_client.etat() == ClientCluster::Etat::Deconnecte)
            connecteOuDeconnecte();
    });
    connect(&m_client, &ClientCluster::spot, this, &PageSpots::ajoute);
    connect(&m_client, &ClientCluster::console, m_console, &QPlainTextEdit::appendPlainText);
    connect(&m_client, &ClientCluster::etatChange, this, &PageSpots::montreEtat);
    connect(&m_statuts, &StatutsSpots::change, this, &PageSpots::statutsChanges);
    // One signal feeds the other: a spot taken from an alert leaves the page just as one picked in
    // the table does.
    connect(m_alertes, &AlertesBureau::prise, this, &PageSpots::spotChoisi);
    connect(m_alertes, &AlertesBureau::ligne, this, [this](const QString& ligne) {
        m_ligneAlerte->setText(ligne);
        m_ligneAlerte->show();
    });
    connect(m_bande, &QComboBox::currentIndexChanged, this, &PageSpots::filtre);
    connect(m_manquants, &QCheckBox::toggled, this, &PageSpots::filtre);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { choisit(index.row()); });
    // setModel gives the table a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_carte->setEnabled(!referenceChoisie().isEmpty()); });
    connect(m_carte, &QPushButton::clicked, this, [this] {
        if (const QString reference = referenceChoisie(); !reference.isEmpty())
            emit carteDemandee(reference);
    });
    // Enter on a row does what a double click does.
    for (const QKeySequence& touche : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        // Return and the keypad's Enter are two keys for Qt, hence two shortcuts. They act only
        // while the table itself has the focus, which leaves Enter in the address field its own
        // meaning.
        auto* raccourci = new QShortcut(touche, m_table, nullptr, nullptr, Qt::WidgetShortcut);
        connect(raccourci, &QShortcut::activated, this,
                [this] { choisit(m_table->currentIndex().row()); });
    }

    // The help line is for a station with no node yet. With one in the settings, the page connects
    // by itself, the button and this start sharing the same path.
    m_aide->setVisible(m_noeud->text().trimmed().isEmpty());
    montreEtat();
    if (!m_noeud->text().trimmed().isEmpty())
        connecteOuDeconnecte();
}

QString PageSpots::texte(const Traduction& t) const
{
    return traduitOuFrancais(m_etat.Langue, t);
}

// Any state but Deconnecte, a wait before a new attempt included, makes this a disconnection.
// Otherwise the address typed is read first: an invalid one is reported, gets the focus back and
// is neither stored nor used.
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
    // Stored as host and port from the address as it was read, not as typed, and only when it
    // differs from the setting.
    const QString noeud = adresse->hote + u':' + QString::number(adresse->port);
    if (noeud != m_services.reglages.noeudCluster(m_etat.Indicatif_Station))
        m_services.reglages.setNoeudCluster(m_etat.Indicatif_Station, noeud);
    m_aide->hide();
    m_client.connecte(*adresse, indicatifNoeud(m_etat.Indicatif_Station));
}

// Each state's text takes its own arguments: none when disconnected, the node and the seconds left
// while waiting, the node alone otherwise.
void PageSpots::montreEtat()
{
    const ClientCluster::Etat etat = m_client.etat();
    const QString noeud = m_client.adresse().hote + u':' + QString::number(m_client.adresse().port);
    // Rounded up to whole seconds, so that a wait still running never shows 0: 1 gives 1, 1000
    // gives 1 and 1001 gives 2.
    const int secondes = (m_client.delaiAttente() + 999) / 1000;
    const Traduction t = TextesRadio::etat(etat, m_client.muet());
    if (etat == ClientCluster::Etat::Deconnecte)
        m_etatConnexion->setText(texte(t));
    else if (etat == ClientCluster::Etat::Attente)
        m_etatConnexion->setText(traduitOuFrancais(m_etat.Langue, t, noeud, secondes));
    else
        m_etatConnexion->setText(traduitOuFrancais(m_etat.Langue, t, noeud));
    // The button names what a click will do, not the present state, and follows the same test as
    // connecteOuDeconnecte.
    m_connecte->setText(texte(etat == ClientCluster::Etat::Deconnecte ? TextesRadio::Connecter
                                                                      : TextesRadio::Deconnecter));
}

// Completes a spot before showing it. The log is followed first, because the status read just
// after depends on it.
void PageSpots::ajoute(const LigneSpot::Spot& spot)
{
    // The station may have changed since the last spot, and its log with it.
    m_statuts.suitLeJournal();
    Entree entree{spot,
                  spot.reference.isEmpty() ? QString()
                                           : m_services.liste->Cherche_Nom_Eglise(spot.reference),
                  m_statuts.statut(spot.reference, spot.bande)};
    // The alert reads the entry before the next line moves it into the model; after that move its
    // contents must not be used.
    m_alertes->spot(entree.spot, entree.nomEglise, entree.statut);
    m_modele->ajoute(std::move(entree), SpotsMax);
    // True for the first spot only, as later ones add to the count. Widths the operator sets
    // afterwards are kept.
    if (m_modele->rowCount() == 1)
        m_table->resizeColumnsToContents();
}

// Turns the controls into the filter's terms: index 0 becomes an empty band, which lets every band
// through.
void PageSpots::filtre()
{
    m_filtre->regle(m_bande->currentIndex() > 0 ? m_bande->currentText() : QString(),
                    m_manquants->isChecked());
}

// The statuses come first and the filter second: a church just worked may no longer be needed, and
// its spots must then leave the list when only those still needed are shown.
void PageSpots::statutsChanges()
{
    m_modele->restatue([this](const LigneSpot::Spot& spot) {
        return m_statuts.statut(spot.reference, spot.bande);
    });
    filtre();
}

// Empty when no row is current, when the row has gone, or when the spot names no church; callers
// take all three as nothing to show.
QString PageSpots::referenceChoisie() const
{
    const int rangee = m_table->currentIndex().row();
    if (rangee < 0 || rangee >= m_filtre->rowCount())
        return {};
    // The table's row is one of the filter's: if the filter hides the first two spots, its row 0
    // is row 2 of the model.
    return m_modele->entree(m_filtre->mapToSource(m_filtre->index(rangee, 0)).row()).spot.reference;
}

// Serves the double click and the Enter keys. With no current row the keys pass -1, which the test
// below turns away.
void PageSpots::choisit(int rangee)
{
    if (rangee < 0 || rangee >= m_filtre->rowCount())
        return;
    const Entree& entree =
        m_modele->entree(m_filtre->mapToSource(m_filtre->index(rangee, 0)).row());
    // A spot without a reference is sent too, with an empty reference and name, since its
    // callsign, band and frequency are still of use.
    emit spotChoisi({entree.spot.indicatif, entree.spot.reference, entree.nomEglise,
                     entree.spot.bande, entree.spot.mode, entree.spot.kHz});
}
