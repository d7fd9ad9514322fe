#pragma once

#include "editors/profilebase.h"

/**
 * The screen of profiles entered step by step with back-gauge values.
 */
class StartTouchMode : public ProfileBase
{
    Q_OBJECT

public:
    StartTouchMode(const DataProviders &providers, QWidget *parent = nullptr);
    ~StartTouchMode() override;

signals:
    void pavrikStartModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile);

protected:
    void setLanguageResources() override;
};
