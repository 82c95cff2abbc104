#pragma once

#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"

#include <QDialog>
#include <QUrl>

class QComboBox;
class QLabel;
class QTimer;
class QWebEngineLoadingInfo;
class QWebEngineView;

// The DX-spot page of the cluster web service for the band chosen, reloaded every minute while
// the window is open. The band chosen is kept per station.
class Cluster final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Cluster)

public:
    Cluster(EtatProgramme& etat, Services& services, QWidget* parent = nullptr);

    // What the web view needs before the application object exists: shared GL contexts, and
    // no sandbox when running as root (Chromium refuses to start its sandbox then).
    static void preparePlateforme();

    void Affiche_Cluster();

    // The address of the page shown (or being loaded); empty when the setting is no address.
    [[nodiscard]] QUrl adresse() const { return m_adresse; }

    static constexpr int IntervalleRafraichissement = 60 * 1000;
    // How long a page may take to come before the window says the host does not answer.
    static constexpr int DelaiReponse = 30 * 1000;

private:
    void construit();
    void charge();
    void chargement(const QWebEngineLoadingInfo& info);
    void sansReponse();
    void affichePageErreur(const QString& adresse, const QString& erreur, bool nouvelEssai);

    EtatProgramme& m_etat;
    Services& m_services;
    QString m_serveur;
    QUrl m_adresse;
    QComboBox* Bande_CL = nullptr;
    QWebEngineView* WebBrowser1 = nullptr;
    QTimer* Rafraichissement = nullptr;
    QTimer* Delai_Reponse = nullptr;
};
