#include "core/log/Confirmations.h"

#include "core/log/ImportAdif.h"
#include "core/log/LigneQso.h"
#include "core/languages/Langue.h"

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
    return jour.toJulianDay() * 24 * 60 + heure * 60 + minute;
}

// The moment of a log line in minutes; none when its date or time is no real one.
std::optional<qint64> minutesDuLog(QStringView ligne)
{
    const std::optional<qint64> m = LigneQso::moment(ligne);
    if (!m)
        return std::nullopt;
    const qint64 jour = *m / 10000;
    const QDate date(int(jour / 10000), int(jour / 100 % 100), int(jour % 100));
    if (!date.isValid())
        return std::nullopt;
    return minutes(date, int(*m / 100 % 100), int(*m % 100));
}

bool recu(const LectureAdif::Enregistrement& e)
{
    return e.valeur(QStringLiteral("QSL_RCVD")).trimmed().compare(u"Y", Qt::CaseInsensitive) == 0;
}

} // namespace

QString confirmee(const QString& ligne)
{
    QString nouvelle = ligne.leftJustified(LigneQso::Longueur, u' ', true);
    nouvelle[LigneQso::colonnesFichier(LigneQso::Qsl).debut] = u'*';
    return nouvelle;
}

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
               const QStringList& lignesLog)
{
    // Each logged QSO's moment, read once.
    QList<std::optional<qint64>> moments;
    moments.reserve(lignesLog.size());
    for (const QString& ligne : lignesLog)
        moments.append(minutesDuLog(ligne));
    QSet<int> confirmesIci; // lines the file confirms, from 0

    Apercu apercu;
    int numero = 0;
    for (const LectureAdif::Enregistrement& e : enregistrements) {
        Fiche fiche;
        fiche.numero = ++numero;
        const auto valeur = [&](const char* nom) { return e.valeur(QLatin1String(nom)).trimmed(); };
        fiche.indicatif = valeur("CALL").toUpper();
        const QString dateAdif = valeur("QSO_DATE");
        const QString heureAdif = valeur("TIME_ON");
        fiche.date = ImportAdif::dateDuLog(dateAdif);
        fiche.heure = ImportAdif::heureDuLog(heureAdif);
        const QString bande = valeur("BAND");
        fiche.bande = bande.isEmpty() ? ImportAdif::bandeDeFrequence(valeur("FREQ"))
                                      : ImportAdif::bandeDuLog(bande);
        const QString sigInfo = valeur("SIG_INFO").toUpper();
        const QString sig = valeur("SIG").toUpper();
        if (ImportAdif::estReference(sigInfo))
            fiche.reference = sigInfo;
        else if (ImportAdif::estReference(sig))
            fiche.reference = sig;

        if (!recu(e)) {
            fiche.sort = Sort::SansQsl;
        } else if (!e.complet || fiche.indicatif.isEmpty() || fiche.date.isEmpty() ||
                   fiche.heure.isEmpty() || fiche.bande.isEmpty()) {
            fiche.sort = Sort::SansQso;
        } else {
            const QDate jour = QDate::fromString(dateAdif, u"yyyyMMdd");
            const qint64 instant =
                minutes(jour, heureAdif.left(2).toInt(), heureAdif.mid(2, 2).toInt());
            for (int i = 0; i < lignesLog.size(); ++i) {
                const QString& ligne = lignesLog[i];
                if (!moments[i] || qAbs(*moments[i] - instant) > EcartMinutes ||
                    champ(ligne, LigneQso::Indicatif).trimmed() != fiche.indicatif ||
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
                if (champ(lignesLog[i], LigneQso::Qsl) == u"*" || confirmesIci.contains(i)) {
                    fiche.sort = Sort::DejaConfirme;
                } else {
                    fiche.sort = Sort::Confirme;
                    confirmesIci.insert(i);
                }
            }
        }
        ++apercu.comptes[static_cast<int>(fiche.sort)];
        apercu.fiches.append(std::move(fiche));
    }
    return apercu;
}

Confirmation confirme(const QString& cheminLog,
                      const QList<LectureAdif::Enregistrement>& enregistrements)
{
    Journal journal;
    journal.ouvre(cheminLog);
    return confirme(journal, enregistrements);
}

Confirmation confirme(Journal& journal, const QList<LectureAdif::Enregistrement>& enregistrements)
{
    Confirmation confirmation;
    Sauvegardes::Changement changement{Sauvegardes::Changement::Genre::Confirmations, {}, 0};
    const auto marque = [&](QStringList& lignes) {
        const Apercu apercu = prepare(enregistrements, lignes);
        for (const Fiche& fiche : apercu.fiches) {
            if (fiche.sort != Sort::Confirme)
                continue;
            QString& ligne = lignes[fiche.lignes.first() - 1];
            ligne = confirmee(ligne);
            ++confirmation.confirmes;
        }
        changement.nombre = confirmation.confirmes;
        confirmation.rien = confirmation.confirmes == 0;
        return !confirmation.rien;
    };
    confirmation.ecrit = journal.reecrit(NomTemporaire, marque, changement);
    if (!confirmation.ecrit.ok())
        confirmation.confirmes = 0;
    return confirmation;
}

namespace Textes {

QString titre(const QString& langue)
{
    return traduit(langue, {"Importer des confirmations (ADIF)", "Importare conferme (ADIF)",
                            "Importar confirmaciones (ADIF)"});
}

QString sort(const QString& langue, const Fiche& fiche)
{
    switch (fiche.sort) {
    case Sort::Confirme:
        return traduit(langue, {"confirmé", "confermato", "confirmado"});
    case Sort::DejaConfirme:
        return traduit(langue, {"déjà confirmé", "già confermato", "ya confirmado"});
    case Sort::SansQso:
        return traduit(langue, {"sans QSO correspondant", "nessun QSO corrispondente",
                                "sin QSO correspondiente"});
    case Sort::Ambigu: {
        QStringList numeros;
        for (int n : fiche.lignes)
            numeros.append(QString::number(n));
        return traduit(langue, {"ambigu : QSO %1", "ambiguo: QSO %1", "ambiguo: QSO %1"},
                       numeros.join(QStringLiteral(", ")));
    }
    case Sort::SansQsl:
        return traduit(langue, {"pas de QSL reçue", "nessuna QSL ricevuta", "sin QSL recibida"});
    }
    return {};
}

QString comptes(const QString& langue, const Apercu& apercu)
{
    const Traduction modele{
        "%1 confirmés   %2 déjà confirmés   %3 sans QSO correspondant   %4 ambigus   "
        "%5 sans QSL reçue",
        "%1 confermati   %2 già confermati   %3 senza QSO corrispondente   %4 ambigui   "
        "%5 senza QSL ricevuta",
        "%1 confirmados   %2 ya confirmados   %3 sin QSO correspondiente   %4 ambiguos   "
        "%5 sin QSL recibida"};
    return traduitArgParArg(langue, modele, apercu.compte(Sort::Confirme),
                            apercu.compte(Sort::DejaConfirme), apercu.compte(Sort::SansQso),
                            apercu.compte(Sort::Ambigu), apercu.compte(Sort::SansQsl));
}

namespace {
// Number, callsign, reference, date, time, band: then the fate.
constexpr int kLargeurs[] = {5, 12, 6, 8, 5, 7};
constexpr int kColonnes = int(std::size(kLargeurs));
} // namespace

QString entete(const QString& langue)
{
    const Traduction titres[] = {
        {"N°", "N°", "N°"},
        {"Indicatif", "Nominativo", "Indicativo"},
        {"Ref", "Rif", "Ref"},
        {"Date", "Data", "Fecha"},
        {"Heure", "Ora", "Hora"},
        {"Bande", "Banda", "Banda"},
        {"Sort", "Esito", "Resultado"},
    };
    if (!langueConnue(langue))
        return {};
    QString textes[kColonnes];
    for (int i = 0; i < kColonnes; ++i)
        textes[i] = traduit(langue, titres[i]);
    return ImportAdif::Textes::rangee(textes, kLargeurs, traduit(langue, titres[kColonnes]));
}

QString ligne(const QString& langue, const Fiche& fiche)
{
    if (!langueConnue(langue))
        return {};
    const QString champs[] = {QString::number(fiche.numero).rightJustified(kLargeurs[0]),
                              fiche.indicatif,
                              fiche.reference,
                              fiche.date,
                              fiche.heure,
                              fiche.bande};
    return ImportAdif::Textes::rangee(champs, kLargeurs, sort(langue, fiche));
}

QString boutonConfirmer(const QString& langue, int nombre)
{
    return traduit(langue, {"Confirmer %1 QSO", "Confermare %1 QSO", "Confirmar %1 QSO"}, nombre);
}

QString confirmes(const QString& langue, int nombre)
{
    return traduit(langue, {"%1 QSO confirmés.", "%1 QSO confermati.", "%1 QSO confirmados."},
                   nombre);
}

QString rienAConfirmer(const QString& langue)
{
    return traduit(langue, {"Aucun QSO à confirmer.", "Nessun QSO da confermare.",
                            "Ningún QSO para confirmar."});
}

} // namespace Textes

} // namespace Confirmations
