/*
 * Turns the first bending step of one piece into a few polygons and paints them over a drawing of
 * the machine. A change of piece or widget size runs recalculateSheet, which builds the shapes in
 * canvas units from a corner at the origin, shifts them into place and then scales them to pixels.
 * Painting only reads these stored results, so a blink needs no recalculation. Without a sequenced
 * pipeline the polygons stay empty, and paintSheet relies on that before it uses the pipeline.
 */
#include "animation/sheetpositionview.h"

#include "material/material.h"
#include "process/pipeline.h"
#include "profile/profile_polygon.h"
#include "profile/profilegeometry.h"
#include "widgets/style.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

const QColor c_offsetColor(81, 2, 201);
const QColor c_clippingColor(40, 1, 100);
const QColor c_pieceTextColor(107, 107, 107);

// The corner order is fixed: 0 top left, 1 top right, 2 bottom right, 3 bottom left, with y
// growing downwards. The shape, clipping, overlap and shifting code address corners by these
// indices.
QPolygonF corners(double width, double depth)
{
    return QPolygonF({QPointF(0, 0), QPointF(width, 0), QPointF(width, depth), QPointF(0, depth)});
}

QPointF along(const QPointF &from, const QPointF &to, double fraction)
{
    return QLineF(from, to).pointAt(fraction);
}

// Half a turn about the origin with the point order reversed: (0, 0), (10, 5) becomes (-10, -5),
// (0, 0). First and last points trade roles, which matters because the callers of leftAndRight
// compare exactly those points.
QPolygonF reversedAndNegated(const QPolygonF &polygon)
{
    QPolygonF result;
    result.reserve(polygon.size());
    for (auto it = polygon.crbegin(); it != polygon.crend(); ++it)
        result.append(-*it);
    return result;
}

// moveShapes only compares these lengths with one another, to see whether head or tail is the
// longer.
double lengthOf(const QVector<profile::PointInfo> &points)
{
    return profile::polygonLength(profile::ProfilePolygon(points, true, {}, true).asPolygon());
}

QPen roundPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

SheetPositionView::SheetPositionView(const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : QWidget(parent)
    , _pipeline(pipeline)
    , _firstOverlapColor(Style::COLOR_PLUG_PREVIOUS_PIECE)
    , _secondOverlapColor(Style::COLOR_PLUG_NEXT_PIECE)
{
    setAutoFillBackground(true);
}

SheetPositionView::~SheetPositionView()
{
    stopBlinking();
}

void SheetPositionView::setCurrentPieceIndex(int index)
{
    const int pieces = _pipeline ? _pipeline->fullPieces() : 0;
    // Bounded here so that the stored index can go straight to the pipeline: with 3 pieces an
    // index of 7 becomes 2, and the text reads 3 of 3.
    _pieceIndex = pieces > 0 ? qBound(0, index, pieces - 1) : 0;
    _pieceText.clear();
    if (!_continuousPiece)
        _pieceText = tr("Part %1 of %2").arg(_pieceIndex + 1).arg(pieces);
    recalculateSheet();
    update();
}

void SheetPositionView::setContinuousPiece(bool continuous)
{
    _continuousPiece = continuous;
    update();
}

void SheetPositionView::stopBlinking()
{
    // Back to the unlit phase, so that no stop stays red once its timer is gone.
    _blinkOn = false;
    if (_timerId >= 0) {
        killTimer(_timerId);
        _timerId = -1;
    }
}

void SheetPositionView::recalculateSheet()
{
    // The smaller ratio keeps the whole canvas visible: an 800 x 600 widget gives min(0.8, 1.0) =
    // 0.8.
    _scale = std::min(width() / 1000.0, height() / 600.0);
    // The old timer has to go before the switch below starts another; otherwise its id would be
    // overwritten and it could no longer be stopped by stopBlinking.
    stopBlinking();
    // Emptied up front because the calculations below fill only what applies to the piece and may
    // return early.
    for (QPolygonF *polygon : {&_sheetOutline, &_sheetRect, &_startClipping, &_endClipping, &_firstOverlap,
                               &_secondOverlap})
        polygon->clear();
    _firstOverlapText.clear();
    _secondOverlapText.clear();
    if (!_pipeline || !_pipeline->isSequenced()) {
        _step = BendingStep();
    } else {
        _step = _pipeline->stepAtIndex(0, true, _pieceIndex);
        // The order matters: overlaps and clipping take their corners from the finished outline,
        // and all shapes must exist before the common shift and scaling.
        calculateSheetShape();
        calculateOverlaps();
        calculateClipping();
        moveShapes();
        scaleShapes();
    }
    _sheetOffset = QPointF(rect().center());
    switch (_step.sideStop()) {
    case SideStop::RIGHT:
        // moveShapes has put the sheet's right edge at x = 0, so this lays it 384 units from the
        // centre, one unit short of the stop's nose at 385. The left stop mirrors this.
        _sheetOffset += QPointF(384 * _scale, 35.5 * _scale);
        _timerId = startTimer(c_blinkInterval, Qt::CoarseTimer);
        break;
    case SideStop::LEFT:
        _sheetOffset += QPointF(-384 * _scale, 35.5 * _scale);
        _timerId = startTimer(c_blinkInterval, Qt::CoarseTimer);
        break;
    default:
        _sheetOffset += QPointF(0, 35.5 * _scale);
        break;
    }
}

QPair<QPolygonF, QPolygonF> SheetPositionView::leftAndRight() const
{
    QPolygonF left = _pipeline->flatProfile(_pieceIndex, TaperedPointSet::MAIN);
    QPolygonF right = _pipeline->flatProfile(_pieceIndex, TaperedPointSet::TAPERED);
    // MAIN counts as left unless the step has it on the right. The turn for a forward step is
    // applied to both profiles, so their first points still belong to the same end.
    if (_step.rightPointSet() == TaperedPointSet::MAIN)
        std::swap(left, right);
    if (_step.pointIndexDirection() == PointIndexDirection::FORWARD) {
        left = reversedAndNegated(left);
        right = reversedAndNegated(right);
    }
    return qMakePair(left, right);
}

void SheetPositionView::calculateSheetShape()
{
    const QPolygonF first = _pipeline->flatProfile(_pieceIndex, TaperedPointSet::MAIN);
    const QPolygonF second = _pipeline->flatProfile(_pieceIndex, TaperedPointSet::TAPERED);
    const double developed = std::max(profile::polygonLength(first), profile::polygonLength(second));
    // The longer flat profile decides the format: a piece longer than that is drawn as a wide 400
    // x 200 sheet, otherwise as a narrow 150 x 300 one. Real proportions are not kept.
    _largeSheet = _pipeline->length(_pieceIndex) > developed;
    _sheetRect = _largeSheet ? corners(400, 200) : corners(150, 300);
    _sheetOutline = _sheetRect;
    // A rectangular precut keeps its square corners; calculateClipping shows the difference
    // between the profiles as wedges instead.
    if (_pipeline->precutType() == PrecutType::RECTANGULAR)
        return;
    const auto [left, right] = leftAndRight();
    if (left.isEmpty() || right.isEmpty())
        return;
    // Share of the side by which a corner is pulled in: 0.1 of 200 is 20 units, 0.075 of 300 is
    // 22.5. Only the sign of the profile difference counts, not its size.
    const double f = _largeSheet ? 0.1 : 0.075;
    QPolygonF &o = _sheetOutline;
    // On the large sheet, right starting at x = 5 and left at 0 lowers the top right corner from y
    // = 0 to 20. Equal starts leave the edge straight.
    if (right.constFirst().x() > left.constFirst().x())
        o[1].setY(along(o[1], o[2], f).y());
    else if (right.constFirst().x() < left.constFirst().x())
        o[0].setY(along(o[0], o[3], f).y());
    // The last points shape the bottom edge with the comparison mirrored. If the top corner on
    // that side has already moved, the share is taken of the shortened side: 200 - 0.1 * 180 =
    // 182.
    if (right.constLast().x() < left.constLast().x())
        o[2].setY(along(o[2], o[1], f).y());
    else if (right.constLast().x() > left.constLast().x())
        o[3].setY(along(o[3], o[0], f).y());
}

void SheetPositionView::calculateClipping()
{
    _startClipping.clear();
    _endClipping.clear();
    // A tapered precut already has its slanted outline, so no corner is left to mark.
    if (_pipeline->precutType() == PrecutType::TAPERED || _sheetOutline.size() < 4)
        return;
    const auto [left, right] = leftAndRight();
    if (left.isEmpty() || right.isEmpty())
        return;
    const double f = _largeSheet ? 0.1 : 0.075;
    const QPolygonF &o = _sheetOutline;
    // The wedge lies between the full edge and the slanted line. On a large rectangular sheet with
    // left starting at the smaller x it is (0, 0), (400, 0), (400, 20).
    if (left.constFirst().x() < right.constFirst().x())
        _startClipping = QPolygonF({o[0], o[1], along(o[1], o[2], f)});
    else if (right.constFirst().x() < left.constFirst().x())
        _startClipping = QPolygonF({o[0], o[1], along(o[0], o[3], f)});
    if (right.constLast().x() < left.constLast().x())
        _endClipping = QPolygonF({o[3], o[2], along(o[2], o[1], f)});
    else if (left.constLast().x() < right.constLast().x())
        _endClipping = QPolygonF({o[3], o[2], along(o[3], o[0], f)});
}

void SheetPositionView::calculateOverlaps()
{
    const int pieces = _pipeline->fullPieces();
    if (pieces < 2 || _sheetOutline.size() < 4)
        return;
    const QLineF top(_sheetOutline[0], _sheetOutline[1]);
    const QLineF bottom(_sheetOutline[3], _sheetOutline[2]);
    // Strip width as a share of the edge: 40 of 400 units on the large sheet, 33 of 150 on the
    // small one. Measuring on both the top and bottom edge lets the strips follow a slanted
    // outline.
    const double g = _largeSheet ? 0.1 : 0.22;
    const QPolygonF startStrip({top.p1(), top.pointAt(g), bottom.pointAt(g), bottom.p1()});
    const QPolygonF endStrip({top.pointAt(1 - g), top.p2(), bottom.p2(), bottom.pointAt(1 - g)});
    // Shown numbers count from one: at index 1 the previous piece is i = 1 and the next i + 2 = 3.
    // For a continuous piece the text is empty, and paintSheet then draws the strip without a
    // number.
    const auto number = [this](int value) { return _continuousPiece ? QString() : QString::number(value); };
    const int i = _pieceIndex;
    // The point set on the right decides where the neighbours lie. With TAPERED there, the
    // previous piece is at the left strip and the next at the right; otherwise they are exchanged.
    // The first piece has no previous and the last no next, so that strip stays empty.
    if (_step.rightPointSet() == TaperedPointSet::TAPERED) {
        if (i > 0) {
            _firstOverlap = startStrip;
            _firstOverlapText = number(i);
            _firstOverlapColor = Style::COLOR_PLUG_PREVIOUS_PIECE;
        }
        if (i < pieces - 1) {
            _secondOverlap = endStrip;
            _secondOverlapText = number(i + 2);
            _secondOverlapColor = Style::COLOR_PLUG_NEXT_PIECE;
        }
    } else {
        if (i < pieces - 1) {
            _firstOverlap = startStrip;
            _firstOverlapText = number(i + 2);
            _firstOverlapColor = Style::COLOR_PLUG_NEXT_PIECE;
        }
        if (i > 0) {
            _secondOverlap = endStrip;
            _secondOverlapText = number(i);
            _secondOverlapColor = Style::COLOR_PLUG_PREVIOUS_PIECE;
        }
    }
}

void SheetPositionView::moveShapes()
{
    const double w = _sheetRect.size() > 1 ? _sheetRect[1].x() : 0.0;
    const double h = _sheetRect.size() > 3 ? _sheetRect[3].y() : 0.0;
    // Centred on x = 0 unless a side stop is used; then the edge that meets the stop goes to 0.
    double dx = std::round(-w / 2.0);
    if (_step.sideStop() == SideStop::RIGHT)
        dx = std::round(-w);
    else if (_step.sideStop() == SideStop::LEFT)
        dx = 0.0;
    const BendingStep::Profiles profiles = _step.profiles();
    const double a1 = lengthOf(profiles.alignedFirstHead);
    const double a2 = lengthOf(profiles.alignedFirstTail);
    const double b1 = lengthOf(profiles.alignedSecondHead);
    const double b2 = lengthOf(profiles.alignedSecondTail);
    // The sheet moves off centre only when both comparisons agree. With h = 200 the top edge lies
    // at -100 by default, at -150 when both tails are longer and at -50 when both heads are.
    double dy = -std::round(h / 2.0);
    if (b2 > b1 && a2 > a1)
        dy = -std::round(3.0 * h / 4.0);
    else if (b2 < b1 && a2 < a1)
        dy = -std::round(h / 4.0);
    for (QPolygonF *polygon : {&_sheetOutline, &_sheetRect, &_startClipping, &_endClipping, &_firstOverlap,
                               &_secondOverlap})
        polygon->translate(dx, dy);
}

void SheetPositionView::scaleShapes()
{
    // The points are scaled in place, so this may run only once per build. The painter itself
    // stays unscaled, which keeps pen widths independent of the widget's size.
    for (QPolygonF *polygon : {&_sheetOutline, &_sheetRect, &_startClipping, &_endClipping, &_firstOverlap,
                               &_secondOverlap}) {
        for (QPointF &point : *polygon)
            point *= _scale;
    }
}

int SheetPositionView::scaled(double value) const
{
    return qRound(value * _scale);
}

void SheetPositionView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _timerId)
        return;
    _blinkOn = !_blinkOn;
    update();
}

void SheetPositionView::mousePressEvent(QMouseEvent *event)
{
    // Zero means that no click is pending, so pressing another button cancels one begun earlier.
    _pressTime = 0;
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        event->accept();
        _pressTime = QDateTime::currentMSecsSinceEpoch();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SheetPositionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        event->accept();
        // Either button clicks, but only if released within Style::CLICK_INTERVAL of the press; a
        // longer hold emits nothing.
        if (_pressTime > 0 && QDateTime::currentMSecsSinceEpoch() - _pressTime <= Style::CLICK_INTERVAL) {
            emit clicked();
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void SheetPositionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The shapes are stored in pixels, so a new size means building them again. This also rereads
    // the step and restarts the blinking.
    recalculateSheet();
    update();
}

void SheetPositionView::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass with its own paintEvent gets its style sheet background only by drawing
    // this primitive.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
    // High-quality antialiasing is obsolete in this Qt: plain antialiasing
    // already gives it.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintMachine(painter);
    paintSheet(painter);
    paintPieceText(painter);
}

void SheetPositionView::paintMachine(QPainter &painter) const
{
    painter.save();
    painter.setPen(roundPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
    painter.translate(rect().center());
    painter.setBrush(Style::GREY_6);
    // Thirteen fingers at a pitch of 60 units: the first starts at -385 and the last ends at
    // 385.5, in line with the beams below.
    for (int k = -6; k <= 6; ++k)
        painter.drawRect(QRect(scaled(60 * k - 25), scaled(-230), scaled(50.5), scaled(230)));
    painter.drawRect(QRect(scaled(-385), scaled(0), scaled(770), scaled(40)));
    painter.drawRect(QRect(scaled(-385), scaled(42), scaled(770), scaled(20)));

    const auto stop = [this, &painter](bool right) {
        const double side = right ? 1.0 : -1.0;
        QPainterPath path(QPointF(scaled(side * 410), scaled(35.5)));
        path.lineTo(scaled(side * 390), scaled(35.5));
        const QRectF arc(scaled(right ? 385 : -395), scaled(35.5), scaled(10), scaled(10));
        // Path angles run counterclockwise from three o'clock. Starting at the top, +180 rounds
        // the right stop on its left and -180 the left stop on its right, so both noses point to
        // the middle.
        path.arcTo(arc, 90, right ? 180 : -180);
        path.lineTo(scaled(side * 390), scaled(45.5));
        path.lineTo(scaled(side * 410), scaled(45.5));
        path.closeSubpath();
        // Only the stop the step uses can light up, and only in the lit phase; a step without a
        // side stop leaves both grey.
        const bool active = _blinkOn && _step.sideStop() == (right ? SideStop::RIGHT : SideStop::LEFT);
        painter.setPen(roundPen(active ? Style::RED : QColor(Qt::black), 1));
        painter.setBrush(active ? Style::RED : Style::GREY_4);
        painter.drawPath(path);
    };
    stop(false);
    stop(true);

    painter.setPen(roundPen(Qt::black, 1));
    painter.setBrush(Style::GREY_6);
    // One frame outline serves both sides, mirrored by the sign of its x values.
    for (double side : {-1.0, 1.0}) {
        const QPolygon frame({QPoint(scaled(side * 490), scaled(-90)), QPoint(scaled(side * 415), scaled(-90)),
                              QPoint(scaled(side * 415), scaled(200)), QPoint(scaled(side * 440), scaled(200)),
                              QPoint(scaled(side * 490), scaled(120))});
        painter.drawPolygon(frame);
    }
    painter.restore();
}

void SheetPositionView::paintSheet(QPainter &painter) const
{
    painter.save();
    painter.translate(_sheetOffset);
    if (!_sheetOutline.isEmpty()) {
        painter.setOpacity(1.0);
        // The dotted full rectangle is drawn first, so the sheet's fill covers it except at the
        // corners the taper leaves out.
        if (_pipeline->precutType() == PrecutType::TAPERED) {
            painter.setPen(roundPen(c_offsetColor, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(_sheetRect);
        }
        QLinearGradient gradient(_sheetRect.value(0), _sheetRect.value(2));
        const QVector<QPair<double, QColor>> stops = {
            {0.0, QColor(177, 178, 180)}, {0.1, QColor(200, 204, 210)}, {0.25, QColor(143, 144, 148)},
            {0.4, QColor(242, 244, 250)}, {0.5, QColor(167, 168, 170)}, {0.58, QColor(177, 178, 180)},
            {0.65, QColor(143, 144, 148)}, {0.8, QColor(240, 247, 249)}, {1.0, QColor(177, 178, 180)}};
        for (const auto &stop : stops)
            gradient.setColorAt(stop.first, stop.second);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPolygon(_sheetOutline);
        // At 0.8 opacity the metallic gradient still shows through the coating colour. Red stands
        // in when the pipeline has no material.
        if (_step.coating() == Coating::TOP) {
            const QSharedPointer<Material> material = _pipeline->material();
            painter.setOpacity(0.8);
            painter.setBrush(material ? Material::colorValue(material->color()) : Style::RED);
            painter.drawPolygon(_sheetOutline);
        }
    }
    if (!_firstOverlap.isEmpty() || !_secondOverlap.isEmpty()) {
        painter.setOpacity(0.4);
        painter.setPen(Qt::NoPen);
        if (!_firstOverlap.isEmpty()) {
            painter.setBrush(_firstOverlapColor);
            painter.drawPolygon(_firstOverlap);
        }
        if (!_secondOverlap.isEmpty()) {
            painter.setBrush(_secondOverlapColor);
            painter.drawPolygon(_secondOverlap);
        }
        painter.setOpacity(1.0);
        painter.setPen(roundPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        QFont font = QGuiApplication::font();
        // At least one pixel, because QFont rejects a pixel size of zero, which a tiny widget
        // would otherwise round to.
        font.setPixelSize(std::max(1, qRound(_scale * Style::FONTSIZE_22)));
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        for (const auto &overlap : {qMakePair(_firstOverlap, _firstOverlapText),
                                    qMakePair(_secondOverlap, _secondOverlapText)}) {
            if (overlap.first.isEmpty() || overlap.second.isEmpty())
                continue;
            const QRectF textRect = metrics.boundingRect(overlap.second);
            // The text bounds are relative to the baseline origin, so subtracting their centre
            // puts the middle of the number on the middle of the strip.
            painter.drawText(overlap.first.boundingRect().center() - textRect.center(), overlap.second);
        }
    }
    painter.setOpacity(0.4);
    painter.setPen(roundPen(c_offsetColor, 1));
    painter.setBrush(c_clippingColor);
    painter.drawPolygon(_startClipping);
    painter.drawPolygon(_endClipping);
    painter.setOpacity(1.0);
    painter.setPen(roundPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    // The outline is drawn again last, at full opacity, so that the translucent strips and wedges
    // do not dull it.
    painter.drawPolygon(_sheetOutline);
    painter.restore();
}

void SheetPositionView::paintPieceText(QPainter &painter) const
{
    // Unlike the overlap numbers, this text keeps its size when the widget is scaled.
    static const QFont font(QGuiApplication::font().family(), 12);
    painter.save();
    painter.setOpacity(1.0);
    painter.setFont(font);
    painter.setPen(roundPen(c_pieceTextColor, 2));
    painter.drawText(QRectF(rect().center().x() - 100, rect().top() + 10, 200, 40), Qt::AlignCenter, _pieceText);
    painter.restore();
}
