#pragma once

#include "editors/profilebase.h"

/**
 * The screen of shear jobs.
 */
class ShearMode : public ProfileBase
{
    Q_OBJECT

public:
    explicit ShearMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ShearMode() override;

    QString title() const override;

signals:
    void shearModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void setLanguageResources() override;
};
