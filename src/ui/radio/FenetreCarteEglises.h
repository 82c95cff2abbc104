#pragma once

#include "core/awards/CarteEglises.h"
#include "core/station/EtatProgramme.h"
#include "ui/platform/Services.h"
#include "ui/radio/VueWeb.h"

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QTimer;
class Detail;

// Every church of the reference list on a map, at the centre of its locator's square, coloured
// by what the award still needs of it on the band chosen (or on every band): to work, worked,
// confirmed. Filters on the band, the state, and a region or a province. Hovering a church
// shows its reference and name, a click opens its detail, a double click hands its reference
// to the QSO entry. The map follows the log while it is open.
//
// The map is drawn by Leaflet in the web view of the tkvl_web module, loaded when the window
// first opens; the tiles come from the tile server of the preferences, and without them the
// churches stay on a plain background with the locator grid, a line saying why.
class FenetreCarteEglises final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FenetreCarteEglises)

public:
    using Saisie = std::function<void(const QString& reference)>;

    FenetreCarteEglises(EtatProgramme& etat, Services& services, Saisie saisie,
                        QWidget* parent = nullptr);
    ~FenetreCarteEglises() override;

    // Opens the window, or brings the open one to the front; centres it on the church when one
    // is given.
    static FenetreCarteEglises* montre(EtatProgramme& etat, Services& services, Saisie saisie,
                                       const QString& reference, QWidget* parent);

    // Centres the map on the church (once the map is drawn, when it is not yet).
    void centreSur(const QString& reference);

    // The map is drawn and its churches placed.
    [[nodiscard]] bool prete() const { return m_prete; }
    // The web view, null without its module.
    [[nodiscard]] VueWeb* vue() const { return m_vue; }

    // How many bytes of tiles the map keeps on disk.
    static constexpr qint64 TailleCacheTuiles = 200LL * 1024 * 1024;

signals:
    // The page with Leaflet is loaded: the churches are placed next.
    void pageChargee();
    void carteDessinee();

private:
    void construit();
    void appliqueTextes();
    void remplitZones();
    void chargement(const VueWeb::FinChargement& fin);
    void appel(const QString& nom, const QString& argument);
    // Sends the churches' states and the filters' choice to the map.
    void montreEtats();
    void ouvreDetail(const QString& reference);
    [[nodiscard]] QString pageHtml() const;

    EtatProgramme& m_etat;
    Services& m_services;
    Saisie m_saisie;
    CarteEglises::Carte m_carte;
    QSet<QString> m_placees; // the references of the churches placed
    QString m_modeleTuiles;  // empty when the setting is no valid address
    QString m_centre;        // the church to centre on once drawn
    bool m_prete = false;
    VueWeb* m_vue = nullptr; // owned by its widget, a child of this window
    QPointer<Detail> m_detail;

    QComboBox* Bande_C = nullptr;
    QComboBox* Etat_C = nullptr;
    QComboBox* Zone_C = nullptr;
    QLabel* Compte_C = nullptr;
    QLabel* Legende_C = nullptr;
    QLabel* Tuiles_C = nullptr;
    QLabel* Sans_Locator_C = nullptr;
    QListWidget* Liste_Sans_Locator = nullptr;
    QTimer* Suivi_Log = nullptr;
};
