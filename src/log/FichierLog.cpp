/*
 * Works out where a station's log lies and reads it into numbered items for the main list. The
 * state in the result tells a missing log from one that failed to read.
 */
#include "FichierLog.h"

#include "LigneQso.h"
#include "platform/TextFile.h"
#include "shell/Indicatif.h"

namespace FichierLog {

QString chemin(const QString& repertoire, const QString& indicatifStation)
{
    // The callsign names a file of the data folder: nothing that could lead elsewhere.
    if (Indicatif::verifie(indicatifStation) != Indicatif::Verification::Valide)
        return {};
    return repertoire + u'/' + indicatifStation + QStringLiteral("_TKVL.log");
}

Lecture lisPourListe(const QString& chemin)
{
    Lecture lecture;
    const TextFile::ReadTextResult fichier = TextFile::readText(chemin);
    if (fichier.error == TextFile::FileError::NotFound) {
        lecture.etat = Lecture::Etat::Absent;
        return lecture;
    }
    if (!fichier.ok()) {
        lecture.etat = Lecture::Etat::Erreur;
        lecture.numeroErreur = TextFile::errorNumber(fichier.error);
        return lecture;
    }
    // An estimate to avoid regrowth: a full line is 106 characters plus CR LF, so 1080 characters
    // reserve 1080 / 108 + 1 = 11 items.
    lecture.lignesListe.reserve(fichier.text.size() / (LigneQso::Longueur + 2) + 1);
    int numero = 1;
    bool tropLong = false;
    TextFile::forEachLine(fichier.text, [&](QStringView ligne) {
        std::optional<QString> item = LigneQso::ligneListe(numero++, ligne);
        if (item)
            lecture.lignesListe.append(std::move(*item));
        else
            tropLong = true;
    });
    // One line numbered past 99999 replaces the whole result, so a list cut short is not taken for
    // the complete log.
    if (tropLong)
        lecture = {Lecture::Etat::Erreur, ErreurLogTropLong, {}};
    return lecture;
}

} // namespace FichierLog
