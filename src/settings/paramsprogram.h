#pragma once

#include "core/datetimemanager.h"
#include "core/networkstate.h"
#include "widgets/paramspage.h"

class DataProviders;

/**
 * The program settings page of the Parameter screen: network drives, WiFi,
 * LAN, date and time, role, units and the factory reset. Stands at its least
 * so far: the page and what the Parameter screen connects.
 */
class ParamsProgram : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsProgram(const DataProviders &providers, QWidget *parent = nullptr);
    ~ParamsProgram() override;

    // Asks the network-drive handler to mount every configured drive.
    void mountAllNetworkDrives();
    // The flags of the last network-state update.
    Globals::NetworkStateFlags networkStateFlags() const { return _networkState; }

public slots:
    // The role selection follows the current role, without signals.
    void updateGuiForRole();
    void resetBgFingerList();

signals:
    // The operator confirmed the factory reset and the settings were reset.
    void configurationModeRequested();
    void networkStateChanged(Globals::NetworkStateFlags state);
    void userRoleChanged();
    void digitPadRequested();
    void unitSystemChanged();
    void activeBgFingerChanged();
    void datetimeChanged(DateTimeManager::DateTime dateTime);
    void timeFormatChanged(DateTimeManager::TimeFormat format);

protected:
    QString pageTitle() const override;

private:
    const DataProviders &_providers;
    Globals::NetworkStateFlags _networkState;
};
