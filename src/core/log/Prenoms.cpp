#include "core/log/Prenoms.h"

#include "core/log/Casse.h"
#include "core/platform/EmpreinteFichier.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cerrno>

namespace Prenoms {

namespace {
constexpr int kLargeurIndicatif = 12;
constexpr int kDebutPrenom = 16;

// The line ends of a file's last byte: none, or the file is empty.
bool finDeLigne(const QByteArray& octets)
{
    return octets.isEmpty() || octets.endsWith('\r') || octets.endsWith('\n');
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

// What the file held when this program last read or wrote it: the last line of each padded
// callsign, and whether it ends with a line end. Known only while the file is the one seen then.
struct Fichier::Connu
{
    EmpreinteFichier empreinte;
    QHash<QString, QString> dernieres; // by the first 12 characters
    bool finDeLigne = true;            // empty, or ending with a line end
};

Fichier::Fichier(const QString& repertoire)
    : m_repertoire(repertoire), m_chemin(Prenoms::chemin(repertoire)),
      m_connu(std::make_unique<Connu>())
{
}

Fichier::~Fichier() = default;

bool Fichier::litSiChange(const EmpreinteFichier& actuelle)
{
    Connu& c = *m_connu;
    if (c.empreinte.existe && c.empreinte == actuelle)
        return true;
    c = {};
    const TextFile::ReadBytesResult fichier = TextFile::readBytes(m_chemin);
    if (!fichier.ok())
        return false;
    // The mark is the one taken before the read: a change during it shows at the next call.
    c.empreinte = actuelle;
    c.finDeLigne = finDeLigne(fichier.bytes);
    const QString texte = TextFile::decode(fichier.bytes);
    TextFile::forEachLine(texte, [&](QStringView ligne) {
        c.dernieres.insert(ligne.left(kLargeurIndicatif).toString(), ligne.toString());
    });
    return true;
}

std::optional<TextFile::WriteResult> Fichier::ajouteEnFin(const QString& ligne)
{
    QByteArray octets = TextFile::encode(ligne);
    if (octets.contains('\r') || octets.contains('\n'))
        return std::nullopt;
    Connu& c = *m_connu;
    const EmpreinteFichier actuelle = EmpreinteFichier::de(m_chemin);
    if (!actuelle.ordinaire || !litSiChange(actuelle)) {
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
    const TextFile::WriteResult ecrit = TextFile::append(m_chemin, actuelle.taille, octets);
    if (!ecrit.ok) {
        c = {};
        if (ecrit.erreur == ESTALE)
            return std::nullopt;
        return ecrit;
    }
    c.dernieres.insert(cle, relue);
    c.finDeLigne = true;
    c.empreinte = EmpreinteFichier::de(m_chemin);
    if (!c.empreinte.ordinaire)
        c = {};
    return ecrit;
}

std::optional<Souvenir> Fichier::Cherche_Prenom(const QString& indicatif) const
{
    const TextFile::ReadTextResult fichier = TextFile::readText(m_chemin);
    if (!fichier.ok())
        return std::nullopt;
    return cherche(fichier.text, indicatif);
}

Memorisation Fichier::Memorise_Prenom(const QString& ligne)
{
    if (std::optional<TextFile::WriteResult> enFin = ajouteEnFin(ligne))
        return {*enFin};
    return Memorise_Prenoms({ligne});
}

Memorisation Fichier::Memorise_Prenoms(const QStringList& lignes)
{
    return MemorisationPreparee(m_repertoire, lignes).termine();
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
