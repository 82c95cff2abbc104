#include "core/reports/ExportAdif.h"

#include "core/reports/TextesRapports.h"
#include "core/languages/Langue.h"
#include "core/log/Bandes.h"
#include "core/languages/TextesFichiers.h"
#include "core/log/FichierLog.h"
#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "core/log/Verifications.h"
#include "core/platform/TextFile.h"
#include "core/station/Indicatif.h"

#include <QDate>
#include <QFileInfo>
#include <array>
#include <cstdio>

namespace ExportAdif {

namespace {

void ajouteChamp(QString& record, QLatin1StringView nom, QStringView valeur, bool premier = false)
{
    if (!premier)
        record += u' ';
    record += u'<';
    record += nom;
    record += u':';
    // Values are short: their length is written without building a number text.
    char16_t chiffres[20];
    int n = 0;
    for (qsizetype reste = valeur.size(); n == 0 || reste > 0; reste /= 10)
        chiffres[n++] = char16_t(u'0' + reste % 10);
    while (n > 0)
        record += QChar(chiffres[--n]);
    record += u'>';
    record += valeur;
}

} // namespace

QString dateAdif(QStringView date)
{
    const auto jour = Verifications::dateCalendrier(date);
    if (!jour)
        return {};
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%04d%02d%02d", jour->year(), jour->month(), jour->day());
    return QString::fromLatin1(tampon);
}

QString heureAdif(QStringView heure)
{
    if (Verifications::Verifie_Heure(heure) != 0)
        return {};
    return heure.left(2).toString() + heure.mid(3, 2).toString();
}

QString bande(QStringView libelle)
{
    for (const Bandes::Bande& b : Bandes::Toutes) {
        if (libelle == b.log)
            return QString(b.adif);
    }
    return {};
}

namespace {

// Appends the record of a log line to the text; false, with nothing appended, for a blank line.
bool ajouteRecord(QString& sortie, QStringView ligne)
{
    if (ligne.trimmed().isEmpty())
        return false;
    using namespace LigneQso;
    const auto rogne = [ligne](Champ c) { return champ(ligne, c).trimmed(); };
    ajouteChamp(sortie, QLatin1StringView("CALL"), rogne(LigneQso::Indicatif), true);
    ajouteChamp(sortie, QLatin1StringView("STATE"), rogne(Departement));
    ajouteChamp(sortie, QLatin1StringView("NAME"), rogne(Prenom));
    ajouteChamp(sortie, QLatin1StringView("SIG"), rogne(Reference));
    ajouteChamp(sortie, QLatin1StringView("QSO_DATE"), dateAdif(rogne(Date)));
    ajouteChamp(sortie, QLatin1StringView("TIME_ON"), heureAdif(rogne(Heure)));
    ajouteChamp(sortie, QLatin1StringView("MODE"), rogne(Mode));
    ajouteChamp(sortie, QLatin1StringView("BAND"), bande(rogne(Bande)));
    ajouteChamp(sortie, QLatin1StringView("RST_RCVD"), rogne(RstRecu));
    ajouteChamp(sortie, QLatin1StringView("RST_SENT"), rogne(RstEnvoye));
    ajouteChamp(sortie, QLatin1StringView("SIG_INFO"), rogne(NomEglise));
    ajouteChamp(sortie, QLatin1StringView("QSL_RCVD"),
                champ(ligne, Qsl) == u"*" ? QStringView(u"Y") : QStringView(u"N"));
    sortie += QLatin1StringView("<eor>");
    return true;
}

} // namespace

std::optional<QString> ADIF_SP(QStringView ligne)
{
    QString record;
    if (!ajouteRecord(record, ligne))
        return std::nullopt;
    return record;
}

QStringList entete(const QString& langue, const QString& indicatif, const QString& version)
{
    // A language the program does not speak still gets a title, in French.
    const QString numero = version.trimmed();
    return {
        traduitOuFrancais(langue, TextesRapports::ExportAdifAvant) + indicatif +
            traduitOuFrancais(langue, TextesRapports::ExportAdifApres),
        QString(),
        QStringLiteral("ZEP_TKVL carnet de trafic du diplôme des Eglises San Ortelio"),
        QStringLiteral("<ADIF_VER:5>3.1.4 <PROGRAMID:8>ZEP_TKVL <PROGRAMVERSION:%1>%2")
            .arg(numero.size())
            .arg(numero),
        QString(),
        QStringLiteral("<eoh>"),
    };
}

QString nomFichier(const QString& indicatifStation)
{
    return indicatifStation + QStringLiteral("_TKVL.adi");
}

Resultat exporte(const QString& repertoire, const QString& indicatifStation, const QString& langue,
                 const QString& version)
{
    Journal journal;
    journal.ouvre(FichierLog::chemin(repertoire, indicatifStation));
    return exporte(journal, repertoire, indicatifStation, langue, version);
}

Resultat exporte(const Journal& journal, const QString& repertoire,
                 const QString& indicatifStation, const QString& langue, const QString& version)
{
    if (journal.erreur() != TextFile::FileError::None)
        return {false, TextesRapports::logIllisible(
                           langue, QFileInfo(journal.chemin()).fileName(), journal.erreur())};

    const QString nom = nomFichier(indicatifStation);
    const QString chemin = repertoire + u'/' + nom;
    TextFile::AtomicRewrite fichier(chemin, chemin + QStringLiteral(".tmp"));
    if (fichier.open()) {
        // Lines go to the writer in blocks of a few hundred: one encoding pass per block, and a
        // buffer that stays small enough to be reused.
        constexpr qsizetype kBloc = 64 * 1024;
        QString bloc;
        bloc.reserve(kBloc + 1024);
        const auto finLigne = [&] {
            bloc += QLatin1StringView("\r\n");
            if (bloc.size() < kBloc)
                return;
            bloc.chop(2); // the writer ends the block's last line
            fichier.writeLine(bloc);
            bloc.resize(0);
        };
        for (const QString& ligne :
             entete(langue, Indicatif::pourAffichage(indicatifStation), version)) {
            bloc += ligne;
            finLigne();
        }
        for (const QString& ligne : journal.lignes()) {
            if (ajouteRecord(bloc, ligne))
                finLigne();
        }
        if (!bloc.isEmpty()) {
            bloc.chop(2);
            fichier.writeLine(bloc);
        }
    }
    const TextFile::WriteResult ecriture = fichier.commit();
    if (!ecriture.ok)
        return {false, TextesFichiers::ecritureImpossible(
                           langue, TextesRapports::EcritureImpossible, nom, ecriture)};

    return {true, traduitSuivi(langue, TextesRapports::ExportAdifEnregistre, nom)};
}

} // namespace ExportAdif
