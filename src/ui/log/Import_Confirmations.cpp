/*
 * Shows which records of a confirmation file match QSOs of the log, and confirms them on request.
 * The constructor lays out the counts, a heading, the list of records and two buttons from a
 * preview already prepared; it changes nothing in the log. confirme() drives the whole operation:
 * it reads the file, checks the journal, prepares the preview, runs the dialog and, if accepted,
 * passes the records to the journal and reports the outcome.
 */
#include "ui/log/Import_Confirmations.h"

#include "core/languages/TextesFichiers.h"
#include "core/log/Journal.h"
#include "core/log/ImportAdif.h"
#include "core/log/LectureAdif.h"
#include "core/log/TextesLog.h"
#include "ui/platform/Plateforme.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

Import_Confirmations::Import_Confirmations(const EtatProgramme& etat,
                                           const Confirmations::Apercu& apercu, QWidget* parent)
    : QDialog(parent)
{
    namespace Textes = Confirmations::Textes;
    const QString& langue = etat.Langue;
    setObjectName(QStringLiteral("Import_Confirmations"));
    setWindowTitle(Textes::titre(langue));
    const QFont fixe = Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25);

    auto* Comptes_C =
        Plateforme::controle<QLabel>("Comptes_C", this, Textes::comptes(langue, apercu));
    // Starts from the label's own font so that only its weight changes.
    QFont gras = Comptes_C->font();
    gras.setBold(true);
    Comptes_C->setFont(gras);

    auto* Entete_C = Plateforme::controle<QLabel>("Entete_C", this, Textes::entete(langue));
    Entete_C->setFont(fixe);
    // Measured after the font is set, since the indent depends on it: with a space 7 pixels wide
    // it is 7 / 2 + 2 = 5 pixels, the division dropping the half.
    Entete_C->setIndent(Entete_C->fontMetrics().horizontalAdvance(u' ') / 2 + 2);

    QStringList lignes;
    lignes.reserve(apercu.fiches.size());
    for (const Confirmations::Fiche& fiche : apercu.fiches)
        lignes.append(Textes::ligne(langue, fiche));
    // A view does not own its model, so the dialog is made its parent and deletes it.
    auto* modele = new QStringListModel(lignes, this);
    auto* Liste_C = Plateforme::controle<QListView>("Liste_C", this);
    Liste_C->setFont(fixe);
    Liste_C->setModel(modele);
    // Lets the view measure one row for all, which holds because the rows are single lines in the
    // same font.
    Liste_C->setUniformItemSizes(true);
    // A QStringListModel allows its strings to be edited, so the view has to refuse it.
    Liste_C->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Starts from the heading, so that an empty or short list is still wide enough for its titles.
    qsizetype plusLongue = Entete_C->text().size();
    for (const QString& ligne : std::as_const(lignes))
        plusLongue = std::max(plusLongue, ligne.size());
    // Four characters are added as a margin. With cells 7 pixels wide, 100 characters give 104 * 7
    // = 728 pixels; 200 would give 1428, held to 1200 below, and the rest is reached by scrolling.
    const int largeur = Liste_C->fontMetrics().horizontalAdvance(QString(plusLongue + 4, u'W'));
    Liste_C->setMinimumSize(std::min(largeur, 1200), 320);

    const int aConfirmer = apercu.compte(Confirmations::Sort::Confirme);
    auto* Confirmer_C = Plateforme::controle<QPushButton>(
        "Confirmer_C", this, Textes::boutonConfirmer(langue, aConfirmer));
    // With no matched record the dialog can only be closed.
    Confirmer_C->setEnabled(aConfirmer > 0);
    auto* Fermer_C =
        Plateforme::controle<QPushButton>("Fermer_C", this, ImportAdif::Textes::fermer(langue));
    // The Enter key closes by default, so confirming takes a deliberate choice of the other
    // button.
    Fermer_C->setDefault(true);
    // Accepting only ends the dialog with a positive answer; the log is changed afterwards, by
    // confirme().
    connect(Confirmer_C, &QPushButton::clicked, this, &QDialog::accept);
    connect(Fermer_C, &QPushButton::clicked, this, &QDialog::reject);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Confirmer_C);
    boutons->addWidget(Fermer_C);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Comptes_C);
    page->addWidget(Entete_C);
    page->setSpacing(2);
    page->addWidget(Liste_C, 1);
    page->addLayout(boutons);
    // The size must be settled first, as centring depends on it.
    adjustSize();
    Plateforme::centre(this);
}

// Returns true only after the log has been written. Closing the preview gives false without a
// message, whereas the other early exits say why they stopped.
bool Import_Confirmations::confirme(const EtatProgramme& etat, Services& services,
                                    const QString& fichier, QWidget* parent)
{
    namespace Textes = ImportAdif::Textes;
    const QString& langue = etat.Langue;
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
    // A file without records is reported as information, not as a failure, and the journal is not
    // consulted for it.
    if (enregistrements.isEmpty()) {
        montre(Textes::aucunEnregistrement(langue, QFileInfo(fichier).fileName()));
        return false;
    }
    Journal& journal = journalDe(services, etat);
    if (const TextFile::FileError erreur = journal.erreur(); erreur != TextFile::FileError::None) {
        signale(Textes::lectureImpossible(langue, journal.chemin(),
                                          QStringLiteral("Erreur N° ") +
                                              QString::number(TextFile::errorNumber(erreur))));
        return false;
    }
    // The preview is a local value that the dialog reads while it is built; the rows are turned
    // into texts there, in the operator's language.
    const Confirmations::Apercu apercu = Confirmations::prepare(enregistrements, journal.lignes());
    Import_Confirmations apercuFenetre(etat, apercu, parent);
    if (apercuFenetre.exec() != QDialog::Accepted)
        return false;

    const Confirmations::Confirmation faite = Confirmations::confirme(journal, enregistrements);
    // Comes before the write result: having nothing to confirm is an outcome of its own, with its
    // own message, and not a failed write.
    if (faite.rien) {
        montre(Confirmations::Textes::rienAConfirmer(langue));
        return false;
    }
    if (!faite.ecrit.ok()) {
        // A rewrite may fail on reading or on writing; the message follows the step that failed
        // and names its file.
        signale(faite.ecrit.echec == EcrituresLog::Resultat::Echec::Lecture
                    ? Textes::lectureImpossible(langue, faite.ecrit.fichier, faite.ecrit.raison)
                    : TextesFichiers::ecritureImpossible(langue, TextesSaisie::EcritureImpossible,
                                                         faite.ecrit.fichier, faite.ecrit.raison));
        return false;
    }
    montre(Confirmations::Textes::confirmes(langue, faite.confirmes));
    return true;
}
