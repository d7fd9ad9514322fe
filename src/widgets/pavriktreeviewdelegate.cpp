/*
 * Draws a tree row in layers, the background first, then the name and the icon, which both take
 * their colour from foregroundColor(). That function runs during painting, so it only reads the
 * stored size answer and may start a new measurement in the background. When a finished
 * measurement differs from the stored answer, takeSizeAnswer() stores it and signals, and the
 * viewport repaints. That repaint may measure again, but an unchanged answer emits nothing, so the
 * cycle ends.
 */
#include "widgets/pavriktreeviewdelegate.h"

#include "core/pavrikitemmodel.h"
#include "core/systemdirectorymanager.h"
#include "widgets/colorsvg.h"
#include "widgets/itemroles.h"
#include "widgets/style.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QtConcurrent>

PavrikTreeViewDelegate::PavrikTreeViewDelegate(QObject *parent)
    : TouchItemDelegate(parent)
{
    connect(&_sizeWatcher, &QFutureWatcher<bool>::finished, this, &PavrikTreeViewDelegate::takeSizeAnswer);
    // The tree repaints itself when the answer changes.
    if (auto *view = qobject_cast<QAbstractItemView *>(parent)) {
        connect(this, &PavrikTreeViewDelegate::systemFolderSizeChanged, view->viewport(),
                qOverload<>(&QWidget::update));
    }
}

PavrikTreeViewDelegate::~PavrikTreeViewDelegate()
{
    // The worker holds nothing of the delegate; only its answer is dropped.
    _sizeWatcher.disconnect(this);
}

QSize PavrikTreeViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (itemroles::isDivider(index))
        return QSize(Style::DIVIDER_DELEGATE_HEIGHT, Style::DIVIDER_DELEGATE_HEIGHT);
    const QString text = index.data(Qt::DisplayRole).toString();
    // The text starts right after the 50 px square, so a name 100 px wide asks for 100 + 2 + 50 =
    // 152 px, at a height of 50.
    return QSize(textWidth(option.fontMetrics, text) + 2 + _decorationSize.width(), _decorationSize.height());
}

void PavrikTreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    paintBackground(painter, option, index);
    // A divider consists of its background alone; its text and icon data are not read here.
    if (itemroles::isDivider(index))
        return;
    paintText(painter, option, index);
    paintDecoration(painter, option, index);
}

void PavrikTreeViewDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    paintRowBackground(painter, option, index);
}

void PavrikTreeViewDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect textRect = option.rect.adjusted(_decorationSize.width(), 0, 0, 0);
    const QColor color = foregroundColor(option, index);
    QStyleOptionViewItem copy(option);
    // Both palette roles get the colour, so selected and unselected rows follow foregroundColor()
    // alike.
    copy.palette.setColor(QPalette::Text, color);
    copy.palette.setColor(QPalette::HighlightedText, color);
    drawDisplay(painter, copy, textRect, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

void PavrikTreeViewDelegate::paintDecoration(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect square(option.rect.topLeft(), _decorationSize);
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(square, selected ? QColor(Style::BLUE_2) : QColor(Qt::transparent));

    QStyleOptionViewItem copy(option);
    // The icon is already rendered in its final colour, so the selected state, which could tint it
    // again, is taken out of the copy.
    copy.state &= ~QStyle::State_Selected;
    const QVariant icon = index.data(Qt::DecorationRole);
    if (icon.isValid()) {
        const QPixmap pixmap =
            utils::ColorSvg(Icon::Name(icon.toInt()), foregroundColor(option, index), _decorationPixmapSize)
                .asPixmap();
        // Centres the icon: (50 - 30) / 2 leaves 10 px on each side.
        const QSize inset = (_decorationSize - _decorationPixmapSize) / 2;
        const QRect target(square.topLeft() + QPoint(inset.width(), inset.height()), _decorationPixmapSize);
        drawDecoration(painter, copy, target, pixmap);
    }
    painter->restore();
}

QColor PavrikTreeViewDelegate::foregroundColor(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Later checks override earlier ones, so an oversized system folder is red even while selected
    // or under a drag.
    QColor color = option.state & QStyle::State_Selected ? Style::WHITE : Style::BLUE;
    if (index.data(PavrikItemModel::DragIsOverIndexRole).toBool()) {
        color = Style::GREEN;
        if (index.model() && !(index.model()->flags(index) & Qt::ItemIsDropEnabled))
            color = Style::RED;
    }
    const QVariant path = index.data(itemroles::FileSystemPathRole);
    // The size is asked for last, so only the system folder's row can start a measurement.
    if (path.isValid() && path.toString() == SystemDirectoryManager().path() && systemFolderExceedsSize())
        color = Style::RED;
    return color;
}

bool PavrikTreeViewDelegate::systemFolderExceedsSize() const
{
    // One measurement runs at a time; repaints meanwhile get the previous answer, which is false
    // until a first one arrives.
    if (!_sizeWatcher.isRunning())
        _sizeWatcher.setFuture(QtConcurrent::run([] { return SystemDirectoryManager().exceedsSize(); }));
    return _sizeExceeded;
}

void PavrikTreeViewDelegate::takeSizeAnswer()
{
    const bool exceeded = _sizeWatcher.result();
    if (exceeded == _sizeExceeded)
        return;
    _sizeExceeded = exceeded;
    emit systemFolderSizeChanged();
}
