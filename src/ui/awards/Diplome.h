#pragma once

#include "core/languages/Langue.h"

#include <QString>
#include <QWidget>

// The award certificate in one language: Diplome (French), Diplome_IT (Italian) and
// Diplome_ES (Spanish) are the same window with their own picture and caption.
class Diplome final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Diplome)

public:
    // langue: one of the three the program speaks.
    explicit Diplome(Langues::Langue langue, QWidget* parent = nullptr);

    // The window's name for the language ("Diplome", "Diplome_IT", "Diplome_ES"), or a null
    // text for a language that is none of the three.
    [[nodiscard]] static QString nomFenetre(Langues::Langue langue);

    // Opens the certificate of the language, or brings it to the front when it is open.
    // Nothing opens for a language that is none of the three.
    static Diplome* montre(Langues::Langue langue, QWidget* parent);
};
