#pragma once

#include <QString>

class QWidget;

// Message boxes: an OK box, or a Yes/No question of which only Yes accepts. Their title is
// always the program's own, "ZEP_TKVL"; texts separate their lines with CR LF.
class Dialogues
{
public:
    virtual ~Dialogues() = default;
    virtual void message(QWidget* parent, const QString& texte) = 0;
    [[nodiscard]] virtual bool question(QWidget* parent, const QString& texte) = 0;
};

class DialoguesQt final : public Dialogues
{
public:
    void message(QWidget* parent, const QString& texte) override;
    [[nodiscard]] bool question(QWidget* parent, const QString& texte) override;
};
