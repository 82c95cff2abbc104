/*
 * Follows a rig through a daemon that answers text commands line by line over the network. Once
 * connected, a timer asks for frequency and mode, and each command adds the answers it expects to
 * a queue. Incoming lines are matched to that queue strictly in order, so whatever is sent must
 * queue exactly what the daemon will answer. Silence, a cut or a line that does not fit goes
 * through echoue(), which closes the connection and plans the next try. State changes are told
 * through change(), readings and tuning results by signals of their own.
 */
#include "core/radio/Poste.h"

#include "core/radio/CorrespondancePoste.h"

#include <QList>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Longer than any answer of the daemon: a peer that sends more without an end of line is not one.
constexpr qsizetype kLigneMax = 256;

bool estEntier(QByteArrayView texte)
{
    const QByteArrayView chiffres =
        texte.startsWith('-') || texte.startsWith('+') ? texte.sliced(1) : texte;
    return !chiffres.isEmpty() && std::all_of(chiffres.begin(), chiffres.end(),
                                              [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

Poste::Poste(QObject* parent)
    : QObject(parent), m_lecture(new QTimer(this)), m_delai(new QTimer(this)),
      m_reprise(new QTimer(this))
{
    m_delai->setSingleShot(true);
    m_reprise->setSingleShot(true);
    setCadence(m_cadence);
    connect(m_lecture, &QTimer::timeout, this, &Poste::interroge);
    connect(m_delai, &QTimer::timeout, this, [this] { echoue(Panne::Silence); });
    connect(m_reprise, &QTimer::timeout, this, &Poste::ouvre);
}

// The connection goes first, telling nothing: no event reaches a half-destroyed rig.
Poste::~Poste() = default;

// Makes the connection object once and keeps it for later tries. It must be called with the state
// already at Connexion, because echoue() ignores a failure while Deconnecte or Attente, and no new
// try would be planned.
bool Poste::prepare()
{
    if (m_prise)
        return true;
    Reseau::Prise::Evenements evenements;
    evenements.connectee = [this] {
        // Stopped before interroge(), which starts the same timer for the first answer.
        m_delai->stop();
        m_repondu = false;
        change(Etat::Connecte);
        interroge();
        m_lecture->start();
    };
    evenements.lisible = [this] { lit(); };
    evenements.perdue = [this] {
        if (m_etat == Etat::Connecte)
            echoue(Panne::Coupure);
    };
    evenements.echec = [this](bool parLautre, const QString& raison) {
        if (parLautre)
            echoue(Panne::Coupure);
        else
            echoue(Panne::Reseau, raison);
    };
    QString erreur;
    m_prise = Reseau::prise(std::move(evenements), &erreur);
    if (!m_prise)
        echoue(Panne::Reseau, erreur);
    return m_prise != nullptr;
}

int Poste::repriseMs() const
{
    return m_reprise->interval();
}

void Poste::setCadence(const Cadence& cadence)
{
    m_cadence = cadence;
    m_lecture->setInterval(cadence.lectureMs);
    m_delai->setInterval(cadence.reponseMs);
}

void Poste::connecte(const QString& hote, quint16 port)
{
    m_hote = hote.trimmed();
    m_port = port;
    m_prochaineReprise = m_cadence.repriseMs;
    ouvre();
}

void Poste::ouvre()
{
    m_reprise->stop();
    ferme();
    change(Etat::Connexion);
    // One timer covers the connecting and later the answers. It starts before prepare(), whose
    // failure stops it through ferme().
    m_delai->start();
    if (prepare())
        m_prise->connecte(m_hote, m_port);
}

void Poste::deconnecte()
{
    m_reprise->stop();
    ferme();
    change(Etat::Deconnecte);
}

// True means only that the commands were sent; the rig's verdict comes later with accordFait. They
// may queue behind a reading still unanswered.
bool Poste::accorde(qint64 hertz, QStringView modeLog)
{
    if (m_etat != Etat::Connecte || hertz <= 0)
        return false;
    const QString mode = CorrespondancePoste::modePoste(modeLog, hertz);
    if (mode.isEmpty()) {
        envoie("F " + QByteArray::number(hertz) + '\n', {Commande::Accord});
        return true;
    }
    // The mode after the frequency, with the rig's usual passband for it (0).
    envoie("F " + QByteArray::number(hertz) + "\nM " + mode.toLatin1() + " 0\n",
           {Commande::Accord, Commande::AccordMode});
    return true;
}

void Poste::interroge()
{
    // A reading still unanswered is not doubled: the wait for it decides.
    if (m_etat != Etat::Connecte || !m_attendues.empty())
        return;
    // "f" brings one line and "m" two, the mode and its passband, hence three expected answers.
    envoie("f\nm\n", {Commande::Frequence, Commande::Mode, Commande::Passe});
}

void Poste::envoie(const QByteArray& texte, std::initializer_list<Commande> attendues)
{
    // With answers already due the running wait is left alone, so that new commands do not put off
    // the detection of a silence.
    if (m_attendues.empty())
        m_delai->start();
    m_attendues.insert(m_attendues.end(), attendues);
    m_prise->ecrit(texte);
}

void Poste::lit()
{
    m_recu += m_prise->litTout();
    // The complete lines are taken out first: a reader of a value may end the connection.
    QList<QByteArray> lignes;
    for (qsizetype fin = m_recu.indexOf('\n'); fin >= 0; fin = m_recu.indexOf('\n')) {
        QByteArray ligne = m_recu.left(fin);
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        lignes.append(ligne);
        m_recu.remove(0, fin + 1);
    }
    // Only the unfinished rest is measured, so many short lines arriving together pass.
    if (m_recu.size() > kLigneMax) {
        echoue(Panne::Incomprehensible);
        return;
    }
    for (const QByteArray& ligne : lignes) {
        if (m_etat != Etat::Connecte)
            return;
        if (!traite(ligne)) {
            echoue(Panne::Incomprehensible);
            return;
        }
    }
}

// Matches one line to the oldest expected answer. False means it does not fit, and lit() then
// drops the connection, since later answers could no longer be paired with their commands.
bool Poste::traite(QByteArrayView ligne)
{
    if (m_attendues.empty())
        return false; // nothing was asked
    const Commande commande = m_attendues.front();
    if (const std::optional<int> code = lisCompteRendu(ligne)) {
        // The daemon's report ends the command, whatever lines it still owed.
        m_attendues.pop_front();
        // A refused "m" sends no passband line, so that expectation goes as well.
        if (commande == Commande::Mode && !m_attendues.empty() &&
            m_attendues.front() == Commande::Passe)
            m_attendues.pop_front();
        // A tuning with a mode gets two reports but one signal. The frequency's result waits in
        // m_accordRefuse for the mode's: "RPRT -1" then "RPRT 0" gives accordFait(false).
        if (commande == Commande::Accord && !m_attendues.empty() &&
            m_attendues.front() == Commande::AccordMode)
            m_accordRefuse = *code != 0;
        else if (commande == Commande::Accord)
            emit accordFait(*code == 0);
        else if (commande == Commande::AccordMode)
            emit accordFait(!m_accordRefuse && *code == 0);
        if (*code != 0)
            change(Etat::Connecte, Panne::Refus, QStringLiteral("RPRT %1").arg(*code));
    } else {
        switch (commande) {
        case Commande::Frequence: {
            const std::optional<qint64> hertz = lisFrequence(ligne);
            if (!hertz)
                return false;
            // Taken off before the signal: a receiver that calls accorde() then queues behind the
            // answers still due.
            m_attendues.pop_front();
            m_frequence = hertz;
            emit frequenceLue(*hertz);
            break;
        }
        case Commande::Mode: {
            const std::optional<QString> mode = lisMode(ligne);
            if (!mode)
                return false;
            m_attendues.pop_front();
            m_mode = *mode;
            emit modeLu(*mode);
            break;
        }
        case Commande::Passe:
            if (!estEntier(ligne))
                return false;
            m_attendues.pop_front();
            break;
        case Commande::Accord:
        case Commande::AccordMode:
            return false; // "F" and "M" answer with a report only
        }
        if (!m_repondu || m_panne != Panne::Aucune) {
            // A daemon that answers sensibly: the next failure starts again from a short delay.
            m_repondu = true;
            m_prochaineReprise = m_cadence.repriseMs;
            change(Etat::Connecte);
        }
    }
    if (m_attendues.empty())
        m_delai->stop();
    else
        m_delai->start();
    return true;
}

// A failure told twice counts once, as the state is already Attente the second time. With
// repriseMs 1000 and repriseMaxMs 5000, repeated failures wait 1000, 2000, 4000, then 5000 each
// time.
void Poste::echoue(Panne panne, const QString& raison)
{
    if (m_etat == Etat::Deconnecte || m_etat == Etat::Attente)
        return;
    ferme();
    m_reprise->start(m_prochaineReprise);
    m_prochaineReprise = std::min(m_prochaineReprise * 2, m_cadence.repriseMaxMs);
    change(Etat::Attente, panne, raison);
}

void Poste::ferme()
{
    m_lecture->stop();
    m_delai->stop();
    // The connection's own farewell (disconnected, an error) is not a new failure.
    if (m_prise)
        m_prise->abandonne(true);
    // Half a line or an expected answer left over would be matched against the next connection's
    // first lines.
    m_recu.clear();
    m_attendues.clear();
}

void Poste::change(Etat etat, Panne panne, const QString& raison)
{
    if (etat == m_etat && panne == m_panne && raison == m_raison)
        return;
    // Readings are dropped before etatChange is sent, so its receivers do not find a frequency
    // from a connection that is gone.
    if (etat != Etat::Connecte) {
        m_frequence.reset();
        m_mode.clear();
    }
    m_etat = etat;
    m_panne = panne;
    m_raison = raison;
    emit etatChange();
}

std::optional<qint64> Poste::lisFrequence(QByteArrayView ligne)
{
    // The daemon writes whole hertz; some builds add a decimal part.
    bool ok = false;
    const double hertz = ligne.trimmed().toByteArray().toDouble(&ok);
    // The upper bound keeps the rounded value well within qint64; "14250000.0" gives 14250000.
    if (!ok || !std::isfinite(hertz) || hertz <= 0 || hertz >= 1e12)
        return std::nullopt;
    return std::llround(hertz);
}

std::optional<QString> Poste::lisMode(QByteArrayView ligne)
{
    const QByteArrayView mode = ligne.trimmed();
    const bool valide =
        !mode.isEmpty() && mode.size() <= 16 && std::all_of(mode.begin(), mode.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        });
    // A bare number, such as a passband, in the mode's place shows that the answers are out of
    // step.
    if (!valide || estEntier(mode))
        return std::nullopt;
    return QString::fromLatin1(mode);
}

std::optional<int> Poste::lisCompteRendu(QByteArrayView ligne)
{
    if (!ligne.startsWith("RPRT "))
        return std::nullopt;
    const QByteArrayView code = ligne.sliced(5).trimmed();
    if (!estEntier(code))
        return std::nullopt;
    return code.toInt();
}
