/*
 * Builds the referencing screen's pages at first need and switches between them. Until
 * createContent() runs, the constructor's connections keep the remote mode and the axis positions,
 * which createContent() then replays into the new pages. Activation has a fixed order: content,
 * button visibility from the parameters, the page in _current, then the machine's REFERENCE mode;
 * deactivation sets IDLE and puts _current back to the overview. Page values double as indexes
 * into _pages and _pageButtons, so the enum, the lists and the button names must keep one order.
 */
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
#include "referencing/referencingprocess.h"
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

// Gives 0.0 when the context has no parameter provider; showPageButtons() then finds no axis bits
// in parameter 930 and hides the four adjustment buttons.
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
    // The bar keeps its 150 px buttons on both panels; a language's longer
    // word for a page is set a step smaller rather than cut.
    button->setSmallestFontSize(PavrikToolButton::c_smallestCaptionFontSize);
    return button;
}
} // namespace

ReferencingMode::ReferencingMode(ScreenContext &context, QWidget *parent)
    : AxesScreen(ScreenId::Referencing, context, false, parent)
    , _process(std::make_unique<referencing::ReferencingProcess>(context.machineNode()))
{
    setObjectName(QStringLiteral("ReferencingMode"));
    machine::MachineNodeBase *node = &context.machineNode();
    connect(node, &machine::MachineNodeBase::remoteChanged, this, [this](int remote) { _remote = remote; });
    // The pages take the reports themselves once they are made.
    connect(node, &machine::MachineNodeBase::positionsChanged, this, [this](const std::vector<double> &positions) {
        if (hasContent())
            return;
        // A fresh report supersedes a language change that came before it, so the pending reset is
        // dropped along with the old positions.
        _reportedPositions = positions;
        _positionsReset = false;
    });
}

void ReferencingMode::createContent()
{
    // Before the frame and the pages, so that each is styled once.
    setStyleSheet(Style::CSS_REFERENCINGMODE);
    AxesScreen::createContent();
    ScreenContext &context = this->context();
    _overview = new ReferenceGeneral(context, *_process, this);
    _sideFrame = new QFrame(this);
    // Made in its frame: one moved there later would be styled again.
    _sideMenu = new ProgressSideMenu(context.providers(), context.settings(), context.isSmallPanel(), _sideFrame);
    auto *bg = new ReferenceBg(context, this);
    auto *cb = new ReferenceCb(context, this);
    auto *bb = new ReferenceBb(context, this);
    auto *pivot = new ReferencePivot(context, this);
    _toolChange = new ReferenceCbChange(context, this);
    _axisPages = {bg, cb, bb, pivot};
    // Indexed by Page: changeState() shows _pages[page], so the tool change (5) has to be the
    // sixth entry. _axisPages leaves out the overview and the tool change, which get no replayed
    // positions.
    _pages = {_overview, bg, cb, bb, pivot, _toolChange};

    auto *main = new QHBoxLayout;
    main->setSpacing(4);
    auto *pageLayout = new QVBoxLayout;
    // The pages share one layout; changeState() leaves one of them visible, and hidden widgets
    // take no room in a Qt layout.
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
    // Stops at Pivot, so _pageButtons holds indexes 0 to 4 and has no entry for ToolChange. The
    // click handler copies the page number, since the loop variable is gone by the time a click
    // arrives.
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
    contentLayout()->addWidget(makeStatusHeader(), 1);
    contentLayout()->addLayout(main, 9);
    contentLayout()->addLayout(bar, 1);
    connect(_homeButton, &PavrikToolButton::clicked, this, &AxesScreen::homeModeRequested);

    fixSideFrameWidth();
    // The side menu shows the live values; the frame's own positions line
    // keeps following them unplaced.
    if (QWidget *positions = findChild<QWidget *>(QStringLiteral("LB_Positions")))
        positions->hide();
    for (ReferenceBase *adjustment : std::initializer_list<ReferenceBase *>{cb, bb, pivot})
        connect(adjustment, &ReferenceBase::digitPadRequested, _sideMenu, &ProgressSideMenu::expandDigitPad);
    retranslate();
    changeState(Overview);

    // What the machine reported before the pages were made.
    followLiveValues(_sideMenu);
    for (ReferenceBase *page : qAsConst(_axisPages)) {
        // Positions first, then the reset: a language change that followed the last report must
        // have the last word on the displays.
        page->positionsChanged(_reportedPositions);
        if (_positionsReset)
            page->setLanguageResources();
    }
    _reportedPositions.clear();
    _overview->slot_RemoteChanged(_remote);
}

// Qt deletes child widgets in the base class destructor, after this class's members are gone, so
// an overview left to its parent would outlive the process it still stops. Deleting it here also
// takes it off the parent's child list, so it is not deleted twice.
ReferencingMode::~ReferencingMode()
{
    // The overview stops the process as it goes, while the process stands.
    if (_overview)
        delete _overview;
    else
        _process->stop();
}

QString ReferencingMode::title() const
{
    return tr("Reference");
}

// Before the pages exist there are no buttons to name, so the call just notes that the position
// displays need a reset; createContent() passes that on through setLanguageResources().
void ReferencingMode::retranslate()
{
    AxesScreen::retranslate();
    if (!hasContent()) {
        _positionsReset = true;
        return;
    }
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
    if (hasContent())
        fixSideFrameWidth();
    AxesScreen::resizeEvent(event);
}

void ReferencingMode::changeState(Page page)
{
    // Must come before _current is set: making the content ends in changeState(Overview), which
    // would overwrite the requested page.
    ensureContent();
    _current = page;
    if (page == ToolChange) {
        for (Page hidden : {Backgauge, BendingBeam, Pivot})
            _pageButtons[hidden]->hide();
    }
    // For ToolChange (5) no index from 0 to 4 matches, so the buttons are enabled and unchecked.
    // Otherwise the current page's button is disabled, which keeps a second click from unchecking
    // it.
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

// Parameter 930 = 836 (0x344) holds the bits 0x004, 0x040, 0x100 and 0x200: clamping beam, bending
// beam and, unless parameter 551 is -1, back gauge are offered, the pivot is not. With 0x144 the
// right back-gauge bit is missing and that button goes too. During a tool change the clamping
// beam's is the one adjustment button that may stay.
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

// The content is made first because making it sets _current to Overview. The ToolChange stored
// here waits for activated() to hand it to changeState(); on the current screen, deactivated()
// would reset it before that.
void ReferencingMode::setCbToolChange(int selector, bool flag, const tool::ToolDescriptor &oldTool,
                                      const tool::ToolDescriptor &newTool)
{
    ensureContent();
    _current = ToolChange;
    _toolChange->setTools(selector, flag, oldTool, newTool);
}

void ReferencingMode::activated()
{
    ensureContent();
    showPageButtons();
    changeState(_current);
    context().machineNode().setMode(machine::REFERENCE);
}

void ReferencingMode::deactivated()
{
    context().machineNode().setMode(machine::IDLE);
    // The next activation thus opens on the overview, unless setCbToolChange() is called in
    // between.
    _current = Overview;
}
