// Gallery pages of the parameter tables and of the tools page, each through
// the main window of a configured KOR machine whose clamping and bending
// beams are adjusted by motor, with the built-in KOR tools chosen.

#include "gallery.h"
#include "samplemachine.h"

#include "modes/parametermode.h"
#include "service/paramsdisplaybase.h"
#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"
#include "service/paramstools.h"
#include "shell/pavrikmainwindow.h"
#include "widgets/pavriktoolbutton.h"

namespace {

// Clamping and bending beam adjusted by motor: bits 2 and 6 of parameter 930.
constexpr int c_motorisedAdjustments = 68;

std::unique_ptr<PavrikMainWindow> korWindow()
{
    auto window = gallery::korMainWindow({{904, 8}, {930, c_motorisedAdjustments}, {551, 0}, {913, 1}});
    // The tables show the machine's whole parameter set, as after its
    // first-run configuration.
    gallery::configureKorMachine(window->dataProviders(), c_motorisedAdjustments);
    for (ParamsDisplayBase *table : window->findChildren<ParamsDisplayBase *>())
        emit table->repopulateModel();
    qobject_cast<ParamsTools *>(window->parameterScreen()->page(ParameterMode::Tools))->setTools();
    return window;
}

// The page of the state, on the tab of the button (none: the first tab).
std::unique_ptr<QWidget> buildPage(ParameterMode::Page page, const char *tab)
{
    auto window = korWindow();
    ParameterMode *screen = window->parameterScreen();
    gallery::showParameterPage(*screen, page);
    window->showParameterMode();
    if (tab)
        screen->findChild<PavrikToolButton *>(QLatin1String(tab))->click();
    return window;
}

const gallery::Registration registration([] {
    const struct
    {
        const char *name;
        ParameterMode::Page page;
        const char *tab;
    } pages[] = {
        {"service_params_general", ParameterMode::General, nullptr},
        {"service_params_switches", ParameterMode::General, "BTN_Switches"},
        {"service_params_machine", ParameterMode::Machine, nullptr},
        {"service_params_machine_adjustment", ParameterMode::Machine, "BTN_Tools_Cb"},
        {"service_tools", ParameterMode::Tools, nullptr},
        // The tool previews, in the lists of the page that shows them.
        {"stepdialogs_tool_previews", ParameterMode::Tools, nullptr},
    };
    for (const auto &each : pages) {
        const ParameterMode::Page page = each.page;
        const char *tab = each.tab;
        gallery::addPage({QLatin1String(each.name), [page, tab](const gallery::Context &) { return buildPage(page, tab); }});
    }
});

} // namespace
