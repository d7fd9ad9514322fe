#pragma once

#include <QString>

class QWidget;

namespace testsupport {

// Taps the keys of the on-screen digit pad inside `container` as the operator
// does: digits, "." the decimal point, "-" the sign key, "<" backspace and
// "\n" the enter key. The keys reach the application's focus widget, so the
// container's window must be active. Returns false when a key is missing.
[[nodiscard]] bool tapDigitPad(QWidget *container, const QString &keys);

// Shows the widget as an active top-level window; false when it never
// became active.
[[nodiscard]] bool showActive(QWidget *widget);

} // namespace testsupport
