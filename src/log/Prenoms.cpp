/*
 * Remembers the department and first name that go with a callsign, one fixed-column line per
 * callsign in a text file of the data folder. Memorise_Prenom() rewrites the file with one line
 * replaced or added and hands back the former content, which restaure() needs to undo that change.
 */
#include "Prenoms.h"

#include <QFile>

namespace Prenoms {

namespace {
constexpr int kLargeurIndicatif = 12;
// Twelve for the callsign, a space, two for the department and a space: 12 + 1 + 2 + 1 = 16.
constexpr int kDebutPrenom = 16;
} // namespace

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

QString Ligne_Prenom(const QString& indicatif, const QString& departement, const QString& prenom)
{
    // leftJustified() pads but does not cut: a callsign over 12 characters or a department over 2
    // would shift the columns after it.
    return indicatif.leftJustified(kLargeurIndicatif) + u' ' + departement.leftJustified(2) + u' ' +
           prenom.toUpper();
}

std::optional<Souvenir> cherche(QStringView texte, QStringView indicatif)
{
    std::optional<Souvenir> trouve;
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        // The stored callsign is trimmed and compared with case, so the one searched must come
        // without padding.
        if (ligne.left(kLargeurIndicatif).trimmed() != indicatif)
            return;
        // The search goes on after a match, so the last line for a callsign wins.
        trouve =
            Souvenir{ligne.mid(13, 2).toString(), ligne.mid(kDebutPrenom).toString().toUpper()};
    });
    return trouve;
}

std::optional<Souvenir> Cherche_Prenom(const QString& repertoire, const QString& indicatif)
{
    const TextFile::ReadTextResult fichier = TextFile::readText(chemin(repertoire));
    if (!fichier.ok())
        return std::nullopt;
    return cherche(fichier.text, indicatif);
}

Memorisation Memorise_Prenom(const QString& repertoire, const QString& ligne)
{
    Memorisation memo;
    const QString cible = chemin(repertoire);
    QFile fichier(cible);
    // A missing file is not an error: existait keeps the value it was built with and the new file
    // gets this one line.
    if (fichier.exists()) {
        if (!fichier.open(QIODevice::ReadOnly)) {
            memo.resultat = {false, fichier.errorString()};
            return memo;
        }
        memo.existait = true;
        // The bytes are kept undecoded, so restaure() can write them back exactly.
        memo.ancien = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError) {
            memo.resultat = {false, fichier.errorString()};
            return memo;
        }
    }

    // Unlike in cherche(), the padding takes part in the comparison, so the line must have the
    // layout made by Ligne_Prenom().
    const QStringView cle = QStringView(ligne).left(kLargeurIndicatif);
    TextFile::AtomicRewrite ecriture(cible, repertoire + u'/' + NomTemporaire);
    if (!ecriture.open()) {
        memo.resultat = ecriture.commit();
        return memo;
    }
    bool remplace = false;
    const QString texte = TextFile::decode(memo.ancien);
    TextFile::forEachLine(texte, [&](QStringView existante) {
        if (existante.left(kLargeurIndicatif) == cle) {
            ecriture.writeLine(ligne);
            remplace = true;
        } else {
            ecriture.writeLine(existante);
        }
    });
    if (!remplace)
        ecriture.writeLine(ligne);
    memo.resultat = ecriture.commit();
    return memo;
}

TextFile::WriteResult restaure(const QString& repertoire, const Memorisation& avant)
{
    // The file did not exist before, so undoing means removing it rather than writing an empty
    // one.
    if (!avant.existait) {
        QFile::remove(chemin(repertoire));
        return {};
    }
    TextFile::AtomicRewrite ecriture(chemin(repertoire), repertoire + u'/' + NomTemporaire);
    if (ecriture.open())
        ecriture.writeBytes(avant.ancien);
    return ecriture.commit();
}

} // namespace Prenoms
