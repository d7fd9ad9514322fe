// Start-up of the program: the time from process start to the Home screen
// shown and painted (offscreen) and the peak memory of that start, beside
// the same figures for a bare Qt main window on the same machine.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_startup [RUNS]
//
// The program runs itself once per start: `--child pavrik` builds the
// application object and the main window on a configured, empty store and
// reports when Home is shown; `--child bare` shows a QMainWindow. Each run
// gets its own configuration folder so no start sees another's files; a
// later start is measured after an unmeasured first one in the same folder.

#include "core/pavriksettings.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds since the child's main began, at the end of each phase.
struct Phases
{
    QElapsedTimer sinceMain;
    double application = 0;
    double window = 0;
};

// Reports once the window has been painted on the screen, with the phases:
// the application object made, the window made, the window shown. The
// first paint comes with the window's expose event, which may arrive after
// the first turn of the event loop.
template<typename Window>
int showAndReport(QApplication &application, Window &window, Phases &phases)
{
    window.resize(1920, 1080);
    window.show();
    QTimer::singleShot(0, &application, [&window, &phases]() {
        while (!window.windowHandle()->isExposed())
            QCoreApplication::processEvents();
        // Updates asked for while showing are painted too.
        QCoreApplication::sendPostedEvents();
        std::printf("phases %.1f %.1f %.1f\n", phases.application, phases.window,
                    double(phases.sinceMain.nsecsElapsed()) / 1e6);
        std::printf("shown %ld\n", peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

int child(int argc, char *argv[], const QString &kind)
{
    Phases phases;
    phases.sinceMain.start();
    if (kind == QLatin1String("bare")) {
        QApplication application(argc, argv);
        phases.application = millisecondsOf(phases.sinceMain);
        QMainWindow window;
        phases.window = millisecondsOf(phases.sinceMain);
        return showAndReport(application, window, phases);
    }
    PavrikApplication application(argc, argv);
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
    }
    phases.application = millisecondsOf(phases.sinceMain);
    PavrikMainWindow window;
    phases.window = millisecondsOf(phases.sinceMain);
    return showAndReport(application, window, phases);
}

struct Figures
{
    double milliseconds = 0;
    long kilobytes = 0;
    // From the child's main: application object, window made, window shown.
    double phases[3] = {0, 0, 0};
};

bool runChild(const QString &kind, const QString &home, Figures &figures)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The child's log file goes into its own folder, not the caller's.
    process.setWorkingDirectory(home);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    QByteArray output;
    while (process.waitForReadyRead(120000)) {
        output += process.readAllStandardOutput();
        const int at = output.indexOf("shown ");
        if (at >= 0 && output.indexOf('\n', at) > at) {
            figures.milliseconds = double(timer.nsecsElapsed()) / 1e6;
            figures.kilobytes = output.mid(at + 6, output.indexOf('\n', at) - at - 6).trimmed().toLong();
            const int phasesAt = output.indexOf("phases ");
            const QList<QByteArray> values
                = output.mid(phasesAt + 7, output.indexOf('\n', phasesAt) - phasesAt - 7).trimmed().split(' ');
            for (int i = 0; phasesAt >= 0 && i < 3 && i < values.size(); ++i)
                figures.phases[i] = values.at(i).toDouble();
            process.waitForFinished(60000);
            return true;
        }
    }
    process.kill();
    process.waitForFinished();
    return false;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    std::printf("start-up to the first window shown, offscreen, median of %d runs\n", runs);
    double bareTime = 0;
    // The first start of an installation also installs and updates its
    // stores; every later start finds them in place, and that is the start
    // the operator waits for each day.
    enum class Start { Bare, First, Daily };
    const char *const names[] = {"bare QMainWindow", "Pavrik, first start", "Pavrik, later start"};
    for (const Start start : {Start::Bare, Start::First, Start::Daily}) {
        const QString kind = start == Start::Bare ? QStringLiteral("bare") : QStringLiteral("pavrik");
        std::vector<double> times;
        std::vector<double> phases[3];
        long peak = 0;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir home;
            Figures figures;
            if (start == Start::Daily && !runChild(kind, home.path(), figures)) {
                std::printf("%s: the child did not report\n", qPrintable(kind));
                return 1;
            }
            if (!runChild(kind, home.path(), figures)) {
                std::printf("%s: the child did not report\n", qPrintable(kind));
                return 1;
            }
            times.push_back(figures.milliseconds);
            for (int i = 0; i < 3; ++i)
                phases[i].push_back(figures.phases[i]);
            peak = std::max(peak, figures.kilobytes);
        }
        const double time = median(times);
        if (start == Start::Bare)
            bareTime = time;
        std::printf("%-28s %8.1f ms  peak memory %7.1f MB\n", names[int(start)], time, double(peak) / 1024.0);
        // What came before the child's main (loading and linking the
        // libraries) is the rest of the total.
        const double application = median(phases[0]);
        const double window = median(phases[1]);
        const double shown = median(phases[2]);
        std::printf("  before main %.1f ms, application object %.1f ms, window made %.1f ms, shown %.1f ms\n",
                    time - shown, application, window - application, shown - window);
        if (start != Start::Bare && bareTime > 0)
            std::printf("ratio to the bare window      %8.2f (goal at most 2)\n", time / bareTime);
    }
    return 0;
}
