#include "shell/homemode.h"

#include "core/logfilelogger.h"
#include "core/programfolder.h"
#include "core/savefiles.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "shell/legalmode.h"
#include "widgets/guiutilities.h"
#include "widgets/icon.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSaveFile>
#include <QSpacerItem>
#include <QTextStream>

class Ui_HomeMode
{
public:
    QGridLayout *GL_HomeMode = nullptr;
    QGridLayout *GL_Main = nullptr;
    QLabel *LB_Logo = nullptr;
    PavrikToolButton *BTN_HandMode = nullptr;
    PavrikToolButton *BTN_EasyMode = nullptr;
    PavrikToolButton *BTN_PavrikStartMode = nullptr;
    PavrikToolButton *BTN_ShearMode = nullptr;
    PavrikToolButton *BTN_GraphicMode = nullptr;
    PavrikToolButton *BTN_Referencing = nullptr;
    PavrikToolButton *BTN_Parameter = nullptr;
    PavrikToolButton *BTN_Service = nullptr;
    PavrikToolButton *BTN_Legal = nullptr;
    PavrikToolButton *BTN_ShutDown = nullptr;
    PavrikToolButton *BTN_Wifi = nullptr;
    PavrikToolButton *BTN_Networkdrives = nullptr;

    void setupUi(QWidget *screen, int controlType);
    // Places the mode buttons in the grid for the control type.
    void placeModeButtons(int controlType);

private:
    static PavrikToolButton *button(QWidget *parent, const QString &name, int fontSize, QMargins margins);
    static PavrikToolButton *modeButton(QWidget *parent, const QString &name);
};

PavrikToolButton *Ui_HomeMode::button(QWidget *parent, const QString &name, int fontSize, QMargins margins)
{
    auto *result = new PavrikToolButton(parent, Style::BLUE.name(), Style::WHITE.name(), fontSize, margins,
                                        Style::GREEN.name(), Style::BLUE_3.name());
    result->setObjectName(name);
    return result;
}

PavrikToolButton *Ui_HomeMode::modeButton(QWidget *parent, const QString &name)
{
    PavrikToolButton *result = button(parent, name, Style::FONTSIZE_20, QMargins(0, 20, 0, 10));
    result->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    result->setFixedSize(Style::BUTTON_SIZE_HOMEMODE);
    return result;
}

void Ui_HomeMode::setupUi(QWidget *screen, int controlType)
{
    if (screen->objectName().isEmpty())
        screen->setObjectName(QStringLiteral("HomeMode"));
    screen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    BTN_HandMode = modeButton(screen, QStringLiteral("BTN_HandMode"));
    BTN_EasyMode = modeButton(screen, QStringLiteral("BTN_EasyMode"));
    BTN_PavrikStartMode = modeButton(screen, QStringLiteral("BTN_PavrikStartMode"));
    BTN_ShearMode = modeButton(screen, QStringLiteral("BTN_ShearMode"));
    BTN_GraphicMode = modeButton(screen, QStringLiteral("BTN_GraphicMode"));
    BTN_Referencing = modeButton(screen, QStringLiteral("BTN_Referencing"));
    BTN_Parameter = modeButton(screen, QStringLiteral("BTN_Parameter"));
    BTN_Service = modeButton(screen, QStringLiteral("BTN_Service"));
    BTN_Legal = button(screen, QStringLiteral("BTN_Legal"), Style::FONTSIZE_20, QMargins());
    BTN_ShutDown = button(screen, QStringLiteral("BTN_ShutDown"), Style::FONTSIZE_20, QMargins());
    for (PavrikToolButton *bottom : {BTN_Legal, BTN_ShutDown}) {
        bottom->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        bottom->setMinimumWidth(180);
    }
    BTN_Wifi = button(screen, QStringLiteral("BTN_Wifi"), Style::FONTSIZE_16, QMargins());
    BTN_Networkdrives = button(screen, QStringLiteral("BTN_Networkdrives"), Style::FONTSIZE_16, QMargins());
    LB_Logo = new QLabel(screen);
    LB_Logo->setObjectName(QStringLiteral("LB_Logo"));
    LB_Logo->setAlignment(Qt::AlignCenter);
    LB_Logo->setScaledContents(false);
    LB_Logo->setMinimumSize(1, 1);
    LB_Logo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    GL_HomeMode = new QGridLayout(screen);
    GL_HomeMode->setObjectName(QStringLiteral("GL_HomeMode"));
    GL_HomeMode->setContentsMargins(0, 0, 0, 0);
    GL_HomeMode->setSpacing(6);
    GL_HomeMode->addWidget(LB_Logo, 0, 0, 1, 3);
    GL_HomeMode->addItem(new QSpacerItem(0, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    GL_HomeMode->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    GL_Main = new QGridLayout();
    GL_Main->setObjectName(QStringLiteral("GL_Main"));
    GL_Main->setSpacing(6);
    GL_HomeMode->addLayout(GL_Main, 2, 1);
    GL_HomeMode->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    GL_HomeMode->addItem(new QSpacerItem(0, 13, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    auto *LO_Bottom = new QHBoxLayout();
    LO_Bottom->setObjectName(QStringLiteral("LO_Bottom"));
    LO_Bottom->setSpacing(6);
    LO_Bottom->addWidget(BTN_Legal, 0, Qt::AlignLeft);
    auto *LO_Bottom_Center = new QHBoxLayout();
    LO_Bottom_Center->setObjectName(QStringLiteral("LO_Bottom_Center"));
    LO_Bottom_Center->setSpacing(6);
    LO_Bottom_Center->addWidget(BTN_Wifi);
    LO_Bottom_Center->addWidget(BTN_Networkdrives);
    LO_Bottom->addLayout(LO_Bottom_Center, 1);
    LO_Bottom->addWidget(BTN_ShutDown, 0, Qt::AlignRight);
    GL_HomeMode->addLayout(LO_Bottom, 4, 0, 1, 3);

    for (int row = 0; row < 5; ++row)
        GL_HomeMode->setRowStretch(row, QVector<int>{2, 1, 6, 1, 2}.at(row));
    GL_HomeMode->setColumnStretch(0, 1);
    GL_HomeMode->setColumnStretch(1, 4);
    GL_HomeMode->setColumnStretch(2, 1);
    placeModeButtons(controlType);
}

void Ui_HomeMode::placeModeButtons(int controlType)
{
    for (PavrikToolButton *mode : {BTN_Referencing, BTN_HandMode, BTN_Parameter, BTN_EasyMode, BTN_PavrikStartMode,
                                   BTN_Service, BTN_GraphicMode, BTN_ShearMode})
        GL_Main->removeWidget(mode);
    GL_Main->addWidget(BTN_HandMode, 0, 0, Qt::AlignCenter);
    GL_Main->addWidget(BTN_EasyMode, 0, 1, Qt::AlignCenter);
    GL_Main->addWidget(BTN_PavrikStartMode, 0, 1, Qt::AlignCenter);
    if (controlType == 0) {
        GL_Main->addWidget(BTN_GraphicMode, 0, 2, Qt::AlignCenter);
        GL_Main->addWidget(BTN_ShearMode, 0, 3, Qt::AlignCenter);
    } else {
        GL_Main->addWidget(BTN_ShearMode, 0, 2, Qt::AlignCenter);
    }
    GL_Main->addWidget(BTN_Referencing, 1, 0, Qt::AlignCenter);
    GL_Main->addWidget(BTN_Parameter, 1, 1, Qt::AlignCenter);
    GL_Main->addWidget(BTN_Service, 1, 2, Qt::AlignCenter);
}

HomeMode::HomeMode(ScreenContext &context, QWidget *parent)
    : Screen(ScreenId::Home, context, parent)
    , _ui(std::make_unique<Ui_HomeMode>())
    , _consistencyChecker(context.providers().parameterProvider(), context.machineNode(), nullptr)
    , _parameterProvider(context.providers().parameterProvider())
{
    _ui->setupUi(this, context.settings().values().controlType());
    setStyleSheet(Style::CSS_HOMEMODE);
    _ui->BTN_HandMode->setEnabled(false);
    _ui->BTN_Referencing->setEnabled(false);

    connect(_ui->BTN_Wifi, &QToolButton::clicked, this, &HomeMode::wifiButtonPressed);
    connect(_ui->BTN_Networkdrives, &QToolButton::clicked, this, &HomeMode::networkdrivesButtonPressed);
    connect(_ui->BTN_HandMode, &QToolButton::clicked, this, &HomeMode::handModeButtonPressed);
    connect(_ui->BTN_EasyMode, &QToolButton::clicked, this, &HomeMode::easyModeButtonPressed);
    connect(_ui->BTN_PavrikStartMode, &QToolButton::clicked, this, &HomeMode::pavrikStartModeButtonPressed);
    connect(_ui->BTN_ShearMode, &QToolButton::clicked, this, &HomeMode::shearModeButtonPressed);
    connect(_ui->BTN_GraphicMode, &QToolButton::clicked, this, &HomeMode::graphicModeButtonPressed);
    connect(_ui->BTN_Referencing, &QToolButton::clicked, this, &HomeMode::referencingButtonPressed);
    connect(_ui->BTN_Parameter, &QToolButton::clicked, this, &HomeMode::parameterButtonPressed);
    connect(_ui->BTN_Service, &QToolButton::clicked, this, &HomeMode::serviceButtonPressed);
    connect(_ui->BTN_ShutDown, &QToolButton::clicked, this, &HomeMode::shutDownButtonPressed);
    connect(_ui->BTN_Legal, &QToolButton::clicked, this, &HomeMode::legalButtonPressed);
    connect(&context.machineNode(), &machine::MachineNodeBase::statusChanged, this, &HomeMode::statusChanged);
    followNodeStatus();
    requestsScreen(&HomeMode::graphicModeRequested, ScreenId::Graphic);
    requestsScreen(&HomeMode::handModeRequested, ScreenId::Hand);
    requestsScreen(&HomeMode::easyModeRequested, ScreenId::Easy);
    requestsScreen(&HomeMode::pavrikStartModeRequested, ScreenId::StartTouch);
    requestsScreen(&HomeMode::shearModeRequested, ScreenId::Shear);
    requestsScreen(&HomeMode::referencingModeRequested, ScreenId::Referencing);
    requestsScreen(&HomeMode::parameterModeRequested, ScreenId::Parameter);
    connect(&_consistencyChecker, &ParameterConsistencyChecker::parameterUpdated, this, &HomeMode::parameterUpdated);

    IconProvider icons;
    const QList<QPair<PavrikToolButton *, Icon::Name>> modes = {
        {_ui->BTN_HandMode, Icon::ModeManual},       {_ui->BTN_EasyMode, Icon::ModeEasy},
        {_ui->BTN_PavrikStartMode, Icon::ModeStartTouch}, {_ui->BTN_ShearMode, Icon::ModeShear},
        {_ui->BTN_GraphicMode, Icon::ModeGraphic},   {_ui->BTN_Referencing, Icon::ModeReference},
        {_ui->BTN_Parameter, Icon::ModeParameter},   {_ui->BTN_Service, Icon::ModeService}};
    for (const auto &mode : modes) {
        mode.first->setIcon(icons.icon(mode.second, Style::WHITE, Style::BLUE_6, Style::ICON_SIZE_80));
        mode.first->setIconSize(Style::ICON_SIZE_80);
    }
    _ui->BTN_Legal->setIcon(icons.icon(Icon::Info, Style::WHITE, Style::ICON_SIZE_80));
    _ui->BTN_Legal->setIconSize(Style::ICON_SIZE_80);
    _ui->BTN_ShutDown->setIcon(icons.icon(Icon::ShutDown, Style::WHITE, Style::ICON_SIZE_80));
    _ui->BTN_ShutDown->setIconSize(Style::ICON_SIZE_80);
    _ui->BTN_Wifi->setIcon(icons.icon(Icon::Wifi, Style::WHITE, Style::ICON_SIZE_50));
    _ui->BTN_Wifi->setIconSize(Style::ICON_SIZE_50);
    _ui->BTN_Networkdrives->setIcon(icons.icon(Icon::Networkdrive, Style::WHITE, Style::ICON_SIZE_50));
    _ui->BTN_Networkdrives->setIconSize(Style::ICON_SIZE_50);

    retranslate();
    if (!unpackLicenseFile())
        logging::LogfileLogger::log(QStringLiteral("The licence notice file could not be written."),
                                    logging::LogLevel::WARNING, true);
}

HomeMode::~HomeMode() = default;

QString HomeMode::title() const
{
    return tr("Home");
}

void HomeMode::setLanguageResources()
{
    _ui->BTN_HandMode->setText(tr("Manual Mode"));
    _ui->BTN_EasyMode->setText(tr("Easy Mode"));
    _ui->BTN_PavrikStartMode->setText(tr("Start Touch Mode"));
    _ui->BTN_ShearMode->setText(tr("Shear Mode"));
    _ui->BTN_GraphicMode->setText(tr("Graphic Mode"));
    _ui->BTN_Referencing->setText(tr("Reference"));
    _ui->BTN_Parameter->setText(tr("Parameter"));
    _ui->BTN_Service->setText(tr("Service"));
    _ui->BTN_Legal->setText(tr("Info"));
    _ui->BTN_ShutDown->setText(tr("Shut down"));
}

namespace {

// Whether the file holds exactly the notice with the permissions given. The
// "user" permissions say what this process may do, not what the file's
// mode is, so they are left out of the comparison.
bool noticeIsInPlace(const QString &path, const QByteArray &notice, QFileDevice::Permissions permissions)
{
    const QFileDevice::Permissions userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QFile file(path);
    if (!QFileInfo(path).isFile() || (file.permissions() & ~userBits) != (permissions & ~userBits)
        || file.size() != notice.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == notice;
}

} // namespace

bool HomeMode::unpackLicenseFile() const
{
    const QString path = utils::writableProgramFolder() + QStringLiteral("/LICENSE");
    const QString text = LegalMode::licenseText();
    if (text.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("The licence notice is missing from the program."),
                                    logging::LogLevel::WARNING, true);
    }
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadUser | QFileDevice::ReadGroup
                                                 | QFileDevice::ReadOther;
    // Whatever a write killed in its middle left beside the notice goes; the
    // notice itself is whole, old or new.
    savefiles::removeLeftovers(path);
    // A notice already in place as it would be written is left as it is:
    // the same file, without a write and a disk sync at every start.
    if (noticeIsInPlace(path, text.toUtf8(), permissions))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Replaced in one step, so that a reader never sees half a notice.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, permissions);
}

void HomeMode::checkParameters()
{
    context().settings().set(&PavrikSettings::setParameterMismatchDialogEnabled, true);
    _consistencyChecker.check();
}

void HomeMode::handModeButtonPressed()
{
    checkParameters();
    emit handModeRequested();
}

void HomeMode::easyModeButtonPressed()
{
    checkParameters();
    emit easyModeRequested();
}

void HomeMode::pavrikStartModeButtonPressed()
{
    checkParameters();
    emit pavrikStartModeRequested();
}

void HomeMode::shearModeButtonPressed()
{
    checkParameters();
    emit shearModeRequested();
}

void HomeMode::graphicModeButtonPressed()
{
    checkParameters();
    emit graphicModeRequested();
}

void HomeMode::referencingButtonPressed()
{
    checkParameters();
    emit referencingModeRequested();
}

void HomeMode::parameterButtonPressed()
{
    checkParameters();
    emit parameterModeRequested();
}

void HomeMode::serviceButtonPressed()
{
    checkParameters();
    emit serviceModeRequested();
}

void HomeMode::statusChanged(int status)
{
    const bool reachable = (status & machine::MachineNodeBase::ONLINE) || (status & machine::MachineNodeBase::ERROR);
    const bool referenced = status & machine::MachineNodeBase::REFERENCED;
    _ui->BTN_HandMode->setEnabled(reachable && referenced);
    _ui->BTN_Referencing->setEnabled(reachable);
}

void HomeMode::followNodeStatus()
{
    statusChanged(context().machineNode().status());
}

void HomeMode::activated()
{
    followNodeStatus();
}

void HomeMode::controlTypeChanged()
{
    _ui->placeModeButtons(context().settings().values().controlType());
}

void HomeMode::updateNetworkState(Globals::NetworkStateFlags flags)
{
    _ui->BTN_Wifi->setIcon(QIcon());
    _ui->BTN_Networkdrives->setIcon(QIcon());
    IconProvider icons;
    if (flags.testFlag(Globals::WifiConnected))
        _ui->BTN_Wifi->setIcon(icons.icon(Icon::Wifi, Style::GREEN, Style::ICON_SIZE_60));
    else if (flags.testFlag(Globals::WifiNetworksKnown))
        _ui->BTN_Wifi->setIcon(icons.icon(Icon::Wifi, Style::RED_2, Style::ICON_SIZE_60));
    if (flags.testFlag(Globals::NetworkDriveMounted))
        _ui->BTN_Networkdrives->setIcon(icons.icon(Icon::Networkdrive, Style::GREEN, Style::ICON_SIZE_60));
    else if (flags.testFlag(Globals::NetworkDrivesConfigured))
        _ui->BTN_Networkdrives->setIcon(icons.icon(Icon::Networkdrive, Style::RED_2, Style::ICON_SIZE_60));
    _ui->BTN_Wifi->setIconSize(Style::ICON_SIZE_50);
    _ui->BTN_Networkdrives->setIconSize(Style::ICON_SIZE_50);
}

void HomeMode::unlockSecureStorage()
{
    const QSharedPointer<SecureStorage> storage = context().providers().secureStorage();
    if (storage && storage->hasValues())
        (void)storage->unlock();
}

void HomeMode::wifiButtonPressed()
{
    unlockSecureStorage();
}

void HomeMode::networkdrivesButtonPressed()
{
    unlockSecureStorage();
    emit networkDrivesMountingRequested();
}

void HomeMode::shutDownButtonPressed()
{
    logging::LogfileLogger::log(QStringLiteral("On button 'BTN_ShutDown' pressed. Application will close ..."),
                                logging::LogLevel::DEBUG, true);
    QCoreApplication::exit(0);
}

void HomeMode::legalButtonPressed()
{
    const int offset = _ui->LB_Logo->geometry().bottom() + 32;
    const QRect window = GuiUtilities::mainWindowRect(QRect(0, 0, 1920, 1080));
    LegalMode legal(_parameterProvider, context().machineNode(), this);
    legal.setFixedSize(int(0.8 * window.width()), window.height() - offset);
    const QPoint centre = geometry().center();
    const int width = legal.width();
    legal.move(mapToGlobal(QPoint(centre.x() - width / 2, centre.y() + offset - window.height() / 2 - 8)));
    legal.exec();
}

void HomeMode::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QPixmap logo(QStringLiteral(":/Icons/resources/icons/Torvanek_Logo2020_white.png"));
    if (!logo.isNull())
        _ui->LB_Logo->setPixmap(
            logo.scaled(_ui->LB_Logo->width(), _ui->LB_Logo->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void HomeMode::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const bool shear = _parameterProvider && !qFuzzyIsNull(_parameterProvider->parameter(905)->getValueAsPrimitiveType());
    const PavrikSettings &settings = context().settings().values();
    _ui->BTN_Service->setVisible(settings.serviceRemoteControl());
    struct Visibility
    {
        bool graphic, easy, shear, startTouch;
    };
    Visibility visibility{};
    switch (settings.controlType()) {
    case 0:
        visibility = {true, true, shear, false};
        break;
    case 1:
        visibility = {false, true, shear, false};
        break;
    case 2:
        visibility = {false, false, shear, true};
        break;
    default:
        return;
    }
    const QList<QPair<PavrikToolButton *, bool>> buttons = {{_ui->BTN_GraphicMode, visibility.graphic},
                                                           {_ui->BTN_EasyMode, visibility.easy},
                                                           {_ui->BTN_ShearMode, visibility.shear},
                                                           {_ui->BTN_PavrikStartMode, visibility.startTouch}};
    for (const auto &button : buttons) {
        button.first->setEnabled(button.second);
        button.first->setVisible(button.second);
    }
}

void HomeMode::retranslate()
{
    Screen::retranslate();
    setLanguageResources();
}
