#pragma once

// A test program does not lie beside the network module, as the program does: the code under
// test that connects loads it from the build's folder. Every stand-in server includes this.

#include "core/platform/Reseau.h"

inline const bool moduleReseauDuBuild = [] {
    Reseau::setDossierModule(QStringLiteral(DOSSIER_MODULE_RESEAU));
    return true;
}();
