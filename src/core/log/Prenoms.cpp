#include "core/log/Prenoms.h"

#include "core/log/Casse.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace Prenoms {

namespace {
constexpr int kLargeurIndicatif = 12;
constexpr int kDebutPrenom = 16;

// What the file held when this program last read or wrote it: the last line of each padded
// callsign, its size and whether it ends with a line end. Known only while the file's size,
// time and identity are those seen then.
struct Empreinte
{
    qint64 taille = -1;
    qint64 secondes = 0;
    qint64 nanosecondes = 0;
    quint64 inode = 0;
    quint64 peripherique = 0;
    bool operator==(const Empreinte&) const = default;
};

std::optional<Empreinte> empreinte(const QString& chemin)
{
    struct stat etat;
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return std::nullopt;
    return Empreinte{qint64(etat.st_size), qint64(etat.st_mtim.tv_sec),
                     qint64(etat.st_mtim.tv_nsec), quint64(etat.st_ino), quint64(etat.st_dev)};
}

struct Connu
{
    QString chemin;
    Empreinte empreinte;
    QHash<QString, QString> dernieres; // by the first 12 characters
    bool finDeLigne = true;            // empty, or ending with a line end
};

QMutex& verrou()
{
    static QMutex instance;
    return instance;
}

Connu& connu()
{
    static Connu instance;
    return instance;
}

// Reads the file into `c` when it is not what was seen last; false when it cannot be read.
bool litSiChange(Connu& c, const QString& cible, const Empreinte& actuelle)
{
    if (c.chemin == cible && c.empreinte == actuelle)
        return true;
    c = {};
    const TextFile::ReadBytesResult fichier = TextFile::readBytes(cible);
    if (!fichier.ok())
        return false;
    c.chemin = cible;
    // The mark is the one taken before the read: a change during it shows at the next call.
    c.empreinte = actuelle;
    c.finDeLigne =
        fichier.bytes.isEmpty() || fichier.bytes.endsWith('\r') || fichier.bytes.endsWith('\n');
    const QString texte = TextFile::decode(fichier.bytes);
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        c.dernieres.insert(ligne.left(kLargeurIndicatif).toString(), ligne.toString());
    });
    return true;
}

// The line added at the end of a file as this program knows it; none when the whole rewrite
// must do it (a file changed, missing or unreadable).
std::optional<TextFile::WriteResult> ajouteEnFin(const QString& cible, const QString& ligne)
{
    QByteArray octets = TextFile::encode(ligne);
    if (octets.contains('\r') || octets.contains('\n'))
        return std::nullopt;
    const QMutexLocker garde(&verrou());
    Connu& c = connu();
    const std::optional<Empreinte> actuelle = empreinte(cible);
    if (!actuelle || !litSiChange(c, cible, *actuelle)) {
        c = {};
        return std::nullopt;
    }
    const QString relue = TextFile::decode(octets);
    const QString cle = relue.left(kLargeurIndicatif);
    const auto derniere = c.dernieres.constFind(cle);
    if (derniere != c.dernieres.cend() && *derniere == relue)
        return TextFile::WriteResult{}; // the lookup already finds this very line
    if (!c.finDeLigne)
        octets.prepend("\r\n");
    octets.append("\r\n");
    const TextFile::WriteResult ecrit = TextFile::append(cible, actuelle->taille, octets);
    if (!ecrit.ok) {
        c = {};
        if (ecrit.erreur == ESTALE)
            return std::nullopt;
        return ecrit;
    }
    c.dernieres.insert(cle, relue);
    c.finDeLigne = true;
    if (const std::optional<Empreinte> apres = empreinte(cible))
        c.empreinte = *apres;
    else
        c = {};
    return ecrit;
}

} // namespace

QString chemin(const QString& repertoire)
{
    return repertoire + u'/' + NomFichier;
}

QString Ligne_Prenom(QStringView indicatif, QStringView departement, QStringView prenom)
{
    // Built in place: an import writes one per QSO. Nearly every name is in capitals already;
    // only another one is made anew.
    const bool dejaEnCapitales = Casse::enCapitales(prenom);
    const QString autre = dejaEnCapitales ? QString() : Casse::majuscules(prenom);
    const QStringView capitales = dejaEnCapitales ? prenom : QStringView(autre);
    const qsizetype largeurIndicatif = std::max<qsizetype>(indicatif.size(), kLargeurIndicatif);
    const qsizetype largeurDepartement = std::max<qsizetype>(departement.size(), 2);
    QString ligne(largeurIndicatif + largeurDepartement + 2 + capitales.size(), u' ');
    QChar* sortie = ligne.data();
    std::copy_n(indicatif.constData(), indicatif.size(), sortie);
    sortie += largeurIndicatif + 1;
    std::copy_n(departement.constData(), departement.size(), sortie);
    sortie += largeurDepartement + 1;
    std::copy_n(capitales.constData(), capitales.size(), sortie);
    return ligne;
}

std::optional<Souvenir> cherche(QStringView texte, QStringView indicatif)
{
    std::optional<Souvenir> trouve;
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        if (ligne.left(kLargeurIndicatif).trimmed() != indicatif)
            return;
        trouve =
            Souvenir{ligne.mid(13, 2).toString(), ligne.mid(kDebutPrenom).toString().toUpper()};
    });
    return trouve;
}

QHash<QStringView, SouvenirVu> indexeVues(QStringView texte)
{
    QHash<QStringView, SouvenirVu> index;
    index.reserve(texte.size() / (kDebutPrenom + 8)); // a line holds a name after its columns
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        index.insert(ligne.left(kLargeurIndicatif).trimmed(),
                     SouvenirVu{ligne.mid(13, 2), ligne.mid(kDebutPrenom)});
    });
    return index;
}

std::optional<Souvenir> Cherche_Prenom(const QString& repertoire, const QString& indicatif)
{
    const TextFile::ReadTextResult fichier = TextFile::readText(chemin(repertoire));
    if (!fichier.ok())
        return std::nullopt;
    return cherche(fichier.text, indicatif);
}

Memorisation Memorise_Prenom(const QString& repertoire, const QString& ligne)
{
    if (std::optional<TextFile::WriteResult> enFin = ajouteEnFin(chemin(repertoire), ligne))
        return {*enFin};
    return Memorise_Prenoms(repertoire, {ligne});
}

Memorisation Memorise_Prenoms(const QString& repertoire, const QStringList& lignes)
{
    return MemorisationPreparee(repertoire, lignes).termine();
}

MemorisationPreparee::MemorisationPreparee(const QString& repertoire, const QStringList& lignes)
{
    const QString cible = chemin(repertoire);
    QFile fichier(cible);
    QByteArray ancien;
    if (fichier.exists()) {
        if (!fichier.open(QIODevice::ReadOnly)) {
            m_lecture.resultat = {false, fichier.errorString()};
            return;
        }
        ancien = fichier.readAll();
        if (fichier.error() != QFileDevice::NoError) {
            m_lecture.resultat = {false, fichier.errorString()};
            return;
        }
    }

    // The last new line of each padded callsign, and the callsigns in their first order.
    QHash<QStringView, qsizetype> derniere; // the place of the last, from 1
    derniere.reserve(lignes.size());
    QList<QStringView> ordre;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QStringView cle = QStringView(lignes[i]).left(kLargeurIndicatif);
        qsizetype& place = derniere[cle]; // one lookup: 0 for a callsign met first here
        if (place == 0)
            ordre.append(cle);
        place = i + 1;
    }

    m_ecriture =
        std::make_unique<TextFile::AtomicRewrite>(cible, repertoire + u'/' + NomTemporaire);
    TextFile::AtomicRewrite& ecriture = *m_ecriture;
    if (!ecriture.open())
        return; // termine() tells why
    QSet<QStringView> remplaces;
    const QString texte = TextFile::decode(ancien);
    TextFile::forEachLine(texte, [&](QStringView existante) {
        const QStringView cle = existante.left(kLargeurIndicatif);
        const auto nouvelle = derniere.constFind(cle);
        if (nouvelle == derniere.cend()) {
            ecriture.writeLine(existante);
            return;
        }
        ecriture.writeLine(lignes[*nouvelle - 1]);
        remplaces.insert(cle);
    });
    for (QStringView cle : ordre) {
        if (!remplaces.contains(cle))
            ecriture.writeLine(lignes[derniere.value(cle) - 1]);
    }
    ecriture.sync();
}

Memorisation MemorisationPreparee::termine()
{
    if (!m_ecriture)
        return m_lecture;
    Memorisation memo;
    memo.resultat = m_ecriture->commit();
    return memo;
}

} // namespace Prenoms
