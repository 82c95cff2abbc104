#include "ui/platform/Services.h"

#include "core/log/FichierLog.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/station/EtatProgramme.h"

Journal& journalDe(Services& services, const EtatProgramme& etat)
{
    Journal& journal = *services.journal;
    journal.ouvre(FichierLog::chemin(services.repertoire, etat.Indicatif_Station));
    return journal;
}

const TableEglises& eglisesDe(Services& services, const EtatProgramme& etat)
{
    // The journal holds the station's log first: the table is that log's.
    static_cast<void>(journalDe(services, etat));
    return services.eglises->table();
}
