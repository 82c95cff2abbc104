#include "ui/log/EnteteListe.h"

#include "core/log/TextesMain.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

EnteteListe::EnteteListe(QWidget* parent) : QLabel(parent) {}

void EnteteListe::suit(QListView* liste, Aligneur aligneur)
{
    m_liste = liste;
    m_aligneur = aligneur ? std::move(aligneur) : Aligneur(&TextesMain::enteteAligne);
    setFont(liste->font());
    connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    // A list numbered wider moves its columns: the titles follow.
    connect(liste->model(), &QAbstractItemModel::modelReset, this, [this] {
        updateGeometry();
        update();
    });
    updateGeometry();
}

QSize EnteteListe::sizeHint() const
{
    if (!m_liste)
        return QLabel::sizeHint();
    // The line drawn, in the list's font.
    const QFontMetrics mesure(m_liste->font());
    return {mesure.horizontalAdvance(ligne()), mesure.height() + 4};
}

QSize EnteteListe::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

QString EnteteListe::ligne() const
{
    return m_aligneur ? m_aligneur(text()) : text();
}

int EnteteListe::origine() const
{
    if (!m_liste)
        return 0;
    // Item texts start after the view's frame and the item's text margin, the same ones the
    // style uses when it draws the items.
    const QWidget* vue = m_liste->viewport();
    const int marge =
        m_liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_liste) + 1;
    return vue->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() + marge -
           m_liste->horizontalScrollBar()->value();
}

void EnteteListe::paintEvent(QPaintEvent*)
{
    if (!m_liste)
        return;
    QPainter peintre(this);
    // The very font of the list's items, so that a title and its column share their metrics.
    const QFont police = m_liste->font();
    peintre.setFont(police);
    peintre.setPen(palette().color(QPalette::WindowText));

    // Titles are placed one character cell at a time: a font that is not quite fixed-pitch
    // still leaves each title over the first character of its column.
    const QString texte = ligne();
    const QFontMetricsF mesure(police);
    const int x = origine();
    const int base =
        (height() + QFontMetrics(police).ascent() - QFontMetrics(police).descent()) / 2;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != u' ')
            peintre.drawText(QPointF(x + mesure.horizontalAdvance(texte.left(i)), base),
                             QString(texte[i]));
    }
}
