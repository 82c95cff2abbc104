#pragma once

#include "core/languages/Langue.h"
#include "core/languages/Legendes.h"
#include "core/platform/TextFile.h"

#include <QString>
#include <span>

// The texts of the lists, the search and the exports, in the interface language. The functions
// of ListeContactes and RechercheQso that only give a text have their bodies here too.
namespace TextesRapports {

// What the operator is told when a list or an export cannot read the log or write its file.

[[nodiscard]] QString logIllisible(Langues::Langue langue, const QString& nomLog,
                                   TextFile::FileError erreur);
// The file (%1) could not be saved, for the system's reason (%2): see
// TextesFichiers::ecritureImpossible.
extern const Traduction EcritureImpossible;

// The captions of the window listing the contacted churches.
[[nodiscard]] std::span<const Legende> legendesContactes();
// The printing failed; the printer's reason follows.
extern const Traduction ImpressionImpossible;

// The title of the file chooser of the export for another logger.
extern const Traduction TitreExportLogiciels;

// The title and captions of the search window.
extern const Traduction TitreRecherche;
[[nodiscard]] std::span<const Legende> legendesRecherche();

// The list of contacted churches, saved and printed: the title (before the date), the column
// heading, the signature at the foot; the name it was saved under follows ListeEnregistree.
extern const Traduction TitreFichierContactes;
extern const Traduction EnteteFichierContactes;
extern const Traduction TitreImpressionContactes;
extern const Traduction EnteteImpressionContactes;
extern const Traduction AuteurListe;
extern const Traduction ListeEnregistree;

// The ADIF export: its first line (before and after the callsign), the name it was saved under
// follows ExportAdifEnregistre.
extern const Traduction ExportAdifAvant;
extern const Traduction ExportAdifApres;
extern const Traduction ExportAdifEnregistre;

// The export for another program: the file chosen is the log itself (the reason of the
// refusal); %1 QSO went into the file %2.
extern const Traduction EstLeLogDeLaStation;
extern const Traduction QsoExportes;

} // namespace TextesRapports
