#pragma once

#include "core/languages/Langue.h"
#include "core/log/EcrituresLog.h"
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

// QSOs brought in from an ADIF file: what becomes of each record, then the import itself, one
// rewrite of the log with every QSO in date order.
namespace ImportAdif {

enum class Sort
{
    AImporter,
    DejaDansLeLog,       // same callsign, date, time and band
    EgliseDejaContactee, // that church is already worked on that band
    Ecarte,
};
constexpr int NombreSorts = 4;

enum class Raison
{
    Aucune,
    SansIndicatif,
    SansReference,
    AutreMode,
    BandeInconnue,
    DateInvalide,
    HeureInvalide,
    ChampTropLong,
    ReportInvalide,
    Incomplet,
};

// What could be read of a record that is not imported, held apart from its fiche: most records
// are imported and have none, and a preview holds thousands of fiches. A value like any other:
// a copy holds its own; read while there is none, it is the empty QSO.
class Lu
{
public:
    Lu() = default;
    Lu(const Lu& autre)
        : m_qso(autre.m_qso ? std::make_unique<LigneQso::Qso>(*autre.m_qso) : nullptr)
    {
    }
    Lu& operator=(const Lu& autre)
    {
        if (this != &autre)
            m_qso = autre.m_qso ? std::make_unique<LigneQso::Qso>(*autre.m_qso) : nullptr;
        return *this;
    }
    Lu(Lu&&) noexcept = default;
    Lu& operator=(Lu&&) noexcept = default;
    ~Lu() = default;

    Lu& operator=(LigneQso::Qso qso)
    {
        m_qso = std::make_unique<LigneQso::Qso>(std::move(qso));
        return *this;
    }
    [[nodiscard]] LigneQso::Qso& operator*()
    {
        if (!m_qso)
            m_qso = std::make_unique<LigneQso::Qso>();
        return *m_qso;
    }
    [[nodiscard]] const LigneQso::Qso& operator*() const
    {
        static const LigneQso::Qso vide;
        return m_qso ? *m_qso : vide;
    }
    LigneQso::Qso* operator->() { return &**this; }
    const LigneQso::Qso* operator->() const { return &**this; }
    void efface() { m_qso.reset(); }

private:
    std::unique_ptr<LigneQso::Qso> m_qso;
};

struct Fiche
{
    int numero = 0; // the record's place in the file, from 1
    Sort sort = Sort::Ecarte;
    Raison raison = Raison::Aucune;
    QString detail; // the value or field name behind the reason
    QString ligne;  // the log line, for a record to import
    // As far as the record could be read, for one that is not imported; a record to import has
    // only its line, which holds it all.
    Lu lu;

    // The QSO as the preview shows it.
    [[nodiscard]] LigneQso::Qso qso() const;
};

struct Apercu
{
    QList<Fiche> fiches;
    std::array<int, NombreSorts> comptes{};
    [[nodiscard]] int compte(Sort sort) const { return comptes[static_cast<int>(sort)]; }
    [[nodiscard]] QStringList lignesAImporter() const;
};

// An ADIF date (YYYYMMDD) as the log writes it, dd/mm/yy, the two-digit years standing for 1950
// to 2049; empty when it is no real date of those years.
[[nodiscard]] QString dateDuLog(QStringView adif);
// An ADIF time (HHMM or HHMMSS) as the log writes it, hh:mm; empty when it is no real time.
[[nodiscard]] QString heureDuLog(QStringView adif);
// A reference of the award: RZ and four digits.
[[nodiscard]] bool estReference(QStringView texte);
// The band label of the log for an ADIF band name ("20m"), in any case; empty when none.
[[nodiscard]] QString bandeDuLog(const QString& bandeAdif);
// The same for a frequency in MHz, for records that give FREQ without BAND.
[[nodiscard]] QString bandeDeFrequence(const QString& frequence);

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

// Imports the records to import into the log of the data folder: the fates are worked out
// again against the log as it is read for the rewrite, every QSO goes where the ordered insert
// puts it, in one rewrite; then the first names of the imported QSOs are remembered in one
// rewrite of their file, without losing a name or departement the record does not give. The
// fates and the new lines are worked out, and written, where `horsInterface` runs them; the
// journal takes the new lines in the calling thread. `eglises`, when given, is the table of the
// journal's lines, used when the rewrite finds them as they were.
[[nodiscard]] Import importe(const QString& repertoire, Journal& journal,
                             std::shared_ptr<const TableEglises> eglises,
                             const QList<LectureAdif::Enregistrement>& enregistrements,
                             const ListeReferences::Index& references,
                             const HorsInterface& horsInterface = {});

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
