/*
 * Takes edits to the profile header, the step defaults and single bending steps, and decides which
 * of them trigger a new calculation. Material and precut setters run the pipeline themselves,
 * while the length, type, overlap and plug setters only store and leave that to the caller.
 * Defaults are handed on to the step entries through updateSteps(). Step edits address entries
 * either by list index or by step number, and the latter go through manualSteps().
 */
#include "process/pipelineimpl.h"

#include "core/valuehelpers.h"
#include "material/material.h"
#include "profile/profile_polygon.h"

#include <algorithm>

// Profile-wide settings, the precut flags and the edits of single steps.
// Setters store through assignIfNotEqual and report a real change only; a
// few always recalculate because the calculation reads machine state they
// cannot compare.

namespace {

// qFuzzyCompare() is relative and fails when one side is zero, so 0.0 and 1e-13 are equal only
// through the null test.
bool fuzzyEqual(double a, double b)
{
    return (qFuzzyIsNull(a) && qFuzzyIsNull(b)) || qFuzzyCompare(a, b);
}

} // namespace

// A negative index asks for the profile-wide length; an index beyond the pieces yields 0.0.
double Pipeline::Impl::lengthOf(int piece) const
{
    if (piece < 0)
        return _header.length;
    return _piecesData.validPieceIndex(piece) ? qAsConst(_piecesData)[piece].length : 0.0;
}

// The stored flag is masked, not cleared, while the profile is not continuous.
bool Pipeline::Impl::precutFixedFromProfileValue() const
{
    return continuous() && _header.precutFixedFromProfile;
}

// A pluggable profile with no side chosen reports FIRST, while the header keeps NONE. A profile
// that is not pluggable reports NONE whatever is stored.
PlugSide Pipeline::Impl::plugSideValue() const
{
    if (!pluggable())
        return PlugSide::NONE;
    return _header.plugSide == PlugSide::NONE ? PlugSide::FIRST : _header.plugSide;
}

// Unlike the side, the stored flow is returned unchanged for a profile that is not pluggable.
PlugFlow Pipeline::Impl::plugFlowValue() const
{
    return pluggable() && _header.plugFlow == PlugFlow::NONE ? PlugFlow::SECOND : _header.plugFlow;
}

bool Pipeline::Impl::setMaterial(const QSharedPointer<Material> &value)
{
    // Materials are compared by id and type name, not by pointer. Another object with the same two
    // values is therefore not taken over, and the old one stays in use.
    const bool same = (_material.isNull() && value.isNull())
        || (_material && value && _material->id() == value->id() && _material->type().name == value->type().name);
    if (same)
        return false;
    _material = value;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setPrecut(double value)
{
    if (!assignIfNotEqual(_header.precut, value))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setPrecutFixed(bool value)
{
    // A request the profile type does not support is stored as false rather than refused, so it
    // can also switch off a flag that was set.
    value = value && (pluggable() || tapered());
    bool changed = assignIfNotEqual(_header.precutFixed, value);
    // At most one of the two fixed-precut flags may be on, so switching this one on clears the
    // other. Switching it off leaves the other alone.
    if (value)
        changed |= assignIfNotEqual(_header.precutFixedFromProfile, false);
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::setPrecutFixedFromProfile(bool value)
{
    // Counterpart of setPrecutFixed() for continuous profiles, with the same exclusion the other
    // way round.
    value = value && continuous();
    bool changed = assignIfNotEqual(_header.precutFixedFromProfile, value);
    if (value)
        changed |= assignIfNotEqual(_header.precutFixed, false);
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::setPrecutAlignment(PrecutAlignment value)
{
    // Other alignments are replaced by CENTER here, so asking for one on an already centred
    // profile reports no change.
    if (!pluggable() && !tapered())
        value = PrecutAlignment::CENTER;
    if (!assignIfNotEqual(_header.precutAlignment, value))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setPrecutType(PrecutType value)
{
    if (!assignIfNotEqual(_header.precutType, value))
        return false;
    (void)runPipeline();
    return true;
}

// No recalculation: the callers follow with new profile points.
bool Pipeline::Impl::setLength(double value, int piece)
{
    if (piece >= 0)
        return _piecesData.validPieceIndex(piece) && assignIfNotEqual(_piecesData[piece].length, value);
    // A negative index sets the header and every piece. The compound assignment evaluates its
    // right side even after a change was found, so no piece is skipped.
    bool changed = assignIfNotEqual(_header.length, value);
    for (int i = 0; i < _piecesData.size(); ++i)
        changed |= assignIfNotEqual(_piecesData[i].length, value);
    return changed;
}

bool Pipeline::Impl::setProfileType(ProfileType value)
{
    // Must be read before the type is stored, or the switch to tapered could not be detected
    // below.
    const bool wasTapered = tapered();
    if (!assignIfNotEqual(_header.type, value))
        return false;
    if (!pluggable())
        (void)setPieces(1.0);
    // Needed besides setPieces(), which leaves the list alone when the number stays the same and
    // is not called for a pluggable profile.
    _piecesData.resize(fullPieces());
    if (tapered() && !wasTapered) {
        // A profile that becomes tapered starts with both point sets alike.
        const PiecesDataCollection::PieceData first = qAsConst(_piecesData)[0];
        // All pieces take the shape and outline of piece 0, read from a copy because the loop
        // writes to piece 0 as well. Their step lists are not touched here.
        for (int i = 0; i < _piecesData.size(); ++i) {
            PiecesDataCollection::PieceData &piece = _piecesData[i];
            piece.mainPointSet = first.mainPointSet;
            piece.taperedPointSet = first.mainPointSet;
            piece.flatMainOutline = first.flatMainOutline;
            piece.flatTaperedOutline = first.flatMainOutline;
        }
    }
    return true;
}

// Takes effect when calculatePieces() next divides the profile, as do the total length and the
// plug spacing.
bool Pipeline::Impl::setOverlap(double value)
{
    return assignIfNotEqual(_header.overlap, value);
}

bool Pipeline::Impl::setPieces(double value)
{
    if (!assignIfNotEqual(_header.pieces, value))
        return false;
    // The piece list must follow the new number, because other methods loop over it or check
    // indices against it.
    _piecesData.resize(fullPieces());
    return true;
}

bool Pipeline::Impl::setTotalLength(double value)
{
    return assignIfNotEqual(_header.totalLength, value);
}

bool Pipeline::Impl::setPlugSpacing(double value)
{
    return assignIfNotEqual(_header.plugSpacing, value);
}

bool Pipeline::Impl::setPlugSide(PlugSide value)
{
    return assignIfNotEqual(_header.plugSide, value);
}

bool Pipeline::Impl::setPlugFlow(PlugFlow value)
{
    return assignIfNotEqual(_header.plugFlow, value);
}

bool Pipeline::Impl::setPartialPiecePosition(PartialPiecePosition value)
{
    return assignIfNotEqual(_header.partialPiecePosition, value);
}

bool Pipeline::Impl::setPlugViewUpsideDown(bool value)
{
    return assignIfNotEqual(_header.plugViewUpsideDown, value);
}

// The step defaults reach every entry; the result says whether one took a
// new value.
bool Pipeline::Impl::setAutomaticUp(double value)
{
    // An unchanged value skips updateSteps(). A changed default stays stored even if no entry
    // takes a new value and the result is false.
    return assignIfNotEqual(_stepDefaults.automaticUp, value) && updateSteps();
}

bool Pipeline::Impl::setHemGapUp(double value)
{
    return assignIfNotEqual(_stepDefaults.hemGapUp, value) && updateSteps();
}

bool Pipeline::Impl::setRetreat(double value)
{
    return assignIfNotEqual(_stepDefaults.retreat, value) && updateSteps();
}

bool Pipeline::Impl::setMaterialCorrection(double value)
{
    return assignIfNotEqual(_stepDefaults.materialCorrection, value) && updateSteps();
}

bool Pipeline::Impl::setProfileCorrection(double value)
{
    // This correction lives in the header, not in the step defaults, but reaches the entries the
    // same way. confirmTeachIn() subtracts it again.
    return assignIfNotEqual(_header.correctionAngle, value) && updateSteps();
}

bool Pipeline::Impl::setMaximumAngle(double value)
{
    return assignIfNotEqual(_stepDefaults.maximumAngle, value) && updateSteps();
}

// These come from machine parameters the screens pass on every opening;
// recalculating each time keeps the steps in line with the machine.
bool Pipeline::Impl::setBackgaugeHeight(double value)
{
    _stepDefaults.backgaugeHeight = value;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setClearanceAdditional(double value)
{
    _stepDefaults.clearanceAdditional = value;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setClearanceHemAdditional(double value)
{
    _stepDefaults.clearanceHemAdditional = value;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::setCoating(Coating value)
{
    // The coating belongs to the profile object, so without one there is nothing to set.
    if (!_profile || _profile->getCoating() == value)
        return false;
    _profile->setCoating(value);
    (void)updateSteps();
    (void)runPipeline();
    return true;
}

namespace {

// Whether every piece has an entry at the list index.
bool validInEveryPiece(const PiecesDataCollection &data, int index)
{
    // With no pieces the answer is true; the callers' loops then do nothing and report no change.
    for (int i = 0; i < data.size(); ++i) {
        if (index < 0 || index >= data[i].steps.size())
            return false;
    }
    return true;
}

// Applies the edit to every entry that shares the step number of the entry
// at the list index (all unsequenced entries for an unsequenced one).
template<typename Edit>
bool editSameStepNr(PiecesDataCollection &data, int index, Edit edit)
{
    // Checked for all pieces before the first edit, so a bad index leaves every piece untouched.
    if (!validInEveryPiece(data, index))
        return false;
    bool changed = false;
    for (int i = 0; i < data.size(); ++i) {
        QVector<BendingStep> &list = data[i].steps;
        // Looked up per piece, since the same index may carry different step numbers. For entries
        // numbered 1, 2, 2, 3 and index 1, both entries of step 2 are edited.
        const int stepNr = list.at(index).stepNr();
        for (BendingStep &e : list) {
            if (e.stepNr() == stepNr)
                changed |= edit(e);
        }
    }
    return changed;
}

} // namespace

bool Pipeline::Impl::setStamping(int index, Stamping value)
{
    return editSameStepNr(_piecesData, index, [value](BendingStep &e) { return e.setStamping(value); });
}

bool Pipeline::Impl::setPowerMode(int index, PowerMode value)
{
    return editSameStepNr(_piecesData, index, [value](BendingStep &e) { return e.setPowerMode(value); });
}

bool Pipeline::Impl::setBackgaugeUnderTable(int index, BackgaugeUnderTable value)
{
    if (!validInEveryPiece(_piecesData, index))
        return false;
    bool changed = false;
    // Only the entry at this index changes in each piece; others with the same step number keep
    // their value, unlike in setStamping().
    for (int i = 0; i < _piecesData.size(); ++i)
        changed |= _piecesData[i].steps[index].setBackgaugeUnderTable(value);
    return changed;
}

bool Pipeline::Impl::confirmTeachIn(int stepNr, double angle)
{
    // All pieces or none.
    for (int i = 0; i < _piecesData.size(); ++i) {
        if (_piecesData.step(i, stepNr, 0).index < 0)
            return false;
    }
    bool changed = false;
    for (int i = 0; i < _piecesData.size(); ++i) {
        BendingStep &e = _piecesData[i].steps[_piecesData.step(i, stepNr, 0).index];
        // The confirmed angle includes both corrections, so they are taken off before storing: 92
        // with corrections of 1.5 and 0.5 is stored as 90.
        changed |= e.setBendingAngleEnd(angle - _stepDefaults.materialCorrection - _header.correctionAngle);
        changed |= e.setTeachIn(false);
    }
    return changed;
}

bool Pipeline::Impl::setPreferredSideStop(int stepNr, int piece, SideStop value)
{
    // Piece -1 means all pieces, and the step number is then checked against piece 0 only.
    if (stepNr < 1 || (piece != -1 && !_piecesData.validPieceIndex(piece)) || stepNr > _piecesData.maxStepNr(std::max(piece, 0)))
        return false;
    const int from = piece < 0 ? 0 : piece;
    // The smaller of the two counts keeps the loop inside the list.
    const int to = piece < 0 ? std::min(fullPieces(), _piecesData.size()) - 1 : piece;
    bool changed = false;
    for (int i = from; i <= to; ++i) {
        const int first = _piecesData.step(i, stepNr, 0).index;
        const int last = _piecesData.lastStep(i, stepNr).index;
        // A piece may lack this step even though the check above passed, so it is skipped and the
        // others are still edited.
        if (first < 0)
            continue;
        for (int k = first; k <= last; ++k)
            changed |= _piecesData[i].steps[k].setPreferredSideStop(value);
    }
    (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::updateBackgaugeCorrection(int stepNr, double value, int piece)
{
    // The entry's setter reports whether the value differed, which spares a pipeline run for an
    // unchanged correction.
    const bool changed = manualSteps().editStep(stepNr, piece, true, [value](BendingStep &e) { return e.setBackgaugeCorrection(value); });
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::updateUpperBeam(int stepNr, double value, int piece)
{
    const bool changed
        = manualSteps().editStep(stepNr, piece, true, [value](BendingStep &e) { return e.setUpperBeamClearanceUser(value); });
    if (stepNr < 1)
        return false;
    // Kept in a variable so that updateSteps() runs even when the edit already reported a change;
    // a direct || would skip it.
    const bool defaultsChanged = updateSteps();
    return changed || defaultsChanged;
}

bool Pipeline::Impl::updateBendingBeamAngleCorrection(int stepNr, double value, int piece)
{
    const bool changed
        = manualSteps().editStep(stepNr, piece, true, [value](BendingStep &e) { return e.setBendingBeamAngleCorrection(value); });
    if (changed)
        (void)runPipeline();
    return changed;
}

// Entering the calculated drop means no correction.
bool Pipeline::Impl::updateBendingBeamDropCorrection(int stepNr, double value, int piece)
{
    double stored = value;
    bool first = true;
    return manualSteps().editStep(stepNr, piece, true, [&](BendingStep &e) {
        // The first entry with this step number decides what is stored, and later entries get the
        // same value even if their own drop differs. With a calculated drop of 12, entering 12
        // stores 0 and entering 14 stores 14.
        if (first && e.stepNr() == stepNr) {
            stored = fuzzyEqual(value, e.bendingBeamDrop()) ? 0.0 : value;
            first = false;
        }
        return e.setBendingBeamDropCorrection(stored);
    });
}

bool Pipeline::Impl::updateUpperBeamCorrection(int stepNr, double value, int piece)
{
    // Stores without running the pipeline, unlike updateBackgaugeCorrection().
    return manualSteps().editStep(stepNr, piece, true, [value](BendingStep &e) { return e.setUpperBeamCorrection(value); });
}

bool Pipeline::Impl::updateHemGap(int stepNr, double gap, bool forceClosingHem, int piece)
{
    if (stepNr < 1 || (piece != -1 && !_piecesData.validPieceIndex(piece)))
        return false;
    (void)manualSteps().editStep(stepNr, piece, false, [&](BendingStep &e) {
        // The gap is set together with the current hem defaults, so the entry follows them as they
        // are now. No comparison is made, and a valid call therefore recalculates and returns true
        // each time.
        e.setHemGap(gap, _stepDefaults.automaticUp, _stepDefaults.hemGapUp, _stepDefaults.retreat, forceClosingHem);
        return true;
    });
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::updateRetreat(int stepNr, double value, int piece)
{
    const bool changed = manualSteps().editStep(stepNr, piece, false, [value](BendingStep &e) { return e.setBackgaugeRetreat(value); });
    if (stepNr < 1)
        return false;
    // As in updateUpperBeam(), the defaults are applied again whether or not the retreat changed.
    const bool defaultsChanged = updateSteps();
    return changed || defaultsChanged;
}

bool Pipeline::Impl::updateInstruction(int stepNr, Instruction value)
{
    const bool changed = manualSteps().editStep(stepNr, -1, false, [value](BendingStep &e) { return e.setInstruction(value); });
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::updateTeachIn(int stepNr, bool value)
{
    return manualSteps().editStep(stepNr, -1, true, [value](BendingStep &e) { return e.setTeachIn(value); });
}

bool Pipeline::Impl::updatePowerMode(int stepNr, PowerMode value)
{
    bool appended = false;
    // Turns the step number into the list index that setPowerMode() needs, and must come first
    // because it may add entries.
    const int index = manualSteps().prepareStepCollections(stepNr, appended);
    // An added entry counts as a change even if the mode itself was already set.
    return setPowerMode(index, value) || appended;
}

bool Pipeline::Impl::updateStamping(int stepNr, Stamping value)
{
    bool appended = false;
    const int index = manualSteps().prepareStepCollections(stepNr, appended);
    // The setter stands on the left of || so that it runs even when an entry was added.
    return setStamping(index, value) || appended;
}

bool Pipeline::Impl::updateBackgaugeUnderTable(int stepNr, BackgaugeUnderTable value)
{
    bool appended = false;
    const int index = manualSteps().prepareStepCollections(stepNr, appended);
    return setBackgaugeUnderTable(index, value) || appended;
}

// Drops the step entries of the last bend from every piece, matching by point index or hem point
// index. The drawn points only determine the range to remove.
void Pipeline::Impl::removeLastBendPoint(const profile::ProfilePolygon &drawn)
{
    const int n = drawn.size();
    // The first and last points are ends, so fewer than three points hold no bend.
    if (n < 3)
        return;
    const profile::PointInfo &beforeLast = drawn.pointInfos().at(n - 2);
    const bool lastInArc = drawn.pointInfos().at(n - 1).arcMember;
    // The draw editor takes the straight end off first and calls again.
    if (beforeLast.arcMember && !lastInArc)
        return;
    const int segments = beforeLast.arcMember ? beforeLast.arcSegmentCount : 0;
    // For eight points ending in an arc of four segments the range is 3 to 7, the whole arc.
    // Without an arc, five points give just index 3.
    const int first = beforeLast.arcMember && lastInArc ? n - 2 - segments + 1 : n - 2;
    const int last = first + segments;
    const auto inside = [first, last](int index) { return index >= first && index <= last; };

    for (int i = 0; i < _piecesData.size(); ++i) {
        QVector<BendingStep> &list = _piecesData[i].steps;
        // Walking backwards keeps the indices of entries still to be visited valid while others
        // are removed.
        int k = list.size() - 1;
        while (k >= 0) {
            // removeHemPoint() can take out more than one entry, so the index is brought back into
            // the shortened list.
            k = std::min(k, int(list.size()) - 1);
            if (k < 0)
                break;
            const BendingStep &e = list.at(k);
            if (!inside(e.pointIndex()) && !inside(e.hemPointIndex())) {
                --k;
                continue;
            }
            int removed = e.isHem() ? removeHemPoint(i, e.pointIndex()) : 0;
            // Zero means the entry is no hem or the hem removal took nothing. Removing it directly
            // also ensures that the loop moves on.
            if (removed == 0) {
                list.remove(k);
                removed = 1;
            }
            k -= removed;
        }
    }
}
