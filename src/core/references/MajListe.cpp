/*
 * Takes a downloaded reference list from its raw bytes to its place in the data folder. The bytes
 * go into a temporary file through `Reception`, which must be opened, written, then closed by
 * `termine` before `octets` maps it for reading. `applique` drives all that follows a download: it
 * checks the mapped bytes, counts the differences with the list in place, installs the new file by
 * renaming, and last stores the revision label. A failure at one of these steps returns a message
 * and leaves the later ones undone.
 */
#include "core/references/MajListe.h"

#include "core/references/ListeReferences.h"
#include "core/references/TextesReferences.h"
#include "core/station/Reglages.h"

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace MajListe {

namespace {

// Twenty fields need nineteen separators; the last field may hold further ";", so this count is a
// minimum.
constexpr int SeparateursParFiche = ListeReferences::NombreChamps - 1;

} // namespace

std::optional<QUrl> adresse(const QString& serveur)
{
    QUrl url(serveur.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty())
        return std::nullopt;
    QString chemin = url.path();
    // `CheminSurServeur` starts with "/", so trailing slashes go first; a bare "/" leaves an empty
    // path.
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    url.setPath(chemin + CheminSurServeur);
    return url;
}

// `valable` holds the verdict on the last line visited, which is why the callback returns it: a
// bad row must not be followed by a good one. An empty body has no row and is refused.
bool estUneListe(QByteArrayView corps)
{
    bool entete = true;
    int fiches = 0;
    bool valable = true;
    TextFile::forEachLine(corps, [&](QByteArrayView ligne) {
        if (entete) {
            entete = false;
            // Above 0 refuses both a header without ";" (-1) and one with nothing before it (0).
            valable = ligne.indexOf(';') > 0; // a revision label, then ";"
        } else if (!ligne.isEmpty()) {
            valable = ligne.count(';') >= SeparateursParFiche;
            ++fiches;
        }
        return valable;
    });
    return valable && fiches > 0;
}

// Two passes over two indexes: the new keys looked up in the old list give additions and
// renamings, the old keys looked up in the new one give removals. With old keys A and B, and new
// keys B under another name and C, the result is one of each. A row changed in a field other than
// its name counts nowhere.
Bilan compare(const QString& ancienne, const QString& nouvelle)
{
    const ListeReferences::Index avant = ListeReferences::indexe(ancienne);
    const ListeReferences::Index apres = ListeReferences::indexe(nouvelle);
    Bilan bilan;
    apres.pourChaque([&](QStringView cle, QStringView nom) {
        const std::optional<QStringView> trouve = avant.nom(cle);
        if (!trouve)
            ++bilan.ajoutees;
        else if (*trouve != nom)
            ++bilan.renommees;
    });
    avant.pourChaque([&](QStringView cle, QStringView) {
        if (!apres.nom(cle))
            ++bilan.retirees;
    });
    return bilan;
}

namespace {

// The system's cause of the last failure, in the interface language.
QString raisonSysteme(int erreur = errno)
{
    // An errno of 0 would read as a success, so a failure without a known cause is told as an
    // input/output error.
    return TextFile::cause(erreur ? erreur : EIO);
}

// A link in the list's place is followed: the list is written where it points.
QString cibleListe(const QString& repertoire)
{
    const QString liste = ListeReferences::chemin(repertoire);
    const QFileInfo info(liste);
    // Renaming onto a link would replace the link itself, so the file it points to is the one
    // handled.
    return info.isSymLink() && !info.symLinkTarget().isEmpty() ? info.symLinkTarget() : liste;
}

} // namespace

Reception::Reception(const QString& repertoire)
    : m_repertoire(repertoire),
      m_fichier(QFileInfo(cibleListe(repertoire)).absolutePath() + u'/' + NomTemporaire)
{
}

// The mapping is released before its file is closed. Once the list is installed, the temporary
// name is no longer this object's to remove.
Reception::~Reception()
{
    if (m_carte)
        m_lecture.unmap(m_carte);
    m_lecture.close();
    m_fichier.close();
    if (!m_installee)
        QFile::remove(m_fichier.fileName());
}

TextFile::WriteResult Reception::ouvre()
{
    // A file left by an earlier run that stopped half-way is no one's: it goes. Anything else
    // in its place (a folder) stays, and the list cannot be received.
    const QFileInfo reste(m_fichier.fileName());
    if ((reste.isFile() || reste.isSymLink()) && !reste.isDir())
        QFile::remove(m_fichier.fileName());
    // `NewOnly` makes the opening fail if anything still stands under that name, rather than write
    // into it.
    if (!m_fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        m_erreur = errno ? errno : EIO;
        return {false, raisonSysteme(m_erreur)};
    }
    return {};
}

// A short write counts as a failure. `QFile` buffers, so a full disk may show only in `termine`.
bool Reception::ecrit(QByteArrayView octets)
{
    if (m_fichier.isOpen() && m_fichier.write(octets.data(), octets.size()) == octets.size())
        return true;
    m_erreur = errno ? errno : EIO;
    return false;
}

QString Reception::cause() const
{
    return raisonSysteme(m_erreur);
}

TextFile::WriteResult Reception::termine()
{
    if (!m_fichier.isOpen())
        return {false, m_fichier.errorString()};
    // `flush` hands the buffer to the system and `fsync` puts it on the disk: the content must be
    // there before a rename gives it the list's name.
    if (!m_fichier.flush() || ::fsync(m_fichier.handle()) != 0) {
        m_erreur = errno ? errno : EIO;
        TextFile::WriteResult echec{false, raisonSysteme(m_erreur)};
        m_fichier.close();
        return echec;
    }
    m_fichier.close();
    return {};
}

// The mapping is made once and reused by later calls; the view holds only as long as this object
// lives.
QByteArrayView Reception::octets()
{
    if (m_carte)
        return {reinterpret_cast<const char*>(m_carte), m_lecture.size()};
    m_lecture.setFileName(m_fichier.fileName());
    if (!m_lecture.open(QIODevice::ReadOnly) || m_lecture.size() == 0)
        return {};
    m_carte = m_lecture.map(0, m_lecture.size());
    if (!m_carte)
        return {};
    return {reinterpret_cast<const char*>(m_carte), m_lecture.size()};
}

TextFile::WriteResult Reception::installe()
{
    const QString liste = cibleListe(m_repertoire);
    const QString sauvegarde = m_repertoire + u'/' + NomSauvegarde;
    const QString sauvegardeEnAttente =
        QFileInfo(liste).absolutePath() + u'/' + NomTemporaire + QStringLiteral(".bak");
    const QString recu = m_fichier.fileName();

    // The previous list is first linked (or copied) under a name of its own; it takes the name
    // of the copy only after the new list is in place.
    bool ancienne = false;
    if (QFileInfo::exists(liste)) {
        // `link` fails when its target exists, so a leftover must go first.
        QFile::remove(sauvegardeEnAttente);
        const QByteArray de = QFile::encodeName(liste);
        const QByteArray vers = QFile::encodeName(sauvegardeEnAttente);
        // A hard link keeps the old content alive under a second name when the rename below
        // replaces the first, without copying it. The copy serves where linking fails.
        if (::link(de.constData(), vers.constData()) != 0 &&
            !QFile::copy(liste, sauvegardeEnAttente))
            return {false, QFile(liste).open(QIODevice::ReadOnly) ? raisonSysteme()
                                                                  : QFile(liste).errorString()};
        ancienne = true;
    }
    // A rename brings the new file's own permissions along, so those of the old list are given to
    // it beforehand.
    if (const QFileInfo info(liste); info.exists())
        QFile::setPermissions(recu, info.permissions());
    const QByteArray de = QFile::encodeName(recu);
    const QByteArray vers = QFile::encodeName(liste);
    if (std::rename(de.constData(), vers.constData()) != 0) {
        // The message is built before the removal, which could change errno.
        TextFile::WriteResult echec{false, raisonSysteme()};
        QFile::remove(sauvegardeEnAttente);
        return echec;
    }
    m_installee = true;
    if (ancienne) {
        const QByteArray attente = QFile::encodeName(sauvegardeEnAttente);
        const QByteArray copie = QFile::encodeName(sauvegarde);
        if (std::rename(attente.constData(), copie.constData()) != 0)
            QFile::remove(sauvegardeEnAttente); // the list is in place; only its copy is missing
    }
    return {};
}

Issue applique(const Download::Resultat& resultat, Reception& reception, Reglages& reglages,
               const QString& repertoire, const QString& indicatif, Langues::Langue langue,
               const HorsInterface& horsInterface)
{
    using namespace TextesReferences;
    switch (resultat.issue) {
    // No message and no replacement: the operator is shown nothing.
    case Download::Issue::EnCours:
    case Download::Issue::Annule:
        return {};
    case Download::Issue::PasDeConnexion:
        return {false, traduit(langue, PasDeConnexion)};
    case Download::Issue::DelaiDepasse:
        return {false, traduit(langue, DelaiDepasse)};
    case Download::Issue::StatutHttp:
        return {false, traduit(langue, ErreurServeur, QString::number(resultat.statutHttp))};
    case Download::Issue::Interrompu:
        return {false, traduit(langue, Interrompu)};
    case Download::Issue::DureeDepassee:
        return {false, traduit(langue, DureeDepassee)};
    case Download::Issue::TropGros:
        return {false, traduit(langue, TropGros)};
    case Download::Issue::Redirige:
        return {false, traduit(langue, Redirige)};
    case Download::Issue::TropDeRedirections:
        return {false, traduit(langue, TropDeRedirections)};
    case Download::Issue::Ecriture:
        return {false, traduit(langue, EcritureListe, reception.cause())};
    case Download::Issue::Recu:
        break;
    }
    // Bytes still carried by the result are added after those already in the file.
    if (!resultat.corps.isEmpty() && !reception.ecrit(resultat.corps))
        return {false, traduit(langue, EcritureListe, reception.cause())};
    if (const TextFile::WriteResult r = reception.termine(); !r.ok())
        return {false, traduit(langue, EcritureListe, r.message)};
    // The checks and the comparison read the whole list: they run where the caller says.
    const QByteArrayView corps = reception.octets();
    bool liste = false;
    QString nouvelle;
    Bilan bilan;
    // Fills `liste`, `nouvelle` and `bilan` by reference, so it must have finished before they are
    // read below.
    const auto examine = [&] {
        liste = estUneListe(corps);
        if (!liste)
            return;
        // Decoded from the mapped file, without a copy of its bytes.
        const QString nouvelleListe =
            TextFile::decode(QByteArray::fromRawData(corps.data(), corps.size()));
        nouvelle = ListeReferences::revision(nouvelleListe);
        // The old list is read before `installe` replaces it. If it cannot be read, the comparison
        // is made against an empty text.
        const TextFile::ReadTextResult ancienne =
            TextFile::readText(ListeReferences::chemin(repertoire));
        bilan = compare(ancienne.ok() ? ancienne.text : QString(), nouvelleListe);
    };
    executeHorsInterface(horsInterface, examine);
    if (!liste)
        return {false, traduit(langue, PasUneListe)};

    const TextFile::WriteResult ecriture = reception.installe();
    if (!ecriture.ok())
        return {false, traduit(langue, EcritureListe, ecriture.message)};

    // Read before the new label overwrites it, and stored only after the installation, so a failed
    // update keeps the old label.
    const QString stockee = reglages.revisionListe(indicatif);
    reglages.setRevisionListe(indicatif, nouvelle);

    Issue issue{true, {}};
    // The file has been replaced even when the labels are equal; only the message differs, without
    // the counts.
    if (nouvelle == stockee) {
        issue.message = traduitSuivi(langue, ALaDerniereRevision, nouvelle, u')');
        return issue;
    }
    issue.message = traduitSuivi(langue, MiseAJourFaite, nouvelle, QStringLiteral("\r\n"),
                                 traduitArgParArg(langue, ResumeChangements, bilan.ajoutees,
                                                  bilan.retirees, bilan.renommees));
    return issue;
}

} // namespace MajListe
