/*
 * Holds the header data, points and bends of one profile and derives the bend sequence and the
 * polygon from them. The profile type governs much of the rest: tapered() and pluggable() read it,
 * and the setters, the point access and the number of piece slots follow from these two. The type
 * therefore has to be set before the values that depend on it. Points and bends live in
 * _pointsAndBends, sorted by piece, and are matched with each other by their map key.
 */
#include "profile/profiledescriptor.h"

#include "core/valuehelpers.h"
#include "core/pavrikversions.h"
#include "profile/pointinfo.h"
#include "profile/profile_polygon.h"

#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <tuple>

namespace profile {

namespace {

// One slot for each piece begun: 2.3 pieces need 3 slots, 2.0 need 2. The negated comparison also
// sends NaN, zero and negative numbers to 1. The upper limit is tested before qCeil, so a huge
// value is not converted to int.
int pieceSlotsFor(double pieces)
{
    if (!(pieces > 1.0))
        return 1;
    if (pieces > 10000.0)
        return 10000; // a corrupt value must not allocate without bound
    return qCeil(pieces);
}

// Turns the stored direction into a sign: 1 stays 1, 2 becomes -1, and other values give 0,
// meaning no direction.
int hemDirectionOf(const BendPoint &bend)
{
    switch (bend.getDirection()) {
    case 1: return 1;
    case 2: return -1;
    default: return 0;
    }
}

} // namespace

ProfileDescriptor::ProfileDescriptor()
    : _appVersion(PavrikVersions::shortAppVersion())
{
}

QString ProfileDescriptor::creatorAsString(CREATOR creator)
{
    switch (creator) {
    case GRAPHIC_MODE: return QStringLiteral("GRAPHIC_MODE");
    case EASY_MODE: return QStringLiteral("EASY_MODE");
    case SIMPLE_BEND_MODE: return QStringLiteral("SIMPLE_BEND_MODE");
    case SHEAR_MODE: return QStringLiteral("SHEAR_MODE");
    default: return QStringLiteral("UNDEFINED");
    }
}

// The position in the list is cast straight to the enum, so the list must keep the enum's order
// and start at its value 0. Case does not matter; unknown text gives -1.
ProfileDescriptor::CREATOR ProfileDescriptor::creatorAsEnum(const QString &text)
{
    static const QStringList names = {QStringLiteral("GRAPHIC_MODE"), QStringLiteral("EASY_MODE"),
                                      QStringLiteral("SIMPLE_BEND_MODE"), QStringLiteral("SHEAR_MODE")};
    return static_cast<CREATOR>(names.indexOf(text.toUpper()));
}

ProfileDescriptor::CREATOR ProfileDescriptor::creatorAsEnum(int value)
{
    return (value >= GRAPHIC_MODE && value <= SHEAR_MODE) ? static_cast<CREATOR>(value) : UNDEFINED;
}

// Writes the fields directly instead of through the setters, then corrects those that the type
// restricts. _precutFixedFromProfile is not part of the header and keeps its value.
void ProfileDescriptor::setHeader(const QString &name, double precut, double length, const QUuid &material,
                                  double thickness, double correctionAngle, Coating coating, CREATOR creator,
                                  const QString &info, const QString &linkedFile, const QString &appVersion,
                                  const QString &xmlVersion, ProfileType type, double overlap, double pieces,
                                  double totalLength, double plugSpacing, PlugSide plugSide, PlugFlow plugFlow,
                                  PrecutType precutType, PartialPiecePosition partialPiecePosition,
                                  bool precutFixed, PrecutAlignment precutAlignment)
{
    _name = name;
    _precut = precut;
    _length = length;
    _material = material;
    _thickness = thickness;
    _correctionAngle = correctionAngle;
    _coating = coating;
    _creator = creator;
    _info = info;
    _linkedFile = linkedFile;
    _appVersion = appVersion;
    _xmlVersion = xmlVersion;
    _type = type;
    _overlap = overlap;
    _pieces = pieces;
    _totalLength = totalLength;
    _plugSpacing = plugSpacing;
    _plugSide = plugSide;
    _plugFlow = plugFlow;
    _precutFixed = precutFixed;

    // The order counts from here on: pluggable() reads the _type assigned above, and the alignment
    // test below needs the corrected precut type. A given alignment survives only for a tapered or
    // pluggable profile with a fixed, rectangular precut; otherwise it becomes CENTER.
    _precutType = type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE ? PrecutType::RECTANGULAR : precutType;
    _partialPiecePosition = pluggable() ? partialPiecePosition : PartialPiecePosition::NONE;
    const bool centred = type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE || !precutFixed
        || _precutType != PrecutType::RECTANGULAR;
    _precutAlignment = centred ? PrecutAlignment::CENTER : precutAlignment;
    resizeSlots(pieces);
}

// For a continuous profile with a rectangular precut taken from the profile, the value is
// calculated from the main points at each call, and the stored _precut is ignored.
double ProfileDescriptor::getPrecut() const
{
    if (_type == ProfileType::CONTINUOUS && _precutType == PrecutType::RECTANGULAR && _precutFixedFromProfile)
        return asProfilePolygon(TaperedPointSet::MAIN, -1).cutLength();
    return _precut;
}

// This flag and _precutFixedFromProfile exclude each other: setting one clears the other. Clearing
// one leaves the other alone, so both may be false.
void ProfileDescriptor::setPrecutFixed(bool fixed)
{
    _precutFixed = fixed;
    if (fixed)
        _precutFixedFromProfile = false;
}

void ProfileDescriptor::setPrecutFixedFromProfile(bool fixed)
{
    _precutFixedFromProfile = fixed;
    if (fixed)
        _precutFixed = false;
}

void ProfileDescriptor::setMaterial(const QUuid &material, double thickness)
{
    _material = material;
    _thickness = thickness;
}

// Does nothing if the type stays the same, so existing tapered points are not reset. Both checks
// below already see the new type. Changing a profile of length 2000 and 2.3 pieces to a type that
// is not pluggable gives total length 2000, one piece and one slot.
void ProfileDescriptor::setType(ProfileType type)
{
    if (!assignIfNotEqual(_type, type))
        return;
    if (tapered())
        _pointsAndBends.resetTaperedPoints();
    if (!pluggable()) {
        _totalLength = _length;
        _pieces = 1.0;
        _pointsAndBends.resize(1);
    }
}

// Without a pluggable type the number is forced to 1, so the type has to be set first.
void ProfileDescriptor::setPieces(double pieces)
{
    _pieces = pluggable() ? pieces : 1.0;
    resizeSlots(_pieces);
}

void ProfileDescriptor::setTotalLength(double length)
{
    _totalLength = pluggable() ? length : 0.0;
}

void ProfileDescriptor::setPlugSpacing(double spacing)
{
    _plugSpacing = pluggable() ? spacing : 0.0;
}

void ProfileDescriptor::resizeSlots(double pieces)
{
    _pointsAndBends.resize(pieceSlotsFor(pieces));
}

// CONTINUOUS counts as tapered here and as pluggable below.
bool ProfileDescriptor::tapered() const
{
    return _type == ProfileType::TAPERED_NOT_PLUGGABLE || _type == ProfileType::TAPERED_PLUGGABLE
        || _type == ProfileType::CONTINUOUS;
}

bool ProfileDescriptor::pluggable() const
{
    return _type == ProfileType::NOT_TAPERED_PLUGGABLE || _type == ProfileType::TAPERED_PLUGGABLE
        || _type == ProfileType::CONTINUOUS;
}

void ProfileDescriptor::appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece)
{
    // A plain profile has no use for a second point set, so its tapered points are stored with the
    // main ones.
    if (set == TaperedPointSet::TAPERED && !tapered() && !pluggable())
        set = TaperedPointSet::MAIN;
    _pointsAndBends.appendPoint(point, set, piece);
}

void ProfileDescriptor::appendBend(const BendPoint &bend, int piece)
{
    _pointsAndBends.appendBend(bend, piece);
}

// With 5 main and 5 tapered points, BOTH gives 10. A plain profile answers with the main count
// whatever set is asked for.
int ProfileDescriptor::getPointCount(TaperedPointSet set) const
{
    if (tapered() || pluggable()) {
        if (set == TaperedPointSet::TAPERED)
            return _pointsAndBends.pointCount(TaperedPointSet::TAPERED);
        if (set == TaperedPointSet::BOTH)
            return _pointsAndBends.pointCount(TaperedPointSet::MAIN)
                + _pointsAndBends.pointCount(TaperedPointSet::TAPERED);
    }
    return _pointsAndBends.pointCount(TaperedPointSet::MAIN);
}

QMap<int, ProfilePoint> ProfileDescriptor::getPointCollection(TaperedPointSet set, int piece) const
{
    // BOTH is not merged here; it returns the main points.
    if ((tapered() || pluggable()) && set == TaperedPointSet::TAPERED)
        return _pointsAndBends.taperedPoints(piece);
    return _pointsAndBends.mainPoints(piece);
}

QVector<QPointF> ProfileDescriptor::pointCollectionAsPointF(TaperedPointSet set, int piece) const
{
    const QMap<int, ProfilePoint> points = getPointCollection(set, piece);
    QVector<QPointF> result;
    result.reserve(points.size());
    for (const ProfilePoint &point : points)
        result.append(point.toPointF());
    return result;
}

QMap<int, BendPoint> ProfileDescriptor::getBendsInPointOrder(int piece) const
{
    return _pointsAndBends.bends(piece);
}

// Works on a copy, so the hem marks and the sorting do not reach the stored bends. A negative
// piece means the first one.
QList<BendPoint> ProfileDescriptor::getBendSequence(int piece) const
{
    QList<BendPoint> bends = _pointsAndBends.bends(piece < 0 ? 0 : piece).values();
    for (int i = 0; i + 1 < bends.size(); ++i) {
        const BendPoint &bend = bends.at(i);
        if (!bend.isOpeningHem() || bend.pointIndex() < 0)
            continue;
        // The entry after an opening hem is told the neighbouring point. For an opening hem at
        // point 4 that is 5 if it lies on the LEFT plane with a positive bend1, otherwise 3. This
        // runs before the ends are cut off, so neighbours are still complete.
        const bool left = bend.getBendPlane1() == QLatin1String("LEFT") && bend.getBend1() > 0;
        bends[i + 1].setHemPointIndex(left ? bend.pointIndex() + 1 : bend.pointIndex() - 1);
    }
    // The first and last entries belong to the end points of the profile, where nothing is bent.
    // The second emptiness test covers a list that held a single entry.
    if (!bends.isEmpty())
        bends.removeFirst();
    if (!bends.isEmpty())
        bends.removeLast();

    // Sequenced entries first in (bend1, bend2) order, then the unsequenced
    // ones in point order. Entries equal under that key keep their order, so
    // the result never depends on the sort implementation.
    const auto key = [](const BendPoint &bend) {
        // A negative bend1 marks a bend without a place in the sequence. Bends (2,1), unsequenced
        // at point 3, and (1,2) get the keys (0,2,1), (1,3,0) and (0,1,2), so the order is (1,2),
        // (2,1), then point 3.
        const bool unsequenced = bend.getBend1() < 0;
        return std::make_tuple(unsequenced ? 1 : 0, unsequenced ? bend.pointIndex() : bend.getBend1(),
                               unsequenced ? 0 : bend.getBend2());
    };
    std::stable_sort(bends.begin(), bends.end(),
                     [&key](const BendPoint &a, const BendPoint &b) { return key(a) < key(b); });
    return bends;
}

// Returns 0 for no sequenced bend, 1 for some and 2 for all. The two end points are subtracted: 6
// main points allow 4 bends, so 3 sequenced ones give 1 and 4 give 2.
int ProfileDescriptor::sequencedState() const
{
    const QList<BendPoint> sequence = getBendSequence(-1);
    const int sequenced = int(std::count_if(sequence.cbegin(), sequence.cend(),
                                            [](const BendPoint &bend) { return bend.getBend1() > 0; }));
    if (sequenced == 0)
        return 0;
    if (sequenced < _pointsAndBends.pointCount(TaperedPointSet::MAIN) - 2)
        return 1;
    return 2;
}

ProfilePolygon ProfileDescriptor::asProfilePolygon(TaperedPointSet set, int piece) const
{
    const QMap<int, ProfilePoint> points = getPointCollection(set, piece);
    const QMap<int, BendPoint> bends = _pointsAndBends.bends(piece);
    QVector<PointInfo> infos;
    infos.reserve(points.size());
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        const ProfilePoint &point = it.value();
        // A point without a bend gets a default BendPoint, so the loop needs no separate case for
        // it.
        const BendPoint bend = bends.value(it.key());
        int hemDirection = 0;
        // A closing hem takes its direction from the entry one key earlier, so both halves agree:
        // an opening hem at key 2 with direction 2 gives -1 for keys 2 and 3.
        if (bend.isOpeningHem())
            hemDirection = hemDirectionOf(bend);
        else if (bend.isClosingHem())
            hemDirection = hemDirectionOf(bends.value(it.key() - 1));
        infos.append(PointInfo(point.toPointF(), point.getIndex(), point.isArcMember(), point.getArcSegmentCount(),
                               point.getArcAngle(), point.getArcRadius(), point.getArcRise(), bend.isOpeningHem(),
                               bend.isClosingHem(), hemDirection));
    }
    return ProfilePolygon(infos, true, {}, true);
}

} // namespace profile
