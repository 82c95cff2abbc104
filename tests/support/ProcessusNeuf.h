#pragma once

// What a process has mapped can only be checked in a process that has loaded nothing yet: a
// module, once loaded, stays until the process ends. A test function that checks it starts
// with SEULE_DANS_UN_PROCESSUS_NEUF(): run by the test program, it runs again alone in a new
// process of the same program and passes when it passed there, whatever ran before it.

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace ProcessusNeuf {

inline constexpr char kVariable[] = "TKVL_PROCESSUS_NEUF";

// True in the new process, where the function runs for real.
[[nodiscard]] inline bool dedans()
{
    return qEnvironmentVariableIsSet(kVariable);
}

struct Issue
{
    bool passee = false;
    QByteArray sortie;
};

// Runs the current test function (and its current row) alone in a new process.
[[nodiscard]] inline Issue relance()
{
    QString fonction = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* ligne = QTest::currentDataTag())
        fonction += u':' + QString::fromUtf8(ligne);
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(kVariable), QStringLiteral("1"));
    processus.setProcessEnvironment(environnement);
    processus.setProcessChannelMode(QProcess::MergedChannels);
    processus.start(QCoreApplication::applicationFilePath(), {fonction});
    Issue issue;
    if (!processus.waitForFinished(120000)) {
        processus.kill();
        processus.waitForFinished();
        issue.sortie = "the new process did not end\n";
    }
    issue.sortie += processus.readAll();
    // Passed, and not skipped: the function ran to its end.
    const QByteArray passe = "::" + QByteArray(QTest::currentTestFunction()) + '(';
    bool vue = false;
    for (const QByteArray& ligne : issue.sortie.split('\n'))
        vue = vue || (ligne.startsWith("PASS   : ") && ligne.contains(passe));
    issue.passee = processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0 &&
                   vue && !issue.sortie.contains("SKIP   : ");
    return issue;
}

} // namespace ProcessusNeuf

#define SEULE_DANS_UN_PROCESSUS_NEUF()                                                             \
    do {                                                                                           \
        if (!ProcessusNeuf::dedans()) {                                                            \
            const ProcessusNeuf::Issue issue = ProcessusNeuf::relance();                           \
            QVERIFY2(issue.passee, issue.sortie.constData());                                      \
            return;                                                                                \
        }                                                                                          \
    } while (false)
