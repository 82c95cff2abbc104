#include "core/log/Journal.h"

#include "core/log/LigneQso.h"
#include "core/log/PlaceChronologique.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <sys/stat.h>
#include <utility>

namespace {

using Resultat = EcrituresLog::Resultat;
using Genre = Sauvegardes::Changement::Genre;

// The line at `numero` is still the one listed as `itemAttendu`.
bool ligneAttendue(const QStringList& lignes, int numero, const QString& itemAttendu)
{
    if (numero < 1 || numero > lignes.size())
        return false;
    return LigneQso::ligneListe(numero, lignes[numero - 1], LigneQso::largeurNumero(itemAttendu)) ==
           itemAttendu;
}

Sauvegardes::Changement changement(Genre genre, QStringView ligne)
{
    return {genre, LigneQso::champ(ligne, LigneQso::Indicatif).trimmed().toString(), 0};
}

// How many lines two versions share at their start and at their end, without overlap.
struct Plage
{
    qsizetype debut = 0;
    qsizetype fin = 0;
};

Plage communes(const QStringList& avant, const QStringList& apres)
{
    Plage plage;
    const qsizetype commun = std::min(avant.size(), apres.size());
    while (plage.debut < commun && avant[plage.debut] == apres[plage.debut])
        ++plage.debut;
    while (plage.fin < commun - plage.debut &&
           avant[avant.size() - 1 - plage.fin] == apres[apres.size() - 1 - plage.fin])
        ++plage.fin;
    return plage;
}

// The lines as a read of what was written gives them back: a character the file cannot hold
// became "?", a line end inside a line split it.
QStringList commeRelues(const QStringList& lignes, qsizetype debut, qsizetype fin)
{
    QByteArray octets;
    for (qsizetype i = debut; i < fin; ++i)
        octets += TextFile::encode(lignes[i]) + "\r\n";
    return TextFile::splitLines(TextFile::decode(octets));
}

} // namespace

Journal::Journal(QObject* parent) : QObject(parent) {}

Journal::Empreinte Journal::empreinte(const QString& chemin)
{
    struct stat etat;
    if (chemin.isEmpty() || ::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return {true,
            qint64(etat.st_size),
            qint64(etat.st_mtim.tv_sec),
            qint64(etat.st_mtim.tv_nsec),
            quint64(etat.st_ino),
            quint64(etat.st_dev)};
}

FichierLog::Lecture::Etat Journal::ouvre(const QString& chemin)
{
    if (chemin != m_chemin || m_chemin.isEmpty()) {
        // Another station's log: nothing of the old one is a change of this one.
        m_chemin = chemin;
        m_lignes.clear();
        m_empreinte = {};
        m_erreur = TextFile::FileError::NotFound;
        const QSignalBlocker silence(this);
        lis();
    } else {
        actualise();
    }
    if (m_erreur == TextFile::FileError::None)
        return FichierLog::Lecture::Etat::Ok;
    return m_erreur == TextFile::FileError::NotFound ? FichierLog::Lecture::Etat::Absent
                                                     : FichierLog::Lecture::Etat::Erreur;
}

bool Journal::actualise()
{
    if (m_erreur == TextFile::FileError::None && empreinte(m_chemin) == m_empreinte)
        return true;
    return lis();
}

bool Journal::lis()
{
    // The mark is taken before the read: a change made during it shows at the next comparison.
    m_empreinte = empreinte(m_chemin);
    TextFile::ReadResult lecture = TextFile::readLines(m_chemin);
    m_erreur = lecture.error;
    remplaceLignes(std::move(lecture.lines));
    return m_erreur == TextFile::FileError::None;
}

void Journal::remplaceLignes(QStringList nouvelles)
{
    const QStringList avant = std::exchange(m_lignes, std::move(nouvelles));
    // Only the range that differs is told: the lines alike at both ends are left out.
    const Plage plage = communes(avant, m_lignes);
    const qsizetype retirees = avant.size() - plage.debut - plage.fin;
    const qsizetype ajoutees = m_lignes.size() - plage.debut - plage.fin;
    if (retirees != 0 || ajoutees != 0)
        emit modifie(int(plage.debut), int(retirees), int(ajoutees));
}

FichierLog::Lecture Journal::lisPourListe() const
{
    FichierLog::Lecture lecture;
    if (m_erreur == TextFile::FileError::NotFound) {
        lecture.etat = FichierLog::Lecture::Etat::Absent;
        return lecture;
    }
    if (m_erreur != TextFile::FileError::None) {
        lecture.etat = FichierLog::Lecture::Etat::Erreur;
        lecture.numeroErreur = TextFile::errorNumber(m_erreur);
        return lecture;
    }
    if (m_lignes.size() > std::numeric_limits<int>::max()) {
        lecture = {FichierLog::Lecture::Etat::Erreur, FichierLog::ErreurLogTropLong, {}};
        return lecture;
    }
    // Every number of the list takes the width of the largest.
    const int largeur = LigneQso::largeurNumeros(m_lignes.size());
    lecture.lignesListe.reserve(m_lignes.size());
    int numero = 1;
    for (const QString& ligne : m_lignes)
        lecture.lignesListe.append(*LigneQso::ligneListe(numero++, ligne, largeur));
    return lecture;
}

std::optional<EcrituresLog::Contact> Journal::Verifie_Eglise_Contactee(const QString& reference,
                                                                       const QString& bande) const
{
    for (const QString& ligne : m_lignes) {
        if (LigneQso::champ(ligne, LigneQso::Reference) != reference)
            continue;
        const QStringView bandeLigne = LigneQso::champ(ligne, LigneQso::Bande).trimmed();
        if (bandeLigne == bande)
            return EcrituresLog::Contact{LigneQso::champ(ligne, LigneQso::Date).toString(),
                                         bandeLigne.toString()};
    }
    return std::nullopt;
}

Resultat Journal::reecrit(const QString& nomTemporaire,
                          const std::function<bool(QStringList&)>& transforme,
                          const Sauvegardes::Changement& changement)
{
    Resultat resultat;
    // A file changed behind the program is read again: the change applies to what it holds now.
    if (!actualise()) {
        resultat.echec = Resultat::Echec::Lecture;
        resultat.fichier = m_chemin;
        resultat.raison = TextFile::describe(m_erreur);
        return resultat;
    }
    QStringList lignes = m_lignes;
    if (!transforme(lignes)) {
        resultat.echec = Resultat::Echec::LigneChangee;
        resultat.fichier = m_chemin;
        return resultat;
    }
    // The version replaced is kept for "undo" first: when it cannot be, the log is not changed
    // and the operator is told which file failed and why.
    const TextFile::WriteResult conservee = Sauvegardes::conserve(m_chemin, changement);
    if (!conservee.ok) {
        resultat.echec = Resultat::Echec::Ecriture;
        resultat.fichier = conservee.fichier;
        resultat.raison = conservee.message;
        return resultat;
    }
    // Changed again while the copy was made: nothing is written over it, it is read instead.
    if (empreinte(m_chemin) != m_empreinte) {
        Sauvegardes::oublieDerniere(m_chemin);
        actualise();
        resultat.echec = Resultat::Echec::LigneChangee;
        resultat.fichier = m_chemin;
        return resultat;
    }
    const QString temporaire = QFileInfo(m_chemin).absolutePath() + u'/' + nomTemporaire;
    const TextFile::WriteResult ecriture = TextFile::rewrite(m_chemin, temporaire, lignes);
    if (!ecriture.ok) {
        // The log did not change: there is nothing new to undo.
        Sauvegardes::oublieDerniere(m_chemin);
        resultat.echec = Resultat::Echec::Ecriture;
        resultat.fichier = temporaire;
        resultat.raison = ecriture.message;
        return resultat;
    }
    m_empreinte = empreinte(m_chemin);
    // Memory holds what a read would give: the lines alike at both ends are the file's already.
    const auto [debut, fin] = communes(m_lignes, lignes);
    const QStringList relues = commeRelues(lignes, debut, lignes.size() - fin);
    if (relues.size() != lignes.size() - fin - debut ||
        !std::equal(relues.begin(), relues.end(), lignes.begin() + debut)) {
        QStringList corrigees = lignes.mid(0, debut);
        corrigees += relues;
        corrigees += lignes.mid(lignes.size() - fin);
        lignes = std::move(corrigees);
    }
    remplaceLignes(lignes);
    resultat.lignes = m_lignes;
    return resultat;
}

Resultat Journal::ajoute(const QString& ligne)
{
    return reecrit(
        EcrituresLog::Temporaire,
        [&](QStringList& lignes) {
            lignes.append(ligne);
            return true;
        },
        changement(Genre::Validation, ligne));
}

Resultat Journal::insereChronologique(const QString& ligne)
{
    return reecrit(
        EcrituresLog::TemporaireChronologique,
        [&](QStringList& lignes) {
            PlaceChronologique::insere(lignes, {ligne});
            return true;
        },
        changement(Genre::Validation, ligne));
}

Resultat Journal::remplace(int numero, const QString& itemAttendu, const QString& nouvelle)
{
    return reecrit(
        EcrituresLog::Temporaire,
        [&](QStringList& lignes) {
            if (!ligneAttendue(lignes, numero, itemAttendu))
                return false;
            lignes[numero - 1] = nouvelle;
            return true;
        },
        changement(Genre::Edition, nouvelle));
}

Resultat Journal::supprime(int numero, const QString& itemAttendu)
{
    return reecrit(EcrituresLog::Temporaire,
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

TextFile::WriteResult Journal::annule()
{
    return depile(false);
}

TextFile::WriteResult Journal::retablit()
{
    return depile(true);
}

TextFile::WriteResult Journal::depile(bool retablir)
{
    // An outside change is read first, so that the lines follow the file whatever happens; the
    // version it replaces goes on the other stack, as every version does.
    actualise();
    QByteArray ecrits;
    TextFile::WriteResult resultat = retablir ? Sauvegardes::retablit(m_chemin, &ecrits)
                                              : Sauvegardes::annule(m_chemin, &ecrits);
    if (!resultat.ok)
        return resultat;
    m_empreinte = empreinte(m_chemin);
    m_erreur = TextFile::FileError::None;
    remplaceLignes(TextFile::splitLines(TextFile::decode(ecrits)));
    return resultat;
}
