#pragma once

#include "profile/dataproviders.h"

#include <QSharedPointer>
#include <QWidget>

class ScreenTitleBar;
class QVBoxLayout;
namespace profile {
class ProfileDescriptor;
}

/**
 * The common base of the graphic, easy, start-touch and shear screens: the
 * screen's copy of the data providers, its current profile and the requests
 * it sends to the main window.
 */
class ProfileBase : public QWidget
{
    Q_OBJECT

public:
    ProfileBase(const DataProviders &providers, QWidget *parent = nullptr);
    ~ProfileBase() override;

    QSharedPointer<profile::ProfileDescriptor> currentProfile() const { return _currentProfile; }
    ScreenTitleBar *titleBar() const { return _titleBar; }

signals:
    // A profile chosen in this screen's explorer; the main window hands it to
    // every profile screen, and the one it belongs to takes it.
    void openProfileRequested(QSharedPointer<profile::ProfileDescriptor> profile);
    void controlTypeChanged();
    void homeModeRequested();

public slots:
    void clearCurrentProfile();

protected:
    // Takes the profile as the screen's current one.
    void loadProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    void changeEvent(QEvent *event) override;
    virtual void setLanguageResources() = 0;

    DataProviders _providers;

private:
    ScreenTitleBar *_titleBar;
    QSharedPointer<profile::ProfileDescriptor> _currentProfile;
};
