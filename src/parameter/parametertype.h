#pragma once

#include <QString>

/**
 * The quantity kind of a machine parameter: its text, how the parameter pages
 * edit it, its unit texts and the factor of its controller integers.
 * The numbering is that of dx_core::QuantityType.
 */
class ParameterType
{
public:
    enum PARAMETERTYPE {
        UNDEFINED = 0,
        LENGTH = 1,
        ANGLE = 2,
        TIME = 3,
        DIGIT = 4,
        BOOL = 5,
        FACTOR = 6,
        VELOCITY = 7,
        ACCELERATION = 8,
        VELOCITYANGULAR = 9,
        ACCELERATIONANGULAR = 10,
        RPM = 11,
        INCREMENT = 12,
        LENGTHHIGHRESOLUTION = 13
    };

    // How the parameter pages edit and show a value.
    enum PRIMITIVETYPE { WHOLE_NUMBER = 0, DECIMAL_NUMBER = 1, BOOLEAN = 2 };

    ParameterType() = default;
    ParameterType(PARAMETERTYPE type);
    explicit ParameterType(int type);
    explicit ParameterType(const QString &text);

    PARAMETERTYPE asEnum() const { return _type; }
    int asInt() const { return static_cast<int>(_type); }
    QString asString() const;

    PRIMITIVETYPE primitiveType() const;
    QString metricUnit() const;
    QString imperialUnit() const;
    int enumFactor() const;

    bool operator==(const ParameterType &other) const { return _type == other._type; }
    bool operator!=(const ParameterType &other) const { return _type != other._type; }

private:
    static PARAMETERTYPE fromInt(int type);

    PARAMETERTYPE _type = UNDEFINED;
};
