#pragma once

#include "core/log/ImportAdif.h"
#include "core/station/EtatProgramme.h"
#include "ui/log/ApercuImport.h"
#include "ui/platform/Services.h"

// The preview of an ADIF import: every record with its fate, the counts per fate at the top,
// and one button that imports the records to import.
class FenetreImportAdif final : public ApercuImport
{
    Q_OBJECT

public:
    FenetreImportAdif(const EtatProgramme& etat, const ImportAdif::Apercu& apercu,
                      QWidget* parent = nullptr);

    // Reads the file, shows the preview and, on its button, imports into the station's log and
    // says how many QSOs came in. True when the log was rewritten (the caller lists it again).
    static bool importe(const EtatProgramme& etat, Services& services, const QString& fichier,
                        QWidget* parent);
};
