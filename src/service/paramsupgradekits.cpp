#include "service/paramsupgradekits.h"

#include "core/operatorquestion.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "screens/screencontext.h"
#include "service/configurebb.h"
#include "service/configurebg.h"
#include "service/configurecb.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

PavrikToolButton *navigationButton(QWidget *parent, const char *name)
{
    auto *button = new PavrikToolButton(parent, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                        QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

ParamsUpgradekits::ParamsUpgradekits(ScreenContext &context, QWidget *parent)
    : ParamsPage(parent)
    , _context(context)
    , _bottomBar(new QHBoxLayout)
    , _steps(new QStackedWidget(this))
    , _clampingBeam(new ConfigureCb(context.machineNode(), context.isSmallPanel(), this))
    , _bendingBeam(new ConfigureBb(context.machineNode(), context.isSmallPanel(), this))
    , _backGauge(new ConfigureBg(context.machineNode(), context.isSmallPanel(), this))
    , _poller(context.machineNode())
    , _previous(navigationButton(this, "BTN_Previous"))
    , _start(navigationButton(this, "BTN_Start"))
    , _next(navigationButton(this, "BTN_Next"))
{
    setObjectName(QStringLiteral("ParamsUpgradekits"));
    createUi(context.isSmallPanel());
    for (ConfigureBeam *step : {static_cast<ConfigureBeam *>(_clampingBeam),
                                static_cast<ConfigureBeam *>(_bendingBeam), static_cast<ConfigureBeam *>(_backGauge)})
        step->setMoveGate([this]() { return mayMove(); });
    connect(&_poller, &diagnose::DiagnosticProcess::signal_DiagnosticIncs_Updated, this,
            &ParamsUpgradekits::diagnosticIncsUpdated);
    retranslate();
}

ParamsUpgradekits::~ParamsUpgradekits() = default;

QString ParamsUpgradekits::pageTitle() const
{
    return tr("Upgrade kits");
}

void ParamsUpgradekits::createUi(bool smallPanel)
{
    ConfigureBeam::applyUpgradeKitLook(this);

    _steps->addWidget(_clampingBeam);
    _steps->addWidget(_bendingBeam);
    _steps->addWidget(_backGauge);
    connect(_steps, &QStackedWidget::currentChanged, this, &ParamsUpgradekits::pageChanged);

    _bottomBar->setSizeConstraint(QLayout::SetNoConstraint);
    setupToolButton(_start, Icon::CommandStart);
    setupToolButton(_previous, Icon::NavigateLeft);
    setupToolButton(_next, Icon::NavigateRight);
    connect(_previous, &QAbstractButton::clicked, this, &ParamsUpgradekits::previousPageRequested);
    connect(_next, &QAbstractButton::clicked, this, &ParamsUpgradekits::nextPageRequested);

    auto *left = new QHBoxLayout;
    left->setAlignment(Qt::AlignLeft);
    left->addItem(new QSpacerItem(1, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    auto *middle = new QHBoxLayout;
    middle->setAlignment(Qt::AlignHCenter);
    middle->addWidget(_previous);
    middle->addWidget(_start);
    middle->addWidget(_next);
    auto *right = new QHBoxLayout;
    right->setAlignment(Qt::AlignRight);
    right->addItem(new QSpacerItem(1, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    _bottomBar->addLayout(left, 1);
    _bottomBar->addLayout(middle, 1);
    _bottomBar->addLayout(right, 1);

    auto *frame = new QFrame(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(8);
    frameLayout->setContentsMargins(0, 8, 0, 8);
    // The small panel's steps need all the height the buttons leave.
    frameLayout->addWidget(_steps, 5);
    frameLayout->addLayout(_bottomBar, smallPanel ? 0 : 1);

    // The frame takes the room the page keeps for its content.
    for (int item = pageLayout()->count() - 1; item >= 0; --item) {
        if (pageLayout()->itemAt(item)->spacerItem())
            delete pageLayout()->takeAt(item);
    }
    pageLayout()->addWidget(frame, 1);
}

void ParamsUpgradekits::setupToolButton(PavrikToolButton *button, Icon::Name icon)
{
    button->setIcon(IconProvider().icon(icon, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
    button->setIconSize(Style::ICON_SIZE_60);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ParamsUpgradekits::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    _steps->setCurrentWidget(_clampingBeam);
    pageChanged(0);
    _poller.start();
}

void ParamsUpgradekits::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    _poller.stop();
    _warningConfirmed = false;
}

void ParamsUpgradekits::pageChanged(int)
{
    QWidget *current = _steps->currentWidget();
    _previous->setEnabled(current != _clampingBeam);
    _start->setEnabled(current == _backGauge);
    _next->setEnabled(current != _backGauge);
}

void ParamsUpgradekits::previousPageRequested()
{
    QWidget *current = _steps->currentWidget();
    if (current == _bendingBeam)
        _steps->setCurrentWidget(_clampingBeam);
    else if (current == _backGauge)
        _steps->setCurrentWidget(_bendingBeam);
}

void ParamsUpgradekits::nextPageRequested()
{
    QWidget *current = _steps->currentWidget();
    if (current == _clampingBeam)
        _steps->setCurrentWidget(_bendingBeam);
    else if (current == _bendingBeam)
        _steps->setCurrentWidget(_backGauge);
}

void ParamsUpgradekits::diagnosticIncsUpdated(std::vector<int> increments)
{
    // The hidden steps too: each shows the latest reading when it comes up.
    _clampingBeam->diagnosticIncsUpdated(increments);
    _bendingBeam->diagnosticIncsUpdated(increments);
    _backGauge->diagnosticIncsUpdated(increments);
}

bool ParamsUpgradekits::mayMove()
{
    // Read at every press: the role may have changed or timed out meanwhile.
    if (!_context.settings().values().isSupervisorOrDeveloper()) {
        OperatorQuestion::ask(tr("Only a supervisor or a developer may move the axes on this page."), tr("OK"),
                              QString(), QString());
        return false;
    }
    if (_warningConfirmed)
        return true;
    const int answer = OperatorQuestion::ask(
            tr("The axis moves as long as its button is held. Make sure that nothing is in its way: the machine "
               "can get damaged.\n\nMove the axes of the machine?"),
            tr("Move"), QString(), tr("Cancel"));
    _warningConfirmed = answer == OperatorQuestion::FirstAccept;
    return false;
}
