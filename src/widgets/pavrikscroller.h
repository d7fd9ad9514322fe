#pragma once

#include <QScrollArea>

// A touch scroll area whose view, while its content is taller than it, ends
// below a whole row instead of through one: a field or a text cut in
// mid-line at the bottom edge reads as the end of the page, while the empty
// strip above the scroll bar's handle says more follows. The rows are the
// content's widgets that are not mere containers (labels, fields, buttons,
// lists); the view is trimmed for the content's resting position at the top,
// so the scroll range stays fixed while a finger drags it.
class WholeRowScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit WholeRowScrollArea(QWidget *parent = nullptr);
    ~WholeRowScrollArea() override;

    // Pixels the view leaves empty at the bottom; 0 while the content fits.
    int trimmedHeight() const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleTrim();
    void trim();

    bool _trimScheduled = false;
};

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
