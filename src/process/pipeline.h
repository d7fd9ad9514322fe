#pragma once

#include "material/material.h"
#include "process/bendingstep.h"
#include "process/profilepiece.h"
#include "profile/profileenums.h"

#include <QObject>
#include <QPolygonF>
#include <QSharedPointer>
#include <QString>
#include <QUuid>
#include <QVector>

#include <memory>

class DataProviders;
class QDebug;

namespace profile {
class ProfileDescriptor;
class ProfilePolygon;
}

// The bending-sequence calculator of one profile screen: takes a profile,
// builds the point sets, developed outlines and one step per bend for every
// piece, and recalculates every machine value of every step after each
// change. A facade over Impl, which holds all state; readers only read steps
// and outlines and react to the signals. GUI thread only.
//
// The Pipeline works on its own copy of a loaded profile, so unsaved edits
// never reach the copy the profile provider hands to other screens; saving
// writes the copy back.
class Pipeline : public QObject
{
    Q_OBJECT

public:
    explicit Pipeline(QObject *parent = nullptr);
    explicit Pipeline(const DataProviders &dataProviders, QObject *parent = nullptr);
    ~Pipeline() override;

    QSharedPointer<profile::ProfileDescriptor> profile() const;
    QSharedPointer<profile::ProfileDescriptor> loadProfile(const QUuid &id);
    void setProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    void clearProfile();
    [[nodiscard]] QUuid saveProfile(const QString &name, const QUuid &folderId, const QString &info);
    [[nodiscard]] QUuid saveProfileAs(const QString &name, const QUuid &folderId, const QString &info);

    // Why the last calculation stopped (missing or contradictory machine
    // parameters, a profile with invalid hem points, a position that is not
    // finite); empty after a complete run. A stopped run keeps the last good
    // result in the step lists.
    QString calculationStatus() const;
    // Why the last taken profile was given up (its hem points failed the
    // plausibility checks); empty when the profile was taken as it is.
    QString profileStatus() const;

    QSharedPointer<Material> material() const;
    double precut() const;
    bool precutFixed() const;
    bool precutFixedFromProfile() const;
    PrecutAlignment precutAlignment() const;
    double length(int piece = 0) const;
    ProfileType profileType() const;
    bool tapered() const;
    bool pluggable() const;
    bool continuous() const;
    double overlap() const;
    double pieces() const;
    int fullPieces() const;
    double totalLength() const;
    double plugSpacing() const;
    PlugSide plugSide() const;
    PlugFlow plugFlow() const;
    PrecutType precutType() const;
    PartialPiecePosition partialPiecePosition() const;
    bool plugViewUpsideDown() const;
    double materialCorrection() const;
    double profileCorrection() const;

    void setProfileModified();

    // Sequencing.
    // Each edit reports whether it was made; a refused one changes nothing
    // and signals nothing.
    bool sequencePoint(int pointIndex);
    bool isSequenced() const;
    bool isSequenced(int pointIndex, bool any) const;
    bool sequenceByPointOrder();
    bool unsequenceLastStep();
    bool unsequenceAll();
    // Piece -1 turns the step over in every piece.
    bool changePlane(int stepIndex, int piece = -1);
    bool changeDirection(int stepIndex);
    // Mirrors the sequence after the draw editor reversed its drawing of
    // pointCount points; no calculation runs.
    bool switchStartAndEnd(int pointCount);

    // Settings and corrections.
    // Setters report a real change and signal only then, except where noted.
    bool setMaterial(const QSharedPointer<Material> &material);
    bool setPrecut(double precut);
    bool setPrecutFixed(bool fixed);
    bool setPrecutFixedFromProfile(bool fixed);
    bool setPrecutAlignment(PrecutAlignment alignment);
    bool setPrecutType(PrecutType type);
    // A negative piece sets the profile length and every piece's length.
    // The setters up to setPlugViewUpsideDown do not recalculate beyond the
    // precut: callers follow with new profile points.
    bool setLength(double length, int piece);
    bool setProfileType(ProfileType type);
    bool setOverlap(double overlap);
    bool setPieces(double pieces);
    bool setTotalLength(double totalLength);
    bool setPlugSpacing(double plugSpacing);
    bool setPlugSide(PlugSide side);
    bool setPlugFlow(PlugFlow flow);
    bool setPartialPiecePosition(PartialPiecePosition position);
    bool setPlugViewUpsideDown(bool upsideDown);
    void setAutomaticUp(double value);
    void setHemGapUp(double value);
    void setRetreat(double value);
    void setMaterialCorrection(double correction);
    void setProfileCorrection(double correction);
    void setMaximumAngle(double angle);
    // Always recalculate; the first two always signal profileUpdated.
    void setBackgaugeHeight(double height);
    void setClearanceAdditional(double clearance);
    void setClearanceHemAdditional(double clearance);
    // By list index, in every piece.
    void setStamping(int stepIndex, Stamping stamping);
    void setPowerMode(int stepIndex, PowerMode mode);
    void setBackgaugeUnderTable(int stepIndex, BackgaugeUnderTable value);
    void removeLastBendPoint(const profile::ProfilePolygon &drawn);
    // By step number; piece -1 means every piece. A step that does not
    // exist yet is created (manual profiles grow that way), except for
    // confirmTeachIn and setPreferredSideStop.
    void confirmTeachIn(int stepNr, double angle);
    bool setPreferredSideStop(int stepNr, int piece, SideStop sideStop);
    void updateBackgaugeCorrection(int stepNr, double value, int piece = -1);
    void updateUpperBeam(int stepNr, double value, int piece = -1);
    void updateBendingBeamAngleCorrection(int stepNr, double value, int piece = -1);
    void updateBendingBeamDropCorrection(int stepNr, double value, int piece = -1);
    void updateUpperBeamCorrection(int stepNr, double value, int piece = -1);
    void updateHemGap(int stepNr, double gap, bool forceClosingHem, int piece = -1);
    void updateRetreat(int stepNr, double value, int piece = -1);
    void updateInstruction(int stepNr, Instruction instruction);
    void updateTeachIn(int stepNr, bool teachIn);
    void updatePowerMode(int stepNr, PowerMode mode);
    void updateStamping(int stepNr, Stamping stamping);
    void updateBackgaugeUnderTable(int stepNr, BackgaugeUnderTable value);

public slots:
    void setCoating(Coating coating);

public:

    // Pieces and point updates.
    QVector<ProfilePiece> calculatePieces(const profile::ProfilePolygon &mainPointSet,
                                          const profile::ProfilePolygon &taperedPointSet, PlugSide side,
                                          PlugFlow flow) const;
    // The cross-section at a fraction of the way from the main (0) to the
    // tapered (1) point set; the main point set where the two differ in shape.
    static profile::ProfilePolygon crossSection(double fraction, const profile::ProfilePolygon &mainPointSet,
                                                const profile::ProfilePolygon &taperedPointSet);
    // Takes new point sets for one piece, or for every piece of the list,
    // keeping the bend order where the points still allow it.
    void updateProfilePoints(const profile::ProfilePolygon &mainPointSet,
                             const profile::ProfilePolygon &taperedPointSet, int piece, double length);
    void updateProfilePoints(const QVector<ProfilePiece> &pieces, bool force);

    // Manual steps.
    // Step numbers from 1; a back gauge of a stamped step is the advance
    // between two of its small bends, its angle that of one full small bend.
    void addStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateRepetitions(int stepNr, int repetitions);
    bool removeStep(int stepNr);

    QVector<BendingStep> allSteps(int piece = 0) const;
    QVector<BendingStep> allStepsCompressed(bool onlySequenced, int piece = 0) const;
    int stepCount(int piece = 0) const;
    const BendingStep &step(int stepNr, int stampIndex = 0, int piece = 0) const;
    const BendingStep &stepAtIndex(int stepIndex, bool clamp = false, int piece = 0) const;
    int maximumStepNumber(int piece = 0) const;
    int firstStepIndexForStepNumber(int stepNr, int piece = 0) const;
    int lastStepIndexForStepNumber(int stepNr, int piece = 0) const;

    profile::ProfilePolygon finalSequenceProfile(int piece = 0) const;
    profile::ProfilePolygon finalDrawProfile(TaperedPointSet pointSet, int piece = 0) const;
    QPolygonF flatProfile(int piece, TaperedPointSet pointSet) const;
    bool isBendingBeamDropSupported() const;
    QString clampBeamTool() const;

public slots:
    void recalculateDrop();
    // The mounted clamping-beam tool (its id in the tool store, the setting
    // SETTINGS/TOOLS-CBTOOL-Selected), whose radius the bending-beam drop
    // needs; none until set. A change recalculates.
    void setClampBeamTool(const QString &toolId);

signals:
    void loadProfileBegin();
    void backgaugeChanged(int stepNr);
    void backgaugeCorrectionChanged(int stepNr);
    void bendRemoved(int stepNr);
    void bendingBeamAngleCorrectionChanged(int stepNr);
    void upperBeamChanged(int stepNr = -1);
    void upperBeamCorrectionChanged(int stepNr);
    void bendingBeamDropCorrectionChanged(int stepNr);
    void directionChanged(int stepIndex);
    void stampingChanged(int stepIndex);
    void powerModeChanged(int stepIndex);
    void hemGapChanged(int stepNr);
    void materialChanged(QSharedPointer<Material> material);
    void materialCorrectionChanged(double correction);
    void maximumAngleChanged(double angle);
    void planeChanged(int stepIndex);
    void profileCorrectionChanged(double correction);
    void retreatChanged(int stepNr = -1);
    void stepRemoved(int stepNr);
    void teachInChanged(int stepNr);
    void backgaugeUnderTableChanged(int stepIndex);
    void sequenceChanged();
    void profileModified();
    void profileUpdated(bool mustFit = false);
    void profileTypeChanged(ProfileType type);
    void plugSpacingChanged(int plugSpacing);

private:
    friend QDebug operator<<(QDebug debug, const Pipeline &pipeline);

    class Impl;
    std::unique_ptr<Impl> _impl;
};

QDebug operator<<(QDebug debug, const Pipeline &pipeline);

// Carried by materialChanged, also across queued connections.
Q_DECLARE_METATYPE(QSharedPointer<Material>)
