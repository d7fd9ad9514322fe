#include "process/pipelineimpl.h"

#include "core/calculator.h"
#include "core/logfilelogger.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/processenumhelpers.h"
#include "process/steplistsupport.h"
#include "profile/bendpoint.h"
#include "profile/profilegeometry.h"
#include "profile/profilepoint.h"
#include "profile/profileprovider.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"

#include <QMap>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Machine parameters of the calculation.
constexpr double P93007_BBAdjustmentLeft = 930.07;
constexpr double P93008_BBAdjustmentRight = 930.08;
constexpr double P209_DynamicBendingBeamLowering = 209;
constexpr double P910_BendingBeamPivot = 910;
constexpr double P203_MinimumPosition = 203;
constexpr double P204_MaximumPosition = 204;
constexpr double P502_MaximumInputLength = 502;
constexpr double P503_SoftwareLimitSwitchFront = 503;
constexpr double P907_MachineLength = 907;
constexpr double P540_DistanceStopSpindleMiddleLeft = 540;
constexpr double P541_DistanceStopSpindleMiddleRight = 541;

bool finite(const Backgauge &g)
{
    return std::isfinite(g.left()) && std::isfinite(g.right());
}

void logError(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::ERROR, true);
}

} // namespace

Pipeline::Impl::Impl()
    : profile(QSharedPointer<profile::ProfileDescriptor>::create())
{
}

Pipeline::Impl::Impl(const DataProviders &providers)
    : dataProviders(providers)
    , hasDataProviders(true)
    , profile(QSharedPointer<profile::ProfileDescriptor>::create())
{
}

bool Pipeline::Impl::tapered() const
{
    return profileType == ProfileType::TAPERED_NOT_PLUGGABLE || profileType == ProfileType::TAPERED_PLUGGABLE
        || profileType == ProfileType::CONTINUOUS;
}

bool Pipeline::Impl::pluggable() const
{
    return profileType == ProfileType::NOT_TAPERED_PLUGGABLE || profileType == ProfileType::TAPERED_PLUGGABLE
        || profileType == ProfileType::CONTINUOUS;
}

bool Pipeline::Impl::continuous() const
{
    return profileType == ProfileType::CONTINUOUS;
}

int Pipeline::Impl::fullPieces() const
{
    return std::max(1, int(qCeil(pieces)));
}

double Pipeline::Impl::materialThickness() const
{
    return material ? material->thickness() : 0.0;
}

// A parameter the store does not hold reads as 0, as the provider's default
// descriptor does.
double Pipeline::Impl::parameterValue(double number) const
{
    const QSharedPointer<ParameterProvider> provider = dataProviders.parameterProvider();
    if (!provider)
        return 0.0;
    const QSharedPointer<ParameterDescriptor> parameter = provider->parameter(number);
    return parameter ? parameter->getValueAsPrimitiveType() : 0.0;
}

// ---------------------------------------------------------------------------
// Taking, loading, clearing and saving

void Pipeline::Impl::clear()
{
    piecesData.clear(-1);
    profile = QSharedPointer<profile::ProfileDescriptor>::create();
}

void Pipeline::Impl::setProfile(const QSharedPointer<profile::ProfileDescriptor> &descriptor)
{
    clear();
    profileStatus.clear();
    if (!descriptor)
        return;
    profile = descriptor;
    const profile::ProfileDescriptor &p = *descriptor;

    profileCorrection = p.getCorrectionAngle();
    length = p.getLength();
    profileType = p.type();
    overlap = p.overlap();
    pieces = p.pieces();
    totalLength = p.totalLength();
    plugSpacing = p.plugSpacing();
    plugSide = p.plugSide();
    plugFlow = p.plugFlow();
    precutType = p.precutType();
    precutValue = p.getPrecut();

    const bool rectangular = precutType == PrecutType::RECTANGULAR;
    precutFixed = (tapered() || pluggable()) && p.precutFixed() && rectangular;
    precutFixedFromProfile = continuous() && rectangular && p.precutFixedFromProfile() && !p.precutFixed();
    partialPiecePosition = pluggable() ? p.partialPiecePosition() : PartialPiecePosition::NONE;
    if (profileType == ProfileType::NOT_TAPERED_NOT_PLUGGABLE || (!precutFixed && !precutFixedFromProfile)
        || !rectangular)
        precutAlignment = PrecutAlignment::CENTER;
    else
        precutAlignment = p.precutAlignment();
    plugViewUpsideDown = p.plugViewUpsideDown();

    if (!p.getMaterial().isNull() && dataProviders.materialProvider())
        material = dataProviders.materialProvider()->material(p.getMaterial());

    const int count = fullPieces();
    piecesData.resize(count);
    bool anyPoint = false;
    for (int i = 0; i < count; ++i) {
        PiecesDataCollection::PieceData &piece = piecesData[i];
        piece.mainPointSet = p.asProfilePolygon(TaperedPointSet::MAIN, i);
        piece.taperedPointSet = p.asProfilePolygon(TaperedPointSet::TAPERED, i);
        piece.flatMainOutline = piece.mainPointSet.asPolygon();
        piece.flatTaperedOutline = piece.taperedPointSet.asPolygon();
        piece.length = length;
        if ((partialPiecePosition == PartialPiecePosition::FIRST && i == 0)
            || (partialPiecePosition == PartialPiecePosition::LAST && i == count - 1))
            piece.length = totalLength - (length - overlap) * (count - 1);
        profile::flatten(piece.flatMainOutline, piece.flatTaperedOutline);
        piece.steps.clear();
        const QList<profile::BendPoint> bends = p.getBendSequence(i);
        piece.steps.reserve(bends.size());
        for (const profile::BendPoint &bend : bends)
            piece.steps.append(BendingStep(bend));
        std::sort(piece.steps.begin(), piece.steps.end());
        anyPoint = anyPoint || !piece.mainPointSet.isEmpty();
    }

    if (!anyPoint) {
        (void)runPipeline();
        return;
    }
    // The caller learns which check failed; the operator log already holds
    // the same text.
    QString reason;
    if (!checkProfilePlausability())
        reason = QStringLiteral("Invalid hem points in profile %1").arg(p.getName());
    else if (!checkStepsPlausability())
        reason = QStringLiteral("Invalid hem points in steps of profile %1").arg(p.getName());
    if (!reason.isEmpty() || !setDefaultValues()) {
        load(QUuid());
        profileStatus = reason;
        return;
    }
    (void)runPipeline();
}

void Pipeline::Impl::load(const QUuid &id)
{
    const QSharedPointer<profile::ProfileProvider> provider = dataProviders.profileProvider();
    if (!provider) {
        setProfile(QSharedPointer<profile::ProfileDescriptor>::create());
        return;
    }
    // Our own copy: unsaved edits must not show in the provider's cache.
    const QSharedPointer<profile::ProfileDescriptor> cached = provider->load(id);
    setProfile(QSharedPointer<profile::ProfileDescriptor>::create(*cached));
}

QUuid Pipeline::Impl::save(const QString &name, const QUuid &folderId, const QString &info)
{
    const QSharedPointer<profile::ProfileProvider> provider = dataProviders.profileProvider();
    if (!provider || !profile)
        return QUuid();
    const bool rectangular = precutType == PrecutType::RECTANGULAR;
    const double precutToWrite = continuous() && precutFixedFromProfile && rectangular
        ? finalProfile(0, {}, TaperedPointSet::MAIN).cutLength()
        : precutValue;

    profile::ProfileDescriptor &p = *profile;
    p.clearPoints();
    p.clearBends();
    p.setCorrectionAngle(profileCorrection);
    p.setLength(length);
    p.setType(profileType);
    p.setOverlap(overlap);
    p.setPieces(pieces);
    p.setTotalLength(totalLength);
    p.setPlugSpacing(plugSpacing);
    p.setPlugFlow(plugFlow);
    p.setPlugSide(plugSide);
    p.setPrecutType(precutType);
    p.setPrecut(precutToWrite);
    p.setPrecutFixed((pluggable() || tapered()) && rectangular && precutFixed);
    p.setPrecutFixedFromProfile(continuous() && rectangular && precutFixedFromProfile);
    p.setPartialPiecePosition(pluggable() ? partialPiecePosition : PartialPiecePosition::NONE);
    const bool keepAlignment = !qFuzzyIsNull(precutToWrite) && (tapered() || pluggable()) && rectangular
        && (precutFixed || precutFixedFromProfile);
    p.setPrecutAlignment(keepAlignment ? precutAlignment : PrecutAlignment::CENTER);
    p.setPlugViewUpsideDown(plugViewUpsideDown);
    if (material)
        p.setMaterial(material->id(), material->thickness());

    const auto appendPointSet = [&p](const profile::ProfilePolygon &pointSet, TaperedPointSet set, int piece) {
        for (const profile::PointInfo &record : pointSet.pointInfos()) {
            profile::ProfilePoint point(record.position.x(), record.position.y());
            if (record.arcMember)
                point.setArcValues(record.arcSegmentCount, record.arcAngle, record.arcRadius, record.arcRise);
            p.appendPoint(point, set, piece);
        }
    };

    for (int i = 0; i < fullPieces() && piecesData.validPieceIndex(i); ++i) {
        const PiecesDataCollection::PieceData &piece = piecesData[i];
        appendPointSet(piece.mainPointSet, TaperedPointSet::MAIN, i);
        if (tapered() || pluggable()) {
            const bool sameSize = piece.taperedPointSet.size() == piece.mainPointSet.size();
            appendPointSet(sameSize ? piece.taperedPointSet : piece.mainPointSet, TaperedPointSet::TAPERED, i);
        }
        QMap<int, profile::BendPoint> bends;
        for (const BendingStep &entry : piece.steps) {
            if (entry.hem() == Hem::CLOSING && entry.hemPointIndex() >= 0) {
                if (entry.hemPointIndex() < entry.pointIndex()) {
                    bends.insert(entry.hemPointIndex(), bends.value(entry.pointIndex()));
                    bends.insert(entry.pointIndex(), entry.toBendPoint());
                } else {
                    bends.insert(entry.hemPointIndex(), entry.toBendPoint());
                }
            } else {
                bends.insert(entry.pointIndex(), entry.toBendPoint());
            }
        }
        p.appendBend(profile::BendPoint(), i);
        for (auto it = bends.cbegin(); it != bends.cend(); ++it)
            p.appendBend(it.value(), i);
        p.appendBend(profile::BendPoint(), i);
    }

    // Saving writes our copy back into the provider's cached descriptor, so
    // every screen holding that descriptor sees what was stored; a refused
    // save, or one the provider turns into a new profile, leaves it as it was.
    // We keep working on our own copy.
    QUuid id;
    if (const QSharedPointer<profile::ProfileDescriptor> cached = provider->profile(p.id())) {
        const profile::ProfileDescriptor before = *cached;
        *cached = p;
        id = provider->save(cached, name, folderId, info);
        if (id != p.id())
            *cached = before;
    } else {
        id = provider->save(QSharedPointer<profile::ProfileDescriptor>::create(p), name, folderId, info);
    }
    if (!id.isNull() && id == p.id()) {
        p.setName(name);
        p.setInfo(info);
        p.setFolderId(provider->profile(id) ? provider->profile(id)->folderId() : folderId);
        p.setReadOnly(false);
    }
    return id;
}

QUuid Pipeline::Impl::saveAs(const QString &name, const QUuid &folderId, const QString &info)
{
    const QSharedPointer<profile::ProfileProvider> provider = dataProviders.profileProvider();
    if (!provider || !profile || piecesData[0].steps.isEmpty())
        return QUuid();
    const QSharedPointer<profile::ProfileDescriptor> current = profile;
    // Under another name or folder the provider stores a copy and leaves what
    // it is given alone; under the same ones it stores the profile in place,
    // so it is given its own cached descriptor, which screens may be holding.
    QSharedPointer<profile::ProfileDescriptor> source = provider->profile(current->id());
    if (!source)
        source = QSharedPointer<profile::ProfileDescriptor>::create(*current);
    const QUuid newId = provider->save(source, name, folderId, info);
    if (newId.isNull())
        return QUuid();
    const QSharedPointer<profile::ProfileDescriptor> stored = provider->load(newId);
    profile = QSharedPointer<profile::ProfileDescriptor>::create(*stored);
    const QUuid result = save(profile->getName(), profile->folderId(), profile->getInfo());
    // Back on the profile we were working on; pieces and steps untouched.
    profile = current;
    return result;
}

// ---------------------------------------------------------------------------
// The calculation

QString Pipeline::Impl::machineParameterError() const
{
    if (!dataProviders.parameterProvider())
        return QString();
    const process::BackgaugePositions positions = backgaugePositions();
    if (!std::isfinite(positions.minimumPosition()) || !std::isfinite(positions.maximumPosition())
        || positions.maximumPosition() <= positions.minimumPosition())
        return QStringLiteral("The back-gauge travel (parameters 502 and 503) is empty.");
    if (tapered() || pluggable())
        return positions.machineError();
    return QString();
}

process::BackgaugePositions Pipeline::Impl::backgaugePositions() const
{
    if (!dataProviders.parameterProvider())
        return process::BackgaugePositions();
    return process::BackgaugePositions(parameterValue(P503_SoftwareLimitSwitchFront),
                                       parameterValue(P502_MaximumInputLength), parameterValue(P907_MachineLength),
                                       parameterValue(P540_DistanceStopSpindleMiddleLeft),
                                       parameterValue(P541_DistanceStopSpindleMiddleRight));
}

bool Pipeline::Impl::stopRun(const PiecesDataCollection &lastGood, const QString &reason)
{
    piecesData = lastGood;
    calculationStatus = reason;
    qCWarning(pavrik) << "Calculation stopped:" << reason;
    return false;
}

bool Pipeline::Impl::runPipeline()
{
    bool anySequenced = false;
    for (int i = 0; i < piecesData.size() && !anySequenced; ++i) {
        for (const BendingStep &entry : piecesData[i].steps)
            anySequenced = anySequenced || entry.isSequenced();
    }
    const PiecesDataCollection lastGood = piecesData;
    if (anySequenced) {
        const QString error = machineParameterError();
        if (!error.isEmpty())
            return stopRun(lastGood, error);
    }
    calculationStatus.clear();

    resetPipeline();
    const process::BackgaugePositions positions = backgaugePositions();
    const Coating profileCoating = profile ? profile->getCoating() : Coating::NO_COATING;

    const int count = std::min(fullPieces(), piecesData.size());
    for (int i = 0; i < count; ++i) {
        PiecesDataCollection::PieceData &piece = piecesData[i];
        const profile::ProfilePolygon &p0 = piece.mainPointSet;
        const profile::ProfilePolygon &p1 = piece.taperedPointSet;
        QPolygonF outline0 = compressedProfile(i, TaperedPointSet::MAIN);
        QPolygonF outline1 = compressedProfile(i, TaperedPointSet::TAPERED);
        const process::PrecutOffsets offsets = calculatePrecutOffsets(outline0, outline1);
        int pointOrder = 1;
        int previousPoint = 0;
        Coating coating = profileCoating;
        PointIndexDirection direction = PointIndexDirection::FORWARD;
        Backgauge backgaugeBegin(500.0, 500.0);
        Backgauge backgaugeProfile(500.0, 500.0);
        Backgauge backgaugePrecut(500.0, 500.0);
        double lastClearance = 0.0;

        for (int k = 0; k < piece.steps.size(); ++k) {
            BendingStep &e = piece.steps[k];
            const BendingOperationPtr leftAlign = e.alignOperation(TaperedPointSet::MAIN);
            const BendingOperationPtr rightAlign = e.alignOperation(TaperedPointSet::TAPERED);
            const BendingOperationPtr leftBend = e.bendOperation(TaperedPointSet::MAIN);
            const BendingOperationPtr rightBend = e.bendOperation(TaperedPointSet::TAPERED);

            e.setPieceIndex(i);
            e.setPiecesTotal(fullPieces());
            e.setRightPointSet(TaperedPointSet::MAIN);
            e.setBendingAngleMax(maximumAngle);
            e.setUpperBeamClearanceDefault(automaticUp, hemGapUp);

            leftAlign->setAccumulatedPointOrder(pointOrder);
            rightAlign->setAccumulatedPointOrder(pointOrder);
            leftAlign->setPreviousBendingPointIndex(previousPoint);
            rightAlign->setPreviousBendingPointIndex(previousPoint);
            previousPoint = e.pointIndex();

            outline0 = leftAlign->transform(outline0);
            outline1 = rightAlign->transform(outline1);

            coating = nextCoating(coating, e.instruction());
            e.setCoating(coating);
            direction = nextDirection(direction, e.instruction());
            e.setPointIndexDirection(direction);

            const bool forward = direction == PointIndexDirection::FORWARD;
            const QPolygonF alignedPrecut0 = forward
                ? process::PrecutOffsets::addOffsets(outline0, offsets.mainBegin, offsets.mainEnd)
                : process::PrecutOffsets::addOffsets(outline0, offsets.mainEnd, offsets.mainBegin);
            const QPolygonF alignedPrecut1 = forward
                ? process::PrecutOffsets::addOffsets(outline1, offsets.taperedBegin, offsets.taperedEnd)
                : process::PrecutOffsets::addOffsets(outline1, offsets.taperedEnd, offsets.taperedBegin);

            // The sheet lies turned over when its coated side and its point
            // order together say so.
            const bool turned = (coating == profileCoating && !forward) || (coating != profileCoating && forward);
            if (turned)
                e.setRightPointSet(reverse(e.rightPointSet()));
            if (turned)
                e.updateAlignedProfile(p1, outline1, alignedPrecut1, p0, outline0, alignedPrecut0);
            else
                e.updateAlignedProfile(p0, outline0, alignedPrecut0, p1, outline1, alignedPrecut1);

            pointOrder = leftAlign->accumulatedPointOrder();

            if (e.isSequenced()) {
                e.setBackgaugeDistanceProfileBegin(backgaugeProfile);
                e.setBackgaugeDistancePrecutBegin(backgaugePrecut);
                backgaugeProfile = Backgauge(rightAlign->backgaugeDistance(), leftAlign->backgaugeDistance());
                if (turned)
                    backgaugeProfile.switchSides();
                e.setBackgaugeDistanceProfileEnd(backgaugeProfile);
                e.setBackgaugeDistanceBegin(backgaugeBegin);
                calculateBackgaugeDistanceEnd(e, positions);
                backgaugePrecut = e.backgaugeDistancePrecutEnd();
                backgaugeBegin = e.backgaugeDistanceEnd();
                if (backgaugeProfile.isNull())
                    backgaugeProfile = backgaugeBegin;

                const double clearance = leftAlign->upperBeamClearance();
                const double between = leftAlign->upperBeamClearanceBetween();
                if (k > 0)
                    calculateUpperBeamClearanceBegin(piece.steps[k - 1], e, between, clearance, lastClearance);
                e.setUpperBeamClearanceBegin(lastClearance);
                e.setUpperBeamClearanceCalculated(clearance);
                lastClearance = e.upperBeamClearanceEnd(false);
                e.setBendingBeamDrop(dropModel.calculateDrop(e.bendingAngleEnd()));

                leftBend->setAccumulatedPointOrder(pointOrder);
                rightBend->setAccumulatedPointOrder(pointOrder);
                outline0 = leftBend->transform(outline0);
                outline1 = rightBend->transform(outline1);
                const QPolygonF bentPrecut0
                    = process::PrecutOffsets::addOffsets(outline0, offsets.mainBegin, offsets.mainEnd);
                const QPolygonF bentPrecut1
                    = process::PrecutOffsets::addOffsets(outline1, offsets.taperedBegin, offsets.taperedEnd);
                if (turned)
                    e.updateBentProfile(p1, outline1, bentPrecut1, p0, outline0, bentPrecut0);
                else
                    e.updateBentProfile(p0, outline0, bentPrecut0, p1, outline1, bentPrecut1);

                if (!finite(e.backgaugeDistanceEnd()) || !finite(e.backgaugeDistanceBegin())
                    || !std::isfinite(e.bendingBeamDrop()) || !std::isfinite(e.upperBeamClearanceEnd(false)))
                    return stopRun(lastGood, QStringLiteral("Step %1 of piece %2 has no finite machine position.")
                                                 .arg(e.stepNr())
                                                 .arg(i + 1));
            } else if (turned) {
                e.updateBentProfile(p1, outline1, alignedPrecut1, p0, outline0, alignedPrecut0);
            } else {
                e.updateBentProfile(p0, outline0, alignedPrecut0, p1, outline1, alignedPrecut1);
            }
        }
    }
    calculateStampingSteps();
    updateTotalProfileData();
    return true;
}

void Pipeline::Impl::updateDropModel()
{
    if (!hasDataProviders || !dataProviders.parameterProvider())
        return;
    const bool supported
        = !qFuzzyIsNull(parameterValue(P93007_BBAdjustmentLeft)) || !qFuzzyIsNull(parameterValue(P93008_BBAdjustmentRight));
    if (!supported) {
        dropModel.update(false, false, 0.0, 0.0, 0.0, 0.0, 0.0);
        return;
    }
    double radius = 0.0;
    const QString toolId = PavrikSettings().currentClampBeamTool();
    if (const QSharedPointer<IToolPersistentStorage> tools = dataProviders.toolProvider(); tools && !toolId.isEmpty())
        radius = tools->getTool(toolId).getRadius();
    dropModel.update(true, !qFuzzyIsNull(parameterValue(P209_DynamicBendingBeamLowering)),
                     parameterValue(P910_BendingBeamPivot), radius, materialThickness(),
                     parameterValue(P203_MinimumPosition), parameterValue(P204_MaximumPosition));
}

void Pipeline::Impl::resetPipeline()
{
    updateDropModel();
    (void)updateSteps();
    for (int i = 0; i < piecesData.size(); ++i) {
        QVector<BendingStep> &list = piecesData[i].steps;
        for (BendingStep &entry : list) {
            entry.resetBendOperations();
            entry.setPieceIndex(i);
            entry.setRightPointSet(TaperedPointSet::MAIN);
        }
        std::sort(list.begin(), list.end());
    }
}

bool Pipeline::Impl::updateSteps()
{
    bool changed = false;
    const double thickness = materialThickness();
    for (int i = 0; i < piecesData.size(); ++i) {
        for (BendingStep &e : piecesData[i].steps) {
            changed |= e.setUpperBeamClearanceDefault(automaticUp, hemGapUp);
            changed |= e.setBackgaugeRetreatDefault(retreat);
            changed |= e.setBendingAngleMaterialCorrection(materialCorrection);
            changed |= e.setBendingAngleProfileCorrection(profileCorrection);
            changed |= e.setClearanceAdditional(clearanceAdditional);
            changed |= e.setMaterialThickness(thickness);
            changed |= e.setBendingAngleMax(maximumAngle);
            changed |= e.setBackgaugeHeight(backgaugeHeight);
            if (e.hem() == Hem::OPENING) {
                changed |= e.setBendingAngleEnd(maximumAngle);
                changed |= e.setClearanceHemAdditional(clearanceHemAdditional);
            }
            changed |= e.setBendingBeamDrop(dropModel.calculateDrop(e.bendingAngleEnd()));
        }
    }
    updateTotalProfileData();
    return changed;
}

bool Pipeline::Impl::setDefaultValues()
{
    if (!checkProfilePlausability() || !checkStepsPlausability())
        return false;
    for (int i = 0; i < piecesData.size(); ++i) {
        PiecesDataCollection::PieceData &piece = piecesData[i];
        const profile::ProfilePolygon &p = piece.mainPointSet;
        const QPolygonF outline = p.asPolygon();
        QVector<int> freePoints = undefinedPointIndexes(i);
        for (BendingStep &e : piece.steps) {
            if (e.pointIndex() < 0) {
                // More such steps than free points: the step keeps its
                // missing point index and is left out of the geometry.
                if (freePoints.isEmpty())
                    continue;
                const int free = freePoints.takeFirst();
                e.setPointIndex(free);
                if (p.isValidPointIndex(free) && p.at(free).openingHem) {
                    e.setHem(Hem::OPENING);
                    e.setPointIndex(free + 1);
                } else if (p.isValidPointIndex(free) && p.at(free).closingHem) {
                    e.setHem(Hem::CLOSING);
                    e.setHemPointIndex(free - 1);
                    e.setHemGap(0.0, automaticUp, hemGapUp, retreat, true);
                }
            }
            const int q = e.pointIndex();
            double angle = 0.0;
            if (q >= 1 && q + 1 < outline.size())
                angle = profile::bendingAngleBetweenLastTwoLines(
                    QPolygonF({outline.at(q - 1), outline.at(q), outline.at(q + 1)}));
            e.setSignum(angle < 0.0 ? -1 : 1);
            if (e.hem() == Hem::OPENING)
                e.setBendingAngleEnd(maximumAngle);
            else if (e.hem() == Hem::CLOSING)
                e.setBendingAngleEnd(0.0);
            else
                e.setBendingAngleEnd(std::abs(angle));
            updateInstructionTurn(i, e);
            if (p.isValidPointIndex(q) && q >= 0 && p.at(q).arcMember) {
                const int segments = p.at(q).arcSegmentCount;
                e.setStampRepetitions(segments + 1, false);
                if (!e.isSequenced())
                    e.setStampIndex(segments + 1 - (q - p.arcStartPointIndex(q)));
                if (e.stamping() == Stamping::NO)
                    e.setStamping(Stamping::AUTOMATIC);
            } else {
                e.setStampRepetitions(0, false);
                e.setStamping(Stamping::NO);
            }
        }
        std::sort(piece.steps.begin(), piece.steps.end());
    }
    return true;
}

bool Pipeline::Impl::checkProfilePlausability() const
{
    for (int i = 0; i < piecesData.size(); ++i) {
        const QVector<profile::PointInfo> &records = piecesData[i].mainPointSet.pointInfos();
        const int n = records.size();
        for (int j = 0; j < n; ++j) {
            const bool nextCloses = j + 1 < n && records.at(j + 1).closingHem;
            const bool previousOpens = j - 1 >= 0 && records.at(j - 1).openingHem;
            const bool badOpening = records.at(j).openingHem && (j == 0 || j >= n - 3) && !nextCloses;
            const bool badClosing = records.at(j).closingHem && (j <= 1 || j >= n - 1) && !previousOpens;
            if (badOpening || badClosing) {
                logError(QStringLiteral("Invalid hem points in profile %1").arg(profile ? profile->getName() : QString()));
                return false;
            }
        }
    }
    return true;
}

bool Pipeline::Impl::checkStepsPlausability() const
{
    for (int i = 0; i < piecesData.size(); ++i) {
        for (const BendingStep &e : piecesData[i].steps) {
            bool bad = e.hemPointIndex() > 0 && e.hem() == Hem::NONE;
            if (!bad && e.hem() == Hem::OPENING) {
                const QPair<int, int> indices = openAndCloseIndices(i, e.pointIndex());
                bad = indices.first < 0 || indices.second < 0;
            }
            if (bad) {
                logError(QStringLiteral("Invalid hem points in steps of profile %1")
                             .arg(profile ? profile->getName() : QString()));
                return false;
            }
        }
    }
    return true;
}

Coating Pipeline::Impl::nextCoating(Coating coating, Instruction instruction) const
{
    return instruction == Instruction::TURN || instruction == Instruction::FLIP ? reverse(coating) : coating;
}

PointIndexDirection Pipeline::Impl::nextDirection(PointIndexDirection direction, Instruction instruction) const
{
    return instruction == Instruction::ROTATE || instruction == Instruction::FLIP ? reverse(direction) : direction;
}

void Pipeline::Impl::updateInstructionTurn(int piece, BendingStep &e)
{
    if (!e.isValid() || !piecesData.validPieceIndex(piece) || e.stepNr() < 2
        || (e.isArc() && e.stampIndex() != e.stampRepetitions()))
        return;
    const StepReference previous = lastStep(piece, e.stepNr() - 1);
    if (previous.step && previous.step->isValid())
        e.setMustTurn(e.signum() != previous.step->signum());
}

void Pipeline::Impl::updateInstructionRotate(int piece, BendingStep &e)
{
    if (!e.isValid() || !piecesData.validPieceIndex(piece))
        return;
    const int n = e.stepNr();
    PointIndexDirection d = calculatePointIndexDirection(piece, e.pointIndex());
    const StepReference previous = maxPreviousStep(piece, n);
    if (d == PointIndexDirection::UNDEFINED)
        d = n == 1 ? PointIndexDirection::FORWARD : previous.step->pointIndexDirection();
    if (e.hem() == Hem::OPENING && d == PointIndexDirection::BACKWARD)
        process::steplist::swapHemPointIndices(piecesData[piece].steps, e.pointIndex(), d);
    e.setPointIndexDirection(d);
    e.setMustRotate((n == 1 && d == PointIndexDirection::BACKWARD)
                    || (n > 1 && d != previous.step->pointIndexDirection()));
}

PointIndexDirection Pipeline::Impl::calculatePointIndexDirection(int piece, int pointIndex) const
{
    if (!piecesData.validPieceIndex(piece))
        return PointIndexDirection::UNDEFINED;
    const PiecesDataCollection::PieceData &data = piecesData[piece];
    const profile::ProfilePolygon &polygon = data.mainPointSet;
    const int count = polygon.size();
    if (pointIndex < 0 || pointIndex >= count)
        return PointIndexDirection::UNDEFINED;

    int start = pointIndex;
    int end = pointIndex;
    if (polygon.isArc(pointIndex)) {
        start = polygon.arcStartPointIndex(pointIndex);
        end = start + polygon.at(pointIndex).arcSegmentCount;
    }
    // The free flange on each side reaches to the nearest bend already in the
    // sequence, or to the end of the profile.
    int lower = -1;
    int upper = count;
    for (const BendingStep &entry : data.steps) {
        if (entry.stepNr() <= 0)
            continue;
        const int q = entry.pointIndex();
        if (q < start)
            lower = qMax(lower, q);
        else if (q > end)
            upper = qMin(upper, q);
    }
    lower = qMax(lower, 0);
    upper = qMin(upper, count - 1);

    auto lengthBetween = [&polygon](int from, int to) {
        double sum = 0.0;
        for (int k = from; k < to; ++k)
            sum += polygon.lineLength(k);
        return sum;
    };
    const double before = lengthBetween(lower, start);
    const double after = lengthBetween(end, upper);
    if (qFuzzyCompare(before, after))
        return PointIndexDirection::UNDEFINED;
    return before > after ? PointIndexDirection::BACKWARD : PointIndexDirection::FORWARD;
}

int Pipeline::Impl::removeHemPoint(int piece, int pointIndex)
{
    if (!piecesData.validPieceIndex(piece))
        return 0;
    QVector<BendingStep> &list = piecesData[piece].steps;
    const QPair<int, int> indices = openAndCloseIndices(piece, pointIndex);
    int removed = 0;
    // The closing entry first: removing the opening one would shift it.
    for (int index : {indices.second, indices.first}) {
        if (index >= 0 && index < list.size()) {
            list.remove(index);
            ++removed;
        }
    }
    return removed;
}

bool Pipeline::Impl::isValidPolygonPair(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b)
{
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        const profile::PointInfo &p = a.pointInfos().at(k);
        const profile::PointInfo &q = b.pointInfos().at(k);
        if (p.arcMember != q.arcMember || p.openingHem != q.openingHem || p.closingHem != q.closingHem
            || p.hemDirection != q.hemDirection || p.arcSegmentCount != q.arcSegmentCount
            || !qFuzzyCompare(p.arcAngle, q.arcAngle))
            return false;
    }
    return true;
}

void Pipeline::Impl::calculateUpperBeamClearanceBegin(BendingStep &previous, BendingStep &e, double between,
                                                      double clearance, double &lastClearance) const
{
    if (!e.mustRotate() && !e.mustTurn() && previous.hem() != Hem::OPENING)
        previous.setUpperBeamClearanceCalculated(between);
    else if (e.hem() == Hem::NONE && clearance > lastClearance)
        previous.setUpperBeamClearanceCalculated(clearance);
    if (e.hem() == Hem::CLOSING && previous.upperBeamClearanceEnd(false) < clearanceHemAdditional)
        previous.setUpperBeamClearanceCalculated(clearanceHemAdditional);
    lastClearance = previous.upperBeamClearanceEnd(false);
}

void Pipeline::Impl::updateTotalProfileData()
{
    PiecesDataCollection::PieceData &total = piecesData[-1];
    if (!pluggable()) {
        total = piecesData[0];
        return;
    }
    const PiecesDataCollection::PieceData &first = piecesData[0];
    const PiecesDataCollection::PieceData &last = piecesData[piecesData.size() - 1];
    total.mainPointSet = first.mainPointSet;
    total.flatMainOutline = first.flatMainOutline;
    total.taperedPointSet = last.taperedPointSet;
    total.flatTaperedOutline = last.flatTaperedOutline;
    total.length = totalLength;
    total.steps = first.steps;
    for (int k = 0; k < total.steps.size(); ++k)
        total.steps[k] = calculateTotalProfileStep(k);
}

BendingStep Pipeline::Impl::calculateTotalProfileStep(int index) const
{
    if (piecesData.isEmpty() || index < 0 || index >= piecesData[0].steps.size())
        return emptyStep;
    const BendingStep &f = piecesData[0].steps.at(index);
    const QVector<BendingStep> &lastSteps = piecesData[piecesData.size() - 1].steps;
    if (!pluggable() || piecesData.size() == 1 || index >= lastSteps.size())
        return f;
    const BendingStep &l = lastSteps.at(index);
    const bool fromLast = f.rightPointSet() != TaperedPointSet::MAIN;
    BendingStep result = fromLast ? l : f;
    const BendingStep &listsFrom = fromLast ? f : l;
    const BendingStep &leftFrom = fromLast ? f : l;
    const BendingStep &rightFrom = fromLast ? l : f;

    BendingStep::Profiles profiles = result.profiles();
    const BendingStep::Profiles other = listsFrom.profiles();
    profiles.alignedSecond = other.alignedSecond;
    profiles.alignedSecondHead = other.alignedSecondHead;
    profiles.alignedSecondTail = other.alignedSecondTail;
    profiles.bentSecond = other.bentSecond;
    profiles.bentSecondHead = other.bentSecondHead;
    profiles.bentSecondTail = other.bentSecondTail;
    result.setProfiles(profiles);

    const auto join = [&](Backgauge (BendingStep::*getter)() const) {
        return Backgauge((leftFrom.*getter)().left(), (rightFrom.*getter)().right());
    };
    result.setBackgaugeDistanceProfileBegin(join(&BendingStep::backgaugeDistanceProfileBegin));
    result.setBackgaugeDistanceProfileEnd(join(&BendingStep::backgaugeDistanceProfileEnd));
    result.setBackgaugeDistancePrecutBegin(join(&BendingStep::backgaugeDistancePrecutBegin));
    result.setBackgaugeDistancePrecutEnd(join(&BendingStep::backgaugeDistancePrecutEnd));
    result.setBackgaugeDistanceBegin(join(&BendingStep::backgaugeDistanceBegin));
    result.setBackgaugeDistanceEnd(join(&BendingStep::backgaugeDistanceEnd));
    result.setBackgaugeStamp(join(&BendingStep::backgaugeStamp));
    return result;
}

bool Pipeline::Impl::isBendingBeamDropSupported() const
{
    if (!hasDataProviders || !dataProviders.parameterProvider())
        return false;
    return !qFuzzyIsNull(parameterValue(P93007_BBAdjustmentLeft))
        || !qFuzzyIsNull(parameterValue(P93008_BBAdjustmentRight));
}

void Pipeline::Impl::recalculateDrop()
{
    (void)runPipeline();
}

// ---------------------------------------------------------------------------
// Back-gauge positions

void Pipeline::Impl::calculateBackgaugeDistanceEnd(BendingStep &e, const process::BackgaugePositions &positions)
{
    const Backgauge g = e.backgaugeDistanceProfileEnd() + calculatePrecutOffset(e);
    e.setBackgaugeDistancePrecutEnd(g);
    int previousSideStop = 0;
    if (e.stepNr() >= 2) {
        const StepReference previous = step(e.pieceIndex(), e.stepNr() - 1, 0);
        if (previous.step)
            previousSideStop = int(previous.step->sideStop());
    }
    const process::BackgaugePositions::End end
        = positions.end(g, tapered() || pluggable(), length, int(e.preferredSideStop()), previousSideStop);
    e.setBackgaugeDistanceEnd(end.position);
    e.setSideStop(SideStop(end.sideStop));
    e.setCanChangeSideStop(end.canChangeSideStop);
}

Backgauge Pipeline::Impl::calculatePrecutOffset(const BendingStep &e) const
{
    // Runs for every step: the outlines are compressed only where an offset
    // can arise at all.
    if (precutType != PrecutType::RECTANGULAR || !(tapered() || pluggable()))
        return Backgauge();
    return process::PrecutOffsets::stepOffset(
        e, int(precutType), tapered() || pluggable(), compressedProfile(e.pieceIndex(), TaperedPointSet::MAIN),
        compressedProfile(e.pieceIndex(), TaperedPointSet::TAPERED), precut(), precutFixed, precutFixedFromProfile,
        int(precutAlignment));
}

// ---------------------------------------------------------------------------
// Calculation support

double Pipeline::Impl::precut() const
{
    if (continuous() && precutFixedFromProfile && !piecesData.isEmpty())
        return finalProfile(0, {}, TaperedPointSet::MAIN).cutLength();
    return precutValue;
}

process::PrecutOffsets Pipeline::Impl::calculatePrecutOffsets(const QPolygonF &flatMain,
                                                              const QPolygonF &flatTapered) const
{
    const double fixedLength
        = precutFixedFromProfile ? finalProfile(0, {}, TaperedPointSet::MAIN).cutLength() : 0.0;
    return process::PrecutOffsets::calculate(int(precutType), tapered() || pluggable(), precutValue,
                                             precutFixedFromProfile, fixedLength, int(precutAlignment), flatMain,
                                             flatTapered);
}

QPolygonF Pipeline::Impl::compressedProfile(int piece, TaperedPointSet pointSet) const
{
    if (!piecesData.validPieceIndex(piece))
        return QPolygonF();
    const PiecesDataCollection::PieceData &data = piecesData[piece];
    if (pointSet == TaperedPointSet::TAPERED && (tapered() || pluggable()))
        return process::steplist::compressedOutline(data.taperedPointSet, data.flatTaperedOutline);
    return process::steplist::compressedOutline(data.mainPointSet, data.flatMainOutline);
}

QVector<int> Pipeline::Impl::undefinedPointIndexes(int piece) const
{
    if (!piecesData.validPieceIndex(piece))
        return {};
    return process::steplist::undefinedPointIndexes(piecesData[piece].steps);
}

QPair<int, int> Pipeline::Impl::openAndCloseIndices(int piece, int pointIndex) const
{
    if (!piecesData.validPieceIndex(piece))
        return qMakePair(-1, -1);
    return process::steplist::openAndCloseIndices(piecesData[piece].steps, pointIndex);
}

Pipeline::Impl::StepReference Pipeline::Impl::maxPreviousStep(int piece, int stepNr) const
{
    StepReference found{-1, -1, &emptyStep};
    if ((!piecesData.validPieceIndex(piece) && piece != -1) || stepNr <= 0)
        return found;
    const QVector<BendingStep> &list = piecesData[piece].steps;
    for (int k = 0; k < list.size(); ++k) {
        if (list.at(k).stepNr() > 0 && list.at(k).stepNr() < stepNr)
            found = StepReference{piece, k, &list.at(k)};
    }
    return found;
}

void Pipeline::Impl::calculateStampingSteps()
{
    const double p = precut();
    const bool manual = profile && profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE;
    for (int i = 0; i < piecesData.size(); ++i)
        process::steplist::calculateStampingSteps(piecesData[i].steps, p, manual);
}

// ---------------------------------------------------------------------------
// Lookups and outlines

QVector<BendingStep> Pipeline::Impl::steps(int piece) const
{
    return piecesData[qBound(-1, piece, piecesData.size() - 1)].steps;
}

QVector<BendingStep> Pipeline::Impl::stepsCompressed(int piece, bool onlySequenced) const
{
    QVector<BendingStep> result;
    for (const BendingStep &e : piecesData[qBound(0, piece, piecesData.size() - 1)].steps) {
        if ((e.isSequenced() || !onlySequenced)
            && (e.stampRepetitions() == 0 || e.stampIndex() == e.stampRepetitions()))
            result.append(e);
    }
    return result;
}

int Pipeline::Impl::stepCount(int piece) const
{
    return piecesData[qBound(-1, piece, piecesData.size() - 1)].steps.size();
}

Pipeline::Impl::StepReference Pipeline::Impl::step(int piece, int stepNr, int stampIndex) const
{
    if (stepNr <= 0 || (piece != -1 && !piecesData.validPieceIndex(piece)))
        return StepReference{-1, -1, &emptyStep};
    const QVector<BendingStep> &list = piecesData[piece].steps;
    for (int k = 0; k < list.size(); ++k) {
        const BendingStep &e = list.at(k);
        if (e.stepNr() == stepNr && (stampIndex <= 0 || e.stampIndex() == stampIndex))
            return StepReference{piece, k, &e};
    }
    return StepReference{-1, -1, &emptyStep};
}

Pipeline::Impl::StepReference Pipeline::Impl::stepAtIndex(int piece, int index, bool clamp) const
{
    if (piece < -1 || piece >= piecesData.size())
        return StepReference{-1, -1, &emptyStep};
    const QVector<BendingStep> &list = piecesData[piece].steps;
    if (list.isEmpty())
        return StepReference{-1, -1, &emptyStep};
    if (clamp)
        index = qBound(0, index, list.size() - 1);
    if (index < 0 || index >= list.size())
        return StepReference{-1, -1, &emptyStep};
    return StepReference{piece, index, &list.at(index)};
}

Pipeline::Impl::StepReference Pipeline::Impl::lastStep(int piece, int stepNr) const
{
    if (stepNr <= 0)
        return StepReference{-1, -1, &emptyStep};
    const QVector<BendingStep> &list = piecesData[qBound(0, piece, piecesData.size() - 1)].steps;
    for (int k = list.size() - 1; k >= 0; --k) {
        if (list.at(k).stepNr() == stepNr)
            return StepReference{piece, k, &list.at(k)};
    }
    return StepReference{-1, -1, &emptyStep};
}

int Pipeline::Impl::maxStepNr(int piece) const
{
    int result = 0;
    for (const BendingStep &e : piecesData[qBound(0, piece, piecesData.size() - 1)].steps)
        result = std::max(result, e.stepNr());
    return result;
}

QPolygonF Pipeline::Impl::flatProfile(int piece, TaperedPointSet pointSet) const
{
    if (piece != -1 && !piecesData.validPieceIndex(piece))
        return QPolygonF();
    const PiecesDataCollection::PieceData &data = piecesData[piece];
    return pointSet == TaperedPointSet::TAPERED ? data.flatTaperedOutline : data.flatMainOutline;
}

profile::ProfilePolygon Pipeline::Impl::finalProfile(int piece, const QVector<profile::Label> &labels,
                                                     TaperedPointSet pointSet) const
{
    if (piecesData.isEmpty() || (piece != -1 && !piecesData.validPieceIndex(piece)))
        return profile::ProfilePolygon();
    const PiecesDataCollection::PieceData &data = piecesData[piece];
    const bool taperedSet = (tapered() || pluggable()) && pointSet == TaperedPointSet::TAPERED;
    return profile::ProfilePolygon(taperedSet ? data.taperedPointSet.pointInfos() : data.mainPointSet.pointInfos(),
                                   true, labels, true);
}

QVector<profile::Label> Pipeline::Impl::sequenceLabels() const
{
    if (piecesData.isEmpty())
        return {};
    const profile::ProfilePolygon &p = piecesData[0].mainPointSet;
    if (p.isEmpty())
        return {};
    QMap<int, std::pair<int, int>> pairs;
    int marker = -1;
    for (const BendingStep &e : piecesData[0].steps) {
        const int q = e.pointIndex();
        if (e.hem() == Hem::CLOSING) {
            const int first = pairs.contains(q) ? pairs.value(q).first : 0;
            pairs.insert(q, {first, e.stepNr()});
            marker = -1;
        } else if (p.isValidPointIndex(q) && q >= 0 && p.at(q).arcMember) {
            const int start = p.arcStartPointIndex(q);
            if (start > 0)
                marker = start + (p.at(q).arcSegmentCount + 1) / 2;
            if (q == marker) {
                pairs.insert(q, {e.stepNr(), -1});
                marker = -1;
            } else {
                pairs.insert(q, {-1, -1});
            }
        } else {
            pairs.insert(q, {e.stepNr(), -1});
            marker = -1;
        }
    }
    for (int i = 1; i <= p.size() - 2; ++i) {
        if (!pairs.contains(i))
            pairs.insert(i, {-2, -2});
    }
    return profile::Label::fromStepPairs(pairs.values().toVector());
}
