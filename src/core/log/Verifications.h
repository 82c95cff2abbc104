#pragma once

#include "core/log/LigneQso.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <optional>

// The checks of the QSO entry fields. Each answers with the message to show, or nothing when
// the text is acceptable. Widths are counted as written: one byte per character.
namespace Verifications {

enum class Message
{
    IndicatifVide,
    IndicatifTropLong,
    PrenomTropLong,
    ReferenceVide,
    ReferenceLongueur,
    ReferencePrefixe,
    DepartementLongueur,
    DateVide,
    DateLongueur,
    DateFormat,
    HeureVide,
    HeureLongueur,
    HeureFormat,
    ModeVide,
    ModeTropLong,
    ModeInconnu,
    BandeVide,
    BandeTropLong,
    ReportVide,
    ReportTropLong,
    ReportPremier,
    NomTropLong,
};

// 0 for a well-formed date dd/mm/yy that exists in the calendar, else 1.
[[nodiscard]] int Verifie_Date(QStringView texte);
// 0 for a well-formed time hh:mm, else 1.
[[nodiscard]] int Verifie_Heure(QStringView texte);
// The calendar date of dd/mm/yy, the year widened: 50-99 are 19xx, 00-49 are 20xx.
[[nodiscard]] std::optional<QDate> dateCalendrier(QStringView texte);
// The same date as the number yyyymmdd.
[[nodiscard]] std::optional<int> jourCalendrier(QStringView texte);
// yyyymmdd when the year, month and day make a real date of the calendar.
[[nodiscard]] std::optional<int> jourCalendrier(int annee, int mois, int jour);

using Resultat = std::optional<Message>;

[[nodiscard]] Resultat indicatif(QStringView texte);
[[nodiscard]] Resultat prenom(QStringView texte);
[[nodiscard]] Resultat reference(QStringView texte);
[[nodiscard]] Resultat departement(QStringView texte); // exactly two, at the Enter of the field
[[nodiscard]] Resultat date(QStringView texte);
[[nodiscard]] Resultat heure(QStringView texte);
[[nodiscard]] Resultat mode(QStringView texte);
[[nodiscard]] Resultat bande(QStringView texte);
[[nodiscard]] Resultat report(QStringView texte);
[[nodiscard]] Resultat nomEglise(QStringView texte);

// The whole QSO, as validation checks it before anything is written: the first field that
// would not fit its columns or is not well formed, with its message.
struct Refus
{
    LigneQso::Champ champ;
    Message message;
};
[[nodiscard]] std::optional<Refus> qso(const LigneQso::Qso& qso);

} // namespace Verifications
