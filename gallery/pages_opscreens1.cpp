// Gallery pages of the Easy screen with a profile of its own: the table
// being edited, and the same table while a job runs, the progress side menu
// beside it and the running row framed.

#include "gallery.h"

#include "modes/easymode.h"
#include "modes/jobprocessview.h"
#include "process/pipeline.h"
#include "modes/processdelegate.h"

#include <QTableView>

namespace {

// A box of five bends, as an operator enters it.
std::unique_ptr<EasyMode> easyWithProfile(const gallery::Context &context)
{
    auto screen = std::make_unique<EasyMode>(gallery::screenContext());
    screen->setCheckForValidProfileBaseDataEnabled(false);
    (void)screen->pipeline()->setMaterial(gallery::sampleMaterial(context));
    const double backgauges[] = {420.0, 380.0, 250.0, 120.0, 40.0};
    const double angles[] = {90.0, 90.0, 45.0, 90.0, 135.0};
    for (int step = 1; step <= 5; ++step)
        screen->pipeline()->addStepWithBackgauge(step, backgauges[step - 1], angles[step - 1]);
    return screen;
}

std::unique_ptr<QWidget> buildEditing(const gallery::Context &context)
{
    return gallery::withNoticesAnswered(easyWithProfile(context));
}

std::unique_ptr<QWidget> buildRunning(const gallery::Context &context)
{
    auto screen = easyWithProfile(context);
    // What a started job shows: the table read-only behind the machine's
    // values, the third bend running.
    screen->setGuiJobStarted(true);
    screen->jobView()->delegate()->setHighlightRunningRow(true);
    screen->jobView()->tableView()->selectRow(2);
    return gallery::withNoticesAnswered(std::move(screen));
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("opscreens1_easy_profile"), &buildEditing});
    gallery::addPage({QStringLiteral("opscreens1_easy_running"), &buildRunning});
});

} // namespace
