#include "animation/profileitemimpl.h"

#include "animation/polygonoverlap.h"
#include "animation/profileitem.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace animation {

namespace {

// Tried in this order around a label's anchor: the base direction and its
// opposite, the two perpendiculars, then ever finer diagonals.
constexpr double c_angles[] = {0,    180,   90,   270,  22.5, 202.5, 112.5, 292.5,
                               45,   225,   135,  315,  67.5, 247.5, 157.5, 337.5};
constexpr double c_firstDistance = 4.0;
constexpr double c_distanceStep = 4.0;
constexpr double c_lastDistance = 40.0;
constexpr int c_directions = int(std::size(c_angles));
// The distances c_firstDistance, ... below c_lastDistance.
constexpr int c_rings = 9;
static_assert(c_firstDistance + (c_rings - 1) * c_distanceStep < c_lastDistance
              && c_firstDistance + c_rings * c_distanceStep >= c_lastDistance);
// 2 pi, as QLineF::setAngle turns degrees into radians.
constexpr double c_fullTurn = 6.28318530717958647692528676655900576;
// Candidates a label builds and tests through the grid before it gathers
// the taboo places around it.
constexpr int c_gatherAfter = 32;
constexpr int c_gatheredAtMost = 24;
// Places a label keeps as possible cover of its candidates.
constexpr int c_suspectsAtMost = 64;
constexpr double c_anglePieLength = 6.0;
constexpr double c_anglePieStep = 30.0;
constexpr double c_scaleOffset = 5.0;

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QRectF intRect(const QLineF &line)
{
    const int x1 = int(line.x1());
    const int x2 = int(line.x2());
    const int y1 = int(line.y1());
    const int y2 = int(line.y2());
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

bool boxesApart(const QLineF &a, const QLineF &b)
{
    const QRectF ra = intRect(a);
    const QRectF rb = intRect(b);
    return ra.right() < rb.left() || rb.right() < ra.left() || ra.bottom() < rb.top() || rb.bottom() < ra.top();
}

bool crosses(const QLineF &a, const QLineF &b)
{
    QPointF unused;
    return a.intersects(b, &unused) == QLineF::BoundedIntersection;
}

// The guides of one ring of candidates, turned as labelCandidatePlaces
// turns them: QLineF::setAngle scales each by the length of the one before,
// so a guide is known once those before it in the ring are.
class GuideRing
{
public:
    GuideRing(const QLineF &base, double baseLength, double distance, const double *cosines, const double *sines)
        : _guide(base)
        , _cosines(cosines)
        , _sines(sines)
    {
        // QLineF::setLength, the base's length known.
        if (baseLength > 0)
            _guide.setP2(QPointF(base.x1() + distance * (base.dx() / baseLength),
                                 base.y1() + distance * (base.dy() / baseLength)));
    }

    // The guide in direction k, not before the last one asked for.
    const QLineF &at(int k)
    {
        if (_turned < 0 && k >= 0)
            _length = _guide.length();
        while (_turned < k) {
            ++_turned;
            const double dx = _cosines[_turned] * _length;
            const double dy = -_sines[_turned] * _length;
            _guide.setP2(QPointF(_guide.x1() + dx, _guide.y1() + dy));
            _length = _guide.length();
        }
        return _guide;
    }
    // The length of the last guide given.
    double length() const { return _length; }

private:
    QLineF _guide;
    double _length = 0.0;
    int _turned = -1;
    const double *_cosines;
    const double *_sines;
};

// Which candidates of one label taboo places surely refuse, found before
// the candidates are built. In one direction the candidates are the grown
// label sliding out along the ray from the anchor: its centre leaves the
// end of the guide by more than exit and at most exit + 1 (the unit steps
// of movedRect). A taboo place that overlaps the sliding label deeply over
// a stretch of the ray refuses every candidate whose centre stays within
// it, as the exact test would. The places asked are suspects: those that
// refused a built candidate of the label or lay around it, and those that
// covered candidates of the label before. A label that finds its place late
// has some hundred candidates proved refused by some thirty such stretches,
// so the search keeps their cost to bits: the refused candidates per ring,
// the suspects per cell of a grid over the candidates' centres, and per
// suspect what its stretches do not owe to the direction, worked out once.
class CandidateCover
{
public:
    CandidateCover(const QVector<TabooShape> &shapes, QVector<int> &marks, int mark, const QRectF &label,
                   const QPointF &anchor, const double *cosines, const double *sines)
        : _shapes(shapes)
        , _mark(mark)
        , _anchor(anchor)
        , _cosines(cosines)
        , _sines(sines)
    {
        const QRectF grown = label.adjusted(-1, -1, 1, 1);
        _hx = grown.width() / 2.0;
        _hy = grown.height() / 2.0;
        // Far above the rounding of every coordinate involved.
        const double magnitude = std::abs(anchor.x()) + std::abs(anchor.y()) + c_lastDistance + 1.0 + 3.0 * (_hx + _hy);
        _slack = 1e-6 * (1.0 + magnitude);
        // Coordinates small enough that a guide's end and the unit steps
        // of movedRect stand far above rounding, so that the candidates
        // slide as described.
        _active = label.width() > 0 && label.height() > 0 && magnitude < 1e9;
        // Every candidate's centre lies within the last distance and the
        // exit, at most hx + hy, of the anchor.
        const double half = c_lastDistance + _hx + _hy;
        _perCell = c_cells / (2.0 * half);
        _cellOrigin = QPointF(anchor.x() - half, anchor.y() - half);
        _cellEnd = QPointF(anchor.x() + half, anchor.y() + half);
        if (marks.size() < _shapes.size())
            marks.resize(_shapes.size());
        _marks = marks.data();
    }

    // Takes a place as suspect; whether it is new among them.
    bool suspect(int place)
    {
        if (!_active || _count == c_suspectsAtMost || _marks[place] == _mark)
            return false;
        admit(place);
        return true;
    }

    // Whether the candidate in direction k at the ring is surely refused.
    bool refuses(int k, int ring) { return _active && ((refusedAt(ring) >> k & 1u) || proves(k, ring)); }

    // The first direction from k on whose candidate at the ring is not
    // surely refused, or c_directions: the refused ones cost a bit each.
    int firstOpen(int k, int ring)
    {
        if (!_active)
            return k;
        for (quint32 left = ~refusedAt(ring) & (0xffffu << k) & 0xffffu; left != 0; left &= left - 1) {
            const int open = qCountTrailingZeroBits(left);
            if (!proves(open, ring))
                return open;
        }
        return c_directions;
    }

    // The suspects that covered candidates.
    template<typename Places>
    void coverers(Places &places) const
    {
        places.clear();
        for (quint64 left = _coverers; left != 0; left &= left - 1)
            places.append(_places[qCountTrailingZeroBits(left)]);
    }

private:
    void admit(int place)
    {
        _marks[place] = _mark;
        const QRectF &box = _shapes.at(place).boundingRect();
        const int s = _count++;
        _places[s] = place;
        _rooms[s] = c_unprepared;
        _left[s] = box.left() - _hx;
        _right[s] = box.right() + _hx;
        _top[s] = box.top() - _hy;
        _bottom[s] = box.bottom() + _hy;
        // Entered in the columns and rows of centres its reach spans, unless
        // it lies beyond them all (or is not a number).
        if (!(_right[s] >= _cellOrigin.x() && _bottom[s] >= _cellOrigin.y() && _left[s] <= _cellEnd.x()
              && _top[s] <= _cellEnd.y()))
            return;
        const quint64 bit = quint64(1) << s;
        for (int i = column(_left[s]), last = column(_right[s]); i <= last; ++i)
            _columns[i] |= bit;
        for (int i = row(_top[s]), last = row(_bottom[s]); i <= last; ++i)
            _rows[i] |= bit;
    }

    // A grid over the candidates' centres: per column and per row the
    // suspects whose reach meets it. Reaches beyond the grid count in its
    // edge, as do centres.
    static constexpr int c_cells = 8;
    int column(double x) const { return cell((x - _cellOrigin.x()) * _perCell); }
    int row(double y) const { return cell((y - _cellOrigin.y()) * _perCell); }
    static int cell(double position) { return position > 0.0 ? int(std::min(position, c_cells - 0.5)) : 0; }

    static constexpr int c_unprepared = -1;
    static constexpr int c_hopeless = -2;
    // A direction's unit vector with its inverses, and how far the centre
    // of a candidate leaves the end of its guide.
    struct Ray
    {
        QPointF direction;
        double inverseX = 0.0;
        double inverseY = 0.0;
        double exit = 0.0;
        bool ready = false;
    };

    const Ray &ray(int k)
    {
        Ray &ray = _rays[k];
        if (!ray.ready) {
            ray.ready = true;
            ray.direction = QPointF(_cosines[k], -_sines[k]);
            ray.inverseX = 1.0 / ray.direction.x();
            ray.inverseY = 1.0 / ray.direction.y();
            // hx / |ux| and hy / |uy| to a rounding, which the slack covers.
            ray.exit = std::min(_hx * std::abs(ray.inverseX), _hy * std::abs(ray.inverseY));
        }
        return ray;
    }

    // The directions refused at a ring; four rings share a word, ring r's
    // direction k at bit 16 (r mod 4) + k.
    quint32 refusedAt(int ring) const { return quint32(_refused[ring >> 2] >> (16 * (ring & 3))) & 0xffffu; }
    void refuse(int k, quint32 rings)
    {
        // Bit r of four rings spread to bit 16 r.
        static constexpr quint64 spread[16] = {
            0x0000000000000000ull, 0x0000000000000001ull, 0x0000000000010000ull, 0x0000000000010001ull,
            0x0000000100000000ull, 0x0000000100000001ull, 0x0000000100010000ull, 0x0000000100010001ull,
            0x0001000000000000ull, 0x0001000000000001ull, 0x0001000000010000ull, 0x0001000000010001ull,
            0x0001000100000000ull, 0x0001000100000001ull, 0x0001000100010000ull, 0x0001000100010001ull};
        _refused[0] |= spread[rings & 15u] << k;
        _refused[1] |= spread[rings >> 4 & 15u] << k;
        _refused[2] |= spread[rings >> 8 & 15u] << k;
    }

    bool proves(int k, int ring)
    {
        // Each suspect is asked once per direction, when the candidate's
        // centre comes within its reach; the last that covered a candidate
        // first.
        const Ray &r = ray(k);
        const double along = c_firstDistance + ring * c_distanceStep + r.exit + 0.5;
        const double cx = _anchor.x() + along * r.direction.x();
        const double cy = _anchor.y() + along * r.direction.y();
        const quint64 near = _columns[column(cx)] & _rows[row(cy)] & ~_asked[k];
        if (_last >= 0 && (near >> _last & 1u) && within(_last, cx, cy) && covers(_last, k, ring))
            return true;
        for (quint64 left = near; left != 0; left &= left - 1) {
            const int s = qCountTrailingZeroBits(left);
            if (within(s, cx, cy) && covers(s, k, ring))
                return true;
        }
        return false;
    }

    bool within(int s, double cx, double cy) const
    {
        return cx >= _left[s] && cx <= _right[s] && cy >= _top[s] && cy <= _bottom[s];
    }

    bool covers(int s, int k, int ring)
    {
        _asked[k] |= quint64(1) << s;
        const TabooShape &shape = _shapes.at(_places[s]);
        if (_rooms[s] == c_unprepared) {
            _rooms[s] = _room.size();
            _room.resize(_room.size() + shape.fanSize());
            if (!shape.prepareFan(_anchor, _hx, _hy, _slack, _room.data() + _rooms[s])) {
                _room.resize(_rooms[s]);
                _rooms[s] = c_hopeless;
            }
        }
        if (_rooms[s] == c_hopeless)
            return false;
        const Ray &r = _rays[k];
        const std::pair<double, double> span =
            shape.fanSpan(_room.constData() + _rooms[s], r.direction, r.inverseX, r.inverseY);
        // The rings whose centres, c_firstDistance + ring * c_distanceStep +
        // exit to one more, lie within the span by slack: those above from
        // and below to, found without branches on the span.
        const double from = (span.first + _slack - r.exit - c_firstDistance) / c_distanceStep;
        const double to = (span.second - _slack - 1.0 - r.exit - c_firstDistance) / c_distanceStep;
        const double low = std::min(std::max(from, -1.0), double(c_rings));
        const double high = std::min(std::max(to, 0.0), double(c_rings));
        const int above = low < 0.0 ? 0 : int(low) + 1;
        const int below = int(high) + (double(int(high)) < high ? 1 : 0);
        const quint32 rings = ((1u << below) - 1u) & ~((1u << above) - 1u);
        refuse(k, span.first < span.second ? rings : 0u);
        if (!(refusedAt(ring) >> k & 1u))
            return false;
        _last = s;
        _coverers |= quint64(1) << s;
        return true;
    }

    const QVector<TabooShape> &_shapes;
    int *_marks = nullptr;
    const int _mark;
    const QPointF _anchor;
    const double *_cosines;
    const double *_sines;
    double _hx = 0.0;
    double _hy = 0.0;
    double _slack = 0.0;
    bool _active = false;
    QPointF _cellOrigin;
    QPointF _cellEnd;
    double _perCell = 1.0;
    quint64 _columns[c_cells] = {};
    quint64 _rows[c_cells] = {};
    Ray _rays[c_directions];
    // The directions refused per ring (see refusedAt), the suspects asked
    // per direction.
    quint64 _refused[3] = {};
    quint64 _asked[c_directions] = {};
    // The suspects: their places, where their room across the places'
    // sides lies in _room (or that they have none), and the boxes their
    // candidates' centres must reach to overlap them.
    int _count = 0;
    int _places[c_suspectsAtMost];
    int _rooms[c_suspectsAtMost];
    double _left[c_suspectsAtMost];
    double _right[c_suspectsAtMost];
    double _top[c_suspectsAtMost];
    double _bottom[c_suspectsAtMost];
    QVarLengthArray<double, 8 * c_suspectsAtMost> _room;
    int _last = -1;
    quint64 _coverers = 0;
};

QString lengthText(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(-1);
}

} // namespace

ProfileItemImpl::ProfileItemImpl() = default;

ProfileItemImpl::~ProfileItemImpl()
{
    // The label items are children of the owner and die with it; the owner
    // deletes this part first, so nothing is deleted here twice.
}

bool ProfileItemImpl::isUsable(const QLineF &line)
{
    return isFinite(line.p1()) && isFinite(line.p2()) && line.p1() != line.p2();
}

bool ProfileItemImpl::isUsable(const QPointF &point)
{
    return isFinite(point);
}

QGraphicsView *ProfileItemImpl::firstView() const
{
    if (!_item || !_item->scene() || _item->scene()->views().isEmpty())
        return nullptr;
    return _item->scene()->views().first();
}

// --- relabelling ---------------------------------------------------------

void ProfileItemImpl::relabel(bool force)
{
    _placedLabels = 0;
    _triedCandidates = 0;
    _builtCandidates = 0;
    _overlapTests = 0;
    // Laying out a label's text costs more than placing it; most texts come
    // again, so the old items are handed out anew and only the rest deleted.
    keepAsSpares(_pointLabels.values());
    keepAsSpares(_lineLabels.values());
    keepAsSpares(QList<QGraphicsItem *>(_gridLabels.cbegin(), _gridLabels.cend()));
    _pointLabels.clear();
    _lineLabels.clear();
    _gridLabels.clear();
    clearLabels();
    // The outline or the zoom may have changed since the last placement.
    _segmentGridSize = -1;
    if (_item)
        _item->prepareGeometryChange();
    rebuildGridLabels();
    if (_labellingEnabled && _item) {
        if (force)
            _polygon.forceUpdateLabels();
        splitPolygonIntoLines();
        addOverlayTabooPlaces();
        createPointLabels();
        createLineLabels();
    }
    deleteSpares();
}

void ProfileItemImpl::keepAsSpares(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (auto *text = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item))
            _spareLabels.insert(text->text(), text);
        else
            delete item;
    }
}

void ProfileItemImpl::deleteSpares()
{
    qDeleteAll(_spareLabels);
    _spareLabels.clear();
}

void ProfileItemImpl::clearLabels()
{
    _guideLines.clear();
    _tabooPlaces.clear();
    _coverers.clear();
    _tabooGrid.clear(gridCellSize());
    _guideGrid.clear(gridCellSize());
    qDeleteAll(_lineLabels);
    _lineLabels.clear();
    qDeleteAll(_pointLabels);
    _pointLabels.clear();
}

QList<QGraphicsItem *> ProfileItemImpl::labels() const
{
    QList<QGraphicsItem *> result = _pointLabels.values();
    result.append(_lineLabels.values());
    return result;
}

// --- taboo places --------------------------------------------------------

void ProfileItemImpl::splitPolygonIntoLines()
{
    _tabooPlaces.clear();
    _coverers.clear();
    _guideLines.clear();
    _tabooGrid.clear(gridCellSize());
    _guideGrid.clear(gridCellSize());
    if (_polygon.isEmpty() || !_labellingEnabled)
        return;
    const int width = int(_displayThickness);
    for (int i = 0; i < _polygon.size() - 1; ++i) {
        const QPolygonF strip = lineToPolygon(_polygon.lineSegment(i), width);
        if (!strip.isEmpty())
            _tabooPlaces.append(strip);
        if (i > 0) {
            const profile::PointInfo info = _polygon.at(i);
            if (!info.arcMember && !info.openingHem && !info.closingHem) {
                const QPolygonF pie = approximatedAnglePolygon(i);
                if (!pie.isEmpty())
                    _tabooPlaces.append(pie);
            }
        }
    }
}

QPolygonF ProfileItemImpl::lineToPolygon(const QLineF &line, int width) const
{
    if (!isUsable(line))
        return QPolygonF();
    QLineF normal = line.normalVector();
    normal.setLength(width / 2.0);
    const QPointF n = normal.p2() - normal.p1();
    return QPolygonF({line.p1() + n, line.p2() + n, line.p2() - n, line.p1() - n});
}

QPolygonF ProfileItemImpl::approximatedAnglePolygon(int i) const
{
    if (_polygon.isEmpty() || i < 1 || i >= _polygon.size() - 1)
        return QPolygonF();
    QLineF a = _polygon.lineSegment(i - 1);
    a = QLineF(a.p2(), a.p1());
    QLineF b = _polygon.lineSegment(i);
    if (!isUsable(a) || !isUsable(b))
        return QPolygonF();
    a.setLength(c_anglePieLength);
    b.setLength(c_anglePieLength);
    double theta = a.angleTo(b);
    if (theta > 180.0)
        theta -= 360.0;
    const int n = int(std::round(std::abs(theta) / c_anglePieStep));
    QPolygonF result({b.p2(), _polygon.point(i), a.p2()});
    if (n == 0)
        return result;
    const double step = theta / n;
    const QPointF centre = _polygon.point(i);
    for (int k = 1; k < n; ++k) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(-k * step);
        turn.translate(-centre.x(), -centre.y());
        result.append(turn.map(a.p2()));
    }
    return result;
}

// --- label items ---------------------------------------------------------

QGraphicsSimpleTextItem *ProfileItemImpl::createTextItem(const QString &text, int pixelSize,
                                                         const QColor &color) const
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    for (auto it = _spareLabels.find(text); it != _spareLabels.end() && it.key() == text; ++it) {
        QGraphicsSimpleTextItem *label = it.value();
        if (label->font() != font)
            continue;
        _spareLabels.erase(it);
        // As new: at the owner's origin, upright, without a guide line.
        label->setRotation(0.0);
        label->setPos(0.0, 0.0);
        label->setData(0, QVariant());
        label->setBrush(QBrush(color, Qt::SolidPattern));
        return label;
    }
    auto *label = new QGraphicsSimpleTextItem(text, _item);
    label->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    label->setFont(font);
    label->setBrush(QBrush(color, Qt::SolidPattern));
    label->setPen(Qt::NoPen);
    return label;
}

QGraphicsSimpleTextItem *ProfileItemImpl::createPointLabelItem(int i) const
{
    const QVector<profile::Label> &values = _polygon.pointLabels();
    if (i < 0 || i >= values.size() || !_item || values.at(i).isUndefined())
        return nullptr;
    const profile::Label &value = values.at(i);
    QColor color = _bendLabelColor;
    if (hasPinnedPoint())
        color = Style::COLOR_DISCOLORED;
    else if (isPointSelected(i + 1))
        color = _selectedLabelColor;
    else if (value.type() == profile::Label::Arc)
        color = _arcLabelColor;
    else if (value.type() == profile::Label::Length || value.type() == profile::Label::StepPair)
        color = _lineLabelColor;
    return createTextItem(value.text(), c_pointLabelPixelSize, color);
}

QGraphicsSimpleTextItem *ProfileItemImpl::createLineLabelItem(int i) const
{
    const QVector<profile::Label> &values = _polygon.lineLabels();
    if (values.isEmpty() || i < 0 || i >= values.size() || !_item || values.at(i).isUndefined())
        return nullptr;
    QColor color = _lineLabelColor;
    if (hasPinnedPoint())
        color = Style::COLOR_DISCOLORED;
    else if (i == _selectedLine)
        color = _selectedLabelColor;
    return createTextItem(values.at(i).text(), Style::FONTSIZE_20, color);
}

void ProfileItemImpl::createPointLabels()
{
    const int count = _polygon.pointLabels().size();
    for (int i = 0; i < count && i < _polygon.size() - 2; ++i)
        createPointLabel(i);
}

void ProfileItemImpl::createPointLabel(int i)
{
    QGraphicsSimpleTextItem *item = createPointLabelItem(i);
    if (!item)
        return;
    int anchor = i + 1;
    if (_polygon.at(i).openingHem && _polygon.at(i + 1).closingHem)
        anchor = i;
    placeLabel(item, pointLabelBaseVector(anchor), {i, i + 1}, _pointLabels, i + 1);
}

void ProfileItemImpl::placeLabel(QGraphicsItem *item, const QLineF &base, const QVector<int> &excludedLines,
                                 QMap<int, QGraphicsItem *> &labels, int key)
{
    if (base.isNull()) {
        delete item;
        return;
    }
    const QRectF rect = bestPlace(item, base, excludedLines);
    item->setPos(rect.topLeft());
    item->show();
    // Later labels keep clear of this one and of its guide line.
    const QLineF guide = item->data(0).toLineF();
    _guideLines.append(guide);
    _tabooPlaces.append(lineToPolygon(guide, 2));
    _tabooPlaces.append(QPolygonF(rect));
    labels.insert(key, item);
}

void ProfileItemImpl::createLineLabels()
{
    const int count = _polygon.lineLabels().size();
    for (int i = 0; i < count && i < _polygon.size() - 1; ++i)
        createLineLabel(i);
}

void ProfileItemImpl::createLineLabel(int i)
{
    QGraphicsSimpleTextItem *item = createLineLabelItem(i);
    if (!item)
        return;
    placeLabel(item, lineLabelBaseVector(i), {i}, _lineLabels, i);
}

QGraphicsItem *ProfileItemImpl::asLabelItem(QGraphicsItem *item)
{
    return dynamic_cast<QGraphicsSimpleTextItem *>(item);
}

// --- base vectors --------------------------------------------------------

QLineF ProfileItemImpl::pointLabelBaseVector(int i) const
{
    if (i <= 0 || i >= _polygon.size() - 1)
        return QLineF();
    QLineF a = _polygon.lineSegment(i - 1);
    a = QLineF(a.p2(), a.p1());
    const QLineF b = _polygon.lineSegment(i);
    if (!isUsable(a) || !isUsable(b))
        return QLineF();
    const double theta = a.angleTo(b);
    QLineF u = a;
    u.setLength(1.0);
    if (!isUsable(u) || std::isnan(theta))
        return QLineF();
    u.setAngle(theta > 180.0 ? a.angle() + theta / 2.0 : a.angle() - 180.0 + theta / 2.0);
    return u;
}

QLineF ProfileItemImpl::lineLabelBaseVector(int i) const
{
    if (!_polygon.isValidLineIndex(i) || i < 0)
        return QLineF();
    const QLineF line = _polygon.lineSegment(i);
    if (!isUsable(line))
        return QLineF();
    const QPointF d = line.p2() - line.p1();
    const double length = std::hypot(d.x(), d.y());
    const QPointF middle = line.center();
    return QLineF(middle, middle + QPointF(-d.y(), d.x()) / length);
}

// --- placement -----------------------------------------------------------

QRectF ProfileItemImpl::itemBoundingRect(QGraphicsItem *item) const
{
    const QGraphicsView *view = item && item->scene() && !item->scene()->views().isEmpty()
                                    ? item->scene()->views().first()
                                    : nullptr;
    if (!view || !_item)
        return QRectF();
    const QTransform viewTransform = view->viewportTransform();
    const QRectF device = item->deviceTransform(viewTransform).mapRect(item->boundingRect());
    bool invertible = false;
    const QTransform back = _item->deviceTransform(viewTransform).inverted(&invertible);
    if (!invertible)
        return QRectF();
    return back.mapRect(device);
}

QRectF ProfileItemImpl::movedRect(const QRectF &rect, const QLineF &guide) const
{
    return slidOff(rect, guide, guide.length());
}

QRectF ProfileItemImpl::slidOff(const QRectF &rect, const QLineF &guide, double length)
{
    if (!(rect.width() > 0) || !(rect.height() > 0) || !isUsable(guide))
        return rect;
    QRectF moved = rect.adjusted(-1, -1, 1, 1);
    moved.moveCenter(guide.p2());
    // The guide set to length 1 (QLineF::setLength, its length known).
    const QPointF direction = length > 0 ? QPointF(guide.x1() + guide.dx() / length, guide.y1() + guide.dy() / length)
                                               - guide.p1()
                                         : guide.p2() - guide.p1();
    moved.translate(direction * std::min(moved.width() / 2.0, moved.height() / 2.0));
    // Unit steps until the rectangle lets go of the end. A label far larger
    // than a unit (zoomed out) needs hundreds: jump over those that surely
    // still hold the end, and step only the last few.
    const QPointF end = guide.p2();
    double steps = INFINITY;
    if (direction.x() > 0.0)
        steps = std::min(steps, (end.x() - moved.left()) / direction.x());
    else if (direction.x() < 0.0)
        steps = std::min(steps, (moved.right() - end.x()) / -direction.x());
    if (direction.y() > 0.0)
        steps = std::min(steps, (end.y() - moved.top()) / direction.y());
    else if (direction.y() < 0.0)
        steps = std::min(steps, (moved.bottom() - end.y()) / -direction.y());
    if (std::isfinite(steps) && steps > 3.0)
        moved.translate(direction * (std::floor(steps) - 2.0));
    // Bounded: a unit direction leaves any finite rectangle in a few steps.
    for (int guard = 0; moved.contains(guide.p2()) && guard < 100000; ++guard)
        moved.translate(direction);
    return moved;
}

QVector<QPair<QRectF, QLineF>> ProfileItemImpl::labelCandidatePlaces(QGraphicsItem *label, const QRectF &labelRect,
                                                                     const QLineF &base, double distance) const
{
    QVector<QPair<QRectF, QLineF>> result;
    if (!label || !label->scene() || label->scene()->views().isEmpty() || !isUsable(base))
        return result;
    result.reserve(int(std::size(c_angles)));
    QLineF guide = base;
    guide.setLength(distance);
    const double baseAngle = base.angle();
    for (double offset : c_angles) {
        guide.setAngle(baseAngle + offset);
        result.append(qMakePair(movedRect(labelRect, guide), guide));
    }
    return result;
}

// --- box grid --------------------------------------------------------------

namespace {

quint64 cellKey(qint64 x, qint64 y)
{
    return (quint64(quint32(qint32(x))) << 32) | quint64(quint32(qint32(y)));
}

// std::floor for values well inside the range of qint64, without a call.
qint64 floored(double value)
{
    const qint64 whole = qint64(value);
    return double(whole) > value ? whole - 1 : whole;
}

// Cells of a box, or false when the box is too large or not finite to be
// gridded.
bool cellRange(const QRectF &box, double cell, qint64 &x0, qint64 &y0, qint64 &x1, qint64 &y1)
{
    if (!std::isfinite(box.left()) || !std::isfinite(box.right()) || !std::isfinite(box.top())
        || !std::isfinite(box.bottom()))
        return false;
    const double limit = 1e6;
    if (std::abs(box.left() / cell) > limit || std::abs(box.right() / cell) > limit
        || std::abs(box.top() / cell) > limit || std::abs(box.bottom() / cell) > limit)
        return false;
    x0 = floored(box.left() / cell);
    x1 = floored(box.right() / cell);
    y0 = floored(box.top() / cell);
    y1 = floored(box.bottom() / cell);
    return (x1 - x0 + 1) * (y1 - y0 + 1) <= 4096;
}

QRectF lineBox(const QLineF &line)
{
    return QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1);
}

} // namespace

void ProfileItemImpl::BoxGrid::clear(double cellSize)
{
    cell = cellSize > 0.0 && std::isfinite(cellSize) ? cellSize : 10.0;
    count = 0;
    if (table.isEmpty())
        table.resize(256);
    std::fill(table.begin(), table.end(), Slot{0, -1});
    usedSlots = 0;
    entries.clear();
    everywhere.clear();
}

int ProfileItemImpl::BoxGrid::slotOf(quint64 key) const
{
    // Fibonacci hashing spreads neighbouring cells; the table is a power of
    // two and at most half full, so the probe ends at the cell or a gap.
    const int mask = table.size() - 1;
    int i = int((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
    while (table.at(i).first >= 0 && table.at(i).cell != key)
        i = (i + 1) & mask;
    return i;
}

void ProfileItemImpl::BoxGrid::add(const QRectF &box, int id)
{
    ++count;
    qint64 x0, y0, x1, y1;
    if (!cellRange(box, cell, x0, y0, x1, y1)) {
        everywhere.append(id);
        return;
    }
    for (qint64 x = x0; x <= x1; ++x) {
        for (qint64 y = y0; y <= y1; ++y) {
            if (2 * (usedSlots + 1) > table.size()) {
                const QVector<Slot> old = table;
                table.fill(Slot{0, -1}, 2 * table.size());
                for (const Slot &slot : old) {
                    if (slot.first >= 0)
                        table[slotOf(slot.cell)] = slot;
                }
            }
            const quint64 key = cellKey(x, y);
            Slot &slot = table[slotOf(key)];
            if (slot.first < 0) {
                slot.cell = key;
                ++usedSlots;
            }
            entries.append(Entry{id, slot.first});
            slot.first = entries.size() - 1;
        }
    }
}

template<typename Visit>
bool ProfileItemImpl::BoxGrid::anyNear(const QRectF &box, Visit visit) const
{
    for (int id : everywhere) {
        if (visit(id))
            return true;
    }
    qint64 x0, y0, x1, y1;
    if (!cellRange(box, cell, x0, y0, x1, y1)) {
        for (int id = 0; id < count; ++id) {
            if (visit(id))
                return true;
        }
        return false;
    }
    if (table.isEmpty())
        return false;
    for (qint64 x = x0; x <= x1; ++x) {
        for (qint64 y = y0; y <= y1; ++y) {
            for (int e = table.at(slotOf(cellKey(x, y))).first; e >= 0; e = entries.at(e).next) {
                if (visit(entries.at(e).id))
                    return true;
            }
        }
    }
    return false;
}

double ProfileItemImpl::gridCellSize() const
{
    // About a label's height on screen.
    return 24.0 / viewScaleFactor();
}

void ProfileItemImpl::syncTabooGrid() const
{
    if (_tabooGrid.count > _tabooPlaces.size() || _tabooGrid.count == 0)
        _tabooGrid.clear(gridCellSize());
    _tabooShapes.resize(_tabooGrid.count);
    for (int i = _tabooGrid.count; i < _tabooPlaces.size(); ++i) {
        _tabooShapes.append(TabooShape(_tabooPlaces.at(i)));
        _tabooGrid.add(_tabooShapes.last().boundingRect(), i);
    }
}

void ProfileItemImpl::syncGuideGrid() const
{
    if (_guideGrid.count > _guideLines.size() || _guideGrid.count == 0)
        _guideGrid.clear(gridCellSize());
    for (int i = _guideGrid.count; i < _guideLines.size(); ++i)
        _guideGrid.add(lineBox(_guideLines.at(i)), i);
}

bool ProfileItemImpl::intersectsWithTabooPlace(const QPolygonF &polygon) const
{
    syncTabooGrid();
    const QRectF box = polygon.boundingRect();
    int convex = -1;
    return _tabooGrid.anyNear(box, [&](int i) {
        const QRectF &tabooBox = _tabooShapes.at(i).boundingRect();
        if (!tabooBox.intersects(box) && !box.contains(tabooBox) && !tabooBox.contains(box))
            return false;
        if (convex < 0)
            convex = isProperConvexPolygon(polygon) ? 1 : 0;
        return polygonsIntersect(_tabooPlaces.at(i), _tabooShapes.at(i).isProperConvex(), polygon, convex == 1);
    });
}

bool ProfileItemImpl::intersectsWithGuideLine(const QLineF &line) const
{
    syncGuideGrid();
    return _guideGrid.anyNear(lineBox(line), [&](int i) {
        const QLineF &guide = _guideLines.at(i);
        return !boxesApart(line, guide) && crosses(line, guide);
    });
}

bool ProfileItemImpl::lineIntersectsWithProfile(const QLineF &line, QVector<int> excludedLines) const
{
    const int segments = std::max(0, _polygon.size() - 1);
    if (_segmentGridSize != segments || _segmentGrid.count != segments) {
        _segmentGrid.clear(gridCellSize());
        for (int i = 0; i < segments; ++i)
            _segmentGrid.add(lineBox(_polygon.lineSegment(i)), i);
        _segmentGridSize = segments;
    }
    return _segmentGrid.anyNear(lineBox(line), [&](int i) {
        if (excludedLines.contains(i))
            return false;
        const QLineF segment = _polygon.lineSegment(i);
        return !boxesApart(line, segment) && crosses(line, segment);
    });
}

QRectF ProfileItemImpl::bestPlace(QGraphicsItem *label, const QLineF &base, QVector<int> excludedLines) const
{
    if (!label || !isUsable(base))
        return QRectF();
    if (_referencePlacement)
        return bestPlaceByCandidates(label, base, excludedLines);
    if (!label->scene() || label->scene()->views().isEmpty())
        return QRectF();
    ++_placedLabels;
    const QRectF r0 = itemBoundingRect(label);

    // The directions of the candidates, once per label: each guide is then
    // turned as QLineF::setAngle turns it, to the same bits, without a sine
    // and cosine per candidate.
    const double baseAngle = base.angle();
    double cosines[c_directions];
    double sines[c_directions];
    for (int k = 0; k < c_directions; ++k) {
        const double angle = (baseAngle + c_angles[k]) * c_fullTurn / 360.0;
        cosines[k] = std::cos(angle);
        sines[k] = std::sin(angle);
    }
    const double baseLength = base.length();

    // Every candidate lies within the last distance and twice the moved
    // label's extent of the anchor. A label whose first candidates are
    // refused gathers the taboo places near that box once, and tests its
    // further candidates against those only; one placed early asks the grid
    // per candidate, which is cheaper for a few.
    syncTabooGrid();
    const double reach = c_lastDistance + 2.0 * (std::abs(r0.width()) + std::abs(r0.height())) + 8.0;
    const QRectF around(base.p1() - QPointF(reach, reach), QSizeF(2.0 * reach, 2.0 * reach));
    CandidateCover cover(_tabooShapes, _suspectMarks, ++_searches, r0, base.p1(), cosines, sines);
    // The label before mostly sat next to this one: what covered its
    // candidates, and its own place, are likely to cover these.
    const int count = _tabooPlaces.size();
    const auto nearby = [&around](const QRectF &b) {
        return b.left() < around.right() && around.left() < b.right() && b.top() < around.bottom()
               && around.top() < b.bottom();
    };
    for (int i : qAsConst(_coverers)) {
        if (i < count && nearby(_tabooShapes.at(i).boundingRect()))
            cover.suspect(i);
    }
    for (int i = std::max(0, count - 2); i < count; ++i) {
        if (nearby(_tabooShapes.at(i).boundingRect()))
            cover.suspect(i);
    }
    bool gathered = false;
    QVector<int> near;
    const auto gather = [&] {
        gathered = true;
        _tabooGrid.anyNear(around, [&](int i) {
            const QRectF &b = _tabooShapes.at(i).boundingRect();
            if (b.left() <= around.right() && b.right() >= around.left() && b.top() <= around.bottom()
                && b.bottom() >= around.top())
                near.append(i);
            return false;
        });
        // In a crowded, zoomed-out drawing the box holds most places: then
        // the grid's few cells around each candidate are cheaper. A place
        // lies in a few cells at most, so a long list needs no sorting to
        // tell.
        if (near.size() > 4 * c_gatheredAtMost) {
            gathered = false;
            return;
        }
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        if (near.size() > c_gatheredAtMost)
            gathered = false;
    };
    int built = 0;
    int lastHit = -1;
    const auto account = [&](int considered) {
        _triedCandidates += considered;
        _builtCandidates += built;
        cover.coverers(_coverers);
    };

    QPair<QRectF, QLineF> first;
    bool haveFirst = false;
    QPolygonF place;
    place.reserve(5);
    int ring = 0;
    for (double d = c_firstDistance; d < c_lastDistance; d += c_distanceStep, ++ring) {
        // The first candidate is where a label goes that finds no place,
        // so it is built even when surely refused. A ring's guides are
        // turned only when one of its candidates is built.
        int k = haveFirst ? cover.firstOpen(0, ring) : 0;
        if (k == c_directions)
            continue;
        GuideRing guides(base, baseLength, d, cosines, sines);
        for (; k < c_directions; k = cover.firstOpen(k + 1, ring)) {
            const QLineF &guide = guides.at(k);
            const QRectF r = slidOff(r0, guide, guides.length());
            if (!haveFirst) {
                first = qMakePair(r, guide);
                haveFirst = true;
                if (cover.refuses(k, ring))
                    continue;
            }
            place.clear();
            place << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft();
            const QRectF box = place.boundingRect();
            if (++built == c_gatherAfter && std::isfinite(reach))
                gather();
            const bool inside = gathered && box.left() >= around.left() && box.right() <= around.right()
                                && box.top() >= around.top() && box.bottom() <= around.bottom();
            // A corner of a convex taboo place well inside the candidate
            // settles their overlap without the exact test.
            const double margin = 1e-6
                * (1.0 + std::max(std::max(std::abs(box.left()), std::abs(box.right())),
                                  std::max(std::abs(box.top()), std::abs(box.bottom()))));
            const QRectF inner = box.adjusted(margin, margin, -margin, -margin);
            int convex = -1;
            const auto meets = [&](int i) {
                if (!meetsTabooPlace(i, place, box, inner, convex))
                    return false;
                lastHit = i;
                return true;
            };
            // The place that refused the candidate before mostly refuses
            // this one too (the outline at the anchor, above all).
            const bool taboo = (lastHit >= 0 && meets(lastHit))
                               || (inside ? std::any_of(near.cbegin(), near.cend(), meets)
                                          : _tabooGrid.anyNear(box, meets));
            if (taboo) {
                // The places around one that refused a candidate first
                // are likely to refuse others.
                if (cover.suspect(lastHit)) {
                    const auto gatherSuspects = [&](int i) {
                        const QRectF &b = _tabooShapes.at(i).boundingRect();
                        if (b.left() < box.right() && box.left() < b.right() && b.top() < box.bottom()
                            && box.top() < b.bottom())
                            cover.suspect(i);
                        return false;
                    };
                    if (inside)
                        std::any_of(near.cbegin(), near.cend(), gatherSuspects);
                    else
                        _tabooGrid.anyNear(box, gatherSuspects);
                }
                continue;
            }
            if (intersectsWithGuideLine(guide) || lineIntersectsWithProfile(guide, excludedLines))
                continue;
            account(ring * c_directions + k + 1);
            label->setData(0, guide);
            return r;
        }
    }
    account(c_rings * c_directions);
    if (!haveFirst)
        return QRectF();
    label->setData(0, first.second);
    return first.first;
}

bool ProfileItemImpl::meetsTabooPlace(int i, const QPolygonF &place, const QRectF &box, const QRectF &inner,
                                      int &convex) const
{
    const TabooShape &shape = _tabooShapes.at(i);
    const QRectF &tabooBox = shape.boundingRect();
    // Boxes apart neither meet nor hold one another (both are bounding
    // boxes, never of negative size).
    if (tabooBox.right() < box.left() || box.right() < tabooBox.left() || tabooBox.bottom() < box.top()
        || box.bottom() < tabooBox.top())
        return false;
    if (!tabooBox.intersects(box) && !box.contains(tabooBox) && !tabooBox.contains(box))
        return false;
    const QPolygonF &taboo = _tabooPlaces.at(i);
    // Both have area around such a corner, so the exact test could only
    // say yes.
    if (shape.isProperConvex()
        && std::all_of(taboo.cbegin(), taboo.cend(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); })
        && std::any_of(taboo.cbegin(), taboo.cend(), [&inner](const QPointF &p) {
               return p.x() > inner.left() && p.x() < inner.right() && p.y() > inner.top() && p.y() < inner.bottom();
           }))
        return true;
    ++_overlapTests;
    if (convex < 0)
        convex = isProperConvexPolygon(place) ? 1 : 0;
    return polygonsIntersect(taboo, shape.isProperConvex(), place, convex == 1);
}

QRectF ProfileItemImpl::bestPlaceByCandidates(QGraphicsItem *label, const QLineF &base,
                                              const QVector<int> &excludedLines) const
{
    const QRectF r0 = itemBoundingRect(label);
    QPair<QRectF, QLineF> first;
    bool haveFirst = false;
    QPolygonF place;
    place.reserve(5);
    for (double d = c_firstDistance; d < c_lastDistance; d += c_distanceStep) {
        const QVector<QPair<QRectF, QLineF>> candidates = labelCandidatePlaces(label, r0, base, d);
        if (!haveFirst && !candidates.isEmpty()) {
            first = candidates.first();
            haveFirst = true;
        }
        for (const auto &candidate : candidates) {
            const QRectF &r = candidate.first;
            place.clear();
            place << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft();
            if (intersectsWithTabooPlace(place) || intersectsWithGuideLine(candidate.second)
                || lineIntersectsWithProfile(candidate.second, excludedLines))
                continue;
            label->setData(0, candidate.second);
            return candidate.first;
        }
    }
    if (!haveFirst)
        return QRectF();
    label->setData(0, first.second);
    return first.first;
}

QGraphicsItem *ProfileItemImpl::labelItemAt(const QPointF &p)
{
    const QGraphicsView *view = firstView();
    if (!view)
        return nullptr;
    const double m22 = view->viewportTransform().m22();
    if (qFuzzyIsNull(m22))
        return nullptr;
    const double r = 6.0 / std::abs(m22);
    const double d = 0.75 * r;
    const QPolygonF probe({{p.x() - r, p.y()},
                           {p.x() - d, p.y() - d},
                           {p.x(), p.y() - r},
                           {p.x() + d, p.y() - d},
                           {p.x() + r, p.y()},
                           {p.x() + d, p.y() + d},
                           {p.x(), p.y() + r},
                           {p.x() - d, p.y() + d}});
    const QList<QGraphicsItem *> hits = _item->scene()->items(
        probe, Qt::IntersectsItemShape, Qt::DescendingOrder, _item->deviceTransform(view->viewportTransform()));
    for (QGraphicsItem *hit : hits) {
        if (QGraphicsItem *label = asLabelItem(hit))
            return label;
    }
    return nullptr;
}

// --- selection -----------------------------------------------------------

bool ProfileItemImpl::handlePointSelection(const QPointF &)
{
    return false;
}

bool ProfileItemImpl::handleLineSelection(const QPointF &)
{
    return false;
}

bool ProfileItemImpl::isArcSelected() const
{
    if (_polygon.isEmpty())
        return false;
    if (_polygon.isValidPointIndex(_selectedPoint) && _selectedPoint >= 0 && _polygon.at(_selectedPoint).arcMember)
        return true;
    if (_selectedLine >= 0 && _selectedLine + 1 < _polygon.size()) {
        const profile::PointInfo a = _polygon.at(_selectedLine);
        const profile::PointInfo b = _polygon.at(_selectedLine + 1);
        return a.arcMember && b.arcMember
               && _polygon.arcStartPointIndex(_selectedLine) == _polygon.arcStartPointIndex(_selectedLine + 1);
    }
    return false;
}

bool ProfileItemImpl::isHemSelectd() const
{
    if (_polygon.isEmpty())
        return false;
    if (_selectedPoint >= 0 && _selectedPoint < _polygon.size()) {
        const profile::PointInfo info = _polygon.at(_selectedPoint);
        return info.openingHem || info.closingHem;
    }
    if (_selectedLine >= 0 && _selectedLine + 1 < _polygon.size())
        return _polygon.at(_selectedLine).openingHem && _polygon.at(_selectedLine + 1).closingHem;
    return false;
}

bool ProfileItemImpl::isLineSelected(int i) const
{
    if (_polygon.isEmpty() || i < 0 || i >= _polygon.size() - 1)
        return false;
    if (_selectedPoint > 0 && isArcSelected()) {
        const int s = _polygon.arcStartPointIndex(_selectedPoint);
        const int n = _polygon.at(_selectedPoint).arcSegmentCount;
        return i >= s && i < s + n;
    }
    return i == _selectedLine;
}

bool ProfileItemImpl::isPointSelected(int i) const
{
    if (_polygon.isEmpty() || i < 0 || i >= _polygon.size() - 1)
        return false;
    if (isArcSelected()) {
        const int reference = _selectedPoint >= 0 ? _selectedPoint : _selectedLine;
        const int s = _polygon.arcStartPointIndex(reference);
        const int n = _polygon.at(reference).arcSegmentCount;
        return i >= s && i <= s + n;
    }
    return i == _selectedPoint;
}

bool ProfileItemImpl::hasSelection() const
{
    return _selectedPoint >= 0 || _selectedLine >= 0;
}

void ProfileItemImpl::pinPoint(int index)
{
    _pinnedPoint = index;
    relabel(false);
    if (_item)
        _item->update();
}

// --- grid ----------------------------------------------------------------

double ProfileItemImpl::viewScaleFactor() const
{
    const QGraphicsView *view = firstView();
    if (!view)
        return 1.0;
    const double m22 = view->transform().m22();
    return std::isfinite(m22) && !qFuzzyIsNull(m22) ? std::abs(m22) : 1.0;
}

QRectF ProfileItemImpl::calculateGridRectAux(QRectF rect, QPointF origin, double step)
{
    if (!(step > 0.0) || !std::isfinite(step))
        return QRectF();
    double mx = std::min(rect.width() / 5.0, 3.0 * step);
    if (qFuzzyIsNull(mx))
        mx = step;
    double my = std::min(rect.height() / 5.0, 3.0 * step);
    if (qFuzzyIsNull(my))
        my = step;
    QRectF g = rect.adjusted(-mx, -my, mx, my);
    const auto snapped = [step](double quotient) {
        const double whole = std::trunc(quotient);
        // Whole within rounding: the edge already lies on a step.
        if (std::abs(quotient - std::round(quotient)) < 1e-9)
            return std::round(quotient);
        return whole + 1.0;
    };
    g.setLeft(origin.x() - snapped((origin.x() - g.left()) / step) * step);
    g.setRight(origin.x() + snapped((g.right() - origin.x()) / step) * step);
    g.setTop(origin.y() - snapped((origin.y() - g.top()) / step) * step);
    g.setBottom(origin.y() + snapped((g.bottom() - origin.y()) / step) * step);
    return g;
}

QRectF ProfileItemImpl::calculateGridRect(QRectF &polygonRect, QPointF &origin, double &step)
{
    if (_polygon.isEmpty())
        return QRectF(0, 0, 0, 0);
    step = _gridStep;
    origin = _polygon.point(0);
    polygonRect = _polygon.asPolygon().boundingRect();
    const QRectF result = calculateGridRectAux(polygonRect, origin, step);
    const QRectF grown = result.adjusted(-_margin, -_margin, _margin, _margin);
    if (grown != _gridRect && _item)
        _item->prepareGeometryChange();
    _gridRect = grown;
    return result;
}

void ProfileItemImpl::clearGridLabels()
{
    qDeleteAll(_gridLabels);
    _gridLabels.clear();
}

void ProfileItemImpl::rebuildGridLabels()
{
    clearGridLabels();
    if (!_gridRequested || _polygon.size() < 2 || !_item)
        return;
    const double setting = PavrikSettings().gridSpacing();
    if (setting > 0.0 && std::isfinite(setting))
        _gridStep = setting;
    QRectF polygonRect;
    QPointF origin;
    double step = _gridStep;
    const QRectF gridRect = calculateGridRect(polygonRect, origin, step);
    if (gridRect.isNull())
        return;
    if (!qFuzzyIsNull(polygonRect.height())) {
        drawMeasureLabel(VERTICAL, polygonRect.height(), {gridRect.left() - _margin, polygonRect.top()},
                         {gridRect.left() - _margin, polygonRect.bottom()});
    }
    if (!qFuzzyIsNull(polygonRect.width())) {
        drawMeasureLabel(HORIZONTAL, polygonRect.width(), {polygonRect.left(), gridRect.bottom() + _margin},
                         {polygonRect.right(), gridRect.bottom() + _margin});
    }
    // Every second grid line carries its distance from the first point.
    QVector<double> xValues;
    QVector<QPointF> xPositions;
    int k = 0;
    for (double x = origin.x(); x >= gridRect.left() - 1e-9; x -= step, ++k) {
        if (k % 2 == 0) {
            xValues.prepend(-k * step);
            xPositions.prepend({x, gridRect.top()});
        }
    }
    k = 1;
    for (double x = origin.x() + step; x <= gridRect.right() + 1e-9; x += step, ++k) {
        if (k % 2 == 0) {
            xValues.append(k * step);
            xPositions.append({x, gridRect.top()});
        }
    }
    QVector<double> yValues;
    QVector<QPointF> yPositions;
    k = 0;
    for (double y = origin.y(); y >= gridRect.top() - 1e-9; y -= step, ++k) {
        if (k % 2 == 0) {
            yValues.prepend(-k * step);
            yPositions.prepend({gridRect.right(), y});
        }
    }
    k = 1;
    for (double y = origin.y() + step; y <= gridRect.bottom() + 1e-9; y += step, ++k) {
        if (k % 2 == 0) {
            yValues.append(k * step);
            yPositions.append({gridRect.right(), y});
        }
    }
    drawGridLabels(HORIZONTAL, xValues, xPositions);
    drawGridLabels(VERTICAL, yValues, yPositions);
}

void ProfileItemImpl::drawGrid(QPainter *painter)
{
    if (!_gridRequested || _polygon.size() < 2)
        return;
    painter->save();
    // The cached step: paint reads no settings and creates no items.
    const QPointF origin = _polygon.point(0);
    const QRectF polygonRect = _polygon.asPolygon().boundingRect();
    const QRectF gridRect = calculateGridRectAux(polygonRect, origin, _gridStep);
    if (!gridRect.isNull()) {
        drawMeasureLines(painter, gridRect, polygonRect);
        drawGridLines(painter, gridRect, origin, _gridStep);
    }
    painter->restore();
}

void ProfileItemImpl::drawGridLines(QPainter *painter, QRectF gridRect, QPointF origin, double step)
{
    if (!(step > 0.0))
        return;
    painter->setPen(QPen(QBrush(Style::GREY_3), _gridLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (double x = origin.x(); x >= gridRect.left() - 1e-9; x -= step)
        painter->drawLine(QPointF(x, gridRect.top()), QPointF(x, gridRect.bottom()));
    for (double x = origin.x() + step; x <= gridRect.right() + 1e-9; x += step)
        painter->drawLine(QPointF(x, gridRect.top()), QPointF(x, gridRect.bottom()));
    for (double y = origin.y(); y >= gridRect.top() - 1e-9; y -= step)
        painter->drawLine(QPointF(gridRect.left(), y), QPointF(gridRect.right(), y));
    for (double y = origin.y() + step; y <= gridRect.bottom() + 1e-9; y += step)
        painter->drawLine(QPointF(gridRect.left(), y), QPointF(gridRect.right(), y));
}

void ProfileItemImpl::drawGridLabels(Direction direction, QVector<double> values, QVector<QPointF> positions)
{
    const double s = viewScaleFactor();
    for (int i = 0; i < values.size() && i < positions.size(); ++i) {
        QGraphicsSimpleTextItem *label = createTextItem(lengthText(values.at(i)), Style::FONTSIZE_16, Style::GREY_3);
        const double h = label->boundingRect().height() / s;
        const QPointF p = positions.at(i);
        if (direction == VERTICAL) {
            label->setPos(p.x() + c_scaleOffset, p.y() - h / 2.0);
        } else {
            label->setPos(p.x() - h / 2.0, p.y() - c_scaleOffset);
            label->setRotation(-90.0);
        }
        label->show();
        _gridLabels.append(label);
    }
}

void ProfileItemImpl::drawMeasureLines(QPainter *painter, QRectF gridRect, QRectF polygonRect)
{
    if (!qFuzzyIsNull(polygonRect.height())) {
        drawMeasureLine(painter, VERTICAL, {gridRect.left() - _margin, polygonRect.top()},
                        {gridRect.left() - _margin, polygonRect.bottom()});
    }
    if (qFuzzyIsNull(polygonRect.width()))
        return;
    drawMeasureLine(painter, HORIZONTAL, {polygonRect.left(), gridRect.bottom() + _margin},
                    {polygonRect.right(), gridRect.bottom() + _margin});
}

void ProfileItemImpl::drawMeasureLine(QPainter *painter, Direction direction, QPointF start, QPointF end)
{
    painter->setPen(QPen(QBrush(Style::GREY_3), _measureLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Style::GREY_3);
    const double a = c_scaleOffset / viewScaleFactor();
    const double h = _measureLineWidth / 2.0;
    painter->drawLine(start, end);
    QPolygonF startHead;
    QPolygonF endHead;
    if (direction == VERTICAL) {
        painter->drawLine(QPointF(start.x() - a, start.y()), QPointF(start.x() + a, start.y()));
        painter->drawLine(QPointF(end.x() - a, end.y()), QPointF(end.x() + a, end.y()));
        startHead << QPointF(start.x(), start.y() + h) << QPointF(start.x() - a, start.y() + h + 2 * a)
                  << QPointF(start.x() + a, start.y() + h + 2 * a) << QPointF(start.x(), start.y() + h);
        endHead << QPointF(end.x(), end.y() - h) << QPointF(end.x() - a, end.y() - h - 2 * a)
                << QPointF(end.x() + a, end.y() - h - 2 * a) << QPointF(end.x(), end.y() - h);
    } else {
        painter->drawLine(QPointF(start.x(), start.y() - a), QPointF(start.x(), start.y() + a));
        painter->drawLine(QPointF(end.x(), end.y() - a), QPointF(end.x(), end.y() + a));
        startHead << QPointF(start.x() + h, start.y()) << QPointF(start.x() + h + 2 * a, start.y() - a)
                  << QPointF(start.x() + h + 2 * a, start.y() + a) << QPointF(start.x() + h, start.y());
        endHead << QPointF(end.x() - h, end.y()) << QPointF(end.x() - h - 2 * a, end.y() - a)
                << QPointF(end.x() - h - 2 * a, end.y() + a) << QPointF(end.x() - h, end.y());
    }
    painter->drawPolygon(startHead, Qt::OddEvenFill);
    painter->drawPolygon(endHead, Qt::OddEvenFill);
}

void ProfileItemImpl::drawMeasureLabel(Direction direction, double value, QPointF start, QPointF end)
{
    QGraphicsSimpleTextItem *label = createTextItem(lengthText(value), Style::FONTSIZE_20, Style::GREY_3);
    const double s = viewScaleFactor();
    const double w = label->boundingRect().width() / s;
    const double h = label->boundingRect().height() / s;
    const double a = c_scaleOffset / s;
    if (direction == VERTICAL) {
        label->setPos(start.x() - h - a, start.y() + (end.y() - start.y()) / 2.0 + w / 2.0);
        label->setRotation(-90.0);
    } else {
        label->setPos(start.x() + (end.x() - start.x()) / 2.0 - w / 2.0, start.y() + a);
    }
    label->show();
    _gridLabels.append(label);
}

} // namespace animation
