#include "ui/awards/Liste_Dip_TKVL.h"

#include "core/awards/ListeDiplome.h"
#include "core/languages/Langue.h"
#include "ui/log/EnteteListe.h"
#include "core/log/Journal.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Plateforme.h"
#include "core/platform/TextFile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const Traduction kEnregistrer{"Enregistrer", "registrare", "Registro"};
const Traduction kImprimer{"Imprimer", "Stampare", "Imprimir"};
const Traduction kQuitter{"Quitter", "Chiudi", "Salir"};

void setTexteSiConnu(QWidget* controle, const QString& texte)
{
    if (!texte.isNull())
        Plateforme::setTexte(controle, texte);
}

void montreMessage(Dialogues& dialogues, QWidget* parent, const QString& texte, bool echec = false)
{
    dialogues.rapporte(parent, texte, !echec);
}

} // namespace

Liste_Dip_TKVL::Liste_Dip_TKVL(EtatProgramme& etat, Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), m_etat(etat), m_services(services)
{
    construit();
    resize(sizeHint().width(), 560);
    Plateforme::centre(this);
    remplit();
}

Liste_Dip_TKVL* Liste_Dip_TKVL::montre(EtatProgramme& etat, Services& services, QWidget* parent)
{
    auto* fenetre =
        qobject_cast<Liste_Dip_TKVL*>(Plateforme::fenetreOuverte(QStringLiteral("Liste_Dip_TKVL")));
    if (!fenetre) {
        fenetre = new Liste_Dip_TKVL(etat, services, parent);
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
    }
    Plateforme::amenerDevant(fenetre);
    return fenetre;
}

void Liste_Dip_TKVL::construit()
{
    setObjectName(QStringLiteral("Liste_Dip_TKVL"));

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont titre = Label4->font();
    titre.setBold(true);
    titre.setPointSize(titre.pointSize() + 4);
    Label4->setFont(titre);
    Label4->setAlignment(Qt::AlignCenter);

    const QFont fixe =
        Plateforme::policeFixe({QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 9);
    Liste_TKVL_Contacte = new ListeQso(this);
    Liste_TKVL_Contacte->setObjectName(QStringLiteral("Liste_TKVL_Contacte"));
    Liste_TKVL_Contacte->setFont(fixe);
    auto* entete = new EnteteListe(this);
    entete->setObjectName(QStringLiteral("Label2"));
    entete->suit(Liste_TKVL_Contacte, &ListeDiplome::enteteAligne);
    Label2 = entete;

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));

    Enregistrer = new QPushButton(this);
    Enregistrer->setObjectName(QStringLiteral("Enregistrer"));
    Imprimer = new QPushButton(this);
    Imprimer->setObjectName(QStringLiteral("Imprimer"));
    Quitter = new QPushButton(this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    Enregistrer->setEnabled(false);
    Imprimer->setEnabled(false);

    auto* boutons = new QHBoxLayout;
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
    const QString& langue = m_etat.Langue;
    setTexteSiConnu(this, ListeDiplome::legende(langue));
    setTexteSiConnu(Label4, ListeDiplome::titre(langue, m_etat.Niveau_Diplome));
    setTexteSiConnu(Label2, ListeDiplome::entete(langue));
    setTexteSiConnu(Enregistrer, traduit(langue, kEnregistrer));
    setTexteSiConnu(Imprimer, traduit(langue, kImprimer));
    setTexteSiConnu(Quitter, traduit(langue, kQuitter));

    const Journal& journal = journalDe(m_services, m_etat);
    ListeDiplome::Lecture lecture;
    if (journal.erreur() == TextFile::FileError::None)
        lecture = ListeDiplome::lis(journal.lignes());
    else
        lecture.erreur = journal.erreur();
    if (!lecture.ok()) {
        // The list stays empty and cannot be saved or printed; the program goes on.
        montreMessage(
            m_services.dialogues, this,
            ListeDiplome::messageLogIllisible(langue, TextFile::errorNumber(lecture.erreur)), true);
        return;
    }
    m_items = std::move(lecture.items);
    Liste_TKVL_Contacte->remplace(m_items);
    setTexteSiConnu(Label3, ListeDiplome::compte(langue, m_items.size()));
    Imprimer->setEnabled(true);
    Enregistrer->setEnabled(true);
}

void Liste_Dip_TKVL::Enregistrer_Click()
{
    const QString& langue = m_etat.Langue;
    if (!langueConnue(langue))
        return;
    const QDate jour = m_services.horloge.nowLocal().date();
    const QString nom =
        ListeDiplome::nomFichier(langue, m_etat.Indicatif_Station, m_etat.Niveau_Diplome, jour);
    const QString chemin = m_services.repertoire + u'/' + nom;
    const TextFile::WriteResult ecrit = TextFile::rewrite(
        chemin, chemin + QStringLiteral(".tmp"),
        ListeDiplome::lignesFichier(langue, m_etat.Indicatif_Station, m_items, jour));
    if (ecrit.ok)
        montreMessage(m_services.dialogues, this, ListeDiplome::messageEnregistre(langue, nom));
    else
        montreMessage(m_services.dialogues, this,
                      ListeDiplome::messageNonEnregistre(langue, nom, ecrit.message), true);
}

void Liste_Dip_TKVL::Imprimer_Click()
{
    const QString& langue = m_etat.Langue;
    if (!langueConnue(langue))
        return;
    const QDate jour = m_services.horloge.nowLocal().date();
    const LinePrinter::Resultat resultat = m_services.imprimante.imprime(
        this, ListeDiplome::titre(langue, m_etat.Niveau_Diplome),
        ListeDiplome::lignesImpression(langue, m_etat.Indicatif_Station, m_etat.Niveau_Diplome,
                                       m_items, jour));
    // Cancel prints nothing and says nothing.
    if (resultat.issue == LinePrinter::Issue::Impossible)
        montreMessage(m_services.dialogues, this, ListeDiplome::messageNonImprime(langue), true);
}
