#include "core/reports/RechercheQso.h"

#include "core/languages/Langue.h"
#include "core/log/LigneQso.h"
#include "core/log/TitresColonnes.h"

namespace RechercheQso {

namespace {
constexpr int kDebutDate = 50;   // list column 51
constexpr int kDebutBande = 72;  // list column 73
constexpr int kDebutRef = 42;    // list column 43
constexpr int kDebutEglise = 91; // list column 92: church name, two blanks, QSL mark

QStringView colonnes(QStringView texte, int debut, int largeur)
{
    if (debut >= texte.size())
        return {};
    return texte.mid(debut, std::min<qsizetype>(largeur, texte.size() - debut));
}
} // namespace

QString ligneResultat(QStringView item, Mode mode)
{
    const QString blancs = QStringLiteral("  ");
    // A list numbered wider moves every column right by as many.
    const int d = LigneQso::largeurNumero(item) - LigneQso::LargeurNumero;
    QString ligne;
    ligne.reserve(87 + d);
    ligne += colonnes(item, 0, 24 + d);
    ligne += blancs;
    ligne += colonnes(item, kDebutDate + d, 8);
    ligne += blancs;
    ligne += colonnes(item, kDebutBande + d, mode == Mode::Indicatif ? 7 : 8);
    ligne += blancs;
    ligne += colonnes(item, kDebutRef + d, 6);
    ligne += blancs;
    ligne += colonnes(item, kDebutEglise + d, 33);
    return ligne;
}

QString enteteAligne(const QString& entete, Mode mode)
{
    QStringList titres = TitresColonnes::titres(entete);
    // In two of the languages the number's title and the callsign's are one blank apart.
    if (!titres.isEmpty() && titres[0].startsWith(QStringLiteral("N° "))) {
        titres.insert(1, titres[0].mid(3));
        titres[0].truncate(2);
    }
    // Number (its title ends over its last digit), callsign, departement, date, band; then the
    // reference, church name and QSL mark, one column further when the band keeps its blank.
    const int apresBande = mode == Mode::Indicatif ? 0 : 1;
    const int colonnes[] = {3, 7, 21, 26, 36, 45 + apresBande, 53 + apresBande, 85 + apresBande};
    return TitresColonnes::place(titres, colonnes);
}

QStringList cherche(const QStringList& items, Mode mode, const QString& texte)
{
    const QString cle = mode == Mode::Departement ? texte : texte.toUpper();
    QStringList resultats;
    for (const QString& item : items) {
        bool trouve = false;
        switch (mode) {
        case Mode::Indicatif:
            trouve = LigneQso::champListe(item, LigneQso::Indicatif).trimmed().contains(cle);
            break;
        case Mode::Reference:
            trouve = LigneQso::champListe(item, LigneQso::Reference).trimmed() == cle;
            break;
        case Mode::Departement:
            trouve = LigneQso::champListe(item, LigneQso::Departement) == cle;
            break;
        }
        if (trouve)
            resultats.append(ligneResultat(item, mode));
    }
    return resultats;
}

QString requete(const QString& texteChamp)
{
    return texteChamp.startsWith(QStringLiteral("\r\n")) ? texteChamp.mid(2) : texteChamp;
}

int indexDuNumero(const QStringList& items, QStringView ligneResultat)
{
    const int numero = LigneQso::numeroListe(ligneResultat);
    int index = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (LigneQso::numeroListe(items[i]) == numero)
            index = i;
    }
    return index;
}

} // namespace RechercheQso
