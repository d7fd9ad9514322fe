#pragma once

#include <QObject>

// Paces the scrolling of texts too long for their label or button, so that
// all of them start and stop in step: 5 s of scrolling out of every 15 s.
class AppTimer : public QObject
{
    Q_OBJECT

public:
    // The one timer, made on the first call in the GUI thread.
    static AppTimer *instance();
    ~AppTimer() override;

signals:
    void startScroll();
    void stopScroll();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    AppTimer();

    int _interval = 5000;
    int _counter = 0;
};
