#pragma once

#include <QString>

// Names of the icon drawings among the built-in resources.
class Icon
{
public:
    Icon() = delete;

    // Numbers are stored in item-model roles; the fixed underlying type keeps
    // any number read back well-defined.
    enum Name : int {
        NoIcon = 0,
        MaterialFavorite = 77
    };

    // The resource path of the drawing; empty for NoIcon, the bare folder
    // path for a number without a drawing.
    static QString toString(Name name);
};
