#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

// The program's windows: where they stand on the screen, one of each, and the rules they all
// follow.
namespace Plateforme {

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

// Lets the window events already waiting run, then returns.
void laisseEvenements();

// The rules every window of the program follows, set once on the main window:
// - Escape closes a window that is not a dialog (a dialog cancels on Escape by itself);
// - when a window or a message box closes and none of the program's windows keeps the
//   keyboard, the main window takes it back and `rendLeClavier` puts it in its field.
void regleLesFenetres(QWidget* principale, std::function<void()> rendLeClavier);

} // namespace Plateforme
