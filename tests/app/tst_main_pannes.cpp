// What the operator is told when the files around the log cannot be written: the file, the
// system's cause in the interface language, once where a message would come back at every key.

#include "core/log/Journal.h"
#include "core/log/LigneQso.h"
#include "support/Fenetres.h"
#include "support/Pannes.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QByteArray kLog =
    "F5AAA        75 JEAN            RZ0001 31/12/98 23:59 CW  14 Mhz  599 599 EGLISE UNE       "
    "               \r\n";

} // namespace

class TstMainPannes : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    std::unique_ptr<Main> fenetre;

    void prepare(Langues::Langue langue)
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->reglages.setLangue("F6ABC", langue);
        env->reglages.setDateAuto("F6ABC", false);
        env->reglages.setBandeUtilisee("F6ABC", 4); // 14 Mhz
        env->ecris("F6ABC_TKVL.log", kLog);
        env->ecris("Liste_Prenom.txt", "F5AAA        75 JEAN\r\n");
    }
    void demarre()
    {
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
    }
    void tape(const QString& texte)
    {
        if (!texte.isEmpty())
            QTest::keyClicks(fenetre->focusWidget(), texte);
        QTest::keyClick(fenetre->focusWidget(), Qt::Key_Return);
    }
    QString sauvegardes() const { return env->repertoire() + "/Sauvegardes"; }
    void lectureSeule(const QString& dossier, bool seule)
    {
        QVERIFY(QFile::setPermissions(
            dossier, QFile::ReadOwner | QFile::ExeOwner |
                         (seule ? QFile::Permissions() : QFile::Permissions(QFile::WriteOwner))));
    }

private slots:
    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    // The start goes on without its copy of the day, made off the interface thread, and the
    // operator hears why once it failed.
    void aDailyCopyThatCannotBeMadeIsTold()
    {
        prepare(Langues::Italien);
        QVERIFY(QDir().mkpath(sauvegardes()));
        lectureSeule(sauvegardes(), true);
        {
            const ModesRespectes modes;
            QVERIFY(modes.actif());
            demarre();
            QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 1);
            QTRY_COMPARE(
                env->dialogues.textes,
                QStringList{"Non è stato possibile scrivere la copia giornaliera del log (" +
                            sauvegardes() + "/F6ABC_TKVL_2024-06-01.log): Permesso negato"});
        }
        lectureSeule(sauvegardes(), false);
    }

    // The log is written first: a first name that cannot follow leaves the QSO logged, says so,
    // and does not leave the QSO in the fields to be logged twice.
    void aQsoWhoseFirstNameCannotBeWrittenStaysLogged()
    {
        prepare(Langues::Francais);
        demarre();
        // The first names are rewritten whole, beside the file: a data folder that takes no new
        // file refuses them, while the log's line is only appended to the log.
        struct Restaure
        {
            QString dossier;
            ~Restaure()
            {
                QFile::setPermissions(dossier,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }
        } restaure{env->repertoire()};
        QVERIFY(QFile::setPermissions(env->repertoire(), QFile::ReadOwner | QFile::ExeOwner));
        const ModesRespectes modes;
        QVERIFY(modes.actif());
        tape("ea3xyz");
        tape("pepe");
        tape("rz0009");
        tape("010221");
        tape("1000");
        for (int champ = 0; champ < 5; ++champ)
            tape({});
        env->dialogues.reponses = {true};
        enfant<QPushButton>(fenetre.get(), "Valide_A")->click();
        QCOMPARE(env->dialogues.textes.size(), 2);
        QCOMPARE(env->dialogues.textes.last(),
                 "Le QSO est dans le log, mais le fichier " + env->repertoire() +
                     u"/Liste_Prenom.txt n'a pas pu être écrit : Permission refusée"_qs);
        QVERIFY(env->lis("F6ABC_TKVL.log").contains("EA3XYZ          PEPE            RZ0009"));
        QCOMPARE(env->lis("Liste_Prenom.txt"), QByteArray("F5AAA        75 JEAN\r\n"));
        QCOMPARE(enfant<ListeQso>(fenetre.get(), "Liste_TKVL")->count(), 2);
        QVERIFY(enfant<QLineEdit>(fenetre.get(), "Ind_A")->text().isEmpty());
    }

    // A settings write on a full disk leaves the settings file as it was and is told once.
    void settingsOnAFullDiskAreKeptAndToldOnce()
    {
        prepare(Langues::Espagnol);
        demarre();
        const QString fichier = env->store.fileName("TKVL");
        QFile lu(fichier);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        const QByteArray avant = lu.readAll();
        lu.close();
        {
            const DisquePlein disque(avant.size() / 2);
            QVERIFY(disque.pose());
            clique(fenetre.get(), "Mnu_Sep_Non");
            clique(fenetre.get(), "Mnu_Sep_Oui");
        }
        QCOMPARE(env->dialogues.textes, QStringList{"No se pudo guardar la configuración en " +
                                                    fichier + ": Archivo demasiado grande."});
        QVERIFY(lu.open(QIODevice::ReadOnly));
        QCOMPARE(lu.readAll(), avant);
    }

    // An undo that cannot keep the log it replaces changes nothing and names the file that could
    // not be written: the cut-back record of an append, the whole version of a rewrite.
    void anUndoThatCannotKeepTheCurrentLogSaysWhy_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("version");
        QTest::newRow("appended") << "01/02/21"
                                  << "F6ABC_TKVL.retablir.1.ajout";
        QTest::newRow("inserted before the end") << "01/02/98"
                                                 << "F6ABC_TKVL.retablir.1.log";
    }
    void anUndoThatCannotKeepTheCurrentLogSaysWhy()
    {
        QFETCH(QString, date);
        QFETCH(QString, version);
        prepare(Langues::Francais);
        demarre();
        const QString nouvelle = LigneQso::construit(
            {"EA3XYZ", "", "", "RZ0009", date, "10:00", "SSB", "7.0 Mhz", "59", "59", "", false});
        QVERIFY(fenetre->journal().insereChronologique(nouvelle).ok());
        const QByteArray apres = env->lis("F6ABC_TKVL.log");
        lectureSeule(sauvegardes(), true);
        env->dialogues.reponses = {true};
        {
            const ModesRespectes modes;
            QVERIFY(modes.actif());
            clique(fenetre.get(), "Mnu_Annuler");
        }
        lectureSeule(sauvegardes(), false);
        QCOMPARE(env->dialogues.textes.last(), "Le fichier " + sauvegardes() + u'/' + version +
                                                   u" n'a pas pu être écrit : Permission refusée"
                                                   "\r\nLe log n'a pas été modifié."_qs);
        QCOMPARE(env->lis("F6ABC_TKVL.log"), apres);
    }
};

QTEST_MAIN(TstMainPannes)
#include "tst_main_pannes.moc"
