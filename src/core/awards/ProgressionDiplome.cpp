/*
 * Turns a number of QSOs into the wording of the award levels, comparing it with each threshold in
 * turn, and puts the two church totals into one sentence. It keeps no state: the language and the
 * counts come in as arguments, and the words come from TextesDiplomes::Progression.
 */
#include "core/awards/ProgressionDiplome.h"

#include "core/awards/TextesDiplomes.h"
#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"

#include <QHash>

namespace ProgressionDiplome {

using namespace TextesDiplomes::Progression;

std::optional<Textes> textes(Langues::Langue langue, qsizetype nombreQso)
{
    if (!langueConnue(langue))
        return std::nullopt;
    Textes t;
    t.titre = traduit(langue, kTitre);
    t.bouton = traduit(langue, kBouton);
    for (size_t i = 0; i < Niveaux_Diplome.size(); ++i) {
        Niveau& niveau = t.niveaux[i];
        niveau.seuil = Niveaux_Diplome[i];
        niveau.atteint = nombreQso >= niveau.seuil;
        if (niveau.atteint) {
            niveau.texte = traduit(langue, kNiveauAtteint, niveau.seuil);
            // kCompteAtteint25 holds an Italian text only, so both conditions are needed before it
            // is chosen.
            const bool italien25 = niveau.seuil == 25 && langue == Langues::Italien;
            niveau.compte =
                traduit(langue, italien25 ? kCompteAtteint25 : kCompteAtteint, nombreQso);
        } else {
            niveau.texte = traduit(langue, kNiveauOuvert, niveau.seuil);
            // Never below 1 in this branch: 42 QSOs leave 8 for level 50.
            niveau.compte = traduit(langue, kCompteOuvert, niveau.seuil - nombreQso);
        }
    }
    return t;
}

QString texteEglises(Langues::Langue langue, const Eglises& eglises)
{
    return traduitArgParArg(langue, kEglises, eglises.contactees, eglises.confirmees);
}

} // namespace ProgressionDiplome
