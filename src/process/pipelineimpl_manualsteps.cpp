/*
 * Edits manual step lists by step number: a step is added, changed, stamped or removed in the
 * pieces, followed by one calculation run. The public edits loop over the pieces, locate the step
 * with proposedStepIndex, whose result may lie behind the end of the list, and choose between the
 * append, insert and stamping helpers. Those helpers work on one piece, do not recalculate, and
 * keep list positions, step numbers and point indices in agreement. Growing or shrinking a stamped
 * step first resizes its run of entries and then lets updateStampingSteps work out the values of
 * the whole run again.
 */
#include "process/pipelineimpl.h"

#include <algorithm>

// Manual steps (profiles entered step by step as back gauge and angle) and
// the runs of small bends of stamped steps and arcs.
//
// A manual list holds one entry per step number, or one entry per small bend
// of a stamped step, numbered 1, 2, 3 without gaps, with point index = list
// index + 1. A stamped step's first small bend carries stamp index R, its
// last 1; the back gauge entered for it is the advance between two small
// bends, its angle that of one full small bend.

int Pipeline::Impl::proposedStepIndex(int piece, int stepNr) const
{
    // Counts on from the entry maxPreviousStep gives: with that entry at index 4 and numbered 2,
    // step 3 belongs at index 5 and step 5 at index 7. Callers take the result as the first small
    // bend of the step and must check it against the list size.
    const StepReference previous = maxPreviousStep(piece, stepNr);
    return previous.index + stepNr - previous.step->stepNr();
}

int Pipeline::Impl::existingStepIndex(int piece, int stepNr) const
{
    if (!piecesData.validPieceIndex(piece))
        return -1;
    // Only the position is checked, not whether the entry found there carries stepNr.
    const int index = proposedStepIndex(piece, stepNr);
    return index >= 0 && index < piecesData[piece].steps.size() ? index : -1;
}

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

// Makes sure the list reaches the step, filling it up with placeholder entries if needed. The
// returned pointer refers into the list, so it must not be used after the list changes; on failure
// both indices are -1 and the step is emptyStep.
Pipeline::Impl::StepReference Pipeline::Impl::prepareStepCollection(int piece, int stepNr)
{
    if (!piecesData.validPieceIndex(piece) || stepNr < 1)
        return StepReference{-1, -1, &emptyStep};
    const int index = proposedStepIndex(piece, stepNr);
    if (index >= piecesData[piece].steps.size())
        appendStepWithBackgauge(piece, stepNr, 0, 0.0, 0.0);
    const QVector<BendingStep> &list = piecesData[piece].steps;
    if (index < 0 || index >= list.size())
        return StepReference{-1, -1, &emptyStep};
    return StepReference{piece, index, &list.at(index)};
}

// Fills the list up to the step and, for repetitions above 1, on through its small bends.
// Repetitions 0 means a plain step, whose values are set here because updateStampingSteps returns
// at once for it.
void Pipeline::Impl::appendStepWithBackgauge(int piece, int stepNr, int repetitions, double backgauge, double angle)
{
    if (!piecesData.validPieceIndex(piece) || stepNr < 1)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const int p = proposedStepIndex(piece, stepNr);
    const int n = list.size();
    // Never shorter: entries behind the step (unsequenced ones of a drawn
    // profile) are kept rather than cut off.
    const int size = std::max(n, p + std::max(repetitions, 1));
    int running = maxPreviousStep(piece, stepNr).step->stepNr();
    for (int i = n; i < size; ++i) {
        // Entries up to p close the gap with rising numbers, those behind p are further small
        // bends of the same step. With steps 1 and 2 present, adding step 4 with 3 repetitions
        // gives the numbers 3, 4, 4, 4.
        running = i > p ? stepNr : running + 1;
        const BendingStep &before = i > 0 ? list.at(i - 1) : emptyStep;
        BendingStep entry = manualEntry(before, i + 1, running);
        // The copied distance matters when a plain step is stamped: updateStampingSteps reads it
        // from each new small bend as the advance if no stamp is passed.
        entry.setBackgaugeDistanceEnd(before.backgaugeDistanceEnd());
        entry.setUpperBeamClearanceDefault(automaticUp, hemGapUp);
        entry.setBendingAngleMaterialCorrection(materialCorrection);
        entry.setBendingAngleProfileCorrection(profileCorrection);
        list.append(entry);
    }
    if (repetitions == 0 && backgauge > 0.0 && p >= 0 && p < list.size()) {
        list[p].setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
        list[p].setBendingAngleEnd(angle);
    }
    updateStampingSteps(piece, stepNr, repetitions, Backgauge(backgauge, backgauge), angle);
}

void Pipeline::Impl::insertStepWithBackgauge(int piece, int stepNr, double backgauge, double angle)
{
    if (!piecesData.validPieceIndex(piece) || stepNr < 1)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const int p = proposedStepIndex(piece, stepNr);
    if (p < 0 || p > list.size())
        return;
    // The point index is p, one too low, because updatePointIndexes below also raises the new
    // entry by 1. Inserting step 2 before points 2 and 3 gives 1, 1, 2, 3 and then 1, 2, 3, 4.
    BendingStep entry = manualEntry(p > 0 ? list.at(p - 1) : emptyStep, p, stepNr);
    entry.setUpperBeamClearanceDefault(automaticUp, hemGapUp);
    entry.setBackgaugeRetreatDefault(retreat);
    entry.setBendingAngleMaterialCorrection(materialCorrection);
    entry.setBendingAngleProfileCorrection(profileCorrection);
    entry.setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
    entry.setBendingAngleEnd(angle);
    list.insert(p, entry);
    updateStepIndexes(piece, stepNr, 1);
    updatePointIndexes(piece, stepNr, 0, 1);
}

// Renumbers the entries behind the step's whole run and leaves the run itself alone. The step must
// be in the list, since its repetitions tell where the run ends.
void Pipeline::Impl::updateStepIndexes(int piece, int stepNr, int delta)
{
    const int p = existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const int count = std::max(list.at(p).stampRepetitions(), 1);
    for (int k = p + count; k < list.size(); ++k) {
        // Unsequenced entries stay unsequenced.
        if (list.at(k).isSequenced())
            list[k].setStepNr(list.at(k).stepNr() + delta);
    }
}

// Shifts the point indices of later steps by the change in the number of entries. Entries of
// stepNr itself move too from its position on, which is why the stamping helpers pass stepNr + 1:
// their own run is already numbered.
void Pipeline::Impl::updatePointIndexes(int piece, int stepNr, int oldCount, int newCount)
{
    if (!piecesData.validPieceIndex(piece))
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const int p = proposedStepIndex(piece, stepNr);
    const int delta = newCount - oldCount;
    for (int k = 0; k < list.size(); ++k) {
        const BendingStep &e = list.at(k);
        if (e.stepNr() > stepNr || (oldCount != newCount && e.stepNr() == stepNr && k >= p))
            list[k].setPointIndex(e.pointIndex() + delta);
    }
}

// Writes the values of a run whose entries already exist. At the start of the list with precut
// 100, advance 20, full angle 90 and 3 repetitions, the distances become 100, 80, 60, the angles
// 45, 90, 45 and the stamp indices 3, 2, 1. With SHEAR the distances are 80, 60, 40.
void Pipeline::Impl::updateStampingSteps(int piece, int stepNr, int repetitions, const Backgauge &stamp,
                                         double angle)
{
    const int f = existingStepIndex(piece, stepNr);
    if (f < 0 || repetitions < 1 || stepNr < 1)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const int last = std::min(f + repetitions, int(list.size())) - 1;
    const int firstPoint = f > 0 ? list.at(f - 1).pointIndex() + 1 : 1;
    // Read before the loop, which overwrites the count in the first entry.
    const int previousRepetitions = list.at(f).stampRepetitions();
    const double p = precut();
    for (int k = f; k <= last; ++k) {
        const BendingStep reference = list.at(f);
        BendingStep &e = list[k];
        // Without a given angle the first small bend is taken to hold half of the full one. This
        // stays true on later passes, because the first pass stores the half again.
        const double full = angle > 0.0 ? angle : 2.0 * reference.bendingAngleEnd();
        const bool edge = k == f || k == f + repetitions - 1;
        // A run of several small bends has half angles at both ends. A single bend that was not a
        // longer run before is halved too, which cancels the doubling above; one left over from a
        // longer run gets the full angle back.
        const bool half = edge && (repetitions > 1 || previousRepetitions <= 1);

        // With a null stamp the entry's own distance serves as the advance, so it has to be read
        // before the position is written over it.
        Backgauge advance = stamp.isNull() ? e.backgaugeDistanceEnd() : stamp;
        if (!stamp.isNull() || previousRepetitions == 0)
            e.setBackgaugeStamp(advance);
        // The first small bend stays where the back gauge is, unless it
        // shears off the first stamp.
        if (k == f && reference.stamping() != Stamping::SHEAR)
            advance = Backgauge(0.0, 0.0);
        // The entry before was already updated in this loop, so each position builds on the last
        // one. The first entry of the list starts from the precut.
        const Backgauge previous = k > 0 ? list.at(k - 1).backgaugeDistanceEnd() : Backgauge(p, p);
        e.setBackgaugeDistanceEnd(previous - advance);

        e.setBendingAngleEnd(half ? full / 2.0 : full);
        e.setStampRepetitions(repetitions, true);
        e.setStamping(reference.stamping());
        e.setStampIndex(repetitions - (k - f));
        e.setPointIndex(firstPoint + (k - f));
    }
}

void Pipeline::Impl::insertStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions)
{
    const int p = existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const BendingStep &q = list.at(p);
    // The advance of an existing run is the difference of its first two positions, for example 100
    // - 80 = 20. It and the angle are taken before the insert, which can move the entry q refers
    // to.
    const Backgauge stamp = oldRepetitions > 1 && p + 1 < list.size()
        ? q.backgaugeDistanceEnd() - list.at(p + 1).backgaugeDistanceEnd()
        : q.backgaugeStamp();
    const double angle = q.bendingAngleEnd();
    const int from = std::max(oldRepetitions, 1);
    const BendingStep lastSmallBend = list.at(std::min(p + from - 1, int(list.size()) - 1));
    const int at = std::min(p + from, int(list.size()));
    // The copies go in behind the run, so later steps move back. Their values are provisional
    // until updateStampingSteps rewrites the run, including the former last small bend, which now
    // needs the full angle.
    list.insert(at, std::max(newRepetitions - from, 0), lastSmallBend);
    updateStampingSteps(piece, stepNr, newRepetitions, stamp, 2.0 * angle);
    updatePointIndexes(piece, stepNr + 1, from, newRepetitions);
}

void Pipeline::Impl::removeStampingSteps(int piece, int stepNr, int oldRepetitions, int newRepetitions)
{
    const int p = existingStepIndex(piece, stepNr);
    if (p < 0)
        return;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const Backgauge stamp = p + 1 < list.size()
        ? list.at(p).backgaugeDistanceEnd() - list.at(p + 1).backgaugeDistanceEnd()
        : list.at(p).backgaugeStamp();
    const double angle = list.at(p).bendingAngleEnd();
    const int to = std::max(newRepetitions, 1);
    const int at = std::min(p + to, int(list.size()));
    // Cuts from the tail of the run: going from 4 to 2 removes the last two small bends, and the
    // rewrite below gives the new last one its half angle. The clamp keeps the removal inside the
    // list.
    list.remove(at, std::clamp(oldRepetitions - to, 0, int(list.size()) - at));
    updateStampingSteps(piece, stepNr, to, stamp, 2.0 * angle);
    updatePointIndexes(piece, stepNr + 1, oldRepetitions, to);
}

void Pipeline::Impl::addStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    if (stepNr < 1)
        return;
    for (int i = 0; i < piecesData.size(); ++i) {
        // Decided for each piece, as the lists can differ in length: a position inside the list
        // pushes later steps back, one behind it extends the list.
        if (proposedStepIndex(i, stepNr) < piecesData[i].steps.size())
            insertStepWithBackgauge(i, stepNr, backgauge, angle);
        else
            appendStepWithBackgauge(i, stepNr, 0, backgauge, angle);
    }
    (void)runPipeline();
}

bool Pipeline::Impl::updateStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    if (stepNr < 1)
        return false;
    for (int i = 0; i < piecesData.size(); ++i) {
        const int p = proposedStepIndex(i, stepNr);
        if (p >= piecesData[i].steps.size())
            appendStepWithBackgauge(i, stepNr, 0, backgauge, angle);
        // Appending only adds entries at the end, so p computed before it still points at the
        // step.
        QVector<BendingStep> &list = piecesData[i].steps;
        if (p < 0 || p >= list.size())
            continue;
        const int repetitions = list.at(p).stampRepetitions();
        if (repetitions > 0) {
            updateStampingSteps(i, stepNr, repetitions, Backgauge(backgauge, backgauge), angle);
        } else {
            // Numbers the entry at this position as the step, also if it carried another number
            // before.
            list[p].setStepNr(stepNr);
            list[p].setBackgaugeDistanceEnd(Backgauge(backgauge, backgauge));
            list[p].setBendingAngleEnd(angle);
        }
    }
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::updateRepetitions(int stepNr, int repetitions)
{
    if (stepNr < 1 || repetitions < 0)
        return false;
    bool changed = false;
    for (int i = 0; i < piecesData.size(); ++i) {
        const int p = proposedStepIndex(i, stepNr);
        if (p >= piecesData[i].steps.size()) {
            appendStepWithBackgauge(i, stepNr, 0, 0.0, 0.0);
            changed = true;
        }
        QVector<BendingStep> &list = piecesData[i].steps;
        if (p < 0 || p >= list.size())
            continue;
        const int current = list.at(p).stampRepetitions();
        if (current == repetitions)
            continue;
        // The stamping helpers expect the first small bend to hold half the angle, so a plain bend
        // of 90 is set to 45 before its run is built.
        if (current == 0 && repetitions > 1)
            list[p].setBendingAngleEnd(list.at(p).bendingAngleEnd() / 2.0);
        // Growing the last entry of the list appends its small bends; a step
        // with entries behind it gets them inserted.
        if (stepNr >= maxStepNr(i) && current == 0 && p == list.size() - 1)
            appendStepWithBackgauge(i, stepNr, repetitions, 0.0, 0.0);
        else if (current < repetitions)
            insertStampingSteps(i, stepNr, current, repetitions);
        else
            removeStampingSteps(i, stepNr, current, repetitions);
        // Shrinking to 0 is carried out as a run of 1, so the requested count is stored here.
        piecesData[i].steps[p].setStampRepetitions(repetitions, true);
        changed = true;
    }
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::removeStep(int stepNr)
{
    if (stepNr <= 0 || stepNr > maxStepNr(0))
        return false;
    // All pieces or none.
    for (int i = 0; i < piecesData.size(); ++i) {
        if (step(i, stepNr, 0).index < 0)
            return false;
    }
    for (int i = 0; i < piecesData.size(); ++i) {
        const int index = step(i, stepNr, 0).index;
        QVector<BendingStep> &list = piecesData[i].steps;
        // A stamped step goes with all its small bends, a plain one as a single entry.
        const int count = std::min(std::max(list.at(index).stampRepetitions(), 1), int(list.size()) - index);
        // Must come before the removal, because updateStepIndexes finds the end of the run from
        // the step's own entry.
        updateStepIndexes(i, stepNr, -1);
        // Closes the gap in the point indices: removing a run at points 2 to 4 turns point 5 into
        // 2.
        for (int k = index + count; k < list.size(); ++k)
            list[k].setPointIndex(list.at(k).pointIndex() - count);
        list.remove(index, count);
    }
    (void)runPipeline();
    return true;
}
