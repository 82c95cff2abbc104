#include "core/log/Journal.h"

#include "core/log/LigneQso.h"
#include "core/log/PlaceChronologique.h"
#include "core/platform/EnParallele.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

namespace {

using Resultat = EcrituresLog::Resultat;
using Genre = Sauvegardes::Changement::Genre;

// The line at `numero` is still the one listed as `itemAttendu`.
bool ligneAttendue(const LignesLog& lignes, int numero, const QString& itemAttendu)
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

// Lines are compared by their bytes: lines of the same bytes read as the same text.
Plage communes(const LignesLog& avant, const LignesLog& apres)
{
    Plage plage;
    if (avant.memesLignes(apres)) {
        plage.debut = avant.size();
        return plage;
    }
    const qsizetype commun = std::min(avant.size(), apres.size());
    while (plage.debut < commun && avant.memeLigne(plage.debut, apres, plage.debut))
        ++plage.debut;
    while (plage.fin < commun - plage.debut &&
           avant.memeLigne(avant.size() - 1 - plage.fin, apres, apres.size() - 1 - plage.fin))
        ++plage.fin;
    return plage;
}

// Writes every line, each as it is held, through the named temporary file.
TextFile::WriteResult ecrisLignes(const QString& chemin, const QString& temporaire,
                                  const LignesLog& lignes)
{
    TextFile::AtomicRewrite ecriture(chemin, temporaire);
    if (ecriture.open()) {
        for (qsizetype i = 0; i < lignes.size(); ++i)
            ecriture.writeLineBytes(lignes.octets(i));
    }
    return ecriture.commit();
}

// The last byte is no line end: the last line was left unfinished.
bool finOuverte(const QByteArray& octets)
{
    return !octets.isEmpty() && !octets.endsWith('\r') && !octets.endsWith('\n');
}

// A write that failed, naming the file and the system's words; the log is as it was.
Resultat echecEcriture(const QString& fichier, const QString& raison)
{
    Resultat resultat;
    resultat.echec = Resultat::Echec::Ecriture;
    resultat.fichier = fichier;
    resultat.raison = raison;
    return resultat;
}

} // namespace

Journal::Journal(QObject* parent) : QObject(parent) {}

FichierLog::Lecture::Etat Journal::ouvre(const QString& chemin)
{
    if (chemin != m_chemin || m_chemin.isEmpty()) {
        // Another station's log: nothing of the old one is a change of this one. What a stop in
        // the middle of a change left of its versions is put in order first.
        Sauvegardes::remetEnOrdre(chemin);
        m_chemin = chemin;
        m_lignes = {};
        ++m_version;
        m_empreinte = {};
        m_erreur = TextFile::FileError::NotFound;
        const QSignalBlocker silence(this);
        lis();
        m_finASignaler = m_finOuverte;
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
    if (m_erreur == TextFile::FileError::None && EmpreinteFichier::de(m_chemin) == m_empreinte)
        return true;
    return lis();
}

bool Journal::lis()
{
    // The mark is taken before the read: a change made during it shows at the next comparison.
    m_empreinte = EmpreinteFichier::de(m_chemin);
    TextFile::ReadBytesResult lecture = TextFile::readBytes(m_chemin);
    // The reading grew its buffer as it went: the lines are kept in these very bytes, in no more
    // room than the file's.
    lecture.bytes.squeeze();
    m_erreur = lecture.error;
    m_finOuverte = finOuverte(lecture.bytes);
    // The lines are the very bytes read: the day's copy, when kept, shares them.
    remplaceLignes(lecture.ok() ? LignesLog(lecture.bytes) : LignesLog());
    if (std::exchange(m_garderOctets, false) && lecture.ok())
        m_octetsLus = lecture.bytes;
    return m_erreur == TextFile::FileError::None;
}

QByteArray Journal::prendsOctetsLus()
{
    m_garderOctets = false;
    return std::exchange(m_octetsLus, {});
}

std::optional<Journal::DerniereLigne> Journal::derniereLigneASignaler()
{
    if (!std::exchange(m_finASignaler, false) || !m_finOuverte || m_lignes.isEmpty())
        return std::nullopt;
    const QString ligne = m_lignes.last();
    return DerniereLigne{ligne,
                         ligne.size() == LigneQso::Longueur && LigneQso::moment(ligne).has_value()};
}

Resultat Journal::termineDerniereLigne()
{
    Resultat resultat;
    if (!actualise()) {
        resultat.echec = Resultat::Echec::Lecture;
        resultat.fichier = m_chemin;
        resultat.raison = TextFile::describe(m_erreur);
        return resultat;
    }
    if (!m_finOuverte)
        return resultat;
    const QByteArray fin("\r\n");
    TextFile::WriteResult ecrit = Sauvegardes::conserveAjout(m_chemin, m_empreinte.taille, fin);
    if (ecrit.ok()) {
        ecrit = TextFile::append(m_chemin, m_empreinte.taille, fin);
        if (!ecrit.ok()) {
            Sauvegardes::oublieDerniere(m_chemin);
            ecrit.file = m_chemin;
        }
    }
    if (!ecrit.ok()) {
        return echecEcriture(ecrit.file, ecrit.message);
    }
    // The lines are those read already: only the file's last byte changed.
    m_empreinte = EmpreinteFichier::de(m_chemin);
    m_finOuverte = false;
    resultat.lignes = m_lignes;
    return resultat;
}

void Journal::remplaceLignes(LignesLog nouvelles)
{
    // Only the range that differs is told: the lines alike at both ends are left out. Lines
    // alike throughout are kept as they are held, so that what follows them has nothing to do.
    const Plage plage = communes(m_lignes, nouvelles);
    const qsizetype retirees = m_lignes.size() - plage.debut - plage.fin;
    const qsizetype ajoutees = nouvelles.size() - plage.debut - plage.fin;
    if (retirees == 0 && ajoutees == 0)
        return;
    m_dernierMoment.reset();
    m_lignes = std::move(nouvelles);
    m_octetsLus.clear();
    ++m_version;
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
    m_lignes.pourChaque([&](qsizetype i, const QString& ligne) {
        lecture.lignesListe.append(*LigneQso::ligneListe(int(i + 1), ligne, largeur));
    });
    return lecture;
}

Resultat Journal::reecrit(const QString& nomTemporaire,
                          const std::function<bool(LignesLog&)>& transforme,
                          const Sauvegardes::Changement& changement,
                          const HorsInterface& horsInterface)
{
    Resultat resultat;
    resultat.fichier = m_chemin;
    // A window kept alive during a rewrite cannot start another one on the same lines.
    if (m_reecriture) {
        resultat.echec = Resultat::Echec::LigneChangee;
        return resultat;
    }
    // A file changed behind the program is read again: the change applies to what it holds now.
    if (!actualise()) {
        resultat.echec = Resultat::Echec::Lecture;
        resultat.raison = TextFile::describe(m_erreur);
        return resultat;
    }
    const QScopedValueRollback enCours(m_reecriture, true);

    // The work: on a copy of the lines and on the files only, so that it may run on another
    // thread while the list goes on reading the lines held here.
    const QString chemin = m_chemin;
    const EmpreinteFichier lue = m_empreinte;
    const LignesLog avant = m_lignes;
    LignesLog lignes = avant;
    enum class Issue
    {
        Ecrite,
        Inchangee,
        ChangeeEntreTemps,
        Echec,
    };
    Issue issue = Issue::Ecrite;
    QString fichierEnEchec;
    QString raisonEchec;
    executeHorsInterface(horsInterface, [&] {
        // The version replaced is kept for "undo" first. Its copy is made while the change is
        // worked out, one waiting on the disk while the other works in memory.
        std::future<Sauvegardes::Copie> copieEnCours =
            enParallele([&chemin] { return Sauvegardes::copieAvant(chemin); });
        const bool change = transforme(lignes);
        const Sauvegardes::Copie copie = copieEnCours.get();
        if (!change) {
            if (copie.resultat.ok())
                Sauvegardes::oublie(chemin, copie);
            issue = Issue::Inchangee;
            return;
        }
        // When the copy could not be made, the log is not changed and the operator is told
        // which file failed and why.
        if (!copie.resultat.ok()) {
            issue = Issue::Echec;
            fichierEnEchec = copie.resultat.file;
            raisonEchec = copie.resultat.message;
            return;
        }
        Sauvegardes::garde(chemin, copie, changement);
        // Changed again while the copy was made: nothing is written over it.
        if (EmpreinteFichier::de(chemin) != lue) {
            Sauvegardes::oublieDerniere(chemin);
            issue = Issue::ChangeeEntreTemps;
            return;
        }
        const QString temporaire = QFileInfo(chemin).absolutePath() + u'/' + nomTemporaire;
        const TextFile::WriteResult ecriture = ecrisLignes(chemin, temporaire, lignes);
        if (!ecriture.ok()) {
            // The log did not change: there is nothing new to undo.
            Sauvegardes::oublieDerniere(chemin);
            issue = Issue::Echec;
            fichierEnEchec = temporaire;
            raisonEchec = ecriture.message;
        }
    });

    // Back on the calling thread: the lines held here follow what the files now hold.
    switch (issue) {
    case Issue::Inchangee:
        resultat.echec = Resultat::Echec::LigneChangee;
        return resultat;
    case Issue::ChangeeEntreTemps:
        actualise();
        resultat.echec = Resultat::Echec::LigneChangee;
        return resultat;
    case Issue::Echec:
        return echecEcriture(fichierEnEchec, raisonEchec);
    case Issue::Ecrite:
        break;
    }
    m_empreinte = EmpreinteFichier::de(m_chemin);
    m_finOuverte = false;
    // Memory holds what a read would give: the lines are held as they were written, and a line
    // end inside a new line cuts it as the read would.
    remplaceLignes(lignes.commeRelues());
    resultat.lignes = m_lignes;
    return resultat;
}

std::optional<qint64> Journal::dernierMoment() const
{
    if (!m_dernierMoment) {
        std::optional<qint64> dernier;
        m_lignes.pourChaque([&dernier](qsizetype, const QString& ligne) {
            if (const std::optional<qint64> m = LigneQso::moment(ligne);
                m && (!dernier || *m > *dernier))
                dernier = m;
        });
        m_dernierMoment = dernier;
    }
    return *m_dernierMoment;
}

std::optional<Resultat> Journal::ajouteEnFin(const QString& ligne,
                                             const Sauvegardes::Changement& changement)
{
    // Only a file exactly as last read or written: anything else was changed by someone else
    // and goes through the whole path, which reads it again first.
    if (m_reecriture || m_erreur != TextFile::FileError::None || !m_empreinte.existe ||
        EmpreinteFichier::de(m_chemin) != m_empreinte)
        return std::nullopt;
    const QByteArray encodee = TextFile::encode(ligne);
    // A line end inside the line would make two lines of it: the rewrite knows how to say so.
    if (encodee.contains('\r') || encodee.contains('\n'))
        return std::nullopt;
    const qint64 longueur = m_empreinte.taille;
    const QByteArray fin = TextFile::lastBytes(m_chemin, longueur, 1);
    if (fin.size() != std::min<qint64>(longueur, 1))
        return std::nullopt;
    const QString relue = TextFile::decode(encodee);
    // A last line left without its line end (a crash during an append) is ended first, never
    // joined to the new one.
    // A file ending with a lone CR or LF came from another system: the rewrite gives it CR LF.
    if (longueur > 0 && (fin == "\r" || fin == "\n") &&
        TextFile::lastBytes(m_chemin, longueur, 2) != "\r\n")
        return std::nullopt;
    QByteArray octets = encodee;
    if (!fin.isEmpty() && fin != "\n")
        octets.prepend("\r\n");
    octets.append("\r\n");

    Resultat resultat;
    // The way back is kept first, as for a rewrite: no change without it.
    const TextFile::WriteResult conservee =
        Sauvegardes::conserveAjout(m_chemin, longueur, octets, changement);
    if (!conservee.ok()) {
        return echecEcriture(conservee.file, conservee.message);
    }
    if (EmpreinteFichier::de(m_chemin) != m_empreinte) {
        Sauvegardes::oublieDerniere(m_chemin);
        return std::nullopt;
    }
    const TextFile::WriteResult ecriture = TextFile::append(m_chemin, longueur, octets);
    if (!ecriture.ok()) {
        Sauvegardes::oublieDerniere(m_chemin);
        if (ecriture.error == ESTALE)
            return std::nullopt;
        return echecEcriture(m_chemin, ecriture.message);
    }
    m_empreinte = EmpreinteFichier::de(m_chemin);
    m_finOuverte = false;
    const int avant = int(m_lignes.size());
    m_lignes.ajouteOctets(encodee);
    m_octetsLus.clear();
    ++m_version;
    if (m_dernierMoment) {
        const std::optional<qint64> m = LigneQso::moment(relue);
        if (m && (!*m_dernierMoment || *m > **m_dernierMoment))
            m_dernierMoment = m;
    }
    emit modifie(avant, 0, 1);
    resultat.lignes = m_lignes;
    return resultat;
}

Resultat Journal::ajoute(const QString& ligne)
{
    const Sauvegardes::Changement decrit = changement(Genre::Validation, ligne);
    if (std::optional<Resultat> enFin = ajouteEnFin(ligne, decrit))
        return *std::move(enFin);
    return reecrit(
        EcrituresLog::Temporaire,
        [&](LignesLog& lignes) {
            lignes.ajoute(ligne);
            return true;
        },
        decrit);
}

Resultat Journal::insereChronologique(const QString& ligne)
{
    const Sauvegardes::Changement decrit = changement(Genre::Validation, ligne);
    // After every line (a QSO later than all, or one whose moment cannot be read): the ordered
    // place is the end, and an append puts it there.
    const std::optional<qint64> moment = LigneQso::moment(ligne);
    if (m_erreur == TextFile::FileError::None && EmpreinteFichier::de(m_chemin) == m_empreinte) {
        const std::optional<qint64> dernier = dernierMoment();
        if (!moment || !dernier || *moment > *dernier) {
            if (std::optional<Resultat> enFin = ajouteEnFin(ligne, decrit))
                return *std::move(enFin);
        }
    }
    return reecrit(
        EcrituresLog::TemporaireChronologique,
        [&](LignesLog& lignes) {
            PlaceChronologique::insere(lignes, QStringList{ligne});
            return true;
        },
        decrit);
}

Resultat Journal::remplace(int numero, const QString& itemAttendu, const QString& nouvelle)
{
    return reecrit(
        EcrituresLog::Temporaire,
        [&](LignesLog& lignes) {
            if (!ligneAttendue(lignes, numero, itemAttendu))
                return false;
            lignes.remplace(numero - 1, nouvelle);
            return true;
        },
        changement(Genre::Edition, nouvelle));
}

Resultat Journal::supprime(int numero, const QString& itemAttendu)
{
    return reecrit(EcrituresLog::Temporaire,
                   [&](LignesLog& lignes) {
                       if (!ligneAttendue(lignes, numero, itemAttendu))
                           return false;
                       lignes.retire(numero - 1);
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
    if (m_reecriture)
        return {false, TextFile::cause(EBUSY), EBUSY, m_chemin};
    // An outside change is read first, so that the lines follow the file whatever happens; the
    // version it replaces goes on the other stack, as every version does.
    actualise();
    QByteArray ecrits;
    TextFile::WriteResult resultat = retablir ? Sauvegardes::retablit(m_chemin, &ecrits)
                                              : Sauvegardes::annule(m_chemin, &ecrits);
    if (!resultat.ok())
        return resultat;
    m_empreinte = EmpreinteFichier::de(m_chemin);
    m_erreur = TextFile::FileError::None;
    m_finOuverte = finOuverte(ecrits);
    remplaceLignes(LignesLog(std::move(ecrits)));
    return resultat;
}
