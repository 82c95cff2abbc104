/*
 * Imports an ADIF file into the station's log after showing what would happen. The static
 * importe() leads: it reads the file, the log, the reference list and the first names, prepares a
 * preview and opens this dialog on it. The dialog only displays and answers yes or no. The call
 * that writes comes after acceptance.
 */
#include "Import_Adif.h"

#include "FichierLog.h"
#include "LectureAdif.h"
#include "Prenoms.h"
#include "languages/TextesSaisie.h"
#include "platform/Plateforme.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

// The preview is copied into a string model here, so the list no longer needs it once the window
// is built.
Import_Adif::Import_Adif(const EtatProgramme& etat, const ImportAdif::Apercu& apercu,
                         QWidget* parent)
    : QDialog(parent)
{
    namespace Textes = ImportAdif::Textes;
    const QString& langue = etat.Langue;
    setObjectName(QStringLiteral("Import_Adif"));
    setWindowTitle(Textes::titre(langue));
    const QFont fixe = Plateforme::policeFixe(
        {QStringLiteral("Letter Gothic"), QStringLiteral("Courier New")}, 8.25);

    auto* Comptes_I = new QLabel(Textes::comptes(langue, apercu), this);
    Comptes_I->setObjectName(QStringLiteral("Comptes_I"));
    QFont gras = Comptes_I->font();
    gras.setBold(true);
    Comptes_I->setFont(gras);

    auto* Entete_I = new QLabel(Textes::entete(langue), this);
    Entete_I->setObjectName(QStringLiteral("Entete_I"));
    Entete_I->setFont(fixe);
    // The view draws its items with a small margin; the indent shifts the heading by half a space
    // and two pixels to match.
    Entete_I->setIndent(Entete_I->fontMetrics().horizontalAdvance(u' ') / 2 + 2);

    QStringList lignes;
    lignes.reserve(apercu.fiches.size());
    for (const ImportAdif::Fiche& fiche : apercu.fiches)
        lignes.append(Textes::ligne(langue, fiche));
    auto* modele = new QStringListModel(lignes, this);
    auto* Liste_I = new QListView(this);
    Liste_I->setObjectName(QStringLiteral("Liste_I"));
    Liste_I->setFont(fixe);
    Liste_I->setModel(modele);
    // The lines share one font and one row height, so the view can measure a single item instead
    // of the whole list.
    Liste_I->setUniformItemSizes(true);
    Liste_I->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wide enough for the longest line, fate included.
    qsizetype plusLongue = Entete_I->text().size();
    // Counting characters is enough to find the widest line as long as the font is a fixed-pitch
    // one.
    for (const QString& ligne : std::as_const(lignes))
        plusLongue = std::max(plusLongue, ligne.size());
    // Four characters are added as slack: a longest line of 120 asks for the width of 124 letters
    // W. The minimum is capped at 1200 pixels, and longer lines scroll.
    const int largeur = Liste_I->fontMetrics().horizontalAdvance(QString(plusLongue + 4, u'W'));
    Liste_I->setMinimumSize(std::min(largeur, 1200), 320);

    const int aImporter = apercu.compte(ImportAdif::Sort::AImporter);
    auto* Importer_I = new QPushButton(Textes::boutonImporter(langue, aImporter), this);
    Importer_I->setObjectName(QStringLiteral("Importer_I"));
    Importer_I->setEnabled(aImporter > 0);
    auto* Fermer_I = new QPushButton(Textes::fermer(langue), this);
    Fermer_I->setObjectName(QStringLiteral("Fermer_I"));
    // Enter closes without importing, so changing the log takes a deliberate choice.
    Fermer_I->setDefault(true);
    connect(Importer_I, &QPushButton::clicked, this, &QDialog::accept);
    connect(Fermer_I, &QPushButton::clicked, this, &QDialog::reject);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Importer_I);
    boutons->addWidget(Fermer_I);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Comptes_I);
    page->addWidget(Entete_I);
    page->setSpacing(2);
    page->addWidget(Liste_I, 1);
    page->addLayout(boutons);
    adjustSize();
    // Centring depends on the window's size, so it comes after adjustSize().
    Plateforme::centre(this);
}

// Returns true only once the log has been written. A refusal in the dialog returns false without a
// message; the other early exits explain themselves first.
bool Import_Adif::importe(const EtatProgramme& etat, Services& services, const QString& fichier,
                          QWidget* parent)
{
    namespace Textes = ImportAdif::Textes;
    const QString& langue = etat.Langue;
    // A null text opens no box, so the steps below need not test their texts.
    const auto montre = [&](const QString& texte) {
        if (!texte.isNull())
            services.dialogues.message(parent, texte);
    };

    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly)) {
        montre(Textes::lectureImpossible(langue, fichier, entree.errorString()));
        return false;
    }
    const QByteArray octets = entree.readAll();
    // readAll() returns the bytes it got before a failure, so the error is tested apart: half a
    // file must not be imported as if whole.
    if (entree.error() != QFileDevice::NoError) {
        montre(Textes::lectureImpossible(langue, fichier, entree.errorString()));
        return false;
    }
    // The raw bytes are passed on because the reader settles the encoding itself. No progress
    // callback is given, so this reading runs to its end.
    const LectureAdif::Lecture lecture = LectureAdif::lis(octets);
    if (lecture.enregistrements.isEmpty()) {
        montre(Textes::aucunEnregistrement(langue, QFileInfo(fichier).fileName()));
        return false;
    }

    const QString cheminLog = FichierLog::chemin(services.repertoire, etat.Indicatif_Station);
    const TextFile::ReadResult log = TextFile::readLines(cheminLog);
    // The preview compares the records with the existing log, so a log that cannot be read stops
    // the import before the window opens.
    if (!log.ok()) {
        montre(Textes::lectureImpossible(langue, cheminLog,
                                         QStringLiteral("Erreur N° ") +
                                             QString::number(TextFile::errorNumber(log.error))));
        return false;
    }
    // The reference list and the first names are aids: their read results are not tested, and the
    // import goes on with the text they hold.
    const TextFile::ReadTextResult liste =
        TextFile::readText(ListeReferences::chemin(services.repertoire));
    const ListeReferences::Index references = ListeReferences::indexe(liste.text);
    const TextFile::ReadTextResult prenoms =
        TextFile::readText(Prenoms::chemin(services.repertoire));

    const ImportAdif::Apercu apercu =
        ImportAdif::prepare(lecture.enregistrements, log.lines, references, prenoms.text);
    Import_Adif apercuFenetre(etat, apercu, parent);
    if (apercuFenetre.exec() != QDialog::Accepted)
        return false;

    // The import gets the records and the log's path, not the preview, so the count announced at
    // the end is the one it returns itself.
    const ImportAdif::Import import =
        ImportAdif::importe(services.repertoire, cheminLog, lecture.enregistrements, references);
    if (import.tropLong) {
        montre(Textes::logTropLong(langue));
        return false;
    }
    if (!import.ecrit.ok()) {
        // The import can fail while reading or while writing, and each case has its own message
        // with the file and the cause.
        montre(import.ecrit.echec == EcrituresLog::Resultat::Echec::Lecture
                   ? Textes::lectureImpossible(langue, import.ecrit.fichier, import.ecrit.raison)
                   : TextesSaisie::ecritureImpossible(langue, import.ecrit.fichier,
                                                      import.ecrit.raison));
        return false;
    }
    // The log is already written at this point, so a failure on the first names is reported but
    // the result stays true.
    if (!import.prenoms.ok)
        montre(Textes::prenomsNonEcrits(langue, Prenoms::chemin(services.repertoire),
                                        import.prenoms.message));
    montre(Textes::importes(langue, import.importes));
    return true;
}
