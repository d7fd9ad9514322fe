#pragma once

#include <QString>
#include <QVector>

#include <utility>

namespace profile {

// The text shown at a point (angle, arc data, bend-step numbers) or at a
// segment (length) of a profile outline. Numbers are kept; the text is made
// on demand in the current display units.
class Label
{
public:
    enum Type { Angle = 0, Length = 1, StepPair = 2, Arc = 3, Undefined = 4 };

    static inline const QString c_unsequencedMark = QStringLiteral("?");
    static inline const QString c_dotZero = QStringLiteral(".0");
    static inline const QString c_arcFormat = QStringLiteral("R%1/%2°\nS%3");

    Label() = default;
    explicit Label(const std::pair<int, int> &stepPair);

    static Label fromAngle(double angle);
    static Label fromLength(double length);
    static Label fromArc(double radius, double angle, double chordLength);
    // (-1, -1) and (-2, -2) carry no step and give the undefined label.
    static Label fromStepPair(const std::pair<int, int> &stepPair);
    static QVector<Label> fromStepPairs(const QVector<std::pair<int, int>> &stepPairs);

    QString text() const;
    bool isSequenced() const;
    bool isUndefined() const { return _type == Undefined; }

    Type type() const { return _type; }
    double measure() const { return _measure; }
    double measure2() const { return _measure2; }
    double measure3() const { return _measure3; }
    std::pair<int, int> stepPair() const { return _stepPair; }

private:
    Label(Type type, double measure, double measure2 = 0.0, double measure3 = 0.0);

    Type _type = Undefined;
    double _measure = 0.0;
    double _measure2 = 0.0;
    double _measure3 = 0.0;
    std::pair<int, int> _stepPair{-1, -1};
};

} // namespace profile
