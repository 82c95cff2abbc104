#pragma once

#include "core/languages/Langue.h"
#include "core/platform/TextFile.h"

#include <QString>
#include <QTranslator>

// The system's causes of a failed read or write (the texts of TextFile: "No space left on
// device"...) in the interface language. Installed beside Qt's own translations, so that every
// message naming a cause says it in the language of the rest of the message.
class TraductionCauses final : public QTranslator
{
public:
    void setLangue(Langues::Langue langue) { m_langue = langue; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    Langues::Langue m_langue = Langues::Inconnue;
};

// Messages about the files around the log, in the interface language (null for an unknown one).
namespace TextesFichiers {

// A write that failed, told in the words of the place that wrote: %1 is the file, %2 the
// system's reason.
[[nodiscard]] QString ecritureImpossible(Langues::Langue langue, const Traduction& texte,
                                         const QString& fichier, const QString& raison);
// The same from the result of the write: the file it names, when it names one (a folder or a
// copy that failed on the way), else `fichier`, the one being written.
[[nodiscard]] QString ecritureImpossible(Langues::Langue langue, const Traduction& texte,
                                         const QString& fichier,
                                         const TextFile::WriteResult& echec);

// The QSO went into the log, but its first name could not be remembered.
extern const Traduction QsoSansPrenom;
// The copy of the day could not be made (told once per run).
extern const Traduction CopieDuJourImpossible;

} // namespace TextesFichiers
