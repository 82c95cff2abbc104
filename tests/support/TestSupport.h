#pragma once

#include "core/languages/Langue.h"
#include "core/log/ImportAdif.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/Prenoms.h"
#include "core/platform/Clock.h"
#include "core/platform/SettingsStore.h"
#include "core/references/ListeReferences.h"
#include "core/reports/ExportAdif.h"
#include "core/station/Reglages.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinter.h"
#include "ui/platform/Services.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Message boxes that answer from a script and remember what they were asked to show.
class DialoguesScriptes final : public Dialogues
{
public:
    QStringList textes;      // every text shown, in order
    QList<Genre> genres;     // the kind of each message box shown, in order
    QList<Reponse> defauts;  // the default answer of each question, in order
    QList<bool> reponses;    // answers to the next questions; "No" once exhausted
    QStringList fichiers;    // the files the next save dialogs choose; none (cancel) once exhausted
    QStringList proposes;    // the path each save dialog proposed, in order
    QStringList motsDePasse; // what the next password boxes are typed; cancel once exhausted
    QStringList demandesMotDePasse; // the text of each password box shown, in order

protected:
    void montre(QWidget* parent, const QString& texte, Genre genre) override;
    bool demande(QWidget* parent, const QString& texte, Reponse parDefaut) override;
    QString choisitFichier(QWidget*, const QString&, const QString& propose,
                           const QString&) override
    {
        proposes.append(propose);
        return fichiers.isEmpty() ? QString() : fichiers.takeFirst();
    }
    QString demandeMotDePasse(QWidget*, const QString& texte) override
    {
        demandesMotDePasse.append(texte);
        return motsDePasse.isEmpty() ? QString() : motsDePasse.takeFirst();
    }
};

// A printer that prints nothing: it keeps the lines it was given and answers as told.
class ImprimanteScriptee final : public LinePrinter
{
public:
    Resultat imprime(QWidget*, const QString& document, const QStringList& aImprimer) override
    {
        documents.append(document);
        if (reponse.issue == Issue::Imprime)
            lignes = aImprimer;
        return reponse;
    }
    // The picture goes to `page`, which a window test sets to draw it where it can look.
    Resultat imprimeDessin(QWidget*, const QString& document, const Dessin& dessin) override
    {
        documents.append(document);
        if (reponse.issue == Issue::Imprime && page)
            page(dessin);
        return reponse;
    }
    QStringList documents;
    QStringList lignes; // the lines of the last job printed
    std::function<void(const Dessin&)> page;
    Resultat reponse;
};

// A clock standing at a chosen instant; local time follows the process's time zone.
class HorlogeFixe final : public Clock
{
public:
    explicit HorlogeFixe(QDateTime utc = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC))
        : instant(std::move(utc))
    {
    }
    QDateTime nowUtc() const override { return instant; }
    QDateTime nowLocal() const override { return instant.toLocalTime(); }
    QDateTime instant;
};

// A data folder, a settings store and the platform services of one test, all temporary.
class Environnement
{
public:
    Environnement();

    [[nodiscard]] QString repertoire() const { return m_donnees.path(); }
    [[nodiscard]] QString cheminLog(const QString& indicatif) const;
    [[nodiscard]] Services services();

    // Writes raw bytes to a file of the data folder.
    void ecris(const QString& nom, const QByteArray& octets) const;
    [[nodiscard]] QByteArray lis(const QString& nom) const;

    QTemporaryDir m_donnees;
    QTemporaryDir m_config;
    SettingsStore store;
    Reglages reglages;
    DialoguesScriptes dialogues;
    HorlogeFixe horloge;
    ImprimanteScriptee imprimanteScriptee;
    LinePrinter* imprimante = &imprimanteScriptee; // a test may hand in the real one
    std::optional<int> codeFin;                    // set when the program asked to end
    Journal journal; // the log the windows of the test read (a main window has its own)
    IndexEglises eglises{journal};
    // The first names and the reference list of the folder, as the main window holds them.
    std::unique_ptr<Prenoms::Fichier> prenoms;
    std::unique_ptr<ListeReferences::Fichier> liste;
};

// Imports the records into the log of that path as the program does, through a journal that
// reads it first.
[[nodiscard]] ImportAdif::Import
importeDansLeLog(const QString& repertoire, const QString& cheminLog,
                 const QList<LectureAdif::Enregistrement>& enregistrements,
                 const ListeReferences::Index& references);

// Exports the station's log of that folder to ADIF as the menu does, through a journal that
// reads it first.
[[nodiscard]] ExportAdif::Resultat exporteAdif(const QString& repertoire,
                                               const QString& indicatifStation,
                                               Langues::Langue langue, const QString& version);

// Path of a file of tests/data.
[[nodiscard]] QString donnee(const QString& nom);
[[nodiscard]] QByteArray lisDonnee(const QString& nom);
