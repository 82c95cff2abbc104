/*
 * Shows the message boxes with QMessageBox, after turning the CR LF line ends of the texts into
 * plain LF.
 */
#include "Dialogues.h"

#include <QMessageBox>

namespace {
const QString kTitre = QStringLiteral("ZEP_TKVL");

QString pourAffichage(QString texte)
{
    return texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

void DialoguesQt::message(QWidget* parent, const QString& texte)
{
    QMessageBox::information(parent, kTitre, pourAffichage(texte), QMessageBox::Ok);
}

bool DialoguesQt::question(QWidget* parent, const QString& texte)
{
    // Yes is the default button, so Enter accepts; Escape or closing the box counts as No.
    return QMessageBox::question(parent, kTitre, pourAffichage(texte),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}
