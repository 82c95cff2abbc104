/*
 * Lets a test act on a modal window while the call that opened it is still blocked, and checks a
 * list's heading against one of its rows. The first works from a timer on the event loop, which
 * hands the active modal window to the test's action. The second compares columns by the font's
 * metrics, then by the pixels of a grab of the window, and gives its finding as text, empty when
 * nothing is wrong.
 */
#include "Fenetres.h"

#include "ui/platform/Polices.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

void surFenetreModaleWidget(std::function<bool(QWidget*)> action)
{
    // Polls until the window is up, for at most ten seconds.
    auto essais = std::make_shared<int>(1000);
    auto* minuterie = new QTimer(qApp);
    minuterie->setInterval(10);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [minuterie, essais, action] {
        QWidget* modale = QApplication::activeModalWidget();
        // An action that returns false leaves the timer running, so a modal window of another type
        // is passed over until the wanted one is active. When the tries run out the timer stops
        // without a word: a test must check for itself that its action ran.
        if ((modale && action(modale)) || --*essais == 0) {
            minuterie->stop();
            // Deferred, since this runs inside the timer's own signal; the action and the counter
            // go with it.
            minuterie->deleteLater();
        }
    });
    minuterie->start();
}

namespace {

// The first pixel column from x (and before fin) where the band holds ink: a pixel much darker
// than the band's first column.
int premiereEncre(const QImage& image, int x, int fin, int haut, int bas)
{
    for (int colonne = std::max(x, 0); colonne < std::min(fin, image.width()); ++colonne) {
        for (int y = std::max(haut, 0); y < std::min(bas, image.height()); ++y) {
            // Grey runs from 0 (black) to 255 (white), so this expects dark text on a light
            // ground.
            if (qGray(image.pixel(colonne, y)) < 128)
                return colonne;
        }
    }
    return -1;
}

} // namespace

QString defautEntete(const EnteteListe* entete, const QListView* liste, int rangee,
                     const QList<TitreColonne>& titres)
{
    const QFont police = liste->font();
    const QFontMetrics mesure(police);
    if (!Plateforme::chasseFixe(police) ||
        mesure.horizontalAdvance(u'W') != mesure.horizontalAdvance(u'i'))
        return QStringLiteral("the list's font %1 is not fixed-pitch").arg(police.toString());

    const QString ligne = entete->ligne();
    const QModelIndex index = liste->model()->index(rangee, 0);
    const QString item = index.data().toString();
    QWidget* fenetre = liste->window();
    const QImage image = fenetre->grab().toImage();
    // The grab is in device pixels, the widgets' geometry in logical ones: at a ratio of 2, x 50
    // is pixel 100.
    const qreal echelle = image.devicePixelRatio();
    const QRect bandeEntete(entete->mapTo(fenetre, QPoint(0, 0)), entete->size());
    const QRect bandeLigne(liste->viewport()->mapTo(fenetre, liste->visualRect(index).topLeft()),
                           liste->visualRect(index).size());
    const int cellule = mesure.horizontalAdvance(u'M');
    bool temoin = false;

    for (const TitreColonne& t : titres) {
        const qsizetype i = ligne.indexOf(t.titre);
        const qsizetype j = item.indexOf(t.donnee);
        // A title must begin the heading or follow a blank, so a match inside a longer word is
        // refused.
        if (i < 0 || (i > 0 && ligne[i - 1] != u' '))
            return QStringLiteral("no title \"%1\" in [%2]").arg(t.titre, ligne);
        if (j < 0)
            return QStringLiteral("no \"%1\" in the row [%2]").arg(t.donnee, item);
        // With finAlignee the ends are compared: a title of 3 characters at index 5 and a piece of
        // 2 at index 6 both end at 8.
        const int xTitre =
            mesure.horizontalAdvance(ligne.left(t.finAlignee ? i + t.titre.size() : i));
        const int xDonnee =
            mesure.horizontalAdvance(item.left(t.finAlignee ? j + t.donnee.size() : j));
        if (xTitre != xDonnee)
            return QStringLiteral("\"%1\" at x %2, its column \"%3\" at x %4\n[%5]\n[%6]")
                .arg(t.titre)
                .arg(xTitre)
                .arg(t.donnee)
                .arg(xDonnee)
                .arg(ligne, item);

        // Different characters leave different blanks before their ink, and an end-aligned xTitre
        // is not where the title starts: neither can be compared by pixels.
        if (t.finAlignee || t.titre[0] != t.donnee[0])
            continue;
        // The same glyph in the same font: its ink starts where the character does, in both.
        temoin = true;
        // The search runs from half a cell before x to one cell after: for x 100 and a cell of 10,
        // from 95 up to but not including 110.
        const int x = bandeEntete.left() + entete->origine() + xTitre;
        const auto encre = [&](const QRect& bande) {
            return premiereEncre(image, int((x - cellule / 2) * echelle),
                                 int((x + cellule) * echelle), int(bande.top() * echelle),
                                 int(bande.bottom() * echelle));
        };
        const int encreTitre = encre(bandeEntete);
        const int encreDonnee = encre(bandeLigne);
        // A piece without ink gives -1, which differs from the title's column and so fails too.
        if (encreTitre < 0 || encreTitre != encreDonnee)
            return QStringLiteral("on the screen \"%1\" starts at pixel %2, \"%3\" at %4")
                .arg(t.titre)
                .arg(encreTitre)
                .arg(t.donnee)
                .arg(encreDonnee);
    }
    // Without such a pair the pixels were never compared, and the metrics alone are not enough to
    // pass.
    if (!temoin)
        return QStringLiteral("no title begins with the character of its column");
    return {};
}
