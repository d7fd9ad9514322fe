/*
 * Draws a small schematic of the current profile piece and tells which half of it a position falls
 * on. setState stores the flags, builds the outlines in local coordinates and requests a repaint;
 * paintEvent, contains and contentRect then shift those outlines by the same origin(), so picture
 * and hit area stay aligned when the widget is resized. Until the first setState the piece outline
 * is empty, and neither drawing nor hit testing does anything.
 */
#include "animation/pointsetindicator.h"

#include "widgets/style.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr double c_originTop = 20.0;
constexpr double c_originWidthOffset = 50.0;
constexpr double c_edgeWidth = 4.0;

QPen edgePen(const QColor &color)
{
    return QPen(color, c_edgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

PointSetIndicator::PointSetIndicator(QWidget *parent)
    : QWidget(parent)
{
    // Mouse events pass through to what lies beneath, so the widget does not block input to the
    // view it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Depends on the current width: at 350 the origin is x = 0.5 * (350 - 50) = 150, and the piece
// spans 150 to 250.
QPointF PointSetIndicator::origin() const
{
    return QPointF(0.5 * (width() - c_originWidthOffset), c_originTop);
}

void PointSetIndicator::setState(int pieceIndex, int pieceCount, TaperedPointSet displayed, bool tapered,
                                 PlugFlow plugFlow, bool backsideShown, bool pluggedPieceShown, bool schematicColors,
                                 bool pieceNumberShown)
{
    _pieceIndex = pieceIndex;
    _pieceCount = pieceCount;
    _displayed = displayed;
    _tapered = tapered;
    _plugFlow = plugFlow;
    _backsideShown = backsideShown;
    _schematicColors = schematicColors;
    _pieceNumberShown = pieceNumberShown;

    // The corner order matters: 0 and 1 are the left edge, 2 and 3 the right edge, each pair used
    // by the narrowing below and by paintEvent. The outlines are rebuilt on each call, so no
    // narrowing is left over from an earlier state.
    _piece = QPolygonF(QVector<QPointF>{{0, 0}, {0, 40}, {100, 40}, {100, 0}});
    _leftNeighbour = QPolygonF(QVector<QPointF>{{-10, 0}, {10, 0}, {10, 40}, {-10, 40}});
    _rightNeighbour = QPolygonF(QVector<QPointF>{{110, 0}, {90, 0}, {90, 40}, {110, 40}});
    // The plugged end shrinks from a height of 40 to 20. With SECOND that is the left end of each
    // piece, so this piece narrows on its left and the right neighbour narrows where it enters
    // this one; FIRST mirrors it.
    if (tapered && plugFlow == PlugFlow::SECOND) {
        _piece[0] = QPointF(0, 10);
        _piece[1] = QPointF(0, 30);
        _rightNeighbour = QPolygonF(QVector<QPointF>{{110, 10}, {90, 13}, {90, 27}, {110, 30}});
    } else if (tapered && plugFlow == PlugFlow::FIRST) {
        _piece[2] = QPointF(100, 30);
        _piece[3] = QPointF(100, 10);
        _leftNeighbour = QPolygonF(QVector<QPointF>{{-10, 10}, {10, 13}, {10, 27}, {-10, 30}});
    }
    _pieceRect = _piece.boundingRect();
    // The first piece has a neighbour only on its right and the last only on its left, so those
    // two depend on the displayed side. With three pieces only index 1 is in the middle.
    const bool middle = pieceIndex > 0 && pieceIndex < pieceCount - 1;
    // Only a tapered piece has plugged ends; an untapered one keeps its plain
    // rectangle and shows no neighbour.
    _neighbourShown = tapered && plugFlow != PlugFlow::NONE && pluggedPieceShown
                      && ((pieceIndex == 0 && displayed == TaperedPointSet::TAPERED)
                          || (pieceIndex == pieceCount - 1 && displayed == TaperedPointSet::MAIN) || middle);
    update();
}

// The hit area is the piece plus a margin, split at its centre. At a width of 350 it spans x 140
// to 260, so 199 gives MAIN and 200 gives TAPERED. Outside, side is overwritten with BOTH, so test
// the return value first.
bool PointSetIndicator::contains(const QPointF &position, TaperedPointSet &side) const
{
    // Nothing is drawn before the first state, so nothing can be hit.
    const QRectF area = _pieceRect.translated(origin()).adjusted(-10, -5, 10, 5);
    if (_piece.isEmpty() || !area.contains(position)) {
        side = TaperedPointSet::BOTH;
        return false;
    }
    side = position.x() < area.center().x() ? TaperedPointSet::MAIN : TaperedPointSet::TAPERED;
    return true;
}

// Includes both neighbours even when they are not drawn, so the space taken does not jump when one
// is switched on or off.
QRect PointSetIndicator::contentRect() const
{
    const QRectF united =
        _piece.boundingRect().united(_leftNeighbour.boundingRect()).united(_rightNeighbour.boundingRect());
    return united.translated(origin()).adjusted(-10, -5, 10, 5).toRect();
}

// The schematic colours look swapped but match the edges: the right neighbour meets this piece
// with its own left end, so it takes the orange of a left edge, and the left neighbour takes the
// green of a right edge.
QColor PointSetIndicator::neighbourColor(bool right) const
{
    if (!_schematicColors)
        return Style::BLUE_13;
    return right ? Style::ORANGE_2 : Style::GREEN_10;
}

void PointSetIndicator::paintEvent(QPaintEvent *)
{
    if (_piece.isEmpty())
        return;
    static const QColor lineColor = Style::GREY_12;
    static const QFont font = [] {
        QFont f(QGuiApplication::font().family());
        f.setPointSize(12);
        return f;
    }();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(origin());
    painter.setFont(font);

    const auto drawNeighbour = [&painter, this](bool right) {
        const QPolygonF &outline = right ? _rightNeighbour : _leftNeighbour;
        painter.setPen(QPen(Style::GREY, 0));
        painter.setBrush(Style::GREY);
        painter.drawPolygon(outline);
        painter.setPen(edgePen(neighbourColor(right)));
        painter.setBrush(Qt::NoBrush);
        // An open polyline, not a polygon: the outer side, at x -10 or 110, gets no edge, so the
        // neighbour appears to continue.
        painter.drawPolyline(outline);
    };
    const bool left = _displayed == TaperedPointSet::MAIN;
    const bool rightShown = _displayed == TaperedPointSet::TAPERED;
    // Painting order shows which end is plugged in. The outlines overlap by 10 units, and the
    // narrowed end has to be painted last to stay visible: here that is this piece's own end, so
    // the neighbour goes first. The two calls after the piece handle a narrowed neighbour.
    if (_neighbourShown && rightShown && _plugFlow == PlugFlow::FIRST)
        drawNeighbour(true);
    if (_neighbourShown && left && _plugFlow == PlugFlow::SECOND)
        drawNeighbour(false);

    painter.setPen(QPen(lineColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Style::GREY);
    painter.drawPolygon(_piece);

    const QLineF leftEdge(_piece.at(0), _piece.at(1));
    const QLineF rightEdge(_piece.at(3), _piece.at(2));
    // Without a taper, or with both sets displayed, no side is singled out and both edges get the
    // same black.
    if (!_tapered || _displayed == TaperedPointSet::BOTH) {
        painter.setPen(edgePen(Style::BLACK));
        painter.drawLine(leftEdge);
        painter.drawLine(rightEdge);
    } else if (left) {
        painter.setPen(edgePen(_schematicColors ? Style::ORANGE_2 : Style::BLACK));
        painter.drawLine(leftEdge);
        if (_backsideShown) {
            painter.setPen(edgePen(Style::GREY_2));
            painter.drawLine(rightEdge);
        }
    } else {
        painter.setPen(edgePen(_schematicColors ? Style::GREEN_10 : Style::BLACK));
        painter.drawLine(rightEdge);
        if (_backsideShown) {
            painter.setPen(edgePen(Style::GREY_2));
            painter.drawLine(leftEdge);
        }
    }

    if (_neighbourShown && rightShown && _plugFlow == PlugFlow::SECOND)
        drawNeighbour(true);
    if (_neighbourShown && left && _plugFlow == PlugFlow::FIRST)
        drawNeighbour(false);

    // The index counts from 0 and the label from 1, so index 0 shows as 1; the initial -1 shows no
    // number.
    if (_pieceNumberShown && _pieceIndex >= 0) {
        painter.setPen(QPen(lineColor, 2));
        painter.drawText(_pieceRect, Qt::AlignCenter, QString::number(_pieceIndex + 1));
    }
}
