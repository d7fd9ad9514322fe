#pragma once

#include <QString>

class QToolButton;
class QuantityEdit;

namespace utils {

// Shows a text too long for a tool button or a quantity edit's name by
// dropping its first character every 200 ms until the rest fits. Each
// pending step belongs to its widget and ends with it.
class TextShifter
{
public:
    TextShifter();
    ~TextShifter();

    void setButtonText(QToolButton *button, const QString &text);
    void setQuantityEditText(QuantityEdit *edit, const QString &text);
};

} // namespace utils
