#include "core/log/EcrituresLog.h"

#include "core/log/LigneQso.h"
#include "core/log/PlaceChronologique.h"
#include "core/log/Sauvegardes.h"
#include "core/platform/TextFile.h"

#include <QFileInfo>

namespace EcrituresLog {

namespace {

QString temporaire(const QString& cheminLog, const QString& nom)
{
    return QFileInfo(cheminLog).absolutePath() + u'/' + nom;
}

// The line at `numero` is still the one listed as `itemAttendu`.
bool ligneAttendue(const QStringList& lignes, int numero, const QString& itemAttendu)
{
    if (numero < 1 || numero > lignes.size())
        return false;
    return LigneQso::ligneListe(numero, lignes[numero - 1], LigneQso::largeurNumero(itemAttendu)) ==
           itemAttendu;
}

Sauvegardes::Changement changement(Sauvegardes::Changement::Genre genre, QStringView ligne)
{
    return {genre, LigneQso::champ(ligne, LigneQso::Indicatif).trimmed().toString(), 0};
}

} // namespace

Resultat reecrit(const QString& cheminLog, const QString& nomTemporaire,
                 const std::function<bool(QStringList&)>& transforme,
                 const Sauvegardes::Changement& changement)
{
    Resultat resultat;
    const TextFile::ReadResult lecture = TextFile::readLines(cheminLog);
    if (!lecture.ok()) {
        resultat.echec = Resultat::Echec::Lecture;
        resultat.fichier = cheminLog;
        resultat.raison = TextFile::describe(lecture.error);
        return resultat;
    }
    resultat.lignes = lecture.lines;
    if (!transforme(resultat.lignes)) {
        resultat.echec = Resultat::Echec::LigneChangee;
        resultat.fichier = cheminLog;
        resultat.lignes.clear();
        return resultat;
    }
    // The version replaced is kept for "undo" first: when it cannot be, the log is not changed
    // and the operator is told which file failed and why.
    const TextFile::WriteResult conservee = Sauvegardes::conserve(cheminLog, changement);
    if (!conservee.ok) {
        resultat.echec = Resultat::Echec::Ecriture;
        resultat.fichier = conservee.fichier;
        resultat.raison = conservee.message;
        resultat.lignes.clear();
        return resultat;
    }
    const QString chemin = temporaire(cheminLog, nomTemporaire);
    const TextFile::WriteResult ecriture = TextFile::rewrite(cheminLog, chemin, resultat.lignes);
    if (!ecriture.ok) {
        // The log did not change: there is nothing new to undo.
        Sauvegardes::oublieDerniere(cheminLog);
        resultat.echec = Resultat::Echec::Ecriture;
        resultat.fichier = chemin;
        resultat.raison = ecriture.message;
        resultat.lignes.clear();
    }
    return resultat;
}

using Genre = Sauvegardes::Changement::Genre;

Resultat Ajoute_Ligne_Log(const QString& cheminLog, const QString& ligne)
{
    return reecrit(
        cheminLog, Temporaire,
        [&](QStringList& lignes) {
            lignes.append(ligne);
            return true;
        },
        changement(Genre::Validation, ligne));
}

Resultat Insere_Ligne_Chronologique(const QString& cheminLog, const QString& ligne)
{
    return reecrit(
        cheminLog, TemporaireChronologique,
        [&](QStringList& lignes) {
            PlaceChronologique::insere(lignes, {ligne});
            return true;
        },
        changement(Genre::Validation, ligne));
}

Resultat Remplace_Ligne_Log(const QString& cheminLog, int numero, const QString& itemAttendu,
                            const QString& nouvelle)
{
    return reecrit(
        cheminLog, Temporaire,
        [&](QStringList& lignes) {
            if (!ligneAttendue(lignes, numero, itemAttendu))
                return false;
            lignes[numero - 1] = nouvelle;
            return true;
        },
        changement(Genre::Edition, nouvelle));
}

Resultat Supprime_Ligne_Log(const QString& cheminLog, int numero, const QString& itemAttendu)
{
    return reecrit(cheminLog, Temporaire,
                   [&](QStringList& lignes) {
                       if (!ligneAttendue(lignes, numero, itemAttendu))
                           return false;
                       lignes.removeAt(numero - 1);
                       return true;
                   },
                   {Genre::Suppression,
                    LigneQso::champListe(itemAttendu, LigneQso::Indicatif).trimmed().toString(),
                    0});
}

std::optional<Contact> Verifie_Eglise_Contactee(const QString& cheminLog, const QString& reference,
                                                const QString& bande)
{
    const TextFile::ReadTextResult lecture = TextFile::readText(cheminLog);
    if (!lecture.ok())
        return std::nullopt;
    std::optional<Contact> trouve;
    TextFile::forEachLine(lecture.text, [&](QStringView ligne) {
        if (trouve || LigneQso::champ(ligne, LigneQso::Reference) != reference)
            return;
        const QStringView bandeLigne = LigneQso::champ(ligne, LigneQso::Bande).trimmed();
        if (bandeLigne == bande)
            trouve =
                Contact{LigneQso::champ(ligne, LigneQso::Date).toString(), bandeLigne.toString()};
    });
    return trouve;
}

} // namespace EcrituresLog
