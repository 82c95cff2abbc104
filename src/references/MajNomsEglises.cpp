/*
 * Refreshes the church names in a station's log from the reference list. metAJour reads both
 * files, indexes the list, then passes each decoded log line through ligneMiseAJour and writes the
 * result by way of a temporary file. Its Resultat carries either the count of changed lines or the
 * details of the failure, which message turns into text for the operator.
 */
#include "MajNomsEglises.h"

#include "TextesReferences.h"
#include "log/FichierLog.h"
#include "log/LigneQso.h"
#include "platform/TextFile.h"

namespace MajNomsEglises {

namespace {
constexpr int LargeurNom = 30;
}

// Rebuilds the line field by field with one space between fields; only the name can take a new
// value. A blank line comes back as it is. A reference that the index does not know, or knows with
// an empty name, keeps the name already in the log.
QString ligneMiseAJour(QStringView ligne, const ListeReferences::Index& index)
{
    if (ligne.trimmed().isEmpty())
        return ligne.toString();

    using namespace LigneQso;
    const std::optional<QStringView> trouve = index.nom(champ(ligne, Reference).trimmed());
    QStringView nom = trouve && !trouve->isEmpty() ? *trouve : champ(ligne, NomEglise);
    nom = nom.left(LargeurNom);

    QString resultat;
    resultat.reserve(Longueur);
    for (int c = 0; c < NombreChamps; ++c) {
        if (c > 0)
            resultat += u' ';
        if (c == NomEglise) {
            // The name was cut to 30 characters above, so the padding is never negative: a name of
            // 12 gets 18 spaces, and the fields after it stay in their columns.
            resultat += nom;
            resultat += QString(LargeurNom - nom.size(), u' ');
        } else {
            resultat += champ(ligne, static_cast<Champ>(c));
        }
    }
    return resultat;
}

Resultat metAJour(const QString& repertoire, const QString& indicatifStation)
{
    Resultat resultat;
    const TextFile::ReadTextResult liste = TextFile::readText(ListeReferences::chemin(repertoire));
    if (!liste.ok()) {
        resultat.issue = Resultat::Issue::ListeIllisible;
        return resultat;
    }
    const QString cheminLog = FichierLog::chemin(repertoire, indicatifStation);
    // The log is decoded line by line as it is rewritten, never held whole in both forms.
    const TextFile::ReadBytesResult log = TextFile::readBytes(cheminLog);
    if (!log.ok()) {
        resultat.issue = Resultat::Issue::LogIllisible;
        resultat.numeroErreur = TextFile::errorNumber(log.error);
        return resultat;
    }

    const ListeReferences::Index index = ListeReferences::indexe(liste.text);
    TextFile::AtomicRewrite ecriture(cheminLog, repertoire + u'/' + NomTemporaire);
    if (ecriture.open()) {
        TextFile::forEachDecodedLine(log.bytes, [&](const QString& ligne) {
            const QString nouvelle = ligneMiseAJour(ligne, index);
            if (nouvelle != ligne)
                ++resultat.lignesChangees;
            ecriture.writeLine(nouvelle);
        });
    }
    // Reached even when open() failed: this result is the one place where a failed rewrite is
    // noticed.
    const TextFile::WriteResult fin = ecriture.commit();
    if (!fin.ok) {
        resultat.issue = Resultat::Issue::EcritureImpossible;
        resultat.raison = fin.message;
        // Lines counted before the failure must not be reported as changed.
        resultat.lignesChangees = 0;
    }
    return resultat;
}

// Gives a null string when the language has no text for the outcome, and the caller then shows
// nothing.
QString message(const Resultat& resultat, const QString& langue)
{
    using namespace TextesReferences;
    QString texte;
    switch (resultat.issue) {
    case Resultat::Issue::Fait:
        texte = traduit(langue, NomsMisAJour);
        if (!texte.isNull())
            texte += QStringLiteral("\r\n") +
                     traduit(langue, LignesModifiees).arg(resultat.lignesChangees);
        return texte;
    case Resultat::Issue::ListeIllisible:
        return traduit(langue, ListeIllisible);
    case Resultat::Issue::LogIllisible:
        texte = traduit(langue, LogIllisible);
        return texte.isNull() ? texte : texte.arg(resultat.numeroErreur);
    case Resultat::Issue::EcritureImpossible:
        texte = traduit(langue, EcritureLog);
        return texte.isNull() ? texte : texte.arg(resultat.raison);
    }
    return texte;
}

} // namespace MajNomsEglises
