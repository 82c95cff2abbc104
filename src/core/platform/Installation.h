#pragma once

#include <QString>

// How the program was installed, read from the folder of its executable. Two layouts:
// - flat: the executable and its modules in one folder of the operator's (`make install`, the
//   build tree); the data is kept beside them;
// - a system install (the Debian package): the executable in a shared folder of programs
//   (/usr/bin), its modules in a private folder of libraries, `../lib/<multiarch>/zep_tkvl` from
//   there (TKVL_MODULES_SYSTEME, set by the build).
//   Nothing is written beside the executable: the data is kept in the home folder.
// The layout is told by where the modules are, not by whether the executable's folder is
// writable: the superuser can write to /usr/bin, and an unpacked package stays a system install.
namespace Installation {

struct Disposition
{
    QString modules;      // the folder the modules are loaded from
    bool systeme = false; // a system install
};

// A system install when the executable's folder holds no module and the private folder does;
// flat otherwise (the modules, if any, beside the executable).
[[nodiscard]] Disposition disposition(const QString& dossierProgramme);

// The data folder when none is given on the command line: the executable's folder in a flat
// install, `<maison>/ZEP_TKVL` in a system install (the folder `make run` installs into by
// default, so moving from one install to the other finds the same logs).
[[nodiscard]] QString dossierDonnees(const QString& dossierProgramme, const QString& maison);

} // namespace Installation
