/*
 * Installs the translators for Qt's own texts and for the system's causes, and changes their
 * language when charge() is called again. Each flag records whether the application holds a
 * pointer to that member, so the destructor removes it before the member goes.
 */
#include "core/languages/TraductionsQt.h"

#include "core/languages/Langue.h"

#include <QCoreApplication>
#include <QLibraryInfo>

TraductionsQt::~TraductionsQt()
{
    if (m_installe)
        QCoreApplication::removeTranslator(&m_traducteur);
    if (m_causesInstallees)
        QCoreApplication::removeTranslator(&m_causes);
}

bool TraductionsQt::charge(Langues::Langue langue)
{
    const QString code = traduit(langue, {"fr", "it", "es"});
    if (code.isNull())
        return false;
    // The causes need no file: they are there whatever Qt's installed translations.
    m_causes.setLangue(langue);
    if (!m_causesInstallees)
        m_causesInstallees = QCoreApplication::installTranslator(&m_causes);
    // Taken out before load() replaces its contents; if the load fails, it stays out and
    // m_installe is already false.
    if (m_installe) {
        QCoreApplication::removeTranslator(&m_traducteur);
        m_installe = false;
    }
    if (!m_traducteur.load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    m_installe = QCoreApplication::installTranslator(&m_traducteur);
    return m_installe;
}
