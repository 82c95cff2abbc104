// Builds the controls, menus and layout of the main window.

#include "app/Main.h"
#include "core/log/LigneQso.h"
#include "core/log/TextesMain.h"
#include "ui/log/EnteteListe.h"
#include "ui/log/ListeQso.h"
#include "ui/log/PanneauDejaContacte.h"
#include "ui/platform/Controles.h"
#include "ui/platform/GeometrieFenetres.h"
#include "ui/platform/Polices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* libelle(const char* nom, QWidget* parent)
{
    auto* label = Plateforme::controle<QLabel>(nom, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

QLabel* horloge(const char* nom, QWidget* parent)
{
    auto* label = Plateforme::controle<QLabel>(nom, parent);
    QFont police = label->font();
    police.setBold(true);
    police.setPointSize(12);
    label->setFont(police);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(110);
    return label;
}

QLineEdit* champ(const char* nom, QWidget* parent, int caracteres)
{
    auto* c = Plateforme::controle<QLineEdit>(nom, parent);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(caracteres, u'W')) / 1.4 + 12);
    return c;
}

QAction* action(const char* nom, QObject* parent, bool cochable = false)
{
    auto* a = Plateforme::controle<QAction>(nom, parent);
    a->setCheckable(cochable);
    return a;
}

QMenu* menu(const char* nom, QWidget* parent)
{
    auto* m = Plateforme::controle<QMenu>(nom, parent);
    return m;
}

} // namespace

void Main::construitFenetre()
{
    Q_INIT_RESOURCE(assets); // the pictures live in a static library
    setObjectName(QStringLiteral("Main"));
    new GeometrieFenetres(m_services.reglages, this);
    // On a screen too small for the whole window (a large scale factor), the window still fits
    // and its content scrolls.
    auto* defilement = new QScrollArea(this);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    // A click on the window's background (a frame, the worked-before panel) leaves the keyboard
    // in the field being typed, as a click on a button does.
    defilement->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(defilement);
    auto* centre = new QWidget(defilement);
    defilement->setWidget(centre);

    // Top strip: UTC date, station, UTC and local times, emblem.
    auto* Frame7 = Plateforme::controle<QGroupBox>("Frame7", centre);
    Label33 = horloge("Label33", Frame7);
    (new QVBoxLayout(Frame7))->addWidget(Label33);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", centre);
    auto* Label2 = Plateforme::controle<QLabel>("Label2", Frame1);
    I_Station = Plateforme::controle<QLabel>("I_Station", Frame1);
    {
        QFont police = I_Station->font();
        police.setBold(true);
        police.setPointSize(14);
        I_Station->setFont(police);
        Label2->setFont(police);
        auto* ligne = new QHBoxLayout(Frame1);
        ligne->addStretch();
        ligne->addWidget(Label2);
        ligne->addWidget(I_Station);
        ligne->addStretch();
    }

    auto* Frame2 = Plateforme::controle<QGroupBox>("Frame2", centre);
    Label37 = horloge("Label37", Frame2);
    Label34 = horloge("Label34", Frame2);
    {
        auto* colonne = new QVBoxLayout(Frame2);
        colonne->setSpacing(0);
        colonne->addWidget(Label37);
        colonne->addWidget(Label34);
    }

    auto* Picture1 = Plateforme::controle<QLabel>("Picture1", centre);
    Picture1->setPixmap(QPixmap(QStringLiteral(":/assets/emblem.png")));
    Picture1->setFixedSize(65, 57);
    Picture1->setScaledContents(true);

    auto* bandeau = new QHBoxLayout;
    bandeau->addWidget(Frame7);
    bandeau->addWidget(Frame1, 1);
    bandeau->addWidget(Frame2);
    bandeau->addWidget(Picture1);

    auto* Line1 = Plateforme::controle<QFrame>("Line1", centre);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    // Entry frame: two rows of fields, each under its caption.
    auto* Frame3 = Plateforme::controle<QGroupBox>("Frame3", centre);
    auto* saisie = new QGridLayout(Frame3);
    saisie->setVerticalSpacing(2);
    Bande_A = Plateforme::controle<QComboBox>("Bande_A", Frame3);
    Bande_A->setEditable(true);
    Bande_A->setInsertPolicy(QComboBox::NoInsert); // typed text never becomes an item
    Ind_A = champ("Ind_A", Frame3, 12);
    Prenom_A = champ("Prenom_A", Frame3, 15);
    Ref_A = champ("Ref_A", Frame3, 6);
    Dpt_A = champ("Dpt_A", Frame3, 2);
    Date_A = champ("Date_A", Frame3, 8);
    Heure_A = champ("Heure_A", Frame3, 5);
    Mode_A = Plateforme::controle<QComboBox>("Mode_A", Frame3);
    Mode_A->setEditable(true);
    Mode_A->setInsertPolicy(QComboBox::NoInsert);
    RST_A = champ("RST_A", Frame3, 3);
    RSTE_A = champ("RSTE_A", Frame3, 3);
    Rem_A = champ("Rem_A", Frame3, 30);
    QSL_A = Plateforme::controle<QCheckBox>("QSL_A", Frame3);
    Mode_Aff = Plateforme::controle<QLabel>("Mode_Aff", Frame3);
    {
        QFont police = Mode_Aff->font();
        police.setBold(true);
        Mode_Aff->setFont(police);
    }
    Label5 = libelle("Label5", Frame3);

    const struct
    {
        const char* libelle;
        QWidget* champ;
        int ligne, colonne, largeur;
    } grille[] = {
        {"Label26", Bande_A, 0, 0, 1},  {"Label8", Ind_A, 0, 1, 1},   {"Label6", Prenom_A, 0, 2, 1},
        {"Label1", Ref_A, 0, 4, 1},     {"Label36", Dpt_A, 0, 5, 1},  {nullptr, Date_A, 0, 6, 1},
        {"Label40", Heure_A, 0, 7, 1},  {"Label16", Mode_A, 2, 0, 1}, {"Label41", RST_A, 2, 1, 1},
        {"Label9", RSTE_A, 2, 2, 1},    {"Label4", Rem_A, 2, 3, 3},   {"Label3", QSL_A, 2, 6, 1},
        {"Label10", Mode_Aff, 2, 7, 1},
    };
    for (const auto& place : grille) {
        QLabel* titre = place.libelle ? libelle(place.libelle, Frame3) : Label5;
        saisie->addWidget(titre, place.ligne, place.colonne, 1, place.largeur);
        saisie->addWidget(place.champ, place.ligne + 1, place.colonne, 1, place.largeur);
        // A screen reader names each field by its caption.
        if (place.champ != Mode_Aff)
            titre->setBuddy(place.champ);
    }
    // Extra width goes to the church name (and the list below), not to the first name: the
    // column that grows holds the church name alone.
    saisie->setColumnStretch(3, 1);

    // The log list and its heading.
    auto* L_Sites = Plateforme::controle<QGroupBox>("L_Sites", centre);
    Liste_TKVL = Plateforme::controle<ListeQso>("Liste_TKVL", L_Sites);
    Liste_TKVL->setFont(Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25));
    auto* entete = Plateforme::controle<EnteteListe>("Label_Liste_TKVL", L_Sites);
    entete->suit(Liste_TKVL, [liste = Liste_TKVL](const QString& texte) {
        // A log numbered wider than its usual five columns moves every column right.
        const qsizetype decalage =
            liste->count() > 0 ? LigneQso::largeurNumero(liste->texte(0)) - LigneQso::LargeurNumero
                               : 0;
        return QString(qMax<qsizetype>(decalage, 0), u' ') + TextesMain::enteteAligne(texte);
    });
    Label_Liste_TKVL = entete;
    {
        auto* colonne = new QVBoxLayout(L_Sites);
        colonne->setSpacing(0);
        colonne->addWidget(Label_Liste_TKVL);
        colonne->addWidget(Liste_TKVL, 1);
    }

    // The column of buttons on the right.
    Valide_A = Plateforme::controle<QPushButton>("Valide_A", centre);
    Efface_A = Plateforme::controle<QPushButton>("Efface_A", centre);
    Ajout_QSO = Plateforme::controle<QPushButton>("Ajout_QSO", centre);
    Annule_Saisie = Plateforme::controle<QPushButton>("Annule_Saisie", centre);
    Annule_Saisie->setToolTip(
        QStringLiteral("Permet d'annuler la saisie d'un Code Postal contacté"));
    Rechercher = Plateforme::controle<QPushButton>("Rechercher", centre);
    Detail_Ref = Plateforme::controle<QPushButton>("Detail_Ref", centre);
    auto* boutons = new QVBoxLayout;
    for (QPushButton* bouton :
         {Valide_A, Efface_A, Ajout_QSO, Annule_Saisie, Rechercher, Detail_Ref}) {
        bouton->setMinimumHeight(34);
        bouton->setMinimumWidth(170);
        // A click on a button leaves the keyboard in the field being typed; only the
        // validation button, at the end of the chain, takes it.
        if (bouton != Valide_A)
            bouton->setFocusPolicy(Qt::NoFocus);
        boutons->addWidget(bouton);
    }
    // The list takes the keyboard when clicked (arrows browse it), never through Tab.
    Liste_TKVL->setFocusPolicy(Qt::ClickFocus);
    // Tab follows the entry chain; the fields not yet open are passed over.
    QWidget* chaine[] = {Bande_A, Ind_A, Prenom_A, Ref_A, Dpt_A, Date_A,  Heure_A,
                         Mode_A,  RST_A, RSTE_A,   Rem_A, QSL_A, Valide_A};
    for (std::size_t i = 0; i + 1 < std::size(chaine); ++i)
        setTabOrder(chaine[i], chaine[i + 1]);
    boutons->addStretch();

    // Under the entry fields, what the log holds for the callsign and church being typed: a low
    // strip as wide as the fields, so that the window needs no more width than they do.
    m_dejaContacte =
        new PanneauDejaContacte(m_journal, m_eglises, m_etat, *m_liste, Ind_A, Ref_A, centre);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Frame3);
    gauche->addWidget(m_dejaContacte);
    gauche->addWidget(L_Sites, 1);
    auto* corps = new QHBoxLayout;
    corps->addLayout(gauche, 1);
    corps->addLayout(boutons);

    auto* page = new QVBoxLayout(centre);
    page->addLayout(bandeau);
    page->addWidget(Line1);
    page->addLayout(corps, 1);

    Timer1 = Plateforme::controle<QTimer>("Timer1", this);
    Timer1->setInterval(1000);

    construitMenus();

    // The texts every control has before a language is applied.
    for (const auto& texte : TextesMain::controles()) {
        if (QObject* c = findChild<QObject*>(QLatin1String(texte.objectName)))
            Plateforme::setTexte(c, QString::fromUtf8(texte.initial));
    }
    // Captions that read the same in every language.
    const std::pair<const char*, const char*> fixes[] = {
        {"Label36", "Dpt"}, {"Label41", "RST R"}, {"Label3", "QSL"}, {"Label9", "RST E"}};
    for (const auto& [nom, texte] : fixes)
        findChild<QLabel*>(QLatin1String(nom))->setText(QLatin1String(texte));
    // No mode is chosen yet: the reports proposed are those of a mode that is not CW.
    RST_A->setText(LigneQso::reportParDefaut(Mode_A->currentText()));
    RSTE_A->setText(LigneQso::reportParDefaut(Mode_A->currentText()));
    Plateforme::ajouteMnemoniques(menuBar()->actions());
    setWindowTitle(TextesMain::titreInitial());
    resize(1100, 600);
}

void Main::construitMenus()
{
    QMenuBar* barre = menuBar();

    QMenu* Mnu_Fichier = menu("Mnu_Fichier", this);
    Mnu_Fichier->addAction(action("Mnu_Import_Adif", this));
    Mnu_Fichier->addAction(action("Mnu_Import_Confirmations", this));
    Mnu_Fichier->addAction(action("Mnu_Adif", this));
    Mnu_Fichier->addAction(action("Mnu_Adif_Logiciels", this));
    Mnu_Quitter = action("Mnu_Quitter", this);
    Mnu_Quitter->setShortcut(QKeySequence::Quit);
    Mnu_Fichier->addAction(Mnu_Quitter);
    barre->addMenu(Mnu_Fichier);

    QMenu* Mnu_Edition = menu("Mnu_Edition", this);
    Mnu_Annuler = action("Mnu_Annuler", this);
    Mnu_Annuler->setShortcut(QKeySequence::Undo);
    Mnu_Retablir = action("Mnu_Retablir", this);
    Mnu_Retablir->setShortcut(QKeySequence::Redo);
    Mnu_Edition->addActions({Mnu_Annuler, Mnu_Retablir});
    barre->addMenu(Mnu_Edition);

    QMenu* Mnu_Option = menu("Mnu_Option", this);
    QMenu* Mnu_Date = menu("Mnu_Date", Mnu_Option);
    Mnu_Date_Auto = action("Mnu_Date_Auto", this, true);
    Mnu_Date_Man = action("Mnu_Date_Man", this, true);
    Mnu_Date_Auto->setChecked(true);
    Mnu_Date->addAction(Mnu_Date_Auto);
    Mnu_Date->addAction(Mnu_Date_Man);
    Mnu_Option->addMenu(Mnu_Date);
    QMenu* Mnu_Sep_Auto = menu("Mnu_Sep_Auto", Mnu_Option);
    Mnu_Sep_Oui = action("Mnu_Sep_Oui", this, true);
    Mnu_Sep_Non = action("Mnu_Sep_Non", this, true);
    Mnu_Sep_Oui->setChecked(true);
    Mnu_Sep_Auto->addAction(Mnu_Sep_Oui);
    Mnu_Sep_Auto->addAction(Mnu_Sep_Non);
    Mnu_Option->addMenu(Mnu_Sep_Auto);
    Mnu_Option->addAction(action("Mnu_Preferences", this));
    Mnu_Option->addAction(action("Mnu_Poste", this));
    barre->addMenu(Mnu_Option);

    Mnu_Station = action("Mnu_Station", this);
    barre->addAction(Mnu_Station);

    QMenu* Mnu_Language = menu("Mnu_Language", this);
    Mnu_Francais = action("Mnu_Francais", this, true);
    Mnu_Italien = action("Mnu_Italien", this, true);
    Mnu_Espagnol = action("Mnu_Espagnol", this, true);
    Mnu_Francais->setChecked(true);
    Mnu_Language->addActions({Mnu_Francais, Mnu_Italien, Mnu_Espagnol});
    barre->addMenu(Mnu_Language);

    QMenu* Mnu_Liste = menu("Mnu_Liste", this);
    Mnu_Liste->addAction(action("Mnu_L_Contacte", this));
    Mnu_Liste->addAction(action("Mnu_Eglises_Bande", this));
    Mnu_Liste->addAction(action("Mnu_Carte", this));
    Mnu_Liste->addAction(action("Mnu_Progression", this));
    barre->addMenu(Mnu_Liste);

    QMenu* Mnu_Outils = menu("Mnu_Outils", this);
    Mnu_Outils->addAction(action("Mnu_Maj_TKVL", this));
    Mnu_Outils->addAction(action("Mnu_Maj_Nom_TKVL", this));
    barre->addMenu(Mnu_Outils);

    for (const char* nom : {"Mnu_Cluster", "Mnu_Diplome_TKVL", "Mnu_Dip_Obtenu"})
        barre->addAction(action(nom, this));

    QMenu* Mnu_Aide = menu("Mnu_Aide", this);
    Mnu_Apropos = action("Mnu_Apropos", this);
    Mnu_Historique = action("Mnu_Historique", this);
    Mnu_Aide->addActions({Mnu_Apropos, Mnu_Historique});
    barre->addMenu(Mnu_Aide);
}
