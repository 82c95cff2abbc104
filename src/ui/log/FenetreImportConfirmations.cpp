/*
 * Takes an ADIF file of confirmations from disk to the station's log in two passes. The static
 * entry point reads the records and compares them with the journal's lines, then runs a modal
 * preview built from that comparison. Only if the preview is accepted are the same records handed
 * to the journal to be marked. The window itself holds no logic: its texts are computed once,
 * before the base class is built, and the outcome is told through the dialogue service.
 */
#include "ui/log/FenetreImportConfirmations.h"

#include "core/languages/TextesFichiers.h"
#include "core/log/ImportAdif.h"
#include "core/log/Journal.h"
#include "core/log/LectureAdif.h"
#include "core/log/TextesConfirmations.h"
#include "core/log/TextesImportAdif.h"
#include "core/log/TextesSaisie.h"

#include <QFile>
#include <QFileInfo>

namespace {

// What the preview shows, and the names of its controls.
ApercuImport::Contenu contenu(Langues::Langue langue, const Confirmations::Apercu& apercu)
{
    namespace Textes = Confirmations::Textes;
    // This count sets both the button's text and the flag after it: with 0 matched records the
    // flag is false, with 3 it is true.
    const int aConfirmer = apercu.compte(Confirmations::Sort::Confirme);
    return {
        {"Import_Confirmations", "Comptes_C", "Entete_C", "Liste_C", "Confirmer_C", "Fermer_C"},
        Textes::titre(langue),
        Textes::comptes(langue, apercu),
        Textes::entete(langue),
        ApercuImport::lignes(
            apercu.fiches, [&](const Confirmations::Fiche& f) { return Textes::ligne(langue, f); }),
        Textes::boutonConfirmer(langue, aConfirmer),
        aConfirmer > 0,
        ImportAdif::Textes::fermer(langue)};
}

} // namespace

FenetreImportConfirmations::FenetreImportConfirmations(const EtatProgramme& etat,
                                                       const Confirmations::Apercu& apercu,
                                                       QWidget* parent)
    : ApercuImport(contenu(etat.Langue, apercu), parent)
{
}

// Each early exit returns false after a message, except a closed preview, which ends silently.
bool FenetreImportConfirmations::confirme(const EtatProgramme& etat, Services& services,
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

    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly)) {
        signale(Textes::lectureImpossible(langue, fichier, entree.errorString()));
        return false;
    }
    const QList<LectureAdif::Enregistrement> enregistrements =
        LectureAdif::lis(entree.readAll()).enregistrements;
    if (enregistrements.isEmpty()) {
        montre(Textes::aucunEnregistrement(langue, QFileInfo(fichier).fileName()));
        return false;
    }
    Journal& journal = journalDe(services, etat);
    // Tested before the lines are used: the fates in the preview come from comparing the records
    // with them, so a log that failed to load would give wrong ones.
    if (const TextFile::FileError erreur = journal.erreur(); erreur != TextFile::FileError::None) {
        signale(Textes::lectureImpossible(langue, journal.chemin(),
                                          QStringLiteral("Erreur N° ") +
                                              QString::number(TextFile::errorNumber(erreur))));
        return false;
    }
    const Confirmations::Apercu apercu = Confirmations::prepare(enregistrements, journal.lignes());
    FenetreImportConfirmations apercuFenetre(etat, apercu, parent);
    if (apercuFenetre.exec() != QDialog::Accepted)
        return false;

    // The call receives the records, not the preview, so its own result decides what is reported
    // below.
    const Confirmations::Confirmation faite = Confirmations::confirme(journal, enregistrements);
    if (faite.rien) {
        montre(Confirmations::Textes::rienAConfirmer(langue));
        return false;
    }
    if (!faite.ecrit.ok()) {
        // A failed reading has its own message; any other failure is told as a failed write.
        signale(faite.ecrit.echec == EcrituresLog::Resultat::Echec::Lecture
                    ? Textes::lectureImpossible(langue, faite.ecrit.fichier, faite.ecrit.raison)
                    : TextesFichiers::ecritureImpossible(langue, TextesSaisie::EcritureImpossible,
                                                         faite.ecrit.fichier, faite.ecrit.raison));
        return false;
    }
    montre(Confirmations::Textes::confirmes(langue, faite.confirmes));
    return true;
}
