#pragma once

#include <QColor>

// The one table of the program's look. The colours are constant-initialised
// (QColor's RGB constructor is constexpr), so tables built from them at
// program start never see an uninitialised colour.
class Style
{
public:
    Style() = delete;

    static constexpr QColor BLUE_9{0, 173, 238};
    static constexpr QColor BLUE_10{119, 102, 255};
    static constexpr QColor GREEN_8{167, 199, 103};
    static constexpr QColor GREEN_9{124, 148, 75};
    static constexpr QColor MAGENTA{255, 0, 255};
    static constexpr QColor ORANGE_2{255, 153, 0};
    static constexpr QColor YELLOW{255, 255, 0};
};
