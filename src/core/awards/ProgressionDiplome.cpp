#include "core/awards/ProgressionDiplome.h"

#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"

#include <QHash>

namespace ProgressionDiplome {

namespace {

const Traduction kTitre{"Diplômes TKVL", "Diplomi TKVL", "Diplomas TKVL"};
const Traduction kBouton{"Voir la liste", "Vedi l'elenco", "Ver la lista"};
// %1 is the level.
const Traduction kNiveauOuvert{"Vous ne pouvez pas encore obtenir le diplome %1 Références",
                               "Non puoi ancora ottenere il diploma di %1 referenze",
                               "Aún no puedes conseguir el diploma de %1 referencias"};
const Traduction kNiveauAtteint{"Bravo vous pouvez obtenir le diplome TKVL %1 Références",
                                "Ben fatto puoi ottenere il diploma TKVL %1 Referenze",
                                "Bien hecho, puede obtener el diploma TKVL de las %1 referencias"};
// %1 is the number of QSOs made, or of those missing.
const Traduction kCompteAtteint{"avec les QSL des %1 Eglises contactées",
                                "con le QSL delle %1 chiese contattate",
                                "con las QSL de %1 Iglesias contactadas"};
const Traduction kCompteAtteint25{nullptr, "con le QSL delle %1 Chiese contattate", nullptr};
const Traduction kCompteOuvert{"il vous manque %1 Eglises contactées",
                               "mancano %1 Chiese contattate",
                               "te faltan %1 Iglesias contactadas\""};

const Traduction kEglises{"Eglises différentes contactées : %1, dont %2 confirmées (QSL reçue)",
                          "Chiese diverse contattate: %1, di cui %2 confermate (QSL ricevuta)",
                          "Iglesias distintas contactadas: %1, de ellas %2 confirmadas (QSL "
                          "recibida)"};

} // namespace

std::optional<Textes> textes(const QString& langue, qsizetype nombreQso)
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
            const bool italien25 = niveau.seuil == 25 && langue == Langues::Italien;
            niveau.compte =
                traduit(langue, italien25 ? kCompteAtteint25 : kCompteAtteint, nombreQso);
        } else {
            niveau.texte = traduit(langue, kNiveauOuvert, niveau.seuil);
            niveau.compte = traduit(langue, kCompteOuvert, niveau.seuil - nombreQso);
        }
    }
    return t;
}

Eglises eglises(const QStringList& itemsListe)
{
    // Reference -> confirmed.
    QHash<QString, bool> references;
    for (const QString& item : itemsListe) {
        const QString reference =
            LigneQso::champListe(item, LigneQso::Reference).trimmed().toString().toUpper();
        if (reference.isEmpty())
            continue;
        bool& confirmee = references[reference];
        confirmee = confirmee || LigneQso::champListe(item, LigneQso::Qsl) == u"*";
    }
    Eglises resultat;
    resultat.contactees = references.size();
    for (bool confirmee : std::as_const(references))
        resultat.confirmees += confirmee ? 1 : 0;
    return resultat;
}

QString texteEglises(const QString& langue, const Eglises& eglises)
{
    return traduitArgParArg(langue, kEglises, eglises.contactees, eglises.confirmees);
}

} // namespace ProgressionDiplome
