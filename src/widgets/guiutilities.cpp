#include "widgets/guiutilities.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

QWindow *mainWindow()
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        const QString name = window->objectName();
        if (name.contains(QLatin1String("PavrikMainWindow")) || name.contains(QLatin1String("Fixture")))
            return window;
    }
    return nullptr;
}

} // namespace

QRect GuiUtilities::mainWindowRect(const QRect &fallback)
{
    const QWindow *window = mainWindow();
    return window ? window->geometry() : fallback;
}

QPoint GuiUtilities::mainWindowGlobalPosition()
{
    const QWindow *window = mainWindow();
    return window ? window->mapToGlobal(window->geometry().topLeft()) : QPoint(0, 0);
}
