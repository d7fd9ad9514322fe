#include "widgets/pavriktableview.h"

#include "core/globals.h"
#include "widgets/pavrikstyle.h"
#include "widgets/pavriktableviewdelegate.h"
#include "widgets/style.h"
#include "widgets/touchitemview.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QScroller>

PavrikTableView::PavrikTableView(bool small, QWidget *parent)
    : QTableView(parent)
    , _small(small)
    , _style(std::make_unique<PavrikStyle>())
    , _delegate(new PavrikTableViewDelegate(this))
{
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setItemDelegate(_delegate);
    setStyle(_style.get());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    updateTableViewStyle();
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
    setAutoScroll(true);

    touchitemview::grabKineticScrolling(this);
    connect(QScroller::scroller(this), &QScroller::stateChanged, this, &PavrikTableView::scrollStateChanged);
    connect(_delegate, &PavrikTableViewDelegate::digitPadRequested, this, &PavrikTableView::digitPadRequested);
}

PavrikTableView::~PavrikTableView()
{
    touchitemview::releaseStyleAfterChildren(this, std::move(_style));
}

void PavrikTableView::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _delegate->setUnitSystem(system);
    viewport()->update();
}

bool PavrikTableView::setBoolData(QAbstractItemModel *model, const QModelIndex &index)
{
    return _delegate->setBoolData(model, index);
}

void PavrikTableView::scrollSmoothly(QPoint position)
{
    QScroller::scroller(this)->scrollTo(QPointF(position));
}

void PavrikTableView::updateTableViewStyle()
{
    const int fontSize = _small ? Style::FONTSIZE_16 : Style::FONTSIZE_22;
    setStyleSheet(Style::CSS_TABLEVIEW + QStringLiteral("QTableView { ") + touchitemview::borderWidths(this)
                  + QStringLiteral(" font-size: %1px; } QHeaderView::section { font-size: %1px; } "
                                   "QHeaderView::section::first { font-size: %1px; } ")
                        .arg(fontSize));
    ensurePolished();
}

quint64 PavrikTableView::touchTimeElapsed(quint64 timestamp) const
{
    return timestamp - _pressTime;
}

void PavrikTableView::scrollStateChanged()
{
    if (QScroller::scroller(this)->state() == QScroller::Inactive)
        emit scrollStateInactive();
}

bool PavrikTableView::eventFilter(QObject *watched, QEvent *event)
{
    const bool scrollBar = watched == horizontalScrollBar() || watched == verticalScrollBar();
    if (scrollBar && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateTableViewStyle();
    return QAbstractItemView::eventFilter(watched, event);
}

void PavrikTableView::mousePressEvent(QMouseEvent *event)
{
    if (!model())
        return;
    event->accept();
    _pressPosition = event->pos();
    _pressTime = event->timestamp();
}

void PavrikTableView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void PavrikTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!model())
        return;
    touchitemview::releaseTap(this, event, _pressPosition, touchTimeElapsed(event->timestamp()));
}
