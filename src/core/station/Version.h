#pragma once

#include "core/languages/Langue.h"

#include <QString>

// The version text, leading blank included: window titles add it directly after "Revision".
inline const QString Version = QStringLiteral(" 1.0.4");

// How the program names itself to the servers it reads from: "ZEP_TKVL/<version>".
[[nodiscard]] inline QString agentHttp()
{
    return QStringLiteral("ZEP_TKVL/") + Version.trimmed();
}

// The version history in one interface language, oldest first, each line ended by CR LF;
// empty for a language the program does not speak.
[[nodiscard]] QString historique(Langues::Langue langue);
