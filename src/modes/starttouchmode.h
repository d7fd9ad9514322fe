#pragma once

#include "editors/profilebase.h"

/**
 * The screen of profiles entered step by step with back-gauge values.
 */
class StartTouchMode : public ProfileBase
{
    Q_OBJECT

public:
    explicit StartTouchMode(ScreenContext &context, QWidget *parent = nullptr);
    ~StartTouchMode() override;

    QString title() const override;

signals:
    void pavrikStartModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void setLanguageResources() override;
};
