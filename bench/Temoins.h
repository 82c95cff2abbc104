#pragma once

// What the two start-up baselines (fenetre_minimale, fenetre_memes_libelles) do alike, with Qt
// alone: read the log given and cut it into lines, and say "idle" as zep_tkvl with
// --quit-when-idle does.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

// The lines of the file (Windows-1252, CR LF), none when it cannot be read.
inline std::optional<QStringList> lignesDuLog(const char* chemin)
{
    QFile fichier(QString::fromLocal8Bit(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decodeur("windows-1252");
    const QString texte = decodeur(fichier.readAll());
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

// Once nothing is left to do, says "idle" on the standard output, then ends the application
// when the standard input is closed or gets a line.
inline void annonceRepos()
{
    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [connexion] {
            QObject::disconnect(*connexion);
            std::fputs("idle\n", stdout);
            std::fflush(stdout);
            auto* entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
            QObject::connect(entree, &QSocketNotifier::activated, qApp, [entree] {
                entree->setEnabled(false);
                QCoreApplication::quit();
            });
        });
}
