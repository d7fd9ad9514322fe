/*
 * Draws two nested U-shaped channels and the dimension (e) between their left walls. The
 * constructor has calculatePolygons() turn the fixed base-class geometry into _outer and _inner,
 * and paintEvent() only reads them. A focus change therefore needs a repaint but no new geometry.
 */
#include "dialogs/profilefrontview.h"

#include <QPainter>

ProfileFrontView::ProfileFrontView(QWidget *parent)
    : ProfileView(parent)
{
    calculatePolygons();
}

ProfileFrontView::~ProfileFrontView() = default;

void ProfileFrontView::setSpacingFocussed(bool focus)
{
    _spacingFocus = focus;
    update();
}

void ProfileFrontView::calculatePolygons()
{
    const double l = c_leftMargin;
    const double c = c_centreLine;
    const double w = c_wall;
    const double half = c_endHeight / 2;
    const double right = l + c_pieceLength;
    // Corners run down the left side, across to the right wall and back along the inside: x 50 to
    // 170, y 80 to 150.
    _outer = QPolygonF({QPointF(l, c - half), QPointF(l, c + half), QPointF(right, c + half),
                        QPointF(right, c - half), QPointF(right - w, c - half), QPointF(right - w, c + half - w),
                        QPointF(l + w, c + half - w), QPointF(l + w, c - half)});

    // The inner channel is the outer one moved in by spacing and wall; its
    // open top stays level with the outer one.
    const double t = c_spacing + c_wall;
    _inner = _outer;
    const int inwardRight[] = {2, 3, 4, 5};
    // Every corner moves right by t = 24, then the right wall goes back by 48: the left edge ends
    // at 74, the right at 146.
    for (int i = 0; i < _inner.size(); ++i)
        _inner[i].rx() += t;
    for (int i : inwardRight)
        _inner[i].rx() -= 2 * t;
    for (int i : {1, 2, 5, 6})
        _inner[i].ry() -= t;
}

QPolygonF ProfileFrontView::outerChannel() const
{
    return _outer;
}

QPolygonF ProfileFrontView::innerChannel() const
{
    return _inner;
}

void ProfileFrontView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(_font);
    painter.setPen(_normalPen);
    painter.setBrush(_mid);
    painter.drawPolygon(_outer);
    painter.setBrush(_light);
    painter.drawPolygon(_inner);

    // Corner 7 is the inside face of the outer wall (x 64), corner 0 the inner channel's edge (x
    // 74).
    const double x1 = _outer[7].x();
    const double x2 = _inner[0].x();
    const double y = _outer[0].y() - c_dimensionOffset;
    drawDimension(painter, x1, x2, y, _spacingFocus);
    painter.drawText(QPointF(x1 - c_labelShiftY, y - c_labelShiftY), QStringLiteral("(e)"));
}
