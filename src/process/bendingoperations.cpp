#include "process/bendingoperations.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>

QPoint mirrorFactor(int instruction)
{
    switch (instruction) {
    case 1:
        return QPoint(1, -1);
    case 2:
        return QPoint(-1, 1);
    case 3:
        return QPoint(-1, -1);
    default:
        return QPoint(1, 1);
    }
}

namespace {

// QTransform::map for single points with the transformation's kind looked
// up once instead of at every point: the same sums in the same order, so the
// same results to the last bit.
class PointMap
{
public:
    explicit PointMap(const QTransform &transform)
        : _transform(transform)
        , _type(transform.type())
    {
    }

    QPointF operator()(const QPointF &p) const
    {
        const QTransform &t = _transform;
        switch (_type) {
        case QTransform::TxNone:
            return p;
        case QTransform::TxTranslate:
            return QPointF(p.x() + t.dx(), p.y() + t.dy());
        case QTransform::TxScale:
            return QPointF(t.m11() * p.x() + t.dx(), t.m22() * p.y() + t.dy());
        case QTransform::TxRotate:
        case QTransform::TxShear:
            return QPointF(t.m11() * p.x() + t.m21() * p.y() + t.dx(), t.m12() * p.x() + t.m22() * p.y() + t.dy());
        default:
            return t.map(p);
        }
    }

private:
    QTransform _transform;
    QTransform::TransformationType _type;
};

// The outline's point, or (0, 0) for an index outside it.
QPointF pointOf(const QPointF *points, int count, int index)
{
    return index >= 0 && index < count ? points[index] : QPointF();
}

// Angle from the reference to the line, folded into (-180, 180).
double foldedAngle(const QLineF &reference, const QLineF &line)
{
    const double angle = reference.angleTo(line);
    return angle >= 180.0 ? angle - 360.0 : angle;
}

} // namespace

AbstractBendingOperation::AbstractBendingOperation(const StepValues &step, double backgaugeHeight,
                                                   double clearanceAddition)
    : _bendingAngle(step.bendingAngle)
    , _pointIndexDirection(step.pointIndexDirection)
    , _bendingPoint(step.pointIndex)
    , _hemPoint(step.hemPointIndex)
    , _stepNr(step.stepNr)
    , _stampIndex(step.stampIndex)
    , _mirrorFactor(mirrorFactor(step.instruction))
    , _backgaugeHeight(backgaugeHeight)
    , _clearanceAddition(clearanceAddition)
{
}

AbstractBendingOperation::~AbstractBendingOperation() = default;

void AbstractBendingOperation::adoptResult(const AbstractBendingOperation &twin)
{
    // Everything a transform changes.
    _outline = twin._outline;
    _bendingAngle = twin._bendingAngle;
    _accumulatedPointOrder = twin._accumulatedPointOrder;
    _backgaugeDistance = twin._backgaugeDistance;
    _clearance = twin._clearance;
    _clearanceBetween = twin._clearanceBetween;
}

int AbstractBendingOperation::stepNr() const { return _stepNr; }
double AbstractBendingOperation::backgaugeDistance() const { return _backgaugeDistance; }

double AbstractBendingOperation::upperBeamClearance() const
{
    return qFuzzyIsNull(_clearance) ? 0.0 : _clearance + _clearanceAddition;
}

double AbstractBendingOperation::upperBeamClearanceBetween() const
{
    return qFuzzyIsNull(_clearanceBetween) ? 0.0 : _clearanceBetween + _clearanceAddition;
}

double AbstractBendingOperation::bendingAngle() const { return _bendingAngle; }
int AbstractBendingOperation::segmentCount() const { return 1; }
bool AbstractBendingOperation::isClosingHemBend() const { return false; }

int AbstractBendingOperation::translatedIndex(int index) const
{
    return _accumulatedPointOrder < 0 ? _outline.size() - 1 - index : index;
}

int AbstractBendingOperation::bendingPointIndex() const { return translatedIndex(_bendingPoint); }
int AbstractBendingOperation::otherHemPointIndex() const { return translatedIndex(_hemPoint); }
int AbstractBendingOperation::previousBendingPointIndex() const { return translatedIndex(_previousBendingPoint); }

int AbstractBendingOperation::levellingNeighbourPointIndex() const
{
    return bendingPointIndex() + _accumulatedPointOrder * _pointIndexDirection;
}

int AbstractBendingOperation::bendingNeighbourPointIndex() const
{
    return bendingPointIndex() - _accumulatedPointOrder * _pointIndexDirection;
}

QPointF AbstractBendingOperation::pointAt(int index) const
{
    return pointOf(_outline.constData(), _outline.size(), index);
}

void AbstractBendingOperation::moveAllPoints(const QPointF &offset)
{
    for (QPointF &point : _outline)
        point += offset;
}

void AbstractBendingOperation::movePointsBefore(int n, const QPointF &offset)
{
    const int end = std::min(n, int(_outline.size()));
    for (int i = 0; i < end; ++i)
        _outline[i] += offset;
}

void AbstractBendingOperation::movePointsAfter(int n, const QPointF &offset)
{
    for (int i = std::max(n, 0); i < _outline.size(); ++i)
        _outline[i] += offset;
}

void AbstractBendingOperation::rotatePoints(int from, int to, double angle)
{
    if (from >= to)
        return;
    const PointMap rotation(QTransform().rotate(angle));
    QPointF *points = _outline.data();
    for (int i = from; i < to; ++i)
        points[i] = rotation(points[i]);
}

void AbstractBendingOperation::bendPointsBefore(int n, double angle)
{
    if (n < 0 || n > _outline.size())
        return;
    rotatePoints(0, n, angle);
}

void AbstractBendingOperation::bendPointsAfter(int n, double angle)
{
    if (n < 0 || n > _outline.size())
        return;
    rotatePoints(n + 1, _outline.size(), angle);
}

void AbstractBendingOperation::bendPointsAroundOrigin()
{
    bendPointsBefore(bendingPointIndex(), _bendingAngle);
}

void AbstractBendingOperation::setOriginPoint(int index)
{
    moveAllPoints(-pointAt(index));
}

void AbstractBendingOperation::mirror()
{
    // Most steps neither turn nor rotate: the identity needs no copy.
    if (_mirrorFactor == QPoint(1, 1))
        return;
    QPolygonF mirrored;
    mirrored.reserve(_outline.size());
    for (const QPointF &point : qAsConst(_outline))
        mirrored.append(QPointF(point.x() * _mirrorFactor.x(), point.y() * _mirrorFactor.y()));
    if (_mirrorFactor.x() == -1)
        std::reverse(mirrored.begin(), mirrored.end());
    _outline = mirrored;
    _accumulatedPointOrder *= _mirrorFactor.x();
}

void AbstractBendingOperation::adjustClampedPlane() {}

double AbstractBendingOperation::levellingAngleTo(const QLineF &reference) const
{
    return foldedAngle(reference, QLineF(QPointF(), pointAt(levellingNeighbourPointIndex())));
}

double AbstractBendingOperation::levellingAngle() const
{
    return levellingAngleTo(QLineF(0.0, 0.0, 100.0, 0.0));
}

// QTransform::rotate gives exact values at 90, 180 and 270 degrees (and
// -90), which keeps aligned flanges exactly on the table.
void AbstractBendingOperation::rotateAll(double angle)
{
    rotatePoints(0, _outline.size(), angle);
}

void AbstractBendingOperation::alignToOrigin()
{
    mirror();
    // Moving the bending point to the origin and levelling, in one pass over
    // the outline: the levelling angle reads only the neighbour, which is
    // moved first. Each point gets the same sums as moving every point and
    // then rotating every point would give it.
    const QPointF offset = -pointAt(bendingPointIndex());
    const int neighbour = levellingNeighbourPointIndex();
    const bool hasNeighbour = neighbour >= 0 && neighbour < _outline.size();
    if (hasNeighbour)
        _outline[neighbour] += offset;
    const double angle = levellingAngle();
    const PointMap rotation(QTransform().rotate(angle));
    QPointF *points = _outline.data();
    for (int i = 0; i < _outline.size(); ++i)
        points[i] = rotation(hasNeighbour && i == neighbour ? points[i] : points[i] + offset);
    adjustClampedPlane();
}

bool AbstractBendingOperation::intersectsWithXAxis(const QPointF &p, const QPointF &q, double &x) const
{
    const double top = -_backgaugeHeight;
    if (qFuzzyCompare(p.y(), top) || qFuzzyIsNull(p.y()) || p.y() > 0.0 || (p.y() > top && p.y() < 0.0)) {
        x = p.x();
        return true;
    }
    // Above the finger: the edge counts where the outline climbs past the
    // finger's top (q is the point before p).
    const QLineF finger(0.0, top, std::max(p.x(), q.x()) + 10.0, top);
    QPointF crossing;
    if (QLineF(q, p).intersects(finger, &crossing) == QLineF::BoundedIntersection) {
        x = crossing.x();
        return true;
    }
    return false;
}

void AbstractBendingOperation::calculateBackgaugeDistance()
{
    if (_outline.isEmpty())
        return;
    _backgaugeDistance = 0.0;
    // Indices before the outline read as (0, 0) and cannot raise the distance.
    const int first = std::max(bendingPointIndex(), 0);
    const QPointF *points = _outline.constData();
    const int count = _outline.size();
    for (int i = count - 1; i >= first; --i) {
        const QPointF p = pointOf(points, count, i);
        const QPointF q = pointOf(points, count, i - 1);
        // What a point gives lies between its x and the x of the point before
        // it (up to the rounding of the crossing): a pair that stays clearly
        // short of the distance found so far cannot raise it.
        const double reach = std::max(p.x(), q.x());
        if (reach + 1e-9 * (1.0 + std::abs(p.x()) + std::abs(q.x())) < _backgaugeDistance)
            continue;
        double x = 0.0;
        if (intersectsWithXAxis(p, q, x))
            _backgaugeDistance = std::max(_backgaugeDistance, x);
    }
}

double AbstractBendingOperation::calculateUpperBeamClearanceInternal(int first, int last) const
{
    double minimum = 0.0;
    const QPointF *points = _outline.constData();
    const int count = _outline.size();
    for (int i = first; i <= last; ++i) {
        const double y = pointOf(points, count, i).y();
        if (qFuzzyIsNull(y) || y < 0.0)
            minimum = std::min(minimum, y);
    }
    return std::abs(minimum);
}

void AbstractBendingOperation::calculateUpperBeamClearance(int first, int last)
{
    if (_outline.isEmpty())
        return;
    _clearance = std::max(_clearance, calculateUpperBeamClearanceInternal(first, last));
}

void AbstractBendingOperation::calculateUpperBeamClearanceIntermediate(int first, int last)
{
    if (_outline.isEmpty())
        return;
    _clearanceBetween = calculateUpperBeamClearanceInternal(first, last);
}

AlignOperation::AlignOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition)
    : AbstractBendingOperation(step, backgaugeHeight, clearanceAddition)
{
}

QPolygonF AlignOperation::transform(const QPolygonF &input)
{
    if (input.isEmpty())
        return QPolygonF();
    _outline = input;
    alignToOrigin();
    calculateBackgaugeDistance();
    calculateUpperBeamClearance(bendingPointIndex(), _outline.size() - 1);
    const int previous = previousBendingPointIndex();
    const int current = bendingPointIndex();
    calculateUpperBeamClearanceIntermediate(std::min(previous, current), std::max(previous, current));
    return _outline;
}

BendOperation::BendOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition)
    : AbstractBendingOperation(step, backgaugeHeight, clearanceAddition)
{
}

QPolygonF BendOperation::transform(const QPolygonF &input)
{
    if (input.isEmpty())
        return QPolygonF();
    _outline = input;
    bendPointsAroundOrigin();
    calculateBackgaugeDistance();
    calculateUpperBeamClearance(bendingPointIndex(), _outline.size() - 1);
    return _outline;
}

BaseCloseHemOperation::BaseCloseHemOperation(const StepValues &step, double backgaugeHeight,
                                             double clearanceAddition)
    : AbstractBendingOperation(step, backgaugeHeight, clearanceAddition)
    , _openingSide(step.hemOpeningOutsideMachine ? -1 : 1)
    , _hemGap(step.hemGap)
{
}

bool BaseCloseHemOperation::isClosingHemBend() const { return true; }

double BaseCloseHemOperation::levellingAngle() const
{
    return levellingAngleTo(QLineF(0.0, 0.0, 100.0 * _openingSide, 0.0));
}

void BaseCloseHemOperation::calculateMachineProperties()
{
    calculateBackgaugeDistance();
    if (_openingSide == -1)
        calculateUpperBeamClearance(bendingPointIndex(), bendingPointIndex() + 1);
    else
        calculateUpperBeamClearance(bendingPointIndex() - 1, _outline.size() - 1);
}

CloseHemAlignOperation::CloseHemAlignOperation(const StepValues &step, double backgaugeHeight,
                                               double clearanceAddition)
    : BaseCloseHemOperation(step, backgaugeHeight, clearanceAddition)
{
}

QPolygonF CloseHemAlignOperation::transform(const QPolygonF &input)
{
    if (input.isEmpty())
        return QPolygonF();
    _outline = input;
    mirror();
    setOriginPoint(bendingPointIndex());
    // The clamped neighbour, passing over the hem's partner point.
    const int k = _accumulatedPointOrder * _pointIndexDirection * _openingSide;
    int n = bendingPointIndex() + k;
    if (n == otherHemPointIndex())
        n += k;
    rotateAll(foldedAngle(QLineF(0.0, 0.0, 100.0 * _openingSide, 0.0), QLineF(QPointF(), pointAt(n))));
    adjustClampedPlane();
    calculateMachineProperties();
    return _outline;
}

void CloseHemAlignOperation::adjustClampedPlane()
{
    if (_openingSide == -1)
        moveAllPoints(QPointF(20.0, 0.0));
}

CloseHemBendOperation::CloseHemBendOperation(const StepValues &step, double maximumBendingAngle,
                                             double backgaugeHeight, double clearanceAddition,
                                             double materialThickness)
    : BaseCloseHemOperation(step, backgaugeHeight, clearanceAddition)
    , _closingAngle(180.0 - maximumBendingAngle)
    , _materialThickness(materialThickness)
{
}

QPolygonF CloseHemBendOperation::transform(const QPolygonF &input)
{
    if (input.isEmpty())
        return QPolygonF();
    _outline = input;
    _bendingAngle = _closingAngle - 90.0;
    const QPointF origin = pointAt(bendingPointIndex());
    if (_openingSide == -1) {
        moveAllPoints(-origin);
        bendPointsAfter(bendingPointIndex(), -_bendingAngle);
        bendPointsAfter(otherHemPointIndex(), -90.0);
        createHemGap();
        moveAllPoints(origin);
    } else {
        bendPointsAroundOrigin();
        bendPointsBefore(otherHemPointIndex(), 90.0);
        createHemGap();
    }
    calculateMachineProperties();
    return _outline;
}

void CloseHemBendOperation::createHemGap()
{
    const QPointF offset(0.0, -(_materialThickness + _hemGap));
    const int n = std::max(bendingPointIndex(), otherHemPointIndex());
    const int s = _pointIndexDirection * _openingSide;
    const bool forward = _accumulatedPointOrder >= 0;
    if (s == -1 ? forward : !forward)
        movePointsAfter(n, offset);
    else
        movePointsBefore(n, offset);
}
