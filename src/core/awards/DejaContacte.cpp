/*
 * Builds the panel's texts from what is being typed, in two independent halves: the callsign
 * first, then the church. A half whose input is empty or incomplete is skipped and its fields stay
 * empty, so the caller gets a partly filled result rather than an error. The index supplies the
 * facts and TextesDejaContacte words them.
 */
#include "core/awards/DejaContacte.h"

#include "core/awards/IndexContacts.h"
#include "core/languages/Langue.h"
#include "core/log/TextesDejaContacte.h"
#include "core/references/ListeReferences.h"

namespace DejaContacte {

Contenu contenu(const IndexContacts& index, Langues::Langue langue, const QString& indicatif,
                const QString& reference, const std::function<QString(const QString&)>& nomEglise)
{
    Contenu c;
    if (!langueConnue(langue))
        return c;
    const QString appel = indicatif.trimmed();
    if (!appel.isEmpty()) {
        if (const auto vu = index.indicatif(appel)) {
            c.indicatif = TextesDejaContacte::indicatif(langue, appel, vu->qso, vu->derniereDate);
            QStringList details;
            if (!vu->prenom.isEmpty())
                details.append(TextesDejaContacte::prenom(langue, vu->prenom));
            if (vu->bandes != 0)
                details.append(TextesDejaContacte::bandes(
                    langue, IndexContacts::nomsBandes(vu->bandes).join(QStringLiteral(", "))));
            c.details = details.join(QStringLiteral("   "));
        } else {
            c.indicatif = TextesDejaContacte::jamaisContacte(langue, appel);
        }
        // Asked even when the callsign itself was found: commencantPar() returns only longer ones,
        // so F4AB can be shown with F4ABC beside it.
        const QStringList autres = index.commencantPar(appel, AutresMaximum);
        if (!autres.isEmpty())
            c.autres = TextesDejaContacte::autres(langue, autres.join(u' '));
    }

    // A reference is looked up once it is whole: a part of one names no church.
    const QString ref = reference.trimmed();
    if (ref.size() != ListeReferences::LongueurCle)
        return c;
    const std::optional<IndexContacts::Eglise> eglise = index.eglise(ref);
    QString nom = nomEglise(ref);
    // The log's name serves only when the list gives none; with neither, the church is reported as
    // unknown.
    if (nom.isEmpty() && eglise)
        nom = eglise->nomLog;
    c.eglise = nom.isEmpty() ? TextesDejaContacte::egliseInconnue(langue, ref)
                             : TextesDejaContacte::eglise(langue, ref, nom);
    if (eglise) {
        c.bandes = eglise->bandes;
    } else {
        // One empty cell per band keeps the row as wide as that of a worked church.
        c.bandes.fill(EglisesParBande::Etat::Aucun, index.bandes().size());
        c.etatEglise = TextesDejaContacte::jamaisContactee(langue);
    }
    return c;
}

} // namespace DejaContacte
