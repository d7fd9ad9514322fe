#pragma once

#include "profile/dataproviders.h"
#include "view3d/view3d.h"

#include <QPointer>
#include <QSharedPointer>

#include <memory>

class MachineEntity;
class Pipeline;
class ProgressState;
class SequenceProfileEntity;

/**
 * The machine at the current step: the sheet in the state before the step's
 * bend (after the last bend: the finished part) on the bending line, in the
 * machine with its beams, tools, table and back gauge set to the step's
 * values. While a job runs the machine's live positions move beams, back
 * gauge and the sheet's bending part. Steps and live values are taken only
 * while the view is visible; the shown piece's steps are used throughout.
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
    SequenceProfileEntity *sheet() const;
    MachineEntity *machineEntity() const;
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
    void rotateBendingPart(double angle);
    double materialThickness() const;
    // The piece whose steps are shown; the whole profile counts as piece 0.
    int stepPiece() const;

    DataProviders _dataProviders;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progressState;
    QPointer<SequenceProfileEntity> _sheet;
    QPointer<MachineEntity> _machine;
    double _machineLength = 0.0;
    int _stepIndex = 0;
    int _pieceIndex = -1;
    // The last live angle the sheet followed, and whether it was set to the
    // step's end angle while the beam returned; both reset with the sheet.
    double _lastBendingAngle = -1.0;
    bool _bendEndReached = false;
};
