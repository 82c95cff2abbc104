/*
 * Gathers what the windows need from Qt: placing them on a screen, choosing a fixed-pitch font,
 * reading and writing a control's text whatever its class, colouring fields, giving menus their
 * mnemonics, and filtering keys. Most of it is free functions without state. The lasting behaviour
 * comes from three event filters, each owned by the widget it is created for: one follows the
 * application's windows to handle Escape and the return of the keyboard, one passes a field's keys
 * through a rule, one gives up undo in an empty field.
 */
#include "ui/platform/Plateforme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace Plateforme {

void centre(QWidget* fenetre)
{
    const QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    const QSize taille = fenetre->frameGeometry().size();
    // The area's own origin is added because a second screen does not start at 0: in an area 1920
    // wide starting at 1920, a frame 800 wide goes to 1920 + 560 = 2480.
    fenetre->move(zone.left() + (zone.width() - taille.width()) / 2,
                  zone.top() + (zone.height() - taille.height()) / 2);
    // A window larger than the screen (a small screen, a large scale factor) is not centred
    // off its edges.
    ramene(fenetre);
}

// Shrinks the frame to the area first, then slides it in. In an area of 1000 x 700 at (0, 0), a
// frame of 300 x 200 at (900, 100) keeps its size and moves to (700, 100). Cutting the size first
// keeps the upper bound of each clamp from falling below the lower one, which std::clamp requires.
QRect dansZone(const QRect& cadre, const QRect& zone)
{
    const QSize taille = cadre.size().boundedTo(zone.size());
    return {std::clamp(cadre.left(), zone.left(), zone.left() + zone.width() - taille.width()),
            std::clamp(cadre.top(), zone.top(), zone.top() + zone.height() - taille.height()),
            taille.width(), taille.height()};
}

void ramene(QWidget* fenetre)
{
    const QRect cadre = fenetre->frameGeometry();
    // The screen under the middle of the frame decides. There is none when the place belongs to a
    // screen no longer connected: the window's own screen is taken then, or the primary one.
    const QScreen* ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran)
        ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    if (zone.contains(cadre))
        return;
    const QRect cible = dansZone(cadre, zone);
    // The frame (title bar, borders) is outside the window's own size.
    const QSize bords = cadre.size() - fenetre->size();
    // For example, a frame of 816 x 639 around a window of 800 x 600 has borders of 16 x 39; cut
    // to 816 x 600, it calls for a window of 800 x 561.
    if (cible.size() != cadre.size())
        fenetre->resize((cible.size() - bords).expandedTo(fenetre->minimumSize()));
    // Still too large (its minimum size): its top left corner stays on the screen.
    fenetre->move(cible.topLeft());
}

// show() alone changes nothing for a window already visible behind others, hence the two calls
// after it.
void amenerDevant(QWidget* fenetre)
{
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

// Looks by object name, not by title, and passes over a window that exists but is hidden.
QWidget* fenetreOuverte(const QString& nom)
{
    const QList<QWidget*> fenetres = QApplication::topLevelWidgets();
    for (QWidget* fenetre : fenetres) {
        if (fenetre->objectName() == nom && fenetre->isVisible())
            return fenetre;
    }
    return nullptr;
}

// Scrolls only the nearest enclosing scroll area, with a margin of 8 pixels; a control outside any
// is left alone.
void rendVisible(QWidget* controle)
{
    for (QWidget* parent = controle->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* zone = qobject_cast<QScrollArea*>(parent)) {
            zone->ensureWidgetVisible(controle, 8, 8);
            return;
        }
    }
}

// An index out of range falls back to the first item; an empty list stays without a selection.
void selectionneIndex(QComboBox* liste, int index)
{
    liste->setCurrentIndex(index >= 0 && index < liste->count() ? index : 0);
}

// Slots, timers and key rules may run before this returns, so the caller's state must be ready for
// them.
void laisseEvenements()
{
    QCoreApplication::processEvents();
}

bool chasseFixe(const QFont& police)
{
    if (QFontInfo(police).fixedPitch())
        return true;
    // Some monospaced faces do not say so (font configuration gives them no spacing): their
    // characters are measured instead, narrow, wide and accented alike.
    const QFontMetricsF mesures(police);
    const qreal chasse = mesures.horizontalAdvance(u'i');
    constexpr char16_t kAutres[] = u"W.M0\u00C9";
    // The array ends with a null character, which the "- 1" leaves out. A zero width for 'i' means
    // the measure tells nothing, and the font is refused.
    return chasse > 0 && std::all_of(std::begin(kAutres), std::end(kAutres) - 1, [&](char16_t c) {
               return mesures.horizontalAdvance(QChar(c)) == chasse;
           });
}

// Takes the first family of the list that is installed and draws in fixed pitch, so the order is
// the order of preference.
QFont policeFixe(const QStringList& familles, qreal points, bool gras)
{
    for (const QString& famille : familles) {
        // A family absent here (or named by an alias that leads nowhere) would be answered with
        // a substitute only after a costly search for fallbacks: it is passed over at once.
        if (!QFontDatabase::hasFamily(famille))
            continue;
        QFont police(famille);
        police.setPointSizeF(points);
        police.setBold(gras);
        const QFontInfo info(police);
        // Font configuration may answer with a substitute; only a fixed-pitch one will do, and
        // it is named by its own family, so that every control given this font draws with the
        // very same face.
        if (chasseFixe(police)) {
            police.setFamily(info.family());
            return police;
        }
    }
    // No family would do: the system's own fixed font takes the size and weight asked for.
    QFont police = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

// The window title is tried last, because menus, labels and buttons are widgets too and would be
// caught by that test when they are windows. Menus and actions lose their mnemonic mark, while
// buttons, labels and frames give their text as it stands. Any other object gives a null string.
QString texte(const QObject* controle)
{
    if (const auto* menu = qobject_cast<const QMenu*>(controle))
        return sansMnemonique(menu->title());
    if (const auto* action = qobject_cast<const QAction*>(controle))
        return sansMnemonique(action->text());
    if (const auto* label = qobject_cast<const QLabel*>(controle))
        return label->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(controle))
        return bouton->text();
    if (const auto* cadre = qobject_cast<const QGroupBox*>(controle))
        return cadre->title();
    if (const auto* champ = qobject_cast<const QLineEdit*>(controle))
        return champ->text();
    if (const auto* fenetre = qobject_cast<const QWidget*>(controle);
        fenetre && fenetre->isWindow())
        return fenetre->windowTitle();
    return {};
}

QString sansMnemonique(const QString& texte)
{
    if (!texte.contains(u'&'))
        return texte;
    QString lu;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // A '&' in last place marks nothing and is kept.
        if (texte[i] == u'&' && i + 1 < texte.size())
            ++i; // "&x" reads "x", "&&" reads "&"
        lu += texte[i];
    }
    return lu;
}

// Tests the classes in the same order as texte(). The text is set as given, so a '&' in a menu or
// action makes a mnemonic, and a literal one must be written "&&". An object of any other class is
// left untouched.
void setTexte(QObject* controle, const QString& texte)
{
    if (auto* menu = qobject_cast<QMenu*>(controle))
        menu->setTitle(texte);
    else if (auto* action = qobject_cast<QAction*>(controle))
        action->setText(texte);
    else if (auto* label = qobject_cast<QLabel*>(controle))
        label->setText(texte);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
        bouton->setText(texte);
    else if (auto* cadre = qobject_cast<QGroupBox*>(controle))
        cadre->setTitle(texte);
    else if (auto* champ = qobject_cast<QLineEdit*>(controle))
        champ->setText(texte);
    else if (auto* fenetre = qobject_cast<QWidget*>(controle); fenetre && fenetre->isWindow())
        fenetre->setWindowTitle(texte);
}

void setCouleurFond(QWidget* controle, const QColor& couleur)
{
    QPalette palette = controle->palette();
    // The application's palette for this class of control, needed to bring back the desktop's look
    // after an earlier call has coloured the control.
    const QPalette bureau = QApplication::palette(controle);
    const bool bouton = qobject_cast<QAbstractButton*>(controle) != nullptr;
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A disabled button keeps the desktop's colours, so that it still looks disabled; a
        // disabled field takes the colour, with grey text.
        if (bouton && groupe == QPalette::Disabled) {
            palette.setColor(groupe, QPalette::Button, bureau.color(groupe, QPalette::Button));
            palette.setColor(groupe, QPalette::ButtonText,
                             bureau.color(groupe, QPalette::ButtonText));
            continue;
        }
        // The light backgrounds take dark text, also under a dark palette that writes light.
        const QColor texte = groupe == QPalette::Disabled ? QColor(0x60, 0x60, 0x60) : Qt::black;
        // Both roles are set because text fields paint their background with Base, while buttons
        // and many styles' drop-down lists use Button.
        palette.setColor(groupe, QPalette::Base, couleur);
        palette.setColor(groupe, QPalette::Button, couleur);
        palette.setColor(groupe, QPalette::Text, texte);
        palette.setColor(groupe, QPalette::ButtonText, texte);
    }
    controle->setPalette(palette);
}

// Works in two passes: the letters already marked are collected first, so that one chosen here
// cannot clash with a mark further down the menu. With "&File" and "Find", 'f' is taken and the
// second becomes "F&ind". Case does not count.
void ajouteMnemoniques(const QList<QAction*>& actions)
{
    QSet<QChar> prises;
    QList<QAction*> sans;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString texte = action->text();
        const qsizetype marque = texte.indexOf(u'&');
        // "&&" is a literal sign, not a mark, so such an action joins those still without a
        // letter.
        if (marque >= 0 && marque + 1 < texte.size() && texte[marque + 1] != u'&')
            prises.insert(texte[marque + 1].toLower());
        else
            sans.append(action);
    }
    for (QAction* action : std::as_const(sans)) {
        const QString texte = action->text();
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar lettre = texte[i].toLower();
            // The first free letter or digit wins; if all are taken, the text stays without a
            // mark.
            if (texte[i].isLetterOrNumber() && !prises.contains(lettre)) {
                prises.insert(lettre);
                action->setText(texte.left(i) + u'&' + texte.mid(i));
                break;
            }
        }
    }
    // Each submenu starts with an empty set of letters, since mnemonics need to differ only within
    // one menu.
    for (QAction* action : actions) {
        if (action->menu())
            ajouteMnemoniques(action->menu()->actions());
    }
}

namespace {

// Watches the application's secondary windows: at the first Show it gives a window that is not a
// dialog an Escape shortcut, and after a Hide it returns the keyboard to the main window. It never
// consumes an event.
class RegleFenetres final : public QObject
{
public:
    RegleFenetres(QWidget* principale, std::function<void()> rendLeClavier)
        : QObject(principale), m_principale(principale), m_rendLeClavier(std::move(rendLeClavier))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::Show && evenement->type() != QEvent::Hide)
            return false;
        auto* fenetre = qobject_cast<QWidget*>(cible);
        // The main window is left out, so Escape does not close it.
        if (!fenetre || !fenetre->isWindow() || fenetre == m_principale)
            return false;
        // Menus, drop-down lists and tooltips come and go on their own.
        const Qt::WindowType genre = fenetre->windowType();
        if (genre == Qt::Popup || genre == Qt::ToolTip || genre == Qt::SplashScreen)
            return false;
        // Dialogs already handle Escape. The property limits a window to one shortcut over its
        // repeated shows: two on the same key would be ambiguous, and neither would send
        // activated().
        if (evenement->type() == QEvent::Show && !qobject_cast<QDialog*>(fenetre) &&
            !fenetre->property(kEchap).toBool()) {
            fenetre->setProperty(kEchap, true);
            auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), fenetre);
            echap->setContext(Qt::WindowShortcut);
            QObject::connect(echap, &QShortcut::activated, fenetre, &QWidget::close);
        } else if (evenement->type() == QEvent::Hide) {
            // A window opened over another of the program's windows (a message over the search
            // window) gives the keyboard back to that one, as the box itself does.
            const QWidget* dessous =
                fenetre->parentWidget() ? fenetre->parentWidget()->window() : nullptr;
            if (dessous && dessous != m_principale && dessous->isVisible())
                return false;
            // Once the window is gone, the keyboard goes back where the operator was typing,
            // unless another of the program's windows has it.
            QTimer::singleShot(0, this, [this] {
                // Read when the timer fires, not at the Hide: by then another window or a modal
                // box may have taken the keyboard and must keep it.
                QWidget* active = QApplication::activeWindow();
                if (!m_principale || !m_principale->isVisible() ||
                    (active && active != m_principale && active->isVisible()) ||
                    QApplication::activeModalWidget())
                    return;
                m_principale->activateWindow();
                m_rendLeClavier();
            });
        }
        return false;
    }

private:
    static constexpr const char* kEchap = "tkvl_echap";
    QPointer<QWidget> m_principale;
    std::function<void()> m_rendLeClavier;
};

} // namespace

// The filter is a child of principale and goes with it, so whatever rendLeClavier uses must stay
// valid as long as that window.
void regleLesFenetres(QWidget* principale, std::function<void()> rendLeClavier)
{
    new RegleFenetres(principale, std::move(rendLeClavier));
}

namespace {

// Turns a field's key presses into codes for its rule and applies the answer. An unchanged code
// lets the original event go on, 0 swallows it, and another code is sent as a new key: 'f' (102)
// answered by 70 types "F".
class FiltreTouches final : public QObject
{
public:
    FiltreTouches(QObject* parent, RegleTouche regle) : QObject(parent), m_regle(std::move(regle))
    {
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        // The replacement goes through this same filter; m_renvoi lets it pass, so that the rule
        // is not applied to its own result.
        if (evenement->type() != QEvent::KeyPress || m_renvoi)
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        int code = 0;
        // Both Enter keys become 13. Arrows, Tab and control combinations carry no printable
        // character, so they reach the field without the rule being asked.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
            code = 13;
        else if (touche->key() == Qt::Key_Backspace)
            code = 8;
        else if (touche->text().size() == 1 && touche->text()[0].isPrint())
            code = touche->text()[0].unicode();
        else
            return false;

        const int nouveau = m_regle(code);
        if (nouveau == code)
            return false;
        if (nouveau == 0)
            return true;
        // Hands the field the replacement key, as if it had been typed.
        const QString texte(QChar(static_cast<char16_t>(nouveau)));
        // With an unknown key, the field has only the text to go by.
        QKeyEvent remplacement(QEvent::KeyPress, Qt::Key_unknown, touche->modifiers(), texte);
        m_renvoi = true;
        QCoreApplication::sendEvent(cible, &remplacement);
        m_renvoi = false;
        return true;
    }

private:
    RegleTouche m_regle;
    bool m_renvoi = false;
};

} // namespace

namespace {

// A line edit claims the undo and redo keys through ShortcutOverride even when it is empty. This
// filter stops that event before the field sees it, so the window's own shortcut can run; a field
// with text keeps its own undo.
class UndoSiVide final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        if (evenement->type() != QEvent::ShortcutOverride)
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const auto* champ = qobject_cast<const QLineEdit*>(cible);
        if (champ && champ->text().isEmpty() &&
            (touche->matches(QKeySequence::Undo) || touche->matches(QKeySequence::Redo))) {
            touche->ignore(); // not the field's: the shortcut map hands it to the window
            return true;
        }
        return false;
    }
};

} // namespace

void undoDeLaFenetreSiVide(QWidget* champ)
{
    champ->installEventFilter(new UndoSiVide(champ));
}

// The filter belongs to the field, so what the rule captures must live as long as it. A second
// call adds another filter, asked before the first, and does not replace the rule.
void regleTouches(QWidget* champ, RegleTouche regle)
{
    champ->installEventFilter(new FiltreTouches(champ, std::move(regle)));
}

} // namespace Plateforme
