/*
 * Stacks the job entries, the file buttons, a digit pad and its toggle in one column and wires
 * them to the outside. Job and unit changes flow straight into the MaterialPage; its commits and
 * the button clicks come back out as request signals of the menu. On the small panel the toggle's
 * state decides whether the pad is unfolded, and showDigitPad and resizeEvent both read it from
 * there, so no second flag has to be kept in step.
 */
#include "navigation/easysidemenu.h"

#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "keyboard/keyboard.h"
#include "navigation/easyactionbar.h"
#include "navigation/materialpage.h"
#include "navigation/sidemenustyle.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace navigation {

namespace {

constexpr int c_digitPadToggleHeight = 70;

} // namespace

// _small is the first member declared, so it is set before the initialisers of the page, the
// action bar and the pad read it.
EasySideMenu::EasySideMenu(ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _small(context.isSmallPanel())
    , _materialPage(new MaterialPage(context.jobNode(), _small, this))
    , _actionBar(new EasyActionBar(_small, this))
    , _digitPad(new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35, _small))
    , _digitPadToggle(createStateToolButton(Icon::NavigateUp, Icon::NavigateDown, Qt::ToolButtonIconOnly, this))
{
    setObjectName(QStringLiteral("EasySideMenu"));
    setStyleSheet(sideMenuStyleSheet(1));
    setFixedWidth(_small ? c_sideMenuWidthEC : c_sideMenuWidth);

    _digitPad->setMaximumHeight(c_sideMenuKeypadHeightMax);
    _digitPad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _digitPadToggle->setObjectName(QStringLiteral("digitPadToggle"));
    _digitPadToggle->setFixedHeight(c_digitPadToggleHeight);

    auto *padLayout = new QHBoxLayout;
    padLayout->addWidget(_digitPad);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_materialPage, 0, Qt::AlignTop);
    layout->addWidget(_actionBar, 0, Qt::AlignTop);
    // Free height goes between the buttons and the pad, which stays at the
    // bottom by the toggle.
    layout->addStretch(1);
    layout->addLayout(padLayout);
    layout->addWidget(_digitPadToggle, 0, Qt::AlignBottom);

    _digitPad->setVisible(!_small);
    _digitPadToggle->setVisible(_small);

    job::JobNode *jobNode = &context.jobNode();
    connect(jobNode, &job::JobNode::jobChanged, _materialPage, &MaterialPage::slot_JobChanged);
    connect(&context.settings(), &SettingsService::unitSystemChanged, _materialPage, &MaterialPage::setUnitResources);
    connect(_materialPage, &MaterialPage::digitPadRequested, this, &EasySideMenu::expandDigitPad);
    connect(_digitPadToggle, &QAbstractButton::clicked, this, &EasySideMenu::showDigitPad);

    connect(_actionBar->newButton(), &QAbstractButton::clicked, this, &EasySideMenu::createProfileRequested);
    connect(_actionBar->deleteButton(), &QAbstractButton::clicked, this, &EasySideMenu::deleteProfileRequested);
    connect(_actionBar->saveButton(), &QAbstractButton::clicked, this, &EasySideMenu::saveProfileRequested);
    connect(_actionBar->saveAsButton(), &QAbstractButton::clicked, this, &EasySideMenu::saveProfileAsRequested);

    // Each edit sends two signals in a fixed order: first the request with the value, then
    // profileModified. A precut committed as 12.5 leaves as precutChangeRequested(12.5) followed
    // by profileModified, so with direct connections the request has been handled by the time the
    // second signal arrives. Clicks on the file buttons do not pass through here.
    const auto modifying = [this](auto signal, auto request) {
        connect(_materialPage, signal, this, [this, request](auto value) {
            emit(this->*request)(value);
            emit profileModified();
        });
    };
    modifying(&MaterialPage::precutChanged, &EasySideMenu::precutChangeRequested);
    modifying(&MaterialPage::lengthChanged, &EasySideMenu::lengthChangeRequested);
    modifying(&MaterialPage::correctionChanged, &EasySideMenu::correctionChangeRequested);
    modifying(&MaterialPage::coatingChanged, &EasySideMenu::coatingChangeRequested);
}

EasySideMenu::~EasySideMenu() = default;

void EasySideMenu::setSaveButtonsEnabled(bool save, bool saveAs)
{
    _actionBar->saveButton()->setEnabled(save);
    _actionBar->saveAsButton()->setEnabled(saveAs);
}

void EasySideMenu::setAngleCorrectionVisible(bool visible)
{
    _materialPage->setAngleCorrectionVisible(visible);
}

// The toggle's click and expandDigitPad both lead here, and the toggle must hold its new state
// before the call. On the small panel STATE_1 shows the pad and hides the file buttons, STATE_0
// does the reverse. On the wide one the state is ignored and both are shown.
void EasySideMenu::showDigitPad()
{
    if (!_small) {
        _actionBar->show();
        _digitPad->show();
        return;
    }
    const bool open = _digitPadToggle->getState() == StateToolButton::STATE_1;
    _actionBar->setVisible(!open);
    _digitPad->setVisible(open);
}

void EasySideMenu::setLanguageResources()
{
}

void EasySideMenu::expandDigitPad()
{
    if (_digitPadToggle->getState() != StateToolButton::STATE_0)
        return;
    // The state is set first because showDigitPad reads it back from the toggle.
    _digitPadToggle->setState(StateToolButton::STATE_1);
    showDigitPad();
}

// Applies the width and the visibility of pad and toggle again for the panel size. The file
// buttons are left as showDigitPad last set them.
void EasySideMenu::resizeEvent(QResizeEvent *event)
{
    if (_small) {
        setFixedWidth(c_sideMenuWidthEC);
        // An unfolded pad stays unfolded; only the toggle folds it.
        _digitPad->setVisible(_digitPadToggle->getState() == StateToolButton::STATE_1);
        _digitPadToggle->show();
    } else {
        setFixedWidth(c_sideMenuWidth);
        _digitPad->show();
        _digitPadToggle->hide();
    }
    QWidget::resizeEvent(event);
}

} // namespace navigation
