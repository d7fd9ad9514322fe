// Gallery pages of the table screens with a profile of their own: the Easy,
// StartTouch and Shear screens while the operator edits a row of the table,
// the same tables while a job runs, the progress side menu beside them and
// the running row framed, the Easy screen's side menu with its digit pad
// folded and open, the progress side menu of a job taught in, and the
// messages these screens show.

#include "gallery.h"

#include "core/globals.h"
#include "dialogs/jobstartcheck.h"
#include "machine/machinenodebase.h"
#include "modes/easymode.h"
#include "modes/jobbaseview.h"
#include "modes/processdelegate.h"
#include "modes/processmodel.h"
#include "modes/shearmode.h"
#include "modes/starttouchmode.h"
#include "navigation/easysidemenu.h"
#include "navigation/progresssidemenu.h"
#include "process/pipeline.h"
#include "screens/screencontext.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/seededparameters.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QCoreApplication>
#include <QMap>
#include <QMouseEvent>
#include <QPointF>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <type_traits>
#include <utility>

namespace {

using PT = process::ProcessTable;

// The back gauge's full travel, where every StartTouch bend stands.
constexpr double c_backgaugeTravel = 1000.0;

// The gallery's screen context with the machine parameters the tables read,
// so that the sample values stand within their limits instead of in red:
// the widest angle, the back gauge's and the beams' travel, the move back.
// A machine whose bending beam is adjusted by motor at both ends (930) and
// which bends tapered and pluggable profiles (914, 917) shows these in its
// progress side menu too.
ScreenContext &tableContext(bool adjustedBendingBeam = false)
{
    static std::unique_ptr<ScreenContext> made[2];
    std::unique_ptr<ScreenContext> &context = made[adjustedBendingBeam ? 1 : 0];
    if (!context) {
        ScreenContext &shared = gallery::screenContext();
        QMap<double, double> parameters{{102, 135.0}, {203, -10.0}, {204, 10.0},
                                        {302, 150.0}, {304, 0.0},   {305, 5.0},
                                        {340, 50.0},  {341, 0.0},   {502, c_backgaugeTravel},
                                        {503, 5.9},   {506, 10.0},  {510, c_backgaugeTravel}};
        if (adjustedBendingBeam) {
            parameters.insert(914, 1);
            parameters.insert(917, 1);
            parameters.insert(930, 192);
        }
        context = std::make_unique<ScreenContext>(
            DataProviders(nullptr, nullptr, nullptr, new testsupport::SeededParameters(parameters), nullptr),
            shared.settings(), shared.machineNode(), shared.jobNode());
        // Made after the shared context, so gone before it.
        static const bool cleared = [] {
            qAddPostRoutine([] {
                for (std::unique_ptr<ScreenContext> &each : made)
                    each.reset();
            });
            return true;
        }();
        Q_UNUSED(cleared)
    }
    return *context;
}

struct Step
{
    double backgauge;
    double angle;
    int quantity = 1;
};

// A box of five bends, as an operator enters it on the Easy screen.
const QVector<Step> c_box{{420.0, 90.0}, {380.0, 90.0}, {250.0, 45.0}, {120.0, 90.0}, {40.0, 120.0}};
// A drip edge bent against the back gauge's full travel.
const QVector<Step> c_dripEdge{
    {c_backgaugeTravel, 90.0}, {c_backgaugeTravel, 120.0}, {c_backgaugeTravel, 45.0}, {c_backgaugeTravel, 90.0}};
// Strips cut from a sheet: the width is the back gauge of each cut.
const QVector<Step> c_strips{{250.0, 0.0, 2}, {120.0, 0.0, 5}, {85.5, 0.0, 3}};
constexpr double c_stripsPrecut = 12.5;
// The sheets they are cut from.
constexpr double c_stripsLength = 2500.0;

void enter(Pipeline &pipeline, const QVector<Step> &steps, bool cuts)
{
    for (int step = 1; step <= steps.size(); ++step) {
        pipeline.addStepWithBackgauge(step, steps.at(step - 1).backgauge, steps.at(step - 1).angle);
        if (cuts) {
            pipeline.updateStamping(step, Stamping::SHEAR);
            (void)pipeline.updateRepetitions(step, steps.at(step - 1).quantity);
        }
    }
}

// A table screen with a material and these steps in its table.
template<typename Screen>
std::unique_ptr<Screen> tableScreen(const gallery::Context &context, const QVector<Step> &steps,
                                    bool adjustedBendingBeam = false)
{
    auto screen = std::make_unique<Screen>(tableContext(adjustedBendingBeam));
    screen->setCheckForValidProfileBaseDataEnabled(false);
    Pipeline &pipeline = *screen->pipeline();
    (void)pipeline.setMaterial(gallery::sampleMaterial(context));
    const bool cuts = std::is_same<Screen, ShearMode>::value;
    if (cuts)
        (void)pipeline.setPrecut(c_stripsPrecut);
    enter(pipeline, steps, cuts);
    if (cuts)
        screen->setSheetLength(c_stripsLength);
    return screen;
}

// The screen, and once it has been shown and laid out, `shown`, as the
// operator's tap or the controller's report would come. The start button
// stands enabled as on a machine online and referenced with its tools
// chosen; the gallery's machine has no tools chosen.
class OnMachine : public QWidget
{
public:
    OnMachine(std::unique_ptr<TableScreen> screen, std::function<void()> shown)
        : _start(screen->startJobButton())
        , _shown(std::move(shown))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen.release());
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            if (_start)
                _start->setEnabled(true);
            if (_shown)
                std::exchange(_shown, nullptr)();
        });
    }

private:
    QPointer<PavrikToolButton> _start;
    std::function<void()> _shown;
};

// The table with the cell of this row and column open for entry, the side
// menu's digit pad beside it, as after the operator's tap on the cell.
std::unique_ptr<QWidget> editing(std::unique_ptr<TableScreen> screen, int row, PT::PROCESS_IDX column)
{
    QPointer<JobBaseView> view = screen->jobView();
    auto page = std::make_unique<OnMachine>(std::move(screen), [view, row, column] {
        // A tap makes the cell current, which opens its editor.
        if (view)
            view->tableView()->setCurrentIndex(view->model()->index(row, column));
    });
    return gallery::withNoticesAnswered(std::move(page));
}

// What a started job shows: the table read-only, the running row framed and
// the progress side menu with the machine's values at that row.
std::unique_ptr<QWidget> running(std::unique_ptr<TableScreen> screen, int row, const Step &step)
{
    screen->setGuiJobStarted(true);
    JobBaseView *view = screen->jobView();
    view->delegate()->setHighlightRunningRow(true);
    view->tableView()->selectRow(row);
    QPointer<ProgressSideMenu> menu = view->progressSideMenu();
    auto page = std::make_unique<OnMachine>(std::move(screen), [menu, row, step] {
        if (!menu)
            return;
        menu->updateBackgaugeDistance(step.backgauge, step.backgauge);
        menu->updateBendingAngle(step.angle);
        menu->updateUpperBeamClearance(0.0);
        menu->updateBendingStep(row, 0);
    });
    return gallery::withNoticesAnswered(std::move(page));
}

// The Easy screen's side menu beside the box: a precut of 600 mm, sheets of
// 2500 mm bent with the coating down; the operator may save the box under a
// new name. With the pad folded and open.
std::unique_ptr<QWidget> easySideMenu(const gallery::Context &context, bool padOpen)
{
    std::unique_ptr<EasyMode> screen = tableScreen<EasyMode>(context, c_box);
    screen->setPrecut(600.0);
    screen->setSheetLength(2500.0);
    screen->setCoating(Coating::BOTTOM);
    JobBaseView *view = screen->jobView();
    QPointer<navigation::EasySideMenu> menu = view->easySideMenu();
    auto page = std::make_unique<OnMachine>(std::move(screen), [view, menu, padOpen] {
        if (!menu)
            return;
        view->setSaveButtonsEnabled(false, true);
        if (padOpen) {
            menu->expandDigitPad();
            return;
        }
        // The small panel opens the pad for the entry with the focus; the
        // operator has folded it to reach the menu's buttons.
        view->setFocus();
        auto *toggle = menu->findChild<StateToolButton *>(QStringLiteral("digitPadToggle"));
        if (toggle && toggle->isVisible() && toggle->getState() == StateToolButton::STATE_1)
            toggle->click();
    });
    return gallery::withNoticesAnswered(std::move(page));
}

// The progress side menu of the drip edge's job on a machine that adjusts
// its bending beam: the back gauge at the second bend, teach-in on,
// one light barrier interrupted.
std::unique_ptr<QWidget> progressSideMenu(const gallery::Context &context)
{
    std::unique_ptr<StartTouchMode> screen = tableScreen<StartTouchMode>(context, c_dripEdge, true);
    screen->setGuiJobStarted(true);
    JobBaseView *view = screen->jobView();
    view->delegate()->setHighlightRunningRow(true);
    view->tableView()->selectRow(1);
    QPointer<ProgressSideMenu> menu = view->progressSideMenu();
    auto page = std::make_unique<OnMachine>(std::move(screen), [menu] {
        if (!menu)
            return;
        menu->updateBackgaugeDistance(c_backgaugeTravel, c_backgaugeTravel);
        menu->updateBendingAngle(119.96);
        menu->updateUpperBeamClearance(12.0);
        menu->updateBendingBeamAdjustment(0.4, 0.6);
        menu->updateBendingStep(1, 0);
        menu->updateTeachInEnabled(true);
        menu->updateLightBarrierStatus(machine::MachineNodeBase::LB_ORANGE_GREEN);
    });
    return gallery::withNoticesAnswered(std::move(page));
}

// A profile the Easy screen saved, of this many bends; the StartTouch
// screen reads no more of it than their count before it loads it.
QSharedPointer<profile::ProfileDescriptor> easyProfile(const gallery::Context &context, int bends)
{
    QVector<QPointF> outline;
    QVector<int> steps;
    for (int point = 0; point < bends + 2; ++point)
        outline << QPointF(100.0 * point, point % 2 ? 50.0 : 0.0);
    for (int step = 1; step <= bends; ++step)
        steps << step;
    auto profile = testsupport::makeProfile(outline, steps);
    profile->setCreator(profile::ProfileDescriptor::EASY_MODE);
    profile->setName(gallery::sample(context, "Box 500"));
    return profile;
}

// The message the StartTouch screen shows when the operator opens a profile
// of the Easy screen with this many bends.
std::unique_ptr<QWidget> easyProfileOnStartTouch(const gallery::Context &context, int bends)
{
    StartTouchMode screen(tableContext());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    const QSharedPointer<profile::ProfileDescriptor> profile = easyProfile(context, bends);
    return gallery::pictureMessage([&screen, &profile] { screen.openProfile(profile); });
}

// The message a tap on the grey start button of the Easy screen brings: the
// gallery's machine has no tools chosen.
std::unique_ptr<QWidget> greyStartMessage(const gallery::Context &context)
{
    std::unique_ptr<EasyMode> screen = tableScreen<EasyMode>(context, c_box);
    PavrikToolButton *start = screen->startJobButton();
    return gallery::pictureMessage([start] {
        const QPoint centre = start->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, start->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, start->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(start, &press);
        QCoreApplication::sendEvent(start, &release);
    });
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("opscreens1_easy_profile"), [](const gallery::Context &context) {
                          return editing(tableScreen<EasyMode>(context, c_box), 2, PT::IDX_BACKGAUGE);
                      }});
    gallery::addPage({QStringLiteral("opscreens1_easy_running"), [](const gallery::Context &context) {
                          return running(tableScreen<EasyMode>(context, c_box), 2, c_box.at(2));
                      }});
    gallery::addPage({QStringLiteral("opscreens1_starttouch_profile"), [](const gallery::Context &context) {
                          return editing(tableScreen<StartTouchMode>(context, c_dripEdge), 1, PT::IDX_BENDING_ANGLE);
                      }});
    gallery::addPage({QStringLiteral("opscreens1_starttouch_running"), [](const gallery::Context &context) {
                          return running(tableScreen<StartTouchMode>(context, c_dripEdge), 1, c_dripEdge.at(1));
                      }});
    gallery::addPage({QStringLiteral("opscreens1_shear_profile"), [](const gallery::Context &context) {
                          return editing(tableScreen<ShearMode>(context, c_strips), 1, PT::IDX_REPETITIONS);
                      }});
    gallery::addPage({QStringLiteral("opscreens1_shear_running"), [](const gallery::Context &context) {
                          return running(tableScreen<ShearMode>(context, c_strips), 1, c_strips.at(1));
                      }});
    gallery::addPage({QStringLiteral("easy-side-menu"),
                      [](const gallery::Context &context) { return easySideMenu(context, false); }});
    gallery::addPage({QStringLiteral("easy-side-menu-digit-pad"),
                      [](const gallery::Context &context) { return easySideMenu(context, true); }});
    gallery::addPage({QStringLiteral("progress-side-menu"), &progressSideMenu});
    gallery::addPage({QStringLiteral("opscreens1_message_easyprofile"),
                      [](const gallery::Context &context) { return easyProfileOnStartTouch(context, c_box.size()); }});
    gallery::addPage({QStringLiteral("opscreens1_message_greystart"), &greyStartMessage});
    gallery::addPage({QStringLiteral("opscreens1_message_toomanysteps"), [](const gallery::Context &context) {
                          // More bends than the StartTouch table has rows.
                          return easyProfileOnStartTouch(context, Globals::NR_OF_PROCESSES_SC + 1);
                      }});
    gallery::addPage({QStringLiteral("opscreens1_message_jobtoolarge"), [](const gallery::Context &) {
                          process::ProcessModel model(tableContext());
                          // One block more than the controller's job memory holds.
                          const int blocks = Globals::NR_OF_JOB_VALUES / Globals::SIZE_OF_JOB + 1;
                          return gallery::pictureMessage(
                              [&model, blocks] { (void)JobStartCheck::accepted(model, blocks); });
                      }});
});

} // namespace
