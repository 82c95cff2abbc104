/*
 * Translates the known causes of a failed read or write, and builds the messages that name a file
 * and a reason. Once the translator is installed, Qt calls translate() for the texts it looks up,
 * and the answer depends on the language last given to setLangue(). The message functions do not
 * look a reason up: they insert it as they receive it.
 */
#include "core/languages/TextesFichiers.h"

#include "core/languages/Langue.h"

#include <cstring>

namespace {

struct Cause
{
    // The lookup key, compared byte for byte: a change of case or punctuation in the source text
    // would leave the cause untranslated.
    const char* anglais;
    Traduction traduction;
};

// Whole strings are compared, so "No such file" and "No such file or directory" cannot be taken
// for each other, whatever their order here.
const Cause kCauses[] = {
    {"No space left on device",
     {"Plus d'espace disponible sur le périphérique", "Spazio esaurito sul dispositivo",
      "No queda espacio en el dispositivo"}},
    {"Disk quota exceeded",
     {"Quota de disque dépassé", "Quota del disco superata", "Cuota de disco excedida"}},
    {"File too large",
     {"Fichier trop volumineux", "File troppo grande", "Archivo demasiado grande"}},
    {"Read-only file system",
     {"Système de fichiers en lecture seule", "File system di sola lettura",
      "Sistema de archivos de solo lectura"}},
    {"Permission denied", {"Permission refusée", "Permesso negato", "Permiso denegado"}},
    {"No such file or directory",
     {"Aucun fichier ou dossier de ce nom", "File o directory inesistente",
      "No existe el archivo o el directorio"}},
    {"No such file", {"Fichier introuvable", "File inesistente", "No existe el archivo"}},
    {"Not a directory", {"N'est pas un dossier", "Non è una directory", "No es un directorio"}},
    {"Is a directory", {"Est un dossier", "È una directory", "Es un directorio"}},
    {"File exists", {"Le fichier existe déjà", "Il file esiste già", "El archivo ya existe"}},
    {"Input/output error",
     {"Erreur d'entrée/sortie", "Errore di input/output", "Error de entrada/salida"}},
    {"The file was changed meanwhile",
     {"Le fichier a été modifié entre-temps", "Il file è stato modificato nel frattempo",
      "El archivo se modificó mientras tanto"}},
    {"Too many levels of symbolic links",
     {"Trop de niveaux de liens symboliques", "Troppi livelli di collegamenti simbolici",
      "Demasiados niveles de enlaces simbólicos"}},
    {"File name too long",
     {"Nom de fichier trop long", "Nome del file troppo lungo",
      "Nombre de archivo demasiado largo"}},
    {"Too many open files",
     {"Trop de fichiers ouverts", "Troppi file aperti", "Demasiados archivos abiertos"}},
    {"Not a readable file",
     {"N'est pas un fichier lisible", "Non è un file leggibile", "No es un archivo legible"}},
};

} // namespace

QString TraductionCauses::translate(const char* context, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const
{
    // The pointers are tested before strcmp, which must not be given null. The same English words
    // under another context are left to the other translators.
    if (!context || !sourceText || std::strcmp(context, "TextFile") != 0)
        return {};
    for (const Cause& cause : kCauses) {
        // While the language is Inconnue, even a cause found here gives a null text, just as an
        // unlisted one does.
        if (std::strcmp(cause.anglais, sourceText) == 0)
            return traduit(m_langue, cause.traduction);
    }
    // A null QString tells Qt to ask the next installed translator and, if none answers, to keep
    // the source text.
    return {};
}

namespace TextesFichiers {

QString ecritureImpossible(Langues::Langue langue, const Traduction& texte, const QString& fichier,
                           const QString& raison)
{
    // Both go in at once, so a "%2" in the file's name is not replaced by the reason.
    return traduit(langue, texte, fichier, raison);
}

QString ecritureImpossible(Langues::Langue langue, const Traduction& texte, const QString& fichier,
                           const TextFile::WriteResult& echec)
{
    // With `fichier` log.txt and a result naming the folder copies, %1 becomes copies; if the
    // result names no file, it is log.txt.
    return ecritureImpossible(langue, texte, echec.file.isEmpty() ? fichier : echec.file,
                              echec.message);
}

const Traduction QsoSansPrenom{
    "Le QSO est dans le log, mais le fichier %1 n'a pas pu être écrit : %2",
    "Il QSO è nel log, ma non è stato possibile scrivere il file %1: %2",
    "El QSO está en el registro, pero no se pudo escribir el archivo %1: %2"};

const Traduction CopieDuJourImpossible{
    "La copie du jour du log n'a pas pu être écrite (%1) : %2",
    "Non è stato possibile scrivere la copia giornaliera del log (%1): %2",
    "No se pudo escribir la copia diaria del registro (%1): %2"};

} // namespace TextesFichiers
