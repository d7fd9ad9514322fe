/*
 * Turns a stored measure, whose entries carry separate slots for the main and the tapered point
 * set, into plain indexes for the set asked for. The measure type decides whether point or line
 * slots are read, so type must match the stored selections.
 */
#include "animation/measureselection.h"

QPair<int, int> MeasureSelection::selectionIndexes(TaperedPointSet set) const
{
    const bool tapered = set == TaperedPointSet::TAPERED;
    switch (type) {
    case MeasureType::ANGLE:
        return tapered ? qMakePair(first.taperedLine, second.taperedLine) : qMakePair(first.mainLine, second.mainLine);
    case MeasureType::POINT_TO_POINT:
    case MeasureType::POINT_TO_ARC:
        return tapered ? qMakePair(first.taperedPoint, second.taperedPoint)
                       : qMakePair(first.mainPoint, second.mainPoint);
    case MeasureType::POINT_TO_LINE:
        return tapered ? qMakePair(first.taperedPoint, second.taperedLine)
                       : qMakePair(first.mainPoint, second.mainLine);
    // NONE has no anchors, which -1 in both places tells the caller.
    default:
        return qMakePair(-1, -1);
    }
}

QVector<int> MeasureSelection::updatableIndexes(TaperedPointSet set) const
{
    const bool tapered = set == TaperedPointSet::TAPERED;
    // An angle is changed by moving points although it is measured between lines, so the slot kind
    // differs from selectionIndexes.
    const bool points = type == MeasureType::ANGLE;
    QVector<int> result;
    result.reserve(updatable.size());
    for (const Selection &entry : updatable) {
        if (points)
            result.append(tapered ? entry.taperedPoint : entry.mainPoint);
        else
            result.append(tapered ? entry.taperedLine : entry.mainLine);
    }
    return result;
}

int MeasureSelection::selectedMeasureIndex(TaperedPointSet set) const
{
    if (type != MeasureType::POINT_TO_LINE)
        return 0;
    return set == TaperedPointSet::TAPERED ? selectedMeasureIndexTapered : selectedMeasureIndexMain;
}
