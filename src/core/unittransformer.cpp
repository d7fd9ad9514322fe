/*
 * Converts a length between millimetres and inches and formats it for display. A value is
 * converted once, on construction, and both results are kept; the overloads without a unit system
 * read the process-wide one at the time of the call. Switching the display therefore changes which
 * number an existing object shows, not its length.
 */
#include "core/unittransformer.h"

#include <QtGlobal>

namespace {
constexpr double MM_PER_INCH = 25.4;
}

std::atomic<UnitTransformer::UNIT_SYSTEM> UnitTransformer::_currentUnitSystem{UnitTransformer::METRIC};

UnitTransformer::UnitTransformer(double value, UNIT_SYSTEM system)
{
    // Storing both units gives back the entered number exactly in its own unit, with no rounding
    // from converting there and back: 2 inches keep 2 beside 50.8 mm.
    if (system == IMPERIAL) {
        _inch = value;
        _mm = value * MM_PER_INCH;
    } else {
        _mm = value;
        _inch = value / MM_PER_INCH;
    }
}

UnitTransformer::UnitTransformer(double value)
    : UnitTransformer(value, getUnitSystem())
{
}

double UnitTransformer::value() const
{
    return value(getUnitSystem());
}

double UnitTransformer::value(UNIT_SYSTEM system) const
{
    return system == IMPERIAL ? _inch : _mm;
}

QString UnitTransformer::valueToString(int decimals) const
{
    return valueToString(getUnitSystem(), decimals);
}

QString UnitTransformer::valueToString(UNIT_SYSTEM system, int decimals) const
{
    // With -1, a length of 25.4 mm reads "25.4" in metric and "1.000" in imperial.
    const int precision = decimals < 0 ? UnitTransformer::decimals(system) : decimals;
    return QString::number(value(system), 'f', precision);
}

int UnitTransformer::getDecimals()
{
    return decimals(getUnitSystem());
}

QString UnitTransformer::label()
{
    return label(getUnitSystem());
}

QString UnitTransformer::label(UNIT_SYSTEM system)
{
    return system == IMPERIAL ? QStringLiteral("''") : QStringLiteral("mm");
}

void UnitTransformer::setUnitSystem(UNIT_SYSTEM system)
{
    // Relaxed order is enough, since no other data is handed over together with this value.
    _currentUnitSystem.store(system, std::memory_order_relaxed);
}

UnitTransformer::UNIT_SYSTEM UnitTransformer::getUnitSystem()
{
    return _currentUnitSystem.load(std::memory_order_relaxed);
}

UnitTransformer::UNIT_SYSTEM UnitTransformer::fromInt(int value)
{
    return value == 1 ? IMPERIAL : METRIC;
}

QString UnitTransformer::trimDotZeros(const QString &text)
{
    return trimDotZeros(text, getDecimals());
}

QString UnitTransformer::trimDotZeros(const QString &text, int decimals)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    // A negative count would make an empty pattern, which every text ends
    // with; treat it as 0 decimals.
    const QString pattern(qMax(decimals, 0) + 1, QLatin1Char('0'));
    QString trimmed = text;
    // The pattern is one zero longer than the zeros to keep, so with 1 decimal "12.000" becomes
    // "12.0". With 0 decimals "100.00" shrinks to "100."; the point stops the loop before the
    // whole number's zeros and is then removed itself.
    while (trimmed.endsWith(pattern))
        trimmed.chop(1);
    if (trimmed.endsWith(QLatin1Char('.')))
        trimmed.chop(1);
    return trimmed;
}

int UnitTransformer::decimals(UNIT_SYSTEM system)
{
    return system == IMPERIAL ? 3 : 1;
}
