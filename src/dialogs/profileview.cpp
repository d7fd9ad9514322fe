/*
 * Supplies the pens, fills, font and dimension drawing shared by the two schematic views. The pen
 * picked by drawDimension() stays set on the painter, so a letter drawn straight after it takes
 * the same colour.
 */
#include "dialogs/profileview.h"

#include "widgets/style.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int c_fontPointSize = 14;

// QColor does not clamp: each channel plus delta must stay within 0 to 255, or the result is an
// invalid colour.
QColor shifted(const QColor &color, int delta)
{
    return QColor(color.red() + delta, color.green() + delta, color.blue() + delta);
}

} // namespace

ProfileView::ProfileView(QWidget *parent)
    : QWidget(parent)
    , _normalPen(Style::BLACK, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
    , _focusPen(Style::RED, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
    , _dark(shifted(Style::GREY_5, -40))
    , _mid(Style::GREY_5)
    , _light(shifted(Style::GREY_5, 40))
    , _lighter(shifted(Style::GREY_5, 80))
    , _font(QApplication::font().family(), c_fontPointSize)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ProfileView::~ProfileView() = default;

const QPen &ProfileView::pen(bool focus) const
{
    return focus ? _focusPen : _normalPen;
}

void ProfileView::drawDimension(QPainter &painter, double x1, double x2, double y, bool focus) const
{
    painter.setPen(pen(focus));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.drawLine(QPointF(x1, y - c_tickHalfLength), QPointF(x1, y + c_tickHalfLength));
    painter.drawLine(QPointF(x2, y - c_tickHalfLength), QPointF(x2, y + c_tickHalfLength));
}

// The point is the left end of the text's baseline. A fixed shift of 15 stands in for half the
// text width: x 320 to 440 at y 54 puts it at (365, 44).
void ProfileView::drawLetter(QPainter &painter, double x1, double x2, double y, const QString &letter) const
{
    painter.drawText(QPointF((x1 + x2) / 2 - c_labelShiftX, y - c_labelShiftY), letter);
}
