/*
 * Builds a table row from typed values and answers questions about the row after it may have been
 * edited. The enumerations are flattened to plain integers or booleans on the way in. Since an
 * edit may leave another type in a QVariant, most of the checks convert to a number or boolean
 * before they compare.
 */
#include "process/processelement.h"

#include <QtGlobal>

#include <algorithm>

namespace process {

namespace {

// The control whose rows carry only an angle or a hem gap: a back gauge alone
// moves nothing there.
constexpr int CONTROL_TYPE_ANGLE_ONLY = 2;

} // namespace

// Delegates so that each field starts as a typed zero or false; default-built QVariants would be
// invalid and carry no type.
ProcessElement::ProcessElement()
    : ProcessElement(0, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 0.0, 0.0, 0.0,
                     0.0, 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0)
{
}

// Stamping and the under-table mode shrink to a boolean here: any stamping mode other than NO
// reads back as true.
ProcessElement::ProcessElement(int id, Instruction instruction, PowerMode powerMode, bool swap, Stamping stamping,
                               int stampRepetitions, bool teachIn, double backgaugeLeft, double backgaugeRight,
                               double bendingAngle, double upperBeam, double hemGap, double moveBack,
                               BackgaugeUnderTable backgaugeUnderTable, double bendingBeamDrop,
                               double upperBeamCorrection)
    : _id(id)
    , _instruction(asInt(instruction))
    , _powerMode(asInt(powerMode))
    , _swapStatus(swap)
    , _stamping(stamping != Stamping::NO)
    , _stampRepetitions(stampRepetitions)
    , _teachIn(teachIn)
    , _backgaugeLeft(backgaugeLeft)
    , _backgaugeRight(backgaugeRight)
    , _bendingAngle(bendingAngle)
    , _bendingBeamDrop(bendingBeamDrop)
    , _upperBeam(upperBeam)
    , _upperBeamCorrection(upperBeamCorrection)
    , _hemGap(hemGap)
    , _moveBack(moveBack)
    , _backgaugeUnderTable(backgaugeUnderTable == BackgaugeUnderTable::ON)
{
}

QVariant ProcessElement::backgauge() const
{
    // Sides of 120 and 80 give 120. A value that does not convert counts as 0.0.
    return QVariant(std::max(_backgaugeLeft.toDouble(), _backgaugeRight.toDouble()));
}

void ProcessElement::setBackgauge(const QVariant &value)
{
    _backgaugeLeft = value;
    _backgaugeRight = value;
}

bool ProcessElement::isValid(int controlType) const
{
    if (controlType == CONTROL_TYPE_ANGLE_ONLY) {
        // QVariant compares numerically here, so 0.0 counts as 0.
        const QVariant zero(0);
        return !(_bendingAngle == zero && _hemGap == zero);
    }
    // The hem gap does not count here: a row with a gap of 2, no angle and no back gauge is valid
    // for control type 2 only.
    return !(qFuzzyIsNull(backgauge().toDouble()) && qFuzzyIsNull(_bendingAngle.toDouble()));
}

bool ProcessElement::isDefault() const
{
    // Comparing with a newly built row keeps the defaults in one place, the default constructor.
    const ProcessElement fresh;
    if (_instruction.toInt() != fresh._instruction.toInt() || _powerMode.toInt() != fresh._powerMode.toInt()
        || _swapStatus.toInt() != fresh._swapStatus.toInt() || _stamping.toInt() != fresh._stamping.toInt()
        || _stampRepetitions.toInt() != fresh._stampRepetitions.toInt()) {
        return false;
    }
    if (_teachIn.toBool() != fresh._teachIn.toBool()
        || _backgaugeUnderTable.toBool() != fresh._backgaugeUnderTable.toBool()) {
        return false;
    }
    // qFuzzyCompare against the default 0 passes only an exact 0.
    const auto same = [](const QVariant &a, const QVariant &b) { return qFuzzyCompare(a.toDouble(), b.toDouble()); };
    return same(backgauge(), fresh.backgauge()) && same(_bendingAngle, fresh._bendingAngle)
        && same(_upperBeam, fresh._upperBeam) && same(_hemGap, fresh._hemGap)
        && same(_moveBack, fresh._moveBack);
}

} // namespace process
