#pragma once

#include "core/networkstate.h"
#include "modes/parameterpagetable.h"
#include "screens/screen.h"

#include <QHash>
#include <QSharedPointer>

class DiagnosticMessages;
class PanelNetwork;
class ParamsDiagnostics;
class ParamsDisplayBase;
class ParamsExport;
class ParamsGeneral;
class ParamsMachine;
class ParamsProgram;
class ParamsStatistics;
class ParamsTools;
class ParamsUpgradekits;
class PavrikToolButton;
class Status;
namespace navigation {
class ParameterSideMenu;
}

/**
 * The container of the settings and service pages, one row of its page
 * table each. Its side menu chooses the page; it passes on what one page
 * changes to the pages that show it, tells the rest of the program what
 * those pages changed (machine parts and type, parameters, network state,
 * imported data) and keeps the Machine and Upgrade buttons in step with the
 * machine.
 *
 * The page last chosen stays chosen while the screen is left. The screen's
 * widgets are made at its first show, and each page when it is first
 * chosen. What must work before that stands from the start: the panel
 * network (drives and WiFi, with the state Home shows), the record of the
 * drives' messages for the Diagnostics page, the record of what the status
 * header shows, and the side menu's button states.
 */
class ParameterMode : public Screen
{
    Q_OBJECT

public:
    // The pages by their state number; 4 and 8 have none.
    enum Page : int {
        Program = 0,
        General = 1,
        Machine = 2,
        Tools = 3,
        Export = 5,
        Diagnostics = 6,
        Statistics = 7,
        Upgradekits = 9,
    };

    explicit ParameterMode(ScreenContext &context, QWidget *parent = nullptr);
    ~ParameterMode() override;

    QString title() const override;
    // The network state of the panel's drives and WiFi, as the program
    // settings page shows and edits them.
    Globals::NetworkStateFlags networkStateFlags() const;
    // The last state asked for, also one without a page.
    int currentState() const { return _state; }
    // The page on view.
    QWidget *currentPage();
    // The page of the state, made if it was not yet; none for a state
    // without a page.
    QWidget *page(int state);

signals:
    void homeModeRequested();
    void referencingModeRequested();
    // Passed on only in a role that may reset the application.
    void configurationModeRequested();
    void machinePartsChanged();
    void machineTypeChanged();
    void parameterInitialized();
    void networkStateChanged(Globals::NetworkStateFlags flags);
    // Imported application data are in place and the stores reopened.
    void databaseImported();
    void assetsImported();

public slots:
    // Shows the page of the state; a state without a page keeps the page on
    // view.
    void changeState(int state);
    void slotStatusChanged(int status);
    void slotParameterChanged(int id, double value);
    // Mounts every configured network drive.
    void mountAllNetworkDrives();

protected:
    void createContent() override;
    void retranslate() override;

private:
    void addPageRows();
    void setupUi();
    void connectSideMenu();
    void connectMachine();
    // The buttons shown by a parameter, as the store holds it at start-up.
    void enableUpgradekits();
    // The button of the row as its rule decides; kept for the side menu
    // until it is made.
    void setButton(const ParameterPageTable::Row &row, bool on);
    void passOnConfigurationRequest();
    void connectProgramPage();
    void connectToolsPage();
    void connectExportPage();
    // The tables made so far reload, General first.
    void reloadTables();
    void refillTools();
    // A parameter table, with its digit-pad request.
    ParamsDisplayBase *withDigitPad(ParamsDisplayBase *table);

    Status *_status = nullptr;
    PavrikToolButton *_homeButton = nullptr;
    navigation::ParameterSideMenu *_sideMenu = nullptr;
    ParameterPageTable _pages;
    ParamsProgram *_program = nullptr;
    ParamsGeneral *_general = nullptr;
    ParamsMachine *_machine = nullptr;
    ParamsDiagnostics *_diagnostics = nullptr;
    ParamsTools *_tools = nullptr;
    ParamsExport *_export = nullptr;
    ParamsStatistics *_statistics = nullptr;
    ParamsUpgradekits *_upgradekits = nullptr;
    int _state = Program;

    // Shared with the pages that show them, which may outlive the screen's
    // own members while its children go.
    QSharedPointer<PanelNetwork> _network;
    QSharedPointer<DiagnosticMessages> _diagnosticMessages;
    // The side menu's buttons as their rules set them, by the rows' states:
    // none for the Machine button until the machine's first status report.
    QHash<int, bool> _buttonStates;
    // A machine type came before the Tools page: made then, it fills its
    // lists whether the configuration is done or not.
    bool _toolsToFill = false;
};
