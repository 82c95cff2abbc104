#include "core/platform/Reseau.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Reseau {

namespace {

QString& dossierModule()
{
    static QString dossier;
    return dossier;
}

// The module's factory. Once loaded the module stays for the whole run; a failed load is tried
// again at the next call.
Fabrique* fabrique(QString* erreur)
{
    static Fabrique* chargee = nullptr;
    if (chargee)
        return chargee;
    const QString dossier =
        dossierModule().isEmpty() ? QCoreApplication::applicationDirPath() : dossierModule();
    QLibrary module(QDir(dossier).filePath(QLatin1String(NomModule)));
    const auto creation = module.load()
                              ? reinterpret_cast<CreationFabrique>(module.resolve(SymboleFabrique))
                              : nullptr;
    if (!creation) {
        if (erreur)
            *erreur = module.errorString();
        return nullptr;
    }
    chargee = creation();
    return chargee;
}

} // namespace

void setDossierModule(const QString& dossier)
{
    dossierModule() = dossier;
}

std::unique_ptr<Prise> prise(QString* erreur)
{
    Fabrique* f = fabrique(erreur);
    return f ? f->prise() : nullptr;
}

std::unique_ptr<Acces> acces(QString* erreur)
{
    Fabrique* f = fabrique(erreur);
    return f ? f->acces() : nullptr;
}

} // namespace Reseau
