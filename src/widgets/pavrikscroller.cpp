#include "widgets/pavrikscroller.h"

#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

PavrikScroller::PavrikScroller()
    : QScrollArea(nullptr)
{
}

PavrikScroller::~PavrikScroller() = default;

QScrollArea *PavrikScroller::setupScrollArea(QWidget *parent, QWidget *content, QWidget *scrollBarFilter)
{
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    if (scrollBarFilter)
        area->verticalScrollBar()->installEventFilter(scrollBarFilter);
    setupScroller(area);
    return area;
}

QScrollArea *PavrikScroller::setupExplorerScrollArea(QWidget *parent, QWidget *content)
{
    auto *area = new QScrollArea(parent);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidgetResizable(false);
    area->setWidget(content);
    area->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    area->verticalScrollBar()->installEventFilter(parent);
    setupScroller(area);
    return area;
}

QScrollArea *PavrikScroller::setupToolScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    area->setSizePolicy(policy);
    area->setContentsMargins(0, 0, 0, 0);
    area->setWidgetResizable(true);
    return area;
}

void PavrikScroller::setupScroller(QAbstractScrollArea *area)
{
    QScroller::grabGesture(area, QScroller::LeftMouseButtonGesture);
    applyScrollerProperties(area);
}

void PavrikScroller::applyScrollerProperties(QObject *target)
{
    QScroller *scroller = QScroller::scroller(target);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.33);
    properties.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.05);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollTime, 0.5);
    scroller->setScrollerProperties(properties);
}
