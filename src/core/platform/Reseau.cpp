/*
 * Connections and HTTP clients both come from one factory, obtained from the network module at
 * first use; without it the callers get null.
 */
#include "core/platform/Reseau.h"

#include "core/platform/Modules.h"

namespace Reseau {

namespace {

// The module's factory, kept once the module is loaded.
Fabrique* fabrique(QString* erreur)
{
    // Never deleted here: Fabrique's protected destructor leaves its lifetime to the module.
    static Fabrique* chargee = nullptr;
    if (!chargee) {
        const auto creation = Modules::creation<Creation>(Module, erreur);
        chargee = creation ? creation() : nullptr;
    }
    return chargee;
}

} // namespace

std::unique_ptr<Prise> prise(Prise::Evenements evenements, QString* erreur)
{
    Fabrique* f = fabrique(erreur);
    return f ? f->prise(std::move(evenements)) : nullptr;
}

std::unique_ptr<Acces> acces(QString* erreur)
{
    Fabrique* f = fabrique(erreur);
    return f ? f->acces() : nullptr;
}

} // namespace Reseau
