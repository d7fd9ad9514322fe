#pragma once

#include <QScrollArea>

// Set-up functions for scroll areas with kinetic (flick) scrolling, with the
// scroller properties all touch lists of the program share. Used as a
// short-lived object on the caller's stack; the areas it builds belong to the
// parents given to it.
class PavrikScroller : public QScrollArea
{
public:
    PavrikScroller();
    ~PavrikScroller() override;

    // No frame, no horizontal scroll bar, resizable content; the filter (may
    // be null) watches the vertical scroll bar.
    QScrollArea *setupScrollArea(QWidget *parent, QWidget *content, QWidget *scrollBarFilter);
    // Content at its own size, top left; the parent watches the vertical
    // scroll bar.
    QScrollArea *setupExplorerScrollArea(QWidget *parent, QWidget *content);
    // An expanding area without content or kinetic scrolling.
    QScrollArea *setupToolScrollArea(QWidget *parent);
    // A finger drag (a left-button drag) scrolls the area.
    void setupScroller(QAbstractScrollArea *area);

    // The shared scroller properties on a widget that already grabbed the
    // gesture; the touch item views add their own.
    static void applyScrollerProperties(QObject *target);
};
