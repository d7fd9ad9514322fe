#pragma once

#include "editors/profilebase.h"

/**
 * The screen of profiles entered as a table of lengths and angles.
 */
class EasyMode : public ProfileBase
{
    Q_OBJECT

public:
    explicit EasyMode(ScreenContext &context, QWidget *parent = nullptr);
    ~EasyMode() override;

    QString title() const override;

signals:
    void easyModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void setLanguageResources() override;
};
