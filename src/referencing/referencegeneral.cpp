/*
 * Shows the state of a ReferencingProcess and turns the operator's touches into commands for it.
 * The process is started when the page is shown and stopped when it is hidden; in between, its
 * stepChanged and doneChanged signals repaint the page. Start buttons call the process directly,
 * while the two hold buttons each run a HandModeTimer, and _heldTimer points to the one that is
 * running. A release, a step change, a remote switch and hiding the page all stop that timer and
 * clear the pointer, so at most one hold move is under way.
 */
#include "referencing/referencegeneral.h"

#include "core/logfilelogger.h"
#include "core/operatorquestion.h"
#include "machine/handmodetimer.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/holdtorun.h"
#include "screens/screencontext.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using logging::LogfileLogger;
using logging::LogLevel;
using namespace referencing;

namespace {
// These two masks share no bits. Each goes to the hold timer of its own beam, together with
// StartReferencing.
constexpr int ClampingBeam = 0x3;
constexpr int BendingBeam = 0x30;
constexpr int StartReferencing = 0x100000;
// The value of parameter 551 that makes showEvent hide the backgauge indicator.
constexpr int NoBackgauge = -1;
// Both feed the room calculation in setStepCaption, so they have to follow the border and margin
// the step buttons are really drawn with.
constexpr int c_stepBorder = 5;
constexpr int c_stepTextMargin = 1;

// Without a provider the value is 0.0. For the two callers that means the backgauge indicator
// stays visible, as 0 is not NoBackgauge, and the process runs as non-conical.
double parameterValue(const ScreenContext &context, double number)
{
    const auto provider = context.providers().parameterProvider();
    return provider ? provider->parameter(number)->getValueAsPrimitiveType() : 0.0;
}

// The words split into at most the given number of lines so that the widest
// line is as narrow as it can be; the lines and that width.
std::pair<QStringList, int> balancedLines(const QStringList &words, int lines, const QFontMetrics &metrics)
{
    // The unsplit text is the first candidate, so a single word, or a call for one line, comes
    // back whole.
    const QString whole = words.join(QLatin1Char(' '));
    std::pair<QStringList, int> best{{whole}, metrics.horizontalAdvance(whole)};
    if (lines < 2)
        return best;
    // Tries every possible first line and lets the recursion split the remaining words over one
    // line fewer. Suppose "BB start referencing" has words 20, 40 and 100 px wide with 5 px
    // spaces, 170 px in all. For two lines, breaking after "BB" gives max(20, 145) = 145 and
    // breaking after "start" gives max(65, 100) = 100, so the second break wins.
    for (int first = 1; first < words.size(); ++first) {
        const QString top = words.mid(0, first).join(QLatin1Char(' '));
        auto rest = balancedLines(words.mid(first), lines - 1, metrics);
        const int wider = qMax(metrics.horizontalAdvance(top), rest.second);
        // Strictly narrower only: a further break that gains nothing is not taken, so the result
        // may have fewer lines than allowed.
        if (wider < best.second) {
            rest.first.prepend(top);
            best = {rest.first, wider};
        }
    }
    return best;
}

// A step button's caption stands under its icon, where there is room for
// three lines: one too long for a line breaks between its words onto as few
// lines as take it, each as wide as the others, so that a beam's name and
// the action both stand whole instead of elided.
void setStepCaption(QToolButton *button, const QString &caption)
{
    // The style sheet's font reaches the button only when it is polished. Measuring earlier,
    // before the first show, would use the wrong font.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    // The room inside the button's 5 px border and the margin its label keeps.
    const int room = button->width() - 2 * (c_stepBorder + c_stepTextMargin);
    // What the icon and the two borders leave for text. With a button 200 px high and an icon of
    // 100 px this is 200 - 100 - 10 = 90 px, which at a line spacing of 28 px holds 90 / 28 = 3
    // lines. The icon size must therefore be set before the caption.
    const int height = button->height() - button->iconSize().height() - 2 * c_stepBorder;
    // At least one line is allowed, even if the icon leaves no height at all.
    const int most = qMax(1, height / metrics.lineSpacing());
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto shown = balancedLines(words, 1, metrics);
    // Stops at the first line count that fits, so a short caption stays on one line. If even the
    // largest count is too wide, the last split is used as it is.
    for (int lines = 2; lines <= most && shown.second > room; ++lines)
        shown = balancedLines(words, lines, metrics);
    // The breaks are fixed in the text, so a later change of font, icon or button size needs
    // another call.
    button->setText(shown.first.join(QLatin1Char('\n')));
}

} // namespace

// The page's widgets and their layout. The pointers do not own anything: each widget belongs to
// its Qt parent and is deleted with it.
struct ReferenceGeneral::Ui
{
    QLabel *LB_ReferencingStatus = nullptr;
    QToolButton *BTN_CbReferenced = nullptr;
    QToolButton *BTN_BbReferenced = nullptr;
    QToolButton *BTN_BgLeftReferenced = nullptr;
    QToolButton *BTN_BbReferenceStart = nullptr;
    QToolButton *BTN_BbReferenceHold = nullptr;
    QToolButton *BTN_CbReferenceStart = nullptr;
    QToolButton *BTN_CbReferenceHold = nullptr;
    QToolButton *BTN_BgReferenceStart = nullptr;
    QToolButton *BTN_BbClose = nullptr;
    QToolButton *BTN_Done = nullptr;
    QToolButton *BTN_Error = nullptr;
    QLabel *LB_ReferencingSteps = nullptr;
    QToolButton *BTN_FS1 = nullptr;
    QToolButton *BTN_FS2 = nullptr;
    QToolButton *BTN_FS3 = nullptr;
    QToolButton *BTN_Repete = nullptr;

    // The order here is also the order in the layout. These lists read the pointers at the time of
    // the call, so they are usable only once setupUi has created the buttons.
    QList<QToolButton *> stepButtons() const
    {
        return {BTN_BbReferenceStart, BTN_BbReferenceHold, BTN_CbReferenceStart, BTN_CbReferenceHold,
                BTN_BgReferenceStart, BTN_BbClose,          BTN_Done,             BTN_Error};
    }
    QList<QToolButton *> doneButtons() const { return {BTN_CbReferenced, BTN_BbReferenced, BTN_BgLeftReferenced}; }
    QList<QToolButton *> workflowButtons() const { return {BTN_FS1, BTN_FS2, BTN_FS3, BTN_Repete}; }

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("ReferenceGeneral"));
        page->setStyleSheet(Style::CSS_REFERENCEGENERAL);
        auto *gridLayout = new QGridLayout(page);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        auto *frame = new QFrame(page);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        gridLayout->addWidget(frame, 0, 0);
        auto *gridLayout5 = new QGridLayout(frame);
        gridLayout5->setObjectName(QStringLiteral("gridLayout_5"));

        // Each made in its final parent: one moved there later would be
        // styled again.
        auto button = [](const char *name, QWidget *parent) {
            auto *created = new QToolButton(parent);
            created->setObjectName(QLatin1String(name));
            created->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            created->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            return created;
        };
        auto *verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        LB_ReferencingStatus = new QLabel(frame);
        LB_ReferencingStatus->setObjectName(QStringLiteral("LB_ReferencingStatus"));
        LB_ReferencingStatus->setWordWrap(true);
        verticalLayout->addWidget(LB_ReferencingStatus);
        BTN_CbReferenced = button("BTN_CbReferenced", frame);
        BTN_BbReferenced = button("BTN_BbReferenced", frame);
        BTN_BgLeftReferenced = button("BTN_BgLeftReferenced", frame);
        // Only the icon is drawn, so the text that setLanguageResources gives this button does not
        // appear on it.
        BTN_BgLeftReferenced->setToolButtonStyle(Qt::ToolButtonIconOnly);
        for (QToolButton *done : doneButtons())
            verticalLayout->addWidget(done, 1);
        gridLayout5->addLayout(verticalLayout, 0, 0);

        auto *FR_Text = new QFrame(frame);
        FR_Text->setObjectName(QStringLiteral("FR_Text"));
        FR_Text->setFrameShape(QFrame::StyledPanel);
        FR_Text->setFrameShadow(QFrame::Raised);
        FR_Text->setLayoutDirection(Qt::LeftToRight);
        auto *gridLayout2 = new QGridLayout(FR_Text);
        gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
        auto *verticalLayout2 = new QVBoxLayout;
        verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
        BTN_BbReferenceStart = button("BTN_BbReferenceStart", FR_Text);
        BTN_BbReferenceHold = button("BTN_BbReferenceHold", FR_Text);
        BTN_CbReferenceStart = button("BTN_CbReferenceStart", FR_Text);
        BTN_CbReferenceHold = button("BTN_CbReferenceHold", FR_Text);
        BTN_BgReferenceStart = button("BTN_BgReferenceStart", FR_Text);
        BTN_BbClose = button("BTN_BbClose", FR_Text);
        BTN_Done = button("BTN_Done", FR_Text);
        BTN_Error = button("BTN_Error", FR_Text);
        for (QToolButton *step : stepButtons()) {
            // Overrides the expanding policy set on creation and gives the button its final size
            // at once. setStepCaption relies on this, as it reads width and height before any
            // layout has run.
            step->setFixedSize(Style::BUTTON_SIZE_HOMEMODE);
            verticalLayout2->addWidget(step, 0, Qt::AlignHCenter);
        }
        gridLayout2->addLayout(verticalLayout2, 0, 0);
        gridLayout5->addWidget(FR_Text, 0, 1, 1, 2);

        auto *horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(6);
        auto *verticalLayout3 = new QVBoxLayout;
        verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        LB_ReferencingSteps = new QLabel(frame);
        LB_ReferencingSteps->setObjectName(QStringLiteral("LB_ReferencingSteps"));
        LB_ReferencingSteps->setWordWrap(true);
        verticalLayout3->addWidget(LB_ReferencingSteps);
        horizontalLayout->addLayout(verticalLayout3, 4);
        BTN_FS1 = button("BTN_FS1", frame);
        BTN_FS2 = button("BTN_FS2", frame);
        BTN_FS3 = button("BTN_FS3", frame);
        BTN_Repete = button("BTN_Repete", frame);
        for (QToolButton *workflow : workflowButtons()) {
            // These are indicators and take no touch. Their state is shown through setLook alone.
            workflow->setEnabled(false);
            horizontalLayout->addWidget(workflow, 5);
        }
        gridLayout5->addLayout(horizontalLayout, 1, 0, 1, 3);
        gridLayout5->setRowStretch(0, 4);
        gridLayout5->setRowStretch(1, 1);
        gridLayout5->setColumnStretch(0, 4);
        gridLayout5->setColumnStretch(1, 20);
    }
};

// Of the own and the shared process, the private constructor must get exactly one that is not
// null. This one creates the process and the page owns it.
ReferenceGeneral::ReferenceGeneral(ScreenContext &context, QWidget *parent)
    : ReferenceGeneral(context, std::make_unique<ReferencingProcess>(context.machineNode()), nullptr, parent)
{
}

// The page only refers to the process here, so _ownProcess stays null and nothing is deleted with
// the page.
ReferenceGeneral::ReferenceGeneral(ScreenContext &context, ReferencingProcess &process, QWidget *parent)
    : ReferenceGeneral(context, nullptr, &process, parent)
{
}

ReferenceGeneral::ReferenceGeneral(ScreenContext &context, std::unique_ptr<ReferencingProcess> own,
                                   ReferencingProcess *shared, QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui>())
    , _context(context)
    , _ownProcess(std::move(own))
    , _process(shared ? *shared : *_ownProcess)
    , _cbHoldTimer(std::make_unique<HandModeTimer>(context.machineNode(), QStringLiteral("CB"),
                                                   QStringLiteral("REFERENCE"), ClampingBeam, StartReferencing))
    , _bbHoldTimer(std::make_unique<HandModeTimer>(context.machineNode(), QStringLiteral("BB"),
                                                   QStringLiteral("REFERENCE"), BendingBeam, StartReferencing))
{
    // _process may refer to *_ownProcess, which works because the header declares _ownProcess
    // first and members are initialised in that order. Swapping the two declarations would bind
    // the reference through a pointer not yet set.
    _ui->setupUi(this);
    connect(&context.machineNode(), &machine::MachineNodeBase::remoteChanged, this,
            &ReferenceGeneral::slot_RemoteChanged);
    // Has to be read before the first setLook. Taken later, it would already contain a border and
    // colour, and every look would be appended to that one.
    _baseStyleSheet = _ui->BTN_CbReferenced->styleSheet();
    disableAllDoneButtons();
    disableAllStepButtons();
    disableAllReferencingButtons();
    connect(&_process, &ReferencingProcess::stepChanged, this, &ReferenceGeneral::slot_stepChanged);
    connect(&_process, &ReferencingProcess::doneChanged, this, &ReferenceGeneral::slot_doneChanged);

    // Resets act on the full click, not on the press, and only after the operator has confirmed.
    connect(_ui->BTN_CbReferenced, &QToolButton::clicked, this, [this]() {
        resetAsked(tr("Reset clamping beam reference point? Please confirm!"), &ReferencingProcess::resetCB);
    });
    connect(_ui->BTN_BbReferenced, &QToolButton::clicked, this, [this]() {
        resetAsked(tr("Reset bending beam reference point? Please confirm!"), &ReferencingProcess::resetBB);
    });
    connect(_ui->BTN_BgLeftReferenced, &QToolButton::clicked, this, [this]() {
        resetAsked(tr("Reset backgauge reference point? Please confirm!"), &ReferencingProcess::resetBG);
    });

    // Start buttons act on the press, as the controller expects the command
    // while the operator still touches the panel.
    connect(_ui->BTN_CbReferenceStart, &QToolButton::pressed, this, [this]() {
        LogfileLogger::log(QStringLiteral("Pressed button 'CbReferenceStart'."), LogLevel::DEBUG);
        _process.startReferencingCB();
    });
    connect(_ui->BTN_BbReferenceStart, &QToolButton::pressed, this, [this]() {
        LogfileLogger::log(QStringLiteral("Pressed button 'BbReferenceStart'."), LogLevel::DEBUG);
        _process.startReferencingBB();
    });
    connect(_ui->BTN_BgReferenceStart, &QToolButton::pressed, this, [this]() {
        LogfileLogger::log(QStringLiteral("Pressed button 'BgReferenceStart'."), LogLevel::DEBUG);
        _process.startReferencingBG();
    });
    connect(_ui->BTN_CbReferenceHold, &QToolButton::pressed, this,
            [this]() { holdPressed(*_cbHoldTimer, QStringLiteral("CbReferenceHold")); });
    connect(_ui->BTN_BbReferenceHold, &QToolButton::pressed, this,
            [this]() { holdPressed(*_bbHoldTimer, QStringLiteral("BbReferenceHold")); });
    // The same callback serves the button's released signal and HoldToRun. If both report one
    // release, the second does nothing, as holdReleased has already cleared _heldTimer.
    const auto cbRelease = [this]() { holdReleased(*_cbHoldTimer); };
    const auto bbRelease = [this]() { holdReleased(*_bbHoldTimer); };
    connect(_ui->BTN_CbReferenceHold, &QToolButton::released, this, cbRelease);
    connect(_ui->BTN_BbReferenceHold, &QToolButton::released, this, bbRelease);
    new HoldToRun(_ui->BTN_CbReferenceHold, cbRelease);
    new HoldToRun(_ui->BTN_BbReferenceHold, bbRelease);

    for (QToolButton *step : _ui->stepButtons())
        step->hide();
    // These three only display a step. Being disabled, they are drawn in the disabled colour of
    // the table below: BTN_BbClose in BLUE_3, BTN_Done and BTN_Error in GREY_3.
    for (QToolButton *passive : {_ui->BTN_BbClose, _ui->BTN_Done, _ui->BTN_Error})
        passive->setEnabled(false);

    IconProvider icons;
    // The step button's caption needs room under its icon in the 200 px
    // button.
    const QSize stepIcon = Style::ICON_SIZE_100;
    const struct
    {
        QToolButton *button;
        Icon::Name icon;
        QColor active;
        QColor disabled;
        QSize size;
    } looks[] = {
            {_ui->BTN_CbReferenced, Icon::MachineUpperBeam, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_BbReferenced, Icon::MachineBendingBeam, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_BgLeftReferenced, Icon::MachineBackGauge, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_BbReferenceStart, Icon::MachineBendingBeam, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_BbReferenceHold, Icon::MachineBendingBeam, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_CbReferenceStart, Icon::MachineUpperBeam, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_CbReferenceHold, Icon::MachineUpperBeam, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_BgReferenceStart, Icon::MachineBackGauge, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_BbClose, Icon::MachineBendingBeamDown, Style::GREY_3, Style::BLUE_3, stepIcon},
            {_ui->BTN_Done, Icon::OK, Style::BLUE_3, Style::GREY_3, stepIcon},
            {_ui->BTN_Error, Icon::Cancel, Style::BLUE_3, Style::GREY_3, stepIcon},
            {_ui->BTN_FS1, Icon::Footswitch1, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_FS2, Icon::Footswitch2, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_FS3, Icon::Footswitch3, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
            {_ui->BTN_Repete, Icon::Repetitions, Style::BLACK, Style::BLACK, Style::ICON_SIZE_60},
    };
    // The icon size is set on the button as well, because the button scales its icon to that size
    // and setStepCaption subtracts it from the height.
    for (const auto &look : looks) {
        look.button->setIcon(icons.icon(look.icon, look.active, look.disabled, look.size));
        look.button->setIconSize(look.size);
    }
    // Comes last, since the captions are fitted to the font, button size and icon size set up
    // above.
    setLanguageResources();
}

// The buttons are child widgets and are deleted in the QWidget destructor, after _ui and the
// timers are gone. The hold callbacks must be disarmed before that, or a late one would reach
// destroyed members.
ReferenceGeneral::~ReferenceGeneral()
{
    // The hold timers stop a running move as they go.
    HoldToRun::disarmAll(this);
    // Also stops a shared process, which lives on after the page.
    _process.stop();
}

// Runs at construction and again on each language change. The start and hold captions are split
// anew each time, as another language has other word widths.
void ReferenceGeneral::setLanguageResources()
{
    _ui->LB_ReferencingStatus->setText(tr("Referencing status"));
    _ui->BTN_CbReferenced->setText(tr("CB"));
    _ui->BTN_BbReferenced->setText(tr("BB"));
    _ui->BTN_BgLeftReferenced->setText(tr("BG"));
    setStepCaption(_ui->BTN_BbReferenceStart, tr("BB start referencing"));
    setStepCaption(_ui->BTN_BbReferenceHold, tr("BB hold referencing"));
    setStepCaption(_ui->BTN_CbReferenceStart, tr("CB start referencing"));
    setStepCaption(_ui->BTN_CbReferenceHold, tr("CB hold referencing"));
    setStepCaption(_ui->BTN_BgReferenceStart, tr("BG start referencing"));
    _ui->BTN_BbClose->setText(tr("BB close"));
    _ui->BTN_Done->setText(tr("Completed"));
    _ui->BTN_Error->setText(tr("Error"));
    _ui->LB_ReferencingSteps->setText(tr("Referencing workflow steps"));
    _ui->BTN_FS1->setText(QStringLiteral("1"));
    _ui->BTN_FS2->setText(QStringLiteral("2"));
    _ui->BTN_FS3->setText(QStringLiteral("3"));
    _ui->BTN_Repete->setText(tr("Repeat"));
}

// Replaces the button's whole style sheet, so the base has to be put in front every time. Border 3
// with a colour named #00ff00 appends "border: 3px solid #00ff00; color: #00ff00;", both %2 marks
// taking the same name.
void ReferenceGeneral::setLook(QToolButton *button, int border, const QColor &color)
{
    button->setStyleSheet(_baseStyleSheet
                          + QStringLiteral("border: %1px solid %2; color: %2;").arg(border).arg(color.name()));
}

void ReferenceGeneral::disableAllDoneButtons()
{
    for (QToolButton *done : _ui->doneButtons())
        setLook(done, 2, Style::BLACK);
}

// Despite the name this resets the foot-switch and Repeat indicators. The step buttons themselves
// are handled by disableAllReferencingButtons.
void ReferenceGeneral::disableAllStepButtons()
{
    for (QToolButton *workflow : _ui->workflowButtons())
        setLook(workflow, 2, Style::BLACK);
}

// Ends a running hold move before its button disappears. With _heldTimer cleared, a release that
// arrives afterwards is ignored.
void ReferenceGeneral::disableAllReferencingButtons()
{
    if (_heldTimer) {
        _heldTimer->stop();
        _heldTimer = nullptr;
    }
    for (QToolButton *step : _ui->stepButtons())
        step->hide();
}

// newDone is a bit mask with the complete state, not a change. All indicators go back to black
// first, so one whose bit has been dropped loses its green.
void ReferenceGeneral::slot_doneChanged(int newDone)
{
    disableAllDoneButtons();
    if (newDone & CbReferenced)
        setLook(_ui->BTN_CbReferenced, 3, Style::GREEN);
    if (newDone & BbReferenced)
        setLook(_ui->BTN_BbReferenced, 3, Style::GREEN);
    // The back gauge counts as referenced by the same rule as the process's.
    const bool bgDone = (newDone & BgReferenced) && (!_process.isConical() || (newDone & BgSecondReferenced));
    // On a conical machine BgReferenced alone leaves the indicator black until BgSecondReferenced
    // is set too; otherwise the first bit is enough.
    if (bgDone)
        setLook(_ui->BTN_BgLeftReferenced, 3, Style::GREEN);
}

// Clears the page, then marks the indicators of the new step in red and shows its one button. Any
// step signal thus ends a hold move, even if the new step offers the same button again.
void ReferenceGeneral::slot_stepChanged(RefState::REFSTEP newStep)
{
    disableAllStepButtons();
    disableAllReferencingButtons();
    QList<QToolButton *> current;
    QToolButton *shown = nullptr;
    switch (newStep) {
    case RefState::StepError:
        shown = _ui->BTN_Error;
        break;
    case RefState::ReferenceCb:
        current = {_ui->BTN_FS1, _ui->BTN_Repete};
        shown = _ui->BTN_CbReferenceHold;
        break;
    // With the beam closed one press starts the run, so the start button is offered and Repeat
    // stays black. The open case below needs the hold button and marks Repeat as well.
    case RefState::ReferenceBbClosed:
        current = {_ui->BTN_FS2};
        shown = _ui->BTN_BbReferenceStart;
        break;
    case RefState::ReferenceBbOpen:
        current = {_ui->BTN_FS2, _ui->BTN_Repete};
        shown = _ui->BTN_BbReferenceHold;
        break;
    case RefState::CloseBb:
        current = {_ui->BTN_FS3, _ui->BTN_Repete};
        shown = _ui->BTN_BbClose;
        break;
    case RefState::StartBg:
        shown = _ui->BTN_BgReferenceStart;
        break;
    case RefState::Done:
        shown = _ui->BTN_Done;
        break;
    // Any other step leaves no step button visible and no indicator marked.
    default:
        break;
    }
    for (QToolButton *workflow : current)
        setLook(workflow, 3, Style::RED_2);
    if (shown)
        shown->show();
}

void ReferenceGeneral::holdPressed(HandModeTimer &timer, const QString &name)
{
    LogfileLogger::log(QStringLiteral("Pressed button '%1'.").arg(name), LogLevel::DEBUG);
    // One move at a time: a second hold button pressed meanwhile is logged but starts nothing.
    if (_heldTimer)
        return;
    // Noted before the start, so that a slot running during start() already finds the timer it has
    // to stop.
    _heldTimer = &timer;
    timer.start();
}

void ReferenceGeneral::holdReleased(HandModeTimer &timer)
{
    // Only the button that started the move can end it. If BB is pressed while CB is held, the
    // press is ignored, and so is the BB release, because _heldTimer still points to the CB timer.
    if (_heldTimer != &timer)
        return;
    _heldTimer = nullptr;
    timer.stop();
}

// The reset to run comes in as a member function pointer, so the three indicators share one
// dialog. Any answer other than FirstAccept changes nothing.
void ReferenceGeneral::resetAsked(const QString &question, void (ReferencingProcess::*reset)())
{
    const int answer = OperatorQuestion::ask(question, QCoreApplication::translate("ConfirmationDialog", "OK"),
                                             QString(), QCoreApplication::translate("ConfirmationDialog", "Cancel"));
    if (answer == OperatorQuestion::FirstAccept)
        (_process.*reset)();
}

// Only 0 enables the beam buttons; every other value locks all four. The backgauge button is not
// affected.
void ReferenceGeneral::slot_RemoteChanged(int remote)
{
    for (QToolButton *beam : {_ui->BTN_CbReferenceStart, _ui->BTN_CbReferenceHold, _ui->BTN_BbReferenceStart,
                              _ui->BTN_BbReferenceHold})
        beam->setEnabled(remote == 0);
    // A hold button disabled under the operator's finger ends its move.
    if (remote != 0 && _heldTimer) {
        _heldTimer->stop();
        _heldTimer = nullptr;
    }
}

void ReferenceGeneral::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Read at each show, so a changed parameter takes effect the next time the page appears.
    _ui->BTN_BgLeftReferenced->setVisible(!qFuzzyCompare(parameterValue(_context, 551), double(NoBackgauge)));
    // The machine is put into REFERENCE before the process starts; hideEvent goes the other way
    // and sets IDLE last.
    _context.machineNode().setMode(machine::REFERENCE);
    startReferencingProcess();
}

void ReferenceGeneral::hideEvent(QHideEvent *event)
{
    // The process and any held move are stopped while the machine is still in REFERENCE, and only
    // then does the mode change.
    _process.stop();
    if (_heldTimer) {
        _heldTimer->stop();
        _heldTimer = nullptr;
    }
    _context.machineNode().setMode(machine::IDLE);
    QWidget::hideEvent(event);
}

void ReferenceGeneral::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        return;
    }
    QWidget::changeEvent(event);
}

void ReferenceGeneral::startReferencingProcess()
{
    // Every value above 0 counts as conical. It has to be passed on before start(), and
    // slot_doneChanged later asks the process for it to judge the backgauge.
    const bool conical = parameterValue(_context, 914) > 0;
    _process.setConical(conical);
    LogfileLogger::log(conical ? QStringLiteral("Referencing process set to 'conical'.")
                               : QStringLiteral("Referencing process set to 'non-conical'."),
                       LogLevel::INFO);
    _process.start();
}
