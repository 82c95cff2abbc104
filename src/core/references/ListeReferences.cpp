#include "core/references/ListeReferences.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <sys/stat.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ListeReferences {

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

std::optional<QStringView> champ(QStringView ligne, int k)
{
    if (k < 1 || k > NombreChamps)
        return std::nullopt;
    // One plain pass up to the field: every row of the list is asked for its name.
    const char16_t* p = ligne.utf16();
    const qsizetype n = ligne.size();
    const auto separateur = [&](qsizetype i) {
        while (i < n && p[i] != u';')
            ++i;
        return i;
    };
    qsizetype debut = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype fin = separateur(debut);
        if (fin == n)
            return std::nullopt;
        debut = fin + 1;
    }
    if (k == NombreChamps)
        return ligne.sliced(debut);
    const qsizetype fin = separateur(debut);
    if (fin == n)
        return std::nullopt;
    return ligne.sliced(debut, fin - debut);
}

Champs::Champs(QStringView ligne, int dernier)
    : m_ligne(ligne), m_dernier(std::clamp(dernier, 0, NombreChamps))
{
    // Field k ends at the kth ";", the last field at the row's end.
    const int voulus = std::min(m_dernier, NombreChamps - 1);
    const char16_t* const p = ligne.utf16();
    const qsizetype taille = ligne.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight characters at a time: a row has a ";" in one group of eight or two.
    const __m128i pointVirgule = _mm_set1_epi16(short(u';'));
    for (; i + 8 <= taille && m_nombre < voulus; i += 8) {
        const __m128i huit = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Two bits for each character that is a ";".
        auto trouves = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(huit, pointVirgule)));
        for (; trouves != 0 && m_nombre < voulus; trouves &= trouves - 1, trouves &= trouves - 1)
            m_separateurs[std::size_t(m_nombre++)] = i + std::countr_zero(trouves) / 2;
    }
#endif
    for (; i < taille && m_nombre < voulus; ++i) {
        if (p[i] == u';')
            m_separateurs[std::size_t(m_nombre++)] = i;
    }
}

std::optional<QStringView> Champs::operator[](int k) const
{
    // Field k lies after the (k-1)th ";" and, all but the last, before the kth.
    if (k < 1 || k > m_dernier || m_nombre < std::min(k, NombreChamps - 1))
        return std::nullopt;
    const qsizetype debut = k == 1 ? 0 : m_separateurs[std::size_t(k - 2)] + 1;
    const qsizetype fin = k == NombreChamps ? m_ligne.size() : m_separateurs[std::size_t(k - 1)];
    return m_ligne.sliced(debut, fin - debut);
}

QString revision(QStringView texte)
{
    QString resultat;
    bool premiere = true;
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        if (!premiere)
            return;
        premiere = false;
        const qsizetype separateur = ligne.indexOf(u';');
        resultat = (separateur < 0 ? ligne : ligne.left(separateur)).toString();
    });
    return resultat;
}

QString nomEglise(QStringView texte, QStringView reference)
{
    QString resultat;
    pourChaqueFiche(texte, [&](QStringView ligne) {
        if (cle(ligne) != reference)
            return true;
        // A row too short to hold a name has none; the first row of the key still wins.
        if (const auto nom = champ(ligne, Nom_Eglise))
            resultat = nom->toString();
        return false;
    });
    return resultat;
}

Fichier::Fichier(const QString& repertoire) : m_chemin(ListeReferences::chemin(repertoire)) {}

QString Fichier::Cherche_Nom_Eglise(const QString& reference) const
{
    // The list changes only when a file is put in its place: its index is kept for as long as
    // the file is the same one, so that a lookup does not read a large list again.
    const EmpreinteFichier actuelle = EmpreinteFichier::de(m_chemin);
    if (!actuelle.existe)
        return {};
    if (!(m_empreinte == actuelle)) {
        m_empreinte = {};
        m_index = {};
        const TextFile::ReadTextResult lecture = TextFile::readText(m_chemin);
        if (!lecture.ok())
            return {};
        m_index = indexe(lecture.text);
        m_empreinte = actuelle;
    }
    const std::optional<QStringView> nom = m_index.nom(reference);
    return nom ? nom->toString() : QString();
}

namespace {

// The number of a key made of "RZ" and four digits, else none.
std::optional<int> numero(QStringView cle)
{
    if (cle.size() != LongueurCle || cle[0] != u'R' || cle[1] != u'Z')
        return std::nullopt;
    int n = 0;
    for (qsizetype i = 2; i < LongueurCle; ++i) {
        const char16_t c = cle[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c - u'0');
    }
    return n;
}

} // namespace

std::optional<QStringView> Index::nom(QStringView reference) const
{
    if (const std::optional<int> n = numero(reference)) {
        if (m_parNumero.empty())
            return std::nullopt;
        const ParNumero& entree = m_parNumero[std::size_t(*n)];
        return entree.cle ? std::optional(entree.nom) : std::nullopt;
    }
    const auto trouve = m_autres.constFind(reference);
    if (trouve == m_autres.cend())
        return std::nullopt;
    return *trouve;
}

void Index::retiens(QStringView cle, QStringView nom)
{
    if (const std::optional<int> n = numero(cle)) {
        if (m_parNumero.empty())
            m_parNumero.resize(kNumeros);
        ParNumero& entree = m_parNumero[std::size_t(*n)];
        if (!entree.cle)
            entree = {cle.data(), nom};
        return;
    }
    // One lookup: the entry is new when the hash grew.
    const qsizetype avant = m_autres.size();
    QStringView& place = m_autres[cle];
    if (m_autres.size() > avant)
        place = nom;
}

Index indexe(QString texte)
{
    Index index;
    index.texte = std::move(texte);
    pourChaqueFiche(index.texte, [&](QStringView ligne) {
        // The first row of a key wins.
        index.retiens(cle(ligne), champ(ligne, Nom_Eglise).value_or(QStringView()));
        return true;
    });
    return index;
}

} // namespace ListeReferences
