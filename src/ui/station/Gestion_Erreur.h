#pragma once

#include "core/log/CopiesLog.h"

#include <QDialog>

class QLabel;
class QListWidget;
class Reglages;

// Shown when the station's log file is missing: names the callsign found in the settings and
// the file that was looked for, and offers to start over as a first installation, or, when
// copies of the log are kept, to put the one chosen back. The program ends after it unless a
// copy was put back.
class Gestion_Erreur final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gestion_Erreur)

public:
    Gestion_Erreur(const QString& indicatifStation, Reglages& reglages,
                   const QString& cheminLog = {}, QWidget* parent = nullptr);

    // A copy was put back as the log: the program can go on with it.
    [[nodiscard]] bool restauree() const { return m_restauree; }

private:
    void Initialisation_Click();
    void Restaurer_Click();

    Reglages& m_reglages;
    QString m_cheminLog;
    QList<CopiesLog::Copie> m_copies;
    QListWidget* Liste_Copies = nullptr;
    QLabel* Erreur_Restauration = nullptr;
    bool m_restauree = false;
};
