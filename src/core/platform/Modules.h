#pragma once

#include <QString>
#include <QtGlobal>

// The program's modules: shared objects beside the program, loaded the first time one of their
// features is used, so that a run that never uses it never maps what it needs. A module loaded
// stays for the whole run; one that could not be is tried again at the next call.
namespace Modules {

// The folder the modules are loaded from: the program's own unless another is set (a test's
// program does not lie beside them).
void setDossier(const QString& dossier);

// The symbol exported by the module of that base name; null when the module cannot be loaded
// or does not export it, `erreur` then saying why.
[[nodiscard]] QFunctionPointer symbole(const char* module, const char* symbole, QString* erreur);
// The same from that folder.
[[nodiscard]] QFunctionPointer symboleDans(const QString& dossier, const char* module,
                                           const char* symbole, QString* erreur);

} // namespace Modules
