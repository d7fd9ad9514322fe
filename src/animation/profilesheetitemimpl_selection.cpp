// Touch selection of the sheet item and the selections shown from outside.

#include "animation/profilesheetitem.h"
#include "animation/profilesheetitemimpl.h"
#include "profile/profilegeometry.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>

namespace {

// The outline in the order an upside-down sheet is built from.
profile::ProfilePolygon reversed(profile::ProfilePolygon polygon)
{
    // Callers have to turn their index along with the outline: point i becomes size - 1 - i, so of
    // 6 points number 1 turns into 4.
    polygon.switchStartAndEnd();
    return polygon;
}

} // namespace

QRectF ProfileSheetItemImpl::selectedArea(const QPointF &position) const
{
    // The touch point is the centre of the square: (50, 20) gives x from 45 to 55 and y from 15 to
    // 25, in item coordinates.
    return QRectF(position.x() - c_touchSize / 2.0, position.y() - c_touchSize / 2.0, c_touchSize, c_touchSize);
}

bool ProfileSheetItemImpl::handleSelection(const QPointF &position)
{
    // Starts from an empty selection and rebuilds the labels, so the hit tests below work on
    // current label items.
    deselect();
    const QRectF area = selectedArea(position);
    // Bends go first because the line test also accepts touches inside the sheet; the other way
    // round, the strip between two bends would swallow touches meant for a bend.
    bool hit = handleBendSelection(area);
    if (!hit)
        hit = handleLineSelection(area);
    if (!hit) {
        deselect();
        emitSelectionSignal(TaperedPointSet::BOTH, NONE, -1);
    }
    // The labels take their colour from the selection when they are created, so they have to be
    // rebuilt once the new selection is known.
    relabel();
    repaint();
    return hit;
}

bool ProfileSheetItemImpl::handleBendSelection(const QRectF &area)
{
    _selectedBend = -1;
    if (!_bendSelectionEnabled || _precutMode)
        return false;
    const int count = _sheet.size();
    const int half = count / 2;
    // Bend k joins vertex k with its partner N-1-k on the other side. The first and last entry of
    // a side are sheet borders and are left out: with 8 entries only 1-6 and 2-5 are tested.
    for (int k = 1; k <= half - 2; ++k) {
        const QLineF bend(vertex(k), vertex(count - 1 - k));
        if (!profile::intersectsLineWithRectangle(bend, area))
            continue;
        // Bends inside an arc, at its end (the entry before belongs to it) and at a closing hem
        // cannot be picked; the search goes on, as another bend may touch the area as well.
        if (_points.at(k).isArc || _points.at(k - 1).isArc || _points.at(k).closingHem)
            continue;
        _selectedBend = k;
        emitSelectionSignal(TaperedPointSet::BOTH, BEND, _points.at(k).pointIndex);
        return true;
    }
    return false;
}

QGraphicsItem *ProfileSheetItemImpl::labelItemAt(const QRectF &area) const
{
    QGraphicsScene *scene = _item->scene();
    if (!scene || scene->views().isEmpty())
        return nullptr;
    // Labels keep their pixel size at each zoom, so the scene can only work out their extent with
    // a view's transform. The first view supplies it, and without a view no label can be hit.
    const QTransform deviceTransform = scene->views().first()->viewportTransform();
    const QList<QGraphicsItem *> found =
        scene->items(area, Qt::IntersectsItemShape, Qt::DescendingOrder, deviceTransform);
    for (QGraphicsItem *candidate : found) {
        if (asLabelItem(candidate))
            return candidate;
    }
    return nullptr;
}

bool ProfileSheetItemImpl::handleLineSelection(const QRectF &area)
{
    _selection.clear();
    if (!_lineSelectionEnabled || _precutMode)
        return false;
    const int count = _sheet.size();
    const int half = count / 2;

    // A label takes precedence over the geometry below. Only line and arc labels select something;
    // a touch on another label falls through to the edge test.
    if (QGraphicsItem *labelItem = labelItemAt(area)) {
        for (const LabelData &label : qAsConst(_labels)) {
            if (label.item != labelItem || (label.feature != LINE && label.feature != ARC))
                continue;
            _selection = label.indexes;
            if (!_tapered) {
                // On a sheet without taper both sides are selected together. The edge opposite to
                // i is N-2-i: with 8 entries edge 1 between vertices 1 and 2 faces edge 5 between
                // 5 and 6.
                for (int i : label.indexes)
                    _selection.append(count - 2 - i);
            }
            if (_selection.isEmpty())
                return false;
            emitSelectionSignal(label.pointSet, label.feature, label.profileIndex);
            return true;
        }
    }

    const double px = 1.0 / viewScaleFactor();
    const QPointF centre = area.center();
    for (int k = 0; k <= count - 2; ++k) {
        // Edge H-1 crosses from one side to the other and belongs to no profile segment.
        if (k == half - 1)
            continue;
        QPointF a = vertex(k);
        QPointF b = vertex(k + 1);
        if (a.y() > b.y())
            std::swap(a, b);
        const bool mainSide = k < half;
        // The touch band reaches 16 pixels outwards from the edge, which covers the dimension line
        // drawn there. The end points were sorted by height before, so a is the upper one on both
        // sides.
        const QRectF band = mainSide ? QRectF(QPointF(a.x() - 16 * px, a.y()), QPointF(b.x(), b.y()))
                                     : QRectF(QPointF(a.x(), a.y()), QPointF(b.x() + 16 * px, b.y()));
        const PointData &entry = _points.at(k);
        const FeatureType feature = entry.isArc ? ARC : LINE;
        if (band.normalized().intersects(area)) {
            _selection = entry.indexes;
            TaperedPointSet pointSet = mainSide ? TaperedPointSet::MAIN : TaperedPointSet::TAPERED;
            if (!_tapered) {
                _selection += _points.at(count - 2 - k).indexes;
                pointSet = TaperedPointSet::BOTH;
            }
            int index = entry.pointIndex;
            // Same conversion as for the segment labels, so touching an edge and touching its
            // label report the same index.
            if (!mainSide && !entry.isArc)
                index = entry.pointIndex - (entry.closingHem ? 2 : 1);
            emitSelectionSignal(pointSet, feature, index);
            return true;
        }
        if (mainSide && k < half - 1) {
            // A touch inside the sheet selects the segment on both sides, also when tapered. The
            // strip is bounded by edge k and its opposite edge, so testing it from the main side
            // alone covers both.
            const QPolygonF strip({vertex(k), vertex(k + 1), vertex(count - 2 - k), vertex(count - 1 - k)});
            if (strip.containsPoint(centre, Qt::OddEvenFill)) {
                _selection = entry.indexes + _points.at(count - 2 - k).indexes;
                emitSelectionSignal(TaperedPointSet::BOTH, feature, entry.pointIndex);
                return true;
            }
        }
    }
    _selection.clear();
    return false;
}

profile::ProfilePolygon ProfileSheetItemImpl::profilePolygon(TaperedPointSet pointSet) const
{
    return pointSet == TaperedPointSet::TAPERED && _tapered ? _ppTaperedReceived : _ppMainReceived;
}

void ProfileSheetItemImpl::emitSelectionSignal(TaperedPointSet pointSet, FeatureType feature, int index)
{
    const profile::ProfilePolygon outline = profilePolygon(pointSet);
    // Entries count along the displayed outline while listeners expect the received one. Turning
    // it maps point i to n-1-i, but segment i to n-2-i, since a segment is named by its lower
    // point: of 6 points, segment 1 (points 1 and 2) becomes points 4 and 3, which is segment 3.
    if (_upsideDown && index >= 0)
        index = feature == LINE ? outline.size() - 2 - index : outline.size() - 1 - index;
    const bool known = index >= 0 && index < outline.size();
    switch (feature) {
    case ARC:
        if (known) {
            const profile::PointInfo point = outline.at(index);
            emit _item->arcSelected(pointSet, outline.arcStartPointIndex(index), point.arcSegmentCount,
                                    point.arcAngle, point.arcRadius, point.arcRise);
            return;
        }
        break;
    case BEND:
        if (known) {
            emit _item->bendSelected(index, outline.at(index).arcAngle);
            return;
        }
        break;
    case LINE:
        // A segment also needs its end point, so the last point of the outline names none.
        // Whatever fails such a check reaches the end of the method and is reported as a cleared
        // selection.
        if (known && index + 1 < outline.size()) {
            emit _item->lineSelected(pointSet, index, outline.lineSegment(index).length());
            return;
        }
        break;
    default:
        break;
    }
    emit _item->selectionCleared();
}

void ProfileSheetItemImpl::deselect()
{
    _selection.clear();
    _selectedBend = -1;
    _pinned = ProfileIdx();
    relabel();
    repaint();
}

void ProfileSheetItemImpl::setBendSelected(int bendIndex)
{
    _selection.clear();
    _selectedBend = -1;
    const profile::ProfilePolygon main = _upsideDown ? reversed(_ppMainReceived) : _ppMainReceived;
    if (_upsideDown)
        bendIndex = main.size() - 1 - bendIndex;
    // The range test has to come first, since the index arrives from outside and is used for
    // element access.
    const bool opensHem = bendIndex >= 0 && bendIndex < main.size() && main.at(bendIndex).openingHem;
    const int half = _points.size() / 2;
    for (int k = 0; k < half; ++k) {
        const PointData &entry = _points.at(k);
        // The opening and the closing point of a hem share one entry, which carries the closing
        // index. If bend 2 opens a hem, the entry with index 3 is therefore the one to select.
        if (entry.pointIndex == bendIndex
            || (k >= 1 && opensHem && entry.closingHem && entry.pointIndex == bendIndex + 1))
            _selectedBend = k;
    }
    relabel();
    repaint();
}

void ProfileSheetItemImpl::setLineSelected(TaperedPointSet pointSet, int profileIndex)
{
    deselect();
    if (_upsideDown)
        profileIndex = _ppMainReceived.size() - 2 - profileIndex;
    const int count = _points.size();
    const int half = count / 2;
    for (int k = 0; k < half; ++k) {
        const PointData &entry = _points.at(k);
        if (entry.isArc || entry.pointIndex != profileIndex)
            continue;
        // Both sides are found through the main entry, because the opposite edge belongs to the
        // same profile segment. With 8 entries, k = 1 leads to entry 5.
        const QVector<int> &across = _points.at(count - 2 - k).indexes;
        if (!_tapered || pointSet == TaperedPointSet::BOTH)
            _selection += entry.indexes + across;
        else if (pointSet == TaperedPointSet::MAIN)
            _selection += entry.indexes;
        else if (k < half - 1)
            _selection += across;
    }
    relabel();
    repaint();
}

void ProfileSheetItemImpl::setArcSelected(TaperedPointSet pointSet, int arcStartIndex)
{
    deselect();
    // Upside down the arc entries carry the arc's start in the reversed
    // outline, which is the other end of the arc the caller names.
    if (_upsideDown) {
        const profile::ProfilePolygon main = reversed(_ppMainReceived);
        arcStartIndex = main.arcStartPointIndex(main.size() - 1 - arcStartIndex);
    }
    const int count = _points.size();
    const int half = count / 2;
    int first = 0;
    // Without taper, or for BOTH, the whole outline is searched and the arc is selected on both
    // sides; otherwise the range narrows to one half.
    int last = count - 1;
    if (_tapered && pointSet == TaperedPointSet::MAIN)
        last = half - 1;
    else if (_tapered && pointSet == TaperedPointSet::TAPERED)
        first = half;
    for (int k = first; k <= last && arcStartIndex >= 0; ++k) {
        const PointData &entry = _points.at(k);
        if (entry.isArc && entry.pointIndex == arcStartIndex)
            _selection += entry.indexes;
    }
    relabel();
    repaint();
}

void ProfileSheetItemImpl::pinPoints(const ProfileIdx &indexes)
{
    _pinned = ProfileIdx();
    if (indexes.main < 0 && indexes.tapered < 0)
        return;
    int mainIndex = indexes.main;
    int taperedIndex = indexes.tapered;
    if (_upsideDown) {
        // A negative index means that this side is not pinned. It must stay negative, so only real
        // indexes are turned around.
        if (mainIndex >= 0)
            mainIndex = _ppMainReceived.size() - 1 - mainIndex;
        if (taperedIndex >= 0)
            taperedIndex = _ppTaperedReceived.size() - 1 - taperedIndex;
    }
    const auto matches = [](const PointData &entry, int index) {
        // An entry closing a hem also answers for the opening point just before it, so either of
        // the two pins the same vertex.
        return entry.pointIndex == index || (entry.closingHem && entry.pointIndex == index + 1);
    };
    const int count = _points.size();
    const int half = count / 2;
    if (mainIndex >= 0) {
        for (int k = 0; k < half; ++k) {
            if (matches(_points.at(k), mainIndex)) {
                // What is stored is the sheet entry and no longer the profile index.
                _pinned.main = k;
                break;
            }
        }
    }
    if (taperedIndex >= 0) {
        // Searches from the end because the tapered side runs upwards, so both searches begin at
        // the profile's first point. With 8 entries and one point per entry, profile point 1 gives
        // entry 1 on the main side and entry 6 here.
        for (int k = count - 1; k >= half; --k) {
            if (matches(_points.at(k), taperedIndex)) {
                _pinned.tapered = k;
                break;
            }
        }
    }
}

bool ProfileSheetItemImpl::isLineSelected() const
{
    return _selection.size() == 1;
}

bool ProfileSheetItemImpl::isBendSelected() const
{
    return _selectedBend >= 0;
}

bool ProfileSheetItemImpl::isArcSelected() const
{
    return _selection.size() > 1;
}
