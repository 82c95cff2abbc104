/*
 * Shows the churches against the bands in a table that can be filtered, searched and sorted, with
 * totals for the rows on view. montre() reads the reference list and computes the table, which the
 * window then owns. The model reads that table in place, the filter chooses and orders its rows,
 * and filtre() applies the same test to the table itself for the totals. The opener's functions
 * receive the reference of the row double-clicked or sent to the map.
 */
#include "ui/awards/FenetreEglisesBande.h"

#include "core/awards/TextesDiplomes.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"
#include "ui/log/DessinLigne.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

using EglisesParBande::Eglise;
using EglisesParBande::Etat;

namespace {
// The bands follow these columns and the total comes last. With three bands, columns 4 to 6 are
// the bands and column 7 is the total.
constexpr int kColonnesFixes = 4; // reference, name, town, province

// An item view draws its whole viewport again when its window is activated or deactivated, for
// the selection's colours, which the palette may give otherwise in an inactive window. Where it
// gives the same colours in both, the view would only draw the same pixels again: every cell in
// view laid out anew just after the window's first paint, when the window becomes active.
class MemesCouleursActive final : public QObject
{
public:
    MemesCouleursActive(const QAbstractItemView* vue, QObject* parent) : QObject(parent), m_vue(vue)
    {
    }

protected:
    // Returning true stops the event before the view handles it, which prevents the repaint. The
    // palette is compared at each event, so a palette changed later is taken into account.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        const QEvent::Type type = evenement->type();
        if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) &&
            m_vue->palette().isEqual(QPalette::Active, QPalette::Inactive))
            return true;
        return QObject::eventFilter(objet, evenement);
    }

private:
    // The view owns the viewport, which is given as this filter's parent, so the pointer stays
    // valid as long as the filter exists.
    const QAbstractItemView* m_vue;
};
} // namespace

// A flat, read-only model that works out each cell when asked and stores only the headings. The
// number of headings is also the number of columns.
class ModeleEglisesBande final : public QAbstractTableModel
{
public:
    ModeleEglisesBande(const EglisesParBande::Tableau& tableau, Langues::Langue langue,
                       QObject* parent)
        : QAbstractTableModel(parent), m_tableau(tableau),
          m_entetes(TextesDiplomes::Bandes::colonnes(langue))
    {
        // Four headings are needed whatever the language gives; with fewer, the bands' headings
        // would slide over the fixed columns and the last columns would be lost.
        if (m_entetes.size() < kColonnesFixes)
            m_entetes = {QStringLiteral("Ref"), QString(), QString(), QString()};
        m_entetes += tableau.bandes;
        m_entetes += TextesDiplomes::Bandes::total(langue);
        // Equal references side by side still count as in order. The comparison must stay the one
        // lessThan() uses for the first column, since the filter relies on this answer to skip
        // sorting.
        m_enOrdre = std::is_sorted(
            tableau.eglises.begin(), tableau.eglises.end(), [](const Eglise& a, const Eglise& b) {
                return a.reference.compare(b.reference, Qt::CaseSensitive) < 0;
            });
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : int(m_tableau.eglises.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_entetes.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_entetes.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Eglise& e = m_tableau.eglises[index.row()];
        const int c = index.column();
        // Negative for the fixed columns and equal to the number of bands for the total. With
        // three bands, column 5 gives band 1 and column 7 gives 3, which is no band.
        const int bande = c - kColonnesFixes;
        const bool estBande = bande >= 0 && bande < m_tableau.bandes.size();
        if (role == Qt::TextAlignmentRole && c >= kColonnesFixes)
            return int(Qt::AlignCenter);
        // A band without contact returns an empty value, which leaves the view's usual background.
        if (role == Qt::BackgroundRole && estBande) {
            switch (e.bandes[std::size_t(bande)]) {
            case Etat::Confirmee:
                return QColor(0x90, 0xE0, 0x90);
            case Etat::Contactee:
                return Plateforme::Couleur_Repos;
            case Etat::Aucun:
                return {};
            }
        }
        // A band sorts by the numeric value of its state and the total as a number, so that 10
        // comes after 9. The fixed columns go on to the switch below, their key being their text.
        if (role == Qt::UserRole) { // the sort key
            if (estBande)
                return int(e.bandes[std::size_t(bande)]);
            if (c >= kColonnesFixes)
                return e.nombreBandes();
        }
        // From here on the display text and the sort key of a fixed column are the same.
        if (role != Qt::DisplayRole && role != Qt::UserRole)
            return {};
        switch (c) {
        case 0:
            return e.reference.toString();
        case 1:
            return e.nom.toString();
        case 2:
            return e.ville.toString();
        case 3:
            return e.province.toString();
        default:
            break;
        }
        if (estBande) {
            switch (e.bandes[std::size_t(bande)]) {
            case Etat::Confirmee:
                return QStringLiteral("*");
            case Etat::Contactee:
                return QStringLiteral("x");
            case Etat::Aucun:
                return QString();
            }
        }
        // Only the total column gets this far.
        return e.nombreBandes();
    }

    [[nodiscard]] const Eglise& eglise(int ligne) const { return m_tableau.eglises[ligne]; }
    [[nodiscard]] bool enOrdreDeReference() const { return m_enOrdre; }
    [[nodiscard]] int nombreBandes() const { return int(m_tableau.bandes.size()); }

private:
    // The window's own table, not a copy: its churches must not be replaced or reordered while the
    // model is in use, as rows are positions in it.
    const EglisesParBande::Tableau& m_tableau;
    QStringList m_entetes;
    bool m_enOrdre = false; // the churches come by reference, as the first column sorts them
};

// Chooses and orders the rows. montre() is the single test for what is on view, used here row by
// row and by the window for its totals, so the two cannot disagree.
class FiltreEglisesBande final : public QSortFilterProxyModel
{
public:
    FiltreEglisesBande(const ModeleEglisesBande* modele, QObject* parent)
        : QSortFilterProxyModel(parent), m_modele(modele)
    {
    }

    void regle(int etat, const QString& texte)
    {
        // Compared once trimmed, so typing a space after "roma" does not filter thousands of rows
        // again.
        if (etat == m_etat && texte.trimmed() == m_texte)
            return; // the rows shown stay as they are
        m_etat = etat;
        m_texte = texte.trimmed();
        invalidateFilter();
    }

    // By reference, ascending, is the table's own order: the source's order is then kept as it
    // is, without sorting thousands of rows into the order they already have.
    void sort(int colonne, Qt::SortOrder ordre) override
    {
        // Column -1 tells the proxy to go back to the source's order. Descending order and the
        // other columns are really sorted.
        if (colonne == 0 && ordre == Qt::AscendingOrder && m_modele->enOrdreDeReference())
            QSortFilterProxyModel::sort(-1, ordre);
        else
            QSortFilterProxyModel::sort(colonne, ordre);
    }

    // Whether the filter shows the church.
    [[nodiscard]] bool montre(const Eglise& e) const
    {
        // State 1 keeps the churches contacted and state 2 those that are not. Any other value,
        // such as the -1 of a list without a choice, keeps both.
        if (m_etat == 1 && e.etat() == Etat::Aucun)
            return false;
        if (m_etat == 2 && e.etat() != Etat::Aucun)
            return false;
        if (m_texte.isEmpty())
            return true;
        // One field containing the text is enough, whatever its case: "rom" finds "ROMA" as a town
        // or within a name.
        for (const QStringView champ : {e.reference, e.nom, e.ville, e.province}) {
            if (champ.contains(m_texte, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

protected:
    bool filterAcceptsRow(int ligne, const QModelIndex&) const override
    {
        // The source is flat, so the row alone identifies the church and the parent is not needed.
        return montre(m_modele->eglise(ligne));
    }

    // By the column's key, read from the church itself: as the sort role gives it (texts
    // compared case-sensitively, as the proxy compares texts), without a value made for each
    // comparison of thousands of rows.
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override
    {
        // The proxy passes indexes of the source model here, so their rows lead straight to the
        // churches. Both indexes are in the same column.
        const Eglise& a = m_modele->eglise(gauche.row());
        const Eglise& b = m_modele->eglise(droite.row());
        const int c = gauche.column();
        const auto texte = [c](const Eglise& e) {
            // The last branch stands for column 3 alone, as this is called for the fixed columns
            // only.
            return c == 0 ? e.reference : c == 1 ? e.nom : c == 2 ? e.ville : e.province;
        };
        if (c < kColonnesFixes)
            return texte(a).compare(texte(b), Qt::CaseSensitive) < 0;
        const int bande = c - kColonnesFixes;
        // Past the bands only the total is left, compared below as a number.
        if (bande < m_modele->nombreBandes())
            return int(a.bandes[std::size_t(bande)]) < int(b.bandes[std::size_t(bande)]);
        return a.nombreBandes() < b.nombreBandes();
    }

private:
    const ModeleEglisesBande* m_modele;
    int m_etat = 0; // all, worked, missing
    QString m_texte;
};

FenetreEglisesBande::FenetreEglisesBande(const EtatProgramme& etat,
                                         EglisesParBande::Tableau tableau, Selection selection,
                                         QWidget* parent, Selection carte)
    : QWidget(parent, Qt::Window), m_langue(etat.Langue), m_tableau(std::move(tableau))
{
    namespace Textes = TextesDiplomes::Bandes;
    setObjectName(QStringLiteral("Eglises_Bande"));
    setWindowTitle(Textes::titre(m_langue));
    const QFont fixe = Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25);

    Filtre_B = Plateforme::controle<QComboBox>("Filtre_B", this);
    Filtre_B->addItems(Textes::filtres(m_langue));
    auto* Label1 = Plateforme::controle<QLabel>("Label1", this, Textes::recherche(m_langue));
    Recherche_B = Plateforme::controle<QLineEdit>("Recherche_B", this);
    Recherche_B->setClearButtonEnabled(true);

    // Built on the member and not on the parameter, whose content has been moved away.
    m_modele = new ModeleEglisesBande(m_tableau, m_langue, this);
    m_filtre = new FiltreEglisesBande(m_modele, this);
    m_filtre->setSourceModel(m_modele);
    m_filtre->setSortRole(Qt::UserRole);
    Table_B = Plateforme::controle<QTableView>("Table_B", this);
    Table_B->setFont(fixe);
    Table_B->setItemDelegate(new DessinLigne(Table_B));
    // The rows' height set while there are none: set after, every row would be resized in turn.
    Table_B->verticalHeader()->hide();
    Table_B->verticalHeader()->setDefaultSectionSize(Table_B->fontMetrics().height() + 4);
    Table_B->setModel(m_filtre);
    // Sorted once, by reference: the indicator set first, sorting on then sorts by it.
    Table_B->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // This calls the filter's sort() on the first column, ascending, which keeps the source's
    // order when the churches already come by reference.
    Table_B->setSortingEnabled(true);
    Table_B->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table_B->setSelectionMode(QAbstractItemView::SingleSelection);
    Table_B->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header is an item view with a viewport of its own, so it needs its own filter.
    for (QAbstractItemView* vue : {static_cast<QAbstractItemView*>(Table_B),
                                   static_cast<QAbstractItemView*>(Table_B->horizontalHeader())})
        vue->viewport()->installEventFilter(new MemesCouleursActive(vue, vue->viewport()));
    Table_B->horizontalHeader()->setFont(fixe);
    const int car = Table_B->fontMetrics().horizontalAdvance(u'W');
    // In widths of the letter W. They add up to 71, the figure used for the window's width below;
    // a change here has to be carried over there.
    const int largeurs[] = {11, 30, 16, 14};
    // Each wide enough for its title and the sort mark too: the reference's is longer in
    // Italian than its references.
    for (int c = 0; c < kColonnesFixes; ++c)
        Table_B->setColumnWidth(
            c, qMax(largeurs[c] * car, Table_B->horizontalHeader()->sectionSizeHint(c)));
    for (int c = kColonnesFixes; c < m_modele->columnCount(); ++c)
        Table_B->setColumnWidth(c, 8 * car);

    Totaux_B = Plateforme::controle<QLabel>("Totaux_B", this);
    Totaux_B->setFont(fixe);
    Totaux_B->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* haut = new QHBoxLayout;
    haut->addWidget(Filtre_B);
    haut->addSpacing(12);
    haut->addWidget(Label1);
    haut->addWidget(Recherche_B, 1);
    // Without a function to call there is no button, and Voir_Carte is tested again before its
    // signals are connected.
    if (carte) {
        Voir_Carte = Plateforme::controle<QPushButton>(
            "Voir_Carte", this, TextesDiplomes::Carte::voirSurCarte(m_langue));
        // No row is current yet; the button follows the current row from then on.
        Voir_Carte->setEnabled(false);
        haut->addSpacing(12);
        haut->addWidget(Voir_Carte);
    }
    auto* page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addWidget(Table_B, 1);
    page->addWidget(Totaux_B);

    connect(Filtre_B, &QComboBox::currentIndexChanged, this, &FenetreEglisesBande::filtre);
    connect(Recherche_B, &QLineEdit::textChanged, this, &FenetreEglisesBande::filtre);
    connect(Table_B, &QTableView::doubleClicked, this,
            [this, selection = std::move(selection)](const QModelIndex& index) {
                // The index belongs to the filtered rows, so the reference is read through the
                // filter, from the first column of that row, whichever cell was double-clicked.
                if (selection && index.isValid())
                    selection(m_filtre->index(index.row(), 0).data().toString());
            });
    if (Voir_Carte) {
        // The view gets a new selection model with each setModel(), so this connection has to come
        // after that call.
        connect(Table_B->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& index) { Voir_Carte->setEnabled(index.isValid()); });
        connect(Voir_Carte, &QPushButton::clicked, this, [this, carte = std::move(carte)] {
            const QModelIndex index = Table_B->currentIndex();
            if (index.isValid())
                carte(m_filtre->index(index.row(), 0).data().toString());
        });
    }
    // Nothing has signalled a change yet, so the first totals are asked for here. With the first
    // choice and no text, the filter itself has nothing to redo.
    filtre();
    // The fixed columns, then 8 letters for each band and for the total. With five bands and a
    // letter of 8 pixels, (71 + 48) * 8 + 40 gives 992; the width stops at 1400, and the table
    // scrolls beyond that.
    resize(std::min(1400, (71 + 8 * int(m_tableau.bandes.size() + 1)) * car + 40), 420);
    Plateforme::centre(this);
}

FenetreEglisesBande::~FenetreEglisesBande() = default;

void FenetreEglisesBande::filtre()
{
    // Comes first, because montre() below tests against the state and text stored by this call.
    m_filtre->regle(Filtre_B->currentIndex(), Recherche_B->text());
    // The totals count the rows the filter shows, in whatever order.
    QList<const Eglise*> montrees;
    // Pointers into the window's table, used only for the count that follows, so no church is
    // copied.
    montrees.reserve(m_filtre->rowCount());
    for (const Eglise& e : std::as_const(m_tableau.eglises)) {
        if (m_filtre->montre(e))
            montrees.append(&e);
    }
    Totaux_B->setText(TextesDiplomes::Bandes::totaux(
        m_langue, m_tableau.bandes,
        EglisesParBande::totaux(montrees, int(m_tableau.bandes.size()))));
}

FenetreEglisesBande* FenetreEglisesBande::montre(const EtatProgramme& etat,
                                                 const QString& repertoire,
                                                 const TableEglises& eglises,
                                                 const QStringList& bandes, Selection selection,
                                                 QWidget* parent, Selection carte)
{
    // The list is read and the table computed inside the function handed over, so this work is
    // done only if a window is really being made.
    return Plateforme::montreUneFois<FenetreEglisesBande>(QStringLiteral("Eglises_Bande"), [&] {
        const TextFile::ReadTextResult liste =
            TextFile::readText(ListeReferences::chemin(repertoire));
        return new FenetreEglisesBande(etat, EglisesParBande::calcule(liste.text, eglises, bandes),
                                       std::move(selection), parent, std::move(carte));
    });
}
