#pragma once

#include "core/references/Download.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

class QWidget;

// The update of the reference list as the operator runs it: the download with a progress
// dialog that can cancel it, then the outcome in a message.
namespace MiseAJourListe {

// Returns true when the list of the data folder was replaced.
bool execute(QWidget* parent, const EtatProgramme& etat, Services& services,
             const Download::Limites& limites = {});

} // namespace MiseAJourListe
