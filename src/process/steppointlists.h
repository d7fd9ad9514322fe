#pragma once

#include "process/bendingstep.h"

#include <QPolygonF>
#include <QVector>

#include <memory>

namespace process {

// The 24 point lists of a step (BendingStep::Profiles) kept as what they are
// made from: for each of the eight groups of three lists (whole, head, tail)
// the point set's records, the outline an operation moved it to and the
// values that turn the records into the outline's points. The lists are made
// when first read and then kept, and copies of a step share them, so a
// calculation run stores its outlines and builds no list nobody reads.
//
// Like the whole Pipeline, GUI thread only: reading the lists of a step
// fills the store that its copies share.
class StepPointLists
{
public:
    enum Group {
        AlignedFirst,
        AlignedFirstPrecut,
        AlignedSecond,
        AlignedSecondPrecut,
        BentFirst,
        BentFirstPrecut,
        BentSecond,
        BentSecondPrecut,
        GroupCount
    };

    // Lists given as they are rather than made.
    struct Given
    {
        QVector<profile::PointInfo> whole;
        QVector<profile::PointInfo> head;
        QVector<profile::PointInfo> tail;
    };

    // What one group is made from: the records at the positions of the
    // outline (none when the operation is missing or the counts differ),
    // cut at the origin point; or lists given as they are.
    struct Source
    {
        QVector<profile::PointInfo> records;
        QPolygonF outline;
        // The outline's first and last segment lengthened by these (the
        // precut outline), when set.
        bool lengthened = false;
        double beginOffset = 0.0;
        double endOffset = 0.0;
        int direction = 0;
        int sign = 0;
        int order = 1;
        bool operation = false;
        int origin = -1;
        std::shared_ptr<const Given> given;
    };

    StepPointLists() = default;
    // Lists given as they are.
    explicit StepPointLists(const BendingStep::Profiles &lists);
    // The sources of another store, without the lists it has made.
    StepPointLists(const StepPointLists &other);
    StepPointLists &operator=(const StepPointLists &) = delete;
    ~StepPointLists();

    const Source &source(Group group) const { return _sources[group]; }
    // A group to fill in place; the lists made so far are dropped.
    Source &writableSource(Group group);
    void setSource(Group group, const Source &source);
    void setValues(bool closingAngleNotNegative, bool hemOpeningOutsideMachine, int originIndex);
    void setOriginIndex(int originIndex);

    // The lists, made on the first call.
    const BendingStep::Profiles &profiles() const;
    // The developed length of a group's tail, without making its lists.
    double tailLength(Group group) const;

    // The records of the point set at the outline's points, in the order the
    // operation left the outline (reversed for a negative point order), with
    // the hem marks as that order and the step's direction and sign see
    // them; none when the counts differ.
    static QVector<profile::PointInfo> records(const QVector<profile::PointInfo> &pointSet, const QPolygonF &outline,
                                               int direction, int sign, int order);

private:
    // The outline the group's records take their points from.
    static QPolygonF outlineOf(const Source &source);
    void make(Group group, QVector<profile::PointInfo> &whole, QVector<profile::PointInfo> &head,
              QVector<profile::PointInfo> &tail) const;

    Source _sources[GroupCount];
    bool _closingAngleNotNegative = false;
    bool _hemOpeningOutsideMachine = false;
    int _originIndex = -1;
    mutable std::unique_ptr<BendingStep::Profiles> _made;
};

} // namespace process
