#include "widgets/pavrikscroller.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>
#include <QTimer>

namespace {

// A view trimmed by more than this share of its height would look emptier
// than a cut row looks broken. A row that tall (a list, a text box) is an
// area of its own rather than a line: it is left cut, and the lines beside
// it still end whole.
constexpr int c_largestTrimDivisor = 3;

// Widgets that read as one row however they are built inside.
bool isRow(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget);
}

// The vertical spans, in the content's coordinates, of the rows shown in
// `widget`: a widget that holds no shown widget is a row too.
void collectRows(const QWidget *widget, const QWidget *content, QVector<QPair<int, int>> &rows)
{
    bool holdsShownWidget = false;
    if (!isRow(widget)) {
        for (QObject *child : widget->children()) {
            auto *childWidget = qobject_cast<QWidget *>(child);
            if (!childWidget || childWidget->isWindow() || !childWidget->isVisibleTo(content))
                continue;
            holdsShownWidget = true;
            collectRows(childWidget, content, rows);
        }
    }
    if (!holdsShownWidget && widget != content && widget->height() > 0) {
        const int top = widget->mapTo(content, QPoint(0, 0)).y();
        rows.append({top, top + widget->height()});
    }
}

// Events after which the rows may stand elsewhere against the view.
bool movesRows(QEvent::Type type)
{
    return type == QEvent::Resize || type == QEvent::Show || type == QEvent::LayoutRequest;
}

} // namespace

WholeRowScrollArea::WholeRowScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
}

WholeRowScrollArea::~WholeRowScrollArea() = default;

int WholeRowScrollArea::trimmedHeight() const
{
    return viewportMargins().bottom();
}

bool WholeRowScrollArea::event(QEvent *event)
{
    if (movesRows(event->type()))
        scheduleTrim();
    return QScrollArea::event(event);
}

bool WholeRowScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // QScrollArea watches its content itself.
    if (watched == widget() && movesRows(event->type()))
        scheduleTrim();
    return QScrollArea::eventFilter(watched, event);
}

void WholeRowScrollArea::scheduleTrim()
{
    if (_trimScheduled)
        return;
    _trimScheduled = true;
    // Once the content's nested layouts have placed their rows.
    QTimer::singleShot(0, this, [this] {
        _trimScheduled = false;
        trim();
    });
}

void WholeRowScrollArea::trim()
{
    const QWidget *content = widget();
    // The view's whole height, as if untrimmed (no frame margins below the
    // contents rectangle, no horizontal bar).
    const int whole = contentsRect().height();
    int bottom = whole;
    if (content && content->height() > whole) {
        QVector<QPair<int, int>> rows;
        collectRows(content, content, rows);
        // Cutting above one row may cut through a neighbour that reaches
        // higher: repeat until no row crosses the edge. A row from the very
        // top cannot end whole whatever the cut.
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto &row : qAsConst(rows)) {
                if (row.first < bottom && row.second > bottom && row.first > 0
                    && row.second - row.first <= whole / c_largestTrimDivisor) {
                    bottom = row.first;
                    moved = true;
                }
            }
        }
        if (whole - bottom > whole / c_largestTrimDivisor)
            bottom = whole;
    }
    const int trimmed = whole - bottom;
    if (viewportMargins().bottom() != trimmed)
        setViewportMargins(0, 0, 0, trimmed);
}

PavrikScroller::PavrikScroller()
    : QScrollArea(nullptr)
{
}

PavrikScroller::~PavrikScroller() = default;

QScrollArea *PavrikScroller::setupScrollArea(QWidget *parent, QWidget *content, QWidget *scrollBarFilter)
{
    auto *area = new WholeRowScrollArea(parent);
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
