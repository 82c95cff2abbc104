#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>

// A reader of ADIF files in their tagged-text form: an optional header up to <eoh>, then
// records of <NAME:length[:type]>value fields each closed by <eor>. Tag names and <eor> in any
// case, lengths counted in bytes, text between fields ignored. The file is read as UTF-8 when
// it is valid UTF-8, else as Windows-1252.
namespace LectureAdif {

// The fields the program reads; a record keeps only these. Any other field still makes a
// record of what holds it.
enum class Champ
{
    Call,
    QsoDate,
    TimeOn,
    Band,
    Freq,
    Mode,
    Name,
    State,
    Sig,
    SigInfo,
    RstRcvd,
    RstSent,
    QslRcvd,
};
inline constexpr int NombreChamps = 13;

// Every field kept, in the order above.
inline constexpr std::array<Champ, NombreChamps> TousLesChamps{
    Champ::Call,    Champ::QsoDate, Champ::TimeOn, Champ::Band, Champ::Freq,
    Champ::Mode,    Champ::Name,    Champ::State,  Champ::Sig,  Champ::SigInfo,
    Champ::RstRcvd, Champ::RstSent, Champ::QslRcvd};

// The field's name as files write it, in capitals.
[[nodiscard]] QLatin1StringView nom(Champ champ);

class Enregistrement
{
public:
    // The value as the file gives it (the first field of that name); empty when there is none.
    // It lives as long as a copy of the record does.
    [[nodiscard]] QStringView valeur(Champ champ) const;
    // The record has that field, even empty.
    [[nodiscard]] bool contient(Champ champ) const;
    // Gives a field that the record does not have yet its value, as a file would.
    void donne(Champ champ, QStringView valeur);

    bool complet = true; // false for fields left after the last <eor>

private:
    friend struct Lecteur;
    struct Tranche
    {
        qsizetype debut = 0;
        qsizetype longueur = -1; // none
    };
    // The values of every record of a file, decoded once, one after another; each record
    // holds a share of the same text.
    QString m_valeurs;
    std::array<Tranche, NombreChamps> m_tranches{};
};

} // namespace LectureAdif

// Moved as its bytes when a list of thousands grows.
Q_DECLARE_TYPEINFO(LectureAdif::Enregistrement, Q_RELOCATABLE_TYPE);

namespace LectureAdif {

struct Lecture
{
    QList<Enregistrement> enregistrements; // in file order
    bool utf8 = false;                     // the file was read as UTF-8
    bool interrompue = false;              // stopped on request: no record given
};

// `suite`, when given, is told how many bytes are read, about every megabyte and at the end,
// always from the calling thread; when it answers false the reading stops. A large file is read
// in two halves at once.
[[nodiscard]] Lecture lis(const QByteArray& octets,
                          const std::function<bool(qsizetype lus)>& suite = {});

} // namespace LectureAdif
