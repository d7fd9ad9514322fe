#pragma once

#include "screens/screen.h"

#include <QSharedPointer>

namespace profile {
class ProfileDescriptor;
}

/**
 * The common base of the graphic, easy, start-touch and shear screens: their
 * title bar, the current profile and the requests they send. A profile
 * chosen on one of them goes out as openProfileRequested; the navigation
 * table offers it to the profile screens, and the one it belongs to takes it.
 */
class ProfileBase : public Screen
{
    Q_OBJECT

public:
    ProfileBase(ScreenId id, ScreenContext &context, QWidget *parent = nullptr);
    ~ProfileBase() override;

    QSharedPointer<profile::ProfileDescriptor> currentProfile() const { return _currentProfile; }
    using Screen::titleBar;

signals:
    void controlTypeChanged();
    void homeModeRequested();

public slots:
    void clearCurrentProfile();

protected:
    // Takes the profile as the screen's current one.
    void loadProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    // Sets all the screen's texts.
    virtual void setLanguageResources() = 0;
    void retranslate() override;

private:
    QSharedPointer<profile::ProfileDescriptor> _currentProfile;
};
