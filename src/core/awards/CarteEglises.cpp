/*
 * Turns the text of the reference list into two lists in one pass over its rows: the churches
 * whose locator gives a position, and those whose locator does not. A separate query picks a
 * church's state from the log's table and shares nothing with that pass.
 */
#include "core/awards/CarteEglises.h"

#include "core/references/ListeReferences.h"

#include <QSet>

namespace CarteEglises {

Carte calcule(QStringView texteListe)
{
    Carte carte;
    QSet<QStringView> vues;
    ListeReferences::pourChaqueFiche(texteListe, [&](QStringView ligne) {
        const QStringView cle = ListeReferences::cle(ligne);
        if (vues.contains(cle))
            return true;
        // Noted before the locator is read: a first row with an unreadable locator still shuts out
        // a later row of the same reference.
        vues.insert(cle);
        const ListeReferences::Champs champs(ligne);
        const auto texte = [&](int k) {
            const std::optional<QStringView> v = champs[k];
            return v ? v->trimmed().toString() : QString();
        };
        const QString reference = texte(ListeReferences::Reference);
        const QString locator = texte(ListeReferences::Locator);
        if (const std::optional<Locator::Position> position = Locator::position(locator)) {
            carte.eglises.append({reference, texte(ListeReferences::Nom_Eglise),
                                  texte(ListeReferences::Region), texte(ListeReferences::Province),
                                  *position});
        } else {
            carte.sansLocator.append({reference, texte(ListeReferences::Nom_Eglise), locator});
        }
        return true;
    });
    return carte;
}

EtatEglise etat(const TableEglises& table, QStringView reference, QStringView bande)
{
    return bande.isEmpty() ? table.etat(reference) : table.etat(reference, bande);
}

} // namespace CarteEglises
