#pragma once

#include <QMetaType>

/**
 * The screens of the main window's stack, in their page order. The navigation
 * table switches between them by these ids.
 */
enum class ScreenId : int {
    Home = 0,
    Configuration = 1,
    Graphic = 2,
    Easy = 3,
    StartTouch = 4,
    Referencing = 5,
    Shear = 6,
    Hand = 7,
    Parameter = 8,
};

Q_DECLARE_METATYPE(ScreenId)
