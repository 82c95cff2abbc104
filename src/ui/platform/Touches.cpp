/*
 * Two event filters decide what a field sees of the keyboard: one puts typed characters to a rule
 * that may keep, replace or swallow them, the other turns undo and redo away from an empty line
 * edit. Each filter is made as a child of the field it watches, so it is deleted with it.
 */
#include "ui/platform/Touches.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace Plateforme {

namespace {

class FiltreTouches final : public QObject
{
public:
    FiltreTouches(QObject* parent, RegleTouche regle) : QObject(parent), m_regle(std::move(regle))
    {
    }

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        // The replacement sent below comes back through this same filter: without m_renvoi it
        // would be put to the rule a second time.
        if (evenement->type() != QEvent::KeyPress || m_renvoi)
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        int code = 0;
        // Enter and Backspace are told by their key, as their text is a control character that
        // isPrint() refuses.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
            code = 13;
        else if (touche->key() == Qt::Key_Backspace)
            code = 8;
        else if (touche->text().size() == 1 && touche->text()[0].isPrint())
            code = touche->text()[0].unicode();
        else
            return false;

        // With a rule that capitalises, "a" gives 97 and comes back as 65: the original press is
        // stopped and "A" is sent instead.
        const int nouveau = m_regle(code);
        if (nouveau == code)
            return false;
        if (nouveau == 0)
            return true;
        // Hands the field the replacement key, as if it had been typed.
        const QString texte(QChar(static_cast<char16_t>(nouveau)));
        QKeyEvent remplacement(QEvent::KeyPress, Qt::Key_unknown, touche->modifiers(), texte);
        m_renvoi = true;
        QCoreApplication::sendEvent(cible, &remplacement);
        m_renvoi = false;
        return true;
    }

private:
    RegleTouche m_regle;
    bool m_renvoi = false;
};

} // namespace

namespace {

class UndoSiVide final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        // Qt asks with this event before trying its shortcuts; a field that accepts it keeps the
        // key, so it must not see it.
        if (evenement->type() != QEvent::ShortcutOverride)
            return false;
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const auto* champ = qobject_cast<const QLineEdit*>(cible);
        if (champ && champ->text().isEmpty() &&
            (touche->matches(QKeySequence::Undo) || touche->matches(QKeySequence::Redo))) {
            touche->ignore(); // not the field's: the shortcut map hands it to the window
            return true;
        }
        return false;
    }
};

} // namespace

void undoDeLaFenetreSiVide(QWidget* champ)
{
    champ->installEventFilter(new UndoSiVide(champ));
}

void regleTouches(QWidget* champ, RegleTouche regle)
{
    champ->installEventFilter(new FiltreTouches(champ, std::move(regle)));
}

} // namespace Plateforme
