/*
 * Shows the station's progress as four pages of charts and keeps them in step with the log. The
 * constructor builds the controls, then calcule() fills m_series, the band box and the texts, and
 * ends in dessine(), which hands the charts their data. A change of the log runs calcule() again,
 * while a change of band redraws the church chart alone from the m_series already held. The charts
 * come from a module loaded at run time; without it the pointers in m_graphiques stay null, so
 * they are tested before use. Saving and printing act on the chart of the current page.
 */
#include "ui/awards/FenetreProgression.h"

#include "core/awards/TextesProgression.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/IndexEglises.h"
#include "core/platform/Modules.h"
#include "core/platform/TextFile.h"
#include "ui/awards/Graphique.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"

#include <QBuffer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Textes = Progression::Textes;

namespace {

// The name of each page in its saved file, and its caption.
struct DescriptionPage
{
    // Not translated: it serves as the object name of the page and in the proposed file name, so
    // both stay the same in any language.
    const char* nom;
    const Traduction* legende;
};
// Indexed by the values of FenetreProgression::Page, so the entries must keep the order of that
// enum.
constexpr std::array<DescriptionPage, FenetreProgression::NombrePages> kPages{{
    {"Eglises", &Textes::PageEglises},
    {"Niveaux", &Textes::PageNiveaux},
    {"Bandes", &Textes::PageBandes},
    {"Modes", &Textes::PageModes},
}};

// Taken in UTC so that two days in a row are 86,400,000 ms apart, with no 23 or 25 hour day when
// the clocks change. 2 January 1970 gives 86400000.
qreal instant(const QDate& jour)
{
    return qreal(QDateTime(jour, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
}

// Two digits for the year: 5 March 2024 reads 05/03/24.
QString jourLu(const QDate& jour)
{
    return jour.toString(QStringLiteral("dd/MM/yy"));
}

// A band or a mode as shown: a line that gives none shows "?".
QString nomBande(const QString& nom)
{
    return nom.isEmpty() ? QStringLiteral("?") : nom;
}

// Builds the bars in the order of comptes. A bar and its caption are tied by position alone, so
// the points and the categories must grow together.
Graphique::Barres barres(Langues::Langue langue, const Traduction& titre,
                         const QList<Progression::Compte>& comptes)
{
    Graphique::Barres b{traduit(langue, titre), traduit(langue, Textes::AxeNombre), {}, {}};
    b.serie.nom = traduit(langue, Textes::Qso);
    for (const Progression::Compte& c : comptes) {
        // The size is read before the category is added, which makes it the index that category is
        // about to take: 0 for the first bar, 1 for the second. Appending the category first would
        // shift the bars by one place.
        b.serie.points.append(QPointF(qreal(b.categories.size()), c.qso));
        b.categories.append(nomBande(c.nom));
    }
    return b;
}

} // namespace

FenetreProgression::FenetreProgression(const EtatProgramme& etat, Services& services,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services)
{
    // The controls must exist before calcule(), which fills Bande_P, Niveaux_P and SansDate_P
    // without testing them.
    construit();
    calcule();
    // Without an index there is no signal to follow, and the window keeps the figures computed
    // when it opened. With this as context, the connection ends with the window.
    if (m_services.eglises)
        connect(m_services.eglises, &IndexEglises::change, this, [this] { calcule(); });
    resize(900, 620);
    Plateforme::centre(this);
}

FenetreProgression* FenetreProgression::montre(const EtatProgramme& etat, Services& services,
                                               QWidget* parent)
{
    return Plateforme::montreUneFois<FenetreProgression>(QStringLiteral("Progression"), [&] {
        return new FenetreProgression(etat, services, parent);
    });
}

// The pointer to member picks the count to draw, so the same loop serves the worked and the
// confirmed curves. A day of 2 January 1970 with a count of 3 becomes the point (86400000, 3).
QList<QPointF> FenetreProgression::points(const QList<Progression::Jour>& jours,
                                          int Progression::Jour::*compte)
{
    QList<QPointF> p;
    p.reserve(jours.size());
    for (const Progression::Jour& j : jours)
        p.append(QPointF(instant(j.jour), j.*compte));
    return p;
}

void FenetreProgression::construit()
{
    setObjectName(QStringLiteral("Progression"));
    const Langues::Langue langue = m_etat.Langue;
    setWindowTitle(traduit(langue, Textes::Titre));

    // Asked for once, before the loop, so the pages either have their charts together or show the
    // reason kept in m_erreurModule.
    const auto creation =
        Modules::creation<Graphique::Creation>(Graphique::Module, &m_erreurModule);
    Pages = Plateforme::controle<QTabWidget>("Pages", this);
    // The same i is the Page value, the index in kPages and m_graphiques, and the position of the
    // tab. That is why enregistre() and imprime() can use Pages->currentIndex() as an index.
    for (int i = 0; i < NombrePages; ++i) {
        auto* page = new QWidget(Pages);
        page->setObjectName(QLatin1String(kPages[std::size_t(i)].nom));
        auto* disposition = new QVBoxLayout(page);
        // Made even when there is no chart, because calcule() fills the box and reads the choice
        // from it in any case.
        if (i == Eglises) {
            auto* ligne = new QHBoxLayout;
            auto* legende = new QLabel(traduit(langue, Textes::Bande), page);
            Bande_P = Plateforme::controle<QComboBox>("Bande_P", page);
            legende->setBuddy(Bande_P);
            ligne->addWidget(legende);
            ligne->addWidget(Bande_P);
            ligne->addStretch();
            disposition->addLayout(ligne);
        }
        if (creation) {
            Graphique* g = creation(page);
            // A plain pointer that owns nothing: the chart goes with its view, which belongs to
            // the page.
            m_graphiques[std::size_t(i)] = g;
            disposition->addWidget(g->widget(), 1);
        } else {
            // Without the module the window still opens, and says why it shows no chart.
            auto* raison = Plateforme::controle<QLabel>("Sans_Graphiques", page);
            raison->setText(traduit(langue, Textes::SansModule, m_erreurModule));
            raison->setWordWrap(true);
            raison->setAlignment(Qt::AlignCenter);
            disposition->addWidget(raison, 1);
        }
        // Placed outside the test on the module, so the levels and their days can still be read as
        // text when no chart can be drawn.
        if (i == Niveaux) {
            Niveaux_P = Plateforme::controle<QLabel>("Niveaux_P", page);
            Niveaux_P->setTextInteractionFlags(Qt::TextSelectableByMouse);
            disposition->addWidget(Niveaux_P);
        }
        Pages->addTab(page, traduit(langue, *kPages[std::size_t(i)].legende));
    }

    SansDate_P = Plateforme::controle<QLabel>("SansDate_P", this);
    SansDate_P->setWordWrap(true);
    Enregistrer_Png = Plateforme::controle<QPushButton>("Enregistrer_Png", this);
    Enregistrer_Svg = Plateforme::controle<QPushButton>("Enregistrer_Svg", this);
    Imprimer = Plateforme::controle<QPushButton>("Imprimer", this);
    Fermer = Plateforme::controle<QPushButton>("Fermer", this);
    Enregistrer_Png->setText(traduit(langue, Textes::EnregistrerPng));
    Enregistrer_Svg->setText(traduit(langue, Textes::EnregistrerSvg));
    Imprimer->setText(traduit(langue, Textes::Imprimer));
    Fermer->setText(traduit(langue, Textes::Fermer));
    // Without charts there is nothing to save or print; closing stays possible.
    for (QPushButton* b : {Enregistrer_Png, Enregistrer_Svg, Imprimer})
        b->setEnabled(creation != nullptr);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Enregistrer_Png);
    boutons->addWidget(Enregistrer_Svg);
    boutons->addWidget(Imprimer);
    boutons->addStretch();
    boutons->addWidget(Fermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(Pages, 1);
    disposition->addWidget(SansDate_P);
    disposition->addLayout(boutons);

    // Connected before the box has its items, hence the blocked signals while calcule() refills
    // it.
    connect(Bande_P, &QComboBox::currentIndexChanged, this, [this] { dessineEglises(); });
    connect(Enregistrer_Png, &QPushButton::clicked, this, [this] { enregistre(false); });
    connect(Enregistrer_Svg, &QPushButton::clicked, this, [this] { enregistre(true); });
    connect(Imprimer, &QPushButton::clicked, this, &FenetreProgression::imprime);
    connect(Fermer, &QPushButton::clicked, this, &QWidget::close);
}

// Computes everything afresh from the churches instead of adding to the earlier figures, so it can
// run any number of times.
void FenetreProgression::calcule()
{
    m_series = Progression::calcule(eglisesDe(m_services, m_etat));
    const Langues::Langue langue = m_etat.Langue;

    // The band chosen stays chosen while the log changes, as long as the log has it.
    const QString choisie = Bande_P->currentIndex() > 0 ? Bande_P->currentText() : QString();
    {
        // Clearing the box, adding the first item and choosing another would each send
        // currentIndexChanged and redraw the chart from a box half filled. The one drawing needed
        // is made by dessine() at the end.
        const QSignalBlocker bloque(Bande_P);
        Bande_P->clear();
        Bande_P->addItem(traduit(langue, Textes::ToutesBandes));
        for (const Progression::Courbe& c : m_series.eglisesBandes)
            Bande_P->addItem(nomBande(c.bande));
        // Found again by its text, since its position may have moved when the log gained or lost a
        // band. A band that is gone gives -1, which max() turns into 0, the entry for all bands.
        Bande_P->setCurrentIndex(std::max(0, Bande_P->findText(choisie)));
    }

    QStringList niveaux;
    // One line for a level: its threshold alone while it is open, otherwise the day it was
    // reached, followed on the same line by the day it was confirmed if there is one.
    for (const Progression::Niveau& n : m_series.niveaux) {
        if (!n.contacte) {
            niveaux.append(traduit(langue, Textes::NiveauOuvert, n.seuil));
            continue;
        }
        QString texte = traduit(langue, Textes::NiveauAtteint, n.seuil, jourLu(*n.contacte));
        if (n.confirme)
            texte += traduit(langue, Textes::NiveauConfirme, jourLu(*n.confirme));
        niveaux.append(texte);
    }
    // Put at the head of the list, before the levels, when no day has a QSO to draw.
    if (m_series.qso.jours.isEmpty())
        niveaux.prepend(traduit(langue, Textes::AucunJour));
    Niveaux_P->setText(niveaux.join(u'\n'));
    SansDate_P->setText(m_series.sansDate > 0 ? traduit(langue, Textes::SansDate, m_series.sansDate)
                                              : QString());
    // Hidden at zero, so that the empty label takes no room in the layout.
    SansDate_P->setVisible(m_series.sansDate > 0);
    // Comes last, because dessineEglises() reads the choice just restored in Bande_P.
    dessine();
}

void FenetreProgression::dessineEglises()
{
    Graphique* g = m_graphiques[Eglises];
    if (!g)
        return;
    const Langues::Langue langue = m_etat.Langue;
    const int choix = Bande_P->currentIndex();
    // Entry 0 stands for all bands, so entry k is curve k - 1: entry 3 reads eglisesBandes.at(2).
    // An index of -1, or one past the curves, falls back to the curve for all bands.
    const bool uneBande = choix > 0 && choix <= m_series.eglisesBandes.size();
    // Refers to the curve inside m_series without copying it, so m_series must not be computed
    // again while it is in use.
    const Progression::Courbe& courbe =
        uneBande ? m_series.eglisesBandes.at(choix - 1) : m_series.eglises;
    const QString bande = uneBande ? nomBande(courbe.bande) : traduit(langue, Textes::ToutesBandes);
    g->montre(Graphique::Courbes{traduit(langue, Textes::TitreEglises, bande),
                                 traduit(langue, Textes::AxeJours),
                                 traduit(langue, Textes::AxeNombre),
                                 {{traduit(langue, Textes::EglisesContactees),
                                   points(courbe.jours, &Progression::Jour::contactees), false},
                                  {traduit(langue, Textes::EglisesConfirmees),
                                   points(courbe.jours, &Progression::Jour::confirmees), false}}});
}

void FenetreProgression::dessine()
{
    const Langues::Langue langue = m_etat.Langue;
    dessineEglises();

    if (Graphique* g = m_graphiques[Niveaux]) {
        const QList<Progression::Jour>& jours = m_series.qso.jours;
        Graphique::Courbes c{
            traduit(langue, Textes::TitreNiveaux),
            traduit(langue, Textes::AxeJours),
            traduit(langue, Textes::AxeNombre),
            {{traduit(langue, Textes::Qso), points(jours, &Progression::Jour::contactees), false},
             {traduit(langue, Textes::QsoConfirmes), points(jours, &Progression::Jour::confirmees),
              false}}};
        // The levels reached, and the next one: the levels far above would flatten the curves.
        if (!jours.isEmpty()) {
            // first() and last() need a list that is not empty, hence the test above. These two
            // days are the ends of the level lines.
            const qreal debut = instant(jours.first().jour);
            const qreal fin = instant(jours.last().jour);
            for (const Progression::Niveau& n : m_series.niveaux) {
                const QString nom =
                    n.contacte ? traduit(langue, Textes::Seuil, n.seuil, jourLu(*n.contacte))
                               : traduit(langue, Textes::SeuilOuvert, n.seuil);
                // Two points at the same height make a flat line: a level of 100 runs from (debut,
                // 100) to (fin, 100). The final true marks it as a level, unlike the two curves.
                c.series.append({nom, {QPointF(debut, n.seuil), QPointF(fin, n.seuil)}, true});
                // Stops after adding the first open level, which counts on the levels being listed
                // from the lowest up. With 100, 200 and 300 and only 100 reached, the lines are at
                // 100 and 200.
                if (!n.contacte)
                    break;
            }
        }
        g->montre(c);
    }
    if (Graphique* g = m_graphiques[Bandes])
        g->montre(barres(langue, Textes::TitreBandes, m_series.qsoParBande));
    if (Graphique* g = m_graphiques[Modes])
        g->montre(barres(langue, Textes::TitreModes, m_series.qsoParMode));
}

QString FenetreProgression::titrePage() const
{
    // Heads both the SVG document and the printed page, with the translated caption of the tab,
    // not the fixed name used for files.
    return traduit(m_etat.Langue, Textes::Titre) + QStringLiteral(" - ") +
           Pages->tabText(Pages->currentIndex());
}

void FenetreProgression::enregistre(bool svg)
{
    const int page = Pages->currentIndex();
    Graphique* g = m_graphiques.at(std::size_t(page));
    if (!g)
        return;
    const Langues::Langue langue = m_etat.Langue;
    const QString suffixe = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    // For the levels page as PNG this proposes Progression_Niveaux.png in the program's folder for
    // such files.
    const QString propose = m_services.repertoire + QStringLiteral("/Progression_") +
                            QLatin1String(kPages[std::size_t(page)].nom) + suffixe;
    QString fichier = m_services.dialogues.fichierAEnregistrer(
        this, traduit(langue, Textes::TitreEnregistrement), propose,
        svg ? QStringLiteral("SVG (*.svg)") : QStringLiteral("PNG (*.png)"));
    // No name chosen means nothing is written and nothing is reported.
    if (fichier.isEmpty())
        return;
    // Case is ignored, so essai.PNG stays as it is, while essai becomes essai.png and essai.svg
    // saved as PNG becomes essai.svg.png.
    if (!fichier.endsWith(suffixe, Qt::CaseInsensitive))
        fichier += suffixe;

    // Both formats are made in memory first. If nothing comes out, the save is reported as failed
    // and the target is not touched.
    QByteArray octets;
    if (svg) {
        octets = g->svg(titrePage());
    } else {
        QImage image(g->widget()->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the background must be filled before the chart
        // is drawn over it.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter peintre(&image);
            g->dessine(peintre, QRectF(image.rect()));
        }
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
    }
    // Written beside the target and put in its place in one step: a file written over is never
    // left half-written.
    const TextFile::WriteResult ecrit =
        octets.isEmpty()
            ? TextFile::WriteResult(false, QStringLiteral("The chart is empty."))
            : TextFile::rewriteBytes(fichier, fichier + QStringLiteral(".tmp"), octets);
    if (ecrit.ok())
        m_services.dialogues.rapporte(this, traduit(langue, Textes::Enregistre, fichier), true);
    else
        m_services.dialogues.rapporte(
            this, TextesFichiers::ecritureImpossible(langue, Textes::NonEnregistre, fichier, ecrit),
            false);
}

void FenetreProgression::imprime()
{
    Graphique* g = m_graphiques.at(std::size_t(Pages->currentIndex()));
    if (!g)
        return;
    // Draws through the same dessine() as the PNG, this time into the rectangle the printer gives
    // for the page.
    const LinePrinter::Resultat resultat = m_services.imprimante.imprimeDessin(
        this, titrePage(),
        [g](QPainter& peintre, const QRectF& page) { g->dessine(peintre, page); });
    // Cancel prints nothing and says nothing.
    if (resultat.issue == LinePrinter::Issue::Impossible)
        m_services.dialogues.rapporte(
            this, traduit(m_etat.Langue, Textes::NonImprime, resultat.message), false);
}
