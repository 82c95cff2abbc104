// The ADIF export for other logging programs: the file against a golden one, records of lines
// that are short or hold no date, the way back through the program's own import, and the
// failures that leave the older file alone.

#include "core/log/ImportAdif.h"
#include "core/log/LectureAdif.h"
#include "core/log/LigneQso.h"
#include "core/platform/TextFile.h"
#include "core/reports/ExportLogiciels.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>
#include <QTimeZone>

namespace {

// 12:00 UTC, given as the local time of a station two hours east.
const QDateTime kCreation(QDate(2024, 6, 1), QTime(14, 0), QTimeZone(7200));

ExportLogiciels::Resultat exporte(const Environnement& env, const QString& nom,
                                  Langues::Langue langue = Langues::Francais)
{
    return ExportLogiciels::exporte(env.repertoire(), "F_ABC", env.repertoire() + u'/' + nom,
                                    langue, " 1.0.4", kCreation);
}

} // namespace

class TstExportLogiciels : public QObject
{
    Q_OBJECT

private slots:
    // A French station with its departement, a foreign one without, QSLs received or not, an
    // empty first name, accented names, a blank line, and a station callsign with "/".
    void exportMatchesGoldenFileAndReplacesTheOldOne()
    {
        Environnement env;
        env.ecris("F_ABC_TKVL.log", lisDonnee("adif_logiciels.log"));
        env.ecris("autre.adi", "an older file, longer than nothing\r\n");

        const ExportLogiciels::Resultat resultat = exporte(env, "autre.adi");
        QVERIFY2(resultat.ok, qPrintable(resultat.message));
        QCOMPARE(resultat.nombre, 4);
        QCOMPARE(resultat.message, u"4 QSO exportés dans le fichier :\r\n"_qs +
                                       QDir::toNativeSeparators(env.repertoire() + "/autre.adi"));
        QCOMPARE(env.lis("autre.adi"), lisDonnee("adif_logiciels.adi"));
        QStringList fichiers = QDir(env.repertoire()).entryList(QDir::Files);
        fichiers.sort();
        QCOMPARE(fichiers, QStringList({"F_ABC_TKVL.log", "autre.adi"}));
    }

    void record_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QByteArray>("record");
        const QString debut = "F6ABC        75 JEAN            RZ3274 ";
        const QByteArray fin = "<SIG:4>TKVL <SIG_INFO:6>RZ3274 ";
        QTest::newRow("line ends inside the date")
            << debut + "14/0"
            << "<CALL:5>F6ABC <NAME:4>JEAN <STATE:2>75 <QSL_RCVD:1>N " + fin +
                   "<STATION_CALLSIGN:5>F/ABC<eor>";
        QTest::newRow("no date, no time, a band it does not know")
            << debut + "29/02/23 0a:30 CW  6 Mhz   599 599 X                              *"
            << "<CALL:5>F6ABC <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599 <NAME:4>JEAN "
               "<STATE:2>75 <QSL_RCVD:1>Y " +
                   fin + "<COMMENT:1>X <STATION_CALLSIGN:5>F/ABC<eor>";
    }

    void record()
    {
        QFETCH(QString, ligne);
        QFETCH(QByteArray, record);
        QCOMPARE(ExportLogiciels::record(ligne, "F/ABC"), record);
        QCOMPARE(ExportLogiciels::record(QString(106, u' '), "F/ABC"), std::nullopt);
    }

    // Every QSO comes back as already in the log, with what the log says of it.
    void importFindsEveryQsoAlreadyInTheLog()
    {
        Environnement env;
        env.ecris("F_ABC_TKVL.log", lisDonnee("adif_logiciels.log"));
        QVERIFY(exporte(env, "F_ABC_TKVL_2024-06-01.adi").ok);

        const LectureAdif::Lecture lecture = LectureAdif::lis(env.lis("F_ABC_TKVL_2024-06-01.adi"));
        const QStringList log = TextFile::splitLines(TextFile::decode(env.lis("F_ABC_TKVL.log")));
        const ImportAdif::Apercu apercu = ImportAdif::prepare(
            lecture.enregistrements, TableEglises(log), ListeReferences::Index{}, u"");
        QCOMPARE(apercu.fiches.size(), 4);
        QCOMPARE(apercu.compte(ImportAdif::Sort::DejaDansLeLog), 4);

        QStringList qsos = log;
        qsos.removeAll(QString());
        for (int i = 0; i < qsos.size(); ++i) {
            const LigneQso::Qso q = apercu.fiches[i].qso();
            QStringList champs;
            for (int c = 0; c < LigneQso::NomEglise; ++c)
                champs.append(LigneQso::champ(qsos[i], LigneQso::Champ(c)).trimmed().toString());
            QCOMPARE(QStringList({q.indicatif, q.departement, q.prenom, q.reference, q.date,
                                  q.heure, q.mode, q.bande, q.rstRecu, q.rstEnvoye}),
                     champs);
            QCOMPARE(q.qsl, LigneQso::champ(qsos[i], LigneQso::Qsl) == u"*");
        }
    }

    void failuresAreReportedAndLeaveTheOlderFile()
    {
        Environnement env;
        env.ecris("autre.adi", "previous\r\n");

        // No log to read.
        ExportLogiciels::Resultat resultat = exporte(env, "autre.adi", Langues::Italien);
        QVERIFY(!resultat.ok);
        QCOMPARE(resultat.message, u"Il log F_ABC_TKVL.log non può essere letto (Errore N° 53)"_qs);
        QCOMPARE(env.lis("autre.adi"), "previous\r\n");

        // The log itself is never written over.
        env.ecris("F_ABC_TKVL.log", lisDonnee("adif_logiciels.log"));
        resultat = exporte(env, "F_ABC_TKVL.log", Langues::Espagnol);
        QVERIFY(!resultat.ok);
        QCOMPARE(resultat.message,
                 u"El archivo %1 no se pudo guardar : es el registro de la estación"_qs.arg(
                     QDir::toNativeSeparators(env.repertoire() + "/F_ABC_TKVL.log")));
        QCOMPARE(env.lis("F_ABC_TKVL.log"), lisDonnee("adif_logiciels.log"));

        // The file cannot be written: its temporary file's name is taken by a folder.
        QVERIFY(QDir(env.repertoire()).mkdir("autre.adi.tmp"));
        resultat = exporte(env, "autre.adi");
        QVERIFY(!resultat.ok);
        const QString debut = u"Le fichier %1 n'a pas pu être enregistré : "_qs.arg(
            QDir::toNativeSeparators(env.repertoire() + "/autre.adi"));
        QVERIFY2(resultat.message.startsWith(debut) && resultat.message.size() > debut.size(),
                 qPrintable(resultat.message));
        QCOMPARE(env.lis("autre.adi"), "previous\r\n");
    }
};

QTEST_GUILESS_MAIN(TstExportLogiciels)
#include "tst_exportlogiciels.moc"
