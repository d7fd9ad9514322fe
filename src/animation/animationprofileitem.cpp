#include "animation/animationprofileitem.h"

#include "animation/animationprofileitemimpl.h"
#include "animation/paintedarea.h"
#include "animation/rastershapes.h"
#include "animation/repaintcover.h"
#include "core/calculator.h"
#include "core/pavriksettings.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace animation {

namespace {

// The preview keeps its labels (the selected line's length and angle);
// the other outlines are only drawn and need none.
profile::ProfilePolygon outlineOf(const QVector<profile::PointInfo> &points, bool labelled = false)
{
    return points.isEmpty() ? profile::ProfilePolygon() : profile::ProfilePolygon(points, false, {}, labelled);
}

AnimationProfileItemImpl::Parts partsOf(const QVector<profile::PointInfo> &leading,
                                        const QVector<profile::PointInfo> &trailing)
{
    return {outlineOf(leading), outlineOf(trailing)};
}

// The current parts of one outline by the step's state: before the bend the
// aligned leading part swivels and the bent trailing part lies still.
AnimationProfileItemImpl::Parts currentParts(bool finalState, bool jobRunning, const BendingStep &step,
                                             const QVector<profile::PointInfo> &alignedHead,
                                             const QVector<profile::PointInfo> &alignedTail,
                                             const QVector<profile::PointInfo> &bentHead,
                                             const QVector<profile::PointInfo> &bentTail)
{
    if (finalState)
        return partsOf(bentHead, bentTail);
    const bool closingHem = step.hem() == Hem::CLOSING;
    const QVector<profile::PointInfo> &leading = closingHem && jobRunning ? bentHead : alignedHead;
    const QVector<profile::PointInfo> &trailing
        = step.isHemOpeningOutsideMachine() && !jobRunning ? alignedTail : bentTail;
    return partsOf(leading, trailing);
}

void translateAll(std::initializer_list<profile::ProfilePolygon *> outlines, double dx)
{
    for (profile::ProfilePolygon *outline : outlines)
        outline->translate(dx, 0.0);
}

QPen partPen(const QColor &color, double width)
{
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

void drawSegments(QPainter *painter, const profile::ProfilePolygon &outline)
{
    const PaintedArea area(painter);
    const double halfWidth = painter->pen().widthF() / 2.0;
    for (int i = 0; i + 1 < outline.size(); ++i) {
        const QLineF segment = outline.lineSegment(i);
        if (ProfileItemImpl::isUsable(segment) && area.touches(segment, halfWidth))
            drawRoundCappedLine(painter, segment);
    }
}

// The point of a leading part about which the live angle turns it.
int pivotIndex(const profile::ProfilePolygon &part, int origin)
{
    return origin >= 0 && origin < part.size() ? origin : part.size() - 1;
}

// Adds what an outline's lines and points draw to a repaint cover.
void addOutline(RepaintCover &cover, const profile::ProfilePolygon &outline)
{
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF point = outline.point(i);
        const bool joined = i > 0 && ProfileItemImpl::isUsable(outline.point(i - 1));
        if (!ProfileItemImpl::isUsable(point))
            cover.breakRun();
        else if (joined)
            cover.addLine(outline.point(i - 1), point);
        else
            cover.addPiece({point});
    }
    cover.breakRun();
}

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

AnimationProfileItem::AnimationProfileItem(QGraphicsItem *parent)
    : ProfileItem(new AnimationProfileItemImpl, parent)
{
    setLabelingEnabled(false);
    installEventFilter(this);
}

AnimationProfileItem::~AnimationProfileItem()
{
    // The buttons are child items that Qt deletes with this item.
    impl()->_updateButtons.clear();
}

AnimationProfileItemImpl *AnimationProfileItem::impl() const
{
    return static_cast<AnimationProfileItemImpl *>(d());
}

void AnimationProfileItem::setProfile(const profile::ProfilePolygon &polygon, const BendingStep &step,
                                      bool finalState, bool jobRunning, bool pluggable)
{
    prepareGeometryChange();
    AnimationProfileItemImpl *p = impl();
    p->_lengthStep = PavrikSettings().snapLength();
    p->_givenProfile = polygon;
    if (step.pointIndexDirection() == PointIndexDirection::BACKWARD)
        p->_givenProfile.switchStartAndEnd();
    p->_angleReached = false;
    p->_currentAngle = 0.0;
    p->_shift = 0.0;
    p->_step = step;
    p->_jobRunning = jobRunning;
    p->_pluggable = pluggable;

    const BendingStep::Profiles o = step.profiles();
    const double scale = p->_polygon.scale();
    p->_polygon = finalState ? profile::ProfilePolygon() : outlineOf(o.bentFirst, true);
    p->_polygon.setScale(scale);
    p->_polygon.setHemSpacing(p->_hemSpacing);
    p->_mainParts = currentParts(finalState, jobRunning, step, o.alignedFirstHead, o.alignedFirstTail,
                                 o.bentFirstHead, o.bentFirstTail);
    p->_backsideParts = currentParts(finalState, jobRunning, step, o.alignedSecondHead, o.alignedSecondTail,
                                     o.bentSecondHead, o.bentSecondTail);
    p->_precutParts = currentParts(finalState, jobRunning, step, o.alignedFirstPrecutHead,
                                   o.alignedFirstPrecutTail, o.bentFirstPrecutHead, o.bentFirstPrecutTail);
    p->_precutBacksideParts
        = currentParts(finalState, jobRunning, step, o.alignedSecondPrecutHead, o.alignedSecondPrecutTail,
                       o.bentSecondPrecutHead, o.bentSecondPrecutTail);
    p->_precutPreview = finalState ? profile::ProfilePolygon() : outlineOf(o.bentFirstPrecut);
    p->_backsidePreview = finalState ? profile::ProfilePolygon() : outlineOf(o.bentSecond);
    p->_precutBacksidePreview = finalState ? profile::ProfilePolygon() : outlineOf(o.bentSecondPrecut);
    // A selection that no longer fits the new preview is dropped.
    if (p->_selectedLine >= p->_polygon.size() - 1) {
        p->_selectedLine = -1;
        p->_selectedPoint = -1;
    }

    if (step.isHemOpeningOutsideMachine())
        shiftProfile(step.backgaugeRetreat() + step.backgaugeCorrection() + step.backgaugeDistanceEnd().right());
    else if (step.hem() == Hem::CLOSING)
        shiftProfile(step.backgaugeRetreat() + step.backgaugeCorrection());
    p->relabel(false);
    update();
}

QRectF AnimationProfileItem::boundingRect() const
{
    const AnimationProfileItemImpl *p = impl();
    // Qt asks for the bounds many times a paint: the points' extent is
    // gathered without building anything.
    double left = std::numeric_limits<double>::infinity();
    double top = left;
    double right = -left;
    double bottom = -left;
    const auto add = [&](const QPointF &point) {
        if (!ProfileItemImpl::isUsable(point))
            return;
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    };
    for (const profile::ProfilePolygon *outline : p->outlines()) {
        for (const profile::PointInfo &info : outline->pointInfos())
            add(info.position);
    }
    // Guide lines run from the outline to their labels.
    for (const QMap<int, QGraphicsItem *> *labels : {&p->_pointLabels, &p->_lineLabels}) {
        for (QGraphicsItem *label : *labels) {
            const QLineF guide = label->data(0).toLineF();
            add(guide.p1());
            add(guide.p2());
        }
    }
    // While a job runs the live angle turns each leading part about the
    // item's origin; the bounds hold every angle, so that a turn repaints
    // only the lines that move.
    if (p->_jobRunning) {
        const int origin = p->_step.profiles().originIndex;
        for (const profile::ProfilePolygon *part : p->leadingParts()) {
            if (part->isEmpty())
                continue;
            const QPointF pivot = part->point(pivotIndex(*part, origin));
            double reach = 0.0;
            for (const profile::PointInfo &info : part->pointInfos()) {
                if (ProfileItemImpl::isUsable(info.position) && ProfileItemImpl::isUsable(pivot))
                    reach = std::max(reach, QLineF(pivot, info.position).length());
            }
            add(QPointF(-reach, -reach));
            add(QPointF(reach, reach));
        }
    }
    // The base adds the labels' places (and a grid, which this item never
    // asks for); without labels, as while a job runs, it adds nothing.
    const bool labelled = !p->_pointLabels.isEmpty() || !p->_lineLabels.isEmpty() || p->_gridRequested;
    if (left > right)
        return ProfileItem::boundingRect();
    // Lines and points reach half the line width beyond their points.
    const double w = p->_displayThickness / 2.0;
    const QRectF drawn(QPointF(left - w, top - w), QPointF(right + w, bottom + w));
    return labelled ? drawn | ProfileItem::boundingRect() : drawn;
}

profile::ProfilePolygon AnimationProfileItem::profile() const
{
    const AnimationProfileItemImpl *p = impl();
    profile::ProfilePolygon copy = p->_givenProfile;
    QPointF offset;
    for (int i = 0; i < copy.size(); ++i) {
        if (copy.at(i).closingHem && i > 0) {
            QLineF gap = p->_givenProfile.lineSegment(i - 1);
            if (gap.length() > 0.0) {
                gap.setLength(gap.length() - (0.1 + p->_thickness));
                offset += gap.p1() - gap.p2();
            }
        }
        copy.setPoint(i, p->_givenProfile.point(i) + offset);
    }
    if (p->_step.pointIndexDirection() == PointIndexDirection::BACKWARD)
        copy.switchStartAndEnd();
    return copy;
}

void AnimationProfileItem::drawParts(QPainter *painter, const profile::ProfilePolygon &leading,
                                     const profile::ProfilePolygon &trailing, const QColor &color)
{
    painter->setPen(partPen(color, impl()->_displayThickness));
    drawSegments(painter, leading);
    if (!trailing.isEmpty())
        drawSegments(painter, trailing);
}

void AnimationProfileItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    drawPrecutBacksidePreview(painter);
    drawPrecutBackside(painter);
    drawBacksidePreview(painter);
    drawBackside(painter);
    drawPrecutPreview(painter);
    drawPreview(painter);
    drawGuideLines(painter);
    drawPrecut(painter);
    drawProfileLines(painter);
    drawProfilePoints(painter);
    painter->restore();
}

void AnimationProfileItem::drawPrecutBacksidePreview(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_precutBacksidePreview.isEmpty() || !p->_precutVisible || !p->_backsideVisible)
        return;
    painter->setPen(partPen(withAlpha(Style::COLOR_OFFSET_LIGHT, 50), p->_displayThickness));
    drawSegments(painter, p->_precutBacksidePreview);
}

void AnimationProfileItem::drawPrecutBackside(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_precutBacksideParts.leading.isEmpty() || !p->_precutVisible || !p->_backsideVisible)
        return;
    drawParts(painter, p->_precutBacksideParts.leading, p->_precutBacksideParts.trailing,
              withAlpha(Style::COLOR_OFFSET_LIGHT, 100));
}

void AnimationProfileItem::drawBacksidePreview(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_backsidePreview.isEmpty() || !p->_backsideVisible)
        return;
    painter->setPen(partPen(Style::GREEN_7, p->_displayThickness));
    drawSegments(painter, p->_backsidePreview);
}

void AnimationProfileItem::drawBackside(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_backsideParts.leading.isEmpty() || !p->_backsideVisible)
        return;
    drawParts(painter, p->_backsideParts.leading, p->_backsideParts.trailing, Style::GREY_11);
}

void AnimationProfileItem::drawPrecutPreview(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_precutPreview.isEmpty() || !p->_precutVisible)
        return;
    painter->setPen(partPen(withAlpha(Style::COLOR_OFFSET_LIGHT, 150), p->_displayThickness));
    drawSegments(painter, p->_precutPreview);
}

void AnimationProfileItem::drawPreview(QPainter *painter)
{
    if (impl()->_polygon.isEmpty())
        return;
    drawPreviewLines(painter);
    drawPreviewPoints(painter);
}

void AnimationProfileItem::drawPreviewLines(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    const PaintedArea area(painter);
    for (int i = 0; i + 1 < p->_polygon.size(); ++i) {
        const QLineF segment = p->_polygon.lineSegment(i);
        if (!ProfileItemImpl::isUsable(segment) || !area.touches(segment, p->_displayThickness / 2.0))
            continue;
        painter->setPen(partPen(previewLineColor(i), p->_displayThickness));
        drawRoundCappedLine(painter, segment);
    }
}

void AnimationProfileItem::drawPreviewPoints(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    const double r = p->_displayThickness / 2.0;
    const PaintedArea area(painter);
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < p->_polygon.size(); ++i) {
        const QPointF c = p->_polygon.point(i);
        if (!ProfileItemImpl::isUsable(c) || !area.touches(QLineF(c, c), r))
            continue;
        painter->setBrush(previewPointColor(i));
        painter->drawEllipse(c, r, r);
    }
}

void AnimationProfileItem::drawPrecut(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    if (p->_precutParts.leading.isEmpty() || !p->_precutVisible)
        return;
    drawParts(painter, p->_precutParts.leading, p->_precutParts.trailing, Style::COLOR_OFFSET_LIGHT);
}

void AnimationProfileItem::drawProfileLines(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    drawParts(painter, p->_mainParts.leading, p->_mainParts.trailing, lineColor(0));
}

void AnimationProfileItem::drawProfilePoints(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    const double r = p->_displayThickness / 2.0;
    const PaintedArea area(painter);
    painter->setPen(Qt::NoPen);
    for (const profile::ProfilePolygon *part : {&p->_mainParts.leading, &p->_mainParts.trailing}) {
        for (int i = 0; i < part->size(); ++i) {
            const QPointF c = part->point(i);
            if (!ProfileItemImpl::isUsable(c) || !area.touches(QLineF(c, c), r))
                continue;
            painter->setBrush(pointColor(i));
            painter->drawEllipse(c, r, r);
        }
    }
}

void AnimationProfileItem::drawGuideLines(QPainter *painter)
{
    const AnimationProfileItemImpl *p = impl();
    const double m22 = std::abs(painter->transform().m22());
    const double width = m22 > 0.0 ? 2.0 / m22 : 2.0;
    const auto drawGuide = [&](const QMap<int, QGraphicsItem *> &labels, int index, bool isLine) {
        QGraphicsItem *label = labels.value(index);
        if (!label)
            return;
        const QLineF guide = label->data(0).toLineF();
        if (!ProfileItemImpl::isUsable(guide))
            return;
        painter->setPen(QPen(QBrush(guideLineColor(index, isLine)), width));
        painter->drawLine(guide);
    };
    drawGuide(p->_pointLabels, p->_selectedPoint, false);
    drawGuide(p->_lineLabels, p->_selectedLine, true);
}

QColor AnimationProfileItem::pointColor(int) const
{
    return impl()->_pointColor;
}

QColor AnimationProfileItem::lineColor(int) const
{
    return impl()->_lineColor;
}

QColor AnimationProfileItem::previewPointColor(int index) const
{
    const AnimationProfileItemImpl *p = impl();
    if (p->isPointSelected(index))
        return p->isArcSelected() ? p->_selectedArcPointColor : p->_selectedPointColor;
    return p->_previewPointColor;
}

QColor AnimationProfileItem::previewLineColor(int index) const
{
    const AnimationProfileItemImpl *p = impl();
    return p->isLineSelected(index) ? p->_selectedLineColor : p->_previewLineColor;
}

bool AnimationProfileItem::isSelected() const
{
    return impl()->_selectedLine >= 0;
}

bool AnimationProfileItem::backsideProfileVisible() const
{
    return impl()->_backsideVisible;
}

bool AnimationProfileItem::handleMouseReleaseEvent(const QPointF &position)
{
    prepareGeometryChange();
    if (!impl()->handleLineSelection(position))
        return false;
    update();
    return true;
}

bool AnimationProfileItem::handleButtonSelection(const QPointF &position) const
{
    AnimationProfileItemImpl *p = impl();
    if (p->_jobRunning || p->_selectedLine < 0)
        return false;
    QRectF all;
    bool found = false;
    UpdateButton hit = UpdateButton::LENGTH_PLUS;
    for (auto it = p->_updateButtons.cbegin(); it != p->_updateButtons.cend(); ++it) {
        const QRectF rect = p->buttonRect(it.value());
        all = all.united(rect);
        if (!found && rect.contains(position)) {
            found = true;
            hit = it.key();
        }
    }
    if (!found) {
        if (all.contains(position))
            return true;
        p->clearLabels();
        return false;
    }
    auto *self = const_cast<AnimationProfileItem *>(this);
    const int line = p->_selectedLine;
    switch (hit) {
    case UpdateButton::LENGTH_PLUS:
    case UpdateButton::LENGTH_MINUS: {
        const double step = hit == UpdateButton::LENGTH_PLUS ? p->_lengthStep : -p->_lengthStep;
        emit self->lineLengthChangeRequested(line, p->_polygon.lineLength(line) + step);
        return true;
    }
    case UpdateButton::ANGLE_PLUS:
    case UpdateButton::ANGLE_MINUS: {
        if (!p->_angleButtonsEnabled)
            return true;
        double step = hit == UpdateButton::ANGLE_PLUS ? p->_angleStep : -p->_angleStep;
        if (p->_step.isHemOpeningOutsideMachine())
            step = -step;
        const int point = p->_selectedPoint;
        const double magnitude = std::abs(p->_polygon.segmentAngle(point) + step);
        if (!p->validAngle(magnitude))
            return false;
        const double given = p->_givenProfile.isValidPointIndex(point) ? p->_givenProfile.segmentAngle(point) : 1.0;
        emit self->segmentAngleChangeRequested(point, given < 0.0 ? -magnitude : magnitude);
        return true;
    }
    }
    return false;
}

QPolygonF AnimationProfileItem::mainLeadingPart() const
{
    return impl()->_mainParts.leading.asPolygon();
}

QPolygonF AnimationProfileItem::mainTrailingPart() const
{
    return impl()->_mainParts.trailing.asPolygon();
}

QPolygonF AnimationProfileItem::previewOutline() const
{
    return impl()->_polygon.asPolygon();
}

QList<UpdateButton> AnimationProfileItem::shownButtons() const
{
    return impl()->_updateButtons.keys();
}

QPointF AnimationProfileItem::buttonCentre(UpdateButton button) const
{
    QGraphicsItem *item = impl()->_updateButtons.value(button);
    return item ? mapToScene(impl()->buttonRect(item).center()) : QPointF();
}

void AnimationProfileItem::rotateTo(double angle)
{
    if (qFuzzyIsNull(angle))
        return;
    AnimationProfileItemImpl *p = impl();
    const double end = p->_step.bendingAngleEnd();
    p->_angleReached = p->_angleReached || utils::Calculator::fuzzyCompare(angle, end) || angle > end;
    double change = 0.0;
    if (p->_angleReached && angle < end) {
        if (qFuzzyCompare(p->_currentAngle, end))
            return;
        change = end - p->_currentAngle;
        p->_currentAngle = end;
    } else {
        change = angle - p->_currentAngle;
        p->_currentAngle = angle;
    }
    const int origin = p->_step.profiles().originIndex;
    const QList<profile::ProfilePolygon *> parts = p->leadingParts();
    bool pivotsAtOrigin = true;
    for (const profile::ProfilePolygon *part : parts)
        pivotsAtOrigin = pivotsAtOrigin && (part->isEmpty() || part->point(pivotIndex(*part, origin)) == QPointF());
    if (change == 0.0 && pivotsAtOrigin)
        return;
    // While a job runs the bounds already hold every angle of the leading
    // parts (boundingRect), so only the lines that move are repainted.
    const bool inPlace = p->_jobRunning && pivotsAtOrigin && scene();
    // Lines and points reach half the line width beyond their points.
    RepaintCover cover(this, p->_displayThickness / 2.0);
    if (inPlace) {
        for (const profile::ProfilePolygon *part : p->drawnLeadingParts())
            addOutline(cover, *part);
    } else {
        prepareGeometryChange();
    }
    for (profile::ProfilePolygon *part : parts) {
        if (part->isEmpty())
            continue;
        const QPointF pivot = part->point(pivotIndex(*part, origin));
        const QTransform turn = QTransform().rotate(change).translate(-pivot.x(), -pivot.y());
        for (int i = 0; i < part->size(); ++i)
            part->setPoint(i, turn.map(part->point(i)));
    }
    if (!inPlace) {
        update();
        return;
    }
    for (const profile::ProfilePolygon *part : p->drawnLeadingParts())
        addOutline(cover, *part);
    cover.repaint(this);
}

void AnimationProfileItem::deselect()
{
    prepareGeometryChange();
    AnimationProfileItemImpl *p = impl();
    p->_selectedLine = -1;
    p->_selectedPoint = -1;
    p->clearLabels();
    update();
}

void AnimationProfileItem::shiftProfile(const double &offset)
{
    prepareGeometryChange();
    AnimationProfileItemImpl *p = impl();
    p->_selectedLine = -1;
    p->_selectedPoint = -1;
    const BendingStep::Profiles o = p->_step.profiles();
    const double x0 = o.originIndex >= 0 && o.originIndex < o.bentFirst.size()
                          ? o.bentFirst.at(o.originIndex).position.x()
                          : 0.0;
    const double dx = offset - x0 - p->_shift;
    translateAll({&p->_polygon, &p->_precutPreview, &p->_backsidePreview, &p->_precutBacksidePreview,
                  &p->_mainParts.leading, &p->_mainParts.trailing, &p->_backsideParts.leading,
                  &p->_backsideParts.trailing, &p->_precutParts.leading, &p->_precutParts.trailing,
                  &p->_precutBacksideParts.leading, &p->_precutBacksideParts.trailing},
                 dx);
    p->_shift = offset - x0;
    update();
}

void AnimationProfileItem::setBacksideProfileVisible(bool visible)
{
    prepareGeometryChange();
    if (impl()->_backsideVisible == visible)
        return;
    impl()->_backsideVisible = visible;
    update();
}

void AnimationProfileItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void AnimationProfileItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (impl()->_step.hem() == Hem::CLOSING) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton && handleMouseReleaseEvent(event->pos())) {
        event->accept();
        return;
    }
    deselect();
    ProfileItem::mouseReleaseEvent(event);
}

bool AnimationProfileItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != this || event->type() != QEvent::GraphicsSceneMouseRelease)
        return ProfileItem::eventFilter(watched, event);
    const auto *release = static_cast<QGraphicsSceneMouseEvent *>(event);
    return handleButtonSelection(mapFromScene(release->scenePos()));
}

} // namespace animation
