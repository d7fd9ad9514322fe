#pragma once

#include "editors/profilebase.h"

/**
 * The screen of shear jobs.
 */
class ShearMode : public ProfileBase
{
    Q_OBJECT

public:
    ShearMode(const DataProviders &providers, QWidget *parent = nullptr);
    ~ShearMode() override;

signals:
    void shearModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile);

protected:
    void setLanguageResources() override;
};
