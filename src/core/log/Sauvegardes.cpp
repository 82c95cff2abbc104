#include "core/log/Sauvegardes.h"

#include "core/platform/EmpreinteFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sauvegardes {

namespace {

const QString kAnnuler = QStringLiteral("annuler");
const QString kRetablir = QStringLiteral("retablir");

QString base(const QString& cheminLog)
{
    return QFileInfo(cheminLog).completeBaseName(); // F6ABC_TKVL
}

const QString kCopie = QStringLiteral(".log");
// An append's way back: its length before, a line end, the bytes it added.
const QString kAjout = QStringLiteral(".ajout");

// One entry of a folder as the system lists it.
struct Entree
{
    QByteArrayView nom;
    const QByteArray& dossier;
    unsigned char type;

    // A file, or a link to one; asked only of the names that matter, as it may cost a call.
    [[nodiscard]] bool fichier() const
    {
        if (type == DT_REG)
            return true;
        struct stat etat;
        const QByteArray chemin = dossier + '/' + nom.toByteArray();
        return ::stat(chemin.constData(), &etat) == 0 && S_ISREG(etat.st_mode);
    }
};

// Calls f with each entry of the folder. The folder is read with the system's own calls: a
// listing filtered by name patterns costs more than the rest of keeping a version, or than the
// rest of a start.
template <typename F> void pourChaqueEntree(const QString& dossier, const F& f)
{
    const QByteArray chemin = QFile::encodeName(dossier);
    DIR* repertoire = ::opendir(chemin.constData());
    if (!repertoire)
        return;
    while (const dirent* entree = ::readdir(repertoire))
        f(Entree{QByteArrayView(entree->d_name), chemin, entree->d_type});
    ::closedir(repertoire);
}

bool chiffres(QByteArrayView texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// YYYY-MM-DD, as the copies of a day are named.
bool formeDeJour(QByteArrayView j)
{
    return j.size() == 10 && chiffres(j.first(4)) && j[4] == '-' && chiffres(j.sliced(5, 2)) &&
           j[7] == '-' && chiffres(j.sliced(8, 2));
}

// The numbered versions of one stack, oldest first: whole copies and appends alike.
QList<int> numeros(const QString& cheminLog, const QString& pile)
{
    const QByteArray prefixe = QFile::encodeName(base(cheminLog) + u'.' + pile + u'.');
    const QByteArray copie = kCopie.toLatin1();
    const QByteArray ajout = kAjout.toLatin1();
    QList<int> liste;
    pourChaqueEntree(dossier(cheminLog), [&](const Entree& entree) {
        const QByteArrayView nom = entree.nom;
        if (!nom.startsWith(prefixe))
            return;
        const QByteArrayView extension = nom.endsWith(ajout)   ? QByteArrayView(ajout)
                                         : nom.endsWith(copie) ? QByteArrayView(copie)
                                                               : QByteArrayView();
        if (extension.isEmpty())
            return;
        const QByteArrayView numero =
            nom.sliced(prefixe.size(), nom.size() - prefixe.size() - extension.size());
        if (numero.isEmpty() || numero.size() > 9 || !chiffres(numero) || !entree.fichier())
            return;
        const int n = QByteArray(numero.data(), numero.size()).toInt();
        if (n > 0)
            liste.append(n);
    });
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
    return liste;
}

QString version(const QString& cheminLog, const QString& pile, int numero,
                const QString& extension = QStringLiteral(".log"))
{
    return dossier(cheminLog) + u'/' + base(cheminLog) + u'.' + pile + u'.' +
           QString::number(numero) + extension;
}

// What the change that replaced a version was, in a small file beside it.
QString description(const QString& cheminLog, const QString& pile, int numero)
{
    return version(cheminLog, pile, numero, QStringLiteral(".txt"));
}

void decrit(const QString& cheminLog, const QString& pile, int numero, const Changement& changement)
{
    if (changement.genre == Changement::Genre::Inconnu)
        return;
    // A description that cannot be written only makes the undo question plainer.
    QFile fichier(description(cheminLog, pile, numero));
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier.write(changement.enTexte().toUtf8());
}

Changement lisDescription(const QString& cheminLog, const QString& pile, int numero)
{
    QFile fichier(description(cheminLog, pile, numero));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return Changement::depuisTexte(QString::fromUtf8(fichier.read(200)));
}

void retire(const QString& cheminLog, const QString& pile, int numero)
{
    QFile::remove(version(cheminLog, pile, numero));
    QFile::remove(version(cheminLog, pile, numero, kAjout));
    QFile::remove(description(cheminLog, pile, numero));
}

// Why a folder could not be made: a file stands in its place, or its parent is not writable.
TextFile::WriteResult dossierImpossible(const QString& chemin)
{
    const int erreur = QFileInfo::exists(chemin) ? ENOTDIR : EACCES;
    return {false, TextFile::cause(erreur), erreur, chemin};
}

// Copies the log to `cible` through the atomic rewrite, so that a failure has its cause and
// leaves no half copy.
TextFile::WriteResult copie(const QString& cheminLog, const QString& cible)
{
    if (!QDir().mkpath(QFileInfo(cible).absolutePath()))
        return dossierImpossible(QFileInfo(cible).absolutePath());
    const TextFile::ReadBytesResult source = TextFile::readBytes(cheminLog);
    if (!source.ok())
        return {false, TextFile::describe(TextFile::FileError::PermissionDenied), EACCES,
                cheminLog};
    TextFile::WriteResult resultat =
        TextFile::rewriteBytes(cible, cible + QStringLiteral(".tmp"), source.bytes);
    if (!resultat.ok())
        resultat.file = cible;
    return resultat;
}

// The log's bytes as one version of it holds them, for a copy made while the program may change
// the log: a read during which the file changed (an append, a rewrite put in its place) is made
// again, a few times at most; after that the copy is given up, the log left alone.
std::optional<QByteArray> lisUneVersion(const QString& cheminLog, TextFile::WriteResult& echec)
{
    for (int essai = 0; essai < 5; ++essai) {
        const EmpreinteFichier avant = EmpreinteFichier::de(cheminLog);
        QFile fichier(cheminLog);
        if (!avant.existe || !fichier.open(QIODevice::ReadOnly)) {
            echec = {false, TextFile::describe(TextFile::FileError::PermissionDenied), EACCES,
                     cheminLog};
            return std::nullopt;
        }
        // Only the length the file had: bytes appended meanwhile belong to the next version.
        QByteArray octets = fichier.read(avant.taille);
        if (fichier.error() != QFileDevice::NoError) {
            echec = {false, fichier.errorString(), EIO, cheminLog};
            return std::nullopt;
        }
        if (octets.size() == avant.taille && EmpreinteFichier::de(cheminLog) == avant)
            return octets;
    }
    echec = {false, TextFile::cause(EAGAIN), EAGAIN, cheminLog};
    return std::nullopt;
}

struct Ajout
{
    qint64 longueur = 0;
    QByteArray octets;
};

QByteArray enOctets(const Ajout& ajout)
{
    return QByteArray::number(ajout.longueur) + '\n' + ajout.octets;
}

std::optional<Ajout> lisAjout(const QString& chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contenu = fichier.readAll();
    const qsizetype fin = contenu.indexOf('\n');
    bool ok = false;
    const qint64 longueur = contenu.left(fin).toLongLong(&ok);
    if (fin < 0 || !ok || longueur < 0)
        return std::nullopt;
    return Ajout{longueur, contenu.mid(fin + 1)};
}

// An append's record is written without a sync of its own: it is a few bytes, and the log is
// checked against it before any cut, so a record lost in a crash can only refuse an undo, never
// cut a line it did not add. The append itself is synced. It is written under a temporary name
// and renamed, so that a stop never leaves half a record under its own name.
TextFile::WriteResult ecritRecord(const QString& cible, const QByteArray& octets)
{
    const QByteArray nom = QFile::encodeName(cible);
    const QByteArray temporaire = nom + ".tmp";
    const int fd =
        ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    int erreur = fd < 0 ? errno : 0;
    for (qsizetype fait = 0; erreur == 0 && fait < octets.size();) {
        const ssize_t ecrits = ::write(fd, octets.constData() + fait, size_t(octets.size() - fait));
        if (ecrits > 0)
            fait += ecrits;
        else if (ecrits == 0)
            erreur = EIO;
        else if (errno != EINTR)
            erreur = errno;
    }
    if (fd >= 0 && ::close(fd) != 0 && erreur == 0)
        erreur = errno;
    if (erreur == 0 && ::rename(temporaire.constData(), nom.constData()) != 0)
        erreur = errno;
    if (erreur == 0)
        return {};
    ::unlink(temporaire.constData());
    return {false, TextFile::cause(erreur), erreur, cible};
}

// The number the next version of a stack takes; a description left by a version gone by hand is
// removed.
int prochain(const QString& cheminLog, const QString& pile)
{
    const QList<int> existants = numeros(cheminLog, pile);
    const int numero = existants.isEmpty() ? 1 : existants.last() + 1;
    QFile::remove(description(cheminLog, pile, numero));
    return numero;
}

// The version just put on top takes its description, and the oldest beyond the number of levels
// go.
void range(const QString& cheminLog, const QString& pile, int numero, const Changement& changement)
{
    decrit(cheminLog, pile, numero, changement);
    const QList<int> existants = numeros(cheminLog, pile);
    for (qsizetype i = 0; i + NiveauxAnnulation < existants.size(); ++i)
        retire(cheminLog, pile, existants[i]);
}

// Puts a new version on top of the stack: a copy of the log, or an append's record when one is
// given.
TextFile::WriteResult empile(const QString& cheminLog, const QString& pile,
                             const Changement& changement, const Ajout* ajout = nullptr)
{
    const int numero = prochain(cheminLog, pile);
    TextFile::WriteResult gardee;
    if (ajout) {
        const QString cible = version(cheminLog, pile, numero, kAjout);
        if (!QDir().mkpath(QFileInfo(cible).absolutePath()))
            return dossierImpossible(QFileInfo(cible).absolutePath());
        gardee = ecritRecord(cible, enOctets(*ajout));
    } else {
        gardee = copie(cheminLog, version(cheminLog, pile, numero));
    }
    if (gardee.ok())
        range(cheminLog, pile, numero, changement);
    return gardee;
}

// The log's size, when it is a file.
std::optional<qint64> taille(const QString& cheminLog)
{
    const QFileInfo info(cheminLog);
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

// Where the log stands against an append's record: without the bytes (the length before), with
// them (ending with those bytes at that length), or neither (changed since, by someone else).
enum class Position
{
    Avant,
    Apres,
    Inconnue,
};

Position position(const QString& cheminLog, const Ajout& ajout)
{
    const std::optional<qint64> actuelle = taille(cheminLog);
    if (!actuelle)
        return Position::Inconnue;
    if (*actuelle == ajout.longueur)
        return Position::Avant;
    const qint64 apres = ajout.longueur + ajout.octets.size();
    if (*actuelle == apres &&
        TextFile::lastBytes(cheminLog, apres, int(ajout.octets.size())) == ajout.octets)
        return Position::Apres;
    return Position::Inconnue;
}

// Takes an append back (undo) or makes it again (redo); the caller found the log where the
// record starts from.
TextFile::WriteResult rejoue(const QString& cheminLog, const Ajout& ajout, bool refaire)
{
    const qint64 apres = ajout.longueur + ajout.octets.size();
    return refaire ? TextFile::append(cheminLog, ajout.longueur, ajout.octets)
                   : TextFile::truncate(cheminLog, apres, ajout.longueur);
}

void retireDerniere(const QString& cheminLog, const QString& pile)
{
    const QList<int> gardes = numeros(cheminLog, pile);
    if (!gardes.isEmpty())
        retire(cheminLog, pile, gardes.last());
}

void vide(const QString& cheminLog, const QString& pile)
{
    for (int n : numeros(cheminLog, pile))
        retire(cheminLog, pile, n);
}

// An append and its undo or redo are each two steps, the record and the log, and a stop between
// them (a crash, a kill, a power cut) leaves a record on top of a stack that the log already
// shows done: an append whose bytes never reached the log, an undo that cut them but kept its
// record, a redo that added them again. Such records are dropped, from the top down, so that the
// stack goes on from the change the log really holds. A record the log cannot be placed against
// stays: the undo says so when it is asked.
void rangePile(const QString& cheminLog, const QString& pile)
{
    const Position dejaFait = pile == kRetablir ? Position::Apres : Position::Avant;
    for (QList<int> gardes = numeros(cheminLog, pile); !gardes.isEmpty(); gardes.removeLast()) {
        const std::optional<Ajout> ajout =
            lisAjout(version(cheminLog, pile, gardes.last(), kAjout));
        if (!ajout || position(cheminLog, *ajout) != dejaFait)
            return;
        retire(cheminLog, pile, gardes.last());
    }
}

std::optional<Changement> derniere(const QString& cheminLog, const QString& pile)
{
    rangePile(cheminLog, pile);
    const QList<int> gardes = numeros(cheminLog, pile);
    if (gardes.isEmpty())
        return std::nullopt;
    return lisDescription(cheminLog, pile, gardes.last());
}

// Puts the last version of `depuis` in the log's place, the log as it was going on `vers`.
TextFile::WriteResult depile(const QString& cheminLog, const QString& depuis, const QString& vers,
                             QByteArray* ecrit)
{
    rangePile(cheminLog, depuis);
    const QList<int> disponibles = numeros(cheminLog, depuis);
    if (disponibles.isEmpty())
        return {false, TextFile::cause(ENOENT), ENOENT, dossier(cheminLog)};
    const int numero = disponibles.last();
    const Changement changement = lisDescription(cheminLog, depuis, numero);
    const QString record = version(cheminLog, depuis, numero, kAjout);
    TextFile::WriteResult resultat;
    if (QFileInfo::exists(record)) {
        // An append: undone by cutting the log back, redone by adding the same bytes. The same
        // record, on the other stack, is the way back.
        const std::optional<Ajout> ajout = lisAjout(record);
        if (!ajout)
            return {false, TextFile::describe(TextFile::FileError::AccessError), EIO, record};
        const bool refaire = depuis == kRetablir;
        if (position(cheminLog, *ajout) != (refaire ? Position::Avant : Position::Apres)) {
            // The log was changed since by someone else: this change can no longer be taken
            // back (or made again) without touching what they did. It is dropped, so that the
            // levels beyond it stay within reach, and the caller says why.
            retire(cheminLog, depuis, numero);
            return {false, TextFile::cause(ESTALE), ESTALE, cheminLog};
        }
        if (TextFile::WriteResult gardee = empile(cheminLog, vers, changement, &*ajout);
            !gardee.ok())
            return gardee;
        resultat = rejoue(cheminLog, *ajout, refaire);
        if (resultat.ok() && ecrit) {
            const TextFile::ReadBytesResult relu = TextFile::readBytes(cheminLog);
            if (!relu.ok())
                resultat = {false, TextFile::describe(relu.error), EIO, cheminLog};
            else
                *ecrit = relu.bytes;
        }
    } else {
        const QString source = version(cheminLog, depuis, numero);
        QFile fichier(source);
        if (!fichier.open(QIODevice::ReadOnly))
            return {false, TextFile::describe(TextFile::FileError::PermissionDenied), EACCES,
                    source};
        const QByteArray octets = fichier.readAll();
        fichier.close();
        // The version about to be replaced is kept first: nothing is ever lost. It is the same
        // change, now to be redone (or undone again).
        if (TextFile::WriteResult gardee = empile(cheminLog, vers, changement); !gardee.ok())
            return gardee;
        resultat = TextFile::rewriteBytes(
            cheminLog, QFileInfo(cheminLog).absolutePath() + QStringLiteral("/Temporaire.txt"),
            octets);
        if (resultat.ok() && ecrit)
            *ecrit = octets;
    }
    if (resultat.ok())
        retire(cheminLog, depuis, numero);
    else
        retireDerniere(cheminLog, vers);
    return resultat;
}

} // namespace

QString dossier(const QString& cheminLog)
{
    return QFileInfo(cheminLog).absolutePath() + u'/' + Dossier;
}

QString Changement::enTexte() const
{
    switch (genre) {
    case Genre::Validation:
        return QStringLiteral("validation ") + indicatif;
    case Genre::Edition:
        return QStringLiteral("edition ") + indicatif;
    case Genre::Suppression:
        return QStringLiteral("suppression ") + indicatif;
    case Genre::Import:
        return QStringLiteral("import ") + QString::number(nombre);
    case Genre::NomsEglises:
        return QStringLiteral("noms");
    case Genre::Confirmations:
        return QStringLiteral("confirmations ") + QString::number(nombre);
    case Genre::Inconnu:
        break;
    }
    return {};
}

Changement Changement::depuisTexte(const QString& texte)
{
    const QString genre = texte.section(u' ', 0, 0).trimmed();
    const QString valeur = texte.section(u' ', 1).trimmed();
    if (genre == u"validation")
        return {Genre::Validation, valeur, 0};
    if (genre == u"edition")
        return {Genre::Edition, valeur, 0};
    if (genre == u"suppression")
        return {Genre::Suppression, valeur, 0};
    if (genre == u"import")
        return {Genre::Import, {}, valeur.toInt()};
    if (genre == u"confirmations")
        return {Genre::Confirmations, {}, valeur.toInt()};
    if (genre == u"noms")
        return {Genre::NomsEglises, {}, 0};
    return {};
}

void remetEnOrdre(const QString& cheminLog)
{
    // The copies and records are written under a temporary name, then renamed: a stop in
    // between leaves a file (a copy the size of the log) under that name. Only those names of this
    // log's are removed, and only plain files: a link is never followed, nor removed.
    const QByteArray prefixe = QFile::encodeName(base(cheminLog));
    const auto temporaire = [&prefixe](QByteArrayView nom) {
        const bool copie = nom.endsWith(".log.tmp");
        const QByteArrayView fin =
            copie ? QByteArrayView(".log.tmp") : QByteArrayView(".ajout.tmp");
        if (!nom.startsWith(prefixe) || !nom.endsWith(fin) ||
            nom.size() < prefixe.size() + fin.size())
            return false;
        const QByteArrayView milieu =
            nom.sliced(prefixe.size(), nom.size() - prefixe.size() - fin.size());
        for (const QByteArrayView pile :
             {QByteArrayView(".annuler."), QByteArrayView(".retablir.")})
            if (milieu.startsWith(pile) && milieu.size() > pile.size() &&
                chiffres(milieu.sliced(pile.size())))
                return true;
        // The copy of a day: _YYYY-MM-DD.
        return copie && milieu.size() == 11 && milieu[0] == '_' && formeDeJour(milieu.sliced(1));
    };
    QList<QByteArray> restes;
    pourChaqueEntree(dossier(cheminLog), [&](const Entree& entree) {
        if (temporaire(entree.nom))
            restes.append(entree.nom.toByteArray());
    });
    const int repertoire = restes.isEmpty()
                               ? -1
                               : ::open(QFile::encodeName(dossier(cheminLog)).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (repertoire >= 0) {
        for (const QByteArray& nom : restes) {
            struct stat etat;
            if (::fstatat(repertoire, nom.constData(), &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(etat.st_mode))
                ::unlinkat(repertoire, nom.constData(), 0);
        }
        ::close(repertoire);
    }
    rangePile(cheminLog, kAnnuler);
    rangePile(cheminLog, kRetablir);
}

Copie copieAvant(const QString& cheminLog)
{
    Copie faite;
    faite.numero = prochain(cheminLog, kAnnuler);
    faite.resultat = copie(cheminLog, version(cheminLog, kAnnuler, faite.numero));
    return faite;
}

void garde(const QString& cheminLog, const Copie& faite, const Changement& changement)
{
    range(cheminLog, kAnnuler, faite.numero, changement);
    vide(cheminLog, kRetablir);
}

void oublie(const QString& cheminLog, const Copie& faite)
{
    retire(cheminLog, kAnnuler, faite.numero);
}

TextFile::WriteResult conserveAjout(const QString& cheminLog, qint64 longueur,
                                    const QByteArray& octets, const Changement& changement)
{
    const Ajout ajout{longueur, octets};
    TextFile::WriteResult gardee = empile(cheminLog, kAnnuler, changement, &ajout);
    if (gardee.ok())
        vide(cheminLog, kRetablir);
    return gardee;
}

void oublieDerniere(const QString& cheminLog)
{
    retireDerniere(cheminLog, kAnnuler);
}

bool peutAnnuler(const QString& cheminLog)
{
    return derniere(cheminLog, kAnnuler).has_value();
}

bool peutRetablir(const QString& cheminLog)
{
    return derniere(cheminLog, kRetablir).has_value();
}

std::optional<Changement> aAnnuler(const QString& cheminLog)
{
    return derniere(cheminLog, kAnnuler);
}

std::optional<Changement> aRetablir(const QString& cheminLog)
{
    return derniere(cheminLog, kRetablir);
}

TextFile::WriteResult annule(const QString& cheminLog, QByteArray* ecrit)
{
    return depile(cheminLog, kAnnuler, kRetablir, ecrit);
}

TextFile::WriteResult retablit(const QString& cheminLog, QByteArray* ecrit)
{
    return depile(cheminLog, kRetablir, kAnnuler, ecrit);
}

TextFile::WriteResult copieDuJour(const QString& cheminLog, const QDate& aujourdhui,
                                  const QByteArray& octetsLus)
{
    if (!QFileInfo::exists(cheminLog))
        return {}; // no log yet, nothing to copy
    if (!QDir().mkpath(dossier(cheminLog)))
        return dossierImpossible(dossier(cheminLog));
    const QString prefixe = base(cheminLog) + u'_';
    // The copies of that log are named after their day, YYYY-MM-DD.
    const QByteArray prefixeOctets = QFile::encodeName(prefixe);
    QStringList perimees;
    pourChaqueEntree(dossier(cheminLog), [&](const Entree& entree) {
        const QByteArrayView nom = entree.nom;
        if (nom.size() != prefixeOctets.size() + 14 || !nom.startsWith(prefixeOctets) ||
            !nom.endsWith(".log"))
            return;
        const QByteArrayView j = nom.sliced(prefixeOctets.size(), 10);
        if (!formeDeJour(j))
            return;
        const auto nombre = [](QByteArrayView t) { return QByteArray(t.data(), t.size()).toInt(); };
        const QDate jour(nombre(j.first(4)), nombre(j.sliced(5, 2)), nombre(j.sliced(8, 2)));
        if (jour.isValid() && jour.daysTo(aujourdhui) > JoursConserves && entree.fichier())
            perimees.append(QFile::decodeName(nom.toByteArray()));
    });
    const QDir dir(dossier(cheminLog));
    for (const QString& nom : perimees)
        QFile::remove(dir.filePath(nom));
    const QString duJour =
        dir.filePath(prefixe + aujourdhui.toString(Qt::ISODate) + QStringLiteral(".log"));
    if (QFileInfo::exists(duJour))
        return {};
    TextFile::WriteResult resultat;
    const std::optional<QByteArray> octets =
        octetsLus.isNull() ? lisUneVersion(cheminLog, resultat) : octetsLus;
    if (!octets)
        return resultat;
    resultat = TextFile::rewriteBytes(duJour, duJour + QStringLiteral(".tmp"), *octets);
    if (!resultat.ok())
        resultat.file = duJour;
    return resultat;
}

} // namespace Sauvegardes
