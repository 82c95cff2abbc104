#pragma once

#include "core/languages/Langue.h"
#include "core/platform/EnParallele.h"
#include "core/platform/TextFile.h"
#include "core/references/Download.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QUrl>
#include <functional>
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

// The temporary file a downloaded list is written into as its bytes come, so that a list is
// never held whole in memory. It is removed unless installed.
class Reception final
{
public:
    explicit Reception(const QString& repertoire);
    ~Reception();
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    // Creates the temporary file, new and empty.
    [[nodiscard]] TextFile::WriteResult ouvre();
    [[nodiscard]] bool ecrit(QByteArrayView octets);
    // Why the last write failed, in the interface language.
    [[nodiscard]] QString cause() const;
    // Flushes and syncs what was written and closes the file.
    [[nodiscard]] TextFile::WriteResult termine();
    // The bytes received, mapped from the file; empty when there are none or on failure.
    [[nodiscard]] QByteArrayView octets();
    // Puts the received list in the place of the folder's list in one step. The previous list
    // becomes "Liste_TKVL.bak" only once the new one is in place: an update that fails leaves
    // the list and the previous copy as they were.
    [[nodiscard]] TextFile::WriteResult installe();

private:
    QString m_repertoire;
    QFile m_fichier;
    QFile m_lecture;
    uchar* m_carte = nullptr;
    bool m_installee = false;
    int m_erreur = 0; // errno of the last failed write
};

struct Issue
{
    bool listeRemplacee = false;
    QString message; // for the operator; null when there is nothing to show
};

// Everything that follows a download whose bytes went into `reception`: keeps the list when it
// is one, compares its revision with the station's stored one, stores the new one, and says
// what happened in the language given. The reading of the whole list (its checks and the
// comparison with the old one) is handed to `horsInterface` when given, which runs it away
// from the windows and returns once it is done.
[[nodiscard]] Issue applique(const Download::Resultat& resultat, Reception& reception,
                             Reglages& reglages, const QString& repertoire,
                             const QString& indicatif, Langues::Langue langue,
                             const HorsInterface& horsInterface = {});

} // namespace MajListe
