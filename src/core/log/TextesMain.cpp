/*
 * Holds the captions of the main window and builds the heading of the log list. The captions are a
 * constant table that controles hands out as a view, for others to apply. The heading is made in
 * two steps: enteteListe gives the titles of a language spaced by runs of blanks, and enteteAligne
 * takes such a line apart and sets each title over its column. The column positions come from
 * LigneQso, so the heading follows the layout of the rows.
 */
#include "core/log/TextesMain.h"

#include "core/log/LigneQso.h"

#include <QList>
#include <QStringList>
#include <utility>

namespace TextesMain {

namespace {

// Each entry gives the control's name, its text at creation, then French, Italian and Spanish. The
// text at creation is not always the French one: "Ref TKVL" becomes "Référence TKVL" once French
// is applied. Names must match those of the controls exactly. The texts are plain bytes with
// accents, so whoever uses them has to decode them as UTF-8.
constexpr TexteControle kControles[] = {
    {"Label2",
     "INDICATIF DE LA STATION  : ",
     {"INDICATIF STATION : ", "NOMINATIVO STAZIONE: ", nullptr}},
    {"Label8", "Indicatif", {"Indicatif", "Nominativo", "Indicativo"}},
    {"Label6",
     "Prénom (optionnel)",
     {"Prénom (optionnel)", "Nome (opzionale) ", "Nombre (opcional)"}},
    {"Label1", "Ref TKVL", {"Référence TKVL", "Referenza TKVL", "Referencia TKVL"}},
    {"Label5", "Date", {"Date", "Data", "Fecha"}},
    {"Label40", "Heure UTC", {"Heure UTC", "Ora UTC", "Hora UTC"}},
    {"Label16", "Mode", {"Mode", "Modo", "Moda"}},
    {"Label4",
     "Nom de l'Eglise (optionnel)",
     {"Nom de l'Eglise (optionnel)", "Nome della Chiesa (opzionale)",
      "Nombre de la Iglesia (optionnel)"}},
    {"Label26", "Bande", {"Bande", "Banda", "Banda"}},
    {"Label10", "Mode de saisie", {"Mode de Saisie", "Modalità di immissione", "Modo de entrada"}},
    {"Frame3",
     "Saisie ou modification d'un QSO",
     {"Saisie ou modification d'un QSO", "Inserimento o modifica di un QSO",
      "Ingresar o modificar un QSO"}},
    {"L_Sites",
     "Un click sur un QSO pour l'afficher ou le supprimer, un double click pour l'editer",
     {"Un click sur un QSO pour l'afficher ou le supprimer, un double click pour l'éditer",
      "Un clic su un QSO per visualizzare o eliminarlo, doppio clic per modificarlo",
      "Un clic en un QSO para mostrarlo o eliminarlo, un doble clic para editarlo"}},
    {"Mnu_Fichier", "Fichier", {"Fichier", "File", "Archivo"}},
    {"Mnu_Quitter",
     "Quitter ZEP_TKVL",
     {"Quitter ZEP_TKVL", "Chiudi ZEP_TKVL", "Licencia ZEP_TKVL"}},
    {"Mnu_Import_Adif",
     "Importer un fichier ADIF...",
     {"Importer un fichier ADIF...", "Importare un file ADIF...", "Importar un archivo ADIF..."}},
    {"Mnu_Import_Confirmations",
     "Importer des confirmations (ADIF)...",
     {"Importer des confirmations (ADIF)...", "Importare conferme (ADIF)...",
      "Importar confirmaciones (ADIF)..."}},
    {"Mnu_Adif",
     "Exporter le log au format ADIF",
     {"Exporter le log au format ADIF", "Esportare il log in formato ADIF",
      "Exportar el registro en formato ADIF"}},
    {"Mnu_Adif_Logiciels",
     "Exporter pour un autre logiciel (ADIF)...",
     {"Exporter pour un autre logiciel (ADIF)...", "Esportare per un altro programma (ADIF)...",
      "Exportar para otro programa (ADIF)..."}},
    {"Mnu_Edition", "Edition", {"Edition", "Modifica", "Edición"}},
    {"Mnu_Annuler",
     "Annuler la dernière modification",
     {"Annuler la dernière modification", "Annulla l'ultima modifica",
      "Deshacer la última modificación"}},
    {"Mnu_Retablir",
     "Rétablir la modification annulée",
     {"Rétablir la modification annulée", "Ripristina la modifica annullata",
      "Rehacer la modificación deshecha"}},
    {"Mnu_Option", "Option", {"Options", "Opzioni", "Opciones"}},
    {"Mnu_Date", "Saisie des QSO...", {"Saisie des QSO", "Inserimento di QSO", "Ingresando QSO"}},
    {"Mnu_Date_Auto", "En temps réel", {"en temps réel", "in tempo reale", "en tiempo real"}},
    {"Mnu_Date_Man", "En différé", {"en differé", "in differita", "en modo diferido"}},
    {"Mnu_Sep_Auto",
     "\"/\" et\":\" automatique dans Date et Heure",
     {"'/' et ':' automatique pour Date et Heure", "'/' e ':' automatico per data e ora",
      "'/' et ':' automático para fecha y hora"}},
    {"Mnu_Sep_Oui", "Oui", {"Oui", "Si", "Si"}},
    {"Mnu_Sep_Non", "Non", {"Non", "No", "No"}},
    {"Mnu_Preferences", "Préférences...", {"Préférences...", "Preferenze...", "Preferencias..."}},
    {"Mnu_Poste", "Poste radio...", {"Poste radio...", "Radio...", "Equipo de radio..."}},
    {"Mnu_Station", "Station", {"Station", "Stazione", "Estación"}},
    {"Mnu_Language", "Langue", {"Langue", "Lingua", "Lengua"}},
    {"Mnu_Francais", "Français", {"Francais", "Francese", "Francés"}},
    {"Mnu_Italien", "Italien", {"Italien", "Italiano", "Italiano"}},
    {"Mnu_Espagnol", "Espagnol", {"Espagnol", "Spagnolo", "Español"}},
    {"Mnu_Liste", "Liste", {"Liste", "Elenco", "Lista"}},
    {"Mnu_L_Contacte",
     "des Eglises contactées",
     {"Liste des Eglises contactées", "Chiese contattate", "Lista de iglesias contactadas"}},
    {"Mnu_Eglises_Bande",
     "Eglises par bande",
     {"Eglises par bande", "Chiese per banda", "Iglesias por banda"}},
    {"Mnu_Carte",
     "Carte des Eglises",
     {"Carte des Eglises", "Mappa delle Chiese", "Mapa de las Iglesias"}},
    {"Mnu_Progression", "Progression", {"Progression", "Progressione", "Progresión"}},
    {"Mnu_Outils", "Outils", {"Outils", "Strumenti", "Herramientas"}},
    {"Mnu_Maj_TKVL",
     "Mise à jour Liste des références TKVL",
     {"Mise à jour Liste des références TKVL", "Aggiorna elenco di riferimenti TKVL",
      "Actualizar lista de referencias TKVL"}},
    {"Mnu_Maj_Nom_TKVL",
     "Mise à jour du nom des Eglises du log TKVL",
     {"Mise à jour du nom des Eglises du log TKVL",
      "Aggiornamento del nome delle chiese nel registro TKVL",
      "Actualización del nombre de las iglesias en el registro TKVL"}},
    {"Mnu_Cluster", "Afficher Cluster", {"Cluster", "Cluster", "Cluster"}},
    {"Mnu_Diplome_TKVL", "Diplome", {"Diplome", "Diploma", "Diplomado"}},
    {"Mnu_Dip_Obtenu",
     "Diplomes obtenus",
     {"Diplomes obtenus", "Gradi ottenuti", "Diplomas obtenidos"}},
    {"Mnu_Aide", "Aide", {"Aide", "Aiuto", "Ayuda"}},
    {"Mnu_Apropos", "A Propos", {"A propos", "A proposito", "A proposito"}},
    {"Mnu_Historique", "Historique", {"Historique", "Storico", "Histórico"}},
    {"Annule_Saisie",
     "Supprimer un QSO",
     {"Supprimer un QSO", "Cancellare un QSO", "Eliminar un QSO"}},
    {"Valide_A", "Valider le QSO", {"Valider le QSO", "Convalida il QSO", "Validar el QSO"}},
    {"Efface_A",
     "Annuler saisie en cours",
     {"Effacer saisie en cours", "Cancella l' inserzione", "Eliminar entrada"}},
    {"Rechercher", "Rechercher un QSO", {"Rechercher un QSO", "Trova QSO", "Buscar un QSO"}},
    {"Ajout_QSO", "Inserer un QSO", {"Inserer un QSO", "Inserisci un QSO", "Insertar un QSO"}},
    {"Detail_Ref",
     "Detail de la référence",
     {"Detail de la référence", "Dettagli della referenza", "Detalle de referencia"}},
    {"Mode_Aff", "", {"Saisie QSO", "Ingresso QSO", "Entrada QSO"}},
};

using Morceaux = QList<std::pair<int, const char*>>; // blanks, then a word

// Writes each count of blanks, then its word: {9, "N°"}, {3, "Indicatif"} gives nine blanks, "N°",
// three blanks, "Indicatif". Decoding from UTF-8 makes "°" or "é" one character instead of two, so
// lengths count characters, not bytes.
QString assemble(const Morceaux& morceaux)
{
    QString texte;
    for (const auto& [blancs, mot] : morceaux)
        texte += QString(blancs, u' ') + QString::fromUtf8(mot);
    return texte;
}

// How a title sits over its column when its length differs from the column's width.
enum class Alignement
{
    Gauche,
    Droite,
    Centre
};

// Place of one column on the list's character grid: debut is its first character, counted from 0,
// and largeur its number of characters.
struct Ancre
{
    int debut;
    int largeur;
    Alignement alignement;
};

// Gives the columns from left to right, the order in which enteteAligne uses them up. The line
// number is not a field of LigneQso, so it is put first by hand; field c is therefore at index c +
// 1. QSL alone is centred, the other fields start at the left edge of their column.
QList<Ancre> ancres()
{
    QList<Ancre> liste{{0, 5, Alignement::Droite}}; // the line number
    for (int c = 0; c < LigneQso::NombreChamps; ++c) {
        const auto col = LigneQso::colonnesListe(static_cast<LigneQso::Champ>(c));
        liste.append(
            {col.debut, col.largeur, c == LigneQso::Qsl ? Alignement::Centre : Alignement::Gauche});
    }
    return liste;
}

} // namespace

std::span<const TexteControle> controles()
{
    // The table has static storage, so the span stays valid after the return and nothing is
    // copied.
    return kControles;
}

QString titreInitial()
{
    return QStringLiteral("ZEP TKVL   Diplome des Eglises San Ortelio ");
}

QString titre(Langues::Langue langue, const QString& version)
{
    // The version is placed after the text, which is why each title ends with a blank.
    return traduitSuivi(langue,
                        {"ZEP_TKVL diplome des Eglises San Ortelio   Revision ",
                         "ZEP_TKVL si è laureato alle Chiese di San Ortelio   Revision ",
                         "ZEP_TKVL diploma de las Iglesias de San Ortelio   Revisión "},
                        version);
}

// At least two blanks must stand before each title, because enteteAligne cuts there; a single one
// joins two titles. French uses this for "RSTR RSTE", one title over two reports, where Italian
// and Spanish have two separate titles. The exact counts no longer matter once the heading is
// aligned.
QString enteteListe(Langues::Langue langue)
{
    if (langue == Langues::Francais)
        return assemble({{9, "N°"},
                         {3, "Indicatif"},
                         {15, "Dpt"},
                         {6, "Prénom"},
                         {22, "Ref"},
                         {11, "Date"},
                         {10, "QTR"},
                         {3, "Mode"},
                         {5, "QRG"},
                         {4, "RSTR RSTE"},
                         {8, "Mom de l'Eglise"},
                         {31, "QSL"}});
    if (langue == Langues::Italien)
        return assemble({{9, "N°"},
                         {3, "Nominativo"},
                         {10, "Dpt"},
                         {6, "Nome"},
                         {24, "Ref"},
                         {11, "Data"},
                         {10, "QTR"},
                         {4, "Modo"},
                         {4, "Banda"},
                         {4, "RstR"},
                         {2, "RstT"},
                         {8, "Nome del Chiesa"},
                         {30, "QSL"}});
    if (langue == Langues::Espagnol)
        return assemble({{9, "N°"},
                         {3, "Indicativo"},
                         {11, "Dpt"},
                         {6, "Nombre"},
                         {22, "Ref"},
                         {10, "Fecha"},
                         {9, "QTR"},
                         {3, "Moda"},
                         {4, "Banda"},
                         {4, "RstR"},
                         {2, "RstE"},
                         {8, "Nombre de la Iglesia"},
                         {26, "QSL"}});
    return {};
}

// Matches titles to columns by order alone, never by their words, so a missing title would shift
// the ones after it. A null or empty heading gives a line of blanks, not a null text.
QString enteteAligne(const QString& entete)
{
    // Titles are separated by runs of two blanks or more; a single blank belongs to a title.
    QStringList titres;
    // Cutting at each pair of blanks leaves one over when a run is odd: "N°   Indicatif" gives
    // "N°" and " Indicatif", hence the trim.
    for (const QString& morceau : entete.split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
        const QString titre = morceau.trimmed();
        // An odd run at the end of the heading leaves a lone blank, which would otherwise count as
        // a title and use up a column.
        if (!titre.isEmpty())
            titres.append(titre);
    }

    const QList<Ancre> colonnes = ancres();
    // Starts as a full line of blanks, so that each title can overwrite characters at its own
    // position.
    QString ligne(LigneQso::LongueurLigneListe, u' ');
    qsizetype ancre = 0;
    qsizetype fin = 0; // first free column
    for (const QString& titre : titres) {
        // Fallback for a title left over after the last column: it follows the previous one after
        // a blank, or starts at 0 when it is the first.
        qsizetype position = fin + (fin > 0 ? 1 : 0);
        if (ancre < colonnes.size()) {
            const Ancre& a = colonnes[ancre];
            switch (a.alignement) {
            case Alignement::Gauche:
                position = a.debut;
                break;
            case Alignement::Droite:
                // The title ends where its column ends: "N°" over the line number, start 0 and
                // width 5, begins at 3.
                position = a.debut + a.largeur - titre.size();
                break;
            case Alignement::Centre:
                // Half of the excess goes to the left: "QSL" over a width of 1 starts one
                // character before the column. A title narrower than the column gives a negative
                // excess and moves right instead.
                position = a.debut - (titre.size() - a.largeur) / 2;
                break;
            }
            // Keeps a blank after the previous title when that one runs up to this column. It also
            // stops a right-aligned or centred first title, longer than its column, from starting
            // before 0.
            position = std::max(position, fin + (fin > 0 ? 1 : 0));
        }
        fin = position + titre.size();
        // The line must reach the end of the title before the replacement, since QString::replace
        // does nothing when the position lies beyond the end.
        if (fin > ligne.size())
            ligne.resize(fin, u' ');
        ligne.replace(position, titre.size(), titre);
        // A title wider than its column (two titles joined by one blank) covers the next ones.
        ++ancre;
        // A title of 5 characters placed at 10 ends at 15, so a column starting at 14 is passed
        // over. One starting exactly at 15 is kept, and its title is pushed to 16 by the minimum
        // gap.
        while (ancre < colonnes.size() && colonnes[ancre].debut < fin)
            ++ancre;
    }
    return ligne;
}

QString modeSaisieNouveau(Langues::Langue langue)
{
    // Same words as the Mode_Aff entry of the table, so a change to one calls for the same change
    // to the other.
    return traduit(langue, {"Saisie QSO", "Ingresso QSO", "Entrada QSO"});
}

} // namespace TextesMain
