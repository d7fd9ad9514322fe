#include "widgets/tiledview.h"

#include "widgets/style.h"
#include "widgets/tiledviewwidget.h"

#include <QLabel>
#include <QPropertyAnimation>

#include <cmath>
#include <utility>

namespace {

constexpr int c_relayoutDelay = 100;
constexpr int c_animationTime = 150;
constexpr QSize c_minimumTileSize(10, 10);

} // namespace

TiledView::TiledView(QWidget *parent)
    : QWidget(parent)
    , _snapshot(new QLabel(this))
    , _animation(new QPropertyAnimation(this))
{
    _relayoutTimer.setSingleShot(true);
    _relayoutTimer.setInterval(c_relayoutDelay);
    connect(&_relayoutTimer, &QTimer::timeout, this, &TiledView::relayout);

    _snapshot->setContentsMargins(0, 0, 0, 0);
    _snapshot->setScaledContents(true);
    _snapshot->hide();

    _animation->setTargetObject(_snapshot);
    _animation->setPropertyName("geometry");
    _animation->setDuration(c_animationTime);
    connect(_animation, &QPropertyAnimation::finished, this, &TiledView::animationFinished);

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Style::BLUE);
    setPalette(background);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(100, 100);
    setContentsMargins(0, 0, 0, 0);
}

TiledView::~TiledView() = default;

void TiledView::setSpacing(int spacing)
{
    _spacing = spacing;
    relayout();
}

void TiledView::addWidget(TiledViewWidget *widget)
{
    if (!widget)
        return;
    widget->setMinimumSize(c_minimumTileSize);
    widget->setParent(this);
    _widgets.append(widget);
    relayout();
}

void TiledView::removeWidget(TiledViewWidget *widget, QWidget *newParent)
{
    if (!widget)
        return;
    _widgets.removeAll(widget);
    if (_maximizedWidget == widget)
        _maximizedWidget = nullptr;
    widget->setParent(newParent);
    relayout();
}

void TiledView::setMaximized(TiledViewWidget *widget)
{
    if (_maximizedWidget && widget == _maximizedWidget)
        return;
    _maximizedWidget = widget;
    relayout();
}

void TiledView::refreshGrid()
{
    const int count = _widgets.size();
    if (count < 1 || width() < 1 || height() < 1 || !isVisible())
        return;
    _rows = int(std::lround(std::sqrt(double(count))));
    _columns = count / _rows + (count % _rows ? 1 : 0);
    // A view taller than wide (the measure tab on the small panel, between
    // its side tabs and side menu) stands its tiles one above the other:
    // side by side, two profile views there were slivers of some 200 px.
    if (height() > width())
        std::swap(_rows, _columns);
    _tileWidth = (width() - (_columns - 1) * _spacing) / _columns;
    _tileHeight = (height() - (_rows - 1) * _spacing) / _rows;
    for (int i = 0; i < count; ++i) {
        TiledViewWidget::GridPosition position;
        position.row = i / _columns;
        position.column = i % _columns;
        position.maxRows = _rows;
        position.maxColumn = _columns;
        _widgets.at(i)->setGridPosition(position);
    }
}

QRect TiledView::minimizedGeometry(int index) const
{
    if (index < 0)
        return QRect(0, 0, 0, 0);
    if (index == 0 || _columns == 0)
        return QRect(0, 0, _tileWidth, _tileHeight);
    const int row = index / _columns;
    const int column = index % _columns;
    return QRect(column * (_tileWidth + _spacing), row * (_tileHeight + _spacing), _tileWidth, _tileHeight);
}

void TiledView::hideSnapshot()
{
    _snapshot->lower();
    _snapshot->hide();
    _snapshot->clear();
    _snapshot->setGeometry(0, 0, 0, 0);
}

void TiledView::relayout()
{
    refreshGrid();
    if (_maximizedWidget) {
        _maximizedWidget->setGeometry(0, 0, width(), height());
        _maximizedWidget->show();
        _maximizedWidget->raise();
        _maximizedWidget->setEnabled(true);
        _maximizedWidget->setMaximized(true);
        hideSnapshot();
        for (TiledViewWidget *widget : qAsConst(_widgets)) {
            if (widget == _maximizedWidget)
                continue;
            widget->setMaximized(false);
            widget->hide();
            widget->lower();
        }
        return;
    }
    for (int i = 0; i < _widgets.size(); ++i) {
        TiledViewWidget *widget = _widgets.at(i);
        widget->setGeometry(minimizedGeometry(i));
        widget->raise();
        widget->show();
        widget->setEnabled(true);
        widget->setMaximized(false);
    }
    hideSnapshot();
}

void TiledView::toggleMaximized(TiledViewWidget *widget)
{
    if (!widget)
        widget = qobject_cast<TiledViewWidget *>(sender());
    if (!widget)
        return;

    _snapshot->setStyleSheet(QStringLiteral("background-color: %1;").arg(Style::GREY.name()));
    _snapshot->setGeometry(widget->geometry());
    _snapshot->repaint();
    _snapshot->raise();
    _snapshot->show();

    for (TiledViewWidget *tile : qAsConst(_widgets)) {
        tile->setEnabled(false);
        tile->lower();
        tile->hide();
    }

    _animation->stop();
    _animation->setStartValue(widget->geometry());
    if (widget == _maximizedWidget) {
        _animation->setEndValue(minimizedGeometry(_widgets.indexOf(widget)));
        _maximizedWidget = nullptr;
        widget->setMaximized(false);
    } else {
        _animation->setEndValue(QRect(0, 0, width(), height()));
        _maximizedWidget = widget;
        widget->setMaximized(true);
    }
    _animation->start();
    update();
}

void TiledView::animationFinished()
{
    relayout();
}

void TiledView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _relayoutTimer.start();
}

void TiledView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    relayout();
    // The window may still take its final size after its first show; a
    // resize in the meantime moves this one layout on.
    if (_firstShow) {
        _relayoutTimer.start();
        _firstShow = false;
    }
}

bool TiledView::isLayoutPending() const
{
    return _relayoutTimer.isActive() || _animation->state() == QAbstractAnimation::Running;
}
