/*
 * Matches the records of an ADIF file with the logged QSOs and puts the QSL mark on the lines they
 * confirm. prepare() decides the fate of each record without changing the log; confirme() runs it
 * inside the journal's rewrite and marks only the lines whose fate is Confirme. Times are compared
 * as plain counts of minutes. Line numbers in a Fiche start at 1, while the log's lines are
 * indexed from 0, hence the + 1 and - 1 between them.
 */
#include "core/log/Confirmations.h"

#include "core/log/ImportAdif.h"
#include "core/log/LigneQso.h"

#include <QDate>
#include <QSet>
#include <optional>

namespace Confirmations {

namespace {

using LigneQso::champ;

const QString NomTemporaire = QStringLiteral("Temporaire7.txt");

// A moment in minutes, from a date and a time that are known to be real.
qint64 minutes(const QDate& jour, int heure, int minute)
{
    // Counting whole days in makes midnight no special case: 23:55 and 00:05 the next day are 10
    // minutes apart.
    return jour.toJulianDay() * 24 * 60 + qint64(heure) * 60 + minute;
}

// The moment of a log line in minutes; none when its date or time is no real one.
std::optional<qint64> minutesDuLog(QStringView ligne)
{
    const std::optional<qint64> m = LigneQso::moment(ligne);
    if (!m)
        return std::nullopt;
    // The moment is one decimal number, year first and minute last: 202405012350 gives the day
    // 20240501, then 2024, 5 and 1, and the time 23 and 50.
    const qint64 jour = *m / 10000;
    const QDate date(int(jour / 10000), int(jour / 100 % 100), int(jour % 100));
    if (!date.isValid())
        return std::nullopt;
    return minutes(date, int(*m / 100 % 100), int(*m % 100));
}

bool recu(const LectureAdif::Enregistrement& e)
{
    return e.valeur(LectureAdif::Champ::QslRcvd).trimmed().compare(u"Y", Qt::CaseInsensitive) == 0;
}

} // namespace

QString confirmee(const QString& ligne)
{
    // Padded or cut to exactly Longueur characters, so that the mark's column exists even in a
    // short line.
    QString nouvelle = ligne.leftJustified(LigneQso::Longueur, u' ', true);
    nouvelle[LigneQso::colonnesFichier(LigneQso::Qsl).debut] = u'*';
    return nouvelle;
}

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
               const LignesLog& lignesLog)
{
    // Each logged QSO's moment, read once.
    QList<std::optional<qint64>> moments;
    // A line without a real moment still takes an empty place, which keeps moments[i] in step with
    // line i.
    moments.reserve(lignesLog.size());
    lignesLog.pourChaque(
        [&moments](qsizetype, const QString& ligne) { moments.append(minutesDuLog(ligne)); });
    QSet<int> confirmesIci; // lines the file confirms, from 0

    Apercu apercu;
    int numero = 0;
    for (const LectureAdif::Enregistrement& e : enregistrements) {
        Fiche fiche;
        fiche.numero = ++numero;
        using LectureAdif::Champ;
        const auto valeur = [&](Champ champ) { return e.valeur(champ).trimmed().toString(); };
        fiche.indicatif = valeur(Champ::Call).toUpper();
        const QString dateAdif = valeur(Champ::QsoDate);
        const QString heureAdif = valeur(Champ::TimeOn);
        fiche.date = ImportAdif::dateDuLog(dateAdif);
        fiche.heure = ImportAdif::heureDuLog(heureAdif);
        // A date or a time that is there but cannot be read is shown as the file has it.
        bool illisible = false;
        for (auto [lue, brute] : {std::pair{&fiche.date, &dateAdif}, {&fiche.heure, &heureAdif}}) {
            if (lue->isEmpty() && !brute->isEmpty()) {
                *lue = *brute;
                // Needed because the raw text now fills the field, so the test for empty fields
                // below would no longer notice it.
                illisible = true;
            }
        }
        const QString bande = valeur(Champ::Band);
        // The frequency serves only when the record has no band; a band that is not recognised is
        // not looked up again by frequency.
        fiche.bande = bande.isEmpty() ? ImportAdif::bandeDeFrequence(valeur(Champ::Freq))
                                      : ImportAdif::bandeDuLog(bande);
        const QString sigInfo = valeur(Champ::SigInfo).toUpper();
        const QString sig = valeur(Champ::Sig).toUpper();
        if (ImportAdif::estReference(sigInfo))
            fiche.reference = sigInfo;
        else if (ImportAdif::estReference(sig))
            fiche.reference = sig;

        // The order decides which fate is told: a record without a received QSL is SansQsl even if
        // its date is unreadable too.
        if (!recu(e)) {
            fiche.sort = Sort::SansQsl;
        } else if (illisible) {
            fiche.sort = Sort::Illisible;
        } else if (!e.complet || fiche.indicatif.isEmpty() || fiche.date.isEmpty() ||
                   fiche.heure.isEmpty() || fiche.bande.isEmpty()) {
            fiche.sort = Sort::SansQso;
        } else {
            const QDate jour = QDate::fromString(dateAdif, u"yyyyMMdd");
            // Only the first four digits of the time count: 2345 and 234512 both give 23:45.
            const qint64 instant =
                minutes(jour, heureAdif.left(2).toInt(), heureAdif.mid(2, 2).toInt());
            // Only a line of a near moment is decoded to be compared.
            QString ligne;
            for (int i = 0; i < lignesLog.size(); ++i) {
                // The limit itself is accepted: with a record at 12:00, a line at 12:15 is
                // compared and one at 12:16 is not.
                if (!moments[i] || qAbs(*moments[i] - instant) > EcartMinutes)
                    continue;
                lignesLog.lis(i, ligne);
                if (champ(ligne, LigneQso::Indicatif).trimmed() != fiche.indicatif ||
                    champ(ligne, LigneQso::Bande).trimmed() != fiche.bande.trimmed() ||
                    (!fiche.reference.isEmpty() &&
                     champ(ligne, LigneQso::Reference).trimmed() != fiche.reference))
                    continue;
                fiche.lignes.append(i + 1);
            }
            if (fiche.lignes.isEmpty()) {
                fiche.sort = Sort::SansQso;
            } else if (fiche.lignes.size() > 1) {
                fiche.sort = Sort::Ambigu;
            } else {
                const int i = fiche.lignes.first() - 1;
                // The log does not change while the fates are worked out, so lines chosen by
                // earlier records are remembered in confirmesIci; without it, two records for one
                // QSO would both count as Confirme.
                if (champ(lignesLog[i], LigneQso::Qsl) == u"*" || confirmesIci.contains(i)) {
                    fiche.sort = Sort::DejaConfirme;
                } else {
                    fiche.sort = Sort::Confirme;
                    confirmesIci.insert(i);
                }
            }
        }
        // The fate's value is the index, so NombreSorts has to grow with Sort.
        ++apercu.comptes[static_cast<int>(fiche.sort)];
        apercu.fiches.append(std::move(fiche));
    }
    return apercu;
}

Confirmation confirme(Journal& journal, const QList<LectureAdif::Enregistrement>& enregistrements)
{
    Confirmation confirmation;
    Sauvegardes::Changement changement{Sauvegardes::Changement::Genre::Confirmations, {}, 0};
    const auto marque = [&](LignesLog& lignes) {
        // The fates are worked out on the very lines being rewritten, so their numbers point to
        // the right QSOs even if the log has changed since an earlier call of prepare().
        const Apercu apercu = prepare(enregistrements, lignes);
        for (const Fiche& fiche : apercu.fiches) {
            if (fiche.sort != Sort::Confirme)
                continue;
            const qsizetype i = fiche.lignes.first() - 1;
            lignes.remplace(i, confirmee(lignes.at(i)));
            ++confirmation.confirmes;
        }
        changement.nombre = confirmation.confirmes;
        confirmation.rien = confirmation.confirmes == 0;
        return !confirmation.rien;
    };
    confirmation.ecrit = journal.reecrit(NomTemporaire, marque, changement);
    // The count was made before the outcome of the write was known, so a failure brings it back to
    // zero.
    if (!confirmation.ecrit.ok())
        confirmation.confirmes = 0;
    return confirmation;
}

} // namespace Confirmations
