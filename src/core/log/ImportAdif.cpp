#include "core/log/ImportAdif.h"

#include "core/log/Bandes.h"
#include "core/log/Casse.h"
#include "core/log/PlaceChronologique.h"
#include "core/log/Prenoms.h"
#include "core/platform/EnParallele.h"
#include "core/platform/TextFile.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

namespace ImportAdif {

namespace {

using Casse::majuscules;
using LigneQso::prenomEcrit;

// A QSO told apart from the others by its callsign, date, time and band, compared as the log
// writes them (the callsign and the band without their padding). Made of fixed characters,
// so that keeping thousands of them makes no text.
struct CleQso
{
    static constexpr int kIndicatif = 12, kDate = 8, kHeure = 5, kBande = 7;
    std::array<char16_t, kIndicatif + kDate + kHeure + kBande> texte{};
    std::array<quint8, 4> longueurs{};

    bool operator==(const CleQso&) const = default;

    // None when a part is longer than its columns: such a QSO is in no log line.
    static std::optional<CleQso> de(QStringView indicatif, QStringView date, QStringView heure,
                                    QStringView bande)
    {
        CleQso cle;
        char16_t* sortie = cle.texte.data();
        const std::pair<QStringView, int> parties[] = {{sansBlancs(indicatif), kIndicatif},
                                                       {date, kDate},
                                                       {heure, kHeure},
                                                       {sansBlancs(bande), kBande}};
        for (std::size_t i = 0; i < std::size(parties); ++i) {
            const auto [partie, place] = parties[i];
            if (partie.size() > place)
                return std::nullopt;
            std::copy_n(partie.utf16(), partie.size(), sortie);
            sortie += place;
            cle.longueurs[i] = quint8(partie.size());
        }
        return cle;
    }
};
static_assert(std::has_unique_object_representations_v<CleQso>); // hashed as its bytes
static_assert(std::all_of(Bandes::Toutes.begin(), Bandes::Toutes.end(),
                          [](const Bandes::Bande& b) { return b.log.size() <= CleQso::kBande; }));

size_t qHash(const CleQso& cle, size_t seed = 0)
{
    return qHashBits(&cle, sizeof cle, seed);
}

// The churches worked on each band: one mark for each reference (RZ and four digits) and band.
class EglisesContactees
{
public:
    // The church of that reference on that band, when both can be a QSO's.
    [[nodiscard]] static std::optional<std::size_t> place(QStringView reference, int bande)
    {
        if (bande < 0 || !estReference(reference))
            return std::nullopt;
        std::size_t numero = 0; // four digits by now
        for (const QChar c : reference.sliced(2))
            numero = numero * 10 + std::size_t(c.unicode() - u'0');
        return numero * Bandes::Toutes.size() + std::size_t(bande);
    }
    [[nodiscard]] bool contient(std::size_t place) const { return m_marques[place]; }
    void ajoute(std::size_t place) { m_marques[place] = true; }

private:
    std::vector<bool> m_marques = std::vector<bool>(10000 * Bandes::Toutes.size());
};

} // namespace

LigneQso::Qso Fiche::qso() const
{
    return ligne.isEmpty() ? *lu : qsoDeLaLigne(ligne);
}

QStringList Apercu::lignesAImporter() const
{
    QStringList lignes;
    for (const Fiche& fiche : fiches) {
        if (fiche.sort == Sort::AImporter)
            lignes.append(fiche.ligne);
    }
    return lignes;
}

namespace {

// One record read into the fiche as a QSO to import, with its line, or as what could be read of
// it and why it is not imported; for a record to import, gives its band's place in
// Bandes::Toutes, else -1.
int lisRecord(const LectureAdif::Enregistrement& e, int numero,
              const ListeReferences::Index& references, Fiche& fiche)
{
    const std::optional<int> directe = convertitDirectement(e, numero, references, fiche);
    if (directe)
        return *directe;
    fiche = Fiche{}; // whatever the plain way wrote before it gave up
    const int bande = convertit(e, numero, references, fiche);
    if (fiche.sort == Sort::AImporter) {
        const LigneQso::Qso& q = *fiche.lu;
        // Within their columns by now: the callsign was checked, the rest was written here.
        if (CleQso::de(q.indicatif, q.date, q.heure, q.bande)) {
            fiche.ligne = LigneQso::construit(q);
            fiche.lu.efface();
        } else {
            // Only a QSO whose line could not be written gets here: set aside, not lost.
            fiche.ecarte(Raison::ChampTropLong, QStringLiteral("CALL"));
            return -1;
        }
    }
    return bande;
}

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements, const TableEglises& log,
               const ListeReferences::Index& references,
               const QHash<QStringView, Prenoms::SouvenirVu>& souvenirs)
{
    const LignesLog& lignesLog = log.lignes();
    using LigneQso::champ;
    // Each record read into its line, or into what could be read of it; then the log's QSOs and
    // churches indexed, and the fates settled in the file's order. One thread: on two cores, a
    // second one reading half of the records cost more CPU than it saved time.
    QList<Fiche> fiches(enregistrements.size());
    std::vector<int> bandes(std::size_t(enregistrements.size()), -1);
    for (qsizetype i = 0; i < enregistrements.size(); ++i)
        bandes[std::size_t(i)] = lisRecord(enregistrements[i], int(i + 1), references, fiches[i]);

    QSet<CleQso> qsos;
    qsos.reserve(lignesLog.size() + enregistrements.size());
    lignesLog.pourChaque([&qsos](qsizetype, const QString& ligne) {
        if (const std::optional<CleQso> cle = CleQso::de(
                champ(ligne, LigneQso::Indicatif), champ(ligne, LigneQso::Date),
                champ(ligne, LigneQso::Heure), sansBlancs(champ(ligne, LigneQso::Bande))))
            qsos.insert(*cle);
    });
    // The churches worked on a band: those of the log, and those of the records to import so far.
    EglisesContactees duFichier;
    const auto dejaContactee = [&](std::size_t place, QStringView reference, int bande) {
        return duFichier.contient(place) ||
               log.etat(reference, labelBande(bande)) != EtatEglise::Aucun;
    };

    Apercu apercu;

    // First names given by earlier records of the file come before those of the file on disk.
    // Most files give one with every record, or with none: the callsigns of the records giving
    // one are indexed only when a record lacks one, from the records imported so far. Keys and
    // names are views into the lines of the preview, which do not move.
    std::vector<qsizetype> donneurs; // places in the preview of the imported records giving one
    std::size_t indexes = 0;
    QHash<QStringView, qsizetype> derniersDonneurs; // by callsign, the place of the last of them
    const auto prenomDuFichier = [&](QStringView indicatif) -> std::optional<QStringView> {
        for (; indexes < donneurs.size(); ++indexes) {
            const qsizetype place = donneurs[indexes];
            derniersDonneurs.insert(LigneQso::valeur(fiches.at(place).ligne, LigneQso::Indicatif),
                                    place);
        }
        const auto donneur = derniersDonneurs.constFind(indicatif);
        if (donneur == derniersDonneurs.cend())
            return std::nullopt;
        return LigneQso::valeur(fiches.at(*donneur).ligne, LigneQso::Prenom);
    };
    for (qsizetype i = 0; i < fiches.size(); ++i) {
        Fiche& fiche = fiches[i];
        const int bande = bandes[std::size_t(i)];
        if (fiche.sort == Sort::AImporter) {
            const QStringView ligne = fiche.ligne;
            const QStringView indicatif = LigneQso::valeur(ligne, LigneQso::Indicatif);
            // The line's columns hold every part within its width.
            const std::optional<CleQso> cle =
                CleQso::de(indicatif, champ(ligne, LigneQso::Date), champ(ligne, LigneQso::Heure),
                           champ(ligne, LigneQso::Bande));
            const std::optional<std::size_t> eglise =
                EglisesContactees::place(champ(ligne, LigneQso::Reference), bande);
            const Sort sort = !cle || !eglise       ? Sort::Ecarte
                              : qsos.contains(*cle) ? Sort::DejaDansLeLog
                              : dejaContactee(*eglise, champ(ligne, LigneQso::Reference), bande)
                                  ? Sort::EgliseDejaContactee
                                  : Sort::AImporter;
            if (sort != Sort::AImporter) {
                fiche.lu = qsoDeLaLigne(ligne);
                fiche.ligne.clear();
                fiche.sort = sort;
                if (sort == Sort::Ecarte) // not expected: a line holds a QSO's key
                    fiche.ecarte(Raison::ChampTropLong, QStringLiteral("CALL"));
            } else {
                qsos.insert(*cle);
                duFichier.ajoute(*eglise);
                QChar* colonnes = fiche.ligne.data(); // the fiche's own text: written in place
                if (!LigneQso::valeur(ligne, LigneQso::Prenom).isEmpty()) {
                    donneurs.push_back(i);
                } else if (const std::optional<QStringView> p = prenomDuFichier(indicatif)) {
                    ecrisChamp(colonnes, LigneQso::Prenom, *p);
                } else if (const auto s = souvenirs.constFind(indicatif); s != souvenirs.cend()) {
                    // In capitals before the cut, as a lookup gives it.
                    ecrisChamp(colonnes, LigneQso::Prenom,
                               prenomEcrit(QStringView(majuscules(s->prenom)).left(15)));
                }
            }
        }
        ++apercu.comptes[static_cast<int>(fiche.sort)];
    }
    apercu.fiches = std::move(fiches);
    return apercu;
}

} // namespace

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements, const TableEglises& log,
               const ListeReferences::Index& references, QStringView prenoms)
{
    return prepare(enregistrements, log, references, Prenoms::indexeVues(prenoms));
}

namespace {

// Each imported callsign's first-name line, keeping what the record does not give; read from the
// imported line, whose columns hold the QSO (the first name without its padding).
QStringList lignesPrenoms(const Apercu& apercu,
                          const QHash<QStringView, Prenoms::SouvenirVu>& souvenirs)
{
    // By callsign, the departement of the last imported record giving one: views into the
    // preview's lines. A record without one takes it from there, else from the remembered line.
    QHash<QStringView, QStringView> departements;
    QStringList lignes;
    lignes.reserve(apercu.compte(Sort::AImporter));
    for (const Fiche& fiche : apercu.fiches) {
        if (fiche.sort != Sort::AImporter)
            continue;
        const QStringView ligne = fiche.ligne;
        const QStringView indicatif = LigneQso::valeur(ligne, LigneQso::Indicatif);
        QStringView departement = LigneQso::valeur(ligne, LigneQso::Departement);
        if (!departement.isEmpty()) {
            departements.insert(indicatif, departement);
        } else if (const auto d = departements.constFind(indicatif); d != departements.cend()) {
            departement = *d;
        } else if (const auto s = souvenirs.constFind(indicatif); s != souvenirs.cend()) {
            departement = sansBlancs(s->departement);
        }
        const QStringView prenom = LigneQso::valeur(ligne, LigneQso::Prenom);
        lignes.append(Prenoms::Ligne_Prenom(indicatif, departement, prenom));
    }
    return lignes;
}

} // namespace

Import importe(const QString& repertoire, Journal& journal,
               std::shared_ptr<const TableEglises> eglises,
               const QList<LectureAdif::Enregistrement>& enregistrements,
               const ListeReferences::Index& references, const HorsInterface& horsInterface,
               const ApercuMontre& montre)
{
    Import import;
    const TextFile::ReadTextResult fichierPrenoms = TextFile::readText(Prenoms::chemin(repertoire));
    const QString textePrenoms = fichierPrenoms.ok() ? fichierPrenoms.text : QString();
    const QHash<QStringView, Prenoms::SouvenirVu> souvenirs = Prenoms::indexeVues(textePrenoms);

    Apercu apercu;
    Sauvegardes::Changement changement{Sauvegardes::Changement::Genre::Import, {}, 0};
    // The first names' new file is written and synced while the log is, and put in place only
    // once the log is: a log left as it was leaves the first names as they were.
    std::future<std::unique_ptr<Prenoms::MemorisationPreparee>> prenoms;
    const auto place = [&](LignesLog& lignes) {
        // The churches of the lines as the rewrite found them: those given, when they are the
        // same lines; and then the preview's fates, when it read the same first names.
        const bool memesLignes = eglises && eglises->lignes().memesLignes(lignes);
        if (!memesLignes)
            eglises = std::make_shared<const TableEglises>(lignes);
        if (memesLignes && montre.apercu && montre.prenoms == textePrenoms)
            apercu = *montre.apercu;
        else
            apercu = prepare(enregistrements, *eglises, references, souvenirs);
        QStringList nouvelles = apercu.lignesAImporter();
        if (lignes.size() + nouvelles.size() > qsizetype(LigneQso::NumeroMax)) {
            import.tropLong = true;
            return false;
        }
        if (!nouvelles.isEmpty()) {
            prenoms = enParallele([&] {
                return std::make_unique<Prenoms::MemorisationPreparee>(
                    repertoire, lignesPrenoms(apercu, souvenirs));
            });
        }
        import.importes = int(nouvelles.size());
        PlaceChronologique::insere(lignes, nouvelles);
        changement.nombre = import.importes;
        return true;
    };
    import.ecrit =
        journal.reecrit(EcrituresLog::TemporaireChronologique, place, changement, horsInterface);
    if (!import.ecrit.ok()) {
        import.importes = 0;
        return import; // the first names' new file goes with `prenoms`
    }
    if (prenoms.valid())
        import.prenoms = prenoms.get()->termine().resultat;
    return import;
}

namespace Textes {

QString rangee(std::span<const QString> textes, std::span<const int> largeurs, const QString& fin,
               std::span<const int> entieres)
{
    QString texte;
    for (std::size_t i = 0; i < textes.size() && i < largeurs.size(); ++i) {
        const bool entier = std::find(entieres.begin(), entieres.end(), int(i)) != entieres.end();
        texte += textes[i].leftJustified(largeurs[i], u' ', !entier) + QStringLiteral("  ");
    }
    return texte + fin;
}

QString enteteColonnes(Langues::Langue langue, std::span<const Traduction> titres,
                       std::span<const int> largeurs)
{
    if (!langueConnue(langue) || titres.size() <= largeurs.size())
        return {};
    QList<QString> textes;
    for (std::size_t i = 0; i < largeurs.size(); ++i)
        textes.append(traduit(langue, titres[i]));
    return rangee(std::span<const QString>(textes.constData(), std::size_t(textes.size())),
                  largeurs, traduit(langue, titres[largeurs.size()]));
}

} // namespace Textes

} // namespace ImportAdif
