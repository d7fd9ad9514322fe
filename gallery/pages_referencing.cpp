// Gallery pages of the referencing screen, each through the main window: the
// overview at its steps, the back-gauge and adjustment pages with live
// positions, the progress side menu's digit pad open beside an adjustment,
// and the clamping-beam tool change.

#include "gallery.h"
#include "samplemachine.h"

#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/referencingmode.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/referencingnode.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"

#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

constexpr int c_firstAnswersWait = 300;

// Gives the process-wide node back when the window that used the page's own
// node goes.
class NodeRestorer : public QObject
{
public:
    NodeRestorer(std::unique_ptr<machine::MachineNodeBase> previous, QObject *parent)
        : QObject(parent)
        , _previous(std::move(previous))
    {
    }
    ~NodeRestorer() override
    {
        if (_previous)
            machine::installControl(std::move(_previous));
    }

private:
    std::unique_ptr<machine::MachineNodeBase> _previous;
};

// The main window of a machine with every electric axis and a back gauge,
// whose controller reports the referencing state word (none: the query
// fails).
} // namespace

void gallery::installControlWhile(QObject &owner, std::unique_ptr<machine::MachineNodeBase> node)
{
    new NodeRestorer(machine::installControl(std::move(node)), &owner);
}

namespace {

std::unique_ptr<PavrikMainWindow> referencingWindow(std::optional<int> word = 0x07)
{
    auto node = std::make_unique<testsupport::ReferencingNode>();
    node->answer(word);
    std::unique_ptr<machine::MachineNodeBase> previous = machine::installControl(std::move(node));
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        settings.setControlType(0);
        settings.sync();
    }
    auto window = std::make_unique<PavrikMainWindow>();
    new NodeRestorer(std::move(previous), window.get());
    if (const QSharedPointer<ParameterProvider> provider = window->dataProviders().parameterProvider()) {
        for (const auto &value : {std::pair<double, double>{930, 0x7FF}, {551, 0}, {914, 0}}) {
            auto descriptor = QSharedPointer<ParameterDescriptor>::create();
            descriptor->setNr(value.first);
            descriptor->setValue(value.second, -100000.0, 100000.0);
            (void)provider->save(descriptor);
        }
    }
    return window;
}

ReferencingMode *referencing(PavrikMainWindow &window)
{
    return window.findChild<ReferencingMode *>();
}

// The overview as the controller's state word leaves it; no word is a failed
// query.
std::unique_ptr<QWidget> buildOverview(std::optional<int> word)
{
    auto window = referencingWindow(word);
    window->showReferencingMode();
    // The overview asks the controller every few milliseconds once it is on
    // screen: the picture waits for the first answers, however fast the
    // screen came up.
    window->show();
    QTest::qWait(c_firstAnswersWait);
    return window;
}

// An adjustment page as the operator sees it after the machine reported its
// positions.
std::unique_ptr<PavrikMainWindow> buildPage(ReferencingMode::Page page)
{
    auto window = referencingWindow();
    window->showReferencingMode();
    ReferencingMode *screen = referencing(*window);
    screen->changeState(page);
    std::vector<double> positions(machine::MachineNodeBase::NR_OF_POSITIONS, 0.0);
    positions[2] = 12.5;
    positions[3] = 12.7;
    positions[6] = 1.5;
    positions[7] = 1.4;
    positions[8] = 250.0;
    positions[9] = 250.3;
    positions[10] = 3.2;
    positions[11] = 3.1;
    machine::MachineNodeBase *node = &window->screenContext().machineNode();
    emit node->positionsChanged(positions);
    // The side menu's live values of the same machine: back gauge, beam at
    // rest, clamping beam open, no stamp running.
    emit node->backgaugeDistanceChanged(positions[8], positions[9]);
    emit node->bendingAngleChanged(0.0);
    emit node->upperBeamClearanceChanged(42.0);
    emit node->bendingBeamAdjustChanged(positions[6], positions[7]);
    emit node->stampIndexChanged(0);
    return window;
}

// The clamping-beam adjustment with the progress side menu's digit pad
// open, as after a tap on a position to set.
std::unique_ptr<QWidget> buildPadOpen(const gallery::Context &)
{
    std::unique_ptr<PavrikMainWindow> window = buildPage(ReferencingMode::ClampingBeam);
    if (auto *menu = referencing(*window)->findChild<ProgressSideMenu *>())
        QTimer::singleShot(0, menu, [menu] { menu->expandDigitPad(); });
    return window;
}

// The operator changes the built-in KOR set's clamping-beam tool for a 10 mm
// higher one of the store, with the adjustment axes at 12.5 and 12.7 mm: the
// heights differ, so the positioning step shows with its new targets.
std::unique_ptr<QWidget> buildToolChange(const gallery::Context &)
{
    auto window = referencingWindow();
    if (auto *node = dynamic_cast<testsupport::ReferencingNode *>(&window->screenContext().machineNode())) {
        node->positions[2] = 12.5;
        node->positions[3] = 12.7;
    }
    const DataProviders &providers = window->dataProviders();
    for (const double referencePoint : {401.0, 402.0}) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(referencePoint);
        descriptor->setValue(0, -100000.0, 100000.0);
        (void)providers.parameterProvider()->save(descriptor);
    }
    const QSharedPointer<IToolPersistentStorage> tools = providers.toolProvider();
    referencing(*window)->setCbToolChange(2, true, tools->getTool(testsupport::builtInKorClampBeamTool()),
                                          tools->getTool(QStringLiteral("OWZ-S-40-170-R1")));
    window->showReferencingMode();
    return window;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("referencing_step2"),
                      [](const gallery::Context &) { return buildOverview(0x00); }});
    gallery::addPage({QStringLiteral("referencing_step5"),
                      [](const gallery::Context &) { return buildOverview(0x20); }});
    gallery::addPage({QStringLiteral("referencing_step7"),
                      [](const gallery::Context &) { return buildOverview(0x07); }});
    gallery::addPage({QStringLiteral("referencing_error"),
                      [](const gallery::Context &) { return buildOverview(std::nullopt); }});
    gallery::addPage({QStringLiteral("referencing_backgauge"),
                      [](const gallery::Context &) { return buildPage(ReferencingMode::Backgauge); }});
    gallery::addPage({QStringLiteral("referencing_clampingbeam"),
                      [](const gallery::Context &) { return buildPage(ReferencingMode::ClampingBeam); }});
    gallery::addPage({QStringLiteral("referencing_bendingbeam"),
                      [](const gallery::Context &) { return buildPage(ReferencingMode::BendingBeam); }});
    gallery::addPage({QStringLiteral("referencing_pivot"),
                      [](const gallery::Context &) { return buildPage(ReferencingMode::Pivot); }});
    gallery::addPage({QStringLiteral("referencing_toolchange"), &buildToolChange});
    gallery::addPage({QStringLiteral("progress-side-menu-digit-pad"), &buildPadOpen});
});

} // namespace
