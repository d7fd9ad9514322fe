#include "widgets/tiledviewwidget.h"

TiledViewWidget::TiledViewWidget(QWidget *parent)
    : QWidget(parent)
{
}

TiledViewWidget::~TiledViewWidget() = default;

TiledViewWidget::GridPosition TiledViewWidget::gridPosition() const
{
    return _gridPosition;
}

bool TiledViewWidget::maximized() const
{
    return _maximized;
}

void TiledViewWidget::setGridPosition(const TiledViewWidget::GridPosition &position)
{
    _gridPosition = position;
    emit gridPositionChanged(_gridPosition);
}

void TiledViewWidget::setMaximized(bool maximized)
{
    _maximized = maximized;
    emit maximizedChanged(_maximized);
}

QDebug operator<<(QDebug debug, const TiledViewWidget::GridPosition &position)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "GridPosition { row: " << position.row << ", column: " << position.column
                              << ", maxRows: " << position.maxRows << ", maxColumn: " << position.maxColumn << "}";
    return debug;
}
