/*
 * Builds the texts of the QSO entry area: field errors, questions before a change, captions, file
 * failures and the undo and redo dialogs. Most functions hand a French, Italian, Spanish triple to
 * traduit, which picks the language and fills %1 and %2. Texts made of several parts are joined by
 * hand, and there a null first part has to be caught before anything is appended, since a null
 * result is what keeps a message from being shown. The functions keep no state and do not touch
 * the log; what a text says about the log is for the caller to make true.
 */
#include "core/log/TextesSaisie.h"

#include "core/languages/TextesFichiers.h"

namespace TextesSaisie {

namespace {

using Verifications::Message;

// Gives the three wordings of a field error, in the cell order French, Italian, Spanish. The
// language is left open here and chosen by message().
Traduction traductionDe(Message message)
{
    // There is no default label, so a compiler that checks enum switches can report a Message
    // added without its wording.
    switch (message) {
    case Message::IndicatifVide:
        return {"Entrez un indicatif", "Immettere un nominativo", "Ingrese un indicativo"};
    // The limit is written into the wording and not passed in, here as in the other length
    // messages. A width changed in the checks has to be changed by hand in the three cells too.
    case Message::IndicatifTropLong:
        return {"12 caracteres maxi pour l'indicatif", "12 caratteri max per il nominativo",
                "12 caracteres como máximo para el indicativo"};
    case Message::PrenomTropLong:
        return {"15 caracteres maxi pour le Prenom", "Massimo 15 caratteri per il nome",
                "15 caracteres como máximo para el nombre"};
    case Message::ReferenceVide:
        return {"Entrez une reférence", "Immettere un riferimento", "Ingrese una referencia"};
    case Message::ReferenceLongueur:
        // The example shows the expected shape: RZ and four digits, 2 + 4 = 6 characters.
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
        // Eight is the length of dd/mm/yy: three pairs of digits and two slashes, 6 + 2.
        return {"8 caracteres pour la date", "8 caratteri per la data",
                "8 caracteres para la fecha"};
    case Message::DateFormat:
        return {"Le format de la date doit etre JJ/MM/AA",
                "Il formato della data dev'essere GG/MM/AA",
                "El formato de fecha debe ser DD / MM / YY"};
    case Message::HeureVide:
        return {"Entrez une Heure", "Immettere una Ora", "Ingrese una hora"};
    case Message::HeureLongueur:
        // Five is the length of hh:mm: two pairs of digits and the colon, 4 + 1.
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
        // Concerns the first figure of the report alone; the length of the whole report has its
        // own message, ReportTropLong.
        return {"R (de RST)doit etre compris entre 0 et 5", "R (di RST) : solo valori tra 0 e 5)",
                "R (de RST) debe estar entre 0 y 5"};
    case Message::NomTropLong:
        return {"30 caracteres maxi pour le nom du Chateau",
                "Max 30caratteri per il nome del Castello",
                "30 caracteres como máximo para el nombre del castillo"};
    }
    // Reached only for a value outside the enum: the three cells are null, so there is no wording
    // in any language.
    return {nullptr, nullptr, nullptr};
}

} // namespace

// Works in two steps: the error selects its three wordings, then the language selects one of them.
QString message(Langues::Langue langue, Message m)
{
    return traduit(langue, traductionDe(m));
}

QString premiereInstallation(Langues::Langue langue)
{
    // Each wording quotes the menu by its name in that language, so renaming that menu means
    // changing the quoted word here as well.
    return traduit(langue, {"Premiere installation, vous devez entrer votre Indicatif\r\n"
                            "Pour cela dans la barre des menus allez dans 'Station'.",
                            "Prima installazione devi immettere il tuo nominativo\r\n"
                            "Per farlo nella barra dei menu vai su 'Stazione'",
                            "Primera instalación, debe ingresar su indicativo\r\n"
                            "Para eso en la barra de menú vaya a 'Estación'."});
}

QString dejaContactee(Langues::Langue langue, const QString& reference, const QString& date,
                      const QString& bande)
{
    // The values are joined by + and not set into placeholders, so a % sign in one of them is
    // copied as it is. In French, RZ3274, 05/03/24 and 40M give "RZ3274  Eglise déja contactée le
    // 05/03/24 sur 40M".
    if (langue == Langues::Francais)
        return reference + QStringLiteral("  Eglise déja contactée le ") + date +
               QStringLiteral(" sur ") + bande;
    if (langue == Langues::Italien)
        return QStringLiteral("  Chiesa già contattata in data ") + date + QStringLiteral(" su ") +
               bande;
    if (langue == Langues::Espagnol)
        return reference + QStringLiteral("  Iglesia ya contactada el ") + date +
               QStringLiteral(" el ") + bande;
    // The joined texts above are never null, so the unknown language needs this return of its own
    // to show nothing.
    return {};
}

QString confirmeEnregistrement(Langues::Langue langue)
{
    return traduit(langue, {"Voulez vous enregistrer ces données ?", "Vuoi registrare questi dati?",
                            "¿Desea guardar estos datos?"});
}

QString confirmeSuppression(Langues::Langue langue, const QString& indicatif, const QString& date,
                            const QString& reference)
{
    // After the question comes an empty line, then the callsign, date and reference on one line,
    // two blanks apart, so the operator can compare them with the row chosen in the list.
    return traduitSuivi(langue,
                        {"Voulez vous Supprimer ce QSO ?", "Vuoi eliminare questo QSO",
                         "¿Quieres eliminar este QSO?"},
                        QStringLiteral("\r\n\r\n"), indicatif, QStringLiteral("  "), date,
                        QStringLiteral("  "), reference);
}

QString cliquezPourEditer(Langues::Langue langue)
{
    return traduit(langue,
                   {"Cliquez sur une ligne pour l'editer", "Cliccare su una linea per editarla",
                    "Haga clic en una línea para editarla"});
}

QString cliquezPourSupprimer(Langues::Langue langue)
{
    return traduit(langue,
                   {"Cliquez sur une ligne pour l'annuler", "Cliccare su una linea per annullarla",
                    "Haga clic en una línea para cancelarla"});
}

QString modeInsertion(Langues::Langue langue)
{
    // One of three entry-mode captions: this one and modeEdition are here, the one for a new QSO
    // is TextesMain::modeSaisieNouveau.
    return traduit(langue, {"Insertion QSO", "Inserimento QSO", "Inserción de QSO"});
}

QString modeEdition(Langues::Langue langue)
{
    return traduit(langue, {"Modification QSO", "Modifica QSO", "Modificación de QSO"});
}

QString lectureImpossible(Langues::Langue langue, const QString& fichier, const QString& raison)
{
    // %1 takes the file and %2 the reason, in the order of the arguments. The second sentence says
    // nothing was saved, so this text suits a read that fails before any write.
    return traduit(langue,
                   {"Le fichier %1 n'a pas pu être lu : %2\r\nRien n'a été enregistré.",
                    "Impossibile leggere il file %1: %2\r\nNulla è stato registrato.",
                    "No se pudo leer el archivo %1: %2\r\nNo se ha guardado nada."},
                   fichier, raison);
}

// A const at namespace level is private to its source file by default; the extern declaration in
// the header, included above, is what lets other files link to this one.
const Traduction EcritureImpossible{
    "Le fichier %1 n'a pas pu être écrit : %2\r\nLe log n'a pas été modifié.",
    "Impossibile scrivere il file %1: %2\r\nIl log non è stato modificato.",
    "No se pudo escribir el archivo %1: %2\r\nEl registro no se ha modificado."};

QString ligneChangee(Langues::Langue langue)
{
    // Says that nothing was modified, so it must be shown in place of the edit or deletion and not
    // after a partial one.
    return traduit(langue,
                   {"Ce QSO n'est plus dans le log tel qu'il a été choisi : rien n'a été modifié.",
                    "Questo QSO non è più nel log come è stato scelto: nulla è stato modificato.",
                    "Este QSO ya no está en el registro tal como se eligió: no se ha modificado "
                    "nada."});
}

// Names a change as a short phrase without capital or full stop, because avecChangement sets it on
// a line of its own under another text. Changes to a single QSO are named by its callsign, bulk
// changes by their count. The parameter hides the function's own name inside this body.
QString changement(Langues::Langue langue, const Sauvegardes::Changement& changement)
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
    case Genre::Import:
        // A bulk change has no single callsign to show, so the count stands for it: nombre 12
        // gives "import de 12 QSO".
        return traduit(langue,
                       {"import de %1 QSO", "importazione di %1 QSO", "importación de %1 QSO"},
                       changement.nombre);
    case Genre::Confirmations:
        return traduit(langue,
                       {"confirmation de %1 QSO", "conferma di %1 QSO", "confirmación de %1 QSO"},
                       changement.nombre);
    case Genre::NomsEglises:
        // Neither callsign nor count is used for this kind, so the wording has no placeholder.
        return traduit(langue,
                       {"mise à jour du nom des Eglises", "aggiornamento dei nomi delle Chiese",
                        "actualización del nombre de las Iglesias"});
    case Genre::Inconnu:
        // An unknown kind falls through to the null return, which avecChangement takes as nothing
        // to name.
        break;
    }
    return {};
}

namespace {

// The question, then the change it acts on on a line of its own when it is known.
QString avecChangement(const QString& question, Langues::Langue langue,
                       const Sauvegardes::Changement& quoi)
{
    // A null question has to stay null: with a line break and a name appended it would become a
    // real text, and a message meant to stay hidden would be shown.
    if (question.isNull())
        return question;
    // The parameter is called quoi so that changement still means the function here.
    const QString nom = changement(langue, quoi);
    if (nom.isEmpty())
        return question;
    // An empty line separates the two parts: the question, then for example "import de 12 QSO".
    return question + QStringLiteral("\r\n\r\n") + nom;
}

} // namespace

QString confirmeAnnulation(Langues::Langue langue, const Sauvegardes::Changement& changement)
{
    // The question stands alone when the change has no name, so a caller may leave the second
    // argument out.
    return avecChangement(
        traduit(langue, {"Voulez vous annuler la dernière modification du log ?",
                         "Vuoi annullare l'ultima modifica del log?",
                         "¿Quiere deshacer la última modificación del registro?"}),
        langue, changement);
}

QString confirmeRetablissement(Langues::Langue langue, const Sauvegardes::Changement& changement)
{
    return avecChangement(traduit(langue, {"Voulez vous rétablir la modification annulée ?",
                                           "Vuoi ripristinare la modifica annullata?",
                                           "¿Quiere rehacer la modificación deshecha?"}),
                          langue, changement);
}

QString plusApplicable(Langues::Langue langue, bool retablir,
                       const Sauvegardes::Changement& changement)
{
    // The two wordings differ in what stays reachable: a dropped redo leaves the later changes, a
    // dropped undo leaves the older ones. Both say the change has been withdrawn from its list,
    // which the caller has to do, as this function only builds the text.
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
    // Here the name of the change follows a statement and not a question; the layout and the
    // handling of null are the same.
    return avecChangement(texte, langue, changement);
}

QString rienAAnnuler(Langues::Langue langue)
{
    return traduit(langue, {"Aucune modification du log à annuler.",
                            "Nessuna modifica del log da annullare.",
                            "No hay ninguna modificación del registro que deshacer."});
}

QString rienARetablir(Langues::Langue langue)
{
    return traduit(langue, {"Aucune modification à rétablir.", "Nessuna modifica da ripristinare.",
                            "No hay ninguna modificación que rehacer."});
}

// Assembles up to three parts: what was found, a remark for an incomplete QSO, and the question.
// The remark is left out when complete is true.
QString derniereLigneOuverte(Langues::Langue langue, const QString& fichier, bool complete)
{
    // No argument is passed for %1 yet, so it stays in the text until the arg call below.
    const QString debut = traduit(
        langue, {"La dernière ligne du log %1 n'a pas de fin de ligne : le programme s'est "
                 "sans doute arrêté pendant son enregistrement.",
                 "L'ultima riga del log %1 non ha un fine riga: il programma si è probabilmente "
                 "fermato durante la sua registrazione.",
                 "La última línea del registro %1 no tiene fin de línea: el programa se detuvo "
                 "probablemente mientras la guardaba."});
    // Tested before the parts are joined, because the line breaks added later would turn a null
    // text into one that is shown.
    if (debut.isNull())
        return {};
    // An empty text stands for "no remark", and the isEmpty test below then skips its line break
    // as well.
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
    // The file name is filled in before the other parts are appended, so the substitution sees
    // only the first sentence.
    QString texte = debut.arg(fichier);
    if (!incomplete.isEmpty())
        texte += QStringLiteral("\r\n") + incomplete;
    // The question comes last, after an empty line. An incomplete QSO gives finding, remark on the
    // next line, empty line, question; a complete one gives finding, empty line, question.
    return texte + QStringLiteral("\r\n\r\n") + question;
}

} // namespace TextesSaisie
