#include "referencing/referencingmode.h"

#include "machine/machinenodebase.h"
#include "navigation/progresssidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/referencebb.h"
#include "referencing/referencebg.h"
#include "referencing/referencecb.h"
#include "referencing/referencecbchange.h"
#include "referencing/referencegeneral.h"
#include "referencing/referencepivot.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Bits of parameter 930, the machine's electric axes.
constexpr int ClampingBeamAdjustment = 0x004;
constexpr int BendingBeamAdjustment = 0x040;
constexpr int BackgaugeLeft = 0x100;
constexpr int BackgaugeRight = 0x200;
constexpr int PivotAdjustment = 0x400;

double parameterValue(const ScreenContext &context, double number)
{
    const auto provider = context.providers().parameterProvider();
    return provider ? provider->parameter(number)->getValueAsPrimitiveType() : 0.0;
}

PavrikToolButton *barButton(QWidget *parent, bool checkable)
{
    auto *button = new PavrikToolButton(parent, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                        QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    button->setCheckable(checkable);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    button->setIconSize(Style::ICON_SIZE_60);
    return button;
}
} // namespace

ReferencingMode::ReferencingMode(ScreenContext &context, QWidget *parent)
    : AxesScreen(ScreenId::Referencing, context, parent)
    , _overview(new ReferenceGeneral(context, this))
    , _toolChange(nullptr)
    , _homeButton(nullptr)
    , _sideMenu(new ProgressSideMenu(context.providers(), this))
    , _sideFrame(new QFrame(this))
{
    setObjectName(QStringLiteral("ReferencingMode"));
    setStyleSheet(Style::CSS_REFERENCINGMODE);
    auto *bg = new ReferenceBg(context, this);
    auto *cb = new ReferenceCb(context, this);
    auto *bb = new ReferenceBb(context, this);
    auto *pivot = new ReferencePivot(context, this);
    _toolChange = new ReferenceCbChange(context, this);
    _pages = {_overview, bg, cb, bb, pivot, _toolChange};

    auto *main = new QHBoxLayout;
    main->setSpacing(4);
    auto *pageLayout = new QVBoxLayout;
    for (QWidget *page : qAsConst(_pages))
        pageLayout->addWidget(page);
    main->addLayout(pageLayout, 4);
    auto *side = new QVBoxLayout;
    side->setSpacing(0);
    _sideFrame->setObjectName(QStringLiteral("FR_Side"));
    auto *sideFrameLayout = new QVBoxLayout(_sideFrame);
    sideFrameLayout->setContentsMargins(0, 0, 0, 0);
    sideFrameLayout->addWidget(_sideMenu);
    side->addWidget(_sideFrame, 7);
    main->addLayout(side, 1);

    auto *bar = new QHBoxLayout;
    auto *left = new QHBoxLayout;
    auto *right = new QHBoxLayout;
    _homeButton = barButton(this, false);
    _homeButton->setObjectName(QStringLiteral("BTN_Home"));
    left->addWidget(_homeButton);
    IconProvider icons;
    _homeButton->setIcon(icons.icon(Icon::ModeHome, Style::WHITE, Style::ICON_SIZE_60));
    const char *names[] = {"BTN_Reference", "BTN_Backgauge", "BTN_ClampingBeam", "BTN_BendingBeam", "BTN_Pivot"};
    for (int page = Overview; page <= Pivot; ++page) {
        PavrikToolButton *button = barButton(this, true);
        button->setObjectName(QLatin1String(names[page]));
        button->setIcon(icons.icon(page == Overview ? Icon::ModeReference : Icon::ToolsAdjustment, Style::WHITE,
                                   Style::GREEN, Style::ICON_SIZE_60));
        (page == Overview ? left : right)->addWidget(button);
        connect(button, &PavrikToolButton::clicked, this, [this, page]() { changeState(Page(page)); });
        _pageButtons << button;
    }
    bar->addLayout(left);
    bar->setAlignment(left, Qt::AlignLeft);
    bar->addStretch(1);
    bar->addLayout(right);
    bar->setAlignment(right, Qt::AlignRight);

    contentLayout()->setSpacing(8);
    contentLayout()->addWidget(createStatusHeader(false, false), 1);
    contentLayout()->addLayout(main, 9);
    contentLayout()->addLayout(bar, 1);
    connect(_homeButton, &PavrikToolButton::clicked, this, &AxesScreen::homeModeRequested);

    if (machine::MachineNodeBase *node = context.machineNode()) {
        connect(node, &machine::MachineNodeBase::backgaugeDistanceChanged, _sideMenu,
                &ProgressSideMenu::updateBackgaugeDistance);
        connect(node, &machine::MachineNodeBase::bendingAngleChanged, _sideMenu, &ProgressSideMenu::updateBendingAngle);
        connect(node, &machine::MachineNodeBase::upperBeamClearanceChanged, _sideMenu,
                &ProgressSideMenu::updateUpperBeamClearance);
        connect(node, &machine::MachineNodeBase::bendingBeamAdjustChanged, _sideMenu,
                &ProgressSideMenu::updateBendingBeamAdjustment);
        connect(node, &machine::MachineNodeBase::stampIndexChanged, _sideMenu,
                [this](int index) { _sideMenu->updateBendingStep(0, index); });
        connect(node, &machine::MachineNodeBase::lightBarrierStatus, _sideMenu,
                &ProgressSideMenu::updateLightBarrierStatus);
    }
    fixSideFrameWidth();
    // The side menu shows the live values; the frame's own positions line
    // keeps following them unplaced.
    if (QWidget *positions = findChild<QWidget *>(QStringLiteral("LB_Positions")))
        positions->hide();
    for (ReferenceBase *adjustment : std::initializer_list<ReferenceBase *>{cb, bb, pivot})
        connect(adjustment, &ReferenceBase::digitPadRequested, _sideMenu, &ProgressSideMenu::expandDigitPad);
    retranslate();
    changeState(Overview);
}

ReferencingMode::~ReferencingMode() = default;

QString ReferencingMode::title() const
{
    return tr("Reference");
}

void ReferencingMode::retranslate()
{
    AxesScreen::retranslate();
    _homeButton->setText(tr("Home"));
    _pageButtons[Overview]->setText(tr("Reference"));
    _pageButtons[Backgauge]->setText(tr("Backgauge"));
    _pageButtons[ClampingBeam]->setText(tr("Clamping beam"));
    _pageButtons[BendingBeam]->setText(tr("Bending beam"));
    _pageButtons[Pivot]->setText(tr("Pivot"));
}

void ReferencingMode::fixSideFrameWidth()
{
    _sideFrame->setFixedWidth(context().isSmallPanel() ? 260 : 372);
}

void ReferencingMode::resizeEvent(QResizeEvent *event)
{
    fixSideFrameWidth();
    AxesScreen::resizeEvent(event);
}

void ReferencingMode::changeState(Page page)
{
    _current = page;
    if (page == ToolChange) {
        for (Page hidden : {Backgauge, BendingBeam, Pivot})
            _pageButtons[hidden]->hide();
    }
    for (int index = 0; index < _pageButtons.size(); ++index) {
        const bool current = index == page;
        _pageButtons[index]->setEnabled(!current);
        _pageButtons[index]->setChecked(current);
    }
    // Hide first: the overview gives back REFERENCE as it goes, and the new
    // page then takes its own mode.
    for (int index = 0; index < _pages.size(); ++index)
        if (index != page)
            _pages[index]->hide();
    _pages[page]->show();
    _sideMenu->enableDigitPad(page != Overview && page != Backgauge);
}

void ReferencingMode::showPageButtons()
{
    // A fractional value counts by its whole part; no value counts as no
    // electric axis.
    const double axesValue = parameterValue(context(), 930);
    const int axes = std::isfinite(axesValue) ? int(std::trunc(axesValue)) : 0;
    const double backgauge = parameterValue(context(), 551);
    const bool toolChange = _current == ToolChange;
    const bool hasBackgauge = !qFuzzyCompare(backgauge, -1.0) && (axes & BackgaugeLeft) && (axes & BackgaugeRight);
    _pageButtons[ClampingBeam]->setVisible(axes & ClampingBeamAdjustment);
    _pageButtons[BendingBeam]->setVisible((axes & BendingBeamAdjustment) && !toolChange);
    _pageButtons[Pivot]->setVisible((axes & PivotAdjustment) && !toolChange);
    _pageButtons[Backgauge]->setVisible(hasBackgauge && !toolChange);
}

void ReferencingMode::setCbToolChange(int selector, bool flag, const tool::ToolDescriptor &oldTool,
                                      const tool::ToolDescriptor &newTool)
{
    _current = ToolChange;
    _toolChange->setTools(selector, flag, oldTool, newTool);
}

void ReferencingMode::activated()
{
    showPageButtons();
    changeState(_current);
    if (machine::MachineNodeBase *node = context().machineNode())
        node->setMode(machine::REFERENCE);
}

void ReferencingMode::deactivated()
{
    if (machine::MachineNodeBase *node = context().machineNode())
        node->setMode(machine::IDLE);
    _current = Overview;
}
