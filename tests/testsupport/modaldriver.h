#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace testsupport {

// Runs `action` on the next modal dialog as soon as it is shown and active,
// from inside its own event loop, the way an operator answers it. The dialog
// is looked up as the application's active modal widget other than `outer`
// (the dialog already open, for a dialog opened from another one).
void whenModalShown(std::function<void(QWidget *dialog)> action, QWidget *outer = nullptr);

// Typed convenience: fails the test when the modal widget is not a T.
template<typename T>
void whenModalShown(std::function<void(T *dialog)> action, QWidget *outer = nullptr)
{
    whenModalShown(
        [action](QWidget *widget) {
            T *dialog = qobject_cast<T *>(widget);
            if (!dialog) {
                qWarning("the modal widget is a %s", widget->metaObject()->className());
                widget->close();
                return;
            }
            action(dialog);
        },
        outer);
}

} // namespace testsupport
