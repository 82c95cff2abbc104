#pragma once

#include "core/annuaire/Annuaire.h"
#include "core/languages/Langue.h"

#include <QString>

// The one short line that tells where a callbook look-up stands, under the callsign in the
// panel beside the entry area, and the box that asks for the password where the desktop has no
// keyring. Shown in French for a language that is none of the three.
namespace TextesAnnuaire {

enum class Ligne
{
    Recherche,        // a look-up under way
    Trouve,           // the town and the locator the callbook gives
    Inconnu,          // the callbook does not know the callsign
    MotDePasseRefuse, // the service refused the user name or the password
    Injoignable,      // no answer in time, or no connection
    SansCompte,       // a service chosen, but no user name
    SansMotDePasse,   // no password kept, none typed
    TrousseauRefuse,  // the keyring is locked, or refused the program
    SessionSeulement, // no keyring: the password typed is kept until the program ends
};

// The service's name as the operator knows it.
[[nodiscard]] QString nomService(Annuaire::Service service);

[[nodiscard]] QString ligne(Langues::Langue langue, Annuaire::Service service, Ligne ligne,
                            const QString& indicatif = {}, const QString& ville = {},
                            const QString& locator = {});

// The text of the password box.
[[nodiscard]] QString demandeMotDePasse(Langues::Langue langue, Annuaire::Service service,
                                        const QString& utilisateur);

} // namespace TextesAnnuaire
