#pragma once

#include "editors/jobprogress.h"
#include "profile/dataproviders.h"
#include "profile/profileenums.h"

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class BendingStep;
class GraphicsViewContainer;
class MachineView3D;
class Material;
class Pipeline;
class ProfileSheetView;
class ProfileState;
class ProfileView3D;
class ProgressSideMenu;
class ProgressState;
class QGraphicsScene;
class ScreenContext;
class QStackedWidget;
class SheetPositionDialog;
class TiledView;

namespace animation {
class MachineView;
class SequenceProfileItem;
class SequenceView;
} // namespace animation

namespace bend {
class BendTableView;
}

namespace job {
class JobProcess;
}

namespace navigation {
class SequenceSideMenu;
}

/**
 * The sequencing and production tab of the Graphic screen. The operator fixes
 * the bend order by tapping bends, adjusts each bend in the side menu or the
 * bend table, steps through the steps and pieces, and runs the sequenced
 * profile on the machine as a job of its own job process. Everything shown is
 * a view of the screen's Pipeline; every edit is a Pipeline operation.
 *
 * Step numbers and step indexes differ: a stamped bend occupies several
 * consecutive indexes with one step number, and the controller's task index
 * is the step number minus 1. A continuous profile always works on piece 1.
 */
class GraphicSequence : public QWidget
{
    Q_OBJECT

public:
    static constexpr int allPieces = -1;
    static constexpr int c_sideMenuWidth = 372;

    // The tab runs its jobs on the context's machine node, with the material
    // of the context's job node.
    GraphicSequence(ScreenContext &context, std::shared_ptr<Pipeline> pipeline, QGraphicsScene *scene,
                    QWidget *parent = nullptr);
    ~GraphicSequence() override;

    void updateLimits();
    void setProgressVisible(bool visible);
    void setSequenceView();
    animation::SequenceProfileItem *profileItem() const;

    // Read by the tests, the gallery and the bench.
    int currentStepIndex() const { return _currentStepIndex; }
    int currentStepNumber() const { return _currentStepNumber; }
    int currentStampIndex() const { return _currentStampIndex; }
    bool isJobRunning() const { return _jobRunning; }
    const QSharedPointer<ProfileState> &profileState() const { return _profileState; }
    const QSharedPointer<ProgressState> &progressState() const { return _progressState; }
    GraphicsViewContainer *viewContainer() const { return _viewContainer; }
    TiledView *tiledView() const { return _tiledView; }
    ProfileSheetView *sheetView() const { return _sheetView; }
    ProfileView3D *profileView3D() const { return _profileView3D; }
    MachineView3D *machineView3D() const { return _machineView3D; }
    bend::BendTableView *bendTable() const { return _bendTable; }
    navigation::SequenceSideMenu *sequenceSideMenu() const { return _sequenceSideMenu; }
    ProgressSideMenu *progressSideMenu() const { return _progressSideMenu; }
    QStackedWidget *sideMenuStack() const { return _sideMenuStack; }
    SheetPositionDialog *sheetPositionDialog() const { return _sheetPositionDialog; }
    job::JobProcess *jobProcess() const { return _jobProcess; }

public slots:
    void resetProfile();
    void goToFirstPiece();
    void goToPreviousPiece();
    void goToNextPiece();
    void goToFirstStep();
    void goToPreviousStep();
    void goToNextStep();
    void goToStep(int stepIndex);
    bool startJob();
    void pauseJob();
    void stopJob();
    void updateMachineParts();
    void updateSaveButtons(bool save, bool saveAs);
    void unsequenceAll();
    void unsequenceLastStep();
    void undoLastAction();
    void syncBendViews(int stepNr);
    void updateMaterialThickness();
    void onBendingStepUpdated(int taskIndex);
    void onBendStepFinished(int taskIndex, int stampIndex);
    void onStampIndexChanged(int stampCount);
    void onJobFinished();
    void updateBendingBeamAngleCorrection(int stepNr, double value);
    void updateHemGap(int stepNr, double value, bool keepHemWhenZero);
    void updateUpperBeamCorrection(int stepNr, double value);
    void updateBackgaugeCorrection(int stepNr, double value);
    void updateUpperBeam(int stepNr, double value);
    void changePlane();
    void changeDirection();
    void changeStampMode(bool automatic);
    void changePowerMode(bool powerMode);
    void changeBackgaugeUnderTable(bool on);
    void changeSideStop();
    void changeCoating();
    bool checkSideStopForCurrentStep();
    void checkPrecut();

signals:
    void profileModified();
    void progressChanged(const JobProgress &progress);
    void saveProfileRequested();
    void saveProfileAsRequested();
    void instructionUpdated(Instruction instruction);
    void coatingUpdated(Coating coating);
    void defaultStatusUpdated();
    void cutLengthChanged(double cutLength);
    void coatingChangeRequested(Coating coating);
    void emergencyStopExecuted();
    void precutEditingRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void connectViews();
    void onSequenceChanged();
    void onProgressStateChanged(int stepIndex, int pieceIndex);
    void updateBendButtons();
    int nextStepIndex(int stepIndex) const;
    int previousStepIndex(int stepIndex) const;
    // The piece the steps are read from: 1 for a continuous profile.
    int workingPiece() const;
    double parameter(double number) const;
    double materialThickness() const;
    void stepTo(int stepIndex);
    void pieceTo(const std::function<void(bool running)> &move);

    bool auxStartJob();
    bool executeStep(int stepIndex);
    void connectJobProcess();
    void disconnectJobProcess();
    void updateJobRunning(bool running);
    void updateProgress();
    void updateSheetPositionDialog();
    [[nodiscard]] bool jobDataAccepted(const QVector<BendingStep> &steps);
    void refuseStart(const QString &message);

    ScreenContext &_context;
    DataProviders _dataProviders;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _profileState;
    QSharedPointer<ProgressState> _progressState;
    TiledView *_tiledView = nullptr;
    GraphicsViewContainer *_viewContainer = nullptr;
    animation::SequenceView *_sequenceView = nullptr;
    animation::MachineView *_machineView = nullptr;
    ProfileSheetView *_sheetView = nullptr;
    SheetPositionDialog *_sheetPositionDialog = nullptr;
    ProfileView3D *_profileView3D = nullptr;
    MachineView3D *_machineView3D = nullptr;
    bend::BendTableView *_bendTable = nullptr;
    QStackedWidget *_sideMenuStack = nullptr;
    navigation::SequenceSideMenu *_sequenceSideMenu = nullptr;
    ProgressSideMenu *_progressSideMenu = nullptr;
    int _currentStepNumber = -1;
    int _currentStepIndex = -1;
    int _currentStampIndex = 0;
    job::JobProcess *_jobProcess = nullptr;
    bool _jobRunning = false;
    bool _restartAtFirstStep = false;
    QVector<QMetaObject::Connection> _jobConnections;
};
