#include "widgets/pavriklistview.h"

#include "widgets/pavriklistviewdelegate.h"
#include "widgets/pavrikstyle.h"
#include "widgets/style.h"
#include "widgets/touchitemview.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

namespace {

// Lists of long rows are flicked more gently than the other touch lists.
constexpr double c_maximumVelocity = 0.15;

} // namespace

PavrikListView::PavrikListView(QWidget *parent)
    : QListView(parent)
    , _style(std::make_unique<PavrikStyle>())
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setItemDelegate(new PavrikListViewDelegate(this));
    setStyle(_style.get());
    // Divider rows are lower than ordinary rows.
    setUniformItemSizes(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateListViewStyle();
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setAutoScroll(true);

    touchitemview::grabKineticScrolling(this);
    QScroller *scroller = QScroller::scroller(this);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MaximumVelocity, c_maximumVelocity);
    scroller->setScrollerProperties(properties);
    connect(scroller, &QScroller::stateChanged, this, &PavrikListView::scrollStateChanged);
}

PavrikListView::~PavrikListView()
{
    touchitemview::releaseStyleAfterChildren(this, std::move(_style));
}

void PavrikListView::scrollSmoothly(QPoint position)
{
    QScroller::scroller(this)->scrollTo(QPointF(position));
}

void PavrikListView::updateListViewStyle()
{
    setStyleSheet(Style::CSS_LISTVIEW + QStringLiteral("QListView { ") + touchitemview::borderWidths(this)
                  + QStringLiteral(" }"));
    ensurePolished();
}

quint64 PavrikListView::touchTimeElapsed(quint64 timestamp) const
{
    return timestamp - _pressTime;
}

void PavrikListView::scrollStateChanged()
{
    if (QScroller::scroller(this)->state() == QScroller::Inactive)
        emit scrollStateInactive();
}

bool PavrikListView::eventFilter(QObject *watched, QEvent *event)
{
    const bool scrollBar = watched == horizontalScrollBar() || watched == verticalScrollBar();
    if (scrollBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateListViewStyle();
    return QAbstractItemView::eventFilter(watched, event);
}

void PavrikListView::mousePressEvent(QMouseEvent *event)
{
    if (!model())
        return;
    event->accept();
    _pressPosition = event->pos();
    _pressTime = event->timestamp();
}

void PavrikListView::mouseMoveEvent(QMouseEvent *event)
{
    // Moving the finger is the scroller's business.
    event->accept();
}

void PavrikListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!model())
        return;
    touchitemview::releaseTap(this, event, _pressPosition, touchTimeElapsed(event->timestamp()));
}
