#include "dialogs/previewtoolbutton.h"

#include "core/unittransformer.h"
#include "dialogs/previewdelegate.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QTextOption>

#include <iterator>
#include <utility>

namespace {

constexpr int c_drawingInset = 5;
constexpr int c_textInset = 4;

const char *const c_rowWords[] = {QT_TRANSLATE_NOOP("QObject", "Id"),
                                  QT_TRANSLATE_NOOP("QObject", "System"),
                                  QT_TRANSLATE_NOOP("QObject", "Kinematic"),
                                  QT_TRANSLATE_NOOP("QObject", "Adjustment"),
                                  QT_TRANSLATE_NOOP("QObject", "Height"),
                                  QT_TRANSLATE_NOOP("QObject", "Width"),
                                  QT_TRANSLATE_NOOP("QObject", "Angle"),
                                  QT_TRANSLATE_NOOP("QObject", "Radius")};

enum RowKey { Height = 4, Width = 5, Angle = 6, Radius = 7 };

} // namespace

PreviewToolButton::PreviewToolButton(tool::ToolDescriptor tool, int, QWidget *parent)
    : StateToolButton(parent, STATE_0)
    , _tool(std::move(tool))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _contourBounds = _tool.toPainterPath(QPointF(0, 0), 1).boundingRect();
}

PreviewToolButton::~PreviewToolButton() = default;

QSize PreviewToolButton::sizeHint() const
{
    return QWidget::sizeHint();
}

tool::ToolDescriptor PreviewToolButton::getTool()
{
    return _tool;
}

void PreviewToolButton::deselect()
{
    setState();
}

QMap<int, QPair<QString, QString>> PreviewToolButton::rows() const
{
    return _rows;
}

void PreviewToolButton::setLanguageResources()
{
    _rows = _tool.getDescription();
    for (auto row = _rows.begin(); row != _rows.end(); ++row) {
        const int key = row.key();
        if (key >= 0 && key < int(std::size(c_rowWords)))
            row->first = QCoreApplication::translate("QObject", c_rowWords[key]) + QLatin1Char(':');
    }
}

void PreviewToolButton::setUnitResources()
{
    for (auto row = _rows.begin(); row != _rows.end(); ++row) {
        if (row.key() == Height || row.key() == Width || row.key() == Radius)
            row->second += QLatin1Char(' ') + UnitTransformer::label();
        else if (row.key() == Angle)
            row->second += QStringLiteral(" °");
    }
}

void PreviewToolButton::showEvent(QShowEvent *event)
{
    StateToolButton::showEvent(event);
    setLanguageResources();
    setUnitResources();
}

void PreviewToolButton::changeEvent(QEvent *event)
{
    StateToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        setUnitResources();
    }
}

void PreviewToolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const bool selected = getState() == STATE_1;
    const int strip = PreviewDelegate::c_textStripHeight;
    const QRect picture(r.x(), r.y(), r.width(), r.height() - strip);
    const QRect textStrip(r.x(), r.y() + r.height() - strip - 1, r.width(), strip);
    const QRectF drawing(r.x() + c_drawingInset, r.y() + c_drawingInset, r.width() - 2 * c_drawingInset,
                         r.height() - strip - 2 * c_drawingInset);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::BLACK, 2));
    painter.fillRect(picture, selected ? Style::BLUE_4 : Style::GREY_7);
    painter.fillRect(textStrip, Style::BLUE_2);

    tool::ToolDescriptor shown = _tool;
    shown.setTransformation(_contourBounds, drawing);
    const QPainterPath contour = shown.toPainterPath(QPointF(0, 0), 1);
    painter.drawPath(contour);
    painter.fillPath(contour, selected ? Style::BLUE_11 : Style::GREY_8);

    const QPen framePen(selected ? Style::GREEN : Style::GREY_10, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(framePen);
    painter.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);

    QString text;
    for (auto row = _rows.cbegin(); row != _rows.cend(); ++row)
        text += row->first + QLatin1Char(' ') + row->second + QLatin1Char('\n');
    painter.setFont(font());
    painter.drawText(textStrip.adjusted(c_textInset, c_textInset, -c_textInset, -c_textInset), text, QTextOption());
}
