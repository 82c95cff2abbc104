#include "core/awards/Progression.h"

#include "core/log/Bandes.h"
#include "core/log/LigneQso.h"
#include "core/log/Verifications.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace Progression {

namespace {

// A day as yyyymmdd, as the log's dates are read; 0 for none.
QDate date(int jour)
{
    return QDate(jour / 10000, jour / 100 % 100, jour % 100);
}

// The first day a church (or a church on a band) was worked, and confirmed.
struct Premiers
{
    int contacte = 0;
    int confirme = 0;

    void marque(int jour, bool qsl)
    {
        if (contacte == 0 || jour < contacte)
            contacte = jour;
        if (qsl && (confirme == 0 || jour < confirme))
            confirme = jour;
    }
};

// What grew on a day: worked (0) or confirmed (1). Sorted, then summed day by day.
using Accroissement = std::pair<int, int>;

QList<Jour> cumule(std::vector<Accroissement>& accroissements)
{
    std::sort(accroissements.begin(), accroissements.end());
    QList<Jour> jours;
    std::array<int, 2> compte{0, 0};
    int dernier = 0;
    for (const auto& [jour, quoi] : accroissements) {
        ++compte[std::size_t(quoi)];
        if (jour != dernier)
            jours.append({date(jour), 0, 0});
        dernier = jour;
        jours.last().contactees = compte[0];
        jours.last().confirmees = compte[1];
    }
    return jours;
}

QList<Jour> courbe(const QHash<QStringView, Premiers>& eglises)
{
    std::vector<Accroissement> accroissements;
    accroissements.reserve(std::size_t(eglises.size()) * 2);
    for (const Premiers& p : eglises) {
        accroissements.emplace_back(p.contacte, 0);
        if (p.confirme != 0)
            accroissements.emplace_back(p.confirme, 1);
    }
    return cumule(accroissements);
}

// The first day on which the count reached the threshold.
std::optional<QDate> atteint(const QList<Jour>& jours, int seuil, int Jour::*compte)
{
    const auto it = std::find_if(jours.cbegin(), jours.cend(),
                                 [&](const Jour& j) { return j.*compte >= seuil; });
    return it == jours.cend() ? std::nullopt : std::optional<QDate>(it->jour);
}

// The place of a band in the band table; the bands it lacks come after, in their order.
qsizetype rangBande(QStringView bande)
{
    const auto it = std::find_if(Bandes::Toutes.cbegin(), Bandes::Toutes.cend(),
                                 [&](const Bandes::Bande& b) { return b.log == bande; });
    return it - Bandes::Toutes.cbegin();
}

// Counts kept in the order their names first came.
struct Comptes
{
    QList<Compte> liste;
    QHash<QStringView, qsizetype> places; // into the names of `liste`

    void ajoute(QStringView nom)
    {
        const auto place = places.constFind(nom);
        if (place != places.cend()) {
            ++liste[*place].qso;
            return;
        }
        // The key is a view into the count's own name, whose characters stay where they are
        // when the list grows.
        liste.append({nom.toString(), 1});
        places.insert(QStringView(liste.constLast().nom), liste.size() - 1);
    }
};

} // namespace

Series calcule(const TableEglises& table, std::span<const int> seuils)
{
    Series series;
    QHash<QStringView, Premiers> eglises;
    QHash<QStringView, QHash<QStringView, Premiers>> parBande;
    QList<QStringView> bandes; // in the order they first came
    std::vector<Accroissement> qso;
    qso.reserve(std::size_t(table.lignes().size()) * 2);
    eglises.reserve(std::min<qsizetype>(table.lignes().size(), 16384));
    Comptes qsoParBande;
    Comptes qsoParMode;

    // The keys are views into texts of their own: the lines are decoded one at a time.
    QStringList cles;
    const auto cle = [&cles](QStringView texte) -> QStringView {
        cles.append(texte.toString());
        return cles.constLast();
    };
    table.lignes().pourChaque([&](qsizetype, const QString& ligne) {
        const QsoEglise lue = lisQsoEglise(ligne);
        const bool confirme = lue.etat == EtatEglise::Confirmee;
        ++series.nombreQso;
        qsoParBande.ajoute(lue.bande);
        qsoParMode.ajoute(LigneQso::champ(ligne, LigneQso::Mode).trimmed());

        const std::optional<int> jour =
            Verifications::jourCalendrier(LigneQso::champ(ligne, LigneQso::Date));
        if (!jour) {
            ++series.sansDate;
            return;
        }
        qso.emplace_back(*jour, 0);
        if (confirme)
            qso.emplace_back(*jour, 1);
        if (lue.reference.isEmpty())
            return; // a QSO with no church
        auto eglise = eglises.find(lue.reference);
        if (eglise == eglises.end())
            eglise = eglises.insert(cle(lue.reference), {});
        eglise->marque(*jour, confirme);
        auto place = parBande.find(lue.bande);
        if (place == parBande.end()) {
            place = parBande.insert(cle(lue.bande), {});
            bandes.append(place.key());
        }
        auto dansLaBande = place->find(lue.reference);
        if (dansLaBande == place->end())
            dansLaBande = place->insert(cle(lue.reference), {});
        dansLaBande->marque(*jour, confirme);
    });

    series.eglises.jours = courbe(eglises);
    std::stable_sort(bandes.begin(), bandes.end(),
                     [](QStringView a, QStringView b) { return rangBande(a) < rangBande(b); });
    for (QStringView bande : bandes)
        series.eglisesBandes.append({bande.toString(), courbe(parBande.value(bande))});

    series.qso.jours = cumule(qso);
    for (const int seuil : seuils) {
        series.niveaux.append({seuil, atteint(series.qso.jours, seuil, &Jour::contactees),
                               atteint(series.qso.jours, seuil, &Jour::confirmees)});
    }

    series.qsoParBande = std::move(qsoParBande.liste);
    std::stable_sort(
        series.qsoParBande.begin(), series.qsoParBande.end(),
        [](const Compte& a, const Compte& b) { return rangBande(a.nom) < rangBande(b.nom); });
    series.qsoParMode = std::move(qsoParMode.liste);
    std::stable_sort(series.qsoParMode.begin(), series.qsoParMode.end(),
                     [](const Compte& a, const Compte& b) { return a.qso > b.qso; });
    return series;
}

} // namespace Progression
