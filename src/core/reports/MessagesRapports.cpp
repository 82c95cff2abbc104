/*
 * Builds two error sentences for the operator by picking the text in the interface language, then
 * filling its %1 and %2 markers.
 */
#include "core/reports/MessagesRapports.h"

#include "core/languages/Langue.h"

namespace MessagesRapports {

QString logIllisible(const QString& langue, const QString& nomLog, TextFile::FileError erreur)
{
    const QString texte = traduit(langue, {"Le log %1 ne peut pas être lu (Erreur N° %2)",
                                           "Il log %1 non può essere letto (Errore N° %2)",
                                           "El registro %1 no se puede leer (Error N° %2)"});
    // A null text goes back null instead of reaching arg, which would find no marker to fill.
    return texte.isNull() ? texte : texte.arg(nomLog).arg(TextFile::errorNumber(erreur));
}

QString ecritureImpossible(const QString& langue, const QString& nomFichier, const QString& raison)
{
    const QString texte = traduit(langue, {"Le fichier %1 n'a pas pu être enregistré : %2",
                                           "Il file %1 non è stato salvato : %2",
                                           "El archivo %1 no se pudo guardar : %2"});
    // Both values go in at once, so a %1 or %2 inside the file name stays as it is.
    return texte.isNull() ? texte : texte.arg(nomFichier, raison);
}

} // namespace MessagesRapports
