/*
 * Turns stored sources into the point lists of a step, at the first read instead of at every
 * change. Setters store the source of a group or the shared values and drop the lists made so far;
 * profiles() then builds all eight groups in one go and keeps them. Each group is either handed
 * over as finished lists or derived from records and an outline, then cut at its origin point. The
 * tail length takes the same two paths but reads the points directly, so both must follow the same
 * rules.
 */
#include "process/steppointlists.h"

#include "process/precutoffsets.h"
#include "profile/profilegeometry.h"

#include <QLineF>

#include <algorithm>

namespace process {

namespace {

using PointInfos = QVector<profile::PointInfo>;

// The lists sit behind a shared pointer to const, so copying a source copies the pointer and no
// copy can alter the lists for another.
StepPointLists::Source given(const PointInfos &whole, const PointInfos &head, const PointInfos &tail)
{
    StepPointLists::Source source;
    source.given = std::make_shared<const StepPointLists::Given>(StepPointLists::Given{whole, head, tail});
    return source;
}

} // namespace

// The lists are kept twice: as the made result, so that the first read builds nothing, and as
// sources, from which they can be restored once a setter has dropped that result.
StepPointLists::StepPointLists(const BendingStep::Profiles &p)
    : _closingAngleNotNegative(p.closingAngleNotNegative)
    , _hemOpeningOutsideMachine(p.hemOpeningOutsideMachine)
    , _originIndex(p.originIndex)
    , _made(std::make_unique<BendingStep::Profiles>(p))
{
    _sources[AlignedFirst] = given(p.alignedFirst, p.alignedFirstHead, p.alignedFirstTail);
    _sources[AlignedFirstPrecut] = given(p.alignedFirstPrecut, p.alignedFirstPrecutHead, p.alignedFirstPrecutTail);
    _sources[AlignedSecond] = given(p.alignedSecond, p.alignedSecondHead, p.alignedSecondTail);
    _sources[AlignedSecondPrecut]
        = given(p.alignedSecondPrecut, p.alignedSecondPrecutHead, p.alignedSecondPrecutTail);
    _sources[BentFirst] = given(p.bentFirst, p.bentFirstHead, p.bentFirstTail);
    _sources[BentFirstPrecut] = given(p.bentFirstPrecut, p.bentFirstPrecutHead, p.bentFirstPrecutTail);
    _sources[BentSecond] = given(p.bentSecond, p.bentSecondHead, p.bentSecondTail);
    _sources[BentSecondPrecut] = given(p.bentSecondPrecut, p.bentSecondPrecutHead, p.bentSecondPrecutTail);
}

// Leaves _made empty, so the new store builds its own lists when first read and a later change to
// either store does not reach the other.
StepPointLists::StepPointLists(const StepPointLists &other)
    : _closingAngleNotNegative(other._closingAngleNotNegative)
    , _hemOpeningOutsideMachine(other._hemOpeningOutsideMachine)
    , _originIndex(other._originIndex)
{
    std::copy(std::begin(other._sources), std::end(other._sources), std::begin(_sources));
}

StepPointLists::~StepPointLists() = default;

// The made lists are dropped at this call, not when the reference is written to. Finish filling
// the group before the next profiles(), or the lists kept there will not show the later writes.
StepPointLists::Source &StepPointLists::writableSource(Group group)
{
    _made.reset();
    return _sources[group];
}

void StepPointLists::setSource(Group group, const Source &source)
{
    _made.reset();
    _sources[group] = source;
}

void StepPointLists::setValues(bool closingAngleNotNegative, bool hemOpeningOutsideMachine, int originIndex)
{
    _closingAngleNotNegative = closingAngleNotNegative;
    _hemOpeningOutsideMachine = hemOpeningOutsideMachine;
    _originIndex = originIndex;
    _made.reset();
}

// Changes only the index passed on in the lists. Where head and tail are cut is set by the origin
// of each source.
void StepPointLists::setOriginIndex(int originIndex)
{
    _originIndex = originIndex;
    _made.reset();
}

QVector<profile::PointInfo> StepPointLists::records(const QVector<profile::PointInfo> &pointSet,
                                                     const QPolygonF &outline, int direction, int sign, int order)
{
    if (outline.size() != pointSet.size())
        return {};
    QVector<profile::PointInfo> infos = pointSet;
    // The outline already runs in the operation's order, so the records are reversed first to pair
    // each one with its own point.
    if (order < 0)
        std::reverse(infos.begin(), infos.end());
    // One detach for the whole list rather than a check at every element.
    profile::PointInfo *info = infos.data();
    for (int i = 0; i < outline.size(); ++i) {
        info[i].position = outline.at(i);
        // Each negative factor turns the hem over once: a hemDirection of 1 with order, sign and
        // direction all 1 becomes -1, and with order -1 it becomes 1.
        info[i].hemDirection = info[i].hemDirection * order * -sign * direction;
        // Running backwards, the hem's opening and closing points swap roles.
        if (order < 0 && info[i].isHem()) {
            // Flipping both flags exchanges the roles, but on a point with neither mark it would
            // set both, hence the isHem() condition.
            info[i].openingHem = !info[i].openingHem;
            info[i].closingHem = !info[i].closingHem;
        }
    }
    return infos;
}

QPolygonF StepPointLists::outlineOf(const Source &source)
{
    return source.lengthened ? PrecutOffsets::addOffsets(source.outline, source.beginOffset, source.endOffset)
                             : source.outline;
}

void StepPointLists::make(Group group, PointInfos &whole, PointInfos &head, PointInfos &tail) const
{
    const Source &s = _sources[group];
    if (s.given) {
        whole = s.given->whole;
        head = s.given->head;
        tail = s.given->tail;
        return;
    }
    // Without an operation the whole list stays as the caller passed it, which is empty when
    // called from profiles().
    if (s.operation)
        whole = records(s.records, outlineOf(s), s.direction, s.sign, s.order);
    // The origin point belongs to both parts: five points with origin 2 give head 0 to 2 and tail
    // 2 to 4. An origin of -1 gives an empty head and the full list as tail.
    head = whole.mid(0, s.origin + 1);
    tail = whole.mid(s.origin);
}

// The returned reference holds until a setter is called or the store is destroyed, as either one
// deletes the lists.
const BendingStep::Profiles &StepPointLists::profiles() const
{
    if (_made)
        return *_made;
    auto p = std::make_unique<BendingStep::Profiles>();
    make(AlignedFirst, p->alignedFirst, p->alignedFirstHead, p->alignedFirstTail);
    make(AlignedFirstPrecut, p->alignedFirstPrecut, p->alignedFirstPrecutHead, p->alignedFirstPrecutTail);
    make(AlignedSecond, p->alignedSecond, p->alignedSecondHead, p->alignedSecondTail);
    make(AlignedSecondPrecut, p->alignedSecondPrecut, p->alignedSecondPrecutHead, p->alignedSecondPrecutTail);
    make(BentFirst, p->bentFirst, p->bentFirstHead, p->bentFirstTail);
    make(BentFirstPrecut, p->bentFirstPrecut, p->bentFirstPrecutHead, p->bentFirstPrecutTail);
    make(BentSecond, p->bentSecond, p->bentSecondHead, p->bentSecondTail);
    make(BentSecondPrecut, p->bentSecondPrecut, p->bentSecondPrecutHead, p->bentSecondPrecutTail);
    p->closingAngleNotNegative = _closingAngleNotNegative;
    p->hemOpeningOutsideMachine = _hemOpeningOutsideMachine;
    p->originIndex = _originIndex;
    _made = std::move(p);
    return *_made;
}

double StepPointLists::tailLength(Group group) const
{
    // Every step asks while it is calculated: the sums of the tail's
    // polygon length, in its order, read where the points lie instead of
    // from a copy of the tail.
    const Source &s = _sources[group];
    double length = 0.0;
    if (s.given) {
        const PointInfos &tail = s.given->tail;
        for (int i = 0; i + 1 < tail.size(); ++i)
            length += QLineF(tail.at(i).position, tail.at(i + 1).position).length();
    } else if (s.operation && s.outline.size() == s.records.size()) {
        // The records take the outline's points one by one.
        const QPolygonF outline = outlineOf(s);
        // A negative origin counts from the first point, matching the tail that make() cuts.
        // Points at x = 0, 10, 25, 40 with origin 1 give 15 + 15 = 30; fewer than two points give
        // 0.
        for (int i = std::max(s.origin, 0); i + 1 < outline.size(); ++i)
            length += QLineF(outline.at(i), outline.at(i + 1)).length();
    }
    return length;
}

} // namespace process
