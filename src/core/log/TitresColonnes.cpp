/*
 * Splits a heading text into its titles and lays titles out again at given columns, so the result
 * of titres() can be passed to place().
 */
#include "core/log/TitresColonnes.h"

#include <QRegularExpression>
#include <algorithm>

namespace TitresColonnes {

// "Date   Heure QSO  Mode" gives three titles, "Heure QSO" staying whole.
QStringList titres(const QString& entete)
{
    static const QRegularExpression separation(QStringLiteral(" {2,}"));
    QStringList liste;
    for (const QString& morceau : entete.split(separation, Qt::SkipEmptyParts)) {
        // A single blank at either end survives the split, hence the trim.
        if (const QString titre = morceau.trimmed(); !titre.isEmpty())
            liste.append(titre);
    }
    return liste;
}

QString place(const QStringList& titres, std::span<const int> colonnes)
{
    QString ligne;
    for (qsizetype i = 0; i < titres.size(); ++i) {
        qsizetype debut = i < qsizetype(colonnes.size()) ? colonnes[i] : 0;
        // "Date" at 0 and "Heure" at 3 would overlap, so the second starts at max(3, 4 + 1) = 5.
        if (!ligne.isEmpty())
            debut = std::max(debut, ligne.size() + 1);
        ligne = ligne.leftJustified(debut, u' ') + titres[i];
    }
    return ligne;
}

} // namespace TitresColonnes
