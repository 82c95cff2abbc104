/*
 * Checks a downloaded list, puts it in place of the stored one and words the result for the user.
 * applique() leads: it turns a failed download into a message, tests the body with estUneListe(),
 * has remplace() back up and rewrite the file, then records the new revision. If the revision has
 * changed, compare() counts the differences for the message.
 */
#include "MajListe.h"

#include "ListeReferences.h"
#include "TextesReferences.h"
#include "shell/Reglages.h"

#include <QFileInfo>

namespace MajListe {

namespace {

constexpr int SeparateursParFiche = ListeReferences::NombreChamps - 1;

QString avecNombre(const QString& langue, const Traduction& texte, const QString& valeur)
{
    const QString t = traduit(langue, texte);
    // A null text is handed back as it is; arg() would find no marker in it and log a warning.
    return t.isNull() ? t : t.arg(valeur);
}

} // namespace

std::optional<QUrl> adresse(const QString& serveur)
{
    QUrl url(serveur.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // An address without a scheme, such as "example/liste", stops here, as does any scheme other
    // than http and https.
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty())
        return std::nullopt;
    QString chemin = url.path();
    // Trailing slashes go first, so that "/data" and "/data/" lead to the same address.
    while (chemin.endsWith(u'/'))
        chemin.chop(1);
    url.setPath(chemin + CheminSurServeur);
    return url;
}

// Works on the raw bytes, before anything is decoded or written. The first line must have a
// semicolon after at least one character, each later line that is not empty must have enough of
// them, and at least one such line must exist. Lines may end in CR, LF or CR LF.
bool estUneListe(QByteArrayView corps)
{
    bool entete = true;
    int fiches = 0;
    bool valable = true;
    qsizetype debut = 0;
    const qsizetype taille = corps.size();
    auto ligne = [&](QByteArrayView l) {
        if (entete) {
            entete = false;
            valable = l.indexOf(';') > 0; // a revision label, then ";"
            return;
        }
        if (l.isEmpty())
            return;
        // Extra semicolons are accepted, since champ() leaves them in the last field.
        if (l.count(';') < SeparateursParFiche)
            valable = false;
        ++fiches;
    };
    for (qsizetype i = 0; i < taille && valable; ++i) {
        const char c = corps[i];
        if (c != '\r' && c != '\n')
            continue;
        ligne(corps.sliced(debut, i - debut));
        if (c == '\r' && i + 1 < taille && corps[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    // The last line may come without a line end, so the loop has not handed it over yet.
    if (valable && debut < taille)
        ligne(corps.sliced(debut));
    // A revision line alone, or an empty body, is refused, so it cannot replace a full list.
    return valable && fiches > 0;
}

// Works on references, so a repeated one counts once. Going from A=x, B=y to A=z, C=w gives one
// added (C), one renamed (A) and one removed (B).
Bilan compare(const QString& ancienne, const QString& nouvelle)
{
    const ListeReferences::Index avant = ListeReferences::indexe(ancienne);
    const ListeReferences::Index apres = ListeReferences::indexe(nouvelle);
    Bilan bilan;
    for (auto i = apres.noms.cbegin(); i != apres.noms.cend(); ++i) {
        const auto trouve = avant.noms.constFind(i.key());
        if (trouve == avant.noms.cend())
            ++bilan.ajoutees;
        else if (*trouve != i.value())
            ++bilan.renommees;
    }
    for (auto i = avant.noms.cbegin(); i != avant.noms.cend(); ++i) {
        if (!apres.noms.contains(i.key()))
            ++bilan.retirees;
    }
    return bilan;
}

TextFile::WriteResult remplace(const QString& repertoire, const QByteArray& corps)
{
    const QString liste = ListeReferences::chemin(repertoire);
    const QString temporaire = repertoire + u'/' + NomTemporaire;
    // The old list is copied byte for byte to the backup, and any failure returns before the list
    // itself is touched. Copying it instead of renaming it means a list stays in place throughout.
    // A first download has nothing to back up.
    if (QFileInfo::exists(liste)) {
        QFile ancienne(liste);
        if (!ancienne.open(QIODevice::ReadOnly))
            return {false, ancienne.errorString()};
        const QByteArray octets = ancienne.readAll();
        if (ancienne.error() != QFileDevice::NoError)
            return {false, ancienne.errorString()};
        if (const TextFile::WriteResult r =
                TextFile::rewriteBytes(repertoire + u'/' + NomSauvegarde, temporaire, octets);
            !r.ok)
            return r;
    }
    // The same temporary name can serve again: the commit of the backup has already renamed the
    // first file away.
    return TextFile::rewriteBytes(liste, temporaire, corps);
}

Issue applique(const Download::Resultat& resultat, Reglages& reglages, const QString& repertoire,
               const QString& indicatif, const QString& langue)
{
    using namespace TextesReferences;
    switch (resultat.issue) {
    case Download::Issue::EnCours:
    // A cancelled download returns a default Issue and leaves the list and the settings as they
    // were.
    case Download::Issue::Annule:
        return {};
    case Download::Issue::PasDeConnexion:
        return {false, traduit(langue, PasDeConnexion)};
    case Download::Issue::DelaiDepasse:
        return {false, traduit(langue, DelaiDepasse)};
    case Download::Issue::StatutHttp:
        return {false, avecNombre(langue, ErreurServeur, QString::number(resultat.statutHttp))};
    case Download::Issue::Interrompu:
        return {false, traduit(langue, Interrompu)};
    case Download::Issue::Recu:
        break;
    }
    if (!estUneListe(resultat.corps))
        return {false, traduit(langue, PasUneListe)};

    // Read before remplace() overwrites the file, as the comparison below needs the old text.
    const TextFile::ReadTextResult ancienne =
        TextFile::readText(ListeReferences::chemin(repertoire));
    const TextFile::WriteResult ecriture = remplace(repertoire, resultat.corps);
    if (!ecriture.ok)
        return {false, avecNombre(langue, EcritureListe, ecriture.message)};

    const QString nouvelleListe = TextFile::decode(resultat.corps);
    const QString stockee = reglages.revisionListe(indicatif);
    const QString nouvelle = ListeReferences::revision(nouvelleListe);
    // Recorded only once the list is on disk, so a failed write keeps the old revision beside the
    // old list. The stored value had to be read first, for the comparison below.
    reglages.setRevisionListe(indicatif, nouvelle);

    Issue issue{true, {}};
    // The file has been rewritten even when the revision is the same; only the message differs.
    if (nouvelle == stockee) {
        const QString texte = traduit(langue, ALaDerniereRevision);
        // Only the closing parenthesis is added here, so the translated text has to open it.
        if (!texte.isNull())
            issue.message = texte + nouvelle + u')';
        return issue;
    }
    const QString texte = traduit(langue, MiseAJourFaite);
    if (texte.isNull())
        return issue;
    // If there was no readable old list, the comparison starts from an empty text and each
    // reference counts as added.
    const Bilan bilan = compare(ancienne.ok() ? ancienne.text : QString(), nouvelleListe);
    // Each arg() fills the lowest marker left, so the translations depend on this order: added,
    // removed, renamed.
    issue.message = texte + nouvelle + QStringLiteral("\r\n") +
                    traduit(langue, ResumeChangements)
                        .arg(bilan.ajoutees)
                        .arg(bilan.retirees)
                        .arg(bilan.renommees);
    return issue;
}

} // namespace MajListe
