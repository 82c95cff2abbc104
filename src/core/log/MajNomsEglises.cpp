/*
 * Rebuilds log lines so that their church name matches the reference list, and applies this to a
 * whole log. The list is read and indexed first; the journal's rewrite then hands over its lines,
 * each is rebuilt through the index, and only those that come out different are replaced. The
 * outcome of that rewrite is finally translated into this module's own result.
 */
#include "core/log/MajNomsEglises.h"

#include "core/log/EcrituresLog.h"
#include "core/log/FichierLog.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"

namespace MajNomsEglises {

namespace {
constexpr int LargeurNom = 30;
}

QString ligneMiseAJour(QStringView ligne, const ListeReferences::Index& index)
{
    if (ligne.trimmed().isEmpty())
        return ligne.toString();

    using namespace LigneQso;
    // A line cut short keeps each field in its own columns: the name goes to columns 75-104,
    // never into the date or the band of a shorter line.
    QString complete;
    // `ligne` becomes a view into `complete`, which therefore has to live as long as the function
    // reads fields.
    if (ligne.size() < Longueur) {
        complete = ligne.toString().leftJustified(Longueur);
        ligne = complete;
    }
    // A reference listed with an empty name counts as not listed: the stored name stays.
    const std::optional<QStringView> trouve = index.nom(champ(ligne, Reference).trimmed());
    QStringView nom = trouve && !trouve->isEmpty() ? *trouve : champ(ligne, NomEglise);
    nom = nom.left(LargeurNom);

    QString resultat;
    resultat.reserve(Longueur);
    for (int c = 0; c < NombreChamps; ++c) {
        if (c > 0)
            resultat += u' ';
        // The name always fills 30 columns, so the fields after it keep their place: 12 characters
        // get 18 blanks, 34 lose their last 4.
        if (c == NomEglise) {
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
    Journal journal;
    journal.ouvre(FichierLog::chemin(repertoire, indicatifStation));
    return metAJour(repertoire, journal);
}

Resultat metAJour(const QString& repertoire, Journal& journal)
{
    Resultat resultat;
    const TextFile::ReadTextResult liste = TextFile::readText(ListeReferences::chemin(repertoire));
    // Checked before the journal is touched, so an unreadable list leaves the log alone.
    if (!liste.ok()) {
        resultat.issue = Resultat::Issue::ListeIllisible;
        return resultat;
    }
    const ListeReferences::Index index = ListeReferences::indexe(liste.text);
    int changees = 0;
    const EcrituresLog::Resultat ecriture =
        journal.reecrit(NomTemporaire,
                        [&](LignesLog& lignes) {
                            QString ligne;
                            for (qsizetype i = 0; i < lignes.size(); ++i) {
                                lignes.lis(i, ligne);
                                const QString nouvelle = ligneMiseAJour(ligne, index);
                                // The whole line is compared, not just the name: a short line
                                // padded to full length counts as changed even when its name was
                                // right.
                                if (nouvelle != ligne) {
                                    lignes.remplace(i, nouvelle);
                                    ++changees;
                                }
                            }
                            return true;
                        },
                        {Sauvegardes::Changement::Genre::NomsEglises, {}, 0});
    // The count is reported only when the rewrite succeeded; after a failure `lignesChangees`
    // stays 0.
    switch (ecriture.echec) {
    case EcrituresLog::Resultat::Echec::Aucun:
        resultat.lignesChangees = changees;
        break;
    case EcrituresLog::Resultat::Echec::Lecture:
        resultat.issue = Resultat::Issue::LogIllisible;
        break;
    case EcrituresLog::Resultat::Echec::Ecriture:
    case EcrituresLog::Resultat::Echec::LigneChangee:
        resultat.issue = Resultat::Issue::EcritureImpossible;
        break;
    }
    resultat.raison = ecriture.raison;
    return resultat;
}

} // namespace MajNomsEglises
