// The referencing screen's GUI-thread work per timer tick, as CPU time:
//
// - poll tick without change: one query of the controller's referencing
//   state that reports what it reported before (the 30 ms poll while the
//   overview waits for the operator);
// - poll tick with a step change: the query reports the next step, the page
//   swaps its step button and indicator frames and the screen is repainted;
// - hold-to-run tick: one move command of a held hand button.
//
// Offscreen at 1920 x 1080 on a recording node; medians over the rounds.
//
//   bench_referencing [ROUNDS]

#include "core/pavriksettings.h"
#include "machine/handmodetimer.h"
#include "referencing/referencegeneral.h"
#include "referencing/referencingmode.h"
#include "screens/screencontext.h"
#include "testsupport/referencingnode.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

using timings::median;
using timings::timed;

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 200;

    auto owned = std::make_unique<testsupport::ReferencingNode>();
    testsupport::ReferencingNode *node = owned.get();
    machine::installControl(std::move(owned));
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, node);
    ReferencingMode screen(fixture.context());
    screen.resize(1920, 1080);
    screen.show();
    screen.activate();
    auto *overview = screen.findChild<ReferenceGeneral *>();
    referencing::ReferencingProcess &process = overview->process();
    process.stop();

    node->answer(0x07);
    process.timerSlot();
    screen.repaint();
    std::vector<double> quiet;
    for (int round = 0; round < rounds; ++round)
        quiet.push_back(timed([&]() { process.timerSlot(); }));
    process.stop();
    std::printf("poll tick without change: %.4f ms\n", median(quiet));

    std::vector<double> changes;
    for (int round = 0; round < rounds; ++round) {
        node->answer(round % 2 ? 0x00 : 0x20);
        changes.push_back(timed([&]() {
            process.timerSlot();
            screen.repaint();
        }));
    }
    process.stop();
    std::printf("poll tick with a step change and the repaint: %.3f ms\n", median(changes));

    HandModeTimer hold(*node, QStringLiteral("CBA"), QStringLiteral("UP"), 0x4, 0x10000);
    std::vector<double> holds;
    for (int round = 0; round < rounds; ++round) {
        node->calls.clear();
        holds.push_back(timed([&]() { hold.timerSlot(); }));
    }
    std::printf("hold-to-run tick: %.4f ms\n", median(holds));
    return 0;
}
