/*
 * Decides whether a cluster spot deserves an immediate alert, and composes its words. The decision
 * filters by status and options, then by a memory of recent alerts per church and band; composing
 * the text neither reads nor changes that memory.
 */
#include "core/radio/AlertesSpots.h"

#include "core/radio/TextesRadio.h"

namespace {

QString cle(const LigneSpot::Spot& spot)
{
    // The callsign is left out: two stations at one church on one band share one alert.
    return spot.reference + u' ' + spot.bande;
}

bool recente(const QDateTime& derniere, const QDateTime& maintenant)
{
    // Counted in whole seconds: after an alert at 12:00:00, 12:09:59 gives 599 and is refused,
    // 12:10:00 gives 600 and passes.
    const qint64 ecart = derniere.secsTo(maintenant);
    return ecart >= 0 && ecart < AlertesSpots::IntervalleSecondes;
}

} // namespace

bool AlertesSpots::alerte(const LigneSpot::Spot& spot, StatutsSpots::Statut statut,
                          const Options& options, const QDateTime& maintenant)
{
    using S = StatutsSpots::Statut;
    // Outside every band of the log a QSO could not count.
    if (spot.reference.isEmpty() || spot.bande.isEmpty())
        return false;
    if (!(statut == S::NouvelleEglise && options.nouvellesEglises) &&
        !(statut == S::NouvelleBande && options.nouvellesBandes))
        return false;
    const QString c = cle(spot);
    // A refusal leaves the stored time alone, so repeats do not push back the interval's end.
    if (const auto d = m_dernieres.constFind(c); d != m_dernieres.cend() && recente(*d, maintenant))
        return false;
    // Those past their interval are forgotten, so a long run keeps no more than its last minutes.
    m_dernieres.removeIf([&maintenant](const QHash<QString, QDateTime>::iterator& d) {
        return !recente(d.value(), maintenant);
    });
    m_dernieres.insert(c, maintenant);
    return true;
}

AlertesSpots::Texte AlertesSpots::texte(Langues::Langue langue, const LigneSpot::Spot& spot,
                                        const QString& nomEglise, StatutsSpots::Statut statut)
{
    Texte t;
    t.titre = traduitOuFrancais(langue, TextesRadio::titreAlerte(statut), spot.reference,
                                spot.indicatif, spot.bande);
    const QString frequence = traduitOuFrancais(langue, TextesRadio::FrequenceAlerte,
                                                QString::number(spot.kHz, 'f', 1), spot.mode)
                                  .trimmed();
    // An unknown church name adds no empty first line.
    t.corps = nomEglise.isEmpty() ? frequence : nomEglise + u'\n' + frequence;
    return t;
}
