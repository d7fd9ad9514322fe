/*
 * Stacks the value pages and the main page above the action bar and the digit pad, and passes data
 * between them and the owner. The request slots call enterPage() first and then settle the page,
 * its focus and the align button for the selected item. Entries and button presses travel the
 * other way, through signals chained together in the constructor. The current page, the menu's
 * focus proxy and the align button have to change together. onNoMeasureItemSelected() brings all
 * three back to the resting state, and showing the menu runs it too.
 */
#include "navigation/measuresidemenu.h"

#include "keyboard/keyboard.h"
#include "navigation/anglemeasurepage.h"
#include "navigation/arcmeasurepage.h"
#include "navigation/distancemeasurepage.h"
#include "navigation/linemeasurepage.h"
#include "navigation/mainmeasurepage.h"
#include "navigation/measureactionbar.h"
#include "navigation/multianglemeasurepage.h"
#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace navigation {

namespace {

// The small panel leaves the menu too little height for the action bar's
// large buttons and the digit pad's keys: the buttons keep their label under
// a smaller picture, the keys shrink and the gaps narrow. The pages keep
// their buttons and quantity edits, but the main page drops the room it
// keeps below them on the large panel, where it lines up with the tabs of
// the drawing menu.
constexpr int c_compactButtonHeight = 64;
constexpr QSize c_compactIconSize{32, 32};
constexpr int c_compactSpacing = 4;
// The main page's two rows of large buttons.
constexpr int c_compactPageHeight = 2 * c_largeButtonSize.height() + 1;
constexpr int c_spacing = 8;

// Tests the button's type because Qt's setIconSize() is not virtual: a call through a QToolButton
// pointer is bound to the base class function, whatever the button really is.
void compactButton(QToolButton *button)
{
    button->setFixedHeight(c_compactButtonHeight);
    // The tool button repositions its own label for a new picture size.
    if (auto *pavrikButton = qobject_cast<PavrikToolButton *>(button))
        pavrikButton->setIconSize(c_compactIconSize);
    else
        button->setIconSize(c_compactIconSize);
}

} // namespace

// Members are initialised in the order the class declares them, so `_stack` has to stay declared
// before the pages that take it as their parent.
MeasureSideMenu::MeasureSideMenu(bool small, QWidget *parent)
    : QWidget(parent)
    , _stack(new QStackedWidget(this))
    , _linePage(new LineMeasurePage(small, _stack))
    , _distancePage(new DistanceMeasurePage(small, _stack))
    , _anglePage(new AngleMeasurePage(small, _stack))
    , _multiAnglePage(new MultiAngleMeasurePage(small, _stack))
    , _arcPage(new ArcMeasurePage(small, _stack))
    , _mainPage(new MainMeasurePage(_stack))
    , _actionBar(new MeasureActionBar(this))
    , _keyBoard(keyboard::KeyBoard::createSideMenuDigitPad(this, small))
{
    // The list type is spelled out because the pages have different pointer types, from which no
    // common element type could be deduced.
    for (QWidget *page : std::initializer_list<QWidget *>{_linePage, _distancePage, _anglePage, _multiAnglePage,
                                                          _arcPage, _mainPage})
        _stack->addWidget(page);
    // A stacked widget makes the first page added its current one, which would be the line page
    // here.
    _stack->setCurrentWidget(_mainPage);

    setStyleSheet(sideMenuStyleSheet(1));
    setFixedWidth(c_sideMenuWidth);
    _keyBoard->setMaximumHeight(c_sideMenuKeypadHeightMax);
    _keyBoard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    if (small) {
        // The search goes by type through all descendants, so it also reaches the hidden buttons
        // and the snap button, and would include any tool button added to the bar later.
        const QList<QToolButton *> buttons = _actionBar->findChildren<QToolButton *>();
        for (QToolButton *button : buttons)
            compactButton(button);
        _mainPage->setFixedHeight(c_compactPageHeight);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(small ? c_compactSpacing : c_spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    // An aligned item is not stretched over its cell, so the stack and the bar keep their own
    // height. The pad has an expanding policy instead and grows up to its maximum height.
    layout->addWidget(_stack, 0, Qt::AlignTop);
    layout->addWidget(_actionBar, 0, Qt::AlignVCenter);
    auto *keys = new QHBoxLayout;
    keys->addWidget(_keyBoard);
    layout->addLayout(keys);

    // Signals are connected straight to signals, so a value leaves the menu unchanged and within
    // the same call in which the page or the bar emits it. No slot in between checks or converts
    // it.
    connect(_linePage, &LineMeasurePage::lineLengthChanged, this, &MeasureSideMenu::lineLengthChanged);
    connect(_linePage, &LineMeasurePage::moveOffsetChanged, this, &MeasureSideMenu::moveOffsetChanged);
    connect(_linePage, &LineMeasurePage::togglePinnedPoint, this, &MeasureSideMenu::togglePinnedPoint);
    connect(_anglePage, &AngleMeasurePage::segmentAngleChanged, this, &MeasureSideMenu::segmentAngleChanged);
    connect(_multiAnglePage, &MultiAngleMeasurePage::angleChanged, this, &MeasureSideMenu::multiAngleChanged);
    connect(_distancePage, &DistanceMeasurePage::distanceChanged, this, &MeasureSideMenu::distanceChanged);
    connect(_arcPage, &ArcMeasurePage::arcSegmentCountChanged, this, &MeasureSideMenu::arcSegmentCountChanged);
    connect(_arcPage, &ArcMeasurePage::arcRadiusChanged, this, &MeasureSideMenu::arcRadiusChanged);
    connect(_arcPage, &ArcMeasurePage::arcAngleChanged, this, &MeasureSideMenu::arcAngleChanged);
    connect(_arcPage, &ArcMeasurePage::arcRiseChanged, this, &MeasureSideMenu::arcRiseChanged);
    connect(_actionBar, &MeasureActionBar::undoRequested, this, &MeasureSideMenu::undoRequested);
    connect(_actionBar, &MeasureActionBar::alignToAxisRequested, this, &MeasureSideMenu::alignToAxisRequested);
    connect(_actionBar, &MeasureActionBar::setPrecutRequested, this, &MeasureSideMenu::setPrecutRequested);
    connect(_actionBar, &MeasureActionBar::changePrecutAlignmentRequested, this,
            &MeasureSideMenu::changePrecutAlignmentRequested);
    connect(_actionBar, &MeasureActionBar::moveProfileChanged, this, &MeasureSideMenu::moveProfileChanged);
    connect(_actionBar, &MeasureActionBar::snapToPointsChanged, this, &MeasureSideMenu::snapToPointsChanged);
    connect(_mainPage, &MainMeasurePage::switchPlugSide, this, &MeasureSideMenu::switchPlugSide);
    connect(_mainPage, &MainMeasurePage::switchPlugFlow, this, &MeasureSideMenu::switchPlugFlow);
    connect(_mainPage, &MainMeasurePage::switchUpside, this, &MeasureSideMenu::switchPlugUpside);
    connect(_mainPage, &MainMeasurePage::previousPieceRequested, this, &MeasureSideMenu::previousPieceRequested);
    connect(_mainPage, &MainMeasurePage::nextPieceRequested, this, &MeasureSideMenu::nextPieceRequested);
}

MeasureSideMenu::~MeasureSideMenu() = default;

// Goes to the line page whether or not it is the current one and does not switch the stack; the
// other text accessers below work the same way on the angle page.
void MeasureSideMenu::setLineLengthText(const QString &text)
{
    _linePage->setLengthText(text);
}

QString MeasureSideMenu::lineLengthText() const
{
    return _linePage->lengthText();
}

void MeasureSideMenu::setSegmentAngleText(const QString &text)
{
    _anglePage->setSegmentAngleText(text);
}

QString MeasureSideMenu::segmentAngleText() const
{
    return _anglePage->segmentAngleText();
}

void MeasureSideMenu::setBendingAngleText(const QString &text)
{
    _anglePage->setBendingAngleText(text);
}

QString MeasureSideMenu::bendingAngleText() const
{
    return _anglePage->bendingAngleText();
}

void MeasureSideMenu::onArcChangeRequested(int arcStartIndex, int segments, double angle, double radius,
                                           double rise, TaperedPointSet pointSet)
{
    // The old page loses focus before the new values are written. Whatever a field does on losing
    // focus therefore still happens with the item that was shown before, not with the new arc's
    // index. The other request slots rely on the same order.
    enterPage(_arcPage);
    _arcPage->setArc(arcStartIndex, segments, angle, radius, rise, pointSet);
    _arcPage->setFocus();
    _actionBar->alignButton()->setEnabled(false);
}

// With `enable` false the angle is still shown, but setFocus() has no effect, since Qt gives no
// focus to a disabled widget. The align button follows the same flag.
void MeasureSideMenu::onSegmentAngleChangeRequested(int pointIndex, double angle, bool enable)
{
    enterPage(_anglePage);
    _anglePage->setSegmentAngle(pointIndex, angle);
    _anglePage->setEnabled(enable);
    _anglePage->setFocus();
    _actionBar->alignButton()->setEnabled(enable);
}

void MeasureSideMenu::onMultiAngleChangeRequested(double angle)
{
    enterPage(_multiAnglePage);
    _multiAnglePage->setAngle(angle);
    // Has to come before setFocus(), which a disabled page would ignore.
    _multiAnglePage->setEnabled(true);
    _multiAnglePage->setFocus();
    _actionBar->alignButton()->setEnabled(false);
}

void MeasureSideMenu::onDistanceChangeRequested(double distance)
{
    enterPage(_distancePage);
    _distancePage->setDistance(distance);
    _distancePage->setEnabled(true);
    _distancePage->setFocus();
    _actionBar->alignButton()->setEnabled(false);
}

// With `enable` false the line's length is displayed but cannot be edited: the page is disabled,
// the menu gives up focus instead of passing it on, and aligning is off.
void MeasureSideMenu::onLineLengthChangeRequested(int lineIndex, double length, bool enable)
{
    enterPage(_linePage);
    _linePage->setLineLength(lineIndex, length);
    _linePage->setEnabled(enable);
    if (enable)
        _linePage->setFocus();
    else
        clearFocus();
    _actionBar->alignButton()->setEnabled(enable);
}

// Sets neither a length nor the page's enabled state, so both stay as an earlier call left them.
// The page takes focus first and the offset editor is addressed last; in the reverse order the
// page's setFocus() would have the final say.
void MeasureSideMenu::onTranslateAlongLineRequested(int lineIndex)
{
    enterPage(_linePage);
    _linePage->setFocus();
    _linePage->focusMoveOffsetEditor(lineIndex);
    _actionBar->alignButton()->setEnabled(true);
}

void MeasureSideMenu::onNoMeasureItemSelected()
{
    // The focus widget is looked up for the whole application, so a field outside this menu loses
    // focus as well.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // A proxy left in place would send focus given to the menu to a value page that is no longer
    // shown.
    setFocusProxy(nullptr);
    _stack->setCurrentWidget(_mainPage);
    _actionBar->alignButton()->setEnabled(false);
}

void MeasureSideMenu::setUndoEnabled(bool enabled)
{
    _actionBar->undoButton()->setEnabled(enabled);
}

// Covers just the line and angle pages. The state lasts until the next request for one of them
// that carries its own `enable` value, which overrides it.
void MeasureSideMenu::setMeasurePageEnabled(bool enabled)
{
    _linePage->setEnabled(enabled);
    _anglePage->setEnabled(enabled);
}

void MeasureSideMenu::setPlugFlowButtonsVisible(bool visible)
{
    _mainPage->setPlugFlowButtonsVisible(visible);
}

void MeasureSideMenu::setPlugSideButtonVisible(bool visible)
{
    _mainPage->setPlugSideButtonVisible(visible);
}

void MeasureSideMenu::setFlowButtonVisible(bool visible)
{
    _mainPage->setFlowButtonVisible(visible);
}

void MeasureSideMenu::setPiecesButtonsVisible(bool visible)
{
    _mainPage->setPiecesButtonsVisible(visible);
}

void MeasureSideMenu::setMoveEditorVisible(bool visible)
{
    _linePage->setMoveEditorVisible(visible);
}

void MeasureSideMenu::setPinPointVisible(bool visible)
{
    _linePage->setPinPointVisible(visible);
}

void MeasureSideMenu::setPrecutVisible(bool visible)
{
    _actionBar->setPrecutVisible(visible);
}

void MeasureSideMenu::setPrecutAlignmentVisible(bool visible)
{
    _actionBar->setPrecutAlignmentVisible(visible);
}

// More than a visibility switch: even a call that repeats the current value makes the menu emit
// moveProfileChanged(false) and snapToPointsChanged(false), because the bar's signals are passed
// on.
void MeasureSideMenu::setMoveProfileVisible(bool visible)
{
    _actionBar->setMoveProfileVisible(visible);
}

void MeasureSideMenu::setToggleUpsideVisible(bool visible)
{
    _mainPage->setToggleUpsideVisible(visible);
}

// Each show starts from the main page, so a value page requested while the menu is hidden is gone
// by the time it appears. Request the page after showing the menu.
void MeasureSideMenu::showEvent(QShowEvent *event)
{
    onNoMeasureItemSelected();
    QWidget::showEvent(event);
}

void MeasureSideMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

// Leaves the page's values, its enabled state and the align button to the caller. From here on
// setFocus() on the menu lands on the page, through the proxy.
void MeasureSideMenu::enterPage(QWidget *page)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    setFocusProxy(page);
    _stack->setCurrentWidget(page);
}

void MeasureSideMenu::setLanguageResources()
{
    // The pages, the bar and the digit pad translate themselves.
}

} // namespace navigation
