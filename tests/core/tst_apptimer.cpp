/*
 * Checks that the timer is one shared object in the thread that asks for it, and that of three
 * ticks the second starts a scroll and the third stops it.
 */
#include "core/apptimer.h"

#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

class tst_AppTimer : public QObject
{
    Q_OBJECT

private slots:
    void oneTimerForTheProcess();
    void scrollsOneTickInThree();
};

void tst_AppTimer::oneTimerForTheProcess()
{
    AppTimer *timer = AppTimer::instance();
    QVERIFY(timer);
    QCOMPARE(AppTimer::instance(), timer);
    QCOMPARE(timer->thread(), QThread::currentThread());
}

void tst_AppTimer::scrollsOneTickInThree()
{
    AppTimer *timer = AppTimer::instance();
    QString ticks;
    connect(timer, &AppTimer::startScroll, this, [&ticks] { ticks += QLatin1Char('S'); });
    connect(timer, &AppTimer::stopScroll, this, [&ticks] { ticks += QLatin1Char('s'); });
    for (int i = 0; i < 9; ++i) {
        // Whatever the timer id, every timer event is a tick.
        QTimerEvent tick(i);
        QCoreApplication::sendEvent(timer, &tick);
        ticks += QLatin1Char('.');
    }
    // Signals are noted ahead of the dot of their tick, so ".S.s." reads: nothing, start, stop.
    QCOMPARE(ticks, QStringLiteral(".S.s..S.s..S.s."));
    // The shared timer outlives this function, while the lambdas hold a reference to the local
    // string.
    disconnect(timer, nullptr, this, nullptr);
}

QTEST_GUILESS_MAIN(tst_AppTimer)
#include "tst_apptimer.moc"
