/*
 * Turns each typed preference into a text entry of the settings store and back, addressed by
 * application, section and key. Installation-wide values sit in the section "Setup ", while
 * per-station values go through station() and setStation(), which add the callsign to that section
 * name. Getters supply the default for a missing entry, and a few also replace an unusable one;
 * setters mostly write what they are given, so checks belong to the reading side. Nothing is
 * cached here: each getter asks the store, which is borrowed by reference and must outlive this
 * object.
 */
#include "core/station/Reglages.h"

#include "core/platform/Conversions.h"
#include "core/station/Indicatif.h"

namespace {
// These strings are the names entries are stored under. Changing one, even its case or a blank,
// makes existing values unreachable, and the getters then fall back to their defaults.
const QString kIndicatif = QStringLiteral("Indicatif Station");
const QString kChemin = QStringLiteral("Chemin Repertoire");
const QString kBande = QStringLiteral("bande Utilisee");
const QString kMode = QStringLiteral("Mode Utilise");
const QString kDateAuto = QStringLiteral("Date Auto");
const QString kLangue = QStringLiteral("Language");
const QString kSeparateur = QStringLiteral("Separateur Auto");
const QString kRevision = QStringLiteral("Revision");
const QString kRevisionListe = QStringLiteral("Revision_Liste_TKVL");
const QString kServeurListe = QStringLiteral("Serveur Liste TKVL");
const QString kBandeCluster = QStringLiteral("bande Cluster");
const QString kServeurCluster = QStringLiteral("Serveur Cluster");
const QString kServeurTuiles = QStringLiteral("Serveur Tuiles");
const QString kNoeudCluster = QStringLiteral("Noeud Cluster");
// The trailing blank separates this prefix from the window name that geometrie() and
// setGeometrie() append.
const QString kGeometrie = QStringLiteral("Geometrie ");
const QString kHotePoste = QStringLiteral("Poste Hote");
const QString kPortPoste = QStringLiteral("Poste Port");
const QString kPosteDemarrage = QStringLiteral("Poste Demarrage");
const QString kAlerteEglises = QStringLiteral("Alerte Nouvelle Eglise");
const QString kAlerteBandes = QStringLiteral("Alerte Nouvelle Bande");
const QString kAlerteSon = QStringLiteral("Alerte Son");
const QString kServiceAnnuaire = QStringLiteral("Annuaire Service");
const QString kUtilisateurAnnuaire = QStringLiteral("Annuaire Utilisateur");
const QString kAdresseAnnuaire = QStringLiteral("Annuaire Adresse");
} // namespace

void Reglages::setSurEchecEcriture(std::function<void(const QString&, const QString&)> surEchec)
{
    // The handler is handed to the shared store, not kept here, so it belongs to the store rather
    // than to this object.
    m_store.setSurEchecEcriture(std::move(surEchec));
}

QString Reglages::indicatifStation() const
{
    // Checked on reading because the setter stores without checking. A hand-edited "f4abc", for
    // instance, has lower-case letters outside the permitted set and gives way to the
    // first-installation callsign.
    const QString indicatif =
        m_store.value(Application, SectionInstallation, kIndicatif, IndicatifPremiereInstallation);
    return Indicatif::verifie(indicatif) == Indicatif::Verification::Valide
               ? indicatif
               : IndicatifPremiereInstallation;
}

void Reglages::setIndicatifStation(const QString& indicatif)
{
    m_store.setValue(Application, SectionInstallation, kIndicatif, indicatif);
}

void Reglages::setCheminRepertoire(const QString& repertoire)
{
    m_store.setValue(Application, SectionInstallation, kChemin, repertoire);
}

QString Reglages::serveurListe() const
{
    return m_store.value(Application, SectionInstallation, kServeurListe, ServeurListeParDefaut);
}

void Reglages::setServeurListe(const QString& adresse)
{
    m_store.setValue(Application, SectionInstallation, kServeurListe, adresse);
}

bool Reglages::alerteNouvellesEglises() const
{
    // On by default: only the exact text "0" turns it off, so an unexpected value counts as on.
    return m_store.value(Application, SectionInstallation, kAlerteEglises, QStringLiteral("1")) !=
           u"0";
}

void Reglages::setAlerteNouvellesEglises(bool alerte)
{
    m_store.setValue(Application, SectionInstallation, kAlerteEglises,
                     alerte ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Reglages::alerteNouvellesBandes() const
{
    // The opposite test of alerteNouvellesEglises(): off by default, and only the exact text "1"
    // turns it on, so a damaged entry leaves the alert silent.
    return m_store.value(Application, SectionInstallation, kAlerteBandes, QStringLiteral("0")) ==
           u"1";
}

void Reglages::setAlerteNouvellesBandes(bool alerte)
{
    m_store.setValue(Application, SectionInstallation, kAlerteBandes,
                     alerte ? QStringLiteral("1") : QStringLiteral("0"));
}

bool Reglages::alerteSon() const
{
    return m_store.value(Application, SectionInstallation, kAlerteSon, QStringLiteral("0")) == u"1";
}

void Reglages::setAlerteSon(bool son)
{
    m_store.setValue(Application, SectionInstallation, kAlerteSon,
                     son ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray Reglages::geometrie(const QString& fenetre) const
{
    // The window state is binary while the store holds text, hence base64. With no entry the empty
    // default decodes to an empty array, which tells the caller there is nothing to restore.
    return QByteArray::fromBase64(
        m_store.value(Application, SectionInstallation, kGeometrie + fenetre, {}).toLatin1());
}

void Reglages::setGeometrie(const QString& fenetre, const QByteArray& geometrie)
{
    m_store.setValue(Application, SectionInstallation, kGeometrie + fenetre,
                     QString::fromLatin1(geometrie.toBase64()));
}

QString Reglages::station(const QString& indicatif, const QString& key,
                          const QString& defaultValue) const
{
    // For a callsign "F4ABC" the section is "Setup F4ABC", so each station keeps its own values
    // under the same keys. The callsign is used as given; a different spelling reads a different
    // section.
    return m_store.value(Application, sectionStation(indicatif), key, defaultValue);
}

void Reglages::setStation(const QString& indicatif, const QString& key, const QString& value)
{
    m_store.setValue(Application, sectionStation(indicatif), key, value);
}

int Reglages::bandeUtilisee(const QString& indicatif) const
{
    // The index is not compared with the number of bands here; a caller using it to select an
    // entry must allow for one out of range.
    return Conversions::valEntier(station(indicatif, kBande, QStringLiteral("0")));
}

void Reglages::setBandeUtilisee(const QString& indicatif, int index)
{
    setStation(indicatif, kBande, QString::number(index));
}

int Reglages::modeUtilise(const QString& indicatif) const
{
    return Conversions::valEntier(station(indicatif, kMode, QStringLiteral("0")));
}

void Reglages::setModeUtilise(const QString& indicatif, int index)
{
    setStation(indicatif, kMode, QString::number(index));
}

QString Reglages::dateAuto(const QString& indicatif) const
{
    // Returns the stored word itself, not a bool: callers must compare with "Oui" or "Non", which
    // stay French whatever the interface language.
    return station(indicatif, kDateAuto, QStringLiteral("Oui"));
}

void Reglages::setDateAuto(const QString& indicatif, bool tempsReel)
{
    setStation(indicatif, kDateAuto, tempsReel ? QStringLiteral("Oui") : QStringLiteral("Non"));
}

Langues::Langue Reglages::langue(const QString& indicatif) const
{
    // A station with no entry starts in French, since the default passes through the same
    // name-to-language conversion as a stored value.
    return Langues::depuisNom(station(indicatif, kLangue, Langues::nom(Langues::Francais)));
}

void Reglages::setLangue(const QString& indicatif, Langues::Langue langue)
{
    // Without this test an unknown language would overwrite a usable name with one that cannot be
    // read back.
    if (langueConnue(langue))
        setStation(indicatif, kLangue, Langues::nom(langue));
}

void Reglages::setRevision(const QString& indicatif, const QString& version)
{
    setStation(indicatif, kRevision, version);
}

QString Reglages::revisionListe(const QString& indicatif) const
{
    return station(indicatif, kRevisionListe, QStringLiteral("Rev 000 01/01/12"));
}

void Reglages::setRevisionListe(const QString& indicatif, const QString& revision)
{
    setStation(indicatif, kRevisionListe, revision);
}

QString Reglages::bandeCluster(const QString& indicatif) const
{
    // Calls the store directly because station() is tied to the main application name, while this
    // entry lives under the cluster's, in a section named after the same callsign.
    return m_store.value(ApplicationCluster, sectionStation(indicatif), kBandeCluster,
                         QStringLiteral("0"));
}

void Reglages::setBandeCluster(const QString& indicatif, const QString& bande)
{
    m_store.setValue(ApplicationCluster, sectionStation(indicatif), kBandeCluster, bande);
}

bool Reglages::separateurAuto(const QString& indicatif) const
{
    // Any text but "0" leaves the automatic separator on, including a missing entry.
    return station(indicatif, kSeparateur, QStringLiteral("1")) != u"0";
}

void Reglages::setSeparateurAuto(const QString& indicatif, bool automatique)
{
    setStation(indicatif, kSeparateur, automatique ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Reglages::serveurCluster() const
{
    return m_store.value(ApplicationCluster, SectionInstallation, kServeurCluster,
                         ServeurClusterParDefaut);
}

void Reglages::setServeurCluster(const QString& adresse)
{
    m_store.setValue(ApplicationCluster, SectionInstallation, kServeurCluster, adresse);
}

QString Reglages::serviceAnnuaire() const
{
    // The empty default means no callbook is chosen.
    return m_store.value(Application, SectionInstallation, kServiceAnnuaire, QString());
}

void Reglages::setServiceAnnuaire(const QString& service)
{
    m_store.setValue(Application, SectionInstallation, kServiceAnnuaire, service);
}

QString Reglages::utilisateurAnnuaire() const
{
    return m_store.value(Application, SectionInstallation, kUtilisateurAnnuaire, QString());
}

void Reglages::setUtilisateurAnnuaire(const QString& utilisateur)
{
    m_store.setValue(Application, SectionInstallation, kUtilisateurAnnuaire, utilisateur);
}

QString Reglages::adresseAnnuaire() const
{
    return m_store.value(Application, SectionInstallation, kAdresseAnnuaire, QString());
}

QString Reglages::serveurTuiles() const
{
    return m_store.value(Application, SectionInstallation, kServeurTuiles, ServeurTuilesParDefaut);
}

void Reglages::setServeurTuiles(const QString& modele)
{
    m_store.setValue(Application, SectionInstallation, kServeurTuiles, modele);
}

QString Reglages::hotePoste(const QString& indicatif) const
{
    // Trimmed before the test, so an entry holding only blanks also gives the default host.
    const QString hote = station(indicatif, kHotePoste, HotePosteParDefaut).trimmed();
    return hote.isEmpty() ? HotePosteParDefaut : hote;
}

void Reglages::setHotePoste(const QString& indicatif, const QString& hote)
{
    // Storing an empty host is allowed: hotePoste() then answers with the default.
    setStation(indicatif, kHotePoste, hote.trimmed());
}

quint16 Reglages::portPoste(const QString& indicatif) const
{
    bool ok = false;
    // A text that is not a number leaves ok false, which selects the default below.
    const int port = station(indicatif, kPortPoste, QString::number(PortPosteParDefaut)).toInt(&ok);
    // The range is tested while the value is still an int: 70000 is refused and gives 4532,
    // whereas narrowing it first would wrap it to 4464, a plausible but wrong port. Zero and
    // negative numbers are refused too.
    return ok && port > 0 && port <= 65535 ? quint16(port) : PortPosteParDefaut;
}

void Reglages::setPortPoste(const QString& indicatif, quint16 port)
{
    setStation(indicatif, kPortPoste, QString::number(port));
}

bool Reglages::posteAuDemarrage(const QString& indicatif) const
{
    // Connecting at start must be asked for: anything but "1" means no.
    return station(indicatif, kPosteDemarrage, QStringLiteral("0")) == u"1";
}

void Reglages::setPosteAuDemarrage(const QString& indicatif, bool connecte)
{
    setStation(indicatif, kPosteDemarrage, connecte ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Reglages::noeudCluster(const QString& indicatif) const
{
    // Unlike bandeCluster(), the node is stored under the main application name, through
    // station().
    return station(indicatif, kNoeudCluster, QString());
}

void Reglages::setNoeudCluster(const QString& indicatif, const QString& noeud)
{
    setStation(indicatif, kNoeudCluster, noeud);
}
