/*
 * Keeps callbook answers in a hash and mirrors them in a JSON file. Looking up and storing both
 * load the file first, once per object, so neither works on a hash that lacks the answers of
 * earlier runs. Storing also prunes: the hash is rebuilt from the answers still valid, and the
 * same list is written out. Age is judged from the time and duration the caller passes in, so
 * nothing here reads the clock.
 */
#include "core/annuaire/CacheAnnuaire.h"

#include "core/platform/TextFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace Annuaire {

namespace {

constexpr int kVersion = 1;

// Loading, looking up and storing must all build the same key. The service name stands before the
// first space and garde() cuts it back out there, so a name holding a space would not survive the
// file.
QString cle(Service service, const QString& indicatif)
{
    return nom(service) + u' ' + indicatif;
}

bool valable(const Cache::Entree& entree, qint64 maintenant, qint64 dureeMs)
{
    // An answer from the future (a clock set back) is not trusted either.
    const qint64 age = maintenant - entree.moment;
    // With a duration of 1000 and an answer of moment 5000, times 5000 to 5999 pass; 4999 gives
    // age -1 and 6000 gives age 1000, both refused.
    return age >= 0 && age < dureeMs;
}

} // namespace

Cache::Cache(QString chemin) : m_chemin(std::move(chemin)) {}

void Cache::charge()
{
    if (m_charge)
        return;
    // Set before the read, so a missing or refused file is not tried again by this object.
    m_charge = true;
    const TextFile::ReadBytesResult fichier = TextFile::readBytes(m_chemin);
    if (!fichier.ok())
        return;
    const QJsonObject racine = QJsonDocument::fromJson(fichier.bytes).object();
    // Damaged JSON yields an empty object, whose absent version reads as 0 and ends the load here
    // too.
    if (racine.value("version"_L1).toInt() != kVersion)
        return;
    for (const QJsonValue valeur : racine.value("entrees"_L1).toArray()) {
        const QJsonObject o = valeur.toObject();
        const Service service = depuisNom(o.value("service"_L1).toString());
        const QString indicatif = o.value("indicatif"_L1).toString();
        if (service == Service::Aucun || indicatif.isEmpty())
            continue;
        Entree e;
        e.connu = o.value("connu"_L1).toBool();
        e.moment = o.value("moment"_L1).toInteger();
        e.fiche.indicatif = indicatif;
        e.fiche.prenom = o.value("prenom"_L1).toString();
        e.fiche.departement = o.value("departement"_L1).toString();
        e.fiche.ville = o.value("ville"_L1).toString();
        e.fiche.locator = o.value("locator"_L1).toString();
        m_entrees.insert(cle(service, indicatif), e);
    }
}

std::optional<Cache::Entree> Cache::cherche(Service service, const QString& indicatif,
                                            qint64 maintenant, qint64 dureeMs)
{
    charge();
    const auto trouvee = m_entrees.constFind(cle(service, indicatif));
    if (trouvee == m_entrees.cend() || !valable(*trouvee, maintenant, dureeMs))
        return std::nullopt;
    return *trouvee;
}

void Cache::garde(Service service, const Entree& entree, qint64 maintenant, qint64 dureeMs)
{
    charge();
    m_entrees.insert(cle(service, entree.fiche.indicatif), entree);

    // The file holds only answers still of use, the latest first when there are too many.
    std::vector<std::pair<QString, Entree>> gardees;
    for (auto it = m_entrees.cbegin(); it != m_entrees.cend(); ++it) {
        if (valable(*it, maintenant, dureeMs))
            gardees.emplace_back(it.key(), *it);
    }
    // Equal moments fall back to the key, since the hash has no order of its own: the same answers
    // then give the same cut and the same file.
    std::sort(gardees.begin(), gardees.end(), [](const auto& a, const auto& b) {
        return a.second.moment != b.second.moment ? a.second.moment > b.second.moment
                                                  : a.first < b.first;
    });
    if (gardees.size() > size_t(EntreesMax))
        gardees.resize(size_t(EntreesMax));

    m_entrees.clear();
    QJsonArray tableau;
    for (const auto& [c, e] : gardees) {
        m_entrees.insert(c, e);
        QJsonObject o;
        o.insert("service"_L1, c.section(u' ', 0, 0));
        o.insert("indicatif"_L1, e.fiche.indicatif);
        o.insert("connu"_L1, e.connu);
        o.insert("moment"_L1, e.moment);
        // An unknown callsign needs no card texts, as charge() reads absent fields as empty
        // strings.
        if (e.connu) {
            o.insert("prenom"_L1, e.fiche.prenom);
            o.insert("departement"_L1, e.fiche.departement);
            o.insert("ville"_L1, e.fiche.ville);
            o.insert("locator"_L1, e.fiche.locator);
        }
        tableau.append(o);
    }
    QJsonObject racine;
    racine.insert("version"_L1, kVersion);
    racine.insert("entrees"_L1, tableau);
    const TextFile::WriteResult ecrit =
        TextFile::rewriteBytes(m_chemin, m_chemin + QStringLiteral(".tmp"),
                               QJsonDocument(racine).toJson(QJsonDocument::Indented));
    if (!ecrit)
        qWarning("callbook cache not written: %s: %s", qPrintable(m_chemin),
                 qPrintable(ecrit.message));
}

} // namespace Annuaire
