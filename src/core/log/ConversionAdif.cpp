#include "core/log/ConversionAdif.h"

#include "core/log/Bandes.h"
#include "core/log/Casse.h"
#include "core/log/Verifications.h"
#include "core/platform/TextFile.h"

#include <algorithm>
#include <array>
#include <cstring>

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

} // namespace

QStringView sansBlancs(QStringView texte)
{
    // Most values begin and end with a visible ASCII character: nothing to take off.
    const auto visible = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (!texte.isEmpty() && visible(texte.front()) && visible(texte.back()))
        return texte;
    return sansBlancsAuBord(texte);
}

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

const QString& labelBande(int place)
{
    static const std::array<QString, Bandes::Toutes.size()> labels = [] {
        std::array<QString, Bandes::Toutes.size()> l;
        for (std::size_t i = 0; i < l.size(); ++i)
            l[i] = QString(Bandes::Toutes[i].log);
        return l;
    }();
    return labels[std::size_t(place)];
}

namespace {

using Casse::casseSimple;
using Casse::majuscules;
using Casse::minuscules;
using LectureAdif::Champ;
using LigneQso::commeEcrit;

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

} // namespace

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

int convertit(const LectureAdif::Enregistrement& e, int numero,
              const ListeReferences::Index& references, Fiche& fiche)
{
    fiche.numero = numero;
    LigneQso::Qso& q = *fiche.lu;
    const auto valeur = [&](Champ champ) { return sansBlancs(e.valeur(champ)); };
    // A field as the log writes it, in its case: the callsign and first name in capitals, the
    // departement in small letters as the entry makes them, the reports as they are.
    enum class Forme
    {
        Capitales,
        Minuscules,
        TelleQuelle
    };
    const auto ecrit = [&](Champ champ, Forme forme) {
        const QStringView texte = valeur(champ);
        return commeEcrit(forme == Forme::Capitales    ? majuscules(texte)
                          : forme == Forme::Minuscules ? minuscules(texte)
                                                       : texte.toString());
    };
    q.indicatif = ecrit(Champ::Call, Forme::Capitales);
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
        fiche.ecarte(raison, detail);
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
    q.bande = labelBande(bande);
    q.date = dateDuLog(dateAdif);
    if (q.date.isEmpty())
        return refuse(Raison::DateInvalide, dateAdif.toString());
    q.heure = heureDuLog(heureAdif);
    if (q.heure.isEmpty())
        return refuse(Raison::HeureInvalide, heureAdif.toString());

    q.departement = ecrit(Champ::State, Forme::Minuscules);
    q.prenom = ecrit(Champ::Name, Forme::Capitales);
    const QString defaut = LigneQso::reportParDefaut(q.mode);
    q.rstRecu = ecrit(Champ::RstRcvd, Forme::TelleQuelle);
    q.rstEnvoye = ecrit(Champ::RstSent, Forme::TelleQuelle);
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

namespace {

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

} // namespace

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

QString bandeDuLog(const QString& bandeAdif)
{
    const int bande = placeBandeAdif(bandeAdif);
    return bande < 0 ? QString() : labelBande(bande);
}

QString bandeDeFrequence(const QString& frequence)
{
    const int bande = placeFrequence(frequence);
    return bande < 0 ? QString() : labelBande(bande);
}

} // namespace ImportAdif
