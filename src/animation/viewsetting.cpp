#include "animation/viewsetting.h"

ViewSetting::ViewSetting(Setting key, bool isVisible, bool isOn)
    : setting(key)
    , visible(isVisible)
    , on(isOn)
{
}

ViewSetting &ViewSetting::setVisible(bool isVisible)
{
    visible = isVisible;
    return *this;
}

ViewSetting &ViewSetting::setOn(bool isOn)
{
    on = isOn;
    return *this;
}

bool ViewSetting::operator!=(const ViewSetting &other) const
{
    return setting != other.setting || visible != other.visible || on != other.on;
}

QMap<ViewSetting::Setting, ViewSetting> ViewSetting::defaults()
{
    QMap<Setting, ViewSetting> settings;
    for (Setting key : {BACKSIDE_PROFILE, PLUGGED_PIECE_PROFILE, START_POINT_AT_BOTTOM})
        settings.insert(key, ViewSetting(key, false, false));
    return settings;
}
