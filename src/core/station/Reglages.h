#pragma once

#include "core/languages/Langue.h"
#include "core/platform/SettingsStore.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The layout of the settings store: every section, key and default the program uses.
class Reglages final
{
public:
    static inline const QString Application = QStringLiteral("TKVL");
    static inline const QString ApplicationCluster = QStringLiteral("Sorel_Pavin");
    static inline const QString SectionInstallation = QStringLiteral("Setup "); // trailing blank
    static inline const QString IndicatifPremiereInstallation = QStringLiteral("FXXXX");

    [[nodiscard]] static QString sectionStation(const QString& indicatif)
    {
        return SectionInstallation + indicatif;
    }

    explicit Reglages(SettingsStore& store) : m_store(store) {}

    // A write that does not reach the disk (configuration folder not writable, disk full) is told
    // to the handler with the settings file's name and the system's cause; the file is left as
    // it was.
    void setSurEchecEcriture(
        std::function<void(const QString& fichier, const QString& raison)> surEchec);

    // Installation. A stored callsign that the Station window would refuse (hand-edited, say)
    // counts as none: it names the log file and the station's section.
    [[nodiscard]] QString indicatifStation() const;
    void setIndicatifStation(const QString& indicatif);
    void setCheminRepertoire(const QString& repertoire);
    // Base address of the reference list's web server ("http://host[:port]").
    static inline const QString ServeurListeParDefaut =
        QStringLiteral("http://tkvl.san-ortelio.org");
    [[nodiscard]] QString serveurListe() const;
    void setServeurListe(const QString& adresse);
    // Whether a spot of a church never worked, of a church worked but not on the spot's band,
    // is told by an alert on the desktop, and whether that alert plays a sound; for every
    // station.
    [[nodiscard]] bool alerteNouvellesEglises() const;
    void setAlerteNouvellesEglises(bool alerte);
    [[nodiscard]] bool alerteNouvellesBandes() const;
    void setAlerteNouvellesBandes(bool alerte);
    [[nodiscard]] bool alerteSon() const;
    void setAlerteSon(bool son);
    // The size and place a window had when last seen (QWidget::saveGeometry), empty when none
    // was kept; for every station.
    [[nodiscard]] QByteArray geometrie(const QString& fenetre) const;
    void setGeometrie(const QString& fenetre, const QByteArray& geometrie);

    // Per station.
    [[nodiscard]] int bandeUtilisee(const QString& indicatif) const;
    void setBandeUtilisee(const QString& indicatif, int index);
    [[nodiscard]] int modeUtilise(const QString& indicatif) const;
    void setModeUtilise(const QString& indicatif, int index);
    [[nodiscard]] QString dateAuto(const QString& indicatif) const;
    void setDateAuto(const QString& indicatif, bool tempsReel);
    [[nodiscard]] bool separateurAuto(const QString& indicatif) const;
    void setSeparateurAuto(const QString& indicatif, bool automatique);
    // The language is stored by its name; a name the program does not speak reads as Inconnue,
    // and Inconnue, having no name, is never written: the setting keeps what it holds.
    [[nodiscard]] Langues::Langue langue(const QString& indicatif) const;
    void setLangue(const QString& indicatif, Langues::Langue langue);
    void setRevision(const QString& indicatif, const QString& version);
    [[nodiscard]] QString revisionListe(const QString& indicatif) const;
    void setRevisionListe(const QString& indicatif, const QString& revision);
    [[nodiscard]] QString bandeCluster(const QString& indicatif) const;
    void setBandeCluster(const QString& indicatif, const QString& bande);
    // The rig daemon (rigctld) of the station: its host and port, and whether the program
    // connects to it as it starts. A port out of range counts as the default.
    static inline const QString HotePosteParDefaut = QStringLiteral("127.0.0.1");
    static constexpr quint16 PortPosteParDefaut = 4532;
    [[nodiscard]] QString hotePoste(const QString& indicatif) const;
    void setHotePoste(const QString& indicatif, const QString& hote);
    [[nodiscard]] quint16 portPoste(const QString& indicatif) const;
    void setPortPoste(const QString& indicatif, quint16 port);
    [[nodiscard]] bool posteAuDemarrage(const QString& indicatif) const;
    void setPosteAuDemarrage(const QString& indicatif, bool connecte);
    // The base address of the DX-cluster web service, for every station.
    static inline const QString ServeurClusterParDefaut = QStringLiteral("http://www.dxsummit.fi");
    [[nodiscard]] QString serveurCluster() const;
    void setServeurCluster(const QString& adresse);
    // The tile server of the churches' map: an address with {z}, {x} and {y} for the zoom and
    // the tile, for every station.
    static inline const QString ServeurTuilesParDefaut =
        QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
    [[nodiscard]] QString serveurTuiles() const;
    void setServeurTuiles(const QString& modele);
    // The DX-cluster node the spots come from, "host:port", per station; empty when none is set.
    // The online callbook a callsign with no remembered first name is looked up in ("HamQTH",
    // "QRZ", or empty: none, the default), and the operator's user name there. The password is
    // never a setting: it is kept in the system's keyring.
    [[nodiscard]] QString serviceAnnuaire() const;
    void setServiceAnnuaire(const QString& service);
    [[nodiscard]] QString utilisateurAnnuaire() const;
    void setUtilisateurAnnuaire(const QString& utilisateur);
    // The address of the callbook's XML interface, written by hand only (a mirror, a test's
    // stand-in): empty, the service's own.
    [[nodiscard]] QString adresseAnnuaire() const;

    [[nodiscard]] QString noeudCluster(const QString& indicatif) const;
    void setNoeudCluster(const QString& indicatif, const QString& noeud);

private:
    [[nodiscard]] QString station(const QString& indicatif, const QString& key,
                                  const QString& defaultValue) const;
    void setStation(const QString& indicatif, const QString& key, const QString& value);

    SettingsStore& m_store;
};
