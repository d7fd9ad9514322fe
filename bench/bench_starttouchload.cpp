// Prints how long the StartTouch screen takes to load a stored profile of 30
// bends, as the operator's choice in the explorer hands it over: the
// profile taken into the screen's Pipeline, every back gauge set to the
// machine's full travel and the job table filled (target under 100 ms).
// Wall time and GUI-thread CPU time, best and median of the runs, offscreen
// at 1920 x 1080 on the simulator.
//
//   bench_starttouchload [RUNS]     (default 20)

#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "modes/starttouchmode.h"
#include "modes/tablescreens.h" // the tables' parameters, tools and material, as the screens' tests set them
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    constexpr int c_bends = 30;

    testsupport::RecordingSimulator simulator;
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, &simulator);
    const QSharedPointer<Material> material = storedMaterial(fixture);
    if (!material) {
        out << QStringLiteral("no valid material in the store") << Qt::endl;
        return 1;
    }
    prepare(fixture);
    // The screen's notices on a show are answered as the operator would.
    ConfirmationDialog::setAnswerProvider(
            [](const QString &, const QStringList &) { return ConfirmationDialog::FirstAccept; });

    // Stored as the StartTouch screen stores its own profiles.
    const QUuid id = storedProfile(fixture, profile::ProfileDescriptor::SIMPLE_BEND_MODE, c_bends,
                                   QStringLiteral("Thirty bends"))
                             ->id();
    const auto profiles = fixture.providers().profileProvider();

    StartTouchMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    screen.resize(1920, 1080);
    screen.show();
    QApplication::processEvents();

    QVector<double> wall;
    QVector<double> cpu;
    for (int run = 0; run < runs; ++run) {
        const QSharedPointer<profile::ProfileDescriptor> profile = profiles->profile(id);
        QElapsedTimer timer;
        timer.start();
        const double start = timings::threadMilliseconds();
        screen.openProfile(profile);
        QApplication::processEvents(); // the table's repaint
        cpu.append(timings::threadMilliseconds() - start);
        wall.append(timer.nsecsElapsed() / 1e6);
        if (screen.pipeline()->allStepsCompressed(false, 0).size() != c_bends) {
            out << QStringLiteral("the profile was not loaded") << Qt::endl;
            return 1;
        }
    }
    const timings::Figures wallFigures = timings::figuresOf(wall);
    const timings::Figures cpuFigures = timings::figuresOf(cpu);
    out << QStringLiteral("StartTouch load of %1 bends: best %2 ms, median %3 ms (GUI thread CPU median %4 ms; "
                          "target under 100 ms)")
                   .arg(c_bends)
                   .arg(wallFigures.best, 0, 'f', 1)
                   .arg(wallFigures.median, 0, 'f', 1)
                   .arg(cpuFigures.median, 0, 'f', 1)
        << Qt::endl;
    return 0;
}
