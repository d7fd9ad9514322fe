#pragma once

#include <QPoint>
#include <QRect>

// Finds the main window among the application's windows, so that dialogs
// can cover exactly the main window.
class GuiUtilities
{
public:
    GuiUtilities() = delete;

    // The geometry of the main window (or of a test fixture's window), else
    // the given rectangle.
    static QRect mainWindowRect(const QRect &fallback);
    // The main window's top-left corner on the screen, else 0, 0.
    static QPoint mainWindowGlobalPosition();
};
