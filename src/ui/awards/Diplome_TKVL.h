#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QStringList>
#include <QWidget>

// How far the station has come towards each award level, with a button per reached level that
// opens the list behind it. Computed once when the window opens.
class Diplome_TKVL final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Diplome_TKVL)

public:
    // itemsListe: the items of the main log list, one per QSO.
    Diplome_TKVL(EtatProgramme& etat, Services& services, const QStringList& itemsListe,
                 QWidget* parent = nullptr);

    // Opens the window, or brings the open one to the front without computing it again.
    static Diplome_TKVL* montre(EtatProgramme& etat, Services& services,
                                const QStringList& itemsListe, QWidget* parent);

private:
    void construit();
    void calcule(const QStringList& itemsListe);
    void ouvreListe(int seuil);

    EtatProgramme& m_etat;
    Services& m_services;
};
