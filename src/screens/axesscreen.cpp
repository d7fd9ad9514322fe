/*
 * Keeps the machine's live values from construction on and shows them once the frame exists. Each
 * node signal is stored in _reports, from which followLiveValues() later fills a side menu; three
 * of them also go through the update slots to the positions line. createContent() builds that line
 * and gives it the stored values. A derived screen has to call it before using contentLayout(),
 * which is null until then.
 */
#include "screens/axesscreen.h"

#include "core/settingsservice.h"
#include "screens/status.h"
#include "widgets/machinepositionslabel.h"
#include "widgets/screentitlebar.h"

#include <QVBoxLayout>

AxesScreen::AxesScreen(ScreenId id, ScreenContext &context, bool headerDetails, QWidget *parent)
    : Screen(id, context, parent)
    , _headerDetails(headerDetails)
{
    // The header comes with the content; until then the nodes' reports are
    // kept for it.
    keepStatusReports();
    // Both Home buttons, the title bar's and one a derived screen adds, can emit this one signal
    // to reach the home screen.
    requestsScreen(&AxesScreen::homeModeRequested, ScreenId::Home);

    // The back gauge is shown by its first (left) value.
    machine::MachineNodeBase *node = &context.machineNode();
    using Node = machine::MachineNodeBase;
    connect(node, &Node::backgaugeDistanceChanged, this, [this](double left, double right) {
        _reports.backgauge = std::make_pair(left, right);
        updateBackgaugeDistance(left);
    });
    connect(node, &Node::bendingAngleChanged, this, [this](double angle) {
        _reports.bendingAngle = angle;
        updateBendingAngle(angle);
    });
    connect(node, &Node::upperBeamClearanceChanged, this, [this](double clearance) {
        _reports.upperBeamClearance = clearance;
        updateUpperBeamClearance(clearance);
    });
    // This value and the two below have no place in the positions line, so they are just kept for
    // followLiveValues().
    connect(node, &Node::bendingBeamAdjustChanged, this,
            [this](double left, double right) { _reports.bendingBeamAdjustment = std::make_pair(left, right); });
    connect(node, &Node::stampIndexChanged, this, [this](int index) { _reports.stampIndex = index; });
    connect(node, &Node::lightBarrierStatus, this,
            [this](Node::LIGHT_BARRIER status) { _reports.lightBarrier = status; });
}

AxesScreen::~AxesScreen() = default;

void AxesScreen::createContent()
{
    _content = new QVBoxLayout;
    _positions = new MachinePositionsLabel(this);
    _positions->setObjectName(QStringLiteral("LB_Positions"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar());
    layout->addLayout(_content);
    layout->addWidget(_positions, 1, Qt::AlignCenter);
    connect(titleBar(), &ScreenTitleBar::homeRequested, this, &AxesScreen::homeModeRequested);
    _positions->setUnitSystem(context().unitSystem());
    // The label is the connection's context object, so the connection ends when the label is
    // deleted.
    connect(&context().settings(), &SettingsService::unitSystemChanged, _positions,
            [this]() { _positions->setUnitSystem(context().unitSystem()); });
    // Catches up on reports that came before the label was made; a value not yet reported shows as
    // 0.0.
    _positions->updateBackgaugeDistance(_backgaugeDistance);
    _positions->updateBendingAngle(_bendingAngle);
    _positions->updateUpperBeamClearance(_upperBeamClearance);
}

Status *AxesScreen::makeStatusHeader()
{
    return createStatusHeader(false, _headerDetails);
}

// Stores the distance even without a label, so that createContent() can show it later; the two
// slots below work the same way.
void AxesScreen::updateBackgaugeDistance(double distance)
{
    _backgaugeDistance = distance;
    if (_positions)
        _positions->updateBackgaugeDistance(distance);
}

void AxesScreen::updateBendingAngle(double angle)
{
    _bendingAngle = angle;
    if (_positions)
        _positions->updateBendingAngle(angle);
}

void AxesScreen::updateUpperBeamClearance(double clearance)
{
    _upperBeamClearance = clearance;
    if (_positions)
        _positions->updateUpperBeamClearance(clearance);
}
