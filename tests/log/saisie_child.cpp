// Validates QSOs in the real main window, one after another, until it is killed.
// Usage: saisie_child <data folder> <settings root> <number of the first QSO>

#include "app/Main.h"
#include "support/TestSupport.h"
#include "ui/log/ListeQso.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

namespace {

// Says yes to every question, shows nothing.
class DialoguesOui final : public Dialogues
{
protected:
    void montre(QWidget*, const QString& texte, Genre) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(texte));
    }
    bool demande(QWidget*, const QString&, Reponse) override { return true; }
};

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    SettingsStore store(arguments[2]);
    Reglages reglages(store);
    DialoguesOui dialogues;
    HorlogeFixe horloge;
    ImprimanteScriptee imprimante;
    Main fenetre(Services{reglages, dialogues, horloge, imprimante, arguments[1], [](int) {}});
    if (!fenetre.demarre())
        return 3;
    auto tape = [&](const QString& texte) {
        if (!texte.isEmpty()) {
            // The typed date stays from one QSO to the next: typing replaces it.
            if (auto* champ = qobject_cast<QLineEdit*>(fenetre.focusWidget()))
                champ->selectAll();
            QTest::keyClicks(fenetre.focusWidget(), texte);
        }
        QTest::keyClick(fenetre.focusWidget(), Qt::Key_Return);
    };
    auto* valide = fenetre.findChild<QPushButton*>(QStringLiteral("Valide_A"));
    auto* liste = fenetre.findChild<ListeQso*>(QStringLiteral("Liste_TKVL"));
    for (int i = arguments[3].toInt(); i < 9999; ++i) {
        // A foreign station, a typed date: callsign, first name, reference, date, time, then
        // the mode and reports as proposed.
        tape(QStringLiteral("EA%1X").arg(i));
        tape(QStringLiteral("PEPE%1").arg(i));
        tape(QStringLiteral("RZ%1").arg(i, 4, 10, QLatin1Char('0')));
        tape(QStringLiteral("010221"));
        tape(QStringLiteral("1000"));
        for (int champ = 0; champ < 5; ++champ)
            tape({});
        const int avant = liste->count();
        valide->click();
        if (liste->count() != avant + 1)
            return 4; // the QSO was refused: the parent hears nothing more
        std::puts("done");
        std::fflush(stdout);
    }
    return 0;
}
