#pragma once

#include "editors/profilebase.h"

/**
 * The screen of drawn profiles: draws, measures and sequences a profile and runs it as a job.
 */
class GraphicMode : public ProfileBase
{
    Q_OBJECT

public:
    explicit GraphicMode(ScreenContext &context, QWidget *parent = nullptr);
    ~GraphicMode() override;

    QString title() const override;

signals:
    void graphicModeRequested();
    // The machine parts or the 3D assets changed.
    void machinePartsChanged();

public slots:
    // Takes the profile when it belongs to this screen, then asks to be shown.
    void openProfile(QSharedPointer<profile::ProfileDescriptor> profile) override;

protected:
    void setLanguageResources() override;
};
