/*
 * Turns a PDF back into lines of text by running pdftotext and placing each word on a grid of
 * characters and lines. The grid comes from the words themselves: the mean character width, the
 * leftmost word of the document and the smallest line gap of each page. It therefore suits text in
 * a fixed-pitch font with regular lines. A second function strips the margin and trailing blanks
 * from plain lines, to give them the same form.
 */
#include "Pdf.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QtGlobal>
#include <cmath>

namespace {

struct Mot
{
    double x;
    double y;
    double largeur;
    QString texte;
};

QString deHtml(QString texte)
{
    texte.replace(u"&lt;"_qs, u"<"_qs).replace(u"&gt;"_qs, u">"_qs);
    texte.replace(u"&quot;"_qs, u"\""_qs).replace(u"&apos;"_qs, u"'"_qs);
    // The ampersand comes last: done first, "&amp;lt;" would become "&lt;" and then "<".
    return texte.replace(u"&amp;"_qs, u"&"_qs);
}

QString sansBlancsFinaux(const QString& ligne)
{
    qsizetype fin = ligne.size();
    while (fin > 0 && ligne[fin - 1] == u' ')
        --fin;
    return ligne.left(fin);
}

} // namespace

QList<QStringList> pagesPdf(const QString& chemin)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-bbox"_qs, chemin, u"-"_qs});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(chemin));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());

    static const QRegularExpression page(u"<page "_qs);
    static const QRegularExpression mot(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<QList<Mot>> mots;
    // Shared by all pages, so a page whose text is indented as a whole keeps its indent.
    double gauche = 1e9;
    double cellule = 0;
    qsizetype caracteres = 0;
    // The piece before the first page tag is dropped. A page without words still gets an entry, so
    // the page numbering holds.
    for (const QString& morceau : html.split(page).mid(1)) {
        QList<Mot>& surPage = mots.emplaceBack();
        for (const QRegularExpressionMatch& m : mot.globalMatch(morceau)) {
            Mot lu{m.captured(1).toDouble(), m.captured(2).toDouble(),
                   m.captured(3).toDouble() - m.captured(1).toDouble(), deHtml(m.captured(4))};
            gauche = std::min(gauche, lu.x);
            cellule += lu.largeur;
            caracteres += lu.texte.size();
            surPage.append(lu);
        }
    }
    // Words of 5 and 3 characters, 30 and 18 wide, give 48 / 8 = 6 per character.
    if (caracteres > 0)
        cellule /= double(caracteres);

    QList<QStringList> pages;
    for (const QList<Mot>& surPage : mots) {
        // Lines by their top; the line pitch is the smallest gap between two tops.
        QMap<qint64, QString> lignes;
        // Only the keys count: tops in hundredths, sorted and without duplicates by the map.
        for (const Mot& m : surPage)
            lignes[std::llround(m.y * 100)];
        double pas = 0;
        for (auto a = lignes.keyBegin(), b = std::next(a);
             a != lignes.keyEnd() && b != lignes.keyEnd(); ++a, ++b) {
            const double ecart = double(*b - *a) / 100;
            pas = pas == 0 ? ecart : std::min(pas, ecart);
        }
        const double haut = lignes.isEmpty() ? 0 : double(lignes.firstKey()) / 100;
        QStringList texte;
        for (const Mot& m : surPage) {
            const qsizetype rang = pas > 0 ? std::llround((m.y - haut) / pas) : 0;
            while (texte.size() <= rang)
                texte.append(QString());
            QString& ligne = texte[rang];
            // With a left edge of 50 and a cell of 6, a word at 92 starts in column 7.
            const qsizetype colonne = std::llround((m.x - gauche) / cellule);
            if (ligne.size() < colonne)
                ligne.append(QString(colonne - ligne.size(), u' '));
            // Overwrites the padding or extends the line, so the words of a line may come in any
            // order.
            ligne.replace(colonne, m.texte.size(), m.texte);
        }
        for (QString& ligne : texte)
            ligne = sansBlancsFinaux(ligne);
        pages.append(texte);
    }
    return pages;
}

QStringList commeImprime(const QStringList& lignes)
{
    // Stays -1 while no line holds text; blank lines never lower the margin.
    qsizetype marge = -1;
    for (const QString& ligne : lignes) {
        const QString sans = sansBlancsFinaux(ligne);
        if (sans.isEmpty())
            continue;
        qsizetype blancs = 0;
        // Stops within the string, since sans is not empty and does not end with a space.
        while (sans[blancs] == u' ')
            ++blancs;
        marge = marge < 0 ? blancs : std::min(marge, blancs);
    }
    QStringList resultat;
    // Lines indented by 4 and 2 lose 2 each, so their relative indent remains.
    for (const QString& ligne : lignes)
        resultat.append(sansBlancsFinaux(ligne.mid(std::max<qsizetype>(marge, 0))));
    // Blank lines at the end leave no word in a PDF, so they cannot be read back from it.
    while (!resultat.isEmpty() && resultat.last().isEmpty())
        resultat.removeLast();
    return resultat;
}
