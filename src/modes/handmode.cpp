#include "modes/handmode.h"

#include "core/settingsservice.h"
#include "machine/handmodetimer.h"
#include "machine/machinenodebase.h"
#include "navigation/navigationbar.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "widgets/colorsvg.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/screentitlebar.h"
#include "widgets/style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The back-gauge type of a machine without back gauge.
constexpr double c_noBackGauge = -1.0;
constexpr int c_backGaugeTypeParameter = 551;

enum class Group { BackGauge, ClampingBeam, BendingBeam };

// One row per move button: its look, its request and where it sits.
struct MoveRow
{
    const char *button;
    Icon::Name icon;
    const char *elementName;
    const char *commandName;
    int element;
    int command;
    Group group;
    int column;
    bool disabledInRemoteMode;
};

// Element words hold both sides of an axis; the command words are forward
// or up 0x10000, backward or down 0x40000, and their fast pair.
const MoveRow c_moveRows[] = {
    {"BTN_BGForwardFast", Icon::NavigateLeftFast, "BG", "FORWARDFAST", 0x300, 0x20000, Group::BackGauge, 0, true},
    {"BTN_BGForward", Icon::NavigateLeft, "BG", "FORWARD", 0x300, 0x10000, Group::BackGauge, 1, false},
    {"BTN_BGBackward", Icon::NavigateRight, "BG", "BACKWARD", 0x300, 0x40000, Group::BackGauge, 2, false},
    {"BTN_BGBackwardFast", Icon::NavigateRightFast, "BG", "BACKWARDFAST", 0x300, 0x80000, Group::BackGauge, 3, true},
    {"BTN_CBUp", Icon::NavigateUp, "CB", "UP", 0x3, 0x10000, Group::ClampingBeam, 0, true},
    {"BTN_CBDown", Icon::NavigateDown, "CB", "DOWN", 0x3, 0x40000, Group::ClampingBeam, 1, true},
    {"BTN_BBUp", Icon::NavigateUp, "BB", "UP", 0x30, 0x10000, Group::BendingBeam, 1, true},
    {"BTN_BBDown", Icon::NavigateDown, "BB", "DOWN", 0x30, 0x40000, Group::BendingBeam, 2, true},
};

// Relative comparison as qFuzzyCompare, usable with a zero on one side.
bool fuzzyEqual(double a, double b)
{
    return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

struct HandMode::Move
{
    const MoveRow &row;
    PavrikToolButton *button;
    std::unique_ptr<HandModeTimer> timer;
};

HandMode::HandMode(ScreenContext &context, QWidget *parent)
    : AxesScreen(ScreenId::Hand, context, true, parent)
{
    setObjectName(QStringLiteral("HandMode"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const MoveRow &row : c_moveRows) {
        auto timer = std::make_unique<HandModeTimer>(context.machineNode(), QLatin1String(row.elementName),
                                                     QLatin1String(row.commandName), row.element, row.command);
        _moves.push_back(std::make_unique<Move>(Move{row, nullptr, std::move(timer)}));
    }
    connect(&context.machineNode(), &machine::MachineNodeBase::remoteChanged, this, &HandMode::remoteChanged);
}

void HandMode::createContent()
{
    // Before the frame and the controls, so that each is styled once.
    setStyleSheet(Style::CSS_HANDMODE);
    AxesScreen::createContent();
    setupUi();

    // Only the left back-gauge distance has a place on the bar.
    machine::MachineNodeBase *node = &context().machineNode();
    connect(node, &machine::MachineNodeBase::backgaugeDistanceChanged, _navigationBar,
            [this](double left, double) { _navigationBar->updateBackgaugePosition(left); });
    connect(node, &machine::MachineNodeBase::bendingAngleChanged, _navigationBar,
            &navigation::NavigationBar::updateBendingBeamPosition);
    connect(node, &machine::MachineNodeBase::upperBeamClearanceChanged, _navigationBar,
            &navigation::NavigationBar::updateUpperBeamPosition);
    connect(&context().settings(), &SettingsService::unitSystemChanged, _navigationBar,
            &navigation::NavigationBar::setUnitResources);

    for (auto &move : _moves) {
        Move *m = move.get();
        connect(m->button, &QAbstractButton::pressed, this, [this, m]() { pressMove(*m); });
        connect(m->button, &QAbstractButton::released, this, [this, m]() { releaseMove(*m); });
        connect(m->timer.get(), &HandModeTimer::moveRefused, _refusal, &QWidget::show);
        m->button->installEventFilter(this);
    }
    connect(_homeButton, &QAbstractButton::clicked, this, &HandMode::homeModeRequested);
    restyleButtons();
    retranslate();

    // What the machine reported before the controls were made.
    followLiveValues(_progress);
    const Reports &reported = reports();
    if (reported.backgauge)
        _navigationBar->updateBackgaugePosition(reported.backgauge->first);
    if (reported.bendingAngle)
        _navigationBar->updateBendingBeamPosition(*reported.bendingAngle);
    if (reported.upperBeamClearance)
        _navigationBar->updateUpperBeamPosition(*reported.upperBeamClearance);
    remoteChanged(_remote);
}

// A timer that goes while running stops the axis itself.
HandMode::~HandMode() = default;

QString HandMode::title() const
{
    return tr("Manual Mode");
}

void HandMode::setupUi()
{
    // The status header and the bottom bar take the title bar's place; the
    // progress side menu shows what the positions line would.
    titleBar()->hide();
    if (auto *positions = findChild<QLabel *>(QStringLiteral("LB_Positions")))
        positions->hide();

    _progress = new ProgressSideMenu(context().providers(), context().settings(), context().isSmallPanel(), this);
    _progress->setObjectName(QStringLiteral("ProgressSideMenu"));
    // Kept current but not placed: the progress side menu shows the same
    // values where the operator looks.
    _navigationBar = new navigation::NavigationBar(this);
    _navigationBar->hide();

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *input = new QGridLayout(frame);
    input->setObjectName(QStringLiteral("gridLayout_Input"));

    QGridLayout *backGaugeGrid = nullptr;
    _backGaugeGroup = createGroup(frame, "GB_BG", Icon::MachineBackGauge, &_backGaugeTitle, &backGaugeGrid);
    QGroupBox *clampingBeam =
            createGroup(frame, "GB_CB", Icon::MachineUpperBeam, &_clampingBeamTitle, &_clampingBeamGrid);
    QGroupBox *bendingBeam =
            createGroup(frame, "GB_BB", Icon::MachineBendingBeam, &_bendingBeamTitle, &_bendingBeamGrid);
    input->addWidget(_backGaugeGroup, 0, 0, 1, 2);
    input->addWidget(clampingBeam, 1, 0);
    input->addWidget(bendingBeam, 1, 1);

    // A move the machine refuses leaves the axis where it is; the header
    // still says the controller is online. The line keeps its room while
    // hidden, so that no button moves under the finger when it appears.
    _refusal = new QLabel(frame);
    _refusal->setObjectName(QStringLiteral("LB_MoveRefused"));
    _refusal->setAlignment(Qt::AlignCenter);
    _refusal->setWordWrap(true);
    QSizePolicy refusalPolicy = _refusal->sizePolicy();
    refusalPolicy.setRetainSizeWhenHidden(true);
    _refusal->setSizePolicy(refusalPolicy);
    _refusal->hide();
    input->addWidget(_refusal, 2, 0, 1, 2);

    for (auto &move : _moves) {
        QGridLayout *grid = move->row.group == Group::BackGauge      ? backGaugeGrid
                            : move->row.group == Group::ClampingBeam ? _clampingBeamGrid
                                                                     : _bendingBeamGrid;
        // Made in its group: one moved there later would be styled again.
        auto *button = new PavrikToolButton(Style::FONTSIZE_20, grid->parentWidget());
        button->setObjectName(QLatin1String(move->row.button));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setIconSize(Style::ICON_SIZE_60);
        button->setIcon(IconProvider().icon(move->row.icon, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
        move->button = button;
        grid->addWidget(button, 1, move->row.column);
    }
    _clampingBeamSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    _clampingBeamGrid->addItem(_clampingBeamSpacer, 2, 0, 1, 2);
    _bendingBeamSpacer = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    _bendingBeamGrid->addItem(_bendingBeamSpacer, 2, 0, 1, 2);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(frame, 4);
    middle->addWidget(_progress, 1);

    _homeButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16, QMargins(),
                                       Style::GREEN.name(), Style::BLUE_3.name());
    _homeButton->setObjectName(QStringLiteral("BTN_Home"));
    _homeButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    _homeButton->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    _homeButton->setIconSize(Style::ICON_SIZE_60);
    _homeButton->setIcon(IconProvider().icon(Icon::ModeHome, Style::WHITE, Style::ICON_SIZE_60));
    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("BP_Bottom"));
    bottom->addWidget(_homeButton, 0, Qt::AlignLeft);

    QVBoxLayout *content = contentLayout();
    content->setSpacing(8);
    content->addWidget(makeStatusHeader(), 1);
    content->addLayout(middle, 9);
    content->addLayout(bottom, 1);
    // The content takes the room the hidden positions line leaves.
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->setStretchFactor(content, 1);
}

QGroupBox *HandMode::createGroup(QWidget *parent, const char *name, Icon::Name icon, QLabel **title,
                                 QGridLayout **grid)
{
    auto *group = new QGroupBox(parent);
    group->setObjectName(QLatin1String(name));
    *grid = new QGridLayout(group);
    auto *iconLabel = new QLabel(group);
    const QString prefix = QLatin1String(name).mid(3);
    iconLabel->setObjectName(QStringLiteral("LB_%1_Icon").arg(prefix));
    iconLabel->setPixmap(utils::ColorSvg(icon, Style::BLUE_2, Style::ICON_SIZE_70).asPixmap());
    *title = new QLabel(group);
    (*title)->setObjectName(QStringLiteral("LB_%1").arg(prefix));
    (*title)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->addWidget(iconLabel);
    titleRow->addWidget(*title);
    (*grid)->addLayout(titleRow, 0, 0, 1, 4);
    return group;
}

void HandMode::pressMove(Move &move)
{
    if (_running)
        return;
    _running = &move;
    // Each press is told its own refusal.
    _refusal->hide();
    move.timer->start();
}

void HandMode::releaseMove(Move &move)
{
    if (_running != &move)
        return;
    stopRunningMove();
}

void HandMode::stopRunningMove()
{
    if (!_running)
        return;
    Move *move = _running;
    _running = nullptr;
    move->timer->stop();
    // Drawn up no longer: the next press of the button starts afresh.
    if (move->button->isDown())
        move->button->setDown(false);
}

void HandMode::remoteChanged(int remote)
{
    _remote = remote;
    if (!hasContent())
        return;
    for (auto &move : _moves) {
        if (!move->row.disabledInRemoteMode)
            continue;
        if (remote != 0 && _running == move.get())
            stopRunningMove();
        move->button->setEnabled(remote == 0);
    }
}

void HandMode::activated()
{
    ensureContent();
    context().machineNode().setMode(machine::HAND);
    showBackGauge();
}

void HandMode::deactivated()
{
    stopRunningMove();
    context().machineNode().setMode(machine::IDLE);
}

void HandMode::showBackGauge()
{
    double type = 0.0;
    if (QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider())
        type = parameters->parameter(c_backGaugeTypeParameter)->getValueAsPrimitiveType();
    _noBackGauge = fuzzyEqual(type, c_noBackGauge);
    keepBeamButtonHeights();
}

void HandMode::setBackGaugeRowShown(bool shown)
{
    _backGaugeGroup->setVisible(shown);
    for (auto &move : _moves) {
        if (move->row.group == Group::BackGauge)
            move->button->setVisible(shown);
    }
}

void HandMode::keepBeamButtonHeights()
{
    const auto setSpacers = [this](int clampingBeam, int bendingBeam) {
        _clampingBeamSpacer->changeSize(0, clampingBeam, QSizePolicy::Minimum, QSizePolicy::Minimum);
        _bendingBeamSpacer->changeSize(0, bendingBeam, QSizePolicy::Minimum, QSizePolicy::Minimum);
        _clampingBeamGrid->invalidate();
        _bendingBeamGrid->invalidate();
    };
    if (!_noBackGauge || !layout()) {
        setSpacers(0, 0);
        setBackGaugeRowShown(true);
        return;
    }
    // Without the back-gauge row the beam buttons would grow to twice their
    // height; the spacers keep the heights they have beside that row. Those
    // are learnt by laying the screen out once with the row: at a first show
    // or after a resize, the heights of the moment are not those.
    setSpacers(0, 0);
    setBackGaugeRowShown(true);
    // Each of the screen, its frame and the two beam groups has a layout of
    // its own; each lays out only its own children.
    for (QLayout *level : {layout(), _backGaugeGroup->parentWidget()->layout(),
                           static_cast<QLayout *>(_clampingBeamGrid), static_cast<QLayout *>(_bendingBeamGrid)})
        level->activate();
    const auto spacerHeight = [this](const char *downButton, QGridLayout *grid) {
        return 2 * (findChild<PavrikToolButton *>(QLatin1String(downButton))->height() + grid->spacing());
    };
    const int clampingBeam = spacerHeight("BTN_CBDown", _clampingBeamGrid);
    const int bendingBeam = spacerHeight("BTN_BBDown", _bendingBeamGrid);
    setBackGaugeRowShown(false);
    setSpacers(clampingBeam, bendingBeam);
}

void HandMode::restyleButtons()
{
    // On the small panel the icon alone, else the icon with its text line.
    const bool small = context().isSmallPanel();
    for (auto &move : _moves) {
        if (small)
            move->button->centerIcon(true);
        else
            move->button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

void HandMode::retranslate()
{
    AxesScreen::retranslate();
    if (!hasContent())
        return;
    _homeButton->setText(tr("Home"));
    const QHash<QString, QString> texts{
            {QStringLiteral("BTN_BBDown"), tr("Bending beam down")},
            {QStringLiteral("BTN_BBUp"), tr("Bending beam up")},
            {QStringLiteral("BTN_CBDown"), tr("Clamping beam down")},
            {QStringLiteral("BTN_CBUp"), tr("Clamping beam up")},
            {QStringLiteral("BTN_BGBackward"), tr("Backward")},
            {QStringLiteral("BTN_BGBackwardFast"), tr("Fast backward")},
            {QStringLiteral("BTN_BGForward"), tr("Forward")},
            {QStringLiteral("BTN_BGForwardFast"), tr("Fast Forward")},
    };
    for (auto &move : _moves)
        move->button->setText(texts.value(move->button->objectName()));
    _bendingBeamTitle->setText(tr("Bending beam"));
    _clampingBeamTitle->setText(tr("Clamping beam"));
    _backGaugeTitle->setText(tr("Backgauge"));
    _refusal->setText(tr("The machine refused the move. The axis stays where it is."));
}

void HandMode::resizeEvent(QResizeEvent *event)
{
    if (hasContent()) {
        restyleButtons();
        const bool small = context().isSmallPanel();
        const QString font = QStringLiteral(" font-size: %1px; ").arg(small ? 26 : 42);
        for (QLabel *label : {_bendingBeamTitle, _clampingBeamTitle, _backGaugeTitle})
            label->setStyleSheet(font);
        _refusal->setStyleSheet(QStringLiteral("QLabel#LB_MoveRefused { color: %1; font-size: %2px; }")
                                        .arg(Style::RED_2.name())
                                        .arg(small ? Style::FONTSIZE_18 : Style::FONTSIZE_24));
    }
    AxesScreen::resizeEvent(event);
    if (_noBackGauge)
        keepBeamButtonHeights();
}

void HandMode::showEvent(QShowEvent *event)
{
    AxesScreen::showEvent(event);
    showBackGauge();
}

void HandMode::hideEvent(QHideEvent *event)
{
    stopRunningMove();
    if (_refusal)
        _refusal->hide();
    AxesScreen::hideEvent(event);
}

bool HandMode::event(QEvent *event)
{
    // The window gave the focus away while a finger was down: no release
    // will come.
    if (event->type() == QEvent::WindowDeactivate)
        stopRunningMove();
    return AxesScreen::event(event);
}

bool HandMode::eventFilter(QObject *watched, QEvent *event)
{
    // A cancelled touch brings no release either.
    if (event->type() == QEvent::TouchCancel) {
        if (_running && _running == moveOf(watched))
            stopRunningMove();
    }
    return AxesScreen::eventFilter(watched, event);
}

HandMode::Move *HandMode::moveOf(QObject *button)
{
    for (auto &move : _moves) {
        if (move->button == button)
            return move.get();
    }
    return nullptr;
}
