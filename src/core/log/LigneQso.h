#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <limits>
#include <optional>

// The fixed-column log line (106 characters) and the fixed-column item of the main list
// (124 characters) built from it. The item's number takes five columns, more when the log has
// more lines than five digits can number: every later column then moves right by as many.
namespace LigneQso {

constexpr int Longueur = 106;
constexpr int LongueurLigneListe = 124;
// The line number fills the first five columns of an item, or as many as its digits need.
constexpr int LargeurNumero = 5;
// The last line number a list can hold.
constexpr int NumeroMax = std::numeric_limits<int>::max();

enum Champ
{
    Indicatif,
    Departement,
    Prenom,
    Reference,
    Date,
    Heure,
    Mode,
    Bande,
    RstRecu,
    RstEnvoye,
    NomEglise,
    Qsl,
    NombreChamps
};

struct Colonnes
{
    int debut; // 0-based
    int largeur;
};

// Where each field stands in a log line, and in an item of the list whose number takes five
// columns.
[[nodiscard]] Colonnes colonnesFichier(Champ champ);
[[nodiscard]] Colonnes colonnesListe(Champ champ);

// A field of a log line as it is: the characters that exist within its columns, untrimmed.
[[nodiscard]] QStringView champ(QStringView ligne, Champ champ);

// A field of a log line without the blanks that pad it to its columns.
[[nodiscard]] QStringView valeur(QStringView ligne, Champ champ);

// A field of a list item, read back by its list columns, untrimmed.
[[nodiscard]] QStringView champListe(QStringView item, Champ champ);

// The columns the number of a list item takes: five, or more in a list numbered wider.
[[nodiscard]] int largeurNumero(QStringView item);

// The width of the numbers of a list of that many items: every item of one list has the same,
// so that its columns line up.
[[nodiscard]] int largeurNumeros(qsizetype nombreItems);

// The list item for line number n (from 1), its number right-aligned in `largeur` columns, or
// in as many as its digits need. Short lines give an item that ends early; columns past the
// line's 106th are ignored. No value for a number below 1.
[[nodiscard]] std::optional<QString> ligneListe(int numero, QStringView ligneQso,
                                                int largeur = LargeurNumero);

// A QSO as the entry fields hold it.
struct Qso
{
    QString indicatif;
    QString departement;
    QString prenom;
    QString reference;
    QString date;
    QString heure;
    QString mode;
    QString bande;
    QString rstRecu;
    QString rstEnvoye;
    QString nomEglise;
    bool qsl = false;
};

// A field as it will be written: what Windows-1252 cannot hold is already "?", so its length
// is its width in the file.
[[nodiscard]] QString commeEcrit(QStringView texte);
// The same for a text already held: shared, not copied, when Windows-1252 holds it as it is.
[[nodiscard]] QString commeEcrit(const QString& texte);
// The first name as stored: in capitals.
[[nodiscard]] QString prenomEcrit(QStringView prenom);
// The church name as stored: without outer blanks, in capitals, at most 30 characters.
[[nodiscard]] QString nomEgliseEcrit(QStringView nom);

// The report proposed for a mode: 599 in CW, 59 otherwise.
[[nodiscard]] QString reportParDefaut(QStringView mode);

// The 106-column log line of a QSO whose fields are within their widths.
[[nodiscard]] QString construit(const Qso& qso);

// The line number at the head of a list item; 0 when there is none.
[[nodiscard]] int numeroListe(QStringView item);

// The moment of a log line as a sortable number (yyyymmddhhmm), the two-digit year widened
// (50-99 are 19xx, 00-49 are 20xx); no value when its date or time is no real one.
[[nodiscard]] std::optional<qint64> moment(QStringView ligne);

} // namespace LigneQso
