#pragma once

#include "process/backgaugepositions.h"
#include "process/bbdrop.h"
#include "process/bendingstep.h"
#include "process/manualsteps.h"
#include "process/piecesdatacollection.h"
#include "process/pipeline.h"
#include "process/sequencer.h"
#include "process/stepcalculator.h"
#include "process/stepdefaults.h"
#include "profile/dataproviders.h"
#include "profile/label.h"
#include "profile/profilebasedata.h"
#include "profile/profiledescriptor.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <functional>

class Material;

// All state of a Pipeline: the profile being sequenced with its header
// values, the step defaults, the per-piece point sets, outlines and step
// lists, and the drop model. The work is done by the classes it hands its
// data to: the Sequencer (the bend order), ManualSteps (steps by their
// number) and the StepCalculator (one step of a calculation run); Impl ties
// them together and recalculates after every edit.
class Pipeline::Impl
{
public:
    using StepReference = PiecesDataCollection::StepReference;

    Impl();
    explicit Impl(const DataProviders &dataProviders);

    // Taking, loading, clearing and saving a profile.
    void setProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    void load(const QUuid &id);
    void clear();
    QUuid save(const QString &name, const QUuid &folderId, const QString &info);
    QUuid saveAs(const QString &name, const QUuid &folderId, const QString &info);

    // The calculation. A run that cannot give finite positions stops, keeps
    // the last good result and leaves the reason in _calculationStatus.
    bool runPipeline();
    void resetPipeline();
    // Copies the step defaults into every entry (and refreshes the
    // whole-profile entry); whether an entry took a new value.
    bool updateSteps();
    bool setDefaultValues();
    bool checkProfilePlausability() const;
    bool checkStepsPlausability() const;
    void updateTotalProfileData();
    BendingStep calculateTotalProfileStep(int index) const;
    bool isBendingBeamDropSupported() const;
    void recalculateDrop();
    // Removes both entries of the hem at the point; the number removed.
    int removeHemPoint(int piece, int pointIndex);
    // Whether two point sets have the same kind of point at every index
    // (arc, hem and their counts and angles); positions are not compared.
    static bool isValidPolygonPair(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b);

    // Calculation support.
    double precut() const;
    process::BackgaugePositions backgaugePositions() const;
    void calculateStampingSteps(double precut);

    // The bend order and the steps addressed by number, on this Pipeline's
    // pieces; each edit recalculates when it was made.
    process::Sequencer sequencer();
    process::ManualSteps manualSteps();
    bool sequencePoint(int pointIndex);
    bool sequenceByPointOrder();
    bool unsequenceLastStep();
    bool unsequenceAll();
    bool changePlane(int index, int piece);
    bool changeDirection(int index);
    bool switchStartAndEnd(int pointCount);
    void addStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateStepWithBackgauge(int stepNr, double backgauge, double angle);
    bool updateRepetitions(int stepNr, int repetitions);
    bool removeStep(int stepNr);

    // Settings and corrections: profile-wide values and per-step edits.
    // Setters report a real change; the getters with rules read through
    // these (_header holds what was stored).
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

    // Outlines.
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

    DataProviders _dataProviders;
    bool _hasDataProviders = false;
    QSharedPointer<profile::ProfileDescriptor> _profile;
    QSharedPointer<Material> _material;
    PiecesDataCollection _piecesData;
    // The profile's header as the Pipeline holds it (type, lengths, pieces,
    // precut and its flags, plugging, the profile correction).
    profile::ProfileBaseData _header;
    process::StepDefaults _stepDefaults;
    BBDrop _dropModel;
    // Per piece, what a calculation run works out of its point sets and flat
    // outlines alone (StepCalculator::start).
    QVector<process::StepCalculator::PieceGeometry> _pieceGeometry;

    // The mounted clamping-beam tool's id, for the bending-beam drop.
    QString _clampBeamTool;
    QString _calculationStatus;
    QString _profileStatus;

private:
    // The header values a taken profile gives, and those written back.
    profile::ProfileBaseData takenHeader(const profile::ProfileBaseData &stored) const;
    profile::ProfileBaseData storedHeader(double precut) const;
    // Step defaults without the whole-profile entry (the run refreshes it
    // once at its end).
    bool applyStepDefaults();
    // Fresh operations for every entry, lists sorted; the whole-profile entry
    // refreshed only when asked (a run refreshes it once at its end).
    void resetSteps(bool refreshTotal);
    void updateDropModel();
    process::StepCalculator::Settings calculationSettings(double precut) const;
    bool anySequenced() const;
    bool stopRun(PiecesDataCollection &lastGood, const QString &reason);
    QString machineParameterError() const;
};
