// The detail window, opened from the main window's button.

#include "support/Fenetres.h"
#include "ui/references/Detail.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The text before the first ";" is the revision label. The line is a header, so its fields are not
// looked up as a reference.
const QByteArray kEntete = "Rev 004 01/06/24;Liste TKVL\r\n";
// Bytes are Windows-1252: \xC9 is É and \xE8 is è. The literal is cut after \xE8 because the "c"
// of "cle" would otherwise be read as one more hexadecimal digit. The row has twenty fields; f2 to
// f9 and f19 are fillers that must not show up in the window.
const QByteArray kFiche = "RZ3274;f2;f3;f4;f5;f6;f7;f8;f9;\xC9glise San Ortelio;XIIe si\xE8"
                          "cle;Place de l'\xC9glise;06000;Nice;Vieux-Nice;Alpes-Maritimes;"
                          "Provence;France;f19;JN33AA\r\n";
// Same order as kChamps, since valeurs() collects the texts in that order and the two lists are
// compared whole. A field added to one needs its place in the other.
const QStringList kValeurs{"RZ3274",          u"Église San Ortelio"_qs,
                           u"XIIe siècle"_qs, u"Place de l'Église"_qs,
                           "06000",           "Nice",
                           "Vieux-Nice",      "Alpes-Maritimes",
                           "Provence",        "France",
                           "JN33AA"};
const char* kChamps[] = {"Ref_P", "Nom_P", "Age_P", "Adr_P", "Cod_P", "Vil_P",
                         "Dis_P", "Pro_P", "Reg_P", "Pay_P", "Loc_P"};
const QString kRienTrouve = u"Pas de détails trouvés pour cette référence"_qs;

} // namespace

class TstDetail : public QObject
{
    Q_OBJECT

    std::unique_ptr<Environnement> env;
    // Built from *env, so it is declared after it and destroyed before it.
    std::unique_ptr<Main> fenetre;

    void ouvre(const QString& reference)
    {
        enfant<QLineEdit>(fenetre.get(), "Ref_A")->setText(reference);
        enfant<QPushButton>(fenetre.get(), "Detail_Ref")->click();
    }

    // Null when no detail window exists, which is how the tests check that nothing was opened.
    [[nodiscard]] Detail* detail() const { return fenetre->findChild<Detail*>("Detail"); }

    // Needs an open detail window.
    [[nodiscard]] QStringList valeurs() const
    {
        QStringList v;
        for (const char* nom : kChamps)
            v.append(enfant<QLineEdit>(detail(), nom)->text());
        return v;
    }

    // A deferred delete waits for the event loop, which does not run between two lines of a test.
    // Sending it by hand makes the closed window disappear at once; otherwise detail() could still
    // find it.
    void ferme()
    {
        detail()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // The callsign and the log are set before the window is built, so that startup finds them.
    void init()
    {
        env = std::make_unique<Environnement>();
        env->reglages.setIndicatifStation("F6ABC");
        env->ecris("F6ABC_TKVL.log", logDe(2));
        fenetre = nouvelleMain(*env);
        QVERIFY(fenetre->demarre());
        // The tests compare the whole list of messages, so those of the startup must not count.
        env->dialogues.textes.clear();
    }

    void cleanup()
    {
        fenetre.reset();
        env.reset();
    }

    void fields_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QStringList>("attendues");
        QTest::addColumn<QStringList>("messages");

        // Eleven null strings, one for each name in kChamps; they compare equal to the empty texts
        // of the fields.
        const QStringList vides(11);
        QStringList locatorLong = kValeurs;
        // The locator is the last field and keeps everything after its separator, further ";"
        // included.
        locatorLong.last() = "JN33AA;JN33AB;fin";
        QStringList sansNom = kValeurs;
        sansNom[1].clear();

        QTest::newRow("every field") << kEntete + kFiche << kValeurs << QStringList();
        // The copy of kFiche is needed because replace() changes the array in place. The second
        // row differs by its town and its district ("Vieux-Autre"), so taking it would be seen.
        QTest::newRow("first row wins")
            << kEntete + kFiche + QByteArray(kFiche).replace("Nice", "Autre") << kValeurs
            << QStringList();
        QTest::newRow("locator with a further ;")
            << kEntete + QByteArray(kFiche).replace("JN33AA", "JN33AA;JN33AB;fin") << locatorLong
            << QStringList();
        // The window finds a row placed after an empty line, whereas the lookup by name in
        // tst_listereferences.cpp stops there.
        QTest::newRow("row after an empty line")
            << kEntete + "RZ0001;a;b;c;d;e;f;g;h;X;1;2;3;4;5;6;7;8;9;JN00\r\n\r\n" + kFiche
            << kValeurs << QStringList();
        // The other ten fields are filled, yet the message still appears: an empty name counts as
        // nothing found.
        QTest::newRow("row without a name")
            << kEntete + QByteArray(kFiche).replace("\xC9glise San Ortelio", "") << sansNom
            << QStringList{kRienTrouve};
        QTest::newRow("unknown reference")
            << kEntete + QByteArray(kFiche).replace("RZ3274", "RZ3275") << vides
            << QStringList{kRienTrouve};
        // Eleven fields out of twenty: the row matches but nothing of it is shown, not even its
        // name.
        QTest::newRow("short row") << kEntete + "RZ3274;f2;f3;f4;f5;f6;f7;f8;f9;NOM;XIIe\r\n"
                                   << vides << QStringList{kRienTrouve};
        QTest::newRow("no list") << QByteArray() << vides << QStringList{kRienTrouve};
    }

    void fields()
    {
        QFETCH(QByteArray, liste);
        QFETCH(QStringList, attendues);
        QFETCH(QStringList, messages);
        // An empty list stands for no file at all: the "no list" row leaves it absent.
        if (!liste.isEmpty())
            env->ecris("Liste_TKVL.csv", liste);

        ouvre("RZ3274");
        QVERIFY(detail());
        // The window opens even when the reference is not found; its fields are then empty.
        QVERIFY(detail()->isVisible());
        QCOMPARE(valeurs(), attendues);
        QCOMPARE(env->dialogues.textes, messages);
        QVERIFY(!env->codeFin); // the program goes on
    }

    void texts_data()
    {
        QTest::addColumn<Langues::Langue>("langue");
        QTest::addColumn<QStringList>("textes"); // title, Label4, Label3, Label14
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("rienTrouve");
        QTest::newRow("fr") << Langues::Francais
                            << QStringList{u"Detail d'une référence TKVL"_qs,
                                           u"Référence de l'Eglise :"_qs,
                                           "Adresse :", "Code postal :"}
                            << "Selectionnez un QSO" << kRienTrouve;
        QTest::newRow("it") << Langues::Italien
                            << QStringList{"Dettaglio di un riferimento TKVL",
                                           "Riferimento della chiesa :", "Indirizzo :",
                                           "codice postale :"}
                            << "Seleziona un QSO"
                            << "Nessun dettaglio trovato per questo riferimento";
        QTest::newRow("es") << Langues::Espagnol
                            << QStringList{"Detalle de una referencia TKVL",
                                           "Referencia de la iglesia :", u"dirección :"_qs,
                                           u"Código postal :"_qs}
                            << "Seleccione un QSO"
                            << "No se encontraron detalles para esta referencia";
    }

    // An empty reference field asks for a QSO and opens nothing; otherwise the window speaks
    // the language of the moment.
    void texts()
    {
        QFETCH(Langues::Langue, langue);
        QFETCH(QStringList, textes);
        QFETCH(QString, selection);
        QFETCH(QString, rienTrouve);
        fenetre->etat().Langue = langue;

        ouvre("");
        QVERIFY(!detail());
        ouvre("RZ9999");
        QVERIFY(detail());
        QCOMPARE(env->dialogues.textes, (QStringList{selection, rienTrouve}));
        QCOMPARE(detail()->windowTitle(), textes[0]);
        QCOMPARE(texteDe(detail(), "Label1"), textes[0]);
        QCOMPARE(texteDe(detail(), "Label4"), textes[1]);
        QCOMPARE(texteDe(detail(), "Label3"), textes[2]);
        QCOMPARE(texteDe(detail(), "Label14"), textes[3]);
    }

    // While the window is open another click only brings it to the front; once closed, the
    // next click reads the reference of that moment.
    void openWindowIsOnlyRaised()
    {
        env->ecris("Liste_TKVL.csv",
                   kEntete + kFiche + QByteArray(kFiche).replace("RZ3274", "RZ0002"));
        ouvre("RZ3274");
        Detail* premiere = detail();
        ouvre("RZ0002");
        // The same object, not merely a window that looks alike.
        QCOMPARE(detail(), premiere);
        // The main window's field already holds RZ0002, but the open window keeps the row it was
        // opened with.
        QCOMPARE(valeurs().first(), "RZ3274");
        QCOMPARE(fenetre->findChildren<Detail*>().size(), 1);

        ferme();
        QVERIFY(!detail());
        ouvre("RZ0002");
        QVERIFY(detail());
        QCOMPARE(valeurs().first(), "RZ0002");
        QVERIFY(enfant<QLineEdit>(detail(), "Nom_P")->isReadOnly());
    }
};

// Widgets need the full application object this macro creates.
QTEST_MAIN(TstDetail)
#include "tst_detail.moc"
