#pragma once

#include "core/backgauge.h"
#include "process/bendingoperations.h"
#include "process/hem.h"
#include "profile/pointinfo.h"
#include "profile/profileenums.h"

#include <QVector>

#include <memory>

class QDebug;

namespace process {
class StepPointLists;
}

namespace profile {
class BendPoint;
class ProfilePolygon;
}

// One bend of a bending sequence: which point of which piece is bent, in
// which position of the sequence, with its hem, arc and stamping data and
// every machine value the controller needs for it. Held by value; copies
// share the four geometric operations of the step. Lengths in mm, angles in
// degrees. Doubles compare with qFuzzyCompare, back-gauge pairs with the
// pair's fuzzy equality; setters report whether the value changed.
class BendingStep
{
public:
    // The point lists of the aligned and the bent part that the views draw:
    // per state, per point set (the one given first, then the second), per
    // outline (plain, then with precut offsets) the whole list, its head
    // (up to and including the origin point) and its tail (from the origin).
    struct Profiles
    {
        QVector<profile::PointInfo> alignedFirst, alignedFirstHead, alignedFirstTail;
        QVector<profile::PointInfo> alignedFirstPrecut, alignedFirstPrecutHead, alignedFirstPrecutTail;
        QVector<profile::PointInfo> alignedSecond, alignedSecondHead, alignedSecondTail;
        QVector<profile::PointInfo> alignedSecondPrecut, alignedSecondPrecutHead, alignedSecondPrecutTail;
        QVector<profile::PointInfo> bentFirst, bentFirstHead, bentFirstTail;
        QVector<profile::PointInfo> bentFirstPrecut, bentFirstPrecutHead, bentFirstPrecutTail;
        QVector<profile::PointInfo> bentSecond, bentSecondHead, bentSecondTail;
        QVector<profile::PointInfo> bentSecondPrecut, bentSecondPrecutHead, bentSecondPrecutTail;
        bool closingAngleNotNegative = false;
        bool hemOpeningOutsideMachine = false;
        int originIndex = -1;
    };

    BendingStep() = default;
    explicit BendingStep(const profile::BendPoint &bend);

    profile::BendPoint toBendPoint() const;

    int pointIndex() const { return _pointIndex; }
    int stepNr() const { return _stepNr; }
    int pieceIndex() const { return _pieceIndex; }
    int piecesTotal() const { return _piecesTotal; }
    PointIndexDirection pointIndexDirection() const { return _pointIndexDirection; }
    int stampIndex() const { return _stampIndex; }
    int stampRepetitions() const { return _stampRepetitions; }
    Stamping stamping() const { return _stamping; }
    PowerMode powerMode() const { return _powerMode; }
    int hemPointIndex() const { return _hemPointIndex; }
    Hem hem() const { return _hem; }
    double hemGap() const { return _hemGap; }
    bool isHemOpeningOutsideMachine() const { return _hemOpeningOutsideMachine; }
    // The four pairs fall back as the step's values are filled: profile pairs
    // on the plain begin/end pairs, precut pairs on the stored profile pairs.
    Backgauge backgaugeDistanceProfileBegin() const;
    Backgauge backgaugeDistanceProfileEnd() const;
    Backgauge backgaugeDistancePrecutBegin() const;
    Backgauge backgaugeDistancePrecutEnd() const;
    Backgauge backgaugeDistanceBegin() const { return _backgaugeDistanceBegin; }
    Backgauge backgaugeDistanceEnd() const { return _backgaugeDistanceEnd; }
    // With the storage flag a retreat equal to its default reads 0: only an
    // operator's choice is stored.
    double backgaugeRetreat(bool forStorage = false) const;
    Backgauge backgaugeStamp() const { return _backgaugeStamp; }
    double backgaugeCorrection() const { return _backgaugeCorrection; }
    double backgaugeHeight() const { return _backgaugeHeight; }
    BackgaugeUnderTable backgaugeUnderTable() const { return _backgaugeUnderTable; }
    double bendingAngleBegin() const { return _bendingAngleBegin; }
    double bendingAngleEnd() const { return _bendingAngleEnd; }
    double bendingAngleMaterialCorrection() const { return _bendingAngleMaterialCorrection; }
    double bendingAngleProfileCorrection() const { return _bendingAngleProfileCorrection; }
    double bendingBeamAngleCorrection() const { return _bendingBeamAngleCorrection; }
    double bendingBeamDrop() const { return _bendingBeamDrop; }
    double bendingBeamDropCorrection() const { return _bendingBeamDropCorrection; }
    int signum() const { return _signum; }
    double upperBeamClearanceBegin() const { return _upperBeamClearanceBegin; }
    // The clamping-beam opening: the operator's value, else the calculated
    // one, else the default, never below the default. With the storage flag
    // a value equal to the default or the calculated one reads 0.
    double upperBeamClearanceEnd(bool forStorage = false) const;
    double upperBeamCorrection() const { return _upperBeamCorrection; }
    double clearanceAdditional() const { return _clearanceAdditional; }
    double clearanceHemAdditional() const { return _clearanceHemAdditional; }
    double materialThickness() const { return _materialThickness; }
    bool mustTurn() const { return _mustTurn; }
    bool mustRotate() const { return _mustRotate; }
    Coating coating() const { return _coating; }
    bool teachIn() const { return _teachIn; }
    SideStop sideStop() const { return _sideStop; }
    SideStop preferredSideStop() const { return _preferredSideStop; }
    bool canChangeSideStop() const { return _canChangeSideStop; }
    TaperedPointSet rightPointSet() const { return _rightPointSet; }
    TaperedPointSet leftPointSet() const;

    bool setPointIndex(int value);
    // Negative values store 0.
    bool setStepNr(int value);
    bool setPieceIndex(int value);
    bool setPiecesTotal(int value);
    bool setPointIndexDirection(PointIndexDirection value);
    bool setStampIndex(int value);
    // Clearing the repetitions of an arc clears its stamp index and, with the
    // flag, restores the kept back gauge as the end position.
    bool setStampRepetitions(int count, bool restoreBackgauge);
    bool setStamping(Stamping value);
    bool setPowerMode(PowerMode value);
    // Kept only when above 0 on a step whose point index is above 0; else -1.
    void setHemPointIndex(int value);
    bool setHem(Hem value);
    // A gap makes the step a closing hem (or, with the flag, a zero gap
    // does); a zero gap without the flag turns it back into a plain step.
    // The clearances and retreat follow the matching defaults.
    void setHemGap(double gap, double clearanceDefault, double hemClearanceDefault, double hemRetreatDefault,
                   bool forceClosingHem);
    bool setHemOpeningOutsideMachine(bool value);
    bool setBackgaugeDistanceProfileBegin(const Backgauge &value);
    bool setBackgaugeDistanceProfileEnd(const Backgauge &value);
    bool setBackgaugeDistancePrecutBegin(const Backgauge &value);
    bool setBackgaugeDistancePrecutEnd(const Backgauge &value);
    bool setBackgaugeDistanceBegin(const Backgauge &value);
    bool setBackgaugeDistanceEnd(const Backgauge &value);
    bool setBackgaugeRetreat(double value);
    // Only for a closing hem whose retreat still is a default.
    bool setBackgaugeRetreatDefault(double value);
    bool setBackgaugeStamp(const Backgauge &value);
    bool setBackgaugeCorrection(double value);
    bool setBackgaugeHeight(double value);
    bool setBackgaugeUnderTable(BackgaugeUnderTable value);
    bool setBendingAngleBegin(double value);
    bool setBendingAngleEnd(double value);
    bool setBendingAngleMaterialCorrection(double value);
    bool setBendingAngleProfileCorrection(double value);
    bool setBendingBeamAngleCorrection(double value);
    bool setBendingBeamDrop(double value);
    bool setBendingBeamDropCorrection(double value);
    bool setBendingAngleMax(double value);
    bool setSignum(int value);
    bool setUpperBeamClearanceBegin(double value);
    bool setUpperBeamClearanceCalculated(double value);
    // The hem default applies to closing hems; an operator value that equals
    // the old default follows to the new one.
    bool setUpperBeamClearanceDefault(double clearanceDefault, double hemClearanceDefault);
    bool setUpperBeamClearanceUser(double value);
    bool setUpperBeamCorrection(double value);
    bool setClearanceAdditional(double value);
    bool setClearanceHemAdditional(double value);
    bool setMaterialThickness(double value);
    bool setMustTurn(bool value);
    bool setMustRotate(bool value);
    bool setInstruction(Instruction value);
    bool setCoating(Coating value);
    bool setTeachIn(bool value);
    bool setSideStop(SideStop value);
    bool setPreferredSideStop(SideStop value);
    void setCanChangeSideStop(bool value) { _canChangeSideStop = value; }
    bool setRightPointSet(TaperedPointSet value);

    // Step number 0 or below is unsequenced.
    bool isValid() const { return _stepNr > 0 && _pointIndex >= 0; }
    bool isSequenced() const { return _stepNr > 0; }
    bool isHem() const { return _hem != Hem::NONE; }
    bool isArc() const { return _stampRepetitions > 0 && !isHem(); }
    bool isFirstStepOfStepNr() const { return !isArc() || _stampIndex == _stampRepetitions; }
    Instruction instruction() const;
    double bendingAngleStamp() const;
    double closingHemAngle() const;

    // Removes the step from the sequence and clears the operator's values;
    // with the flag the hem points return to their unsequenced places.
    BendingStep &unsequence(bool restoreHemPoints);
    void togglePointIndexDirection();
    void toggleMustRotate() { _mustRotate = !_mustRotate; }
    void changePlane();
    void changeDirection();

    // Makes the four operations afresh from the step's current values and
    // clears the point lists; runs at the start of every calculation.
    void resetBendOperations();
    BendingOperationPtr alignOperation(TaperedPointSet pointSet) const;
    BendingOperationPtr bendOperation(TaperedPointSet pointSet) const;

    // The lists are made when first read; copies of a step share them.
    Profiles profiles() const;
    void setProfiles(const Profiles &profiles);
    // The developed length of alignedSecondTail: the aligned second point
    // set from the origin point to its end.
    double alignedSecondTailLength() const;
    // Takes alignedSecond and bentSecond with their heads and tails from
    // another step (the precut lists stay).
    void takeSecondListsFrom(const BendingStep &other);
    // Fill the aligned or bent lists from the outlines the operations
    // produced: polygon, outline and precut outline of the first point set,
    // then of the second (an empty second set repeats the first).
    void updateAlignedProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                              const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                              const QPolygonF &secondOutline, const QPolygonF &secondPrecut);
    void updateBentProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                           const QPolygonF &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                           const QPolygonF &secondOutline, const QPolygonF &secondPrecut);
    // A precut outline given as the plain outline with its first and last
    // segment lengthened (PrecutOffsets::addOffsets): it is made only when
    // the lists are read.
    struct PrecutEnds
    {
        double begin = 0.0;
        double end = 0.0;
    };
    void updateAlignedProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                              const PrecutEnds &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                              const QPolygonF &secondOutline, const PrecutEnds &secondPrecut);
    void updateBentProfile(const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                           const PrecutEnds &firstPrecut, const profile::ProfilePolygon &secondPolygon,
                           const QPolygonF &secondOutline, const PrecutEnds &secondPrecut);

    // The polygon's point records at the positions of an outline moved by the
    // operation; empty when the counts differ or there is no operation.
    static QVector<profile::PointInfo> pointInfosFromProfile(const profile::ProfilePolygon &polygon,
                                                             const QPolygonF &outline, int direction, int sign,
                                                             const BendingOperationPtr &operation);
    // The origin point of the lists: the bending point, or for a closing hem
    // the hem point on the side the hem opens to.
    int originIdx(const BendingOperationPtr &operation) const;

private:
    AbstractBendingOperation::StepValues operationValues() const;
    // The lists' store, a store of its own when it is shared.
    process::StepPointLists &writableLists();
    // The aligned or bent lists of both point sets, each with its precut
    // outline given or with the ends the plain outline grows by.
    void updateLists(bool aligned, const profile::ProfilePolygon &firstPolygon, const QPolygonF &firstOutline,
                     const QPolygonF *firstPrecut, const PrecutEnds &firstEnds,
                     const profile::ProfilePolygon &secondPolygon, const QPolygonF &secondOutline,
                     const QPolygonF *secondPrecut, const PrecutEnds &secondEnds);

    int _pointIndex = -1;
    int _stepNr = 0;
    int _pieceIndex = 0;
    int _piecesTotal = 0;
    PointIndexDirection _pointIndexDirection = PointIndexDirection::FORWARD;
    int _stampIndex = 0;
    int _stampRepetitions = 0;
    Stamping _stamping = Stamping::NO;
    PowerMode _powerMode = PowerMode::OFF;
    int _hemPointIndex = -1;
    Hem _hem = Hem::NONE;
    double _hemGap = 0.0;
    bool _hemOpeningOutsideMachine = false;
    Backgauge _backgaugeDistanceProfileBegin;
    Backgauge _backgaugeDistanceProfileEnd;
    Backgauge _backgaugeDistancePrecutBegin;
    Backgauge _backgaugeDistancePrecutEnd;
    Backgauge _backgaugeDistanceBegin;
    Backgauge _backgaugeDistanceEnd;
    double _backgaugeRetreat = 0.0;
    double _backgaugeRetreatDefault = 0.0;
    Backgauge _backgaugeStamp;
    double _backgaugeCorrection = 0.0;
    double _backgaugeHeight = 0.0;
    BackgaugeUnderTable _backgaugeUnderTable = BackgaugeUnderTable::OFF;
    double _bendingAngleBegin = 0.0;
    double _bendingAngleEnd = 0.0;
    double _bendingAngleMaterialCorrection = 0.0;
    double _bendingAngleProfileCorrection = 0.0;
    double _bendingBeamAngleCorrection = 0.0;
    double _bendingBeamDrop = 0.0;
    double _bendingBeamDropCorrection = 0.0;
    double _bendingAngleMax = 0.0;
    int _signum = 0;
    double _upperBeamClearanceBegin = 0.0;
    double _upperBeamClearanceCalculated = 0.0;
    double _upperBeamClearanceDefault = 0.0;
    double _upperBeamClearanceUser = 0.0;
    double _upperBeamCorrection = 0.0;
    double _clearanceAdditional = 0.0;
    double _clearanceHemAdditional = 0.0;
    double _materialThickness = 0.0;
    bool _mustTurn = false;
    bool _mustRotate = false;
    Coating _coating = Coating::BOTTOM;
    bool _teachIn = false;
    SideStop _sideStop = SideStop::NONE;
    SideStop _preferredSideStop = SideStop::NONE;
    bool _canChangeSideStop = false;
    TaperedPointSet _rightPointSet = TaperedPointSet::MAIN;

    // Null while the step has no lists at all.
    std::shared_ptr<process::StepPointLists> _lists;
    BendingOperationPtr _alignOperation0;
    BendingOperationPtr _alignOperation1;
    BendingOperationPtr _bendOperation0;
    BendingOperationPtr _bendOperation1;
};

// The order of the steps of a piece: sequenced steps first by step number,
// the stamps of one arc by falling stamp index, then by point index with an
// opening hem before the closing hem at the same point. A strict weak order
// in every case, so sorting is well defined.
bool operator<(const BendingStep &a, const BendingStep &b);

QDebug operator<<(QDebug debug, const BendingStep &step);
