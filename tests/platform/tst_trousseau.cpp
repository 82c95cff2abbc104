// The system's keyring through the program's three calls, against gnome-keyring on a session bus
// of the test's own, in a home folder of the test's own: a password written is read back, found
// there by another client of the secret service and in no file in the clear; a key never written
// or erased is absent; without a secret service, or without a session bus, or without the module,
// every call says there is no keyring and writes nothing. Each case runs in a new process: the
// secret service's client, once it has reached a bus, keeps it until the process ends.

#include "core/platform/Trousseau.h"
#include "support/BureauTrousseau.h"
#include "support/Modules.h"
#include "support/ProcessusNeuf.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using BureauTrousseau::Bureau;
using BureauTrousseau::chercheAilleurs;
using BureauTrousseau::tenantEnClair;
using Trousseau::Etat;

namespace Trousseau {
// What a failed comparison shows.
char* toString(const Etat& etat)
{
    switch (etat) {
    case Etat::Ok:
        return qstrdup("Ok");
    case Etat::Absent:
        return qstrdup("Absent");
    case Etat::SansTrousseau:
        return qstrdup("SansTrousseau");
    case Etat::Refuse:
        return qstrdup("Refuse");
    }
    return qstrdup("?");
}
} // namespace Trousseau

namespace {

const QString kMotDePasse = QStringLiteral("Mot de passe été 73 € F6ABC");

// One call's answers: how many, whether one came from within the call, the last one.
struct Reponse
{
    int nombre = 0;
    bool dansLAppel = false;
    Etat etat = Etat::Refuse;
    QString motDePasse;
};

} // namespace

class TstTrousseau : public QObject
{
    Q_OBJECT

    QList<std::shared_ptr<Reponse>> m_reponses;

    // A call, and its answer awaited (a bounded wait: none leaves `nombre` at 0).
    template <typename Appel> Reponse attends(Appel appel)
    {
        auto reponse = std::make_shared<Reponse>();
        auto dedans = std::make_shared<bool>(true);
        appel([reponse, dedans](Etat etat, const QString& motDePasse) {
            ++reponse->nombre;
            reponse->dansLAppel = reponse->dansLAppel || *dedans;
            reponse->etat = etat;
            reponse->motDePasse = motDePasse;
        });
        *dedans = false;
        m_reponses.append(reponse);
        if (!QTest::qWaitFor([&] { return reponse->nombre > 0; }, 20000))
            QTest::qFail("no answer within 20 s", __FILE__, __LINE__);
        return *reponse;
    }
    Reponse lit(const QString& cle)
    {
        return attends([&](auto fin) { Trousseau::lit(cle, fin); });
    }
    Reponse ecrit(const QString& cle, const QString& motDePasse)
    {
        return attends([&](auto fin) {
            Trousseau::ecrit(cle, motDePasse, [fin](Etat etat) { fin(etat, QString()); });
        });
    }
    Reponse efface(const QString& cle)
    {
        return attends(
            [&](auto fin) { Trousseau::efface(cle, [fin](Etat etat) { fin(etat, QString()); }); });
    }

    // Every call answered once, never from within itself; the answers that came after the last
    // wait have had a moment to come.
    void uneFoisChacune()
    {
        QTest::qWait(100);
        for (const auto& reponse : std::as_const(m_reponses)) {
            QCOMPARE(reponse->nombre, 1);
            QVERIFY(!reponse->dansLAppel);
        }
    }

private slots:
    // Written, read back, replaced, each key apart from the other, erased; the keyring's other
    // clients find what the program wrote, and nothing holds it in the clear, nor says it in the
    // process's output.
    void keptInTheKeyring()
    {
        if (!ProcessusNeuf::dedans()) {
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();
            QVERIFY2(issue.passee, issue.sortie.constData());
            QVERIFY2(!issue.sortie.contains(kMotDePasse.toUtf8()), "the password in the output");
            return;
        }
        Bureau bureau(Bureau::AvecTrousseau);
        if (QTest::currentTestFailed())
            return;
        const QString& motDePasse = kMotDePasse;
        const QString autre = QStringLiteral("another one, for the other service");

        QCOMPARE(lit("qrz").etat, Etat::Absent);
        QCOMPARE(ecrit("qrz", QStringLiteral("first, replaced")).etat, Etat::Ok);
        QCOMPARE(ecrit("qrz", motDePasse).etat, Etat::Ok);
        QCOMPARE(ecrit("hamqth", autre).etat, Etat::Ok);
        Reponse lu = lit("qrz");
        QCOMPARE(lu.etat, Etat::Ok);
        QCOMPARE(lu.motDePasse, motDePasse);
        lu = lit("hamqth");
        QCOMPARE(lu.etat, Etat::Ok);
        QCOMPARE(lu.motDePasse, autre);
        const Reponse jamais = lit("never written");
        QCOMPARE(jamais.etat, Etat::Absent);
        QVERIFY(jamais.motDePasse.isEmpty());

        const auto [trouve, secret] = chercheAilleurs("qrz");
        QVERIFY2(trouve, secret.constData());
        QCOMPARE(QString::fromUtf8(secret), motDePasse);

        // The keyring's own file is there, written: it alone may hold the secret, encrypted.
        QVERIFY(QFileInfo(bureau.trousseaux() + "/login.keyring").size() > 0);
        for (const QString& nom : bureau.fichiers())
            QVERIFY2(!nom.startsWith(u"maison/") ||
                         nom.startsWith(u"maison/.local/share/keyrings/"),
                     qPrintable("a file of the home beside the keyring: " + nom));
        QCOMPARE(tenantEnClair(bureau, motDePasse), QStringList());

        QCOMPARE(efface("qrz").etat, Etat::Ok);
        QCOMPARE(lit("qrz").etat, Etat::Absent);
        QCOMPARE(efface("qrz").etat, Etat::Absent);
        QVERIFY(!chercheAilleurs("qrz").first);
        QCOMPARE(lit("hamqth").motDePasse, autre);
        uneFoisChacune();
    }

    // No keyring on the desktop: every call says so, so that the windows can tell it from a
    // refusal, and nothing is written anywhere in its place.
    void withoutAKeyring_data()
    {
        QTest::addColumn<int>("genre");
        QTest::newRow("a session bus without a secret service") << int(Bureau::SansServiceSecret);
        QTest::newRow("no session bus") << int(Bureau::SansBus);
    }
    void withoutAKeyring()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QFETCH(int, genre);
        Bureau bureau(static_cast<Bureau::Genre>(genre));
        if (QTest::currentTestFailed())
            return;
        const QStringList avant = bureau.fichiers();
        QCOMPARE(ecrit("qrz", QStringLiteral("nowhere to keep it")).etat, Etat::SansTrousseau);
        const Reponse lu = lit("qrz");
        QCOMPARE(lu.etat, Etat::SansTrousseau);
        QVERIFY(lu.motDePasse.isEmpty());
        QCOMPARE(efface("qrz").etat, Etat::SansTrousseau);
        uneFoisChacune();
        QCOMPARE(bureau.fichiers(), avant);
    }

    // A secret service that cannot keep the secret (it has no keyring to put it in, and no
    // prompt to make one): a refusal, not a desktop without a keyring.
    void aKeyringThatFails()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        Bureau bureau(Bureau::SansCollection);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(ecrit("qrz", kMotDePasse).etat, Etat::Refuse);
        QCOMPARE(lit("qrz").etat, Etat::Absent);
        uneFoisChacune();
        QCOMPARE(tenantEnClair(bureau, kMotDePasse), QStringList());
    }

    // The module not found: no keyring either, said from the event loop all the same.
    void withoutTheModule()
    {
        SEULE_DANS_UN_PROCESSUS_NEUF();
        QTemporaryDir vide;
        QVERIFY(vide.isValid());
        Modules::setDossier(vide.path());
        QCOMPARE(lit("qrz").etat, Etat::SansTrousseau);
        QCOMPARE(ecrit("qrz", QStringLiteral("nowhere to keep it")).etat, Etat::SansTrousseau);
        QCOMPARE(efface("qrz").etat, Etat::SansTrousseau);
        uneFoisChacune();
    }
};

QTEST_GUILESS_MAIN(TstTrousseau)
#include "tst_trousseau.moc"
