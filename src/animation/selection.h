#pragma once

#include <QMetaType>

// The operator's line and point in each point set of a profile; -1: none.
struct Selection
{
    bool isValid() const { return mainLine >= 0 || taperedLine >= 0 || mainPoint >= 0 || taperedPoint >= 0; }
    bool operator==(const Selection &other) const
    {
        return mainLine == other.mainLine && taperedLine == other.taperedLine && mainPoint == other.mainPoint
               && taperedPoint == other.taperedPoint;
    }
    bool operator!=(const Selection &other) const { return !(*this == other); }

    int mainLine = -1;
    int taperedLine = -1;
    int mainPoint = -1;
    int taperedPoint = -1;
};

Q_DECLARE_METATYPE(Selection)
