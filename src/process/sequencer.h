#pragma once

#include "process/piecesdatacollection.h"
#include "profile/profileenums.h"

#include <QPair>
#include <QString>

namespace process {

// The operator's bend order on the step lists of the pieces: giving the next
// step number to a tapped point, undoing steps, turning a step over,
// reversing its direction and mirroring the whole profile, with the opening
// and closing steps of hems and the small bends of arcs kept together.
//
// The pieces of a split profile carry the same list layout, so every edit is
// made on all of them (the first `pieces` pieces) and is all or nothing: an
// edit refused by any piece leaves every piece as it was. Nothing is
// calculated here; the Pipeline recalculates after an edit.
class Sequencer
{
public:
    Sequencer(PiecesDataCollection &data, int pieces);

    // Gives the next step number to the point (a whole arc from its first
    // point) in every piece, piece 0 deciding the orientation, and keeps
    // every hem's opening step before its closing step.
    bool sequencePoint(int pointIndex);
    // Whether some entry of piece 0 is sequenced.
    bool isSequenced() const;
    // Whether the point's entries are sequenced: with any, one of them;
    // else all of them (a hem point counts only when both its steps are).
    bool isSequenced(int pointIndex, bool any) const;
    bool unsequenceLastStep();
    // Whether anything was unsequenced.
    bool unsequenceAll();
    // Turns the step at the list index over, in one piece or (piece -1) in
    // every piece; the step after it rotates back.
    bool changePlane(int index, int piece);
    bool changeDirection(int index);
    // Mirrors point sets, outlines and entries after the draw editor
    // reversed its drawing of pointCount points; a failure is logged with
    // the profile's name and id and changes nothing.
    bool switchStartAndEnd(int pointCount, const QString &profileName, const QString &profileId);

    // A hem's opening step always precedes its closing step.
    void keepOpenCloseHemOrder();
    // (source, destination): the first unsequenced entry at the point and the
    // first unsequenced entry of all; (-1, -1) where there is none.
    QPair<int, int> srcAndDestIndices(int piece, int pointIndex) const;
    // Takes the entry at the list index, or its whole hem or arc, out of the
    // order.
    void unsequenceStep(int piece, int index);
    // The turn flag of a sequenced step: turned when its bend's sign differs
    // from the step before's.
    void updateInstructionTurn(int piece, BendingStep &step) const;
    // The direction and rotate flag of a sequenced step.
    void updateInstructionRotate(int piece, BendingStep &step);
    // Towards the longer free flange, measured up to the nearest sequenced
    // bend or the profile's end; UNDEFINED when both are equally long.
    PointIndexDirection calculatePointIndexDirection(int piece, int pointIndex) const;

private:
    // The main point set's segment lengths of a piece summed from its first
    // point (entry k: up to point k), made when first asked. The records
    // are kept with them: while they are held, the point set still sharing
    // them is the one the sums were made of.
    struct LengthSums
    {
        int piece = 0;
        QVector<profile::PointInfo> records;
        QVector<double> sums;
    };
    const LengthSums &lengthSums(int piece) const;

    // Whether sequencePointInPiece finds every entry it needs in the piece,
    // asked before any piece changes: it reads only the piece's own list,
    // which the other pieces' shares leave alone.
    bool canSequencePointInPiece(int piece, int pointIndex) const;
    // One piece's share of sequencePoint; false leaves that piece half
    // edited.
    bool sequencePointInPiece(int piece, int pointIndex);

    PiecesDataCollection &_data;
    int _pieces = 1;
    mutable QVector<LengthSums> _lengthSums;
};

} // namespace process
