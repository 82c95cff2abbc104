#pragma once

#include <QDialog>

class Main;
class QLineEdit;
class QPushButton;

// Asks for the callsign of the operator's station, which chooses the log file and the
// station's settings. Modal at the first installation, alongside the main window otherwise.
class Station final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Station)

public:
    explicit Station(Main& main);

    void Validation_Click();

private:
    void construit();
    void appliqueTextes(const QString& langue);
    void refuse(const char* francais, const char* italien, const char* espagnol);

    Main& m_main;
    bool m_premiereInstallation = false;
    QLineEdit* New_Indicatif = nullptr;
    QPushButton* Validation = nullptr;
};
