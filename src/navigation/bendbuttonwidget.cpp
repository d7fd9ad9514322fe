/*
 * Lays seven square buttons out in a grid and turns the state of one bend into their pictures,
 * enabled flags and check marks. setUpButtons is the full refresh and hands each part to a smaller
 * setter. setStampingMode always ends in setBackgaugeUnderTable, because stamping and a back gauge
 * under the table exclude each other, so the stamping button has to be settled first. Setters that
 * change a check mark block that button's signals, which keeps a pushed-in state from looking like
 * a press.
 */
#include "navigation/bendbuttonwidget.h"

#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace {

constexpr int c_buttonEdge = 60;

// The picture at its own size in `color`, BLUE_3 while disabled.
QIcon pictureIcon(Icon::Name name, const QColor &color)
{
    return navigation::createToolIcon(name, color, Style::BLUE_3, QSize());
}

} // namespace

BendButtonWidget::BendButtonWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BendButtonWidget"));
    setAutoFillBackground(true);
    // The grid has to be installed before the first addButton call, which fetches it back through
    // layout().
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);

    using navigation::createPavrikToolButton;
    using navigation::createToggleButton;
    const Qt::ToolButtonStyle square = Qt::ToolButtonIconOnly;
    _changePlaneButton =
        addButton(createPavrikToolButton(Icon::CommandRespan, square, this), "changePlaneBtn", 0, 0);
    _powerModeButton = addButton(createToggleButton(Icon::CommandPowerMode, square, this), "powerModeBtn", 0, 1);
    _hemDirectionButton =
        addButton(createPavrikToolButton(Icon::CommandRespanHem, square, this), "respanHemBtn", 0, 2);
    _stampingButton = addButton(createToggleButton(Icon::CommandStamp, square, this), "enableStampingBtn", 1, 0);
    _backgaugeUnderTableButton = addButton(createToggleButton(Icon::MachineBackGaugeUnderTable, square, this),
                                           "backgaugeUnderTableBtn", 1, 1);
    _sideStopButton =
        addButton(createToggleButton(Icon::MachineBackGaugeUnderTable, square, this), "sideStopBtn", 1, 2);
    _coatingButton = addButton(createToggleButton(Icon::CommandCoatingBottom, square, this), "flipCoatingBtn", 2, 0);

    // setStampingMode uses the numeric value of Stamping as the index here, so the order of these
    // pictures must follow the order of that enum.
    _stampingIcons = {pictureIcon(Icon::CommandStamp, Style::GREEN), pictureIcon(Icon::CommandStampAuto, Style::GREEN),
                      pictureIcon(Icon::CommandStampManual, Style::GREEN)};
    // setSideStop picks these by fixed position: 0 for left, 1 for right, 2 for both exceeded
    // states.
    _sideStopIcons = {pictureIcon(Icon::SideStopLeftSmall, Style::WHITE),
                      pictureIcon(Icon::SideStopRightSmall, Style::WHITE),
                      pictureIcon(Icon::SideStopAttention, Style::RED)};
    // The stamping picture carries its own colour; checked or not, the
    // label stays green.
    _stampingButton->setStyleSheet(
        QStringLiteral("QToolButton {color: %1;}QToolButton:checked {color: %1;}QToolButton:disabled {color: %2;}")
            .arg(Style::GREEN.name(), Style::BLUE_3.name()));

    connect(_changePlaneButton, &QAbstractButton::clicked, this, &BendButtonWidget::changePlaneClicked);
    // Unlike clicked, toggled also fires when code calls setChecked. That is why the setters of
    // the checkable buttons hold a QSignalBlocker.
    connect(_powerModeButton, &QAbstractButton::toggled, this, &BendButtonWidget::enablePowerModeToggled);
    connect(_hemDirectionButton, &QAbstractButton::clicked, this, &BendButtonWidget::changeDirectionClicked);
    // The bend's own stamping turns first, then the press goes out.
    connect(_stampingButton, &QAbstractButton::toggled, this, &BendButtonWidget::toggleStampingMode);
    // Slots run in the order they were connected, so a receiver of this signal already finds the
    // new mode stored and drawn.
    connect(_stampingButton, &QAbstractButton::toggled, this, &BendButtonWidget::enableStampingToggled);
    connect(_backgaugeUnderTableButton, &QAbstractButton::toggled, this,
            &BendButtonWidget::backgaugeUnderTableToggled);
    connect(_sideStopButton, &QAbstractButton::clicked, this, &BendButtonWidget::changeSideStopClicked);
    connect(_coatingButton, &QAbstractButton::clicked, this, &BendButtonWidget::changeCoatingClicked);

    // Gives the stamping, back gauge, side stop and coating buttons a defined, disabled state
    // before a bend arrives. No signal leaves, as the back gauge still counts as not possible
    // under the table.
    setStampingMode(false, Stamping::NO);
    setSideStop(SideStop::NONE);
    setCoating(false, Coating::BOTTOM);
}

BendButtonWidget::~BendButtonWidget() = default;

// Names, sizes and places a button, then returns the same pointer so that creating and storing it
// fit in one statement. The cast is unchecked: the widget's layout must be the QGridLayout.
PavrikToolButton *BendButtonWidget::addButton(PavrikToolButton *button, const char *name, int row, int column)
{
    button->setObjectName(QString::fromLatin1(name));
    button->setMinimumWidth(c_buttonEdge);
    button->setFixedHeight(c_buttonEdge);
    button->setContentsMargins(0, 0, 0, 0);
    static_cast<QGridLayout *>(layout())->addWidget(button, row, column);
    return button;
}

void BendButtonWidget::setUpButtons(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                                    BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                                    SideStop sideStop, Coating coating)
{
    _changePlaneButton->setEnabled(enabled);
    // Both back gauge members are stored before setStampingMode runs, since it passes them on. The
    // value then equals the stored one, so a refresh emits nothing. With automatic stamping and ON
    // passed in, ON is stored here, replaced by OFF in setStampingMode, and the button ends up
    // unchecked.
    _backgaugeUnderTable = backgaugeUnderTable;
    _backgaugeUnderTablePossible = backgaugeUnderTablePossible;
    setDirectionChanged(enabled, closingHem);
    setStampingMode(enabled, stamping);
    setPowerMode(enabled, powerMode, closingHem);
    // setSideStop has no enabled parameter; NONE serves as the disabled case.
    setSideStop(enabled ? sideStop : SideStop::NONE);
    setCoating(enabled, coating);
}

// Touches the enabled flags alone: pictures, check marks and stored modes stay. The stamping
// button's flag set here is also what a later setBackgaugeUnderTable reads.
void BendButtonWidget::setButtonsEnabled(bool enabled)
{
    const QSignalBlocker backgauge(_backgaugeUnderTableButton);
    const QSignalBlocker direction(_hemDirectionButton);
    const QSignalBlocker stamping(_stampingButton);
    const QSignalBlocker power(_powerModeButton);
    for (PavrikToolButton *button :
         {_changePlaneButton, _backgaugeUnderTableButton, _hemDirectionButton, _stampingButton, _powerModeButton})
        button->setEnabled(enabled);
    _sideStopButton->setEnabled(false);
}

void BendButtonWidget::setPowerMode(bool enabled, PowerMode powerMode, bool closingHem)
{
    const QSignalBlocker blocker(_powerModeButton);
    // Power mode and hem direction are never open together: a closing hem shuts this button and
    // opens the other. The check mark still shows the mode while the button is disabled.
    _powerModeButton->setEnabled(enabled && !closingHem);
    _powerModeButton->setChecked(powerMode != PowerMode::OFF);
}

void BendButtonWidget::setDirectionChanged(bool enabled, bool closingHem)
{
    _hemDirectionButton->setEnabled(enabled && closingHem);
}

void BendButtonWidget::setStampingMode(bool enabled, Stamping stamping)
{
    {
        const QSignalBlocker blocker(_stampingButton);
        _stamping = stamping;
        // Shearing has no picture of its own here; it is never a bend's.
        const int picture = qBound(0, static_cast<int>(stamping), _stampingIcons.size() - 1);
        // The index is clamped to the three pictures: an enum value of 3 would show the last one,
        // at index 2.
        _stampingButton->setIcon(_stampingIcons.at(picture));
        // A bend without stamping cannot get it here; the button just switches between automatic,
        // shown checked, and manual, shown unchecked.
        _stampingButton->setEnabled(enabled && stamping != Stamping::NO);
        _stampingButton->setChecked(stamping == Stamping::AUTOMATIC);
    }
    // Any stamping takes the back gauge out from under the table. Overwriting the member first
    // means the call below compares OFF with OFF and stays silent.
    if (stamping != Stamping::NO)
        _backgaugeUnderTable = BackgaugeUnderTable::OFF;
    setBackgaugeUnderTable(enabled, _backgaugeUnderTable);
}

void BendButtonWidget::setBackgaugeUnderTable(bool enabled, BackgaugeUnderTable value)
{
    // Compared before the member is overwritten, otherwise no change could be seen.
    const bool changed = value != _backgaugeUnderTable;
    _backgaugeUnderTable = value;
    {
        const QSignalBlocker blocker(_backgaugeUnderTableButton);
        // Reads the stamping button's current flag, so stamping must be set before this runs.
        _backgaugeUnderTableButton->setEnabled(enabled && _backgaugeUnderTablePossible
                                               && !_stampingButton->isEnabled());
        _backgaugeUnderTableButton->setChecked(_backgaugeUnderTablePossible
                                               && _backgaugeUnderTable == BackgaugeUnderTable::ON);
    }
    if (_backgaugeUnderTablePossible && changed)
        emit backgaugeUnderTableToggled(_backgaugeUnderTableButton->isChecked());
}

// Works from the stored mode, not from the argument. A press on a checked, automatic button
// unchecks it, the mode becomes MANUAL, and setStampingMode sets the same unchecked state again.
// NO stays NO.
void BendButtonWidget::toggleStampingMode(bool)
{
    Stamping stamping = _stamping;
    if (stamping == Stamping::AUTOMATIC)
        stamping = Stamping::MANUAL;
    else if (stamping == Stamping::MANUAL)
        stamping = Stamping::AUTOMATIC;
    setStampingMode(_stampingButton->isEnabled(), stamping);
}

void BendButtonWidget::setChangePlaneIsDifferentPerPiece(bool different)
{
    // The disabled colour is the same either way, so the difference between pieces shows only
    // while the button is enabled.
    _changePlaneButton->setIcon(navigation::createToolIcon(Icon::CommandRespan,
                                                           different ? Style::YELLOW_2 : Style::WHITE,
                                                           Style::BLUE_3, navigation::c_smallButtonIconSize));
    _changePlaneButton->update();
}

void BendButtonWidget::setSideStop(SideStop sideStop)
{
    // Enabled up front for the states that have a picture; the default case takes it back and
    // leaves the last picture in place.
    _sideStopButton->setEnabled(true);
    switch (sideStop) {
    case SideStop::LEFT:
        _sideStopButton->setIcon(_sideStopIcons.at(0));
        break;
    case SideStop::RIGHT:
        _sideStopButton->setIcon(_sideStopIcons.at(1));
        break;
    // Either exceeded limit shows the attention picture, and the button can still be pressed.
    case SideStop::ANGLE_EXCEEDED:
    case SideStop::TRAVEL_EXCEEDED:
        _sideStopButton->setIcon(_sideStopIcons.at(2));
        break;
    default:
        _sideStopButton->setEnabled(false);
        break;
    }
}

void BendButtonWidget::setCoating(bool enabled, Coating coating)
{
    // A coating that is neither top nor bottom overrides this below: the button is disabled and
    // keeps its last picture.
    _coatingButton->setEnabled(enabled);
    if (coating == Coating::TOP)
        _coatingButton->setIcon(pictureIcon(Icon::CommandCoatingTop, Style::WHITE));
    else if (coating == Coating::BOTTOM)
        _coatingButton->setIcon(pictureIcon(Icon::CommandCoatingBottom, Style::WHITE));
    else
        _coatingButton->setEnabled(false);
}
