#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"
#include "ui/radio/VueWeb.h"

#include <QDialog>
#include <QUrl>

class QComboBox;
class QLabel;
class QTabWidget;
class QTimer;
class QVBoxLayout;

// The DX-spot page of the cluster web service for the band chosen, reloaded every minute while
// the window is open. The band chosen is kept per station. The web view comes from the tkvl_web
// module, loaded when the first such window opens; without it the page says why and the rest of
// the window works.
class Cluster final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Cluster)

public:
    // dossierModules: the folder holding the web view's module, by default the program's
    // (Modules::dossier()).
    Cluster(EtatProgramme& etat, Services& services, QWidget* parent = nullptr,
            const QString& dossierModules = {});
    ~Cluster() override;

    // What the web view needs before the application object exists: the engine's options (no
    // sandbox when running as root, where Chromium refuses to start it). Touches no part of the
    // engine itself.
    static void preparePlateforme();

    void Affiche_Cluster();

    // Adds a page after the web page, in the window's tabs.
    void ajoutePage(QWidget* page, const QString& titre);

    // The address of the page shown (or being loaded); empty when the setting is no address.
    [[nodiscard]] QUrl adresse() const { return m_adresse; }

    static constexpr int IntervalleRafraichissement = 60 * 1000;
    // How long a page may take to come before the window says the host does not answer.
    static constexpr int DelaiReponse = 30 * 1000;

private:
    void construit(const QString& dossierModules);
    void charge();
    void chargement(const VueWeb::FinChargement& fin);
    void sansReponse();
    void affichePageErreur(const QString& adresse, const QString& erreur, bool nouvelEssai);

    EtatProgramme& m_etat;
    Services& m_services;
    QString m_serveur;
    QUrl m_adresse;
    QComboBox* Bande_CL = nullptr;
    QTabWidget* Pages_CL = nullptr;
    VueWeb* m_vue = nullptr; // owned by its widget, a child of this window; null without the module
    QTimer* Rafraichissement = nullptr;
    QTimer* Delai_Reponse = nullptr;
};
