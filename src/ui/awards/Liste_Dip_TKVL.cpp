/*
 * Lists the lines of the log in the order of the award list, and saves that list to a file or
 * prints it. The constructor builds the window with saving and printing disabled, then remplit()
 * reads the log, keeps its lines in m_lignes and their order in m_ordre, and enables both. The
 * view makes an item when a row needs it, whereas the two buttons rebuild the full list through
 * items(). When the log cannot be read, m_ordre stays null and the buttons stay disabled.
 */
#include "ui/awards/Liste_Dip_TKVL.h"

#include "core/awards/ListeDiplome.h"
#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/Journal.h"
#include "core/platform/TextFile.h"
#include "ui/log/EnteteListe.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A null string leaves the control with the text it has. A string that is empty but not null is
// still written.
void setTexteSiConnu(QWidget* controle, const QString& texte)
{
    if (!texte.isNull())
        Plateforme::setTexte(controle, texte);
}

// Takes the opposite flag to rapporte(): true here means failure, there it means success. Left
// out, the message reports a success.
void montreMessage(Dialogues& dialogues, QWidget* parent, const QString& texte, bool echec = false)
{
    dialogues.rapporte(parent, texte, !echec);
}

} // namespace

Liste_Dip_TKVL::Liste_Dip_TKVL(EtatProgramme& etat, Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services)
{
    // The order matters: sizeHint() depends on the controls, centring depends on the final size,
    // and remplit() writes into the controls.
    construit();
    resize(sizeHint().width(), 560);
    Plateforme::centre(this);
    remplit();
}

Liste_Dip_TKVL* Liste_Dip_TKVL::montre(EtatProgramme& etat, Services& services, QWidget* parent)
{
    return Plateforme::montreUneFois<Liste_Dip_TKVL>(QStringLiteral("Liste_Dip_TKVL"), [&] {
        return new Liste_Dip_TKVL(etat, services, parent);
    });
}

void Liste_Dip_TKVL::construit()
{
    setObjectName(QStringLiteral("Liste_Dip_TKVL"));

    Label4 = Plateforme::controle<QLabel>("Label4", this);
    QFont titre = Label4->font();
    titre.setBold(true);
    titre.setPointSize(titre.pointSize() + 4);
    Label4->setFont(titre);
    Label4->setAlignment(Qt::AlignCenter);

    // A fixed pitch keeps the columns of the items in line from one row to the next. The same font
    // is used below to work out the width of the list.
    const QFont fixe =
        Plateforme::policeFixe({QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 9);
    Liste_TKVL_Contacte = Plateforme::controle<ListeQso>("Liste_TKVL_Contacte", this);
    Liste_TKVL_Contacte->setFont(fixe);
    auto* entete = Plateforme::controle<EnteteListe>("Label2", this);
    // The heading is tied to the list, which must therefore be created first.
    entete->suit(Liste_TKVL_Contacte, &ListeDiplome::enteteAligne);
    Label2 = entete;

    Label3 = Plateforme::controle<QLabel>("Label3", this);

    Enregistrer = Plateforme::controle<QPushButton>("Enregistrer", this);
    Imprimer = Plateforme::controle<QPushButton>("Imprimer", this);
    Quitter = Plateforme::controle<QPushButton>("Quitter", this);
    // Enabled by remplit() once there is a list to save or print.
    Enregistrer->setEnabled(false);
    Imprimer->setEnabled(false);

    auto* boutons = new QHBoxLayout;
    // The stretch gives the spare width to the count, which pushes the buttons to the right.
    boutons->addWidget(Label3, 1);
    boutons->addWidget(Enregistrer);
    boutons->addWidget(Imprimer);
    boutons->addWidget(Quitter);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Label4);
    page->addWidget(Label2);
    page->addWidget(Liste_TKVL_Contacte, 1);
    page->addLayout(boutons);

    // Wide enough for a whole item.
    Liste_TKVL_Contacte->setMinimumWidth(
        QFontMetrics(fixe).horizontalAdvance(QString(ListeDiplome::LongueurItem + 2, u'M')) +
        Liste_TKVL_Contacte->verticalScrollBar()->sizeHint().width() +
        2 * Liste_TKVL_Contacte->frameWidth());

    connect(Enregistrer, &QPushButton::clicked, this, &Liste_Dip_TKVL::Enregistrer_Click);
    connect(Imprimer, &QPushButton::clicked, this, &Liste_Dip_TKVL::Imprimer_Click);
    connect(Quitter, &QPushButton::clicked, this, &QWidget::close);
}

void Liste_Dip_TKVL::remplit()
{
    const Langues::Langue langue = m_etat.Langue;
    // The captions are set before the log is read, so a window whose log is unreadable still has
    // them.
    setTexteSiConnu(this, ListeDiplome::legende(langue));
    setTexteSiConnu(Label4, ListeDiplome::titre(langue, m_etat.Niveau_Diplome));
    setTexteSiConnu(Label2, ListeDiplome::entete(langue));
    setTexteSiConnu(Enregistrer, traduit(langue, TextesDiplomes::Enregistrer));
    setTexteSiConnu(Imprimer, traduit(langue, TextesDiplomes::Imprimer));
    setTexteSiConnu(Quitter, traduit(langue, TextesDiplomes::Quitter));

    const Journal& journal = journalDe(m_services, m_etat);
    if (journal.erreur() != TextFile::FileError::None) {
        // The list stays empty and cannot be saved or printed; the program goes on.
        montreMessage(
            m_services.dialogues, this,
            ListeDiplome::messageLogIllisible(langue, TextFile::errorNumber(journal.erreur())),
            true);
        // Leaves before m_ordre is set, the case items() tests for.
        return;
    }
    // Sorted in memory; the list makes the items of the rows it shows only.
    m_lignes = journal.lignes();
    // Holds positions in m_lignes, not sorted copies of the lines. An order of 2, 0, 1 shows
    // m_lignes.at(2) on the first row. The two must be replaced together, or the positions would
    // point at the wrong lines.
    m_ordre = std::make_shared<const std::vector<qsizetype>>(ListeDiplome::ordre(m_lignes));
    // The function keeps its own copy of the lines and a share of the order, so the list can go on
    // making items whatever becomes of the members.
    Liste_TKVL_Contacte->remplace(int(m_ordre->size()),
                                  [lignes = m_lignes, ordre = m_ordre](int row) {
                                      return ListeDiplome::item(lignes.at((*ordre)[row]));
                                  });
    setTexteSiConnu(Label3, ListeDiplome::compte(langue, qsizetype(m_ordre->size())));
    // Reached for any log that could be read, even one that gives no rows.
    Imprimer->setEnabled(true);
    Enregistrer->setEnabled(true);
}

// Makes the items of the full list in the order shown, or an empty list if the log could not be
// read.
QStringList Liste_Dip_TKVL::items() const
{
    return m_ordre ? ListeDiplome::items(m_lignes, *m_ordre) : QStringList();
}

void Liste_Dip_TKVL::Enregistrer_Click()
{
    const Langues::Langue langue = m_etat.Langue;
    // With no known language there are no texts to write, so the click does nothing.
    if (!langueConnue(langue))
        return;
    // Read once for both the file name and the contents, so the two agree even when midnight
    // passes during the save.
    const QDate jour = m_services.horloge.nowLocal().date();
    const QString nom =
        ListeDiplome::nomFichier(langue, m_etat.Indicatif_Station, m_etat.Niveau_Diplome, jour);
    const QString chemin = m_services.repertoire + u'/' + nom;
    // No name is asked for: the file goes straight to the folder of the services, by way of a .tmp
    // file beside it.
    const TextFile::WriteResult ecrit = TextFile::rewrite(
        chemin, chemin + QStringLiteral(".tmp"),
        ListeDiplome::lignesFichier(langue, m_etat.Indicatif_Station, items(), jour));
    if (ecrit.ok())
        montreMessage(m_services.dialogues, this, ListeDiplome::messageEnregistre(langue, nom));
    else
        montreMessage(
            m_services.dialogues, this,
            TextesFichiers::ecritureImpossible(langue, ListeDiplome::NonEnregistre, nom, ecrit),
            true);
}

void Liste_Dip_TKVL::Imprimer_Click()
{
    const Langues::Langue langue = m_etat.Langue;
    if (!langueConnue(langue))
        return;
    const QDate jour = m_services.horloge.nowLocal().date();
    // The language, station and level are read from m_etat at the click, while the lines are those
    // remplit() kept.
    const LinePrinter::Resultat resultat = m_services.imprimante.imprime(
        this, ListeDiplome::titre(langue, m_etat.Niveau_Diplome),
        ListeDiplome::lignesImpression(langue, m_etat.Indicatif_Station, m_etat.Niveau_Diplome,
                                       items(), jour));
    // Cancel prints nothing and says nothing.
    if (resultat.issue == LinePrinter::Issue::Impossible)
        montreMessage(m_services.dialogues, this, ListeDiplome::messageNonImprime(langue), true);
}
