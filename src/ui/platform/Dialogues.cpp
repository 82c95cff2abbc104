/*
 * Shows the program's messages, questions, save dialog and password box with Qt's ready-made modal
 * dialogs. The public methods of Dialogues lead to these overrides, each of which waits for the
 * operator's answer, then calls rendLaMain() before returning it.
 */
#include "ui/platform/Dialogues.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace {
const QString kTitre = QStringLiteral("ZEP_TKVL");

QString pourAffichage(QString texte)
{
    // Works on its own copy of the text; a lone LF is left as it is.
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Gives the keyboard back to the window that asked, so that typing and its menu shortcuts go
// on there even where no window manager hands the focus back.
void rendLaMain(QWidget* parent)
{
    // Without a parent, or with its window hidden, there is nothing to give the keyboard back to.
    if (parent && parent->window()->isVisible())
        parent->window()->activateWindow();
}
} // namespace

void DialoguesQt::montre(QWidget* parent, const QString& texte, Genre genre)
{
    if (genre == Genre::Erreur)
        QMessageBox::warning(parent, kTitre, pourAffichage(texte), QMessageBox::Ok);
    else
        QMessageBox::information(parent, kTitre, pourAffichage(texte), QMessageBox::Ok);
    rendLaMain(parent);
}

bool DialoguesQt::demande(QWidget* parent, const QString& texte, Reponse parDefaut)
{
    const bool oui =
        QMessageBox::question(
            parent, kTitre, pourAffichage(texte), QMessageBox::Yes | QMessageBox::No,
            parDefaut == Reponse::Oui ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
    rendLaMain(parent);
    return oui;
}

QString DialoguesQt::choisitFichier(QWidget* parent, const QString& titre, const QString& propose,
                                    const QString& filtre)
{
    const QString fichier = QFileDialog::getSaveFileName(parent, titre, propose, filtre);
    rendLaMain(parent);
    return fichier;
}

QString DialoguesQt::demandeMotDePasse(QWidget* parent, const QString& texte)
{
    bool ok = false;
    const QString mot = QInputDialog::getText(parent, kTitre, pourAffichage(texte),
                                              QLineEdit::Password, QString(), &ok);
    rendLaMain(parent);
    // A blank entry that is accepted is empty too, so isEmpty() alone does not tell it from a
    // cancel.
    return ok ? mot : QString();
}
