#include "EnteteListe.h"

#include "LigneQso.h"
#include "ListeQso.h"
#include "languages/TextesMain.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

EnteteListe::EnteteListe(QWidget* parent) : QLabel(parent) {}

void EnteteListe::suit(ListeQso* liste)
{
    m_liste = liste;
    connect(liste->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            qOverload<>(&QWidget::update));
    // A list numbered wider moves its columns: the titles follow.
    connect(liste->model(), &QAbstractItemModel::modelReset, this, qOverload<>(&QWidget::update));
    updateGeometry();
}

QSize EnteteListe::sizeHint() const
{
    const QFont police = m_liste ? m_liste->font() : font();
    return {QLabel::sizeHint().width(), QFontMetrics(police).height() + 4};
}

QSize EnteteListe::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void EnteteListe::paintEvent(QPaintEvent*)
{
    if (!m_liste)
        return;
    QPainter peintre(this);
    QFont police = m_liste->font();
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(palette().color(QPalette::WindowText));

    // Item texts start after the view's frame and the item's text margin, the same ones the
    // style uses when it draws the items.
    const QWidget* vue = m_liste->viewport();
    const int marge =
        m_liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_liste) + 1;
    const int x = vue->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() +
                  marge - m_liste->horizontalScrollBar()->value();

    // Titles are placed one character cell at a time, so that a bold glyph a little wider than
    // the list's regular one does not push the later titles off their columns.
    const QString ligne = TextesMain::enteteAligne(text());
    const int decalage = m_liste->count() > 0
                             ? LigneQso::largeurNumero(m_liste->texte(0)) - LigneQso::LargeurNumero
                             : 0;
    const qreal cellule = QFontMetricsF(m_liste->font()).horizontalAdvance(u'M');
    const int base =
        (height() + QFontMetrics(police).ascent() - QFontMetrics(police).descent()) / 2;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (ligne[i] != u' ')
            peintre.drawText(QPointF(x + (i + decalage) * cellule, base), QString(ligne[i]));
    }
}
