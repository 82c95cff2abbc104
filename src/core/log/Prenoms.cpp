/*
 * Keeps a fixed-column text file of callsigns with their departement and first name, looks
 * callsigns up in it and merges new lines into it. Ligne_Prenom lays out the columns that cherche
 * and indexeVues cut apart again, so the three must change together. Single and batch
 * memorisations both go through MemorisationPreparee: its constructor reads the old file and
 * writes the merged one under a temporary name, and termine() commits it.
 */
#include "core/log/Prenoms.h"

#include "core/log/Casse.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>

namespace Prenoms {

namespace {
constexpr int kLargeurIndicatif = 12;
// Counted from 0: 12 columns of callsign, a blank, 2 of departement and a blank put the name at
// 16.
constexpr int kDebutPrenom = 16;

} // namespace

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

QString Ligne_Prenom(QStringView indicatif, QStringView departement, QStringView prenom)
{
    // Built in place: an import writes one per QSO. Nearly every name is in capitals already;
    // only another one is made anew.
    const bool dejaEnCapitales = Casse::enCapitales(prenom);
    const QString autre = dejaEnCapitales ? QString() : Casse::majuscules(prenom);
    // `autre` owns the text this view may point at, so it must live until the last copy below.
    const QStringView capitales = dejaEnCapitales ? prenom : QStringView(autre);
    // Columns widen rather than cut a long value, so the copies stay inside the string. The
    // lookups find the name at column 16 only if the callsign has at most 12 characters and the
    // departement at most 2.
    const qsizetype largeurIndicatif = std::max<qsizetype>(indicatif.size(), kLargeurIndicatif);
    const qsizetype largeurDepartement = std::max<qsizetype>(departement.size(), 2);
    // Filled with blanks, so only the texts need copying: F6ABC, 75 and PAUL give 12 + 2 + 2 + 4 =
    // 20 characters.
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
        // This return only passes to the next line. A match does not end the walk either, so a
        // later line of the same callsign overwrites the earlier one.
        if (ligne.left(kLargeurIndicatif).trimmed() != indicatif)
            return;
        trouve =
            Souvenir{ligne.mid(13, 2).toString(), ligne.mid(kDebutPrenom).toString().toUpper()};
    });
    return trouve;
}

QHash<QStringView, SouvenirVu> indexeVues(QStringView texte)
{
    QHash<QStringView, SouvenirVu> index;
    index.reserve(texte.size() / (kDebutPrenom + 8)); // a line holds a name after its columns
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        // Inserting a key already there replaces its value, which makes the last line win as in
        // cherche.
        index.insert(ligne.left(kLargeurIndicatif).trimmed(),
                     SouvenirVu{ligne.mid(13, 2), ligne.mid(kDebutPrenom)});
    });
    return index;
}

Fichier::Fichier(const QString& repertoire)
    : m_repertoire(repertoire), m_chemin(Prenoms::chemin(repertoire))
{
}

std::optional<Souvenir> Fichier::Cherche_Prenom(const QString& indicatif) const
{
    const TextFile::ReadTextResult fichier = TextFile::readText(m_chemin);
    if (!fichier.ok())
        return std::nullopt;
    return cherche(fichier.text, indicatif);
}

Memorisation Fichier::Memorise_Prenom(const QString& ligne)
{
    return Memorise_Prenoms({ligne});
}

Memorisation Fichier::Memorise_Prenoms(const QStringList& lignes)
{
    return MemorisationPreparee(m_repertoire, lignes).termine();
}

MemorisationPreparee::MemorisationPreparee(const QString& repertoire, const QStringList& lignes)
{
    const QString cible = chemin(repertoire);
    QFile fichier(cible);
    QByteArray ancien;
    if (fichier.exists()) {
        // Stopping here leaves `m_ecriture` null. Going on with `ancien` empty would replace the
        // file by the new lines alone and lose the other names.
        if (!fichier.open(QIODevice::ReadOnly)) {
            m_lecture.resultat = {false, fichier.errorString()};
            return;
        }
        ancien = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError) {
            m_lecture.resultat = {false, fichier.errorString()};
            return;
        }
    }

    // The last new line of each padded callsign, and the callsigns in their first order.
    QHash<QStringView, qsizetype> derniere; // the place of the last, from 1
    derniere.reserve(lignes.size());
    QList<QStringView> ordre;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // The key keeps its padding, unlike the trimmed one of the lookups, and is a view into
        // `lignes`.
        const QStringView cle = QStringView(lignes[i]).left(kLargeurIndicatif);
        qsizetype& place = derniere[cle]; // one lookup: 0 for a callsign met first here
        if (place == 0)
            ordre.append(cle);
        // For lines of callsigns A, B, A the places end as 3 and 2 and `ordre` as A, B: A's third
        // line is written, at A's first turn.
        place = i + 1;
    }

    m_ecriture =
        std::make_unique<TextFile::AtomicRewrite>(cible, repertoire + u'/' + NomTemporaire);
    TextFile::AtomicRewrite& ecriture = *m_ecriture;
    if (!ecriture.open())
        return; // termine() tells why
    QSet<QStringView> remplaces;
    // Must outlive `remplaces`, whose keys are views into this text.
    const QString texte = TextFile::decode(ancien);
    TextFile::forEachLine(texte, [&](QStringView existante) {
        const QStringView cle = existante.left(kLargeurIndicatif);
        const auto nouvelle = derniere.constFind(cle);
        if (nouvelle == derniere.cend()) {
            ecriture.writeLine(existante);
            return;
        }
        ecriture.writeLine(lignes[*nouvelle - 1]);
        remplaces.insert(cle);
    });
    for (QStringView cle : ordre) {
        if (!remplaces.contains(cle))
            ecriture.writeLine(lignes[derniere.value(cle) - 1]);
    }
    ecriture.sync();
}

Memorisation MemorisationPreparee::termine()
{
    // There is no writer only when the old file could not be read; a temporary file that failed to
    // open is left to commit() to report.
    if (!m_ecriture)
        return m_lecture;
    Memorisation memo;
    memo.resultat = m_ecriture->commit();
    return memo;
}

} // namespace Prenoms
