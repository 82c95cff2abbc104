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
    // Keys are views into the list's text and the log's lines, both held for the whole call.
    QHash<QStringView, qsizetype> rangs;
    const QList<Etat> vide(bandes.size(), Etat::Aucun);
    const auto texte = [](const std::optional<QStringView>& c) {
        return c ? c->toString() : QString();
    };
    ListeReferences::pourChaqueFiche(texteListe, [&](QStringView ligne) {
        const QStringView reference = ListeReferences::cle(ligne);
        if (rangs.contains(reference))
            return true;
        rangs.insert(reference, tableau.eglises.size());
        const ListeReferences::Champs champs(ligne);
        tableau.eglises.append({reference.toString(), texte(champs[ListeReferences::Nom_Eglise]),
                                texte(champs[ListeReferences::Ville]),
                                texte(champs[ListeReferences::Province]), vide, true});
        return true;
    });

    for (const QString& ligne : lignesLog) {
        const QsoLu qso = lis(ligne);
        if (qso.reference.isEmpty())
            continue;
        auto trouve = rangs.constFind(qso.reference);
        if (trouve == rangs.cend()) {
            trouve = rangs.insert(qso.reference, tableau.eglises.size());
            tableau.eglises.append(
                {qso.reference.toString(), qso.nom.toString(), {}, {}, vide, false});
        } else if (Eglise& eglise = tableau.eglises[*trouve];
                   !eglise.dansListe && eglise.nom.isEmpty()) {
            // A church the list does not hold takes the first name its QSOs give.
            eglise.nom = qso.nom.toString();
        }
        // A handful of bands: looking along them beats hashing the label.
        const auto colonne = std::find(bandes.cbegin(), bandes.cend(), qso.bande);
        if (colonne == bandes.cend())
            continue;
        marque(tableau.eglises[*trouve].bandes[colonne - bandes.cbegin()], qso.etat);
    }

    // The list comes in reference order, or nearly, and the log's own churches are few: the
    // ordered start is left as it is, the rest sorted and merged in. References are all
    // different, so no order among equals is to keep.
    const auto parReference = [](const Eglise& a, const Eglise& b) {
        return a.reference < b.reference;
    };
    const auto debut = tableau.eglises.begin();
    const auto fin = tableau.eglises.end();
    const auto desordre = std::is_sorted_until(debut, fin, parReference);
    if (desordre != fin) {
        std::sort(desordre, fin, parReference);
        std::inplace_merge(debut, desordre, fin, parReference);
    }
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
