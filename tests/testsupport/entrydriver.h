#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace testsupport {

// The operator's way into a value field: a tap on the field, then the entry
// dialog it opens answered by touch. `outer` is the dialog the field sits in,
// when it sits in one.

// The text entry: the text, then OK.
void enterText(QWidget *field, const QString &text, QWidget *outer = nullptr);
// The number pad: its keys for the digits and the decimal point of `keys`,
// then Enter.
void enterNumber(QWidget *field, const QString &keys, QWidget *outer = nullptr);
// Opens the list of a combo box by a tap and taps the entry in `row`.
void chooseEntry(QComboBox *list, int row);

} // namespace testsupport
