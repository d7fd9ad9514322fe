#pragma once

#include <QString>

#include <optional>

class QuantityEdit;

namespace navigation {

// The number behind one side-menu entry. The entry shows the number in the
// display unit system, rounded to its decimals; the number itself is kept,
// so a shown value that the operator leaves untouched is never read back from
// its rounded text (a length of 100 mm shown as 3.937 in stays 100 mm), and
// switching the unit system only changes the text. A committed text is read
// in the entry's unit and bounded to the limits; one that is no number brings
// the shown text back.
//
// Lengths are held in millimetres, angles in degrees, counts as whole numbers.
class QuantityField
{
public:
    enum class Kind { Length, Angle, Count };

    QuantityField(QuantityEdit *edit, Kind kind);

    QuantityEdit *edit() const { return _edit; }
    double value() const { return _value; }
    double lower() const { return _lower; }
    double upper() const { return _upper; }

    // Shows the number; the entry emits nothing.
    void setValue(double value);
    // The entry accepts lower .. upper (mm, degrees or the count) in its unit;
    // a commit beyond them takes the nearer limit.
    void setLimits(double lower, double upper);
    // Range, unit and text again, in the current display unit system.
    void applyUnit();

    // The committed number when it changed, else nothing (the text shown stays or returns).
    [[nodiscard]] std::optional<double> take();
    // Keeps the committed number, or the held one for an untouched text; false for no number.
    [[nodiscard]] bool commit();

private:
    std::optional<double> read();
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
