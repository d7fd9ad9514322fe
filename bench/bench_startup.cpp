// Start-up of the program: the time from process start to the Home screen
// shown (offscreen) and the peak memory of that start, beside the same
// figures for a bare Qt main window on the same machine.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_startup [RUNS]
//
// The program runs itself once per start: `--child pavrik` builds the
// application object and the main window on a configured, empty store and
// reports when Home is shown; `--child bare` shows a QMainWindow. Each child
// gets its own configuration folder so no start sees another's files.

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

// Reports once the window has been painted on the screen.
template<typename Window>
int showAndReport(QApplication &application, Window &window)
{
    window.resize(1920, 1080);
    window.show();
    QTimer::singleShot(0, &application, [&window]() {
        window.repaint();
        std::printf("shown %ld\n", peakKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

int child(int argc, char *argv[], const QString &kind)
{
    if (kind == QLatin1String("bare")) {
        QApplication application(argc, argv);
        QMainWindow window;
        return showAndReport(application, window);
    }
    PavrikApplication application(argc, argv);
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
    }
    PavrikMainWindow window;
    return showAndReport(application, window);
}

struct Figures
{
    double milliseconds = 0;
    long kilobytes = 0;
};

bool runChild(const QString &kind, Figures &figures)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess process;
    process.setProcessEnvironment(environment);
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
    for (const QString &kind : {QStringLiteral("bare"), QStringLiteral("pavrik")}) {
        std::vector<double> times;
        long peak = 0;
        for (int run = 0; run < runs; ++run) {
            Figures figures;
            if (!runChild(kind, figures)) {
                std::printf("%s: the child did not report\n", qPrintable(kind));
                return 1;
            }
            times.push_back(figures.milliseconds);
            peak = std::max(peak, figures.kilobytes);
        }
        const double time = median(times);
        if (kind == QLatin1String("bare"))
            bareTime = time;
        std::printf("%-28s %8.1f ms  peak memory %7.1f MB\n",
                    kind == QLatin1String("bare") ? "bare QMainWindow" : "Pavrik, Home shown", time,
                    double(peak) / 1024.0);
        if (kind != QLatin1String("bare") && bareTime > 0)
            std::printf("ratio to the bare window      %8.2f (goal at most 2)\n", time / bareTime);
    }
    return 0;
}
