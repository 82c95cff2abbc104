#include "core/awards/ListeDiplome.h"

#include "core/awards/ProgressionDiplome.h"
#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/log/TitresColonnes.h"

#include <algorithm>
#include <array>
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
    QString resultat;
    resultat.reserve(LongueurItem);
    for (const Morceau& m : kMorceaux) {
        for (int i = 0; i < m.blancs; ++i)
            resultat.append(u' ');
        if (m.debut < ligneQso.size())
            resultat.append(ligneQso.mid(m.debut, m.largeur));
    }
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

QString plie(const QString& item)
{
    const std::array<char16_t, 256>& table = plis();
    QString pliee(item.size(), Qt::Uninitialized);
    char16_t* sortie = reinterpret_cast<char16_t*>(pliee.data());
    const char16_t* entree = reinterpret_cast<const char16_t*>(item.constData());
    for (qsizetype i = 0; i < item.size(); ++i) {
        if (entree[i] > 0xFF)
            return item.toCaseFolded(); // any other text is folded by the library
        sortie[i] = table[entree[i]];
    }
    return pliee;
}

// The first twelve units of a folded item (blanks, the reference, the blanks after it) as
// numbers that order as the texts do, a missing unit counting as 0: most comparisons end
// there, and only equal starts compare the texts.
std::array<quint64, 3> debut(const QString& pliee)
{
    std::array<quint64, 3> cle{};
    for (qsizetype i = 0; i < 12 && i < pliee.size(); ++i)
        cle[std::size_t(i / 4)] |= quint64(pliee[i].unicode()) << (16 * (3 - i % 4));
    return cle;
}

} // namespace

void trie(QStringList& items)
{
    // Comparing letter case aside folds both texts at every comparison, most of the sort's
    // time: each item is folded once, its start made numbers, and the folded texts compare
    // plainly where the starts are equal, in the same order.
    struct Cle
    {
        std::array<quint64, 3> debut;
        QString pliee;
        qsizetype rang;
    };
    std::vector<Cle> cles;
    cles.reserve(std::size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString pliee = plie(items.at(i));
        const std::array<quint64, 3> d = debut(pliee);
        cles.push_back({d, std::move(pliee), i});
    }
    std::stable_sort(cles.begin(), cles.end(), [](const Cle& a, const Cle& b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        return a.pliee < b.pliee;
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
