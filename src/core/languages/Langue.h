#pragma once

#include <QString>

// The interface language is one of three names; any other value (a hand-edited setting, say)
// leaves texts unset and messages unshown.
namespace Langues {
inline const QString Francais = QStringLiteral("Francais");
inline const QString Italien = QStringLiteral("Italien");
inline const QString Espagnol = QStringLiteral("Espagnol");
} // namespace Langues

[[nodiscard]] bool langueConnue(const QString& langue);

// One text in the three languages; a null pointer means "this language leaves it unchanged".
struct Traduction
{
    const char* francais;
    const char* italien;
    const char* espagnol;
};

// The text for the language, or a null QString when the language is none of the three or the
// table gives nothing for it.
[[nodiscard]] QString traduit(const QString& langue, const Traduction& texte);
