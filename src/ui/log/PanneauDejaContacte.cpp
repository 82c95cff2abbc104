#include "ui/log/PanneauDejaContacte.h"

#include "core/awards/DejaContacte.h"
#include "core/awards/IndexContacts.h"
#include "core/log/Bandes.h"
#include "core/log/TextesDejaContacte.h"
#include "core/references/ListeReferences.h"
#include "ui/platform/Controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using EglisesParBande::Etat;

// The colours and marks of a cell of the band table.
const QColor kConfirmee{0x90, 0xE0, 0x90};

QLabel* ligne(const char* nom, QWidget* parent)
{
    auto* label = Plateforme::controle<QLabel>(nom, parent);
    // Callsigns and names come from files: shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    // A long text is cut at the panel's edge instead of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Empty or not, a line keeps its height: the panel does not jump as the texts come and go.
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

QString marque(Etat etat)
{
    switch (etat) {
    case Etat::Confirmee:
        return QStringLiteral("*");
    case Etat::Contactee:
        return QStringLiteral("x");
    case Etat::Aucun:
        break;
    }
    return {};
}

QString fond(Etat etat)
{
    const QColor couleur = etat == Etat::Confirmee   ? kConfirmee
                           : etat == Etat::Contactee ? Plateforme::Couleur_Repos
                                                     : QColor();
    return couleur.isValid() ? QStringLiteral("background-color: %1;").arg(couleur.name())
                             : QString();
}

} // namespace

PanneauDejaContacte::PanneauDejaContacte(const Journal& journal, const IndexEglises& eglises,
                                         const EtatProgramme& etat,
                                         const ListeReferences::Fichier& liste, QLineEdit* Ind_A,
                                         QLineEdit* Ref_A, QWidget* parent)
    : QGroupBox(parent), m_etat(etat), m_liste(liste), m_indicatif(Ind_A), m_reference(Ref_A),
      m_index(new IndexContacts(journal, eglises, Bandes::offertes(), this))
{
    setObjectName(QStringLiteral("Deja_Contacte"));
    m_texteIndicatif = ligne("Deja_Indicatif", this);
    m_details = ligne("Deja_Details", this);
    m_autres = ligne("Deja_Autres", this);
    m_annuaire = ligne("Deja_Annuaire", this);
    m_annuaire->hide();
    m_eglise = ligne("Deja_Eglise", this);
    m_etatEglise = ligne("Deja_Etat_Eglise", this);
    {
        QFont police = m_texteIndicatif->font();
        police.setBold(true);
        m_texteIndicatif->setFont(police);
        m_eglise->setFont(police);
    }

    auto* grille = new QGridLayout;
    grille->setSpacing(1);
    const QStringList& bandes = m_index->bandes();
    for (int b = 0; b < bandes.size(); ++b) {
        QString court = bandes[b];
        court.remove(QStringLiteral(" Mhz"));
        auto* titre =
            Plateforme::controle<QLabel>(QStringLiteral("Deja_Bande_Titre_%1").arg(b), this, court);
        auto* cellule = Plateforme::controle<QLabel>(QStringLiteral("Deja_Bande_%1").arg(b), this);
        for (QLabel* l : {titre, cellule}) {
            l->setAlignment(Qt::AlignCenter);
            l->setTextFormat(Qt::PlainText);
            // On a narrow window the row gets narrow too, rather than widening the window.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(u'8') + 2);
        }
        cellule->setFrameShape(QFrame::Box);
        cellule->setToolTip(bandes[b]);
        cellule->setMinimumHeight(cellule->fontMetrics().height() + 2);
        grille->addWidget(titre, 0, b);
        grille->addWidget(cellule, 1, b);
        m_cellules.append(cellule);
        m_etats.append(Etat::Aucun);
    }

    // The callsign on the left, the church on the right: a low strip that takes little from
    // the list below it and nothing from the window's width.
    auto* appel = new QVBoxLayout;
    appel->setSpacing(0);
    for (QLabel* l : {m_texteIndicatif, m_details, m_autres, m_annuaire})
        appel->addWidget(l);
    appel->addStretch();
    auto* eglise = new QVBoxLayout;
    eglise->setSpacing(0);
    auto* nom = new QHBoxLayout;
    nom->addWidget(m_eglise, 1);
    nom->addWidget(m_etatEglise, 1);
    eglise->addLayout(nom);
    eglise->addLayout(grille);
    eglise->addStretch();
    auto* rangee = new QHBoxLayout(this);
    rangee->setContentsMargins(6, 2, 6, 4);
    rangee->addLayout(appel, 1);
    rangee->addLayout(eglise, 1);

    // The panel only shows: neither it nor any of its parts takes the keyboard, so a click on
    // it leaves the field being typed in and Tab never stops here.
    setFocusPolicy(Qt::NoFocus);
    for (QWidget* enfant : findChildren<QWidget*>())
        enfant->setFocusPolicy(Qt::NoFocus);

    connect(m_indicatif, &QLineEdit::textChanged, this, &PanneauDejaContacte::actualise);
    connect(m_reference, &QLineEdit::textChanged, this, &PanneauDejaContacte::actualise);
    connect(m_index, &IndexContacts::change, this, &PanneauDejaContacte::actualise);
    retraduit();
}

void PanneauDejaContacte::retraduit()
{
    const QString titre = TextesDejaContacte::titre(m_etat.Langue);
    if (!titre.isNull())
        setTitle(titre);
    actualise();
}

void PanneauDejaContacte::retiens()
{
    ++m_retenu;
}

void PanneauDejaContacte::relache()
{
    if (m_retenu > 0 && --m_retenu == 0 && m_enRetard) {
        m_enRetard = false;
        actualise();
    }
}

void PanneauDejaContacte::montreLigneAnnuaire(bool montree)
{
    m_annuaire->setVisible(montree);
}

void PanneauDejaContacte::annuaire(const QString& indicatif, const QString& texte)
{
    m_indicatifAnnuaire = indicatif.isEmpty() ? m_indicatif->text() : indicatif;
    m_annuaire->setText(texte);
}

void PanneauDejaContacte::actualise()
{
    if (!m_annuaire->text().isEmpty() && m_indicatif->text() != m_indicatifAnnuaire)
        m_annuaire->clear();
    if (m_retenu > 0) {
        m_enRetard = true;
        return;
    }
    const DejaContacte::Contenu c = DejaContacte::contenu(
        *m_index, m_etat.Langue, m_indicatif->text(), m_reference->text(),
        [this](const QString& reference) { return m_liste.Cherche_Nom_Eglise(reference); });
    m_texteIndicatif->setText(c.indicatif);
    m_details->setText(c.details);
    m_autres->setText(c.autres);
    m_eglise->setText(c.eglise);
    m_etatEglise->setText(c.etatEglise);
    for (int b = 0; b < m_cellules.size(); ++b) {
        const Etat etat = c.bandes.value(b, Etat::Aucun);
        // A style sheet is dear to apply: a cell is restyled only when its state changes.
        if (etat == m_etats[b])
            continue;
        m_etats[b] = etat;
        m_cellules[b]->setText(marque(etat));
        m_cellules[b]->setStyleSheet(fond(etat));
    }
}
