#pragma once

#include "machine/machinenodebase.h"
#include "screens/screen.h"
#include "screens/screencontext.h"

#include <memory>
#include <optional>
#include <utility>

class MachinePositionsLabel;
class QVBoxLayout;

/**
 * The frame of the screens that move the machine's axes, hand and
 * referencing: the title bar with its Home button and the axes' positions as
 * the machine node reports them, the screen's own controls between them.
 *
 * The frame and the controls are made at the first show. Until then the
 * screen keeps what the machine node last reported and hands it to them
 * when they are made; the status header is made with the screen, as it
 * collects the controller's messages and the job meanwhile.
 */
class AxesScreen : public Screen
{
    Q_OBJECT

public:
    // The status header shows its details line or not.
    AxesScreen(ScreenId id, ScreenContext &context, bool headerDetails, QWidget *parent = nullptr);
    ~AxesScreen() override;

signals:
    void homeModeRequested();

public slots:
    void updateBackgaugeDistance(double distance);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance);

protected:
    // What the machine node last reported of the live values; empty before
    // its first report.
    struct Reports
    {
        std::optional<std::pair<double, double>> backgauge;
        std::optional<double> bendingAngle;
        std::optional<double> upperBeamClearance;
        std::optional<std::pair<double, double>> bendingBeamAdjustment;
        std::optional<int> stampIndex;
        std::optional<machine::MachineNodeBase::LIGHT_BARRIER> lightBarrier;
    };

    // Makes the frame; a screen's own content calls it first.
    void createContent() override;
    // Where a screen puts its own controls, above the positions.
    QVBoxLayout *contentLayout() const { return _content; }
    // The status header for the content's layout, made now and given what
    // the nodes reported since the screen was made; once.
    Status *makeStatusHeader();
    const Reports &reports() const { return _reports; }

    // The side menu (a ProgressSideMenu, an area above this one) shows the
    // node's live values from now on, beginning with those it reported
    // before the menu was made.
    template<typename SideMenu>
    void followLiveValues(SideMenu *menu)
    {
        machine::MachineNodeBase *node = &context().machineNode();
        using Node = machine::MachineNodeBase;
        connect(node, &Node::backgaugeDistanceChanged, menu, &SideMenu::updateBackgaugeDistance);
        connect(node, &Node::bendingAngleChanged, menu, &SideMenu::updateBendingAngle);
        connect(node, &Node::upperBeamClearanceChanged, menu, &SideMenu::updateUpperBeamClearance);
        connect(node, &Node::bendingBeamAdjustChanged, menu, &SideMenu::updateBendingBeamAdjustment);
        connect(node, &Node::stampIndexChanged, menu, [menu](int index) { menu->updateBendingStep(0, index); });
        connect(node, &Node::lightBarrierStatus, menu, &SideMenu::updateLightBarrierStatus);
        if (_reports.backgauge)
            menu->updateBackgaugeDistance(_reports.backgauge->first, _reports.backgauge->second);
        if (_reports.bendingAngle)
            menu->updateBendingAngle(*_reports.bendingAngle);
        if (_reports.upperBeamClearance)
            menu->updateUpperBeamClearance(*_reports.upperBeamClearance);
        if (_reports.bendingBeamAdjustment)
            menu->updateBendingBeamAdjustment(_reports.bendingBeamAdjustment->first,
                                              _reports.bendingBeamAdjustment->second);
        if (_reports.stampIndex)
            menu->updateBendingStep(0, *_reports.stampIndex);
        if (_reports.lightBarrier)
            menu->updateLightBarrierStatus(*_reports.lightBarrier);
    }

private:
    const bool _headerDetails;
    Reports _reports;
    // What the positions line shows, kept for the line made later.
    double _backgaugeDistance = 0.0;
    double _bendingAngle = 0.0;
    double _upperBeamClearance = 0.0;
    QVBoxLayout *_content = nullptr;
    MachinePositionsLabel *_positions = nullptr;
};
