/*
 * Finds names by reference in a text whose rows hold fields separated by semicolons. A single
 * lookup walks the rows in nomEglise(); indexe() builds an Index for repeated ones, and in both
 * the first row of a reference wins. Fields are views, so the text they come from must outlive
 * them.
 */
#include "ListeReferences.h"

namespace ListeReferences {

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

// Fields count from 1. The last one takes the rest of the line, semicolons included; the others
// must be closed by a semicolon. If NombreChamps is above 2, field 2 of "a;;c" is present but
// empty, while field 2 of "a;b" is absent.
std::optional<QStringView> champ(QStringView ligne, int k)
{
    if (k < 1 || k > NombreChamps)
        return std::nullopt;
    qsizetype debut = 0;
    for (int i = 1; i < k; ++i) {
        const qsizetype separateur = ligne.indexOf(u';', debut);
        if (separateur < 0)
            return std::nullopt;
        debut = separateur + 1;
    }
    if (k == NombreChamps)
        return ligne.mid(debut);
    const qsizetype fin = ligne.indexOf(u';', debut);
    if (fin < 0)
        return std::nullopt;
    return ligne.mid(debut, fin - debut);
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

QString Cherche_Nom_Eglise(const QString& repertoire, const QString& reference)
{
    const TextFile::ReadTextResult fichier = TextFile::readText(chemin(repertoire));
    // An unreadable file gives the same empty name as an unknown reference.
    if (!fichier.ok())
        return {};
    return nomEglise(fichier.text, reference);
}

// No value means an unknown reference; an empty view means a row without a name.
std::optional<QStringView> Index::nom(QStringView reference) const
{
    const auto trouve = noms.constFind(reference);
    if (trouve == noms.cend())
        return std::nullopt;
    return *trouve;
}

Index indexe(QString texte)
{
    Index index;
    // Moved in before the walk, because keys and names are views into this text; changing it later
    // would leave them dangling.
    index.texte = std::move(texte);
    index.noms.reserve(index.texte.size() / 64); // rows are longer than that
    pourChaqueFiche(index.texte, [&](QStringView ligne) {
        const QStringView c = cle(ligne);
        // insert() would replace the name already stored, and the last row would win.
        if (!index.noms.contains(c))
            index.noms.insert(c, champ(ligne, Nom_Eglise).value_or(QStringView()));
        return true;
    });
    return index;
}

} // namespace ListeReferences
