#pragma once

// The end of a measured start, shared by the start-up bench's Pavrik child
// and the bare baseline program, so that both starts end at the same moment:
// the window painted on the (offscreen) screen. Qt only; the baseline must
// not link anything else.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace firstpaint {

inline long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds since the child's main began, at the end of each phase.
struct Phases
{
    QElapsedTimer sinceMain;
    double application = 0;
    double window = 0;
};

// Runs the events until what was asked to be painted is painted.
inline void paintPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Shows the window and reports once it has been painted, with the phases:
// the application object made, the window made, the window shown, and the
// peak memory. The first paint comes with the window's expose event, which
// may arrive after the first turn of the event loop. `afterwards` runs
// once the report is out (the loop still running); without it the program
// quits.
template<typename Window>
int showAndReport(QApplication &application, Window &window, Phases &phases,
                  const std::function<void()> &afterwards = {})
{
    window.resize(1920, 1080);
    window.show();
    QTimer::singleShot(0, &application, [&window, &phases, afterwards]() {
        while (!window.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        // Updates asked for while showing are painted too.
        QCoreApplication::sendPostedEvents();
        std::printf("phases %.1f %.1f %.1f\n", phases.application, phases.window,
                    millisecondsOf(phases.sinceMain));
        std::printf("shown %ld\n", peakKilobytes());
        std::fflush(stdout);
        if (afterwards)
            afterwards();
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

} // namespace firstpaint
