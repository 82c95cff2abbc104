/*
 * Builds the list of contacted churches from the log and lays it out for the window, a text file
 * or the printer. lis makes one fixed-column line per log line, counts and sorts; the caller
 * passes those lines back to enregistre or lignesImpression, which number them from 1 in the order
 * received and frame them with title, heading and closing line. Nothing is kept between calls, so
 * the numbers follow the list passed in.
 */
#include "core/reports/ListeContactes.h"

#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/TitresColonnes.h"
#include "core/platform/TextFile.h"
#include "core/reports/TextesRapports.h"

#include <QFileInfo>
#include <algorithm>

namespace ListeContactes {

namespace {

// The gap between two fields; kColonnes counts on its width of two.
const QString kBlancs = QStringLiteral("  ");

QString dateTexte(const QDateTime& maintenant)
{
    return maintenant.toString(QStringLiteral("dd/MM/yyyy"));
}

// Right-aligned so that the units stand in one column: 7 in a width of 5 gets four blanks before
// it. A number wider than largeur is not cut and pushes its row to the right.
QString numero(int n, int largeur)
{
    return QString::number(n).rightJustified(largeur, u' ');
}

QString auteur(Langues::Langue langue)
{
    return traduit(langue, TextesRapports::AuteurListe);
}

// Where each field starts in a line: reference, church name, date, callsign, QSL mark.
constexpr int kColonnes[] = {1, 9, 41, 51, 65};

} // namespace

// The blanks inside the fields do the aligning, so nothing is trimmed. Counting from 0: one blank,
// reference at 1 (6 wide), church at 9 (30), date at 41 (8), callsign at 51 (12), mark at 65,
// which makes 66. A change of order or gap must be carried into kColonnes.
QString ligne(QStringView ligneQso)
{
    using namespace LigneQso;
    QString texte;
    texte.reserve(66);
    texte += u' ';
    texte += champ(ligneQso, Reference);
    texte += kBlancs;
    texte += champ(ligneQso, NomEglise);
    texte += kBlancs;
    texte += champ(ligneQso, Date);
    texte += kBlancs;
    texte += champ(ligneQso, Indicatif);
    texte += kBlancs;
    texte += champ(ligneQso, Qsl);
    return texte;
}

Contenu lis(const QString& repertoire, const QString& indicatifStation, Langues::Langue langue)
{
    Journal journal;
    journal.ouvre(FichierLog::chemin(repertoire, indicatifStation));
    return lis(journal, langue);
}

// The sort sees the date as text, day first: for the same church, the 1st of December comes before
// the 2nd of January.
Contenu lis(const Journal& journal, Langues::Langue langue)
{
    Contenu contenu;
    // On a read error the caller gets the message with no lines and both counters at 0.
    if (journal.erreur() != TextFile::FileError::None) {
        contenu.ok = false;
        contenu.message = TextesRapports::logIllisible(
            langue, QFileInfo(journal.chemin()).fileName(), journal.erreur());
        return contenu;
    }
    // Repeated contacts with one church stay separate rows, so qsos is the number of lines, not of
    // churches.
    for (const QString& l : journal.lignes()) {
        contenu.lignes.append(ligne(l));
        ++contenu.qsos;
        if (LigneQso::champ(l, LigneQso::Qsl) == u"*")
            ++contenu.confirmes;
    }
    // Ordered by the whole text, character by character.
    std::stable_sort(contenu.lignes.begin(), contenu.lignes.end(),
                     [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return contenu;
}

QString enteteAligne(const QString& entete)
{
    return TitresColonnes::place(TitresColonnes::titres(entete), kColonnes);
}

QString nomFichier(const QString& indicatifStation, const QDate& jour)
{
    // MM is the month; mm would mean minutes, which a QDate does not have. A second save on the
    // same day gets the same name and replaces the first.
    return indicatifStation + QStringLiteral("_Liste_Eglises_") +
           jour.toString(QStringLiteral("dd_MM_yy")) + QStringLiteral(".txt");
}

QStringList lignesFichier(const QString& indicatifStation, Langues::Langue langue,
                          const QDateTime& maintenant, const QStringList& lignes)
{
    const QString titre = traduit(langue, TextesRapports::TitreFichierContactes);
    const QString entete = traduit(langue, TextesRapports::EnteteFichierContactes);
    QStringList sortie;
    // Six more lines than rows: title, blank, heading, blank, then blank and closing line.
    sortie.reserve(lignes.size() + 6);
    sortie << u' ' + indicatifStation + titre + dateTexte(maintenant) << QString() << entete
           << QString();
    int n = 0;
    for (const QString& l : lignes)
        sortie << numero(++n, 5) + u' ' + l;
    sortie << QString() << QString(24, u' ') + auteur(langue);
    return sortie;
}

// Rows stand four blanks further right than in the saved file, and the printed heading carries the
// same four in its text, so the margin must change in both places.
QStringList lignesImpression(const QString& indicatifStation, Langues::Langue langue,
                             const QDateTime& maintenant, const QStringList& lignes)
{
    const QString titre = traduit(langue, TextesRapports::TitreImpressionContactes);
    const QString entete = traduit(langue, TextesRapports::EnteteImpressionContactes);
    QStringList sortie;
    sortie.reserve(lignes.size() + 7);
    sortie << u' ' + indicatifStation + titre + dateTexte(maintenant) << QString() << entete
           << QString();
    int n = 0;
    for (const QString& l : lignes)
        sortie << QStringLiteral("    ") + numero(++n, 5) + u' ' + l;
    sortie << QString() << QString() << QString(21, u' ') + auteur(langue);
    return sortie;
}

Enregistrement enregistre(const QString& repertoire, const QString& indicatifStation,
                          Langues::Langue langue, const QDateTime& maintenant,
                          const QStringList& lignes)
{
    // The file name and the title both take their date from maintenant, so they agree even when
    // the save runs across midnight.
    const QString nom = nomFichier(indicatifStation, maintenant.date());
    const QString chemin = repertoire + u'/' + nom;
    const TextFile::WriteResult ecriture =
        TextFile::rewrite(chemin, chemin + QStringLiteral(".tmp"),
                          lignesFichier(indicatifStation, langue, maintenant, lignes));
    if (!ecriture.ok())
        return {false, TextesFichiers::ecritureImpossible(
                           langue, TextesRapports::EcritureImpossible, nom, ecriture)};
    return {true, traduitSuivi(langue, TextesRapports::ListeEnregistree, nom)};
}

} // namespace ListeContactes
