#include "screens/axesscreen.h"

#include "machine/machinenodebase.h"
#include "screens/screencontext.h"
#include "widgets/machinepositionslabel.h"
#include "widgets/screentitlebar.h"

#include <QVBoxLayout>

AxesScreen::AxesScreen(ScreenId id, ScreenContext &context, QWidget *parent)
    : Screen(id, context, parent)
    , _content(new QVBoxLayout)
    , _positions(new MachinePositionsLabel(this))
{
    _positions->setObjectName(QStringLiteral("LB_Positions"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar());
    layout->addLayout(_content);
    layout->addWidget(_positions, 1, Qt::AlignCenter);
    connect(titleBar(), &ScreenTitleBar::homeRequested, this, &AxesScreen::homeModeRequested);
    requestsScreen(&AxesScreen::homeModeRequested, ScreenId::Home);
    connect(&context, &ScreenContext::unitSystemChanged, _positions, &MachinePositionsLabel::showPositions);

    // The back gauge is shown by its first (left) value.
    if (machine::MachineNodeBase *node = context.machineNode()) {
        connect(node, &machine::MachineNodeBase::backgaugeDistanceChanged, this,
                [this](double left, double) { updateBackgaugeDistance(left); });
        connect(node, &machine::MachineNodeBase::bendingAngleChanged, this, &AxesScreen::updateBendingAngle);
        connect(node, &machine::MachineNodeBase::upperBeamClearanceChanged, this, &AxesScreen::updateUpperBeamClearance);
    }
}

AxesScreen::~AxesScreen() = default;

void AxesScreen::updateBackgaugeDistance(double distance)
{
    _positions->updateBackgaugeDistance(distance);
}

void AxesScreen::updateBendingAngle(double angle)
{
    _positions->updateBendingAngle(angle);
}

void AxesScreen::updateUpperBeamClearance(double clearance)
{
    _positions->updateUpperBeamClearance(clearance);
}
