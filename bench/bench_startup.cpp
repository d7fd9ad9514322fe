// Start-up of the program: the time from process start to the Home screen
// shown and painted (offscreen) and the peak memory of that start, beside
// the same figures for a bare Qt main window on the same machine, and the
// first show of each of the nine screens after the start, and of the
// Parameter screen's pages that are made when first chosen.
//
//   QT_QPA_PLATFORM=offscreen build/release/bench/bench_startup [RUNS]
//
// The baseline is its own program (bench_bare_window, linked to QtWidgets
// only), so the ratio compares with a start that loads nothing of Pavrik.
// The bench runs itself for Pavrik: `--child pavrik` builds the application
// object and the main window on a configured store and reports when Home is
// shown; `--child screens` does the same and then shows every other screen
// once, from Home, reporting each first show. Each run gets its own
// configuration folder so no start sees another's files; one run is the
// bare start, Pavrik's first start in a new folder and its later start in
// the same folder, one after the other, so that the ratio is taken under
// the same load.

#include "firstpaint.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebase.h"
#include "modes/parametermode.h"
#include "screens/navigationtable.h"
#include "screens/screenid.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The screens in the order they are first shown after the start; the
// configuration screen comes last, as showing it resets the stores.
const QVector<QPair<ScreenId, const char *>> &screensToShow()
{
    static const QVector<QPair<ScreenId, const char *>> screens = {
        {ScreenId::Graphic, "graphic"},       {ScreenId::Easy, "easy"},   {ScreenId::StartTouch, "start touch"},
        {ScreenId::Referencing, "referencing"}, {ScreenId::Shear, "shear"}, {ScreenId::Hand, "hand"},
        {ScreenId::Parameter, "parameter"},   {ScreenId::Configuration, "configuration"},
    };
    return screens;
}

// The Parameter screen's pages that are made when first chosen, in the
// order they are first shown.
const QVector<QPair<int, const char *>> &pagesToShow()
{
    static const QVector<QPair<int, const char *>> pages = {
        {ParameterMode::General, "general"},         {ParameterMode::Machine, "machine"},
        {ParameterMode::Tools, "tools"},             {ParameterMode::Export, "export"},
        {ParameterMode::Diagnostics, "diagnostics"}, {ParameterMode::Statistics, "statistics"},
        {ParameterMode::Upgradekits, "upgrade kits"},
    };
    return pages;
}

// Chooses each page of pagesToShow() once on the Parameter screen, which is
// on view, and prints how long it took until it was painted:
// "page <index> <milliseconds>". The program page is chosen again after each.
void showEveryPage(PavrikMainWindow &window)
{
    ParameterMode *screen = window.parameterScreen();
    const auto &pages = pagesToShow();
    for (int i = 0; i < pages.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        screen->changeState(pages.at(i).first);
        firstpaint::paintPending();
        std::printf("page %d %.2f\n", i, firstpaint::millisecondsOf(timer));
        screen->changeState(ParameterMode::Program);
        firstpaint::paintPending();
    }
}

// Shows each screen once from Home and prints how long it took until it was
// painted: "screen <index> <milliseconds>"; on the Parameter screen also the
// first show of its pages made late.
void showEveryScreen(PavrikMainWindow &window)
{
    // A fresh store has no tools chosen and the profile screens no profile:
    // their notices are answered with OK, and the new-profile wizard that an
    // empty profile brings is not part of a screen's first show.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });
    for (ProfileBase *screen : window.findChildren<ProfileBase *>())
        screen->setCheckForValidProfileBaseDataEnabled(false);
    const auto &screens = screensToShow();
    for (int i = 0; i < screens.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        window.navigation().show(screens.at(i).first);
        firstpaint::paintPending();
        std::printf("screen %d %.2f\n", i, firstpaint::millisecondsOf(timer));
        if (screens.at(i).first == ScreenId::Parameter)
            showEveryPage(window);
        window.navigation().show(ScreenId::Home);
        firstpaint::paintPending();
    }
    std::fflush(stdout);
}

int child(int argc, char *argv[], const QString &kind)
{
    firstpaint::Phases phases;
    phases.sinceMain.start();
    PavrikApplication application(argc, argv);
    {
        // Once in the folder, as the first-run configuration leaves it: a
        // later start writes nothing of its own here.
        PavrikSettings settings;
        if (!settings.configDone())
            settings.setConfigDone(true);
    }
    phases.application = firstpaint::millisecondsOf(phases.sinceMain);
    PavrikMainWindow window;
    phases.window = firstpaint::millisecondsOf(phases.sinceMain);
    if (kind == QLatin1String("screens"))
        return firstpaint::showAndReport(application, window, phases, [&window]() { showEveryScreen(window); });
    return firstpaint::showAndReport(application, window, phases);
}

struct Figures
{
    double milliseconds = 0;
    long kilobytes = 0;
    // From the child's main: application object, window made, window shown.
    double phases[3] = {0, 0, 0};
    // The first show of each screen of screensToShow(), in milliseconds.
    QMap<int, double> screens;
    // The first show of each page of pagesToShow(), in milliseconds.
    QMap<int, double> pages;
};

QList<QByteArray> lineValues(const QByteArray &output, const QByteArray &name)
{
    const int at = output.indexOf(name + ' ');
    if (at < 0)
        return {};
    const int begin = at + name.size() + 1;
    return output.mid(begin, output.indexOf('\n', at) - begin).trimmed().split(' ');
}

// Runs `program` with `arguments` in the configuration folder `home` and
// reads its report. The start ends when the "shown" line arrives; a screens
// child is read to its end.
bool runChild(const QString &program, const QStringList &arguments, const QString &home, Figures &figures)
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
    process.start(program, arguments);
    QByteArray output;
    bool shown = false;
    while (!shown && process.waitForReadyRead(120000)) {
        output += process.readAllStandardOutput();
        const int at = output.indexOf("shown ");
        shown = at >= 0 && output.indexOf('\n', at) > at;
        if (shown)
            figures.milliseconds = firstpaint::millisecondsOf(timer);
    }
    if (!shown || !process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    output += process.readAllStandardOutput();
    figures.kilobytes = lineValues(output, "shown").value(0).toLong();
    const QList<QByteArray> phases = lineValues(output, "phases");
    for (int i = 0; i < 3 && i < phases.size(); ++i)
        figures.phases[i] = phases.at(i).toDouble();
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts.at(0) == "screen")
            figures.screens.insert(parts.at(1).toInt(), parts.at(2).toDouble());
        else if (parts.size() == 3 && parts.at(0) == "page")
            figures.pages.insert(parts.at(1).toInt(), parts.at(2).toDouble());
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArrayLiteral("unknown");
}

struct Series
{
    std::vector<double> times;
    std::vector<double> kilobytes;
    std::vector<double> phases[3];

    void add(const Figures &figures)
    {
        times.push_back(figures.milliseconds);
        kilobytes.push_back(double(figures.kilobytes));
        for (int i = 0; i < 3; ++i)
            phases[i].push_back(figures.phases[i]);
    }

    void print(const char *name) const
    {
        const double time = median(times);
        std::printf("%-24s %8.1f ms  peak memory %6.1f MB (largest %6.1f MB)\n", name, time,
                    median(kilobytes) / 1024.0, *std::max_element(kilobytes.begin(), kilobytes.end()) / 1024.0);
        // What came before the child's main (loading and linking the
        // libraries) is the rest of the total.
        const double application = median(phases[0]);
        const double window = median(phases[1]);
        const double shown = median(phases[2]);
        std::printf("  before main %.1f ms, application object %.1f ms, window made %.1f ms, shown %.1f ms\n",
                    time - shown, application, window - application, shown - window);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication application(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window");
    std::printf("start-up to the first window shown, offscreen, median of %d runs\n", runs);
    std::printf("load before: %s\n", loadAverage().constData());

    // The first start of an installation also installs and updates its
    // stores; every later start finds them in place, and that is the start
    // the operator waits for each day.
    Series bareSeries;
    Series firstSeries;
    Series dailySeries;
    std::vector<double> ratios;
    QMap<int, std::vector<double>> screenTimes;
    QMap<int, std::vector<double>> pageTimes;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QTemporaryDir bareHome;
        Figures bareFigures;
        Figures firstFigures;
        Figures dailyFigures;
        Figures screenFigures;
        if (!runChild(bare, {}, bareHome.path(), bareFigures)
            || !runChild(self, {QStringLiteral("--child"), QStringLiteral("pavrik")}, home.path(), firstFigures)
            || !runChild(self, {QStringLiteral("--child"), QStringLiteral("pavrik")}, home.path(), dailyFigures)
            || !runChild(self, {QStringLiteral("--child"), QStringLiteral("screens")}, home.path(), screenFigures)) {
            std::printf("a child did not report\n");
            return 1;
        }
        bareSeries.add(bareFigures);
        firstSeries.add(firstFigures);
        dailySeries.add(dailyFigures);
        ratios.push_back(dailyFigures.milliseconds / bareFigures.milliseconds);
        for (auto it = screenFigures.screens.cbegin(); it != screenFigures.screens.cend(); ++it)
            screenTimes[it.key()].push_back(it.value());
        for (auto it = screenFigures.pages.cbegin(); it != screenFigures.pages.cend(); ++it)
            pageTimes[it.key()].push_back(it.value());
    }

    bareSeries.print("bare QMainWindow");
    firstSeries.print("Pavrik, first start");
    dailySeries.print("Pavrik, later start");
    std::printf("ratio later start to bare  %6.2f (median of the runs' ratios; goal at most 1.5)\n",
                median(ratios));
    std::printf("ratio of the medians       %6.2f\n", median(dailySeries.times) / median(bareSeries.times));
    std::printf("first show of each screen after the start, until painted (goal under 150 ms)\n");
    std::printf("  %-14s %8.1f ms (the start's own show)\n", "home",
                median(dailySeries.phases[2]) - median(dailySeries.phases[1]));
    const auto &screens = screensToShow();
    for (int i = 0; i < screens.size(); ++i)
        std::printf("  %-14s %8.1f ms\n", screens.at(i).second, median(screenTimes.value(i)));
    std::printf("first show of the Parameter screen's pages made when first chosen (goal under 150 ms)\n");
    const auto &pages = pagesToShow();
    for (int i = 0; i < pages.size(); ++i)
        std::printf("  %-14s %8.1f ms\n", pages.at(i).second, median(pageTimes.value(i)));
    std::printf("load after:  %s\n", loadAverage().constData());
    return 0;
}
