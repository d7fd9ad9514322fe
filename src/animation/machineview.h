#pragma once

#include "animation/graphicview.h"
#include "core/backgauge.h"
#include "material/material.h"
#include "profile/dataproviders.h"
#include "profile/profileenums.h"

#include <QColor>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPainterPath>
#include <QPair>
#include <QPolygonF>
#include <QSharedPointer>
#include <QVector>

#include <functional>
#include <limits>
#include <memory>

class BendingStep;
namespace profile {
class ProfilePolygon;
}
class Pipeline;
class ProgressState;
class QLabel;
class QLoggingCategory;
class QToolButton;
class QVariantAnimation;
class QVBoxLayout;

// The category of the 2D machine view; the sequence editor logs its job
// steps through it too.
const QLoggingCategory &machine_animation();

namespace animation {

class AnimationProfileItem;
class MachineItem;

// A transparent pixmap of the size.
QPixmap createEmptyPixmap(const QSize &size);

// The cross-section of the folding machine at one bending step of the
// sequence editor's profile: beams and tools from the tool store, the
// back-gauge finger and the profile in its position for the step. It
// follows the shared progress state and the Pipeline's recalculations, shows
// the machine's live positions while a job runs, blinks the indicators whose
// value is new for the step, zooms the small view onto the back gauge, and
// turns drags of finger and clamping beam and the profile item's buttons into
// corrections through the Pipeline, with an undo stack of them.
class MachineView : public graphics::GraphicView
{
    Q_OBJECT

public:
    enum UndoType { SEGMENT_ANGLE = 0, LINE_LENGTH = 1, BACKGAUGE_CORRECTION = 2, UPPER_BEAM_CLEARANCE = 3 };

    struct UndoStep
    {
        UndoType type = SEGMENT_ANGLE;
        int pieceIndex = 0;
        int stepIndex = 0;
        int index = -1;
        double value = 0.0;

        bool operator!=(const UndoStep &other) const;
    };

    // Correction and clearance together stay at most this high.
    static constexpr double c_maximumClearance = 500.0;

    MachineView(const DataProviders &dataProviders, const std::shared_ptr<Pipeline> &pipeline,
                const QSharedPointer<ProgressState> &progressState, QWidget *parent = nullptr);
    ~MachineView() override;

    void updateMachineParts();
    void setBgLimitValues(double lower, double upper);
    void updateJobRunning(bool running);

    // The arithmetic of the corrections, kept apart so that it can be
    // checked with worked numbers.
    // The back-gauge correction for a finger dragged to x.
    static double backgaugeCorrectionFor(double x, double endDistance, double retreat);
    // A dragged clearance, reduced so that correction + clearance <= 500.
    static double clearanceWithinLimit(double correction, double clearance);
    // The back-gauge distance at the two ends of a part of the given length
    // from the two spindle positions, on a machine of length L whose spindles
    // stand a from its left and b from its right end. False (pair untouched)
    // when the spindles leave no room between them.
    static bool backgaugeAtPartEnds(Backgauge &spindles, double machineLength, double a, double b,
                                    double partLength, SideStop sideStop);

    // For the sequence editor and the tests.
    MachineItem *machineItem() const { return _machineItem; }
    AnimationProfileItem *profileItem() const { return _profileItem; }
    QToolButton *upperBeamButton() const { return _upperBeamButton; }
    QVector<UndoStep> undoSteps() const { return _undoSteps; }
    int stepIndex() const { return _stepIndex; }
    int pieceIndex() const { return _pieceIndex; }
    bool isBlinking() const;
    double viewScale() const { return _viewScale; }
    bool isJobRunning() const { return _jobRunning; }
    QLabel *instructionLabel() const { return _instructionLabel; }
    QLabel *coatingLabel() const { return _coatingLabel; }
    QLabel *sideStopLabel() const { return _sideStopLabel; }

public slots:
    void goToStep(int stepIdx, int pieceIndex = 0);
    void updateBackgaugeDistance(double left, double right);
    void updateBendingAngle(double angle);
    void updateUpperBeamClearance(double clearance, bool rotateProfile);
    void updateUpperBeamClearancePreview(int bendnr);
    void updateBackgaugeShiftAtProfile(int bendnr);
    void undoLastAction();
    void updateIndicators();
    void setBigGraphicView(bool big) override;

signals:
    void undoStepsAvailableChanged(bool enabled);
    void setBendButtonsEnabled(bool enabled);

protected:
    QRectF sceneItemsBoundingRect() const override;
    void fitProfileInViewHook() override;
    void forceFitProfileInViewHook() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private slots:
    void updateMaterialThickness(QSharedPointer<Material> material);
    void resetProfileItems();
    void addUndoStepBackgauge();
    void addUndoStepUpperBeam();
    void updateBackgaugeCorrection(double value);
    void updateUpperBeamLiftUp(double value);
    void upperBeamPositionToggled(bool checked);

private:
    void connectSignals();
    void disconnectSignals();
    void updateBend(int index);
    void updateVisibleItems();
    void updateProfileItem();
    void updateMachineItem();
    void resetScene();
    void calculateMaxBoundingRect();
    double clampingValue(const BendingStep &step) const;
    QPair<QPainterPath, QPainterPath> toPainterPath(const QString &beam, const QString &tool) const;
    void positionProfileOnLbTool(const QPolygonF &polygon);
    Backgauge calculateProfileBackgaugeFromSpindle(const Backgauge &spindles) const;
    void setUpIndicators(QVBoxLayout *layout);
    void updateInstruction();
    void updateCoating();
    void updateSideStop();
    void zoomFitMachineInView(double distance);
    void scaleSmallView(double distance);
    double fitMachineInView(double distance, bool animated);
    void scaleAnimationStep(double target);
    void setSegmentAngle(int piece, int stepIdx, int pointIndex, double angle, bool isUndo);
    void setLineLength(int piece, int stepIdx, int lineIndex, double length, bool isUndo);
    // The drawn outline of a step and an index of the profile item (a point
    // for ends 1, a line for ends 2) in the outline's own order; false when
    // there is no such step or index.
    bool shownOutline(int piece, int stepIdx, int index, int ends, bool isUndo, profile::ProfilePolygon &shown,
                      int &mapped) const;
    // Applies an edit to both outlines of the whole profile and hands them
    // to the Pipeline.
    void editWholeProfile(const std::function<void(profile::ProfilePolygon &)> &edit);
    void addUndo(UndoType type, double value, int index);
    void clearUndo();
    void updateUndo();
    // The shown step (clamped into the piece's list) and its number of steps.
    BendingStep shownStep() const;
    int stepsOfPiece() const;
    double parameterValue(double number) const;
    double materialThickness() const;
    void updateBacksideOffer();
    void repaintRegion();
    // Repaints a one-pixel column down the viewport's edge, beside the
    // view's buttons and indicators (see the definition).
    void repaintEdgeColumn();
    void setIndicator(QLabel *label, int icon, const QColor &color);

    DataProviders _dataProviders;
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progressState;
    MachineItem *_machineItem = nullptr;
    AnimationProfileItem *_profileItem = nullptr;
    QLabel *_instructionLabel = nullptr;
    QLabel *_coatingLabel = nullptr;
    QLabel *_sideStopLabel = nullptr;
    QToolButton *_upperBeamButton = nullptr;
    int _stepIndex = 0;
    int _pieceIndex = 0;
    QRectF _maxBoundingRect;
    // The piece _maxBoundingRect was made for; c_noPiece when it must be
    // made again.
    static constexpr int c_noPiece = std::numeric_limits<int>::min();
    int _maxBoundingRectPiece = c_noPiece;
    double _materialThickness = 0.0;
    double _lowerToolTop = 0.0;
    bool _jobRunning = false;
    bool _zoomedOnce = false;
    QElapsedTimer _zoomTimer;
    double _zoomTarget = -1.0;
    double _viewScale = 1.0;
    bool _scaleAnimating = false;
    QVector<UndoStep> _undoSteps;
    double _lastLiftUp = 0.0;
    int _previousSideStop = 3;
    int _previousCoating = 0;
    QVariantAnimation *_blinkAnimation = nullptr;
    QColor _sideStopColor;
    QColor _instructionColor;
    QColor _coatingColor;
    QVector<QMetaObject::Connection> _connections;
};

} // namespace animation
