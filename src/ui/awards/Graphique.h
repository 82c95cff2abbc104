#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;
class QWidget;

// A chart seen through a few plain calls, so that the windows showing charts are built without
// Qt Charts: the charts live in a module of their own (tkvl_graphiques), loaded the first time
// such a window opens. No Qt meta-object crosses the boundary, only this table of virtual
// functions, the standard library and plain Qt values.
class Graphique
{
public:
    // The module's base name, found in the program's own folder, and the function it exports
    // under that name (core/platform/Modules.h): a new chart, child of parent.
    static constexpr char Module[] = "tkvl_graphiques";
    using Creation = Graphique* (*)(QWidget* parent);

    // A series as drawn. Over time, x is a day as milliseconds since the epoch (UTC midnight);
    // in a bar chart, x is the place of the bar among the categories and y its height.
    struct Serie
    {
        QString nom;
        QList<QPointF> points;
        bool seuil = false; // a level: a dashed line across the chart
    };

    // Curves over time, on a day axis and a count axis.
    struct Courbes
    {
        QString titre;
        QString axeX;
        QString axeY;
        QList<Serie> series;
    };

    // One set of bars, one per category.
    struct Barres
    {
        QString titre;
        QString axeY;
        QStringList categories;
        Serie serie;
    };

    virtual ~Graphique() = default;

    // The chart's view, owned by its Qt parent: deleting it deletes this object too.
    [[nodiscard]] virtual QWidget* widget() = 0;
    // What the chart shows, replacing what it showed.
    virtual void montre(const Courbes& courbes) = 0;
    virtual void montre(const Barres& barres) = 0;
    // The series the chart holds now, read back from it.
    [[nodiscard]] virtual QList<Serie> series() const = 0;
    // Draws the chart as the view shows it, scaled into the rectangle.
    virtual void dessine(QPainter& peintre, const QRectF& cible) = 0;
    // The chart as an SVG document of the view's size.
    [[nodiscard]] virtual QByteArray svg(const QString& titre) = 0;

protected:
    Graphique() = default;
    Graphique(const Graphique&) = default;
    Graphique& operator=(const Graphique&) = default;
};
