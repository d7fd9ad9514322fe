// Gallery pages of the Easy screen's job view with a table of its own: the
// rows being edited, and the same rows while a job runs, the progress side
// menu beside them and the running row framed.

#include "gallery.h"

#include "modes/jobprocessview.h"
#include "modes/processdelegate.h"
#include "process/pipeline.h"
#include "screens/screencontext.h"

#include <QTableView>

namespace {

// A box of five bends, as an operator enters it.
std::unique_ptr<JobProcessView> viewWithSteps()
{
    ScreenContext &context = gallery::screenContext();
    auto pipeline = std::make_shared<Pipeline>(context.providers());
    (void)pipeline->loadProfile(QUuid());
    const double backgauges[] = {420.0, 380.0, 250.0, 120.0, 40.0};
    const double angles[] = {90.0, 90.0, 45.0, 90.0, 135.0};
    for (int step = 1; step <= 5; ++step)
        pipeline->addStepWithBackgauge(step, backgauges[step - 1], angles[step - 1]);
    auto view = std::make_unique<JobProcessView>(context, pipeline);
    view->resetProfile(pipeline->allStepsCompressed(false, 0));
    return view;
}

std::unique_ptr<QWidget> buildEditing(const gallery::Context &)
{
    return viewWithSteps();
}

std::unique_ptr<QWidget> buildRunning(const gallery::Context &)
{
    auto view = viewWithSteps();
    // What a started job shows: the machine's values beside the table, the
    // third bend running.
    view->setProgressVisible(true);
    view->delegate()->setHighlightRunningRow(true);
    view->tableView()->selectRow(2);
    return view;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("opscreens1_jobview_editing"), &buildEditing});
    gallery::addPage({QStringLiteral("opscreens1_jobview_running"), &buildRunning});
});

} // namespace
