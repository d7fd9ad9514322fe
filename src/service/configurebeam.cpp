#include "service/configurebeam.h"

#include "machine/handmodetimer.h"
#include "widgets/colorsvg.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int c_moveUpOrForward = 0x10000;
constexpr int c_moveDownOrBackward = 0x40000;

constexpr int c_instructionWidth = 1000;
constexpr int c_criterionWidth = 400;
constexpr int c_incrementsWidth = 200;
constexpr int c_buttonWidth = 200;
constexpr int c_margin = 20;
constexpr int c_smallPanelMargin = 4;

PavrikToolButton *moveButton(QWidget *parent)
{
    return new PavrikToolButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16, QMargins(),
                                Style::GREEN.name(), Style::BLUE_3.name());
}

QLabel *safetyPicture(QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setPixmap(utils::ColorSvg(Icon::Safety, Style::RED, QSize()).asPixmap());
    return picture;
}

QSpacerItem *sideSpacer()
{
    return new QSpacerItem(100, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

ConfigureBeam::ConfigureBeam(machine::MachineNodeBase &node, const Axis &axis, bool smallPanel, QWidget *parent)
    : QWidget(parent)
    , _smallPanel(smallPanel)
    , _incrementsEntry(machine::MachineGlobal::bitIndex(axis.incrementsElement))
    , _axisFrame(new QGroupBox(this))
    , _warning(new QLabel(this))
    , _firstInstruction(new QLabel(this))
    , _firstButton(moveButton(this))
    , _firstCriterion(new QLabel(this))
    , _firstIncrements(new QLabel(this))
    , _secondInstruction(new QLabel(this))
    , _secondButton(moveButton(this))
    , _secondCriterion(new QLabel(this))
    , _secondIncrements(new QLabel(this))
    , _firstTimer(std::make_unique<HandModeTimer>(node, axis.elementName, axis.firstCommandName, axis.elementMask,
                                                  c_moveUpOrForward))
    , _secondTimer(std::make_unique<HandModeTimer>(node, axis.elementName, axis.secondCommandName, axis.elementMask,
                                                   c_moveDownOrBackward))
{
    _firstButton->setObjectName(QStringLiteral("BTN_First"));
    _secondButton->setObjectName(QStringLiteral("BTN_Second"));
    _firstIncrements->setObjectName(QStringLiteral("LB_FirstIncrements"));
    _secondIncrements->setObjectName(QStringLiteral("LB_SecondIncrements"));
    createUi();
    setupToolButton(_firstButton, axis.firstIcon);
    setupToolButton(_secondButton, axis.secondIcon);

    connect(_firstButton, &QAbstractButton::pressed, this, &ConfigureBeam::upButtonPressed);
    connect(_firstButton, &QAbstractButton::released, this, &ConfigureBeam::upButtonReleased);
    connect(_secondButton, &QAbstractButton::pressed, this, &ConfigureBeam::downButtonPressed);
    connect(_secondButton, &QAbstractButton::released, this, &ConfigureBeam::downButtonReleased);
    _firstButton->installEventFilter(this);
    _secondButton->installEventFilter(this);
}

ConfigureBeam::~ConfigureBeam()
{
    // The buttons outlive this body; their last events must not reach a page
    // that is going. A running move stops with its timer.
    _firstButton->removeEventFilter(this);
    _secondButton->removeEventFilter(this);
}

void ConfigureBeam::applyUpgradeKitLook(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setVerticalPolicy(QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    widget->setSizePolicy(policy);
    widget->setStyleSheet(Style::CSS_PARAMETER_UPGRADEKITS);
}

void ConfigureBeam::createUi()
{
    applyUpgradeKitLook(this);

    _warning->setObjectName(QStringLiteral("LB_Warning"));
    _warning->setAlignment(Qt::AlignCenter);
    _warning->setWordWrap(true);
    // Its lines are broken where they must be; the move boxes below, not
    // the warning, give way when the height runs short.
    _warning->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The small panel's boxes stand closer: the texts need the height.
    const auto tighten = [this](QGridLayout *grid) {
        if (!_smallPanel)
            return;
        grid->setContentsMargins(c_smallPanelMargin, c_smallPanelMargin, c_smallPanelMargin, c_smallPanelMargin);
        grid->setVerticalSpacing(c_smallPanelMargin);
    };
    auto *warningBox = new QGroupBox(this);
    auto *warningGrid = new QGridLayout(warningBox);
    tighten(warningGrid);
    warningGrid->addWidget(safetyPicture(this), 1, 0);
    warningGrid->addWidget(_warning, 1, 1, 1, 5);
    warningGrid->addWidget(safetyPicture(this), 1, 6);
    // The width to spare goes to the text, not around the pictures: a line
    // less is what the small panel's height lacks.
    warningGrid->setColumnStretch(3, 1);

    // The small panel has no room for the wide columns: the texts wrap.
    if (_smallPanel) {
        for (QLabel *label : {_firstInstruction, _secondInstruction, _firstCriterion, _secondCriterion})
            label->setWordWrap(true);
        _firstIncrements->setMinimumWidth(c_incrementsWidth / 2);
        _secondIncrements->setMinimumWidth(c_incrementsWidth / 2);
    } else {
        _firstInstruction->setFixedWidth(c_instructionWidth);
        _secondInstruction->setFixedWidth(c_instructionWidth);
        _firstCriterion->setFixedWidth(c_criterionWidth);
        _secondCriterion->setFixedWidth(c_criterionWidth);
        _firstIncrements->setFixedWidth(c_incrementsWidth);
        _secondIncrements->setFixedWidth(c_incrementsWidth);
    }
    _firstIncrements->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _secondIncrements->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const auto moveBox = [this, &tighten](QLabel *instruction, PavrikToolButton *button, QLabel *criterion,
                                          QLabel *increments) {
        auto *box = new QGroupBox(this);
        auto *grid = new QGridLayout(box);
        tighten(grid);
        grid->addWidget(instruction, 0, 0, 1, 6);
        grid->addWidget(button, 1, 0);
        grid->addWidget(criterion, 1, 1, 1, 4);
        grid->addWidget(increments, 1, 5);
        return box;
    };
    QGroupBox *upBox = moveBox(_firstInstruction, _firstButton, _firstCriterion, _firstIncrements);
    QGroupBox *downBox = moveBox(_secondInstruction, _secondButton, _secondCriterion, _secondIncrements);

    QSizePolicy framePolicy = sizePolicy();
    framePolicy.setHeightForWidth(_axisFrame->sizePolicy().hasHeightForWidth());
    _axisFrame->setSizePolicy(framePolicy);
    _axisFrame->setContentsMargins(0, 0, 0, 0);
    auto *frameGrid = new QGridLayout(_axisFrame);
    tighten(frameGrid);
    frameGrid->addWidget(warningBox, 0, 0, 1, 3);
    // On the small panel every pixel of width saves a wrapped line, and the
    // height those lines would take is what the texts and buttons lack.
    if (_smallPanel) {
        frameGrid->addWidget(upBox, 1, 0, 1, 3);
        frameGrid->addWidget(downBox, 2, 0, 1, 3);
    } else {
        frameGrid->addItem(sideSpacer(), 1, 0);
        frameGrid->addWidget(upBox, 1, 1, 2, 1);
        frameGrid->addItem(sideSpacer(), 1, 2);
        frameGrid->addItem(sideSpacer(), 3, 0);
        frameGrid->addWidget(downBox, 3, 1, 2, 1);
        frameGrid->addItem(sideSpacer(), 3, 2);
    }

    auto *layout = new QVBoxLayout(this);
    const int margin = _smallPanel ? c_smallPanelMargin : c_margin;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(_axisFrame, 1);
}

void ConfigureBeam::setupToolButton(PavrikToolButton *button, Icon::Name icon)
{
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(c_buttonWidth);
    // The small panel's smaller icon lets the buttons share the height with
    // the warning; the buttons still grow into any height to spare.
    const QSize iconSize = _smallPanel ? Style::ICON_SIZE_40 : Style::ICON_SIZE_60;
    button->setIcon(IconProvider().icon(icon, Style::WHITE, Style::BLUE_3, iconSize));
    button->setIconSize(iconSize);
    button->setCaptionStyle(Qt::ToolButtonTextUnderIcon, _smallPanel);
}

void ConfigureBeam::setTexts(const Texts &texts)
{
    _axisFrame->setTitle(texts.axis);
    _warning->setText(texts.warning);
    _firstButton->setText(texts.firstButton);
    _firstInstruction->setText(texts.firstInstruction);
    _firstCriterion->setText(texts.firstCriterion);
    _secondButton->setText(texts.secondButton);
    _secondInstruction->setText(texts.secondInstruction);
    _secondCriterion->setText(texts.secondCriterion);
    _firstIncrements->setText(QStringLiteral("0"));
    _secondIncrements->setText(QStringLiteral("0"));
}

void ConfigureBeam::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

bool ConfigureBeam::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::TouchCancel:
    case QEvent::WindowDeactivate:
        if (watched == _firstButton)
            release(First);
        else if (watched == _secondButton)
            release(Second);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ConfigureBeam::diagnosticIncsUpdated(std::vector<int> increments)
{
    const bool present = _incrementsEntry >= 0 && std::size_t(_incrementsEntry) < increments.size();
    const QString shown = QString::number(present ? increments[std::size_t(_incrementsEntry)] : 0);
    _firstIncrements->setText(shown);
    _secondIncrements->setText(shown);
}

HandModeTimer &ConfigureBeam::timerOf(Held button) const
{
    return button == First ? *_firstTimer : *_secondTimer;
}

void ConfigureBeam::press(Held button)
{
    if (_held != None)
        return;
    // A gate that had to ask the operator refuses: the finger that answered
    // has left the button, whose release will not come.
    if (!_gate || !_gate()) {
        (button == First ? _firstButton : _secondButton)->setDown(false);
        return;
    }
    _held = button;
    timerOf(button).start();
}

// Only the held button's release ends the move: the other button's release
// (or its hiding along with the page) must not stop the flag and leave the
// held move running.
void ConfigureBeam::release(Held button)
{
    if (_held != button)
        return;
    timerOf(button).stop();
    _held = None;
}

void ConfigureBeam::upButtonPressed()
{
    press(First);
}

void ConfigureBeam::upButtonReleased()
{
    release(First);
}

void ConfigureBeam::downButtonPressed()
{
    press(Second);
}

void ConfigureBeam::downButtonReleased()
{
    release(Second);
}
