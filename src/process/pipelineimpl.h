#pragma once

#include "process/backgaugepositions.h"
#include "process/bbdrop.h"
#include "process/bendingstep.h"
#include "process/piecesdatacollection.h"
#include "process/pipeline.h"
#include "process/precutoffsets.h"
#include "profile/dataproviders.h"
#include "profile/label.h"
#include "profile/profiledescriptor.h"

#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

class Material;

// All state and work of a Pipeline: the profile being sequenced with its
// header values, the per-piece point sets, outlines and step lists, and the
// calculation that derives every machine value of every step.
class Pipeline::Impl
{
public:
    // Where a lookup found a step: piece, list index and the entry; a lookup
    // that finds nothing gives (-1, -1, the empty step).
    struct StepReference
    {
        int piece = -1;
        int index = -1;
        const BendingStep *step = nullptr;
    };

    Impl();
    explicit Impl(const DataProviders &dataProviders);

    // Taking, loading, clearing and saving a profile.
    void setProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    void load(const QUuid &id);
    void clear();
    QUuid save(const QString &name, const QUuid &folderId, const QString &info);
    QUuid saveAs(const QString &name, const QUuid &folderId, const QString &info);

    // The calculation. A run that cannot give finite positions stops, keeps
    // the last good result and leaves the reason in calculationStatus.
    bool runPipeline();
    void resetPipeline();
    bool updateSteps();
    bool setDefaultValues();
    bool checkProfilePlausability() const;
    bool checkStepsPlausability() const;
    Coating nextCoating(Coating coating, Instruction instruction) const;
    PointIndexDirection nextDirection(PointIndexDirection direction, Instruction instruction) const;
    void updateInstructionTurn(int piece, BendingStep &step);
    void updateInstructionRotate(int piece, BendingStep &step);
    // Towards the longer free flange, measured up to the nearest sequenced
    // bend or the profile's end; UNDEFINED when both are equally long.
    PointIndexDirection calculatePointIndexDirection(int piece, int pointIndex) const;
    // Removes both entries of the hem at the point; the number removed.
    int removeHemPoint(int piece, int pointIndex);
    // Whether two point sets have the same kind of point at every index
    // (arc, hem and their counts and angles); positions are not compared.
    static bool isValidPolygonPair(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b);
    void calculateUpperBeamClearanceBegin(BendingStep &previous, BendingStep &step, double between,
                                          double clearance, double &lastClearance) const;
    void updateTotalProfileData();
    BendingStep calculateTotalProfileStep(int index) const;
    bool isBendingBeamDropSupported() const;
    void recalculateDrop();
    void updateDropModel();

    // Back-gauge positions.
    void calculateBackgaugeDistanceEnd(BendingStep &step, const process::BackgaugePositions &positions);
    Backgauge calculatePrecutOffset(const BendingStep &step) const;
    process::BackgaugePositions backgaugePositions() const;

    // Calculation support.
    double precut() const;
    process::PrecutOffsets calculatePrecutOffsets(const QPolygonF &flatMain, const QPolygonF &flatTapered) const;
    QPolygonF compressedProfile(int piece, TaperedPointSet pointSet) const;
    QVector<int> undefinedPointIndexes(int piece) const;
    QPair<int, int> openAndCloseIndices(int piece, int pointIndex) const;
    StepReference maxPreviousStep(int piece, int stepNr) const;
    void calculateStampingSteps();

    // Sequencing: the operator's bend order.
    // Every edit applies to all pieces alike and is all or nothing: a refused
    // edit leaves every piece as it was.
    bool sequencePoint(int pointIndex);
    // One piece's share of sequencePoint; false leaves that piece half
    // edited, so the caller restores its copy.
    bool sequencePointInPiece(int piece, int pointIndex);
    bool isSequenced() const;
    bool isSequenced(int pointIndex, bool any) const;
    bool sequenceByPointOrder();
    bool unsequenceLastStep();
    bool unsequenceAll();
    bool changePlane(int index, int piece);
    bool changeDirection(int index);
    bool switchStartAndEnd(int pointCount);
    // A hem's opening step always precedes its closing step.
    void keepOpenCloseHemOrder();
    // (source, destination): the first unsequenced entry at the point and the
    // first unsequenced entry of all; (-1, -1) where there is none.
    QPair<int, int> srcAndDestIndices(int piece, int pointIndex) const;
    StepReference lastSequencedStep(int piece) const;
    // Takes the entry at the list index, or its whole hem or arc, out of the
    // order.
    void unsequenceStep(int piece, int index);

    // Settings and corrections: profile-wide values and per-step edits.
    // Setters report a real change; the getters with rules read through
    // these (the plain fields below hold what was stored).
    double lengthOf(int piece) const;
    bool precutFixedFromProfileValue() const;
    PlugSide plugSideValue() const;
    PlugFlow plugFlowValue() const;
    bool setMaterial(const QSharedPointer<Material> &value);
    bool setPrecut(double value);
    bool setPrecutFixed(bool value);
    bool setPrecutFixedFromProfile(bool value);
    bool setPrecutAlignment(PrecutAlignment value);
    bool setPrecutType(PrecutType value);
    bool setLength(double value, int piece);
    bool setProfileType(ProfileType value);
    bool setOverlap(double value);
    bool setPieces(double value);
    bool setTotalLength(double value);
    bool setPlugSpacing(double value);
    bool setPlugSide(PlugSide value);
    bool setPlugFlow(PlugFlow value);
    bool setPartialPiecePosition(PartialPiecePosition value);
    bool setPlugViewUpsideDown(bool value);
    bool setAutomaticUp(double value);
    bool setHemGapUp(double value);
    bool setRetreat(double value);
    bool setMaterialCorrection(double value);
    bool setProfileCorrection(double value);
    bool setMaximumAngle(double value);
    bool setBackgaugeHeight(double value);
    bool setClearanceAdditional(double value);
    bool setClearanceHemAdditional(double value);
    bool setCoating(Coating value);
    // By list index, in every piece; false for an index outside any list.
    bool setStamping(int index, Stamping value);
    bool setPowerMode(int index, PowerMode value);
    bool setBackgaugeUnderTable(int index, BackgaugeUnderTable value);
    // By step number; piece -1 means every piece.
    bool confirmTeachIn(int stepNr, double angle);
    bool setPreferredSideStop(int stepNr, int piece, SideStop value);
    bool updateBackgaugeCorrection(int stepNr, double value, int piece);
    bool updateUpperBeam(int stepNr, double value, int piece);
    bool updateBendingBeamAngleCorrection(int stepNr, double value, int piece);
    bool updateBendingBeamDropCorrection(int stepNr, double value, int piece);
    bool updateUpperBeamCorrection(int stepNr, double value, int piece);
    bool updateHemGap(int stepNr, double gap, bool forceClosingHem, int piece);
    bool updateRetreat(int stepNr, double value, int piece);
    bool updateInstruction(int stepNr, Instruction value);
    bool updateTeachIn(int stepNr, bool value);
    bool updatePowerMode(int stepNr, PowerMode value);
    bool updateStamping(int stepNr, Stamping value);
    bool updateBackgaugeUnderTable(int stepNr, BackgaugeUnderTable value);
    // The drawn point set before its last point goes: its last bend point
    // (a whole arc, a hem as a pair) leaves every step list.
    void removeLastBendPoint(const profile::ProfilePolygon &drawn);
    // Edits the entries of step stepNr (all of them, or only the first) in
    // the addressed pieces, creating the step where it is missing; whether
    // an edit or an append changed anything.
    bool editStep(int stepNr, int piece, bool allEntries, const std::function<bool(BendingStep &)> &edit);
    // Prepares step stepNr in every piece; the list index in piece 0.
    int prepareStepCollections(int stepNr, bool &appended);

    // Pieces of a pluggable or tapered profile.
    // Splits the profile into the pieces the machine bends one after the
    // other, with plugged ends where they join; never empty.
    QVector<ProfilePiece> calculatePieces(const profile::ProfilePolygon &mainPointSet,
                                          const profile::ProfilePolygon &taperedPointSet, PlugSide side,
                                          PlugFlow flow) const;
    // The cross-section at a fraction of the way from the main to the
    // tapered point set.
    static profile::ProfilePolygon calculatePiece(double fraction, const profile::ProfilePolygon &mainPointSet,
                                                  const profile::ProfilePolygon &taperedPointSet);
    // Moves both point sets so that the leftmost of their first points lies
    // at the origin.
    static void fixProfilePoints(profile::ProfilePolygon &mainPointSet, profile::ProfilePolygon &taperedPointSet);

    // Taking new point sets while keeping the bend order.
    // Same positions and the same kind of point at every index: a new point
    // set that differs in either counts as a change.
    static bool samePoints(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b);
    // Each gives whether a piece changed.
    bool updateProfilePoints(int piece, const profile::ProfilePolygon &mainPointSet,
                             const profile::ProfilePolygon &taperedPointSet, double length);
    bool updateProfilePoints(const QVector<ProfilePiece> &newPieces);
    bool updateProfilePointsAux(int piece, const profile::ProfilePolygon &mainPointSet,
                                const profile::ProfilePolygon &taperedPointSet, double length);
    // Resizes the run of small bends of the arc starting at arcStart to a new
    // segment count; whether the step list changed.
    bool changeArc(int piece, int arcStart, int segmentCount);
    void offsetStepPointIndices(int firstPointIndex, int delta, int piece);
    void correctArcStepValues(int arcStart, int repetitions, int piece);
    StepReference stepForPointIndex(int pointIndex, int piece) const;

    // Manual steps and the small bends of arcs and stamped steps.
    // The list index where step stepNr starts or would start, assuming one
    // entry (or one run of small bends) per step number before it.
    int proposedStepIndex(int piece, int stepNr) const;
    // proposedStepIndex when it names an entry of a valid piece, else -1.
    int existingStepIndex(int piece, int stepNr) const;
    // The first entry of step stepNr, appended (with the steps missing
    // before it) when the list ends before it; (-1, -1) for an invalid piece
    // or a step number below 1.
    StepReference prepareStepCollection(int piece, int stepNr);
    void appendStepWithBackgauge(int piece, int stepNr, int repetitions, double backgauge, double angle);
    void insertStepWithBackgauge(int piece, int stepNr, double backgauge, double angle);
    void updateStepIndexes(int piece, int stepNr, int delta);
    void updatePointIndexes(int piece, int stepNr, int oldCount, int newCount);
    void updateStampingSteps(int piece, int stepNr, int repetitions, const Backgauge &stamp, double angle);
    void insertStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions);
    void removeStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions);
    void addStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateRepetitions(int stepNr, int repetitions);
    bool removeStep(int stepNr);

    // Lookups and outlines.
    QVector<BendingStep> steps(int piece) const;
    QVector<BendingStep> stepsCompressed(int piece, bool onlySequenced) const;
    int stepCount(int piece) const;
    StepReference step(int piece, int stepNr, int stampIndex) const;
    StepReference stepAtIndex(int piece, int index, bool clamp) const;
    StepReference lastStep(int piece, int stepNr) const;
    int maxStepNr(int piece) const;
    QPolygonF flatProfile(int piece, TaperedPointSet pointSet) const;
    profile::ProfilePolygon finalProfile(int piece, const QVector<profile::Label> &labels,
                                         TaperedPointSet pointSet) const;
    QVector<profile::Label> sequenceLabels() const;

    bool tapered() const;
    bool pluggable() const;
    bool continuous() const;
    int fullPieces() const;
    double materialThickness() const;
    double parameterValue(double number) const;

    DataProviders dataProviders;
    bool hasDataProviders = false;
    QSharedPointer<profile::ProfileDescriptor> profile;
    QSharedPointer<Material> material;
    PiecesDataCollection piecesData;
    BendingStep emptyStep;
    double length = 0.0;
    double precutValue = 0.0;
    bool precutFixed = false;
    bool precutFixedFromProfile = false;
    PrecutAlignment precutAlignment = PrecutAlignment(1);
    double automaticUp = 0.0;
    double hemGapUp = 0.0;
    double retreat = 0.0;
    double materialCorrection = 0.0;
    double profileCorrection = 0.0;
    double maximumAngle = 135.0;
    double backgaugeHeight = 0.0;
    double clearanceAdditional = 0.0;
    double clearanceHemAdditional = 0.0;
    BBDrop dropModel;
    ProfileType profileType = ProfileType(0);
    double overlap = 0.0;
    double pieces = 1.0;
    double totalLength = 0.0;
    double plugSpacing = 0.0;
    PlugSide plugSide = PlugSide(0);
    PlugFlow plugFlow = PlugFlow(0);
    PrecutType precutType = PrecutType(0);
    PartialPiecePosition partialPiecePosition = PartialPiecePosition(0);
    bool plugViewUpsideDown = false;

    QString calculationStatus;
    QString profileStatus;

private:
    bool stopRun(const PiecesDataCollection &lastGood, const QString &reason);
    QString machineParameterError() const;
};
