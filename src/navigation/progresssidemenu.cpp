/*
 * Shows live machine values as a column of lines, with a teach-in button, a light barrier display
 * and a digit pad below. The update methods write each value to its line and keep lengths in
 * millimetres, from which a unit change rebuilds the texts. showEvent reads the machine parameters
 * and decides which lines appear and how dense they are; on the small panel an open pad then
 * narrows that further. Where both run, fitLinesToPad comes before updateDigitPadSize, which
 * shares out the height that is left.
 */
#include "navigation/progresssidemenu.h"

#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "keyboard/keyboard.h"
#include "navigation/progressline.h"
#include "navigation/sidemenustyle.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

constexpr int c_digitPadToggleHeight = 70;
constexpr int c_statusMinimumHeight = 50;
// Two fields stacked on the small panel: together as high as a teach-in
// button, so that they fit under it and the lines of a running job.
constexpr int c_stackedStatusMinimumHeightSmall = 40;
constexpr int c_angleDecimals = 1;

// Machine parameters that shape the menu.
constexpr double c_backgaugeType = 551;
constexpr double c_taperedBackgauge = 914;
constexpr double c_bendingBeamAdjustment = 930;
constexpr double c_lightBarrier = 917;
constexpr int c_firstAdjustmentBit = 64;
constexpr int c_secondAdjustmentBit = 128;

// Takes millimetres whatever unit is shown, so the stored values can be passed again after a unit
// change.
QString lengthText(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(UnitTransformer::getDecimals());
}

} // namespace

// Holds the widgets and the state of the menu. The pointers do not own: the widgets are children
// of the menu and the spacers belong to its layout. The constructor makes only the value lines;
// the outer constructor fills in the rest, so most helpers here must not run before it has done
// so.
class ProgressSideMenu::Impl
{
public:
    Impl(ProgressSideMenu *menu, const DataProviders &dataProviders, bool small);

    double parameter(double number) const;
    void createLightBarrierUi();
    void createDigitPadUi();
    void showLightBarrierFields(bool upper, bool lower);
    void setLanguageResources();
    void updateUnits();
    void updateDigitPadSize();
    void fitLinesToPad();
    void showLength(ProgressLine *line, std::optional<double> &stored, double value);

    ProgressSideMenu *_menu;
    DataProviders _dataProviders;
    const bool _small;
    int _spacing = 1;
    int _spacerFactor = 5;
    QVBoxLayout *_mainLayout = nullptr;
    ProgressLine *_leftBackgauge;
    ProgressLine *_rightBackgauge;
    QHBoxLayout *_backgaugeRow = nullptr;
    ProgressLine *_bendingAngle;
    ProgressLine *_upperBeamClearance;
    QHBoxLayout *_adjustmentRow = nullptr;
    ProgressLine *_firstAdjustment;
    ProgressLine *_secondAdjustment;
    ProgressLine *_repetitions;
    QSpacerItem *_upperSpacer = nullptr;
    PavrikToolButton *_teachInButton = nullptr;
    QSpacerItem *_lowerSpacer = nullptr;
    QFrame *_lightBarrierFrame = nullptr;
    QVBoxLayout *_lightBarrierLayout = nullptr;
    QLabel *_lightBarrierCaption = nullptr;
    QFrame *_lightBarrierInnerFrame = nullptr;
    QVBoxLayout *_lightBarrierInnerLayout = nullptr;
    QFrame *_upperStatus = nullptr;
    QFrame *_lowerStatus = nullptr;
    QFrame *_digitPadFrame = nullptr;
    keyboard::KeyBoard *_digitPad = nullptr;
    QHBoxLayout *_digitPadLayout = nullptr;
    StateToolButton *_digitPadToggle = nullptr;
    // The adjustment lines the machine has (until the first show, both, as
    // the lines start), and whether an open pad on the small panel has them
    // hidden for now.
    bool _hasFirstAdjustment = true;
    bool _hasSecondAdjustment = true;
    // The pad state last applied to the lines, by which fitLinesToPad sees whether there is
    // anything to do.
    bool _padCondensed = false;
    // Whether the last bending step had a stamp index above 0; lets showDigitPad restore the
    // repetitions line.
    bool _stamping = false;

    // The last values in mm, so that a change of the unit system shows them
    // anew; the angle as shown, which is what teach-in confirms.
    std::optional<double> _left;
    std::optional<double> _right;
    std::optional<double> _clearance;
    std::optional<double> _first;
    std::optional<double> _second;
    std::optional<double> _shownAngle;
};

ProgressSideMenu::Impl::Impl(ProgressSideMenu *menu, const DataProviders &dataProviders, bool small)
    : _menu(menu)
    , _dataProviders(dataProviders)
    , _small(small)
    , _leftBackgauge(new ProgressLine(Icon::MachineBackGauge, small, menu))
    , _rightBackgauge(new ProgressLine(Icon::MachineBackGauge, small, menu))
    , _bendingAngle(new ProgressLine(Icon::MachineBendingBeam, small, menu))
    , _upperBeamClearance(new ProgressLine(Icon::MachineUpperBeam, small, menu))
    , _firstAdjustment(new ProgressLine(Icon::MachineBendingBeamAdjustment, small, menu))
    , _secondAdjustment(new ProgressLine(Icon::MachineBendingBeamAdjustment, small, menu))
    , _repetitions(new ProgressLine(Icon::Repetitions, small, menu))
{
    _leftBackgauge->setObjectName(QStringLiteral("leftBackgaugeLine"));
    _rightBackgauge->setObjectName(QStringLiteral("rightBackgaugeLine"));
    _bendingAngle->setObjectName(QStringLiteral("bendingAngleLine"));
    _upperBeamClearance->setObjectName(QStringLiteral("upperBeamClearanceLine"));
    _firstAdjustment->setObjectName(QStringLiteral("firstAdjustmentLine"));
    _secondAdjustment->setObjectName(QStringLiteral("secondAdjustmentLine"));
    _repetitions->setObjectName(QStringLiteral("repetitionsLine"));
}

// Without a provider every parameter reads as 0. For the menu that means no light barrier, no
// right backgauge and no adjustment lines, but still a left backgauge, as only -1 hides that one.
double ProgressSideMenu::Impl::parameter(double number) const
{
    const QSharedPointer<ParameterProvider> provider = _dataProviders.parameterProvider();
    return provider ? provider->parameter(number)->getValueAsPrimitiveType() : 0.0;
}

// Nests the two fields in an inner frame under the caption, so that they share the height among
// themselves by equal stretch while the caption stays outside that split.
void ProgressSideMenu::Impl::createLightBarrierUi()
{
    _lightBarrierFrame = new QFrame(_menu);
    _lightBarrierFrame->setObjectName(QStringLiteral("lightBarrierFrame"));
    _lightBarrierFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _lightBarrierLayout = new QVBoxLayout(_lightBarrierFrame);
    _lightBarrierInnerFrame = new QFrame(_lightBarrierFrame);
    _lightBarrierInnerFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _lightBarrierInnerLayout = new QVBoxLayout(_lightBarrierInnerFrame);
    for (QVBoxLayout *layout : {_lightBarrierLayout, _lightBarrierInnerLayout}) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // The coloured fields alone would not say what they stand for.
    _lightBarrierCaption = new QLabel(_lightBarrierFrame);
    _lightBarrierCaption->setObjectName(QStringLiteral("lightBarrierCaption"));
    _lightBarrierCaption->setAlignment(Qt::AlignCenter);
    _lightBarrierCaption->setStyleSheet(QStringLiteral("QLabel { font-size: %1px; }").arg(Style::FONTSIZE_24));
    _lightBarrierLayout->addWidget(_lightBarrierCaption);
    _lightBarrierLayout->addWidget(_lightBarrierInnerFrame);
    _upperStatus = new QFrame(_lightBarrierInnerFrame);
    _upperStatus->setObjectName(QStringLiteral("LBStatusUpper"));
    _lowerStatus = new QFrame(_lightBarrierInnerFrame);
    _lowerStatus->setObjectName(QStringLiteral("LBStatusLower"));
    for (QFrame *status : {_upperStatus, _lowerStatus}) {
        status->setMinimumSize(0, c_statusMinimumHeight);
        status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        _lightBarrierInnerLayout->addWidget(status, 1);
    }
}

// Needs _digitPad to exist: the pad is created with the menu as its parent and moves into the
// frame here. From then on the code shows and hides the frame and leaves the pad inside it alone.
void ProgressSideMenu::Impl::createDigitPadUi()
{
    _digitPadFrame = new QFrame(_menu);
    _digitPadFrame->setObjectName(QStringLiteral("digitPadFrame"));
    _digitPadFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _digitPadFrame->setContentsMargins(0, 0, 0, 0);
    _digitPadLayout = new QHBoxLayout(_digitPadFrame);
    _digitPadLayout->setContentsMargins(0, 0, 0, 0);
    _digitPad->setParent(_digitPadFrame);
    _digitPad->setMaximumHeight(navigation::c_sideMenuKeypadHeightMax);
    _digitPad->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _digitPadLayout->addWidget(_digitPad, 1);
    _digitPadFrame->hide();

    _digitPadToggle =
        navigation::createStateToolButton(Icon::NavigateUp, Icon::NavigateDown, Qt::ToolButtonIconOnly, _menu);
    _digitPadToggle->setObjectName(QStringLiteral("digitPadToggle"));
    _digitPadToggle->setFixedHeight(c_digitPadToggleHeight);
}

void ProgressSideMenu::Impl::showLightBarrierFields(bool upper, bool lower)
{
    _upperStatus->setVisible(upper);
    _lowerStatus->setVisible(lower);
    _lightBarrierCaption->setVisible(upper || lower);
}

void ProgressSideMenu::Impl::setLanguageResources()
{
    _lightBarrierCaption->setText(ProgressSideMenu::tr("Light barrier"));
}

void ProgressSideMenu::Impl::updateUnits()
{
    for (ProgressLine *line : {_leftBackgauge, _rightBackgauge, _upperBeamClearance, _firstAdjustment,
                               _secondAdjustment})
        line->setUnit(UnitTransformer::label());
    // The text is constant, yet the call matters on a unit change: setUnit also refits the unit
    // column to the width of the new length label, which keeps these lines flush with the others.
    _bendingAngle->setUnit(QStringLiteral("°"));
    _repetitions->setUnit(QString());
    // A line without a value yet keeps its placeholder instead of showing a number that the
    // machine has not reported.
    const auto reshow = [](ProgressLine *line, const std::optional<double> &value) {
        if (value)
            line->setValue(lengthText(*value));
    };
    reshow(_leftBackgauge, _left);
    reshow(_rightBackgauge, _right);
    reshow(_upperBeamClearance, _clearance);
    reshow(_firstAdjustment, _first);
    reshow(_secondAdjustment, _second);
}

// Computes the height left over once the pad's maximum and the lines are taken off, and hands it
// out. With a menu 900 high, a pad maximum of 300 and 450 for lines and button, 150 remain; with
// 650 for them the result is -50, which the spacer branch turns into 0. isVisibleTo answers as if
// the menu were on screen, so the sum also works before it is shown.
void ProgressSideMenu::Impl::updateDigitPadSize()
{
    int free = _menu->height() - navigation::c_sideMenuKeypadHeightMax;
    // The two backgauge lines share a row, so one height stands for both; the adjustment lines
    // below are counted once for the same reason.
    if (_leftBackgauge->isVisibleTo(_menu))
        free -= _leftBackgauge->height();
    free -= _bendingAngle->height() + _upperBeamClearance->height();
    if (_firstAdjustment->isVisibleTo(_menu) || _secondAdjustment->isVisibleTo(_menu))
        free -= _secondAdjustment->height();
    if (_repetitions->isVisibleTo(_menu))
        free -= _repetitions->height();
    if (_teachInButton->isVisibleTo(_menu))
        free -= _teachInButton->height();

    // Beside an open pad the light barrier absorbs the difference in its minimum height and the
    // spacer collapses; otherwise the spacer takes it and the barrier's minimum is released.
    if (_lightBarrierFrame->isVisibleTo(_menu) && _digitPadFrame->isVisibleTo(_menu)) {
        _lowerSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        _lightBarrierFrame->setMinimumHeight(qMax(0, _lightBarrierFrame->height() + free));
    } else {
        _lowerSpacer->changeSize(0, qMax(0, free), QSizePolicy::Minimum, QSizePolicy::Fixed);
        _lightBarrierFrame->setMinimumHeight(0);
    }
    // A layout does not notice changeSize on a spacer it already holds until it is invalidated.
    _mainLayout->invalidate();
}

void ProgressSideMenu::Impl::fitLinesToPad()
{
    // On the small panel an open pad leaves the lines and the keys too little
    // room for both: the lines condense and the bending-beam adjustment, not
    // needed to type a value, gives way until the pad closes.
    if (!_small)
        return;
    const bool open = _digitPadFrame->isVisibleTo(_menu);
    if (open == _padCondensed)
        return;
    _padCondensed = open;
    // Combines what the machine has with what the pad leaves room for, so closing the pad does not
    // bring up a line the machine lacks.
    _firstAdjustment->setVisible(_hasFirstAdjustment && !_padCondensed);
    _secondAdjustment->setVisible(_hasSecondAdjustment && !_padCondensed);
    for (ProgressLine *line : {_leftBackgauge, _rightBackgauge, _bendingAngle, _upperBeamClearance, _firstAdjustment,
                               _secondAdjustment, _repetitions})
        line->setCondensed(_padCondensed);
}

// Stores the millimetres besides showing them, so updateUnits can format the same value again in
// another unit.
void ProgressSideMenu::Impl::showLength(ProgressLine *line, std::optional<double> &stored, double value)
{
    stored = value;
    line->setValue(lengthText(value));
}

ProgressSideMenu::ProgressSideMenu(const DataProviders &dataProviders, SettingsService &settings, bool small,
                                   QWidget *parent)
    : QWidget(parent)
    , _impl(std::make_unique<Impl>(this, dataProviders, small))
{
    setObjectName(QStringLiteral("ProgressSideMenu"));
    // The menu and its lines paint the sheet's background, not only their
    // labels.
    setAttribute(Qt::WA_StyledBackground);
    Impl &d = *_impl;
    d._digitPad = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35, small);

    d._teachInButton = navigation::createPavrikToolButton(Icon::CommandTeachIn, Qt::ToolButtonIconOnly, this);
    d._teachInButton->setObjectName(QStringLiteral("teachInBtn"));
    d._teachInButton->setFixedSize(navigation::c_largeButtonSize);
    // Reacts to pressed, not clicked: the angle is taken when the finger goes down, not when it
    // lifts, by which time a live value may have moved on.
    connect(d._teachInButton, &QAbstractButton::pressed, this, &ProgressSideMenu::teachInConfirmRequested);

    // A QLabel is also a QFrame, so without the last rule the labels would take the frame colour
    // %2. Both selectors weigh the same and the later one wins, so the QLabel rule has to stay
    // behind the QFrame rule.
    setStyleSheet(QStringLiteral("QWidget{ \tbackground-color: %1; \tborder: none; }QFrame { background-color: %2; } "
                                 "QLabel { \tbackground-color: %1; \tborder: none; \tcolor: %3; }")
                      .arg(Style::BLUE_2.name(), Style::BLUE.name(), Style::WHITE.name()));

    d._upperSpacer = new QSpacerItem(0, d._spacing, QSizePolicy::Minimum, QSizePolicy::Fixed);
    d._lowerSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);

    d._backgaugeRow = new QHBoxLayout;
    d._backgaugeRow->addWidget(d._leftBackgauge);
    d._backgaugeRow->addWidget(d._rightBackgauge);
    d._adjustmentRow = new QHBoxLayout;
    d._adjustmentRow->addWidget(d._firstAdjustment);
    d._adjustmentRow->addWidget(d._secondAdjustment);

    d.createLightBarrierUi();
    d.createDigitPadUi();
    d.setLanguageResources();

    d._mainLayout = new QVBoxLayout(this);
    d._mainLayout->setSpacing(d._spacing);
    d._mainLayout->setContentsMargins(0, 0, 0, 0);
    d._mainLayout->addLayout(d._backgaugeRow);
    d._mainLayout->addWidget(d._bendingAngle, 0, Qt::AlignTop);
    d._mainLayout->addWidget(d._upperBeamClearance, 0, Qt::AlignTop);
    d._mainLayout->addLayout(d._adjustmentRow);
    d._mainLayout->addWidget(d._repetitions, 0, Qt::AlignTop);
    d._mainLayout->addItem(d._upperSpacer);
    d._mainLayout->addWidget(d._teachInButton);
    d._mainLayout->addItem(d._lowerSpacer);
    d._mainLayout->addWidget(d._lightBarrierFrame);
    // Has the only stretch factor in the column, so an open pad gets the spare height ahead of the
    // other items.
    d._mainLayout->addWidget(d._digitPadFrame, 1);
    d._mainLayout->addWidget(d._digitPadToggle, 0, Qt::AlignBottom);

    connect(d._digitPadToggle, &QAbstractButton::clicked, this, &ProgressSideMenu::showDigitPad);
    connect(&settings, &SettingsService::unitSystemChanged, this, &ProgressSideMenu::setUnitResources);

    if (small)
        d._digitPadFrame->hide();
    else
        d._digitPadToggle->hide();

    // Has to wait until everything is built: the call ends in updateDigitPadSize, which uses the
    // frames, the lower spacer and the main layout.
    updateTeachInEnabled(false);
    updateLightBarrierStatus(machine::MachineNodeBase::LB_ORANGE);
}

// Defined here, where Impl is complete, as destroying _impl requires.
ProgressSideMenu::~ProgressSideMenu() = default;

void ProgressSideMenu::setAngleCorrectionVisible(bool visible)
{
    _impl->_bendingAngle->setVisible(visible);
}

void ProgressSideMenu::enableDigitPad(bool enabled)
{
    Impl &d = *_impl;
    if (d._small) {
        // Disabling does not reset the toggle, so a pad that was unfolded comes back unfolded when
        // it is enabled again.
        d._digitPadFrame->setVisible(enabled && d._digitPadToggle->getState() == StateToolButton::STATE_1);
        d._digitPadToggle->setVisible(enabled);
    } else {
        d._digitPadFrame->setVisible(enabled);
        d._digitPadToggle->hide();
    }
    // Comes first because it changes which adjustment lines are visible, and updateDigitPadSize
    // counts those.
    d.fitLinesToPad();
    d.updateDigitPadSize();
}

void ProgressSideMenu::updateBackgaugeDistance(double left, double right)
{
    Impl &d = *_impl;
    d.showLength(d._leftBackgauge, d._left, left);
    // Without a right line the second value is neither shown nor stored.
    if (d._rightBackgauge->isVisibleTo(this))
        d.showLength(d._rightBackgauge, d._right, right);
}

void ProgressSideMenu::updateBendingAngle(double angle)
{
    Impl &d = *_impl;
    const QString text = QString::number(angle, 'f', c_angleDecimals);
    // Teach-in confirms the number the operator reads.
    d._shownAngle = text.toDouble();
    d._bendingAngle->setValue(text);
}

void ProgressSideMenu::updateUpperBeamClearance(double clearance)
{
    Impl &d = *_impl;
    d.showLength(d._upperBeamClearance, d._clearance, clearance);
}

void ProgressSideMenu::updateBendingBeamAdjustment(double first, double second)
{
    Impl &d = *_impl;
    // Kept while an open pad hides them, to be current when it closes.
    if (d._firstAdjustment->isVisibleTo(this) || (d._padCondensed && d._hasFirstAdjustment))
        d.showLength(d._firstAdjustment, d._first, first);
    if (d._secondAdjustment->isVisibleTo(this) || (d._padCondensed && d._hasSecondAdjustment))
        d.showLength(d._secondAdjustment, d._second, second);
}

// The first argument is not used. A stamp index of 3 gives the line the text 3; 0 or less empties
// and hides it.
void ProgressSideMenu::updateBendingStep(int, int stampIndex)
{
    Impl &d = *_impl;
    d._stamping = stampIndex > 0;
    // An open pad on the small panel has the line's place until it closes.
    const bool padOpenSmall = d._small && d._digitPadFrame->isVisibleTo(this);
    d._repetitions->setVisible(d._stamping && !padOpenSmall);
    d._repetitions->setValue(stampIndex > 0 ? QString::number(stampIndex) : QString());
}

void ProgressSideMenu::updateTeachInEnabled(bool enabled)
{
    _impl->_teachInButton->setVisible(enabled);
    // The button's height enters the sum, so showing or hiding it has to recompute the spare room.
    _impl->updateDigitPadSize();
}

void ProgressSideMenu::teachInConfirmRequested()
{
    // Until the first updateBendingAngle there is no angle to confirm, and the press has no
    // effect.
    if (_impl->_shownAngle)
        emit teachInConfirmed(*_impl->_shownAngle);
}

// Shows a status as one field or as two stacked ones. The single colours style the upper field,
// leave the switch by break and share the code at the end; LB_ORANGE_GREEN and LB_HIDDEN set
// everything themselves and return. An unlisted status leaves the display as it was.
void ProgressSideMenu::updateLightBarrierStatus(machine::MachineNodeBase::LIGHT_BARRIER status)
{
    Impl &d = *_impl;
    // The parameter is a double, hence the rounding: 0.4 counts as 0, which means no light
    // barrier, while 0.6 counts as 1.
    if (qRound(d.parameter(c_lightBarrier)) == 0) {
        d.showLightBarrierFields(false, false);
        return;
    }
    const QString whole = QStringLiteral("QFrame#LBStatusUpper{  background-color: %1;  border-radius: 10px; }");
    switch (status) {
    case machine::MachineNodeBase::LB_HIDDEN:
        d.showLightBarrierFields(false, false);
        return;
    case machine::MachineNodeBase::LB_RED:
        d._upperStatus->setStyleSheet(whole.arg(Style::RED.name()));
        break;
    case machine::MachineNodeBase::LB_ORANGE:
        d._upperStatus->setStyleSheet(
            QStringLiteral("QFrame#LBStatusUpper{ \tbackground-color: %1;  border-radius: 10px; }")
                .arg(Style::ORANGE.name()));
        break;
    case machine::MachineNodeBase::LB_GREEN:
        d._upperStatus->setStyleSheet(whole.arg(Style::GREEN.name()));
        break;
    case machine::MachineNodeBase::LB_ORANGE_GREEN:
        // Orange is rounded at the top and green at the bottom, so that the two touching fields
        // read as one shape.
        d._upperStatus->setStyleSheet(
            QStringLiteral("QFrame#LBStatusUpper{  background-color: %1;  border-top-left-radius: 10px; "
                           "border-top-right-radius: 10px; border-bottom-left-radius: 0px; "
                           "border-bottom-right-radius: 0px; }")
                .arg(Style::ORANGE.name()));
        d._lowerStatus->setStyleSheet(
            QStringLiteral("QFrame#LBStatusLower{  background-color: %1;  border-top-left-radius: 0px; "
                           "border-top-right-radius: 0px; border-bottom-left-radius: 10px; "
                           "border-bottom-right-radius: 10px; }")
                .arg(Style::GREEN.name()));
        // Each field may be half as high as the menu is wide: at a width of 200 that is 100 and
        // 100, together the 200 a single field is allowed.
        d._upperStatus->setMaximumHeight(width() / 2);
        d._lowerStatus->setMaximumHeight(width() / 2);
        for (QFrame *field : {d._upperStatus, d._lowerStatus})
            field->setMinimumHeight(d._small ? c_stackedStatusMinimumHeightSmall : c_statusMinimumHeight);
        d.showLightBarrierFields(true, true);
        return;
    default:
        return;
    }
    // Takes back the halved maximum and, on the small panel, the lower minimum that
    // LB_ORANGE_GREEN may have left on the upper field.
    d._upperStatus->setMaximumHeight(width());
    d._upperStatus->setMinimumHeight(c_statusMinimumHeight);
    d.showLightBarrierFields(true, false);
}

void ProgressSideMenu::expandDigitPad()
{
    // Does nothing unless the toggle stands at STATE_0. The state is moved before showDigitPad,
    // which reads it to decide whether the pad is open.
    if (_impl->_digitPadToggle->getState() != StateToolButton::STATE_0)
        return;
    _impl->_digitPadToggle->setState(StateToolButton::STATE_1);
    showDigitPad();
}

void ProgressSideMenu::showDigitPad()
{
    Impl &d = *_impl;
    if (!d._small) {
        d._repetitions->show();
        d._lightBarrierFrame->show();
        d._digitPadFrame->show();
    } else {
        // On the small screen the pad takes the place of the repetitions and
        // the light barrier while it is open.
        const bool open = d._digitPadToggle->getState() == StateToolButton::STATE_1;
        // A closed pad brings the repetitions back only while a stamp runs:
        // an empty line would take the room of the others.
        d._repetitions->setVisible(!open && d._stamping);
        d._lightBarrierFrame->setVisible(!open);
        d._digitPadFrame->setVisible(open);
    }
    d.fitLinesToPad();
    d.updateDigitPadSize();
}

void ProgressSideMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _impl->setLanguageResources();
    QWidget::changeEvent(event);
}

void ProgressSideMenu::setUnitResources()
{
    _impl->updateUnits();
}

// Fits the menu to the machine each time it is shown, so parameters changed while it was hidden
// take effect here. The order matters: visibility and line style are settled first, the height is
// shared out last.
void ProgressSideMenu::showEvent(QShowEvent *event)
{
    Impl &d = *_impl;
    d.updateUnits();
    updateLightBarrierStatus(machine::MachineNodeBase::LB_ORANGE);

    if (qFuzzyCompare(d.parameter(c_backgaugeType), -1.0)) {
        d._leftBackgauge->hide();
        d._rightBackgauge->hide();
    } else {
        const bool tapered = d.parameter(c_taperedBackgauge) > 0;
        d._leftBackgauge->show();
        d._rightBackgauge->setVisible(tapered);
        // With a tapered backgauge two lines share the row and need the compact style; a lone line
        // gets the large one.
        d._leftBackgauge->updateStyle(tapered);
        d._rightBackgauge->updateStyle(tapered);
    }

    // For 64 just the first line is wanted, for 128 just the second, each in the large style; 192
    // gives both in the compact style, and 0 none.
    const int adjustment = int(d.parameter(c_bendingBeamAdjustment));
    d._hasFirstAdjustment = adjustment & c_firstAdjustmentBit;
    d._hasSecondAdjustment = adjustment & c_secondAdjustmentBit;
    d._firstAdjustment->setVisible(d._hasFirstAdjustment && !d._padCondensed);
    d._secondAdjustment->setVisible(d._hasSecondAdjustment && !d._padCondensed);
    const bool both = d._hasFirstAdjustment && d._hasSecondAdjustment;
    d._firstAdjustment->updateStyle(both);
    d._secondAdjustment->updateStyle(both);
    d.fitLinesToPad();

    const bool minimum = d._small;
    setFixedWidth(minimum ? navigation::c_sideMenuWidthEC : navigation::c_sideMenuWidth);
    d._spacerFactor = minimum ? 2 : 5;
    // With a spacing of 1 the gap is 5 pixels, or 2 on the small panel.
    d._upperSpacer->changeSize(0, d._spacing * d._spacerFactor, QSizePolicy::Minimum, QSizePolicy::Fixed);
    d._mainLayout->invalidate();

    d.updateDigitPadSize();
    QWidget::showEvent(event);
}

void ProgressSideMenu::resizeEvent(QResizeEvent *event)
{
    Impl &d = *_impl;
    // The status heights follow the width, so they are renewed here: a single field may be as high
    // as the menu is wide, the upper of two stacked ones half of that.
    if (qRound(d.parameter(c_lightBarrier)) != 0) {
        d._upperStatus->setMaximumHeight(d._lowerStatus->isVisibleTo(this) ? width() / 2 : width());
        d._lowerStatus->setMaximumHeight(d._upperStatus->height());
    }
    // If neither the pad nor its toggle is on offer, a resize must not bring one up.
    if (d._digitPadFrame->isVisibleTo(this) || d._digitPadToggle->isVisibleTo(this)) {
        const bool minimum = d._small;
        setFixedWidth(minimum ? navigation::c_sideMenuWidthEC : navigation::c_sideMenuWidth);
        if (minimum) {
            // An opened pad stays open: its toggle says so, and the lines it
            // covers are hidden.
            d._digitPadFrame->setVisible(d._digitPadToggle->getState() == StateToolButton::STATE_1);
            d._digitPadToggle->show();
        } else {
            d._digitPadFrame->show();
            d._digitPadToggle->hide();
        }
        d.fitLinesToPad();
    }
    d.updateDigitPadSize();
    QWidget::resizeEvent(event);
}
