#pragma once

#include "core/networkstate.h"
#include "screens/screen.h"
#include "shell/parameterconsistencychecker.h"

#include <QSharedPointer>

#include <memory>

class ParameterProvider;
class Ui_HomeMode;

/**
 * The start menu: the maker's logo, the grid of mode buttons and the bottom
 * bar with Info, the WiFi and network-drive state and Shut down. Every mode
 * button first compares the program's machine parameters with the
 * controller's, then asks the main window for its screen.
 */
class HomeMode : public Screen
{
    Q_OBJECT

public:
    explicit HomeMode(ScreenContext &context, QWidget *parent = nullptr);
    ~HomeMode() override;

    QString title() const override;
    void setLanguageResources();
    // Writes the licence notice beside the program; false when the file
    // could not be replaced or written.
    bool unpackLicenseFile() const;

signals:
    void graphicModeRequested();
    void handModeRequested();
    void easyModeRequested();
    void pavrikStartModeRequested();
    void shearModeRequested();
    void referencingModeRequested();
    void parameterModeRequested();
    void serviceModeRequested();
    void parameterUpdated();
    void networkDrivesMountingRequested();

public slots:
    void statusChanged(int status);
    void controlTypeChanged();
    void updateNetworkState(Globals::NetworkStateFlags flags);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;
    void activated() override;

private slots:
    void wifiButtonPressed();
    void networkdrivesButtonPressed();
    void handModeButtonPressed();
    void easyModeButtonPressed();
    void pavrikStartModeButtonPressed();
    void shearModeButtonPressed();
    void graphicModeButtonPressed();
    void referencingButtonPressed();
    void parameterButtonPressed();
    void serviceButtonPressed();
    void shutDownButtonPressed();
    void legalButtonPressed();

private:
    void checkParameters();
    // Reads the machine node's current status: its reports may have come
    // before this screen existed.
    void followNodeStatus();
    void unlockSecureStorage();

    std::unique_ptr<Ui_HomeMode> _ui;
    ParameterConsistencyChecker _consistencyChecker;
    QSharedPointer<ParameterProvider> _parameterProvider;
};
