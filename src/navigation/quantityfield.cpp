#include "navigation/quantityfield.h"

#include "core/unittransformer.h"
#include "widgets/quantityedit.h"

#include <cmath>

namespace navigation {

namespace {

constexpr int c_angleDecimals = 1;

double toDisplay(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).value();
}

} // namespace

QuantityField::QuantityField(QuantityEdit *edit, Kind kind)
    : _edit(edit)
    , _kind(kind)
{
}

void QuantityField::setValue(double value)
{
    _value = value;
    show();
}

void QuantityField::setLimits(double lower, double upper)
{
    _lower = lower;
    _upper = upper;
    applyRange();
}

void QuantityField::applyUnit()
{
    applyRange();
    _edit->setUnit(_kind == Kind::Angle ? QStringLiteral("°") : UnitTransformer::label());
    show();
}

std::optional<double> QuantityField::take()
{
    QString text = _edit->valueString();
    if (text == _shown)
        return std::nullopt;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double typed = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(typed)) {
        show();
        return std::nullopt;
    }
    double value = _kind == Kind::Angle ? typed : UnitTransformer(typed).value(UnitTransformer::METRIC);
    if (_lower <= _upper)
        value = qBound(_lower, value, _upper);
    const bool same = qFuzzyCompare(1.0 + value, 1.0 + _value);
    if (!same)
        _value = value;
    show();
    if (same)
        return std::nullopt;
    return _value;
}

QString QuantityField::format(double value) const
{
    QString text = _kind == Kind::Angle
                       ? QString::number(value, 'f', c_angleDecimals)
                       : UnitTransformer(value, UnitTransformer::METRIC).valueToString(UnitTransformer::getDecimals());
    // A value that rounds to zero shows without a sign.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

void QuantityField::applyRange()
{
    if (_kind == Kind::Angle)
        _edit->setValueRange(_lower, _upper, c_angleDecimals);
    else
        _edit->setValueRange(toDisplay(_lower), toDisplay(_upper), UnitTransformer::getDecimals());
}

void QuantityField::show()
{
    _edit->setValueString(format(_value));
    _shown = _edit->valueString();
}

} // namespace navigation
