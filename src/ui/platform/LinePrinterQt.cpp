/*
 * Passes print requests on to another LinePrinter, created by a separately loaded module. Both
 * print methods go through module(), which loads it on the first request and keeps it for the next
 * ones; when that fails they return an Impossible result instead of printing.
 */
#include "ui/platform/LinePrinterQt.h"

#include "core/platform/Modules.h"
#include "ui/platform/Polices.h"

LinePrinterQt::LinePrinterQt(QString pdfParDefaut) : m_pdfParDefaut(std::move(pdfParDefaut)) {}

LinePrinterQt::~LinePrinterQt() = default;

QFont LinePrinterQt::police()
{
    return Plateforme::policeFixe({QStringLiteral("Courier New")}, 9, true);
}

LinePrinter* LinePrinterQt::module(QString* erreur)
{
    // Only a success is remembered: after a failed load m_module stays empty and the next request
    // tries again.
    if (!m_module) {
        const auto creation = Modules::creation<Creation>(Module, erreur);
        if (!creation)
            return nullptr;
        // m_module owns the printer; callers get a plain pointer they must not delete.
        m_module.reset(creation(m_pdfParDefaut, police()));
    }
    return m_module.get();
}

namespace {
LinePrinter::Resultat sansModule(const QString& erreur)
{
    return {LinePrinter::Issue::Impossible,
            QStringLiteral("The printing module could not be loaded: %1").arg(erreur)};
}
} // namespace

LinePrinter::Resultat LinePrinterQt::imprime(QWidget* parent, const QString& document,
                                             const QStringList& lignes)
{
    QString erreur;
    LinePrinter* imprimante = module(&erreur);
    // Cancelling or a printing failure is reported by the module's own result, returned unchanged.
    return imprimante ? imprimante->imprime(parent, document, lignes) : sansModule(erreur);
}

LinePrinter::Resultat LinePrinterQt::imprimeDessin(QWidget* parent, const QString& document,
                                                   const Dessin& dessin)
{
    QString erreur;
    LinePrinter* imprimante = module(&erreur);
    return imprimante ? imprimante->imprimeDessin(parent, document, dessin) : sansModule(erreur);
}
