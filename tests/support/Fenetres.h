#pragma once

#include "TestSupport.h"
#include "log/ListeQso.h"
#include "shell/Main.h"
#include "shell/Plateforme.h"

#include <QAction>
#include <QLabel>
#include <QTest>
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

// A log of n QSO lines, each line numbered in its callsign so that they differ.
inline QByteArray logDe(int n)
{
    QByteArray contenu;
    for (int i = 1; i <= n; ++i) {
        const QByteArray indicatif = "F" + QByteArray::number(i) + "AB";
        contenu +=
            indicatif.leftJustified(12) + " 75 JEAN            RZ3274 25/12/22 14:05 CW  14 Mhz  "
                                          "599 599 EGLISE SAN ORTELIO             *\r\n";
    }
    return contenu;
}
