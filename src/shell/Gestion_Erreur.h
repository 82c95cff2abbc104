#pragma once

#include <QDialog>

class Reglages;

// Shown when the station's log file is missing: names the callsign found in the settings and
// the file that was looked for, and offers to start over as a first installation. The program
// ends after it, whichever way it is closed.
class Gestion_Erreur final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gestion_Erreur)

public:
    Gestion_Erreur(const QString& indicatifStation, Reglages& reglages, QWidget* parent = nullptr);

private:
    void Initialisation_Click();

    Reglages& m_reglages;
};
