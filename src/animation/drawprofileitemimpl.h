#pragma once

#include "animation/profileitemimpl.h"

namespace animation {

// The drawing item's private part: the stroke state and the look of the
// start and end crosses and of an open arc's run-out line.
class DrawProfileItemImpl : public ProfileItemImpl
{
public:
    // The cross bars' taboo places, shared by all drawing items.
    static constexpr double cbW = 1.0;
    static constexpr double cbWHalf = 0.5;
    static constexpr double cbLHalf = 3.0;
    static constexpr double cbL = 6.0;

    enum DrawMode { Idle = 0, Line = 1, Arc = 2, Hem = 3 };

    void splitPolygonIntoLines() override;

    void initializeDraw(const QPointF &position);
    void updateLastPoint(const QPointF &position);
    void addLineTo(const QPointF &position);
    void addArcTo(const QPointF &position);
    void addHemTo(const QPointF &position);
    bool isStartCross(const QPointF &position) const;
    bool isEndCross(const QPointF &position) const;
    bool isHemBend(const QPointF &position, int i, int j) const;
    bool validPoint(const QPointF &position);
    bool targetInView(QPointF position) const;
    bool drawing() const { return _drawMode != Idle; }
    void allowDrawing() { _drawingAllowed = true; }
    void stopDrawing();
    void drawCross(QPainter *painter, const QPointF &point, bool isStart);
    void drawArcRunoutLine(QPainter *painter);

    QColor _crossStartColor = Style::COLOR_CROSS_START;
    QColor _crossEndColor = Style::COLOR_CROSS_END;
    double _crossHalfLength = 3.0;
    double _crossLineWidth = 1.0;
    QColor _arcRunoutColor = Style::COLOR_ARC_RUNOUT;
    double _arcRunoutLineWidth = 1.0;
    bool _drawingAllowed = false;
    int _drawMode = Idle;
    QRectF _viewRect;
};

} // namespace animation
