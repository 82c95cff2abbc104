#include "ui/platform/LinePrinterQt.h"

#include "core/platform/Modules.h"
#include "ui/platform/Polices.h"

LinePrinterQt::LinePrinterQt(QString pdfParDefaut) : m_pdfParDefaut(std::move(pdfParDefaut)) {}

LinePrinterQt::~LinePrinterQt() = default;

QFont LinePrinterQt::police()
{
    return Plateforme::policeFixe({QStringLiteral("Courier New")}, 9, true);
}

LinePrinter::Resultat LinePrinterQt::imprime(QWidget* parent, const QString& document,
                                             const QStringList& lignes)
{
    if (!m_module) {
        QString erreur;
        const auto creation = Modules::creation<Creation>(Module, &erreur);
        if (!creation)
            return {Issue::Impossible,
                    QStringLiteral("The printing module could not be loaded: %1").arg(erreur)};
        m_module.reset(creation(m_pdfParDefaut, police()));
    }
    return m_module->imprime(parent, document, lignes);
}
