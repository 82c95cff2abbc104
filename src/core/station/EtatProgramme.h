#pragma once

#include "core/languages/Langue.h"

#include <QString>

// The values the main window keeps for the whole run and lends to the other windows.
struct EtatProgramme
{
    QString Indicatif_Station;
    Langues::Langue Langue = Langues::Inconnue;
    QString Version;
    QString Historique;
    bool Mode_Edition = false;
    bool Mode_Insertion = false;
    bool Liste_Verrouillee = false;
    QString Ligne_Selectionnee;
    QString Niveau_Diplome;
};
