#include "shell/pavrikmainwindow.h"

#include "core/logfilelogger.h"
#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/securestorage.h"
#include "core/settingsfolder.h"
#include "core/settingsservice.h"
#include "core/storebackup.h"
#include "core/storefiles.h"
#include "dialogs/confirmationdialog.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "machine/processnodes.h"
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
#include "screens/navigationtable.h"
#include "screens/screen.h"
#include "screens/screencontext.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "tool/tooldatabase.h"
#include "widgets/style.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The files a factory reset replaces: the stores' databases and the secure
// storage.
QStringList storeFiles()
{
    const QDir folder(PavrikSettings().databaseDirectory());
    QStringList files;
    for (const char *name : {"ProfileDb", "MaterialDb", "ToolDb", "ParameterDb"})
        files << folder.filePath(QLatin1String(name));
    files << SecureStorage::secureFilePath();
    return files;
}

} // namespace

PavrikMainWindow::PavrikMainWindow(QWidget *parent)
    : QWidget(parent)
{
    // The stores below ask the operator and reach the machine only through
    // these seams.
    ConfirmationDialog::installAsOperatorQuestion();
    machine::installParameterSink();

    // A factory reset killed while it copied the stores left its copy
    // unfinished; the stores themselves settle what a cut-short run left
    // beside their files when they open.
    StoreBackup::removeUnfinished(PavrikSettings().databaseDirectory());
    // The parameter file is written once, by the first-run configuration: a
    // write of it killed in its middle would leave its temporary for good.
    utils::PlainFile::removeLeftovers(PavrikSettings().parameterXmlFileInfo().absolutePath());
    // What the stores hold from earlier runs; the files they install now
    // hold nothing of the operator's.
    for (const QString &file : storeFiles()) {
        if (QFileInfo(file).size() == 0)
            _installedThisStart << file;
    }

    _parameterDatabase = new ParameterDatabase(nullptr);
    auto *materials = new MaterialDatabase(nullptr);
    auto *profiles = new profile::ProfileDatabase(nullptr);
    auto *tools = new tool::ToolDatabase();
    // The secure store writes its keys through the settings service, which
    // is made first for that.
    _settings = new SettingsService(this);
    auto *secureStorage = new SecureStorage(*_settings, nullptr);
    _providers = DataProviders(materials, profiles, tools, _parameterDatabase, secureStorage);
    // A store newer than this program refuses to serve; the program must not
    // run on it (and nothing may reset it).
    if (_parameterDatabase->newerThanSupported())
        _startRefusal = tr("The parameter database is newer than this program supports.");
    else if (materials->refused())
        _startRefusal = tr("The material database is newer than this program supports.");
    else if (profiles->schemaState() == profile::ProfileDatabase::SchemaState::Refused)
        _startRefusal = tr("The profile database cannot be used by this program version.");
    noteStartProblems(*profiles);

    _context = new ScreenContext(_providers, *_settings, *machine::control(), *machine::jobNode(), this);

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

    // Set before the screens, so that each widget meets the whole sheet
    // when it is made; set afterwards, it would polish every widget of every
    // screen once more.
    setObjectName(QStringLiteral("PavrikMainWindow"));
    setStyleSheet(Style::CSS_APPLICATION);
    addScreens();
    // The screens write through the settings to their end (the WiFi manager
    // and the drive handler save theirs), so the context and the settings
    // stand last among the children, deleted after every screen; the
    // settings last of all, since the context's secure store saves through
    // them when it goes.
    for (QObject *last : {static_cast<QObject *>(_context), static_cast<QObject *>(_settings)}) {
        last->setParent(nullptr);
        last->setParent(this);
    }

    // Chosen before any relay exists, so a first run's reset reaches no
    // screen through a signal. A refused store is never reset.
    if (_settings->values().configDone() || !_startRefusal.isEmpty())
        showHomeMode();
    else
        showConfigurationMode();

    relayScreenChanges();
    if (_startRefusal.isEmpty())
        checkParameterDatabaseVersion();
    _homeMode->updateNetworkState(_parameterMode->networkStateFlags());
}

PavrikMainWindow::~PavrikMainWindow()
{
    // The current screen gives back its control mode before the program
    // ends.
    if (Screen *current = _navigation->currentScreen())
        current->deactivate();
    _providers.clear();
}

// The screens in their page order, each with the screens whose opened
// profiles it is offered: a profile opened on the graphic or easy screen
// reaches the graphic, easy and shear screens, one opened on the start-touch
// screen the start-touch and shear screens, one opened on the shear screen
// the shear and graphic screens and, by the control type of this start, the
// start-touch screen (control type 2) or the easy screen.
void PavrikMainWindow::addScreens()
{
    const bool startTouchMachine = _settings->values().controlType() == 2;
    _navigation = new NavigationTable(_screenStack, this);

    _homeMode = new HomeMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Home, _homeMode, {}, [this]() {
                             _homeMode->updateNetworkState(_parameterMode->networkStateFlags());
                         }});
    _configurationMode = new ConfigurationMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Configuration, _configurationMode, {}, [this]() { factoryReset(); }});
    _graphicMode = new GraphicMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Graphic, _graphicMode, {ScreenId::Graphic, ScreenId::Easy, ScreenId::Shear}, {}});
    _easyMode = new EasyMode(*_context, _screenStack);
    QVector<ScreenId> toEasy{ScreenId::Graphic, ScreenId::Easy};
    if (!startTouchMachine)
        toEasy << ScreenId::Shear;
    _navigation->addRow({ScreenId::Easy, _easyMode, toEasy, {}});
    _startTouchMode = new StartTouchMode(*_context, _screenStack);
    QVector<ScreenId> toStartTouch{ScreenId::StartTouch};
    if (startTouchMachine)
        toStartTouch << ScreenId::Shear;
    _navigation->addRow({ScreenId::StartTouch, _startTouchMode, toStartTouch, {}});
    _referencingMode = new ReferencingMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Referencing, _referencingMode, {}, {}});
    _shearMode = new ShearMode(*_context, _screenStack);
    _navigation->addRow(
        {ScreenId::Shear, _shearMode, {ScreenId::Graphic, ScreenId::Easy, ScreenId::StartTouch, ScreenId::Shear}, {}});
    _handMode = new HandMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Hand, _handMode, {}, {}});
    _parameterMode = new ParameterMode(*_context, _screenStack);
    _navigation->addRow({ScreenId::Parameter, _parameterMode, {}, {}});
}

// What one screen or store changed, for the screens that show it; switching
// between screens is the navigation table's.
void PavrikMainWindow::relayScreenChanges()
{
    connect(_parameterDatabase, &ParameterDatabase::parameterInitializationRequested, _configurationMode,
            &ConfigurationMode::reinitiliazeParameter);
    connect(_configurationMode, &ConfigurationMode::parameterInitialized, _parameterDatabase,
            &ParameterDatabase::finalizeUpdateSchemaVersion);
    connect(_parameterDatabase, &ParameterDatabase::schemaVersionUpdateFinished, this, [this]() {
        if (const auto provider = _providers.parameterProvider())
            provider->repopulate();
    });
    // The first run's Home comes at the size its configuration chose.
    connect(_configurationMode, &ConfigurationMode::homeModeRequested, this, &PavrikMainWindow::resizeWindow);

    const QList<ProfileBase *> profileScreens = {_graphicMode, _easyMode, _startTouchMode, _shearMode};
    for (ProfileBase *screen : profileScreens) {
        connect(_configurationMode, &ConfigurationMode::controlTypeChanged, screen, &ProfileBase::controlTypeChanged);
        // The stores are reset for a new configuration; no screen keeps a
        // profile of the old ones.
        connect(_parameterMode, &ParameterMode::configurationModeRequested, screen, &ProfileBase::clearCurrentProfile);
    }
    connect(_configurationMode, &ConfigurationMode::controlTypeChanged, _homeMode, &HomeMode::controlTypeChanged);
    connect(_configurationMode, &ConfigurationMode::machineTypeChanged, _parameterMode,
            &ParameterMode::machineTypeChanged);
    connect(_configurationMode, &ConfigurationMode::parameterInitialized, _parameterMode,
            &ParameterMode::parameterInitialized);
    connect(_homeMode, &HomeMode::parameterUpdated, _parameterMode, &ParameterMode::parameterInitialized);
    connect(_parameterMode, &ParameterMode::machinePartsChanged, _graphicMode, &GraphicMode::machinePartsChanged);
    connect(_parameterMode, &ParameterMode::assetsImported, _graphicMode, &GraphicMode::machinePartsChanged);
    connect(_parameterMode, &ParameterMode::networkStateChanged, _homeMode, &HomeMode::updateNetworkState);
    connect(_parameterMode, &ParameterMode::databaseImported, this, &PavrikMainWindow::checkParameterDatabaseVersion);
    connect(_homeMode, &HomeMode::networkDrivesMountingRequested, _parameterMode,
            &ParameterMode::mountAllNetworkDrives);
    connect(&_context->machineNode(), &machine::MachineNodeBase::remoteChanged, this,
            &PavrikMainWindow::setRemoteControlStatus);
}

void PavrikMainWindow::resizeWindow()
{
    resize(_settings->values().fullScreenSize());
}

void PavrikMainWindow::showHomeMode()
{
    _navigation->show(ScreenId::Home);
}

void PavrikMainWindow::showGraphicMode()
{
    _navigation->show(ScreenId::Graphic);
}

void PavrikMainWindow::showEasyMode()
{
    _navigation->show(ScreenId::Easy);
}

void PavrikMainWindow::showPavrikStartMode()
{
    _navigation->show(ScreenId::StartTouch);
}

void PavrikMainWindow::showShearMode()
{
    _navigation->show(ScreenId::Shear);
}

void PavrikMainWindow::showReferencingMode()
{
    _navigation->show(ScreenId::Referencing);
}

void PavrikMainWindow::showParameterMode()
{
    _navigation->show(ScreenId::Parameter);
}

void PavrikMainWindow::showHandMode()
{
    _navigation->show(ScreenId::Hand);
}

void PavrikMainWindow::showConfigurationMode()
{
    _navigation->show(ScreenId::Configuration);
}

// Never destroys without a copy: what the stores hold is copied beside them
// first, and a reset whose copy failed does not happen.
void PavrikMainWindow::factoryReset()
{
    QStringList files = storeFiles();
    for (const QString &file : qAsConst(_installedThisStart))
        files.removeAll(file);
    _installedThisStart.clear();
    QString folder;
    QString failure;
    if (!StoreBackup::keep(PavrikSettings().databaseDirectory(), files, &folder, &failure)) {
        logging::LogfileLogger::log(QStringLiteral("The stores could not be copied to %1; they were not reset.")
                                        .arg(QDir::toNativeSeparators(failure)),
                                    logging::LogLevel::ERROR, true);
        _configurationMode->setResetNotice(
            tr("The stored data could not be copied to %1, so it was not reset.").arg(QDir::toNativeSeparators(failure)),
            true);
        return;
    }
    if (!folder.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("Factory reset: the stores were copied to %1 first.")
                                        .arg(QDir::toNativeSeparators(folder)),
                                    logging::LogLevel::INFO, true);
        _configurationMode->setResetNotice(
            tr("A copy of the previous data was kept in %1.").arg(QDir::toNativeSeparators(folder)), false);
    } else {
        _configurationMode->setResetNotice(QString(), false);
    }
    qCDebug(pavrik) << "Resetting db";
    _providers.factoryReset();
}

void PavrikMainWindow::setRemoteControlStatus(int status)
{
    const QColor colour = status > 0 ? Style::GREEN : Style::BLUE;
    _mainFrame->setStyleSheet(QStringLiteral("QFrame#FR_MainWindow { border: 3px solid %1;}").arg(colour.name()));
}

void PavrikMainWindow::noteStartProblems(const profile::ProfileDatabase &profiles)
{
    const PavrikSettings settings;
    if (!SettingsFolder::prepare(settings.fileName())) {
        const QString folder = QDir::toNativeSeparators(QFileInfo(settings.fileName()).absolutePath());
        logging::LogfileLogger::log(QStringLiteral("The settings folder %1 cannot be written.").arg(folder),
                                    logging::LogLevel::ERROR, true);
        _startNotices << tr("The settings cannot be saved in %1. Every start begins with the first-run configuration "
                            "until the folder can be written.")
                             .arg(folder);
    }
    // An import cut short had set the data in use aside and reset the store;
    // this start could not move them back. They wait, and no import
    // replaces them, until service has looked.
    static const struct
    {
        const char *store;
        const char *notice;
    } waiting[] = {
        {"ProfileDb", QT_TR_NOOP("The profiles in use before an interrupted import could not be put back; they are "
                                 "kept in %1. Please call service.")},
        {"MaterialDb", QT_TR_NOOP("The materials in use before an interrupted import could not be put back; they "
                                  "are kept in %1. Please call service.")},
        {"ToolDb", QT_TR_NOOP("The tools in use before an interrupted import could not be put back; they are kept "
                              "in %1. Please call service.")},
    };
    const QDir databases(settings.databaseDirectory());
    for (const auto &store : waiting) {
        const QString live = databases.filePath(QLatin1String(store.store));
        if (storefiles::previousWaits(live))
            _startNotices << tr(store.notice).arg(QDir::toNativeSeparators(storefiles::previousPath(live)));
    }
    if (profiles.schemaState() == profile::ProfileDatabase::SchemaState::Damaged) {
        const QString file = QDir::toNativeSeparators(profiles.fileName());
        logging::LogfileLogger::log(QStringLiteral("The profile database %1 is damaged (%2); it is left as it is.")
                                        .arg(file, profiles.schemaMessage()),
                                    logging::LogLevel::ERROR, true);
        _startNotices << tr("The profile database %1 is damaged and cannot be read. It was left as it is; profiles "
                            "can neither be opened nor saved.")
                             .arg(file);
    }
}

void PavrikMainWindow::showStartNotices()
{
    for (const QString &notice : qAsConst(_startNotices))
        ConfirmationDialog::message(notice);
}

int PavrikMainWindow::refuseStart()
{
    logging::LogfileLogger::log(_startRefusal + QStringLiteral(" Application will close ..."), logging::LogLevel::ERROR,
                                true);
    // The refusing store asked the application to quit as soon as an event
    // loop runs; the first one is the message's, which would close before
    // the operator read it. The program ends when this returns instead.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    ConfirmationDialog::message(_startRefusal);
    return 3;
}

void PavrikMainWindow::checkParameterDatabaseVersion()
{
    _parameterDatabase->checkDatabaseVersion();
}

void PavrikMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Most starts come up at the size the last one stored: writing it again
    // would rewrite and sync the settings file for nothing.
    if (_settings->values().lastMainWindowSize() != event->size())
        _settings->set(&PavrikSettings::setLastMainWindowSize, event->size());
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
    _settings->set(&PavrikSettings::setLastMainWindowState, state);
}
