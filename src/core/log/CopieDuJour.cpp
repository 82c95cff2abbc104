#include "core/log/CopieDuJour.h"

#include "core/log/Sauvegardes.h"
#include "core/platform/EnParallele.h"

#include <chrono>

CopieDuJour::CopieDuJour(QObject* parent) : QObject(parent)
{
    // Nothing but the future passes between the threads: no signal is sent from the work.
    m_regard.setInterval(10);
    connect(&m_regard, &QTimer::timeout, this, &CopieDuJour::regarde);
}

CopieDuJour::~CopieDuJour()
{
    if (m_travail.valid())
        m_travail.wait();
}

void CopieDuJour::lance(const QString& cheminLog, const QDate& aujourdhui, QByteArray octetsLus)
{
    attends();
    // The work owns its bytes: once it ends they go with it.
    m_travail = enParallele([cheminLog, aujourdhui, octets = std::move(octetsLus)]() mutable {
        TextFile::WriteResult resultat = Sauvegardes::copieDuJour(cheminLog, aujourdhui, octets);
        octets = QByteArray();
        return resultat;
    });
    m_regard.start();
}

void CopieDuJour::attends()
{
    if (!m_travail.valid())
        return;
    m_regard.stop();
    const TextFile::WriteResult resultat = m_travail.get();
    emit finie(resultat);
}

void CopieDuJour::regarde()
{
    // A copy that found no thread runs here, now.
    if (m_travail.valid() &&
        m_travail.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    attends();
}
