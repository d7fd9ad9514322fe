#pragma once

#include "editors/profilebase.h"

/**
 * The screen of profiles entered as a table of lengths and angles.
 */
class EasyMode : public ProfileBase
{
    Q_OBJECT

public:
    EasyMode(const DataProviders &providers, QWidget *parent = nullptr);
    ~EasyMode() override;

signals:
    void easyModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile);

protected:
    void setLanguageResources() override;
};
