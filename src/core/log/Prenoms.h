#pragma once

#include "core/platform/TextFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The first names remembered for every callsign ever validated, in "Liste_Prenom.txt": the
// callsign in 12 columns, a blank, the departement in 2, a blank, the first name in capitals.
// One file serves every station.
namespace Prenoms {

inline const QString NomFichier = QStringLiteral("Liste_Prenom.txt");
inline const QString NomTemporaire = QStringLiteral("Temporaire.txt");

[[nodiscard]] QString chemin(const QString& repertoire);

// The line remembered for a validated QSO.
[[nodiscard]] QString Ligne_Prenom(QStringView indicatif, QStringView departement,
                                   QStringView prenom);
[[nodiscard]] inline QString Ligne_Prenom(const QString& indicatif, const QString& departement,
                                          const QString& prenom)
{
    return Ligne_Prenom(QStringView(indicatif), QStringView(departement), QStringView(prenom));
}

struct Souvenir
{
    QString departement; // as stored: two characters, blanks when none was entered
    QString prenom;      // in capitals
};

// The last line of the text whose callsign (without its padding) is the callsign, exactly.
[[nodiscard]] std::optional<Souvenir> cherche(QStringView texte, QStringView indicatif);

// Every callsign of the text with what a lookup finds for it (its last line), for work over
// thousands of callsigns: views into the text, which must outlive the index, the first name as
// the file has it (not yet in capitals). Nothing is copied.
struct SouvenirVu
{
    QStringView departement;
    QStringView prenom;
};
[[nodiscard]] QHash<QStringView, SouvenirVu> indexeVues(QStringView texte);

struct Memorisation
{
    TextFile::WriteResult resultat;
};

// The file of the data folder, and what this program last saw of it: the program holds one for
// its run, no state lives anywhere else.
class Fichier
{
public:
    explicit Fichier(const QString& repertoire);
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;

    [[nodiscard]] const QString& chemin() const { return m_chemin; }

    // Looks the callsign up in the file; a missing or unreadable file remembers nothing.
    [[nodiscard]] std::optional<Souvenir> Cherche_Prenom(const QString& indicatif) const;

    // Remembers the callsign's line: every line of the same padded callsign is replaced where
    // it stands, or the line goes at the end for a callsign not yet there, through the atomic
    // rewrite of the whole file (a small one), which writes every line end as CR LF. A missing
    // file is created.
    [[nodiscard]] Memorisation Memorise_Prenom(const QString& ligne);

    // The same for many callsigns in one rewrite of the file, as one memorisation per line in
    // their order would leave it: a callsign met twice keeps its last line.
    [[nodiscard]] Memorisation Memorise_Prenoms(const QStringList& lignes);

private:
    QString m_repertoire;
    QString m_chemin;
};

// Memorise_Prenoms in two steps, for a caller that writes another file meanwhile: made, it has
// written the new file beside the old one and synced it; termine() puts it in place. Dropped
// before that, it leaves the file as it was.
class MemorisationPreparee
{
public:
    MemorisationPreparee(const QString& repertoire, const QStringList& lignes);
    [[nodiscard]] Memorisation termine();

private:
    std::unique_ptr<TextFile::AtomicRewrite> m_ecriture;
    Memorisation m_lecture; // the failure to read the file, when there was one
};

} // namespace Prenoms
