/*
 * Draws dated line charts and bar charts with Qt Charts, in a view that also serves as its own
 * reader and exporter. Both montre overloads build a new chart with nouveau, fill it and its axes,
 * then pass it to remplace, which swaps it into the view. No copy of the data is kept beside the
 * chart: series() reads back what the displayed chart holds. svg() paints through dessine, so an
 * exported picture shows the chart as the view has it.
 */
#include "ui/awards/Graphique.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <type_traits>

namespace {

// The count axis: whole numbers from 0, a little above the highest value.
QValueAxis* axeNombre(const QString& titre, qreal maximum)
{
    auto* axe = new QValueAxis;
    axe->setTitleText(titre);
    axe->setLabelFormat(QStringLiteral("%d"));
    // The floor of 1 keeps the range from being empty when there are no values or only zeros: it
    // is then 0 to 1.05. A maximum of 40 gives 0 to 42.
    axe->setRange(0, std::max<qreal>(maximum, 1) * 1.05);
    // Works from the range set just above, so it comes after it; it may move the top and the tick
    // count to reach round steps.
    axe->applyNiceNumbers();
    return axe;
}

class GraphiqueCharts final : public QChartView, public Graphique
{
public:
    explicit GraphiqueCharts(QWidget* parent) : QChartView(parent)
    {
        setRenderHint(QPainter::Antialiasing);
        setMinimumSize(480, 320);
    }

    // Graphique is not itself a widget, so its holder needs this to place the chart in a window.
    QWidget* widget() override { return this; }

    void montre(const Courbes& courbes) override
    {
        auto* graphique = nouveau(courbes.titre);
        auto* axeX = new QDateTimeAxis;
        axeX->setTitleText(courbes.axeX);
        axeX->setFormat(QStringLiteral("dd/MM/yy"));
        qreal maximum = 0;
        qreal debut = 0;
        qreal fin = 0;
        // Without this flag the initial 0 of debut would win each std::min against present-day
        // milliseconds, and the axis would start in 1970.
        bool premier = true;
        for (const Serie& s : courbes.series) {
            for (const QPointF& p : s.points) {
                maximum = std::max(maximum, p.y());
                debut = premier ? p.x() : std::min(debut, p.x());
                fin = premier ? p.x() : std::max(fin, p.x());
                premier = false;
            }
        }
        // Also true when no series has a point: both ends are then 0 and the axis runs from 1 to 2
        // January 1970.
        if (fin <= debut)
            fin = debut + 86'400'000.0; // one day, so that a single day still has an axis
        axeX->setRange(QDateTime::fromMSecsSinceEpoch(qint64(debut), Qt::UTC),
                       QDateTime::fromMSecsSinceEpoch(qint64(fin), Qt::UTC));
        QValueAxis* axeY = axeNombre(courbes.axeY, maximum);
        graphique->addAxis(axeX, Qt::AlignBottom);
        graphique->addAxis(axeY, Qt::AlignLeft);
        for (const Serie& s : courbes.series) {
            auto* ligne = new QLineSeries;
            ligne->setName(s.nom);
            ligne->append(s.points);
            // The dashed style is more than looks: series() recognises a threshold by it, so the
            // two must change together.
            if (s.seuil) {
                QPen trait = ligne->pen();
                trait.setStyle(Qt::DashLine);
                trait.setWidthF(1.5);
                ligne->setPen(trait);
            } else {
                // A few points (a short log) are seen as points, not only as the line between.
                ligne->setPointsVisible(s.points.size() < 60);
            }
            // The series and both axes must be in the chart before attachAxis, which otherwise
            // refuses them and leaves the line unscaled.
            graphique->addSeries(ligne);
            ligne->attachAxis(axeX);
            ligne->attachAxis(axeY);
        }
        remplace(graphique);
    }

    void montre(const Barres& barres) override
    {
        auto* graphique = nouveau(barres.titre);
        auto* ensemble = new QBarSet(barres.serie.nom);
        qreal maximum = 0;
        // Only y is used: a bar's place in the list ties it to the category of the same index, so
        // points and categories must run in the same order.
        for (const QPointF& p : barres.serie.points) {
            ensemble->append(p.y());
            maximum = std::max(maximum, p.y());
        }
        auto* serie = new QBarSeries;
        serie->append(ensemble);
        serie->setLabelsVisible(true);
        serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        graphique->addSeries(serie);
        auto* axeX = new QBarCategoryAxis;
        axeX->append(barres.categories);
        QValueAxis* axeY = axeNombre(barres.axeY, maximum);
        graphique->addAxis(axeX, Qt::AlignBottom);
        graphique->addAxis(axeY, Qt::AlignLeft);
        serie->attachAxis(axeX);
        serie->attachAxis(axeY);
        graphique->legend()->hide();
        remplace(graphique);
    }

    // Bars come back with their index as x, not the x they were given: points (5, 3) and (9, 7)
    // are read as (0, 3) and (1, 7).
    QList<Serie> series() const override
    {
        QList<Serie> lues;
        for (QAbstractSeries* s : chart()->series()) {
            if (auto* xy = qobject_cast<QXYSeries*>(s)) {
                lues.append({xy->name(), xy->points(), xy->pen().style() == Qt::DashLine});
            } else if (auto* barres = qobject_cast<QAbstractBarSeries*>(s)) {
                for (const QBarSet* ensemble : barres->barSets()) {
                    Serie serie{ensemble->label(), {}, false};
                    for (int i = 0; i < ensemble->count(); ++i)
                        serie.points.append(QPointF(i, ensemble->at(i)));
                    lues.append(serie);
                }
            }
        }
        return lues;
    }

    void dessine(QPainter& peintre, const QRectF& cible) override
    {
        // The source is the visible viewport, scaled without distortion: a 480 by 320 view drawn
        // into a 960 by 960 target fills 960 by 640.
        render(&peintre, cible, viewport()->rect(), Qt::KeepAspectRatio);
    }

    QByteArray svg(const QString& titre) override
    {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        const QSize taille = viewport()->size();
        QSvgGenerator generateur;
        generateur.setOutputDevice(&tampon);
        generateur.setSize(taille);
        generateur.setViewBox(QRect(QPoint(0, 0), taille));
        generateur.setTitle(titre);
        QPainter peintre;
        if (!peintre.begin(&generateur))
            return {};
        dessine(peintre, QRectF(QPointF(0, 0), taille));
        // The generator writes the document out when painting ends, so octets is complete only
        // after this.
        peintre.end();
        return octets;
    }

private:
    static QChart* nouveau(const QString& titre)
    {
        auto* graphique = new QChart;
        graphique->setTitle(titre);
        graphique->legend()->setAlignment(Qt::AlignBottom);
        return graphique;
    }

    // The view takes the new chart; the one it showed is its own to delete.
    void remplace(QChart* graphique)
    {
        // Read before setChart, after which chart() returns the new one.
        QChart* ancien = chart();
        setChart(graphique);
        delete ancien;
    }
};

} // namespace

// With a parent, Qt's widget tree deletes the chart along with it; without one, that falls to the
// caller.
extern "C" Q_DECL_EXPORT Graphique* tkvl_graphiques(QWidget* parent)
{
    return new GraphiqueCharts(parent);
}
static_assert(std::is_same_v<decltype(&tkvl_graphiques), Graphique::Creation>,
              "the module exports the function its interface declares");
