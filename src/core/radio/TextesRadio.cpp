/*
 * Turns the states of the rig connection, the cluster connection and the spots into short French,
 * Italian and Spanish texts. The rig's state functions take a language and return finished text,
 * falling back to French, while the spots page gets raw translations whose numbered places the
 * caller still has to fill. The long and the short rig texts test state, refusal, frequency and
 * band in the same order, and the short one hands over to the long one where that text is already
 * brief. Nothing here keeps state: each call reads the rig afresh.
 */
#include "core/radio/TextesRadio.h"

#include "core/radio/CorrespondancePoste.h"
#include "core/radio/Poste.h"

namespace TextesRadio {

namespace {

// Each entry pairs a key with its French, Italian and Spanish texts, in that order. The "&" marks
// the letter that serves as keyboard shortcut, so it is chosen per language: "&avvio" in Italian,
// "&iniciar" in Spanish.
const Legende kLegendes[] = {
    {"Label_Hote_Poste",
     {"&Hôte du démon rigctld (hamlib)", "&Host del demone rigctld (hamlib)",
      "&Host del demonio rigctld (hamlib)"}},
    {"Label_Port_Poste", {"&Port", "&Porta", "&Puerto"}},
    {"Connexion_Demarrage",
     {"Se connecter au &démarrage", "Collegarsi all'&avvio", "Conectar al &iniciar"}},
    {"Connecte_Poste", {"&Connecter", "&Collega", "&Conectar"}},
    {"Deconnecte_Poste", {"&Déconnecter", "&Scollega", "&Desconectar"}},
};

QString kilohertz(qint64 hertz)
{
    // One decimal keeps steps of 100 Hz: 14250500 Hz gives "14250.5 kHz". QString::number ignores
    // the locale, so the decimal sign is a point in all three languages.
    return QString::number(double(hertz) / 1000.0, 'f', 1) + QStringLiteral(" kHz");
}

QString secondes(int millisecondes)
{
    // Rounds up to whole seconds, so a wait that is not over does not read as 0: 1 ms gives 1,
    // 1500 ms gives (1500 + 999) / 1000 = 2, and exactly 0 stays 0.
    return QString::number((millisecondes + 999) / 1000);
}

} // namespace

std::span<const Legende> legendes()
{
    // The span only points at the table, which lives as long as the program, so a caller may keep
    // it.
    return kLegendes;
}

QString titre(Langues::Langue langue)
{
    return traduitOuFrancais(langue, {"Poste radio", "Radio", "Equipo de radio"});
}

QString etat(Langues::Langue langue, const Poste& poste)
{
    // Built before the switch because texts of several states name the address, as host:port.
    const QString adresse = poste.hote() + u':' + QString::number(poste.port());
    switch (poste.etat()) {
    case Poste::Etat::Deconnecte:
        return traduitOuFrancais(
            langue, {"Poste non connecté", "Radio non collegata", "Equipo no conectado"});
    case Poste::Etat::Connexion:
        return traduitOuFrancais(langue,
                                 {"Connexion au poste (%1)...", "Collegamento alla radio (%1)...",
                                  "Conectando con el equipo (%1)..."},
                                 adresse);
    case Poste::Etat::Connecte:
        // A refusal is tested before the frequency: a rig that is connected but refuses to be read
        // is reported as such, whether or not a frequency is known.
        if (poste.panne() == Poste::Panne::Refus)
            return traduitOuFrancais(langue,
                                     {"Poste connecté, lecture refusée (%1)",
                                      "Radio collegata, lettura rifiutata (%1)",
                                      "Equipo conectado, lectura rechazada (%1)"},
                                     poste.raison());
        // This test must stay ahead of the lines below, which dereference the optional frequency.
        if (!poste.frequence())
            return traduitOuFrancais(
                langue, {"Poste connecté (%1)", "Radio collegata (%1)", "Equipo conectado (%1)"},
                adresse);
        // An empty band name means that the frequency matches no band; the frequency is still
        // shown, with a warning after it.
        if (CorrespondancePoste::bande(*poste.frequence()).isEmpty())
            return traduitOuFrancais(langue,
                                     {"Poste : %1 %2, hors des bandes du log",
                                      "Radio: %1 %2, fuori dalle bande del log",
                                      "Equipo: %1 %2, fuera de las bandas del registro"},
                                     kilohertz(*poste.frequence()), poste.mode());
        return traduitOuFrancais(langue, {"Poste : %1 %2", "Radio: %1 %2", "Equipo: %1 %2"},
                                 kilohertz(*poste.frequence()), poste.mode());
    // Waiting is the one state that leaves the switch: its text depends on the failure, chosen
    // below. With no default label, a compiler can warn when a new state is not handled.
    case Poste::Etat::Attente:
        break;
    }
    // Read once here, since every text from this point on announces the next try.
    const QString delai = secondes(poste.repriseMs());
    switch (poste.panne()) {
    case Poste::Panne::Reseau:
        // The numbers follow the order of the arguments: here the reason takes %2 and pushes the
        // delay to %3, while the texts without a reason have the delay at %2.
        return traduitOuFrancais(langue,
                                 {"Poste injoignable (%1 : %2), nouvel essai dans %3 s",
                                  "Radio irraggiungibile (%1: %2), nuovo tentativo tra %3 s",
                                  "Equipo inalcanzable (%1: %2), nuevo intento en %3 s"},
                                 adresse, poste.raison(), delai);
    case Poste::Panne::Silence:
        return traduitOuFrancais(langue,
                                 {"Le poste ne répond pas (%1), nouvel essai dans %2 s",
                                  "La radio non risponde (%1), nuovo tentativo tra %2 s",
                                  "El equipo no responde (%1), nuevo intento en %2 s"},
                                 adresse, delai);
    case Poste::Panne::Incomprehensible:
        return traduitOuFrancais(
            langue,
            {"Réponse incompréhensible de %1 (est-ce rigctld ?), nouvel essai dans %2 s",
             "Risposta incomprensibile da %1 (è rigctld?), nuovo tentativo tra %2 s",
             "Respuesta incomprensible de %1 (¿es rigctld?), nuevo intento en %2 s"},
            adresse, delai);
    // These causes have no wording of their own while waiting and share the lost connection text
    // after the switch.
    case Poste::Panne::Coupure:
    case Poste::Panne::Refus:
    case Poste::Panne::Aucune:
        break;
    }
    return traduitOuFrancais(langue,
                             {"Connexion au poste perdue (%1), nouvel essai dans %2 s",
                              "Collegamento alla radio perso (%1), nuovo tentativo tra %2 s",
                              "Conexión con el equipo perdida (%1), nuevo intento en %2 s"},
                             adresse, delai);
}

QString etatCourt(Langues::Langue langue, const Poste& poste)
{
    switch (poste.etat()) {
    case Poste::Etat::Deconnecte:
        // This text carries no address or reason, so the long form is short enough to reuse.
        return etat(langue, poste);
    case Poste::Etat::Connexion:
        return traduitOuFrancais(
            langue, {"Poste : connexion...", "Radio: collegamento...", "Equipo: conectando..."});
    case Poste::Etat::Connecte:
        if (poste.panne() == Poste::Panne::Refus)
            return traduitOuFrancais(langue, {"Poste : lecture refusée", "Radio: lettura rifiutata",
                                              "Equipo: lectura rechazada"});
        // As in the long form, the frequency must be known before it is dereferenced below.
        if (!poste.frequence())
            return traduitOuFrancais(langue,
                                     {"Poste connecté", "Radio collegata", "Equipo conectado"});
        if (CorrespondancePoste::bande(*poste.frequence()).isEmpty())
            return traduitOuFrancais(langue,
                                     {"Poste : %1 %2, hors bandes", "Radio: %1 %2, fuori banda",
                                      "Equipo: %1 %2, fuera de banda"},
                                     kilohertz(*poste.frequence()), poste.mode());
        return etat(langue, poste);
    case Poste::Etat::Attente:
        break;
    }
    // Why it is not connected, and when it is tried again.
    const auto pourquoi = [&poste]() -> Traduction {
        // Only the wording is chosen here. The address and reason are left out, so the delay is %1
        // in every one of these texts, unlike in the long form; a text moved between the two needs
        // renumbering.
        switch (poste.panne()) {
        case Poste::Panne::Reseau:
            return {"Poste : injoignable, nouvel essai dans %1 s",
                    "Radio: irraggiungibile, nuovo tentativo tra %1 s",
                    "Equipo: inalcanzable, nuevo intento en %1 s"};
        case Poste::Panne::Silence:
            return {"Poste : ne répond pas, nouvel essai dans %1 s",
                    "Radio: non risponde, nuovo tentativo tra %1 s",
                    "Equipo: no responde, nuevo intento en %1 s"};
        case Poste::Panne::Incomprehensible:
            return {"Poste : réponse incompréhensible, nouvel essai dans %1 s",
                    "Radio: risposta incomprensibile, nuovo tentativo tra %1 s",
                    "Equipo: respuesta incomprensible, nuevo intento en %1 s"};
        case Poste::Panne::Coupure:
        case Poste::Panne::Refus:
        case Poste::Panne::Aucune:
            break;
        }
        return {"Poste : connexion perdue, nouvel essai dans %1 s",
                "Radio: collegamento perso, nuovo tentativo tra %1 s",
                "Equipo: conexión perdida, nuevo intento en %1 s"};
    };
    return traduitOuFrancais(langue, pourquoi(), secondes(poste.repriseMs()));
}

namespace {
// A heading is known only by its position, so a column added, removed or moved here has to be
// matched wherever columns are counted or indexed.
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
    // A spot without a status gets three empty texts, so its status reads as blank in any
    // language.
    return {"", "", ""};
}

Traduction etat(ClientCluster::Etat etat, bool muet)
{
    using E = ClientCluster::Etat;
    switch (etat) {
    case E::Connexion:
        return {"Connexion à %1...", "Connessione a %1...", "Conectando con %1..."};
    case E::Connecte:
        return {"Connecté à %1", "Connesso a %1", "Conectado a %1"};
    case E::Attente:
        // The silence flag matters only while waiting; in the other states it is ignored. Both
        // waiting texts take the same two values, so the caller fills them alike.
        if (muet)
            return {"Plus rien reçu de %1 depuis plusieurs minutes, nouvel essai dans %2 s",
                    "Niente più ricevuto da %1 da diversi minuti, nuovo tentativo tra %2 s",
                    "Nada recibido de %1 desde hace varios minutos, nuevo intento en %2 s"};
        return {"Connexion à %1 perdue, nouvel essai dans %2 s",
                "Connessione a %1 persa, nuovo tentativo tra %2 s",
                "Conexión con %1 perdida, nuevo intento en %2 s"};
    case E::Deconnecte:
        break;
    }
    return {"Déconnecté", "Disconnesso", "Desconectado"};
}

Traduction titreAlerte(StatutsSpots::Statut statut)
{
    // Only a new band is singled out; any other status gets the new church title, so callers
    // should first keep to statuses that StatutsSpots::manque accepts. The places are numbered by
    // meaning, not by position: the band is %3 even where it comes first, as in "Nouvelle bande
    // (40m) : RZ0012 par ...".
    if (statut == StatutsSpots::Statut::NouvelleBande)
        return {"Nouvelle bande (%3) : %1 par %2", "Nuova banda (%3): %1 da %2",
                "Nueva banda (%3): %1 por %2"};
    return {"Nouvelle église : %1 par %2 sur %3", "Nuova chiesa: %1 da %2 su %3",
            "Nueva iglesia: %1 por %2 en %3"};
}

// A const at namespace scope is private to its source file unless declared extern first, so these
// definitions rely on the header included above to be visible elsewhere.
const Traduction FrequenceAlerte{"%1 kHz %2", "%1 kHz %2", "%1 kHz %2"};
const Traduction PrendreSpot{"Prendre ce spot", "Prendi questo spot", "Tomar este spot"};
const Traduction LigneAlerte{"%1 — %2 (double-cliquez le spot pour le prendre)",
                             "%1 — %2 (doppio clic sullo spot per prenderlo)",
                             "%1 — %2 (doble clic en el spot para tomarlo)"};

// Neighbouring literals join into one text, and only the commas separate the languages: the space
// before each closing quote keeps words apart, and a lost comma would merge two languages. The
// button name quoted in each text must match Connecter below.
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
// Kept apart from the rig window's captions, which carry shortcut marks and use another verb in
// Italian ("Collega" there, "Connetti" here).
const Traduction Connecter{"Connecter", "Connetti", "Conectar"};
const Traduction Deconnecter{"Déconnecter", "Disconnetti", "Desconectar"};
const Traduction ToutesBandes{"Toutes les bandes", "Tutte le bande", "Todas las bandas"};
const Traduction Manquants{"Seulement ce qui manque", "Solo ciò che manca", "Solo lo que falta"};
const Traduction Noeud{"Nœud :", "Nodo:", "Nodo:"};

} // namespace TextesRadio
