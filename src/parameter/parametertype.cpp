/*
 * Answers the questions about a parameter type from one table whose row position is the type
 * number. The constructors let only numbers with a row through, so the getters index the table
 * without a check of their own.
 */
#include "parameter/parametertype.h"

#include "core/dxcore.h"

namespace {

// A new type needs its row at the position of its enum value; a misplaced row would give wrong
// texts and units without any error.
struct TypeInfo
{
    const char *text;
    ParameterType::PRIMITIVETYPE primitive;
    const char *metricUnit;
    const char *imperialUnit;
};

// Indexed by the type number; the unit texts are UTF-8.
const TypeInfo typeInfos[] = {
    {"UNDEFINED", ParameterType::WHOLE_NUMBER, "", ""},
    {"LENGTH", ParameterType::DECIMAL_NUMBER, "mm", "''"},
    {"ANGLE", ParameterType::DECIMAL_NUMBER, "°", "°"},
    {"TIME", ParameterType::DECIMAL_NUMBER, "s", "s"},
    {"DIGIT", ParameterType::WHOLE_NUMBER, "", ""},
    {"BOOL", ParameterType::BOOLEAN, "", ""},
    {"FACTOR", ParameterType::DECIMAL_NUMBER, "", ""},
    {"VELOCITY", ParameterType::DECIMAL_NUMBER, "mm/s", "''/s"},
    {"ACCELERATION", ParameterType::DECIMAL_NUMBER, "mm/s2", "''/s2"},
    {"VELOCITYANGULAR", ParameterType::DECIMAL_NUMBER, "°/s", "°/s"},
    {"ACCELERATIONANGULAR", ParameterType::DECIMAL_NUMBER, "°/s2", "°/s2"},
    {"RPM", ParameterType::DECIMAL_NUMBER, "rpm/1000", "rpm/1000"},
    {"INCREMENT", ParameterType::DECIMAL_NUMBER, "inc", "inc"},
    {"LENGTHHIGHRESOLUTION", ParameterType::DECIMAL_NUMBER, "mm/1000", "''/1000"},
};

// Taken from the table itself, so the range check in fromInt() follows when rows are added.
constexpr int typeCount = int(sizeof(typeInfos) / sizeof(typeInfos[0]));

} // namespace

ParameterType::ParameterType(PARAMETERTYPE type)
    : _type(fromInt(int(type)))
{}

ParameterType::ParameterType(int type)
    : _type(fromInt(type))
{}

// Case does not matter: "length" gives LENGTH. A text without a match leaves the type at
// UNDEFINED.
ParameterType::ParameterType(const QString &text)
{
    const QString upper = text.toUpper();
    for (int i = 0; i < typeCount; ++i) {
        if (upper == QLatin1String(typeInfos[i].text)) {
            _type = PARAMETERTYPE(i);
            return;
        }
    }
}

// Checked as an int before the cast, so -1 or 14 becomes UNDEFINED and cannot index past the
// table.
ParameterType::PARAMETERTYPE ParameterType::fromInt(int type)
{
    return (type >= 0 && type < typeCount) ? PARAMETERTYPE(type) : UNDEFINED;
}

QString ParameterType::asString() const
{
    return QString::fromLatin1(typeInfos[asInt()].text);
}

ParameterType::PRIMITIVETYPE ParameterType::primitiveType() const
{
    return typeInfos[asInt()].primitive;
}

QString ParameterType::metricUnit() const
{
    // Read as Latin-1, the degree sign would turn into two characters.
    return QString::fromUtf8(typeInfos[asInt()].metricUnit);
}

QString ParameterType::imperialUnit() const
{
    return QString::fromUtf8(typeInfos[asInt()].imperialUnit);
}

int ParameterType::enumFactor() const
{
    // The cast holds only while both enums number their kinds alike.
    return dx_core::machineFactor(static_cast<dx_core::QuantityType>(asInt()));
}
