/*
 * Supplies the French, Italian and Spanish texts of the log: window labels, entry checks, undo and
 * redo questions, ADIF import, confirmations, church names and the panel on past contacts. The
 * language comes in with the call and nothing is remembered between calls. Functions pass a
 * three-language entry and the values for its markers to traduit or a relative, or compare the
 * language themselves. An unknown language gives a null text, and avecChangement,
 * derniereLigneOuverte and the ligne functions test for it before joining pieces, since joining
 * would hide it. enteteAligne differs in kind: it lays titles out over the list columns given by
 * LigneQso.
 */
#include "core/log/TextesLog.h"

#include "core/log/Confirmations.h"
#include "core/log/ImportAdif.h"
#include "core/log/LigneQso.h"
#include "core/log/MajNomsEglises.h"

#include <QList>
#include <QStringList>
#include <utility>

namespace TextesMain {

namespace {

// A row holds the name of a control, one text, then its French, Italian and Spanish texts. The one
// text is not always equal to the French one (Mnu_Option has "Option" and "Options"), so the two
// are edited separately. A translation may be nullptr, as the Spanish one of Label2 is, and code
// that walks the table has to allow for it. Trailing blanks are part of the texts.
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

// Joins blanks and words from left to right. {9, "N°"} then {3, "Indicatif"} puts "N°" at columns
// 9 and 10, counted from 0, and "Indicatif" from column 14.
QString assemble(const Morceaux& morceaux)
{
    QString texte;
    // A count is the gap after the previous word, not a column, so lengthening one word shifts all
    // that follows it. The words are decoded as UTF-8 because "N°" and "Prénom" are not plain
    // ASCII.
    for (const auto& [blancs, mot] : morceaux)
        texte += QString(blancs, u' ') + QString::fromUtf8(mot);
    return texte;
}

// Tells enteteAligne which edge of a title is tied to its column.
enum class Alignement
{
    // The title starts where the column starts.
    Gauche,
    // The title ends where the column ends; used for the line number.
    Droite,
    // The title is centred on the column and may overhang it on both sides; used for the QSL mark.
    Centre
};

// Place of one list column, as enteteAligne needs it to set a title over it.
struct Ancre
{
    // First character of the column, counted from 0.
    int debut;
    // Width in characters; it matters for right and centred titles, while a left one ignores it.
    int largeur;
    Alignement alignement;
};

// Gives the line number column, then one entry for each field of LigneQso in field order, so there
// are NombreChamps + 1 entries. enteteAligne hands titles out in this order and skips forward by
// comparing starts, so the starts have to increase along the list.
QList<Ancre> ancres()
{
    QList<Ancre> liste{{0, 5, Alignement::Droite}}; // the line number
    // The loop counter is cast to a field, which relies on the fields being numbered from 0
    // without a gap up to NombreChamps.
    for (int c = 0; c < LigneQso::NombreChamps; ++c) {
        // Positions are taken from LigneQso rather than repeated here, so a change to the list
        // layout moves the titles with it.
        const auto col = LigneQso::colonnesListe(static_cast<LigneQso::Champ>(c));
        liste.append(
            {col.debut, col.largeur, c == LigneQso::Qsl ? Alignement::Centre : Alignement::Gauche});
    }
    return liste;
}

} // namespace

// The span points into a constexpr table with static storage, so nothing is copied and the caller
// may keep it for the whole run.
std::span<const TexteControle> controles()
{
    return kControles;
}

// Takes no language, so it gives the same French title whatever the interface language; titre is
// the translated one, with the version.
QString titreInitial()
{
    return QStringLiteral("ZEP TKVL   Diplome des Eglises San Ortelio ");
}

// The version is appended after the text rather than put in a marker, so the blank that ends each
// translation is what separates the two.
QString titre(const QString& langue, const QString& version)
{
    return traduitSuivi(langue,
                        {"ZEP_TKVL diplome des Eglises San Ortelio   Revision ",
                         "ZEP_TKVL si è laureato alle Chiese di San Ortelio   Revision ",
                         "ZEP_TKVL diploma de las Iglesias de San Ortelio   Revisión "},
                        version);
}

// The gaps are set separately for each language and do not give common columns: counted from 0,
// "Dpt" starts at 38 in French, 34 in Italian and 35 in Spanish. Titles are kept at least two
// blanks apart because that is how enteteAligne tells them from one another.
QString enteteListe(const QString& langue)
{
    // French has "RSTR RSTE" as one piece with a single blank, which enteteAligne takes as one
    // title over two columns. Italian and Spanish have two blanks there and so two titles.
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
    // A null text for any other language.
    return {};
}

// Takes a heading such as the one from enteteListe, forgets its spacing and sets the titles again
// over the real list columns, one title for one column from the left. Titles do not overlap: one
// that would run into the previous title is pushed right. An empty heading gives a line of blanks.
QString enteteAligne(const QString& entete)
{
    // Titles are separated by runs of two blanks or more; a single blank belongs to a title.
    QStringList titres;
    // Splitting on two blanks leaves one over when a run is odd: "N°   Indicatif" gives "N°" and "
    // Indicatif", and trimming removes the rest.
    for (const QString& morceau : entete.split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
        const QString titre = morceau.trimmed();
        // A piece made of a single leftover blank is empty once trimmed and would use up a column
        // for nothing.
        if (!titre.isEmpty())
            titres.append(titre);
    }

    // Read once before the loop; ancre below is an index into this list.
    const QList<Ancre> colonnes = ancres();
    // Starts as a full list line of blanks, so the heading is at least as long as the rows even if
    // the titles end earlier.
    QString ligne(LigneQso::LongueurLigneListe, u' ');
    // Next column that has not yet received a title.
    qsizetype ancre = 0;
    qsizetype fin = 0; // first free column
    for (const QString& titre : titres) {
        // Place for a title when the columns have run out: one blank after the previous title, or
        // column 0 for the first.
        qsizetype position = fin + (fin > 0 ? 1 : 0);
        if (ancre < colonnes.size()) {
            const Ancre& a = colonnes[ancre];
            switch (a.alignement) {
            case Alignement::Gauche:
                position = a.debut;
                break;
            case Alignement::Droite:
                // With the line number column (start 0, width 5), "N°" goes to 0 + 5 - 2 = 3 and
                // ends at the column's last character.
                position = a.debut + a.largeur - titre.size();
                break;
            case Alignement::Centre:
                // Half the excess goes to the left. Over a column 1 wide, "QSL" starts (3 - 1) / 2
                // = 1 character before it; when the title is narrower than the column the excess
                // is negative and the title moves right instead.
                position = a.debut - (titre.size() - a.largeur) / 2;
                break;
            }
            // Keeps one blank after the previous title. For the first title the bound is 0, which
            // also catches a right-aligned title wider than its column, whose computed start is
            // negative.
            position = std::max(position, fin + (fin > 0 ? 1 : 0));
        }
        fin = position + titre.size();
        // The line has to reach the end of the title before the replacement, otherwise a title
        // beyond the last column would be lost or change the length unexpectedly.
        if (fin > ligne.size())
            ligne.resize(fin, u' ');
        // As many characters are removed as are put in, so whatever stands further right keeps its
        // column.
        ligne.replace(position, titre.size(), titre);
        // A title wider than its column (two titles joined by one blank) covers the next ones.
        ++ancre;
        // If a title of 9 characters starts at 90, fin is 99 and a column starting at 94 is passed
        // over, so the next title lands on the column it belongs to. A column starting exactly at
        // fin is kept, and its left-aligned title is then moved one place right.
        while (ancre < colonnes.size() && colonnes[ancre].debut < fin)
            ++ancre;
    }
    return ligne;
}

// The same three texts as the Mode_Aff row of kControles; a change to one has to be made to the
// other or the label will vary.
QString modeSaisieNouveau(const QString& langue)
{
    return traduit(langue, {"Saisie QSO", "Ingresso QSO", "Entrada QSO"});
}

} // namespace TextesMain

namespace TextesSaisie {

namespace {

using Verifications::Message;

// Maps an entry check to its message. The switch has no default, so compilers that check enum
// switches can report a new Message left without a text. The limits are written in the sentences
// themselves and do not follow any constant: changing a limit elsewhere means editing the three
// languages here.
Traduction traductionDe(Message message)
{
    switch (message) {
    case Message::IndicatifVide:
        return {"Entrez un indicatif", "Immettere un nominativo", "Ingrese un indicativo"};
    case Message::IndicatifTropLong:
        return {"12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
                "12 caracteres como máximo para el indicativo"};
    case Message::PrenomTropLong:
        return {"15 caracteres maxi pour le Prenom", "Massimo 15 caratteri per il nome",
                "15 caracteres como máximo para el nombre"};
    case Message::ReferenceVide:
        return {"Entrez une reférence", "Immettere un riferimento", "Ingrese una referencia"};
    case Message::ReferenceLongueur:
        // The example has the length asked for: "RZ" and four digits make 6. A wrong beginning has
        // its own message, ReferencePrefixe.
        return {"6 caracteres pour la reference ex: RZ3274",
                "6 caratteri per riferimento ex: RZ3274",
                "6 caracteres para la referencia ex: RZ3274"};
    case Message::ReferencePrefixe:
        return {"La référence doit commencer par RZ ex: RZ3274",
                "Il riferimento deve iniziare con RZ, ex: RZ3274",
                "La referencia debe comenzar con RZ, ex: RZ3274"};
    case Message::DepartementLongueur:
        return {"2 caracteres pour le Departement", "2 caratteri per il Dipartimento",
                "2 caracteres para el Departamento"};
    case Message::DateVide:
        return {"Entrez une date", "Immettere una data", "Ingrese una fecha"};
    case Message::DateLongueur:
        // Eight counts the two slashes: JJ/MM/AA is 2 + 1 + 2 + 1 + 2.
        return {"8 caracteres pour la date", "8 caratteri per la data",
                "8 caracteres para la fecha"};
    case Message::DateFormat:
        // The letters of the pattern are translated too: the day is JJ in French, GG in Italian
        // and DD in Spanish.
        return {"Le format de la date doit etre JJ/MM/AA",
                "Il formato della data dev'essere GG/MM/AA",
                "El formato de fecha debe ser DD / MM / YY"};
    case Message::HeureVide:
        return {"Entrez une Heure", "Immettere una Ora", "Ingrese una hora"};
    case Message::HeureLongueur:
        // Five includes the colon, as in 08:45.
        return {"5 caracteres pour l'heure ex: 08:45", "5 caratteri per l'ora",
                "5 caracteres por hora ej : 08:45"};
    case Message::HeureFormat:
        return {"Le format de l'heure doit etre HH:MM", "Il formato dell'ora deve essere HH:MM",
                "El formato de hora debe ser HH: MM"};
    case Message::ModeVide:
        return {"Entrez un Mode", "Entra in Modo", "Entrar en un modo"};
    case Message::ModeTropLong:
        return {"3 caracteres maxi pour le Mode", "3 caratteri max per il Modo",
                "3 caracteres como máximo para el modo"};
    case Message::ModeInconnu:
        // The three modes fit the limit of 3 characters given by ModeTropLong, and the list must
        // change together with the modes that are accepted.
        return {"Seulement CW,SSB ou FM ", "Solo CW, SSB o FM", "Solo CW, SSB o FM"};
    case Message::BandeVide:
        return {"Entrez une Bande", "Immettere una Banda", "Introduzca una banda"};
    case Message::BandeTropLong:
        return {"7 caracteres maxi pour la Bande", "7 caratteri max per il Banda",
                "Introduzca una banda"};
    case Message::ReportVide:
        return {"Entrez un Report", "Immettere un Rapporto", "Ingresar un informe"};
    case Message::ReportTropLong:
        return {"3 caracteres maxi pour le Report", "3 caratteri max per il Rapporto",
                "3 caracteres como máximo para el informe"};
    case Message::ReportPremier:
        // Concerns the first digit of the report alone, the R of RST; its length is covered by
        // ReportTropLong.
        return {"R (de RST)doit etre compris entre 0 et 5", "R (di RST) : solo valori tra 0 e 5)",
                "R (de RST) debe estar entre 0 y 5"};
    case Message::NomTropLong:
        return {"30 caracteres maxi pour le nom du Chateau",
                "Max 30caratteri per il nome del Castello",
                "30 caracteres como máximo para el nombre del castillo"};
    }
    // Reached by a value that is none of the enumerators; there is then no text in any language.
    return {nullptr, nullptr, nullptr};
}

} // namespace

// Joins the two steps: traductionDe picks the entry, traduit picks the language.
QString message(const QString& langue, Message m)
{
    return traduit(langue, traductionDe(m));
}

// The quoted menu name must match the Mnu_Station row of kControles in the same language
// ('Station', 'Stazione', 'Estación'), otherwise the user is sent to a menu that is not there.
QString premiereInstallation(const QString& langue)
{
    return traduit(langue, {"Premiere installation, vous devez entrer votre Indicatif\r\n"
                            "Pour cela dans la barre des menus allez dans 'Station'.",
                            "Prima installazione devi immettere il tuo nominativo\r\n"
                            "Per farlo nella barra dei menu vai su 'Stazione'",
                            "Primera instalación, debe ingresar su indicativo\r\n"
                            "Para eso en la barra de menú vaya a 'Estación'."});
}

// Built by joining rather than with markers, so a percent sign in a value stays as it is. In
// French, RZ3274, 14/07/24 and 40m give "RZ3274  Eglise déja contactée le 14/07/24 sur 40m".
QString dejaContactee(const QString& langue, const QString& reference, const QString& date,
                      const QString& bande)
{
    if (langue == Langues::Francais)
        return reference + QStringLiteral("  Eglise déja contactée le ") + date +
               QStringLiteral(" sur ") + bande;
    if (langue == Langues::Italien)
        return QStringLiteral("  Chiesa già contattata in data ") + date + QStringLiteral(" su ") +
               bande;
    if (langue == Langues::Espagnol)
        return reference + QStringLiteral("  Iglesia ya contactada el ") + date +
               QStringLiteral(" el ") + bande;
    return {};
}

QString confirmeEnregistrement(const QString& langue)
{
    return traduit(langue, {"Voulez vous enregistrer ces données ?", "Vuoi registrare questi dati?",
                            "¿Desea guardar estos datos?"});
}

// The QSO is shown under the question after an empty line, as callsign, date and reference two
// blanks apart, so the user can check which one is about to go.
QString confirmeSuppression(const QString& langue, const QString& indicatif, const QString& date,
                            const QString& reference)
{
    return traduitSuivi(langue,
                        {"Voulez vous Supprimer ce QSO ?", "Vuoi eliminare questo QSO",
                         "¿Quieres eliminar este QSO?"},
                        QStringLiteral("\r\n\r\n"), indicatif, QStringLiteral("  "), date,
                        QStringLiteral("  "), reference);
}

QString cliquezPourEditer(const QString& langue)
{
    return traduit(langue,
                   {"Cliquez sur une ligne pour l'editer", "Cliccare su una linea per editarla",
                    "Haga clic en una línea para editarla"});
}

QString cliquezPourSupprimer(const QString& langue)
{
    return traduit(langue,
                   {"Cliquez sur une ligne pour l'annuler", "Cliccare su una linea per annullarla",
                    "Haga clic en una línea para cancelarla"});
}

// Companion of modeEdition and modeSaisieNouveau: three short labels, for inserting, modifying and
// entering a QSO.
QString modeInsertion(const QString& langue)
{
    return traduit(langue, {"Insertion QSO", "Inserimento QSO", "Inserción de QSO"});
}

QString modeEdition(const QString& langue)
{
    return traduit(langue, {"Modification QSO", "Modifica QSO", "Modificación de QSO"});
}

// Ends by saying that nothing was saved, where the text of the same name in ImportAdif::Textes
// says that nothing was imported; the namespace decides which one the user reads.
QString lectureImpossible(const QString& langue, const QString& fichier, const QString& raison)
{
    return traduit(langue,
                   {"Le fichier %1 n'a pas pu être lu : %2\r\nRien n'a été enregistré.",
                    "Impossibile leggere il file %1: %2\r\nNulla è stato registrato.",
                    "No se pudo leer el archivo %1: %2\r\nNo se ha guardado nada."},
                   fichier, raison);
}

// %1 is the file and %2 the reason, left for the user of the constant to fill. It states that the
// log is unchanged, so it suits a write that failed without touching the log.
const Traduction EcritureImpossible{
    "Le fichier %1 n'a pas pu être écrit : %2\r\nLe log n'a pas été modifié.",
    "Impossibile scrivere il file %1: %2\r\nIl log non è stato modificato.",
    "No se pudo escribir el archivo %1: %2\r\nEl registro no se ha modificado."};

// Tells the user that nothing was modified, so it belongs before any write, once the chosen line
// is found to differ.
QString ligneChangee(const QString& langue)
{
    return traduit(langue,
                   {"Ce QSO n'est plus dans le log tel qu'il a été choisi : rien n'a été modifié.",
                    "Questo QSO non è più nel log come è stato scelto: nulla è stato modificato.",
                    "Este QSO ya no está en el registro tal como se eligió: no se ha modificado "
                    "nada."});
}

// Names a change in a few words, without a capital because avecChangement sets it on a line under
// a question. Depending on the kind it uses the callsign or the number of QSO; for a validation,
// indicatif is read and nombre is ignored.
QString changement(const QString& langue, const Sauvegardes::Changement& changement)
{
    using Genre = Sauvegardes::Changement::Genre;
    switch (changement.genre) {
    case Genre::Validation:
        return traduit(
            langue,
            {"validation du QSO avec %1", "convalida del QSO con %1", "validación del QSO con %1"},
            changement.indicatif);
    case Genre::Edition:
        return traduit(langue,
                       {"modification du QSO avec %1", "modifica del QSO con %1",
                        "modificación del QSO con %1"},
                       changement.indicatif);
    case Genre::Suppression:
        return traduit(langue,
                       {"suppression du QSO avec %1", "eliminazione del QSO con %1",
                        "eliminación del QSO con %1"},
                       changement.indicatif);
    // An import touches many QSO, so it is described by their number: 25 gives "import de 25 QSO".
    case Genre::Import:
        return traduit(langue,
                       {"import de %1 QSO", "importazione di %1 QSO", "importación de %1 QSO"},
                       changement.nombre);
    case Genre::Confirmations:
        return traduit(langue,
                       {"confirmation de %1 QSO", "conferma di %1 QSO", "confirmación de %1 QSO"},
                       changement.nombre);
    // Neither callsign nor number is used for this kind.
    case Genre::NomsEglises:
        return traduit(langue,
                       {"mise à jour du nom des Eglises", "aggiornamento dei nomi delle Chiese",
                        "actualización del nombre de las Iglesias"});
    // An unknown kind gives a null text, which avecChangement takes to mean that there is nothing
    // to name.
    case Genre::Inconnu:
        break;
    }
    return {};
}

namespace {

// The question, then the change it acts on on a line of its own when it is known.
QString avecChangement(const QString& question, const QString& langue,
                       const Sauvegardes::Changement& quoi)
{
    // Must come first: adding the name of the change to a null question would give a text that is
    // no longer null, and the caller could not tell that the language is unknown.
    if (question.isNull())
        return question;
    // The parameter is called quoi so that the function changement stays visible here; a parameter
    // of that name would hide it.
    const QString nom = changement(langue, quoi);
    if (nom.isEmpty())
        return question;
    // The result reads, for example, as the undo question, an empty line, then "import de 25 QSO".
    return question + QStringLiteral("\r\n\r\n") + nom;
}

} // namespace

// The question stands alone when the kind of change is unknown, so the user can still answer.
QString confirmeAnnulation(const QString& langue, const Sauvegardes::Changement& changement)
{
    return avecChangement(
        traduit(langue, {"Voulez vous annuler la dernière modification du log ?",
                         "Vuoi annullare l'ultima modifica del log?",
                         "¿Quiere deshacer la última modificación del registro?"}),
        langue, changement);
}

// Works as confirmeAnnulation does, for the change that was undone last.
QString confirmeRetablissement(const QString& langue, const Sauvegardes::Changement& changement)
{
    return avecChangement(traduit(langue, {"Voulez vous rétablir la modification annulée ?",
                                           "Vuoi ripristinare la modifica annullata?",
                                           "¿Quiere rehacer la modificación deshecha?"}),
                          langue, changement);
}

// retablir chooses between the redo and the undo wording. Both tell the user that nothing was
// changed, that the entry leaves its list and that the others stay within reach, so the caller has
// to have dropped that entry and kept the rest.
QString plusApplicable(const QString& langue, bool retablir,
                       const Sauvegardes::Changement& changement)
{
    const QString texte =
        retablir
            ? traduit(langue,
                      {"Cette modification ne peut plus être rétablie : le log a été modifié "
                       "depuis, par un autre programme ou à la main. Rien n'a été changé ; elle "
                       "est retirée des modifications à rétablir, les suivantes restent "
                       "accessibles.",
                       "Questa modifica non può più essere ripristinata: il log è stato "
                       "modificato nel frattempo, da un altro programma o a mano. Nulla è stato "
                       "cambiato; viene tolta dalle modifiche da ripristinare, le successive "
                       "restano accessibili.",
                       "Esta modificación ya no se puede rehacer: el registro se modificó "
                       "después, con otro programa o a mano. No se ha cambiado nada; se retira "
                       "de las modificaciones que rehacer, las siguientes siguen accesibles."})
            : traduit(langue,
                      {"Cette modification ne peut plus être annulée : le log a été modifié "
                       "depuis, par un autre programme ou à la main. Rien n'a été changé ; elle "
                       "est retirée des modifications à annuler, les plus anciennes restent "
                       "accessibles.",
                       "Questa modifica non può più essere annullata: il log è stato modificato "
                       "nel frattempo, da un altro programma o a mano. Nulla è stato cambiato; "
                       "viene tolta dalle modifiche da annullare, le più vecchie restano "
                       "accessibili.",
                       "Esta modificación ya no se puede deshacer: el registro se modificó "
                       "después, con otro programa o a mano. No se ha cambiado nada; se retira "
                       "de las modificaciones que deshacer, las más antiguas siguen "
                       "accesibles."});
    // The change that was refused is named below the explanation, in the same way as in the two
    // questions.
    return avecChangement(texte, langue, changement);
}

QString rienAAnnuler(const QString& langue)
{
    return traduit(langue, {"Aucune modification du log à annuler.",
                            "Nessuna modifica del log da annullare.",
                            "No hay ninguna modificación del registro que deshacer."});
}

QString rienARetablir(const QString& langue)
{
    return traduit(langue, {"Aucune modification à rétablir.", "Nessuna modifica da ripristinare.",
                            "No hay ninguna modificación que rehacer."});
}

// Asks whether to finish a last log line that has no line ending. complete tells whether that line
// is a whole QSO; if not, a sentence is added saying that it is kept as it is and should be
// corrected or deleted.
QString derniereLigneOuverte(const QString& langue, const QString& fichier, bool complete)
{
    const QString debut = traduit(
        langue, {"La dernière ligne du log %1 n'a pas de fin de ligne : le programme s'est "
                 "sans doute arrêté pendant son enregistrement.",
                 "L'ultima riga del log %1 non ha un fine riga: il programma si è probabilmente "
                 "fermato durante la sua registrazione.",
                 "La última línea del registro %1 no tiene fin de línea: el programa se detuvo "
                 "probablemente mientras la guardaba."});
    // An unknown language stops here, since the line breaks joined below would otherwise come out
    // as a text made of nothing else.
    if (debut.isNull())
        return {};
    // Left empty for a complete line, which then takes the shorter message.
    const QString incomplete =
        complete ? QString()
                 : traduit(langue, {"Ce n'est pas un QSO complet : elle est gardée telle quelle, "
                                    "corrigez-la ou supprimez-la dans la liste.",
                                    "Non è un QSO completo: viene conservata così com'è, "
                                    "correggetela o eliminatela nella lista.",
                                    "No es un QSO completo: se conserva tal cual, corríjala o "
                                    "elimínela en la lista."});
    const QString question =
        traduit(langue, {"Voulez vous la terminer ?", "Volete terminarla?", "¿Desea terminarla?"});
    // The file name goes in before the other pieces are joined, so the marker is looked for in the
    // first sentence alone.
    QString texte = debut.arg(fichier);
    if (!incomplete.isEmpty())
        texte += QStringLiteral("\r\n") + incomplete;
    // The question comes last after an empty line, close to the buttons that answer it.
    return texte + QStringLiteral("\r\n\r\n") + question;
}

} // namespace TextesSaisie

namespace ImportAdif::Textes {

// Same name as the titre functions of the other namespaces here; the namespace tells them apart.
QString titre(const QString& langue)
{
    return traduit(
        langue, {"Importer un fichier ADIF", "Importare un file ADIF", "Importar un archivo ADIF"});
}

namespace {
// Gives the cause that sort shows for a record set aside. The parenthesised part comes from the
// detail of the record, so BandeInconnue with 11m gives "bande inconnue (11m)".
QString raison(const QString& langue, const Fiche& fiche)
{
    // Three null pointers until a case sets them, so a value outside the enumerators does not
    // reach traduit with an uninitialised entry.
    Traduction texte{nullptr, nullptr, nullptr};
    switch (fiche.raison) {
    case Raison::Aucune:
        // Leaves before the template is looked up, as there is nothing to explain.
        return QString();
    case Raison::SansIndicatif:
        texte = {"pas d'indicatif", "nessun nominativo", "sin indicativo"};
        break;
    case Raison::SansReference:
        texte = {"pas de référence d'Eglise", "nessun riferimento di chiesa",
                 "sin referencia de iglesia"};
        break;
    case Raison::AutreMode:
        texte = {"autre mode (%1)", "altro modo (%1)", "otro modo (%1)"};
        break;
    case Raison::BandeInconnue:
        texte = {"bande inconnue (%1)", "banda sconosciuta (%1)", "banda desconocida (%1)"};
        break;
    case Raison::DateInvalide:
        texte = {"date invalide (%1)", "data non valida (%1)", "fecha no válida (%1)"};
        break;
    case Raison::HeureInvalide:
        texte = {"heure invalide (%1)", "ora non valida (%1)", "hora no válida (%1)"};
        break;
    case Raison::ChampTropLong:
        texte = {"champ trop long (%1)", "campo troppo lungo (%1)", "campo demasiado largo (%1)"};
        break;
    case Raison::ReportInvalide:
        texte = {"report invalide (%1)", "rapporto non valido (%1)", "informe no válido (%1)"};
        break;
    case Raison::Incomplet:
        texte = {"enregistrement incomplet", "record incompleto", "registro incompleto"};
        break;
    }
    const QString modele = traduit(langue, texte);
    // The texts for a missing callsign, a missing reference and an incomplete record have no place
    // for a detail. The test avoids the warning QString::arg gives when no marker is found.
    return modele.contains(u"%1") ? modele.arg(fiche.detail) : modele;
}
} // namespace

// Fate of a record as the last column of ligne shows it.
QString sort(const QString& langue, const Fiche& fiche)
{
    switch (fiche.sort) {
    case Sort::AImporter:
        return traduit(langue, {"A importer", "Da importare", "Para importar"});
    case Sort::DejaDansLeLog:
        return traduit(langue, {"Déjà dans le log", "Già nel log", "Ya en el registro"});
    case Sort::EgliseDejaContactee:
        return traduit(langue, {"Eglise déjà contactée sur cette bande",
                                "Chiesa già contattata su questa banda",
                                "Iglesia ya contactada en esta banda"});
    // Handled after the switch because it takes two pieces, the prefix and the text from raison:
    // "Scartato: data non valida (...)" in Italian.
    case Sort::Ecarte:
        break;
    }
    return traduitSuivi(langue, {"Ecarté : ", "Scartato: ", "Descartado: "}, raison(langue, fiche));
}

// One line that sums up the preview. The fates are counted by apercu, and their order in the call
// has to match %1 to %4; swapping two of them would label the numbers wrongly without any error.
QString comptes(const QString& langue, const Apercu& apercu)
{
    const Traduction modele{
        "%1 à importer   %2 déjà dans le log   %3 Eglises déjà contactées sur "
        "la bande   %4 écartés",
        "%1 da importare   %2 già nel log   %3 chiese già contattate sulla "
        "banda   %4 scartati",
        "%1 para importar   %2 ya en el registro   %3 iglesias ya contactadas en "
        "la banda   %4 descartados"};
    return traduitArgParArg(langue, modele, apercu.compte(Sort::AImporter),
                            apercu.compte(Sort::DejaDansLeLog),
                            apercu.compte(Sort::EgliseDejaContactee), apercu.compte(Sort::Ecarte));
}

namespace {
// Number, callsign, first name, reference, date, time, mode, band: then the fate.
constexpr int kLargeurs[] = {5, 12, 15, 6, 8, 5, 4, 7};
// Index of the date among the columns, counted from 0, to be kept in step with kLargeurs and with
// champs in ligne.
constexpr int kDate = 4;
// Index of the time, right after the date, under the same rule.
constexpr int kHeure = 5;
} // namespace

// The titles follow the order of kLargeurs, with a ninth for the fate, which has no width because
// nothing comes after it.
QString entete(const QString& langue)
{
    const Traduction titres[] = {
        {"N°", "N°", "N°"},
        {"Indicatif", "Nominativo", "Indicativo"},
        {"Prénom", "Nome", "Nombre"},
        {"Ref", "Rif", "Ref"},
        {"Date", "Data", "Fecha"},
        {"Heure", "Ora", "Hora"},
        {"Mode", "Modo", "Modo"},
        {"Bande", "Banda", "Banda"},
        {"Sort", "Esito", "Resultado"},
    };
    return enteteColonnes(langue, titres, kLargeurs);
}

// Lays one record out under the titles of entete. The values come from fiche.qso(), while the
// number is that of the record itself.
QString ligne(const QString& langue, const Fiche& fiche)
{
    // Callsign, date and band would be written whatever the language, so the unknown language is
    // turned away before any of them is laid out.
    if (!langueConnue(langue))
        return {};
    const LigneQso::Qso q = fiche.qso();
    // A record set aside keeps the file's date and time: shown as the log writes them when
    // they can be read, else whole.
    const QString date = dateDuLog(q.date);
    const QString heure = heureDuLog(q.heure);
    // An empty result from dateDuLog or heureDuLog means that the text could not be read, and the
    // original is shown instead so the user can see what the file holds.
    const QString champs[] = {QString::number(fiche.numero).rightJustified(kLargeurs[0]),
                              q.indicatif,
                              q.prenom,
                              q.reference,
                              date.isEmpty() ? q.date : date,
                              heure.isEmpty() ? q.heure : heure,
                              q.mode,
                              q.bande};
    // Raw dates and times can be wider than the 8 and 5 characters planned for them, and these two
    // columns are passed so that such a text is shown whole.
    constexpr int entieres[] = {kDate, kHeure};
    return rangee(champs, kLargeurs, sort(langue, fiche), entieres);
}

// The number is part of the label, so the button text has to be built again when the count
// changes: 12 gives "Importer 12 QSO".
QString boutonImporter(const QString& langue, int nombre)
{
    return traduit(langue, {"Importer %1 QSO", "Importare %1 QSO", "Importar %1 QSO"}, nombre);
}

QString fermer(const QString& langue)
{
    return traduit(langue, {"Fermer", "Chiudi", "Cerrar"});
}

QString lecture(const QString& langue)
{
    return traduit(langue, {"Lecture du fichier ADIF...", "Lettura del file ADIF...",
                            "Lectura del archivo ADIF..."});
}

QString annuler(const QString& langue)
{
    return traduit(langue, {"Annuler", "Annulla", "Cancelar"});
}

QString importes(const QString& langue, int nombre)
{
    return traduit(langue,
                   {"%1 QSO importés dans le log.", "%1 QSO importati nel log.",
                    "%1 QSO importados en el registro."},
                   nombre);
}

// For a file that was read but held no QSO; a file that could not be read takes lectureImpossible.
QString aucunEnregistrement(const QString& langue, const QString& fichier)
{
    return traduit(langue,
                   {"Aucun QSO trouvé dans le fichier %1.", "Nessun QSO trovato nel file %1.",
                    "No se encontró ningún QSO en el archivo %1."},
                   fichier);
}

QString lectureImpossible(const QString& langue, const QString& fichier, const QString& raison)
{
    return traduit(langue,
                   {"Le fichier %1 n'a pas pu être lu : %2\r\nRien n'a été importé.",
                    "Impossibile leggere il file %1: %2\r\nNulla è stato importato.",
                    "No se pudo leer el archivo %1: %2\r\nNo se ha importado nada."},
                   fichier, raison);
}

// The figure is read from LigneQso::NumeroMax and cannot drift from the limit that constant sets.
QString logTropLong(const QString& langue)
{
    return traduit(langue,
                   {"Le log ne peut pas dépasser %1 QSO.\r\nRien n'a été importé.",
                    "Il log non può superare %1 QSO.\r\nNulla è stato importato.",
                    "El registro no puede superar %1 QSO.\r\nNo se ha importado nada."},
                   LigneQso::NumeroMax);
}

// The wording admits a partial success: the log is written, the file of first names is not. It
// must not be used when the log itself failed. %1 is the file and %2 the reason.
const Traduction PrenomsNonEcrits{
    "Les QSO sont dans le log, mais le fichier %1 n'a pas pu être écrit : %2",
    "I QSO sono nel log, ma impossibile scrivere il file %1: %2",
    "Los QSO están en el registro, pero no se pudo escribir el archivo %1: %2"};

} // namespace ImportAdif::Textes

namespace Confirmations::Textes {

QString titre(const QString& langue)
{
    return traduit(langue, {"Importer des confirmations (ADIF)", "Importare conferme (ADIF)",
                            "Importar confirmaciones (ADIF)"});
}

// Fate of one received confirmation. The cases return directly, and only an ambiguous one needs a
// value from the record.
QString sort(const QString& langue, const Fiche& fiche)
{
    switch (fiche.sort) {
    case Sort::Confirme:
        return traduit(langue, {"confirmé", "confermato", "confirmado"});
    case Sort::DejaConfirme:
        return traduit(langue, {"déjà confirmé", "già confermato", "ya confirmado"});
    case Sort::SansQso:
        return traduit(langue, {"sans QSO correspondant", "nessun QSO corrispondente",
                                "sin QSO correspondiente"});
    // The braces are required because numeros is declared inside the case, and later cases could
    // not jump past its initialisation. The candidate log lines are listed so the user can settle
    // the matter: 12 and 57 give "ambigu : QSO 12, 57".
    case Sort::Ambigu: {
        QStringList numeros;
        for (int n : fiche.lignes)
            numeros.append(QString::number(n));
        return traduit(langue, {"ambigu : QSO %1", "ambiguo: QSO %1", "ambiguo: QSO %1"},
                       numeros.join(QStringLiteral(", ")));
    }
    case Sort::SansQsl:
        return traduit(langue, {"pas de QSL reçue", "nessuna QSL ricevuta", "sin QSL recibida"});
    case Sort::Illisible:
        return traduit(
            langue, {"date ou heure illisible", "data o ora illeggibile", "fecha u hora ilegible"});
    }
    return {};
}

// Sums up five fates at all times and adds the sixth, unreadable dates or times, when there is at
// least one.
QString comptes(const QString& langue, const Apercu& apercu)
{
    const Traduction modele{
        "%1 confirmés   %2 déjà confirmés   %3 sans QSO correspondant   %4 ambigus   "
        "%5 sans QSL reçue",
        "%1 confermati   %2 già confermati   %3 senza QSO corrispondente   %4 ambigui   "
        "%5 senza QSL ricevuta",
        "%1 confirmados   %2 ya confirmados   %3 sin QSO correspondiente   %4 ambiguos   "
        "%5 sin QSL recibida"};
    const QString texte = traduitArgParArg(
        langue, modele, apercu.compte(Sort::Confirme), apercu.compte(Sort::DejaConfirme),
        apercu.compte(Sort::SansQso), apercu.compte(Sort::Ambigu), apercu.compte(Sort::SansQsl));
    // A null text is returned as it is, so that nothing is joined to it for an unknown language.
    if (texte.isNull() || apercu.compte(Sort::Illisible) == 0)
        return texte;
    // A separate template, so its marker starts again at %1. The three blanks at its head continue
    // the spacing between the counts.
    return texte + traduit(langue,
                           {"   %1 date ou heure illisible", "   %1 data o ora illeggibile",
                            "   %1 fecha u hora ilegible"},
                           apercu.compte(Sort::Illisible));
}

namespace {
// Number, callsign, reference, date, time, band: then the fate.
constexpr int kLargeurs[] = {5, 12, 6, 8, 5, 7};
} // namespace

// Seven titles for six widths; the last, the fate, closes the line.
QString entete(const QString& langue)
{
    const Traduction titres[] = {
        {"N°", "N°", "N°"},
        {"Indicatif", "Nominativo", "Indicativo"},
        {"Ref", "Rif", "Ref"},
        {"Date", "Data", "Fecha"},
        {"Heure", "Ora", "Hora"},
        {"Bande", "Banda", "Banda"},
        {"Sort", "Esito", "Resultado"},
    };
    // The name is qualified because the layout helper belongs to the ADIF import, which lets both
    // previews be laid out by the same code.
    return ImportAdif::Textes::enteteColonnes(langue, titres, kLargeurs);
}

// Row of the confirmation preview, with the fate from the sort of this namespace at its end.
QString ligne(const QString& langue, const Fiche& fiche)
{
    // Needed for the same reason as in the import preview: the untranslated fields would make the
    // line non-null.
    if (!langueConnue(langue))
        return {};
    // Six values in the order of kLargeurs. Date and time are taken from the record as they are,
    // without the conversion and fallback used in the import preview.
    const QString champs[] = {QString::number(fiche.numero).rightJustified(kLargeurs[0]),
                              fiche.indicatif,
                              fiche.reference,
                              fiche.date,
                              fiche.heure,
                              fiche.bande};
    return ImportAdif::Textes::rangee(champs, kLargeurs, sort(langue, fiche));
}

// The label carries the number of QSO about to be confirmed, while confirmes gives the number once
// it is done.
QString boutonConfirmer(const QString& langue, int nombre)
{
    return traduit(langue, {"Confirmer %1 QSO", "Confermare %1 QSO", "Confirmar %1 QSO"}, nombre);
}

QString confirmes(const QString& langue, int nombre)
{
    return traduit(langue, {"%1 QSO confirmés.", "%1 QSO confermati.", "%1 QSO confirmados."},
                   nombre);
}

QString rienAConfirmer(const QString& langue)
{
    return traduit(langue, {"Aucun QSO à confirmer.", "Nessun QSO da confermare.",
                            "Ningún QSO para confirmar."});
}

} // namespace Confirmations::Textes

namespace MajNomsEglises {

// First line of the message after a successful update; message adds the number of lines below it.
const Traduction NomsMisAJour{"Mise à jour du nom des Eglises terminée",
                              "Completato l'aggiornamento del nome delle chiese",
                              "Actualización del nombre de las iglesias completada"};
const Traduction LignesModifiees{"Lignes modifiées : %1", "Righe modificate: %1",
                                 "Líneas modificadas: %1"};
// The file name is written in the text, so renaming the list means editing the three languages.
const Traduction ListeIllisible{
    "La liste des Eglises (Liste_TKVL.csv) est absente ou illisible : le log n'a pas été "
    "modifié.",
    "L'elenco delle chiese (Liste_TKVL.csv) è assente o illeggibile: il registro non è stato "
    "modificato.",
    "La lista de iglesias (Liste_TKVL.csv) falta o no se puede leer: el registro no se ha "
    "modificado."};
// %1 takes the reason given by the result, as in EcritureLog. The two differ in the step that
// failed, reading here and rewriting there.
const Traduction LogIllisible{"Le log ne peut pas être lu (%1) : il n'a pas été modifié.",
                              "Il registro non può essere letto (%1): non è stato modificato.",
                              "El registro no se puede leer (%1): no se ha modificado."};
const Traduction EcritureLog{"Le log n'a pas pu être réécrit (%1) : il est resté tel qu'il était.",
                             "Il registro non è stato riscritto (%1): è rimasto com'era.",
                             "No se pudo reescribir el registro (%1): ha quedado como estaba."};

// Turns the outcome of an update into one text. A success reads "Mise à jour du nom des Eglises
// terminée", then "Lignes modifiées : 12" on the next line; the number may be 0.
QString message(const Resultat& resultat, const QString& langue)
{
    switch (resultat.issue) {
    case Resultat::Issue::Fait:
        return traduitSuivi(langue, NomsMisAJour, QStringLiteral("\r\n"),
                            traduit(langue, LignesModifiees, resultat.lignesChangees));
    // No reason is added for an unreadable list: the text covers both a missing and an unreadable
    // file.
    case Resultat::Issue::ListeIllisible:
        return traduit(langue, ListeIllisible);
    case Resultat::Issue::LogIllisible:
        return traduit(langue, LogIllisible, resultat.raison);
    case Resultat::Issue::EcritureImpossible:
        return traduit(langue, EcritureLog, resultat.raison);
    }
    // An outcome outside the enumerators gives a null text.
    return {};
}

} // namespace MajNomsEglises

namespace TextesDejaContacte {

QString titre(const QString& langue)
{
    return traduit(langue, {"Déjà contacté", "Già contattato", "Ya contactado"});
}

// Three values of mixed types fill %1 to %3 in order: callsign, number of QSO, date of the last
// one. The date is inserted as received, so it must already be in the form to display.
QString indicatif(const QString& langue, const QString& indicatif, int qso,
                  const QString& derniereDate)
{
    return traduit(langue,
                   {"%1 : %2 QSO, le dernier le %3", "%1: %2 QSO, l'ultimo il %3",
                    "%1: %2 QSO, el último el %3"},
                   indicatif, qso, derniereDate);
}

// Used for a callsign; jamaisContactee says the same of a church, in the feminine and without
// naming it.
QString jamaisContacte(const QString& langue, const QString& indicatif)
{
    return traduit(langue, {"%1 : jamais contacté", "%1: mai contattato", "%1: nunca contactado"},
                   indicatif);
}

QString prenom(const QString& langue, const QString& prenom)
{
    return traduit(langue, {"Prénom : %1", "Nome: %1", "Nombre: %1"}, prenom);
}

// The bands come as one text already joined, so their order and separators are up to the caller.
QString bandes(const QString& langue, const QString& bandes)
{
    return traduit(langue, {"Bandes : %1", "Bande: %1", "Bandas: %1"}, bandes);
}

// The callsigns are likewise joined beforehand; an empty list would leave the word "Aussi" with
// nothing after it.
QString autres(const QString& langue, const QString& indicatifs)
{
    return traduit(langue, {"Aussi : %1", "Anche: %1", "También: %1"}, indicatifs);
}

// Translated even without words, because French puts a blank before the colon and the other two do
// not.
QString eglise(const QString& langue, const QString& reference, const QString& nom)
{
    return traduit(langue, {"%1 : %2", "%1: %2", "%1: %2"}, reference, nom);
}

// Shown in place of eglise when the reference has no entry in the list and there is thus no name
// to give.
QString egliseInconnue(const QString& langue, const QString& reference)
{
    return traduit(
        langue, {"%1 : absente de la liste", "%1: assente dall'elenco", "%1: ausente de la lista"},
        reference);
}

QString jamaisContactee(const QString& langue)
{
    return traduit(langue, {"Jamais contactée", "Mai contattata", "Nunca contactada"});
}

} // namespace TextesDejaContacte
