#pragma once

#include "core/languages/Langue.h"

#include <QString>
#include <QStringList>

// Searching the items of the main log list by callsign, reference or departement.
namespace RechercheQso {

enum class Mode
{
    Indicatif = 1,   // the query occurs anywhere in the trimmed callsign
    Reference = 2,   // the trimmed reference equals the query
    Departement = 3, // the two departement characters equal the query
};

// The result line of one list item: 86 characters in a callsign search, 87 in the others
// (the band column keeps the blank that follows it).
[[nodiscard]] QString ligneResultat(QStringView item, Mode mode);

// The results' heading as drawn above the result lines of that mode: each of its titles starts
// at the column of the field it names (the number's title ends over its last digit).
[[nodiscard]] QString enteteAligne(const QString& entete, Mode mode);

// The result lines of the items that match, in list order. The query is taken as typed:
// upper-cased for callsigns and references, unchanged for departements.
[[nodiscard]] QStringList cherche(const QStringList& items, Mode mode, const QString& requete);

// The query of the selected mode once a leading CR LF is dropped; empty means "nothing to look
// for".
[[nodiscard]] QString requete(const QString& texteChamp);

// The index of the item carrying the number at the head of a result line;
// -1 when none does. With repeated numbers the last one wins, as selecting each in turn would.
[[nodiscard]] int indexDuNumero(const QStringList& items, QStringView ligneResultat);

// Messages, null for a language the program does not speak.
enum class Message
{
    IndicatifTropLong,
    EntrezIndicatif,
    ReferenceSixCaracteres,
    EntrezReference,
    DepartementDeuxCaracteres,
    PasDeQso,
};
[[nodiscard]] QString message(Langues::Langue langue, Message m);

} // namespace RechercheQso
