#include "core/platform/Modules.h"

#include "core/platform/Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace Modules {

namespace {

QString& dossierDonne()
{
    static QString dossier;
    return dossier;
}

} // namespace

void setDossier(const QString& dossier)
{
    dossierDonne() = dossier;
}

QString dossier()
{
    if (!dossierDonne().isEmpty())
        return dossierDonne();
    // The layout does not change during a run: it is read once.
    static const QString installe =
        Installation::disposition(QCoreApplication::applicationDirPath()).modules;
    return installe;
}

QFunctionPointer fonction(const char* module, QString* erreur)
{
    return fonctionDans(dossier(), module, erreur);
}

QFunctionPointer fonctionDans(const QString& dossier, const char* module, QString* erreur)
{
    // A library already loaded is found again at once; it is never unloaded.
    QLibrary bibliotheque(QDir(dossier).filePath(QLatin1String(module)));
    // The bare name serves twice: QLibrary tries the platform's prefix and suffix for the file,
    // and resolve takes it as the symbol.
    const QFunctionPointer trouve = bibliotheque.load() ? bibliotheque.resolve(module) : nullptr;
    if (!trouve && erreur)
        *erreur = bibliotheque.errorString();
    return trouve;
}

} // namespace Modules
