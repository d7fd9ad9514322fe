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
#include "service/paramsdiagnostics.h"
#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"
#include "service/paramsstatistics.h"
#include "service/paramstools.h"
#include "service/paramsupgradekits.h"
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
{
    setObjectName(QStringLiteral("ParameterMode"));
    const DataProviders &providers = context.providers();
    _sideMenu = new navigation::ParameterSideMenu(this);
    _program = new ParamsProgram(context, this);
    _general = new ParamsGeneral(providers.parameterProvider(), this);
    _machine = new ParamsMachine(providers.parameterProvider(), this);
    _diagnostics = new ParamsDiagnostics(context.isSmallPanel(), this);
    _tools = new ParamsTools(providers, this);
    setupUi();
    connectPages();
    requestsScreen(&ParameterMode::homeModeRequested, ScreenId::Home);
    requestsScreen(&ParameterMode::referencingModeRequested, ScreenId::Referencing);
    requestsScreen(&ParameterMode::configurationModeRequested, ScreenId::Configuration);
    retranslate();
    enableUpgradekits();
    changeState(Program);
}

ParameterMode::~ParameterMode() = default;

QString ParameterMode::title() const
{
    return tr("Parameter");
}

void ParameterMode::setupUi()
{
    setStyleSheet(Style::CSS_PARAMETER);
    _status = createStatusHeader(false, true);

    auto *center = new QVBoxLayout;
    center->setObjectName(QStringLiteral("BP_Center"));
    center->setSpacing(0);
    center->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget *page : pages())
        center->addWidget(page);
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

void ParameterMode::connectPages()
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

    connect(_program, &ParamsProgram::configurationModeRequested, this, &ParameterMode::passOnConfigurationRequest);
    connect(_program, &ParamsProgram::networkStateChanged, this, &ParameterMode::networkStateChanged);
    connect(_program, &ParamsProgram::userRoleChanged, _sideMenu, &ParameterSideMenu::userRoleChanged);
    const auto expandsDigitPad = [this]() { _sideMenu->expandDigitPad(true); };
    connect(_program, &ParamsProgram::digitPadRequested, _sideMenu, expandsDigitPad);
    connect(_general, &ParamsDisplayBase::digitPadRequested, _sideMenu, expandsDigitPad);
    connect(_machine, &ParamsDisplayBase::digitPadRequested, _sideMenu, expandsDigitPad);

    // What changes the parameter tables' content reloads both, General
    // first.
    const auto reloadsTables = [this](auto *sender, auto signal) {
        connect(sender, signal, _general, &ParamsDisplayBase::repopulateModel);
        connect(sender, signal, _machine, &ParamsDisplayBase::repopulateModel);
    };
    reloadsTables(_program, &ParamsProgram::unitSystemChanged);
    reloadsTables(_program, &ParamsProgram::activeBgFingerChanged);
    connect(_tools, &ParamsTools::machinePartsChanged, this, &ParameterMode::machinePartsChanged);
    reloadsTables(_tools, &ParamsTools::machinePartsChanged);
    connect(this, &ParameterMode::machineTypeChanged, _tools, &ParamsTools::setTools);
    reloadsTables(this, &ParameterMode::parameterInitialized);
    connect(this, &ParameterMode::parameterInitialized, _program, &ParamsProgram::updateGuiForRole);
    connect(this, &ParameterMode::parameterInitialized, _program, &ParamsProgram::resetBgFingerList);
    connect(_tools, &ParamsTools::referencingModeRequested, this, &ParameterMode::referencingModeRequested);

    if (machine::MachineNodeBase *node = context().machineNode()) {
        connect(node, &machine::MachineNodeBase::statusChanged, this, &ParameterMode::slotStatusChanged);
        connect(node, &machine::MachineNodeBase::parameterChanged, this, &ParameterMode::slotParameterChanged);
        // Queued: the machine echoes a parameter while the table is still
        // saving it.
        connect(node, &machine::MachineNodeBase::parameterChanged, _general, &ParamsDisplayBase::repopulateModel,
                Qt::QueuedConnection);
    }
    connect(_program, &ParamsProgram::datetimeChanged, _status, &Status::updateTime);
    connect(_program, &ParamsProgram::timeFormatChanged, _status, &Status::updateTimeFormat);
}

void ParameterMode::connectExportPage()
{
    // What changes the parameter tables' content reloads both, General
    // first; the rest of the program hears of it afterwards.
    connect(_export, &ParamsExport::databaseImported, _general, &ParamsDisplayBase::repopulateModel);
    connect(_export, &ParamsExport::databaseImported, _machine, &ParamsDisplayBase::repopulateModel);
    connect(_export, &ParamsExport::databaseImported, this, &ParameterMode::databaseImported);
    connect(_export, &ParamsExport::assetsImported, this, &ParameterMode::assetsImported);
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

QWidget *ParameterMode::page(int state)
{
    // A page made late takes the place in the layout that it would have
    // had from the start, hidden until changeState() shows it.
    const auto placed = [this](QWidget *page) {
        page->hide();
        _pageLayout->insertWidget(pages().indexOf(page), page);
    };
    switch (state) {
    case Program: return _program;
    case General: return _general;
    case Machine: return _machine;
    case Tools: return _tools;
    case Diagnostics: return _diagnostics;
    case Export:
        if (!_export) {
            _export = new ParamsExport(context().providers(), this);
            connectExportPage();
            placed(_export);
        }
        return _export;
    case Statistics:
        if (!_statistics)
            placed(_statistics = new ParamsStatistics(context().isSmallPanel(), this));
        return _statistics;
    case Upgradekits:
        if (!_upgradekits)
            placed(_upgradekits = new ParamsUpgradekits(context().isSmallPanel(), this));
        return _upgradekits;
    default: return nullptr;
    }
}

QWidget *ParameterMode::currentPage() const
{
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
    _sideMenu->enableButtonParamMachine((status & (machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::ERROR))
                                        != 0);
}

void ParameterMode::slotParameterChanged(int id, double value)
{
    if (id == c_machineTypeParameter)
        _tools->setTools();
    else if (id == c_upgradeKitParameter)
        _sideMenu->enableButtonParamUpgradekits(!qFuzzyIsNull(value));
}

void ParameterMode::enableUpgradekits()
{
    QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    _sideMenu->enableButtonParamUpgradekits(
            parameters && !qFuzzyIsNull(parameters->parameter(c_upgradeKitParameter)->getValueAsPrimitiveType()));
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
    return _program ? _program->networkStateFlags() : Globals::NetworkStateFlags();
}

void ParameterMode::mountAllNetworkDrives()
{
    if (_program)
        _program->mountAllNetworkDrives();
}

void ParameterMode::retranslate()
{
    Screen::retranslate();
    if (_homeButton)
        _homeButton->setText(tr("Home"));
}
