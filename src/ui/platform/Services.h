#pragma once

#include "core/platform/Clock.h"
#include "core/station/Reglages.h"
#include "ui/platform/Dialogues.h"
#include "ui/platform/LinePrinter.h"

#include <QString>
#include <functional>

class IndexEglises;
namespace Prenoms {
class Fichier;
}
namespace ListeReferences {
class Fichier;
}
class Journal;
class RechercheAnnuaire;
class TableEglises;
struct EtatProgramme;
class QWidget;

// What the windows need from the platform, handed in by whoever builds them (the program's
// main(), or a test with its own clock, dialogues and folders).
struct Services
{
    Reglages& reglages;
    Dialogues& dialogues;
    const Clock& horloge;
    LinePrinter& imprimante;
    QString repertoire;                    // where every data file lives
    std::function<void(int)> finProgramme; // ends the program with an exit code
    // Builds the cluster window. Left empty where the web view is not linked in (the tests of
    // other windows): the menu item then stays disabled.
    std::function<QWidget*(EtatProgramme&, Services&, QWidget*)> fenetreCluster = {};
    // The station's log, its lines and its writers: every window reads and changes the log
    // through it, none reads the file. The main window owns the one of the run.
    Journal* journal = nullptr;
    // Which churches that log holds, band by band, kept from it: every window asks it.
    IndexEglises* eglises = nullptr;
    // The first names and the reference list of the data folder, likewise owned by the main
    // window: every window reads and remembers through them.
    Prenoms::Fichier* prenoms = nullptr;
    ListeReferences::Fichier* liste = nullptr;
    // The callbook look-up of the entry area, owned by the main window; none in the tests of
    // other windows.
    RechercheAnnuaire* annuaire = nullptr;
};

// The journal holding the station's log: opened on it when it held another log (or none), read
// again when the file changed behind the program, else as it is, without reading the file.
[[nodiscard]] Journal& journalDe(Services& services, const EtatProgramme& etat);
// The churches of that journal's lines.
[[nodiscard]] const TableEglises& eglisesDe(Services& services, const EtatProgramme& etat);
