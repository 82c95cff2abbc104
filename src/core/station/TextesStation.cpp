/*
 * Holds the texts of the callsign window as fixed tables and turns the verdict of a callsign check
 * into the message that explains it. Each text is a triple in the order French, Italian, Spanish.
 * No language is chosen here: callers get the whole triple.
 */
#include "core/station/TextesStation.h"

namespace TextesStation {

namespace {
const Legende kLegendes[] = {
    {"Label2",
     {"Indicatif de la Station", "Indicativo della stazione", "Indicativo de la estación"}},
    {"Label3", {"Indicatif", "Indicativo", "Indicativo"}},
    {"Label5",
     {"!!! Pour la saisie la '/' est remplacée par le '_'",
      "!!! Per l'input, '/' è sostituito da '_'",
      "!!! Para la entrada, la '/' se reemplaza por la '_'"}},
    {"Validation", {"Validez", "Convalida", "Validar"}},
};
} // namespace

const Traduction Titre{"Selection Indicatif", "Selezione indicativo", "Selección indicativa"};

std::span<const Legende> legendes()
{
    // The span only views a static array, so it stays valid for the whole run and nothing is
    // copied.
    return kLegendes;
}

Traduction refus(Indicatif::Verification verification)
{
    using V = Indicatif::Verification;
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a verdict is added.
    switch (verification) {
    case V::Vide:
        return {"Entrez un indicatif", "Immettere un nominativo", "Ingrese un indicativo"};
    case V::TropLong:
        return {"12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
                "12 caracteres como máximo para el indicativo"};
    case V::CaractereInterdit:
        return {"L'indicatif ne doit comporter que des lettres des chiffres ou le signe '_' ",
                "Il nominativo ammette solo lettere, cifre, ed il signo '_'",
                "El indicativo debe contener solo letras de números o el signo '_'"};
    case V::Valide:
        break;
    }
    return {nullptr, nullptr, nullptr};
}

// Each translation must carry both markers, or the file or the reason would be lost in that
// language.
const Traduction ReglagesNonEnregistres{"Les réglages n'ont pas pu être enregistrés dans %1 : %2.",
                                        "Impossibile salvare le impostazioni in %1: %2.",
                                        "No se pudo guardar la configuración en %1: %2."};

} // namespace TextesStation
