#pragma once

#include "Reglages.h"
#include "platform/Clock.h"
#include "platform/Dialogues.h"
#include "platform/LinePrinter.h"

#include <QString>
#include <functional>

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
};
