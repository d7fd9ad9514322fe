#pragma once

#include "animation/selection.h"
#include "profile/profileenums.h"

#include <QMetaType>
#include <QPair>
#include <QVector>

// A measure between two selections and the entries an edit of its value may
// change: angle (two lines, updatable points), point to point and point to
// arc (two points, updatable lines) or point to line (a point and a line,
// updatable lines; the selected measure index tells which of its two values
// is meant).
struct MeasureSelection
{
    // Set 1 reads the tapered slots, any other set the main slots.
    QPair<int, int> selectionIndexes(TaperedPointSet set) const;
    QVector<int> updatableIndexes(TaperedPointSet set) const;
    int selectedMeasureIndex(TaperedPointSet set) const;

    MeasureType type = MeasureType::NONE;
    int selectedMeasureIndexMain = -1;
    int selectedMeasureIndexTapered = -1;
    Selection first;
    Selection second;
    QVector<Selection> updatable;
};

Q_DECLARE_METATYPE(MeasureSelection)
