#pragma once

#include "core/awards/EglisesParBande.h"
#include "core/languages/Langue.h"

#include <QString>
#include <QStringList>

// The texts of the awards, in the three languages: their windows, the list behind a level (its
// columns, file and printout), the progress towards each level, the churches band by band.
namespace TextesDiplomes {

// The buttons of the list behind an award level.
extern const Traduction Enregistrer;
extern const Traduction Imprimer;
extern const Traduction Quitter;

// The title of the award certificate window.
extern const Traduction TitreDiplome;

// The list behind an award level (ListeDiplome).
namespace Liste {
extern const Traduction kNiveau;
extern const Traduction kLegende;
extern const Traduction kTitre;
extern const Traduction kEntete;
extern const Traduction kCompte;
extern const Traduction kTitreFichier;
extern const char* const kEnteteFichierFr;
extern const Traduction kEnteteFichier;
extern const Traduction kTitreImpression;
extern const char* const kEnteteImpressionFr;
extern const char* const kEnteteImpressionIt25;
extern const char* const kEnteteImpressionIt;
extern const char* const kEnteteImpressionEs;
extern const char* const kEnteteImpressionEs300;
extern const Traduction kEnregistre;
extern const Traduction kNonImprime;
extern const Traduction kLogIllisible;
} // namespace Liste

// The progress towards each level (ProgressionDiplome).
namespace Progression {
extern const Traduction kTitre;
extern const Traduction kBouton;
extern const Traduction kNiveauOuvert;
extern const Traduction kNiveauAtteint;
extern const Traduction kCompteAtteint;
extern const Traduction kCompteAtteint25;
extern const Traduction kCompteOuvert;
extern const Traduction kEglises;
} // namespace Progression

// The churches band by band (EglisesParBande), in the interface language; null for a language
// none of the three.
namespace Bandes {
[[nodiscard]] QString titre(Langues::Langue langue);
[[nodiscard]] QStringList colonnes(Langues::Langue langue); // reference, name, town, province
[[nodiscard]] QString total(Langues::Langue langue);
[[nodiscard]] QStringList filtres(Langues::Langue langue); // all, worked, missing
[[nodiscard]] QString recherche(Langues::Langue langue);
// The totals as fixed-pitch lines: one per kind, a column per band, then the overall total.
[[nodiscard]] QString totaux(Langues::Langue langue, const QStringList& bandes,
                             const EglisesParBande::Totaux& t);
} // namespace Bandes

} // namespace TextesDiplomes

// The map of the churches (CarteEglises), in the interface language; null for a language none
// of the three.
namespace TextesDiplomes::Carte {
[[nodiscard]] QString titre(Langues::Langue langue);
[[nodiscard]] QString bande(Langues::Langue langue);
[[nodiscard]] QString toutesBandes(Langues::Langue langue);
[[nodiscard]] QString etat(Langues::Langue langue);
[[nodiscard]] QStringList etats(Langues::Langue langue); // all, needed, worked, confirmed
[[nodiscard]] QString zone(Langues::Langue langue);
[[nodiscard]] QString toutesZones(Langues::Langue langue);
[[nodiscard]] QString region(Langues::Langue langue, const QString& nom);
[[nodiscard]] QString province(Langues::Langue langue, const QString& nom);
// The count of churches shown, and the legend of the colours.
[[nodiscard]] QString montrees(Langues::Langue langue, qsizetype montrees, qsizetype placees);
[[nodiscard]] QString legende(Langues::Langue langue);
// The churches the map cannot place.
[[nodiscard]] QString sansLocator(Langues::Langue langue, qsizetype nombre);
// The tiles cannot be had: why, and what the map shows instead.
[[nodiscard]] QString tuilesInjoignables(Langues::Langue langue, const QString& hote);
[[nodiscard]] QString tuilesRefusees(Langues::Langue langue, const QString& modele);
// The web view's module could not be loaded.
[[nodiscard]] QString sansModule(Langues::Langue langue, const QString& module,
                                 const QString& erreur);
// The button that opens the map on a church, in the band table and the spots page.
[[nodiscard]] QString voirSurCarte(Langues::Langue langue);
} // namespace TextesDiplomes::Carte
