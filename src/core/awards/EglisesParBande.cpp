#include "core/awards/EglisesParBande.h"

#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/references/ListeReferences.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <vector>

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

namespace {

constexpr int kNumeros = NombreNumerosReference;

// The order of the rows: by reference, as QString compares them. Two references of the usual
// form compare as their numbers do.
bool avant(QStringView a, int numeroA, QStringView b, int numeroB)
{
    if (numeroA >= 0 && numeroB >= 0)
        return numeroA < numeroB;
    return a < b;
}

bool parReference(const Eglise& a, const Eglise& b)
{
    return avant(a.reference, numeroReference(a.reference), b.reference,
                 numeroReference(b.reference));
}

// Where each church's row stands, by its reference: the usual references by their number
// (numeroReference()), any other key (a malformed row, a reference in lower case) in a hash.
class Rangs
{
public:
    [[nodiscard]] int rang(QStringView reference, int numero) const
    {
        if (numero >= 0)
            return m_parNumero[std::size_t(numero)];
        const auto trouve = m_autres.constFind(reference);
        return trouve == m_autres.cend() ? -1 : *trouve;
    }
    void ajoute(QStringView reference, int numero, int rang)
    {
        if (numero >= 0)
            m_parNumero[std::size_t(numero)] = rang;
        else
            m_autres.insert(reference, rang);
    }

private:
    std::vector<int> m_parNumero = std::vector<int>(kNumeros, -1);
    QHash<QStringView, int> m_autres; // keys are views into the texts the table holds
};

} // namespace

Tableau calcule(QString texteListe, const TableEglises& table, const QStringList& bandes)
{
    Tableau tableau;
    tableau.bandes = bandes.mid(0, MaxBandes);
    tableau.liste = std::move(texteListe);
    // Every view below points into the list or into the texts of the log's churches kept in
    // tableau.log, which the table keeps as they are.
    const QString& liste = tableau.liste;
    QList<Eglise>& eglises = tableau.eglises;

    // The column of each band label of the log, -1 for a band with no column: the first of the
    // table's bands of that label.
    const QStringList& bandesLog = table.bandes();
    QVarLengthArray<int, 16> colonnes(bandesLog.size(), -1);
    for (qsizetype l = 0; l < bandesLog.size(); ++l) {
        colonnes[l] = int(tableau.bandes.indexOf(bandesLog.at(l)));
    }

    Rangs rangs;
    // The rows come in reference order, or nearly: the first one out of it is noted as they
    // come, so that the ordered start is never sorted again.
    qsizetype desordre = -1;
    int dernierNumero = -1;
    const auto ajoute = [&](const Eglise& eglise, int n) {
        if (desordre < 0 && !eglises.isEmpty() &&
            !avant(eglises.constLast().reference, dernierNumero, eglise.reference, n))
            desordre = eglises.size();
        dernierNumero = n;
        rangs.ajoute(eglise.reference, n, int(eglises.size()));
        eglises.append(eglise);
    };

    eglises.reserve(liste.size() / 64 + 64); // rows are longer than that
    ListeReferences::pourChaqueFiche(liste, [&](QStringView ligne) {
        const QStringView reference = ListeReferences::cle(ligne);
        const int n = numeroReference(reference);
        if (rangs.rang(reference, n) >= 0)
            return true;
        // A field the row is too short to hold is empty.
        const ListeReferences::Champs champs(ligne, ListeReferences::Province);
        const auto texte = [&](int k) { return champs[k].value_or(QStringView()); };
        ajoute({reference,
                texte(ListeReferences::Nom_Eglise),
                texte(ListeReferences::Ville),
                texte(ListeReferences::Province),
                {},
                true},
               n);
        return true;
    });

    table.pourChaqueEglise([&](const TableEglises::Vue& vue) {
        const QStringView reference = vue.reference();
        const int n = numeroReference(reference);
        int rang = rangs.rang(reference, n);
        if (rang < 0) {
            // A church the list does not hold takes the first name its QSOs give. Its texts are
            // kept with the rows; a text keeps its characters where they are when the list of
            // them grows.
            rang = int(eglises.size());
            tableau.log.append(reference.toString());
            const QStringView gardee = tableau.log.constLast();
            tableau.log.append(vue.nomLog().toString());
            ajoute({gardee, tableau.log.constLast(), {}, {}, {}, false}, n);
        }
        Eglise& eglise = eglises[rang];
        vue.pourChaqueBande([&](int bande, Etat etat) {
            if (const int c = colonnes[bande]; c >= 0)
                eglise.bandes[std::size_t(c)] = etat;
        });
    });

    // The log's own churches are few: the rows from the first out of order on are sorted and
    // merged in. References are all different, so no order among equals is to keep.
    if (desordre >= 0) {
        const auto debut = eglises.begin();
        std::sort(debut + desordre, eglises.end(), parReference);
        std::inplace_merge(debut, debut + desordre, eglises.end(), parReference);
    }
    return tableau;
}

Totaux totaux(const QList<const Eglise*>& eglises, int nombreBandes)
{
    Totaux t;
    t.contactees.fill(0, nombreBandes);
    t.confirmees.fill(0, nombreBandes);
    t.manquantes.fill(0, nombreBandes);
    int* const contactees = t.contactees.data();
    int* const confirmees = t.confirmees.data();
    int* const manquantes = t.manquantes.data();
    for (const Eglise* eglise : eglises) {
        for (int b = 0; b < nombreBandes; ++b) {
            const Etat e = b < MaxBandes ? eglise->bandes[std::size_t(b)] : Etat::Aucun;
            ++(e == Etat::Aucun ? manquantes : contactees)[b];
            if (e == Etat::Confirmee)
                ++confirmees[b];
        }
        const Etat e = eglise->etat();
        ++(e == Etat::Aucun ? t.totalManquantes : t.totalContactees);
        if (e == Etat::Confirmee)
            ++t.totalConfirmees;
    }
    return t;
}

int derniereLigne(const LignesLog& lignesLog, QStringView reference)
{
    int trouvee = -1;
    std::optional<qint64> plusTard;
    QString ligne;
    for (int i = 0; i < lignesLog.size(); ++i) {
        lignesLog.lis(i, ligne);
        if (LigneQso::champ(ligne, LigneQso::Reference).trimmed() != reference)
            continue;
        const std::optional<qint64> m = LigneQso::moment(ligne);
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
