/*
 * Loads a shared object from the chosen folder and resolves in it the function of the same name;
 * fonction only picks the folder, then hands over to fonctionDans.
 */
#include "core/platform/Modules.h"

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

QFunctionPointer fonction(const char* module, QString* erreur)
{
    return fonctionDans(dossierDonne().isEmpty() ? QCoreApplication::applicationDirPath()
                                                 : dossierDonne(),
                        module, erreur);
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
