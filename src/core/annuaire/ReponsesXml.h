#pragma once

#include "core/annuaire/Annuaire.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The answers of the callbooks' XML interfaces, read into what a look-up needs. Both services
// answer every request with one root element holding a session part (its key, or the error
// that ended the request) and, for a callsign found, the callsign's part.
namespace Annuaire::Xml {

// What the error of an answer means for the look-up.
enum class Erreur
{
    Aucune,
    Inconnu,        // the callsign is not in the callbook
    SessionExpiree, // log in again
    CompteRefuse,   // the user name or the password
    Autre,
};

struct Reponse
{
    bool duService = false; // well-formed XML with the service's root element
    QString cle;            // the session key handed out, if any
    Erreur erreur = Erreur::Aucune;
    std::optional<Fiche> fiche; // the callsign's part, `indicatif` left empty
};

[[nodiscard]] Reponse lit(Service service, const QByteArray& xml);

// The first name as the log stores it: in capitals, without outer blanks, what Windows-1252
// cannot hold as "?", cut to the field's 15 columns.
[[nodiscard]] QString prenomDuLog(const QString& prenom);

// The departement of a French postal code: its first two digits, "2A" or "2B" in Corsica; empty
// for anything but five digits of a departement of mainland France.
[[nodiscard]] QString departement(const QString& codePostal);

} // namespace Annuaire::Xml
