/*
 * Lays out contacts as fixed-column text, reads fields back, and turns log lines into numbered
 * list items. The widths and blanks below are summed at compile time into the start columns that
 * the readers use. An entry goes through construit to become a log line, and ligneListe then
 * copies the fields of that line into an item with wider spacing. The functions share only
 * constant tables, and the field readers return views into the caller's text, which must outlive
 * them.
 */
#include "core/log/LigneQso.h"

#include "core/log/Casse.h"
#include "core/log/Verifications.h"
#include "core/platform/TextFile.h"

#include <algorithm>

namespace LigneQso {

namespace {

// Field widths, and the blanks that precede each field in a list item (after the five
// columns of the number).
constexpr std::array<int, NombreChamps> kLargeurs{12, 2, 15, 6, 8, 5, 3, 7, 3, 3, 30, 1};
constexpr std::array<int, NombreChamps> kBlancsListe{2, 2, 3, 1, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int kLargeurNumero = LargeurNumero;

// In the file every field is followed by one blank.
constexpr std::array<int, NombreChamps> debutsFichier()
{
    std::array<int, NombreChamps> debuts{};
    int position = 0;
    for (int i = 0; i < NombreChamps; ++i) {
        debuts[i] = position;
        position += kLargeurs[i] + 1;
    }
    return debuts;
}

constexpr std::array<int, NombreChamps> debutsListe()
{
    std::array<int, NombreChamps> debuts{};
    int position = kLargeurNumero;
    for (int i = 0; i < NombreChamps; ++i) {
        position += kBlancsListe[i];
        debuts[i] = position;
        position += kLargeurs[i];
    }
    return debuts;
}

constexpr auto kDebutsFichier = debutsFichier();
constexpr auto kDebutsListe = debutsListe();
// Qsl comes last and is one column wide: its start, 105 in the file and 123 in the list, plus one
// must give the declared length. A width or blank changed alone stops the build here.
static_assert(kDebutsFichier[Qsl] + 1 == Longueur);
static_assert(kDebutsListe[Qsl] + 1 == LongueurLigneListe);

} // namespace

Colonnes colonnesFichier(Champ c)
{
    return {kDebutsFichier[c], kLargeurs[c]};
}

Colonnes colonnesListe(Champ c)
{
    return {kDebutsListe[c], kLargeurs[c]};
}

namespace {
QStringView colonnes(QStringView texte, int debut, int largeur)
{
    // A line that ends before the field gives an empty view, and one that ends inside it gives the
    // part present.
    if (debut >= texte.size())
        return {};
    return texte.mid(debut, std::min<qsizetype>(largeur, texte.size() - debut));
}
} // namespace

QStringView champ(QStringView ligne, Champ c)
{
    return colonnes(ligne, kDebutsFichier[c], kLargeurs[c]);
}

QStringView valeur(QStringView ligne, Champ c)
{
    QStringView texte = champ(ligne, c);
    while (texte.endsWith(u' '))
        texte.chop(1);
    return texte;
}

QStringView champListe(QStringView item, Champ c)
{
    // The table assumes a five-column number, so a wider one shifts the field: with 123456,
    // Indicatif starts at 8 instead of 7.
    return colonnes(item, kDebutsListe[c] + largeurNumero(item) - kLargeurNumero, kLargeurs[c]);
}

int largeurNumero(QStringView item)
{
    // The blanks that right-align the number, then its digits.
    qsizetype fin = 0;
    while (fin < item.size() && item[fin] == u' ')
        ++fin;
    // The two blanks before the first field stop this scan, so a call sign that begins with a
    // digit is not taken into the number.
    while (fin < item.size() && item[fin] >= u'0' && item[fin] <= u'9')
        ++fin;
    return std::max<int>(kLargeurNumero, int(fin));
}

int largeurNumeros(qsizetype nombreItems)
{
    int chiffres = 1;
    // One more digit for each division by ten: 99999 items need 5 columns, 100000 need 6.
    for (qsizetype reste = nombreItems; reste >= 10; reste /= 10)
        ++chiffres;
    return std::max(kLargeurNumero, chiffres);
}

std::optional<QString> ligneListe(int numero, QStringView ligneQso, int largeur)
{
    if (numero < 1)
        return std::nullopt;
    // Ten digits hold the largest 32-bit int, 2147483647.
    std::array<char16_t, 10> chiffres{};
    int nombre = 0;
    // The lowest digit is stored first, 42 as 2 then 4, so the digits are written out from the
    // end.
    for (int reste = numero; reste > 0; reste /= 10)
        chiffres[nombre++] = char16_t(u'0' + reste % 10);
    largeur = std::max({largeur, nombre, kLargeurNumero});

    // Written straight into one buffer of the exact length: the whole log goes through here.
    std::array<QStringView, NombreChamps> champs;
    // This sum must match the writes below exactly, as the buffer starts uninitialized. Blanks
    // count even for missing fields: an empty log line gives 5 + 24 = 29 characters.
    qsizetype longueur = largeur;
    for (int c = 0; c < NombreChamps; ++c) {
        champs[c] = champ(ligneQso, static_cast<Champ>(c));
        longueur += kBlancsListe[c] + champs[c].size();
    }
    QString item(longueur, Qt::Uninitialized);
    QChar* sortie = item.data();

    sortie = std::fill_n(sortie, largeur - nombre, QChar(u' '));
    while (nombre > 0)
        *sortie++ = QChar(chiffres[--nombre]);

    for (int c = 0; c < NombreChamps; ++c) {
        sortie = std::fill_n(sortie, kBlancsListe[c], QChar(u' '));
        sortie = std::copy(champs[c].begin(), champs[c].end(), sortie);
    }
    return item;
}

QString commeEcrit(QStringView texte)
{
    return TextFile::decode(TextFile::encode(texte));
}

QString commeEcrit(const QString& texte)
{
    // The explicit view selects the other overload; passing the QString itself would call this
    // function again without end.
    return TextFile::heldAsIs(texte) ? texte : commeEcrit(QStringView(texte));
}

QString prenomEcrit(QStringView prenom)
{
    return commeEcrit(Casse::majuscules(prenom));
}

QString nomEgliseEcrit(QStringView nom)
{
    // Cut before and after the capitals: an upper-cased letter may become two ("ß", "SS").
    return commeEcrit(nom.trimmed().left(kLargeurs[NomEglise]).toString().toUpper())
        .left(kLargeurs[NomEglise]);
}

QString construit(const Qso& qso)
{
    // The order must be that of Champ, since the index also picks the width. The last entry is
    // only a placeholder, as the loop stops before Qsl.
    const std::array<QString, NombreChamps> champs{
        commeEcrit(qso.indicatif), commeEcrit(qso.departement),   prenomEcrit(qso.prenom),
        commeEcrit(qso.reference), commeEcrit(qso.date),          commeEcrit(qso.heure),
        commeEcrit(qso.mode),      commeEcrit(qso.bande),         commeEcrit(qso.rstRecu),
        commeEcrit(qso.rstEnvoye), nomEgliseEcrit(qso.nomEglise), QString()};
    QString ligne;
    ligne.reserve(Longueur);
    for (int c = 0; c < Qsl; ++c) {
        // Pads a short field and cuts a long one, so that no field can move those after it.
        ligne += champs[c].leftJustified(kLargeurs[c], u' ', true);
        ligne += u' ';
    }
    ligne += qso.qsl ? u'*' : u' ';
    return ligne;
}

QString reportParDefaut(QStringView mode)
{
    return mode == u"CW" ? QStringLiteral("599") : QStringLiteral("59");
}

int numeroListe(QStringView item)
{
    // toInt gives 0 for blanks, for text that is no number and for a value too large for an int.
    return item.left(largeurNumero(item)).trimmed().toInt();
}

std::optional<qint64> moment(QStringView ligne)
{
    const auto jour = Verifications::jourCalendrier(champ(ligne, Date));
    const QStringView heure = champ(ligne, Heure);
    // The size test comes before the digits are read by position, so indexes 0 to 4 exist.
    if (!jour || heure.size() != kLargeurs[Heure] || Verifications::Verifie_Heure(heure) != 0)
        return std::nullopt;
    // Digits by now ("hh:mm"): read by hand, the ordered insert asks this of every line.
    const auto nombre = [heure](qsizetype i) {
        return (heure[i].unicode() - u'0') * 10 + (heure[i + 1].unicode() - u'0');
    };
    // Day 20240517 at 14:35 gives 202405171435, which needs 64 bits; index 3 skips the colon.
    return qint64(*jour) * 10000 + qint64(nombre(0)) * 100 + nombre(3);
}

} // namespace LigneQso
