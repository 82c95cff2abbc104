#pragma once

#include "core/languages/Langue.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// Shows everything the reference list says about one church. It only shows: its fields are
// read-only and it is closed with its close box.
class Detail final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Detail)

public:
    Detail(EtatProgramme& etat, Services& services, QString reference, QWidget* parent = nullptr);

    // Centres and shows the window, fills it from the list, and says so when nothing is known
    // of the church.
    void Form_Load();

private:
    void construit();
    void appliqueTextes(Langues::Langue langue);

    EtatProgramme& m_etat;
    Services& m_services;
    QString m_reference;
    QLabel* Label1 = nullptr;
    QList<QLineEdit*> m_champs; // in the order of the rubrics
};
