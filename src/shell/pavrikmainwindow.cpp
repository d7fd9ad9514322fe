#include "shell/pavrikmainwindow.h"

#include "core/logfilelogger.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "material/materialdatabase.h"
#include "modes/easymode.h"
#include "modes/graphicmode.h"
#include "modes/handmode.h"
#include "modes/parametermode.h"
#include "modes/shearmode.h"
#include "modes/starttouchmode.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "profile/profiledatabase.h"
#include "referencing/referencingmode.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "tool/tooldatabase.h"
#include "widgets/style.h"

#include <QFrame>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

PavrikMainWindow::PavrikMainWindow(QWidget *parent)
    : QWidget(parent)
{
    // The stores below ask the operator and reach the machine only through
    // these seams.
    ConfirmationDialog::installAsOperatorQuestion();
    machine::installParameterSink();

    _parameterDatabase = new ParameterDatabase(nullptr);
    auto *materials = new MaterialDatabase(nullptr);
    auto *profiles = new profile::ProfileDatabase(nullptr);
    auto *tools = new tool::ToolDatabase();
    auto *secureStorage = new SecureStorage(nullptr);
    _providers = DataProviders(materials, profiles, tools, _parameterDatabase, secureStorage);
    // A store newer than this program refuses to serve; the program must not
    // run on it (and nothing may reset it).
    if (_parameterDatabase->newerThanSupported())
        _startRefusal = tr("The parameter database is newer than this program supports.");
    else if (materials->refused())
        _startRefusal = tr("The material database is newer than this program supports.");
    else if (profiles->schemaState() == profile::ProfileDatabase::SchemaState::Refused)
        _startRefusal = tr("The profile database cannot be used by this program version.");

    // The frame and the stack stand before the screens, and each screen is
    // made inside the stack: a screen moved in later, or a style sheet set on
    // an ancestor afterwards, would polish every widget of every screen once
    // more.
    _mainFrame = new QFrame(this);
    _mainFrame->setObjectName(QStringLiteral("FR_MainWindow"));
    setRemoteControlStatus(0);
    _screenStack = new QStackedWidget(_mainFrame);
    auto *frameLayout = new QVBoxLayout(_mainFrame);
    frameLayout->setContentsMargins(8, 8, 8, 8);
    frameLayout->addWidget(_screenStack);
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setSpacing(0);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(_mainFrame);

    _homeMode = new HomeMode(_providers, _screenStack);
    _configurationMode = new ConfigurationMode(_providers, _screenStack);
    _graphicMode = new GraphicMode(_providers, _screenStack);
    _easyMode = new EasyMode(_providers, _screenStack);
    _startTouchMode = new StartTouchMode(_providers, _screenStack);
    _referencingMode = new ReferencingMode(_providers, _screenStack);
    _shearMode = new ShearMode(_providers, _screenStack);
    _handMode = new HandMode(_providers, _screenStack);
    _parameterMode = new ParameterMode(_providers, _screenStack);
    for (QWidget *screen : {static_cast<QWidget *>(_homeMode), static_cast<QWidget *>(_configurationMode),
                            static_cast<QWidget *>(_graphicMode), static_cast<QWidget *>(_easyMode),
                            static_cast<QWidget *>(_startTouchMode), static_cast<QWidget *>(_referencingMode),
                            static_cast<QWidget *>(_shearMode), static_cast<QWidget *>(_handMode),
                            static_cast<QWidget *>(_parameterMode)})
        _screenStack->addWidget(screen);

    // Set once the screens stand, so it is matched against all of them in
    // one pass.
    setObjectName(QStringLiteral("PavrikMainWindow"));
    setStyleSheet(Style::CSS_APPLICATION);

    // Chosen before any connection exists, so a first run's reset reaches no
    // screen through a signal. A refused store is never reset.
    if (PavrikSettings().configDone() || !_startRefusal.isEmpty())
        showHomeMode();
    else
        showConfigurationMode();

    connectScreens();
    if (_startRefusal.isEmpty())
        checkParameterDatabaseVersion();
    _homeMode->updateNetworkState(_parameterMode->networkStateFlags());
}

PavrikMainWindow::~PavrikMainWindow()
{
    _providers.clear();
}

void PavrikMainWindow::connectScreens()
{
    machine::MachineNodeBase *node = machine::control();

    connect(_parameterDatabase, &ParameterDatabase::parameterInitializationRequested, _configurationMode,
            &ConfigurationMode::reinitiliazeParameter);
    connect(_configurationMode, &ConfigurationMode::parameterInitialized, _parameterDatabase,
            &ParameterDatabase::finalizeUpdateSchemaVersion);
    connect(_parameterDatabase, &ParameterDatabase::schemaVersionUpdateFinished, this, [this]() {
        if (const auto provider = _providers.parameterProvider())
            provider->repopulate();
    });
    connect(_homeMode, &HomeMode::graphicModeRequested, this, &PavrikMainWindow::showGraphicMode);
    connect(_homeMode, &HomeMode::easyModeRequested, this, &PavrikMainWindow::showEasyMode);
    connect(_homeMode, &HomeMode::pavrikStartModeRequested, this, &PavrikMainWindow::showPavrikStartMode);
    connect(_homeMode, &HomeMode::shearModeRequested, this, &PavrikMainWindow::showShearMode);
    connect(_homeMode, &HomeMode::referencingModeRequested, this, &PavrikMainWindow::showReferencingMode);
    connect(_homeMode, &HomeMode::parameterModeRequested, this, &PavrikMainWindow::showParameterMode);
    connect(_homeMode, &HomeMode::handModeRequested, this, &PavrikMainWindow::showHandMode);
    connect(_configurationMode, &ConfigurationMode::homeModeRequested, this, &PavrikMainWindow::resizeWindow);
    connect(_configurationMode, &ConfigurationMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    for (ProfileBase *screen : {static_cast<ProfileBase *>(_graphicMode), static_cast<ProfileBase *>(_easyMode),
                                static_cast<ProfileBase *>(_startTouchMode), static_cast<ProfileBase *>(_shearMode)})
        connect(_configurationMode, &ConfigurationMode::controlTypeChanged, screen, &ProfileBase::controlTypeChanged);
    connect(_configurationMode, &ConfigurationMode::controlTypeChanged, _homeMode, &HomeMode::controlTypeChanged);
    connect(_configurationMode, &ConfigurationMode::machineTypeChanged, _parameterMode,
            &ParameterMode::machineTypeChanged);
    connect(_configurationMode, &ConfigurationMode::parameterInitialized, _parameterMode,
            &ParameterMode::parameterInitialized);
    connect(_homeMode, &HomeMode::parameterUpdated, _parameterMode, &ParameterMode::parameterInitialized);

    connect(_graphicMode, &GraphicMode::graphicModeRequested, this, &PavrikMainWindow::showGraphicMode);
    connect(_graphicMode, &GraphicMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_graphicMode, &GraphicMode::openProfileRequested, _graphicMode, &GraphicMode::openProfile);
    connect(_graphicMode, &GraphicMode::openProfileRequested, _easyMode, &EasyMode::openProfile);
    connect(_graphicMode, &GraphicMode::openProfileRequested, _shearMode, &ShearMode::openProfile);
    connect(_easyMode, &EasyMode::easyModeRequested, this, &PavrikMainWindow::showEasyMode);
    connect(_easyMode, &EasyMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_easyMode, &EasyMode::openProfileRequested, _easyMode, &EasyMode::openProfile);
    connect(_easyMode, &EasyMode::openProfileRequested, _graphicMode, &GraphicMode::openProfile);
    connect(_easyMode, &EasyMode::openProfileRequested, _shearMode, &ShearMode::openProfile);
    connect(_startTouchMode, &StartTouchMode::pavrikStartModeRequested, this, &PavrikMainWindow::showPavrikStartMode);
    connect(_startTouchMode, &StartTouchMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_startTouchMode, &StartTouchMode::openProfileRequested, _startTouchMode, &StartTouchMode::openProfile);
    connect(_startTouchMode, &StartTouchMode::openProfileRequested, _shearMode, &ShearMode::openProfile);
    connect(_shearMode, &ShearMode::shearModeRequested, this, &PavrikMainWindow::showShearMode);
    connect(_shearMode, &ShearMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_shearMode, &ShearMode::openProfileRequested, _shearMode, &ShearMode::openProfile);
    // The routing follows the control type of this start.
    if (PavrikSettings().controlType() == 2)
        connect(_shearMode, &ShearMode::openProfileRequested, _startTouchMode, &StartTouchMode::openProfile);
    else
        connect(_shearMode, &ShearMode::openProfileRequested, _easyMode, &EasyMode::openProfile);
    connect(_shearMode, &ShearMode::openProfileRequested, _graphicMode, &GraphicMode::openProfile);
    connect(_referencingMode, &ReferencingMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_parameterMode, &ParameterMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(_parameterMode, &ParameterMode::machinePartsChanged, _graphicMode, &GraphicMode::machinePartsChanged);
    connect(_parameterMode, &ParameterMode::referencingModeRequested, this, &PavrikMainWindow::showReferencingMode);
    connect(_parameterMode, &ParameterMode::configurationModeRequested, this,
            &PavrikMainWindow::showConfigurationMode);
    for (ProfileBase *screen : {static_cast<ProfileBase *>(_graphicMode), static_cast<ProfileBase *>(_easyMode),
                                static_cast<ProfileBase *>(_startTouchMode), static_cast<ProfileBase *>(_shearMode)})
        connect(_parameterMode, &ParameterMode::configurationModeRequested, screen,
                &ProfileBase::clearCurrentProfile);
    connect(_parameterMode, &ParameterMode::networkStateChanged, _homeMode, &HomeMode::updateNetworkState);
    connect(_parameterMode, &ParameterMode::databaseImported, this,
            &PavrikMainWindow::checkParameterDatabaseVersion);
    connect(_parameterMode, &ParameterMode::assetsImported, _graphicMode, &GraphicMode::machinePartsChanged);
    connect(_handMode, &HandMode::homeModeRequested, this, &PavrikMainWindow::showHomeMode);
    connect(node, &machine::MachineNodeBase::backgaugeDistanceChanged, _handMode,
            [this](double left, double) { _handMode->updateBackgaugeDistance(left); });
    connect(node, &machine::MachineNodeBase::bendingAngleChanged, _handMode, &HandMode::updateBendingAngle);
    connect(node, &machine::MachineNodeBase::upperBeamClearanceChanged, _handMode,
            &HandMode::updateUpperBeamClearance);
    connect(node, &machine::MachineNodeBase::backgaugeDistanceChanged, _referencingMode,
            [this](double left, double) { _referencingMode->updateBackgaugeDistance(left); });
    connect(node, &machine::MachineNodeBase::bendingAngleChanged, _referencingMode,
            &ReferencingMode::updateBendingAngle);
    connect(node, &machine::MachineNodeBase::upperBeamClearanceChanged, _referencingMode,
            &ReferencingMode::updateUpperBeamClearance);
    connect(node, &machine::MachineNodeBase::remoteChanged, this, &PavrikMainWindow::setRemoteControlStatus);
    connect(_homeMode, &HomeMode::networkDrivesMountingRequested, _parameterMode,
            &ParameterMode::mountAllNetworkDrives);
}

void PavrikMainWindow::resizeWindow()
{
    resize(PavrikSettings().fullScreenSize());
}

void PavrikMainWindow::showHomeMode()
{
    _homeMode->updateNetworkState(_parameterMode->networkStateFlags());
    _screenStack->setCurrentWidget(_homeMode);
}

void PavrikMainWindow::showGraphicMode()
{
    _screenStack->setCurrentWidget(_graphicMode);
}

void PavrikMainWindow::showEasyMode()
{
    _screenStack->setCurrentWidget(_easyMode);
}

void PavrikMainWindow::showPavrikStartMode()
{
    _screenStack->setCurrentWidget(_startTouchMode);
}

void PavrikMainWindow::showShearMode()
{
    _screenStack->setCurrentWidget(_shearMode);
}

void PavrikMainWindow::showReferencingMode()
{
    _screenStack->setCurrentWidget(_referencingMode);
}

void PavrikMainWindow::showParameterMode()
{
    _screenStack->setCurrentWidget(_parameterMode);
}

void PavrikMainWindow::showHandMode()
{
    _screenStack->setCurrentWidget(_handMode);
}

void PavrikMainWindow::showConfigurationMode()
{
    qCDebug(pavrik) << "Resetting db";
    _providers.factoryReset();
    _screenStack->setCurrentWidget(_configurationMode);
}

void PavrikMainWindow::setRemoteControlStatus(int status)
{
    const QColor colour = status > 0 ? Style::GREEN : Style::BLUE;
    _mainFrame->setStyleSheet(QStringLiteral("QFrame#FR_MainWindow { border: 3px solid %1;}").arg(colour.name()));
}

void PavrikMainWindow::checkParameterDatabaseVersion()
{
    _parameterDatabase->checkDatabaseVersion();
}

void PavrikMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PavrikSettings().setLastMainWindowSize(event->size());
}

void PavrikMainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(1000, this, [this]() {
        const QSharedPointer<SecureStorage> storage = _providers.secureStorage();
        if (storage && storage->hasValues())
            (void)storage->unlock();
    });
    _homeMode->updateNetworkState(_parameterMode->networkStateFlags());
}

void PavrikMainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    int state = -1;
    if (windowState() & Qt::WindowMaximized)
        state = 2;
    else if (windowState() & Qt::WindowFullScreen)
        state = 4;
    PavrikSettings().setLastMainWindowState(state);
}
