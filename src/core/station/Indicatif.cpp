/*
 * Checks a station callsign, converts typed keys to its stored alphabet and turns the stored form
 * back into the displayed one.
 */
#include "core/station/Indicatif.h"

namespace Indicatif {

Verification verifie(const QString& candidat)
{
    if (candidat.isEmpty())
        return Verification::Vide;
    // Length is tested before content, so an overlong callsign with a forbidden character reports
    // TropLong.
    if (candidat.size() > LongueurMax)
        return Verification::TropLong;
    for (const QChar c : candidat) {
        const char16_t u = c.unicode();
        const bool permis = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || u == u'_';
        if (!permis)
            return Verification::CaractereInterdit;
    }
    return Verification::Valide;
}

int toucheSaisie(int code)
{
    // Lower and upper case lie 32 apart: 'a' (97) becomes 'A' (65).
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if (code == '/')
        return '_';
    return code;
}

QString pourAffichage(const QString& stocke)
{
    QString texte = stocke;
    return texte.replace(u'_', u'/');
}

} // namespace Indicatif
