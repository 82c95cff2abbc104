#pragma once

#include "core/languages/Langue.h"
#include "core/languages/Legendes.h"
#include "core/radio/ClientCluster.h"
#include "core/radio/StatutsSpots.h"

#include <QString>
#include <span>

class Poste;

// The texts of the radio: the rig window and the rig's state line (shown in French in an
// unknown language: the state of the rig is shown whatever the setting), and the spots page of
// the cluster window.
namespace TextesRadio {

// The rig window.
[[nodiscard]] std::span<const Legende> legendes();
[[nodiscard]] QString titre(Langues::Langue langue);

// What the rig is doing, in one line: connected with its frequency and mode (and whether that
// frequency lies outside every band of the log), or why it is not and when it is tried again.
[[nodiscard]] QString etat(Langues::Langue langue, const Poste& poste);
// The same in a few words that fit beside the menus (no address, no system's reason): the full
// text goes in the rig window, the state's tooltip and its description for a screen reader.
[[nodiscard]] QString etatCourt(Langues::Langue langue, const Poste& poste);

// The spots page.
// Column headings, in order: time, frequency, band, callsign, reference, church, status.
[[nodiscard]] std::span<const Traduction> colonnes();

[[nodiscard]] Traduction statut(StatutsSpots::Statut statut);
// %1 the node, %2 the seconds before the next try. `muet`: the node was given up for its
// silence.
[[nodiscard]] Traduction etat(ClientCluster::Etat etat, bool muet = false);

// The alert of a spot still needed: %1 the reference, %2 the callsign, %3 the band.
[[nodiscard]] Traduction titreAlerte(StatutsSpots::Statut statut);
// %1 the frequency in kHz, %2 the mode.
extern const Traduction FrequenceAlerte;
// The alert's action, which takes the spot as a double click does.
extern const Traduction PrendreSpot;
// The line the page shows for an alert the desktop could not show: %1 its title, %2 its text.
extern const Traduction LigneAlerte;

extern const Traduction AucunNoeud;
extern const Traduction AdresseInvalide;
extern const Traduction Connecter;
extern const Traduction Deconnecter;
extern const Traduction ToutesBandes;
extern const Traduction Manquants;
extern const Traduction Noeud;

} // namespace TextesRadio
