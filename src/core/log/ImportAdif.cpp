#include "core/log/ImportAdif.h"

#include "core/log/Bandes.h"
#include "core/log/Casse.h"
#include "core/log/PlaceChronologique.h"
#include "core/log/Prenoms.h"
#include "core/log/Verifications.h"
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

bool estReference(QStringView texte)
{
    if (texte.size() != 6 || !texte.startsWith(u"RZ"))
        return false;
    for (QChar c : texte.mid(2)) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

namespace {

bool chiffres(QStringView texte)
{
    for (QChar c : texte) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Without its outer blanks, as QStringView::trimmed gives it, by the same QChar::isSpace; here,
// where every field of every record and line asks it, without a call for each.
QStringView sansBlancsAuBord(QStringView texte)
{
    const auto blanc = [texte](qsizetype i) {
        const char16_t u = texte[i].unicode();
        return !(u > u' ' && u < 0x80) && QChar::isSpace(u);
    };
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && blanc(debut))
        ++debut;
    while (fin > debut && blanc(fin - 1))
        --fin;
    return texte.sliced(debut, fin - debut);
}

inline QStringView sansBlancs(QStringView texte)
{
    // Most values begin and end with a visible ASCII character: nothing to take off.
    const auto visible = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (!texte.isEmpty() && visible(texte.front()) && visible(texte.back()))
        return texte;
    return sansBlancsAuBord(texte);
}

} // namespace

namespace {

// The date as the log writes it, into 8 characters; false when it is none (see dateDuLog).
bool ecritDate(QStringView adif, char16_t* sortie)
{
    if (adif.size() != 8 || !chiffres(adif))
        return false;
    const auto nombre = [adif](qsizetype debut, qsizetype n) {
        int valeur = 0;
        for (qsizetype i = debut; i < debut + n; ++i)
            valeur = valeur * 10 + (adif[i].unicode() - u'0');
        return valeur;
    };
    const int annee = nombre(0, 4);
    const int mois = nombre(4, 2);
    const int jour = nombre(6, 2);
    // The log keeps two digits of the year: only 1950-2049 can be written back as they were.
    if (annee < 1950 || annee > 2049 || !Verifications::jourCalendrier(annee, mois, jour))
        return false;
    // Written by hand: going through QDate's text formatting costs more than the whole record.
    const char16_t texte[8] = {adif[6].unicode(), adif[7].unicode(), u'/',
                               adif[4].unicode(), adif[5].unicode(), u'/',
                               adif[2].unicode(), adif[3].unicode()};
    std::copy_n(texte, 8, sortie);
    return true;
}

// The time as the log writes it, into 5 characters; false when it is none (see heureDuLog).
bool ecritHeure(QStringView adif, char16_t* sortie)
{
    if ((adif.size() != 4 && adif.size() != 6) || !chiffres(adif))
        return false;
    const auto nombre = [adif](qsizetype debut) {
        return (adif[debut].unicode() - u'0') * 10 + (adif[debut + 1].unicode() - u'0');
    };
    if (nombre(0) > 23 || nombre(2) > 59 || (adif.size() == 6 && nombre(4) > 59))
        return false;
    const char16_t texte[5] = {adif[0].unicode(), adif[1].unicode(), u':', adif[2].unicode(),
                               adif[3].unicode()};
    std::copy_n(texte, 5, sortie);
    return true;
}

} // namespace

QString dateDuLog(QStringView adif)
{
    char16_t texte[8];
    return ecritDate(adif, texte) ? QString(reinterpret_cast<const QChar*>(texte), 8) : QString();
}

QString heureDuLog(QStringView adif)
{
    char16_t texte[5];
    return ecritHeure(adif, texte) ? QString(reinterpret_cast<const QChar*>(texte), 5) : QString();
}

namespace {

using LectureAdif::Champ;

// What LigneQso::commeEcrit gives, without a copy for text that is already so.
QString commeEcrit(const QString& texte)
{
    return TextFile::heldAsIs(texte) ? texte : LigneQso::commeEcrit(texte);
}

using Casse::casseSimple;
using Casse::majuscules;
using Casse::minuscules;

QString prenomEcrit(QStringView prenom)
{
    return commeEcrit(majuscules(prenom));
}

// The band labels of the log, made once: a QSO shares them.
const std::array<QString, Bandes::Toutes.size()>& labelsDesBandes()
{
    static const std::array<QString, Bandes::Toutes.size()> labels = [] {
        std::array<QString, Bandes::Toutes.size()> l;
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i] = QString(Bandes::Toutes[i].log);
        return l;
    }();
    return labels;
}

// The place in Bandes::Toutes of the band of that ADIF name, in any case; -1 when none.
int placeBandeAdif(QStringView nom)
{
    // ASCII, as every name is, compared here a character at a time; anything else by Qt, whose
    // comparison folds letters beyond ASCII too.
    const bool ascii =
        std::all_of(nom.begin(), nom.end(), [](QChar c) { return c.unicode() < 0x80; });
    const auto capitale = [](char16_t u) { return u >= u'a' && u <= u'z' ? char16_t(u - 32) : u; };
    const auto egal = [&](QLatin1StringView adif) {
        if (!ascii)
            return nom.compare(adif, Qt::CaseInsensitive) == 0;
        return nom.size() == adif.size() &&
               std::equal(nom.begin(), nom.end(), adif.begin(), [&](QChar a, char b) {
                   return capitale(a.unicode()) == capitale(char16_t(b));
               });
    };
    for (std::size_t i = 0; i < Bandes::Toutes.size(); ++i) {
        if (egal(Bandes::Toutes[i].adif))
            return int(i);
    }
    return -1;
}

// The same for a frequency in MHz.
int placeFrequence(QStringView frequence)
{
    bool ok = false;
    const double mhz = frequence.toDouble(&ok);
    if (!ok)
        return -1;
    for (std::size_t i = 0; i < Bandes::Toutes.size(); ++i) {
        if (mhz >= Bandes::Toutes[i].basse && mhz <= Bandes::Toutes[i].haute)
            return int(i);
    }
    return -1;
}

// A log line of blanks, its columns to be written.
QString ligneBlanche()
{
    // Copied in one move rather than set one by one.
    static constexpr std::array<char16_t, LigneQso::Longueur> kBlancs = [] {
        std::array<char16_t, LigneQso::Longueur> blancs{};
        blancs.fill(u' ');
        return blancs;
    }();
    QString ligne(LigneQso::Longueur, Qt::Uninitialized);
    std::memcpy(static_cast<void*>(ligne.data()), kBlancs.data(), sizeof kBlancs);
    return ligne;
}

// Writes a field into its blank columns as LigneQso::construit does: what Windows-1252 cannot
// hold as "?", cut to the columns.
void ecrisChamp(QChar* ligne, LigneQso::Champ champ, QStringView texte)
{
    const LigneQso::Colonnes colonnes = LigneQso::colonnesFichier(champ);
    const auto copie = [&](QStringView t) {
        std::copy_n(t.data(), std::min<qsizetype>(t.size(), colonnes.largeur),
                    ligne + colonnes.debut);
    };
    if (TextFile::heldAsIs(texte))
        copie(texte);
    else
        copie(LigneQso::commeEcrit(texte));
}

// A field of a log line written here, without its padding: every value was written without
// outer blanks.
QStringView colonne(QStringView ligne, LigneQso::Champ champ)
{
    QStringView texte = LigneQso::champ(ligne, champ);
    while (texte.endsWith(u' '))
        texte.chop(1);
    return texte;
}

// The QSO of a log line written here, each field without its padding.
LigneQso::Qso qsoDeLaLigne(QStringView ligne)
{
    using namespace LigneQso;
    const auto texte = [ligne](LigneQso::Champ c) {
        return sansBlancs(champ(ligne, c)).toString();
    };
    return {texte(Indicatif), texte(Departement), texte(Prenom),    texte(Reference),
            texte(Date),      texte(Heure),       texte(Mode),      texte(Bande),
            texte(RstRecu),   texte(RstEnvoye),   texte(NomEglise), champ(ligne, Qsl) == u"*"};
}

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

void ecarte(Fiche& fiche, Raison raison, const QString& detail = {})
{
    fiche.sort = Sort::Ecarte;
    fiche.raison = raison;
    fiche.detail = detail;
}

// Reads one record into a QSO, or tells why it cannot be one, in the preview's fiche (new); for
// a record to import, gives its band's place in Bandes::Toutes, else -1.
int convertit(const LectureAdif::Enregistrement& e, int numero,
              const ListeReferences::Index& references, Fiche& fiche)
{
    fiche.numero = numero;
    LigneQso::Qso& q = *fiche.lu;
    const auto valeur = [&](Champ champ) { return sansBlancs(e.valeur(champ)); };
    q.indicatif = commeEcrit(majuscules(valeur(Champ::Call)));
    // The date, time and band as the file gives them, until they are read.
    const QStringView dateAdif = valeur(Champ::QsoDate);
    const QStringView heureAdif = valeur(Champ::TimeOn);
    const QStringView bandeAdif = valeur(Champ::Band);
    const QStringView frequence = valeur(Champ::Freq);
    q.mode = majuscules(valeur(Champ::Mode));

    const QStringView sigInfo = valeur(Champ::SigInfo);
    const QStringView sig = valeur(Champ::Sig);
    QStringView nomDuRecord;
    const auto reference = [](QStringView texte) {
        // Upper-cased only when it can be one: a reference is RZ and four digits.
        return texte.size() == 6 ? majuscules(texte) : QString();
    };
    if (QString r = reference(sigInfo); estReference(r)) {
        q.reference = std::move(r);
    } else if (r = reference(sig); estReference(r)) {
        q.reference = std::move(r);
        nomDuRecord = sigInfo;
    }

    // A record set aside shows the file's own date, time and band where they were not read.
    const auto refuse = [&](Raison raison, const QString& detail = {}) {
        if (q.date.isEmpty())
            q.date = dateAdif.toString();
        if (q.heure.isEmpty())
            q.heure = heureAdif.toString();
        if (q.bande.isEmpty())
            q.bande = bandeAdif.toString();
        ecarte(fiche, raison, detail);
        return -1;
    };
    if (!e.complet)
        return refuse(Raison::Incomplet);
    if (q.indicatif.isEmpty())
        return refuse(Raison::SansIndicatif);
    if (q.reference.isEmpty())
        return refuse(Raison::SansReference);
    static const QString kSsb = QStringLiteral("SSB");
    if (q.mode == u"USB" || q.mode == u"LSB")
        q.mode = kSsb;
    if (q.mode != u"CW" && q.mode != u"SSB" && q.mode != u"FM")
        return refuse(Raison::AutreMode, q.mode);
    const int bande = bandeAdif.isEmpty() ? placeFrequence(frequence) : placeBandeAdif(bandeAdif);
    if (bande < 0)
        return refuse(Raison::BandeInconnue,
                      (bandeAdif.isEmpty() ? frequence : bandeAdif).toString());
    q.bande = labelsDesBandes()[std::size_t(bande)];
    q.date = dateDuLog(dateAdif);
    if (q.date.isEmpty())
        return refuse(Raison::DateInvalide, dateAdif.toString());
    q.heure = heureDuLog(heureAdif);
    if (q.heure.isEmpty())
        return refuse(Raison::HeureInvalide, heureAdif.toString());

    // The departement is lower-cased as the entry does.
    q.departement = commeEcrit(minuscules(valeur(Champ::State)));
    q.prenom = prenomEcrit(valeur(Champ::Name));
    const QString defaut = LigneQso::reportParDefaut(q.mode);
    q.rstRecu = commeEcrit(valeur(Champ::RstRcvd).toString());
    q.rstEnvoye = commeEcrit(valeur(Champ::RstSent).toString());
    if (q.rstRecu.isEmpty())
        q.rstRecu = defaut;
    if (q.rstEnvoye.isEmpty())
        q.rstEnvoye = defaut;
    const std::pair<const char*, qsizetype> longueurs[] = {
        {"CALL", TextFile::encodedSize(q.indicatif) - 12},
        {"STATE", TextFile::encodedSize(q.departement) - 2},
        {"NAME", TextFile::encodedSize(q.prenom) - 15},
        {"RST_RCVD", TextFile::encodedSize(q.rstRecu) - 3},
        {"RST_SENT", TextFile::encodedSize(q.rstEnvoye) - 3},
    };
    for (const auto& [nom, deTrop] : longueurs) {
        if (deTrop > 0)
            return refuse(Raison::ChampTropLong, QLatin1String(nom));
    }
    for (const QString* report : {&q.rstRecu, &q.rstEnvoye}) {
        if (Verifications::report(*report))
            return refuse(Raison::ReportInvalide, *report);
    }

    const std::optional<QStringView> nomListe = references.nom(q.reference);
    q.nomEglise = (nomListe && !nomListe->isEmpty() ? *nomListe : nomDuRecord).toString();
    q.qsl = valeur(Champ::QslRcvd).compare(u"Y", Qt::CaseInsensitive) == 0;

    // Every check the entry makes before writing is met by now (callsign, first name and
    // departement within their columns, a reference, a real date and time, a known mode and
    // band, reports the entry accepts): the line will be exactly its 106 columns.
    // The line is built once the first name is known, for a QSO that is imported.
    fiche.sort = Sort::AImporter;
    return bande;
}

// RZ and four digits, the letters in either case.
bool estReferenceSansCasse(QStringView texte)
{
    return texte.size() == 6 && (texte[0] == u'R' || texte[0] == u'r') &&
           (texte[1] == u'Z' || texte[1] == u'z') && chiffres(texte.sliced(2));
}

// The text in that case into the columns of the field; false when a character's case takes more
// than a plain change or the text is wider than the columns.
template <bool capitales> bool ecritSimple(QChar* ligne, LigneQso::Champ champ, QStringView texte)
{
    const LigneQso::Colonnes colonnes = LigneQso::colonnesFichier(champ);
    if (texte.size() > colonnes.largeur)
        return false;
    QChar* sortie = ligne + colonnes.debut;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const std::optional<char16_t> u = casseSimple<capitales>(texte[i].unicode());
        if (!u)
            return false;
        sortie[i] = QChar(*u);
    }
    return true;
}

// The record straight into its log line, when every value is plain (its case changed a
// character at a time, Windows-1252 holding the result as it is) and the record is one that
// convertit reads into a QSO to import: the line is then the one convertit's QSO makes. Any
// other record gives none, and convertit reads it, or tells why it cannot be read. Nearly every
// record of a file takes this way, which makes no text but its line.
std::optional<int> convertitDirectement(const LectureAdif::Enregistrement& e, int numero,
                                        const ListeReferences::Index& references, Fiche& fiche)
{
    using namespace LigneQso;
    if (!e.complet)
        return std::nullopt;
    const auto valeur = [&](Champ champ) { return sansBlancs(e.valeur(champ)); };
    QStringView reference = valeur(Champ::SigInfo);
    QStringView nomDuRecord;
    if (!estReferenceSansCasse(reference)) {
        nomDuRecord = reference;
        reference = valeur(Champ::Sig);
        if (!estReferenceSansCasse(reference))
            return std::nullopt;
    }
    // The mode in capitals: ASCII letters here, anything else read by convertit.
    const QStringView mode = valeur(Champ::Mode);
    if (mode.size() > 3)
        return std::nullopt;
    std::array<char16_t, 3> capitales{};
    for (qsizetype i = 0; i < mode.size(); ++i) {
        const char16_t u = mode[i].unicode();
        if (u >= 0x80)
            return std::nullopt;
        capitales[std::size_t(i)] = u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    }
    const QStringView modeLu(capitales.data(), mode.size());
    QStringView modeEcrit;
    for (QStringView m : {u"CW", u"SSB", u"FM"}) {
        if (modeLu == m)
            modeEcrit = m;
    }
    if (modeLu == u"USB" || modeLu == u"LSB")
        modeEcrit = u"SSB";
    if (modeEcrit.isEmpty())
        return std::nullopt;
    const QStringView bandeAdif = valeur(Champ::Band);
    const int bande =
        bandeAdif.isEmpty() ? placeFrequence(valeur(Champ::Freq)) : placeBandeAdif(bandeAdif);
    if (bande < 0)
        return std::nullopt;

    fiche.numero = numero;
    fiche.sort = Sort::AImporter;
    fiche.ligne = ligneBlanche();
    QChar* ligne = fiche.ligne.data();
    const auto colonnes = [ligne](LigneQso::Champ champ) {
        return reinterpret_cast<char16_t*>(ligne + colonnesFichier(champ).debut);
    };
    const QStringView indicatif = valeur(Champ::Call);
    if (indicatif.isEmpty() || !ecritSimple<true>(ligne, Indicatif, indicatif) ||
        !ecritSimple<false>(ligne, Departement, valeur(Champ::State)) ||
        !ecritSimple<true>(ligne, Prenom, valeur(Champ::Name)) ||
        !ecritSimple<true>(ligne, Reference, reference) ||
        !ecritDate(valeur(Champ::QsoDate), colonnes(Date)) ||
        !ecritHeure(valeur(Champ::TimeOn), colonnes(Heure)))
        return std::nullopt;
    std::copy_n(modeEcrit.utf16(), modeEcrit.size(), colonnes(Mode));
    const QLatin1StringView label = Bandes::Toutes[std::size_t(bande)].log;
    std::copy_n(label.data(), label.size(), colonnes(Bande));
    const QString defaut = reportParDefaut(modeEcrit);
    for (const auto& [champ, adif] :
         {std::pair{RstRecu, Champ::RstRcvd}, {RstEnvoye, Champ::RstSent}}) {
        QStringView report = valeur(adif);
        if (report.isEmpty())
            report = defaut;
        if (report.size() > colonnesFichier(champ).largeur || !TextFile::heldAsIs(report) ||
            Verifications::report(report))
            return std::nullopt;
        std::copy_n(report.utf16(), report.size(), colonnes(champ));
    }
    const std::optional<QStringView> nomListe = references.nom(champ(fiche.ligne, Reference));
    const QStringView nom = nomListe && !nomListe->isEmpty() ? *nomListe : nomDuRecord;
    if (!ecritSimple<true>(ligne, NomEglise,
                           sansBlancs(nom).left(colonnesFichier(NomEglise).largeur)))
        return std::nullopt;
    if (valeur(Champ::QslRcvd).compare(u"Y", Qt::CaseInsensitive) == 0)
        ligne[colonnesFichier(Qsl).debut] = u'*';
    return bande;
}

} // namespace

QString bandeDuLog(const QString& bandeAdif)
{
    const int bande = placeBandeAdif(bandeAdif);
    return bande < 0 ? QString() : labelsDesBandes()[std::size_t(bande)];
}

QString bandeDeFrequence(const QString& frequence)
{
    const int bande = placeFrequence(frequence);
    return bande < 0 ? QString() : labelsDesBandes()[std::size_t(bande)];
}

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
            ecarte(fiche, Raison::ChampTropLong, QStringLiteral("CALL"));
            return -1;
        }
    }
    return bande;
}

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements, const TableEglises& log,
               const ListeReferences::Index& references,
               const QHash<QStringView, Prenoms::SouvenirVu>& souvenirs)
{
    const QStringList& lignesLog = log.lignes();
    using LigneQso::champ;
    // Each record read into its line, or into what could be read of it, on two threads, each its
    // half of the file; the log's QSOs and churches indexed meanwhile. The fates are then settled
    // in the file's order.
    QList<Fiche> fiches(enregistrements.size());
    std::vector<int> bandes(std::size_t(enregistrements.size()), -1);
    const auto lis = [&](qsizetype debut, qsizetype fin) {
        Fiche* const fiche = fiches.data(); // not shared: never detached from either thread
        for (qsizetype i = debut; i < fin; ++i)
            bandes[std::size_t(i)] =
                lisRecord(enregistrements[i], int(i + 1), references, fiche[i]);
    };
    const qsizetype moitie = enregistrements.size() / 2;
    std::future<void> secondeMoitie = enParallele([&] { lis(moitie, enregistrements.size()); });
    lis(0, moitie);

    QSet<CleQso> qsos;
    qsos.reserve(lignesLog.size() + enregistrements.size());
    for (const QString& ligne : lignesLog) {
        if (const std::optional<CleQso> cle = CleQso::de(
                champ(ligne, LigneQso::Indicatif), champ(ligne, LigneQso::Date),
                champ(ligne, LigneQso::Heure), sansBlancs(champ(ligne, LigneQso::Bande))))
            qsos.insert(*cle);
    }
    // The churches worked on a band: those of the log, and those of the records to import so far.
    EglisesContactees duFichier;
    const auto dejaContactee = [&](std::size_t place, QStringView reference, int bande) {
        return duFichier.contient(place) ||
               log.etat(reference, labelsDesBandes()[std::size_t(bande)]) != EtatEglise::Aucun;
    };

    secondeMoitie.get();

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
            derniersDonneurs.insert(colonne(fiches.at(place).ligne, LigneQso::Indicatif), place);
        }
        const auto donneur = derniersDonneurs.constFind(indicatif);
        if (donneur == derniersDonneurs.cend())
            return std::nullopt;
        return colonne(fiches.at(*donneur).ligne, LigneQso::Prenom);
    };
    for (qsizetype i = 0; i < fiches.size(); ++i) {
        Fiche& fiche = fiches[i];
        const int bande = bandes[std::size_t(i)];
        if (fiche.sort == Sort::AImporter) {
            const QStringView ligne = fiche.ligne;
            const QStringView indicatif = colonne(ligne, LigneQso::Indicatif);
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
                    ecarte(fiche, Raison::ChampTropLong, QStringLiteral("CALL"));
            } else {
                qsos.insert(*cle);
                duFichier.ajoute(*eglise);
                QChar* colonnes = fiche.ligne.data(); // the fiche's own text: written in place
                if (!colonne(ligne, LigneQso::Prenom).isEmpty()) {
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
        const QStringView indicatif = colonne(ligne, LigneQso::Indicatif);
        QStringView departement = colonne(ligne, LigneQso::Departement);
        if (!departement.isEmpty()) {
            departements.insert(indicatif, departement);
        } else if (const auto d = departements.constFind(indicatif); d != departements.cend()) {
            departement = *d;
        } else if (const auto s = souvenirs.constFind(indicatif); s != souvenirs.cend()) {
            departement = sansBlancs(s->departement);
        }
        const QStringView prenom = colonne(ligne, LigneQso::Prenom);
        lignes.append(Prenoms::Ligne_Prenom(indicatif, departement, prenom));
    }
    return lignes;
}

} // namespace

Import importe(const QString& repertoire, Journal& journal,
               std::shared_ptr<const TableEglises> eglises,
               const QList<LectureAdif::Enregistrement>& enregistrements,
               const ListeReferences::Index& references, const HorsInterface& horsInterface)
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
    const auto place = [&](QStringList& lignes) {
        // The churches of the lines as the rewrite found them: those given, when they are the
        // same lines.
        if (!eglises || eglises->lignes().constData() != lignes.constData() ||
            eglises->lignes().size() != lignes.size())
            eglises = std::make_shared<const TableEglises>(lignes);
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
        PlaceChronologique::insere(lignes, std::move(nouvelles));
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
