#include "animation/measureprofileitem.h"

#include "animation/measureprofileitemimpl.h"

#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace animation {

namespace {

// Whether a hem is opened for plugging, by plug side, plugged flag and the
// sign of the hem direction.
bool openedForPlugging(PlugSide side, bool plugged, int hemDirection)
{
    const bool negative = hemDirection < 0;
    if (side == PlugSide::FIRST)
        return plugged == negative;
    if (side == PlugSide::SECOND)
        return plugged != negative;
    return false;
}

// The hem gap's length set with the fixed point of the rule: the second
// point keeps its place right after the first line, the first point right
// before the last line, else both sides move.
void setGap(profile::ProfilePolygon &polygon, int closing, double length)
{
    int pinned = -1;
    if (closing == 2)
        pinned = closing;
    else if (closing == polygon.size() - 2)
        pinned = closing - 1;
    polygon.updateLineLength(closing - 1, length, pinned);
}

} // namespace

MeasureProfileItem::MeasureProfileItem(QGraphicsItem *parent)
    : ProfileItem(new MeasureProfileItemImpl, parent)
{
}

MeasureProfileItem::~MeasureProfileItem()
{
    impl()->_measureLabels.clear();
    impl()->_updateLabels.clear();
}

MeasureProfileItemImpl *MeasureProfileItem::impl() const
{
    return static_cast<MeasureProfileItemImpl *>(d());
}

profile::ProfilePolygon MeasureProfileItem::convertToProfileItem(const ProfilePartData &part, int originIndex) const
{
    if (part.polygon.isEmpty())
        return part.polygon;
    profile::ProfilePolygon copy = part.polygon;
    const MeasureProfileItemImpl *d = impl();
    const double opened = 2 * d->_displayThickness + d->_hemSpacing + 2 * d->_plugSpacing;
    for (int i = 1; i < copy.size(); ++i) {
        const profile::PointInfo info = copy.at(i);
        if (!info.closingHem)
            continue;
        setGap(copy, i, openedForPlugging(part.plugSide, part.plugged, info.hemDirection) ? opened : d->_hemSpacing);
    }
    correctOriginShift(originIndex, part.polygon, copy);
    return copy;
}

profile::ProfilePolygon MeasureProfileItem::convertFromProfileItem() const
{
    profile::ProfilePolygon copy = impl()->_polygon;
    for (int i = 1; i < copy.size(); ++i) {
        if (copy.at(i).closingHem)
            setGap(copy, i, impl()->_hemSpacing);
    }
    return copy;
}

profile::ProfilePolygon MeasureProfileItem::profile() const
{
    return convertFromProfileItem();
}

void MeasureProfileItem::setProfile(const ProfileData &data, int originIndex)
{
    MeasureProfileItemImpl *d = impl();
    prepareGeometryChange();
    d->_snapOffset = QPointF();
    d->_schematicPointSet = data.schematicPointSet;
    d->_polygon = convertToProfileItem(data.ownPart, originIndex);
    d->_polygon.setHemSpacing(d->_hemSpacing);
    d->_backsideOutline = convertToProfileItem(data.backsidePart, originIndex).asPolygon();
    d->_otherPieceOutline = convertToProfileItem(data.otherPiecePart, originIndex).asPolygon();
    d->relabel(true);
    update();
    emit cutLengthChanged(d->_polygon.cutLength());
}

void MeasureProfileItem::setProfile(const profile::ProfilePolygon &polygon)
{
    ProfileData data;
    data.ownPart.polygon = polygon;
    data.backsidePart.polygon = polygon;
    setProfile(data, -1);
}

QRectF MeasureProfileItem::boundingRect() const
{
    const MeasureProfileItemImpl *d = impl();
    QRectF rect = ProfileItem::boundingRect();
    if (d->_backsideVisible)
        rect = rect.united(d->_backsideOutline.boundingRect());
    if (d->_otherPieceVisible)
        rect = rect.united(d->_otherPieceOutline.boundingRect());
    for (QGraphicsItem *label : d->_measureLabels)
        rect = rect.united(d->itemBoundingRect(label));
    for (QGraphicsItem *label : d->_gridLabels)
        rect = rect.united(d->itemBoundingRect(label));
    return rect;
}

QColor MeasureProfileItem::lineColor(int i) const
{
    const MeasureProfileItemImpl *d = impl();
    if (d->hasPinnedPoint())
        return d->_lineColor;
    if (d->isLineSelected(i))
        return d->_selectedLineColor;
    if (d->_polygon.intersectingLineIndexes().contains(i))
        return d->_intersectingLineColor;
    if (d->_schematicPointSet == 0)
        return Style::ORANGE_2;
    if (d->_schematicPointSet == 1)
        return Style::GREEN_10;
    return d->_lineColor;
}

void MeasureProfileItem::drawGuideLines(QPainter *painter)
{
    const MeasureProfileItemImpl *d = impl();
    if (!d->_labellingEnabled)
        return;
    painter->save();
    const double m22 = std::abs(painter->transform().m22());
    const double width = 2.0 / (m22 > 0.0 ? m22 : 1.0);
    for (auto it = d->_updateLabels.cbegin(); it != d->_updateLabels.cend(); ++it) {
        painter->setPen(QPen(guideLineColor(it.key(), true), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->drawLine(it.value()->data(0).toLineF());
    }
    painter->restore();
    ProfileItem::drawGuideLines(painter);
}

void MeasureProfileItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    MeasureProfileItemImpl *d = impl();
    d->drawGrid(painter);
    const auto outline = [painter, d](const QPolygonF &points, const QColor &color) {
        painter->save();
        painter->setPen(QPen(color, d->_displayThickness, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        for (int i = 0; i + 1 < points.size(); ++i)
            painter->drawLine(points.at(i), points.at(i + 1));
        painter->restore();
    };
    if (d->_backsideVisible)
        outline(d->_backsideOutline, Style::GREY_2);
    if (d->_otherPieceVisible) {
        const QColor color = d->_schematicPointSet == 0    ? Style::GREEN_10
                             : d->_schematicPointSet == -1 ? Style::BLUE_13
                                                           : Style::ORANGE_2;
        outline(d->_otherPieceOutline, color);
    }
    ProfileItem::paint(painter, option, widget);
    const profile::ProfilePolygon real = profile();
    const int pinned = d->pinnedPoint();
    if (pinned >= 0 && real.isValidPointIndex(pinned)) {
        painter->save();
        painter->setPen(
            QPen(Style::BLACK, 0.5 * d->_displayThickness, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->setBrush(Style::COLOR_POINT_PINNED);
        const double r = 2 * d->_displayThickness;
        painter->drawEllipse(real.point(pinned), r, r);
        painter->restore();
    }
    d->drawMeasure(painter);
}

bool MeasureProfileItem::sceneEvent(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::GraphicsSceneMousePress && type != QEvent::GraphicsSceneMouseRelease
        && type != QEvent::GraphicsSceneMouseMove)
        return ProfileItem::sceneEvent(event);
    auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
    if (type != QEvent::GraphicsSceneMouseMove && mouse->button() != Qt::LeftButton)
        return ProfileItem::sceneEvent(event);
    MeasureProfileItemImpl *d = impl();
    d->_snapOffset = QPointF();
    const QPointF position = mouse->pos();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();

    if (type == QEvent::GraphicsSceneMousePress) {
        mouse->accept();
        const bool repeated = now - _lastPressTime < c_repeatedPressTime;
        _lastPressTime = now;
        if (repeated)
            return true;
        if (_measuringEnabled && d->handleMeasureLabelSelection(position)) {
            emit selectionChanged();
            relabel();
            return true;
        }
        const bool picked = d->handlePointSelection(position, true, true, true) || d->handleLineSelection(position);
        if (!picked) {
            d->deselectMeasure();
            update();
        } else if (_measuringEnabled) {
            d->setFirstMeasureIndex();
            emit enableMeasureMenu(d->measureValue() > 0.0 && !d->_updatableIndexes.isEmpty());
        }
        _released = false;
        _pressPosition = position;
        return true;
    }

    if (type == QEvent::GraphicsSceneMouseMove) {
        if (!_measuringEnabled || _released
            || std::abs(_pressPosition.x()) + std::abs(_pressPosition.y()) >= 10000.0)
            return false;
        mouse->accept();
        if (QLineF(_pressPosition, position).length() > c_dragThreshold) {
            emit noMeasureItemSelected();
            prepareGeometryChange();
            d->handleMeasurement(position);
        }
        update();
        return true;
    }

    mouse->accept();
    _lastPressTime = now;
    _released = true;
    const bool picked = d->handlePointSelection(position) || d->handleLineSelection(position);
    if (!picked && !d->_measureLabels.isEmpty() && d->_selectedMeasureIndex < 0)
        d->deselectMeasure();
    if (d->isArcSelected()) {
        const int reference = d->_selectedLine >= 0 ? d->_selectedLine + 1 : d->_selectedPoint;
        if (reference >= 0)
            d->_selectedPoint = d->_polygon.arcStartPointIndex(reference);
    }
    if (d->_selectedMeasureIndex < 0) {
        prepareGeometryChange();
        d->relabel(false);
        update();
        emit selectionChanged();
    }
    return true;
}

bool MeasureProfileItem::measureVisible() const
{
    return !impl()->_measureLabels.isEmpty();
}

double MeasureProfileItem::measureValue() const
{
    return impl()->measureValue();
}

MeasureType MeasureProfileItem::measureType() const
{
    return impl()->_measureType;
}

int MeasureProfileItem::measureSelectedIndex() const
{
    return impl()->_selectedMeasureIndex;
}

QVector<int> MeasureProfileItem::measureUpdatableIndexes() const
{
    return impl()->_updatableIndexes;
}

QPair<int, int> MeasureProfileItem::measureSelection() const
{
    return impl()->measureSelection();
}

double MeasureProfileItem::segmentAngle(int pointIndex) const
{
    return impl()->_polygon.segmentAngle(pointIndex);
}

bool MeasureProfileItem::gridLinesEnabled() const
{
    return impl()->_gridRequested;
}

QVector<QRectF> MeasureProfileItem::updateLabelPlaces() const
{
    return boundingRectsCollection(impl()->_updateLabels.values());
}

QList<QGraphicsItem *> MeasureProfileItem::measureLabelItems() const
{
    return QList<QGraphicsItem *>(impl()->_measureLabels.cbegin(), impl()->_measureLabels.cend());
}

QStringList MeasureProfileItem::measureTexts() const
{
    QStringList texts;
    for (QGraphicsItem *label : impl()->_measureLabels) {
        for (QGraphicsItem *child : label->childItems()) {
            if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(child))
                texts << text->text();
        }
    }
    return texts;
}

void MeasureProfileItem::updateAndNotify()
{
    MeasureProfileItemImpl *d = impl();
    emit polygonBoundingRectChanged(d->_polygon.asPolygon().boundingRect());
    d->_profileUpdated = true;
    prepareGeometryChange();
    d->relabel(false);
    update();
    emit cutLengthChanged(d->_polygon.cutLength());
    emit fitProfileInViewRequested();
}

void MeasureProfileItem::translate(double x, double y, bool snapToPoints)
{
    prepareGeometryChange();
    impl()->translate(x, y, snapToPoints);
    impl()->relabel(false);
    update();
}

void MeasureProfileItem::translateAlongLine(int lineIndex, double offset, bool snapToPoints)
{
    prepareGeometryChange();
    impl()->translateAlongLine(lineIndex, offset, snapToPoints);
    impl()->relabel(false);
    update();
}

void MeasureProfileItem::deselect()
{
    impl()->deselect();
    update();
}

void MeasureProfileItem::deselectMeasure()
{
    impl()->deselectMeasure();
    update();
}

void MeasureProfileItem::setMeasureSelected(MeasureType type, QPair<int, int> selection, int selectedMeasure,
                                            QVector<int> updatableIndexes)
{
    prepareGeometryChange();
    impl()->setMeasureSelected(type, selection, selectedMeasure, updatableIndexes);
    update();
}

void MeasureProfileItem::pinPoint(int pointIndex)
{
    impl()->pinPoint(pointIndex);
    relabel();
}

void MeasureProfileItem::setBacksideProfileVisible(bool visible)
{
    prepareGeometryChange();
    impl()->_backsideVisible = visible;
    update();
}

void MeasureProfileItem::setOtherPieceProfileVisible(bool visible)
{
    prepareGeometryChange();
    impl()->_otherPieceVisible = visible;
    update();
}

void MeasureProfileItem::setPlugSpacing(double spacing)
{
    if (std::isfinite(spacing) && spacing >= 0.0)
        impl()->_plugSpacing = spacing;
}

void MeasureProfileItem::setGridLinesRequested(bool gridRequested)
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

} // namespace animation
