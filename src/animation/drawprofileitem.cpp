/*
 * Lets a profile be drawn with the mouse, one line, arc or hem per drag. A press only permits
 * drawing; the first move picks the kind of segment from where it happens and appends it, later
 * moves reshape that segment, and the release tidies the polygon and ends the drag. A tap without
 * a move appends its segment on release. Labels and the cut length signal follow through two
 * timers, or at once in immediate mode.
 */
#include "animation/drawprofileitem.h"

#include "animation/drawprofileitemimpl.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace animation {

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

// --- private part --------------------------------------------------------

void DrawProfileItemImpl::splitPolygonIntoLines()
{
    if (_polygon.isEmpty())
        return;
    ProfileItemImpl::splitPolygonIntoLines();
    // Index -1 means the last point. Each end adds an upright and a lying box around the point,
    // which together form a cross like the one drawCross paints there.
    for (const QPointF &p : {_polygon.point(0), _polygon.point(-1)}) {
        if (!isFinite(p))
            continue;
        _tabooPlaces.append(QPolygonF(QRectF(p.x() - cbWHalf, p.y() - cbLHalf, cbW, cbL)));
        _tabooPlaces.append(QPolygonF(QRectF(p.x() - cbLHalf, p.y() - cbWHalf, cbL, cbW)));
    }
}

void DrawProfileItemImpl::initializeDraw(const QPointF &position)
{
    if (!_drawingAllowed)
        return;
    // Besides tidying the polygon this withdraws the permission, so each press gets one attempt:
    // if it is refused below, further moves of the same drag add nothing.
    stopDrawing();
    if (_polygon.size() == 1 && isStartCross(position))
        return;
    // The order matters: starting on the end cross means an arc, even where a hem or a line would
    // also be accepted.
    if (_polygon.size() > 1 && isEndCross(position))
        addArcTo(position);
    else if (isHemBend(position, -2, -1))
        addHemTo(position);
    else if (validPoint(position))
        addLineTo(position);
}

void DrawProfileItemImpl::addLineTo(const QPointF &position)
{
    if (!isFinite(position))
        return;
    _drawMode = Line;
    _polygon.addLineTo(position, true);
}

void DrawProfileItemImpl::addArcTo(const QPointF &position)
{
    if (!isFinite(position))
        return;
    // An arc does not follow directly on another arc; a line is drawn instead.
    if (_polygon.at(-1).arcMember) {
        addLineTo(position);
        return;
    }
    _drawMode = Arc;
    _polygon.addArcTo(position, false);
}

void DrawProfileItemImpl::addHemTo(const QPointF &position)
{
    if (!isFinite(position))
        return;
    _drawMode = Hem;
    _polygon.addHemTo(position, true);
}

void DrawProfileItemImpl::updateLastPoint(const QPointF &position)
{
    if (!isFinite(position))
        return;
    switch (_drawMode) {
    case Arc:
        _polygon.updateLastArc(position, true, false);
        break;
    case Hem:
        if (isHemBend(position, -4, -3)) {
            _polygon.updateLastHem(position, true);
        } else if (_polygon.updateLastPoint(position, true)) {
            // The finger left the line: the hem becomes a line again.
            _polygon.removeLastPoint();
            // The removed segment is replaced either way: where the position is not valid for a
            // line, the hem is added again.
            if (_polygon.checkPointValidity(position))
                addLineTo(position);
            else
                addHemTo(position);
        }
        break;
    case Line:
        // The line being drawn has already added its point, so the line before it runs from -3 to
        // -2, where initializeDraw still used -2 and -1. The first line of a profile has only two
        // points and so cannot turn into a hem.
        if (isHemBend(position, -3, -2) && _polygon.updateLastPoint(position, true)) {
            _polygon.removeLastPoint();
            addHemTo(position);
        } else {
            _polygon.updateLastPoint(position, true);
        }
        break;
    default:
        break;
    }
}

bool DrawProfileItemImpl::isStartCross(const QPointF &position) const
{
    return isFinite(position) && _polygon.selectedPointIndexAt(position, true, true, true) == 0;
}

bool DrawProfileItemImpl::isEndCross(const QPointF &position) const
{
    return isFinite(position) && !_polygon.isEmpty()
           && _polygon.selectedPointIndexAt(position, true, false, true) == _polygon.size() - 1;
}

bool DrawProfileItemImpl::isHemBend(const QPointF &position, int i, int j) const
{
    // The indexes count from the end, so the larger magnitude is the number of points needed: -4
    // and -3 need four. After an arc there is no hem.
    if (!isFinite(position) || _polygon.size() < 2 || _polygon.size() < std::max(std::abs(i), std::abs(j))
        || _polygon.at(-1).arcMember)
        return false;
    return _polygon.snapToHem(position, QLineF(_polygon.point(i), _polygon.point(j)));
}

bool DrawProfileItemImpl::validPoint(const QPointF &position)
{
    return isFinite(position) && _polygon.checkPointValidity(position);
}

bool DrawProfileItemImpl::targetInView(QPointF position) const
{
    // With a null view rectangle no position counts as in view, and moves then leave the started
    // segment unchanged.
    return !_viewRect.isNull() && _viewRect.contains(position);
}

void DrawProfileItemImpl::stopDrawing()
{
    _drawingAllowed = false;
    _drawMode = Idle;
    _polygon.correctNoAnglePoint();
    _polygon.correctIdenticalLastPoint();
}

void DrawProfileItemImpl::drawCross(QPainter *painter, const QPointF &p, bool isStart)
{
    if (!isFinite(p))
        return;
    painter->save();
    painter->setPen(QPen(isStart ? _crossStartColor : _crossEndColor, _crossLineWidth, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(p.x(), p.y() - _crossHalfLength), QPointF(p.x(), p.y() + _crossHalfLength));
    painter->drawLine(QPointF(p.x() - _crossHalfLength, p.y()), QPointF(p.x() + _crossHalfLength, p.y()));
    painter->restore();
}

void DrawProfileItemImpl::drawArcRunoutLine(QPainter *painter)
{
    if (_polygon.size() <= 2 || !_polygon.at(-1).arcMember)
        return;
    painter->save();
    painter->setPen(QPen(_arcRunoutColor, _arcRunoutLineWidth, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin));
    painter->drawLine(_polygon.arcRunOutLine());
    painter->restore();
}

// --- item ----------------------------------------------------------------

DrawProfileItem::DrawProfileItem(QGraphicsItem *parent)
    : ProfileItem(new DrawProfileItemImpl, parent)
{
    setFlag(QGraphicsItem::ItemSendsScenePositionChanges);
    for (QTimer *timer : {&_cutLengthTimer, &_relabelTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(c_updateDelay);
        timer->setTimerType(Qt::CoarseTimer);
    }
    // The length is read when the timer fires, so the signal carries the latest value and not the
    // one at scheduling.
    connect(&_cutLengthTimer, &QTimer::timeout, this,
            [this] { emit cutLengthChanged(impl()->_polygon.cutLength()); });
    connect(&_relabelTimer, &QTimer::timeout, this, [this] {
        impl()->relabel(false);
        update();
    });
}

DrawProfileItem::~DrawProfileItem()
{
    // Both timeout handlers use the private part, so neither may fire once destruction has begun.
    _cutLengthTimer.stop();
    _relabelTimer.stop();
}

DrawProfileItemImpl *DrawProfileItem::impl() const
{
    return static_cast<DrawProfileItemImpl *>(d());
}

void DrawProfileItem::setViewSize(const QRectF &rect)
{
    impl()->_viewRect = rect;
    impl()->_polygon.setMaxSize(rect);
}

bool DrawProfileItem::gridLinesRequested() const
{
    return impl()->_gridRequested;
}

void DrawProfileItem::updateMovePosition(const QPointF &position)
{
    // Must come before the polygon changes, because boundingRect() is computed from it and the
    // scene has to learn of the change while the old rectangle still holds.
    prepareGeometryChange();
    impl()->updateLastPoint(position);
    scheduleRelabeling();
    update();
    scheduleCutLengthUpdate();
}

QRectF DrawProfileItem::boundingRect() const
{
    QRectF rect = ProfileItem::boundingRect();
    for (QGraphicsItem *label : impl()->_gridLabels)
        rect = rect.united(impl()->itemBoundingRect(label));
    return rect;
}

void DrawProfileItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    DrawProfileItemImpl *d = impl();
    // The grid goes first so that it lies under the outline, and the crosses last so that they
    // stay on top. A single point gets only the end cross.
    d->drawGrid(painter);
    if (d->_polygon.size() > 1)
        d->drawArcRunoutLine(painter);
    ProfileItem::paint(painter, option, widget);
    if (!d->_polygon.isEmpty())
        d->drawCross(painter, d->_polygon.point(-1), false);
    if (d->_polygon.size() > 1)
        d->drawCross(painter, d->_polygon.point(0), true);
}

void DrawProfileItem::setSnapLength(double length)
{
    // Zero is accepted; a negative, infinite or NaN length leaves the previous setting in place.
    if (std::isfinite(length) && length >= 0.0)
        impl()->_polygon.setSnapLength(length);
}

void DrawProfileItem::setSnapAngle(double angle)
{
    if (std::isfinite(angle) && angle >= 0.0)
        impl()->_polygon.setSnapAngle(angle);
}

void DrawProfileItem::setArcSegments(int segments)
{
    impl()->_polygon.setArcSegments(segments);
}

void DrawProfileItem::setGridLinesRequested(bool gridRequested)
{
    prepareGeometryChange();
    impl()->_gridRequested = gridRequested;
    impl()->rebuildGridLabels();
    QRectF polygonRect;
    QPointF origin;
    double step = 0.0;
    impl()->calculateGridRect(polygonRect, origin, step);
    update();
}

void DrawProfileItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Nothing is appended yet, as only the next move or the release tells a drag from a tap.
    // Accepting the event makes the scene send both to this item.
    impl()->allowDrawing();
}

void DrawProfileItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    DrawProfileItemImpl *d = impl();
    const QPointF position = event->pos();
    if (!d->drawing()) {
        prepareGeometryChange();
        d->initializeDraw(position);
        if (d->_polygon.size() > 1 && d->_polygon.at(-1).arcMember)
            emit arcStateChanged(1);
        scheduleRelabeling();
        update();
        scheduleCutLengthUpdate();
    } else if (d->targetInView(position)) {
        updateMovePosition(position);
    }
}

void DrawProfileItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        scheduleCutLengthUpdate();
        return;
    }
    event->accept();
    DrawProfileItemImpl *d = impl();
    prepareGeometryChange();
    // Reached by a tap, which adds its segment here. If a move has already used up the permission
    // without starting a segment, initializeDraw returns at once.
    if (!d->drawing()) {
        d->initializeDraw(event->pos());
        scheduleRelabeling();
        update();
    }
    d->stopDrawing();
    if (d->_polygon.size() > 1) {
        scheduleRelabeling();
        update();
        // The signal is sent from the event loop after this handler has returned, so a change of
        // the view does not interfere with the event in progress; it is dropped if the item is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { emit fitProfileInViewRequested(); });
        // State 2 reports a completed arc and 3 a profile that does not end in an arc; a profile
        // still ending in an unfinished arc reports nothing here.
        if (d->_polygon.isArcComplete(-2))
            emit arcStateChanged(2);
        else if (!d->_polygon.at(-1).arcMember)
            emit arcStateChanged(3);
    }
    scheduleCutLengthUpdate();
}

void DrawProfileItem::scheduleRelabeling()
{
    if (_immediateMode) {
        relabel();
        return;
    }
    // A running timer is not restarted, so the labels keep refreshing at intervals during a long
    // drag instead of waiting for its end.
    if (!_relabelTimer.isActive())
        _relabelTimer.start();
}

void DrawProfileItem::scheduleCutLengthUpdate()
{
    if (_immediateMode) {
        emit cutLengthChanged(impl()->_polygon.cutLength());
        return;
    }
    // Unlike the label timer this one restarts with each call, so the signal comes only once no
    // change has been scheduled for c_updateDelay.
    _cutLengthTimer.start();
}

} // namespace animation
