#pragma once

#include "core/backgauge.h"
#include "process/backgaugepositions.h"
#include "process/bbdrop.h"
#include "process/piecesdatacollection.h"
#include "process/precutoffsets.h"
#include "profile/profileenums.h"

#include <QPolygonF>

namespace process {

// The calculation of the steps of one piece, one step at a time in list
// order: each step's align operations move the piece's outlines, giving the
// step its coating side, direction and aligned point lists; a sequenced
// step also gets its back-gauge positions and side stop, its clamping-beam
// clearances (and the step before it the clearance it must open to), its
// bending-beam drop, and bends the outlines on for the steps after it.
//
// What one step leaves for the next is the run state; the calculator itself
// holds only what every step of the run reads.
class StepCalculator
{
public:
    // What the calculation reads of the profile and its settings.
    struct Settings
    {
        Coating profileCoating = Coating::NO_COATING;
        int piecesTotal = 1;
        double maximumAngle = 0.0;
        double automaticUp = 0.0;
        double hemGapUp = 0.0;
        double clearanceHemAdditional = 0.0;
        bool taperedOrPluggable = false;
        // The profile length, along which a tapered part's back-gauge
        // values differ.
        double length = 0.0;
        PrecutType precutType = PrecutType::RECTANGULAR;
        // The precut as the calculation uses it, the stored one, and the
        // length that replaces it when fixed from the profile.
        double precut = 0.0;
        double storedPrecut = 0.0;
        double fixedLength = 0.0;
        bool precutFixed = false;
        bool precutFixedFromProfile = false;
        PrecutAlignment precutAlignment = PrecutAlignment::CENTER;
    };

    // The running values of one piece: what each step leaves for the next.
    struct RunState
    {
        int piece = 0;
        // The piece's compressed flat outlines of point set 0 and 1, moved
        // further by each step's operations.
        QPolygonF outline0;
        QPolygonF outline1;
        // How far the outlines reach out to the precut, and what the step
        // offsets read of the compressed outlines.
        PrecutOffsets offsets;
        PrecutOffsets::EdgeGeometry edges;
        // The point order handed from operation to operation.
        int pointOrder = 1;
        // Point index of the step handled before.
        int previousPoint = 0;
        // Coated side and point-index direction after the instructions so
        // far.
        Coating coating = Coating::NO_COATING;
        PointIndexDirection direction = PointIndexDirection::FORWARD;
        // Where the back gauge stands before the next sequenced step, and the
        // last plain-outline and precut-outline pairs.
        Backgauge backgaugeBegin = Backgauge(500.0, 500.0);
        Backgauge backgaugeProfile = Backgauge(500.0, 500.0);
        Backgauge backgaugePrecut = Backgauge(500.0, 500.0);
        // Clamping-beam opening at the end of the previous sequenced step.
        double lastClearance = 0.0;
        // The entry the next step calculates.
        int listIndex = 0;
        // The side stop of the first entry of the latest step number made,
        // and of the step number before it: a step without a preference
        // repeats the side stop of the step number before its own.
        int stepNr = 0;
        SideStop stepSideStop = SideStop::NONE;
        int previousStepNr = 0;
        SideStop previousStepSideStop = SideStop::NONE;
        // What the developed length of an aligned outline's tail is
        // estimated from (see touchesEdge): the segment lengths of the flat
        // outlines of point set 0 and 1 summed from their first point, a
        // bound on the estimate's error per move and outline point, the
        // moves made so far, and whether they all kept the outline's shape
        // (turned, moved, rotated, bent about a point of it; a closed hem's
        // gap does not).
        QVector<double> flatLengths0;
        QVector<double> flatLengths1;
        double lengthErrorPerMove = 0.0;
        int moves = 0;
        bool shapeKept = true;
    };

    // What a run's start works out of a piece's point sets and flat
    // outlines alone: the compressed outlines, what the step offsets read of
    // them, and what the tails' lengths are estimated from. Kept between
    // runs, it is taken again while the piece still holds the very point
    // sets and flat outlines it was made of: they are held here, so any
    // change to the piece's copies gives them new data.
    struct PieceGeometry
    {
        bool made = false;
        bool taperedOrPluggable = false;
        bool withEdges = false;
        QVector<profile::PointInfo> mainRecords;
        QVector<profile::PointInfo> taperedRecords;
        QPolygonF flatMain;
        QPolygonF flatTapered;
        QPolygonF outline0;
        QPolygonF outline1;
        PrecutOffsets::EdgeGeometry edges;
        QVector<double> flatLengths0;
        QVector<double> flatLengths1;
        double lengthErrorPerMove = 0.0;
    };

    StepCalculator(const Settings &settings, const BackgaugePositions &positions, const BBDrop &dropModel);

    // The state a piece's run starts from; with kept, the piece's geometry
    // is taken from there when it still fits the piece, else made and kept
    // there.
    RunState start(const PiecesDataCollection::PieceData &piece, int pieceIndex,
                   PieceGeometry *kept = nullptr) const;
    // Calculates the entry at the state's list index and moves on to the
    // next; false, leaving the list index on the entry, when that entry's
    // machine values are not finite and the run must stop.
    bool calculateNext(PiecesDataCollection::PieceData &piece, RunState &state) const;

    // Coating and direction after an instruction: a turn or flip turns the
    // coated side over, a rotate or flip reverses the direction.
    static Coating nextCoating(Coating coating, Instruction instruction);
    static PointIndexDirection nextDirection(PointIndexDirection direction, Instruction instruction);
    // The opening the previous entry must leave for the step: what lies
    // between the two bending points when the sheet stays in place, the
    // step's own clearance when the sheet is turned or rotated and that is
    // larger, at least the hem clearance before a closing hem.
    static void calculateUpperBeamClearanceBegin(BendingStep &previous, const BendingStep &step, double between,
                                                 double clearance, double clearanceHemAdditional,
                                                 double &lastClearance);
    // The flat outline of a point set with every hem gap closed (point set 1
    // is the tapered set only for a tapered or pluggable profile).
    static QPolygonF compressedProfile(const PiecesDataCollection::PieceData &piece, TaperedPointSet pointSet,
                                       bool taperedOrPluggable);

    // Whether fuzzyCompare(length, reference) holds for every length within
    // bound of the estimate: 1 for all of them, 0 for none, -1 undecided.
    static int fuzzyEqualWithin(double estimate, double bound, double reference);

private:
    PieceGeometry geometryOf(const PiecesDataCollection::PieceData &piece) const;
    // The back-gauge position, side stop and precut pair of a sequenced step.
    void calculateBackgaugeDistanceEnd(BendingStep &step, const PiecesDataCollection::PieceData &piece,
                                       const RunState &state) const;
    // PrecutOffsets::touchesEdge, decided from the flat outline's lengths
    // where their sum is surely on one side of the fuzzy bound, instead of
    // summing the aligned outline's segments.
    static bool touchesEdge(const BendingStep &step, const PiecesDataCollection::PieceData &piece,
                            const RunState &state);

    Settings _settings;
    BackgaugePositions _positions;
    BBDrop _dropModel;
};

} // namespace process
