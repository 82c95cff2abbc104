#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QObject>
#include <QString>

class Poste;
class QLabel;
class QMainWindow;
class SaisieQso;

// Ties the rig to the main window: a new band or mode read from the rig becomes the entry
// area's choice, and a line beside the menu bar tells what the rig is doing (a dropped
// connection shows there, never in a message box). A reading that brings nothing new sets
// nothing, so an operator who picks another band while the rig sits still keeps it.
class LiaisonPoste final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LiaisonPoste)

public:
    LiaisonPoste(Poste& poste, SaisieQso& saisie, EtatProgramme& etat, Services& services,
                 QMainWindow* fenetre);

    // Follows the station's settings: connects when they say so at start, else leaves the rig
    // alone.
    void appliqueReglages();

    [[nodiscard]] Poste& poste() { return m_poste; }
    [[nodiscard]] QString texteEtat() const;

signals:
    void texteEtatChange(const QString& texte);

private:
    void frequenceLue(qint64 hertz);
    void modeLu(const QString& modePoste);
    void montreEtat();

    Poste& m_poste;
    SaisieQso& m_saisie;
    EtatProgramme& m_etat;
    Services& m_services;
    bool eventFilter(QObject* cible, QEvent* evenement) override;
    void placeLigne();

    QMainWindow* m_fenetre;
    QWidget* m_place; // the room kept for it beside the menus
    QLabel* m_ligne;  // the rig's state line in the main window
    QString m_bande;  // the last band and mode the rig set, empty when none since it connected
    QString m_mode;
};
