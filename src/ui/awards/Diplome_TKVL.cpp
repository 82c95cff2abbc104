/*
 * Shows the five award levels with their counts and opens the list behind a level that has been
 * reached. The constructor first builds the controls, then fills them once from the log's items;
 * the two steps share no pointers, only the object names in kControles. A click records the chosen
 * level in the program's shared state, then opens the list window on that same state.
 */
#include "ui/awards/Diplome_TKVL.h"

#include "core/awards/ListeDiplome.h"
#include "core/awards/ProgressionDiplome.h"
#include "ui/awards/Liste_Dip_TKVL.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Level label, count label and button of each level, in the order of the levels.
struct Controles
{
    const char* niveau;
    const char* compte;
    const char* bouton;
};
// Row i goes with entry i of Niveaux_Diplome and of the computed texts. Reordering one without the
// others would give a button another level's threshold.
constexpr std::array<Controles, 5> kControles{{
    {"Label4", "Label18", "E_25"},
    {"Label7", "Label19", "E_50"},
    {"Label12", "Label20", "E_100"},
    {"Label15", "Label21", "E_200"},
    {"Label1", "Label3", "E_300"},
}};
// The loops below index both arrays with the same i. This checks their lengths, not their order.
static_assert(kControles.size() == ProgressionDiplome::Niveaux_Diplome.size());

const QColor kVert{0, 128, 0};

QLabel* label(const char* nom, QWidget* parent)
{
    auto* l = Plateforme::controle<QLabel>(nom, parent);
    return l;
}

} // namespace

Diplome_TKVL::Diplome_TKVL(EtatProgramme& etat, Services& services, const QStringList& itemsListe,
                           QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services)
{
    // calcule() uses the controls it finds by name without testing them, so they must exist by
    // then. The size is taken once the texts are set, and the window is centred once it has its
    // size.
    construit();
    calcule(itemsListe);
    adjustSize();
    Plateforme::centre(this);
}

Diplome_TKVL* Diplome_TKVL::montre(EtatProgramme& etat, Services& services,
                                   const QStringList& itemsListe, QWidget* parent)
{
    return Plateforme::montreUneFois<Diplome_TKVL>(QStringLiteral("Diplome_TKVL"), [&] {
        return new Diplome_TKVL(etat, services, itemsListe, parent);
    });
}

void Diplome_TKVL::construit()
{
    setObjectName(QStringLiteral("Diplome_TKVL"));

    auto* Label2 = label("Label2", this);
    QFont titre = Label2->font();
    titre.setBold(true);
    titre.setPointSize(18);
    Label2->setFont(titre);
    Label2->setAlignment(Qt::AlignCenter);

    auto* Frame1 = Plateforme::controle<QFrame>("Frame1", this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* grille = new QGridLayout(Frame1);
    // Each level takes two rows, with a line before every level but the first: level 0 is on rows
    // 0 and 1, the line on row 2, level 1 on rows 3 and 4, and the last level on rows 12 and 13.
    int rangee = 0;
    for (const Controles& c : kControles) {
        if (rangee > 0) {
            auto* trait = new QFrame(Frame1);
            trait->setFrameShape(QFrame::HLine);
            trait->setFrameShadow(QFrame::Sunken);
            grille->addWidget(trait, rangee++, 0, 1, 2);
        }
        QLabel* niveau = label(c.niveau, Frame1);
        QFont gras = niveau->font();
        gras.setBold(true);
        niveau->setFont(gras);
        grille->addWidget(niveau, rangee, 0);
        auto* bouton = Plateforme::controle<QPushButton>(c.bouton, Frame1);
        // Stays so until calcule() finds the level reached.
        bouton->setEnabled(false);
        // The button spans the level's two rows; the increment then moves on to the row of the
        // count.
        grille->addWidget(bouton, rangee++, 1, 2, 1, Qt::AlignVCenter);
        grille->addWidget(label(c.compte, Frame1), rangee++, 0);
    }
    grille->setColumnStretch(0, 1);

    auto* Frame2 = Plateforme::controle<QFrame>("Frame2", this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto* Eglises_Contactees = label("Eglises_Contactees", Frame2);
    Eglises_Contactees->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Frame2))->addWidget(Eglises_Contactees);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label2);
    page->addWidget(Frame1);
    page->addWidget(Frame2);

    // Each button keeps its own threshold, copied into the handler, since seuil ends with the
    // loop's turn.
    for (size_t i = 0; i < kControles.size(); ++i) {
        const int seuil = ProgressionDiplome::Niveaux_Diplome[i];
        connect(findChild<QPushButton*>(QLatin1String(kControles[i].bouton)), &QPushButton::clicked,
                this, [this, seuil] { ouvreListe(seuil); });
    }
}

void Diplome_TKVL::calcule(const QStringList& itemsListe)
{
    const std::optional<ProgressionDiplome::Textes> textes =
        ProgressionDiplome::textes(m_etat.Langue, itemsListe.size());
    // The window then opens with its labels and title unset and its buttons disabled.
    if (!textes)
        return; // a language none of the three sets no text
    setWindowTitle(textes->titre);
    findChild<QLabel*>(QStringLiteral("Label2"))->setText(textes->titre);
    for (size_t i = 0; i < kControles.size(); ++i) {
        const ProgressionDiplome::Niveau& niveau = textes->niveaux[i];
        auto* texte = findChild<QLabel*>(QLatin1String(kControles[i].niveau));
        auto* bouton = findChild<QPushButton*>(QLatin1String(kControles[i].bouton));
        texte->setText(niveau.texte);
        findChild<QLabel*>(QLatin1String(kControles[i].compte))->setText(niveau.compte);
        bouton->setText(textes->bouton);
        bouton->setEnabled(niveau.atteint);
        // Nothing turns a label back from green, which is enough because the levels are computed
        // once per window.
        if (niveau.atteint) {
            QPalette palette = texte->palette();
            palette.setColor(QPalette::WindowText, kVert);
            texte->setPalette(palette);
        }
    }
    // This count comes from the table of churches, not from the number of log items used for the
    // levels.
    findChild<QLabel*>(QStringLiteral("Eglises_Contactees"))
        ->setText(ProgressionDiplome::texteEglises(m_etat.Langue,
                                                   eglisesDe(m_services, m_etat).compte()));
}

void Diplome_TKVL::ouvreListe(int seuil)
{
    // Set before the list opens, because the list is given the state and not the threshold.
    m_etat.Niveau_Diplome = ListeDiplome::niveau(m_etat.Langue, seuil);
    // The list outlives this window: it belongs to the window that opened this one.
    Liste_Dip_TKVL::montre(m_etat, m_services, parentWidget());
}
