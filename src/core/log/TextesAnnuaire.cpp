/*
 * Builds the callsign lookup's user-facing texts in French, Italian and Spanish. A status line
 * starts from a Ligne value, which selects three parallel templates; these go to traduitOuFrancais
 * with the language, the service's name for %1 and a detail for %2. The password prompt takes the
 * same route with its own templates. Nothing is stored between calls, so they can come in any
 * order.
 */
#include "core/log/TextesAnnuaire.h"

namespace TextesAnnuaire {

// The names are the same in every language, so they stay outside the templates. Aucun leaves the
// switch and gives a null string.
QString nomService(Annuaire::Service service)
{
    switch (service) {
    case Annuaire::Service::HamQth:
        return QStringLiteral("HamQTH");
    case Annuaire::Service::Qrz:
        return QStringLiteral("QRZ.com");
    case Annuaire::Service::Aucun:
        break;
    }
    return {};
}

namespace {

// The three texts stand in the order French, Italian, Spanish, and a new entry must keep it. In
// each of them %1 is the service and %2 the detail, if there is one.
Traduction texte(Ligne ligne)
{
    switch (ligne) {
    case Ligne::Recherche:
        return {"%1 : recherche de %2…", "%1: ricerca di %2…", "%1: buscando %2…"};
    case Ligne::Trouve:
        return {"%1 : %2", "%1: %2", "%1: %2"};
    case Ligne::Inconnu:
        return {"%1 : indicatif %2 inconnu", "%1: nominativo %2 sconosciuto",
                "%1: indicativo %2 desconocido"};
    case Ligne::MotDePasseRefuse:
        return {"%1 : nom d'utilisateur ou mot de passe refusé (Préférences)",
                "%1: nome utente o password rifiutati (Preferenze)",
                "%1: usuario o contraseña rechazados (Preferencias)"};
    case Ligne::Injoignable:
        return {"%1 : service injoignable", "%1: servizio non raggiungibile",
                "%1: servicio inaccesible"};
    case Ligne::SansCompte:
        return {"%1 : pas de nom d'utilisateur (Préférences)",
                "%1: nessun nome utente (Preferenze)", "%1: sin nombre de usuario (Preferencias)"};
    case Ligne::SansMotDePasse:
        return {"%1 : pas de mot de passe (Préférences)", "%1: nessuna password (Preferenze)",
                "%1: sin contraseña (Preferencias)"};
    case Ligne::TrousseauRefuse:
        return {"%1 : le trousseau de mots de passe est verrouillé ou a refusé",
                "%1: il portachiavi delle password è bloccato o ha rifiutato",
                "%1: el llavero de contraseñas está bloqueado o ha rechazado"};
    case Ligne::SessionSeulement:
        return {"%1 : pas de trousseau, mot de passe gardé jusqu'à la fermeture",
                "%1: nessun portachiavi, password tenuta fino alla chiusura",
                "%1: sin llavero, contraseña guardada hasta el cierre"};
    }
    // Reached only by a value that has no case above.
    return {nullptr, nullptr, nullptr};
}

} // namespace

QString ligne(Langues::Langue langue, Annuaire::Service service, Ligne ligne,
              const QString& indicatif, const QString& ville, const QString& locator)
{
    // Only this line shows a place as its detail; the others are handed the callsign, which just
    // Recherche and Inconnu have a %2 for.
    if (ligne == Ligne::Trouve) {
        QString lieu = ville.trimmed();
        // The comma appears only between two parts: "Lyon" and "JN25" give "Lyon, JN25", a blank
        // town gives "JN25", and two blanks give an empty place.
        if (!locator.trimmed().isEmpty())
            lieu += (lieu.isEmpty() ? QString() : QStringLiteral(", ")) + locator.trimmed();
        return traduitOuFrancais(langue, texte(ligne), nomService(service), lieu);
    }
    return traduitOuFrancais(langue, texte(ligne), nomService(service), indicatif);
}

// Here %2 is the user name, not a callsign, and \r\n puts the request itself on a second line.
QString demandeMotDePasse(Langues::Langue langue, Annuaire::Service service,
                          const QString& utilisateur)
{
    return traduitOuFrancais(
        langue,
        {"Ce bureau n'a pas de trousseau de mots de passe.\r\nMot de passe %1 de %2, gardé "
         "jusqu'à la fermeture du programme et écrit nulle part :",
         "Questo desktop non ha un portachiavi delle password.\r\nPassword %1 di %2, tenuta "
         "fino alla chiusura del programma e scritta da nessuna parte:",
         "Este escritorio no tiene llavero de contraseñas.\r\nContraseña %1 de %2, guardada "
         "hasta el cierre del programa y escrita en ninguna parte:"},
        nomService(service), utilisateur);
}

} // namespace TextesAnnuaire
