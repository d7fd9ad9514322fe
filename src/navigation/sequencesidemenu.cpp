/*
 * Builds the side menu for editing a bend sequence: three tabs above a digit pad, with actions and
 * corrections for one bend, buttons that clear or undo steps, and buttons that save. Values come
 * in through configureMenu() and the update methods, and the operator's input leaves as signals;
 * the menu changes no profile itself. The bend number ties both directions together: updates for
 * another number are dropped, and corrections go out under the current one. On the small panel the
 * toggle's state decides whether the pad or the bend buttons are on view.
 */
#include "navigation/sequencesidemenu.h"

#include "keyboard/keyboard.h"
#include "material/material.h"
#include "navigation/bendbuttonwidget.h"
#include "navigation/correctionvaluewidget.h"
#include "navigation/sidemenustyle.h"
#include "navigation/stepactionswidget.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/statetoolbutton.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace navigation {

namespace {

constexpr int c_tabCount = 3;
constexpr int c_spacing = 8;
// The small panel leaves the menu no height for the bend buttons, the
// corrections and the digit pad at once: the pad, with smaller keys, folds
// out in place of the bend buttons, and the gaps narrow.
constexpr int c_compactSpacing = 4;
constexpr int c_digitPadToggleHeight = c_verySmallButtonSize.height();


// Gives each tab an equal share of the menu width as its minimum; the division is in whole pixels,
// so a remainder is left over.
QString tabSheet()
{
    return QStringLiteral("QTabBar::tab { min-width: %1px; height: %2px; }")
        .arg(c_sideMenuWidth / c_tabCount)
        .arg(c_tabBarHeight);
}

} // namespace

// The two pages are built from buttons created earlier in this list. Members are initialised in
// the order of their declaration, so the class has to declare the buttons before the pages.
SequenceSideMenu::SequenceSideMenu(bool small, QWidget *parent)
    : QWidget(parent)
    , _tabs(new QTabWidget(this))
    , _stepActions(new StepActionsWidget(small, this))
    , _clearSequenceButton(createButton(Icon::Trash, "undoAllSequencesBtn"))
    , _clearLastStepButton(createButton(Icon::CommandUndo, "undoLastSequenceBtn"))
    , _undoButton(createButton(Icon::CommandUndo, "undoLastActionBtn"))
    , _saveButton(createButton(Icon::Save, "saveBtn"))
    , _saveAsButton(createButton(Icon::SaveAs, "saveAsBtn"))
    , _sequencePage(createPage(_clearLastStepButton, _clearSequenceButton))
    , _savePage(createPage(_saveButton, _saveAsButton))
    , _digitPad(keyboard::KeyBoard::createSideMenuDigitPad(this, small))
    , _digitPadToggle(createStateToolButton(Icon::NavigateUp, Icon::NavigateDown, Qt::ToolButtonIconOnly, this))
{
    setObjectName(QStringLiteral("SequenceSideMenu"));
    setStyleSheet(sideMenuStyleSheet(c_tabCount));
    setFixedWidth(c_sideMenuWidth);

    // "Undo" takes the place of "Clear last step" while the large machine
    // view is shown.
    static_cast<QGridLayout *>(_sequencePage->layout())->addWidget(_undoButton, 1, 0);
    // Both buttons sit in row 1, column 0 of the page, so one of them has to be hidden at any
    // time; viewFlipped() swaps them.
    _undoButton->hide();
    _undoButton->setEnabled(false);

    _tabs->addTab(_stepActions, QString());
    _tabs->addTab(_sequencePage, QString());
    _tabs->addTab(_savePage, QString());
    _tabs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    _tabs->setUsesScrollButtons(false);
    _tabs->setContentsMargins(0, 0, 0, 0);
    applyTabSheet();

    _digitPad->setMaximumHeight(c_sideMenuKeypadHeightMax);
    _digitPad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *padLayout = new QHBoxLayout;
    padLayout->addWidget(_digitPad);

    _digitPadToggle->setObjectName(QStringLiteral("digitPadToggleBtn"));
    _digitPadToggle->setToolButtonStyle(Qt::ToolButtonIconOnly);
    _digitPadToggle->setFixedHeight(c_digitPadToggleHeight);
    // The button has switched its state by the time this runs.
    connect(_digitPadToggle, &QToolButton::clicked, this, &SequenceSideMenu::showDigitPad);
    // Enter ends the input, so the pad folds away and the bend buttons return. On the large panel
    // the toggle is hidden and expandDigitPad() leaves the pad open.
    connect(_digitPad, &keyboard::KeyBoard::signalEnterClicked, this, [this] { expandDigitPad(false); });
    // A tap on an entry asks for the pad; a focus the screen moves there
    // itself does not, or the bend buttons would be gone whenever the tab
    // opens.
    const QList<QLineEdit *> entries = _stepActions->correctionValues()->findChildren<QLineEdit *>();
    // The filter goes on the line edits themselves, because Qt delivers a mouse release to the
    // widget under the pointer and not to its container first.
    for (QLineEdit *entry : entries)
        entry->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(small ? c_compactSpacing : c_spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_tabs);
    layout->addLayout(padLayout);
    layout->addWidget(_digitPadToggle, 0, Qt::AlignBottom);
    // Just one of pad and toggle starts hidden. The hidden toggle later marks the large layout for
    // expandDigitPad(), so nothing else may show or hide it.
    if (small)
        _digitPad->hide();
    else
        _digitPadToggle->hide();

    // The specific signal goes first: directly connected receivers have then already changed the
    // sequence when profileModified() reaches its listeners. The same order holds for the step
    // actions.
    connect(_clearSequenceButton, &QAbstractButton::clicked, this, [this] {
        emit allSequencedBendsUndone();
        emit profileModified();
    });
    connect(_clearLastStepButton, &QAbstractButton::clicked, this, [this] {
        emit lastSequencedBendUndone();
        emit profileModified();
    });
    connect(_undoButton, &QAbstractButton::clicked, this, &SequenceSideMenu::undoRequested);
    connect(_saveButton, &QAbstractButton::clicked, this, &SequenceSideMenu::saveProfileRequested);
    connect(_saveAsButton, &QAbstractButton::clicked, this, &SequenceSideMenu::saveProfileAsRequested);
    // Connected only after the tabs are added, since adding the first tab already changes the
    // current index and would send a focus request during construction.
    connect(_tabs, &QTabWidget::currentChanged, this, &SequenceSideMenu::requestFocusChange);
    forwardStepActions();

    setLanguageResources();
    // Comes last because it works on the finished step actions; the menu starts with no bend and
    // its editing disabled.
    setSequenceNone();
}

SequenceSideMenu::~SequenceSideMenu() = default;

PavrikToolButton *SequenceSideMenu::createButton(Icon::Name icon, const char *name)
{
    PavrikToolButton *button = createPavrikToolButton(icon, Qt::ToolButtonTextUnderIcon, this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Lays out a tab page with two buttons of equal column width side by side in row 1.
QWidget *SequenceSideMenu::createPage(PavrikToolButton *left, PavrikToolButton *right)
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(0, 3, 0, 0);
    grid->setSpacing(1);
    grid->addWidget(left, 1, 0);
    grid->addWidget(right, 1, 1);
    // One button height stays free below the buttons.
    grid->addItem(new QSpacerItem(c_largeButtonSize.width(), c_largeButtonSize.height(), QSizePolicy::Minimum,
                                  QSizePolicy::Minimum),
                  2, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // Row 0 is empty and takes the spare height, which pushes the buttons down to the spacer in
    // row 2.
    grid->setRowStretch(0, 1);
    return page;
}

void SequenceSideMenu::forwardStepActions()
{
    // Passes a step action on with its own arguments, then reports the profile as modified. The
    // generic lambda lets one helper serve signals with different argument lists.
    const auto modifying = [this](auto signal, auto request) {
        connect(_stepActions, signal, this, [this, request](auto... arguments) {
            emit(this->*request)(arguments...);
            emit profileModified();
        });
    };
    modifying(&StepActionsWidget::changePlaneClicked, &SequenceSideMenu::changePlaneRequested);
    modifying(&StepActionsWidget::changeDirectionClicked, &SequenceSideMenu::changeDirectionRequested);
    modifying(&StepActionsWidget::enableStampingToggled, &SequenceSideMenu::changeStampModeRequested);
    modifying(&StepActionsWidget::enablePowerModeToggled, &SequenceSideMenu::changePowerModeRequested);
    modifying(&StepActionsWidget::backgaugeUnderTableToggled,
              &SequenceSideMenu::changeBackgaugeUnderTableRequested);
    // Side stop and coating are forwarded alone; no profileModified() is sent from here for them.
    connect(_stepActions, &StepActionsWidget::changeSideStopClicked, this,
            &SequenceSideMenu::changeSideStopRequested);
    connect(_stepActions, &StepActionsWidget::changeCoatingClicked, this, &SequenceSideMenu::changeCoatingRequested);

    // Corrections carry the bend shown; with none shown there is nothing
    // they could belong to.
    const auto correction = [this](auto signal, auto request) {
        // The number is read when the signal arrives, not when the connection is made, so a
        // correction belongs to the bend current at that moment.
        connect(_stepActions, signal, this, [this, request](double value) {
            if (_bendNumber > 0)
                emit(this->*request)(_bendNumber, value);
        });
    };
    correction(&StepActionsWidget::bendingBeamCorrectionChanged, &SequenceSideMenu::bendingBeamCorrectionChanged);
    correction(&StepActionsWidget::upperBeamCorrectionChanged, &SequenceSideMenu::upperBeamCorrectionChanged);
    correction(&StepActionsWidget::backgaugeCorrectionChanged, &SequenceSideMenu::backgaugeCorrectionChanged);
    correction(&StepActionsWidget::upperBeamClearanceChanged, &SequenceSideMenu::upperBeamClearanceChanged);
    // Connected separately because hemGapChanged() takes a third argument, which the helper above
    // does not supply.
    connect(_stepActions, &StepActionsWidget::hemGapChanged, this, [this](double value) {
        if (_bendNumber > 0)
            emit hemGapChanged(_bendNumber, value, true);
    });
}

void SequenceSideMenu::configureMenu(int bendNumber, bool closingHem, Stamping stamping, PowerMode powerMode,
                                     BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                                     double angleCorrection, double backgaugeCorrection, double hemGap,
                                     double clampingCorrection, double clampingLiftUp, SideStop sideStop,
                                     Coating coating)
{
    // Has to precede the updates, which compare their number with this one. Going from bend 2 to
    // bend 3, they would otherwise see 3 against 2 and drop the values of the new bend.
    _bendNumber = bendNumber;
    updateBackgaugeCorrection(bendNumber, backgaugeCorrection);
    updateUpperBeam(bendNumber, clampingLiftUp);
    updateBendingBeamCorrection(bendNumber, angleCorrection);
    updateHemGap(bendNumber, hemGap);
    updateUpperBeamCorrection(bendNumber, clampingCorrection);
    // Numbers from 1 up enable editing; 0 and negative numbers disable it, matching the test that
    // lets corrections out.
    enableSequenceEdit(bendNumber > 0, closingHem, stamping, powerMode, backgaugeUnderTable,
                       backgaugeUnderTablePossible, sideStop, coating);
}

void SequenceSideMenu::enableSequenceEdit(bool enabled, bool closingHem, Stamping stamping, PowerMode powerMode,
                                          BackgaugeUnderTable backgaugeUnderTable, bool backgaugeUnderTablePossible,
                                          SideStop sideStop, Coating coating)
{
    _stepActions->setUpButtons(enabled, closingHem, stamping, powerMode, backgaugeUnderTable,
                               backgaugeUnderTablePossible, sideStop, coating);
    _stepActions->setEditsEnabled(enabled, closingHem);
}

void SequenceSideMenu::setSequenceNone()
{
    // Set before the values are reset, so that a change signal raised by the reset finds no bend
    // and is not sent on as a correction. With -1, updates for real bends are dropped too.
    _bendNumber = -1;
    _stepActions->resetValues();
    enableSequenceEdit(false, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::OFF, false, SideStop::NONE,
                       Coating::NO_COATING);
}

// Changes only the number. The entries keep their values, and later updates and corrections count
// for the new bend.
void SequenceSideMenu::updateBendNumber(int bendNumber)
{
    _bendNumber = bendNumber;
}

// A number of 1 or below empties the menu. A higher one, such as 3, leaves the number and the
// entries as they are.
void SequenceSideMenu::deleteBend(int bendNumber)
{
    if (bendNumber <= 1)
        setSequenceNone();
}

void SequenceSideMenu::updateClampingLimits(double lower, double upper)
{
    _stepActions->updateClampingLimits(lower, upper);
}

void SequenceSideMenu::updateUpperBeamCorrectionLimits(double lower, double upper)
{
    _stepActions->updateUpperBeamCorrectionLimits(lower, upper);
}

void SequenceSideMenu::updateBendingBeamCorrectionLimits(double lower, double upper)
{
    _stepActions->updateBendingBeamCorrectionLimits(lower, upper);
}

void SequenceSideMenu::updateBackgaugeCorrectionLimits(double lower, double upper)
{
    _stepActions->updateBackgaugeCorrectionLimits(lower, upper);
}

void SequenceSideMenu::updateHemgapLimits(double lower, double upper)
{
    _stepActions->updateHemgapLimits(lower, upper);
}

void SequenceSideMenu::updateMaterialThickness(const QSharedPointer<Material> &material)
{
    // The lower limit is minus twice the sheet thickness: 1.5 mm gives -3.0 mm. Without a material
    // it is zero, so no negative gap is allowed.
    _stepActions->updateHemgapLimitMin(material ? -2.0 * material->thickness() : -0.0);
}

void SequenceSideMenu::setSaveButtonsEnabled(bool save, bool saveAs)
{
    _saveButton->setEnabled(save);
    _saveAsButton->setEnabled(saveAs);
}

void SequenceSideMenu::setSideStop(SideStop sideStop)
{
    _stepActions->setSideStop(sideStop);
}

void SequenceSideMenu::setLanguageResources()
{
    _clearSequenceButton->setText(tr("Clear sequence"));
    _clearLastStepButton->setText(tr("Clear last step"));
    _undoButton->setText(tr("Undo"));
    _saveButton->setText(tr("Save"));
    _saveAsButton->setText(tr("Save as"));
    // Tabs are looked up by their page, so the captions stay right if the order of the tabs
    // changes.
    _tabs->setTabText(_tabs->indexOf(_stepActions), tr("Step"));
    _tabs->setTabText(_tabs->indexOf(_sequencePage), tr("Sequence"));
    _tabs->setTabText(_tabs->indexOf(_savePage), tr("Save"));
    // The sheet is built from the tab widget, so it is renewed once the new captions are in place.
    applyTabSheet();
}

void SequenceSideMenu::updateBackgaugeCorrection(int bendno, double correction)
{
    // With bend 2 shown, a value for bend 3 is ignored and does not overwrite the entry. The other
    // updates that take a bend number follow the same rule.
    if (bendno == _bendNumber)
        _stepActions->setBackgaugeCorrection(correction);
}

void SequenceSideMenu::updateUpperBeam(int bendnr, double clearance)
{
    if (bendnr == _bendNumber)
        _stepActions->setUpperBeamClearance(clearance);
}

void SequenceSideMenu::updateBendingBeamCorrection(int bendnr, double correction)
{
    if (bendnr == _bendNumber)
        _stepActions->setBendingBeamCorrection(correction);
}

void SequenceSideMenu::updateHemGap(int bendnr, double hemgap)
{
    if (bendnr == _bendNumber)
        _stepActions->setHemGap(hemgap);
}

void SequenceSideMenu::updateUpperBeamCorrection(int bendnr, double correction)
{
    if (bendnr == _bendNumber)
        _stepActions->setUpperBeamCorrection(correction);
}

// Swaps the two buttons that share a grid cell, using opposite conditions so that they never
// overlap. Clearing the whole sequence is possible only while the machine view is small.
void SequenceSideMenu::viewFlipped(bool machineViewSmall)
{
    _clearLastStepButton->setVisible(machineViewSmall);
    _undoButton->setVisible(!machineViewSmall);
    _clearSequenceButton->setEnabled(machineViewSmall);
}

void SequenceSideMenu::setUndoEnabled(bool enabled)
{
    _undoButton->setEnabled(enabled);
}

void SequenceSideMenu::setBendButtonsEnabled(bool enabled)
{
    _stepActions->setButtonsEnabled(enabled);
}

void SequenceSideMenu::setChangePlaneIsDifferentPerPiece(bool on)
{
    _stepActions->setChangePlaneIsDifferentPerPiece(on);
}

// Brings the pad to the wanted state from code, where a click on the toggle would do it by hand.
// isHidden() tests the toggle's own flag; isVisible() would also be false while the whole menu is
// hidden, and the pad could then not be folded.
void SequenceSideMenu::expandDigitPad(bool expand)
{
    if (!_digitPadToggle->isHidden()
        && _digitPadToggle->changeState(expand ? StateToolButton::STATE_1 : StateToolButton::STATE_0))
        showDigitPad();
}

bool SequenceSideMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        expandDigitPad(true);
    // The base class returns false, so the entry still receives the release and places its cursor
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void SequenceSideMenu::showDigitPad()
{
    // The state is read from the toggle and not passed in, so a click and expandDigitPad() end in
    // the same picture. Pad and bend buttons get opposite visibility and share the room.
    const bool expanded = _digitPadToggle->getState() == StateToolButton::STATE_1;
    _stepActions->bendButtons()->setVisible(!expanded);
    _digitPad->setVisible(expanded);
}

// On the other tabs the page becomes the focus proxy, so focus given to the menu lands there, and
// the signal carries true. The step tab clears the proxy and sends false.
void SequenceSideMenu::requestFocusChange()
{
    if (_tabs->currentWidget() == _stepActions) {
        setFocusProxy(nullptr);
        emit focusChangeRequested(false);
    } else {
        setFocusProxy(_tabs->currentWidget());
        emit focusChangeRequested(true);
    }
}

void SequenceSideMenu::applyTabSheet()
{
    const QString sheet = tabSheet() + tabCaptionSheet(*_tabs, c_sideMenuWidth / c_tabCount);
    // Setting a style sheet makes Qt style and lay out the tabs again, and resizeEvent() calls
    // this method. Skipping an unchanged sheet saves that work and keeps a resize from triggering
    // another without end.
    if (_tabs->styleSheet() != sheet)
        _tabs->setStyleSheet(sheet);
}

void SequenceSideMenu::showEvent(QShowEvent *event)
{
    setLanguageResources();
    QWidget::showEvent(event);
}

// After a hide the entries are reset and editing is disabled, so the owner has to call
// configureMenu() again to show a bend.
void SequenceSideMenu::hideEvent(QHideEvent *event)
{
    // Whatever hides the menu, the bend it showed may be gone when it comes
    // back.
    setSequenceNone();
    QWidget::hideEvent(event);
}

void SequenceSideMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void SequenceSideMenu::resizeEvent(QResizeEvent *event)
{
    applyTabSheet();
    QWidget::resizeEvent(event);
}

} // namespace navigation
