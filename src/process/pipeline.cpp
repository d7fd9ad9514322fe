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
    return d->precutFixedFromProfile;
}

PrecutAlignment Pipeline::precutAlignment() const
{
    return d->precutAlignment;
}

double Pipeline::length(int piece) const
{
    if (piece != -1 && !d->piecesData.validPieceIndex(piece))
        return 0.0;
    return d->piecesData[piece].length;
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
    return d->plugSide;
}

PlugFlow Pipeline::plugFlow() const
{
    return d->plugFlow;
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

// ---------------------------------------------------------------------------
// Settings and corrections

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
