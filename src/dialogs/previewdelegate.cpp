#include "dialogs/previewdelegate.h"

#include "tool/tooldescriptor.h"
#include "widgets/style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

namespace {

constexpr int c_drawingInset = 10;
constexpr int c_textInset = 8;
constexpr int c_fontPixelSize = 16;
constexpr int c_systemKey = 1;

} // namespace

PreviewDelegate::PreviewDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

PreviewDelegate::~PreviewDelegate() = default;

void PreviewDelegate::setSize(QSize size)
{
    _size = size;
}

QSize PreviewDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return _size;
}

void PreviewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    tool::ToolDescriptor tool = index.data(Qt::EditRole).value<tool::ToolDescriptor>();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect picture(r.x(), r.y(), r.width(), r.height() - c_textStripHeight);
    const QRect strip(r.x(), r.y() + r.height() - c_textStripHeight - 1, r.width(), c_textStripHeight);
    const QRectF drawing(r.x() + c_drawingInset, r.y() + c_drawingInset, r.width() - 2 * c_drawingInset,
                         r.height() - c_textStripHeight - 2 * c_drawingInset);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Style::BLACK, 2));
    painter->fillRect(picture, selected ? Style::BLUE_4 : Style::GREY_7);
    painter->fillRect(strip, Style::BLUE_2);

    const QRectF bounds = tool.toPainterPath(QPointF(0, 0), 1).boundingRect();
    tool.setTransformation(bounds, drawing);
    const QPainterPath contour = tool.toPainterPath(QPointF(0, 0), 1);
    painter->drawPath(contour);
    QLinearGradient gradient(QPointF(0, 30), QPointF(0, 200));
    gradient.setColorAt(0, selected ? Style::BLUE_8 : Style::GREY_8);
    gradient.setColorAt(1, selected ? Style::WHITE : Style::GREY_9);
    painter->fillPath(contour, gradient);

    painter->setPen(QPen(selected ? Style::GREEN : Style::GREY_10, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);

    painter->setPen(QPen(Style::BLUE_4, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QFont font = painter->font();
    font.setPixelSize(c_fontPixelSize);
    painter->setFont(font);

    QString left;
    QString right;
    const QMap<int, QPair<QString, QString>> rows = tool.getDescription();
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        // The labels carry their own separator; one space follows it.
        const QString line = row->first.trimmed() + QLatin1Char(' ') + row->second;
        if (row.key() == c_systemKey)
            right = line;
        else
            left += line + QLatin1Char('\n');
    }
    const QRect text = strip.adjusted(c_textInset, c_textInset, -c_textInset, -c_textInset);
    const QRect leftHalf(text.x(), text.y(), text.width() / 2, text.height());
    const QRect rightHalf(text.x() + text.width() / 2, text.y(), text.width() - text.width() / 2, text.height());
    painter->drawText(leftHalf, left, QTextOption());
    painter->drawText(rightHalf, right, QTextOption());
    painter->restore();
}
