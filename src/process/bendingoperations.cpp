#include "process/bendingoperations.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// A point in two lanes: x in lane 0, y in lane 1. SSE2 rounds each lane's
// product and sum as the scalar operation does, so a map that forms the
// same products and sums in the same order gives the same bits (a value
// that is not a number stays one), at about half the instructions: most of
// a recompute's time per point is in these passes over the outline.
using Lanes = __m128d;

static_assert(sizeof(QPointF) == 2 * sizeof(double), "a point is its two coordinates");

Lanes loadPoint(const QPointF *p)
{
    return _mm_loadu_pd(reinterpret_cast<const double *>(p));
}

void storePoint(QPointF *p, Lanes v)
{
    _mm_storeu_pd(reinterpret_cast<double *>(p), v);
}

Lanes lanes(double x, double y)
{
    return _mm_set_pd(y, x);
}

// out[i] = pointAt(i) for every i, two points a turn (the loop's own
// instructions were a third of a pass). Both points are made before either
// is stored, so pointAt may read the points being written.
template<typename PointAt>
void writePoints(QPointF *out, int n, const PointAt &pointAt)
{
    int i = 0;
    for (; i + 1 < n; i += 2) {
        const Lanes a = pointAt(i);
        const Lanes b = pointAt(i + 1);
        storePoint(out + i, a);
        storePoint(out + i + 1, b);
    }
    if (i < n)
        storePoint(out + i, pointAt(i));
}
#endif

// QTransform::map of a point for each kind of transformation: the products
// and sums QTransform forms, in its order, on single points and (where the
// processor has them) on both lanes at once.
struct IdentityMap
{
    QPointF operator()(const QPointF &p) const { return p; }
#if defined(__SSE2__)
    struct OnLanes
    {
        Lanes operator()(Lanes p) const { return p; }
    };
    OnLanes onLanes() const
    {
        return {};
    }
#endif
};

struct TranslationMap
{
    double dx;
    double dy;

    QPointF operator()(const QPointF &p) const { return QPointF(p.x() + dx, p.y() + dy); }
#if defined(__SSE2__)
    struct OnLanes
    {
        Lanes shift;
        Lanes operator()(Lanes p) const { return _mm_add_pd(p, shift); }
    };
    OnLanes onLanes() const
    {
        return {lanes(dx, dy)};
    }
#endif
};

struct ScalingMap
{
    double m11;
    double m22;
    double dx;
    double dy;

    QPointF operator()(const QPointF &p) const { return QPointF(m11 * p.x() + dx, m22 * p.y() + dy); }
#if defined(__SSE2__)
    struct OnLanes
    {
        Lanes scale;
        Lanes shift;
        Lanes operator()(Lanes p) const { return _mm_add_pd(_mm_mul_pd(scale, p), shift); }
    };
    OnLanes onLanes() const
    {
        return {lanes(m11, m22), lanes(dx, dy)};
    }
#endif
};

struct RotationMap
{
    double m11;
    double m12;
    double m21;
    double m22;
    double dx;
    double dy;

    QPointF operator()(const QPointF &p) const
    {
        return QPointF(m11 * p.x() + m21 * p.y() + dx, m12 * p.x() + m22 * p.y() + dy);
    }
#if defined(__SSE2__)
    struct OnLanes
    {
        Lanes column1;
        Lanes column2;
        Lanes shift;
        Lanes operator()(Lanes p) const
        {
            const __m128i bits = _mm_castpd_si128(p);
            const Lanes x = _mm_castsi128_pd(_mm_shuffle_epi32(bits, 0x44));
            const Lanes y = _mm_castsi128_pd(_mm_shuffle_epi32(bits, 0xee));
            return _mm_add_pd(_mm_add_pd(_mm_mul_pd(column1, x), _mm_mul_pd(column2, y)), shift);
        }
    };
    OnLanes onLanes() const
    {
        return {lanes(m11, m12), lanes(m21, m22), lanes(dx, dy)};
    }
#endif
};

// Any other transformation, point by point.
struct ProjectionMap
{
    const QTransform &t;

    QPointF operator()(const QPointF &p) const { return t.map(p); }
};

// Calls body with the map of the transformation's kind: the kind is looked
// up once instead of at every point, and each loop over the outline is
// compiled for it. The same sums in the same order, so the same results to
// the last bit.
template<typename Body>
void withPointMap(const QTransform &t, Body body)
{
    switch (t.type()) {
    case QTransform::TxNone:
        body(IdentityMap());
        break;
    case QTransform::TxTranslate:
        body(TranslationMap{t.dx(), t.dy()});
        break;
    case QTransform::TxScale:
        body(ScalingMap{t.m11(), t.m22(), t.dx(), t.dy()});
        break;
    case QTransform::TxRotate:
    case QTransform::TxShear:
        body(RotationMap{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
        break;
    default:
        body(ProjectionMap{t});
        break;
    }
}

// out[i] = map(in[i]); in and out may be the same points.
template<typename Map>
void mapPoints(const QPointF *in, QPointF *out, int n, const Map &map)
{
#if defined(__SSE2__)
    if constexpr (!std::is_same_v<Map, ProjectionMap>) {
        const auto onLanes = map.onLanes();
        writePoints(out, n, [=](int i) { return onLanes(loadPoint(in + i)); });
        return;
    }
#endif
    for (int i = 0; i < n; ++i)
        out[i] = map(in[i]);
}

// Each output point i: the input point i (from the end when reversed), its
// coordinates multiplied by the factors when mirrored, moved by the offset,
// then mapped: what mirroring, moving and rotating the whole outline one
// after the other give each point.
template<typename Map>
void mirrorMoveAndMap(const QPointF *in, QPointF *out, int n, bool mirrored, bool reversed, double fx, double fy,
                      const QPointF &offset, const Map &map)
{
#if defined(__SSE2__)
    if constexpr (!std::is_same_v<Map, ProjectionMap>) {
        const auto onLanes = map.onLanes();
        const Lanes move = lanes(offset.x(), offset.y());
        const Lanes factors = lanes(fx, fy);
        if (!mirrored) {
            writePoints(out, n, [=](int i) { return onLanes(_mm_add_pd(loadPoint(in + i), move)); });
        } else if (!reversed) {
            writePoints(out, n, [=](int i) {
                return onLanes(_mm_add_pd(_mm_mul_pd(loadPoint(in + i), factors), move));
            });
        } else {
            writePoints(out, n, [=](int i) {
                return onLanes(_mm_add_pd(_mm_mul_pd(loadPoint(in + n - 1 - i), factors), move));
            });
        }
        return;
    }
#endif
    if (!mirrored) {
        for (int i = 0; i < n; ++i)
            out[i] = map(in[i] + offset);
    } else if (!reversed) {
        for (int i = 0; i < n; ++i)
            out[i] = map(QPointF(in[i].x() * fx, in[i].y() * fy) + offset);
    } else {
        for (int i = 0; i < n; ++i) {
            const QPointF &p = in[n - 1 - i];
            out[i] = map(QPointF(p.x() * fx, p.y() * fy) + offset);
        }
    }
}

// An outline of n points whose storage is not filled with zeros first: the
// caller writes every point before anything reads it.
QPolygonF unfilledOutline(int n)
{
    QTypedArrayData<QPointF> *data = QTypedArrayData<QPointF>::allocate(n);
    Q_CHECK_PTR(data);
    data->size = n;
    return QPolygonF(QVector<QPointF>(QArrayDataPointerRef<QPointF>{data}));
}

// What the back gauge's scan needs of a block of points: the largest x
// and the largest magnitude of an x (with the point before the block, lead),
// the smallest y from lowest on (of the block's points only), and whether
// every coordinate is finite. A pair of the block's points has no larger
// x than largestX, and no larger sum of magnitudes than twice
// largestMagnitudeX. A y that is not a number leaves the smallest y as it
// is, as std::min(lowest, y) does; the sign of a zero is not kept.
struct BlockExtent
{
    double largestX = 0.0;
    double largestMagnitudeX = 0.0;
    double lowest = 0.0;
    bool finite = false;
};

// The smallest y of the points from lowest on, a y that is not a number
// passed over.
double lowestY(const QPointF *points, int count, double lowest)
{
    for (int j = 0; j < count; ++j)
        lowest = std::min(lowest, points[j].y());
    return lowest;
}

BlockExtent blockExtent(const QPointF *points, int count, double lead, double lowest)
{
    BlockExtent extent;
#if defined(__SSE2__)
    // Two points at a time, each in its two lanes. The sum of every
    // coordinate is finite exactly when every coordinate is, or infinities
    // meet, which is not finite either. Only a finite block is passed over,
    // so that the extremes need not pass over a value that is not a number
    // (minpd and maxpd give it when it is their second operand); the
    // smallest y of a block that is not finite is taken again point by point.
    const double infinity = std::numeric_limits<double>::infinity();
    Lanes largest0 = lanes(lead, -infinity);
    Lanes smallest0 = lanes(lead, lowest);
    Lanes sum0 = lanes(lead, 0.0);
    Lanes largest1 = largest0;
    Lanes smallest1 = smallest0;
    Lanes sum1 = _mm_setzero_pd();
    int j = 0;
    for (; j + 1 < count; j += 2) {
        const Lanes p = loadPoint(points + j);
        const Lanes q = loadPoint(points + j + 1);
        largest0 = _mm_max_pd(largest0, p);
        largest1 = _mm_max_pd(largest1, q);
        smallest0 = _mm_min_pd(smallest0, p);
        smallest1 = _mm_min_pd(smallest1, q);
        sum0 = _mm_add_pd(sum0, p);
        sum1 = _mm_add_pd(sum1, q);
    }
    if (j < count) {
        const Lanes p = loadPoint(points + j);
        largest0 = _mm_max_pd(largest0, p);
        smallest0 = _mm_min_pd(smallest0, p);
        sum0 = _mm_add_pd(sum0, p);
    }
    double l[2];
    double s[2];
    double t[2];
    _mm_storeu_pd(l, _mm_max_pd(largest0, largest1));
    _mm_storeu_pd(s, _mm_min_pd(smallest0, smallest1));
    _mm_storeu_pd(t, _mm_add_pd(sum0, sum1));
    extent.finite = std::isfinite(t[0]) && std::isfinite(t[1]);
    if (!extent.finite) {
        extent.lowest = lowestY(points, count, lowest);
        return extent;
    }
    extent.largestX = l[0];
    extent.largestMagnitudeX = std::max(l[0], -s[0]);
    extent.lowest = s[1];
#else
    double largestX = lead;
    double smallestX = lead;
    double sum = lead;
    for (int j = 0; j < count; ++j) {
        const QPointF &p = points[j];
        largestX = std::max(largestX, p.x());
        smallestX = std::min(smallestX, p.x());
        sum += p.x() + p.y();
    }
    extent.finite = std::isfinite(sum);
    extent.lowest = lowestY(points, count, lowest);
    extent.largestX = largestX;
    extent.largestMagnitudeX = std::max(largestX, -smallestX);
#endif
    return extent;
}

// What an index outside the outline reads.
const QPointF s_noPoint;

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
    // Everything a transform changes; measurements the twin still has
    // pending are taken on this copy of the same outline when read.
    _pending = twin._pending;
    _outline = twin._outline;
    _bendingAngle = twin._bendingAngle;
    _accumulatedPointOrder = twin._accumulatedPointOrder;
    _backgaugeDistance = twin._backgaugeDistance;
    _clearance = twin._clearance;
    _clearanceBetween = twin._clearanceBetween;
}

int AbstractBendingOperation::stepNr() const { return _stepNr; }

double AbstractBendingOperation::backgaugeDistance() const
{
    settle();
    return _backgaugeDistance;
}

double AbstractBendingOperation::upperBeamClearance() const
{
    settle();
    return qFuzzyIsNull(_clearance) ? 0.0 : _clearance + _clearanceAddition;
}

double AbstractBendingOperation::upperBeamClearanceBetween() const
{
    settle();
    return qFuzzyIsNull(_clearanceBetween) ? 0.0 : _clearanceBetween + _clearanceAddition;
}

void AbstractBendingOperation::measureWhenRead(const PendingMeasurements &measurements)
{
    aboutToChange();
    _pending = measurements;
    _pending.pending = true;
}

void AbstractBendingOperation::aboutToChange()
{
    settle();
}

void AbstractBendingOperation::settle() const
{
    if (!_pending.pending)
        return;
    _pending.pending = false;
    if (_outline.isEmpty())
        return;
    // The clearance mostly runs over the points the back gauge is measured
    // on: one pass gives both.
    double clearance = 0.0;
    const bool sameRange = std::max(_pending.clearanceFrom, 0) == std::max(_pending.backgaugeFrom, 0)
        && _pending.clearanceLast >= _outline.size() - 1;
    _backgaugeDistance = backgaugeDistanceFrom(_pending.backgaugeFrom, sameRange ? &clearance : nullptr);
    if (!sameRange)
        clearance = calculateUpperBeamClearanceInternal(_pending.clearanceFrom, _pending.clearanceLast);
    _clearance = std::max(_clearance, clearance);
    if (_pending.between)
        _clearanceBetween = calculateUpperBeamClearanceInternal(_pending.betweenFrom, _pending.betweenLast);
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
    aboutToChange();
    for (QPointF &point : _outline)
        point += offset;
}

void AbstractBendingOperation::movePointsBefore(int n, const QPointF &offset)
{
    aboutToChange();
    const int end = std::min(n, int(_outline.size()));
    for (int i = 0; i < end; ++i)
        _outline[i] += offset;
}

void AbstractBendingOperation::movePointsAfter(int n, const QPointF &offset)
{
    aboutToChange();
    for (int i = std::max(n, 0); i < _outline.size(); ++i)
        _outline[i] += offset;
}

void AbstractBendingOperation::rotatePoints(int from, int to, double angle)
{
    aboutToChange();
    if (from >= to)
        return;
    QPointF *points = _outline.data();
    withPointMap(QTransform().rotate(angle), [points, from, to](const auto &rotation) {
        mapPoints(points + from, points + from, to - from, rotation);
    });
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
    aboutToChange();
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
    aboutToChange();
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
    QPointF *points = _outline.data();
    const int count = _outline.size();
    withPointMap(QTransform().rotate(angle), [=](const auto &rotation) {
        for (int i = 0; i < count; ++i)
            points[i] = rotation(hasNeighbour && i == neighbour ? points[i] : points[i] + offset);
    });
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
    aboutToChange();
    if (_outline.isEmpty())
        return;
    _backgaugeDistance = backgaugeDistanceFrom(bendingPointIndex());
}

double AbstractBendingOperation::backgaugeDistanceFrom(int from, double *clearance) const
{
    double distance = 0.0;
    // The clearance over the same points, as calculateUpperBeamClearanceInternal
    // takes it (the smallest y, from 0), while each point is at hand.
    double lowest = 0.0;
    // Indices before the outline read as (0, 0) and cannot raise the distance.
    const int first = std::max(from, 0);
    const QPointF *points = _outline.constData();
    const int count = _outline.size();
    // The pairs (point i, point i - 1) from the end, in blocks: a block
    // whose largest x, with the largest margin a pair of its points can have
    // below (twice its largest magnitude of an x, and a little more for the
    // rounding of this bound), stays short of the distance found so far
    // would have each of its pairs passed over below, so it is passed over
    // whole. A block with a point that is not finite is gone through pair by
    // pair.
    // The first block is short: the far end mostly gives the distance.
    int block = 4;
    int i = count - 1;
    while (i >= first) {
        const int low = std::max(first, i - block + 1);
        block = 32;
        const double lead = low >= 1 ? points[low - 1].x() : 0.0;
        const BlockExtent extent = blockExtent(points + low, i - low + 1, lead, lowest);
        lowest = extent.lowest;
        const double largest = extent.largestX;
        const double magnitude = extent.largestMagnitudeX;
        if (extent.finite
            && largest + 1e-9 * (1.0 + 2.0 * magnitude) * (1.0 + 1e-6) + 1e-15 * (1.0 + std::abs(largest)) < distance) {
            i = low - 1;
            continue;
        }
        for (; i >= low; --i) {
            // References into the outline, so that the pair stays in
            // registers on the common way past it.
            const QPointF &p = points[i];
            const QPointF &q = i >= 1 ? points[i - 1] : s_noPoint;
            // What a point gives lies between its x and the x of the point
            // before it (up to the rounding of the crossing): a pair that
            // stays clearly short of the distance found so far cannot raise
            // it.
            const double reach = std::max(p.x(), q.x());
            if (reach + 1e-9 * (1.0 + std::abs(p.x()) + std::abs(q.x())) < distance)
                continue;
            double x = 0.0;
            if (intersectsWithXAxis(p, q, x))
                distance = std::max(distance, x);
        }
    }
    if (clearance)
        *clearance = std::abs(lowest);
    return distance;
}

double AbstractBendingOperation::calculateUpperBeamClearanceInternal(int first, int last) const
{
    // Only points on or above the table count (y at most fuzzily 0): one
    // below it, or a NaN, cannot lower a minimum that starts at 0, and
    // indices outside the outline read as (0, 0), so every point in range
    // goes into the minimum as it is.
    const int from = std::max(first, 0);
    const int to = std::min(last, int(_outline.size()) - 1);
    return std::abs(lowestY(_outline.constData() + from, to - from + 1, 0.0));
}

void AbstractBendingOperation::calculateUpperBeamClearance(int first, int last)
{
    aboutToChange();
    if (_outline.isEmpty())
        return;
    _clearance = std::max(_clearance, calculateUpperBeamClearanceInternal(first, last));
}

void AbstractBendingOperation::calculateUpperBeamClearanceIntermediate(int first, int last)
{
    aboutToChange();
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
    alignFrom(input);
    PendingMeasurements m;
    m.backgaugeFrom = bendingPointIndex();
    m.clearanceFrom = bendingPointIndex();
    m.clearanceLast = _outline.size() - 1;
    const int previous = previousBendingPointIndex();
    const int current = bendingPointIndex();
    m.between = true;
    m.betweenFrom = std::min(previous, current);
    m.betweenLast = std::max(previous, current);
    measureWhenRead(m);
    return _outline;
}

void AlignOperation::alignFrom(const QPolygonF &input)
{
    aboutToChange();
    // The indices below read the size of the outline being aligned.
    _outline = input;
    const int n = input.size();
    const bool mirrored = _mirrorFactor != QPoint(1, 1);
    const bool reversed = mirrored && _mirrorFactor.x() == -1;
    if (mirrored)
        _accumulatedPointOrder *= _mirrorFactor.x();
    const double fx = _mirrorFactor.x();
    const double fy = _mirrorFactor.y();
    const QPointF *in = input.constData();
    const auto mirroredPoint = [&](int i) {
        const QPointF &p = in[reversed ? n - 1 - i : i];
        return mirrored ? QPointF(p.x() * fx, p.y() * fy) : p;
    };
    const int origin = bendingPointIndex();
    const QPointF offset = -(origin >= 0 && origin < n ? mirroredPoint(origin) : QPointF());
    const int neighbour = levellingNeighbourPointIndex();
    const QPointF levelled = neighbour >= 0 && neighbour < n ? mirroredPoint(neighbour) + offset : QPointF();
    const double angle = foldedAngle(QLineF(0.0, 0.0, 100.0, 0.0), QLineF(QPointF(), levelled));
    QPolygonF aligned = unfilledOutline(n);
    QPointF *out = aligned.data();
    withPointMap(QTransform().rotate(angle), [&](const auto &rotation) {
        mirrorMoveAndMap(in, out, n, mirrored, reversed, fx, fy, offset, rotation);
    });
    _outline = aligned;
    adjustClampedPlane();
}

BendOperation::BendOperation(const StepValues &step, double backgaugeHeight, double clearanceAddition)
    : AbstractBendingOperation(step, backgaugeHeight, clearanceAddition)
{
}

QPolygonF BendOperation::transform(const QPolygonF &input)
{
    if (input.isEmpty())
        return QPolygonF();
    aboutToChange();
    _outline = input;
    // The part before the bending point is turned straight from the input
    // into the new outline, the rest copied, so each point is written once.
    const int end = bendingPointIndex();
    const int n = input.size();
    if (end > 0 && end <= n) {
        QPolygonF bent = unfilledOutline(n);
        const QPointF *in = input.constData();
        QPointF *out = bent.data();
        withPointMap(QTransform().rotate(_bendingAngle),
                     [=](const auto &rotation) { mapPoints(in, out, end, rotation); });
        std::copy(in + end, in + n, out + end);
        _outline = bent;
    }
    PendingMeasurements m;
    m.backgaugeFrom = bendingPointIndex();
    m.clearanceFrom = bendingPointIndex();
    m.clearanceLast = _outline.size() - 1;
    measureWhenRead(m);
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
    aboutToChange();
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
    aboutToChange();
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
