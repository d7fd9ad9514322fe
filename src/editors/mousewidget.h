#pragma once

#include <QWidget>

// An empty area that reports a short tap: a press followed by its release
// within 300 ms. Used where a free part of a column should do something
// without looking like a button.
class MouseWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint64 c_tapDuration = 300;

    explicit MouseWidget(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // 0 while no press is pending.
    qint64 _pressTime = 0;
};
