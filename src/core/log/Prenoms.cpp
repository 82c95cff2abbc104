#include "core/log/Prenoms.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace Prenoms {

namespace {
constexpr int kLargeurIndicatif = 12;
constexpr int kDebutPrenom = 16;
} // namespace

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

QString Ligne_Prenom(const QString& indicatif, const QString& departement, const QString& prenom)
{
    // Built in place: an import writes one per QSO.
    const QString capitales = prenom.toUpper();
    const qsizetype largeurIndicatif = std::max<qsizetype>(indicatif.size(), kLargeurIndicatif);
    const qsizetype largeurDepartement = std::max<qsizetype>(departement.size(), 2);
    QString ligne(largeurIndicatif + largeurDepartement + 2 + capitales.size(), u' ');
    QChar* sortie = ligne.data();
    std::copy_n(indicatif.constData(), indicatif.size(), sortie);
    sortie += largeurIndicatif + 1;
    std::copy_n(departement.constData(), departement.size(), sortie);
    sortie += largeurDepartement + 1;
    std::copy_n(capitales.constData(), capitales.size(), sortie);
    return ligne;
}

std::optional<Souvenir> cherche(QStringView texte, QStringView indicatif)
{
    std::optional<Souvenir> trouve;
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        if (ligne.left(kLargeurIndicatif).trimmed() != indicatif)
            return;
        trouve =
            Souvenir{ligne.mid(13, 2).toString(), ligne.mid(kDebutPrenom).toString().toUpper()};
    });
    return trouve;
}

QHash<QString, Souvenir> indexe(QStringView texte)
{
    QHash<QString, Souvenir> index;
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        index.insert(
            ligne.left(kLargeurIndicatif).trimmed().toString(),
            Souvenir{ligne.mid(13, 2).toString(), ligne.mid(kDebutPrenom).toString().toUpper()});
    });
    return index;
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
    return Memorise_Prenoms(repertoire, {ligne});
}

Memorisation Memorise_Prenoms(const QString& repertoire, const QStringList& lignes)
{
    Memorisation memo;
    const QString cible = chemin(repertoire);
    QFile fichier(cible);
    QByteArray ancien;
    if (fichier.exists()) {
        if (!fichier.open(QIODevice::ReadOnly)) {
            memo.resultat = {false, fichier.errorString()};
            return memo;
        }
        ancien = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError) {
            memo.resultat = {false, fichier.errorString()};
            return memo;
        }
    }

    // The last new line of each padded callsign, and the callsigns in their first order.
    QHash<QStringView, qsizetype> derniere;
    QList<QStringView> ordre;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringView cle = QStringView(lignes[i]).left(kLargeurIndicatif);
        if (!derniere.contains(cle))
            ordre.append(cle);
        derniere.insert(cle, i);
    }

    TextFile::AtomicRewrite ecriture(cible, repertoire + u'/' + NomTemporaire);
    if (!ecriture.open()) {
        memo.resultat = ecriture.commit();
        return memo;
    }
    QSet<QStringView> remplaces;
    const QString texte = TextFile::decode(ancien);
    TextFile::forEachLine(texte, [&](QStringView existante) {
        const QStringView cle = existante.left(kLargeurIndicatif);
        const auto nouvelle = derniere.constFind(cle);
        if (nouvelle == derniere.cend()) {
            ecriture.writeLine(existante);
            return;
        }
        ecriture.writeLine(lignes[*nouvelle]);
        remplaces.insert(cle);
    });
    for (QStringView cle : ordre) {
        if (!remplaces.contains(cle))
            ecriture.writeLine(lignes[derniere.value(cle)]);
    }
    memo.resultat = ecriture.commit();
    return memo;
}

} // namespace Prenoms
