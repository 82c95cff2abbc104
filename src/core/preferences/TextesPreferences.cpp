/*
 * Holds the preferences window's captions in French, Italian and Spanish, and turns the outcome of
 * a server address check into the sentence that explains a refusal. The captions form a constant
 * table handed out as a view, while a refusal sentence is picked on demand. Nothing is kept
 * between calls, so their order does not matter.
 */
#include "core/preferences/TextesPreferences.h"

namespace TextesPreferences {

namespace {
// Each entry pairs a key with its texts in French, Italian, Spanish order. The letter after "&" is
// the keyboard mnemonic, and no two entries share one within a language: with C held by
// "&Callbook", the Spanish password caption takes the o of "C&ontraseña". A new caption needs a
// letter still free in its own language.
const Legende kLegendes[] = {
    {"Label_Liste",
     {"Serveur de la &liste des références TKVL", "Server dell'&elenco di riferimenti TKVL",
      "Servidor de la &lista de referencias TKVL"}},
    {"Label_Cluster",
     {"Serveur &web du cluster", "Server &web del cluster", "Servidor &web del clúster"}},
    {"Label_Tuiles",
     {"Serveur des &tuiles de la carte ({z}, {x}, {y})",
      "Server delle &tessere della mappa ({z}, {x}, {y})",
      "Servidor de &teselas del mapa ({z}, {x}, {y})"}},
    {"Cadre_Alertes",
     {"Alertes des spots du cluster", "Avvisi degli spot del cluster",
      "Avisos de los spots del clúster"}},
    {"Alerte_Eglises",
     {"&Alerter quand une église jamais contactée est sur l'air",
      "&Avvisare quando una chiesa mai collegata è in aria",
      "&Avisar cuando una iglesia nunca contactada está en el aire"}},
    {"Alerte_Bandes",
     {"Alerter aussi pour une église contactée sur une autre &bande",
      "Avvisare anche per una chiesa collegata su un'altra &banda",
      "Avisar también por una iglesia contactada en otra &banda"}},
    {"Alerte_Son",
     {"Jouer un &son avec l'alerte", "Riprodurre un &suono con l'avviso",
      "Reproducir un &sonido con el aviso"}},
    {"Cadre_Annuaire",
     {"Recherche des prénoms des nouveaux indicatifs (callbook)",
      "Ricerca dei nomi dei nuovi nominativi (callbook)",
      "Búsqueda de los nombres de los nuevos indicativos (callbook)"}},
    {"Label_Service_Annuaire", {"&Callbook :", "&Callbook:", "&Callbook:"}},
    {"Label_Utilisateur_Annuaire",
     {"&Nom d'utilisateur :", "&Nome utente:", "&Nombre de usuario:"}},
    {"Label_MotDePasse_Annuaire", {"&Mot de passe :", "&Password:", "C&ontraseña:"}},
};
} // namespace

// The view points into a table with static storage, so it stays valid until the program ends and
// callers need copy nothing.
std::span<const Legende> legendes()
{
    return kLegendes;
}

Traduction erreur(AdresseServeur::Verification verification)
{
    using V = AdresseServeur::Verification;
    // Without a default label, a compiler that warns on unhandled enumerators points here when
    // Verification gains one.
    switch (verification) {
    case V::Valide:
        break;
    case V::Vide:
        return {"Entrez l'adresse du serveur", "Immettere l'indirizzo del server",
                "Ingrese la dirección del servidor"};
    case V::MalFormee:
        return {"Adresse mal formée (caractère ou port invalide)",
                "Indirizzo non valido (carattere o porta non validi)",
                "Dirección mal formada (carácter o puerto no válido)"};
    case V::SchemaRefuse:
        return {"L'adresse doit commencer par http:// ou https://",
                "L'indirizzo deve iniziare con http:// o https://",
                "La dirección debe empezar por http:// o https://"};
    case V::SansHote:
        return {"Il manque le nom du serveur : http://serveur[:port]",
                "Manca il nome del server: http://server[:porta]",
                "Falta el nombre del servidor: http://servidor[:puerto]"};
    case V::RequeteRefusee:
        return {"L'adresse ne doit contenir ni « ? » ni « # »",
                "L'indirizzo non deve contenere « ? » né « # »",
                "La dirección no debe contener « ? » ni « # »"};
    case V::SansCoordonnees:
        return {"L'adresse des tuiles doit contenir {z}, {x} et {y}",
                "L'indirizzo delle tessere deve contenere {z}, {x} e {y}",
                "La dirección de las teselas debe contener {z}, {x} y {y}"};
    }
    // Valide arrives here through its break. Null texts are no sentence to show, so a caller tests
    // them, or the verification, before display.
    return {nullptr, nullptr, nullptr};
}

} // namespace TextesPreferences
