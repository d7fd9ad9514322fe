/*
 * Holds the state of the bending-sequence calculator and turns a profile into machine values.
 * Taking a profile fills one entry per piece with point sets, flat outlines and steps, completes
 * the hem, sign, angle and arc data, and then runs the calculation. Edits go through a sequencer
 * or manual-step helper built for the call, followed by a new run. A run puts the defaults on the
 * steps and sorts them, computes positions piece by piece, treats the stamped steps and finally
 * rebuilds the whole-profile entry at index -1. That entry is derived, so code that changes pieces
 * without a run has to rebuild it. A run that cannot finish puts back the pieces it started from
 * and leaves its reason in _calculationStatus.
 */
#include "process/pipelineimpl.h"

#include "core/logfilelogger.h"
#include "core/pavriklogging.h"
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

// Sorts the steps; steps already strictly in order (as after every
// recompute but the first) are left where they are, which is where sorting
// puts them: only a tie could move, and there is none.
void sortSteps(QVector<BendingStep> &steps)
{
    // Equal neighbours count as out of order too: for keys 1, 2, 2 the pair (2, 2) fails a < b and
    // the list is sorted, while 1, 2, 3 is left alone.
    const auto outOfOrder = [](const BendingStep &a, const BendingStep &b) { return !(a < b); };
    // Const iterators keep this check from detaching a list that still shares its data with a
    // copy; the sort below does detach.
    if (std::adjacent_find(steps.cbegin(), steps.cend(), outOfOrder) != steps.cend())
        std::sort(steps.begin(), steps.end());
}

// Machine parameters of the calculation.
constexpr double P93007_BBAdjustmentLeft = 930.07;
// Read together with the left one: a non-zero value in either turns the bending-beam drop on.
constexpr double P93008_BBAdjustmentRight = 930.08;
constexpr double P209_DynamicBendingBeamLowering = 209;
constexpr double P910_BendingBeamPivot = 910;
constexpr double P203_MinimumPosition = 203;
constexpr double P204_MaximumPosition = 204;
// 502 and 503 bound the back-gauge travel. BackgaugePositions takes 503, the front end, first.
constexpr double P502_MaximumInputLength = 502;
constexpr double P503_SoftwareLimitSwitchFront = 503;
constexpr double P907_MachineLength = 907;
constexpr double P540_DistanceStopSpindleMiddleLeft = 540;
constexpr double P541_DistanceStopSpindleMiddleRight = 541;

void logError(const QString &message)
{
    logging::LogfileLogger::log(message, logging::LogLevel::ERROR, true);
}

// A Pipeline starts with a rectangular precut and no plug spacing, unlike
// the base data a new profile is entered with.
profile::ProfileBaseData initialHeader()
{
    profile::ProfileBaseData header;
    header.plugSpacing = 0.0;
    header.precutType = PrecutType::RECTANGULAR;
    return header;
}

} // namespace

// Starts with an empty descriptor instead of a null one, so name, id and coating can be read
// before a profile is taken.
Pipeline::Impl::Impl()
    : _profile(QSharedPointer<profile::ProfileDescriptor>::create())
    , _header(initialHeader())
{
}

Pipeline::Impl::Impl(const DataProviders &providers)
    : _dataProviders(providers)
    , _hasDataProviders(true)
    , _profile(QSharedPointer<profile::ProfileDescriptor>::create())
    , _header(initialHeader())
{
}

bool Pipeline::Impl::tapered() const
{
    return isTapered(_header.type);
}

bool Pipeline::Impl::pluggable() const
{
    return isPluggable(_header.type);
}

bool Pipeline::Impl::continuous() const
{
    return isContinuous(_header.type);
}

int Pipeline::Impl::fullPieces() const
{
    // A partial piece counts as a whole entry: 2.3 pieces give 3. The lower bound of 1 keeps a
    // first piece even when the header says 0.
    return std::max(1, int(qCeil(_header.pieces)));
}

double Pipeline::Impl::materialThickness() const
{
    // Without a material the thickness is 0, which then goes into every step and into the drop
    // model.
    return _material ? _material->thickness() : 0.0;
}

// A parameter the store does not hold reads as 0, as the provider's default
// descriptor does.
double Pipeline::Impl::parameterValue(double number) const
{
    // A missing provider gives 0 as well, so the result cannot tell "not available" from a real 0.
    // Callers for which that matters test the provider first, as machineParameterError() and
    // updateDropModel() do.
    const QSharedPointer<ParameterProvider> provider = _dataProviders.parameterProvider();
    if (!provider)
        return 0.0;
    const QSharedPointer<ParameterDescriptor> parameter = provider->parameter(number);
    return parameter ? parameter->getValueAsPrimitiveType() : 0.0;
}

// ---------------------------------------------------------------------------
// Taking, loading, clearing and saving

void Pipeline::Impl::clear()
{
    _piecesData.clear(-1);
    // Header, material and step defaults are not touched here; setProfile() replaces the header
    // once it has a descriptor.
    _profile = QSharedPointer<profile::ProfileDescriptor>::create();
}

// Filters stored base data down to the settings that apply to the profile type and precut type, so
// the calculation need not cope with leftover flags. A trapezoid or other non-rectangular precut,
// for instance, loses both fixed flags and its alignment.
profile::ProfileBaseData Pipeline::Impl::takenHeader(const profile::ProfileBaseData &stored) const
{
    profile::ProfileBaseData header = stored;
    const bool rectangular = stored.precutType == PrecutType::RECTANGULAR;
    header.precutFixed = (isTapered(stored.type) || isPluggable(stored.type)) && stored.precutFixed && rectangular;
    // Tests the stored precutFixed, not the filtered one above: a continuous profile stored with
    // both flags set ends up without precutFixedFromProfile, even where its precutFixed was itself
    // dropped.
    header.precutFixedFromProfile
        = isContinuous(stored.type) && rectangular && stored.precutFixedFromProfile && !stored.precutFixed;
    header.partialPiecePosition = isPluggable(stored.type) ? stored.partialPiecePosition : PartialPiecePosition::NONE;
    // Uses the filtered flags, so it has to come after them. An alignment survives only while one
    // of the two fixed modes did; otherwise it falls back to CENTER.
    if (stored.type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE
        || (!header.precutFixed && !header.precutFixedFromProfile) || !rectangular)
        header.precutAlignment = PrecutAlignment::CENTER;
    return header;
}

// Counterpart of takenHeader() for writing: drops settings that do not apply to the current type,
// but on a copy, so _header keeps them while the user goes on editing. The precut is passed in
// because a width fixed from the profile is measured at saving time.
profile::ProfileBaseData Pipeline::Impl::storedHeader(double precut) const
{
    profile::ProfileBaseData header = _header;
    const bool rectangular = _header.precutType == PrecutType::RECTANGULAR;
    header.precut = precut;
    header.precutFixed = (pluggable() || tapered()) && rectangular && _header.precutFixed;
    header.precutFixedFromProfile = continuous() && rectangular && _header.precutFixedFromProfile;
    header.partialPiecePosition = pluggable() ? _header.partialPiecePosition : PartialPiecePosition::NONE;
    // A precut of 0 has nothing to align, so CENTER is stored then, whatever alignment is set.
    const bool keepAlignment = !qFuzzyIsNull(precut) && (tapered() || pluggable()) && rectangular
        && (_header.precutFixed || _header.precutFixedFromProfile);
    header.precutAlignment = keepAlignment ? _header.precutAlignment : PrecutAlignment::CENTER;
    return header;
}

// Works on the descriptor it is given, without copying it; a caller whose descriptor is shared has
// to pass a copy, as load() does. A null descriptor only clears, with no run. Otherwise the order
// is header, material, pieces, plausibility checks, default values, run, because each part reads
// what the earlier ones set.
void Pipeline::Impl::setProfile(const QSharedPointer<profile::ProfileDescriptor> &descriptor)
{
    clear();
    _profileStatus.clear();
    if (!descriptor)
        return;
    _profile = descriptor;
    const profile::ProfileDescriptor &p = *descriptor;

    _header = takenHeader(profile::baseDataOf(p));
    // With no material id, or no material provider, the material in use before stays in place.
    if (!_header.materialId.isNull() && _dataProviders.materialProvider())
        _material = _dataProviders.materialProvider()->material(_header.materialId);

    // Derived from _header.pieces, so the header must have been taken before the pieces are sized.
    const int count = fullPieces();
    _piecesData.resize(count);
    bool anyPoint = false;
    for (int i = 0; i < count; ++i) {
        PiecesDataCollection::PieceData &piece = _piecesData[i];
        piece.mainPointSet = p.asProfilePolygon(TaperedPointSet::MAIN, i);
        piece.taperedPointSet = p.asProfilePolygon(TaperedPointSet::TAPERED, i);
        // Both outlines begin as the bent points and are passed to flatten() together below, so
        // both have to be filled before that call.
        piece.flatMainOutline = piece.mainPointSet.asPolygon();
        piece.flatTaperedOutline = piece.taperedPointSet.asPolygon();
        piece.length = _header.length;
        // The partial piece gets what the full pieces leave over, each further piece adding its
        // length less the overlap. With a total of 10000, length 4000, overlap 100 and 3 pieces,
        // it is 10000 - 3900 * 2 = 2200.
        if ((_header.partialPiecePosition == PartialPiecePosition::FIRST && i == 0)
            || (_header.partialPiecePosition == PartialPiecePosition::LAST && i == count - 1))
            piece.length = _header.totalLength - (_header.length - _header.overlap) * (count - 1);
        profile::flatten(piece.flatMainOutline, piece.flatTaperedOutline);
        piece.steps.clear();
        const QList<profile::BendPoint> bends = p.getBendSequence(i);
        piece.steps.reserve(bends.size());
        for (const profile::BendPoint &bend : bends)
            piece.steps.append(BendingStep(bend));
        std::sort(piece.steps.begin(), piece.steps.end());
        anyPoint = anyPoint || !piece.mainPointSet.isEmpty();
    }

    // A profile without drawing points gives the hem checks and setDefaultValues() nothing to work
    // from, so its stored steps are calculated as they are.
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
        // Replaces the rejected profile with whatever load() gives for a null id. This re-enters
        // setProfile(), which clears and fills all pieces again.
        load(QUuid());
        // Has to follow the load() above: the nested setProfile() clears _profileStatus, so a
        // reason set earlier would be lost.
        _profileStatus = reason;
        return;
    }
    (void)runPipeline();
}

void Pipeline::Impl::load(const QUuid &id)
{
    const QSharedPointer<profile::ProfileProvider> provider = _dataProviders.profileProvider();
    if (!provider) {
        // An empty descriptor, not null, so that setProfile() also resets the header and makes a
        // run instead of returning early.
        setProfile(QSharedPointer<profile::ProfileDescriptor>::create());
        return;
    }
    // Our own copy: unsaved edits must not show in the provider's cache.
    const QSharedPointer<profile::ProfileDescriptor> cached = provider->load(id);
    setProfile(QSharedPointer<profile::ProfileDescriptor>::create(*cached));
}

// Rebuilds the working descriptor from the header, pieces and steps, then hands it to the
// provider. Returns the id the provider reports, or a null id when there is no provider or no
// profile. Edits live in _header and _piecesData until this point, so a field that is not written
// back here is not saved.
QUuid Pipeline::Impl::save(const QString &name, const QUuid &folderId, const QString &info)
{
    const QSharedPointer<profile::ProfileProvider> provider = _dataProviders.profileProvider();
    if (!provider || !_profile)
        return QUuid();
    const bool rectangular = _header.precutType == PrecutType::RECTANGULAR;
    // A width fixed from the profile is measured from the current first piece, since
    // _header.precut may hold an older value.
    const double precutToWrite = continuous() && _header.precutFixedFromProfile && rectangular
        ? finalProfile(0, {}, TaperedPointSet::MAIN).cutLength()
        : _header.precut;

    profile::ProfileDescriptor &p = *_profile;
    // Points and bends are appended below, so without clearing, a second save would add them to
    // those of the first.
    p.clearPoints();
    p.clearBends();
    profile::writeBaseData(p, storedHeader(precutToWrite));
    if (_material)
        p.setMaterial(_material->id(), _material->thickness());

    const auto appendPointSet = [&p](const profile::ProfilePolygon &pointSet, TaperedPointSet set, int piece) {
        for (const profile::PointInfo &record : pointSet.pointInfos()) {
            profile::ProfilePoint point(record.position.x(), record.position.y());
            if (record.arcMember)
                point.setArcValues(record.arcSegmentCount, record.arcAngle, record.arcRadius, record.arcRise);
            p.appendPoint(point, set, piece);
        }
    };

    for (int i = 0; i < fullPieces() && _piecesData.validPieceIndex(i); ++i) {
        const PiecesDataCollection::PieceData &piece = qAsConst(_piecesData)[i];
        appendPointSet(piece.mainPointSet, TaperedPointSet::MAIN, i);
        if (tapered() || pluggable()) {
            // The two stored sets must pair up point by point. If main has 6 points and tapered 5,
            // the main set is written for both.
            const bool sameSize = piece.taperedPointSet.size() == piece.mainPointSet.size();
            appendPointSet(sameSize ? piece.taperedPointSet : piece.mainPointSet, TaperedPointSet::TAPERED, i);
        }
        // Keyed by point index, so the bends come out in point order whatever order the steps are
        // in; a later entry for the same point replaces the earlier one.
        QMap<int, profile::BendPoint> bends;
        for (const BendingStep &entry : piece.steps) {
            // A closing hem step covers two points, its own and its hem point, so it needs more
            // than the plain insert below.
            if (entry.hem() == Hem::CLOSING && entry.hemPointIndex() >= 0) {
                if (entry.hemPointIndex() < entry.pointIndex()) {
                    // Opening and closing step can share one point index, as setDefaultValues()
                    // arranges. With both on point 3 and hem point 2, the opening bend already
                    // entered at 3 moves to 2 and the closing bend takes 3. This relies on the
                    // opening step coming earlier in the list; the move must also precede the
                    // second insert, which overwrites 3.
                    bends.insert(entry.hemPointIndex(), bends.value(entry.pointIndex()));
                    bends.insert(entry.pointIndex(), entry.toBendPoint());
                } else {
                    // Here the hem point lies after the step's own point, so the closing bend goes
                    // there and whatever is entered at its own point stays.
                    bends.insert(entry.hemPointIndex(), entry.toBendPoint());
                }
            } else {
                bends.insert(entry.pointIndex(), entry.toBendPoint());
            }
        }
        // An empty bend at each end stands for the first and last point of the outline, which are
        // not bent: sequencing runs from 1 to size - 2. The bend list thereby lines up with the
        // points.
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
        // A full copy taken before the overwrite, since the provider is given the cached object
        // itself and its answer is known only afterwards. Any id other than ours, null included,
        // brings this copy back.
        const profile::ProfileDescriptor before = *cached;
        *cached = p;
        id = provider->save(cached, name, folderId, info);
        if (id != p.id())
            *cached = before;
    } else {
        // The provider gets a separate object, so it does not end up sharing our working copy.
        id = provider->save(QSharedPointer<profile::ProfileDescriptor>::create(p), name, folderId, info);
    }
    // Only a save in place renames the working copy. After a refusal, or a save that became a new
    // profile, it keeps its old identity.
    if (!id.isNull() && id == p.id()) {
        p.setName(name);
        p.setInfo(info);
        // The folder is read back from the provider, which may have settled on another one than
        // was asked for; the argument is the fallback when the profile cannot be found.
        p.setFolderId(provider->profile(id) ? provider->profile(id)->folderId() : folderId);
        p.setReadOnly(false);
    }
    return id;
}

// Works in two stages: the provider first creates a profile under the new name, then the current
// pieces and steps are written into a copy of it by save(). A null id means that one of the stages
// was refused.
QUuid Pipeline::Impl::saveAs(const QString &name, const QUuid &folderId, const QString &info)
{
    const QSharedPointer<profile::ProfileProvider> provider = _dataProviders.profileProvider();
    // A first piece without steps is refused, so an empty sequence cannot be saved under a new
    // name.
    if (!provider || !_profile || qAsConst(_piecesData)[0].steps.isEmpty())
        return QUuid();
    const QSharedPointer<profile::ProfileDescriptor> current = _profile;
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
    // Swapped in only for the call below, because save() writes to _profile. The current
    // descriptor is held in a local and must be put back before returning.
    _profile = QSharedPointer<profile::ProfileDescriptor>::create(*stored);
    // Passes the stored name, folder and info instead of the arguments, so that the provider sees
    // an unchanged identity and stores in place.
    const QUuid result = save(_profile->getName(), _profile->folderId(), _profile->getInfo());
    // Back on the profile we were working on; pieces and steps untouched.
    _profile = current;
    return result;
}

// ---------------------------------------------------------------------------
// The calculation

QString Pipeline::Impl::machineParameterError() const
{
    // Without a parameter provider there is nothing to judge, so this counts as no error.
    if (!_dataProviders.parameterProvider())
        return QString();
    const process::BackgaugePositions positions = backgaugePositions();
    // The finite tests are needed besides the comparison: with a NaN limit, maximum <= minimum is
    // false and the travel would pass as valid.
    if (!std::isfinite(positions.minimumPosition()) || !std::isfinite(positions.maximumPosition())
        || positions.maximumPosition() <= positions.minimumPosition())
        return QStringLiteral("The back-gauge travel (parameters 502 and 503) is empty.");
    // The further machine checks apply to tapered or pluggable profiles only; for others a fault
    // found there does not stop the run.
    if (tapered() || pluggable())
        return positions.machineError();
    return QString();
}

process::BackgaugePositions Pipeline::Impl::backgaugePositions() const
{
    if (!_dataProviders.parameterProvider())
        return process::BackgaugePositions();
    return process::BackgaugePositions(parameterValue(P503_SoftwareLimitSwitchFront),
                                       parameterValue(P502_MaximumInputLength), parameterValue(P907_MachineLength),
                                       parameterValue(P540_DistanceStopSpindleMiddleLeft),
                                       parameterValue(P541_DistanceStopSpindleMiddleRight));
}

// Ends a run by putting back the pieces saved at its start. The swap leaves the half-calculated
// data in lastGood, which goes away with the caller's local. Always returns false, so
// runPipeline() can return the call directly.
bool Pipeline::Impl::stopRun(PiecesDataCollection &lastGood, const QString &reason)
{
    _piecesData.swap(lastGood);
    // A profile set just before the run has no whole-profile entry yet; the
    // drawing shown and handed back on leaving is read from there.
    updateTotalProfileData();
    _calculationStatus = reason;
    qCWarning(pavrik) << "Calculation stopped:" << reason;
    return false;
}

bool Pipeline::Impl::anySequenced() const
{
    for (int i = 0; i < _piecesData.size(); ++i) {
        // Const access matters here: runPipeline() has just shared the data with its backup copy,
        // and a non-const index could force a deep copy for a mere look.
        const QVector<BendingStep> &list = qAsConst(_piecesData)[i].steps;
        if (std::any_of(list.cbegin(), list.cend(), [](const BendingStep &e) { return e.isSequenced(); }))
            return true;
    }
    return false;
}

process::StepCalculator::Settings Pipeline::Impl::calculationSettings(double precut) const
{
    process::StepCalculator::Settings s;
    s.profileCoating = _profile ? _profile->getCoating() : Coating::NO_COATING;
    s.piecesTotal = fullPieces();
    s.maximumAngle = _stepDefaults.maximumAngle;
    s.automaticUp = _stepDefaults.automaticUp;
    s.hemGapUp = _stepDefaults.hemGapUp;
    s.clearanceHemAdditional = _stepDefaults.clearanceHemAdditional;
    s.taperedOrPluggable = tapered() || pluggable();
    s.length = _header.length;
    s.precutType = _header.precutType;
    // The width in effect and the one in the header are both passed on. They differ when a
    // continuous profile takes its width from the outline.
    s.precut = precut;
    s.storedPrecut = _header.precut;
    s.fixedLength = _header.precutFixedFromProfile ? finalProfile(0, {}, TaperedPointSet::MAIN).cutLength() : 0.0;
    s.precutFixed = _header.precutFixed;
    s.precutFixedFromProfile = _header.precutFixedFromProfile;
    s.precutAlignment = _header.precutAlignment;
    return s;
}

// Recalculates every piece from the start and returns true only for a complete run. Most edits
// ignore the result: the edit itself counts as made, and _calculationStatus tells that its values
// could not be computed.
bool Pipeline::Impl::runPipeline()
{
    // The last good result, shared until the run writes its first value;
    // a stopped run swaps it back.
    PiecesDataCollection lastGood = _piecesData;
    // Machine parameters matter only once a step is sequenced; until then a profile can be loaded
    // and drawn with contradictory ones.
    if (anySequenced()) {
        const QString error = machineParameterError();
        if (!error.isEmpty())
            return stopRun(lastGood, error);
    }
    _calculationStatus.clear();

    // Skips the whole-profile entry, which is rebuilt at the end of the run from finished steps.
    resetSteps(false);
    const double precutValue = precut();
    const process::StepCalculator calculator(calculationSettings(precutValue), backgaugePositions(), _dropModel);
    const int count = std::min(fullPieces(), _piecesData.size());
    // Grown before the loop, so that no resize moves the elements whose addresses are given to
    // start(). It is not shrunk, and entries beyond count are simply not used.
    if (_pieceGeometry.size() < count)
        _pieceGeometry.resize(count);
    for (int i = 0; i < count; ++i) {
        PiecesDataCollection::PieceData &piece = _piecesData[i];
        process::StepCalculator::RunState state = calculator.start(piece, i, &_pieceGeometry[i]);
        // calculateNext() moves listIndex forward itself, possibly by more than one entry, so the
        // loop must not advance it. After a failure the index is used to name the step in the
        // message.
        while (state.listIndex < piece.steps.size()) {
            // One failing step discards the whole run, including pieces already finished, so that
            // the pieces do not mix values from two runs.
            if (!calculator.calculateNext(piece, state))
                return stopRun(lastGood, QStringLiteral("Step %1 of piece %2 has no finite machine position.")
                                             .arg(piece.steps.at(state.listIndex).stepNr())
                                             .arg(i + 1));
        }
    }
    // Needs the positions of the steps in all pieces, and has to precede the whole-profile entry,
    // which copies the steps.
    calculateStampingSteps(precutValue);
    updateTotalProfileData();
    return true;
}

// Refreshes the drop model from machine parameters, tool and material. Without a parameter
// provider the model is left as it was.
void Pipeline::Impl::updateDropModel()
{
    if (!_hasDataProviders || !_dataProviders.parameterProvider())
        return;
    const bool supported = !qFuzzyIsNull(parameterValue(P93007_BBAdjustmentLeft))
        || !qFuzzyIsNull(parameterValue(P93008_BBAdjustmentRight));
    if (!supported) {
        // Unlike the early return above, this overwrites the model, so values from an earlier
        // supported configuration do not linger.
        _dropModel.update(false, false, 0.0, 0.0, 0.0, 0.0, 0.0);
        return;
    }
    double radius = 0.0;
    const QString &toolId = _clampBeamTool;
    // The radius stays 0 when no tool is set or there is no tool store.
    if (const QSharedPointer<IToolPersistentStorage> tools = _dataProviders.toolProvider(); tools && !toolId.isEmpty())
        radius = tools->getTool(toolId).getRadius();
    _dropModel.update(true, !qFuzzyIsNull(parameterValue(P209_DynamicBendingBeamLowering)),
                      parameterValue(P910_BendingBeamPivot), radius, materialThickness(),
                      parameterValue(P203_MinimumPosition), parameterValue(P204_MaximumPosition));
}

void Pipeline::Impl::resetPipeline()
{
    resetSteps(true);
}

// Brings the steps back to the state a run starts from. refreshTotal is off within a run, which
// rebuilds the whole-profile entry itself.
void Pipeline::Impl::resetSteps(bool refreshTotal)
{
    // Must precede applyStepDefaults(), which asks the drop model for each step's drop.
    updateDropModel();
    (void)applyStepDefaults();
    if (refreshTotal)
        updateTotalProfileData();
    for (int i = 0; i < _piecesData.size(); ++i) {
        QVector<BendingStep> &list = _piecesData[i].steps;
        for (BendingStep &entry : list) {
            entry.resetBendOperations();
            entry.setPieceIndex(i);
            // calculateTotalProfileStep() picks its base piece by this value, so a leftover from
            // the previous run must not survive.
            entry.setRightPointSet(TaperedPointSet::MAIN);
        }
        sortSteps(list);
    }
}

// Writes the shared defaults, corrections and material data into the steps of every piece, and
// reports whether any step really changed.
bool Pipeline::Impl::applyStepDefaults()
{
    const process::StepDefaults &d = _stepDefaults;
    bool changed = false;
    const double thickness = materialThickness();
    for (int i = 0; i < _piecesData.size(); ++i) {
        for (BendingStep &e : _piecesData[i].steps) {
            // The |= form matters throughout: with changed || setter(), the first change would
            // keep all later setters from being called.
            changed |= e.setUpperBeamClearanceDefault(d.automaticUp, d.hemGapUp);
            changed |= e.setBackgaugeRetreatDefault(d.retreat);
            changed |= e.setBendingAngleMaterialCorrection(d.materialCorrection);
            changed |= e.setBendingAngleProfileCorrection(_header.correctionAngle);
            changed |= e.setClearanceAdditional(d.clearanceAdditional);
            changed |= e.setMaterialThickness(thickness);
            changed |= e.setBendingAngleMax(d.maximumAngle);
            changed |= e.setBackgaugeHeight(d.backgaugeHeight);
            if (e.hem() == Hem::OPENING) {
                // Has to come before the drop below, which is computed from the end angle.
                changed |= e.setBendingAngleEnd(d.maximumAngle);
                changed |= e.setClearanceHemAdditional(d.clearanceHemAdditional);
            }
            changed |= e.setBendingBeamDrop(_dropModel.calculateDrop(e.bendingAngleEnd()));
        }
    }
    return changed;
}

// For changes that need no run. The whole-profile entry holds copies of the steps, so it is
// rebuilt here as well.
bool Pipeline::Impl::updateSteps()
{
    const bool changed = applyStepDefaults();
    updateTotalProfileData();
    return changed;
}

// Completes steps that were stored without derived data: point index, hem kind, bend sign, end
// angle and stamp numbers. Returns false before touching any step when a hem check fails. It
// starts no run; setProfile() does that afterwards.
bool Pipeline::Impl::setDefaultValues()
{
    if (!checkProfilePlausability() || !checkStepsPlausability())
        return false;
    process::Sequencer order = sequencer();
    for (int i = 0; i < _piecesData.size(); ++i) {
        PiecesDataCollection::PieceData &piece = _piecesData[i];
        const profile::ProfilePolygon &p = piece.mainPointSet;
        const QPolygonF outline = p.asPolygon();
        QVector<int> freePoints = _piecesData.undefinedPointIndexes(i);
        for (BendingStep &e : piece.steps) {
            if (e.pointIndex() < 0) {
                // More such steps than free points: the step keeps its
                // missing point index and is left out of the geometry.
                if (freePoints.isEmpty())
                    continue;
                // Taking the point out of the list keeps two steps from being given the same one.
                const int free = freePoints.takeFirst();
                e.setPointIndex(free);
                // Both steps of a hem sit on the closing point. With the opening hem at point 2
                // and the closing one at 3, the opening step is moved to 3, and the closing step
                // gets 3 with hem point 2. save() depends on this arrangement.
                if (p.isValidPointIndex(free) && p.at(free).openingHem) {
                    e.setHem(Hem::OPENING);
                    e.setPointIndex(free + 1);
                } else if (p.isValidPointIndex(free) && p.at(free).closingHem) {
                    e.setHem(Hem::CLOSING);
                    e.setHemPointIndex(free - 1);
                    e.setHemGap(0.0, _stepDefaults.automaticUp, _stepDefaults.hemGapUp, _stepDefaults.retreat, true);
                }
            }
            const int q = e.pointIndex();
            // Stays 0 for a step on an end point or without a valid point, as there are no two
            // lines to measure between.
            double angle = 0.0;
            if (q >= 1 && q + 1 < outline.size())
                angle = profile::bendingAngleBetweenLastTwoLines(
                    QPolygonF({outline.at(q - 1), outline.at(q), outline.at(q + 1)}));
            // The angle is split into direction and size: -90 becomes signum -1 and end angle 90.
            // An angle of 0 counts as positive.
            e.setSignum(angle < 0.0 ? -1 : 1);
            // Hem steps ignore the drawn angle: opening bends to the configured maximum, and
            // closing ends at 0.
            if (e.hem() == Hem::OPENING)
                e.setBendingAngleEnd(_stepDefaults.maximumAngle);
            else if (e.hem() == Hem::CLOSING)
                e.setBendingAngleEnd(0.0);
            else
                e.setBendingAngleEnd(std::abs(angle));
            order.updateInstructionTurn(i, e);
            if (p.isValidPointIndex(q) && q >= 0 && p.at(q).arcMember) {
                const int segments = p.at(q).arcSegmentCount;
                e.setStampRepetitions(segments + 1, false);
                // Stamps count down along the arc. With 4 segments starting at point 3, point 3
                // gets 5 - 0 = 5 and point 5 gets 5 - 2 = 3. Steps already sequenced keep the
                // index they were stored with.
                if (!e.isSequenced())
                    e.setStampIndex(segments + 1 - (q - p.arcStartPointIndex(q)));
                // Only a missing mode is filled in; a mode chosen earlier for the arc is kept.
                if (e.stamping() == Stamping::NO)
                    e.setStamping(Stamping::AUTOMATIC);
            } else {
                // Clears stamping data a step may still carry although its point no longer belongs
                // to an arc.
                e.setStampRepetitions(0, false);
                e.setStamping(Stamping::NO);
            }
        }
        std::sort(piece.steps.begin(), piece.steps.end());
    }
    return true;
}

// Checks that hem flags leave room for the points a hem needs. The first bad point ends the check
// and is logged; setProfile() then gives the profile up.
bool Pipeline::Impl::checkProfilePlausability() const
{
    for (int i = 0; i < _piecesData.size(); ++i) {
        const QVector<profile::PointInfo> &records = qAsConst(_piecesData)[i].mainPointSet.pointInfos();
        const int n = records.size();
        for (int j = 0; j < n; ++j) {
            const bool nextCloses = j + 1 < n && records.at(j + 1).closingHem;
            const bool previousOpens = j - 1 >= 0 && records.at(j - 1).openingHem;
            // With 6 points, an opening flag at index 0, 3, 4 or 5 is rejected unless the next
            // point closes the hem.
            const bool badOpening = records.at(j).openingHem && (j == 0 || j >= n - 3) && !nextCloses;
            // With 6 points, a closing flag at index 0, 1 or 5 is rejected unless the previous
            // point opens the hem.
            const bool badClosing = records.at(j).closingHem && (j <= 1 || j >= n - 1) && !previousOpens;
            if (badOpening || badClosing) {
                logError(QStringLiteral("Invalid hem points in profile %1")
                             .arg(_profile ? _profile->getName() : QString()));
                return false;
            }
        }
    }
    return true;
}

bool Pipeline::Impl::checkStepsPlausability() const
{
    for (int i = 0; i < _piecesData.size(); ++i) {
        for (const BendingStep &e : qAsConst(_piecesData)[i].steps) {
            // A hem point on a step that is not a hem is contradictory. Index 0 or below does not
            // count as one.
            bool bad = e.hemPointIndex() > 0 && e.hem() == Hem::NONE;
            if (!bad && e.hem() == Hem::OPENING) {
                // An opening step is accepted only if both it and its closing partner are found in
                // the piece's list.
                const QPair<int, int> indices = _piecesData.openAndCloseIndices(i, e.pointIndex());
                bad = indices.first < 0 || indices.second < 0;
            }
            if (bad) {
                logError(QStringLiteral("Invalid hem points in steps of profile %1")
                             .arg(_profile ? _profile->getName() : QString()));
                return false;
            }
        }
    }
    return true;
}

// Removes the steps of the hem at this point and returns how many went, 0 to 2. No run or rebuild
// follows here, so the whole-profile entry still shows them until the caller triggers one.
int Pipeline::Impl::removeHemPoint(int piece, int pointIndex)
{
    if (!_piecesData.validPieceIndex(piece))
        return 0;
    const QPair<int, int> indices = _piecesData.openAndCloseIndices(piece, pointIndex);
    QVector<BendingStep> &list = _piecesData[piece].steps;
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

// Tells whether two point sets have the same structure. Positions, arc radius and rise are left
// out of the comparison, since a tapered profile may differ in these from end to end.
bool Pipeline::Impl::isValidPolygonPair(const profile::ProfilePolygon &a, const profile::ProfilePolygon &b)
{
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        const profile::PointInfo &p = a.pointInfos().at(k);
        const profile::PointInfo &q = b.pointInfos().at(k);
        // qFuzzyCompare is relative, so an arc angle of 0 matches only another exact 0.
        if (p.arcMember != q.arcMember || p.openingHem != q.openingHem || p.closingHem != q.closingHem
            || p.hemDirection != q.hemDirection || p.arcSegmentCount != q.arcSegmentCount
            || !qFuzzyCompare(p.arcAngle, q.arcAngle))
            return false;
    }
    return true;
}

// Rebuilds the entry at index -1, which describes the profile as a whole. It is a snapshot, so it
// goes stale with every change to the pieces.
void Pipeline::Impl::updateTotalProfileData()
{
    PiecesDataCollection::PieceData &total = _piecesData[-1];
    if (!pluggable()) {
        total = qAsConst(_piecesData)[0];
        return;
    }
    // A plugged profile begins with the main end of its first piece and ends with the tapered end
    // of its last, so the two cross-sections come from different pieces.
    const PiecesDataCollection::PieceData &first = qAsConst(_piecesData)[0];
    const PiecesDataCollection::PieceData &last = qAsConst(_piecesData)[_piecesData.size() - 1];
    total.mainPointSet = first.mainPointSet;
    total.flatMainOutline = first.flatMainOutline;
    total.taperedPointSet = last.taperedPointSet;
    total.flatTaperedOutline = last.flatTaperedOutline;
    total.length = _header.totalLength;
    // Made afresh rather than copied from the first piece and overwritten.
    QVector<BendingStep> steps;
    steps.reserve(first.steps.size());
    for (int k = 0; k < first.steps.size(); ++k)
        steps.append(calculateTotalProfileStep(k));
    total.steps = steps;
}

// Combines one step of the first and last piece into a step for the whole profile. Matching is by
// list index, so both lists must be in the same order; where the last piece has no such step, the
// first piece's step is used alone.
BendingStep Pipeline::Impl::calculateTotalProfileStep(int index) const
{
    const QVector<BendingStep> &firstSteps = qAsConst(_piecesData)[0].steps;
    if (_piecesData.isEmpty() || index < 0 || index >= firstSteps.size())
        return PiecesDataCollection::emptyStep();
    const BendingStep &f = firstSteps.at(index);
    const QVector<BendingStep> &lastSteps = qAsConst(_piecesData)[_piecesData.size() - 1].steps;
    if (!pluggable() || _piecesData.size() == 1 || index >= lastSteps.size())
        return f;
    const BendingStep &l = lastSteps.at(index);
    // The first piece's step decides which piece serves as base: a right side measured on anything
    // but MAIN means that the last piece supplies the right values and the first the left ones.
    const bool fromLast = f.rightPointSet() != TaperedPointSet::MAIN;
    BendingStep result = fromLast ? l : f;
    const BendingStep &listsFrom = fromLast ? f : l;
    const BendingStep &leftFrom = fromLast ? f : l;
    const BendingStep &rightFrom = fromLast ? l : f;

    result.takeSecondListsFrom(listsFrom);

    // With first (100, 110) and last (200, 210), the result is (100, 210) when the base is the
    // last piece and (200, 110) otherwise. Passing the getter keeps the same rule for every
    // back-gauge value below.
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
    if (!_hasDataProviders || !_dataProviders.parameterProvider())
        return false;
    // The same test as in updateDropModel(); the two must stay alike, or the screen would offer a
    // drop the model does not calculate.
    return !qFuzzyIsNull(parameterValue(P93007_BBAdjustmentLeft))
        || !qFuzzyIsNull(parameterValue(P93008_BBAdjustmentRight));
}

void Pipeline::Impl::recalculateDrop()
{
    (void)runPipeline();
}

// ---------------------------------------------------------------------------
// Calculation support

double Pipeline::Impl::precut() const
{
    // The flag alone is not enough: the width can be measured only for a continuous profile with
    // at least one piece. In all other cases the header value holds.
    if (continuous() && _header.precutFixedFromProfile && !_piecesData.isEmpty())
        return finalProfile(0, {}, TaperedPointSet::MAIN).cutLength();
    return _header.precut;
}

void Pipeline::Impl::calculateStampingSteps(double precut)
{
    // Steps count as manual unless the profile was created in graphic mode.
    const bool manual = _profile && _profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE;
    for (int i = 0; i < _piecesData.size(); ++i)
        process::steplist::calculateStampingSteps(_piecesData[i].steps, precut, manual);
}

// ---------------------------------------------------------------------------
// The bend order and the steps addressed by number

process::Sequencer Pipeline::Impl::sequencer()
{
    // Built anew for each edit, so it works with the current piece count. It changes _piecesData
    // directly, hence the run after a successful edit.
    return process::Sequencer(_piecesData, fullPieces());
}

process::ManualSteps Pipeline::Impl::manualSteps()
{
    // Takes the precut and correction angle as they are now, so an instance should not be kept
    // across a change of settings.
    return process::ManualSteps(_piecesData, fullPieces(), _stepDefaults, _header.correctionAngle, precut());
}

// A refused edit returns before the run and leaves the results alone. True means the point was
// sequenced, even if the run after it stopped.
bool Pipeline::Impl::sequencePoint(int pointIndex)
{
    if (!sequencer().sequencePoint(pointIndex))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::sequenceByPointOrder()
{
    // Sequencing a point reads only what sequencing writes (the order, step
    // numbers and turn flags) and the directions, which the calculation only
    // sets again to what sequencing gave them; so the points are sequenced
    // first and the steps calculated once: a tap costs one calculation, not
    // one per point.
    const PiecesDataCollection before = _piecesData;
    bool any = false;
    {
        // The inner scope ends the sequencer's life before the run and before the pieces may be
        // swapped back to the copy.
        process::Sequencer order = sequencer();
        // Without hems and arcs a tap gives the point's entry the step
        // number after the last one and moves it to the first unsequenced
        // place: a sorted list stays sorted, so once a list is sorted it
        // need not be checked again (a tap changes no entry's hem or arc).
        QVector<bool> keepsOrder(_piecesData.size());
        for (int i = 0; i < _piecesData.size(); ++i) {
            const QVector<BendingStep> &list = qAsConst(_piecesData)[i].steps;
            keepsOrder[i] = std::none_of(list.cbegin(), list.cend(),
                                         [](const BendingStep &e) { return e.isHem() || e.isArc(); });
        }
        QVector<bool> sorted(_piecesData.size(), false);
        const int size = qAsConst(_piecesData)[0].mainPointSet.size();
        // Starts at 1 and ends at size - 2, as the end points have no bend.
        for (int p = 1; p <= size - 2; ++p) {
            if (!order.sequencePoint(p)) {
                // A refused tap changes nothing, but one that failed half
                // way may have: every list is checked again.
                sorted.fill(false);
                continue;
            }
            any = true;
            // As the calculation after each point would leave them.
            for (int i = 0; i < _piecesData.size(); ++i) {
                if (sorted.at(i))
                    continue;
                QVector<BendingStep> &list = _piecesData[i].steps;
                if (!std::is_sorted(list.cbegin(), list.cend()))
                    std::sort(list.begin(), list.end());
                // Lists with hems or arcs keep false here and are therefore checked after every
                // tap.
                sorted[i] = keepsOrder.at(i);
            }
        }
    }
    if (!any || runPipeline())
        return any;
    // A stopped run keeps the last good values, and which those are depends
    // on the runs between the points: this rare case takes the long way.
    _piecesData = before;
    any = false;
    const int size = qAsConst(_piecesData)[0].mainPointSet.size();
    // The call stands before || on purpose: the other way round, the first success would stop all
    // further points from being sequenced.
    for (int p = 1; p <= size - 2; ++p)
        any = sequencePoint(p) || any;
    return any;
}

bool Pipeline::Impl::unsequenceLastStep()
{
    if (!sequencer().unsequenceLastStep())
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::unsequenceAll()
{
    // Runs even when nothing was sequenced, unlike the edits around it; the return value still
    // reports whether anything changed.
    const bool any = sequencer().unsequenceAll();
    (void)runPipeline();
    return any;
}

bool Pipeline::Impl::changePlane(int index, int piece)
{
    if (!sequencer().changePlane(index, piece))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::changeDirection(int index)
{
    if (!sequencer().changeDirection(index))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::switchStartAndEnd(int pointCount)
{
    const QString name = _profile ? _profile->getName() : QString();
    const QString id = _profile ? _profile->id().toString() : QString();
    if (!sequencer().switchStartAndEnd(pointCount, name, id))
        return false;
    // No run follows a reversal, so the whole-profile entry has to be rebuilt by hand.
    updateTotalProfileData();
    return true;
}

void Pipeline::Impl::addStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    // Step numbers start at 1; a lower one is ignored without a run.
    if (stepNr < 1)
        return;
    manualSteps().addStepWithBackgauge(stepNr, backgauge, angle);
    (void)runPipeline();
}

bool Pipeline::Impl::updateStepWithBackgauge(int stepNr, double backgauge, double angle)
{
    if (!manualSteps().updateStepWithBackgauge(stepNr, backgauge, angle))
        return false;
    (void)runPipeline();
    return true;
}

bool Pipeline::Impl::updateRepetitions(int stepNr, int repetitions)
{
    const bool changed = manualSteps().updateRepetitions(stepNr, repetitions);
    if (changed)
        (void)runPipeline();
    return changed;
}

bool Pipeline::Impl::removeStep(int stepNr)
{
    if (!manualSteps().removeStep(stepNr))
        return false;
    (void)runPipeline();
    return true;
}

// ---------------------------------------------------------------------------
// Outlines

QPolygonF Pipeline::Impl::flatProfile(int piece, TaperedPointSet pointSet) const
{
    // -1 is let through because it names the whole-profile entry; other invalid indexes give an
    // empty outline.
    if (piece != -1 && !_piecesData.validPieceIndex(piece))
        return QPolygonF();
    const PiecesDataCollection::PieceData &data = _piecesData[piece];
    return pointSet == TaperedPointSet::TAPERED ? data.flatTaperedOutline : data.flatMainOutline;
}

profile::ProfilePolygon Pipeline::Impl::finalProfile(int piece, const QVector<profile::Label> &labels,
                                                     TaperedPointSet pointSet) const
{
    if (_piecesData.isEmpty() || (piece != -1 && !_piecesData.validPieceIndex(piece)))
        return profile::ProfilePolygon();
    const PiecesDataCollection::PieceData &data = _piecesData[piece];
    // For a type without a second cross-section, a request for the tapered one is answered with
    // the main set.
    const bool taperedSet = (tapered() || pluggable()) && pointSet == TaperedPointSet::TAPERED;
    return profile::ProfilePolygon(taperedSet ? data.taperedPointSet.pointInfos() : data.mainPointSet.pointInfos(),
                                   true, labels, true);
}

// Collects a pair of step numbers per inner point of the first piece and turns the pairs into
// labels. The second number is used by closing hems; (-1, -1) marks arc points without a label of
// their own, and (-2, -2) points without a step.
QVector<profile::Label> Pipeline::Impl::sequenceLabels() const
{
    if (_piecesData.isEmpty())
        return {};
    const profile::ProfilePolygon &p = _piecesData[0].mainPointSet;
    if (p.isEmpty())
        return {};
    QMap<int, std::pair<int, int>> pairs;
    int marker = -1;
    for (const BendingStep &e : _piecesData[0].steps) {
        const int q = e.pointIndex();
        if (e.hem() == Hem::CLOSING) {
            // Keeps the number the opening step entered for the same point: opening as step 2 and
            // closing as step 5 give (2, 5). Without an earlier entry the first number is 0.
            const int first = pairs.contains(q) ? pairs.value(q).first : 0;
            pairs.insert(q, {first, e.stepNr()});
            marker = -1;
        } else if (p.isValidPointIndex(q) && q >= 0 && p.at(q).arcMember) {
            // An arc is labelled once, near its middle: starting at point 3 with 4 segments, the
            // marker is 3 + 5 / 2 = 5 in whole numbers. Only the step on point 5 then shows its
            // number.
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
    // Every inner point needs an entry, otherwise the labels after a gap would move to the wrong
    // points.
    for (int i = 1; i <= p.size() - 2; ++i) {
        if (!pairs.contains(i))
            pairs.insert(i, {-2, -2});
    }
    // QMap returns its values by ascending key, so the labels follow the point order and not the
    // bend order.
    return profile::Label::fromStepPairs(pairs.values().toVector());
}
