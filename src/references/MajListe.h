#pragma once

#include "Download.h"
#include "platform/TextFile.h"

#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <optional>

class Reglages;

// The update of the reference list from its web server: only a real list replaces the one of
// the data folder, in one step, the previous one being kept beside it; then the revision label
// of the new list is compared with the one stored at the last update.
namespace MajListe {

inline const QString CheminSurServeur = QStringLiteral("/ZEP_TKVL/Liste_TKVL.csv");
inline const QString NomSauvegarde = QStringLiteral("Liste_TKVL.bak");
inline const QString NomTemporaire = QStringLiteral("Liste_TKVL.tmp");

// The list's address on the server whose base address is given ("http://host[:port][/path]").
// No value unless it is an http or https address with a host.
[[nodiscard]] std::optional<QUrl> adresse(const QString& serveur);

// Whether a body reads as a reference list: a header line holding a revision label and ";",
// then at least one row,
// and every row that is not empty holding at least nineteen ";".
[[nodiscard]] bool estUneListe(QByteArrayView corps);

// What a new list changes against the previous one, over the rows a lookup sees.
struct Bilan
{
    int ajoutees = 0;
    int retirees = 0;
    int renommees = 0;
};
[[nodiscard]] Bilan compare(const QString& ancienne, const QString& nouvelle);

// Writes the bytes as the list of the folder, exactly as received. The previous list, when
// there is one, is first copied to "Liste_TKVL.bak"; when that copy fails the list is not
// replaced.
[[nodiscard]] TextFile::WriteResult remplace(const QString& repertoire, const QByteArray& corps);

struct Issue
{
    bool listeRemplacee = false;
    QString message; // for the operator; null when there is nothing to show
};

// Everything that follows a download: keeps the list when it is one, compares its revision with
// the station's stored one, stores the new one, and says what happened in the language given.
[[nodiscard]] Issue applique(const Download::Resultat& resultat, Reglages& reglages,
                             const QString& repertoire, const QString& indicatif,
                             const QString& langue);

} // namespace MajListe
