#include "ui/references/MiseAJourListe.h"

#include "core/references/MajListe.h"
#include "core/references/TextesReferences.h"
#include "ui/platform/HorsInterface.h"

#include <QProgressDialog>
#include <climits>

namespace MiseAJourListe {

bool execute(QWidget* parent, const EtatProgramme& etat, Services& services,
             const Download::Limites& limites)
{
    const Langues::Langue langue = etat.Langue;
    auto montre = [&](const QString& texte) { services.dialogues.rapporte(parent, texte, true); };
    auto signale = [&](const QString& texte) { services.dialogues.rapporte(parent, texte, false); };

    const QString serveur = services.reglages.serveurListe();
    const std::optional<QUrl> url = MajListe::adresse(serveur);
    if (!url) {
        signale(traduit(langue, TextesReferences::AdresseServeur, serveur));
        return false;
    }

    // The bytes go to a temporary file as they come.
    MajListe::Reception reception(services.repertoire);
    if (const TextFile::WriteResult ouverte = reception.ouvre(); !ouverte.ok()) {
        signale(traduit(langue, TextesReferences::EcritureListe, ouverte.message));
        return false;
    }
    Download telechargement;
    telechargement.setLimites(limites);
    telechargement.setReceveur(
        [&reception](QByteArrayView octets) { return reception.ecrit(octets); });

    // The dialog always has its Cancel button, whatever the language.
    QProgressDialog progression(traduit(langue, TextesReferences::Telechargement),
                                traduitOuFrancais(langue, TextesReferences::Annuler), 0, 0, parent);
    progression.setObjectName(QStringLiteral("Progression_Liste"));
    progression.setWindowTitle(QStringLiteral("ZEP_TKVL"));
    progression.setWindowModality(Qt::ApplicationModal);
    // Shown at once (below) rather than after a delay of its own, so that no other command can
    // run while the download waits.
    progression.setMinimumDuration(INT_MAX);
    progression.setAutoReset(false);
    progression.setAutoClose(false);
    QObject::connect(&progression, &QProgressDialog::canceled, &telechargement, &Download::annule);
    QObject::connect(&telechargement, &Download::progression, &progression,
                     [&progression](qint64 recus, qint64 total) {
                         if (total > 0 && total <= INT_MAX) {
                             progression.setMaximum(static_cast<int>(total));
                             progression.setValue(static_cast<int>(qMin(recus, total)));
                         }
                     });

    progression.show();
    telechargement.lance(*url);
    const Download::Resultat& resultat = telechargement.attends();

    // A large list is read on a thread of its own; the window shows it is busy meanwhile.
    const auto occupe = [&progression](const std::function<void()>& travail) {
        progression.setCancelButton(nullptr);
        progression.setRange(0, 0);
        horsInterface(travail);
    };
    const MajListe::Issue issue =
        MajListe::applique(resultat, reception, services.reglages, services.repertoire,
                           etat.Indicatif_Station, langue, occupe);
    progression.close();
    montre(issue.message);
    return issue.listeRemplacee;
}

} // namespace MiseAJourListe
