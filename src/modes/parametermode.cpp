#include "modes/parametermode.h"

#include "appdata/paramsexport.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "navigation/parametersidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "service/diagnosticmessages.h"
#include "service/paramsdiagnostics.h"
#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"
#include "service/paramsstatistics.h"
#include "service/paramstools.h"
#include "service/paramsupgradekits.h"
#include "settings/panelnetwork.h"
#include "settings/paramsprogram.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int c_machineTypeParameter = 904;
constexpr int c_upgradeKitParameter = 931;

} // namespace

ParameterMode::ParameterMode(ScreenContext &context, QWidget *parent)
    : Screen(ScreenId::Parameter, context, parent)
    , _network(QSharedPointer<PanelNetwork>::create(context.settings(), context.providers().secureStorage()))
    , _diagnosticMessages(QSharedPointer<DiagnosticMessages>::create(context.machineNode()))
{
    setObjectName(QStringLiteral("ParameterMode"));
    keepStatusReports();
    connect(_network.data(), &PanelNetwork::networkStateChanged, this, &ParameterMode::networkStateChanged);
    // Home reads the state when the window is built: a drive set up or a
    // known WiFi network shows there from the start, not only after a first
    // mount or connection, which an unmounted drive may never see.
    _network->updateNetworkState();
    addPageRows();
    connectMachine();
    requestsScreen(&ParameterMode::homeModeRequested, ScreenId::Home);
    requestsScreen(&ParameterMode::referencingModeRequested, ScreenId::Referencing);
    requestsScreen(&ParameterMode::configurationModeRequested, ScreenId::Configuration);
    retranslate();
    enableUpgradekits();
}

ParameterMode::~ParameterMode() = default;

QString ParameterMode::title() const
{
    return tr("Parameter");
}

// In the order the pages stand in the page area; the side menu orders its
// buttons itself.
void ParameterMode::addPageRows()
{
    using Menu = navigation::ParameterSideMenu;
    using Rule = ParameterPageTable::ButtonRule;
    _pages.addRow({Program, &Menu::Param_Program_Request, [this]() -> QWidget * {
                       _program = new ParamsProgram(context(), _network, this);
                       connectProgramPage();
                       return _program;
                   }});
    _pages.addRow({General, &Menu::Param_General_Request, [this]() -> QWidget * {
                       return withDigitPad(_general = new ParamsGeneral(context(), this));
                   }});
    _pages.addRow({Machine, &Menu::Param_Machine_Request,
                   [this]() -> QWidget * {
                       return withDigitPad(_machine = new ParamsMachine(context(), this));
                   },
                   Rule::MachineReachable, 0, &Menu::enableButtonParamMachine});
    _pages.addRow({Diagnostics, &Menu::Param_Diagnostics_Request, [this]() -> QWidget * {
                       return _diagnostics = new ParamsDiagnostics(context(), _diagnosticMessages, this);
                   }});
    _pages.addRow({Tools, &Menu::Param_Tools_Request, [this]() -> QWidget * {
                       _tools = new ParamsTools(context(), this);
                       if (_toolsToFill && !context().settings().values().configDone())
                           _tools->setTools();
                       connectToolsPage();
                       return _tools;
                   }});
    _pages.addRow({Export, &Menu::Param_Export_Request, [this]() -> QWidget * {
                       _export = new ParamsExport(context().providers(), context().machineNode(), context(), this);
                       connectExportPage();
                       return _export;
                   }});
    _pages.addRow({Statistics, &Menu::Param_Statistics_Request, [this]() -> QWidget * {
                       return _statistics = new ParamsStatistics(context(), this);
                   }});
    _pages.addRow({Upgradekits, &Menu::Param_Upgradekits_Request,
                   [this]() -> QWidget * {
                       return _upgradekits = new ParamsUpgradekits(context(), this);
                   },
                   Rule::ParameterSet, c_upgradeKitParameter, &Menu::enableButtonParamUpgradekits});
}

// The sheet stands before the first child, so that no child is polished
// twice.
void ParameterMode::createContent()
{
    setStyleSheet(Style::CSS_PARAMETER);
    _sideMenu = new navigation::ParameterSideMenu(context(), this);
    setupUi();
    connectSideMenu();
    for (const ParameterPageTable::Row &row : _pages.rows()) {
        const auto state = _buttonStates.constFind(row.state);
        if (row.applyRule && state != _buttonStates.cend())
            (_sideMenu->*row.applyRule)(*state);
    }
    retranslate();
    changeState(_state);
}

void ParameterMode::setupUi()
{
    _status = createStatusHeader(false, true);

    auto *center = new QVBoxLayout;
    center->setObjectName(QStringLiteral("BP_Center"));
    center->setSpacing(0);
    center->setSizeConstraint(QLayout::SetNoConstraint);
    _pages.setPageArea(center);
    auto *side = new QVBoxLayout;
    side->addWidget(_sideMenu, 1);
    auto *middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addLayout(center, 4);
    middle->addLayout(side, 1);

    _homeButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16, QMargins(),
                                       Style::GREEN.name(), Style::BLUE_3.name());
    _homeButton->setObjectName(QStringLiteral("BTN_Home"));
    _homeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    _homeButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    _homeButton->setMinimumWidth(150);
    _homeButton->setIconSize(Style::ICON_SIZE_60);
    _homeButton->setIcon(IconProvider().icon(Icon::ModeHome, Style::WHITE, Style::ICON_SIZE_60));
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("BP_Bottom"));
    bottom->setSpacing(0);
    bottom->setSizeConstraint(QLayout::SetNoConstraint);
    bottom->addWidget(_homeButton, 0, Qt::AlignLeft);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_status, 1);
    layout->addLayout(middle, 9);
    layout->addLayout(bottom, 1);
}

void ParameterMode::connectSideMenu()
{
    for (const ParameterPageTable::Row &row : _pages.rows()) {
        const int state = row.state;
        connect(_sideMenu, row.request, this, [this, state]() { changeState(state); });
    }
    connect(_homeButton, &QAbstractButton::clicked, this, &ParameterMode::homeModeRequested);
}

// What reaches the pages from outside goes to those made so far; a page
// made later reads the parameters, tools and role as they are then.
void ParameterMode::connectMachine()
{
    connect(this, &ParameterMode::machineTypeChanged, this, &ParameterMode::refillTools);
    connect(this, &ParameterMode::parameterInitialized, this, [this]() {
        reloadTables();
        if (_program) {
            _program->updateGuiForRole();
            _program->resetBgFingerList();
        }
    });
    machine::MachineNodeBase *node = &context().machineNode();
    connect(node, &machine::MachineNodeBase::statusChanged, this, &ParameterMode::slotStatusChanged);
    connect(node, &machine::MachineNodeBase::parameterChanged, this, &ParameterMode::slotParameterChanged);
    // Queued: the machine echoes a parameter while the table is still
    // saving it.
    connect(
            node, &machine::MachineNodeBase::parameterChanged, this,
            [this]() {
                if (_general)
                    emit _general->repopulateModel();
            },
            Qt::QueuedConnection);
}

void ParameterMode::connectProgramPage()
{
    connect(_program, &ParamsProgram::configurationModeRequested, this, &ParameterMode::passOnConfigurationRequest);
    connect(_program, &ParamsProgram::userRoleChanged, _sideMenu, &navigation::ParameterSideMenu::userRoleChanged);
    connect(_program, &ParamsProgram::digitPadRequested, _sideMenu, [this]() { _sideMenu->expandDigitPad(true); });
    connect(_program, &ParamsProgram::activeBgFingerChanged, this, &ParameterMode::reloadTables);
    connect(_program, &ParamsProgram::datetimeChanged, _status, &Status::updateTime);
    connect(_program, &ParamsProgram::timeFormatChanged, _status, &Status::updateTimeFormat);
}

void ParameterMode::connectToolsPage()
{
    connect(_tools, &ParamsTools::machinePartsChanged, this, &ParameterMode::machinePartsChanged);
    connect(_tools, &ParamsTools::machinePartsChanged, this, &ParameterMode::reloadTables);
    connect(_tools, &ParamsTools::referencingModeRequested, this, &ParameterMode::referencingModeRequested);
}

void ParameterMode::connectExportPage()
{
    // The rest of the program hears of imported databases after the tables
    // show them.
    connect(_export, &ParamsExport::databaseImported, this, &ParameterMode::reloadTables);
    connect(_export, &ParamsExport::databaseImported, this, &ParameterMode::databaseImported);
    connect(_export, &ParamsExport::assetsImported, this, &ParameterMode::assetsImported);
}

void ParameterMode::reloadTables()
{
    ParamsDisplayBase *const tables[] = {_general, _machine};
    for (ParamsDisplayBase *table : tables) {
        if (table)
            emit table->repopulateModel();
    }
}

void ParameterMode::refillTools()
{
    if (_tools)
        _tools->setTools();
    else
        _toolsToFill = true;
}

ParamsDisplayBase *ParameterMode::withDigitPad(ParamsDisplayBase *table)
{
    connect(table, &ParamsDisplayBase::digitPadRequested, _sideMenu, [this]() { _sideMenu->expandDigitPad(true); });
    return table;
}

QWidget *ParameterMode::page(int state)
{
    ensureContent();
    return _pages.page(state);
}

QWidget *ParameterMode::currentPage()
{
    ensureContent();
    for (QWidget *page : _pages.pages()) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

void ParameterMode::changeState(int state)
{
    _state = state;
    ensureContent();
    _pages.show(state);
}

void ParameterMode::slotStatusChanged(int status)
{
    // The referenced bit plays no part: an online machine has parameters to
    // show whether referenced or not.
    const bool reachable = (status & (machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::ERROR)) != 0;
    for (const ParameterPageTable::Row &row : _pages.rows()) {
        if (row.buttonRule == ParameterPageTable::ButtonRule::MachineReachable)
            setButton(row, reachable);
    }
}

void ParameterMode::slotParameterChanged(int id, double value)
{
    if (id == c_machineTypeParameter)
        refillTools();
    for (const ParameterPageTable::Row &row : _pages.rows()) {
        if (row.buttonRule == ParameterPageTable::ButtonRule::ParameterSet && row.parameter == id)
            setButton(row, !qFuzzyIsNull(value));
    }
}

// The stored value at start-up; afterwards only the machine's reports.
// Without a parameter store the buttons stay hidden.
void ParameterMode::enableUpgradekits()
{
    QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    for (const ParameterPageTable::Row &row : _pages.rows()) {
        if (row.buttonRule != ParameterPageTable::ButtonRule::ParameterSet)
            continue;
        const double stored = parameters ? parameters->parameter(row.parameter)->getValueAsPrimitiveType() : 0.0;
        setButton(row, !qFuzzyIsNull(stored));
    }
}

void ParameterMode::setButton(const ParameterPageTable::Row &row, bool on)
{
    _buttonStates.insert(row.state, on);
    if (_sideMenu && row.applyRule)
        (_sideMenu->*row.applyRule)(on);
}

// The page has reset the settings already; what follows (the stores reset
// on the Configuration screen) is only for the roles that may do it.
void ParameterMode::passOnConfigurationRequest()
{
    const int role = context().settings().values().role();
    if (role == dx_core::UserRole::SUPERVISOR || role == dx_core::UserRole::DEVELOPER) {
        emit configurationModeRequested();
        return;
    }
    ConfirmationDialog::message(tr("Only a supervisor or a developer may reset the application to its factory "
                                   "settings."));
}

Globals::NetworkStateFlags ParameterMode::networkStateFlags() const
{
    return _network->networkStateFlags();
}

void ParameterMode::mountAllNetworkDrives()
{
    _network->mountAllNetworkDrives();
}

void ParameterMode::retranslate()
{
    Screen::retranslate();
    if (_homeButton)
        _homeButton->setText(tr("Home"));
}
