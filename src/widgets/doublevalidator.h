#pragma once

#include <QDoubleValidator>
#include <QString>

// The validator of decimal value fields. Bottom, top and decimals are in the
// operator's display unit; the range is tested in millimetres with a
// tolerance of 0.05 mm, whatever unit is shown, so that a value converted
// back and forth between units is never refused for its rounding.
//
// A typed comma is turned into a decimal point. The count of fraction digits
// is limited both ways: more than decimals() is refused; fewer than the
// minimum decimals (and fewer than decimals()) may stand while typing but is
// completed by fixup() on a commit. A text that does not read as a number is
// refused, except for the beginnings of one ("", "-", ".", "-.").
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    static const QString c_dot;
    static const QString c_comma;

    // Without range and with QDoubleValidator's default decimals.
    explicit DoubleValidator(QObject *parent = nullptr);
    DoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);
    ~DoubleValidator() override;

    int minimumDecimals() const;
    void setMinimumDecimals(int decimals);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;

private:
    void setUp();

    int _minimumDecimals = 99;
};
