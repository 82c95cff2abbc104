#include "core/log/ImportAdif.h"

#include "core/log/Bandes.h"
#include "core/log/PlaceChronologique.h"
#include "core/log/Prenoms.h"
#include "core/log/Verifications.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>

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

} // namespace

QString dateDuLog(QStringView adif)
{
    if (adif.size() != 8 || !chiffres(adif))
        return {};
    const auto nombre = [adif](qsizetype debut, qsizetype n) {
        int valeur = 0;
        for (qsizetype i = debut; i < debut + n; ++i)
            valeur = valeur * 10 + (adif[i].unicode() - u'0');
        return valeur;
    };
    const int annee = nombre(0, 4);
    const int mois = nombre(4, 2);
    const int jour = nombre(6, 2);
    if (annee < 1950 || annee > 2049 || mois < 1 || mois > 12 || jour < 1)
        return {};
    static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    if (jour > kJours[mois - 1] + (mois == 2 && bissextile ? 1 : 0))
        return {};
    // Written by hand: going through QDate's text formatting costs more than the whole record.
    const char16_t texte[8] = {adif[6].unicode(), adif[7].unicode(), u'/', adif[4].unicode(),
                               adif[5].unicode(), u'/', adif[2].unicode(), adif[3].unicode()};
    return QString(reinterpret_cast<const QChar*>(texte), 8);
}

QString heureDuLog(QStringView adif)
{
    if ((adif.size() != 4 && adif.size() != 6) || !chiffres(adif))
        return {};
    const auto nombre = [adif](qsizetype debut) {
        return (adif[debut].unicode() - u'0') * 10 + (adif[debut + 1].unicode() - u'0');
    };
    if (nombre(0) > 23 || nombre(2) > 59 || (adif.size() == 6 && nombre(4) > 59))
        return {};
    const char16_t texte[5] = {adif[0].unicode(), adif[1].unicode(), u':', adif[2].unicode(),
                               adif[3].unicode()};
    return QString(reinterpret_cast<const QChar*>(texte), 5);
}

namespace {

// Text Windows-1252 holds as it is, one byte a character: Latin-1 outside the C1 controls.
// Nearly every field is such text, and needs no round trip through the converter.
bool tenu(QStringView texte)
{
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        if ((u >= 0x80 && u < 0xA0) || u > 0xFF)
            return false;
    }
    return true;
}

// What LigneQso::commeEcrit gives, without a copy for text that is already so.
QString commeEcrit(const QString& texte)
{
    return tenu(texte) ? texte : LigneQso::commeEcrit(texte);
}

QString prenomEcrit(const QString& prenom)
{
    return commeEcrit(prenom.toUpper());
}

qsizetype largeur(QStringView texte)
{
    return tenu(texte) ? texte.size() : TextFile::encode(texte).size();
}

// The log line of a QSO as LigneQso::construit writes it, built in one text.
QString ligneDuLog(const LigneQso::Qso& q)
{
    using namespace LigneQso;
    const QString nomEglise =
        commeEcrit(QStringView(q.nomEglise).trimmed().left(colonnesFichier(NomEglise).largeur)
                       .toString()
                       .toUpper());
    const std::array<QString, NombreChamps - 1> champs{
        commeEcrit(q.indicatif), commeEcrit(q.departement), prenomEcrit(q.prenom),
        commeEcrit(q.reference), commeEcrit(q.date),        commeEcrit(q.heure),
        commeEcrit(q.mode),      commeEcrit(q.bande),       commeEcrit(q.rstRecu),
        commeEcrit(q.rstEnvoye), nomEglise};
    QString ligne(Longueur, u' ');
    QChar* sortie = ligne.data();
    for (int c = 0; c < Qsl; ++c) {
        const Colonnes colonnes = colonnesFichier(Champ(c));
        const QString& texte = champs[std::size_t(c)];
        std::copy_n(texte.constData(), std::min<qsizetype>(texte.size(), colonnes.largeur),
                    sortie + colonnes.debut);
    }
    sortie[colonnesFichier(Qsl).debut] = q.qsl ? u'*' : u' ';
    return ligne;
}

QString cleQso(QStringView indicatif, QStringView date, QStringView heure, QStringView bande)
{
    QString cle = indicatif.trimmed().toString();
    for (QStringView partie : {date, heure, bande.trimmed()}) {
        cle += u'\x1f';
        cle += partie;
    }
    return cle;
}

QString cleEglise(QStringView reference, QStringView bande)
{
    QString cle = reference.toString();
    cle += u'\x1f';
    cle += bande.trimmed();
    return cle;
}

void ecarte(Fiche& fiche, Raison raison, const QString& detail = {})
{
    fiche.sort = Sort::Ecarte;
    fiche.raison = raison;
    fiche.detail = detail;
}

// The fields read, as the reader keys them: texts made once, not at every lookup.
namespace Noms {
const QString Call = QStringLiteral("CALL");
const QString QsoDate = QStringLiteral("QSO_DATE");
const QString TimeOn = QStringLiteral("TIME_ON");
const QString Mode = QStringLiteral("MODE");
const QString Band = QStringLiteral("BAND");
const QString Freq = QStringLiteral("FREQ");
const QString Sig = QStringLiteral("SIG");
const QString SigInfo = QStringLiteral("SIG_INFO");
const QString State = QStringLiteral("STATE");
const QString Name = QStringLiteral("NAME");
const QString RstRcvd = QStringLiteral("RST_RCVD");
const QString RstSent = QStringLiteral("RST_SENT");
const QString QslRcvd = QStringLiteral("QSL_RCVD");
} // namespace Noms

// Reads one record into a QSO, or tells why it cannot be one.
Fiche convertit(const LectureAdif::Enregistrement& e, int numero,
                const ListeReferences::Index& references)
{
    Fiche fiche;
    fiche.numero = numero;
    LigneQso::Qso& q = fiche.qso;
    const auto valeur = [&](const QString& nom) { return e.valeur(nom).trimmed(); };
    q.indicatif = commeEcrit(valeur(Noms::Call).toUpper());
    q.date = valeur(Noms::QsoDate);
    q.heure = valeur(Noms::TimeOn);
    q.mode = valeur(Noms::Mode).toUpper();
    q.bande = valeur(Noms::Band);

    const QString sigInfo = valeur(Noms::SigInfo).toUpper();
    const QString sig = valeur(Noms::Sig).toUpper();
    QString nomDuRecord;
    if (estReference(sigInfo)) {
        q.reference = sigInfo;
    } else if (estReference(sig)) {
        q.reference = sig;
        nomDuRecord = valeur(Noms::SigInfo);
    }

    if (!e.complet) {
        ecarte(fiche, Raison::Incomplet);
        return fiche;
    }
    if (q.indicatif.isEmpty()) {
        ecarte(fiche, Raison::SansIndicatif);
        return fiche;
    }
    if (q.reference.isEmpty()) {
        ecarte(fiche, Raison::SansReference);
        return fiche;
    }
    if (q.mode == u"USB" || q.mode == u"LSB")
        q.mode = QStringLiteral("SSB");
    if (q.mode != u"CW" && q.mode != u"SSB" && q.mode != u"FM") {
        ecarte(fiche, Raison::AutreMode, q.mode);
        return fiche;
    }
    const QString bande =
        q.bande.isEmpty() ? bandeDeFrequence(valeur(Noms::Freq)) : bandeDuLog(q.bande);
    if (bande.isEmpty()) {
        ecarte(fiche, Raison::BandeInconnue, q.bande.isEmpty() ? valeur(Noms::Freq) : q.bande);
        return fiche;
    }
    q.bande = bande;
    const QString date = dateDuLog(q.date);
    if (date.isEmpty()) {
        ecarte(fiche, Raison::DateInvalide, q.date);
        return fiche;
    }
    q.date = date;
    const QString heure = heureDuLog(q.heure);
    if (heure.isEmpty()) {
        ecarte(fiche, Raison::HeureInvalide, q.heure);
        return fiche;
    }
    q.heure = heure;

    // The departement is lower-cased as the entry does.
    q.departement = commeEcrit(valeur(Noms::State).toLower());
    q.prenom = prenomEcrit(valeur(Noms::Name));
    const QString defaut = LigneQso::reportParDefaut(q.mode);
    q.rstRecu = commeEcrit(valeur(Noms::RstRcvd));
    q.rstEnvoye = commeEcrit(valeur(Noms::RstSent));
    if (q.rstRecu.isEmpty())
        q.rstRecu = defaut;
    if (q.rstEnvoye.isEmpty())
        q.rstEnvoye = defaut;
    const std::pair<const char*, qsizetype> longueurs[] = {
        {"CALL", largeur(q.indicatif) - 12},    {"STATE", largeur(q.departement) - 2},
        {"NAME", largeur(q.prenom) - 15},       {"RST_RCVD", largeur(q.rstRecu) - 3},
        {"RST_SENT", largeur(q.rstEnvoye) - 3},
    };
    for (const auto& [nom, deTrop] : longueurs) {
        if (deTrop > 0) {
            ecarte(fiche, Raison::ChampTropLong, QLatin1String(nom));
            return fiche;
        }
    }
    for (const QString* report : {&q.rstRecu, &q.rstEnvoye}) {
        if (Verifications::report(*report)) {
            ecarte(fiche, Raison::ReportInvalide, *report);
            return fiche;
        }
    }

    const std::optional<QStringView> nomListe = references.nom(q.reference);
    q.nomEglise = nomListe && !nomListe->isEmpty() ? nomListe->toString() : nomDuRecord;
    q.qsl = valeur(Noms::QslRcvd).compare(u"Y", Qt::CaseInsensitive) == 0;

    // Every check the entry makes before writing is met by now (callsign, first name and
    // departement within their columns, a reference, a real date and time, a known mode and
    // band, reports the entry accepts): the line will be exactly its 106 columns.
    // The line is built once the first name is known, for a QSO that is imported.
    fiche.sort = Sort::AImporter;
    return fiche;
}

} // namespace

QString bandeDuLog(const QString& bandeAdif)
{
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (bandeAdif.size() == b.adif.size() &&
            bandeAdif.compare(b.adif, Qt::CaseInsensitive) == 0)
            return b.log;
    }
    return {};
}

QString bandeDeFrequence(const QString& frequence)
{
    bool ok = false;
    const double mhz = frequence.toDouble(&ok);
    if (!ok)
        return {};
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (mhz >= b.basse && mhz <= b.haute)
            return b.log;
    }
    return {};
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

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
               const QStringList& lignesLog, const ListeReferences::Index& references,
               const QHash<QString, Prenoms::Souvenir>& souvenirs)
{
    using LigneQso::champ;
    QSet<QString> qsos;
    QSet<QString> eglises;
    qsos.reserve(lignesLog.size() + enregistrements.size());
    eglises.reserve(lignesLog.size() + enregistrements.size());
    for (const QString& ligne : lignesLog) {
        qsos.insert(cleQso(champ(ligne, LigneQso::Indicatif), champ(ligne, LigneQso::Date),
                           champ(ligne, LigneQso::Heure), champ(ligne, LigneQso::Bande)));
        eglises.insert(cleEglise(champ(ligne, LigneQso::Reference), champ(ligne, LigneQso::Bande)));
    }
    // First names given by earlier records of the file, before those of the file on disk.
    QHash<QString, QString> prenomsDuFichier;

    Apercu apercu;
    apercu.fiches.reserve(enregistrements.size());
    int numero = 0;
    for (const LectureAdif::Enregistrement& e : enregistrements) {
        Fiche fiche = convertit(e, ++numero, references);
        if (fiche.sort == Sort::AImporter) {
            LigneQso::Qso& q = fiche.qso;
            const QString cle = cleQso(q.indicatif, q.date, q.heure, q.bande);
            const QString eglise = cleEglise(q.reference, q.bande);
            if (qsos.contains(cle)) {
                fiche.sort = Sort::DejaDansLeLog;
            } else if (eglises.contains(eglise)) {
                fiche.sort = Sort::EgliseDejaContactee;
            } else {
                qsos.insert(cle);
                eglises.insert(eglise);
                if (!q.prenom.isEmpty()) {
                    prenomsDuFichier.insert(q.indicatif, q.prenom);
                } else if (const auto p = prenomsDuFichier.constFind(q.indicatif);
                           p != prenomsDuFichier.cend()) {
                    q.prenom = *p;
                } else if (const auto s = souvenirs.constFind(q.indicatif); s != souvenirs.cend()) {
                    q.prenom = prenomEcrit(s->prenom.left(15));
                }
                fiche.ligne = ligneDuLog(q);
            }
            if (fiche.sort != Sort::AImporter)
                fiche.ligne.clear();
        }
        ++apercu.comptes[static_cast<int>(fiche.sort)];
        apercu.fiches.append(std::move(fiche));
    }
    return apercu;
}

} // namespace

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
               const QStringList& lignesLog, const ListeReferences::Index& references,
               QStringView prenoms)
{
    return prepare(enregistrements, lignesLog, references, Prenoms::indexe(prenoms));
}

Import importe(const QString& repertoire, const QString& cheminLog,
               const QList<LectureAdif::Enregistrement>& enregistrements,
               const ListeReferences::Index& references)
{
    Journal journal;
    journal.ouvre(cheminLog);
    return importe(repertoire, journal, enregistrements, references);
}

Import importe(const QString& repertoire, Journal& journal,
               const QList<LectureAdif::Enregistrement>& enregistrements,
               const ListeReferences::Index& references)
{
    Import import;
    const TextFile::ReadTextResult fichierPrenoms = TextFile::readText(Prenoms::chemin(repertoire));
    const QHash<QString, Prenoms::Souvenir> souvenirs =
        Prenoms::indexe(fichierPrenoms.ok() ? fichierPrenoms.text : QString());

    Apercu apercu;
    Sauvegardes::Changement changement{Sauvegardes::Changement::Genre::Import, {}, 0};
    const auto place = [&](QStringList& lignes) {
        apercu = prepare(enregistrements, lignes, references, souvenirs);
        const QStringList nouvelles = apercu.lignesAImporter();
        if (lignes.size() + nouvelles.size() > qsizetype(LigneQso::NumeroMax)) {
            import.tropLong = true;
            return false;
        }
        PlaceChronologique::insere(lignes, nouvelles);
        import.importes = int(nouvelles.size());
        changement.nombre = import.importes;
        return true;
    };
    import.ecrit = journal.reecrit(EcrituresLog::TemporaireChronologique, place, changement);
    if (!import.ecrit.ok()) {
        import.importes = 0;
        return import;
    }

    // Each imported callsign's line, keeping what the record does not give.
    QHash<QString, QString> departements;
    QStringList lignesPrenoms;
    for (const Fiche& fiche : apercu.fiches) {
        if (fiche.sort != Sort::AImporter)
            continue;
        const LigneQso::Qso& q = fiche.qso;
        QString departement = q.departement;
        if (departement.isEmpty()) {
            if (const auto d = departements.constFind(q.indicatif); d != departements.cend())
                departement = *d;
            else if (const auto s = souvenirs.constFind(q.indicatif); s != souvenirs.cend())
                departement = s->departement.trimmed();
        }
        departements.insert(q.indicatif, departement);
        lignesPrenoms.append(Prenoms::Ligne_Prenom(q.indicatif, departement, q.prenom));
    }
    if (!lignesPrenoms.isEmpty())
        import.prenoms = Prenoms::Memorise_Prenoms(repertoire, lignesPrenoms).resultat;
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

QString enteteColonnes(const QString& langue, std::span<const Traduction> titres,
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
