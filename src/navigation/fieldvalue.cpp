/*
 * Converts between a number kept in full and the rounded text of an edit field, so that rounding
 * stays in the text. show stores the number and remembers its text; commit compares with that text
 * to tell an untouched field from an edited one. setRange must run before typed values are
 * committed, since both bounds start at 0 and would turn any number into 0.
 */
#include "navigation/fieldvalue.h"

#include "core/unittransformer.h"
#include "widgets/quantityedit.h"

#include <cmath>

namespace navigation {

namespace {

const QString c_degree = QStringLiteral("°");

double displayLength(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).value();
}

} // namespace

FieldValue::FieldValue(QuantityEdit *field, Kind kind)
    : _field(field)
    , _kind(kind)
{
}

QuantityEdit *FieldValue::field() const
{
    return _field;
}

double FieldValue::value() const
{
    return _value;
}

// Does not bound the number already kept or show it again; call reshow afterwards when the display
// unit has changed.
void FieldValue::setRange(double lowest, double highest)
{
    _lowest = lowest;
    _highest = highest;
    switch (_kind) {
    case Length:
        _field->setValueRange(displayLength(lowest), displayLength(highest), UnitTransformer::getDecimals());
        _field->setUnit(UnitTransformer::label());
        break;
    case Angle:
        _field->setValueRange(lowest, highest, 1);
        _field->setUnit(c_degree);
        break;
    case Count:
        _field->setValueRange(lowest, highest, 0);
        _field->setUnit(QString());
        break;
    }
}

double FieldValue::lowest() const
{
    return _lowest;
}

double FieldValue::highest() const
{
    return _highest;
}

void FieldValue::show(double value)
{
    _value = value;
    _field->setValueString(text(value));
    // Read back instead of reusing text(value), so that commit compares like with like: both texts
    // come from the field.
    _shown = _field->valueString();
}

void FieldValue::reshow()
{
    show(_value);
}

bool FieldValue::commit()
{
    const QString typed = _field->valueString();
    if (typed == _shown)
        return true;

    bool isNumber = false;
    double value = 0.0;
    if (_kind == Count)
        value = typed.toInt(&isNumber);
    else
        value = typed.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value)) {
        reshow();
        return false;
    }
    if (_kind == Length)
        value = UnitTransformer(value).value(UnitTransformer::METRIC);
    // Within the range, an angle typed as 12.34 is kept as 12.34 but written as 12.3; a later
    // commit of the untouched text still keeps 12.34.
    show(qBound(_lowest, value, _highest));
    return true;
}

QString FieldValue::text(double value) const
{
    switch (_kind) {
    case Length:
        return UnitTransformer(value, UnitTransformer::METRIC).valueToString(-1);
    case Angle:
        return QString::number(value, 'f', 1);
    case Count:
        break;
    }
    return QString::number(qRound(value));
}

} // namespace navigation
