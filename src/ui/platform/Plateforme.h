#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>

class QAction;
class QComboBox;

namespace Plateforme {

// A control, menu or action built with its arguments and its parent (last, as Qt's constructors
// take it), and named: the name is how the program and its tests find it.
template <class T, class Parent, class... Arguments>
T* controle(QAnyStringView nom, Parent* parent, Arguments&&... arguments)
{
    auto* c = new T(std::forward<Arguments>(arguments)..., parent);
    c->setObjectName(nom);
    return c;
}

// Light green of the field awaiting input, light yellow of the others.
inline const QColor Couleur_Saisie{0xC0, 0xFF, 0xC0};
inline const QColor Couleur_Repos{0xFF, 0xFF, 0xC0};

// Puts a window in the middle of the screen it is on, whole on it.
void centre(QWidget* fenetre);

// The rectangle moved, and shrunk where it is larger, so that it lies whole in the zone.
[[nodiscard]] QRect dansZone(const QRect& cadre, const QRect& zone);

// Brings a window, its frame included, whole into the available area of the screen it lands
// on: moved, and shrunk no further than its minimum size when the screen is too small for it.
void ramene(QWidget* fenetre);

// Shows a window and brings it to the front, keyboard included.
void amenerDevant(QWidget* fenetre);

// The visible top-level window of that name, if one is open: a window being closed (hidden,
// waiting for its deletion) no longer counts.
[[nodiscard]] QWidget* fenetreOuverte(const QString& nom);

// The windows that stand alone, one at a time: the one already open is only brought to the
// front, keeping what it shows; when there is none, `construit` builds one, deleted when it is
// closed. The open one is `ouverte`, or the one a window keeps, or the open window of that name.
template <class W, class F> W* montreUneFois(W* ouverte, F&& construit)
{
    W* fenetre = ouverte;
    if (!fenetre) {
        fenetre = std::forward<F>(construit)();
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
    }
    amenerDevant(fenetre);
    return fenetre;
}
template <class W, class F> W* montreUneFois(QPointer<W>& gardee, F&& construit)
{
    gardee = montreUneFois<W>(gardee.data(), std::forward<F>(construit));
    return gardee;
}
template <class W, class F> W* montreUneFois(const QString& nom, F&& construit)
{
    return montreUneFois<W>(qobject_cast<W*>(fenetreOuverte(nom)), std::forward<F>(construit));
}

// Scrolls the area that holds a control, if any, so that the control is in view (a window
// larger than its screen scrolls).
void rendVisible(QWidget* controle);

// Selects an item of a drop-down list by a stored index; one out of range (hand-edited) selects
// the first item.
void selectionneIndex(QComboBox* liste, int index);

// Lets the window events already waiting run, then returns.
void laisseEvenements();

// Whether every character of the font takes the same width.
[[nodiscard]] bool chasseFixe(const QFont& police);

// The installed fixed-pitch face standing for the first family of the list that has one, else
// the system's fixed font.
[[nodiscard]] QFont policeFixe(const QStringList& familles, qreal points, bool gras = false);

// A caption as it reads, without its mnemonic mark ("&Fichier" reads "Fichier").
[[nodiscard]] QString sansMnemonique(const QString& texte);

// The caption of a control, menu or menu item, whatever its kind.
[[nodiscard]] QString texte(const QObject* controle);
void setTexte(QObject* controle, const QString& texte);

// The background of an entry control, with dark text on it whatever the desktop's palette; a
// disabled button keeps the palette's disabled look.
void setCouleurFond(QWidget* controle, const QColor& couleur);

// Gives each item of a menu bar, and of its menus, an Alt+letter mnemonic: the first letter of
// its caption not taken by a sibling. Captions read through texte() stay as they were.
void ajouteMnemoniques(const QList<QAction*>& actions);

// The rules every window of the program follows, set once on the main window:
// - Escape closes a window that is not a dialog (a dialog cancels on Escape by itself);
// - when a window or a message box closes and none of the program's windows keeps the
//   keyboard, the main window takes it back and `rendLeClavier` puts it in its field.
void regleLesFenetres(QWidget* principale, std::function<void()> rendLeClavier);

// The key rule of a field: the handler receives the character code of each key typed (Enter
// arrives as 13, Backspace as 8) and returns the code the field should see, or 0 to swallow
// the key. Keys that type nothing (arrows, Tab) do not reach it.
using RegleTouche = std::function<int(int)>;
void regleTouches(QWidget* champ, RegleTouche regle);

// In an empty text field the standard undo and redo keys go to the window's own actions, the
// field having nothing of its own to undo; in a field holding text they stay the field's.
void undoDeLaFenetreSiVide(QWidget* champ);

} // namespace Plateforme
