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
    , _network(QSharedPointer<PanelNetwork>::create(context.providers().secureStorage()))
    , _diagnosticMessages(QSharedPointer<DiagnosticMessages>::create())
{
    setObjectName(QStringLiteral("ParameterMode"));
    keepStatusReports();
    connect(_network.data(), &PanelNetwork::networkStateChanged, this, &ParameterMode::networkStateChanged);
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

// The sheet stands before the first child, so that no child is polished
// twice.
void ParameterMode::createContent()
{
    setStyleSheet(Style::CSS_PARAMETER);
    _sideMenu = new navigation::ParameterSideMenu(this);
    setupUi();
    connectSideMenu();
    if (_machineButtonEnabled)
        _sideMenu->enableButtonParamMachine(*_machineButtonEnabled);
    _sideMenu->enableButtonParamUpgradekits(_upgradekitsEnabled);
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
    _pageLayout = center;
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
    using navigation::ParameterSideMenu;
    const auto showsPage = [this](void (ParameterSideMenu::*request)(), Page page) {
        connect(_sideMenu, request, this, [this, page]() { changeState(page); });
    };
    showsPage(&ParameterSideMenu::Param_Program_Request, Program);
    showsPage(&ParameterSideMenu::Param_General_Request, General);
    showsPage(&ParameterSideMenu::Param_Machine_Request, Machine);
    showsPage(&ParameterSideMenu::Param_Tools_Request, Tools);
    showsPage(&ParameterSideMenu::Param_Export_Request, Export);
    showsPage(&ParameterSideMenu::Param_Diagnostics_Request, Diagnostics);
    showsPage(&ParameterSideMenu::Param_Statistics_Request, Statistics);
    showsPage(&ParameterSideMenu::Param_Upgradekits_Request, Upgradekits);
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
    if (machine::MachineNodeBase *node = context().machineNode()) {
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
}

void ParameterMode::connectProgramPage()
{
    connect(_program, &ParamsProgram::configurationModeRequested, this, &ParameterMode::passOnConfigurationRequest);
    connect(_program, &ParamsProgram::userRoleChanged, _sideMenu, &navigation::ParameterSideMenu::userRoleChanged);
    connect(_program, &ParamsProgram::digitPadRequested, _sideMenu, [this]() { _sideMenu->expandDigitPad(true); });
    connect(_program, &ParamsProgram::unitSystemChanged, this, &ParameterMode::reloadTables);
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

QList<QWidget *> ParameterMode::pages() const
{
    QWidget *const all[] = {_program, _general, _machine, _diagnostics, _tools, _export, _statistics, _upgradekits};
    QList<QWidget *> made;
    for (QWidget *page : all) {
        if (page)
            made << page;
    }
    return made;
}

void ParameterMode::place(QWidget *page)
{
    page->hide();
    _pageLayout->insertWidget(pages().indexOf(page), page);
}

QWidget *ParameterMode::page(int state)
{
    ensureContent();
    const auto digitPad = [this](ParamsDisplayBase *table) {
        connect(table, &ParamsDisplayBase::digitPadRequested, _sideMenu,
                [this]() { _sideMenu->expandDigitPad(true); });
        place(table);
    };
    switch (state) {
    case Program:
        if (!_program) {
            _program = new ParamsProgram(context(), _network, this);
            connectProgramPage();
            place(_program);
        }
        return _program;
    case General:
        if (!_general)
            digitPad(_general = new ParamsGeneral(context().providers().parameterProvider(), this));
        return _general;
    case Machine:
        if (!_machine)
            digitPad(_machine = new ParamsMachine(context().providers().parameterProvider(), this));
        return _machine;
    case Tools:
        if (!_tools) {
            _tools = new ParamsTools(context(), this);
            if (_toolsToFill && !PavrikSettings().configDone())
                _tools->setTools();
            connectToolsPage();
            place(_tools);
        }
        return _tools;
    case Diagnostics:
        if (!_diagnostics)
            place(_diagnostics = new ParamsDiagnostics(context().isSmallPanel(), _diagnosticMessages, this));
        return _diagnostics;
    case Export:
        if (!_export) {
            _export = new ParamsExport(context().providers(), this);
            connectExportPage();
            place(_export);
        }
        return _export;
    case Statistics:
        if (!_statistics)
            place(_statistics = new ParamsStatistics(context().isSmallPanel(), this));
        return _statistics;
    case Upgradekits:
        if (!_upgradekits)
            place(_upgradekits = new ParamsUpgradekits(context().isSmallPanel(), this));
        return _upgradekits;
    default: return nullptr;
    }
}

QWidget *ParameterMode::currentPage()
{
    ensureContent();
    for (QWidget *page : pages()) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

void ParameterMode::changeState(int state)
{
    _state = state;
    QWidget *chosen = page(state);
    if (!chosen)
        return;
    for (QWidget *page : pages()) {
        if (page != chosen)
            page->hide();
    }
    chosen->show();
}

void ParameterMode::slotStatusChanged(int status)
{
    // The referenced bit plays no part: an online machine has parameters to
    // show whether referenced or not.
    _machineButtonEnabled = (status & (machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::ERROR)) != 0;
    if (_sideMenu)
        _sideMenu->enableButtonParamMachine(*_machineButtonEnabled);
}

void ParameterMode::slotParameterChanged(int id, double value)
{
    if (id == c_machineTypeParameter) {
        refillTools();
    } else if (id == c_upgradeKitParameter) {
        _upgradekitsEnabled = !qFuzzyIsNull(value);
        if (_sideMenu)
            _sideMenu->enableButtonParamUpgradekits(_upgradekitsEnabled);
    }
}

// The stored value at start-up; afterwards only the machine's reports.
void ParameterMode::enableUpgradekits()
{
    QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    _upgradekitsEnabled =
            parameters && !qFuzzyIsNull(parameters->parameter(c_upgradeKitParameter)->getValueAsPrimitiveType());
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
