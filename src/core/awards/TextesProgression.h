#pragma once

#include "core/languages/Langue.h"

// The texts of the progress charts, in the three languages (Progression): the window, its
// pages and charts, the levels, and its messages. traduit() gives a null text for a language
// none of the three.
namespace Progression::Textes {

extern const Traduction Titre;
// The pages, each holding one chart.
extern const Traduction PageEglises;
extern const Traduction PageNiveaux;
extern const Traduction PageBandes;
extern const Traduction PageModes;
// The band chooser of the churches' chart, and its first entry.
extern const Traduction Bande;
extern const Traduction ToutesBandes;
// The charts: their titles (%1 the band, or all bands), series and axes.
extern const Traduction TitreEglises;
extern const Traduction TitreNiveaux;
extern const Traduction TitreBandes;
extern const Traduction TitreModes;
extern const Traduction EglisesContactees;
extern const Traduction EglisesConfirmees;
extern const Traduction Qso;
extern const Traduction QsoConfirmes;
extern const Traduction AxeJours;
extern const Traduction AxeNombre;
// A level's line on the chart (%1 its threshold): the day it was reached (%2), or not yet.
extern const Traduction Seuil;
extern const Traduction SeuilOuvert;
// A level (%1 its threshold) in words: reached by the QSOs on a day (%2), by the confirmed ones
// on a day (%1), or not yet.
extern const Traduction NiveauAtteint;
extern const Traduction NiveauConfirme;
extern const Traduction NiveauOuvert;
// %1 QSOs whose date is no real day.
extern const Traduction SansDate;
// No QSO has a real day: the charts over time are empty.
extern const Traduction AucunJour;
// The buttons.
extern const Traduction EnregistrerPng;
extern const Traduction EnregistrerSvg;
extern const Traduction Imprimer;
extern const Traduction Fermer;
// The file dialog, and the outcome of a save (%1 the file; %2 the system's reason).
extern const Traduction TitreEnregistrement;
extern const Traduction Enregistre;
extern const Traduction NonEnregistre;
// Printing failed (%1 why).
extern const Traduction NonImprime;
// The charts cannot be drawn: the module is missing (%1 why).
extern const Traduction SansModule;

} // namespace Progression::Textes
