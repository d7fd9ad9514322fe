#pragma once

#include "core/machineglobal.h"
#include "parameter/parametercontainer.h"

#include <QMap>

class QSqlRecord;

/**
 * Turns rows of the earlier parameter table layout, where every bit of 903
 * and 930 was a row of its own (903.4, 930.11), into descriptors, folding the
 * bit rows back into the bit words of 903 and 930.
 */
class ParameterConverter
{
public:
    ParameterConverter();

    void convertParameter(const QSqlRecord &record);
    ParameterContainer parameterContainer() const;

private:
    static int element(bool set, machine::MachineGlobal::ELEMENT bit);
    static int element(bool set, machine::MachineGlobal::SWITCH bit);
    static int bitOf(int parameter, int subNumber, bool set);

    ParameterContainer _result;
    QMap<int, int> _values;
    QMap<int, QString> _names;
    QMap<int, int> _minimums;
    QMap<int, int> _maximums;
};
