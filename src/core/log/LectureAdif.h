#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// A reader of ADIF files in their tagged-text form: an optional header up to <eoh>, then
// records of <NAME:length[:type]>value fields each closed by <eor>. Tag names and <eor> in any
// case, lengths counted in bytes, text between fields ignored. The file is read as UTF-8 when
// it is valid UTF-8, else as Windows-1252.
namespace LectureAdif {

struct Enregistrement
{
    QHash<QString, QString> champs; // by field name in capitals; the first of a name wins
    bool complet = true;            // false for fields left after the last <eor>

    [[nodiscard]] QString valeur(const QString& nom) const { return champs.value(nom); }
};

struct Lecture
{
    QList<Enregistrement> enregistrements; // in file order
    bool utf8 = false;                     // the file was read as UTF-8
    bool interrompue = false;              // stopped on request: no record given
};

// `suite`, when given, is told how many bytes are read, every megabyte and at the end; when it
// answers false the reading stops.
[[nodiscard]] Lecture lis(const QByteArray& octets,
                          const std::function<bool(qsizetype lus)>& suite = {});

} // namespace LectureAdif
