#include "core/platform/Installation.h"

#include <QDir>
#include <QFileInfo>

namespace Installation {

namespace {

// A file of that folder named as a module: the platform's prefix and suffix of loadable modules
// around a name starting with "tkvl_".
bool tientModules(const QString& dossier)
{
    const QString motif = QStringLiteral(TKVL_PREFIXE_MODULE "tkvl_*" TKVL_SUFFIXE_MODULE);
    return !QDir(dossier).entryList({motif}, QDir::Files).isEmpty();
}

} // namespace

Disposition disposition(const QString& dossierProgramme)
{
    const QString prive =
        QDir::cleanPath(QDir(dossierProgramme).filePath(QStringLiteral(TKVL_MODULES_SYSTEME)));
    // The private folder is looked at first: in a flat install it is not there, and the
    // executable's folder, a shared one in a system install, is listed only when it is.
    if (QFileInfo(prive).isDir() && tientModules(prive) && !tientModules(dossierProgramme))
        return {prive, true};
    return {dossierProgramme, false};
}

QString dossierDonnees(const QString& dossierProgramme, const QString& maison)
{
    return disposition(dossierProgramme).systeme ? QDir(maison).filePath(QStringLiteral("ZEP_TKVL"))
                                                 : dossierProgramme;
}

} // namespace Installation
