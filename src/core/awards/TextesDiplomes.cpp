/*
 * Holds the wording of the award windows, lists, files and printouts in French, Italian and
 * Spanish, in that order within each Traduction. The first part defines constants that other code
 * picks and fills in, as ProgressionDiplome does for the levels. The second part is functions for
 * the band table and the map, which choose the language through traduit() and insert names or
 * counts themselves. Functions that return a list, and totaux(), test the language first and give
 * back something empty when it is not known.
 */
#include "core/awards/TextesDiplomes.h"

#include "core/awards/EglisesParBande.h"
#include "core/awards/ListeDiplome.h"

#include <tuple>

namespace TextesDiplomes {

// A const at namespace scope stays private to its source file unless an extern declaration comes
// first, so the constants here can be linked from elsewhere only because the headers that declare
// them are included above.
const Traduction Enregistrer{"Enregistrer", "registrare", "Registro"};
const Traduction Imprimer{"Imprimer", "Stampare", "Imprimir"};
const Traduction Quitter{"Quitter", "Chiudi", "Salir"};

const Traduction TitreDiplome{"Diplome TKVL", "Diploma TKVL", "Diploma TKVL"};

namespace Liste {

const Traduction kNiveau{"%1 Références", "%1 Referenze", "%1 referencias"};
// The same words as TitreDiplome but a separate constant: changing one leaves the other as it is.
const Traduction kLegende{"Diplome TKVL", "Diploma TKVL", "Diploma TKVL"};
// Differs from kLegende by the closing blank, which keeps text appended to it from running into
// the name.
const Traduction kTitre{"Diplome TKVL ", "Diploma TKVL ", "Diploma TKVL "};
// Blanks alone do not tell where a title ends: "Nom de l'Eglise" has single blanks inside it, and
// in French and Spanish a single blank is also all that separates the last two titles.
const Traduction kEntete{
    "   Ref     Dpt   Nom de l'Eglise                 Date    Heure Indicatif",
    "     Ref     Dpt  Nome della Chiesa               Data     Ora   Indicativo",
    "     Ref    Dpt   Nombre de la Iglesia            Data    Hora Indicativo"};
const Traduction kCompte{" %1 Eglises contactées", " %1 Chiese contattate",
                         " %1 Iglesias contactadas"};

const Traduction kTitreFichier{" Liste alphanumerique des Eglises contactées",
                               " Elenco alfanumerico delle chiese contattate",
                               " Lista alfanumérica de iglesias contactadas"};
const char* const kEnteteFichierFr =
    "   N°      Ref    Dpt    Nom de l'Eglise                Date    Heure  Indicatif";
// French and Spanish share one heading, so an edit to kEnteteFichierFr changes both; only Italian
// has its own.
const Traduction kEnteteFichier{
    kEnteteFichierFr,
    "   N°      Ref    Dpt    Nome della Chiesa              Data     Ora   Indicativo",
    kEnteteFichierFr};

const Traduction kTitreImpression{" Liste alphanumerique des Eglises contactées diplome TKVL ",
                                  " Elenco alfanumerico delle chiese contattate diploma TKVL ",
                                  " Lista alfanumérica de iglesias contactadas con diploma TKVL "};
const char* const kEnteteImpressionFr =
    "       N°      Ref    Dpt    Nom de l'Eglise                Date    Heure  Indicatif";
// Differs from kEnteteImpressionIt in the place of "Ora" alone, one column further left;
// "Indicativo" starts at the same column in both.
const char* const kEnteteImpressionIt25 =
    "       N°      Ref    Dpt    Nome della Chiesa              Data    Ora    Indicativo";
const char* const kEnteteImpressionIt =
    "       N°      Ref    Dpt    Nome della Chiesa              Data     Ora   Indicativo";
const char* const kEnteteImpressionEs =
    "       N°      Ref    Dpt    Nombre de la Iglesia          Fecha     Hora   Indicativo";
// One blank fewer after "Fecha" than in kEnteteImpressionEs, which moves both "Hora" and
// "Indicativo" one column to the left.
const char* const kEnteteImpressionEs300 =
    "       N°      Ref    Dpt    Nombre de la Iglesia          Fecha    Hora   Indicativo";

// There is no %1 here, so the file name has to be appended: QString::arg would find nothing to
// replace.
const Traduction kEnregistre{
    "Fichier enregistré sous le nom : ", "File salvato con il nome : ", "Archivo guardado como : "};

const Traduction kNonImprime{"L'impression n'a pas pu se faire.", "Impossibile stampare.",
                             "No se pudo imprimir."};
// Ends where the error number is to be appended, again without a marker.
const Traduction kLogIllisible{"Le journal ne peut pas être lu : Erreur N° ",
                               "Impossibile leggere il registro : Errore N° ",
                               "No se puede leer el registro : Error N° "};

} // namespace Liste

namespace Progression {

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
// Null for French and Spanish, so it may be chosen for Italian only, as
// ProgressionDiplome::textes() does at level 25. It differs from the Italian of kCompteAtteint by
// the capital in "Chiese".
const Traduction kCompteAtteint25{nullptr, "con le QSL delle %1 Chiese contattate", nullptr};
const Traduction kCompteOuvert{"il vous manque %1 Eglises contactées",
                               "mancano %1 Chiese contattate",
                               "te faltan %1 Iglesias contactadas\""};

// The markers follow the order in which texteEglises() passes its counts: %1 the distinct churches
// worked, %2 those confirmed.
const Traduction kEglises{"Eglises différentes contactées : %1, dont %2 confirmées (QSL reçue)",
                          "Chiese diverse contattate: %1, di cui %2 confermate (QSL ricevuta)",
                          "Iglesias distintas contactadas: %1, de ellas %2 confirmadas (QSL "
                          "recibida)"};

} // namespace Progression

} // namespace TextesDiplomes

namespace ListeDiplome {

// Stands in a block of its own because ListeDiplome.h declares it in that namespace, not in
// TextesDiplomes.
const Traduction NonEnregistre{"Le fichier n'a pas pu être enregistré : %1\r\n%2",
                               "Impossibile salvare il file : %1\r\n%2",
                               "No se pudo guardar el archivo : %1\r\n%2"};

} // namespace ListeDiplome

namespace TextesDiplomes::Bandes {

QString titre(Langues::Langue langue)
{
    return traduit(langue, {"Eglises par bande", "Chiese per banda", "Iglesias por banda"});
}

QStringList colonnes(Langues::Langue langue)
{
    // Without this test an unknown language would give a list of four null texts, which is not an
    // empty list.
    if (!langueConnue(langue))
        return {};
    return {traduit(langue, {"Référence", "Riferimento", "Referencia"}),
            traduit(langue, {"Nom de l'Eglise", "Nome della Chiesa", "Nombre de la Iglesia"}),
            traduit(langue, {"Ville", "Città", "Ciudad"}),
            traduit(langue, {"Province", "Provincia", "Provincia"})};
}

// Also the heading of the last column in totaux(), where it should fit in eight characters to keep
// the columns aligned.
QString total(Langues::Langue langue)
{
    return traduit(langue, {"Total", "Totale", "Total"});
}

QStringList filtres(Langues::Langue langue)
{
    if (!langueConnue(langue))
        return {};
    return {traduit(langue, {"Toutes les Eglises", "Tutte le chiese", "Todas las iglesias"}),
            traduit(langue, {"Eglises contactées", "Chiese contattate", "Iglesias contactadas"}),
            traduit(langue, {"Eglises manquantes", "Chiese mancanti", "Iglesias que faltan"})};
}

QString recherche(Langues::Langue langue)
{
    return traduit(langue, {"Rechercher :", "Cerca:", "Buscar:"});
}

// Builds four lines joined by line feeds, with none after the last. Each list in t must have one
// number per band, in the order of bandes: nothing here checks it, and a shorter list would slide
// the total under a band's heading.
QString totaux(Langues::Langue langue, const QStringList& bandes, const EglisesParBande::Totaux& t)
{
    if (!langueConnue(langue))
        return {};
    // A line is 12 characters of title plus 8 for each band and 8 for the total: two bands give 12
    // + 16 + 8 = 36.
    constexpr int kTitre = 12;
    constexpr int kColonne = 8;
    // Pads on the left but does not cut: a text longer than eight characters keeps its whole
    // length and pushes the rest of its line to the right.
    const auto colonne = [](const QString& texte) { return texte.rightJustified(kColonne); };
    QString entete = QString(kTitre, u' ');
    // remove() changes the string it is called on, hence the copy. It minds letter case, so "14
    // Mhz" becomes "14" while "14 MHz" would stay whole.
    for (const QString& bande : bandes)
        entete += colonne(QString(bande).remove(QStringLiteral(" Mhz")));
    entete += colonne(total(langue));
    // The lists are held by reference, not copied; they belong to t, which outlives this table.
    const std::tuple<Traduction, const QList<int>&, int> lignes[] = {
        {{"Contactées", "Contattate", "Contactadas"}, t.contactees, t.totalContactees},
        {{"Confirmées", "Confermate", "Confirmadas"}, t.confirmees, t.totalConfirmees},
        {{"Manquantes", "Mancanti", "Que faltan"}, t.manquantes, t.totalManquantes},
    };
    QStringList texte{entete};
    for (const auto& [titre, parBande, tout] : lignes) {
        // The true cuts a title longer than 12 characters, so the numbers start at the same column
        // on every line. The longest titles now have 11.
        QString ligne = traduit(langue, titre).leftJustified(kTitre, u' ', true);
        for (int n : parBande)
            ligne += colonne(QString::number(n));
        // The overall figure is taken from t as it stands, not summed from the bands on the line.
        texte.append(ligne + colonne(QString::number(tout)));
    }
    return texte.join(u'\n');
}

} // namespace TextesDiplomes::Bandes

namespace TextesDiplomes::Carte {

QString titre(Langues::Langue langue)
{
    return traduit(langue, {"Carte des Eglises", "Mappa delle Chiese", "Mapa de las Iglesias"});
}

// The ampersand marks the letter Qt uses as keyboard shortcut. The labels of bande(), etat() and
// zone() use B, T and R in all three languages, so they do not clash with one another; a new
// translation should keep them distinct.
QString bande(Langues::Langue langue)
{
    return traduit(langue, {"&Bande", "&Banda", "&Banda"});
}

QString toutesBandes(Langues::Langue langue)
{
    return traduit(langue, {"Toutes les bandes", "Tutte le bande", "Todas las bandas"});
}

QString etat(Langues::Langue langue)
{
    return traduit(langue, {"É&tat", "S&tato", "Es&tado"});
}

// A position means the same state in all three languages, so an entry added or moved must be so in
// each translation.
QStringList etats(Langues::Langue langue)
{
    if (!langueConnue(langue))
        return {};
    return {traduit(langue, {"Toutes", "Tutte", "Todas"}),
            traduit(langue, {"A contacter", "Da contattare", "Por contactar"}),
            traduit(langue, {"Contactées", "Contattate", "Contactadas"}),
            traduit(langue, {"Confirmées", "Confermate", "Confirmadas"})};
}

QString zone(Langues::Langue langue)
{
    return traduit(langue, {"&Région ou province", "&Regione o provincia", "&Región o provincia"});
}

QString toutesZones(Langues::Langue langue)
{
    return traduit(langue, {"Toutes les régions et provinces", "Tutte le regioni e province",
                            "Todas las regiones y provincias"});
}

// For an unknown language the text is null and has no marker: arg() then returns it unchanged,
// with a Qt warning.
QString region(Langues::Langue langue, const QString& nom)
{
    return traduit(langue, {"Région : %1", "Regione: %1", "Región: %1"}).arg(nom);
}

QString province(Langues::Langue langue, const QString& nom)
{
    return traduit(langue, {"Province : %1", "Provincia: %1", "Provincia: %1"}).arg(nom);
}

// Each arg() fills the lowest marker left, so the shown count must come first: 12 and 300 give "12
// églises montrées sur 300 placées". Chaining is fine for numbers, whose digits cannot form a new
// marker.
QString montrees(Langues::Langue langue, qsizetype montrees, qsizetype placees)
{
    return traduit(langue,
                   {"%1 églises montrées sur %2 placées", "%1 chiese mostrate su %2 situate",
                    "%1 iglesias mostradas de %2 situadas"})
        .arg(montrees)
        .arg(placees);
}

// The colours are only named here: changing those drawn on the map means changing these words too.
QString legende(Langues::Langue langue)
{
    return traduit(langue, {"rouge : à contacter, bleu : contactée, vert : confirmée",
                            "rosso: da contattare, blu: contattata, verde: confermata",
                            "rojo: por contactar, azul: contactada, verde: confirmada"});
}

QString sansLocator(Langues::Langue langue, qsizetype nombre)
{
    return traduit(langue, {"%1 églises sans locator valable :", "%1 chiese senza locator valido:",
                            "%1 iglesias sin locator válido:"})
        .arg(nombre);
}

// The adjacent literals are joined into one sentence per language, so each piece that is continued
// keeps its closing blank; without it two words would run together.
QString tuilesInjoignables(Langues::Langue langue, const QString& hote)
{
    return traduit(langue,
                   {"Les tuiles de %1 ne peuvent pas être atteintes : la carte montre la grille "
                    "des locators sur un fond uni.",
                    "Le tessere di %1 non sono raggiungibili: la mappa mostra la griglia dei "
                    "locator su uno sfondo semplice.",
                    "No se pueden alcanzar las teselas de %1: el mapa muestra la cuadrícula de "
                    "locators sobre un fondo liso."})
        .arg(hote);
}

// The template is shown as given, percent signs included: a single arg() does not look for markers
// in the text it has just inserted.
QString tuilesRefusees(Langues::Langue langue, const QString& modele)
{
    return traduit(langue,
                   {"L'adresse des tuiles « %1 » n'est pas valable (Options > Préférences) : la "
                    "carte montre la grille des locators sur un fond uni.",
                    "L'indirizzo delle tessere « %1 » non è valido (Opzioni > Preferenze): la "
                    "mappa mostra la griglia dei locator su uno sfondo semplice.",
                    "La dirección de las teselas « %1 » no es válida (Opciones > Preferencias): "
                    "el mapa muestra la cuadrícula de locators sobre un fondo liso."})
        .arg(modele);
}

// Both texts go into one arg() call, which replaces the markers in a single pass. With chained
// calls, a "%2" inside the module's text would be taken for the place of the error.
QString sansModule(Langues::Langue langue, const QString& module, const QString& erreur)
{
    return traduit(langue, {"La carte ne peut pas être affichée : le module %1 n'a pas pu être "
                            "chargé.\n%2",
                            "La mappa non può essere mostrata: il modulo %1 non è stato "
                            "caricato.\n%2",
                            "El mapa no se puede mostrar: el módulo %1 no se pudo cargar.\n%2"})
        .arg(module, erreur);
}

// The shortcut letter follows the word for the map: C in French, M in Italian and Spanish.
QString voirSurCarte(Langues::Langue langue)
{
    return traduit(langue, {"Voir sur la &carte", "Vedi sulla &mappa", "Ver en el &mapa"});
}

} // namespace TextesDiplomes::Carte
