#pragma once

// A test program does not lie beside the program's modules, as the program does: the code under
// test loads them from the build's folder. Every stand-in server, and every test that prints,
// includes this.

#include "core/platform/Modules.h"

inline const bool modulesDuBuild = [] {
    Modules::setDossier(QStringLiteral(DOSSIER_MODULES));
    return true;
}();
