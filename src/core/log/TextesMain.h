#pragma once

#include "core/languages/Langue.h"

#include <QString>
#include <span>

// Every language-dependent text of the main window.
namespace TextesMain {

struct TexteControle
{
    const char* objectName; // the control, menu or menu item that carries the text
    const char* initial;    // its text when the window is created
    Traduction traduction;  // a null cell leaves the text as it is
};

// In the order the language routines apply them.
[[nodiscard]] std::span<const TexteControle> controles();

// The window title before any language is applied.
[[nodiscard]] QString titreInitial();
// The title of a language, version included; null for an unknown language.
[[nodiscard]] QString titre(Langues::Langue langue, const QString& version);

// The heading of the log list, with its runs of blanks; null for an unknown language.
[[nodiscard]] QString enteteListe(Langues::Langue langue);

// The same titles moved onto the character grid of the list items, each above its column, so
// that they line up whatever their language.
[[nodiscard]] QString enteteAligne(const QString& entete);

// The entry-mode caption of a new QSO ("Saisie QSO").
[[nodiscard]] QString modeSaisieNouveau(Langues::Langue langue);

} // namespace TextesMain
