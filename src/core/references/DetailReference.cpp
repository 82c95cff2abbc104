/*
 * Finds one church's row in the text of the reference list and lays its fields out for the detail
 * window. lis() reads the file and hands its text to cherche(), which goes through it line by line
 * and lets the table Rubriques say which field fills which slot. Both return a Contenu with no
 * value set when there is nothing to show.
 */
#include "core/references/DetailReference.h"

#include "core/platform/TextFile.h"
#include "core/references/ListeReferences.h"

namespace DetailReference {

using namespace ListeReferences;

// The order here is also that of Contenu::valeurs, and trouve() looks at index 1 for the name:
// Nom_P must stay second.
const std::array<Rubrique, NombreRubriques> Rubriques{{
    {"Ref_P",
     "Label4",
     0,
     {"Référence de l'Eglise :", "Riferimento della chiesa :", "Referencia de la iglesia :"}},
    {"Nom_P",
     "Label5",
     Nom_Eglise,
     {"Nom de l'Eglise :", "Nome della Chiesa :", "Nombre de la Iglesia :"}},
    {"Age_P",
     "Label6",
     Age_Eglise,
     {"Age de l'Eglise :", "Epoca della chiesa :", "Edad de la iglesia :"}},
    {"Adr_P", "Label3", Adresse, {"Adresse :", "Indirizzo :", "dirección :"}},
    {"Cod_P", "Label14", Code_Postal, {"Code postal :", "codice postale :", "Código postal :"}},
    {"Vil_P", "Label13", Ville, {"Ville :", "città :", "Ciudad :"}},
    {"Dis_P", "Label12", District, {"District :", "Quartiere :", "Distrito :"}},
    {"Pro_P", "Label11", Province, {"Province :", "Provincia :", "Provincia :"}},
    {"Reg_P", "Label10", Region, {"Region :", "Regione :", "Región :"}},
    {"Pay_P", "Label9", Pays, {"Pays :", "Nazione :", "País :"}},
    {"Loc_P", "Label7", Locator, {"Locator :", "Locator :", "Locator :"}},
}};

Contenu cherche(QStringView liste, QStringView reference)
{
    Contenu contenu;
    bool entete = true;
    bool fini = false;
    TextFile::forEachLine(liste, [&](QStringView ligne) {
        // The callback has no way to stop the walk, so the lines after the match are passed over
        // one by one.
        if (fini)
            return;
        if (entete) {
            entete = false;
            return;
        }
        if (cle(ligne) != reference)
            return;
        // Set before the row is checked: a first match that is too short ends the search, and a
        // later duplicate is not tried.
        fini = true;
        // The last field stands after the nineteenth ";": without it the row is incomplete.
        if (!champ(ligne, Locator))
            return;
        for (int i = 0; i < NombreRubriques; ++i) {
            const int k = Rubriques[i].champ;
            contenu.valeurs[i] = k == 0 ? reference.toString() : champ(ligne, k)->toString();
        }
    });
    return contenu;
}

Contenu lis(const QString& repertoire, QStringView reference)
{
    const TextFile::ReadTextResult fichier =
        TextFile::readText(ListeReferences::chemin(repertoire));
    if (!fichier.ok())
        return {};
    return cherche(fichier.text, reference);
}

} // namespace DetailReference
