#pragma once

#include "core/languages/Langue.h"
#include "core/station/EtatProgramme.h"
#include "core/station/Indicatif.h"
#include "ui/platform/Services.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// Asks for the callsign of the operator's station, which chooses the log file and the
// station's settings. Modal at the first installation, alongside the main window otherwise.
class Station final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Station)

public:
    // stationChangee runs once a callsign is stored, for the main window to follow it.
    Station(EtatProgramme& etat, Services& services, std::function<void()> stationChangee,
            QWidget* parent = nullptr);

    void Validation_Click();

private:
    void construit();
    void appliqueTextes(Langues::Langue langue);
    void refuse(Indicatif::Verification raison);

    EtatProgramme& m_etat;
    Services& m_services;
    std::function<void()> m_stationChangee;
    bool m_premiereInstallation = false;
    QLineEdit* New_Indicatif = nullptr;
    QPushButton* Validation = nullptr;
};
