#include "FichierLog.h"

#include "LigneQso.h"
#include "shell/TextFile.h"

namespace FichierLog {

QString chemin(const QString& repertoire, const QString& indicatifStation)
{
    return repertoire + u'/' + indicatifStation + QStringLiteral("_TKVL.log");
}

Lecture lisPourListe(const QString& chemin)
{
    Lecture lecture;
    const TextFile::ReadResult fichier = TextFile::readLines(chemin);
    if (fichier.error == TextFile::FileError::NotFound) {
        lecture.etat = Lecture::Etat::Absent;
        return lecture;
    }
    if (!fichier.ok()) {
        lecture.etat = Lecture::Etat::Erreur;
        lecture.numeroErreur = TextFile::errorNumber(fichier.error);
        return lecture;
    }
    lecture.lignesListe.reserve(fichier.lines.size());
    int numero = 1;
    for (const QString& ligne : fichier.lines) {
        std::optional<QString> item = LigneQso::ligneListe(numero++, ligne);
        if (!item) {
            lecture = {Lecture::Etat::Erreur, ErreurLogTropLong, {}};
            return lecture;
        }
        lecture.lignesListe.append(std::move(*item));
    }
    return lecture;
}

} // namespace FichierLog
