#pragma once

#include "core/networkstate.h"
#include "screens/screen.h"

/**
 * The container of the settings and service pages. It tells the rest of the
 * program what those pages changed: machine parts and type, parameters,
 * network state and imported data.
 */
class ParameterMode : public Screen
{
    Q_OBJECT

public:
    explicit ParameterMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ParameterMode() override;

    QString title() const override;
    // The network state of the program settings page; none while that page
    // is missing.
    Globals::NetworkStateFlags networkStateFlags() const;

signals:
    void homeModeRequested();
    void referencingModeRequested();
    void configurationModeRequested();
    void machinePartsChanged();
    void machineTypeChanged();
    void parameterInitialized();
    void networkStateChanged(Globals::NetworkStateFlags flags);
    // Imported application data are in place and the stores reopened.
    void databaseImported();
    void assetsImported();

public slots:
    // Mounts every configured network drive; there is nothing to mount while
    // the program settings page is missing.
    void mountAllNetworkDrives();
};
