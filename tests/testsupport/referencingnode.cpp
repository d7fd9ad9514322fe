#include "testsupport/referencingnode.h"

#include "parameter/parameterdescriptor.h"

namespace testsupport {

namespace {
QString hex(int value)
{
    return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}
} // namespace

void ReferencingNode::script(std::vector<std::optional<int>> states)
{
    _script.assign(states.begin(), states.end());
}

bool ReferencingNode::getReferencingState(int &state)
{
    ++queries;
    if (!_script.empty()) {
        _last = _script.front();
        _script.pop_front();
    }
    state = _last.value_or(0);
    return _last.has_value();
}

bool ReferencingNode::moveElement(int element, int command)
{
    calls << QStringLiteral("move %1 %2").arg(hex(element), hex(command));
    return !refuseMoves;
}

bool ReferencingNode::setParameter(const ParameterDescriptor &parameter)
{
    calls << QStringLiteral("parameter %1 %2").arg(int(parameter.getNo())).arg(parameter.getValueAsPrimitiveType());
    return !refuseParameters;
}

bool ReferencingNode::setElementPosition(int position)
{
    calls << QStringLiteral("position %1").arg(position);
    return !refusePositions;
}

bool ReferencingNode::setElementPosition(const ParameterDescriptor &parameter, int element)
{
    calls << QStringLiteral("position %1 %2 %3")
                 .arg(int(parameter.getNo()))
                 .arg(parameter.getValueAsPrimitiveType())
                 .arg(hex(element));
    return !refusePositions;
}

bool ReferencingNode::getElementPositions(std::vector<double> &values)
{
    values = refusePositionRead ? std::vector<double>(NR_OF_POSITIONS, 0.0) : positions;
    return !refusePositionRead;
}

bool ReferencingNode::setMode(machine::ControlMode mode)
{
    calls << QStringLiteral("mode %1").arg(int(mode));
    if (refuseModes)
        return false;
    return MachineNodeBase::setMode(mode);
}

QStringList ReferencingNode::recorded(const QString &prefix) const
{
    QStringList lines;
    for (const QString &line : calls)
        if (line.startsWith(prefix))
            lines << line;
    return lines;
}

QStringList ReferencingNode::moves() const
{
    QStringList lines;
    for (const QString &line : recorded(QStringLiteral("move ")))
        lines << line.mid(5);
    return lines;
}

} // namespace testsupport
