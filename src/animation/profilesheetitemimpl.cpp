/*
 * Develops the two outlines of a profile piece into one closed polygon and paints it with its
 * blank, offsets, bends, points and break symbol. createSheetPolygon() fills _points, _sheet and
 * _precutRect, which the drawing methods then only read. With count points and half = count / 2,
 * entries 0 to half - 1 run down the main edge and the rest run back up the tapered edge, so entry
 * k faces entry count - 1 - k; line k runs from point k to the next. Pen widths and point sizes
 * are given in view pixels and divided by viewScaleFactor() to keep their size on screen.
 */
#include "animation/profilesheetitemimpl.h"

#include "animation/profilesheetitem.h"
#include "core/calculator.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "profile/profilegeometry.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Entries of an arc: its chords from the arc's first entry on.
QVector<int> arcIndexes(int first, int count)
{
    // For first 3 and count 4 the result is 3, 4, 5, 6. A count of zero or less gives an empty
    // list, and the bound keeps reserve() from getting a negative size.
    QVector<int> indexes;
    indexes.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        indexes.append(first + i);
    return indexes;
}

QPen pen(const QColor &color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join,
         Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, cap, join);
}

int floorOf(double value)
{
    return int(std::floor(value));
}

int ceilingOf(double value)
{
    return int(std::ceil(value));
}

// Truncated toward zero, as the dotted offset lines are drawn.
QLineF truncatedLine(double x1, double y1, double x2, double y2)
{
    return QLineF(double(int(x1)), double(int(y1)), double(int(x2)), double(int(y2)));
}

} // namespace

ProfileSheetItemImpl::ProfileSheetItemImpl(ProfileSheetItem *item)
    : _item(item)
{
}

ProfileSheetItemImpl::~ProfileSheetItemImpl() = default;

QGraphicsSimpleTextItem *ProfileSheetItemImpl::asLabelItem(QGraphicsItem *item) const
{
    // The cast checks the item's type and gives null for anything but a simple text item.
    return qgraphicsitem_cast<QGraphicsSimpleTextItem *>(item);
}

bool ProfileSheetItemImpl::isDrawable() const
{
    // Two points on each edge are the least that enclose an area. createSheetPolygon() leaves both
    // lists empty when it rejects its input, which ends up here as not drawable.
    return _points.size() >= 4 && _sheet.size() >= 4 && !qFuzzyIsNull(_length);
}

double ProfileSheetItemImpl::viewScaleFactor() const
{
    // Callers divide by the result, so it must be neither zero nor negative. Without a scene or
    // view, or with a scale that is zero or not finite, it is 1; a mirrored view counts by its
    // size. With several views the first one decides.
    if (!_item || !_item->scene() || _item->scene()->views().isEmpty())
        return 1.0;
    const double m22 = _item->scene()->views().first()->transform().m22();
    return std::isfinite(m22) && !qFuzzyIsNull(m22) ? std::abs(m22) : 1.0;
}

void ProfileSheetItemImpl::repaint()
{
    // The scene keeps an index of item bounds, and the bounds here depend on labels, blank and
    // view scale; update() alone would redraw within the old area.
    _item->prepareGeometryChange();
    _item->update();
}

bool ProfileSheetItemImpl::outlinesMatch() const
{
    // Only the structure counts, not coordinates: the two ends of a tapered piece may differ in
    // size but need hems and arcs at the same positions. Segment counts are compared only for arc
    // members.
    if (_ppMain.size() != _ppTapered.size())
        return false;
    for (int i = 0; i < _ppMain.size(); ++i) {
        const profile::PointInfo a = _ppMain.at(i);
        const profile::PointInfo b = _ppTapered.at(i);
        if (a.openingHem != b.openingHem || a.closingHem != b.closingHem || a.arcMember != b.arcMember
            || (a.arcMember && a.arcSegmentCount != b.arcSegmentCount))
            return false;
    }
    return true;
}

// --- building the sheet ----------------------------------------------------

void ProfileSheetItemImpl::createSheetPolygon()
{
    // Cleared before the checks, so input that is rejected leaves an empty sheet and not the
    // previous one.
    _points.clear();
    _sheet.clear();
    _precutRect = QRectF();
    if (_ppMain.isEmpty() || _ppTapered.isEmpty() || qFuzzyIsNull(_length))
        return;
    // Entries of the two edges are paired by position; outlines of another
    // structure would pair unrelated points and read past the entries.
    if (!outlinesMatch()) {
        logging::LogfileLogger::log(QStringLiteral("Sheet not drawn: the outlines of the piece differ in structure "
                                                   "(%1 and %2 points).")
                                        .arg(_ppMain.size())
                                        .arg(_ppTapered.size()),
                                    logging::LogLevel::WARNING, false);
        return;
    }
    // The members themselves are switched for the duration of the build, so point indexes and arc
    // starts below are those of the switched outlines.
    if (_upsideDown) {
        _ppMain.switchStartAndEnd();
        _ppTapered.switchStartAndEnd();
    }
    _points.reserve(2 * _ppMain.size());
    QPolygonF developedMain = _ppMain.asPolygon();
    QPolygonF developedTapered = _ppTapered.asPolygon();
    // After this, x of each point is its distance across the developed width; it becomes y on the
    // sheet.
    profile::flatten(developedMain, developedTapered);

    double hemShift = 0.0;
    double hemStart = 0.0;
    int arcKey = -1;
    int arcFirst = -1;
    for (int i = 0; i < _ppMain.size(); ++i) {
        const profile::PointInfo point = _ppMain.at(i);
        const double x = developedMain.at(i).x();
        // A hem's opening point gets no entry, and its closing point takes that place, with the
        // hem's width removed from everything after it. With developed values 0, 50 (opening), 60
        // (closing) and 100, the shift becomes 10 and the entries lie at 0, 50 and 90.
        if (point.openingHem) {
            hemStart = x;
            continue;
        }
        if (point.closingHem)
            hemShift += x - hemStart;
        PointData entry;
        entry.pointIndex = i;
        entry.position = QPointF(0.0, x - hemShift);
        entry.closingHem = point.closingHem;
        entry.radius = point.arcRadius;
        entry.angle = point.arcAngle;
        entry.segments = point.arcSegmentCount;
        entry.indexes = {_points.size()};
        const int arcStart = _ppMain.arcStartPointIndex(i);
        // An entry stands for the line that starts at it. The last point of an arc therefore fails
        // this test: the line after it no longer belongs to the arc.
        if (point.arcMember && i + 1 < _ppMain.size() && _ppMain.membersOfSameArc(i, i + 1)
            && i < arcStart + point.arcSegmentCount) {
            // The first chord fixes arcFirst, and all chords of the arc share the same index list,
            // so that they can be treated as one element.
            if (arcStart != arcKey) {
                arcKey = arcStart;
                arcFirst = _points.size();
            }
            entry.isArc = true;
            entry.arcFirst = arcFirst;
            entry.indexes = arcIndexes(arcFirst, point.arcSegmentCount);
            entry.pointIndex = arcStart;
        }
        _points.append(entry);
    }
    if (_points.isEmpty())
        return;
    // The line from here crosses to the tapered edge. It is an end of the sheet and not a line of
    // the profile, so it stands for no index.
    _points.last().indexes.clear();
    const int half = _points.size();

    arcKey = -1;
    int m = 0;
    // Walked backwards so that the polygon continues round the sheet. Positions are filled in
    // later, because the hem shift has to add up from the start of the outline.
    for (int j = _ppTapered.size() - 1; j >= 0; --j) {
        const profile::PointInfo point = _ppTapered.at(j);
        if (point.openingHem)
            continue;
        PointData entry;
        // Taken from the facing entry of the main edge. The index stays in range because matching
        // outlines skip the same number of opening hems.
        entry.pointIndex = _points.at(half - 1 - m).pointIndex;
        entry.closingHem = point.closingHem;
        entry.radius = point.arcRadius;
        entry.angle = point.arcAngle;
        entry.segments = point.arcSegmentCount;
        entry.indexes = {_points.size()};
        // The direction is reversed here: the line runs from j to j - 1, so the arc point with the
        // lowest index is the one that starts no chord.
        if (point.arcMember && j > 0 && _ppTapered.membersOfSameArc(j, j - 1)) {
            const int key = _ppMain.arcStartPointIndex(j);
            if (key != arcKey) {
                arcKey = key;
                arcFirst = _points.size();
            }
            entry.isArc = true;
            entry.arcFirst = arcFirst;
            entry.indexes = arcIndexes(arcFirst, point.arcSegmentCount);
        }
        _points.append(entry);
        ++m;
    }
    // The closing line back to entry 0 is the other end of the sheet and again stands for no
    // index.
    _points.last().indexes.clear();

    // A long part is shortened to twice the larger cut length. For a length of 3000 and cut
    // lengths of 400 and 500 the sheet is drawn 1000 long, and drawSplit() adds the break symbol
    // because that is less than _length.
    const double drawnLength = std::min(_length, 2.0 * std::max(_ppTapered.cutLength(), _ppMain.cutLength()));
    hemShift = 0.0;
    hemStart = 0.0;
    m = 0;
    const int count = _points.size();
    for (int j = 0; j < _ppTapered.size(); ++j) {
        const profile::PointInfo point = _ppTapered.at(j);
        const double x = developedTapered.at(j).x();
        if (point.openingHem) {
            hemStart = x;
            continue;
        }
        if (point.closingHem)
            hemShift += x - hemStart;
        // Going forwards through the outline fills the list from its end, which puts each position
        // opposite the main point of the same index.
        _points[count - 1 - m].position = QPointF(drawnLength, x - hemShift);
        ++m;
    }

    _sheet.reserve(count);
    for (const PointData &entry : qAsConst(_points))
        _sheet.append(entry.position);

    const QRectF bounds = _sheet.boundingRect();
    _precutRect = bounds;
    // Without a fixed blank size the blank is the bounding rectangle of the sheet. A fixed one
    // keeps the full length and is first centred across the width, which is also the result when
    // no alignment below applies.
    if (!qFuzzyIsNull(_precut) && _precutFixed) {
        const double centre = bounds.center().y();
        _precutRect.setTop(centre - _precut / 2.0);
        _precutRect.setBottom(centre + _precut / 2.0);
        const int alignment = int(_alignment);
        // Turning the sheet over swaps the edge the blank is flush with. For a sheet from 0 to 100
        // and a blank of 120, centred is -10 to 110, flush at the top 0 to 120 and flush at the
        // bottom -20 to 100.
        if ((alignment == 0 && !_upsideDown) || (alignment == 2 && _upsideDown))
            _precutRect.moveTop(bounds.top());
        else if ((alignment == 2 && !_upsideDown) || (alignment == 0 && _upsideDown))
            _precutRect.moveBottom(bounds.bottom());
    }

    // Pairs with the switch before the build; both polygons are members and are used again after
    // this method.
    if (_upsideDown) {
        _ppMain.switchStartAndEnd();
        _ppTapered.switchStartAndEnd();
    }
}

double ProfileSheetItemImpl::offset(TaperedPointSet pointSet, int index, bool rounded) const
{
    const int count = _sheet.size();
    if (count < 4)
        return 0.0;
    // Index 0 means the start of an edge and any other index its end; p ends the main edge and q
    // the tapered one. In rectangle mode the distance is taken to the blank, otherwise to y = 0 at
    // the start and to the lower of the two ends at the end. With ends at 100 and 80 that gives 0
    // for main and 20 for tapered; against a blank ending at 120 it gives 20 and 40.
    const int half = count / 2;
    const QPointF p = vertex(half - 1);
    const QPointF q = vertex(half);
    const double lowest = std::max(p.y(), q.y());
    const bool rectangle = isRectangleMode();
    double value = 0.0;
    if (pointSet == TaperedPointSet::MAIN) {
        if (index == 0)
            value = rectangle ? vertex(0).y() - _precutRect.top() : vertex(0).y();
        else
            value = rectangle ? _precutRect.bottom() - p.y() : std::abs(p.y() - lowest);
    } else {
        if (index == 0)
            value = rectangle ? vertex(count - 1).y() - _precutRect.top() : vertex(count - 1).y();
        else
            value = rectangle ? _precutRect.bottom() - q.y() : std::abs(q.y() - lowest);
    }
    if (rounded)
        value = utils::Calculator::roundDoubleToDecimals(value, UnitTransformer::getDecimals());
    // Applied after the optional rounding and to the size of the value, so small negative offsets
    // also become 0.
    if (std::abs(value) < PavrikSettings().precutOffsetRounding())
        return 0.0;
    return value;
}

// --- drawing ---------------------------------------------------------------

void ProfileSheetItemImpl::drawPrecut(QPainter *painter) const
{
    if (!_precutMode)
        return;
    painter->save();
    // A copy, so that only the fill becomes translucent and the pen below keeps the full colour.
    QColor fill = _precutColor;
    fill.setAlpha(50);
    painter->setBrush(fill);
    if (_precutType == PrecutType::RECTANGULAR) {
        painter->setPen(pen(_precutColor, _precutLineWidth / viewScaleFactor(), Qt::RoundCap, Qt::BevelJoin));
        painter->drawRect(_precutRect);
    } else {
        // Blanks that are not rectangular have the shape of the sheet itself; drawOutline()
        // supplies their edge.
        painter->setPen(Qt::NoPen);
        painter->drawPolygon(_sheet, Qt::OddEvenFill);
    }
    painter->restore();
}

void ProfileSheetItemImpl::drawOffsetOutLines(QPainter *painter) const
{
    if (!_tapered || isRectangleMode() || !isDrawable())
        return;
    const double px = 1.0 / viewScaleFactor();
    const QVector<QPointF> corner = offsetCorners(false);
    const QPointF &a = corner.at(0);
    const QPointF &b = corner.at(1);
    const QPointF &c = corner.at(2);
    const QPointF &d = corner.at(3);
    // The dotted lines lie 1.5 pixels outside the outermost corner of their side, clear of the
    // outline.
    const double top = std::min(a.y(), b.y()) - 1.5 * px;
    const double bottom = std::max(c.y(), d.y()) + 1.5 * px;
    const QColor color = isPinned() ? _discoloredColor : _precutMode ? _precutColor : _offsetColor;
    painter->save();
    painter->setPen(pen(color, _offsetOutLineWidth * px, Qt::RoundCap, Qt::BevelJoin, Qt::DotLine));
    const auto drawSide = [painter](const QPointF &first, const QPointF &second, double line) {
        // qFuzzyCompare() works relative to the size of its arguments and is of no use near 0,
        // hence the 1.0 added to both. A side whose corners are level has no offset to show.
        if (qFuzzyCompare(first.y() + 1.0, second.y() + 1.0))
            return;
        // One line at the outer level along the part, then a connector to each corner that does
        // not already lie on it.
        painter->drawLine(truncatedLine(first.x(), line, second.x(), line));
        for (const QPointF &corner : {first, second}) {
            if (!qFuzzyCompare(corner.y() + 1.0, line + 1.0))
                painter->drawLine(truncatedLine(corner.x(), line, corner.x(), corner.y()));
        }
    };
    drawSide(a, b, top);
    drawSide(c, d, bottom);
    painter->restore();
}

void ProfileSheetItemImpl::drawBackgrounds(QPainter *painter) const
{
    if (_precutMode || !isDrawable())
        return;
    const int count = _sheet.size();
    const int half = count / 2;
    // On an untapered sheet a line of the main edge stands for the whole strip, so the far edge is
    // not visited. On a tapered sheet the two edges are selected separately and both are walked.
    const int end = _tapered ? count - 1 : half - 1;
    const bool pinned = isPinned();
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int k = 0; k < end; ++k) {
        const PointData &entry = _points.at(k);
        if (entry.isArc && entry.arcFirst == k) {
            // An arc is filled as one strip from its first to its last point and over to the
            // facing points. With count 12, k 1 and 3 segments the corners are 1, 4, 7 and 10; k
            // then moves on so that the next pass starts at 4. An arc that would reach past the
            // list is passed over.
            const int c = std::max(entry.segments, 1);
            const int far = count - 1 - (k + c);
            if (k + c >= count || far < 0) {
                k += c - 1;
                continue;
            }
            const QPolygonF strip({vertex(k), vertex(k + c), vertex(far), vertex(count - 1 - k)});
            if (!isSelected(k)) {
                painter->setBrush(pinned ? _discoloredBgColor : _arcBackgroundColor);
            } else if (_tapered && !pinned) {
                // The selected colour fades out halfway across, which shows which of the two edges
                // the selection belongs to.
                QLinearGradient gradient(vertex(k), vertex(count - 1 - k));
                gradient.setColorAt(0.0, _backgroundColorSelected);
                gradient.setColorAt(0.5, _arcBackgroundColor);
                painter->setBrush(gradient);
            } else {
                painter->setBrush(pinned ? _discoloredBgColor : _backgroundColorSelected);
            }
            painter->drawPolygon(strip);
            k += c - 1;
            continue;
        }
        if (!isSelected(k))
            continue;
        const int farEdge = count - 2 - k;
        if (farEdge < 0)
            continue;
        const QPolygonF strip({vertex(k), vertex(k + 1), vertex(farEdge), vertex(count - 1 - k)});
        const QColor selected = pinned ? _discoloredBgColor : _backgroundColorSelected;
        if (_tapered) {
            // Transparent from the middle on, so when both edges of a strip are selected each
            // keeps its own half.
            QLinearGradient gradient(vertex(k), vertex(count - 1 - k));
            gradient.setColorAt(0.0, selected);
            gradient.setColorAt(0.5, Qt::transparent);
            painter->setBrush(gradient);
        } else {
            painter->setBrush(selected);
        }
        painter->drawPolygon(strip);
    }
    painter->restore();
}

void ProfileSheetItemImpl::drawBends(QPainter *painter) const
{
    if (!isDrawable())
        return;
    const int count = _sheet.size();
    const int half = count / 2;
    const double width = _bendLineWidth / viewScaleFactor();
    painter->save();
    // The first and last point of an edge are corners of the sheet and not bends, so only the
    // points between them are joined across.
    for (int k = 1; k <= half - 2; ++k) {
        const QLineF line(vertex(k), vertex(count - 1 - k));
        if (!isValid(line))
            continue;
        QColor color = _bendColor;
        // The order of the tests is the priority: pinning hides the selection, and a selected hem
        // or arc bend shows as selected.
        if (isPinned())
            color = _discoloredColor;
        else if (k == _selectedBend)
            color = _selectedColor;
        else if (_points.at(k).closingHem)
            color = _hemBendColor;
        else if (_points.at(k).isArc || _points.at(k - 1).isArc)
            color = _arcBendColor;
        // Replaces whichever colour was chosen above, so the bends stay faint behind the blank.
        if (_precutMode)
            color = Style::COLOR_BEND_TANSPARENT;
        painter->setPen(pen(color, width, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(line);
    }
    painter->restore();
}

void ProfileSheetItemImpl::drawOutline(QPainter *painter) const
{
    if (!isDrawable())
        return;
    const int count = _sheet.size();
    const double width = _outlineWidth / viewScaleFactor();
    painter->save();
    for (int k = 0; k < count; ++k) {
        // The modulo joins the last point to the first one and so closes the outline.
        const QLineF line(vertex(k), vertex((k + 1) % count));
        if (!isValid(line))
            continue;
        const QColor color = isSelected(k) && !isPinned() ? _selectedColor : _lineColor;
        painter->setPen(pen(color, width, Qt::SquareCap, Qt::BevelJoin));
        painter->drawLine(line);
    }
    painter->restore();
}

void ProfileSheetItemImpl::drawPoints(QPainter *painter) const
{
    if (_precutMode || !isDrawable())
        return;
    const int count = _sheet.size();
    const double px = 1.0 / viewScaleFactor();
    painter->save();
    painter->setPen(pen(_lineColor, 1.5 * px, Qt::RoundCap, Qt::BevelJoin));
    for (int k = 0; k < count; ++k) {
        QColor fill = _pointColor;
        if (isPinned())
            fill = _discoloredBgColor;
        else if (isSelected(k) || isSelected(k - 1) || k == _selectedBend || count - 1 - k == _selectedBend)
            fill = _selectedColor;
        painter->setBrush(fill);
        painter->drawEllipse(vertex(k), 3.0 * px, 3.0 * px);
    }
    painter->restore();
}

QRectF ProfileSheetItemImpl::lengthReferenceRect() const
{
    // The blank counts only in precut mode and only when it is the taller of the two; otherwise
    // the sheet gives the reference.
    const QRectF bounds = _sheet.boundingRect();
    if (_precutMode && _precutRect.height() > bounds.height())
        return _precutRect;
    return bounds;
}

void ProfileSheetItemImpl::drawSplit(QPainter *painter) const
{
    if (!isDrawable())
        return;
    const QRectF bounds = _sheet.boundingRect();
    QRectF reference = bounds;
    if (_precutMode && !(bounds.height() > _precutRect.height()))
        reference = _precutRect;
    // The break appears only where the picture is shorter than the part. A width of zero is
    // refused because the clip fractions below divide by it.
    if (!(reference.width() < _length) || qFuzzyIsNull(bounds.width()))
        return;
    const double px = 1.0 / viewScaleFactor();
    // Cuts 48 percent off each side and leaves the middle 4 percent: for a width of 1000 the band
    // runs from 480 to 520.
    reference.adjust(0.48 * reference.width(), -1.5 * px, -0.48 * reference.width(), 1.5 * px);
    const double step = reference.height() / 20.0;
    QPolygonF left;
    QPolygonF right;
    for (int i = 0; i <= 20; ++i) {
        // Twenty steps of equal height swing half a step to either side. The left edge is listed
        // downwards and the right one upwards, so that joined they form a closed band; as 20 is
        // even, both edges swing the same way at the same height.
        const double t = i % 2 == 0 ? 1.0 : -1.0;
        left.append(QPointF(reference.left() + t * step / 2.0, reference.top() + i * step));
        right.append(QPointF(reference.right() + t * step / 2.0, reference.bottom() - i * step));
    }
    const QPolygonF band = left + right;
    const QRectF bandBounds = band.boundingRect();
    painter->save();
    // The main edge lies at x = 0, so dividing by the width gives fractions along the part. The
    // clip keeps the band from running past the slanted edges of a tapered sheet.
    painter->setClipRegion(
        precutSplitClipRegion(bandBounds.left() / bounds.width(), bandBounds.right() / bounds.width()));
    painter->setPen(pen(Style::GREY, px, Qt::RoundCap, Qt::MiterJoin));
    painter->setBrush(Style::GREY);
    painter->drawPolygon(band, Qt::OddEvenFill);
    painter->setPen(pen(Style::BLACK, px, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(left);
    painter->drawPolyline(right);
    painter->restore();
}

QRegion ProfileSheetItemImpl::precutSplitClipRegion(double start, double end) const
{
    const int count = _sheet.size();
    if (count < 4)
        return QRegion();
    const int half = count / 2;
    const double px = 1.0 / viewScaleFactor();
    // These are the two slanted ends of the developed width, seen along the part; pointAt() gives
    // their height at the fractions start and end.
    const QLineF top(vertex(0), vertex(count - 1));
    const QLineF bottom(vertex(half - 1), vertex(half));
    const double margin = 2.01 * px;
    const int leftX = floorOf(top.pointAt(start).x());
    const int rightX = ceilingOf(top.pointAt(end).x());
    double topLeft = top.pointAt(start).y() - margin;
    double topRight = top.pointAt(end).y() - margin;
    double bottomLeft = bottom.pointAt(start).y() + margin;
    double bottomRight = bottom.pointAt(end).y() + margin;
    // While the blank is shown the region reaches to whichever lies further out, the sheet or the
    // blank.
    if (_precutMode) {
        const double q = 0.67 * px;
        const QLineF rectTop(_precutRect.topLeft(), _precutRect.topRight());
        const QLineF rectBottom(_precutRect.bottomLeft(), _precutRect.bottomRight());
        topLeft = std::min(topLeft, rectTop.pointAt(start).y() - q);
        topRight = std::min(topRight, rectTop.pointAt(end).y() - q);
        bottomLeft = std::max(bottomLeft, rectBottom.pointAt(start).y() + q);
        bottomRight = std::max(bottomRight, rectBottom.pointAt(end).y() + q);
    }
    // QRegion takes whole numbers, so each corner is rounded outwards to lose nothing of the band.
    // A top edge falling from 0 to 50 is at 24 for start 0.48; less the margin of 2.01 at scale 1
    // that is 21.99, rounded to 21.
    const QPolygon region({QPoint(leftX, floorOf(topLeft)), QPoint(leftX, ceilingOf(bottomLeft)),
                           QPoint(rightX, ceilingOf(bottomRight)), QPoint(rightX, floorOf(topRight))});
    return QRegion(region, Qt::OddEvenFill);
}

void ProfileSheetItemImpl::drawPinnedPoint(QPainter *painter) const
{
    if (!isPinned())
        return;
    const double px = 1.0 / viewScaleFactor();
    painter->save();
    painter->setPen(pen(_lineColor, 1.5 * px, Qt::RoundCap, Qt::BevelJoin));
    painter->setBrush(_pinnedPointColor);
    for (int k : {_pinned.main, _pinned.tapered}) {
        // Either pin may be absent: an index that is negative or beyond the sheet is skipped. The
        // radius is twice that of the ordinary points, so the mark covers the one below it.
        if (k >= 0 && k < _sheet.size())
            painter->drawEllipse(vertex(k), 6.0 * px, 6.0 * px);
    }
    painter->restore();
}
