// Figures of the data-sheet input page: a show of the page (parameters,
// diagnostics and firmware read again, the catalogue not) with an answering
// controller and with one the link knows to be gone, whose every read would
// wait a second. Target: a show < 30 ms, and the gone controller never waited
// for.

#include "appdata/paramsdatasheetexport.h"
#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Answers after a delay, as a controller behind a slow or broken link.
class SlowNode : public machine::MachineNodeBase
{
public:
    bool getFirmwareVersion(int &major, int &minor, int &patch) override
    {
        QThread::msleep(_delayMs);
        major = 3, minor = 14, patch = 2;
        return true;
    }
    bool getFirmwareVersionSty(int &major, int &minor, int &patch) override
    {
        return getFirmwareVersion(major, minor, patch);
    }
    bool getDiagnosticInfo(diagnose::DiagnosticInfo &info) override
    {
        QThread::msleep(_delayMs);
        info.set(std::vector<int>(size_t(info.getNrOfInfos()), 7));
        return true;
    }
    unsigned long _delayMs = 0;
};

timings::Figures showFigures(ParamsDatasheetExport &page, int runs)
{
    QVector<double> shows;
    for (int run = 0; run < runs; ++run) {
        page.hide();
        QElapsedTimer timer;
        timer.start();
        page.show();
        QApplication::processEvents();
        shows.append(timer.nsecsElapsed() / 1e6);
    }
    return timings::figuresOf(shows);
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto owned = std::make_unique<SlowNode>();
    SlowNode *node = owned.get();
    machine::installControl(std::move(owned));

    const DataProviders providers(nullptr, nullptr, nullptr,
                                  new testsupport::SeededParameters({{904, 8},
                                                                     {907, 3100},
                                                                     {908, 1234},
                                                                     {909, 2021},
                                                                     {911, 400},
                                                                     {930, 750}}),
                                  nullptr);
    SettingsService settings;
    job::JobNode jobNode;
    const ScreenContext context(providers, settings, *node, jobNode);
    ParamsDatasheetExport page(providers, *node, context);
    page.resize(1920, 1000);
    page.initTorvanekData();
    page.show();
    QApplication::processEvents();

    node->setStatus(machine::MachineNodeBase::ONLINE);
    const timings::Figures answering = showFigures(page, 30);
    std::printf("input page show, controller answering:   best %.2f ms, median %.2f ms (target < 30 ms)\n",
                answering.best, answering.median);

    node->_delayMs = 1000;
    node->setStatus(machine::MachineNodeBase::OFFLINE);
    const timings::Figures gone = showFigures(page, 10);
    std::printf("input page show, controller known gone:  best %.2f ms, median %.2f ms (each read would wait "
                "1,000 ms)\n",
                gone.best, gone.median);
    return 0;
}
