#include "core/awards/ListeDiplome.h"

#include "core/awards/ProgressionDiplome.h"
#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/log/TitresColonnes.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The level a text names, in any of the three languages; 0 when it names none.
int seuilDe(const QString& niveauDiplome)
{
    for (int seuil : ProgressionDiplome::Niveaux_Diplome) {
        for (const QString& langue : {Langues::Francais, Langues::Italien, Langues::Espagnol}) {
            if (niveau(langue, seuil) == niveauDiplome)
                return seuil;
        }
    }
    return 0;
}

QString enteteImpression(const QString& langue, const QString& niveauDiplome)
{
    const int seuil = seuilDe(niveauDiplome);
    return traduit(langue,
                   {kEnteteImpressionFr, seuil == 25 ? kEnteteImpressionIt25 : kEnteteImpressionIt,
                    seuil == 300 ? kEnteteImpressionEs300 : kEnteteImpressionEs});
}

} // namespace

QString niveau(const QString& langue, int seuil)
{
    return traduit(langue, kNiveau, seuil);
}

QString item(QStringView ligneQso)
{
    // Written in place: the list builds one item for each line of the log.
    QString resultat(LongueurItem, Qt::Uninitialized);
    auto* const debut = reinterpret_cast<char16_t*>(resultat.data());
    char16_t* sortie = debut;
    for (const Morceau& m : kMorceaux) {
        sortie = std::fill_n(sortie, m.blancs, u' ');
        if (m.debut < ligneQso.size()) {
            const QStringView champ = ligneQso.mid(m.debut, m.largeur);
            sortie = std::copy_n(reinterpret_cast<const char16_t*>(champ.data()), champ.size(),
                                 sortie);
        }
    }
    resultat.truncate(sortie - debut);
    return resultat;
}

namespace {

// The case folding of the characters a Windows-1252 log holds, looked up rather than worked
// out for each character. It is the library's, character by character.
const std::array<char16_t, 256>& plis()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (char16_t c = 0; c < 256; ++c)
            t[c] = QChar::toCaseFolded(c);
        return t;
    }();
    return table;
}

// The folded text of an item, in `pliee` (whose room is reused from item to item).
void plie(QStringView item, std::vector<char16_t>& pliee)
{
    const auto* const debut = reinterpret_cast<const char16_t*>(item.data());
    const auto* const fin = debut + item.size();
    if (std::all_of(debut, fin, [](char16_t u) { return u <= 0xFF; })) {
        const std::array<char16_t, 256>& table = plis();
        pliee.resize(std::size_t(item.size()));
        std::transform(debut, fin, pliee.begin(), [&table](char16_t u) { return table[u]; });
    } else {
        // Any other text is folded by the library, which may change its length.
        const QString texte = item.toString().toCaseFolded();
        const auto* const unites = reinterpret_cast<const char16_t*>(texte.constData());
        pliee.assign(unites, unites + texte.size());
    }
}

// One byte of an item's sort key: a byte of its folded unit at `position` (high byte at
// decalage 8, low at 0; 0 past the end of the text), or, at position -1, a byte of its length.
struct Octet
{
    qsizetype position;
    int decalage;
};

quint8 octet(const Octet& o, const std::vector<char16_t>& pliee)
{
    if (o.position < 0)
        return quint8(quint64(pliee.size()) >> o.decalage);
    return o.position < qsizetype(pliee.size()) ? quint8(pliee[std::size_t(o.position)] >> o.decalage)
                                                : 0;
}

// The bytes that tell the items apart. Two folded texts compare as their units, a text that
// ends first padded with zeros, then their lengths; a byte that is the same in every item
// decides no comparison, so the key keeps only the bytes where some items differ.
std::vector<Octet> octetsQuiDifferent(const QStringList& items)
{
    std::vector<char16_t> pliee;
    std::vector<char16_t> premiere; // the first item's folded text, padded with zeros
    std::vector<char16_t> differences;
    quint64 longueurs = 0; // the bits where the lengths differ from the first item's
    quint64 longueurPremiere = 0;
    for (qsizetype rang = 0; rang < items.size(); ++rang) {
        plie(items.at(rang), pliee);
        if (rang == 0) {
            premiere = pliee;
            longueurPremiere = pliee.size();
        }
        if (pliee.size() > premiere.size())
            premiere.resize(pliee.size(), 0);
        differences.resize(premiere.size(), 0);
        for (std::size_t i = 0; i < premiere.size(); ++i)
            differences[i] |= char16_t((i < pliee.size() ? pliee[i] : 0) ^ premiere[i]);
        longueurs |= quint64(pliee.size()) ^ longueurPremiere;
    }
    std::vector<Octet> octets;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        for (int decalage : {8, 0}) {
            if ((differences[i] >> decalage) & 0xFF)
                octets.push_back({qsizetype(i), decalage});
        }
    }
    for (int decalage = 56; decalage >= 0; decalage -= 8) {
        if ((longueurs >> decalage) & 0xFF)
            octets.push_back({-1, decalage});
    }
    return octets;
}

} // namespace

void trie(QStringList& items)
{
    // Comparing letter case aside folds both texts at every comparison, most of a sort's time.
    // Here each item is folded once, into a short key of the bytes where the folded items
    // differ: its first eight bytes as a number, which most often decides, the others beside
    // it. Keys compare as the folded texts do, and the place before the sort ends every tie,
    // so the unstable sort keeps the stable order. The keys are small and read from few places,
    // where comparing the texts themselves reads all over the list.
    const std::vector<Octet> octets = octetsQuiDifferent(items);
    const std::size_t largeurTete = std::min<std::size_t>(octets.size(), 8);
    const std::size_t largeurReste = octets.size() - largeurTete;
    struct Cle
    {
        quint64 tete;
        qsizetype rang;
    };
    std::vector<Cle> cles(static_cast<std::size_t>(items.size()));
    std::vector<quint8> restes(cles.size() * largeurReste);
    std::vector<char16_t> pliee;
    for (qsizetype rang = 0; rang < items.size(); ++rang) {
        plie(items.at(rang), pliee);
        quint64 tete = 0;
        for (std::size_t k = 0; k < 8; ++k)
            tete = (tete << 8) | (k < largeurTete ? octet(octets[k], pliee) : 0);
        cles[std::size_t(rang)] = {tete, rang};
        quint8* reste = restes.data() + std::size_t(rang) * largeurReste;
        for (std::size_t k = 0; k < largeurReste; ++k)
            reste[k] = octet(octets[largeurTete + k], pliee);
    }
    std::sort(cles.begin(), cles.end(), [&](const Cle& a, const Cle& b) {
        if (a.tete != b.tete)
            return a.tete < b.tete;
        if (largeurReste > 0) {
            const int c = std::memcmp(restes.data() + std::size_t(a.rang) * largeurReste,
                                      restes.data() + std::size_t(b.rang) * largeurReste,
                                      largeurReste);
            if (c != 0)
                return c < 0;
        }
        return a.rang < b.rang;
    });
    QStringList triees;
    triees.reserve(items.size());
    for (const Cle& cle : cles)
        triees.append(std::move(items[cle.rang]));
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

Lecture lis(const QStringList& lignes)
{
    Lecture lecture;
    lecture.items.reserve(lignes.size());
    for (const QString& ligne : lignes)
        lecture.items.append(item(ligne));
    trie(lecture.items);
    return lecture;
}

QString ligneNumerotee(qsizetype k, const QString& item)
{
    return QString::number(k).rightJustified(5, u' ') + u' ' + item;
}

QString legende(const QString& langue)
{
    return traduit(langue, kLegende);
}

QString titre(const QString& langue, const QString& niveau)
{
    return traduitSuivi(langue, kTitre, niveau);
}

QString entete(const QString& langue)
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

QString compte(const QString& langue, qsizetype nombre)
{
    return traduit(langue, kCompte, nombre);
}

QString nomFichier(const QString& langue, const QString& indicatifStation, const QString& niveau,
                   QDate jour)
{
    return indicatifStation + u'_' + traduit(langue, kStemFichier) + niveau + u'_' +
           jour.toString(QStringLiteral("dd_MM_yy")) + QStringLiteral(".txt");
}

QStringList lignesFichier(const QString& langue, const QString& indicatifStation,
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

QStringList lignesImpression(const QString& langue, const QString& indicatifStation,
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

QString messageEnregistre(const QString& langue, const QString& nomFichier)
{
    return traduitSuivi(langue, kEnregistre, nomFichier);
}

QString messageNonImprime(const QString& langue)
{
    return traduit(langue, kNonImprime);
}

QString messageLogIllisible(const QString& langue, int numeroErreur)
{
    return traduitSuivi(langue, kLogIllisible, QString::number(numeroErreur));
}

} // namespace ListeDiplome
