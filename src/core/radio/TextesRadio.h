#pragma once

#include "core/languages/Langue.h"
#include "core/radio/ClientCluster.h"
#include "core/radio/StatutsSpots.h"

#include <span>

// The texts of the spots page of the cluster window.
namespace TextesSpots {

// Column headings, in order: time, frequency, band, callsign, reference, church, status.
[[nodiscard]] std::span<const Traduction> colonnes();

[[nodiscard]] Traduction statut(StatutsSpots::Statut statut);
// %1 the node, %2 the seconds before the next try.
[[nodiscard]] Traduction etat(ClientCluster::Etat etat);

extern const Traduction AucunNoeud;
extern const Traduction AdresseInvalide;
extern const Traduction Connecter;
extern const Traduction Deconnecter;
extern const Traduction ToutesBandes;
extern const Traduction Manquants;
extern const Traduction Noeud;

} // namespace TextesSpots
