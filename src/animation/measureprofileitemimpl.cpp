/*
 * Turns presses and drags on an outline into measurements, and draws and labels them. A press
 * picks a point or line, which setFirstMeasureIndex stores as the anchor; handleMeasurement finds
 * the other end, calculateMeasure fills in the values and the points A, B and C, and
 * setMeasureType relabels. From then on the stored indexes and the measure type decide what
 * relabel builds: measure lines, value labels and, once a value is selected, tick boxes. Label
 * sizes are screen pixels while positions are item units, hence the many divisions by scale().
 */
#include "animation/measureprofileitemimpl.h"

#include "animation/polygonoverlap.h"
#include "animation/profileitem.h"
#include "core/unittransformer.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace animation {

namespace {

// Replaces whatever alpha the colour had with 80 of 255, so passing an already faded colour does
// not fade it further.
QColor alpha80(QColor color)
{
    color.setAlpha(80);
    return color;
}

constexpr int c_labelHeight = 40;
constexpr int c_labelBorder = 12;
constexpr int c_tickBoxSize = 30;
// Width of the strip around a measure line that the outline's labels keep
// clear of, in item units, as around a label's own guide line.
constexpr int c_measureLineClearance = 2;

} // namespace

// --- picking -------------------------------------------------------------

bool MeasureProfileItemImpl::handlePointSelection(const QPointF &position, bool withLast, bool withFirst,
                                                  bool withHems)
{
    // The picked line is dropped before the search, so even a press that hits nothing clears it.
    // handleLineSelection, in contrast, changes the selection only on a hit.
    _selectedLine = -1;
    // The outline itself is tried first; labels count only where no point was hit. key() looks up
    // the index belonging to a label item and gives -1 for an item that is no point label.
    _selectedPoint = _polygon.selectedPointIndexAt(position, withLast, withFirst, withHems);
    if (_selectedPoint < 0) {
        if (QGraphicsItem *label = labelItemAt(position))
            _selectedPoint = _pointLabels.key(label, -1);
    }
    // In an angle measurement the tick boxes stand at points, so a press on a box counts as a
    // press on its point. In length measurements the boxes belong to lines, and
    // handleLineSelection looks them up instead.
    if (_selectedPoint < 0 && _measureType == MeasureType::ANGLE) {
        if (QGraphicsItem *label = labelItemAt(position))
            _selectedPoint = _updateLabels.key(label, -1);
    }
    return _selectedPoint >= 0;
}

// Plain picking passes false for the end points and hems; handleMeasurement passes true for them,
// so a drag may end where a tap selects nothing.
bool MeasureProfileItemImpl::handlePointSelection(const QPointF &position)
{
    return handlePointSelection(position, false, false, false);
}

// Searches in the same order as the point variant: the line itself, its label, then its tick box.
// A miss leaves both selected indexes as they were; a hit clears the selected point, so that a
// line and a point are not selected together.
bool MeasureProfileItemImpl::handleLineSelection(const QPointF &position)
{
    int line = _polygon.selectedLineIndexAt(position);
    if (line < 0) {
        if (QGraphicsItem *label = labelItemAt(position))
            line = _lineLabels.key(label, -1);
    }
    // Only length measurements have tick boxes keyed by line index. Reading the map during an
    // angle measurement would take a point index for a line.
    if (line < 0 && (_measureType == MeasureType::POINT_TO_POINT || _measureType == MeasureType::POINT_TO_LINE)) {
        if (QGraphicsItem *label = labelItemAt(position))
            line = _updateLabels.key(label, -1);
    }
    if (line < 0)
        return false;
    _selectedLine = line;
    _selectedPoint = -1;
    return true;
}

// Maps a hit item to the item the label maps are keyed by. A child drawn inside an ellipse stands
// for the ellipse, so that child has to be checked before the plain types below, or a text in a
// circle would be returned in place of its label.
QGraphicsItem *MeasureProfileItemImpl::asLabelItem(QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    if (item->parentItem() && dynamic_cast<QGraphicsEllipseItem *>(item->parentItem()))
        return item->parentItem();
    if (dynamic_cast<QGraphicsSimpleTextItem *>(item) || dynamic_cast<QGraphicsEllipseItem *>(item)
        || dynamic_cast<QGraphicsRectItem *>(item))
        return item;
    return nullptr;
}

// Selects the value label under the position and switches to the selected colours. It does not
// relabel: the tick boxes for the new selection appear with the next relabel call.
bool MeasureProfileItemImpl::handleMeasureLabelSelection(const QPointF &position)
{
    if (_measureLabels.isEmpty())
        return false;
    // Labels and boxes ignore the view's zoom, so their rectangles are in pixels and have to be
    // divided by the scale. At scale 2 a box 30 pixels wide covers 15 item units.
    const double s = scale();
    // A tick box takes precedence over a value label it overlaps. Returning false lets the press
    // be handled as a point or line selection, which toggles the box.
    for (QGraphicsItem *box : qAsConst(_updateLabels)) {
        const QRectF r = box->boundingRect();
        if (QRectF(box->pos(), QSizeF(r.width() / s, r.height() / s)).contains(position))
            return false;
    }
    for (int i = 0; i < _measureLabels.size(); ++i) {
        QGraphicsItem *label = _measureLabels.at(i);
        // The label's own rectangle is only its inner body; the faded border consists of children,
        // so both are united to make the whole visible label react.
        const QRectF r = label->boundingRect().united(label->childrenBoundingRect());
        const QRectF area(label->pos() + r.topLeft() / s, QSizeF(r.width() / s, r.height() / s));
        if (!area.contains(position))
            continue;
        clearUpdateLabels();
        _selectedMeasureIndex = i;
        // Ticks belong to one value. Keeping them when another value is selected would mark
        // segments chosen for the previous one.
        _updatableIndexes.clear();
        setMeasureColorScheme(MEASURE_SELECTED);
        return true;
    }
    return false;
}

// --- measuring -----------------------------------------------------------

QPair<int, int> MeasureProfileItemImpl::measureRange() const
{
    int lo = _firstLine >= 0 ? _firstLine + 1 : _firstPoint;
    int hi = (_secondLine >= 0 ? _secondLine - 1 : _secondPoint - 1) + (_measureType == MeasureType::ANGLE ? 1 : 0);
    if (lo > hi) {
        const int oldLo = lo;
        lo = hi + 1;
        hi = oldLo - 1;
        if (_measureType == MeasureType::POINT_TO_LINE) {
            if (_firstLine >= 0)
                hi -= 1;
            else
                lo += 1;
        }
    }
    return qMakePair(lo, hi);
}

// Acts on the line or point picked just before. While a measurement exists, a pick inside its
// range toggles a tick; any other pick becomes the anchor of a new measurement.
void MeasureProfileItemImpl::setFirstMeasureIndex()
{
    const bool lineTapped = _selectedLine >= 0;
    // An angle is edited through points and a length through lines. A pick of the other kind
    // cannot be a tick, so it ends the measurement; the type is then NONE and the code below goes
    // on to set a new anchor.
    if ((lineTapped && _measureType == MeasureType::ANGLE)
        || (!lineTapped && (_measureType == MeasureType::POINT_TO_POINT || _measureType == MeasureType::POINT_TO_LINE))) {
        deselectMeasure();
        relabel(false);
    }
    // Read after the possible deselectMeasure above, which clears the measurement's indexes but
    // does not itself touch the picked line or point.
    const int index = lineTapped ? _selectedLine : _selectedPoint;
    const QPair<int, int> range = measureRange();
    if (_measureType != MeasureType::NONE && index >= range.first && index <= range.second) {
        if (_updatableIndexes.contains(index)) {
            _updatableIndexes.removeAll(index);
        } else {
            _updatableIndexes.append(index);
            // Kept in ascending order, so the list does not depend on the order in which the boxes
            // were ticked.
            std::sort(_updatableIndexes.begin(), _updatableIndexes.end());
        }
        relabel(false);
        if (_item)
            emit _item->selectionChanged();
        return;
    }
    // A second end means the last measurement was completed, so it is removed before the new
    // anchor is stored. Done afterwards, it would wipe the anchor as well.
    if (_secondPoint >= 0 || _secondLine >= 0)
        deselectMeasure();
    _firstLine = lineTapped ? index : -1;
    _firstPoint = lineTapped ? -1 : index;
    // Inside an arc, the nearer arc end becomes the anchor, as a point even if a line was tapped.
    // For an arc starting at 4 with 6 segments, index 7 gives point 4 and index 8 gives point 10.
    const int s = _polygon.arcStartPointIndex(index);
    if (s >= 0 && _polygon.at(index).arcMember) {
        const int n = _polygon.at(s).arcSegmentCount;
        _firstPoint = s + n / 2 >= index ? s : s + n;
        _firstLine = -1;
    }
}

// Follows the drag: looks for a point or line under the position and measures to it from the
// anchor, or draws a loose line to the position if there is no usable target. Needs the anchor
// from setFirstMeasureIndex and does nothing but set the colours without it.
void MeasureProfileItemImpl::handleMeasurement(const QPointF &position)
{
    // The scheme reports a change only when it was different before, so the relabel runs once and
    // not at each step of the drag.
    if (setMeasureColorScheme(MEASURE))
        relabel(false);
    if (_firstPoint < 0 && _firstLine < 0)
        return;
    // Points are tried before lines, because each point also lies on the lines that meet there and
    // could otherwise not be reached.
    const bool point = handlePointSelection(position, true, true, true);
    const bool line = !point && handleLineSelection(position);
    // Drops the result but keeps the anchor. The type has to be NONE and both second indexes
    // negative before createMeasureLines, whose default case draws the loose line only then.
    const auto anchorOnly = [this, &position]() {
        resetMeasureValues();
        clearMeasureLabels();
        setMeasureType(MeasureType::NONE);
        _secondPoint = -1;
        _secondLine = -1;
        _measurePointB = position;
        // A is the anchored end: the point itself, or the middle of an anchored line. B is the
        // loose end under the finger.
        _measurePointA = _firstPoint >= 0 ? _polygon.point(_firstPoint) : _polygon.lineSegment(_firstLine).center();
        createMeasureLines();
    };
    if (!point && !line) {
        anchorOnly();
        return;
    }
    if (line) {
        _secondLine = _selectedLine;
        _secondPoint = -1;
        const int s = _polygon.arcStartPointIndex(_secondLine);
        if (s >= 0 && _polygon.at(_secondLine).arcMember && _polygon.at(_secondLine + 1).arcMember) {
            const int n = _polygon.at(s).arcSegmentCount;
            if (_secondLine != s + n) {
                _secondPoint = _secondLine < s + n / 2 ? s : s + n;
                _secondLine = -1;
            }
        }
    } else {
        _secondPoint = _selectedPoint;
        _secondLine = -1;
        const int s = _polygon.arcStartPointIndex(_secondPoint);
        if (s >= 0 && _polygon.at(_secondPoint).arcMember) {
            const int e = s + _polygon.at(s).arcSegmentCount;
            // No measurement is made within one arc or to a point in its interior; only its two
            // ends are valid targets, and only if the anchor lies outside that arc.
            if ((_firstPoint >= s && _firstPoint <= e) || (_secondPoint > s && _secondPoint < e)) {
                anchorOnly();
                _selectedPoint = -1;
                _selectedLine = -1;
                return;
            }
            _secondPoint = _secondPoint <= s + (e - s) / 2 ? s : e;
        }
    }
    // The picks only served to find the target. They are cleared before calculateMeasure, because
    // isArcSelected also looks at them and could refuse a point to line measurement when the
    // picked line merely starts at an arc's end.
    _selectedPoint = -1;
    _selectedLine = -1;
    calculateMeasure();
    // If no measurement came out, relabel has not touched the measure lines, and this call removes
    // those of the previous drag step.
    createMeasureLines();
}

void MeasureProfileItemImpl::resetMeasureValues()
{
    _angle = 0.0;
    _distance = 0.0;
    _orthogonalDistances = {0.0, 0.0};
}

// Chooses the measurement from the kinds of the two ends: two lines give an angle, a point and a
// line the orthogonal distances, two points a distance. The type returned by the polygon is the
// one that counts. setMeasureType comes last in each branch, as it builds the labels from the
// values and points stored before.
void MeasureProfileItemImpl::calculateMeasure()
{
    resetMeasureValues();
    if (_firstLine >= 0 && _secondLine >= 0) {
        const profile::MeasureResult r = _polygon.multiSegmentAngle(_firstLine, _secondLine);
        if (r.type == MeasureType::ANGLE) {
            _angle = r.value1;
            _measurePointA = r.point1;
            _measurePointB = r.point2;
            _measurePointC = r.point3;
        }
        setMeasureType(r.type);
        return;
    }
    const bool lineAndPoint = (_firstLine >= 0 && _secondPoint >= 0) || (_firstPoint >= 0 && _secondLine >= 0);
    // With an arc involved, this branch is skipped. A point and a line do not match the two-point
    // case below either, so the type ends as NONE.
    if (!isArcSelected() && lineAndPoint) {
        const int point = _firstPoint >= 0 ? _firstPoint : _secondPoint;
        const int line = _firstLine >= 0 ? _firstLine : _secondLine;
        const profile::MeasureResult r = _polygon.distance(MeasureType::POINT_TO_LINE, point, line);
        if (r.type == MeasureType::POINT_TO_LINE) {
            _orthogonalDistances = {r.value1, r.value2};
            // The polygon may answer with other indexes than it was asked for. They are written
            // back on the side they came from, so the direction of the drag survives, and the two
            // unused indexes are set to -1, which measureRange and measureSelection rely on.
            if (_firstPoint >= 0) {
                _firstPoint = r.first;
                _secondLine = r.second;
                _firstLine = _secondPoint = -1;
            } else {
                _firstLine = r.second;
                _secondPoint = r.first;
                _firstPoint = _secondLine = -1;
            }
            _measurePointA = r.point1;
            _measurePointB = r.point2;
            _measurePointC = r.point3;
        }
        setMeasureType(r.type);
        return;
    }
    if (_firstPoint >= 0 && _secondPoint >= 0) {
        const profile::MeasureResult r = _polygon.distance(MeasureType::POINT_TO_POINT, _firstPoint, _secondPoint);
        // Asking for a point to point distance can also yield POINT_TO_ARC; both keep a single
        // distance.
        if (r.type == MeasureType::POINT_TO_POINT || r.type == MeasureType::POINT_TO_ARC) {
            _distance = r.value1;
            _measurePointA = r.point1;
            _measurePointB = r.point2;
        }
        setMeasureType(r.type);
        return;
    }
    setMeasureType(MeasureType::NONE);
}

// Setting the type relabels at once, even if the type is unchanged. Values, measure points and
// indexes therefore have to be in place before the call.
void MeasureProfileItemImpl::setMeasureType(MeasureType type)
{
    _measureType = type;
    relabel(false);
}

double MeasureProfileItemImpl::measureValue() const
{
    switch (_measureType) {
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        return _distance;
    case MeasureType::POINT_TO_LINE:
        // A point to line measurement has two values, with label 0 for the first and label 1 for
        // the second. Without a selected label the index is -1 and the first value is returned.
        return _selectedMeasureIndex == 1 ? _orthogonalDistances.second : _orthogonalDistances.first;
    case MeasureType::ANGLE:
        return _angle;
    default:
        return 0.0;
    }
}

// Describes the measurement independently of the drag direction, in the form setMeasureSelected
// takes back.
QPair<int, int> MeasureProfileItemImpl::measureSelection() const
{
    switch (_measureType) {
    case MeasureType::ANGLE:
        return qMakePair(std::min(_firstLine, _secondLine), std::max(_firstLine, _secondLine));
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        return qMakePair(std::min(_firstPoint, _secondPoint), std::max(_firstPoint, _secondPoint));
    case MeasureType::POINT_TO_LINE:
        return qMakePair(std::max(_firstPoint, _secondPoint), std::max(_firstLine, _secondLine));
    default:
        return qMakePair(-1, -1);
    }
}

// Restores a measurement from a pair as measureSelection returns it. Only the indexes are taken
// over; values and measure points are computed anew from the current polygon. An unknown type
// leaves everything unchanged.
void MeasureProfileItemImpl::setMeasureSelected(MeasureType type, QPair<int, int> selection, int selectedMeasure,
                                                QVector<int> updatableIndexes)
{
    profile::MeasureResult r;
    switch (type) {
    case MeasureType::ANGLE:
        r = _polygon.multiSegmentAngle(selection.first, selection.second);
        _angle = r.value1;
        _firstLine = r.first;
        _secondLine = r.second;
        _measurePointC = r.point3;
        break;
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        r = _polygon.distance(MeasureType::POINT_TO_POINT, selection.first, selection.second);
        _distance = r.value1;
        _firstPoint = r.first;
        _secondPoint = r.second;
        break;
    case MeasureType::POINT_TO_LINE:
        r = _polygon.distance(MeasureType::POINT_TO_LINE, selection.first, selection.second);
        _orthogonalDistances = {r.value1, r.value2};
        _firstPoint = r.first;
        _secondLine = r.second;
        _firstLine = _secondPoint = -1;
        _measurePointC = r.point3;
        break;
    default:
        return;
    }
    _measurePointA = r.point1;
    _measurePointB = r.point2;
    _selectedMeasureIndex = selectedMeasure;
    _updatableIndexes = updatableIndexes;
    // The colours, the selected label and the ticks have to be set before setMeasureType, whose
    // relabel reads them to decide between outline labels and tick boxes.
    setMeasureColorScheme(updatableIndexes.isEmpty() ? MEASURE : MEASURE_SELECTED);
    setMeasureType(type);
}

// Clears the picked element and the ticks but keeps the measurement, so relabel shows the tick
// boxes again, now empty.
void MeasureProfileItemImpl::deselect()
{
    _selectedLine = -1;
    _selectedPoint = -1;
    _updatableIndexes.clear();
    relabel(false);
}

// Ends the measurement, including its anchor and colours. The type is set to NONE before the final
// relabel, which thereby brings back the ordinary labels and does not rebuild the measurement. The
// picked point or line is left alone for setFirstMeasureIndex.
void MeasureProfileItemImpl::deselectMeasure()
{
    setMeasureColorScheme(STANDARD);
    _measureType = MeasureType::NONE;
    _firstPoint = _firstLine = _secondPoint = _secondLine = -1;
    _measurePointA = _measurePointB = _measurePointC = QPointF();
    clearUpdateLabels();
    resetMeasureValues();
    clearMeasureLabels();
    _measureLines.clear();
    _measureGuideLines.clear();
    _selectedMeasureIndex = -1;
    relabel(false);
}

bool MeasureProfileItemImpl::isArcSelected() const
{
    // A line belongs to an arc only if both its end points do. The bounds check comes first
    // because line + 1 is read as well.
    const auto bothArc = [this](int line) {
        return line >= 0 && line + 1 < _polygon.size() && _polygon.at(line).arcMember
               && _polygon.at(line + 1).arcMember;
    };
    if (_firstLine >= 0 || _secondLine >= 0 || _selectedLine >= 0) {
        if (bothArc(_firstLine) || bothArc(_secondLine)
            || (_selectedLine >= 0 && _selectedLine < _polygon.size() && _polygon.at(_selectedLine).arcMember))
            return true;
    }
    if (_selectedPoint < 0 || !_polygon.isValidPointIndex(_selectedPoint))
        return false;
    // Once an anchor exists, the two ends of an arc count as ordinary points, so that they can be
    // measured to. The interior points are still left to the base class.
    if (_firstPoint >= 0 || _firstLine >= 0) {
        const profile::PointInfo info = _polygon.at(_selectedPoint);
        const int s = _polygon.arcStartPointIndex(_selectedPoint);
        if (info.arcMember && s >= 0 && (_selectedPoint == s || _selectedPoint == s + info.arcSegmentCount))
            return false;
    }
    return ProfileItemImpl::isArcSelected();
}

bool MeasureProfileItemImpl::isLineSelected(int index) const
{
    // The ticked indexes mean lines in length measurements and points in angles, so the type has
    // to be checked along with the list. Ticked lines then appear as selected ones.
    if ((_measureType == MeasureType::POINT_TO_POINT || _measureType == MeasureType::POINT_TO_LINE)
        && _updatableIndexes.contains(index))
        return true;
    return ProfileItemImpl::isLineSelected(index);
}

bool MeasureProfileItemImpl::isPointSelected(int index) const
{
    if (_measureType == MeasureType::ANGLE && _updatableIndexes.contains(index))
        return true;
    return ProfileItemImpl::isPointSelected(index);
}

// Rebuilds what surrounds the outline. Without a measurement this is the base class's work alone.
// Otherwise the measurement is placed first and the outline's labels fit in around it, or tick
// boxes take their place once a value is selected.
void MeasureProfileItemImpl::relabel(bool force)
{
    // After a profile change the base class has to run first, even if the measurement then
    // replaces its labels. The flag is cleared so that this happens once for each change.
    if (_profileUpdated) {
        ProfileItemImpl::relabel(force);
        _profileUpdated = false;
    } else if (_measureType == MeasureType::NONE) {
        ProfileItemImpl::relabel(force);
        return;
    }
    clearLabels();
    if (_measureType != MeasureType::NONE) {
        clearUpdateLabels();
        splitPolygonIntoLines();
        createMeasureLabels();
        if (_selectedMeasureIndex >= 0) {
            // The boxes stand where an edit can act: at the points between the two lines of an
            // angle, or at the lines between the ends of a length.
            if (_measureType == MeasureType::ANGLE) {
                _tabooPlaces.append(QPolygonF(calculateArcSymbolSpace()));
                createPointSelectionLabels();
            } else {
                createLineSelectionLabels();
            }
            clearLabels();
            if (_item)
                _item->update();
            return;
        }
    }
    ProfileItemImpl::relabel(force);
    if (_item)
        _item->update();
}

void MeasureProfileItemImpl::addOverlayTabooPlaces()
{
    // The outline's labels are placed after the measurement and must not
    // stand on its lines or its value labels.
    if (_measureType == MeasureType::NONE)
        return;
    for (const QVector<QLineF> *lines : {&_measureLines, &_measureGuideLines}) {
        for (const QLineF &line : *lines) {
            const QPolygonF strip = lineToPolygon(line, c_measureLineClearance);
            if (!strip.isEmpty())
                _tabooPlaces.append(strip);
        }
    }
    // Value labels keep their pixel size at each zoom, so the space they take in item units
    // shrinks as the view is enlarged: 40 pixels are 20 units at scale 2.
    const double s = scale();
    for (QGraphicsItem *label : qAsConst(_measureLabels))
        _tabooPlaces.append(QPolygonF(QRectF(label->pos(), labelSize(label) / s)));
}

// --- lines and labels ----------------------------------------------------

double MeasureProfileItemImpl::scale() const
{
    const QGraphicsView *view = firstView();
    if (!view)
        return 1.0;
    // Falls back to 1 for a missing view and for a zero, negative or non-finite scale, because the
    // callers divide by the result.
    const double m11 = view->viewportTransform().m11();
    return std::isfinite(m11) && m11 > 0.0 ? m11 : 1.0;
}

// Scores a place for a measure line; 0 means free. Each crossed outline segment adds one, and each
// segment not crossed adds one for each taboo place the line's strip touches. With five segments,
// no crossing and one taboo place touched, the score is 5, so taboo places weigh heavily.
int MeasureProfileItemImpl::checkForIntersection(const QLineF &line, int limit) const
{
    int count = 0;
    const QPolygonF strip = lineToPolygon(line, 3);
    for (int j = 0; j >= 0 && j < _polygon.size() - 1; ++j) {
        QPointF unused;
        if (line.intersects(_polygon.lineSegment(j), &unused) == QLineF::BoundedIntersection) {
            ++count;
        } else {
            for (const QPolygonF &taboo : _tabooPlaces) {
                if (polygonsIntersect(taboo, strip))
                    ++count;
            }
        }
        // Once the score exceeds the limit the place is worse than one already known, so the exact
        // number no longer matters.
        if (count > limit)
            break;
    }
    return count;
}

// Shifts a measured line sideways until it is clear of the outline and the taboo places, trying 5,
// -5, 10, -10 and so on up to 95 units. The last place tried is the result. The answer for the
// last input is kept, so repeated relabelling of the same measurement does not make the line jump.
QLineF MeasureProfileItemImpl::createOffsetLine(const QLineF &m)
{
    if (m == _offsetLineInput)
        return _offsetLineOutput;
    _offsetLineInput = m;
    int best = 999;
    int previous = 999;
    QLineF candidate = m;
    for (int i = 1; i <= 19; ++i) {
        // The normal starts at the first point, and a negative length points to the other side.
        // Adding the original vector to its end keeps length and direction, so the shifted line
        // still shows the measured distance.
        const auto shifted = [&m](double offset) {
            QLineF normal = m.normalVector();
            normal.setLength(offset);
            return QLineF(normal.p2(), normal.p2() + (m.p2() - m.p1()));
        };
        candidate = shifted(5.0 * i);
        const int a = checkForIntersection(candidate, best);
        if (a == 0)
            break;
        best = std::min(best, a);
        candidate = shifted(-5.0 * i);
        const int b = checkForIntersection(candidate, best);
        if (b == 0)
            break;
        // Without a free place, the search goes on while it improves. It ends when the negative
        // side brings nothing better and the round before was at least as good as both sides of
        // this one.
        if (b < best)
            best = b;
        else if (previous <= std::min(a, b))
            break;
        previous = best;
    }
    _offsetLineOutput = candidate;
    return candidate;
}

// Builds the lines from the points A, B and C. It also empties the guide lines, so
// createGuideLines, which appends to the same list, has to run after it.
void MeasureProfileItemImpl::createMeasureLines()
{
    _measureLines.clear();
    _measureGuideLines.clear();
    const QPointF a = _measurePointA;
    const QPointF b = _measurePointB;
    switch (_measureType) {
    case MeasureType::POINT_TO_POINT: {
        const QLineF line = createOffsetLine(QLineF(a, b));
        _measureLines.append(line);
        // Each end of the shifted line is joined to the measured point nearer to it, so that the
        // two guides do not cross.
        if (QLineF(line.p1(), a).length() < QLineF(line.p2(), a).length()) {
            _measureGuideLines.append(QLineF(line.p1(), a));
            _measureGuideLines.append(QLineF(line.p2(), b));
        } else {
            _measureGuideLines.append(QLineF(line.p1(), b));
            _measureGuideLines.append(QLineF(line.p2(), a));
        }
        break;
    }
    case MeasureType::POINT_TO_ARC: {
        const QLineF line(b, a);
        _measureLines.append(line);
        const int k = _secondPoint >= 0 ? _secondPoint : _secondLine;
        // Draws a short cross line through B, at right angles to the measure line, to suggest the
        // arc's tangent. It reaches the radius to each side but at most 50 units. For a horizontal
        // measure line the angle is 0, so it runs from r below B to r above it.
        const double r = std::min(_polygon.at(k).arcRadius, 50.0);
        const double angle = qDegreesToRadians(line.angle());
        _measureGuideLines.append(QLineF(b.x() + std::sin(angle) * r, b.y() + std::cos(angle) * r,
                                         b.x() - std::sin(angle) * r, b.y() - std::cos(angle) * r));
        break;
    }
    case MeasureType::ANGLE:
    case MeasureType::POINT_TO_LINE:
        // B is the common corner and the two lines are the legs to A and C. createMeasureLabels
        // relies on this order for the angle and for matching the two distances to their lines.
        _measureLines.append(QLineF(b, a));
        _measureLines.append(QLineF(b, _measurePointC));
        break;
    default:
        // No result but an anchor: the loose line that follows the drag. As soon as a second end
        // is set without a valid measurement, nothing is drawn.
        if (_secondPoint < 0 && _secondLine < 0 && (_firstPoint >= 0 || _firstLine >= 0))
            _measureLines.append(QLineF(b, a));
        break;
    }
}

// Builds one value label as a grey body with a border fading out, and appends it to
// _measureLabels, which clearMeasureLabels deletes from. The position in that list is the index
// used for the selected value, so labels have to be created in the order of their values. An angle
// is taken from _angle and not from the argument.
QGraphicsItem *MeasureProfileItemImpl::createMeasureLabelItem(double value, bool isAngle)
{
    if (!_item)
        return nullptr;
    const QString text = isAngle ? QString::number(_angle, 'g', 6) + QStringLiteral(" \u00b0")
                                 : UnitTransformer(value, UnitTransformer::METRIC).valueToString(-1);
    QFont font = QGuiApplication::font();
    font.setPixelSize(Style::FONTSIZE_20);
    // The width is estimated from the text length: four characters give 10 + 60 = 70 pixels, and
    // short texts get at least 40.
    const int w = std::max(40, 10 + 15 * int(text.size()));
    const int h = c_labelHeight;
    const int b = c_labelBorder;
    auto *root = new QGraphicsRectItem(b, b, w - 2 * b, h - 2 * b, _item);
    root->setBrush(Style::GREY);
    root->setPen(Qt::NoPen);
    root->setFlags(QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemContainsChildrenInShape);
    // Each edge strip runs from transparent outside to grey at half its depth, so it joins the
    // body without a visible seam.
    const auto strip = [root](const QRectF &rect, const QPointF &from, const QPointF &to) {
        QLinearGradient gradient(from, to);
        gradient.setColorAt(0.0, Style::TRANSPARENTCOLOR);
        gradient.setColorAt(0.5, Style::GREY);
        gradient.setColorAt(1.0, Style::GREY);
        auto *item = new QGraphicsRectItem(rect, root);
        item->setBrush(gradient);
        item->setPen(Qt::NoPen);
        item->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    };
    strip(QRectF(b, 0, w - 2 * b, b), QPointF(0, 0), QPointF(0, b));
    strip(QRectF(b, h - b, w - 2 * b, b), QPointF(0, h), QPointF(0, h - b));
    strip(QRectF(0, b, b, h - 2 * b), QPointF(0, 0), QPointF(b, 0));
    strip(QRectF(w - b, b, b, h - 2 * b), QPointF(w, 0), QPointF(w - b, 0));
    // The order matches the angles of the loop below, which turn counterclockwise from the right:
    // top right, top left, bottom left, bottom right.
    const QPointF corners[] = {{double(w - 2 * b), 0}, {0, 0}, {0, double(h - 2 * b)},
                               {double(w - 2 * b), double(h - 2 * b)}};
    for (int i = 0; i < 4; ++i) {
        // Each quarter disc is drawn within the same square and then moved to its corner, so one
        // gradient definition fits all four.
        QPainterPath path(QPointF(b, b));
        path.arcTo(QRectF(0, 0, 2 * b, 2 * b), 90.0 * i, 90.0);
        path.closeSubpath();
        QRadialGradient gradient(QPointF(b, b), b);
        gradient.setColorAt(0.0, Style::GREY);
        gradient.setColorAt(0.5, Style::GREY);
        gradient.setColorAt(1.0, Style::TRANSPARENTCOLOR);
        auto *corner = new QGraphicsPathItem(path, root);
        corner->setBrush(gradient);
        corner->setPen(Qt::NoPen);
        corner->setPos(corners[i]);
        corner->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    }
    auto *textItem = new QGraphicsSimpleTextItem(text, root);
    textItem->setFont(font);
    textItem->setBrush(Style::BLACK);
    textItem->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    const QRectF textRect = textItem->boundingRect();
    textItem->setPos((w - textRect.width()) / 2.0, (h - textRect.height()) / 2.0);
    _measureLabels.append(root);
    return root;
}

// The size in pixels, including the border. The root's own rectangle covers just the body, so the
// children, which reach the outer edge, are measured instead.
QSizeF MeasureProfileItemImpl::labelSize(QGraphicsItem *label) const
{
    return label->childrenBoundingRect().size();
}

// Centres the label at the label distance from the corner B. The angle is in degrees and turns
// clockwise on screen, since y grows downwards and the sine is added.
void MeasureProfileItemImpl::bestAnglePlace(QGraphicsItem *label, double angle) const
{
    const double s = scale();
    const QSizeF size = labelSize(label);
    const double p = qDegreesToRadians(angle);
    label->setPos(_measurePointB.x() - size.width() / (2 * s) + std::cos(p) * labelDistance(),
                  _measurePointB.y() - size.height() / (2 * s) + std::sin(p) * labelDistance());
}

// Puts the label beside the middle of its line, on the side facing away from the given direction.
// For a shifted line the direction leads back to the measured point, so the label lands on the
// outer side.
void MeasureProfileItemImpl::bestLengthPlace(QGraphicsItem *label, const QLineF &line, const QLineF &direction)
{
    const double s = scale();
    const QSizeF size = labelSize(label);
    // A very short direction has no usable angle, so the perpendicular of the line is taken
    // instead.
    const double p = qDegreesToRadians(direction.length() < 0.1 ? 90.0 + line.angle() : direction.angle());
    const QPointF c = line.center();
    label->setPos(c.x() - size.width() / (2 * s) - std::cos(p) * labelDistance(),
                  c.y() - size.height() / (2 * s) + std::sin(p) * 2 * Style::FONTSIZE_20 / s);
    const QPolygonF own(label->childrenBoundingRect());
    if (!_tabooPlaces.isEmpty() && !_tabooPlaces.contains(own))
        _tabooPlaces.append(own);
}

// Links each value label to what it measures. Label i belongs to measure line i; an angle's label,
// or one without a line, starts at the corner B. Needs the labels to be placed already.
void MeasureProfileItemImpl::createGuideLines()
{
    const double s = scale();
    for (int i = 0; i < _measureLabels.size(); ++i) {
        QGraphicsItem *label = _measureLabels.at(i);
        const QSizeF size = labelSize(label);
        const QPointF centre = label->pos() + QPointF(size.width() / s / 2, size.height() / s / 2);
        const QPointF anchor = _measureType == MeasureType::ANGLE || i >= _measureLines.size()
                                   ? _measurePointB
                                   : _measureLines.at(i).center();
        // The guide covers 40 percent of the way to the label's centre, so it points at the label
        // without running under the text: for a distance of 50 it is 20 long.
        _measureGuideLines.append(QLineF(anchor, anchor + (centre - anchor) * 0.4));
    }
}

// Deleting a label takes its border and text along, as they are its children. The list is emptied
// at once, because other methods read positions from the pointers in it.
void MeasureProfileItemImpl::clearMeasureLabels()
{
    qDeleteAll(_measureLabels);
    _measureLabels.clear();
}

// Rebuilds everything for the current type in a fixed order: old labels go, lines are made, labels
// are placed along them, and the guides follow from the labels' final places.
void MeasureProfileItemImpl::createMeasureLabels()
{
    clearMeasureLabels();
    createMeasureLines();
    switch (_measureType) {
    case MeasureType::ANGLE: {
        _tabooPlaces.append(QPolygonF(calculateArcSymbolSpace()));
        QGraphicsItem *label = createMeasureLabelItem(_angle, true);
        if (label && _measureLines.size() >= 2) {
            double a0 = _measureLines.at(0).angle();
            // If the legs lie on both sides of the zero direction, their plain mean would point
            // the wrong way. For 10 and 350 degrees, 10 becomes 370 and the mean 360 instead of
            // 180.
            const double a1 = _measureLines.at(1).angle();
            if (std::abs(a0 - a1) > 180.0)
                a0 += 360.0;
            // Turns the mean direction round, so the label stands outside the corner. Legs at 0
            // and 90 degrees open to the upper right; the result of 135 puts the label to the
            // lower left.
            bestAnglePlace(label, 180.0 - (a0 + a1) * 0.5);
        }
        break;
    }
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        if (QGraphicsItem *label = createMeasureLabelItem(_distance, false); label && !_measureLines.isEmpty())
            bestLengthPlace(label, _measureLines.at(0), QLineF(_measureLines.at(0).p1(), _measurePointA));
        break;
    case MeasureType::POINT_TO_LINE:
        if (_measureLines.size() >= 2) {
            // Each leg's label is pushed away from the other leg, which keeps the two values
            // apart.
            if (QGraphicsItem *first = createMeasureLabelItem(_orthogonalDistances.first, false))
                bestLengthPlace(first, _measureLines.at(0), _measureLines.at(1));
            if (QGraphicsItem *second = createMeasureLabelItem(_orthogonalDistances.second, false))
                bestLengthPlace(second, _measureLines.at(1), _measureLines.at(0));
        }
        break;
    default:
        break;
    }
    for (QGraphicsItem *label : qAsConst(_measureLabels))
        label->show();
    createGuideLines();
}

// Finds room for the arc symbol as a square centred on B. It shrinks from 50 to 40, 30 and 20
// while it touches a taboo place; 20 is accepted even if it still does.
QRectF MeasureProfileItemImpl::calculateArcSymbolSpace() const
{
    double side = 50.0;
    QRectF rect(0, 0, side, side);
    rect.moveCenter(_measurePointB);
    while (intersectsWithTabooPlace(QPolygonF(rect)) && side > 20.0) {
        side -= 10.0;
        rect = QRectF(0, 0, side, side);
        rect.moveCenter(_measurePointB);
    }
    return rect;
}

void MeasureProfileItemImpl::drawMeasureAngle(QPainter *painter)
{
    if (_measureLines.size() < 2)
        return;
    const QRectF rect = calculateArcSymbolSpace();
    QLineF l0 = _measureLines.at(0);
    QLineF l1 = _measureLines.at(1);
    // A leg of almost no length has no reliable direction, for instance when the corner coincides
    // with a measured point. The outline's own line supplies the direction in that case.
    if (l0.length() < 0.1 && _polygon.isValidLineIndex(_firstLine))
        l0 = _polygon.lineSegment(_firstLine);
    if (l1.length() < 0.1 && _polygon.isValidLineIndex(_secondLine))
        l1 = _polygon.lineSegment(_secondLine);
    int start = 0;
    int span = 0;
    // The arc always spans the smaller angle. If the turn from the first leg to the second is 270
    // degrees, it starts at the second leg and spans 90. QPainter counts in sixteenths of a
    // degree, which gives a span of 1440.
    const double u = l0.angleTo(l1);
    if (u > 180.0) {
        start = int(16 * l1.angle());
        span = int(16 * l1.angleTo(l0));
    } else {
        start = int(16 * l0.angle());
        span = int(16 * u);
    }
    painter->drawArc(rect, start, span);
    _tabooPlaces.append(QPolygonF(rect));
}

void MeasureProfileItemImpl::drawMeasure(QPainter *painter)
{
    if (_measureLines.isEmpty())
        return;
    painter->save();
    painter->setPen(QPen(Style::BLACK, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    for (const QLineF &line : qAsConst(_measureLines))
        painter->drawLine(line);
    if (_measureType == MeasureType::ANGLE)
        drawMeasureAngle(painter);
    painter->setPen(QPen(Style::BLACK, 0.3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QLineF &line : qAsConst(_measureGuideLines))
        painter->drawLine(line);
    painter->restore();
}

// Makes a tick box for a line or point, ticked if its index is in the updatable list, or returns
// null for an index out of range. Lines count from 0 but points from 1. The caller has to place
// the box and either store it in _updateLabels or delete it.
QGraphicsItem *MeasureProfileItemImpl::createUpdateLabelItem(int index, bool isLine) const
{
    if (!_item)
        return nullptr;
    if (isLine && (index < 0 || index >= _polygon.lineLabels().size()))
        return nullptr;
    if (!isLine && (index < 1 || index > _polygon.pointLabels().size()))
        return nullptr;
    auto *box = new QGraphicsRectItem(0, 0, c_tickBoxSize, c_tickBoxSize, _item);
    box->setBrush(Style::WHITE);
    box->setPen(QPen(Style::BLACK, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    box->setFlags(QGraphicsItem::ItemIgnoresTransformations | QGraphicsItem::ItemContainsChildrenInShape);
    if (_updatableIndexes.contains(index)) {
        const QPixmap tick = QIcon(QStringLiteral(":/Icons/resources/icons/OK.svg"))
                                 .pixmap(QSize(c_tickBoxSize, c_tickBoxSize))
                                 .scaled(c_tickBoxSize, c_tickBoxSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        auto *tickItem = new QGraphicsPixmapItem(tick, box);
        tickItem->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // Scaling keeps the aspect ratio, so the tick may be smaller than the box in one direction
        // and is centred.
        tickItem->setPos((c_tickBoxSize - tick.width()) / 2.0, (c_tickBoxSize - tick.height()) / 2.0);
    }
    return box;
}

void MeasureProfileItemImpl::clearUpdateLabels()
{
    qDeleteAll(_updateLabels);
    _updateLabels.clear();
}

// Places a box at each line between the ends of a length measurement, leaving out opening hems and
// arcs. Without a selected value it only removes the old boxes.
void MeasureProfileItemImpl::createLineSelectionLabels()
{
    clearUpdateLabels();
    if (_selectedMeasureIndex < 0)
        return;
    for (int i = measureRange().first; i <= measureRange().second && i < _polygon.size() - 1; ++i) {
        if (i < 0)
            continue;
        if (_polygon.at(i).openingHem)
            continue;
        if (i + 1 < _polygon.size() - 1 && _polygon.at(i).arcMember && _polygon.at(i + 1).arcMember) {
            // Jumps to the arc's end together with the loop's increment: from 4 with 6 segments to
            // 9, then 10. The lower bound of 0 matters, because a count of 0 would step back and
            // repeat the same index forever.
            i += std::max(0, _polygon.at(i).arcSegmentCount - 1);
            continue;
        }
        QGraphicsItem *box = createUpdateLabelItem(i, true);
        if (!box)
            continue;
        const QLineF base = lineLabelBaseVector(i);
        // Without a usable base vector there is no place to put the box. It is not yet in
        // _updateLabels, so it has to be deleted here, and no further boxes are made.
        if (!isUsable(base)) {
            delete box;
            return;
        }
        box->setPos(bestPlace(box, base, {i}).topLeft());
        box->show();
        _updateLabels.insert(i, box);
    }
}

// The counterpart for angles, with boxes at points. The outline's first and last point, arc points
// and hems get none.
void MeasureProfileItemImpl::createPointSelectionLabels()
{
    clearUpdateLabels();
    if (_selectedMeasureIndex < 0)
        return;
    for (int i = measureRange().first; i <= measureRange().second && i < _polygon.size() - 1; ++i) {
        const profile::PointInfo info = _polygon.at(i);
        if (i < 1 || info.arcMember || info.openingHem || info.closingHem)
            continue;
        QGraphicsItem *box = createUpdateLabelItem(i, false);
        if (!box)
            continue;
        const QLineF base = pointLabelBaseVector(i);
        if (!isUsable(base)) {
            delete box;
            return;
        }
        box->setPos(bestPlace(box, base, {i - 1, i}).topLeft());
        box->show();
        _updateLabels.insert(i, box);
    }
}

// Switches all drawing colours at once and returns whether anything changed. It does not redraw,
// so callers have to relabel or update themselves.
bool MeasureProfileItemImpl::setMeasureColorScheme(ColorScheme scheme)
{
    if (scheme == _colorScheme)
        return false;
    _colorScheme = scheme;
    switch (scheme) {
    case STANDARD:
        _selectedLineColor = _selectedPointColor = _selectedGuideColor = _selectedLabelColor = Style::COLOR_SELECTION;
        _pointColor = Style::COLOR_POINT;
        _selectedArcPointColor = Style::COLOR_ARC_POINT_SELECTED;
        _lineColor = Style::COLOR_LINE;
        _lineLabelColor = Style::COLOR_LINE_LABEL;
        _intersectingLineColor = Style::ORANGE;
        _lineGuideColor = _guidePointColor = Style::COLOR_LINE_AUX;
        _arcGuideColor = Style::COLOR_ARC_AUX;
        _bendGuideColor = Style::COLOR_BEND_AUX;
        _previewLineColor = Style::GREEN_4;
        _previewPointColor = Style::GREEN_5;
        _arcLabelColor = Style::COLOR_ARC_LABEL;
        _bendLabelColor = Style::COLOR_BEND_LABEL;
        return true;
    case MEASURE:
    case MEASURE_SELECTED: {
        const bool selected = scheme == MEASURE_SELECTED;
        _selectedLineColor = _selectedPointColor = selected ? Style::RED : Style::GREY_2;
        _selectedGuideColor = selected ? QColor(Style::RED) : alpha80(Style::GREY_5);
        _selectedLabelColor = alpha80(Style::BLACK);
        _pointColor = alpha80(Style::GREEN);
        _selectedArcPointColor = alpha80(Style::RED_3);
        _lineColor = Style::GREY_2;
        _lineLabelColor = Style::GREY_2;
        _intersectingLineColor = alpha80(Style::ORANGE);
        _lineGuideColor = selected ? alpha80(Style::GREY_2) : alpha80(Style::GREY_5);
        _guidePointColor = _arcGuideColor = _bendGuideColor = alpha80(Style::GREY_5);
        _previewLineColor = alpha80(Style::GREEN_4);
        _previewPointColor = alpha80(Style::GREEN_5);
        _arcLabelColor = _bendLabelColor = Style::GREY_2;
        return true;
    }
    }
    return false;
}

// --- moving --------------------------------------------------------------

void MeasureProfileItemImpl::translate(double dx, double dy, bool snap)
{
    // Limits one step on each axis: movements below 0.1 become 0 and those above 10 are cut to 10,
    // so (0.05, 25) becomes (0, 10). Returns false for a zero or non-finite step, which then must
    // not be applied.
    const auto clampStep = [](double &dx, double &dy) {
        if (!std::isfinite(dx) || !std::isfinite(dy) || (qFuzzyIsNull(dx) && qFuzzyIsNull(dy)))
            return false;
        for (double *v : {&dx, &dy}) {
            if (std::abs(*v) < 0.1)
                *v = 0.0;
            else if (std::abs(*v) > 10.0)
                *v = std::copysign(10.0, *v);
        }
        return true;
    };
    if (!clampStep(dx, dy))
        return;
    // With a selected line the outline moves only along that line, so one component of the step is
    // derived from the other through the line's unit vector.
    if (_selectedLine >= 0 && _polygon.isValidLineIndex(_selectedLine)) {
        const QLineF line = _polygon.lineSegment(_selectedLine);
        QPointF u = line.length() > 0.0 ? (line.p2() - line.p1()) / line.length() : QPointF();
        for (double *c : {&u.rx(), &u.ry()}) {
            if (std::abs(*c) < 1e-5)
                *c = 0.0;
            else if (std::abs(*c) > 1.0)
                *c = std::copysign(1.0, *c);
        }
        // The vertical component leads if there is one: for a direction of (0.6, 0.8) and dy = 4,
        // dx becomes 3. A step at right angles to a vertical or horizontal line divides by zero
        // here, and the check below then rejects it.
        if (!qFuzzyIsNull(u.y())) {
            if (qFuzzyIsNull(dy))
                dy = dx * u.y() / u.x();
            else
                dx = dy * u.x() / u.y();
        } else if (!qFuzzyIsNull(u.x())) {
            if (qFuzzyIsNull(dx))
                dx = dy * u.x() / u.y();
            else
                dy = dx * u.y() / u.x();
        }
        // The derived component can be infinite or far above the limit, so the step has to pass
        // the check again before it reaches the polygon.
        if (!clampStep(dx, dy))
            return;
    }
    // Sums up the steps while snapping is on. A snapped outline is pulled back after each step, so
    // this sum is what tells how far the drag has really gone.
    _snapOffset = snap ? _snapOffset + QPointF(dx, dy) : QPointF();
    _polygon.translate(dx, dy);
    snapToNearestPoint(snap);
}

// Moves by a signed distance, positive from the line's start to its end: along a line from (0, 0)
// to (3, 4), an offset of 10 moves by (6, 8). The step is not limited as in translate.
void MeasureProfileItemImpl::translateAlongLine(int lineIndex, double offset, bool snap)
{
    if (!std::isfinite(offset) || qFuzzyIsNull(offset) || lineIndex < 0 || !_polygon.isValidLineIndex(lineIndex))
        return;
    const QLineF line = _polygon.lineSegment(lineIndex);
    // Written as a negated comparison so that a NaN length is rejected along with zero, before the
    // division below.
    if (!(line.length() > 0.0))
        return;
    const QPointF u = (line.p2() - line.p1()) / line.length();
    _polygon.translate(u.x() * offset, u.y() * offset);
    snapToNearestPoint(snap);
}

// Compares points of equal index in both outlines and returns the closest pair nearer than the
// snap distance, or -1. Points with different indexes are not matched, and surplus points of the
// longer outline are ignored.
int MeasureProfileItemImpl::snappedPointIndex() const
{
    int best = -1;
    double bestDistance = _snapDistance;
    const int count = std::min(_polygon.size(), int(_backsideOutline.size()));
    for (int i = 0; i < count; ++i) {
        const double d = QLineF(_polygon.point(i), _backsideOutline.at(i)).length();
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void MeasureProfileItemImpl::snapToNearestPoint(bool snap)
{
    if (!snap)
        return;
    const int i = snappedPointIndex();
    if (i < 0) {
        _snapOffset = QPointF();
        return;
    }
    // Lets go of a snapped point once the summed steps exceed twice the snap distance. With a
    // distance of 5 and steps of 3, the fourth step brings the sum to 12, and the outline moves on
    // by that amount instead of being pulled back.
    if (!_snapOffset.isNull() && QLineF(QPointF(), _snapOffset).length() > 2 * _snapDistance) {
        _polygon.translate(_snapOffset.x(), _snapOffset.y());
        _snapOffset = QPointF();
        return;
    }
    // Moves the whole outline, not just the point, so that the matched pair coincides and the
    // shape is kept.
    const QPointF pull = _backsideOutline.at(i) - _polygon.point(i);
    _polygon.translate(pull.x(), pull.y());
}

void MeasureProfileItemImpl::pinPoint(int index)
{
    if (_selectedLine + 1 < index && _polygon.isValidPointIndex(index) && _polygon.at(index).closingHem)
        index = _selectedLine + 1;
    ProfileItemImpl::pinPoint(index);
}

} // namespace animation
