#pragma once

#include "modes/tablescreen.h"

/**
 * The screen of simple bend jobs: the bends run one after the other, all at
 * the back gauge's full travel (parameter 510), which the screen puts on
 * every bend it loads.
 */
class StartTouchMode : public TableScreen
{
    Q_OBJECT

public:
    static const QUuid c_temporaryProfileId;

    explicit StartTouchMode(ScreenContext &context, QWidget *parent = nullptr);
    ~StartTouchMode() override;

    QString title() const override;

signals:
    void pavrikStartModeRequested();
    void shearModeRequested();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown;
    // an Easy profile only when the small table holds all its bends.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void profileLoaded() override;
    void setLanguageResources() override;
};
