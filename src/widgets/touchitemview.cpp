#include "widgets/touchitemview.h"

#include "widgets/pavrikscroller.h"
#include "widgets/pavrikstyle.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

namespace touchitemview {

namespace {

class StyleKeeper : public QObject
{
public:
    StyleKeeper(std::unique_ptr<PavrikStyle> style, QObject *parent)
        : QObject(parent)
        , _style(std::move(style))
    {}

private:
    std::unique_ptr<PavrikStyle> _style;
};

} // namespace

void releaseStyleAfterChildren(QWidget *view, std::unique_ptr<PavrikStyle> style)
{
    // Made now, the keeper is the view's last child, and ~QWidget deletes the
    // children in their order.
    new StyleKeeper(std::move(style), view);
}

void grabKineticScrolling(QAbstractItemView *view)
{
    QScroller::grabGesture(view, QScroller::LeftMouseButtonGesture);
    PavrikScroller::applyScrollerProperties(view);
}

bool isScrolling(const QAbstractItemView *view)
{
    const QScroller::State state = QScroller::scroller(view)->state();
    return state == QScroller::Dragging || state == QScroller::Scrolling;
}

QString borderWidths(const QAbstractScrollArea *view)
{
    const int right = view->verticalScrollBar()->isVisible() ? 0 : c_border;
    const int bottom = view->horizontalScrollBar()->isVisible() ? 0 : c_border;
    return QStringLiteral("border-width: %1px %2px %3px %1px;").arg(c_border).arg(right).arg(bottom);
}

void releaseTap(QAbstractItemView *view, QMouseEvent *event, const QPoint &pressPosition, quint64 elapsed)
{
    if (isScrolling(view))
        return;
    QScroller::scroller(view)->stop();

    const QModelIndex index = view->indexAt(event->pos());
    QItemSelectionModel *selection = view->selectionModel();
    if (!index.isValid()) {
        event->accept();
        selection->clearSelection();
        return;
    }
    if (index != view->indexAt(pressPosition))
        return;

    event->accept();
    if (view->model()->flags(index) & Qt::ItemIsSelectable) {
        if (selection->isSelected(index)) {
            selection->select(index, QItemSelectionModel::Clear);
            selection->clearCurrentIndex();
        } else {
            selection->select(index, QItemSelectionModel::ClearAndSelect);
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        }
    }
    if (elapsed < quint64(c_maxClickDuration))
        emit view->clicked(index);
}

} // namespace touchitemview
