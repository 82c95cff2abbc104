#pragma once

#include <functional>

class QWidget;

// The key rules of the entry's fields.
namespace Plateforme {

// The key rule of a field: the handler receives the character code of each key typed (Enter
// arrives as 13, Backspace as 8) and returns the code the field should see, or 0 to swallow
// the key. Keys that type nothing (arrows, Tab) do not reach it.
using RegleTouche = std::function<int(int)>;
void regleTouches(QWidget* champ, RegleTouche regle);

// In an empty text field the standard undo and redo keys go to the window's own actions, the
// field having nothing of its own to undo; in a field holding text they stay the field's.
void undoDeLaFenetreSiVide(QWidget* champ);

} // namespace Plateforme
