#pragma once

#include <QString>
#include <concepts>
#include <type_traits>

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

namespace LangueDetail {
// Several arguments are filled in one pass (QString::arg with many strings), so a number goes
// in as its decimal text.
inline const QString& enTexte(const QString& texte)
{
    return texte;
}
template <std::integral N>
requires(!std::same_as<N, bool> && !std::same_as<N, char>) QString enTexte(N nombre)
{
    return QString::number(nombre);
}
} // namespace LangueDetail

// The text with its placeholders %1, %2... filled in one pass, as QString::arg(a, b...) does: a
// "%1" inside an argument stays as it is. Null, whatever the arguments, when the language or the
// table gives no text: an unknown language shows nothing.
template <typename... Arguments>
requires(sizeof...(Arguments) > 0) [[nodiscard]] QString
    traduit(const QString& langue, const Traduction& texte, const Arguments&... arguments)
{
    const QString modele = traduit(langue, texte);
    if (modele.isNull())
        return modele;
    if constexpr (sizeof...(Arguments) == 1)
        return modele.arg(arguments...);
    else
        return modele.arg(LangueDetail::enTexte(arguments)...);
}

// The same, each argument filling the lowest placeholder left in turn, as chained arg() calls
// do: a placeholder brought in by an argument is filled by the ones after it.
template <typename... Arguments>
requires(sizeof...(Arguments) > 0) [[nodiscard]] QString
    traduitArgParArg(const QString& langue, const Traduction& texte, const Arguments&... arguments)
{
    QString resultat = traduit(langue, texte);
    if (resultat.isNull())
        return resultat;
    ((resultat = resultat.arg(arguments)), ...);
    return resultat;
}

// The text followed by the pieces, in order; null when the text is null.
template <typename... Morceaux>
requires(sizeof...(Morceaux) > 0) [[nodiscard]] QString
    traduitSuivi(const QString& langue, const Traduction& texte, const Morceaux&... morceaux)
{
    QString resultat = traduit(langue, texte);
    if (resultat.isNull())
        return resultat;
    ((resultat += morceaux), ...);
    return resultat;
}
