#pragma once

#include <QMetaType>

// One point index per point set (the pinned end of the selected line); -1:
// none.
struct ProfileIdx
{
    bool isValid() const { return main >= 0 || tapered >= 0; }
    bool operator==(const ProfileIdx &other) const { return main == other.main && tapered == other.tapered; }
    bool operator!=(const ProfileIdx &other) const { return !(*this == other); }

    int main = -1;
    int tapered = -1;
};

Q_DECLARE_METATYPE(ProfileIdx)
