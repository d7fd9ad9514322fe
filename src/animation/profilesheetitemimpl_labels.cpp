// Dimensions and labels of the sheet item.

#include "animation/profilesheetitem.h"
#include "animation/profilesheetitemimpl.h"
#include "profile/label.h"

#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace {

// Builds the text labels around the sheet outline and paints the dimension lines they belong to.
// relabel() drives the first part: it discards the old labels and rebuilds them from the vertices
// and sheet entries, and addLabel() picks colour and place and appends the result to _labels. The
// drawing methods run separately and const; they derive their lines from the same vertices and
// read from _labels just the guides of labels that had to move. Distances on screen are given in
// pixels and divided by viewScaleFactor(), so a label's stored place fits the scale that was
// current when it was added.
QVector<int> indexRange(int first, int last)
{
    QVector<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes.append(i);
    return indexes;
}

// Runs the number through profile::Label, so that the plain lengths, the offsets and the blank
// sizes shown here share one format.
QString lengthLabel(double length)
{
    return profile::Label::fromLength(length).text();
}

} // namespace

// Testing the first edge is enough, because a selection takes over the complete index list of a
// feature. Labels without edges, such as the overall length and the offsets, never count as
// selected.
bool ProfileSheetItemImpl::isLabelSelected(const LabelData &label) const
{
    return !label.indexes.isEmpty() && isSelected(label.indexes.constFirst());
}

void ProfileSheetItemImpl::clearLabels()
{
    // The text items are owned through _labels and deleted here; clearing the vector alone would
    // leave them on the sheet as children of _item. Pointers to label items taken earlier dangle
    // after this.
    for (const LabelData &label : qAsConst(_labels))
        delete label.item;
    _labels.clear();
}

void ProfileSheetItemImpl::relabel()
{
    // Qt has to be told before the bounds of an item change, so this comes ahead of the first
    // deletion. The order of the calls below matters too: addLabel() moves a new label away from
    // those already placed, so earlier groups keep their position and later ones give way.
    _item->prepareGeometryChange();
    clearLabels();
    addPrecutLabels();
    addSegmentLabels();
    addLengthLabels();
    addOffsetLabels();
}

void ProfileSheetItemImpl::addPrecutLabels()
{
    if (!_precutMode || !isDrawable())
        return;
    const int count = _sheet.size();
    const int half = count / 2;
    // Each side gets one label for its whole height, measured between its end vertices. With 8
    // entries the left line joins vertices 0 and 3, the right one 4 and 7. A rectangular blank
    // replaces both by the sides of _precutRect, the right one again running upwards.
    QLineF left(vertex(0), vertex(half - 1));
    QLineF right(vertex(half), vertex(count - 1));
    if (isRectangleMode()) {
        left = QLineF(_precutRect.topLeft(), _precutRect.bottomLeft());
        right = QLineF(_precutRect.bottomRight(), _precutRect.topRight());
    }
    // The label covers the edges of its side without edge H-1, which crosses from the main to the
    // tapered side. With 8 entries that is 0..2 here and 4..6 on the right.
    addLabel(lengthLabel(left.length()), left.center(), indexRange(0, half - 2), LEFT, -1, TaperedPointSet::MAIN,
             PRECUT);
    addLabel(lengthLabel(right.length()), right.center(), indexRange(half, count - 2), RIGHT, -1,
             TaperedPointSet::TAPERED, PRECUT);
}

void ProfileSheetItemImpl::addSegmentLabels()
{
    if (_precutMode || !isDrawable())
        return;
    const int count = _sheet.size();
    const int half = count / 2;
    for (int k = 0; k < count - 1; ++k) {
        const PointData &entry = _points.at(k);
        // The last entry of each side has no edges of its own, so the crossing edge H-1 gets no
        // label.
        if (entry.indexes.isEmpty())
            continue;
        const bool mainSide = k < half;
        const LabelDirection direction = mainSide ? LEFT : RIGHT;
        TaperedPointSet pointSet = TaperedPointSet::BOTH;
        if (_tapered)
            pointSet = mainSide ? TaperedPointSet::MAIN : TaperedPointSet::TAPERED;
        // A segment is named by its lower profile point. Going down the main side that is the
        // entry's own point, but going up the tapered side it is the point at the far end, hence
        // minus 1: with 8 entries and one point per entry, edge 4 runs from point 3 to point 2 and
        // is segment 2. An entry that closes a hem stands for two profile points, so 2 is
        // subtracted there. Arcs keep their own index on both sides.
        int profileIndex = entry.pointIndex;
        if (!mainSide && !entry.isArc)
            profileIndex = entry.pointIndex - (entry.closingHem ? 2 : 1);
        const QLineF edge(vertex(k), vertex(k + 1));
        if (!entry.isArc) {
            addLabel(lengthLabel(edge.length()), edge.center(), entry.indexes, direction, profileIndex, pointSet,
                     LINE);
            continue;
        }
        // An arc gets a single label at the middle of its chord, although it spans several sheet
        // edges. For k = 2 and 3 segments the chord runs from vertex 2 to vertex 5. The inner max
        // makes a segment count of 0 still advance by one edge, and the outer min keeps the end
        // inside the outline.
        const int last = std::min(k + std::max(entry.segments, 1), count - 1);
        const QLineF span(vertex(k), vertex(last));
        addLabel(profile::Label::fromArc(entry.radius, entry.angle, edge.length()).text(), span.center(),
                 entry.indexes, direction, profileIndex, pointSet, ARC);
        // The loop's increment then lands on the vertex where the arc ends, so its remaining edges
        // get no labels of their own. In the example k becomes 4 and continues with 5.
        k = last - 1;
    }
}

void ProfileSheetItemImpl::addLengthLabels()
{
    if (!isDrawable())
        return;
    const QRectF reference = lengthReferenceRect();
    // A negative piece number selects the total length, otherwise the length of the piece is
    // shown.
    const double value = _pieceNumber < 0 ? _totalLength : _length;
    addLabel(lengthLabel(value), QPointF(reference.center().x(), reference.top()), {}, ABOVE, -1,
             TaperedPointSet::BOTH, _precutMode ? PRECUT : NONE);
}

void ProfileSheetItemImpl::addOffsetLabels()
{
    // The four corners are distinct vertices only from 4 entries on; with exactly 4 they are 0, 3,
    // 1 and 2 in the order used below.
    if (!_tapered || _sheet.size() < 4)
        return;
    const QVector<QPointF> corner = offsetCorners(isRectangleMode());
    const QPointF &topLeft = corner.at(0);
    const QPointF &topRight = corner.at(1);
    const QPointF &bottomLeft = corner.at(2);
    const QPointF &bottomRight = corner.at(3);
    const double px = 1.0 / viewScaleFactor();
    // Both upper labels share the height of the higher corner and both lower ones that of the
    // deeper corner, so each pair lines up even when the sides differ in height.
    const double top = std::min(topLeft.y(), topRight.y()) - 1.5 * px;
    const double bottom = std::max(bottomLeft.y(), bottomRight.y()) + 1.5 * px;
    const FeatureType feature = _precutMode ? PRECUT : OFFSET;
    const int mainLast = std::max(_ppMain.size() - 1, 0);
    const int taperedLast = std::max(_ppTapered.size() - 1, 0);
    // The text is centred 13.5 pixels above the common top and, through LEFT, ends 21.5 pixels
    // beside the corner. This leaves room for the angled guide of drawOffsetMeasurementLines(),
    // which reaches 12 pixels up and 16 pixels out.
    addLabel(lengthLabel(offset(TaperedPointSet::MAIN, 0, true)), QPointF(topLeft.x(), top - 12 * px), {}, LEFT, 0,
             TaperedPointSet::MAIN, feature);
    addLabel(lengthLabel(offset(TaperedPointSet::MAIN, mainLast, true)), QPointF(bottomLeft.x(), bottom + 12 * px),
             {}, LEFT, mainLast, TaperedPointSet::MAIN, feature);
    addLabel(lengthLabel(offset(TaperedPointSet::TAPERED, taperedLast, true)),
             QPointF(bottomRight.x(), bottom + 12 * px), {}, RIGHT, taperedLast, TaperedPointSet::TAPERED, feature);
    addLabel(lengthLabel(offset(TaperedPointSet::TAPERED, 0, true)), QPointF(topRight.x(), top - 12 * px), {}, RIGHT,
             0, TaperedPointSet::TAPERED, feature);
}

QVector<QPointF> ProfileSheetItemImpl::offsetCorners(bool fromBlank) const
{
    if (fromBlank)
        return {_precutRect.topLeft(), _precutRect.topRight(), _precutRect.bottomLeft(), _precutRect.bottomRight()};
    const int count = _sheet.size();
    const int half = count / 2;
    // The outline runs down the main side and back up the tapered one, so the top right corner is
    // the last vertex and the bottom right corner is the first of the second half.
    return {vertex(0), vertex(count - 1), vertex(half - 1), vertex(half)};
}

QRectF ProfileSheetItemImpl::labelRect(const QGraphicsItem *item) const
{
    // Label items ignore the view's transformation, so their bounds are in screen pixels while
    // pos() is in sheet units. At a scale of 2, a text of 40 by 18 pixels covers 20 by 9 units.
    const double s = viewScaleFactor();
    const QRectF bounds = item->boundingRect();
    return QRectF(item->pos(), QSizeF(bounds.width() / s, bounds.height() / s));
}

void ProfileSheetItemImpl::addLabel(const QString &text, const QPointF &anchor, const QVector<int> &indexes,
                                    LabelDirection direction, int profileIndex, TaperedPointSet pointSet,
                                    FeatureType feature)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(c_labelPixelSize);

    LabelData label;
    label.feature = feature;
    label.profileIndex = profileIndex;
    label.indexes = indexes;
    label.pointSet = pointSet;

    auto *textItem = new QGraphicsSimpleTextItem(text, _item);
    textItem->setFont(font);
    // Later tests override earlier ones: feature colour, then selection, then the pinned state,
    // which puts every label back to the plain colour. Blank labels carry edge indexes too, so
    // they are excluded from the selection colour explicitly.
    QColor color = _mmColor;
    if (feature == ARC)
        color = _mmColorArc;
    if (feature == OFFSET)
        color = _offsetColor;
    if (feature == PRECUT)
        color = _precutColor;
    if (isLabelSelected(label) && feature != PRECUT)
        color = _selectedColor;
    if (isPinned())
        color = _mmColor;
    textItem->setBrush(color);
    textItem->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    label.item = textItem;

    const double s = viewScaleFactor();
    const double px = 1.0 / s;
    const QRectF bounds = textItem->boundingRect();
    const double width = bounds.width() / s;
    const double height = bounds.height() / s;
    QRectF place;
    switch (direction) {
    case LEFT:
        place = QRectF(anchor.x() - width - 21.5 * px, anchor.y() - height / 2.0, width, height);
        // Twelve pixels is the middle of the dimension line, which is drawn between 8 and 16
        // pixels away from the edge, so a guide starts right on that line.
        label.guideStart = QPointF(anchor.x() - 12 * px, anchor.y());
        break;
    case BELOW:
        place = QRectF(anchor.x() - width / 2.0, anchor.y() + 15.5 * px, width, height);
        label.guideStart = QPointF(anchor.x(), anchor.y() + 12 * px);
        break;
    case RIGHT:
        place = QRectF(anchor.x() + 21.5 * px, anchor.y() - height / 2.0, width, height);
        label.guideStart = QPointF(anchor.x() + 12 * px, anchor.y());
        break;
    case ABOVE:
        place = QRectF(anchor.x() - width / 2.0, anchor.y() - height - 15.5 * px, width, height);
        label.guideStart = QPointF(anchor.x(), anchor.y() - 12 * px);
        break;
    }

    // A label that hits an earlier one moves further out in its own direction by that label's size
    // plus 2 pixels. At scale 1 with anchor x = 100, a LEFT label 40 wide covers 38.5 to 78.5; a
    // second one at the same anchor is pushed by 42 and ends at 36.5. The guide is switched on
    // because the text no longer sits next to its dimension line.
    for (const LabelData &other : qAsConst(_labels)) {
        const QRectF otherPlace = labelRect(other.item);
        if (!place.intersects(otherPlace))
            continue;
        switch (direction) {
        case LEFT:
            place.translate(-(otherPlace.width() + 2 * px), 0);
            break;
        case RIGHT:
            place.translate(otherPlace.width() + 2 * px, 0);
            break;
        case BELOW:
            place.translate(0, otherPlace.height() + 2 * px);
            break;
        case ABOVE:
            place.translate(0, -(otherPlace.height() + 2 * px));
            break;
        }
        label.showGuide = true;
    }

    // The guide end is taken from the final place, so this has to follow the shifting above.
    switch (direction) {
    case LEFT:
        label.guideEnd = QPointF(place.right() + 8 * px, place.center().y());
        break;
    case BELOW:
        label.guideEnd = QPointF(place.center().x(), place.top() - 4 * px);
        break;
    case RIGHT:
        label.guideEnd = QPointF(place.left() - 8 * px, place.center().y());
        break;
    case ABOVE:
        label.guideEnd = QPointF(place.center().x(), place.bottom() + 4 * px);
        break;
    }
    textItem->setPos(place.topLeft());
    _labels.append(label);
}

void ProfileSheetItemImpl::drawMeasurementLines(QPainter *painter) const
{
    if (!isDrawable())
        return;
    const int count = _sheet.size();
    const int half = count / 2;
    const double px = 1.0 / viewScaleFactor();
    const double w = _mmLineWidth * px;
    const double e = w / 2.0;
    const bool pinned = isPinned();

    const QRectF reference = lengthReferenceRect();
    // The rectangle is inset by half a pen width because drawMeasurementLine() sets its end bars
    // half a width outside; the bars are thus centred on the ends of the measured length.
    drawMeasurementLine(painter,
                        QRectF(QPointF(reference.left() + e, reference.top() - 16 * px),
                               QPointF(reference.right() - e, reference.top() - 8 * px)),
                        true, _precutMode && !pinned ? _precutColor : _mmColor, w);

    painter->save();
    for (const LabelData &label : _labels) {
        if (!label.showGuide)
            continue;
        QColor color = _mmAuxColor;
        if (label.feature == ARC)
            color = _mmAuxColorArc;
        if (label.feature == OFFSET)
            color = _offsetColor;
        if (isLabelSelected(label) && label.feature != PRECUT)
            color = _selectedColor;
        if (pinned)
            color = _mmAuxColor;
        painter->setPen(QPen(QBrush(color), px, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->drawLine(label.guideStart, label.guideEnd);
    }
    painter->restore();

    const bool fixedBlank = isRectangleMode() && _precutFixed && !qFuzzyIsNull(_precut);
    for (int k = 0; k < count - 1; ++k) {
        const PointData &entry = _points.at(k);
        if (entry.indexes.isEmpty())
            continue;
        const bool mainSide = k < half;
        QColor color = _mmColor;
        if (isSelected(k))
            color = _selectedColor;
        else if (_precutMode)
            color = _precutColor;
        else if (entry.isArc)
            color = _mmColorArc;
        if (pinned)
            color = _mmColor;
        QLineF measured(vertex(k), vertex(k + 1));
        int next = k + 1;
        // For the blank, one dimension stands for a whole side. With 8 entries k = 0 measures
        // vertices 0 to 3 and goes on at 4; k = 4 measures 4 to 7 and goes on at 8, which ends the
        // loop.
        if (_precutMode && (k == 0 || k == half)) {
            measured = QLineF(vertex(k), vertex(std::min(half + k - 1, count - 1)));
            if (isRectangleMode())
                measured = k == 0 ? QLineF(_precutRect.topLeft(), _precutRect.bottomLeft())
                                  : QLineF(_precutRect.bottomRight(), _precutRect.topRight());
            next = k + half;
        } else if (entry.isArc && entry.arcFirst == k) {
            const int last = std::min(k + std::max(entry.segments, 1), count - 1);
            measured = QLineF(vertex(k), vertex(last));
            next = last;
        }
        QRectF rect;
        // Main edges run downwards and tapered edges upwards, so the end points swap roles to keep
        // the upper one as the top of the rectangle.
        if (mainSide)
            rect = QRectF(QPointF(measured.p1().x() - 16 * px, measured.p1().y() + e),
                          QPointF(measured.p2().x() - 8 * px, measured.p2().y() - e));
        else
            rect = QRectF(QPointF(measured.p2().x() + 8 * px, measured.p2().y() + e),
                          QPointF(measured.p1().x() + 16 * px, measured.p1().y() - e));
        // Here the rectangle takes the full height of the blank without the inset, which moves the
        // end bars outwards by half a pen width.
        if (fixedBlank) {
            rect.setTop(_precutRect.top());
            rect.setBottom(_precutRect.bottom());
        }
        drawMeasurementLine(painter, rect, false, color, w);
        k = next - 1;
    }
}

void ProfileSheetItemImpl::drawMeasurementLine(QPainter *painter, const QRectF &rect, bool horizontal,
                                               const QColor &color, double width) const
{
    const double a = 4.0 * width;
    const double e = width / 2.0;
    const QRectF r = rect.normalized();
    const double cx = r.center().x();
    const double cy = r.center().y();
    painter->save();
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(color);
    if (!horizontal) {
        // Arrowheads are 4 pen widths long and need room for two of them plus some line between.
        // With a width of 2 the height must exceed 21; below that a plain line joins the end bars.
        if (2.5 * a + e < r.height()) {
            painter->drawLine(QPointF(cx, r.top() + a + e), QPointF(cx, r.bottom() - a - e));
            painter->drawPolygon(QPolygonF({QPointF(cx, r.top() + e), QPointF(r.left(), r.top() + a + e),
                                            QPointF(r.right(), r.top() + a + e)}));
            painter->drawPolygon(QPolygonF({QPointF(cx, r.bottom() - e), QPointF(r.left(), r.bottom() - a - e),
                                            QPointF(r.right(), r.bottom() - a - e)}));
        } else {
            painter->drawLine(QPointF(cx, r.top() - e), QPointF(cx, r.bottom() + e));
        }
        painter->setPen(QPen(QBrush(_mmColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawLine(QPointF(r.left(), r.top() - e), QPointF(r.right(), r.top() - e));
        painter->drawLine(QPointF(r.left(), r.bottom() + e), QPointF(r.right(), r.bottom() + e));
    } else {
        if (2.5 * a + e < r.width()) {
            painter->drawLine(QPointF(r.left() + a, cy), QPointF(r.right() - a, cy));
            painter->drawPolygon(QPolygonF({QPointF(r.left() + e, cy), QPointF(r.left() + a + e, r.bottom()),
                                            QPointF(r.left() + a + e, r.top())}));
            painter->drawPolygon(QPolygonF({QPointF(r.right() - e, cy), QPointF(r.right() - a - e, r.bottom()),
                                            QPointF(r.right() - a - e, r.top())}));
        } else {
            painter->drawLine(QPointF(r.left() - e, cy), QPointF(r.right() + e, cy));
        }
        painter->setPen(QPen(QBrush(_mmColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter->drawLine(QPointF(r.left() - e, r.top()), QPointF(r.left() - e, r.bottom()));
        painter->drawLine(QPointF(r.right() + e, r.top()), QPointF(r.right() + e, r.bottom()));
    }
    painter->restore();
}

void ProfileSheetItemImpl::drawOffsetMeasurementLines(QPainter *painter) const
{
    if (!_tapered || _sheet.size() < 4)
        return;
    const QVector<QPointF> corner = offsetCorners(_precutMode);
    const QPointF &a = corner.at(0);
    const QPointF &b = corner.at(1);
    const QPointF &c = corner.at(2);
    const QPointF &d = corner.at(3);
    QColor color = isPinned() ? _discoloredColor : _offsetColor;
    if (_precutMode)
        color = _precutColor;
    const double px = 1.0 / viewScaleFactor();
    const double top = std::min(a.y(), b.y());
    const double bottom = std::max(c.y(), d.y());
    painter->save();
    painter->setPen(QPen(QBrush(color), _precutGuideLineWidth * px, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Draws a diagonal of 12 pixels away from the corner, then 4 more pixels horizontally towards
    // the label; dx and dy are signs. At scale 1 from (100, 50) with -1, -1 it goes to (88, 38)
    // and on to (84, 38).
    const auto guide = [painter, px](double x, double y, double dx, double dy) {
        const QPointF bend(x + dx * 12 * px, y + dy * 12 * px);
        painter->drawLine(QPointF(x, y), bend);
        painter->drawLine(bend, QPointF(x + dx * 16 * px, bend.y()));
    };
    guide(a.x(), top, -1, -1);
    guide(c.x(), bottom, -1, 1);
    guide(d.x(), bottom, 1, 1);
    guide(b.x(), top, 1, -1);
    painter->restore();
}
