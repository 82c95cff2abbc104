/*
 * Picks a table entry by exact, case-sensitive comparison with the three language names; an
 * unknown language and a null entry both end as a null QString.
 */
#include "core/languages/Langue.h"

QString traduit(const QString& langue, const Traduction& texte)
{
    const char* choisi = nullptr;
    if (langue == Langues::Francais)
        choisi = texte.francais;
    else if (langue == Langues::Italien)
        choisi = texte.italien;
    else if (langue == Langues::Espagnol)
        choisi = texte.espagnol;
    return choisi ? QString::fromUtf8(choisi) : QString();
}

bool langueConnue(const QString& langue)
{
    return langue == Langues::Francais || langue == Langues::Italien || langue == Langues::Espagnol;
}
