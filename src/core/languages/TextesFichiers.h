#pragma once

#include <QString>
#include <QTranslator>

// The system's causes of a failed read or write (the texts of TextFile: "No space left on
// device"...) in the interface language. Installed beside Qt's own translations, so that every
// message naming a cause says it in the language of the rest of the message.
class TraductionCauses final : public QTranslator
{
public:
    void setLangue(const QString& langue) { m_langue = langue; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QString m_langue;
};

// Messages about the files around the log, in the interface language (null for an unknown one).
namespace TextesFichiers {

// The QSO went into the log, but its first name could not be remembered.
[[nodiscard]] QString qsoSansPrenom(const QString& langue, const QString& fichier,
                                    const QString& raison);

// The copy of the day could not be made (told once per run).
[[nodiscard]] QString copieDuJourImpossible(const QString& langue, const QString& fichier,
                                            const QString& raison);

} // namespace TextesFichiers
