#include "process/processelement.h"

#include "core/pavriksettings.h"

#include <QtGlobal>

#include <algorithm>

namespace process {

namespace {

// The control whose rows carry only an angle or a hem gap: a back gauge alone
// moves nothing there.
constexpr int CONTROL_TYPE_ANGLE_ONLY = 2;

} // namespace

ProcessElement::ProcessElement()
    : ProcessElement(0, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, 0.0, 0.0, 0.0,
                     0.0, 0.0, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0)
{
}

ProcessElement::ProcessElement(int id, Instruction instruction, PowerMode powerMode, bool swap, Stamping stamping,
                               int stampRepetitions, bool teachIn, double backgaugeLeft, double backgaugeRight,
                               double bendingAngle, double upperBeam, double hemGap, double moveBack,
                               BackgaugeUnderTable backgaugeUnderTable, double bendingBeamDrop,
                               double upperBeamCorrection)
    : m_id(id)
    , m_instruction(asInt(instruction))
    , m_powerMode(asInt(powerMode))
    , m_swapStatus(swap)
    , m_stamping(stamping != Stamping::NO)
    , m_stampRepetitions(stampRepetitions)
    , m_teachIn(teachIn)
    , m_backgaugeLeft(backgaugeLeft)
    , m_backgaugeRight(backgaugeRight)
    , m_bendingAngle(bendingAngle)
    , m_bendingBeamDrop(bendingBeamDrop)
    , m_upperBeam(upperBeam)
    , m_upperBeamCorrection(upperBeamCorrection)
    , m_hemGap(hemGap)
    , m_moveBack(moveBack)
    , m_backgaugeUnderTable(backgaugeUnderTable == BackgaugeUnderTable::ON)
{
}

QVariant ProcessElement::backgauge() const
{
    return QVariant(std::max(m_backgaugeLeft.toDouble(), m_backgaugeRight.toDouble()));
}

void ProcessElement::setBackgauge(const QVariant &value)
{
    m_backgaugeLeft = value;
    m_backgaugeRight = value;
}

bool ProcessElement::isValid() const
{
    const int controlType = PavrikSettings().controlType();
    if (controlType == CONTROL_TYPE_ANGLE_ONLY) {
        // QVariant compares numerically here, so 0.0 counts as 0.
        const QVariant zero(0);
        return !(m_bendingAngle == zero && m_hemGap == zero);
    }
    return !(qFuzzyIsNull(backgauge().toDouble()) && qFuzzyIsNull(m_bendingAngle.toDouble()));
}

bool ProcessElement::isDefault() const
{
    const ProcessElement fresh;
    if (m_instruction.toInt() != fresh.m_instruction.toInt() || m_powerMode.toInt() != fresh.m_powerMode.toInt()
        || m_swapStatus.toInt() != fresh.m_swapStatus.toInt() || m_stamping.toInt() != fresh.m_stamping.toInt()
        || m_stampRepetitions.toInt() != fresh.m_stampRepetitions.toInt()) {
        return false;
    }
    if (m_teachIn.toBool() != fresh.m_teachIn.toBool()
        || m_backgaugeUnderTable.toBool() != fresh.m_backgaugeUnderTable.toBool()) {
        return false;
    }
    // qFuzzyCompare against the default 0 passes only an exact 0.
    const auto same = [](const QVariant &a, const QVariant &b) { return qFuzzyCompare(a.toDouble(), b.toDouble()); };
    return same(backgauge(), fresh.backgauge()) && same(m_bendingAngle, fresh.m_bendingAngle)
        && same(m_upperBeam, fresh.m_upperBeam) && same(m_hemGap, fresh.m_hemGap)
        && same(m_moveBack, fresh.m_moveBack);
}

} // namespace process
