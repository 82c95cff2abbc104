#pragma once

#include "core/languages/Langue.h"
#include "core/languages/TextesFichiers.h"

#include <QString>
#include <QTranslator>

// Qt's own texts (the Yes and No of a message box, the printer dialog) in the interface
// language, so that a box reads "Oui"/"Non", "Sì"/"No" or "Sí"/"No"; and the system's causes of
// a failed write, which the program translates itself.
class TraductionsQt final
{
public:
    TraductionsQt() = default;
    ~TraductionsQt();
    TraductionsQt(const TraductionsQt&) = delete;
    TraductionsQt& operator=(const TraductionsQt&) = delete;

    // Returns false when Qt's translations for that language are not installed.
    bool charge(Langues::Langue langue);

private:
    QTranslator m_traducteur;
    bool m_installe = false;
    TraductionCauses m_causes;
    bool m_causesInstallees = false;
};
