#pragma once

#include <QIntValidator>

// The validator of whole-number value fields: a point is refused, a value
// outside the range may stand while typing and is bounded by fixup() on a
// commit. A text that does not read as a whole number is refused, except for
// the beginnings of one ("", "-", "+").
class IntValidator : public QIntValidator
{
    Q_OBJECT

public:
    IntValidator(int bottom, int top, QObject *parent = nullptr);
    ~IntValidator() override;

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
