/*
 * Keeps parameter descriptors in a map ordered by number and converts whole sets to and from the
 * controller's integer arrays. Bit parameters such as 903.04 stand beside their whole number, but
 * the arrays carry whole numbers only. Values loaded by addFromMachine have no type yet;
 * toSoftware converts them with a type map of the kind getTypes builds from another set. Except in
 * findFuzzy, lookups need the exact key.
 */
#include "parameter/parametercontainer.h"

#include <cmath>
#include <iterator>

namespace {

int machineInteger(const ParameterDescriptor &descriptor,
                   ParameterContainer::PARAMETERVALUES selector)
{
    switch (selector) {
    case ParameterContainer::MINIMUM: return descriptor.getValueMinAsMachineType();
    case ParameterContainer::MAXIMUM: return descriptor.getValueMaxAsMachineType();
    default: return descriptor.getValueAsMachineType();
    }
}

} // namespace

bool ParameterContainer::isWholeNumber(double number)
{
    // Rounds down rather than to the nearest, so 903.04 is compared with 903 and is not whole.
    return qFuzzyCompare(std::floor(number), number);
}

void ParameterContainer::add(double number, const QString &name, double value, double minimum,
                             double maximum, ParameterType type, bool valueLocked)
{
    // An entry with the same number is replaced.
    _parameters.insert(
        number, ParameterDescriptor(number, name, value, minimum, maximum, type, valueLocked));
}

void ParameterContainer::set(const ParameterDescriptor &descriptor)
{
    _parameters.insert(descriptor.getNo(), descriptor);
}

ParameterDescriptor ParameterContainer::get(double number) const
{
    // An absent number yields a default descriptor; exists() or findFuzzy() tells the two cases
    // apart.
    return _parameters.value(number);
}

bool ParameterContainer::exists(double number) const
{
    return _parameters.contains(number);
}

bool ParameterContainer::findFuzzy(double number, ParameterDescriptor &descriptor) const
{
    // Numbers equal by qFuzzyCompare lie within a relative 1e-12 of each
    // other, so they are neighbours of the lower bound in the ordered map.
    auto it = _parameters.lowerBound(number);
    // A key slightly below the number can still count as equal but lies before the lower bound, so
    // the search first steps back.
    while (it != _parameters.cbegin() && qFuzzyCompare(std::prev(it).key(), number))
        --it;
    for (; it != _parameters.cend(); ++it) {
        if (qFuzzyCompare(it.key(), number)) {
            descriptor = it.value();
            return true;
        }
        if (it.key() > number)
            break;
    }
    return false;
}

void ParameterContainer::clear()
{
    _parameters.clear();
}

QList<double> ParameterContainer::keyList() const
{
    return _parameters.keys();
}

QList<ParameterDescriptor> ParameterContainer::valueList() const
{
    return _parameters.values();
}

QMap<double, ParameterType> ParameterContainer::getTypes() const
{
    QMap<double, ParameterType> types;
    for (auto it = _parameters.cbegin(); it != _parameters.cend(); ++it) {
        // Bits are entered under their parent: 903.04 leads to key 903 with the type of 903.
        const double whole = std::trunc(it.key());
        types.insert(whole, _parameters.value(whole).getType());
    }
    return types;
}

void ParameterContainer::toSoftware(const QMap<double, ParameterType> &types)
{
    QMap<double, ParameterDescriptor> converted;
    for (auto it = _parameters.cbegin(); it != _parameters.cend(); ++it) {
        // A map from getTypes has whole keys only, so the bit parameters drop out here.
        const auto type = types.constFind(it.key());
        if (type == types.cend())
            continue;
        ParameterDescriptor descriptor = it.value();
        descriptor.toSoftware(type.value());
        converted.insert(it.key(), descriptor);
    }
    _parameters = converted;
}

void ParameterContainer::addFromMachine(std::vector<int> values, std::vector<int> minimums,
                                        std::vector<int> maximums)
{
    // The shortest array sets the count, and the index becomes the parameter number, starting at
    // 0.
    const std::size_t count = std::min(values.size(), std::min(minimums.size(), maximums.size()));
    for (std::size_t i = 0; i < count; ++i) {
        add(double(i), QString(), double(values[i]), double(minimums[i]), double(maximums[i]),
            ParameterType(), false);
    }
}

void ParameterContainer::extractToMachine(std::vector<int> &values, std::vector<int> &minimums,
                                          std::vector<int> &maximums) const
{
    // Arrays of unequal size are left untouched, without any message.
    if (values.size() != minimums.size() || values.size() != maximums.size())
        return;
    const double size = double(values.size());
    for (auto it = _parameters.cbegin(); it != _parameters.cend(); ++it) {
        const double number = it.key();
        // Elements without a matching parameter keep their contents; arrays of 951 elements can
        // take the numbers 0 to 950.
        if (!isWholeNumber(number) || number < 0.0 || number >= size)
            continue;
        const auto index = static_cast<std::size_t>(number);
        values[index] = it.value().getValueAsMachineType();
        minimums[index] = it.value().getValueMinAsMachineType();
        maximums[index] = it.value().getValueMaxAsMachineType();
    }
}

QVector<double> ParameterContainer::compareParameter(const ParameterContainer &other,
                                                     PARAMETERVALUES selector) const
{
    QVector<double> differing;
    for (auto it = _parameters.cbegin(); it != _parameters.cend(); ++it) {
        // A bit is compared through its whole parameter, so if 903 differs, it is reported once
        // for itself and once for each of its bits.
        const double whole = std::trunc(it.key());
        const ParameterDescriptor own = _parameters.value(whole);
        const auto theirs = other._parameters.constFind(whole);
        if (theirs == other._parameters.cend()
            || machineInteger(own, selector) != machineInteger(theirs.value(), selector)) {
            differing.append(own.getNo());
        }
    }
    // Adds the numbers that exist only in the other set, here including bits under their own
    // number.
    for (auto it = other._parameters.cbegin(); it != other._parameters.cend(); ++it) {
        if (!_parameters.contains(it.key()))
            differing.append(it.key());
    }
    return differing;
}
