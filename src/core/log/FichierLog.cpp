#include "core/log/FichierLog.h"

#include "core/station/Indicatif.h"

namespace FichierLog {

QString chemin(const QString& repertoire, const QString& indicatifStation)
{
    // The callsign names a file of the data folder: nothing that could lead elsewhere.
    if (Indicatif::verifie(indicatifStation) != Indicatif::Verification::Valide)
        return {};
    return repertoire + u'/' + indicatifStation + QStringLiteral("_TKVL.log");
}

} // namespace FichierLog
