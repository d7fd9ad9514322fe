#pragma once

#include "modes/tablescreen.h"

class JobProcessView;

/**
 * The screen of profiles entered as a table of back gauges and angles, the
 * screen of the main road: a profile opened from the explorer, shown as
 * process rows and bent.
 */
class EasyMode : public TableScreen
{
    Q_OBJECT

public:
    static const QUuid c_temporaryProfileId;

    explicit EasyMode(ScreenContext &context, QWidget *parent = nullptr);
    ~EasyMode() override;

    QString title() const override;
    JobProcessView *processView();

signals:
    void easyModeRequested();
    void shearModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void setLanguageResources() override;
};
