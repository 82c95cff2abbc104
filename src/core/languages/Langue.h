#pragma once

#include <QString>
#include <type_traits>

// The interface language is one of three; a setting that names none of them (hand-edited, say)
// gives Inconnue, which leaves texts unset and messages unshown.
namespace Langues {
enum class Langue
{
    Francais,
    Italien,
    Espagnol,
    Inconnue
};
inline constexpr Langue Francais = Langue::Francais;
inline constexpr Langue Italien = Langue::Italien;
inline constexpr Langue Espagnol = Langue::Espagnol;
inline constexpr Langue Inconnue = Langue::Inconnue;

// The language a setting names: "Francais", "Italien" or "Espagnol" as written, in that case;
// any other text is Inconnue.
[[nodiscard]] Langue depuisNom(const QString& texte);
// The name the setting stores for the language; null for Inconnue, which has none.
[[nodiscard]] QString nom(Langue langue);
} // namespace Langues

[[nodiscard]] bool langueConnue(Langues::Langue langue);

// One text in the three languages; a null pointer means "this language leaves it unchanged".
struct Traduction
{
    const char* francais;
    const char* italien;
    const char* espagnol;
};

// The text for the language, or a null QString when the language is none of the three or the
// table gives nothing for it.
[[nodiscard]] QString traduit(Langues::Langue langue, const Traduction& texte);

namespace LangueDetail {
// Several arguments are filled in one pass (QString::arg with many strings), so a number goes
// in as its decimal text.
inline const QString& enTexte(const QString& texte)
{
    return texte;
}
template <typename N> QString enTexte(N nombre)
{
    static_assert(std::is_integral_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>,
                  "a text or a whole number");
    return QString::number(nombre);
}
} // namespace LangueDetail

// The text with its placeholders %1, %2... filled in one pass, as QString::arg(a, b...) does: a
// "%1" inside an argument stays as it is. Null, whatever the arguments, when the language or the
// table gives no text: an unknown language shows nothing.
template <typename Premier, typename... Autres>
[[nodiscard]] QString traduit(Langues::Langue langue, const Traduction& texte,
                              const Premier& premier, const Autres&... autres)
{
    QString modele = traduit(langue, texte);
    if (modele.isNull())
        return modele;
    if constexpr (sizeof...(Autres) == 0)
        return modele.arg(premier);
    else
        return modele.arg(LangueDetail::enTexte(premier), LangueDetail::enTexte(autres)...);
}

// The same, each argument filling the lowest placeholder left in turn, as chained arg() calls
// do: a placeholder brought in by an argument is filled by the ones after it.
template <typename... Arguments>
[[nodiscard]] QString traduitArgParArg(Langues::Langue langue, const Traduction& texte,
                                       const Arguments&... arguments)
{
    QString resultat = traduit(langue, texte);
    if (resultat.isNull())
        return resultat;
    ((resultat = resultat.arg(arguments)), ...);
    return resultat;
}

// For what is shown whatever the setting: the text in French when the language is none of the
// three.
template <typename... Arguments>
[[nodiscard]] QString traduitOuFrancais(Langues::Langue langue, const Traduction& texte,
                                        const Arguments&... arguments)
{
    return traduit(langueConnue(langue) ? langue : Langues::Francais, texte, arguments...);
}

// The text followed by the pieces, in order; null when the text is null.
template <typename... Morceaux>
[[nodiscard]] QString traduitSuivi(Langues::Langue langue, const Traduction& texte,
                                   const Morceaux&... morceaux)
{
    QString resultat = traduit(langue, texte);
    if (resultat.isNull())
        return resultat;
    ((resultat += morceaux), ...);
    return resultat;
}
