/*
 * Draws one profile outline with its angle pies, guide lines, lines and points, and applies edits
 * and selections to it. The private part holds the state; its outline is the shown one, with hem
 * gaps stretched by convertToProfileItem when a profile comes in and brought back by
 * convertFromProfileItem when it is read out. An edit of the outline announces the geometry
 * change, alters the points, and only then relabels, because labels and their guide lines are
 * placed from the new points. Painting then reads the stored outline and the guide line kept on
 * each label.
 */
#include "animation/profileitem.h"

#include "animation/profileitemimpl.h"

#include <QGraphicsSimpleTextItem>
#include <QPainter>

#include <cmath>

namespace animation {

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The unit direction of a line; null for a line without length.
QPointF unitDirection(const QLineF &line)
{
    const double length = line.length();
    // Written as a negation so that a NaN length lands here too. Callers test the result with
    // isNull before using it as a direction.
    if (!(length > 0.0) || !std::isfinite(length))
        return QPointF();
    return (line.p2() - line.p1()) / length;
}

} // namespace

// Takes ownership of impl, which must not be null: it is used at once to set the pointer back to
// this item.
ProfileItem::ProfileItem(ProfileItemImpl *impl, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , _impl(impl)
{
    _impl->_item = this;
}

ProfileItem::~ProfileItem()
{
    // Labels are child items: Qt deletes them with this item. Forget them
    // here so that the private part never touches them again.
    _impl->_lineLabels.clear();
    _impl->_pointLabels.clear();
    _impl->_gridLabels.clear();
    _impl->_spareLabels.clear();
    // The private part is destroyed after this body but before the base class deletes the child
    // items, so in between it must hold neither labels nor a way back to this item.
    _impl->_item = nullptr;
}

profile::ProfilePolygon ProfileItem::profile() const
{
    // Runs through the virtual conversion, so a subclass that replaces convertFromProfileItem
    // changes this result as well.
    return convertFromProfileItem();
}

QRectF ProfileItem::boundingRect() const
{
    QRectF rect = _impl->_polygon.asPolygon().boundingRect();
    // The grid rectangle is built around the outline and widened by a margin, so it replaces the
    // outline's box instead of being united with it. It stays null until a grid has been worked
    // out.
    if (_impl->_gridRequested && !_impl->_gridRect.isNull())
        rect = _impl->_gridRect;
    // Guide lines are painted by this item and run from the outline towards the labels, so the
    // rectangle must reach out to them. Without a view a label's rectangle is null and adds
    // nothing.
    for (QGraphicsItem *label : _impl->labels())
        rect = rect.united(_impl->itemBoundingRect(label));
    return rect;
}

void ProfileItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Later calls paint over earlier ones: pies lie at the bottom and points on top of the line
    // ends.
    drawAngles(painter);
    drawGuideLines(painter);
    drawProfileLines(painter);
    drawProfilePoints(painter);
}

profile::ProfilePolygon ProfileItem::convertFromProfileItem() const
{
    profile::ProfilePolygon copy = _impl->_polygon;
    QPointF offset;
    for (int i = 0; i < copy.size(); ++i) {
        if (copy.at(i).closingHem && i > 0) {
            // Measured on the stored outline, not on the copy, whose earlier points have already
            // moved.
            QLineF gap = _impl->_polygon.lineSegment(i - 1);
            // What the gap has beyond 0.1 plus the real thickness. With a shown gap of 2.1 and a
            // thickness of 0.5 this is 1.5, so this point and those after it move back by 1.5 and
            // a gap of 0.6 remains.
            const double length = gap.length() - (0.1 + _impl->_thickness);
            if (gap.length() > 0.0) {
                gap.setLength(length);
                offset += gap.p1() - gap.p2();
            }
        }
        copy.setPoint(i, _impl->_polygon.point(i) + offset);
    }
    return copy;
}

profile::ProfilePolygon ProfileItem::convertToProfileItem(const profile::ProfilePolygon &polygon,
                                                          int originIndex) const
{
    profile::ProfilePolygon copy = polygon;
    QPointF offset;
    const int size = polygon.size();
    for (int i = 0; i < size; ++i) {
        const profile::PointInfo info = polygon.at(i);
        // The test below needs the line before the gap (i - 2), the gap itself (i - 1) and the
        // line after it (i), hence the limits on both sides.
        if (info.closingHem && i > 1 && i < size - 1) {
            const QPointF u = unitDirection(polygon.lineSegment(i - 2));
            const QPointF w = unitDirection(polygon.lineSegment(i));
            QLineF g = polygon.lineSegment(i - 1);
            const double angle = QLineF(QPointF(), u).angleTo(QLineF(QPointF(), w));
            // Only a fold back on itself counts: the lines before and after the gap must run in
            // opposite directions to within 0.1 degrees.
            if (!u.isNull() && !w.isNull() && std::abs(std::abs(angle) - 180.0) < 0.1) {
                double gapLength = g.length();
                if (qFuzzyIsNull(gapLength)) {
                    // A gap without length has no direction to stretch along, so one is taken from
                    // the normal of the line before, on the side hemDirection gives.
                    const QPointF normal = QPointF(u.y(), -u.x()) * -double(info.hemDirection);
                    g = QLineF(g.p1(), g.p1() + normal);
                    gapLength = g.length();
                }
                if (gapLength > 0.0) {
                    // Only the difference is added: a gap of 0.6 with a spacing of 2.1 shifts this
                    // point by 1.5 along the gap. The offset adds up, so later points keep their
                    // shape relative to this one.
                    g.setLength(_impl->_hemSpacing - gapLength);
                    offset += g.p2() - g.p1();
                }
            }
        }
        copy.setPoint(i, polygon.point(i) + offset);
    }
    // Widening pushes the points behind a hem away; moving the whole result back keeps the origin
    // point where the caller had it.
    correctOriginShift(originIndex, polygon, copy);
    return copy;
}

void ProfileItem::correctOriginShift(int index, const profile::ProfilePolygon &reference,
                                     profile::ProfilePolygon &converted) const
{
    // An index outside either outline, such as -1, leaves the converted outline unshifted.
    if (index < 0 || index >= reference.size() || index >= converted.size())
        return;
    const QLineF shift(converted.point(index), reference.point(index));
    if (!(shift.length() > 0.0))
        return;
    converted.translate(shift.dx(), shift.dy());
}

// --- colours -------------------------------------------------------------

QColor ProfileItem::pointColor(int i) const
{
    // A pinned point outranks the selection in all five colour methods, so each asks for it first.
    if (_impl->hasPinnedPoint())
        return Style::COLOR_DISCOLORED_BACKGROUND;
    if (_impl->isPointSelected(i))
        return _impl->isArcSelected() ? _impl->_selectedArcPointColor : _impl->_selectedPointColor;
    return _impl->_pointColor;
}

QColor ProfileItem::lineColor(int i) const
{
    if (_impl->hasPinnedPoint())
        return _impl->_lineColor;
    // Asked before the intersection test, so a selected line that also crosses another shows as
    // selected.
    if (_impl->isLineSelected(i))
        return _impl->_selectedLineColor;
    if (_impl->_polygon.intersectingLineIndexes().contains(i))
        return _impl->_intersectingLineColor;
    return _impl->_lineColor;
}

QColor ProfileItem::guideLineColor(int i, bool isLine) const
{
    if (_impl->hasPinnedPoint())
        return _impl->_lineGuideColor;
    // The index counts lines or points depending on isLine, so each kind is compared with its own
    // selection.
    if ((isLine && _impl->isLineSelected(i)) || (!isLine && _impl->isPointSelected(i)))
        return _impl->_selectedGuideColor;
    if (isLine)
        return _impl->_lineGuideColor;
    return _impl->_polygon.at(i).arcMember ? _impl->_arcGuideColor : _impl->_bendGuideColor;
}

QColor ProfileItem::guidePointColor(int i) const
{
    if (_impl->hasPinnedPoint())
        return _impl->_guidePointColor;
    return _impl->isPointSelected(i) ? _impl->_selectedGuideColor : _impl->_guidePointColor;
}

QColor ProfileItem::angleColor(int i) const
{
    if (_impl->hasPinnedPoint())
        return Style::COLOR_DISCOLORED_BACKGROUND;
    return _impl->isPointSelected(i) ? _impl->_selectedGuideColor : _impl->_bendGuideColor;
}

// --- painting ------------------------------------------------------------

void ProfileItem::drawAngles(QPainter *painter)
{
    if (!_impl->_labellingEnabled)
        return;
    const profile::ProfilePolygon &polygon = _impl->_polygon;
    painter->save();
    painter->setPen(Qt::NoPen);
    // The first and last points have just one line and so no angle.
    for (int i = 1; i < polygon.size() - 1; ++i) {
        const profile::PointInfo info = polygon.at(i);
        // The same points are passed over in splitPolygonIntoLines, which keeps labels off the
        // pies; both choices must stay in step.
        if (info.arcMember || info.openingHem || info.closingHem)
            continue;
        QLineF a = polygon.lineSegment(i - 1);
        // Reversed so that both lines start at the bend and the angle between them is measured
        // there.
        a = QLineF(a.p2(), a.p1());
        const QLineF b = polygon.lineSegment(i);
        if (!ProfileItemImpl::isUsable(a) || !ProfileItemImpl::isUsable(b))
            continue;
        const double start = a.angle();
        double span = a.angleTo(b);
        // angleTo answers from 0 to 360; a span of 270 becomes -90, so the pie fills the smaller
        // side.
        if (span > 180.0)
            span -= 360.0;
        painter->setBrush(angleColor(i));
        const double r = ProfileItemImpl::_angleRadius;
        // drawPie counts in sixteenths of a degree: a span of 90 is passed as 1440.
        painter->drawPie(QRectF(info.position.x() - r, info.position.y() - r, 2 * r, 2 * r), int(16 * start),
                         int(16 * span));
    }
    painter->restore();
}

void ProfileItem::drawGuideLines(QPainter *painter)
{
    if (!_impl->_labellingEnabled)
        return;
    painter->save();
    const double m22 = std::abs(painter->transform().m22());
    // Dividing by the vertical scale keeps guides equally thick on screen at every zoom; a scale
    // of zero counts as 1.
    const double width = ProfileItemImpl::_guideThickness / (m22 > 0.0 ? m22 : 1.0);
    for (auto it = _impl->_pointLabels.cbegin(); it != _impl->_pointLabels.cend(); ++it) {
        painter->setPen(QPen(guideLineColor(it.key(), false), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        // Placement stored the guide in data slot 0 of the label; the map's key is the index of
        // the point it belongs to.
        painter->drawLine(it.value()->data(0).toLineF());
    }
    for (auto it = _impl->_lineLabels.cbegin(); it != _impl->_lineLabels.cend(); ++it) {
        painter->setPen(QPen(guideLineColor(it.key(), true), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->drawLine(it.value()->data(0).toLineF());
    }
    painter->restore();
}

void ProfileItem::drawProfileLines(QPainter *painter)
{
    const profile::ProfilePolygon &polygon = _impl->_polygon;
    painter->save();
    for (int i = 0; i < polygon.size() - 1; ++i) {
        const QLineF line = polygon.lineSegment(i);
        if (!ProfileItemImpl::isUsable(line))
            continue;
        painter->setPen(
            QPen(lineColor(i), _impl->_displayThickness, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->drawLine(line);
    }
    painter->restore();
}

void ProfileItem::drawProfilePoints(QPainter *painter)
{
    const profile::ProfilePolygon &polygon = _impl->_polygon;
    painter->save();
    painter->setPen(Qt::NoPen);
    // Half the line width, so the discs fill the joints without standing out from the lines.
    const double r = _impl->_displayThickness / 2.0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF p = polygon.point(i);
        if (!isFinite(p))
            continue;
        painter->setBrush(pointColor(i));
        painter->drawEllipse(p, r, r);
    }
    painter->restore();
}

// --- operations ----------------------------------------------------------

void ProfileItem::deleteProfile()
{
    // Must come before the outline changes, as the scene still needs the old bounding rectangle to
    // clear the right area.
    prepareGeometryChange();
    _impl->_polygon.clear();
    _impl->relabel(false);
    update();
    emit arcStateChanged(0);
}

void ProfileItem::setThickness(double thickness, bool showThickness)
{
    if (!std::isfinite(thickness) || thickness < 0.0)
        return;
    const double display = showThickness ? thickness : 2.0;
    // The line width is part of what subclasses draw around their points.
    if (display != _impl->_displayThickness) {
        prepareGeometryChange();
        update();
    }
    _impl->_displayThickness = display;
    _impl->_thickness = thickness;
    // convertToProfileItem reads this spacing, so a new thickness has to be set before setProfile
    // for it to shape the hem gaps.
    _impl->_hemSpacing = _impl->_displayThickness + 0.1;
    _impl->_polygon.setHemSpacing(_impl->_hemSpacing);
    _impl->_polygon.setThickness(thickness);
}

void ProfileItem::setProfile(const profile::ProfilePolygon &polygon, int originIndex)
{
    deleteProfile();
    prepareGeometryChange();
    _impl->_polygon = convertToProfileItem(polygon, originIndex);
    // The converted outline is a copy of the caller's and may carry another spacing, so the item's
    // own is set again.
    _impl->_polygon.setHemSpacing(_impl->_hemSpacing);
    _impl->relabel(false);
    emit cutLengthChanged(_impl->_polygon.cutLength());
}

int ProfileItem::size() const
{
    return _impl->_polygon.size();
}

double ProfileItem::hemSpacing() const
{
    return _impl->_hemSpacing;
}

void ProfileItem::setScale(double scale)
{
    if (std::isfinite(scale) && scale > 0.0)
        _impl->_polygon.setScale(scale);
}

void ProfileItem::removeLastPoint()
{
    profile::ProfilePolygon &polygon = _impl->_polygon;
    if (polygon.isEmpty())
        return;
    // Read before the removal, since the signals below depend on how the kind of the last point
    // changed.
    const bool removedArc = polygon.at(-1).arcMember;
    prepareGeometryChange();
    polygon.removeLastPoint();
    _impl->relabel(false);
    update();
    emit cutLengthChanged(polygon.cutLength());
    const bool lastIsArc = !polygon.isEmpty() && polygon.at(-1).arcMember;
    // Stays silent when the old and new last points are both arc members or both not; an outline
    // that became empty is reported in either case.
    if (polygon.isEmpty() || (removedArc && !lastIsArc))
        emit arcStateChanged(3);
    else if (!removedArc && lastIsArc)
        emit arcStateChanged(1);
}

void ProfileItem::switchStartAndEnd()
{
    prepareGeometryChange();
    _impl->_polygon.switchStartAndEnd();
    _impl->relabel(false);
    update();
}

bool ProfileItem::isLabellingEnabled() const
{
    return _impl->_labellingEnabled;
}

void ProfileItem::setLabelingEnabled(bool enabled)
{
    _impl->_labellingEnabled = enabled;
    // Drops the old labels either way and places point and line labels only when enabled; grid
    // labels do not depend on this switch.
    _impl->relabel(false);
}

QVector<QRectF> ProfileItem::boundingRectsCollection(const QList<QGraphicsItem *> &items) const
{
    // One rectangle per item in the order given, in this item's coordinates; without a view they
    // are null.
    QVector<QRectF> result;
    result.reserve(items.size());
    for (QGraphicsItem *item : items)
        result.append(_impl->itemBoundingRect(item));
    return result;
}

QVector<QRectF> ProfileItem::labelPlaces() const
{
    return boundingRectsCollection(_impl->labels());
}

QVector<QRectF> ProfileItem::pointLabelPlaces() const
{
    return boundingRectsCollection(_impl->_pointLabels.values());
}

QVector<QRectF> ProfileItem::lineLabelPlaces() const
{
    return boundingRectsCollection(_impl->_lineLabels.values());
}

QList<QGraphicsItem *> ProfileItem::gridLabelItems() const
{
    // The items stay owned by this item and may be deleted or reused by the next relabelling, so
    // callers should not keep them.
    return QList<QGraphicsItem *>(_impl->_gridLabels.cbegin(), _impl->_gridLabels.cend());
}

int ProfileItem::selectedPointIndexAt(const QPointF &position) const
{
    // The index is read only after the hit test has succeeded. The base private part refuses every
    // position, so without an override the answer is -1.
    return _impl->handlePointSelection(position) ? _impl->_selectedPoint : -1;
}

int ProfileItem::selectedLineIndexAt(const QPointF &position) const
{
    return _impl->handleLineSelection(position) ? _impl->_selectedLine : -1;
}

int ProfileItem::selectedPointIndex() const
{
    return _impl->_selectedPoint;
}

int ProfileItem::selectedLineIndex() const
{
    return _impl->_selectedLine;
}

bool ProfileItem::isArcSelected() const
{
    return _impl->isArcSelected();
}

// --- slots ---------------------------------------------------------------

void ProfileItem::mirror(bool horizontally)
{
    prepareGeometryChange();
    _impl->_polygon.mirror(horizontally);
    _impl->relabel(false);
    update();
    emit fitProfileInViewRequested();
    emit cutLengthChanged(_impl->_polygon.cutLength());
}

void ProfileItem::rotate(double angle)
{
    if (!std::isfinite(angle))
        return;
    prepareGeometryChange();
    // Turns about the item's origin, not about the middle of the outline.
    _impl->_polygon.rotate(angle, QPointF(0.0, 0.0));
    _impl->relabel(false);
    update();
}

void ProfileItem::translate(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    prepareGeometryChange();
    _impl->_polygon.translate(x, y);
    _impl->relabel(false);
    update();
}

double ProfileItem::alignSelectedLineToAxis()
{
    return alignLineToAxis(_impl->_selectedLine);
}

double ProfileItem::alignLineToAxis(int lineIndex)
{
    prepareGeometryChange();
    // Catches -1, the value for no selected line. The answer is then 0, though labels are still
    // rebuilt and a fit is still requested.
    const double rotation =
        lineIndex >= 0 && _impl->_polygon.isValidLineIndex(lineIndex) ? _impl->_polygon.alignLineToAxis(lineIndex) : 0.0;
    _impl->relabel(false);
    update();
    emit fitProfileInViewRequested();
    return rotation;
}

void ProfileItem::relabel()
{
    _impl->relabel(false);
    update();
}

void ProfileItem::setPointSelected(int pointIndex)
{
    if (pointIndex == _impl->_selectedPoint)
        return;
    _impl->_selectedPoint = pointIndex;
    // Point and line selection exclude each other, so setting one clears the other.
    _impl->_selectedLine = -1;
    // Label colours are fixed when the labels are created, so a new selection needs a relabelling
    // and not just a repaint. No signal is emitted here.
    relabel();
}

void ProfileItem::setLineSelected(int lineIndex)
{
    if (lineIndex == _impl->_selectedLine)
        return;
    _impl->_selectedPoint = -1;
    _impl->_selectedLine = lineIndex;
    relabel();
}

} // namespace animation
