#pragma once

#include "core/networkstate.h"
#include "screens/screen.h"

class ParamsDiagnostics;
class ParamsExport;
class ParamsGeneral;
class ParamsMachine;
class ParamsProgram;
class ParamsStatistics;
class ParamsTools;
class ParamsUpgradekits;
class PavrikToolButton;
class QBoxLayout;
class Status;
namespace navigation {
class ParameterSideMenu;
}

/**
 * The container of the settings and service pages. Its side menu chooses
 * the page; it passes on what one page changes to the pages that show it,
 * tells the rest of the program what those pages changed (machine parts and
 * type, parameters, network state, imported data) and keeps the Machine and
 * Upgrade buttons in step with the machine.
 *
 * The page last chosen stays chosen while the screen is left. The pages
 * that gather nothing while hidden (Export, Statistics, Upgrade kits) are
 * made when first chosen.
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
    // The network state of the program settings page; none while that page
    // is missing.
    Globals::NetworkStateFlags networkStateFlags() const;
    // The last state asked for, also one without a page.
    int currentState() const { return _state; }
    // The page on view.
    QWidget *currentPage() const;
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
    // Mounts every configured network drive; there is nothing to mount while
    // the program settings page is missing.
    void mountAllNetworkDrives();

protected:
    void retranslate() override;

private:
    void setupUi();
    void connectPages();
    void enableUpgradekits();
    void passOnConfigurationRequest();
    void connectExportPage();
    // The pages made so far, in their layout order.
    QList<QWidget *> pages() const;

    Status *_status = nullptr;
    PavrikToolButton *_homeButton = nullptr;
    navigation::ParameterSideMenu *_sideMenu = nullptr;
    QBoxLayout *_pageLayout = nullptr;
    ParamsProgram *_program = nullptr;
    ParamsGeneral *_general = nullptr;
    ParamsMachine *_machine = nullptr;
    ParamsDiagnostics *_diagnostics = nullptr;
    ParamsTools *_tools = nullptr;
    ParamsExport *_export = nullptr;
    ParamsStatistics *_statistics = nullptr;
    ParamsUpgradekits *_upgradekits = nullptr;
    int _state = Program;
};
