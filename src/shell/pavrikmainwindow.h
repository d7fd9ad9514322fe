#pragma once

#include "profile/dataproviders.h"
#include "screens/screenid.h"

#include <QWidget>

class ConfigurationMode;
class EasyMode;
class GraphicMode;
class HandMode;
class HomeMode;
class NavigationTable;
class ParameterDatabase;
class ParameterMode;
class QFrame;
namespace profile {
class ProfileDatabase;
}
class QStackedWidget;
class ReferencingMode;
class ScreenContext;
class SettingsService;
class ShearMode;
class StartTouchMode;

/**
 * The single top-level window: opens the data stores, bundles them with the
 * settings and the machine into the screen context, holds the nine screens
 * in one stack inside a frame coloured by the controller's remote state, and
 * lists them in the navigation table, which does all switching between them.
 * It relays what one screen changed to the screens that show it, and stores
 * its size and state for the next start.
 */
class PavrikMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PavrikMainWindow(QWidget *parent = nullptr);
    ~PavrikMainWindow() override;

    void resizeWindow();

    // Why the stores refused to open (a database newer than this program);
    // empty when start-up may go on.
    QString startRefusal() const { return _startRefusal; }
    // Tells the operator why the program does not start, logs it and waits
    // for the confirmation; the stores stay as they are. Returns the exit
    // code of a refused start.
    int refuseStart();
    // What is wrong but lets the program start (a damaged store, settings
    // that cannot be kept); logged when found, shown by showStartNotices().
    QStringList startNotices() const { return _startNotices; }
    void showStartNotices();

    const DataProviders &dataProviders() const { return _providers; }
    ScreenContext &screenContext() const { return *_context; }
    NavigationTable &navigation() const { return *_navigation; }
    QStackedWidget *screenStack() const { return _screenStack; }
    HomeMode *homeScreen() const { return _homeMode; }
    ConfigurationMode *configurationScreen() const { return _configurationMode; }
    ParameterMode *parameterScreen() const { return _parameterMode; }

public slots:
    void showHomeMode();
    void showGraphicMode();
    void showEasyMode();
    void showPavrikStartMode();
    void showShearMode();
    void showReferencingMode();
    void showParameterMode();
    void showHandMode();
    void showConfigurationMode();
    void setRemoteControlStatus(int status);
    void checkParameterDatabaseVersion();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addScreens();
    void relayScreenChanges();
    // Resets the stores for a new configuration, after copying what they hold.
    void factoryReset();
    void noteStartProblems(const profile::ProfileDatabase &profiles);

    ParameterDatabase *_parameterDatabase = nullptr;
    DataProviders _providers;
    SettingsService *_settings = nullptr;
    ScreenContext *_context = nullptr;
    NavigationTable *_navigation = nullptr;
    QFrame *_mainFrame = nullptr;
    QStackedWidget *_screenStack = nullptr;
    HomeMode *_homeMode = nullptr;
    ConfigurationMode *_configurationMode = nullptr;
    GraphicMode *_graphicMode = nullptr;
    EasyMode *_easyMode = nullptr;
    StartTouchMode *_startTouchMode = nullptr;
    ReferencingMode *_referencingMode = nullptr;
    ShearMode *_shearMode = nullptr;
    HandMode *_handMode = nullptr;
    ParameterMode *_parameterMode = nullptr;
    QString _startRefusal;
    QStringList _startNotices;
    // Store files this start created; the first reset has nothing of them to keep.
    QStringList _installedThisStart;
};
