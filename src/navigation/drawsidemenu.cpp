/*
 * Stacks a tab widget, an action bar and a digit pad into a menu of fixed width and turns their
 * presses into request signals. Snap values are held by the snap page: showing the menu loads them
 * from the settings, hiding it stores them, and the getters read them from the page. Each tab
 * change and each show also runs requestFocusChange, which tells the receiver whether the snap
 * entries need the keyboard focus.
 */
#include "navigation/drawsidemenu.h"

#include "keyboard/keyboard.h"
#include "navigation/drawactionbar.h"
#include "navigation/profiletabpage.h"
#include "navigation/sidemenustyle.h"
#include "navigation/snaptabpage.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace navigation {

namespace {

constexpr int c_tabCount = 2;
constexpr int c_spacing = 8;
// The small panel leaves the menu too little height for the digit pad's
// large keys: the keys shrink and the gaps narrow (the action bar lays
// itself out in one row).
constexpr int c_compactSpacing = 4;

} // namespace

DrawSideMenu::DrawSideMenu(ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _profilePage(new ProfileTabPage)
    , _snapPage(nullptr)
    , _tabWidget(nullptr)
    , _actionBar(nullptr)
    , _keyBoard(nullptr)
{
    // Both mirror buttons share one signal; the flag is true for horizontal and false for
    // vertical.
    connect(_profilePage->mirrorHorizontalButton(), &QToolButton::clicked, this, [this] { emit mirrorRequested(true); });
    connect(_profilePage->mirrorVerticalButton(), &QToolButton::clicked, this, [this] { emit mirrorRequested(false); });
    connect(_profilePage->switchStartButton(), &QToolButton::clicked, this,
            &DrawSideMenu::switchStartAndEndRequested);

    // The page reads the settings before its signals reach the menu.
    _snapPage = new SnapTabPage(context.settings());
    connect(_snapPage, &SnapTabPage::snapLengthChanged, this, &DrawSideMenu::snapLengthChanged);
    connect(_snapPage, &SnapTabPage::snapAngleChanged, this, &DrawSideMenu::snapAngleChanged);
    connect(_snapPage, &SnapTabPage::arcSegmentsChanged, this, &DrawSideMenu::arcSegmentsChanged);

    _tabWidget = new QTabWidget(this);
    // The pages were created without a parent; addTab makes the tab widget their owner. The titles
    // stay empty until setLanguageResources fills them.
    _tabWidget->addTab(_profilePage, QString());
    _tabWidget->addTab(_snapPage, QString());
    _tabWidget->setUsesScrollButtons(false);
    _tabWidget->setContentsMargins(0, 0, 0, 0);
    _tabWidget->setFixedHeight(2 * (c_largeButtonSize.height() + 32));
    setTabWidth(c_sideMenuWidth / c_tabCount);
    // Connected after the tabs are in, because adding the first tab already emits currentChanged
    // and would ask for focus during construction.
    connect(_tabWidget, &QTabWidget::currentChanged, this, &DrawSideMenu::requestFocusChange);

    const bool small = context.isSmallPanel();
    _actionBar = new DrawActionBar(small, this);
    connect(_actionBar->createNewProfileButton(), &QToolButton::clicked, this, &DrawSideMenu::createProfileRequested);
    connect(_actionBar->deleteProfileButton(), &QToolButton::clicked, this, &DrawSideMenu::deleteProfileRequested);
    connect(_actionBar->undoLastActionButton(), &QToolButton::clicked, this, &DrawSideMenu::removeLastPointRequested);
    connect(_actionBar->editProfileBaseDataButton(), &QToolButton::clicked, this,
            &DrawSideMenu::editProfileBaseDataRequested);

    // Created without a parent; the pad becomes a child of the menu when its row is added to the
    // menu's layout below.
    _keyBoard = keyboard::KeyBoard::createSideMenuDigitPad(nullptr, small);
    // Together with the expanding policy this lets the pad take the height left over, but no more
    // than the maximum.
    _keyBoard->setMaximumHeight(c_sideMenuKeypadHeightMax);
    _keyBoard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    setStyleSheet(sideMenuStyleSheet(c_tabCount));
    setFixedWidth(c_sideMenuWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(small ? c_compactSpacing : c_spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_tabWidget, 0, Qt::AlignTop);
    layout->addWidget(_actionBar, 0, Qt::AlignVCenter);
    auto *keys = new QHBoxLayout;
    keys->addWidget(_keyBoard);
    layout->addLayout(keys);

    setLanguageResources();
}

DrawSideMenu::~DrawSideMenu() = default;

double DrawSideMenu::snapLength() const
{
    return _snapPage->snapLength();
}

double DrawSideMenu::snapAngle() const
{
    return _snapPage->snapAngle();
}

int DrawSideMenu::arcSegments() const
{
    return _snapPage->arcSegments();
}

void DrawSideMenu::setMirroringEnabled(bool enabled)
{
    // The two mirror directions are always enabled or disabled together.
    _profilePage->mirrorHorizontalButton()->setEnabled(enabled);
    _profilePage->mirrorVerticalButton()->setEnabled(enabled);
}

void DrawSideMenu::setStartEndSwitchEnabled(bool enabled)
{
    _profilePage->switchStartButton()->setEnabled(enabled);
}

void DrawSideMenu::resizeEvent(QResizeEvent *event)
{
    setTabWidth(c_sideMenuWidth / 3);
    QWidget::resizeEvent(event);
}

void DrawSideMenu::showEvent(QShowEvent *event)
{
    setTabWidth(width() / 3);
    // Read again at every show, as the settings may have changed while the menu was hidden. It
    // comes before the focus request, so a receiver that asks for the snap values then gets the
    // fresh ones.
    _snapPage->readSnapPropertiesFromSettings();
    QWidget::showEvent(event);
    requestFocusChange();
}

void DrawSideMenu::hideEvent(QHideEvent *event)
{
    // Counterpart of the read in showEvent: values entered since the last show must reach the
    // settings now, because the next show loads from there.
    _snapPage->writeSnapPropertiesToSettings();
    QWidget::hideEvent(event);
}

void DrawSideMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void DrawSideMenu::requestFocusChange()
{
    // True only on the snap page; the profile page has just buttons and asks for no focus.
    const bool snapping = _tabWidget->currentWidget() == _snapPage;
    // Set before the signal goes out, so a receiver that then gives the menu the focus lands on
    // the snap page. On the other tab the proxy is removed and the menu keeps the focus itself.
    setFocusProxy(snapping ? _snapPage : nullptr);
    emit focusChangeRequested(snapping);
}

void DrawSideMenu::setLanguageResources()
{
    // Tabs are looked up by page, not by number, so the titles stay right if the order of the tabs
    // changes.
    _tabWidget->setTabText(_tabWidget->indexOf(_profilePage), tr("Profiles"));
    _tabWidget->setTabText(_tabWidget->indexOf(_snapPage), tr("Capture"));
}

// Replaces the tab widget's whole own style sheet, so any other rule set directly on it would be
// lost at the next resize or show. The menu's general sheet is set on the menu itself and is not
// affected. A menu 300 wide gives 300 / 3, a minimum of 100 pixels for each tab, when it is shown.
void DrawSideMenu::setTabWidth(int width)
{
    _tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab { min-width: %1px; height: %2px; }").arg(width).arg(c_tabBarHeight));
}

} // namespace navigation
