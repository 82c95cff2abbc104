#pragma once

#include <QAnyStringView>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QComboBox;
class QWidget;

// The program's controls: built and named, their captions and mnemonics, their colours.
namespace Plateforme {

// A control, menu or action built with its arguments and its parent (last, as Qt's constructors
// take it), and named: the name is how the program and its tests find it.
template <class T, class Parent, class... Arguments>
T* controle(QAnyStringView nom, Parent* parent, Arguments&&... arguments)
{
    auto* c = new T(std::forward<Arguments>(arguments)..., parent);
    c->setObjectName(nom);
    return c;
}

// Light green of the field awaiting input, light yellow of the others.
inline const QColor Couleur_Saisie{0xC0, 0xFF, 0xC0};
inline const QColor Couleur_Repos{0xFF, 0xFF, 0xC0};

// Selects an item of a drop-down list by a stored index; one out of range (hand-edited) selects
// the first item.
void selectionneIndex(QComboBox* liste, int index);

// A caption as it reads, without its mnemonic mark ("&Fichier" reads "Fichier").
[[nodiscard]] QString sansMnemonique(const QString& texte);

// The caption of a control, menu or menu item, whatever its kind.
[[nodiscard]] QString texte(const QObject* controle);
void setTexte(QObject* controle, const QString& texte);

// The background of an entry control, with dark text on it whatever the desktop's palette; a
// disabled button keeps the palette's disabled look.
void setCouleurFond(QWidget* controle, const QColor& couleur);

// Gives each item of a menu bar, and of its menus, an Alt+letter mnemonic: the first letter of
// its caption not taken by a sibling. Captions read through texte() stay as they were.
void ajouteMnemoniques(const QList<QAction*>& actions);

} // namespace Plateforme
