/*
 * Reads and writes the captions of Qt controls whatever their class, colours their backgrounds and
 * hands out menu mnemonics. texte() and setTexte() try the same classes in the same order, so a
 * caption is read back from the property it was written to. Menus and actions are read through
 * sansMnemonique(), which hides the marks that ajouteMnemoniques() puts into their text. No state
 * is kept between calls: everything lives in the controls themselves.
 */
#include "ui/platform/Controles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace Plateforme {

void selectionneIndex(QComboBox* liste, int index)
{
    // A negative index or one past the end falls back to 0: with 3 items, 3 and -1 both select the
    // first. On an empty list 0 matches no item and nothing is selected.
    liste->setCurrentIndex(index >= 0 && index < liste->count() ? index : 0);
}

QString texte(const QObject* controle)
{
    // Menus come first because a QMenu is also a QWidget and a window: the last test would return
    // its window title instead. Only menus and actions lose their mark here; a button's text comes
    // back with its '&'.
    if (const auto* menu = qobject_cast<const QMenu*>(controle))
        return sansMnemonique(menu->title());
    if (const auto* action = qobject_cast<const QAction*>(controle))
        return sansMnemonique(action->text());
    if (const auto* label = qobject_cast<const QLabel*>(controle))
        return label->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(controle))
        return bouton->text();
    if (const auto* cadre = qobject_cast<const QGroupBox*>(controle))
        return cadre->title();
    if (const auto* champ = qobject_cast<const QLineEdit*>(controle))
        return champ->text();
    // Comes last, since labels, buttons and fields are widgets too. A plain widget that is not a
    // window, a null pointer or any other object gives an empty text.
    if (const auto* fenetre = qobject_cast<const QWidget*>(controle);
        fenetre && fenetre->isWindow())
        return fenetre->windowTitle();
    return {};
}

QString sansMnemonique(const QString& texte)
{
    if (!texte.contains(u'&'))
        return texte;
    QString lu;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // A '&' that ends the text has nothing to mark and is kept: "A&&B&" reads "A&B&".
        if (texte[i] == u'&' && i + 1 < texte.size())
            ++i; // "&x" reads "x", "&&" reads "&"
        lu += texte[i];
    }
    return lu;
}

void setTexte(QObject* controle, const QString& texte)
{
    if (auto* menu = qobject_cast<QMenu*>(controle))
        menu->setTitle(texte);
    else if (auto* action = qobject_cast<QAction*>(controle))
        action->setText(texte);
    else if (auto* label = qobject_cast<QLabel*>(controle))
        label->setText(texte);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(controle))
        bouton->setText(texte);
    else if (auto* cadre = qobject_cast<QGroupBox*>(controle))
        cadre->setTitle(texte);
    else if (auto* champ = qobject_cast<QLineEdit*>(controle))
        champ->setText(texte);
    else if (auto* fenetre = qobject_cast<QWidget*>(controle); fenetre && fenetre->isWindow())
        fenetre->setWindowTitle(texte);
}

void setCouleurFond(QWidget* controle, const QColor& couleur)
{
    QPalette palette = controle->palette();
    // The application's palette for this class of control, not the control's own, which may
    // already carry a colour from an earlier call.
    const QPalette bureau = QApplication::palette(controle);
    const bool bouton = qobject_cast<QAbstractButton*>(controle) != nullptr;
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (bouton && groupe == QPalette::Disabled) {
            palette.setColor(groupe, QPalette::Button, bureau.color(groupe, QPalette::Button));
            palette.setColor(groupe, QPalette::ButtonText,
                             bureau.color(groupe, QPalette::ButtonText));
            continue;
        }
        // The light backgrounds take dark text, also under a dark palette that writes light.
        const QColor texte = groupe == QPalette::Disabled ? QColor(0x60, 0x60, 0x60) : Qt::black;
        // Entry fields paint with Base and Text, buttons with Button and ButtonText; setting both
        // pairs lets one function serve both.
        palette.setColor(groupe, QPalette::Base, couleur);
        palette.setColor(groupe, QPalette::Button, couleur);
        palette.setColor(groupe, QPalette::Text, texte);
        palette.setColor(groupe, QPalette::ButtonText, texte);
    }
    controle->setPalette(palette);
}

void ajouteMnemoniques(const QList<QAction*>& actions)
{
    // Two passes: letters already marked are all reserved first, so that an unmarked item placed
    // earlier cannot take the letter of a later one. Letters are compared in lower case.
    QSet<QChar> prises;
    QList<QAction*> sans;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString texte = action->text();
        const qsizetype marque = texte.indexOf(u'&');
        // "&&" is a literal ampersand and a final '&' marks nothing, so such captions count as
        // unmarked.
        if (marque >= 0 && marque + 1 < texte.size() && texte[marque + 1] != u'&')
            prises.insert(texte[marque + 1].toLower());
        else
            sans.append(action);
    }
    for (QAction* action : std::as_const(sans)) {
        const QString texte = action->text();
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar lettre = texte[i].toLower();
            // Next to "&Fichier", "Fermer" finds f taken and becomes "F&ermer". An item whose
            // letters are all taken stays without a mnemonic.
            if (texte[i].isLetterOrNumber() && !prises.contains(lettre)) {
                prises.insert(lettre);
                action->setText(texte.left(i) + u'&' + texte.mid(i));
                break;
            }
        }
    }
    for (QAction* action : actions) {
        // Each submenu starts with its own empty set, so a letter has to be unique among siblings
        // only.
        if (action->menu())
            ajouteMnemoniques(action->menu()->actions());
    }
}

} // namespace Plateforme
