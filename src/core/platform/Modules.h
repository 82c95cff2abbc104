#pragma once

#include <QString>
#include <QtGlobal>

// The program's modules: shared objects beside the program (in a system install, in its
// private folder of libraries: core/platform/Installation.h), loaded the first time one of their
// features is used, so that a run that never uses it never maps what it needs. A module loaded
// stays for the whole run; one that could not be is tried again at the next call.
namespace Modules {

// The folder the modules are loaded from: the one the program's install puts them in unless
// another is set (a test's program does not lie beside them).
void setDossier(const QString& dossier);
[[nodiscard]] QString dossier();

// Every module exports one function, named as the module's base name (tkvl_reseau, tkvl_web,
// tkvl_impression, tkvl_notifications, tkvl_graphiques), that makes the interface it stands
// behind; its interface declares that function's type (`Creation`) and the name (`Module`). This
// is the one way a module is loaded: the function, or null when the module cannot be loaded or
// does not export it, `erreur` then saying why.
[[nodiscard]] QFunctionPointer fonction(const char* module, QString* erreur);
// The same from that folder.
[[nodiscard]] QFunctionPointer fonctionDans(const QString& dossier, const char* module,
                                            QString* erreur);

template <typename Creation> [[nodiscard]] Creation creation(const char* module, QString* erreur)
{
    return reinterpret_cast<Creation>(fonction(module, erreur));
}

template <typename Creation>
[[nodiscard]] Creation creationDans(const QString& dossier, const char* module, QString* erreur)
{
    return reinterpret_cast<Creation>(fonctionDans(dossier, module, erreur));
}

} // namespace Modules
