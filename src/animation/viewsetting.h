#pragma once

#include <QMap>
#include <QMetaType>

// One display option of a 2D view: the other side of the current piece, the
// piece plugged into it, or the sheet turned start point down. The view that
// owns the items offers an option (visible) and applies it (on); the operator
// switches the offered ones in the view-settings dialog. A plain value.
class ViewSetting
{
public:
    enum Setting : int {
        BACKSIDE_PROFILE = 0,
        PLUGGED_PIECE_PROFILE = 1,
        START_POINT_AT_BOTTOM = 2,
        INVALID = 3
    };

    ViewSetting() = default;
    ViewSetting(Setting key, bool isVisible, bool isOn);

    // Both return the record itself, so that a record taken from a view can
    // be changed and handed back in one expression.
    ViewSetting &setVisible(bool isVisible);
    ViewSetting &setOn(bool isOn);

    bool isValid() const { return setting != INVALID; }
    bool operator!=(const ViewSetting &other) const;
    bool operator==(const ViewSetting &other) const { return !(*this != other); }

    // The three options, none offered and all off: what every view starts
    // with.
    static QMap<Setting, ViewSetting> defaults();

    Setting setting = INVALID;
    bool visible = false;
    bool on = false;
};

using ViewSettings = QMap<ViewSetting::Setting, ViewSetting>;

Q_DECLARE_METATYPE(ViewSetting)
