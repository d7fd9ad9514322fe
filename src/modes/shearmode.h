#pragma once

#include "modes/tablescreen.h"

/**
 * The screen of shear jobs: a table of cuts, each a quantity of strips of
 * one width, run on the machine as a shear job.
 */
class ShearMode : public TableScreen
{
    Q_OBJECT

public:
    static const QUuid c_temporaryProfileId;

    explicit ShearMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ShearMode() override;

    QString title() const override;

signals:
    void easyModeRequested();
    void shearModeRequested();

public slots:
    // Takes only the screen's own profiles, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;
    // Nothing is imported here.
    void loadProfile(const QUuid &id, bool importFromOtherMode) override;
    // Only the automatic lift-up reaches the cuts.
    void parameterChanged(int id, double value) override;
    void updateStatusInfo() override;

protected:
    using TableScreen::loadProfile;
    void setLanguageResources() override;
};
