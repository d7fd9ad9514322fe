/*
 * Turns a held number into an entry's text and an edited text back into a number. Each display
 * goes through show(), which remembers the text the entry then holds; take() and commit() compare
 * against it to tell an edit from an untouched entry. An edited text passes through read(), which
 * converts and bounds it, and the accepted number is displayed again so that entry and memory
 * agree.
 */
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
    show();
}

std::optional<double> QuantityField::take()
{
    if (_edit->valueString() == _shown)
        return std::nullopt;
    const std::optional<double> value = read();
    if (!value)
        return std::nullopt;
    // qFuzzyCompare() is relative and nearly useless at zero; adding 1.0 lets a held 0 match a
    // typed 1e-13.
    const bool same = qFuzzyCompare(1.0 + *value, 1.0 + _value);
    if (!same)
        _value = *value;
    // Needed even for an equal number: a typed "1,50" over 1.5 has to return to the usual format.
    show();
    if (same)
        return std::nullopt;
    return _value;
}

bool QuantityField::commit()
{
    if (_edit->valueString() == _shown)
        return true;
    const std::optional<double> value = read();
    if (!value)
        return false;
    _value = *value;
    show();
    return true;
}

std::optional<double> QuantityField::read()
{
    QString text = _edit->valueString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double typed = _kind == Kind::Count ? text.toInt(&isNumber) : text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(typed)) {
        show();
        return std::nullopt;
    }
    double value = _kind == Kind::Length ? UnitTransformer(typed).value(UnitTransformer::METRIC) : typed;
    // qBound() needs ordered limits, so reversed ones bound nothing. The initial 0 .. 0 turns each
    // typed number into 0 until setLimits() is called.
    if (_lower <= _upper)
        value = qBound(_lower, value, _upper);
    return value;
}

QString QuantityField::format(double value) const
{
    QString text;
    switch (_kind) {
    case Kind::Length:
        text = UnitTransformer(value, UnitTransformer::METRIC).valueToString(UnitTransformer::getDecimals());
        break;
    case Kind::Angle:
        text = QString::number(value, 'f', c_angleDecimals);
        break;
    case Kind::Count:
        return QString::number(qRound(value));
    }
    // A value that rounds to zero shows without a sign.
    if (text.startsWith(QLatin1Char('-')) && text.toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

void QuantityField::applyRange()
{
    switch (_kind) {
    case Kind::Length:
        _edit->setValueRange(toDisplay(_lower), toDisplay(_upper), UnitTransformer::getDecimals());
        _edit->setUnit(UnitTransformer::label());
        break;
    case Kind::Angle:
        _edit->setValueRange(_lower, _upper, c_angleDecimals);
        _edit->setUnit(QStringLiteral("°"));
        break;
    case Kind::Count:
        _edit->setValueRange(_lower, _upper, 0);
        _edit->setUnit(QString());
        break;
    }
}

void QuantityField::show()
{
    _edit->setValueString(format(_value));
    // Read back from the entry, so the comparison holds even if the entry alters the text it is
    // given.
    _shown = _edit->valueString();
}

} // namespace navigation
