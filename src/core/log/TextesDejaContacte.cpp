/*
 * Words the panel on earlier contacts, one short line per function, in French, Italian and Spanish
 * in that order. Counts, dates and lists arrive ready from the caller and are only set into the
 * sentence.
 */
#include "core/log/TextesDejaContacte.h"

namespace TextesDejaContacte {

QString titre(Langues::Langue langue)
{
    return traduit(langue, {"Déjà contacté", "Già contattato", "Ya contactado"});
}

// The sentence needs a last date, so a callsign without any QSO takes jamaisContacte instead.
QString indicatif(Langues::Langue langue, const QString& indicatif, int qso,
                  const QString& derniereDate)
{
    return traduit(langue,
                   {"%1 : %2 QSO, le dernier le %3", "%1: %2 QSO, l'ultimo il %3",
                    "%1: %2 QSO, el último el %3"},
                   indicatif, qso, derniereDate);
}

QString jamaisContacte(Langues::Langue langue, const QString& indicatif)
{
    return traduit(langue, {"%1 : jamais contacté", "%1: mai contattato", "%1: nunca contactado"},
                   indicatif);
}

QString prenom(Langues::Langue langue, const QString& prenom)
{
    return traduit(langue, {"Prénom : %1", "Nome: %1", "Nombre: %1"}, prenom);
}

QString bandes(Langues::Langue langue, const QString& bandes)
{
    return traduit(langue, {"Bandes : %1", "Bande: %1", "Bandas: %1"}, bandes);
}

QString autres(Langues::Langue langue, const QString& indicatifs)
{
    return traduit(langue, {"Aussi : %1", "Anche: %1", "También: %1"}, indicatifs);
}

// Only the blank before the colon, usual in French, differs between the languages.
QString eglise(Langues::Langue langue, const QString& reference, const QString& nom)
{
    return traduit(langue, {"%1 : %2", "%1: %2", "%1: %2"}, reference, nom);
}

QString egliseInconnue(Langues::Langue langue, const QString& reference)
{
    return traduit(
        langue, {"%1 : absente de la liste", "%1: assente dall'elenco", "%1: ausente de la lista"},
        reference);
}

// Feminine because it speaks of a church; jamaisContacte is the line for a callsign. It names no
// reference, so it must be shown next to one.
QString jamaisContactee(Langues::Langue langue)
{
    return traduit(langue, {"Jamais contactée", "Mai contattata", "Nunca contactada"});
}

} // namespace TextesDejaContacte
