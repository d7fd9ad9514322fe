#pragma once

#include <QPointF>
#include <QRectF>
#include <QVector>

#include <initializer_list>

class QGraphicsItem;

namespace animation {

// Rectangles that together cover what changes when an outline moves, so
// that only those are repainted instead of the bounds of everything that
// moved. The outline is handed in as pieces, in the order it is walked;
// each piece is the set of points whose box holds what the piece draws.
// Neighbouring pieces share a rectangle while it stays within cell by cell,
// so a slanted line is not repainted with the whole square it spans, nor
// every tiny line with a rectangle of its own.
class RepaintCover
{
public:
    // The side of a cell in device pixels.
    static constexpr double c_cellPixels = 96.0;

    // The cell and the margin (half the line width, say) in the coordinates
    // of the pieces.
    RepaintCover(double cell, double margin);
    // A cell of c_cellPixels for pieces in the item's coordinates, as the
    // first view of its scene shows them.
    RepaintCover(const QGraphicsItem *item, double margin);

    double cell() const { return _cell; }
    void addPiece(std::initializer_list<QPointF> points);
    // Adds the line from a to b cut into pieces no longer than the cell.
    void addLine(const QPointF &a, const QPointF &b);
    // The next piece starts a rectangle of its own.
    void breakRun();
    QVector<QRectF> rects();
    // Repaints the rectangles, given in the item's coordinates, in the
    // item's scene.
    void repaint(const QGraphicsItem *item);

private:
    double _cell;
    double _margin;
    QRectF _run;
    bool _inRun = false;
    QVector<QRectF> _rects;
};

} // namespace animation
