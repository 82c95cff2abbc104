#include "ui/log/FenetreImportAdif.h"

#include "core/languages/TextesFichiers.h"
#include "core/log/IndexEglises.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/Prenoms.h"
#include "core/log/TextesImportAdif.h"
#include "core/log/TextesSaisie.h"
#include "core/references/ListeReferences.h"
#include "ui/platform/HorsInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <functional>

namespace {

// What the reading of the file and the preview need, worked out away from the windows.
struct Preparation
{
    enum class Etat
    {
        Pret,
        FichierIllisible, // raison: the system's words
        SansEnregistrement,
        LogIllisible, // raison: the error number
        Annulee,
    };
    Etat etat = Etat::Pret;
    QString raison;
    LectureAdif::Lecture lecture;
    ListeReferences::Index references;
    QString prenoms; // the first names' text the fates were worked out with
    ImportAdif::Apercu apercu;
};

// Shared by the work and the interface while both run, hence the atomics: the work writes the
// counts and reads the cancel flag, the progress window does the reverse.
struct Avancement
{
    std::atomic<qint64> fait{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> annule{false};
};

// `log` holds the log's churches and lines, or is null when it could not be read (erreurLog
// says why).
Preparation prepare(const QString& fichier, const TableEglises* log, int erreurLog,
                    const QString& cheminListe, const QString& cheminPrenoms,
                    Avancement& avancement)
{
    Preparation p;
    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly)) {
        p.etat = Preparation::Etat::FichierIllisible;
        p.raison = entree.errorString();
        return p;
    }
    const QByteArray octets = entree.readAll();
    if (entree.error() != QFileDevice::NoError) {
        p.etat = Preparation::Etat::FichierIllisible;
        p.raison = entree.errorString();
        return p;
    }
    avancement.total = octets.size();
    p.lecture = LectureAdif::lis(octets, [&avancement](qsizetype lus) {
        avancement.fait = lus;
        return !avancement.annule;
    });
    if (p.lecture.interrompue || avancement.annule) {
        p.etat = Preparation::Etat::Annulee;
        return p;
    }
    if (p.lecture.enregistrements.isEmpty()) {
        p.etat = Preparation::Etat::SansEnregistrement;
        return p;
    }
    if (!log) {
        p.etat = Preparation::Etat::LogIllisible;
        p.raison = QStringLiteral("Erreur N° ") + QString::number(erreurLog);
        return p;
    }
    p.references = ListeReferences::indexe(TextFile::readText(cheminListe).text);
    p.prenoms = TextFile::readText(cheminPrenoms).text;
    p.apercu = ImportAdif::prepare(p.lecture.enregistrements, *log, p.references, p.prenoms);
    if (avancement.annule)
        p.etat = Preparation::Etat::Annulee;
    return p;
}

// Runs the work away from the interface thread. A progress window shows when it lasts (not for
// a small file); with `annulable` its Cancel button asks the work to stop.
void avecProgression(QWidget* parent, Langues::Langue langue, Avancement& avancement,
                     bool annulable, const std::function<void()>& travail)
{
    namespace Textes = ImportAdif::Textes;
    QString annuler = Textes::annuler(langue);
    if (annuler.isNull())
        annuler = QStringLiteral("Annuler");
    QProgressDialog progression(Textes::lecture(langue), annuler, 0, 1000, parent);
    progression.setObjectName(QStringLiteral("Progression_Import"));
    progression.setWindowTitle(QStringLiteral("ZEP_TKVL"));
    progression.setWindowModality(Qt::ApplicationModal);
    progression.setAutoReset(false);
    progression.setAutoClose(false);
    progression.setMinimumDuration(500);
    if (!annulable)
        progression.setCancelButton(nullptr);
    QObject::connect(&progression, &QProgressDialog::canceled, &progression,
                     [&avancement] { avancement.annule = true; });
    QTimer suivi;
    suivi.setInterval(50);
    QObject::connect(&suivi, &QTimer::timeout, &progression, [&progression, &avancement] {
        const qint64 total = avancement.total;
        progression.setValue(total > 0 ? int(avancement.fait * 1000 / total) : 0);
    });
    progression.setValue(0);
    suivi.start();
    horsInterface(travail);
    progression.close();
}

// What the preview shows, and the names of its controls.
ApercuImport::Contenu contenu(Langues::Langue langue, const ImportAdif::Apercu& apercu)
{
    namespace Textes = ImportAdif::Textes;
    const int aImporter = apercu.compte(ImportAdif::Sort::AImporter);
    return {
        {"Import_Adif", "Comptes_I", "Entete_I", "Liste_I", "Importer_I", "Fermer_I"},
        Textes::titre(langue),
        Textes::comptes(langue, apercu),
        Textes::entete(langue),
        ApercuImport::lignes(apercu.fiches,
                             [&](const ImportAdif::Fiche& f) { return Textes::ligne(langue, f); }),
        Textes::boutonImporter(langue, aImporter),
        aImporter > 0,
        Textes::fermer(langue)};
}

} // namespace

// The content is worked out before the base class is built, which is why contenu() is a free
// function and not a method.
FenetreImportAdif::FenetreImportAdif(const EtatProgramme& etat, const ImportAdif::Apercu& apercu,
                                     QWidget* parent)
    : ApercuImport(contenu(etat.Langue, apercu), parent)
{
}

bool FenetreImportAdif::importe(const EtatProgramme& etat, Services& services,
                                const QString& fichier, QWidget* parent)
{
    namespace Textes = ImportAdif::Textes;
    const Langues::Langue langue = etat.Langue;
    const auto montre = [&](const QString& texte) {
        services.dialogues.rapporte(parent, texte, true);
    };
    const auto signale = [&](const QString& texte) {
        services.dialogues.rapporte(parent, texte, false);
    };

    // The preview works on the lines the journal holds; the import itself through the journal,
    // which reads the file again only if it changed meanwhile.
    Journal& journal = journalDe(services, etat);
    const QString cheminLog = journal.chemin();
    const std::shared_ptr<const TableEglises> log = services.eglises->instantane();
    const bool logLu = journal.erreur() == TextFile::FileError::None;
    const int erreurLog = TextFile::errorNumber(journal.erreur());
    const QString repertoire = services.repertoire;
    Avancement avancement;
    Preparation p;
    avecProgression(parent, langue, avancement, true, [&] {
        p = prepare(fichier, logLu ? log.get() : nullptr, erreurLog, services.liste->chemin(),
                    services.prenoms->chemin(), avancement);
    });
    switch (p.etat) {
    case Preparation::Etat::Annulee:
        return false;
    case Preparation::Etat::FichierIllisible:
        signale(Textes::lectureImpossible(langue, fichier, p.raison));
        return false;
    case Preparation::Etat::SansEnregistrement:
        montre(Textes::aucunEnregistrement(langue, QFileInfo(fichier).fileName()));
        return false;
    case Preparation::Etat::LogIllisible:
        signale(Textes::lectureImpossible(langue, cheminLog, p.raison));
        return false;
    case Preparation::Etat::Pret:
        break;
    }
    const ImportAdif::Apercu& apercu = p.apercu;
    FenetreImportAdif apercuFenetre(etat, apercu, parent);
    if (apercuFenetre.exec() != QDialog::Accepted)
        return false;

    // The rewrite itself is not cancelled half-way: its window has no Cancel button. The new
    // lines are written away from the interface, with the preview's fates unless the log or
    // the first names changed since; the journal takes them here.
    Avancement ecriture;
    const ImportAdif::Import import =
        ImportAdif::importe(repertoire, journal, log, p.lecture.enregistrements, p.references,
                            [&](const std::function<void()>& travail) {
                                avecProgression(parent, langue, ecriture, false, travail);
                            },
                            {&apercu, p.prenoms});
    if (import.tropLong) {
        signale(Textes::logTropLong(langue));
        return false;
    }
    if (!import.ecrit.ok()) {
        signale(import.ecrit.echec == EcrituresLog::Resultat::Echec::Lecture
                    ? Textes::lectureImpossible(langue, import.ecrit.fichier, import.ecrit.raison)
                    : TextesFichiers::ecritureImpossible(langue, TextesSaisie::EcritureImpossible,
                                                         import.ecrit.fichier,
                                                         import.ecrit.raison));
        return false;
    }
    if (!import.prenoms.ok())
        signale(TextesFichiers::ecritureImpossible(langue, Textes::PrenomsNonEcrits,
                                                   services.prenoms->chemin(), import.prenoms));
    montre(Textes::importes(langue, import.importes));
    return true;
}
