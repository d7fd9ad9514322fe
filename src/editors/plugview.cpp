/*
 * Draws a plugged profile joint in the upper part of a tile and a row of at most four pieces below
 * it. reset() computes all the geometry from the profile state and the widget's size and stores it
 * in members; paintEvent() only draws what is stored. It therefore has to run after every change
 * of state or size, which the connections and resizeEvent() see to. Within it the areas come
 * first, then the profile paths, then the frame of the row, from which the single pieces are cut.
 */
#include "editors/plugview.h"

#include "animation/profilestate.h"
#include "core/calculator.h"
#include "process/processenumhelpers.h"
#include "profile/profile_polygon.h"
#include "widgets/style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The tolerance grows with the values: at 1000 it is 1e-9, so 1000 and 1000.001 differ. Two zeros
// are equal, as 0 <= 0 holds.
bool relativelyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2.0;
}

// The pieces area is measured in units of its height: every distance below
// scales with the tile.
constexpr double c_unitsPerHeight = 200.0;
// In an area 100 pixels high one unit is 0.5 pixels, so this inset becomes 20 pixels.
constexpr double c_frameInset = 40.0;
constexpr double c_pieceSlant = 8.0;
constexpr double c_breakHalfWidth = 12.0;
constexpr int c_breakTeeth = 20;

} // namespace

// The state is used without a null check here and in the drawing code, so it must not be null.
PlugView::PlugView(const QSharedPointer<ProfileState> &state, QWidget *parent)
    : TiledViewWidget(parent)
    , _state(state)
{
    setObjectName(QStringLiteral("PlugView"));
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    setStyleSheet(Style::CSS_TILEDVIEWWIDGET);
    reset();
    connect(_state.data(), &ProfileState::currentPieceChanged, this, &PlugView::reset);
    connect(_state.data(), &ProfileState::plugViewUpsideDownChanged, this, &PlugView::reset);
    // A profile loaded anew or an undo brings other pieces without a change
    // of the current one.
    connect(_state.data(), &ProfileState::reset, this, &PlugView::reset);
}

PlugView::~PlugView() = default;

void PlugView::reset()
{
    const QRect r = rect();
    // In a tile 600 high the split lies at 360: the profile gets y from 60 to 340 and the pieces
    // from 420 to 560.
    const int divide = static_cast<int>(0.6 * r.height());
    _profileRect = QRectF(r.left(), r.top(), r.width(), divide).adjusted(40, 60, -40, -20);
    QRectF pieces = QRectF(r.left(), r.top() + divide, r.width(), r.height() - divide).adjusted(40, 60, -40, -40);
    const QPointF centre = pieces.center();
    const double available = pieces.width();
    // The row is 1000 units wide to 200 high. An area 140 high thus asks for a width of 700.
    pieces.setWidth(pieces.height() / c_unitsPerHeight * 1000.0);
    // A tile taller than wide (the measure tab beside its keypad) cannot hold
    // a row five times the area's height: the row is fitted to the width and
    // its height follows, centred where the area was.
    if (pieces.width() > available && available > 0.0) {
        pieces.setWidth(available);
        pieces.setHeight(available / 5.0);
        pieces.moveTop(centre.y() - pieces.height() / 2.0);
    }
    pieces.moveLeft(centre.x() - pieces.width() / 2.0);
    _piecesRect = pieces;

    // Clearing comes before the test, so a profile that is not pluggable or has a single piece
    // leaves the drawing empty instead of showing the previous one.
    _profilePath = QPainterPath();
    _pluggedPath = QPainterPath();
    _piecesFrame.clear();
    _piecePolygons.clear();
    if (_state->pluggable() && _state->piecesCount() > 1) {
        resetProfile();
        resetPieces();
    }
    update();
}

void PlugView::resizeEvent(QResizeEvent *event)
{
    TiledViewWidget::resizeEvent(event);
    reset();
}

void PlugView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // The style paints the background first, so that profiles and pieces land on top of it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawProfiles(&painter);
    drawPieces(&painter);
}

void PlugView::resetProfile()
{
    // Index 1 exists because reset() comes here only with more than one piece.
    profile::ProfilePolygon outline = _state->piece(1).mainPointSet();
    if (outline.size() < 2)
        return;
    const QRectF bounds = outline.asPolygon().boundingRect();
    // A flat profile has no height (and a single point no size at all): the
    // other side alone decides the fit.
    double factor = std::numeric_limits<double>::infinity();
    if (bounds.width() > 0.0)
        factor = _profileRect.width() / bounds.width();
    if (bounds.height() > 0.0)
        factor = std::min(factor, _profileRect.height() / bounds.height());
    if (!std::isfinite(factor) || factor <= 0.0)
        factor = 1.0;
    outline.scale(factor);
    // The centre is taken after scaling, as scaling may move the outline.
    const QPointF shift = _profileRect.center() - outline.asPolygon().boundingRect().center();
    outline.translate(shift.x(), shift.y());

    const PlugSide side = _state->plugFlow() == PlugFlow::FIRST ? _state->plugSide() : reverse(_state->plugSide());
    // This call also changes the hem legs of the outline itself, so both paths may be built only
    // afterwards.
    const profile::ProfilePolygon plugged = pluggedProfile(outline, side);
    _profilePath = asPainterPath(outline.asPolygon());
    _pluggedPath = asPainterPath(plugged.asPolygon());
}

// Changes the profile passed in: its hem legs are set first and the copy is taken after that, so
// both start from the same legs before the copy is offset. The lengths apply to the already scaled
// outline and do not grow with the fit. With t = 4, g = 1 and h = 10 the legs are 24 and 14 and
// the offset is 5.
profile::ProfilePolygon PlugView::pluggedProfile(profile::ProfilePolygon &profile, PlugSide side) const
{
    const double t = _sheetThickness;
    const double g = _plugGap;
    const double h = _hemAddition;
    profile.setPlugHemLegs(side, 3.0 * t + h + 2.0 * g, t + h);
    profile::ProfilePolygon plugged = profile;
    plugged.offsetForPlug(side, t + g, profile::ProfilePolygon::ParallelJoint::AtFirstEnd);
    return plugged;
}

// Turns a centre line into a band of sheet thickness by uniting one capsule per segment. The round
// ends of neighbouring capsules overlap at each corner and fill the gap a bend would leave. Fewer
// than two points give an empty path.
QPainterPath PlugView::asPainterPath(const QPolygonF &polyline) const
{
    QPainterPath band;
    const double half = _sheetThickness / 2.0;
    for (int i = 0; i + 1 < polyline.size(); ++i) {
        const QPointF a = polyline.at(i);
        const QPointF b = polyline.at(i + 1);
        const QLineF line(a, b);
        // A segment without length has no direction from which to take a normal.
        if (qFuzzyIsNull(line.length()))
            continue;
        const QLineF unit = line.unitVector();
        // The normal is half a thickness long. For a segment running right it points up on the
        // screen, an angle of 90 degrees; the arc of -180 then goes clockwise around the right end
        // to the lower side, and the second arc returns around the left end.
        const QPointF n = QPointF(unit.dy(), -unit.dx()) * half;
        const double angle = QLineF(QPointF(), n).angle();
        QPainterPath capsule(a + n);
        capsule.lineTo(b + n);
        capsule.arcTo(QRectF(b.x() - half, b.y() - half, _sheetThickness, _sheetThickness), angle, -180.0);
        capsule.lineTo(a - n);
        capsule.arcTo(QRectF(a.x() - half, a.y() - half, _sheetThickness, _sheetThickness), angle - 180.0, -180.0);
        capsule.closeSubpath();
        band = band.united(capsule);
    }
    return band;
}

void PlugView::resetPieces()
{
    const int count = _state->piecesCount();
    // Rounding to three decimals keeps tiny computing differences between the ends from showing as
    // a taper.
    const double first = utils::Calculator::roundDoubleToDecimals(_state->piece(0).mainPointSet().cutLength(), 3);
    // A profile that is not tapered keeps no second outline: its far end
    // has the same section as its start.
    const ProfilePiece lastPiece = _state->piece(count - 1);
    const profile::ProfilePolygon &farEnd =
        lastPiece.taperedPointSet().isEmpty() ? lastPiece.mainPointSet() : lastPiece.taperedPointSet();
    const double last = utils::Calculator::roundDoubleToDecimals(farEnd.cutLength(), 3);
    const double u = _piecesRect.height() / c_unitsPerHeight;
    const double inset = c_frameInset * u;
    QRectF r = _piecesRect;
    // With equal ends both long edges move in by 40 units, leaving a straight row 120 units high.
    // Otherwise only the shorter end is drawn 120 high and the other keeps the full 200.
    if (relativelyEqual(first, last))
        r.adjust(0.0, inset, 0.0, -inset);
    // The end with the shorter cut length is drawn narrower.
    _piecesFrame = QPolygonF({QPointF(r.left(), last > first ? r.top() + inset : r.top()),
                              QPointF(r.left(), last > first ? r.bottom() - inset : r.bottom()),
                              QPointF(r.right(), first > last ? r.bottom() - inset : r.bottom()),
                              QPointF(r.right(), first > last ? r.top() + inset : r.top())});

    // Seven pieces are drawn as four; drawSplit() then marks the break in the middle.
    const int drawn = std::clamp(count, 2, 4);
    for (int i = 0; i < drawn; ++i)
        _piecePolygons.append(piecePolygon(i));

    // A partial piece loses its outer half, which puts the row off centre by a quarter of a piece.
    // With pieces 100 wide and the first one partial, 50 are missing on the left and the row moves
    // 25 left. The width is taken from the opposite, whole piece, so this must happen before the
    // list is reversed.
    const PartialPiecePosition partial = _state->partialPiece();
    double shift = 0.0;
    if (partial == PartialPiecePosition::FIRST)
        shift = -_piecePolygons.constLast().boundingRect().width() / 4.0;
    else if (partial == PartialPiecePosition::LAST)
        shift = _piecePolygons.constFirst().boundingRect().width() / 4.0;
    if (shift != 0.0) {
        for (QPolygonF &polygon : _piecePolygons)
            polygon.translate(shift, 0.0);
    }
    // The list order is the painting order: later pieces cover earlier ones. If both conditions
    // hold, the two reversals cancel out.
    if (_state->plugFlow() == PlugFlow::FIRST)
        std::reverse(_piecePolygons.begin(), _piecePolygons.end());
    if (_state->plugViewUpsideDown())
        std::reverse(_piecePolygons.begin(), _piecePolygons.end());
}

// Cuts piece `index` out of the frame, so _piecesFrame must be filled before. The corners come
// back as top left, bottom left, bottom right, top right; drawSplit() relies on that order.
QPolygonF PlugView::piecePolygon(int index) const
{
    const int drawn = std::clamp(_state->piecesCount(), 2, 4);
    const double u = _piecesRect.height() / c_unitsPerHeight;
    const double dy = c_pieceSlant * u;
    // Centres a shorter row: two pieces get e = 0.25 and, with the overlap, cover 0.23 to 0.52 and
    // 0.48 to 0.77 of the frame. Four pieces get e = 0 and run from 0 to 1.
    const double e = 0.125 * (4 - drawn);
    // Consecutive pieces overlap by 0.04 of the row; the outer ends of a full
    // row of four stay on the frame.
    double t0 = 0.25 * index + e;
    if (drawn < 4 || index > 0)
        t0 -= 0.02;
    double t1 = 0.25 * (index + 1) + e;
    if (!(drawn > 3 && index > 2))
        t1 += 0.02;
    const QLineF top(_piecesFrame.at(0), _piecesFrame.at(3));
    const QLineF bottom(_piecesFrame.at(1), _piecesFrame.at(2));
    QPointF a = top.pointAt(t0);
    QPointF b = bottom.pointAt(t0);
    QPointF c = bottom.pointAt(t1);
    QPointF d = top.pointAt(t1);
    // Makes one end of each piece taller than the other, so that neighbours appear to slide into
    // each other. For PlugFlow::FIRST the left edge grows by 8 units at both corners and the right
    // edge shrinks by as much; otherwise it is the other way round.
    const double flow = _state->plugFlow() == PlugFlow::FIRST ? -dy : dy;
    a.ry() += flow;
    c.ry() += flow;
    b.ry() -= flow;
    d.ry() -= flow;

    const PartialPiecePosition partial = _state->partialPiece();
    // The first piece keeps its right half and the last its left half, so the side facing the
    // neighbour stays. Halving after the slant puts the new corners on the slanted edges.
    if (partial == PartialPiecePosition::FIRST && index == 0) {
        a = midpoint(a, d);
        b = midpoint(b, c);
    } else if (partial == PartialPiecePosition::LAST && index == drawn - 1) {
        d = midpoint(a, d);
        c = midpoint(b, c);
    }
    return QPolygonF({a, b, c, d});
}

void PlugView::drawProfiles(QPainter *painter) const
{
    painter->save();
    painter->setPen(QPen(Style::BLACK, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->setBrush(Style::ORANGE_2);
    painter->drawPath(_profilePath);
    // The plugged profile is painted second and covers the other where they overlap.
    painter->setBrush(Style::GREEN_10);
    painter->drawPath(_pluggedPath);
    painter->restore();
}

void PlugView::drawPieces(QPainter *painter) const
{
    painter->save();
    painter->setPen(QPen(Style::BLACK, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPolygonF &polygon : _piecePolygons) {
        const QRectF bounds = polygon.boundingRect();
        // The gradient spans each piece's own bounds, so its colours run the same way in every
        // piece, whatever its width.
        QLinearGradient shade(bounds.left(), bounds.center().y(), bounds.right(), bounds.center().y());
        shade.setColorAt(0.1, Style::COLOR_PLUG_PREVIOUS_PIECE);
        shade.setColorAt(0.5, Style::YELLOW_2);
        shade.setColorAt(0.9, Style::COLOR_PLUG_NEXT_PIECE);
        painter->setBrush(shade);
        painter->drawPolygon(polygon, Qt::OddEvenFill);
    }
    painter->restore();
    if (_state->piecesCount() > 4 && _piecePolygons.size() > 2)
        drawSplit(painter);
}

void PlugView::drawSplit(QPainter *painter) const
{
    const double u = _piecesRect.height() / c_unitsPerHeight;
    // Entries 1 and 2 are the middle pair of four in either list order, so the centre of their
    // overlap is where the break belongs.
    const QRectF overlap = _piecePolygons.at(1).boundingRect() & _piecePolygons.at(2).boundingRect();
    const double x = overlap.center().x();
    const double left = x - c_breakHalfWidth * u;
    const double right = x + c_breakHalfWidth * u;
    const double top = _piecesRect.top();
    const double bottom = _piecesRect.bottom();
    const double step = _piecesRect.height() / c_breakTeeth;

    QPolygonF leftZigzag;
    QPolygonF rightZigzag;
    // Twenty steps give 21 points a side. The right side is built from bottom to top, so that
    // joining both lists traces the band's outline without crossing. As 20 is even, points at
    // equal height lean the same way and the band stays 24 units wide throughout.
    for (int k = 0; k <= c_breakTeeth; ++k) {
        const double s = k % 2 == 0 ? 1.0 : -1.0;
        leftZigzag << QPointF(left + s * step / 2.0, top + k * step);
        rightZigzag << QPointF(right + s * step / 2.0, bottom - k * step);
    }
    const QPolygonF band = leftZigzag + rightZigzag;

    // The break shows only over the piece in front, a little beyond its edge.
    QPolygonF clip = _piecePolygons.at(_state->plugViewUpsideDown() ? 2 : 1);
    // Each corner moves outward by 2 pixels, following the corner order of piecePolygon().
    clip[0] += QPointF(-2, -2);
    clip[1] += QPointF(-2, 2);
    clip[2] += QPointF(2, 2);
    clip[3] += QPointF(2, -2);

    painter->save();
    painter->setClipRegion(QRegion(clip.toPolygon(), Qt::OddEvenFill), Qt::ReplaceClip);
    painter->setPen(QPen(Style::GREY, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // The band is filled without a dark outline; black then goes only along the two zigzags,
    // leaving its top and bottom ends unmarked.
    painter->setBrush(Style::GREY);
    painter->drawPolygon(band);
    painter->setPen(QPen(Style::BLACK, 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(leftZigzag);
    painter->drawPolyline(rightZigzag);
    painter->restore();
}
