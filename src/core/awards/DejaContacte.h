#pragma once

#include "core/awards/EglisesParBande.h"
#include "core/languages/Langue.h"

#include <QList>
#include <QString>
#include <functional>

class IndexContacts;

// What the panel beside the entry area shows for the callsign and the reference being typed:
// the callsign's QSOs, and the church's name with its row of the band table.
namespace DejaContacte {

// Other callsigns of the log that begin with what is typed, at most this many: enough to
// recognise one, few enough to read at a glance.
constexpr int AutresMaximum = 6;

struct Contenu
{
    QString indicatif;  // its QSOs, or that it was never worked; empty while nothing is typed
    QString details;    // first name and bands
    QString autres;     // other callsigns beginning with the text typed
    QString eglise;     // reference and name, once a whole reference is typed
    QString etatEglise; // that the church was never worked
    QList<EglisesParBande::Etat> bandes; // one per band of the index; empty without a reference
};

// `nomEglise` gives the name the reference list holds for a reference (empty when it holds
// none); a church the list lacks is named from the log, as the band table names it. Texts in
// the interface language; all empty for a language none of the three.
[[nodiscard]] Contenu contenu(const IndexContacts& index, Langues::Langue langue,
                              const QString& indicatif, const QString& reference,
                              const std::function<QString(const QString&)>& nomEglise);

} // namespace DejaContacte
