/*
 * Searches the lines of the main log list by callsign, reference or departement, in a window that
 * does not block the log. The checked radio button is the search mode; clicking a radio button
 * focuses its field, and clicking a field checks its button. Enter goes through entree(), which
 * applies the length rule of that field, then Recherche_QSO() reads the list lines afresh, has
 * RechercheQso match them and shows the result. A double click finds the row that the result has
 * in the list at that moment and passes it to the callback received at construction.
 */
#include "ui/reports/Recherche_Indicatif.h"

#include "core/languages/Langue.h"
#include "core/reports/TextesRapports.h"
#include "ui/log/EnteteListe.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Controles.h"
#include "ui/platform/Fenetres.h"
#include "ui/platform/Polices.h"
#include "ui/platform/Touches.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using RechercheQso::Message;
using RechercheQso::Mode;

namespace {
// Turns ASCII a to z into capitals by subtracting 32, so 97 (a) becomes 65 (A). Other codes,
// accented letters included, come back unchanged.
int majuscule(int code)
{
    return code >= 97 && code <= 122 ? code - 32 : code;
}
} // namespace

// The state, the services and the list are held by reference and must outlive the dialog.
// construit() comes first because appliqueTextes() looks the controls up by object name, and
// adjustSize() comes after the texts so that the window fits the language in use.
Recherche_Indicatif::Recherche_Indicatif(EtatProgramme& etat, Services& services,
                                         const ListeQso& liste,
                                         std::function<void(int)> selectionne, QWidget* parent)
    : QDialog(parent), m_etat(etat), m_services(services), m_liste(liste),
      m_selectionne(std::move(selectionne))
{
    construit();
    Indica->clear();
    appliqueTextes(m_etat.Langue);
    adjustSize();
    Plateforme::centre(this);
}

void Recherche_Indicatif::construit()
{
    setObjectName(QStringLiteral("Recherche_Indicatif"));
    setModal(false);
    const QFont police =
        Plateforme::policeFixe({QStringLiteral("Terminal"), QStringLiteral("Courier New")}, 9);

    auto* Frame1 = Plateforme::controle<QGroupBox>("Frame1", this);
    auto* Label3 = Plateforme::controle<QLabel>("Label3", Frame1);
    Option1 = Plateforme::controle<QButtonGroup>("Option1", this);
    Indica = Plateforme::controle<QLineEdit>("Indica", Frame1);
    Data = Plateforme::controle<QLineEdit>("Data", Frame1);
    Depa = Plateforme::controle<QLineEdit>("Depa", Frame1);
    auto* choix = new QGridLayout(Frame1);
    choix->addWidget(Label3, 0, 0, 1, 3);
    const std::pair<Mode, QLineEdit*> modes[] = {
        {Mode::Indicatif, Indica}, {Mode::Reference, Data}, {Mode::Departement, Depa}};
    for (const auto& [m, champ] : modes) {
        // The numeric value of the mode serves as button id, as end of the object name and, less
        // one, as grid column. The values must therefore start at 1: value 2 gives Option1_2 in
        // column 1, with its field just below.
        const int id = static_cast<int>(m);
        auto* bouton =
            Plateforme::controle<QRadioButton>(QStringLiteral("Option1_%1").arg(id), Frame1);
        Option1->addButton(bouton, id);
        choix->addWidget(bouton, 1, id - 1);
        choix->addWidget(champ, 2, id - 1);
        champ->installEventFilter(this);
    }
    // With one button checked from the start, checkedId() does not return -1, which mode() would
    // cast to a Mode.
    Option1->button(static_cast<int>(Mode::Indicatif))->setChecked(true);
    Indica->setMaxLength(30);
    Data->setMaxLength(30);
    Depa->setMaxLength(30);

    auto* Frame2 = Plateforme::controle<QGroupBox>("Frame2", this);
    QSO_Effectues = Plateforme::controle<QListWidget>("QSO_Effectues", Frame2);
    QSO_Effectues->setFont(police);
    auto* entete = Plateforme::controle<EnteteListe>("Label13", Frame2);
    // The heading follows m_modeResultats rather than mode(), so choosing another radio button
    // does not shift it away from the results still on show.
    entete->suit(QSO_Effectues, [this](const QString& texte) {
        return RechercheQso::enteteAligne(texte, m_modeResultats);
    });
    Label13 = entete;
    QSO_Effectues->setToolTip(QStringLiteral("Double clique sur le QSO pour retour au log"));
    // Wide enough for 92 characters of the list font, plus 30 pixels.
    QSO_Effectues->setMinimumSize(QFontMetrics(police).horizontalAdvance(QString(92, u'W')) + 30,
                                  260);
    auto* resultats = new QVBoxLayout(Frame2);
    resultats->addWidget(Label13);
    resultats->addWidget(QSO_Effectues);

    auto* Quitter = Plateforme::controle<QPushButton>("Quitter", this);
    // Push buttons in a QDialog are auto-default; without this, Enter in a field could press
    // Quitter and close the window instead of searching.
    Quitter->setAutoDefault(false);

    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addWidget(Frame2);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(Quitter);
    page->addLayout(bas);

    // Code 13 is Enter: it starts the search and gives 0 in place of a character. Other keys are
    // typed as capitals.
    Plateforme::regleTouches(Indica, [this](int code) {
        if (code != 13)
            return majuscule(code);
        entree(Indica);
        return 0;
    });
    Plateforme::regleTouches(Data, [this](int code) {
        if (code != 13)
            return majuscule(code);
        entree(Data);
        return 0;
    });
    // Letters keep their case here, since entree() lowers the whole text of this field.
    Plateforme::regleTouches(Depa, [this](int code) {
        if (code != 13)
            return code;
        entree(Depa);
        return 0;
    });
    // idClicked comes from a user's click and not from setChecked(), so the button checked in
    // eventFilter() does not come back here to move the focus.
    connect(Option1, &QButtonGroup::idClicked, this,
            [this](int id) { champ(static_cast<Mode>(id))->setFocus(); });
    connect(QSO_Effectues, &QListWidget::itemDoubleClicked, this,
            &Recherche_Indicatif::QSO_Effectues_DblClick);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::close);
}

void Recherche_Indicatif::appliqueTextes(Langues::Langue langue)
{
    // Without a title for the language, the method stops before the captions, so that none is
    // replaced by a null text.
    const QString titre = traduit(langue, TextesRapports::TitreRecherche);
    if (titre.isNull())
        return;
    setWindowTitle(titre);
    for (const auto& [nom, traduction] : TextesRapports::legendesRecherche())
        Plateforme::setTexte(findChild<QObject*>(QLatin1String(nom)), traduit(langue, traduction));
}

Mode Recherche_Indicatif::mode() const
{
    return static_cast<Mode>(Option1->checkedId());
}

// Indicatif leaves the switch and shares the final return with any value outside the enumeration,
// so a field is returned in every case.
QLineEdit* Recherche_Indicatif::champ(Mode m) const
{
    switch (m) {
    case Mode::Reference:
        return Data;
    case Mode::Departement:
        return Depa;
    case Mode::Indicatif:
        break;
    }
    return Indica;
}

// Installed on the three search fields alone, so a target that is neither Data nor Depa is Indica.
// Reaching a field with Tab does not change the mode, as mouse presses alone are looked at.
bool Recherche_Indicatif::eventFilter(QObject* cible, QEvent* evenement)
{
    // A click in a field chooses its mode.
    if (evenement->type() == QEvent::MouseButtonPress) {
        const Mode m = cible == Data   ? Mode::Reference
                       : cible == Depa ? Mode::Departement
                                       : Mode::Indicatif;
        Option1->button(static_cast<int>(m))->setChecked(true);
    }
    return QDialog::eventFilter(cible, evenement);
}

// A message without text in the current language is skipped rather than shown empty.
void Recherche_Indicatif::signale(Message m)
{
    const QString texte = RechercheQso::message(m_etat.Langue, m);
    if (!texte.isNull())
        m_services.dialogues.message(this, texte);
}

void Recherche_Indicatif::entree(QLineEdit* source)
{
    // The length rule is that of the field where Enter was pressed; the search runs in the
    // selected mode whichever field that is.
    if (source == Indica) {
        // The length warning does not stop the search: 13 characters bring up the message and are
        // then searched. An empty field does stop it.
        if (Indica->text().size() > 12)
            signale(Message::IndicatifTropLong);
        if (Indica->text().isEmpty()) {
            signale(Message::EntrezIndicatif);
            return;
        }
    } else if (source == Data) {
        if (Data->text().size() != 6) {
            signale(Message::ReferenceSixCaracteres);
            return;
        }
    } else {
        // Written back to the field because Recherche_QSO() reads its text from there: "2A"
        // becomes "2a" before the search.
        Depa->setText(Depa->text().toLower());
        if (Depa->text().size() != 2) {
            signale(Message::DepartementDeuxCaracteres);
            return;
        }
    }
    Recherche_QSO();
}

// Being public, this can run without entree(), so it makes its own check for an empty query once
// requete() has reworked the text. That check is skipped when the main list is empty. An empty
// query returns early, with the old results already gone but the other fields untouched; a
// completed search clears the three fields, even when nothing matched.
void Recherche_Indicatif::Recherche_QSO()
{
    QSO_Effectues->clear();
    const Mode m = mode();
    QLineEdit* source = champ(m);
    const QStringList items = lignesListe();

    if (!items.isEmpty()) {
        source->setText(RechercheQso::requete(source->text()));
        if (source->text().isEmpty()) {
            signale(m == Mode::Indicatif   ? Message::EntrezIndicatif
                    : m == Mode::Reference ? Message::EntrezReference
                                           : Message::DepartementDeuxCaracteres);
            return;
        }
    }
    QSO_Effectues->addItems(RechercheQso::cherche(items, m, source->text()));
    // The mode is recorded along with its results, and the heading is then repainted because its
    // text depends on it.
    m_modeResultats = m;
    Label13->update();
    if (QSO_Effectues->count() == 0)
        signale(Message::PasDeQso);
    Indica->clear();
    Data->clear();
    Depa->clear();
}

// Copies the rows in list order, so position i here is row i of the main list.
// QSO_Effectues_DblClick() relies on this when it passes an index on as a row.
QStringList Recherche_Indicatif::lignesListe() const
{
    QStringList items;
    items.reserve(m_liste.count());
    for (int i = 0; i < m_liste.count(); ++i)
        items.append(m_liste.texte(i));
    return items;
}

void Recherche_Indicatif::QSO_Effectues_DblClick()
{
    const QListWidgetItem* resultat = QSO_Effectues->currentItem();
    if (!resultat || !resultat->isSelected())
        return;
    // The lines are read again because the log can change while this window is open, which would
    // make a row remembered from the search point to another QSO. A negative index selects
    // nothing, but the window still closes.
    const QStringList items = lignesListe();
    const int index = RechercheQso::indexDuNumero(items, resultat->text());
    if (index >= 0 && m_selectionne)
        m_selectionne(index);
    close();
}
