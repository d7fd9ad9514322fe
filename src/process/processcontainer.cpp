/*
 * Turns a stored profile into numbered process lines and back, by the rules of the version that
 * stored it. The constructor copies the profile into _record, and the import version picks the
 * reader that fills _lines; asProfile picks the writer in the same way. Most header setters and
 * getters pass through to _record, while the material pointer, the remaining precut and the import
 * version are held beside it. Both writers begin with writeHeader and put a blank bend before and
 * after the real ones. _lines is a sorted map, so its key order is the order of the lines.
 */
#include "process/processcontainer.h"

#include "core/pavrikversions.h"
#include "core/unittransformer.h"

#include <QUuid>

namespace process {

namespace {

using profile::BendPoint;
using profile::ProfileDescriptor;

// Application versions as numbers (major * 65536 + minor * 256 + patch):
// where each program generation's way of storing bends begins.
constexpr quint32 VERSION_2 = 2u << 16;
// For example, 3.2.1 becomes 3 * 65536 + 2 * 256 + 1 = 197121, which lies between VERSION_3
// (196608) and VERSION_4 (262144).
constexpr quint32 VERSION_3 = 3u << 16;
constexpr quint32 VERSION_4 = 4u << 16;

const QString PLANE_LEFT = QStringLiteral("LEFT");
const QString PLANE_RIGHT = QStringLiteral("RIGHT");
const QString PLANE_NONE = QStringLiteral("NO");

// A line made from one stored bend; swap and teach-in are never taken over.
ProcessDescriptor lineOf(int number, const BendPoint &bend, Stamping stamping, int repetitions,
                         const Backgauge &backgauge, double bendingAngle)
{
    // Back gauge and angle come in separately from the bend because the lines of an arc use mean
    // or halved values. The number is provisional: linesFromVersion3 renumbers its lines at the
    // end.
    return ProcessDescriptor(number, bend.getInstruction(), bend.getPowerMode(), false, stamping, repetitions, false,
                             backgauge, bendingAngle, bend.getUpperBeamUp(), bend.getUpperBeamDown(),
                             bend.getBackgaugeUnderTable());
}

// A bend point written back from a line, with no corrections and no point.
BendPoint bendOf(int bend1, const QString &bendPlane1, const ProcessDescriptor &line, const Backgauge &backgauge,
                 int repetitions, bool teachIn)
{
    // Repetitions and teach-in are parameters because the version 3 form writes 0 and false, while
    // version 4 passes the line's own values.
    return BendPoint(bend1, -1, bendPlane1, PLANE_NONE, 0, 0, 0, backgauge, line.getBendingBeam(),
                     line.getInstruction(), line.getUpperBeam(), line.getCloseAngle(), 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                     line.getStamping(), line.getPowerMode(), line.getSwapStatus(), repetitions, teachIn, -1,
                     QString(), -1, 0, line.getBackgaugeUnderTable(), SideStop::NONE);
}

// Rotating or flipping the sheet puts the bend on the other side.
QString direction(Instruction instruction, const QString &plane)
{
    if (instruction != Instruction::ROTATE && instruction != Instruction::FLIP)
        return plane;
    if (plane == PLANE_RIGHT)
        return PLANE_LEFT;
    if (plane == PLANE_LEFT)
        return PLANE_RIGHT;
    return plane;
}

} // namespace

// Takes over the record and the lines but no material pointer: until setMaterial is called,
// getMaterialName is empty and writeHeader passes a null id. A version below 2 gives a job without
// lines.
ProcessContainer::ProcessContainer(const ProfileDescriptor &profile)
    : _record(profile)
    , _importVersion(profile.getAppVersion())
{
    const quint32 version = PavrikVersions::versionAsNumber(_importVersion);
    // Each test is only a lower bound, so the newest version has to be asked first.
    if (version >= VERSION_4)
        linesFromVersion4(profile);
    else if (version >= VERSION_3)
        linesFromVersion3(profile, false);
    else if (version >= VERSION_2)
        linesFromVersion3(profile, true);
}

void ProcessContainer::setProcessName(const QString &name)
{
    _record.setName(name);
}

void ProcessContainer::setInfo(const QString &info)
{
    _record.setInfo(info);
}

void ProcessContainer::setCoating(Coating coating)
{
    _record.setCoating(coating);
}

void ProcessContainer::setPrecut(double precut)
{
    _record.setPrecut(precut);
}

// Held outside the record, so neither clear() nor the profile writers touch it.
void ProcessContainer::setPrecutRemaining(double precut)
{
    _precutRemaining = precut;
}

void ProcessContainer::setLength(double length)
{
    _record.setLength(length);
}

void ProcessContainer::setMaterial(const QSharedPointer<Material> &material)
{
    _material = material;
    if (material && material->isValid())
        _record.setMaterial(material->id(), material->thickness());
    else
        _record.setMaterial(QUuid(), 0.0);
}

void ProcessContainer::setCorrectionAngleProfile(double angle)
{
    _record.setCorrectionAngle(angle);
}

void ProcessContainer::setType(ProfileType type)
{
    _record.setType(type);
}

// Also decides which form asProfile writes. Lines already present are not converted, so they keep
// the shape their reader gave them.
void ProcessContainer::setImportVersion(const QString &version)
{
    _importVersion = version;
}

// The profile type, the remaining precut and the process lines stay as they were.
void ProcessContainer::setProcessHeader(const QString &name, const QString &info,
                                        const QSharedPointer<Material> &material, double precut, double length,
                                        Coating coating, double correctionAngle, const QString &importVersion)
{
    setProcessName(name);
    setInfo(info);
    setMaterial(material);
    setPrecut(precut);
    setLength(length);
    setCoating(coating);
    setCorrectionAngleProfile(correctionAngle);
    setImportVersion(importVersion);
}

void ProcessContainer::setProcessHeader(const QString &name, const QString &info)
{
    setProcessName(name);
    setInfo(info);
}

QString ProcessContainer::getProcessName() const
{
    return _record.getName();
}

QString ProcessContainer::getProcessInfo() const
{
    return _record.getInfo();
}

QString ProcessContainer::getMaterialName() const
{
    if (!_material)
        return QString();
    // Built-in materials are named after their type and thickness, in the
    // operator's unit system.
    if (!_material->deletable()) {
        return Material::createName(_material->type().name,
                                    UnitTransformer(_material->thickness(), UnitTransformer::METRIC).value());
    }
    return _material->name();
}

// Read from the record, not from the material, so a job made from a profile has its thickness
// before a material is set.
double ProcessContainer::getMaterialThickness() const
{
    return _record.getThickness();
}

Material::Color ProcessContainer::getMaterialColor() const
{
    return _material ? _material->color() : Material::Custom0;
}

double ProcessContainer::getPrecut() const
{
    return _record.getPrecut();
}

double ProcessContainer::getLength() const
{
    return _record.getLength();
}

Coating ProcessContainer::getCoating() const
{
    return _record.getCoating();
}

ProfileType ProcessContainer::getType() const
{
    return _record.type();
}

double ProcessContainer::getCorrectionAngleProfile() const
{
    return _record.getCorrectionAngle();
}

// The second part depends on the job's length, so the result can change after setLength.
double ProcessContainer::getCorrectionAngleMaterial() const
{
    if (!_material)
        return 0.0;
    return _material->type().springBackBase + _material->springBackValue(getLength());
}

void ProcessContainer::addProcessLine(int number, Instruction instruction, PowerMode powerMode, bool swap,
                                      Stamping stamping, int stampRepetitions, bool teachIn, double backgauge,
                                      double bendingBeam, double upperBeam, double closeAngle,
                                      BackgaugeUnderTable backgaugeUnderTable)
{
    // Here the map key and the line's own number are the same; linesFromVersion4 lets them differ.
    _lines.insert(number, ProcessDescriptor(number, instruction, powerMode, swap, stamping, stampRepetitions,
                                             teachIn, Backgauge(backgauge), bendingBeam, upperBeam, closeAngle,
                                             backgaugeUnderTable));
}

void ProcessContainer::clearProcessLines()
{
    _lines.clear();
}

int ProcessContainer::getNumProcessLines() const
{
    return _lines.size();
}

ProcessDescriptor ProcessContainer::getProcessLine(int number) const
{
    return _lines.value(number);
}

// QMap returns its values by ascending key, so the list is in line order whatever the order of
// insertion.
QList<ProcessDescriptor> ProcessContainer::getProcessLines() const
{
    return _lines.values();
}

void ProcessContainer::clear()
{
    // The thickness goes with the old record although the material pointer stays; setMaterial has
    // to be called again to bring it back.
    _record = ProfileDescriptor();
    _lines.clear();
    _importVersion.clear();
}

// Changes the list in place, so it has to run before lines are built from it. The caller passes
// its own list, and the profile stays unchanged.
void ProcessContainer::editHemsForEasyMode(QList<BendPoint> &bends)
{
    // The easy screens close a hem by the clamping beam alone.
    for (BendPoint &bend : bends) {
        if (bend.isClosingHem())
            bend.setBendingAngle(0.0);
    }
}

void ProcessContainer::linesFromVersion4(const ProfileDescriptor &profile)
{
    QList<BendPoint> bends = profile.getBendSequence(-1);
    editHemsForEasyMode(bends);

    int number = 1;
    for (const BendPoint &bend : qAsConst(bends)) {
        // A bend is dropped only when both of its numbers are unset; one positive number is enough
        // to keep it.
        if (bend.getBend1() <= 0 && bend.getBend2() <= 0)
            continue;
        // The key counts the kept bends without gaps, while the line carries the stored bend
        // number. Bends numbered 2 and 5 get keys 1 and 2, and asVersion4Profile writes 2 and 5
        // back.
        _lines.insert(number, ProcessDescriptor(bend.getBend1(), bend.getInstruction(), bend.getPowerMode(),
                                                 bend.getSwap(), bend.getStamp(), bend.getRepetitions(),
                                                 bend.getTeachIn(), bend.getBackgauge(), bend.getBendingAngle(),
                                                 bend.getUpperBeamUp(), bend.getUpperBeamDown(),
                                                 bend.getBackgaugeUnderTable()));
        ++number;
    }
}

// Version 3 keeps an arc as a run of neighbouring points with one sequence
// number: it becomes its first point, one stamped line with the mean step and
// angle of the inner points, and its last point. Version 2 kept only the
// first inner point's values and no separate last line.
void ProcessContainer::linesFromVersion3(const ProfileDescriptor &profile, bool version2)
{
    const QMap<int, BendPoint> bends = profile.getBendsInPointOrder(-1);
    // Point indices are taken to run from 0 without gaps: with 6 points lastKey is 5 and points 1
    // to 4 are read. The end points still serve as neighbours in the lookups below.
    const int lastKey = bends.size() - 1;

    BendPoint arcStart;
    BendPoint arcInner;
    int innerCount = 0;
    Backgauge meanStep;
    double meanAngle = 0.0;
    // Points are visited along the outline, but the lines must follow the bending order; the
    // sorted keys of this map bring them into it.
    QMap<int, QList<ProcessDescriptor>> linesOfStep;

    for (auto it = bends.cbegin(); it != bends.cend(); ++it) {
        const int key = it.key();
        if (key <= 0 || key >= lastKey)
            continue; // the outline's end points are no bends
        const BendPoint &bend = it.value();
        const int sequence = bend.getBend1();
        const auto before = bends.constFind(key - 1);
        const auto after = bends.constFind(key + 1);
        const bool hasBefore = before != bends.cend();
        const bool hasAfter = after != bends.cend();
        // The has... flag comes first because an end iterator must not be dereferenced.
        const bool sameBefore = hasBefore && before->getBend1() == sequence;
        const bool sameAfter = hasAfter && after->getBend1() == sequence;

        // A hem's closing bend carries its number on the opening point.
        int step = sequence;
        // If point 3 has the numbers 2 and 3 and point 4 has -1 and -1, point 4 becomes step 3.
        if (hasBefore && bend.getBend1() == -1 && bend.getBend2() == -1)
            step = before->getBend2();

        const bool stamped = version2 ? asInt(bend.getStamp()) > 0 : bend.getStamp() != Stamping::NO;
        // Requiring a sequence of at least 0 keeps neighbouring points that are both numbered -1
        // from passing as an arc.
        bool inArc = stamped || (sequence >= 0 && (sameAfter || sameBefore));
        if (version2)
            inArc = inArc || (arcStart.getBend1() >= 0 && arcStart.getBend1() == sequence);

        if (!inArc) {
            linesOfStep.insert(step, {lineOf(step, bend, bend.getStamp(), 0, bend.getBackgauge(),
                                             bend.getBendingAngle())});
            continue;
        }

        // The first point of a run clears the counters, so the mean values of one arc do not leak
        // into the next. Its line is written only when the run's last point is reached.
        if (hasBefore && !sameBefore) {
            arcStart = bend;
            innerCount = 0;
            meanStep = Backgauge();
            meanAngle = 0.0;
        } else if (sameBefore && sameAfter) {
            if (version2) {
                // Later inner points are only counted; their values are not read.
                if (innerCount == 0) {
                    arcInner = bend;
                    meanStep = bend.getBackgauge();
                    meanAngle = bend.getBendingAngle();
                }
                ++innerCount;
            } else {
                arcInner = bend;
                ++innerCount;
                // Running mean of the steps between neighbours, which needs no list of them. Steps
                // of -2 and then -4 give -2, then (-2 * 1 - 4) / 2 = -3. The angle below is
                // averaged the same way, so 10 and 20 give 15.
                meanStep = (meanStep * (innerCount - 1) + (bend.getBackgauge() - before->getBackgauge()))
                    / innerCount;
                meanAngle = (bend.getBendingAngle() + (innerCount - 1) * meanAngle) / innerCount;
            }
        } else if (hasAfter && !sameAfter) {
            // Turns the sign round, since asVersion3Profile subtracts a stamped line's back gauge:
            // inner points at 48 and 46 after a start at 50 have a mean of -2 and are kept as 2.
            const Backgauge stampStep = Backgauge() - meanStep;
            if (version2) {
                // The last point is counted as one more stamp, and the first line gets half the
                // stored angle. A start, three inner points and a last point become two lines, the
                // second with 4 repetitions.
                linesOfStep.insert(step, {lineOf(arcStart.getBend1(), arcStart, Stamping::NO, 0,
                                                 arcStart.getBackgauge(), arcStart.getBendingAngle() / 2.0),
                                          lineOf(arcInner.getBend1(), arcInner, Stamping::AUTOMATIC,
                                                 innerCount + 1, stampStep, meanAngle)});
            } else {
                // The same five points become three lines here, the stamped one with 3
                // repetitions, because the last point keeps its own back gauge and angle.
                linesOfStep.insert(step, {lineOf(step, arcStart, Stamping::NO, 0, arcStart.getBackgauge(),
                                                 arcStart.getBendingAngle()),
                                          lineOf(step, arcInner, Stamping::AUTOMATIC, innerCount, stampStep,
                                                 meanAngle),
                                          lineOf(step, bend, Stamping::NO, 0, bend.getBackgauge(),
                                                 bend.getBendingAngle())});
            }
        }
    }

    // An arc takes up several numbers, so everything after it moves on: a single bend, a
    // three-line arc and another bend become 1, 2 to 4, and 5. Key and process number agree
    // afterwards.
    int number = 1;
    for (const QList<ProcessDescriptor> &lines : qAsConst(linesOfStep)) {
        // Taken by value because the number is changed while the list is const.
        for (ProcessDescriptor line : lines) {
            line.setProcessNumber(number);
            _lines.insert(number, line);
            ++number;
        }
    }
}

void ProcessContainer::writeHeader(ProfileDescriptor &profile) const
{
    // The material id comes from the pointer but the thickness from the record. Type, plug,
    // partial piece and precut alignment are passed as constants, not read from the record.
    profile.setHeader(getProcessName(), getPrecut(), getLength(), _material ? _material->id() : QUuid(),
                      getMaterialThickness(), getCorrectionAngleProfile(), getCoating(),
                      ProfileDescriptor::EASY_MODE, getProcessInfo(), QString(), _importVersion,
                      PavrikVersions::currentXmlVersion(), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 0.0, 1.0, 0.0,
                      0.0, PlugSide::NONE, PlugFlow::NONE, PrecutType::RECTANGULAR, PartialPiecePosition::NONE,
                      false, PrecutAlignment::CENTER);
}

profile::ProfileDescriptor ProcessContainer::asProfile() const
{
    const quint32 version = PavrikVersions::versionAsNumber(_importVersion);
    if (version >= VERSION_4)
        return asVersion4Profile();
    // Versions 2 and 3 share one writer although they are read differently, so a version 2 job
    // also comes out with one bend per stamp.
    if (version >= VERSION_2)
        return asVersion3Profile();
    return ProfileDescriptor();
}

// Version 3 numbers the valid lines anew and spells a stamped line out as one
// bend per stamp, its back gauge stepping on from the line before.
profile::ProfileDescriptor ProcessContainer::asVersion3Profile() const
{
    ProfileDescriptor result;
    writeHeader(result);
    // A job without lines gets the header alone, without the two blank end points.
    if (_lines.isEmpty())
        return result;

    // Stands for the outline's first point, which linesFromVersion3 skips; the blank bend at the
    // end does the same for the last point.
    result.appendBend(BendPoint(), -1);
    const ProcessDescriptor *previous = nullptr;
    int number = 1;
    for (const ProcessDescriptor &line : _lines) {
        if (!line.isValid())
            continue;
        if (line.getStamping() == Stamping::NO) {
            result.appendBend(bendOf(number, PLANE_NONE, line, line.getBackgauge(), 0, false), -1);
        } else {
            // Without a line before, the sheet lies at its full width (the
            // precut) against the back gauge.
            const Backgauge start = previous ? previous->getBackgauge() : Backgauge(getPrecut());
            // After a line at 50, a step of 2 with three repetitions gives back gauges of 48, 46
            // and 44. The first step is taken here and the others in the loop.
            Backgauge backgauge = start - line.getBackgauge();
            for (int stamp = 0; stamp < line.getStampRepetitions(); ++stamp) {
                if (stamp > 0)
                    backgauge -= line.getBackgauge();
                // The stamps of one line share its number, and this run of equal numbers is what
                // linesFromVersion3 recognises as an arc.
                result.appendBend(bendOf(number, PLANE_NONE, line, backgauge, 0, false), -1);
            }
        }
        // Reached only by valid lines, so the numbers have no gaps where a line was left out.
        ++number;
        // Points into _lines, which holds because the map is not changed during the loop.
        previous = &line;
    }
    result.appendBend(BendPoint(), -1);
    return result;
}

// Version 4 keeps the profile itself and tells the bend's side by its plane,
// which every rotation or flip of the sheet turns over.
profile::ProfileDescriptor ProcessContainer::asVersion4Profile() const
{
    ProfileDescriptor result = _record;
    // The copied record still has the bends it was read with; without this the new ones would be
    // added behind them.
    result.clearBends();
    writeHeader(result);
    if (_lines.isEmpty())
        return result;

    result.appendBend(BendPoint(), -1);
    QString plane = PLANE_RIGHT;
    for (const ProcessDescriptor &line : _lines) {
        // Turned before the bend is written, so a rotating line already lies on the new side, and
        // the side lasts until the next turn. Lines with no turn, ROTATE, no turn and FLIP get
        // RIGHT, LEFT, LEFT and RIGHT.
        plane = direction(line.getInstruction(), plane);
        // A stamped line stays one bend with its repetition count, and lines are not filtered by
        // isValid as in the version 3 form.
        result.appendBend(bendOf(line.getProcessNumber(), plane, line, line.getBackgauge(),
                                 line.getStampRepetitions(), line.getTeachIn()),
                          -1);
    }
    result.appendBend(BendPoint(), -1);
    return result;
}

} // namespace process
