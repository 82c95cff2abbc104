#include "core/log/FichierLog.h"

#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "core/station/Indicatif.h"

#include <limits>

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
    // Every number of the list takes the width of the largest.
    qsizetype nombre = 0;
    TextFile::forEachLine(fichier.text, [&](QStringView) { ++nombre; });
    if (nombre > std::numeric_limits<int>::max()) {
        lecture = {Lecture::Etat::Erreur, ErreurLogTropLong, {}};
        return lecture;
    }
    const int largeur = LigneQso::largeurNumeros(nombre);
    lecture.lignesListe.reserve(nombre);
    int numero = 1;
    TextFile::forEachLine(fichier.text, [&](QStringView ligne) {
        lecture.lignesListe.append(*LigneQso::ligneListe(numero++, ligne, largeur));
    });
    return lecture;
}

} // namespace FichierLog
