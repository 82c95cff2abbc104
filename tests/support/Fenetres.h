#pragma once

#include "TestSupport.h"
#include "app/Main.h"
#include "ui/log/EnteteListe.h"
#include "ui/log/ListeQso.h"
#include "ui/platform/Controles.h"

#include <QAction>
#include <QLabel>
#include <QList>
#include <QTest>
#include <functional>
#include <memory>

// The main window of a test, built on the test's own services.
inline std::unique_ptr<Main> nouvelleMain(Environnement& env)
{
    return std::make_unique<Main>(env.services());
}

// A control of a window by its name, failing the test when it does not exist.
template <typename T> T* enfant(const QObject* fenetre, const char* nom)
{
    T* c = fenetre->findChild<T*>(QLatin1String(nom));
    if (!c)
        qFatal("no control %s", nom);
    return c;
}

inline QString texteDe(const QObject* fenetre, const char* nom)
{
    return Plateforme::texte(enfant<QObject>(fenetre, nom));
}

inline void clique(const QObject* fenetre, const char* menu)
{
    enfant<QAction>(fenetre, menu)->trigger();
}

// A title of a list's heading and a piece of the row it heads, found in the row's text.
struct TitreColonne
{
    QString titre;
    QString donnee;
    bool finAlignee = false; // the title ends, rather than starts, over the piece's last column
};

// What is wrong with a heading drawn above a row of its list, empty when nothing is: the
// list's font must be fixed-pitch ('W' as wide as 'i') and the heading's own; each title must
// start at the pixel column of its piece of the row, from the font's metrics; and on the
// screen a title and its piece that begin with the same character must show their ink at the
// same pixel column.
[[nodiscard]] QString defautEntete(const EnteteListe* entete, const QListView* liste, int rangee,
                                   const QList<TitreColonne>& titres);

// A log of n QSO lines, each line numbered in its callsign so that they differ.
inline QByteArray logDe(int n)
{
    QByteArray contenu;
    for (int i = 1; i <= n; ++i) {
        const QByteArray indicatif = "F" + QByteArray::number(i) + "AB";
        contenu += indicatif.leftJustified(12) +
                   " 75 JEAN            RZ3274 25/12/22 14:05 CW  14 Mhz  "
                   "599 599 EGLISE SAN ORTELIO             *\r\n";
    }
    return contenu;
}

// Runs the action on the next modal window of type T as soon as it is open (a modal window
// blocks its caller, so the action must be armed before the call that opens it).
template <typename T> void surFenetreModale(std::function<void(T*)> action);

void surFenetreModaleWidget(std::function<bool(QWidget*)> action);

template <typename T> void surFenetreModale(std::function<void(T*)> action)
{
    surFenetreModaleWidget([action](QWidget* w) {
        auto* fenetre = qobject_cast<T*>(w);
        if (!fenetre)
            return false;
        action(fenetre);
        return true;
    });
}
