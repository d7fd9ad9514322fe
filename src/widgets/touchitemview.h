#pragma once

#include <QPoint>
#include <QString>

#include <memory>

class QAbstractItemView;
class QAbstractScrollArea;
class QMouseEvent;
class QWidget;
class PavrikStyle;

// What the touch list, table and tree views share: kinetic scrolling, the
// border that gives way to the scroll bars, and the tap that replaces the
// item views' own mouse handling.
namespace touchitemview {

// Called from a view's destructor: hands the view's own style to a keeper
// that is deleted after every other child of the view. Child widgets with a
// sheet of their own (cell editors, a drop-down open on one) keep the style
// as the base of their sheet style and still use it while ~QWidget deletes
// them, which is after the view's members and its destroyed() signal.
void releaseStyleAfterChildren(QWidget *view, std::unique_ptr<PavrikStyle> style);

// Taps no longer than this select and click.
constexpr int c_maxClickDuration = 300;
constexpr int c_border = 16;

// A finger drag scrolls the view by pixels, with the shared scroller
// properties.
void grabKineticScrolling(QAbstractItemView *view);
// Whether the view's scroller is moving the content: a release then ends a
// drag or flick, not a tap.
bool isScrolling(const QAbstractItemView *view);
// "border-width: 16px R B 16px", the right and bottom 0 where a scroll bar
// shows.
QString borderWidths(const QAbstractScrollArea *view);

// The release of a tap on a list or table: on the pressed item it toggles the
// item's selection (and makes it current) and, when quick, emits clicked();
// over empty space it clears the selection; over another item it does
// nothing. The view has a model; `elapsed` is the time since the press.
void releaseTap(QAbstractItemView *view, QMouseEvent *event, const QPoint &pressPosition, quint64 elapsed);

} // namespace touchitemview
