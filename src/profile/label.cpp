/*
 * Formats the numbers kept for an outline into short display texts. The factories choose a type
 * and fill either one to three measures or a step pair; text() later switches on that type to
 * build the string. A NaN in the main measure gives an empty text, as does an undefined label.
 */
#include "profile/label.h"

#include "core/unittransformer.h"

#include <cmath>

namespace profile {

namespace {

// Strips only a trailing ".0": "90.0" becomes "90", while "10.5" stays as it is.
QString withoutDotZero(QString text)
{
    if (text.endsWith(Label::c_dotZero))
        text.chop(Label::c_dotZero.size());
    return text;
}

// The sign is dropped and one decimal kept, so -89.96 rounds to "90.0" and ends as "90".
QString angleNumber(double value)
{
    return withoutDotZero(QString::number(std::abs(value), 'f', 1));
}

QString lengthText(double millimetres)
{
    return withoutDotZero(UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(-1));
}

} // namespace

Label::Label(const std::pair<int, int> &stepPair)
    : _type(StepPair)
    , _stepPair(stepPair)
{
}

Label::Label(Type type, double measure, double measure2, double measure3)
    : _type(type)
    , _measure(measure)
    , _measure2(measure2)
    , _measure3(measure3)
{
}

Label Label::fromAngle(double angle)
{
    return Label(Angle, angle);
}

Label Label::fromLength(double length)
{
    return Label(Length, length);
}

Label Label::fromArc(double radius, double angle, double chordLength)
{
    return Label(Arc, radius, angle, chordLength);
}

Label Label::fromStepPair(const std::pair<int, int> &stepPair)
{
    if (stepPair == std::make_pair(-1, -1) || stepPair == std::make_pair(-2, -2))
        return Label();
    return Label(stepPair);
}

QVector<Label> Label::fromStepPairs(const QVector<std::pair<int, int>> &stepPairs)
{
    QVector<Label> labels;
    labels.reserve(stepPairs.size());
    // Undefined labels stay in the list, so label i still belongs to pair i.
    for (const auto &pair : stepPairs)
        labels.append(fromStepPair(pair));
    return labels;
}

QString Label::text() const
{
    switch (_type) {
    case Angle:
        if (std::isnan(_measure))
            return QString();
        return angleNumber(_measure) + QStringLiteral("°");
    case Length:
        if (std::isnan(_measure))
            return QString();
        return lengthText(_measure);
    // A first number of 0 or less shows as the mark, and a negative second number is left out: (3,
    // -1) gives "3", (3, 0) gives "3/?" and (-1, 2) gives "?/2".
    case StepPair: {
        QString text = c_unsequencedMark;
        if (_stepPair.first > 0)
            text = QString::number(_stepPair.first);
        if (_stepPair.second >= 0) {
            text += QLatin1Char('/');
            text += _stepPair.second == 0 ? c_unsequencedMark : QString::number(_stepPair.second);
        }
        return text;
    }
    case Arc:
        if (std::isnan(_measure))
            return QString();
        return c_arcFormat.arg(lengthText(std::abs(_measure)), angleNumber(_measure2),
                               lengthText(std::abs(_measure3)));
    case Undefined:
        break;
    }
    return QString();
}

bool Label::isSequenced() const
{
    // Judged from the text, so one open number of a pair is enough for false; an undefined label
    // has no mark and gives true.
    return !text().contains(c_unsequencedMark);
}

} // namespace profile
