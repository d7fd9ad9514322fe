/*
 * Searches, moves and spaces the entries of one step list and closes the hem gaps of a flat
 * outline. Entries are matched by the point index they carry, counted from 1, while results such
 * as the hem pair are list indices, counted from 0. The hem move builds on that pair lookup. The
 * spacing pass must run front to back, since each arc starts from the end position of the entry
 * before it.
 */
#include "process/steplistsupport.h"

#include "core/pavriklogging.h"
#include "profile/profile_polygon.h"

#include <QVector3D>

#include <algorithm>

namespace process {
namespace steplist {

QVector<int> undefinedPointIndexes(const QVector<BendingStep> &steps)
{
    // One slot more than there are entries, so that a point index is its own slot number; slot 0
    // is left out of the search below. Three entries at points 1, 3 and 3 without hem points give
    // {2}.
    QVector<bool> used(steps.size() + 1, false);
    const auto mark = [&used](int index) {
        // An index outside the slots, such as -1, is passed over instead of being written out of
        // bounds.
        if (index >= 0 && index < used.size())
            used[index] = true;
    };
    for (const BendingStep &step : steps) {
        mark(step.pointIndex());
        mark(step.hemPointIndex());
    }
    QVector<int> free;
    for (int index = 1; index < used.size(); ++index) {
        if (!used.at(index))
            free.append(index);
    }
    return free;
}

QPair<int, int> openAndCloseIndices(const QVector<BendingStep> &steps, int pointIndex)
{
    QPair<int, int> result(-1, -1);
    if (pointIndex < 1 || pointIndex > steps.size())
        return result;
    for (int i = 0; i < steps.size(); ++i) {
        const BendingStep &step = steps.at(i);
        if (step.pointIndex() != pointIndex)
            continue;
        if (step.hem() == Hem::OPENING)
            result.first = i;
        else if (step.hem() == Hem::CLOSING)
            result.second = i;
    }
    return result;
}

void swapHemPointIndices(QVector<BendingStep> &steps, int pointIndex, PointIndexDirection direction)
{
    // Both list indices are taken before anything changes, because a moved entry no longer matches
    // pointIndex.
    const QPair<int, int> indices = openAndCloseIndices(steps, pointIndex);
    const int moved = pointIndex + static_cast<int>(direction);
    if (indices.first >= 0) {
        BendingStep &opening = steps[indices.first];
        opening.setPointIndexDirection(direction);
        opening.setPointIndex(moved);
    }
    if (indices.second >= 0) {
        BendingStep &closing = steps[indices.second];
        closing.setPointIndexDirection(direction);
        closing.setPointIndex(moved);
        closing.setHemPointIndex(pointIndex);
    }
}

void calculateStampingSteps(QVector<BendingStep> &steps, double precut, bool manualProfile)
{
    int k = 0;
    while (k < steps.size()) {
        const BendingStep &first = steps.at(k);
        if (!first.isArc()) {
            ++k;
            continue;
        }
        int repetitions = first.stampRepetitions();
        // A run cut short by the list's end is spaced over what is there.
        if (k + repetitions > steps.size()) {
            qCWarning(pavrik) << "Arc at list index" << k << "has" << repetitions << "small bends, the list only"
                              << steps.size() - k;
            repetitions = steps.size() - k;
        }
        // In a manual profile the entry before may just have been laid out again by this loop, so
        // a changed width shifts the arcs that follow directly. An entry that is no arc keeps its
        // position and ends the shift.
        const Backgauge previous = k == 0 ? Backgauge(precut, precut) : steps.at(k - 1).backgaugeDistanceEnd();
        const Backgauge end = first.backgaugeDistanceEnd();
        // A single cut of an entered profile keeps the width it was given:
        // measured from the entry before it, it would take over the width of
        // a cut inserted or removed in front of it, or of the strips a cut
        // there gained or lost. Just loaded it holds none; its position tells
        // it then.
        const Backgauge given = first.backgaugeStamp();
        const bool keepsWidth = manualProfile && first.stamping() == Stamping::SHEAR && !given.isNull();
        // A run of n bends has n - 1 gaps: ends at 90, 80 and 70 give (90 - 70) / 2 = 10. The
        // separate case for one bend also avoids dividing by zero.
        const Backgauge stamp = repetitions == 1
            ? (keepsWidth ? given : previous - end)
            : (end - steps.at(k + repetitions - 1).backgaugeDistanceEnd()) / double(repetitions - 1);
        for (int i = k; i < k + repetitions; ++i)
            steps[i].setBackgaugeStamp(stamp);
        if (manualProfile) {
            Backgauge begin = previous;
            Backgauge current = previous;
            // A SHEAR run advances by one stamp at once, other runs start at the previous
            // position. From 100 with stamp 10 the ends are 90, 80, 70 for SHEAR and 100, 90, 80
            // otherwise.
            if (first.stamping() == Stamping::SHEAR)
                current -= stamp;
            for (int i = k; i < k + repetitions; ++i) {
                steps[i].setBackgaugeDistanceBegin(begin);
                steps[i].setBackgaugeDistanceEnd(current);
                begin = current;
                current -= stamp;
            }
        }
        k += repetitions;
    }
}

QPolygonF compressedOutline(const profile::ProfilePolygon &pointSet, const QPolygonF &flatOutline)
{
    if (flatOutline.size() != pointSet.size())
        return flatOutline;
    const QVector<profile::PointInfo> &records = pointSet.pointInfos();
    QPolygonF result;
    result.reserve(flatOutline.size());
    QVector3D offset;
    for (int i = 0; i < flatOutline.size(); ++i) {
        const QVector3D point(flatOutline.at(i));
        // The gap is added to the running offset, so this point lands on the one before it and
        // later points shift equally. With x at 0, 10, 12, 20 and the closing hem at 12, the
        // result is 0, 10, 10, 18.
        if (records.at(i).closingHem && i > 0)
            offset += QVector3D(flatOutline.at(i - 1)) - point;
        result.append((point + offset).toPointF());
    }
    return result;
}

} // namespace steplist
} // namespace process
