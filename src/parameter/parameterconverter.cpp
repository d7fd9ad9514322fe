/*
 * Collects table rows one at a time and builds a parameter container from them. A row whose number
 * has no dot goes straight into the result, while a dotted row adds one bit to running words for
 * value, minimum and maximum. Those words live in maps keyed by 903 and 930 and grow from row to
 * row, so one object has to be given all the rows before its container is read.
 */
#include "parameter/parameterconverter.h"

#include <QSqlRecord>
#include <QVariant>

ParameterConverter::ParameterConverter()
{
    for (const int parent : {930, 903}) {
        _values.insert(parent, 0);
        _names.insert(parent, QString());
        _minimums.insert(parent, 0);
        _maximums.insert(parent, 0);
    }
}

int ParameterConverter::element(bool set, machine::MachineGlobal::ELEMENT bit)
{
    return set ? int(bit) : 0;
}

int ParameterConverter::element(bool set, machine::MachineGlobal::SWITCH bit)
{
    return set ? int(bit) : 0;
}

// Yields 0 for an unset bit or an unknown sub-number, so combining it into a word changes nothing.
// 930 counts from bit 0, so 930.11 gives 1 << 10 = 1024; 903 shifts by the sub-number itself, so
// 903.4 gives 1 << 4 = 16.
int ParameterConverter::bitOf(int parameter, int subNumber, bool set)
{
    if (parameter == 930 && subNumber >= 1 && subNumber <= 12)
        return element(set, machine::MachineGlobal::ELEMENT(1 << (subNumber - 1)));
    if (parameter == 903 && subNumber == 1)
        return element(set, machine::MachineGlobal::SAFETY_SWITCH_15MM);
    if (parameter == 903 && subNumber >= 2 && subNumber <= 17)
        return element(set, machine::MachineGlobal::SWITCH(1 << subNumber));
    return 0;
}

void ParameterConverter::convertParameter(const QSqlRecord &record)
{
    // Read as text because 930.1 and 930.10 would be the same double, yet they name different
    // bits.
    const QString numberText = record.value(QStringLiteral("parameternr")).toString();
    if (!numberText.contains(QLatin1Char('.'))) {
        _result.add(numberText.toDouble(), record.value(QStringLiteral("parametername")).toString(),
                    record.value(QStringLiteral("parametervalue")).toDouble(),
                    record.value(QStringLiteral("parametermin")).toDouble(),
                    record.value(QStringLiteral("parametermax")).toDouble(),
                    ParameterType(record.value(QStringLiteral("parametertype")).toInt()), false);
        return;
    }

    const QStringList parts = numberText.split(QLatin1Char('.'));
    const int parameter = parts.value(0).toInt();
    const int subNumber = parts.value(1).toInt();
    // Keeps the part before the first colon, which the bit rows share as the name of the whole
    // word.
    _names.insert(
        parameter,
        record.value(QStringLiteral("parametername")).toString().section(QLatin1Char(':'), 0, 0));

    const bool value = record.value(QStringLiteral("parametervalue")).toBool();
    const bool minimum = record.value(QStringLiteral("parametermin")).toBool();
    const bool maximum = record.value(QStringLiteral("parametermax")).toBool();
    if (parameter == 903 || parameter == 930) {
        // Bits are added and not cleared, so the order of the rows does not matter.
        _values[parameter] |= bitOf(parameter, subNumber, value);
        _minimums[parameter] |= bitOf(parameter, subNumber, minimum);
        _maximums[parameter] |= bitOf(parameter, subNumber, maximum);
    }

    // Both words are passed on after each dotted row, so the last such row delivers them complete.
    for (auto it = _values.cbegin(); it != _values.cend(); ++it) {
        const int number = it.key();
        _result.add(number, _names.value(number), it.value(), _minimums.value(number),
                    _maximums.value(number), ParameterType(ParameterType::DIGIT), false);
    }
}

ParameterContainer ParameterConverter::parameterContainer() const
{
    return _result;
}
