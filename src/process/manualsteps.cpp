/*
 * Edits the step lists of the pieces by step number instead of list index: entries are created on
 * demand, inserted, changed or removed, and a step can become an arc of several small bends that
 * share its number. The edits look up the list index in the collection, change the list, and then
 * bring the step numbers and point indexes behind the change back into line. For arcs the append,
 * insert and remove paths first bring the list to the right length, then updateStampingSteps sets
 * the positions, angles and indexes of the small bends. An index found before a change stays
 * usable only because entries are added or removed at or behind it.
 */
#include "process/manualsteps.h"

#include <algorithm>

namespace process {

namespace {

// A fresh manual entry that continues the list after the template.
BendingStep manualEntry(const BendingStep &before, int pointIndex, int stepNr)
{
    BendingStep entry;
    entry.setPointIndex(pointIndex);
    entry.setStepNr(stepNr);
    entry.setCoating(before.coating());
    entry.setPointIndexDirection(before.pointIndexDirection());
    return entry;
}

} // namespace

ManualSteps::ManualSteps(PiecesDataCollection &data, int pieces, const StepDefaults &defaults,
                         double profileCorrection, double precut)
    : _data(data)
    , _pieces(pieces)
    , _defaults(defaults)
    , _profileCorrection(profileCorrection)
    , _precut(precut)
{
}

// The reference returned points into the piece's list, so it must be used before that list is
// changed again. An invalid piece or a step number below 1 gives index -1 and the shared empty
// step.
PiecesDataCollection::StepReference ManualSteps::prepareStepCollection(int piece, int stepNr)
{
    if (!_data.validPieceIndex(piece) || stepNr < 1)
        return PiecesDataCollection::StepReference{-1, -1, &PiecesDataCollection::emptyStep()};
    const int index = _data.proposedStepIndex(piece, stepNr);
    // With zero repetitions and a zero back gauge the new entry keeps the end position copied from
    // the entry before it, and its angle stays 0.
    if (index >= qAsConst(_data)[piece].steps.size())
        appendStepWithBackgauge(piece, stepNr, 0, 0.0, 0.0);
    const QVector<BendingStep> &list = qAsConst(_data)[piece].steps;
    if (index < 0 || index >= list.size())
        return PiecesDataCollection::StepReference{-1, -1, &PiecesDataCollection::emptyStep()};
    return PiecesDataCollection::StepReference{piece, index, &list.at(index)};
}

// Reports through the flag whether at least one piece's list grew. The result is -1 when there are
// no pieces.
int ManualSteps::prepareStepCollections(int stepNr, bool &appended)
{
    appended = false;
    int index = -1;
    // Piece 0 last: its list index is the one the edit by index takes.
    for (int i = _data.size() - 1; i >= 0; --i) {
        const int before = qAsConst(_data)[i].steps.size();
        index = prepareStepCollection(i, stepNr).index;
        appended = appended || qAsConst(_data)[i].steps.size() != before;
    }
    return index;
}

bool ManualSteps::editStep(int stepNr, int piece, bool allEntries, const std::function<bool(BendingStep &)> &edit)
{
    if (stepNr < 1 || (piece != -1 && !_data.validPieceIndex(piece)))
        return false;
    const int from = piece < 0 ? 0 : piece;
    // Piece -1 means all pieces, limited to the configured number even if the collection holds
    // more.
    const int to = piece < 0 ? std::min(_pieces, _data.size()) - 1 : piece;
    bool changed = false;
    for (int i = from; i <= to; ++i) {
        const int before = qAsConst(_data)[i].steps.size();
        const int index = prepareStepCollection(i, stepNr).index;
        QVector<BendingStep> &list = _data[i].steps;
        // Creating the entry already counts as a change, even if the edit itself then reports
        // none.
        changed |= list.size() != before;
        // Only entries of this step: never an unsequenced entry the lookup
        // landed on, never the small bends of a following arc.
        for (int k = index; k >= 0 && k < list.size() && list.at(k).stepNr() == stepNr; ++k) {
            // The compound assignment always calls the edit; a short-circuiting "changed ||
            // edit(...)" would skip the remaining entries after the first change.
            changed |= edit(list[k]);
            if (!allEntries)
                break;
        }
    }
    return changed;
}

// Extends the list until it covers the step and its small bends, then fills in the values. With an
// end at n = 5, p = 4 and 3 repetitions, the size becomes 7, so the existing entry 4 is kept and
// entries 5 and 6 are added.
void ManualSteps::appendStepWithBackgauge(int piece, int stepNr, int repetitions, double backgauge, double angle)
{
    if (!_data.validPieceIndex(piece) || stepNr < 1)
        return;
    const int p = _data.proposedStepIndex(piece, stepNr);
    int running = _data.maxPreviousStep(piece, stepNr).step->stepNr();
    QVector<BendingStep> &list = _data[piece].steps;
    const int n = list.size();
    // Never shorter: entries behind the step (unsequenced ones of a drawn
    // profile) are kept rather than cut off.
    const int size = std::max(n, p + std::max(repetitions, 1));
    for (int i = n; i < size; ++i) {
        // Entries up to p count on from the previous step, which fills gaps: from 3, with p one
        // past the end, the new entries get 4 and 5. Those behind p are small bends of the same
        // step and repeat its number.
        running = i > p ? stepNr : running + 1;
        const BendingStep &before = i > 0 ? list.at(i - 1) : PiecesDataCollection::emptyStep();
        BendingStep entry = manualEntry(before, i + 1, running);
        entry.setBackgaugeDistanceEnd(before.backgaugeDistanceEnd());
        entry.setUpperBeamClearanceDefault(_defaults.automaticUp, _defaults.hemGapUp);
        entry.setBendingAngleMaterialCorrection(_defaults.materialCorrection);
        entry.setBendingAngleProfileCorrection(_profileCorrection);
        list.append(entry);
    }
    // Values of a plain step are set here; the call below returns at once for zero repetitions and
    // only serves arcs.
    if (repetitions == 0 && backgauge > 0.0 && p >= 0 && p < list.size()) {
        list[p].setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
        list[p].setBendingAngleEnd(angle);
    }
    updateStampingSteps(piece, stepNr, repetitions, Backgauge(backgauge, backgauge), angle);
}

void ManualSteps::insertStepWithBackgauge(int piece, int stepNr, double backgauge, double angle)
{
    if (!_data.validPieceIndex(piece) || stepNr < 1)
        return;
    const int p = _data.proposedStepIndex(piece, stepNr);
    QVector<BendingStep> &list = _data[piece].steps;
    if (p < 0 || p > list.size())
        return;
    // The point index p is one short on purpose: updatePointIndexes below raises the new entry
    // together with those behind it, giving p + 1, the numbering appended entries have.
    BendingStep entry = manualEntry(p > 0 ? list.at(p - 1) : PiecesDataCollection::emptyStep(), p, stepNr);
    entry.setUpperBeamClearanceDefault(_defaults.automaticUp, _defaults.hemGapUp);
    entry.setBackgaugeRetreatDefault(_defaults.retreat);
    entry.setBendingAngleMaterialCorrection(_defaults.materialCorrection);
    entry.setBendingAngleProfileCorrection(_profileCorrection);
    entry.setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
    entry.setBendingAngleEnd(angle);
    list.insert(p, entry);
    // Until this call the new entry and the step it displaces share a number. Only entries behind
    // the new one move up, so an old step 2 becomes 3.
    updateStepIndexes(piece, stepNr, 1);
    updatePointIndexes(piece, stepNr, 0, 1);
}

void ManualSteps::updateStepIndexes(int piece, int stepNr, int delta)
{
    const int p = _data.existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = _data[piece].steps;
    // The small bends of an arc share one number, so all of them are skipped; a plain step has 0
    // repetitions but still takes up one entry.
    const int count = std::max(list.at(p).stampRepetitions(), 1);
    for (int k = p + count; k < list.size(); ++k) {
        // Unsequenced entries stay unsequenced.
        if (list.at(k).isSequenced())
            list[k].setStepNr(list.at(k).stepNr() + delta);
    }
}

void ManualSteps::updatePointIndexes(int piece, int stepNr, int oldCount, int newCount)
{
    if (!_data.validPieceIndex(piece))
        return;
    const int p = _data.proposedStepIndex(piece, stepNr);
    QVector<BendingStep> &list = _data[piece].steps;
    const int delta = newCount - oldCount;
    for (int k = 0; k < list.size(); ++k) {
        const BendingStep &e = list.at(k);
        // Unsequenced entries have a number below any valid step number and so keep their point
        // index.
        if (e.stepNr() > stepNr || (oldCount != newCount && e.stepNr() == stepNr && k >= p))
            list[k].setPointIndex(e.pointIndex() + delta);
    }
}

void ManualSteps::updateStampingSteps(int piece, int stepNr, int repetitions, const Backgauge &stamp, double angle)
{
    const int f = _data.existingStepIndex(piece, stepNr);
    if (f < 0 || repetitions < 1 || stepNr < 1)
        return;
    QVector<BendingStep> &list = _data[piece].steps;
    const int last = std::min(f + repetitions, int(list.size())) - 1;
    const int firstPoint = f > 0 ? list.at(f - 1).pointIndex() + 1 : 1;
    // Read before the loop, because the first pass already overwrites the repetitions of entry f.
    const int previousRepetitions = list.at(f).stampRepetitions();
    for (int k = f; k <= last; ++k) {
        const BendingStep reference = list.at(f);
        BendingStep &e = list[k];
        // Without a given angle the first bend is taken to hold half of the full one. The first
        // pass writes that half back, so later passes get the same result.
        const double full = angle > 0.0 ? angle : 2.0 * reference.bendingAngleEnd();
        const bool edge = k == f || k == f + repetitions - 1;
        // The outer bends of an arc get half the angle: a full angle of 40 over three bends gives
        // 20, 40, 20. A single bend left from a larger arc gets the full 40, while one that was
        // already single gets the half, which undoes the doubling by the insert and remove
        // callers.
        const bool half = edge && (repetitions > 1 || previousRepetitions <= 1);

        // Without a stamp the entry's own end position serves as the advance, and it is stored as
        // the stamp only when the step was not an arc before.
        Backgauge advance = stamp.isNull() ? e.backgaugeDistanceEnd() : stamp;
        if (!stamp.isNull() || previousRepetitions == 0)
            e.setBackgaugeStamp(advance);
        // The first small bend stays where the back gauge is, unless it
        // shears off the first stamp.
        if (k == f && reference.stamping() != Stamping::SHEAR)
            advance = Backgauge(0.0, 0.0);
        const Backgauge previous = k > 0 ? list.at(k - 1).backgaugeDistanceEnd() : Backgauge(_precut, _precut);
        // Each bend starts from the end position of the entry before it, so the order of the loop
        // matters. From 100 with a stamp of 10, three bends end at 100, 90, 80, or at 90, 80, 70
        // when the first one shears.
        e.setBackgaugeDistanceEnd(previous - advance);

        e.setBendingAngleEnd(half ? full / 2.0 : full);
        e.setStampRepetitions(repetitions, true);
        e.setStamping(reference.stamping());
        // Counts down, 3, 2, 1 for three bends; isFirstStepOfStepNr relies on the first bend's
        // index being equal to the repetitions.
        e.setStampIndex(repetitions - (k - f));
        e.setPointIndex(firstPoint + (k - f));
    }
}

void ManualSteps::insertStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions)
{
    const int p = _data.existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = _data[piece].steps;
    const BendingStep &q = list.at(p);
    // An existing arc shows its stamp as the distance between its first two bends, such as 100 -
    // 90 = 10. This and the angle are read before the insert, since q refers into the list.
    const Backgauge stamp = oldRepetitions > 1 && p + 1 < list.size()
        ? q.backgaugeDistanceEnd() - list.at(p + 1).backgaugeDistanceEnd()
        : q.backgaugeStamp();
    const double angle = q.bendingAngleEnd();
    const int from = std::max(oldRepetitions, 1);
    const BendingStep lastSmallBend = list.at(std::min(p + from - 1, int(list.size()) - 1));
    const int at = std::min(p + from, int(list.size()));
    list.insert(at, std::max(newRepetitions - from, 0), lastSmallBend);
    updateStampingSteps(piece, stepNr, newRepetitions, stamp, 2.0 * angle);
    // Starts at the next step number, because updateStampingSteps has already numbered the arc's
    // own points and they must not be shifted twice.
    updatePointIndexes(piece, stepNr + 1, from, newRepetitions);
}

void ManualSteps::removeStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions)
{
    const int p = _data.existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = _data[piece].steps;
    const Backgauge stamp = p + 1 < list.size()
        ? list.at(p).backgaugeDistanceEnd() - list.at(p + 1).backgaugeDistanceEnd()
        : list.at(p).backgaugeStamp();
    const double angle = list.at(p).bendingAngleEnd();
    const int to = std::max(newRepetitions, 1);
    const int at = std::min(p + to, int(list.size()));
    // Going from 5 to 3 removes the entries p + 3 and p + 4. As "at" never exceeds the list size,
    // the upper bound cannot fall below 0, which std::clamp requires.
    list.remove(at, std::clamp(oldRepetitions - to, 0, int(list.size()) - at));
    updateStampingSteps(piece, stepNr, to, stamp, 2.0 * angle);
    updatePointIndexes(piece, stepNr + 1, oldRepetitions, to);
}

void ManualSteps::addStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    if (stepNr < 1)
        return;
    for (int i = 0; i < _data.size(); ++i) {
        // Decided per piece, as the lists may differ in length: the same step can be inserted in
        // one and appended in another.
        if (_data.proposedStepIndex(i, stepNr) < qAsConst(_data)[i].steps.size())
            insertStepWithBackgauge(i, stepNr, backgauge, angle);
        else
            appendStepWithBackgauge(i, stepNr, 0, backgauge, angle);
    }
}

bool ManualSteps::updateStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    if (stepNr < 1)
        return false;
    for (int i = 0; i < _data.size(); ++i) {
        const int p = _data.proposedStepIndex(i, stepNr);
        if (p >= qAsConst(_data)[i].steps.size())
            appendStepWithBackgauge(i, stepNr, 0, backgauge, angle);
        QVector<BendingStep> &list = _data[i].steps;
        if (p < 0 || p >= list.size())
            continue;
        const int repetitions = list.at(p).stampRepetitions();
        if (repetitions > 0) {
            // For an arc the back-gauge value is the advance per small bend and the angle that of
            // a full inner bend; for a plain step they are the end position and the end angle.
            updateStampingSteps(i, stepNr, repetitions, Backgauge(backgauge, backgauge), angle);
        } else {
            // The proposed entry may still be unsequenced; setting the number makes it this step.
            list[p].setStepNr(stepNr);
            list[p].setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
            list[p].setBendingAngleEnd(angle);
        }
    }
    return true;
}

bool ManualSteps::updateRepetitions(int stepNr, int repetitions)
{
    if (stepNr < 1 || repetitions < 0)
        return false;
    bool changed = false;
    for (int i = 0; i < _data.size(); ++i) {
        const int p = _data.proposedStepIndex(i, stepNr);
        if (p >= qAsConst(_data)[i].steps.size()) {
            appendStepWithBackgauge(i, stepNr, 0, 0.0, 0.0);
            changed = true;
        }
        if (p < 0 || p >= qAsConst(_data)[i].steps.size())
            continue;
        const int current = qAsConst(_data)[i].steps.at(p).stampRepetitions();
        if (current == repetitions)
            continue;
        const bool lastEntry = p == qAsConst(_data)[i].steps.size() - 1;
        if (current == 0 && repetitions > 1) {
            BendingStep &entry = _data[i].steps[p];
            // The first bend of an arc carries half the angle, and the calls below double it
            // again: 40 becomes 20 here, and three bends get 20, 40, 20.
            entry.setBendingAngleEnd(entry.bendingAngleEnd() / 2.0);
        }
        // Growing the last entry of the list appends its small bends; a step
        // with entries behind it gets them inserted.
        if (stepNr >= _data.maxStepNr(i) && current == 0 && lastEntry)
            appendStepWithBackgauge(i, stepNr, repetitions, 0.0, 0.0);
        else if (current < repetitions)
            insertStampingSteps(i, stepNr, current, repetitions);
        else
            removeStampingSteps(i, stepNr, current, repetitions);
        // The arc methods leave at least one repetition, so going back to 0 is completed here,
        // which also clears the stamp index and restores the kept back gauge as the end position.
        // Index p still holds, since bends are added and removed behind it.
        _data[i].steps[p].setStampRepetitions(repetitions, true);
        changed = true;
    }
    return changed;
}

bool ManualSteps::removeStep(int stepNr)
{
    if (stepNr <= 0 || stepNr > _data.maxStepNr(0))
        return false;
    // All pieces or none.
    for (int i = 0; i < _data.size(); ++i) {
        if (_data.step(i, stepNr, 0).index < 0)
            return false;
    }
    for (int i = 0; i < _data.size(); ++i) {
        const int index = _data.step(i, stepNr, 0).index;
        QVector<BendingStep> &list = _data[i].steps;
        const int count = std::min(std::max(list.at(index).stampRepetitions(), 1), int(list.size()) - index);
        // Must run before the removal, because it finds the step by its number and skips its small
        // bends. Index and count are taken beforehand, as the following step then has the same
        // number.
        updateStepIndexes(i, stepNr, -1);
        // Unlike the step numbers, the point indexes of unsequenced entries move too; removing an
        // arc of three bends lowers each one behind it by 3.
        for (int k = index + count; k < list.size(); ++k)
            list[k].setPointIndex(list.at(k).pointIndex() - count);
        list.remove(index, count);
    }
    return true;
}

} // namespace process
