// The nine screens of the main window, as GUI-thread CPU time:
//
// - building: the main window with all nine screens, on stores already in
//   place (a later start);
// - switching: from Home to each screen and back through the navigation
//   table, each switch with the repaint of the window it causes;
// - status tick: one tick of the machine node (the simulator, as on a panel
//   without controller) whose positions changed, with every screen built and
//   listening and the hand screen shown and repainted: the tick the node runs
//   every 30 ms while hand moves, referencing or a job run.
//
// Offscreen at 1920 x 1080; medians over the rounds.
//
//   bench_screens [ROUNDS]

#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "screens/navigationtable.h"
#include "screens/screen.h"
#include "screens/screencontext.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using timings::median;
using timings::timed;

const char *nameOf(ScreenId id)
{
    switch (id) {
    case ScreenId::Home:
        return "Home";
    case ScreenId::Configuration:
        return "Configuration";
    case ScreenId::Graphic:
        return "Graphic";
    case ScreenId::Easy:
        return "Easy";
    case ScreenId::StartTouch:
        return "StartTouch";
    case ScreenId::Referencing:
        return "Referencing";
    case ScreenId::Shear:
        return "Shear";
    case ScreenId::Hand:
        return "Hand";
    case ScreenId::Parameter:
        return "Parameter";
    }
    return "?";
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));

    // Each figure reaches the terminal at once, even if the program ends
    // badly afterwards.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    PavrikApplication application(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 20;
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setFullScreenSize(QSize(1920, 1080));
    }
    // The first window installs and updates the stores; the measured ones
    // find them in place.
    {
        PavrikMainWindow first;
    }

    std::vector<double> builds;
    for (int round = 0; round < std::min(rounds, 5); ++round)
        builds.push_back(timed([] { PavrikMainWindow window; }));
    std::printf("main window with nine screens built: %.2f ms\n", median(builds));

    PavrikMainWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was not shown\n");
        return 1;
    }
    NavigationTable &navigation = window.navigation();
    const auto switchTo = [&window, &navigation](ScreenId id) {
        navigation.show(id);
        window.repaint();
    };
    std::printf("switch from Home to the screen and back, with the repaint:\n");
    for (const NavigationTable::Row &row : navigation.rows()) {
        if (row.id == ScreenId::Home || row.id == ScreenId::Configuration)
            continue;
        std::vector<double> there;
        std::vector<double> back;
        for (int round = 0; round < rounds; ++round) {
            there.push_back(timed([&] { switchTo(row.id); }));
            back.push_back(timed([&] { switchTo(ScreenId::Home); }));
        }
        std::printf("  %-12s there %6.2f ms, back %6.2f ms\n", nameOf(row.id), median(there), median(back));
    }

    machine::MachineNodeBase *node = &window.screenContext().machineNode();
    node->stopStatusTimer();
    switchTo(ScreenId::Hand);
    std::vector<double> ticks;
    for (int round = 0; round < rounds * 10; ++round) {
        // What the controller node reports after a read in which the axes
        // moved.
        const double moved = 0.1 * round;
        ticks.push_back(timed([node, moved, &window] {
            node->handleMachineUpdates();
            emit node->backgaugeDistanceChanged(250.0 + moved, 250.0 + moved);
            emit node->bendingAngleChanged(45.0 + moved);
            emit node->upperBeamClearanceChanged(20.0 + moved);
            QCoreApplication::processEvents();
            window.repaint();
        }));
    }
    std::printf("status tick with every screen built: %.3f ms (30 ms polling: %.1f %% of one core)\n", median(ticks),
                median(ticks) / 30.0 * 100.0);
    return 0;
}
