/*
 * Turns the log's lines into an ADIF file of tagged fields. The exporte that takes a folder opens
 * a journal and hands it to the one that takes a journal; that one refuses a target that is the
 * log itself and a log that could not be read, then sends the header and the records through an
 * atomic rewrite. record and entete build their fields with ajouteChamp, so the length rule stands
 * in one place, and dates, times and bands come from ExportAdif.
 */
#include "core/reports/ExportLogiciels.h"

#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "core/reports/ExportAdif.h"
#include "core/reports/TextesRapports.h"
#include "core/station/Indicatif.h"

#include <QDir>
#include <QFileInfo>

namespace ExportLogiciels {

namespace {

// "<NAME:bytes>value", after a blank unless it opens the record; nothing for an empty value.
void ajouteChamp(QByteArray& record, const char* nom, QStringView valeur)
{
    // dateAdif, heureAdif and bande return empty text for what they cannot read, so such a field
    // drops out here rather than going out with length 0.
    if (valeur.isEmpty())
        return;
    // Encoded before it is measured, because the length counts bytes of the file, not characters:
    // "59" under RST_SENT gives "<RST_SENT:2>59".
    const QByteArray octets = TextFile::encode(valeur);
    if (!record.isEmpty())
        record += ' ';
    record += '<';
    record += nom;
    record += ':';
    record += QByteArray::number(octets.size());
    record += '>';
    record += octets;
}

} // namespace

QString nomFichier(const QString& indicatifStation, const QDate& jour)
{
    return indicatifStation + QStringLiteral("_TKVL_") + jour.toString(u"yyyy-MM-dd") +
           QStringLiteral(".adi");
}

std::optional<QByteArray> record(QStringView ligne, const QString& indicatif)
{
    if (ligne.trimmed().isEmpty())
        return std::nullopt;
    using namespace LigneQso;
    // Trimming turns a field of blanks only into an empty one, which ajouteChamp then leaves out.
    const auto rogne = [ligne](Champ c) { return champ(ligne, c).trimmed(); };
    QByteArray record;
    record.reserve(256);
    ajouteChamp(record, "CALL", rogne(LigneQso::Indicatif));
    ajouteChamp(record, "QSO_DATE", ExportAdif::dateAdif(rogne(Date)));
    ajouteChamp(record, "TIME_ON", ExportAdif::heureAdif(rogne(Heure)));
    ajouteChamp(record, "BAND", ExportAdif::bande(rogne(Bande)));
    ajouteChamp(record, "MODE", rogne(Mode));
    ajouteChamp(record, "RST_SENT", rogne(RstEnvoye));
    ajouteChamp(record, "RST_RCVD", rogne(RstRecu));
    ajouteChamp(record, "NAME", rogne(Prenom));
    // The entry keeps departements in small letters ("2a"); other programs write "2A".
    ajouteChamp(record, "STATE", rogne(Departement).toString().toUpper());
    // Compared untrimmed: a field that is exactly "*" gives Y and anything else N, so no record
    // lacks QSL_RCVD.
    ajouteChamp(record, "QSL_RCVD", champ(ligne, Qsl) == u"*" ? u"Y" : u"N");
    ajouteChamp(record, "SIG", u"TKVL");
    ajouteChamp(record, "SIG_INFO", rogne(Reference));
    ajouteChamp(record, "COMMENT", rogne(NomEglise));
    ajouteChamp(record, "STATION_CALLSIGN", indicatif);
    record += "<eor>";
    return record;
}

QByteArray entete(Langues::Langue langue, const QString& indicatif, const QString& version,
                  const QDateTime& creation)
{
    // The award's export says the same of the file in its first line.
    QByteArray texte =
        TextFile::encode(ExportAdif::entete(langue, indicatif, version).constFirst());
    texte += "\r\n";
    // Built apart from texte, since ajouteChamp puts a blank before a field when its buffer is not
    // empty and the field line would then start with one.
    QByteArray champs;
    ajouteChamp(champs, "ADIF_VER", u"3.1.4");
    ajouteChamp(champs, "PROGRAMID", u"ZEP_TKVL");
    ajouteChamp(champs, "PROGRAMVERSION", version.trimmed());
    // At two hours ahead of UTC, 01:30 goes out as 233000 of the day before.
    ajouteChamp(champs, "CREATED_TIMESTAMP", creation.toUTC().toString(u"yyyyMMdd HHmmss"));
    return texte + champs + "\r\n<eoh>\r\n";
}

Resultat exporte(const QString& repertoire, const QString& indicatifStation, const QString& fichier,
                 Langues::Langue langue, const QString& version, const QDateTime& creation)
{
    Journal journal;
    journal.ouvre(FichierLog::chemin(repertoire, indicatifStation));
    return exporte(journal, indicatifStation, fichier, langue, version, creation);
}

Resultat exporte(const Journal& journal, const QString& indicatifStation, const QString& fichier,
                 Langues::Langue langue, const QString& version, const QDateTime& creation)
{
    const QString affiche = QDir::toNativeSeparators(fichier);
    const QString& cheminLog = journal.chemin();
    // The canonical path is empty for a file that does not exist yet, hence the isEmpty test:
    // without it a new target and a missing log would compare equal. This has to come before the
    // rewrite, which would replace the log.
    const QString canonique = QFileInfo(fichier).canonicalFilePath();
    if (!canonique.isEmpty() && canonique == QFileInfo(cheminLog).canonicalFilePath()) {
        const QString raison = traduit(langue, TextesRapports::EstLeLogDeLaStation);
        return {false, 0,
                TextesFichiers::ecritureImpossible(langue, TextesRapports::EcritureImpossible,
                                                   affiche, raison)};
    }
    if (journal.erreur() != TextFile::FileError::None)
        return {false, 0,
                TextesRapports::logIllisible(langue, QFileInfo(cheminLog).fileName(),
                                             journal.erreur())};

    const QString indicatif = Indicatif::pourAffichage(indicatifStation);
    int nombre = 0;
    TextFile::AtomicRewrite ecrit(fichier, fichier + QStringLiteral(".tmp"));
    // When open fails the block is skipped, and the failure is reported from commit's result
    // below.
    if (ecrit.open()) {
        // Records go to the writer in blocks: the file is never held whole in memory.
        constexpr qsizetype kBloc = qsizetype(64) * 1024;
        QByteArray bloc = entete(langue, indicatif, version, creation);
        // A block passes kBloc by one record at most before it is sent; the extra 1024 bytes take
        // that record without a new allocation.
        bloc.reserve(kBloc + 1024);
        for (const QString& ligne : journal.lignes()) {
            const std::optional<QByteArray> r = record(ligne, indicatif);
            if (!r)
                continue;
            ++nombre;
            bloc += *r;
            bloc += "\r\n";
            if (bloc.size() >= kBloc) {
                ecrit.writeBytes(bloc);
                // Unlike clear, resize(0) keeps the reserved memory for the next block.
                bloc.resize(0);
            }
        }
        // Sends what is left under kBloc; for an empty log that is the header alone, and the
        // export succeeds with 0 QSOs.
        ecrit.writeBytes(bloc);
    }
    const TextFile::WriteResult resultat = ecrit.commit();
    if (!resultat.ok())
        return {false, 0,
                TextesFichiers::ecritureImpossible(langue, TextesRapports::EcritureImpossible,
                                                   affiche, resultat)};

    return {true, nombre, traduitArgParArg(langue, TextesRapports::QsoExportes, nombre, affiche)};
}

} // namespace ExportLogiciels
