/*
 * Converts between a language and the name its setting stores, and picks a text's string for a
 * language. An unknown language gives a null QString, which the templates built on traduit() test
 * before filling in any argument.
 */
#include "core/languages/Langue.h"

namespace Langues {

Langue depuisNom(const QString& texte)
{
    if (texte == u"Francais")
        return Francais;
    if (texte == u"Italien")
        return Italien;
    if (texte == u"Espagnol")
        return Espagnol;
    return Inconnue;
}

QString nom(Langue langue)
{
    switch (langue) {
    case Francais:
        return QStringLiteral("Francais");
    case Italien:
        return QStringLiteral("Italien");
    case Espagnol:
        return QStringLiteral("Espagnol");
    case Inconnue:
        break;
    }
    return {};
}

} // namespace Langues

QString traduit(Langues::Langue langue, const Traduction& texte)
{
    const char* choisi = nullptr;
    switch (langue) {
    case Langues::Francais:
        choisi = texte.francais;
        break;
    case Langues::Italien:
        choisi = texte.italien;
        break;
    case Langues::Espagnol:
        choisi = texte.espagnol;
        break;
    case Langues::Inconnue:
        break;
    }
    // The pointer is tested first so that a missing string stays a null QString; fromUtf8 keeps
    // the accented letters of the tables intact.
    return choisi ? QString::fromUtf8(choisi) : QString();
}

bool langueConnue(Langues::Langue langue)
{
    return langue == Langues::Francais || langue == Langues::Italien || langue == Langues::Espagnol;
}
