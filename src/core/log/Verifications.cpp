/*
 * Checks the fields of a QSO one by one and reports the first rule each breaks, or an empty result
 * when it is accepted. Dates all pass through one calendar routine, which turns them into a
 * sortable number, and qso() applies the field checks to a whole record and stops at the first
 * refusal.
 */
#include "core/log/Verifications.h"

#include "core/platform/TextFile.h"

namespace Verifications {

namespace {

// Field limits use the encoded size, not the number of QChar, which can differ.
qsizetype largeur(QStringView texte)
{
    return TextFile::encodedSize(texte);
}

// Only ASCII digits: QChar::isDigit() would admit other scripts, for which the subtraction in
// nombre() gives nonsense.
bool chiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Needs two characters already known to be digits, so forme() must come first.
int nombre(QStringView deuxChiffres)
{
    return (deuxChiffres[0].unicode() - u'0') * 10 + (deuxChiffres[1].unicode() - u'0');
}

// Digits where the pattern has "9", the separator elsewhere.
bool forme(QStringView texte, QStringView motif)
{
    if (texte.size() != motif.size())
        return false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (motif[i] == u'9' ? !chiffre(texte[i]) : texte[i] != motif[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<int> jourCalendrier(QStringView texte)
{
    // Counted by hand: the ordered insert asks this of every line of the log.
    if (!forme(texte, u"99/99/99"))
        return std::nullopt;
    // Two-digit years from 50 to 99 fall in the 1900s, 00 to 49 in the 2000s: "29/02/24" becomes
    // 20240229.
    const int an = nombre(texte.mid(6, 2));
    return jourCalendrier(an >= 50 ? 1900 + an : 2000 + an, nombre(texte.mid(3, 2)),
                          nombre(texte.left(2)));
}

std::optional<int> jourCalendrier(int annee, int mois, int jour)
{
    static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    // The month is tested before it indexes the table; moving the day test first would read
    // outside it.
    if (mois < 1 || mois > 12 || jour < 1 ||
        jour > kJours[mois - 1] + (mois == 2 && bissextile ? 1 : 0))
        return std::nullopt;
    // These numbers sort like the dates, but their difference is not a count of days: 20241231 is
    // followed by 20250101.
    return annee * 10000 + mois * 100 + jour;
}

std::optional<QDate> dateCalendrier(QStringView texte)
{
    const std::optional<int> jour = jourCalendrier(texte);
    if (!jour)
        return std::nullopt;
    // 20240229 splits into 2024, 2 and 29.
    return QDate(*jour / 10000, *jour / 100 % 100, *jour % 100);
}

// Returns 0 for a valid date and 1 for a bad one, the reverse of a boolean; Verifie_Heure() does
// the same.
int Verifie_Date(QStringView texte)
{
    return jourCalendrier(texte) ? 0 : 1;
}

int Verifie_Heure(QStringView texte)
{
    if (!forme(texte, u"99:99"))
        return 1;
    return nombre(texte.left(2)) > 23 || nombre(texte.mid(3, 2)) > 59 ? 1 : 0;
}

Resultat indicatif(QStringView texte)
{
    if (texte.isEmpty())
        return Message::IndicatifVide;
    if (largeur(texte) > 12)
        return Message::IndicatifTropLong;
    return {};
}

Resultat prenom(QStringView texte)
{
    if (largeur(texte) > 15)
        return Message::PrenomTropLong;
    return {};
}

// The prefix is case-sensitive: "rz3274" has the right length but is refused.
Resultat reference(QStringView texte)
{
    if (texte.isEmpty())
        return Message::ReferenceVide;
    if (largeur(texte) != 6)
        return Message::ReferenceLongueur;
    if (!texte.startsWith(u"RZ"))
        return Message::ReferencePrefixe;
    return {};
}

// Exactly two, so an empty field is refused here, while qso() accepts it.
Resultat departement(QStringView texte)
{
    if (largeur(texte) != 2)
        return Message::DepartementLongueur;
    return {};
}

Resultat date(QStringView texte)
{
    if (texte.isEmpty())
        return Message::DateVide;
    if (largeur(texte) != 8)
        return Message::DateLongueur;
    if (Verifie_Date(texte) != 0)
        return Message::DateFormat;
    return {};
}

// Emptiness, then length, then format, so the operator gets the most specific message: "8:45" is a
// length error.
Resultat heure(QStringView texte)
{
    if (texte.isEmpty())
        return Message::HeureVide;
    if (largeur(texte) != 5)
        return Message::HeureLongueur;
    if (Verifie_Heure(texte) != 0)
        return Message::HeureFormat;
    return {};
}

Resultat mode(QStringView texte)
{
    if (texte.isEmpty())
        return Message::ModeVide;
    if (largeur(texte) > 3)
        return Message::ModeTropLong;
    if (texte != u"CW" && texte != u"SSB" && texte != u"FM")
        return Message::ModeInconnu;
    return {};
}

Resultat bande(QStringView texte)
{
    if (texte.isEmpty())
        return Message::BandeVide;
    if (largeur(texte) > 7)
        return Message::BandeTropLong;
    return {};
}

Resultat report(QStringView texte)
{
    if (texte.isEmpty())
        return Message::ReportVide;
    if (largeur(texte) > 3)
        return Message::ReportTropLong;
    // Reading the first character relies on the empty test above. "599" passes, "699" does not.
    if (texte[0] < u'0' || texte[0] > u'5')
        return Message::ReportPremier;
    return {};
}

Resultat nomEglise(QStringView texte)
{
    if (largeur(texte) > 30)
        return Message::NomTropLong;
    return {};
}

std::optional<Refus> qso(const LigneQso::Qso& q)
{
    using namespace LigneQso;
    // The order of this table decides which refusal is reported when several fields are wrong. The
    // first name is checked in the form prenomEcrit() returns, not as held in the record.
    const std::pair<Champ, Resultat> controles[] = {
        {Indicatif, indicatif(q.indicatif)},
        {Prenom, prenom(prenomEcrit(q.prenom))},
        {Reference, reference(q.reference)},
        // The departement is entered for French stations only: at most its two columns.
        {Departement,
         largeur(q.departement) > 2 ? Resultat(Message::DepartementLongueur) : Resultat()},
        {Date, date(q.date)},
        {Heure, heure(q.heure)},
        {Mode, mode(q.mode)},
        {Bande, bande(q.bande)},
        {RstRecu, report(q.rstRecu)},
        {RstEnvoye, report(q.rstEnvoye)},
    };
    for (const auto& [champ, resultat] : controles) {
        if (resultat)
            return Refus{champ, *resultat};
    }
    return std::nullopt;
}

} // namespace Verifications
