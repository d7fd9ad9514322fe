#include "widgets/doublevalidator.h"

#include "core/unittransformer.h"

#include <cmath>

const QString DoubleValidator::c_dot = QStringLiteral(".");
const QString DoubleValidator::c_comma = QStringLiteral(",");

namespace {

constexpr double c_toleranceMm = 0.05;
// More fraction digits than a double holds only pad the text with noise; a
// validator without its own decimals completes a value to this many at most.
constexpr int c_doubleDigits = 15;

enum class Reading { Number, Beginning, NotANumber };

// Reads a text that holds at most one point.
Reading read(const QString &text, double *value)
{
    static const QStringList beginnings{QString(), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("."),
                                        QStringLiteral("-."), QStringLiteral("+.")};
    if (beginnings.contains(text))
        return Reading::Beginning;
    for (const QChar c : text) {
        if (c.isSpace())
            return Reading::NotANumber;
    }
    // "12." is 12 on its way to 12.5.
    const QString number = text.endsWith(DoubleValidator::c_dot) ? text.left(text.size() - 1) : text;
    bool ok = false;
    *value = number.toDouble(&ok);
    return ok && std::isfinite(*value) ? Reading::Number : Reading::NotANumber;
}

double toMillimetres(double displayValue)
{
    return UnitTransformer(displayValue).value(UnitTransformer::METRIC);
}

} // namespace

DoubleValidator::DoubleValidator(QObject *parent)
    : QDoubleValidator(parent)
{
    setUp();
}

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    setUp();
}

DoubleValidator::~DoubleValidator() = default;

void DoubleValidator::setUp()
{
    setLocale(QLocale::c());
    setNotation(QDoubleValidator::StandardNotation);
}

int DoubleValidator::minimumDecimals() const
{
    return _minimumDecimals;
}

void DoubleValidator::setMinimumDecimals(int decimals)
{
    _minimumDecimals = decimals;
}

QValidator::State DoubleValidator::validate(QString &input, int &) const
{
    const double bottomMm = toMillimetres(bottom());
    const double topMm = toMillimetres(top());

    input.replace(c_comma, c_dot);
    const int dots = input.count(c_dot);
    if (dots > 1)
        return Invalid;
    double value = 0.0;
    const Reading reading = read(input, &value);
    if (reading == Reading::NotANumber)
        return Invalid;

    if (dots == 0 && _minimumDecimals > 0)
        return Intermediate;
    if (dots == 1) {
        const int fraction = input.size() - input.indexOf(c_dot) - 1;
        if (fraction > decimals())
            return Invalid;
        if (fraction < decimals() && fraction < _minimumDecimals)
            return Intermediate;
    }
    if (reading == Reading::Beginning)
        return Intermediate;

    const double valueMm = toMillimetres(value);
    if (bottomMm - valueMm >= c_toleranceMm || valueMm - topMm >= c_toleranceMm)
        return Intermediate;
    return Acceptable;
}

void DoubleValidator::fixup(QString &input) const
{
    input.replace(c_comma, c_dot);
    double value = 0.0;
    if (input.count(c_dot) > 1 || read(input, &value) != Reading::Number)
        return;
    value = qMin(qMax(value, bottom()), top());
    const int digits = decimals() > c_doubleDigits ? qBound(0, _minimumDecimals, c_doubleDigits) : decimals();
    input = UnitTransformer::trimDotZeros(QString::number(value, 'f', digits), digits);
}
