#pragma once

#include "profile/profileenums.h"

#include <QPolygonF>
#include <QRectF>
#include <QWidget>

// The small picture over the measure view of a tapered profile: the current
// piece seen from above, its left edge point set 0 and its right edge point
// set 1, the displayed edge marked, the other edge as backside, the plugged
// end of the neighbouring piece and the piece number. It takes no input; the
// view asks contains() which side a tap hit.
class PointSetIndicator : public QWidget
{
    Q_OBJECT

public:
    explicit PointSetIndicator(QWidget *parent = nullptr);

    void setState(int pieceIndex, int pieceCount, TaperedPointSet displayed, bool tapered, PlugFlow plugFlow,
                  bool backsideShown, bool pluggedPieceShown, bool schematicColors, bool pieceNumberShown);
    // The side (0 left, 1 right) under a position in widget coordinates;
    // false and -1 outside.
    bool contains(const QPointF &position, TaperedPointSet &side) const;
    // What the indicator paints on, in widget coordinates; the view keeps
    // its picture below it.
    QRect contentRect() const;
    // Whether the plugged end of the neighbouring piece is drawn.
    bool neighbourShown() const { return _neighbourShown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF origin() const;
    QColor neighbourColor(bool right) const;

    int _pieceIndex = -1;
    int _pieceCount = 0;
    TaperedPointSet _displayed = TaperedPointSet::MAIN;
    bool _tapered = false;
    PlugFlow _plugFlow = PlugFlow::SECOND;
    bool _backsideShown = false;
    bool _schematicColors = false;
    bool _pieceNumberShown = true;
    bool _neighbourShown = false;
    QPolygonF _piece;
    QPolygonF _leftNeighbour;
    QPolygonF _rightNeighbour;
    QRectF _pieceRect;
};
