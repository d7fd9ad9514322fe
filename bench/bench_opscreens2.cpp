// The Graphic, Hand and Parameter screens on the GUI thread:
//
// - Graphic: one switch between the tabs (drawing to sequence and back),
//   and one progress record of the sequence tab;
// - Hand: one tick of a held move button (the request to the simulator);
// - Parameter: building the screen with its pages (what it adds to the
//   start), and one page switch.
//
// Offscreen at 1920 x 1080, the Graphic screen built with its tabs but not
// shown; best and median over the rounds, in ms.
//
//   bench_opscreens2 [ROUNDS]

#include "timings.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/jobprogress.h"
#include "machine/handmodetimer.h"
#include "modes/graphicmode.h"
#include "modes/parametermode.h"
#include "shell/pavrikapplication.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

QVector<double> rounds(int count, const std::function<void()> &work)
{
    QVector<double> milliseconds;
    for (int round = 0; round < count; ++round) {
        QElapsedTimer clock;
        clock.start();
        work();
        milliseconds << double(clock.nsecsElapsed()) / 1e6;
    }
    return milliseconds;
}

void print(const char *what, const QVector<double> &milliseconds)
{
    const timings::Figures figures = timings::figuresOf(milliseconds);
    std::printf("%s: best %.3f ms, median %.3f ms\n", what, figures.best, figures.median);
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PavrikApplication application(argc, argv);
    const int count = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    PavrikSettings().setFullScreenSize(QSize(1920, 1080));
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });

    testsupport::ScreenFixture fixture;
    {
        // Not shown: shown, its empty first profile would ask for a material
        // and base data in modal dialogs.
        GraphicMode graphic(fixture.context());
        graphic.resize(1920, 1080);
        // Its tabs are made at the first show or use; the rounds time the
        // switch, not the making.
        graphic.ensureContent();
        print("graphic tab switch", rounds(count, [&graphic] {
                  graphic.changeState(GraphicMode::Sequence);
                  graphic.changeState(GraphicMode::Sketch);
              }));
        graphic.changeState(GraphicMode::Sequence);
        JobProgress progress;
        progress.isNextStepSequenced = true;
        progress.isProfileSequenced = true;
        print("graphic progress record", rounds(count * 50, [&graphic, &progress] {
                  progress.isFirstStep = !progress.isFirstStep;
                  graphic.onProgressChanged(progress);
              }));
    }

    {
        HandModeTimer timer(*fixture.machineNode(), QStringLiteral("BG"), QStringLiteral("FORWARD"), 0x300, 0x10000);
        print("hand tick", rounds(count * 50, [&timer] { timer.timerSlot(); }));
        timer.stop();
    }

    // What the screen adds to the start is its building; its destruction
    // after each round is not timed.
    QVector<double> building;
    for (int round = 0; round < count; ++round) {
        QElapsedTimer clock;
        clock.start();
        auto screen = std::make_unique<ParameterMode>(fixture.context());
        building << double(clock.nsecsElapsed()) / 1e6;
    }
    print("parameter screen built", building);
    ParameterMode parameter(fixture.context());
    parameter.resize(1920, 1080);
    parameter.show();
    QCoreApplication::processEvents();
    int page = 0;
    const int pages[] = {ParameterMode::General, ParameterMode::Machine, ParameterMode::Tools, ParameterMode::Program};
    print("parameter page switch", rounds(count, [&parameter, &page, &pages] {
              parameter.changeState(pages[page++ % 4]);
              QCoreApplication::processEvents();
          }));
    return 0;
}
