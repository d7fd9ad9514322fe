#include "process/pipeline.h"

#include "process/pipelineimpl.h"

#include <QDebug>

Pipeline::Pipeline(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
}

Pipeline::Pipeline(const DataProviders &dataProviders, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Impl>(dataProviders))
{
}

Pipeline::~Pipeline() = default;

QSharedPointer<profile::ProfileDescriptor> Pipeline::profile() const
{
    return d->profile;
}

QSharedPointer<profile::ProfileDescriptor> Pipeline::loadProfile(const QUuid &id)
{
    emit loadProfileBegin();
    d->load(id);
    emit profileUpdated(true);
    emit materialChanged(d->material);
    return d->profile;
}

void Pipeline::setProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    d->setProfile(profile);
    emit profileUpdated(true);
}

void Pipeline::clearProfile()
{
    const QSharedPointer<profile::ProfileDescriptor> current = d->profile;
    if (current) {
        current->clearBends();
        current->clearPoints();
    }
    setProfile(current);
}

QUuid Pipeline::saveProfile(const QString &name, const QUuid &folderId, const QString &info)
{
    return d->save(name, folderId, info);
}

QUuid Pipeline::saveProfileAs(const QString &name, const QUuid &folderId, const QString &info)
{
    return d->saveAs(name, folderId, info);
}

QString Pipeline::calculationStatus() const
{
    return d->calculationStatus;
}

QString Pipeline::profileStatus() const
{
    return d->profileStatus;
}

QSharedPointer<Material> Pipeline::material() const
{
    return d->material;
}

double Pipeline::precut() const
{
    return d->precut();
}

bool Pipeline::precutFixed() const
{
    return d->precutFixed;
}

bool Pipeline::precutFixedFromProfile() const
{
    return d->precutFixedFromProfileValue();
}

PrecutAlignment Pipeline::precutAlignment() const
{
    return d->precutAlignment;
}

double Pipeline::length(int piece) const
{
    return d->lengthOf(piece);
}

ProfileType Pipeline::profileType() const
{
    return d->profileType;
}

bool Pipeline::tapered() const
{
    return d->tapered();
}

bool Pipeline::pluggable() const
{
    return d->pluggable();
}

bool Pipeline::continuous() const
{
    return d->continuous();
}

double Pipeline::overlap() const
{
    return d->overlap;
}

double Pipeline::pieces() const
{
    return d->pieces;
}

int Pipeline::fullPieces() const
{
    return d->fullPieces();
}

double Pipeline::totalLength() const
{
    return d->totalLength;
}

double Pipeline::plugSpacing() const
{
    return d->plugSpacing;
}

PlugSide Pipeline::plugSide() const
{
    return d->plugSideValue();
}

PlugFlow Pipeline::plugFlow() const
{
    return d->plugFlowValue();
}

PrecutType Pipeline::precutType() const
{
    return d->precutType;
}

PartialPiecePosition Pipeline::partialPiecePosition() const
{
    return d->partialPiecePosition;
}

bool Pipeline::plugViewUpsideDown() const
{
    return d->plugViewUpsideDown;
}

double Pipeline::materialCorrection() const
{
    return d->materialCorrection;
}

double Pipeline::profileCorrection() const
{
    return d->profileCorrection;
}

void Pipeline::setProfileModified()
{
    emit profileModified();
}

QVector<BendingStep> Pipeline::allSteps(int piece) const
{
    return d->steps(piece);
}

QVector<BendingStep> Pipeline::allStepsCompressed(bool onlySequenced, int piece) const
{
    return d->stepsCompressed(piece, onlySequenced);
}

int Pipeline::stepCount(int piece) const
{
    return d->stepCount(piece);
}

const BendingStep &Pipeline::step(int stepNr, int stampIndex, int piece) const
{
    return *d->step(piece, stepNr, stampIndex).step;
}

const BendingStep &Pipeline::stepAtIndex(int stepIndex, bool clamp, int piece) const
{
    return *d->stepAtIndex(piece, stepIndex, clamp).step;
}

int Pipeline::maximumStepNumber(int piece) const
{
    return d->maxStepNr(piece);
}

int Pipeline::firstStepIndexForStepNumber(int stepNr, int piece) const
{
    return d->step(piece, stepNr, 0).index;
}

int Pipeline::lastStepIndexForStepNumber(int stepNr, int piece) const
{
    return d->lastStep(piece, stepNr).index;
}

profile::ProfilePolygon Pipeline::finalSequenceProfile(int piece) const
{
    return d->finalProfile(piece, d->sequenceLabels(), TaperedPointSet::MAIN);
}

profile::ProfilePolygon Pipeline::finalDrawProfile(TaperedPointSet pointSet, int piece) const
{
    return d->finalProfile(piece, {}, pointSet);
}

QPolygonF Pipeline::flatProfile(int piece, TaperedPointSet pointSet) const
{
    return d->flatProfile(piece, pointSet);
}

bool Pipeline::isBendingBeamDropSupported() const
{
    return d->isBendingBeamDropSupported();
}

void Pipeline::recalculateDrop()
{
    d->recalculateDrop();
    emit profileUpdated(false);
}

// ---------------------------------------------------------------------------
// Sequencing

namespace {

// A sequence edit that was made modifies the profile and its bend order.
bool sequenceEdited(Pipeline *pipeline, bool changed)
{
    if (changed) {
        emit pipeline->profileModified();
        emit pipeline->sequenceChanged();
    }
    return changed;
}

} // namespace

bool Pipeline::sequencePoint(int pointIndex)
{
    return sequenceEdited(this, d->sequencePoint(pointIndex));
}

bool Pipeline::isSequenced() const
{
    return d->isSequenced();
}

bool Pipeline::isSequenced(int pointIndex, bool any) const
{
    return d->isSequenced(pointIndex, any);
}

bool Pipeline::sequenceByPointOrder()
{
    return sequenceEdited(this, d->sequenceByPointOrder());
}

bool Pipeline::unsequenceLastStep()
{
    return sequenceEdited(this, d->unsequenceLastStep());
}

bool Pipeline::unsequenceAll()
{
    return sequenceEdited(this, d->unsequenceAll());
}

bool Pipeline::changePlane(int stepIndex, int piece)
{
    if (!d->changePlane(stepIndex, piece))
        return false;
    emit planeChanged(stepIndex);
    return true;
}

bool Pipeline::changeDirection(int stepIndex)
{
    if (!d->changeDirection(stepIndex))
        return false;
    emit directionChanged(stepIndex);
    return true;
}

bool Pipeline::switchStartAndEnd(int pointCount)
{
    return d->switchStartAndEnd(pointCount);
}

// ---------------------------------------------------------------------------
// Settings and corrections

bool Pipeline::setMaterial(const QSharedPointer<Material> &material)
{
    if (!d->setMaterial(material))
        return false;
    emit materialChanged(d->material);
    return true;
}

bool Pipeline::setPrecut(double precut)
{
    return d->setPrecut(precut);
}

bool Pipeline::setPrecutFixed(bool fixed)
{
    return d->setPrecutFixed(fixed);
}

bool Pipeline::setPrecutFixedFromProfile(bool fixed)
{
    return d->setPrecutFixedFromProfile(fixed);
}

bool Pipeline::setPrecutAlignment(PrecutAlignment alignment)
{
    return d->setPrecutAlignment(alignment);
}

bool Pipeline::setPrecutType(PrecutType type)
{
    return d->setPrecutType(type);
}

bool Pipeline::setLength(double length, int piece)
{
    return d->setLength(length, piece);
}

bool Pipeline::setProfileType(ProfileType type)
{
    if (!d->setProfileType(type))
        return false;
    emit profileTypeChanged(type);
    return true;
}

bool Pipeline::setOverlap(double overlap)
{
    return d->setOverlap(overlap);
}

bool Pipeline::setPieces(double pieces)
{
    return d->setPieces(pieces);
}

bool Pipeline::setTotalLength(double totalLength)
{
    return d->setTotalLength(totalLength);
}

bool Pipeline::setPlugSpacing(double plugSpacing)
{
    return d->setPlugSpacing(plugSpacing);
}

bool Pipeline::setPlugSide(PlugSide side)
{
    if (!d->setPlugSide(side))
        return false;
    emit profileModified();
    return true;
}

bool Pipeline::setPlugFlow(PlugFlow flow)
{
    if (!d->setPlugFlow(flow))
        return false;
    emit profileModified();
    return true;
}

bool Pipeline::setPartialPiecePosition(PartialPiecePosition position)
{
    return d->setPartialPiecePosition(position);
}

bool Pipeline::setPlugViewUpsideDown(bool upsideDown)
{
    if (!d->setPlugViewUpsideDown(upsideDown))
        return false;
    emit profileModified();
    return true;
}

void Pipeline::setAutomaticUp(double value)
{
    if (d->setAutomaticUp(value))
        emit upperBeamChanged(-1);
}

void Pipeline::setHemGapUp(double value)
{
    if (d->setHemGapUp(value))
        emit upperBeamChanged(-1);
}

void Pipeline::setRetreat(double value)
{
    if (d->setRetreat(value))
        emit retreatChanged(-1);
}

void Pipeline::setMaterialCorrection(double correction)
{
    if (d->setMaterialCorrection(correction))
        emit materialCorrectionChanged(correction);
}

void Pipeline::setProfileCorrection(double correction)
{
    if (d->setProfileCorrection(correction))
        emit profileCorrectionChanged(correction);
}

void Pipeline::setMaximumAngle(double angle)
{
    if (d->setMaximumAngle(angle))
        emit maximumAngleChanged(angle);
}

void Pipeline::setBackgaugeHeight(double height)
{
    (void)d->setBackgaugeHeight(height);
    emit profileUpdated(false);
}

void Pipeline::setClearanceAdditional(double clearance)
{
    (void)d->setClearanceAdditional(clearance);
    emit profileUpdated(false);
}

void Pipeline::setClearanceHemAdditional(double clearance)
{
    (void)d->setClearanceHemAdditional(clearance);
}

void Pipeline::setCoating(Coating coating)
{
    if (d->setCoating(coating))
        emit profileModified();
    emit profileUpdated(false);
}

void Pipeline::setStamping(int stepIndex, Stamping stamping)
{
    if (d->setStamping(stepIndex, stamping))
        emit stampingChanged(stepIndex);
}

void Pipeline::setPowerMode(int stepIndex, PowerMode mode)
{
    if (d->setPowerMode(stepIndex, mode))
        emit powerModeChanged(stepIndex);
}

void Pipeline::setBackgaugeUnderTable(int stepIndex, BackgaugeUnderTable value)
{
    if (d->setBackgaugeUnderTable(stepIndex, value))
        emit backgaugeUnderTableChanged(stepIndex);
}

void Pipeline::removeLastBendPoint(const profile::ProfilePolygon &drawn)
{
    d->removeLastBendPoint(drawn);
}

void Pipeline::confirmTeachIn(int stepNr, double angle)
{
    if (d->confirmTeachIn(stepNr, angle))
        emit teachInChanged(stepNr);
}

bool Pipeline::setPreferredSideStop(int stepNr, int piece, SideStop sideStop)
{
    if (!d->setPreferredSideStop(stepNr, piece, sideStop))
        return false;
    emit profileModified();
    return true;
}

void Pipeline::updateBackgaugeCorrection(int stepNr, double value, int piece)
{
    if (!d->updateBackgaugeCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit backgaugeCorrectionChanged(stepNr);
}

void Pipeline::updateUpperBeam(int stepNr, double value, int piece)
{
    if (!d->updateUpperBeam(stepNr, value, piece))
        return;
    emit profileModified();
    emit upperBeamChanged(stepNr);
}

void Pipeline::updateBendingBeamAngleCorrection(int stepNr, double value, int piece)
{
    if (!d->updateBendingBeamAngleCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit bendingBeamAngleCorrectionChanged(stepNr);
}

void Pipeline::updateBendingBeamDropCorrection(int stepNr, double value, int piece)
{
    if (!d->updateBendingBeamDropCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit bendingBeamDropCorrectionChanged(stepNr);
}

void Pipeline::updateUpperBeamCorrection(int stepNr, double value, int piece)
{
    if (!d->updateUpperBeamCorrection(stepNr, value, piece))
        return;
    emit profileModified();
    emit upperBeamCorrectionChanged(stepNr);
}

void Pipeline::updateHemGap(int stepNr, double gap, bool forceClosingHem, int piece)
{
    if (!d->updateHemGap(stepNr, gap, forceClosingHem, piece))
        return;
    emit profileModified();
    emit hemGapChanged(stepNr);
}

void Pipeline::updateRetreat(int stepNr, double value, int piece)
{
    if (!d->updateRetreat(stepNr, value, piece))
        return;
    emit profileModified();
    emit retreatChanged(stepNr);
}

void Pipeline::updateInstruction(int stepNr, Instruction instruction)
{
    (void)d->updateInstruction(stepNr, instruction);
}

void Pipeline::updateTeachIn(int stepNr, bool teachIn)
{
    (void)d->updateTeachIn(stepNr, teachIn);
}

void Pipeline::updatePowerMode(int stepNr, PowerMode mode)
{
    (void)d->updatePowerMode(stepNr, mode);
}

void Pipeline::updateStamping(int stepNr, Stamping stamping)
{
    (void)d->updateStamping(stepNr, stamping);
}

void Pipeline::updateBackgaugeUnderTable(int stepNr, BackgaugeUnderTable value)
{
    (void)d->updateBackgaugeUnderTable(stepNr, value);
}

// ---------------------------------------------------------------------------
// Pieces and point updates

QVector<ProfilePiece> Pipeline::calculatePieces(const profile::ProfilePolygon &mainPointSet,
                                                const profile::ProfilePolygon &taperedPointSet, PlugSide side,
                                                PlugFlow flow) const
{
    return d->calculatePieces(mainPointSet, taperedPointSet, side, flow);
}

void Pipeline::updateProfilePoints(const profile::ProfilePolygon &mainPointSet,
                                   const profile::ProfilePolygon &taperedPointSet, int piece, double length)
{
    if (d->updateProfilePoints(piece, mainPointSet, taperedPointSet, length))
        emit profileModified();
    emit profileUpdated(false);
}

void Pipeline::updateProfilePoints(const QVector<ProfilePiece> &pieces, bool force)
{
    if (d->updateProfilePoints(pieces) || force)
        emit profileModified();
    emit profileUpdated(false);
}

// ---------------------------------------------------------------------------
// Manual steps

void Pipeline::addStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    d->addStepWithBackgauge(stepNr, backgauge, angle);
}

bool Pipeline::updateStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    const bool result = d->updateStepWithBackgauge(stepNr, backgauge, angle);
    emit backgaugeChanged(stepNr);
    return result;
}

bool Pipeline::updateRepetitions(int stepNr, int repetitions)
{
    return d->updateRepetitions(stepNr, repetitions);
}

bool Pipeline::removeStep(int stepNr)
{
    if (!d->removeStep(stepNr))
        return false;
    emit stepRemoved(stepNr);
    return true;
}

// ---------------------------------------------------------------------------

QDebug operator<<(QDebug debug, const Pipeline &pipeline)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "BendingPipeline" << '\n';
    if (!pipeline.d->profile) {
        debug << " No valid profile loaded.";
        return debug;
    }
    debug << " Profile: " << pipeline.d->profile->getName();
    for (int k = 0; k < pipeline.pieces(); ++k) {
        debug << '\n' << "  Piece " << k;
        for (const BendingStep &step : pipeline.allSteps(k))
            debug << '\n' << "   " << step;
    }
    return debug;
}
