/*
 * Passes calls on to a private implementation object that holds the profile, the settings and the
 * step lists, and turns the outcome into Qt signals. Editing calls run the implementation first
 * and signal afterwards, so a slot reads the new state. Many signal only when the implementation
 * returns true; others signal regardless, and some just return the result or drop it, leaving
 * notification to the caller. profileUpdated carries true after a profile is loaded or set and
 * false everywhere else here.
 */
#include "process/pipeline.h"

#include "process/pipelineimpl.h"

#include <QDebug>

Pipeline::Pipeline(QObject *parent)
    : QObject(parent)
    , _impl(std::make_unique<Impl>())
{
}

Pipeline::Pipeline(const DataProviders &dataProviders, QObject *parent)
    : QObject(parent)
    , _impl(std::make_unique<Impl>(dataProviders))
{
}

// Defined here, where pipelineimpl.h has made Impl a complete type; std::unique_ptr needs that to
// delete it.
Pipeline::~Pipeline() = default;

QSharedPointer<profile::ProfileDescriptor> Pipeline::profile() const
{
    return _impl->_profile;
}

QSharedPointer<profile::ProfileDescriptor> Pipeline::loadProfile(const QUuid &id)
{
    // Goes out before the load, so slots still see the previous profile. The two signals after the
    // load are sent whatever its outcome, and the returned pointer is simply what the
    // implementation holds by then.
    emit loadProfileBegin();
    _impl->load(id);
    emit profileUpdated(true);
    emit materialChanged(_impl->_material);
    return _impl->_profile;
}

void Pipeline::setProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    _impl->setProfile(profile);
    emit profileUpdated(true);
}

void Pipeline::clearProfile()
{
    // This copy of the shared pointer keeps the profile alive while setProfile() replaces what the
    // implementation holds. The profile is emptied in place, so every other holder of the pointer
    // sees it emptied too; a null profile skips that step and is set again as null.
    const QSharedPointer<profile::ProfileDescriptor> current = _impl->_profile;
    if (current) {
        current->clearBends();
        current->clearPoints();
    }
    setProfile(current);
}

QUuid Pipeline::saveProfile(const QString &name, const QUuid &folderId, const QString &info)
{
    return _impl->save(name, folderId, info);
}

QUuid Pipeline::saveProfileAs(const QString &name, const QUuid &folderId, const QString &info)
{
    return _impl->saveAs(name, folderId, info);
}

QString Pipeline::calculationStatus() const
{
    return _impl->_calculationStatus;
}

QString Pipeline::profileStatus() const
{
    return _impl->_profileStatus;
}

QSharedPointer<Material> Pipeline::material() const
{
    return _impl->_material;
}

double Pipeline::precut() const
{
    return _impl->precut();
}

bool Pipeline::precutFixed() const
{
    return _impl->_header.precutFixed;
}

bool Pipeline::precutFixedFromProfile() const
{
    return _impl->precutFixedFromProfileValue();
}

PrecutAlignment Pipeline::precutAlignment() const
{
    return _impl->_header.precutAlignment;
}

double Pipeline::length(int piece) const
{
    return _impl->lengthOf(piece);
}

ProfileType Pipeline::profileType() const
{
    return _impl->_header.type;
}

bool Pipeline::tapered() const
{
    return _impl->tapered();
}

bool Pipeline::pluggable() const
{
    return _impl->pluggable();
}

bool Pipeline::continuous() const
{
    return _impl->continuous();
}

double Pipeline::overlap() const
{
    return _impl->_header.overlap;
}

double Pipeline::pieces() const
{
    return _impl->_header.pieces;
}

int Pipeline::fullPieces() const
{
    return _impl->fullPieces();
}

double Pipeline::totalLength() const
{
    return _impl->_header.totalLength;
}

double Pipeline::plugSpacing() const
{
    return _impl->_header.plugSpacing;
}

PlugSide Pipeline::plugSide() const
{
    return _impl->plugSideValue();
}

PlugFlow Pipeline::plugFlow() const
{
    return _impl->plugFlowValue();
}

PrecutType Pipeline::precutType() const
{
    return _impl->_header.precutType;
}

PartialPiecePosition Pipeline::partialPiecePosition() const
{
    return _impl->_header.partialPiecePosition;
}

bool Pipeline::plugViewUpsideDown() const
{
    return _impl->_header.plugViewUpsideDown;
}

double Pipeline::materialCorrection() const
{
    return _impl->_stepDefaults.materialCorrection;
}

double Pipeline::profileCorrection() const
{
    return _impl->_header.correctionAngle;
}

// Only raises the signal and changes no state. It serves callers of those edits that return or
// drop their result without signalling.
void Pipeline::setProfileModified()
{
    emit profileModified();
}

QVector<BendingStep> Pipeline::allSteps(int piece) const
{
    // The collection clamps the piece: with 3 pieces, 7 reads piece 2, and anything below 0 reads
    // the whole-profile entry.
    return _impl->_piecesData.steps(piece);
}

QVector<BendingStep> Pipeline::allStepsCompressed(bool onlySequenced, int piece) const
{
    return _impl->_piecesData.stepsCompressed(piece, onlySequenced);
}

int Pipeline::stepCount(int piece) const
{
    return _impl->_piecesData.stepCount(piece);
}

const BendingStep &Pipeline::step(int stepNr, int stampIndex, int piece) const
{
    // No null check is needed, since a miss points at the shared default step. The result refers
    // into the step list, so copy it before a call that edits the steps. Mind the argument order:
    // the collection takes the piece first, this method takes it last.
    return *_impl->_piecesData.step(piece, stepNr, stampIndex).step;
}

const BendingStep &Pipeline::stepAtIndex(int stepIndex, bool clamp, int piece) const
{
    return *_impl->_piecesData.stepAtIndex(piece, stepIndex, clamp).step;
}

int Pipeline::maximumStepNumber(int piece) const
{
    return _impl->_piecesData.maxStepNr(piece);
}

int Pipeline::firstStepIndexForStepNumber(int stepNr, int piece) const
{
    // Stamp index 0 accepts any small bend, so this is the start of a run: for a run of 4
    // beginning at index 2 it gives 2, and lastStepIndexForStepNumber() gives 5. Both give -1 for
    // a missing step.
    return _impl->_piecesData.step(piece, stepNr, 0).index;
}

int Pipeline::lastStepIndexForStepNumber(int stepNr, int piece) const
{
    // The piece is clamped here, while firstStepIndexForStepNumber() gives -1 for a piece outside
    // the list; with 2 pieces and piece 3 this one searches piece 1.
    return _impl->_piecesData.lastStep(piece, stepNr).index;
}

profile::ProfilePolygon Pipeline::finalSequenceProfile(int piece) const
{
    return _impl->finalProfile(piece, _impl->sequenceLabels(), TaperedPointSet::MAIN);
}

profile::ProfilePolygon Pipeline::finalDrawProfile(TaperedPointSet pointSet, int piece) const
{
    // Same calculation as finalSequenceProfile(), but with an empty value in place of the sequence
    // labels and a free choice of point set.
    return _impl->finalProfile(piece, {}, pointSet);
}

QPolygonF Pipeline::flatProfile(int piece, TaperedPointSet pointSet) const
{
    return _impl->flatProfile(piece, pointSet);
}

bool Pipeline::isBendingBeamDropSupported() const
{
    return _impl->isBendingBeamDropSupported();
}

void Pipeline::recalculateDrop()
{
    _impl->recalculateDrop();
    emit profileUpdated(false);
}

void Pipeline::setClampBeamTool(const QString &toolId)
{
    // Returning early for the same tool saves the recalculation and its signal. Otherwise the id
    // is stored first, so recalculateDrop() runs with the new tool in place.
    if (_impl->_clampBeamTool == toolId)
        return;
    _impl->_clampBeamTool = toolId;
    recalculateDrop();
}

QString Pipeline::clampBeamTool() const
{
    return _impl->_clampBeamTool;
}

// ---------------------------------------------------------------------------
// Sequencing

namespace {

// A sequence edit that was made modifies the profile and its bend order.
bool sequenceEdited(Pipeline *pipeline, bool changed)
{
    // Qt signals are public member functions, which lets this free function emit them for the
    // pipeline. Listeners get profileModified before sequenceChanged; a false result raises
    // neither.
    if (changed) {
        emit pipeline->profileModified();
        emit pipeline->sequenceChanged();
    }
    return changed;
}

} // namespace

bool Pipeline::sequencePoint(int pointIndex)
{
    return sequenceEdited(this, _impl->sequencePoint(pointIndex));
}

bool Pipeline::isSequenced() const
{
    return _impl->sequencer().isSequenced();
}

bool Pipeline::isSequenced(int pointIndex, bool any) const
{
    return _impl->sequencer().isSequenced(pointIndex, any);
}

bool Pipeline::sequenceByPointOrder()
{
    return sequenceEdited(this, _impl->sequenceByPointOrder());
}

bool Pipeline::unsequenceLastStep()
{
    return sequenceEdited(this, _impl->unsequenceLastStep());
}

bool Pipeline::unsequenceAll()
{
    return sequenceEdited(this, _impl->unsequenceAll());
}

bool Pipeline::changePlane(int stepIndex, int piece)
{
    if (!_impl->changePlane(stepIndex, piece))
        return false;
    // Carries the list index alone; the piece is not part of the signal.
    emit planeChanged(stepIndex);
    return true;
}

bool Pipeline::changeDirection(int stepIndex)
{
    if (!_impl->changeDirection(stepIndex))
        return false;
    emit directionChanged(stepIndex);
    return true;
}

bool Pipeline::switchStartAndEnd(int pointCount)
{
    return _impl->switchStartAndEnd(pointCount);
}

// ---------------------------------------------------------------------------
// Settings and corrections

bool Pipeline::setMaterial(const QSharedPointer<Material> &material)
{
    if (!_impl->setMaterial(material))
        return false;
    emit materialChanged(_impl->_material);
    return true;
}

bool Pipeline::setPrecut(double precut)
{
    // Returns the outcome without a signal, as do the other precut setters, setLength(),
    // setOverlap(), setPieces(), setTotalLength(), setPlugSpacing() and setPartialPiecePosition().
    // The caller decides from the result whether to announce it, for example with
    // setProfileModified().
    return _impl->setPrecut(precut);
}

bool Pipeline::setPrecutFixed(bool fixed)
{
    return _impl->setPrecutFixed(fixed);
}

bool Pipeline::setPrecutFixedFromProfile(bool fixed)
{
    return _impl->setPrecutFixedFromProfile(fixed);
}

bool Pipeline::setPrecutAlignment(PrecutAlignment alignment)
{
    return _impl->setPrecutAlignment(alignment);
}

bool Pipeline::setPrecutType(PrecutType type)
{
    return _impl->setPrecutType(type);
}

bool Pipeline::setLength(double length, int piece)
{
    return _impl->setLength(length, piece);
}

bool Pipeline::setProfileType(ProfileType type)
{
    if (!_impl->setProfileType(type))
        return false;
    emit profileTypeChanged(type);
    return true;
}

bool Pipeline::setOverlap(double overlap)
{
    return _impl->setOverlap(overlap);
}

bool Pipeline::setPieces(double pieces)
{
    return _impl->setPieces(pieces);
}

bool Pipeline::setTotalLength(double totalLength)
{
    return _impl->setTotalLength(totalLength);
}

bool Pipeline::setPlugSpacing(double plugSpacing)
{
    return _impl->setPlugSpacing(plugSpacing);
}

bool Pipeline::setPlugSide(PlugSide side)
{
    if (!_impl->setPlugSide(side))
        return false;
    emit profileModified();
    return true;
}

bool Pipeline::setPlugFlow(PlugFlow flow)
{
    if (!_impl->setPlugFlow(flow))
        return false;
    emit profileModified();
    return true;
}

bool Pipeline::setPartialPiecePosition(PartialPiecePosition position)
{
    return _impl->setPartialPiecePosition(position);
}

bool Pipeline::setPlugViewUpsideDown(bool upsideDown)
{
    if (!_impl->setPlugViewUpsideDown(upsideDown))
        return false;
    emit profileModified();
    return true;
}

void Pipeline::setAutomaticUp(double value)
{
    // The -1 fills the place where updateUpperBeam() sends a step number, because this value is
    // set without naming a step.
    if (_impl->setAutomaticUp(value))
        emit upperBeamChanged(-1);
}

void Pipeline::setHemGapUp(double value)
{
    // Reported as an upper beam change, not through hemGapChanged, which updateHemGap() uses for a
    // single step.
    if (_impl->setHemGapUp(value))
        emit upperBeamChanged(-1);
}

void Pipeline::setRetreat(double value)
{
    if (_impl->setRetreat(value))
        emit retreatChanged(-1);
}

void Pipeline::setMaterialCorrection(double correction)
{
    if (_impl->setMaterialCorrection(correction))
        emit materialCorrectionChanged(correction);
}

void Pipeline::setProfileCorrection(double correction)
{
    if (_impl->setProfileCorrection(correction))
        emit profileCorrectionChanged(correction);
}

void Pipeline::setMaximumAngle(double angle)
{
    if (_impl->setMaximumAngle(angle))
        emit maximumAngleChanged(angle);
}

void Pipeline::setBackgaugeHeight(double height)
{
    (void)_impl->setBackgaugeHeight(height);
    // Sent whether or not the height changed, so slots run even when the same value is set again.
    emit profileUpdated(false);
}

void Pipeline::setClearanceAdditional(double clearance)
{
    (void)_impl->setClearanceAdditional(clearance);
    emit profileUpdated(false);
}

void Pipeline::setClearanceHemAdditional(double clearance)
{
    (void)_impl->setClearanceHemAdditional(clearance);
}

void Pipeline::setCoating(Coating coating)
{
    // profileModified depends on the result, while profileUpdated follows in either case.
    if (_impl->setCoating(coating))
        emit profileModified();
    emit profileUpdated(false);
}

void Pipeline::setStamping(int stepIndex, Stamping stamping)
{
    // Addresses the entry by list index, whereas updateStamping() takes a step number; the same
    // split holds for the power mode and the back gauge under the table. Runs of small bends drive
    // the two apart: if step 1 has 4 small bends, step 2 starts at index 4.
    if (_impl->setStamping(stepIndex, stamping))
        emit stampingChanged(stepIndex);
}

void Pipeline::setPowerMode(int stepIndex, PowerMode mode)
{
    if (_impl->setPowerMode(stepIndex, mode))
        emit powerModeChanged(stepIndex);
}

void Pipeline::setBackgaugeUnderTable(int stepIndex, BackgaugeUnderTable value)
{
    if (_impl->setBackgaugeUnderTable(stepIndex, value))
        emit backgaugeUnderTableChanged(stepIndex);
}

void Pipeline::removeLastBendPoint(const profile::ProfilePolygon &drawn)
{
    _impl->removeLastBendPoint(drawn);
}

void Pipeline::confirmTeachIn(int stepNr, double angle)
{
    if (_impl->confirmTeachIn(stepNr, angle))
        emit teachInChanged(stepNr);
}

bool Pipeline::setPreferredSideStop(int stepNr, int piece, SideStop sideStop)
{
    if (!_impl->setPreferredSideStop(stepNr, piece, sideStop))
        return false;
    emit profileModified();
    return true;
}

void Pipeline::updateBackgaugeCorrection(int stepNr, double value, int piece)
{
    // A false result signals nothing. Otherwise profileModified comes first and the signal naming
    // the step second, an order the other corrections, the upper beam, the hem gap and the retreat
    // share.
    if (!_impl->updateBackgaugeCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit backgaugeCorrectionChanged(stepNr);
}

void Pipeline::updateUpperBeam(int stepNr, double value, int piece)
{
    if (!_impl->updateUpperBeam(stepNr, value, piece))
        return;
    emit profileModified();
    emit upperBeamChanged(stepNr);
}

void Pipeline::updateBendingBeamAngleCorrection(int stepNr, double value, int piece)
{
    if (!_impl->updateBendingBeamAngleCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit bendingBeamAngleCorrectionChanged(stepNr);
}

void Pipeline::updateBendingBeamDropCorrection(int stepNr, double value, int piece)
{
    if (!_impl->updateBendingBeamDropCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit bendingBeamDropCorrectionChanged(stepNr);
}

void Pipeline::updateUpperBeamCorrection(int stepNr, double value, int piece)
{
    if (!_impl->updateUpperBeamCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit upperBeamCorrectionChanged(stepNr);
}

void Pipeline::updateHemGap(int stepNr, double gap, bool forceClosingHem, int piece)
{
    if (!_impl->updateHemGap(stepNr, gap, forceClosingHem, piece))
        return;
    emit profileModified();
    emit hemGapChanged(stepNr);
}

void Pipeline::updateRetreat(int stepNr, double value, int piece)
{
    if (!_impl->updateRetreat(stepNr, value, piece))
        return;
    emit profileModified();
    emit retreatChanged(stepNr);
}

// Drops the result and raises no signal, like the four methods after it. A caller that needs
// listeners to hear of the edit has to raise one itself, for example with setProfileModified().
void Pipeline::updateInstruction(int stepNr, Instruction instruction)
{
    (void)_impl->updateInstruction(stepNr, instruction);
}

void Pipeline::updateTeachIn(int stepNr, bool teachIn)
{
    (void)_impl->updateTeachIn(stepNr, teachIn);
}

void Pipeline::updatePowerMode(int stepNr, PowerMode mode)
{
    (void)_impl->updatePowerMode(stepNr, mode);
}

void Pipeline::updateStamping(int stepNr, Stamping stamping)
{
    (void)_impl->updateStamping(stepNr, stamping);
}

void Pipeline::updateBackgaugeUnderTable(int stepNr, BackgaugeUnderTable value)
{
    (void)_impl->updateBackgaugeUnderTable(stepNr, value);
}

// ---------------------------------------------------------------------------
// Pieces and point updates

QVector<ProfilePiece> Pipeline::calculatePieces(const profile::ProfilePolygon &mainPointSet,
                                                const profile::ProfilePolygon &taperedPointSet, PlugSide side,
                                                PlugFlow flow) const
{
    return _impl->calculatePieces(mainPointSet, taperedPointSet, side, flow);
}

profile::ProfilePolygon Pipeline::crossSection(double fraction, const profile::ProfilePolygon &mainPointSet,
                                               const profile::ProfilePolygon &taperedPointSet)
{
    // Called without an instance, so the profile held by this pipeline plays no part; the point
    // sets and the fraction come from the caller.
    return Impl::calculatePiece(fraction, mainPointSet, taperedPointSet);
}

void Pipeline::updateProfilePoints(const profile::ProfilePolygon &mainPointSet,
                                   const profile::ProfilePolygon &taperedPointSet, int piece, double length)
{
    if (_impl->updateProfilePoints(piece, mainPointSet, taperedPointSet, length))
        emit profileModified();
    emit profileUpdated(false);
}

void Pipeline::updateProfilePoints(const QVector<ProfilePiece> &pieces, bool force)
{
    // The update stands left of the || so that it runs even with force set; the other way round,
    // force would short-circuit it and the new points would not be passed on.
    if (_impl->updateProfilePoints(pieces) || force)
        emit profileModified();
    emit profileUpdated(false);
}

// ---------------------------------------------------------------------------
// Manual steps

void Pipeline::addStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    _impl->addStepWithBackgauge(stepNr, backgauge, angle);
}

bool Pipeline::updateStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    // Kept in a variable because the signal has to come after the edit and before the return.
    // backgaugeChanged goes out even when the result is false.
    const bool result = _impl->updateStepWithBackgauge(stepNr, backgauge, angle);
    emit backgaugeChanged(stepNr);
    return result;
}

bool Pipeline::updateRepetitions(int stepNr, int repetitions)
{
    return _impl->updateRepetitions(stepNr, repetitions);
}

bool Pipeline::removeStep(int stepNr)
{
    // The signal follows a successful removal, so slots already see the lists without the step and
    // can no longer look it up.
    if (!_impl->removeStep(stepNr))
        return false;
    emit stepRemoved(stepNr);
    return true;
}

// ---------------------------------------------------------------------------

QDebug operator<<(QDebug debug, const Pipeline &pipeline)
{
    // Restores the caller's quoting and spacing on every return, including the early one; without
    // it noquote() and nospace() would carry on into the rest of the caller's output.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "BendingPipeline" << '\n';
    if (!pipeline._impl->_profile) {
        debug << " No valid profile loaded.";
        return debug;
    }
    debug << " Profile: " << pipeline._impl->_profile->getName();
    // pieces() is a double, so a fraction counts as one more piece: 2.5 prints pieces 0, 1 and 2.
    // allSteps() is not compressed, so a run of small bends is printed entry by entry.
    for (int k = 0; k < pipeline.pieces(); ++k) {
        debug << '\n' << "  Piece " << k;
        for (const BendingStep &step : pipeline.allSteps(k))
            debug << '\n' << "   " << step;
    }
    return debug;
}
