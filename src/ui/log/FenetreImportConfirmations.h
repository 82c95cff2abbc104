#pragma once

#include "core/log/Confirmations.h"
#include "core/station/EtatProgramme.h"
#include "ui/log/ApercuImport.h"
#include "ui/platform/Services.h"

// The preview of a confirmation import: every record with its fate, the counts per fate at the
// top, and one button that marks the matched QSOs as confirmed.
class FenetreImportConfirmations final : public ApercuImport
{
    Q_OBJECT

public:
    FenetreImportConfirmations(const EtatProgramme& etat, const Confirmations::Apercu& apercu,
                               QWidget* parent = nullptr);

    // Reads the file, shows the preview and, on its button, confirms the QSOs in the station's
    // log and says how many. True when the log was rewritten (the caller lists it again).
    static bool confirme(const EtatProgramme& etat, Services& services, const QString& fichier,
                         QWidget* parent);
};
