#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Capitals and small letters as QString::toUpper and toLower make them, the Latin-1 letters of
// nearly every field changed here one character at a time, the rest by Qt.
namespace Casse {

// A character in capitals, or in small letters, as toUpper or toLower changes it, for Latin-1
// letters and signs; none for the few whose case takes more (µ, ß and ÿ in capitals, C1
// controls, anything beyond Latin-1). What it gives is held by Windows-1252 as it is.
template <bool capitales> constexpr std::optional<char16_t> casseSimpleCalculee(char16_t u)
{
    // A letter of the other case: a-z or A-Z, à-þ or À-Þ but for ÷ and ×.
    const bool autreCasse = capitales
                                ? (u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)
                                : (u >= u'A' && u <= u'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7);
    if (autreCasse)
        return char16_t(capitales ? u - 32 : u + 32);
    // Kept as it is: Latin-1 outside C1, but µ, ß and ÿ, which Qt puts in capitals.
    if (u < 0x80 ||
        (u >= 0xA0 && u <= 0xFF && !(capitales && (u == 0xB5 || u == 0xDF || u == 0xFF))))
        return u;
    return std::nullopt;
}

// The same for every Latin-1 character, worked out once; kAucune where there is none.
inline constexpr char16_t kAucune = 0xFFFF;
template <bool capitales>
inline constexpr std::array<char16_t, 256> kCasseSimple = [] {
    std::array<char16_t, 256> table{};
    for (char16_t u = 0; u < 256; ++u)
        table[u] = casseSimpleCalculee<capitales>(u).value_or(kAucune);
    return table;
}();

template <bool capitales> std::optional<char16_t> casseSimple(char16_t u)
{
    const char16_t changee = u < 256 ? kCasseSimple<capitales>[u] : kAucune;
    return changee == kAucune ? std::nullopt : std::optional<char16_t>(changee);
}

// The text in capitals, or in small letters, as QString::toUpper or toLower gives it.
template <bool capitales> QString casse(QStringView texte)
{
    if (texte.isEmpty())
        return {};
    QString resultat(texte.size(), Qt::Uninitialized);
    QChar* sortie = resultat.data();
    for (const QChar c : texte) {
        const std::optional<char16_t> u = casseSimple<capitales>(c.unicode());
        if (!u)
            return capitales ? texte.toString().toUpper() : texte.toString().toLower();
        *sortie++ = QChar(*u);
    }
    return resultat;
}

inline QString majuscules(QStringView texte)
{
    return casse<true>(texte);
}

inline QString minuscules(QStringView texte)
{
    return casse<false>(texte);
}

// Every character already as toUpper leaves it, as far as the change a character at a time
// can tell: false sends a text to Qt, which gives the same capitals either way.
inline bool enCapitales(QStringView texte)
{
    for (const QChar c : texte) {
        if (casseSimple<true>(c.unicode()) != c.unicode())
            return false;
    }
    return true;
}

} // namespace Casse
