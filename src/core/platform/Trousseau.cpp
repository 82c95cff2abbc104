#include "core/platform/Trousseau.h"

#include "core/platform/Modules.h"

#include <QTimer>
#include <utility>

namespace Trousseau {

namespace {

// The module's factory, kept once the module is loaded; a module that could not be is tried
// again at the next call.
Fabrique* fabrique()
{
    static Fabrique* chargee = nullptr;
    if (!chargee) {
        QString erreur;
        const auto creation = Modules::creation<Creation>(Module, &erreur);
        chargee = creation ? creation() : nullptr;
    }
    return chargee;
}

// Without the module there is no keyring: said from the event loop, as the module answers.
void sansModule(std::function<void()> reponse)
{
    QTimer::singleShot(0, std::move(reponse));
}

} // namespace

void lit(const QString& cle, std::function<void(Etat etat, const QString& motDePasse)> fin)
{
    if (Fabrique* f = fabrique()) {
        f->lit(cle, std::move(fin));
        return;
    }
    sansModule([fin = std::move(fin)] { fin(Etat::SansTrousseau, QString()); });
}

void ecrit(const QString& cle, const QString& motDePasse, std::function<void(Etat etat)> fin)
{
    if (Fabrique* f = fabrique()) {
        f->ecrit(cle, motDePasse, std::move(fin));
        return;
    }
    sansModule([fin = std::move(fin)] { fin(Etat::SansTrousseau); });
}

void efface(const QString& cle, std::function<void(Etat etat)> fin)
{
    if (Fabrique* f = fabrique()) {
        f->efface(cle, std::move(fin));
        return;
    }
    sansModule([fin = std::move(fin)] { fin(Etat::SansTrousseau); });
}

} // namespace Trousseau
