#pragma once

#include <QString>

#include <optional>

class QuantityEdit;

namespace navigation {

// The number behind one side-menu entry. The entry shows the number in the
// display unit system, rounded to its decimals; the number itself is kept,
// so a shown value that the operator leaves untouched is never read back from
// its rounded text, and switching the unit system only changes the text.
//
// Lengths are held in millimetres, angles in degrees.
class QuantityField
{
public:
    enum class Kind { Length, Angle };

    QuantityField(QuantityEdit *edit, Kind kind);

    QuantityEdit *edit() const { return _edit; }
    double value() const { return _value; }
    double lower() const { return _lower; }
    double upper() const { return _upper; }

    // Shows the number; the entry emits nothing.
    void setValue(double value);
    // The entry accepts lower .. upper (mm or degrees); a commit beyond them
    // takes the nearer limit.
    void setLimits(double lower, double upper);
    // Range, unit and text again, in the current display unit system.
    void applyUnit();

    // What the operator committed, in mm or degrees and within the limits,
    // after which the entry shows it. Nothing when the text is still the one
    // shown, means the number already held, or is no number (the shown text
    // comes back).
    [[nodiscard]] std::optional<double> take();

private:
    QString format(double value) const;
    void applyRange();
    void show();

    QuantityEdit *_edit;
    Kind _kind;
    double _value = 0.0;
    double _lower = 0.0;
    double _upper = 0.0;
    QString _shown;
};

} // namespace navigation
