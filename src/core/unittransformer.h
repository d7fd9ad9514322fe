#pragma once

#include <QString>

#include <atomic>

// One length held at once in millimetres and in inches, and the process-wide
// display unit system. Lengths inside the program are always millimetres;
// inches exist only at the edge to the operator.
class UnitTransformer
{
public:
    enum UNIT_SYSTEM : int {
        METRIC = 0,
        IMPERIAL = 1
    };

    UnitTransformer() = default;
    // For IMPERIAL the value is inches, for any other system millimetres.
    UnitTransformer(double value, UNIT_SYSTEM system);
    // In the current display unit system: how a typed number enters.
    explicit UnitTransformer(double value);

    double value() const;
    double value(UNIT_SYSTEM system) const;

    // A negative number of decimals means the system's default (1 mm, 3 in).
    QString valueToString(int decimals) const;
    QString valueToString(UNIT_SYSTEM system, int decimals) const;

    static int getDecimals();
    static QString label();
    // The system's own number of decimals (1 mm, 3 in) and unit label.
    static int decimals(UNIT_SYSTEM system);
    static QString label(UNIT_SYSTEM system);
    static void setUnitSystem(UNIT_SYSTEM system);
    static UNIT_SYSTEM getUnitSystem();
    // 1 is IMPERIAL; 0 and every other number fall back to METRIC.
    static UNIT_SYSTEM fromInt(int value);

    static QString trimDotZeros(const QString &text);
    static QString trimDotZeros(const QString &text, int decimals);

private:
    double _mm = 0.0;
    double _inch = 0.0;

    // Written on the GUI thread only, but read by workers formatting texts.
    static std::atomic<UNIT_SYSTEM> _currentUnitSystem;
};
