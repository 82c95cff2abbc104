#include "core/awards/EglisesParBande.h"

#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/references/ListeReferences.h"

#include <QHash>
#include <algorithm>

namespace EglisesParBande {

int Eglise::nombreBandes() const
{
    return int(
        std::count_if(bandes.begin(), bandes.end(), [](Etat e) { return e != Etat::Aucun; }));
}

Etat Eglise::etat() const
{
    Etat meilleur = Etat::Aucun;
    for (Etat e : bandes)
        meilleur = std::max(meilleur, e);
    return meilleur;
}

QsoLu lis(QStringView ligneLog)
{
    return {LigneQso::champ(ligneLog, LigneQso::Reference).trimmed(),
            LigneQso::champ(ligneLog, LigneQso::Bande).trimmed(),
            LigneQso::champ(ligneLog, LigneQso::NomEglise).trimmed(),
            LigneQso::champ(ligneLog, LigneQso::Qsl) == u"*" ? Etat::Confirmee : Etat::Contactee};
}

Tableau calcule(QStringView texteListe, const QStringList& lignesLog, const QStringList& bandes)
{
    Tableau tableau;
    tableau.bandes = bandes;
    QHash<QString, qsizetype> rangs;
    const QList<Etat> vide(bandes.size(), Etat::Aucun);
    const auto texte = [](QStringView ligne, int k) {
        const std::optional<QStringView> c = ListeReferences::champ(ligne, k);
        return c ? c->toString() : QString();
    };
    ListeReferences::pourChaqueFiche(texteListe, [&](QStringView ligne) {
        const QString reference = ListeReferences::cle(ligne).toString();
        if (rangs.contains(reference))
            return true;
        rangs.insert(reference, tableau.eglises.size());
        tableau.eglises.append({reference, texte(ligne, ListeReferences::Nom_Eglise),
                                texte(ligne, ListeReferences::Ville),
                                texte(ligne, ListeReferences::Province), vide, true});
        return true;
    });

    QHash<QStringView, int> colonnes;
    for (int b = 0; b < bandes.size(); ++b)
        colonnes.insert(bandes[b], b);
    for (const QString& ligne : lignesLog) {
        const QsoLu qso = lis(ligne);
        if (qso.reference.isEmpty())
            continue;
        const QString reference = qso.reference.toString();
        auto rang = rangs.constFind(reference);
        if (rang == rangs.cend()) {
            rang = rangs.insert(reference, tableau.eglises.size());
            tableau.eglises.append({reference, qso.nom.toString(), {}, {}, vide, false});
        } else if (Eglise& eglise = tableau.eglises[*rang];
                   !eglise.dansListe && eglise.nom.isEmpty()) {
            // A church the list does not hold takes the first name its QSOs give.
            eglise.nom = qso.nom.toString();
        }
        const auto colonne = colonnes.constFind(qso.bande);
        if (colonne == colonnes.cend())
            continue;
        marque(tableau.eglises[*rang].bandes[*colonne], qso.etat);
    }
    std::stable_sort(tableau.eglises.begin(), tableau.eglises.end(),
                     [](const Eglise& a, const Eglise& b) { return a.reference < b.reference; });
    return tableau;
}

Totaux totaux(const QList<const Eglise*>& eglises, int nombreBandes)
{
    Totaux t;
    t.contactees.fill(0, nombreBandes);
    t.confirmees.fill(0, nombreBandes);
    t.manquantes.fill(0, nombreBandes);
    for (const Eglise* eglise : eglises) {
        for (int b = 0; b < nombreBandes; ++b) {
            const Etat e = eglise->bandes.value(b, Etat::Aucun);
            ++(e == Etat::Aucun ? t.manquantes : t.contactees)[b];
            if (e == Etat::Confirmee)
                ++t.confirmees[b];
        }
        const Etat e = eglise->etat();
        ++(e == Etat::Aucun ? t.totalManquantes : t.totalContactees);
        if (e == Etat::Confirmee)
            ++t.totalConfirmees;
    }
    return t;
}

int derniereLigne(const QStringList& lignesLog, QStringView reference)
{
    int trouvee = -1;
    std::optional<qint64> plusTard;
    for (int i = 0; i < lignesLog.size(); ++i) {
        if (LigneQso::champ(lignesLog[i], LigneQso::Reference).trimmed() != reference)
            continue;
        const std::optional<qint64> m = LigneQso::moment(lignesLog[i]);
        // A line whose date cannot be read only counts while no dated one is found.
        if (trouvee < 0 || (m && (!plusTard || *m >= *plusTard)) || (!m && !plusTard)) {
            trouvee = i;
            if (m)
                plusTard = m;
        }
    }
    return trouvee;
}

} // namespace EglisesParBande
