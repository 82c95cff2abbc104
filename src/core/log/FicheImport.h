#pragma once

#include "core/log/LigneQso.h"

#include <QString>
#include <memory>

// What becomes of one record of an ADIF file, as the preview lists it.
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
    // Not imported, for that reason.
    void ecarte(Raison pourquoi, const QString& precision = {})
    {
        sort = Sort::Ecarte;
        raison = pourquoi;
        detail = precision;
    }
};

} // namespace ImportAdif
