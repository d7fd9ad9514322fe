/*
 * Polls for a modal dialog from a timer, which keeps firing inside the dialog's own event loop
 * while the opening call blocks. It must therefore be armed before the dialog is opened.
 */
#include "testsupport/modaldriver.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace testsupport {

void whenModalShown(std::function<void(QWidget *dialog)> action, QWidget *outer)
{
    auto *poll = new QTimer;
    QPointer<QWidget> outerDialog(outer);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action, outerDialog, waited] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal != outerDialog && modal->isVisible();
        // Give up after ten seconds; the test then fails on the result.
        if (!found && ++*waited < 1000)
            return;
        // Stopped before the wait and the action, as both may process events and a further timeout
        // would run the action twice.
        poll->stop();
        poll->deleteLater();
        if (!found)
            return;
        QApplication::setActiveWindow(modal);
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("the modal dialog did not become active");
        action(modal);
    });
    poll->start(10);
}

} // namespace testsupport
