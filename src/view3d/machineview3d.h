#pragma once

#include "profile/dataproviders.h"
#include "view3d/view3d.h"

#include <Qt3DCore/QTransform>

#include <QPointer>
#include <QSharedPointer>

#include <memory>

class Pipeline;
class Profile3D;
class ProgressState;

/**
 * The machine at the current step: the sheet in the state before the step's
 * bend (after the last bend: the finished part) on the bending line, with
 * the table, the upper beam, the bending beam and the back gauge as plain
 * blocks. While a job runs the machine's live positions move the blocks.
 * Steps and live values are taken only while the view is visible.
 */
class MachineView3D : public View3D
{
    Q_OBJECT

public:
    MachineView3D(const DataProviders &dataProviders, std::shared_ptr<Pipeline> pipeline,
                  const QSharedPointer<ProgressState> &progressState, QWidget *parent = nullptr);
    ~MachineView3D() override;

    int stepIndex() const { return _stepIndex; }
    int pieceIndex() const { return _pieceIndex; }
    double machineLength() const { return _machineLength; }
    Profile3D *sheet() const;
    Qt3DCore::QEntity *machineEntity() const;
    // Where the upper beam stands above the table; 0 without a machine.
    double upperBeamClearance() const;

public slots:
    void resetCamera() override;
    // Forgets the machine, so that the next display builds it anew.
    void clearMachineAssets();
    void goToStep(int stepIndex, int pieceIndex);
    void updateBackgaugeDistance(double left, double right);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance, bool isClosingHem);

protected:
    void createItems() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectSignals();
    void disconnectSignals();
    void resetProfileItem();
    void resetMachineItem();
    void createMachine();
    void moveBackgauge(double left, double right);
    void moveUpperBeam(double clearance);
    void rotateBendingBeam(double angle);
    double materialThickness() const;

    DataProviders _dataProviders;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progressState;
    QPointer<Profile3D> _sheet;
    QPointer<Qt3DCore::QEntity> _machine;
    Qt3DCore::QTransform *_upperBeam = nullptr;
    Qt3DCore::QTransform *_bendingBeam = nullptr;
    Qt3DCore::QTransform *_backgaugeLeft = nullptr;
    Qt3DCore::QTransform *_backgaugeRight = nullptr;
    double _machineLength = 3000.0;
    int _stepIndex = 0;
    int _pieceIndex = -1;
};
