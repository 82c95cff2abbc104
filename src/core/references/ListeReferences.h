#pragma once

#include "core/platform/EmpreinteFichier.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

// The reference list "Liste_TKVL.csv": a header line whose text before the first ";" is the
// list's revision, then one row per church, fields separated by ";" with no quoting. The key of
// a row is its first six characters.
namespace ListeReferences {

inline const QString NomFichier = QStringLiteral("Liste_TKVL.csv");

// Fields of a row, numbered from 1 as the list's columns are.
enum Champ
{
    Reference = 1,
    Nom_Eglise = 10,
    Age_Eglise = 11,
    Adresse = 12,
    Code_Postal = 13,
    Ville = 14,
    District = 15,
    Province = 16,
    Region = 17,
    Pays = 18,
    Locator = 20, // runs to the end of the row, a further ";" included
};

constexpr int NombreChamps = 20;
constexpr int LongueurCle = 6;

[[nodiscard]] QString chemin(const QString& repertoire);

// Field k of a row, untrimmed. No value when the row has too few ";" to hold it.
[[nodiscard]] std::optional<QStringView> champ(QStringView ligne, int k);

// Every field of a row up to field `dernier`, found in one pass over it: field k as `champ`
// gives it, for work that reads several fields of each row of a large list. The row is not read
// past the end of field `dernier`: any later field is none.
class Champs
{
public:
    explicit Champs(QStringView ligne, int dernier = NombreChamps);
    [[nodiscard]] std::optional<QStringView> operator[](int k) const;

private:
    QStringView m_ligne;
    int m_dernier;
    std::array<qsizetype, NombreChamps> m_separateurs{}; // where each ";" stands, in order
    int m_nombre = 0;                                    // the ";" found, up to NombreChamps - 1
};

// The key of a row: its first six characters.
[[nodiscard]] inline QStringView cle(QStringView ligne)
{
    return ligne.left(LongueurCle);
}

// The revision label: the header line's text before its first ";".
[[nodiscard]] QString revision(QStringView texte);

// Calls f(row) for every data row that counts for a lookup: from line 2 up to the first empty
// line. f returns false to stop.
template <typename F> void pourChaqueFiche(QStringView texte, F&& f);

// The church name of the first row whose key is the reference, exactly; empty when no row has
// it, when that row has no tenth field, or when the text is no list.
[[nodiscard]] QString nomEglise(QStringView texte, QStringView reference);

// Every name the lookup would find, by key, for work over a whole log: the first row of a key
// wins and an empty line ends the rows that count. Keys and names are views into the list's
// text, which the index holds.
class Index
{
public:
    QString texte; // the list the views point into; left as it is

    [[nodiscard]] std::optional<QStringView> nom(QStringView reference) const;
    // Adds a key's name unless the key has one already. Both views must live as long as the
    // index: into `texte`, or into static text.
    void retiens(QStringView cle, QStringView nom);
    // f(key, name) for every key, those of the form "RZ" and four digits first, by number.
    template <typename F> void pourChaque(F&& f) const;

private:
    // A key made of "RZ" and four digits (nearly every row) has its place by number, found
    // without hashing nor comparing texts; any other key is in the hash.
    struct ParNumero
    {
        const QChar* cle = nullptr; // none for a number no row has
        QStringView nom;
    };
    static constexpr int kNumeros = 10000;
    std::vector<ParNumero> m_parNumero; // kNumeros entries once any such key is met
    QHash<QStringView, QStringView> m_autres;
};
[[nodiscard]] Index indexe(QString texte);

// The list of the data folder, as lookups read it: the program holds one for its run.
class Fichier
{
public:
    explicit Fichier(const QString& repertoire);

    [[nodiscard]] const QString& chemin() const { return m_chemin; }

    // Looks the reference up. A missing or unreadable list gives the empty text: the caller
    // treats it as a church without a known name. The list is read again only once the file
    // changed.
    [[nodiscard]] QString Cherche_Nom_Eglise(const QString& reference) const;

private:
    QString m_chemin;
    mutable EmpreinteFichier m_empreinte; // the file m_index was read from
    mutable Index m_index;
};

} // namespace ListeReferences

#include "core/platform/TextFile.h"

template <typename F> void ListeReferences::Index::pourChaque(F&& f) const
{
    for (const ParNumero& entree : m_parNumero) {
        if (entree.cle)
            f(QStringView(entree.cle, LongueurCle), entree.nom);
    }
    for (auto i = m_autres.cbegin(); i != m_autres.cend(); ++i)
        f(i.key(), i.value());
}

template <typename F> void ListeReferences::pourChaqueFiche(QStringView texte, F&& f)
{
    // Lines end where TextFile::forEachLine ends them (CR LF, a lone CR, a lone LF). A list is
    // tens of thousands of rows: the next CR and the next LF are each looked for with a search
    // that runs many characters at a time, and kept until the cut passes them.
    const qsizetype taille = texte.size();
    qsizetype cr = -2; // the next CR at or after the cut, -1 when none is left, -2 not yet known
    qsizetype lf = -2;
    const auto prochain = [&](char16_t c, qsizetype& position, qsizetype depuis) {
        if (position != -1 && position < depuis)
            position = texte.indexOf(QChar(c), depuis);
    };
    bool entete = true;
    qsizetype debut = 0;
    while (debut < taille) {
        prochain(u'\r', cr, debut);
        prochain(u'\n', lf, debut);
        qsizetype fin = taille;
        if (cr >= 0)
            fin = cr;
        if (lf >= 0 && lf < fin)
            fin = lf;
        const QStringView ligne = texte.sliced(debut, fin - debut);
        if (!entete && (ligne.isEmpty() || !f(ligne)))
            return;
        entete = false;
        if (fin < taille && texte[fin] == u'\r' && fin + 1 < taille && texte[fin + 1] == u'\n')
            ++fin;
        debut = fin + 1;
    }
}
