#pragma once

#include "core/datetimemanager.h"
#include "core/networkstate.h"
#include "widgets/paramspage.h"

#include <QLocale>
#include <QMap>
#include <QSharedPointer>
#include <QTimer>

#include <chrono>
#include <memory>

class LanManager;
class NetworkDriveHandler;
class NetworkDriveModel;
class PanelNetwork;
class PressableLabel;
class QLineEdit;
class QModelIndex;
class ParameterDescriptor;
class QRadioButton;
class QStackedWidget;
class QStringListModel;
class QToolButton;
class ScreenContext;
class SignalLineEdit;
class WifiManager;
class EmptyNotice;
class WirelessNetworkModel;

namespace Ui {
class ParamsProgram;
}

/**
 * The program settings page of the Parameter screen: the operator role and
 * password, the clock, the display units, the factory reset and the system
 * shut-down, the interface language, the database locations and the input
 * defaults of the drawing and profile screens with the active back-gauge
 * finger. Owns the
 * LAN and clock managers of the panel for its whole life; the network drives
 * and the WiFi are the panel network's, which outlives the page and may
 * stand before it (see PanelNetwork). The Explorer,
 * Network, Job Data and Date/Time tabs are built and wired but not offered:
 * the wired LAN and its interface bindings are first touched when the
 * Network tab becomes current.
 *
 * A developer's rights end by themselves after a while, as a change to USER
 * would end them.
 */
class ParamsProgram : public ParamsPage
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DeveloperRightsDuration = std::chrono::minutes(5);
    static constexpr std::chrono::milliseconds ScanStartDelay = std::chrono::milliseconds(300);

    // A page with a panel network of its own.
    explicit ParamsProgram(ScreenContext &context, QWidget *parent = nullptr);
    // A page over the panel network that its screen keeps.
    ParamsProgram(ScreenContext &context, QSharedPointer<PanelNetwork> network, QWidget *parent = nullptr);
    ~ParamsProgram() override;

    // Asks the network-drive handler to mount every configured drive.
    void mountAllNetworkDrives();
    // The flags of the last network-state update; empty before the first.
    Globals::NetworkStateFlags networkStateFlags() const;

    // How long a switch to DEVELOPER lasts; for tests that cannot wait.
    void setDeveloperRightsDuration(std::chrono::milliseconds duration) { _developerRightsDuration = duration; }

    void setLanguageResources();
    // The Input tab's values and ranges in the display unit system.
    void setUnitResources();
    // The back-gauge fingers the machine has, the active one chosen.
    void updateBgFingerList();
    // The text's words joined by single blanks, the first one capitalised.
    QString capitalize(const QString &text) const;
    // Empty for an empty text and for a field's placeholder ("[Address]"):
    // a text that begins with "[" or ends with "]".
    QString networkText(const QString &text) const;
    // The panel's IPv4 addresses, loopback left out.
    QStringList ipAdresses() const;
    // Fills the MAC address labels from the Ethernet interfaces.
    void macAdresses();

public slots:
    // The role controls follow the stored role, without opening the dialog.
    void updateGuiForRole();
    void resetBgFingerList();
    void updateNetworkState();
    void setLanguage(const QLocale::Language &language);
    void metricUnitsystemSelected(bool checked);
    void imperialUnitsystemSelected(bool checked);
    void serviceModeToggled(bool checked);
    void clockToggled(bool checked);
    void pwdChangeButtonPressed();
    void slotCBRoleIndexChanged();
    void applicationResetButtonPressed();
    void systemShutDownClicked();
    void changeCurrentTab(int index);
    void slot_LabelPressed_PinchRotateSnapAngleValue();
    void setPinchRotateSnapAngle();
    void slot_LabelPressed_GridSpacingValue();
    void setGridSpacing();
    void slot_LabelPressed_DefaultPrecutValue();
    void setDefaultPrecut();
    void slot_LabelPressed_DefaultLengthValue();
    void setDefaultLength();
    void slotCBActiveFingerIndexChanged();
    void slot_LabelPressed_PrecutOffsetRoundingValue();
    void setPrecutOffsetRounding();
    void endDevelopmentRights();

private slots:
    void onIpV4AddressValuePressed();
    void onIpV4NetmaskValuePressed();
    void onIpV4GatewayValuePressed();
    void onIpV4MethodToggled(bool checked);
    void onIpV4ConnectBtnReleased();
    void onWiredNetworkSettingsRetrieved(bool automatic, const QString &ipV4Address, const QString &ipV4Netmask,
                                         const QString &ipV4Gateway);
    void onWiredNetworkConnected(const QString &ipV4Address, const QString &ipV4Netmask, const QString &ipV4Gateway);
    void onWiredNetworkStateChanged(int state);
    void buttonConnectionsResetPressed();
    void wirelessCurrentSelectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void buttonWirelessConnectPressed();
    void buttonWirelessResetPressed();

    void slot_LabelPressed_NwdNameValue();
    void slot_LabelPressed_IpValue();
    void slot_LabelPressed_NetworkPathValue();
    void slot_LabelPressed_UsernameValue();
    void slot_LabelPressed_DomainValue();
    void slot_LabelPressed_PasswordValue();
    void onNetworkDriveValuesChanged();
    void buttonNetworkDriveAddPressed();
    void buttonNetworkDriveRemovePressed();
    void onCurrentNetworkDriveChanged(const QModelIndex &current, const QModelIndex &previous);

    void setJobDataExportEnabled(bool enabled);
    void changeJobDataExportPath();
    void showDateTimeDialog();
    void onTimezoneListUpdated(const QStringList &zones);
    void onDateTimeEvaluated(DateTimeManager::DateTime dateTime);
    void changeSystemClockSynchronization(bool synchronized);
    void changeTimezone(const QString &zone);
    void changeTimeFormat(int format);

signals:
    // The operator confirmed the factory reset and the settings were reset.
    void configurationModeRequested();
    void userRoleChanged();
    void digitPadRequested();
    void secureStorageUnlockRequested();
    void networkStateChanged(Globals::NetworkStateFlags state);
    void activeBgFingerChanged();
    void datetimeChanged(DateTimeManager::DateTime dateTime);
    void timeFormatChanged(DateTimeManager::TimeFormat format);

protected:
    QString pageTitle() const override;
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupTabButtonIcons();
    void setupRoles();
    void setupLanguageTab();
    void setupLanguageButtonIcon(QToolButton *button, const QString &name);
    void arrangeNetworkTab();
    void selectUnitSystem(int system, bool checked);
    // The role change that ends developer rights: node, role controls,
    // listeners and the log.
    void announceRole(int role);
    void showVersions();
    void checkStoredLanguage();
    void setupInputTab();
    void setupNetworkTab();
    void setupNetworkDrives();
    void setupJobDataAndDateTimeTabs();
    // The wired connection's stored settings are applied once, when the
    // Network tab is first entered.
    void startWiredNetwork();
    void updateWiredGui(bool ipV4MethodAuto, const QString &ipV4Address, const QString &ipV4Netmask,
                        const QString &ipV4Gateway);
    void enterWiredValue(int value);
    void updateWiredConnectButton();
    // One value of a new network drive, by its index in the drive table.
    void enterDriveValue(int value);
    void showDriveEntryRow();
    void showDriveEntryLabels();
    void showExportDirectory();
    // The Input tab's lengths by their index in its table.
    void showLength(int length);
    void editLength(int length);
    void storeLength(int length);
    void openEdit(QStackedWidget *stack, SignalLineEdit *edit, const QString &text);
    // False, with the text offered again for correction, for input the
    // field cannot take.
    bool takesInput(SignalLineEdit *edit);
    void closeEdit(QStackedWidget *stack, SignalLineEdit *edit);
    // Sends the parameter with its new value to the machine and saves it;
    // false when the store refused it.
    bool changeParameterDescriptor(ParameterDescriptor parameter, double value, double minimum, double maximum);

    std::unique_ptr<Ui::ParamsProgram> _ui;
    QMap<QLocale::Language, QRadioButton *> _languageButtons;
    ScreenContext &_context;
    QSharedPointer<PanelNetwork> _network;
    QSharedPointer<NetworkDriveHandler> _driveHandler;
    QSharedPointer<WifiManager> _wifiManager;
    WirelessNetworkModel *_wirelessModel = nullptr;
    EmptyNotice *_noWirelessNetwork = nullptr;
    QSharedPointer<LanManager> _lanManager;
    QStringListModel *_ipAddressModel = nullptr;
    NetworkDriveModel *_driveModel = nullptr;
    QStringListModel *_timezoneModel = nullptr;
    bool _wiredNetworkStarted = false;
    bool _clockStarted = false;
    QTimer _scanStart;
    QSharedPointer<DateTimeManager> _clockManager;
    std::chrono::milliseconds _developerRightsDuration = DeveloperRightsDuration;
    // The Network tab's arrangement in place: -1 none yet, else whether it
    // is the small panel's.
    int _networkArrangedSmall = -1;
};
