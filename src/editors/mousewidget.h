#pragma once

#include "editors/tapclock.h"

#include <QWidget>

// An empty area that reports a short tap: a press followed by its release
// within Style::CLICK_INTERVAL. Used where a free part of a column should do
// something without looking like a button. Presses and releases stop here,
// so they never reach the widget beneath.
class MouseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MouseWidget(QWidget *parent = nullptr);
    ~MouseWidget() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TapClock _pressTime;
};
