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
    const QDate date(adif.left(4).toInt(), adif.mid(4, 2).toInt(), adif.mid(6, 2).toInt());
    if (!date.isValid() || date.year() < 1950 || date.year() > 2049)
        return {};
    return date.toString(u"dd/MM/yy");
}

QString heureDuLog(QStringView adif)
{
    if ((adif.size() != 4 && adif.size() != 6) || !chiffres(adif))
        return {};
    if (adif.left(2).toInt() > 23 || adif.mid(2, 2).toInt() > 59 ||
        (adif.size() == 6 && adif.mid(4, 2).toInt() > 59))
        return {};
    QString texte = adif.left(2).toString();
    texte += u':';
    texte += adif.mid(2, 2);
    return texte;
}

namespace {

qsizetype largeur(QStringView texte)
{
    return TextFile::encode(texte).size();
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

// Reads one record into a QSO, or tells why it cannot be one.
Fiche convertit(const LectureAdif::Enregistrement& e, int numero,
                const ListeReferences::Index& references)
{
    Fiche fiche;
    fiche.numero = numero;
    LigneQso::Qso& q = fiche.qso;
    const auto valeur = [&](const char* nom) { return e.valeur(QLatin1String(nom)).trimmed(); };
    q.indicatif = LigneQso::commeEcrit(valeur("CALL").toUpper());
    q.date = valeur("QSO_DATE");
    q.heure = valeur("TIME_ON");
    q.mode = valeur("MODE").toUpper();
    q.bande = valeur("BAND");

    const QString sigInfo = valeur("SIG_INFO").toUpper();
    const QString sig = valeur("SIG").toUpper();
    QString nomDuRecord;
    if (estReference(sigInfo)) {
        q.reference = sigInfo;
    } else if (estReference(sig)) {
        q.reference = sig;
        nomDuRecord = valeur("SIG_INFO");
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
        q.bande.isEmpty() ? bandeDeFrequence(valeur("FREQ")) : bandeDuLog(q.bande);
    if (bande.isEmpty()) {
        ecarte(fiche, Raison::BandeInconnue, q.bande.isEmpty() ? valeur("FREQ") : q.bande);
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
    q.departement = LigneQso::commeEcrit(valeur("STATE").toLower());
    q.prenom = LigneQso::prenomEcrit(valeur("NAME"));
    const QString defaut = LigneQso::reportParDefaut(q.mode);
    q.rstRecu = LigneQso::commeEcrit(valeur("RST_RCVD"));
    q.rstEnvoye = LigneQso::commeEcrit(valeur("RST_SENT"));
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
    q.qsl = valeur("QSL_RCVD").compare(u"Y", Qt::CaseInsensitive) == 0;

    // What the entry checks before writing; the line is then exactly its 106 columns.
    if (const auto refus = Verifications::qso(q)) {
        ecarte(fiche, Raison::ChampTropLong);
        return fiche;
    }
    fiche.ligne = LigneQso::construit(q);
    Q_ASSERT(TextFile::encode(fiche.ligne).size() == LigneQso::Longueur);
    fiche.sort = Sort::AImporter;
    return fiche;
}

} // namespace

QString bandeDuLog(const QString& bandeAdif)
{
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (bandeAdif.compare(b.adif, Qt::CaseInsensitive) == 0)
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

Apercu prepare(const QList<LectureAdif::Enregistrement>& enregistrements,
               const QStringList& lignesLog, const ListeReferences::Index& references,
               QStringView prenoms)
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
    const QHash<QString, Prenoms::Souvenir> souvenirs = Prenoms::indexe(prenoms);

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
                    q.prenom = LigneQso::prenomEcrit(s->prenom.left(15));
                }
                fiche.ligne = LigneQso::construit(q);
            }
            if (fiche.sort != Sort::AImporter)
                fiche.ligne.clear();
        }
        ++apercu.comptes[static_cast<int>(fiche.sort)];
        apercu.fiches.append(std::move(fiche));
    }
    return apercu;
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
    const QString prenoms = fichierPrenoms.ok() ? fichierPrenoms.text : QString();

    Apercu apercu;
    Sauvegardes::Changement changement{Sauvegardes::Changement::Genre::Import, {}, 0};
    const auto place = [&](QStringList& lignes) {
        apercu = prepare(enregistrements, lignes, references, prenoms);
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
    const QHash<QString, Prenoms::Souvenir> souvenirs = Prenoms::indexe(prenoms);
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
