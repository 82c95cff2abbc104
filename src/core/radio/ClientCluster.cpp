#include "core/radio/ClientCluster.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr char kIac = char(255);
constexpr unsigned char kSe = 240;
constexpr unsigned char kSb = 250;
constexpr unsigned char kWill = 251;
constexpr unsigned char kDont = 254;

enum Telnet
{
    Texte,
    ApresIac,
    Option,   // after WILL, WONT, DO or DONT: one option byte follows
    SousNego, // inside SB ... IAC SE
    SousNegoIac,
};

// A node speaks UTF-8 or a single-byte code page; what is no UTF-8 is read as Latin-1. Control
// characters, escapes of terminals among them, are left out.
QString texte(const QByteArray& octets)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString t = utf8(octets);
    if (utf8.hasError())
        t = QString::fromLatin1(octets);
    t.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\t'; });
    return t;
}

// What nodes print when they want the callsign, on a line of its own left open.
bool demandeIndicatif(const QString& ligne)
{
    const QString t = ligne.trimmed().toLower();
    return t.endsWith(u"login:") || t.endsWith(u"call:") || t.endsWith(u"callsign:") ||
           t.contains(u"please enter your call");
}

} // namespace

std::optional<ClientCluster::Adresse> ClientCluster::lisAdresse(QStringView texte)
{
    const QStringView t = texte.trimmed();
    const qsizetype deuxPoints = t.lastIndexOf(u':');
    if (deuxPoints <= 0)
        return std::nullopt;
    const QStringView hote = t.left(deuxPoints).trimmed();
    bool ok = false;
    const uint port = t.mid(deuxPoints + 1).trimmed().toUInt(&ok);
    if (!ok || port == 0 || port > 65535 || hote.isEmpty() || hote.contains(u' '))
        return std::nullopt;
    return Adresse{hote.toString(), quint16(port)};
}

ClientCluster::ClientCluster(QObject* parent) : QObject(parent)
{
    m_reprise.setSingleShot(true);
    m_delaiConnexion.setSingleShot(true);
    m_delaiConnexion.setInterval(15000);
    m_silence.setSingleShot(true);
    m_silence.setInterval(SilenceMaxParDefaut);
    m_suite.setSingleShot(true);
    m_suite.setInterval(0);
    connect(&m_reprise, &QTimer::timeout, this, &ClientCluster::ouvre);
    connect(&m_suite, &QTimer::timeout, this, &ClientCluster::recoit);
    // Told as a drop of its own, the connection given up without a word from the socket.
    connect(&m_silence, &QTimer::timeout, this, [this] {
        if (m_etat != Etat::Connecte)
            return;
        m_muet = true;
        if (m_prise)
            m_prise->abandonne(true);
        perdu();
    });
    // A node that never accepts is given up like one that drops.
    connect(&m_delaiConnexion, &QTimer::timeout, this, [this] {
        if (m_prise)
            m_prise->abandonne(false);
        perdu();
    });
}

// The connection goes first, telling nothing: no state change is told while the object goes.
ClientCluster::~ClientCluster() = default;

bool ClientCluster::prepare()
{
    if (m_prise)
        return true;
    Reseau::Prise::Evenements evenements;
    evenements.connectee = [this] {
        m_delaiConnexion.stop();
        m_silence.start();
        changeEtat(Etat::Connecte);
    };
    evenements.lisible = [this] { recoit(); };
    evenements.perdue = [this] { perdu(); };
    evenements.echec = [this](bool, const QString&) {
        // A refused or unreachable node never connects, so no "disconnected" follows.
        if (m_prise->fermee())
            perdu();
    };
    QString erreur;
    m_prise = Reseau::prise(std::move(evenements), &erreur);
    if (!m_prise) {
        qWarning("%s", qPrintable(erreur));
        return false;
    }
    m_prise->limiteReception(ReceptionMax);
    return true;
}

void ClientCluster::setDelais(int premierMs, int maximumMs, int connexionMs)
{
    m_premierDelai = premierMs;
    m_delaiMax = std::max(premierMs, maximumMs);
    m_delai = premierMs;
    m_delaiConnexion.setInterval(connexionMs);
}

void ClientCluster::setSilenceMax(int ms)
{
    m_silence.setInterval(ms);
}

void ClientCluster::connecte(const Adresse& adresse, const QString& indicatif)
{
    deconnecte();
    m_adresse = adresse;
    m_indicatif = indicatif;
    m_delai = m_premierDelai;
    ouvre();
}

void ClientCluster::deconnecte()
{
    m_reprise.stop();
    m_delaiConnexion.stop();
    m_silence.stop();
    m_suite.stop();
    // Set first: the socket's own signals, sent while it closes, must not start a new try.
    changeEtat(Etat::Deconnecte);
    if (m_prise)
        m_prise->abandonne(false);
}

void ClientCluster::ouvre()
{
    m_ligne.clear();
    m_tropLongue = false;
    m_identifie = false;
    m_telnet = Texte;
    m_muet = false;
    changeEtat(Etat::Connexion);
    m_delaiConnexion.start();
    if (prepare())
        m_prise->connecte(m_adresse.hote, m_adresse.port);
    else
        perdu(); // tried again later, as a node that cannot be reached
}

void ClientCluster::perdu()
{
    if (m_etat == Etat::Deconnecte || m_etat == Etat::Attente)
        return;
    m_delaiConnexion.stop();
    m_silence.stop();
    m_suite.stop();
    m_reprise.start(m_delai);
    m_delai = std::min(m_delai * 2, m_delaiMax);
    changeEtat(Etat::Attente);
}

void ClientCluster::changeEtat(Etat etat)
{
    if (m_etat == etat)
        return;
    m_etat = etat;
    emit etatChange(etat);
}

void ClientCluster::recoit()
{
    if (m_etat != Etat::Connecte || !m_prise)
        return;
    const QByteArray octets = m_prise->lit(LectureMax);
    if (octets.isEmpty())
        return;
    m_silence.start();
    filtreTelnet(octets);
    if (m_etat != Etat::Connecte)
        return;
    repondSiDemande();
    // The rest at the next turn, after what else waits (a repaint, a key, a menu).
    if (m_prise->enAttente() > 0)
        m_suite.start();
}

void ClientCluster::filtreTelnet(QByteArrayView octets)
{
    const char* p = octets.begin();
    const char* const fin = octets.end();
    while (p != fin) {
        const auto u = static_cast<unsigned char>(*p);
        switch (m_telnet) {
        case Texte: {
            // Up to the next line end or command in one step; an overlong line is only passed.
            const char* const special =
                std::find_if(p, fin, [](char c) { return c == kIac || c == '\r' || c == '\n'; });
            if (!m_tropLongue) {
                if (special - p > LongueurMax - m_ligne.size()) {
                    m_tropLongue = true;
                    m_ligne.clear();
                } else {
                    m_ligne.append(p, special - p);
                }
            }
            p = special;
            if (p == fin)
                break;
            if (*p == kIac) {
                m_telnet = ApresIac;
            } else {
                finDeLigne();
                // Whoever took the line may have ended the connection.
                if (m_etat != Etat::Connecte)
                    return;
            }
            ++p;
            break;
        }
        case ApresIac:
            if (u == 255) { // an escaped 255 is a data byte
                m_telnet = Texte;
                if (!m_tropLongue && m_ligne.size() < LongueurMax)
                    m_ligne.append(*p);
            } else if (u >= kWill && u <= kDont) {
                m_telnet = Option;
            } else if (u == kSb) {
                m_telnet = SousNego;
                m_sousNegociation = 0;
            } else {
                m_telnet = Texte;
            }
            ++p;
            break;
        case Option:
            m_telnet = Texte;
            ++p;
            break;
        case SousNego: {
            const qsizetype reste = SousNegociationMax - m_sousNegociation;
            const char* const limite = fin - p > reste ? p + reste : fin;
            const char* const iac = std::find(p, limite, kIac);
            m_sousNegociation += int(iac - p);
            p = iac;
            if (p != limite) {
                m_telnet = SousNegoIac;
                ++m_sousNegociation;
                ++p;
            } else if (m_sousNegociation >= SousNegociationMax) {
                m_telnet = Texte; // never ended: dropped, the rest read as text
            }
            break;
        }
        case SousNegoIac:
            m_telnet = u == kSe ? Texte : SousNego;
            ++p;
            break;
        }
    }
}

void ClientCluster::finDeLigne()
{
    if (!m_ligne.isEmpty() || m_tropLongue)
        ligneRecue(std::exchange(m_ligne, {}));
    m_tropLongue = false;
}

void ClientCluster::ligneRecue(const QByteArray& octets)
{
    if (m_tropLongue)
        return;
    // The node is talking: the next drop starts again from the shortest wait.
    m_delai = m_premierDelai;
    const QString ligne = texte(octets);
    if (ligne.trimmed().isEmpty())
        return;
    if (const std::optional<LigneSpot::Spot> s = LigneSpot::lis(ligne)) {
        emit spot(*s);
        return;
    }
    emit console(ligne);
    if (!m_identifie && demandeIndicatif(ligne) && !m_indicatif.isEmpty()) {
        m_identifie = true;
        m_prise->ecrit(m_indicatif.toLatin1() + "\r\n");
    }
}

void ClientCluster::repondSiDemande()
{
    // A prompt is left open on its line, waiting for the answer after it.
    if (m_identifie || m_indicatif.isEmpty() || m_ligne.isEmpty() || m_tropLongue)
        return;
    const QString ouverte = texte(m_ligne);
    if (!demandeIndicatif(ouverte))
        return;
    m_identifie = true;
    emit console(ouverte);
    m_ligne.clear();
    m_prise->ecrit(m_indicatif.toLatin1() + "\r\n");
}
