#pragma once

#include "process/piecesdatacollection.h"
#include "profile/profiledescriptor.h"

#include <QPointF>
#include <QSharedPointer>
#include <QVector>

// Drawn outlines for the sequencing tests, as stored profiles and as the
// pieces' data the Pipeline holds.
namespace testsupport {

// A drawn outline with at most one arc and one hem, as the draw editor marks
// them: every arc point carries the arc's segment count; a hem is an
// opening-hem point followed by its closing-hem point.
struct Outline
{
    QVector<QPointF> points;
    int arcStart = -1;
    int arcSegments = 0;
    int hemPoint = -1;
    // A point already sequenced as step 1 in the stored profile.
    int sequencedPoint = -1;
};

// The same outline drawn from its other end.
Outline reversed(Outline outline);
// Segments of the given lengths, turning at every inner point.
Outline zigzag(const QVector<double> &lengths);
// A quarter arc of radius 20 in two chords at points 2 to 4, after a long
// flange and before a short one: worked backwards.
Outline arcAfterLongFlange();
// A hem at points 2 (fold) and 3 (closing point); its steps sit at point 3.
Outline hemAfterLongFlange();
Outline hemBeforeLongFlange();

// One outline per piece; more than one makes a pluggable profile.
QSharedPointer<profile::ProfileDescriptor> profileOf(const QVector<Outline> &pieces);

// A piece's data as the step defaults leave it, without a calculation: one
// entry per inner point, the arc's small bends with their stamp indices,
// both hem entries at the closing point, every bend's sign +1.
PiecesDataCollection::PieceData pieceOf(const Outline &outline);

} // namespace testsupport
