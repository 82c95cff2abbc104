#pragma once

#include "core/languages/Langue.h"

#include <span>

// The caption a control of a window (found by its name) takes in each language.
struct Legende
{
    const char* objectName;
    Traduction traduction;
};
