#pragma once

#include <QString>

class QuantityEdit;

namespace navigation {

// The number a side-menu value field shows, kept as that number.
//
// The field shows it rounded to its decimals, a length in the display unit.
// A commit of the text as shown gives back the kept number, not the rounded
// text read again, so showing and committing a value any number of times
// never moves it (a length of 100 mm shown as 3.937 in stays 100 mm). A typed
// text is read in the field's unit, bounded to the field's range and kept.
class FieldValue
{
public:
    enum Kind {
        Length, // millimetres, shown in the display unit with its decimals
        Angle,  // degrees, shown with 1 decimal
        Count   // a whole number
    };

    FieldValue(QuantityEdit *field, Kind kind);

    QuantityEdit *field() const;
    // Millimetres, degrees or the count.
    double value() const;

    // In millimetres for a length. Installs the field's validator in the
    // field's unit and its unit text.
    void setRange(double lowest, double highest);
    double lowest() const;
    double highest() const;

    // Keeps the number and writes it into the field.
    void show(double value);
    // Writes the kept number again, in the display unit of now.
    void reshow();

    // Reads the committed field: the kept number while the field still shows
    // it, otherwise the text read in the field's unit and bounded to the
    // range, which is kept and shown. A text that is no number is refused:
    // the field shows the kept number again and false is returned.
    [[nodiscard]] bool commit();

private:
    QString text(double value) const;

    QuantityEdit *_field;
    Kind _kind;
    double _value = 0.0;
    double _lowest = 0.0;
    double _highest = 0.0;
    QString _shown;
};

} // namespace navigation
