#pragma once

#include "core/languages/Langue.h"
#include "core/log/ConversionAdif.h"
#include "core/log/EcrituresLog.h"
#include "core/log/FicheImport.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/log/TextesImportAdif.h"
#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <span>

// QSOs brought in from an ADIF file: what becomes of each record against the log, then the
// import itself, one rewrite of the log with every QSO in date order. Each record is read into
// its log line by ConversionAdif.
namespace ImportAdif {

struct Apercu
{
    QList<Fiche> fiches;
    std::array<int, NombreSorts> comptes{};
    [[nodiscard]] int compte(Sort sort) const { return comptes[static_cast<int>(sort)]; }
    [[nodiscard]] QStringList lignesAImporter() const;
};

// The fate of every record against the log's lines. Records of the same file count as logged
// once they are to be imported: a QSO twice in the file is imported once. The church name
// comes from the reference list, else from the record; an empty first name from the first
// names remembered (`prenoms`, the text of that file).
[[nodiscard]] Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
                             const TableEglises& log, const ListeReferences::Index& references,
                             QStringView prenoms);

struct Import
{
    EcrituresLog::Resultat ecrit;
    int importes = 0;
    bool tropLong = false;         // the log would hold more lines than the list can number
    TextFile::WriteResult prenoms; // the first names, written after the log
};

// A preview's fates, worked out by `prepare` from the same records and references as the import,
// against the table the import is given (`eglises`), with `prenoms`, the first names' text.
struct ApercuMontre
{
    const Apercu* apercu = nullptr;
    QStringView prenoms;
};

// Imports the records to import into the log of the data folder: the fates are those of the
// preview (`montre`) when the rewrite finds the very lines of `eglises` and the first names'
// file as the preview read it, else they are worked out again against the log as it is read
// for the rewrite; every QSO goes where the ordered insert puts it, in one rewrite; then the first
// names of the imported QSOs are remembered in one rewrite of their file, without losing a name or
// departement the record does not give. The fates and the new lines are worked out, and written,
// where `horsInterface` runs them; the journal takes the new lines in the calling thread.
// `eglises`, when given, is the table of the journal's lines, used when the rewrite finds them as
// they were.
[[nodiscard]] Import importe(const QString& repertoire, Journal& journal,
                             std::shared_ptr<const TableEglises> eglises,
                             const QList<LectureAdif::Enregistrement>& enregistrements,
                             const ListeReferences::Index& references,
                             const HorsInterface& horsInterface = {},
                             const ApercuMontre& montre = {});

// The texts of the preview and of the import are in TextesImportAdif.
namespace Textes {
// A row of a preview: each text padded to the width of its column, and cut to it unless its
// column is one of `entieres` (shown whole), two blanks apart; then the last text.
[[nodiscard]] QString rangee(std::span<const QString> textes, std::span<const int> largeurs,
                             const QString& fin, std::span<const int> entieres = {});
// The heading of a preview: one title a column, laid out as `rangee` lays out a row, then the
// title of what follows (the last of `titres`); none in a language the program does not speak.
[[nodiscard]] QString enteteColonnes(Langues::Langue langue, std::span<const Traduction> titres,
                                     std::span<const int> largeurs);
} // namespace Textes

} // namespace ImportAdif
