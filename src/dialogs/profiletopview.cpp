/*
 * Draws a row of four overlapping pieces in one of two variants, with dimension lines and letters.
 * The variant setters rebuild the polygons and ask for a repaint, while the focus setters only
 * change a pen colour and repaint. Both variants are kept ready side by side, and _continuous
 * selects which one pieces() returns and paintEvent() draws. The paint methods take their
 * coordinates from the polygon corners, so the dimensions follow the geometry.
 */
#include "dialogs/profiletopview.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Lower left, lower right, upper right, upper left.
QPolygonF piece(double x0, double leftHeight, double rightHeight)
{
    // Both end heights are split evenly about the centre line at 115: heights 50 and 70 from x 50
    // give a left edge from y 90 to 140 and a right edge from y 80 to 150.
    const double c = ProfileView::c_centreLine;
    const double x1 = x0 + ProfileView::c_pieceLength;
    return QPolygonF({QPointF(x0, c + leftHeight / 2), QPointF(x1, c + rightHeight / 2),
                      QPointF(x1, c - rightHeight / 2), QPointF(x0, c - leftHeight / 2)});
}

// Indices into the polygons made by piece(); they must keep the order in which it lists its
// corners.
enum Corner { LowerLeft = 0, LowerRight = 1, UpperRight = 2, UpperLeft = 3 };

} // namespace

ProfileTopView::ProfileTopView(QWidget *parent)
    : ProfileView(parent)
{
    calculatePolygons();
}

ProfileTopView::~ProfileTopView() = default;

void ProfileTopView::setTotalLengthFocussed(bool focus)
{
    _totalLengthFocus = focus;
    update();
}

void ProfileTopView::setLengthFocussed(bool focus)
{
    _lengthFocus = focus;
    update();
}

void ProfileTopView::setOverlapFocussed(bool focus)
{
    _overlapFocus = focus;
    update();
}

void ProfileTopView::setPiecesFocussed(bool focus)
{
    _piecesFocus = focus;
    update();
}

// Only the left end changes height, 50 or 70; the right end stays at 70, so an untapered piece is
// a rectangle.
void ProfileTopView::setTapered(bool tapered)
{
    _startHeight = tapered ? c_taperedStartHeight : c_endHeight;
    calculatePolygons();
    update();
}

void ProfileTopView::setContinuous(bool continuous)
{
    _continuous = continuous;
    calculatePolygons();
    update();
}

void ProfileTopView::calculatePolygons()
{
    const double s = _startHeight;
    const double h = c_endHeight;
    const double inset = 2 * c_nestingInset;
    // Each piece is 8 lower than the one before, so it fits inside it: left ends 50, 42, 34, 26
    // when tapered. The pieces start at x 50, 140, 320 and 410; skipping 2 * c_step leaves the gap
    // from 260 to 320 for the dots.
    _ordinary = {piece(c_leftMargin, s, h), piece(c_leftMargin + c_step, s - inset, h - inset),
                 piece(c_leftMargin + 3 * c_step, s - 2 * inset, h - 2 * inset),
                 piece(c_leftMargin + 4 * c_step, s - 3 * inset, h - 3 * inset)};
    // The list is filled by append(), so without clearing it a second call would leave eight
    // pieces and paintContinuous() would index past its four fills.
    _continuousPieces.clear();
    // Starting half a piece further right, at x 110, leaves room for the dots before the first
    // piece.
    for (int i = 0; i < 4; ++i)
        _continuousPieces.append(piece(c_leftMargin + c_pieceLength / 2 + i * c_step, s, h));
}

QVector<QPolygonF> ProfileTopView::pieces() const
{
    return _continuous ? _continuousPieces : _ordinary;
}

void ProfileTopView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(_font);
    if (_continuous)
        paintContinuous(painter);
    else
        paintOrdinary(painter);
}

void ProfileTopView::paintOrdinary(QPainter &painter)
{
    const QColor fills[] = {_mid, _light, _light, _lighter};
    // Painted left to right, so each piece covers the end of its left neighbour where they
    // overlap.
    for (int i = 0; i < _ordinary.size(); ++i) {
        painter.setPen(_normalPen);
        painter.setBrush(fills[i]);
        painter.drawPolygon(_ordinary[i]);
    }
    const QPolygonF &first = _ordinary[0];
    const QPolygonF &second = _ordinary[1];
    const QPolygonF &beforeLast = _ordinary[2];
    const QPolygonF &last = _ordinary[3];

    const double totalY = first[LowerRight].y() + c_dimensionOffset;
    drawDimension(painter, first[LowerLeft].x(), last[LowerRight].x(), totalY, _totalLengthFocus);
    drawLetter(painter, first[LowerLeft].x(), last[LowerRight].x(), totalY, QStringLiteral("(b)"));

    // Length and overlap share one line height, y 54, without colliding: the overlap spans x 140
    // to 170, the length 320 to 440.
    const double topY = second[UpperRight].y() - c_dimensionOffset;
    drawDimension(painter, beforeLast[LowerLeft].x(), beforeLast[LowerRight].x(), topY, _lengthFocus);
    drawLetter(painter, beforeLast[LowerLeft].x(), beforeLast[LowerRight].x(), topY, QStringLiteral("(a)"));

    // The overlap runs from the start of the second piece to the end of the first, 30 wide.
    drawDimension(painter, second[LowerLeft].x(), first[LowerRight].x(), topY, _overlapFocus);
    drawLetter(painter, second[LowerLeft].x(), first[LowerRight].x(), topY, QStringLiteral("(c)"));

    const double labelY = c_centreLine + c_labelShiftY / 2;
    // The last dimension may have left the focus pen set, so the plain labels need the normal pen
    // again.
    painter.setPen(_normalPen);
    painter.drawText(QPointF(first[LowerLeft].x() + c_labelShiftX, labelY), QStringLiteral("1"));
    painter.drawText(QPointF(second[LowerLeft].x() + c_labelShiftX, labelY), QStringLiteral("2"));
    painter.drawText(QPointF(second[LowerRight].x() + c_labelShiftX, labelY), QStringLiteral(". . ."));
    painter.drawText(QPointF(beforeLast[LowerLeft].x() + c_labelShiftX, labelY), QStringLiteral("N-1"));
    painter.setPen(pen(_piecesFocus));
    painter.drawText(QPointF(last[LowerLeft].x() + c_labelShiftX, labelY), QStringLiteral("N (d)"));
}

void ProfileTopView::paintContinuous(QPainter &painter)
{
    const QColor fills[] = {_dark, _mid, _light, _lighter};
    for (int i = 0; i < _continuousPieces.size(); ++i) {
        painter.setPen(_normalPen);
        painter.setBrush(fills[i]);
        painter.drawPolygon(_continuousPieces[i]);
    }
    const QPolygonF &first = _continuousPieces[0];
    const QPolygonF &second = _continuousPieces[1];
    const QPolygonF &third = _continuousPieces[2];
    const QPolygonF &fourth = _continuousPieces[3];

    const double lengthY = first[UpperRight].y() - c_dimensionOffset;
    drawDimension(painter, second[LowerLeft].x(), second[LowerRight].x(), lengthY, _lengthFocus);
    drawLetter(painter, second[LowerLeft].x(), second[LowerRight].x(), lengthY, QStringLiteral("(a)"));

    // The overlap (x 290 to 320) goes below the pieces because the length line above already ends
    // at x 320. Its letter is centred by measured width and hangs under the line, which
    // drawLetter() cannot do.
    const double overlapY = second[LowerRight].y() + c_dimensionOffset / 2;
    const double x1 = third[LowerLeft].x();
    const double x2 = second[LowerRight].x();
    drawDimension(painter, x1, x2, overlapY, _overlapFocus);
    const QString letter = QStringLiteral("(c)");
    const QFontMetricsF metrics(_font);
    painter.drawText(QPointF((x1 + x2) / 2 - metrics.horizontalAdvance(letter) / 2, overlapY + metrics.height()),
                     letter);

    const QString dots = QStringLiteral(". . .");
    const double labelY = c_centreLine + c_labelShiftY / 2;
    painter.setPen(_normalPen);
    // Text is drawn from its left end, so the width of the dots is subtracted to end them 15
    // before the first piece.
    painter.drawText(QPointF(first[LowerLeft].x() - c_labelShiftX - metrics.horizontalAdvance(dots), labelY), dots);
    painter.drawText(QPointF(fourth[LowerRight].x() + c_labelShiftX, labelY), dots);
}
