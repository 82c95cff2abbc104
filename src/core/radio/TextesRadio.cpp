#include "core/radio/TextesRadio.h"

namespace TextesSpots {

namespace {
const Traduction kColonnes[] = {
    {"Heure", "Ora", "Hora"},
    {"Fréquence", "Frequenza", "Frecuencia"},
    {"Bande", "Banda", "Banda"},
    {"Indicatif", "Nominativo", "Indicativo"},
    {"Référence", "Referenza", "Referencia"},
    {"Eglise", "Chiesa", "Iglesia"},
    {"Statut", "Stato", "Estado"},
};
} // namespace

std::span<const Traduction> colonnes()
{
    return kColonnes;
}

Traduction statut(StatutsSpots::Statut statut)
{
    using S = StatutsSpots::Statut;
    switch (statut) {
    case S::NouvelleEglise:
        return {"Nouvelle église", "Nuova chiesa", "Nueva iglesia"};
    case S::NouvelleBande:
        return {"Nouvelle bande", "Nuova banda", "Nueva banda"};
    case S::Contactee:
        return {"Contactée sur la bande", "Collegata sulla banda", "Contactada en la banda"};
    case S::Confirmee:
        return {"Confirmée sur la bande", "Confermata sulla banda", "Confirmada en la banda"};
    case S::Aucun:
        break;
    }
    return {"", "", ""};
}

Traduction etat(ClientCluster::Etat etat)
{
    using E = ClientCluster::Etat;
    switch (etat) {
    case E::Connexion:
        return {"Connexion à %1...", "Connessione a %1...", "Conectando con %1..."};
    case E::Connecte:
        return {"Connecté à %1", "Connesso a %1", "Conectado a %1"};
    case E::Attente:
        return {"Connexion à %1 perdue, nouvel essai dans %2 s",
                "Connessione a %1 persa, nuovo tentativo tra %2 s",
                "Conexión con %1 perdida, nuevo intento en %2 s"};
    case E::Deconnecte:
        break;
    }
    return {"Déconnecté", "Disconnesso", "Desconectado"};
}

const Traduction AucunNoeud{
    "Aucun nœud DX-cluster n'est réglé pour cette station : tapez son adresse sous la forme "
    "hôte:port (par exemple dxc.exemple.org:7300), puis cliquez sur Connecter.",
    "Nessun nodo DX-cluster impostato per questa stazione: digitate il suo indirizzo nella forma "
    "host:porta (per esempio dxc.exemple.org:7300), poi fate clic su Connetti.",
    "Ningún nodo DX-cluster configurado para esta estación: escriba su dirección en la forma "
    "host:puerto (por ejemplo dxc.exemple.org:7300) y haga clic en Conectar."};
const Traduction AdresseInvalide{"Adresse invalide : tapez hôte:port.",
                                 "Indirizzo non valido: digitate host:porta.",
                                 "Dirección no válida: escriba host:puerto."};
const Traduction Connecter{"Connecter", "Connetti", "Conectar"};
const Traduction Deconnecter{"Déconnecter", "Disconnetti", "Desconectar"};
const Traduction ToutesBandes{"Toutes les bandes", "Tutte le bande", "Todas las bandas"};
const Traduction Manquants{"Seulement ce qui manque", "Solo ciò che manca", "Solo lo que falta"};
const Traduction Noeud{"Nœud :", "Nodo:", "Nodo:"};

} // namespace TextesSpots
