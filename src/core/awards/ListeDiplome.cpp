#include "core/awards/ListeDiplome.h"

#include "core/awards/ProgressionDiplome.h"
#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/log/TitresColonnes.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace ListeDiplome {

using namespace TextesDiplomes::Liste;

namespace {

// Part of a file name, and a word that reads the same in the three languages.
const Traduction kStemFichier{"Diplome_TKVL_", "Diploma_TKVL_", "Diploma_TKVL_"};
const QString kAu = QStringLiteral(" au ");

// Columns of a log line (0-based start, width) that make an item, each after its blanks.
struct Morceau
{
    int blancs;
    int debut;
    int largeur;
};
constexpr std::array<Morceau, 6> kMorceaux{{
    {3, 32, 7},  // reference and the blank after it
    {2, 13, 2},  // departement
    {2, 73, 30}, // the blank before the church name and its first 29 characters
    {2, 39, 8},  // date
    {2, 48, 5},  // time
    {2, 0, 12},  // callsign
}};
// Where the last of them ends: a line at least that long holds every field whole.
constexpr qsizetype finDesMorceaux()
{
    qsizetype fin = 0;
    for (const Morceau& m : kMorceaux)
        fin = std::max<qsizetype>(fin, m.debut + m.largeur);
    return fin;
}
constexpr qsizetype kFinDesMorceaux = finDesMorceaux();

// The level a text names, in any of the three languages; 0 when it names none.
int seuilDe(const QString& niveauDiplome)
{
    for (int seuil : ProgressionDiplome::Niveaux_Diplome) {
        for (Langues::Langue langue : {Langues::Francais, Langues::Italien, Langues::Espagnol}) {
            if (niveau(langue, seuil) == niveauDiplome)
                return seuil;
        }
    }
    return 0;
}

QString enteteImpression(Langues::Langue langue, const QString& niveauDiplome)
{
    const int seuil = seuilDe(niveauDiplome);
    return traduit(langue,
                   {kEnteteImpressionFr, seuil == 25 ? kEnteteImpressionIt25 : kEnteteImpressionIt,
                    seuil == 300 ? kEnteteImpressionEs300 : kEnteteImpressionEs});
}

} // namespace

QString niveau(Langues::Langue langue, int seuil)
{
    return traduit(langue, kNiveau, seuil);
}

namespace {

// Writes the item of a log line from `sortie` on, and gives the end of what it wrote: at most
// LongueurItem units.
char16_t* ecritItem(QStringView ligneQso, char16_t* sortie)
{
    // A line that holds every field, as nearly all do: each field copied at its known width.
    if (ligneQso.size() >= kFinDesMorceaux) {
        const char16_t* const ligne = ligneQso.utf16();
        [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            ((sortie = std::fill_n(sortie, kMorceaux[I].blancs, u' '),
              sortie = std::copy_n(ligne + kMorceaux[I].debut, kMorceaux[I].largeur, sortie)),
             ...);
        }
        (std::make_index_sequence<kMorceaux.size()>{});
        return sortie;
    }
    for (const Morceau& m : kMorceaux) {
        sortie = std::fill_n(sortie, m.blancs, u' ');
        if (m.debut < ligneQso.size()) {
            const QStringView champ = ligneQso.mid(m.debut, m.largeur);
            sortie =
                std::copy_n(reinterpret_cast<const char16_t*>(champ.data()), champ.size(), sortie);
        }
    }
    return sortie;
}

} // namespace

QString item(QStringView ligneQso)
{
    // Written in place: the list builds one item for each line of the log.
    QString resultat(LongueurItem, Qt::Uninitialized);
    auto* const debut = reinterpret_cast<char16_t*>(resultat.data());
    resultat.truncate(ecritItem(ligneQso, debut) - debut);
    return resultat;
}

namespace {

// The case folding of the characters a Windows-1252 log holds, looked up rather than worked
// out for each character: Latin-1 in a table, and beside it the few other characters of the
// code page (Œ, Š, Ÿ, €...). It is the library's, character by character.
class Plis
{
public:
    Plis()
    {
        for (char16_t c = 0; c < 256; ++c)
            m_latin1[c] = QChar::toCaseFolded(c);
        for (int octet = 0x80; octet < 0xA0; ++octet) {
            const QString caractere = TextFile::decode(QByteArray(1, char(octet)));
            const QString plie = caractere.toCaseFolded();
            if (caractere.size() == 1 && caractere[0].unicode() > 0xFF && plie.size() == 1)
                m_autres.push_back({caractere[0].unicode(), plie[0].unicode()});
        }
    }

    // Whether every unit of a text is in the table.
    [[nodiscard]] bool tient(QStringView texte) const
    {
        return std::all_of(texte.begin(), texte.end(), [this](QChar c) {
            return c.unicode() <= 0xFF || autre(c.unicode()) != m_autres.end();
        });
    }

    // The folding of a unit in the table.
    [[nodiscard]] char16_t operator()(char16_t u) const
    {
        return u <= 0xFF ? m_latin1[u] : autre(u)->second;
    }

private:
    using Paire = std::pair<char16_t, char16_t>;

    [[nodiscard]] std::vector<Paire>::const_iterator autre(char16_t u) const
    {
        return std::find_if(m_autres.begin(), m_autres.end(),
                            [u](const Paire& p) { return p.first == u; });
    }

    std::array<char16_t, 256> m_latin1{};
    std::vector<Paire> m_autres;
};

const Plis& plis()
{
    static const Plis table;
    return table;
}

// The units an item's key is taken from: its own, folded through the table where they are
// read; or, for an item with a character beyond the table, its folded text, which the library
// gives whole (its folding may move the units).
struct Unites
{
    QStringView texte;
    bool aPlier;
};

// Whether every unit of a text is within Latin-1: so when all of them together have no bit above
// it, which a pass without a branch finds, four units at a time.
bool latin1(QStringView texte)
{
    const char16_t* const unites = texte.utf16();
    const auto taille = std::size_t(texte.size());
    quint64 quatre = 0;
    std::size_t i = 0;
    for (; i + 4 <= taille; i += 4) {
        quint64 x = 0;
        std::memcpy(&x, unites + i, 8);
        quatre |= x;
    }
    std::array<char16_t, 4> lues{};
    std::memcpy(lues.data(), &quatre, 8);
    char16_t bits = lues[0] | lues[1] | lues[2] | lues[3];
    for (; i < taille; ++i)
        bits |= unites[i];
    return bits <= 0xFF;
}

// The items' texts side by side, as the sort reads them: one item's units after the other's, in
// one block that the sort's passes read in order, rather than each in a block of its own
// somewhere in memory. An item with a character beyond the table has its folded text beside.
class Textes
{
public:
    // Room for `nombre` items of `unites` units in all.
    Textes(std::size_t nombre, std::size_t unites)
        : m_unites(std::make_unique_for_overwrite<char16_t[]>(unites))
    {
        m_debuts.reserve(nombre + 1);
        m_debuts.push_back(0);
        m_aPlier.reserve(nombre);
    }

    // Where the next item's units are written, within the room made.
    [[nodiscard]] char16_t* suite() { return m_unites.get() + m_debuts.back(); }
    // The next item: its units written from suite() up to `fin`.
    void ajoute(const char16_t* fin)
    {
        const std::size_t debut = m_debuts.back();
        const std::size_t taille = std::size_t(fin - (m_unites.get() + debut));
        const QStringView texte(m_unites.get() + debut, qsizetype(taille));
        const bool aPlier = latin1(texte) || plis().tient(texte);
        if (!aPlier)
            m_pliees.insert(m_aPlier.size(), texte.toString().toCaseFolded());
        m_aPlier.push_back(aPlier);
        m_debuts.push_back(debut + taille);
    }
    void ajoute(QStringView texte) { ajoute(std::copy_n(texte.utf16(), texte.size(), suite())); }

    [[nodiscard]] std::size_t nombre() const { return m_aPlier.size(); }
    // The item's own text.
    [[nodiscard]] QStringView texte(std::size_t rang) const
    {
        return {m_unites.get() + m_debuts[rang], qsizetype(m_debuts[rang + 1] - m_debuts[rang])};
    }
    [[nodiscard]] Unites unites(std::size_t rang) const
    {
        if (m_aPlier[rang])
            return {texte(rang), true};
        return {*m_pliees.constFind(rang), false}; // a view of the text held here
    }

private:
    std::unique_ptr<char16_t[]> m_unites; // written by the items, never before
    std::vector<std::size_t> m_debuts;
    std::vector<bool> m_aPlier;
    QHash<std::size_t, QString> m_pliees;
};

// The folded unit of an item at a place, 0 past the end of its text.
char16_t unitePliee(const Unites& unites, qsizetype position, const Plis& table)
{
    if (position >= unites.texte.size())
        return 0;
    const char16_t u = unites.texte[position].unicode();
    return unites.aPlier ? table(u) : u;
}

// Marks in `differences` the bits where `a` and `b` differ, eight bytes at a time where it can:
// a byte at a time, this is a good part of the sort's time.
void ajouteDifferences(const quint8* a, const quint8* b, quint8* differences, std::size_t taille)
{
    std::size_t k = 0;
    for (; k + 8 <= taille; k += 8) {
        quint64 x = 0;
        quint64 y = 0;
        quint64 d = 0;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        std::memcpy(&d, differences + k, 8);
        d |= x ^ y;
        std::memcpy(differences + k, &d, 8);
    }
    for (; k < taille; ++k)
        differences[k] |= quint8(a[k] ^ b[k]);
}

struct Places
{
    std::vector<qsizetype> places; // of the units where some items differ
    bool longueurs = false;        // whether some items differ in length
};

// Where the items' folded texts may differ. Two folded texts compare as their units, a text
// that ends first padded with zeros, then as their lengths: a place where every item has the
// same unit decides no comparison. The places are found on the items' units before folding,
// which is quicker: two items with the same unit at a place have the same folded unit there
// (a text the library folded meets the others' units as their folded units would, since a
// folded unit is its own folding).
Places placesQuiDifferent(const Textes& textes)
{
    std::vector<char16_t> premiere;    // the first item's units, padded with zeros
    std::vector<char16_t> differences; // the bits where some item's unit differs from it
    Places resultat;
    for (std::size_t rang = 0; rang < textes.nombre(); ++rang) {
        const QStringView texte = textes.unites(rang).texte;
        const auto* const unites = reinterpret_cast<const char16_t*>(texte.data());
        const auto taille = std::size_t(texte.size());
        if (rang == 0)
            premiere.assign(unites, unites + taille);
        resultat.longueurs = resultat.longueurs || taille != premiere.size();
        if (taille > premiere.size())
            premiere.resize(taille, 0);
        differences.resize(premiere.size(), 0);
        // A unit differs where one of its two bytes does.
        ajouteDifferences(reinterpret_cast<const quint8*>(unites),
                          reinterpret_cast<const quint8*>(premiere.data()),
                          reinterpret_cast<quint8*>(differences.data()), 2 * taille);
        for (std::size_t i = taille; i < premiere.size(); ++i)
            differences[i] |= premiere[i];
    }
    for (std::size_t i = 0; i < differences.size(); ++i) {
        if (differences[i] != 0)
            resultat.places.push_back(qsizetype(i));
    }
    return resultat;
}

} // namespace

namespace {

// The order of the items as the list shows them: the ranks of the items, sorted.
std::vector<std::size_t> rangsTries(const Textes& textes)
{
    // Comparing letter case aside folds both texts at every comparison, most of a sort's time.
    // Here each item is folded once, into a short key: the bytes of its folded text (and of its
    // length) where the items differ, its first eight as a number, which most often decides,
    // the others beside it. Keys order as the folded texts do, and items with equal keys keep
    // the order in which they came. The keys are small and read from few places, where
    // comparing the texts themselves reads all over the list.
    const std::size_t nombre = textes.nombre();
    const Places places = placesQuiDifferent(textes);

    // Each item's folded units at those places and its length, high byte first; and of those
    // bytes, the ones that differ from the first item's somewhere.
    const std::size_t largeurLigne = 2 * places.places.size() + (places.longueurs ? 8 : 0);
    std::vector<quint8> lignes(nombre * largeurLigne);
    std::vector<quint8> differences(largeurLigne, 0);
    const Plis& table = plis();
    for (std::size_t rang = 0; rang < nombre; ++rang) {
        const Unites unites = textes.unites(rang);
        quint8* const ligne = lignes.data() + rang * largeurLigne;
        quint8* octet = ligne;
        for (qsizetype place : places.places) {
            const char16_t u = unitePliee(unites, place, table);
            *octet++ = quint8(u >> 8);
            *octet++ = quint8(u);
        }
        if (places.longueurs) {
            for (int decalage = 56; decalage >= 0; decalage -= 8)
                *octet++ = quint8(quint64(unites.texte.size()) >> decalage);
        }
        ajouteDifferences(ligne, lignes.data(), differences.data(), largeurLigne);
    }
    std::vector<std::size_t> octets;
    for (std::size_t k = 0; k < largeurLigne; ++k) {
        if (differences[k] != 0)
            octets.push_back(k);
    }

    const std::size_t largeurTete = std::min<std::size_t>(octets.size(), 8);
    const std::size_t largeurReste = octets.size() - largeurTete;
    struct Cle
    {
        quint64 tete;
        std::size_t rang;
    };
    std::vector<Cle> cles(nombre);
    std::vector<quint8> restes(nombre * largeurReste);
    for (std::size_t rang = 0; rang < nombre; ++rang) {
        const quint8* ligne = lignes.data() + rang * largeurLigne;
        quint64 tete = 0;
        for (std::size_t k = 0; k < 8; ++k)
            tete = (tete << 8) | (k < largeurTete ? ligne[octets[k]] : 0);
        cles[rang] = {tete, rang};
        quint8* reste = restes.data() + rang * largeurReste;
        for (std::size_t k = 0; k < largeurReste; ++k)
            reste[k] = ligne[octets[largeurTete + k]];
    }

    // By the first eight bytes, from the last, a byte at a time, or two for a long list (fewer
    // passes over the keys, for counts too many to keep near at hand for a short one): each pass
    // keeps the order of the one before among equal digits, so equal numbers stay in their
    // places before the sort. The counts of every digit are taken in one pass over the keys; a
    // pass whose digit is the same for every key moves nothing and is left out. A list past
    // what the counts can number (never a log's) is sorted by the library, just as stably.
    if (nombre > std::numeric_limits<std::uint32_t>::max()) {
        std::stable_sort(cles.begin(), cles.end(),
                         [](const Cle& a, const Cle& b) { return a.tete < b.tete; });
    } else {
        const int bits = nombre >= (std::size_t(1) << 15) ? 16 : 8;
        const std::size_t valeurs = std::size_t(1) << bits;
        const int chiffres = 64 / bits;
        const auto chiffre = [&](const Cle& cle, int rang) {
            return std::size_t(cle.tete >> (bits * rang)) & (valeurs - 1);
        };
        std::vector<std::uint32_t> comptes(std::size_t(chiffres) * valeurs, 0);
        for (const Cle& cle : cles) {
            for (int rang = 0; rang < chiffres; ++rang)
                ++comptes[std::size_t(rang) * valeurs + chiffre(cle, rang)];
        }
        std::vector<Cle> tampon(cles.size());
        for (int rang = 0; rang < chiffres; ++rang) {
            std::uint32_t* const debut = comptes.data() + std::size_t(rang) * valeurs;
            std::uint32_t* const fin = debut + valeurs;
            if (std::find(debut, fin, std::uint32_t(nombre)) != fin)
                continue;
            std::uint32_t place = 0;
            for (std::uint32_t* p = debut; p != fin; ++p)
                place = std::exchange(*p, place) + place;
            for (const Cle& cle : cles)
                tampon[debut[chiffre(cle, rang)]++] = cle;
            cles.swap(tampon);
        }
    }
    // Then the items whose first eight bytes are equal, by the other bytes.
    if (largeurReste > 0) {
        const auto reste = [&](const Cle& c) { return restes.data() + c.rang * largeurReste; };
        for (auto debut = cles.begin(); debut != cles.end();) {
            const auto fin = std::find_if(debut + 1, cles.end(),
                                          [&](const Cle& c) { return c.tete != debut->tete; });
            if (fin - debut > 1) {
                std::sort(debut, fin, [&](const Cle& a, const Cle& b) {
                    const int c = std::memcmp(reste(a), reste(b), largeurReste);
                    return c != 0 ? c < 0 : a.rang < b.rang;
                });
            }
            debut = fin;
        }
    }

    std::vector<std::size_t> rangs;
    rangs.reserve(nombre);
    for (const Cle& cle : cles)
        rangs.push_back(cle.rang);
    return rangs;
}

} // namespace

void trie(QStringList& items)
{
    std::size_t unites = 0;
    for (const QString& item : std::as_const(items))
        unites += std::size_t(item.size());
    Textes textes(std::size_t(items.size()), unites);
    for (const QString& item : std::as_const(items))
        textes.ajoute(item);
    const std::vector<std::size_t> rangs = rangsTries(textes);
    QStringList triees;
    triees.reserve(items.size());
    for (const std::size_t rang : rangs)
        triees.append(std::move(items[qsizetype(rang)]));
    items = std::move(triees);
}

Lecture lis(const QString& cheminLog)
{
    Lecture lecture;
    const TextFile::ReadTextResult fichier = TextFile::readText(cheminLog);
    if (!fichier.ok()) {
        lecture.erreur = fichier.error;
        return lecture;
    }
    lecture.items.reserve(fichier.text.size() / LigneQso::Longueur);
    TextFile::forEachLine(fichier.text,
                          [&](QStringView ligne) { lecture.items.append(item(ligne)); });
    trie(lecture.items);
    return lecture;
}

std::vector<qsizetype> ordre(const QStringList& lignes)
{
    // Each item written straight into the block the sort reads: no text of its own is made.
    Textes textes(std::size_t(lignes.size()), std::size_t(lignes.size()) * LongueurItem);
    for (const QString& ligne : lignes)
        textes.ajoute(ecritItem(ligne, textes.suite()));
    const std::vector<std::size_t> rangs = rangsTries(textes);
    return {rangs.begin(), rangs.end()};
}

std::vector<qsizetype> ordre(const LignesLog& lignes)
{
    // The same, each line decoded into one text used again.
    Textes textes(std::size_t(lignes.size()), std::size_t(lignes.size()) * LongueurItem);
    lignes.pourChaque([&textes](qsizetype, const QString& ligne) {
        textes.ajoute(ecritItem(ligne, textes.suite()));
    });
    const std::vector<std::size_t> rangs = rangsTries(textes);
    return {rangs.begin(), rangs.end()};
}

QStringList items(const LignesLog& lignes, const std::vector<qsizetype>& ordre)
{
    QStringList resultat;
    resultat.reserve(qsizetype(ordre.size()));
    QString ligne;
    for (const qsizetype rang : ordre) {
        lignes.lis(rang, ligne);
        resultat.append(item(ligne));
    }
    return resultat;
}

QStringList items(const QStringList& lignes, const std::vector<qsizetype>& ordre)
{
    QStringList resultat;
    resultat.reserve(qsizetype(ordre.size()));
    for (const qsizetype rang : ordre)
        resultat.append(item(lignes.at(rang)));
    return resultat;
}

Lecture lis(const QStringList& lignes)
{
    Lecture lecture;
    lecture.items = items(lignes, ordre(lignes));
    return lecture;
}

QString ligneNumerotee(qsizetype k, const QString& item)
{
    return QString::number(k).rightJustified(5, u' ') + u' ' + item;
}

QString legende(Langues::Langue langue)
{
    return traduit(langue, kLegende);
}

QString titre(Langues::Langue langue, const QString& niveau)
{
    return traduitSuivi(langue, kTitre, niveau);
}

QString entete(Langues::Langue langue)
{
    return traduit(langue, kEntete);
}

QString enteteAligne(const QString& entete)
{
    QStringList titres = TitresColonnes::titres(entete);
    // In two of the languages the time's title and the callsign's are one blank apart.
    if (titres.size() == 5 && titres.last().count(u' ') == 1) {
        const QString dernier = titres.takeLast();
        titres += dernier.split(u' ');
    }
    // Reference, departement, church name (after its leading blank), date, time, callsign.
    constexpr int colonnes[] = {3, 12, 17, 48, 58, 65};
    return TitresColonnes::place(titres, colonnes);
}

QString compte(Langues::Langue langue, qsizetype nombre)
{
    return traduit(langue, kCompte, nombre);
}

QString nomFichier(Langues::Langue langue, const QString& indicatifStation, const QString& niveau,
                   QDate jour)
{
    return indicatifStation + u'_' + traduit(langue, kStemFichier) + niveau + u'_' +
           jour.toString(QStringLiteral("dd_MM_yy")) + QStringLiteral(".txt");
}

QStringList lignesFichier(Langues::Langue langue, const QString& indicatifStation,
                          const QStringList& items, QDate jour)
{
    QStringList lignes;
    lignes.reserve(items.size() + 5);
    lignes << QStringLiteral("   ") + indicatifStation + traduit(langue, kTitreFichier) + kAu +
                  jour.toString(QStringLiteral("dd/MM/yyyy"))
           << QString() << traduit(langue, kEnteteFichier) << QString();
    for (qsizetype k = 0; k < items.size(); ++k)
        lignes << ligneNumerotee(k + 1, items[k]);
    lignes << QString();
    return lignes;
}

QStringList lignesImpression(Langues::Langue langue, const QString& indicatifStation,
                             const QString& niveau, const QStringList& items, QDate jour)
{
    QStringList lignes;
    lignes.reserve(items.size() + 6);
    lignes << QStringLiteral("   ") + indicatifStation + traduit(langue, kTitreImpression) +
                  niveau + kAu + jour.toString(QStringLiteral("dd/MM/yyyy"))
           << QString() << enteteImpression(langue, niveau) << QString();
    for (qsizetype k = 0; k < items.size(); ++k)
        lignes << QStringLiteral("    ") + ligneNumerotee(k + 1, items[k]);
    lignes << QString() << QString();
    return lignes;
}

QString messageEnregistre(Langues::Langue langue, const QString& nomFichier)
{
    return traduitSuivi(langue, kEnregistre, nomFichier);
}

QString messageNonImprime(Langues::Langue langue)
{
    return traduit(langue, kNonImprime);
}

QString messageLogIllisible(Langues::Langue langue, int numeroErreur)
{
    return traduitSuivi(langue, kLogIllisible, QString::number(numeroErreur));
}

} // namespace ListeDiplome
