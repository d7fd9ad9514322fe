/*
 * Guides the operator through a change of clamping beam tool and corrects the two adjustment axes
 * for the new tool's height. setTools comes first: it builds the previews, works out the height
 * difference and marks a declaration as due. The next show event reads both axis positions and
 * declares them shifted by that difference. If a move is offered, holding the button sends the
 * remembered left position as the target and runs the hold timer until release. Shown positions
 * are kept in millimetres per label, so a change of unit redraws them without asking the machine
 * again.
 */
#include "referencing/referencecbchange.h"

#include "core/dxcore.h"
#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "dialogs/previewtoolbutton.h"
#include "machine/handmodetimer.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/holdtorun.h"
#include "screens/screencontext.h"
#include "widgets/colorsvg.h"
#include "widgets/iconprovider.h"
#include "widgets/pavrikscroller.h"
#include "widgets/style.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using logging::LogfileLogger;
using logging::LogLevel;

namespace {
// The same masks and parameter numbers that ReferenceCb hands to its base. Each mask is a single
// bit, so the two can be joined with | for the hold timer.
constexpr int LeftAxis = 0x4;
constexpr int RightAxis = 0x8;
constexpr int MoveToTarget = 0x50000;
constexpr double ReferencePointLeft = 401;
constexpr double ReferencePointRight = 402;
constexpr QSize PreviewSize(280, 280);
// The tool holders' least size: on the small panel the two previews then
// stand whole in the scroll area's first view.
constexpr QSize SmallPanelPreviewSize(200, 200);

// Expects millimetres whatever unit is on display; the conversion happens only for the text.
QString display(double millimetres, UnitTransformer::UNIT_SYSTEM system)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(system, -1);
}

// Zero, negative, NaN and infinite heights fail. A difference built from one of them would shift
// both axes by a meaningless amount.
bool validHeight(double height)
{
    return std::isfinite(height) && height > 0;
}
} // namespace

// Holds plain pointers: the widgets belong to the page through Qt's parent chain, so deleting this
// struct frees none of them. They are null until setupUi has run.
struct ReferenceCbChange::Ui
{
    QLabel *LB_Title = nullptr;
    QWidget *WD_ToolOld = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *LB_Icon = nullptr;
    QWidget *WD_ToolNew = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *LB_Step1 = nullptr;
    QLabel *LB_Step2 = nullptr;
    QLabel *LB_Step3 = nullptr;
    QFrame *FR_PositionExtended = nullptr;
    QLabel *LB_Left = nullptr;
    QLabel *LB_Right = nullptr;
    QLabel *LB_PositionLeft_Is = nullptr;
    QLabel *LB_PositionRight_Is = nullptr;
    QLabel *LB_PositionLeft_Target = nullptr;
    QLabel *LB_PositionRight_Target = nullptr;
    QToolButton *BTN_ConfirmPosition = nullptr;

    static QFrame *panel(QWidget *parent, const char *name)
    {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        return frame;
    }

    // The page's style sheet takes the border off QFrames, so the visible line is the black
    // background of a frame 1 px high.
    static QFrame *line(QWidget *parent, const char *name)
    {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameShape(QFrame::HLine);
        frame->setFixedHeight(1);
        frame->setStyleSheet(QStringLiteral("border:none; background-color: %1;").arg(Style::BLACK.name()));
        return frame;
    }

    // Hands the inner grid back through the reference, because setTools later puts the preview
    // into it. The outer grid's alignment centres that preview in the holder.
    static QWidget *toolHolder(QWidget *parent, const char *name, QGridLayout *&inner)
    {
        auto *holder = new QWidget(parent);
        holder->setObjectName(QLatin1String(name));
        holder->setMinimumSize(200, 200);
        auto *outer = new QGridLayout(holder);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setAlignment(Qt::AlignCenter);
        inner = new QGridLayout;
        outer->addLayout(inner, 0, 0);
        return holder;
    }

    // Rows of the main grid: 0 title, 1 line, 2 tools, 3 instructions, 4 line, 5 positions. The
    // small panel keeps these numbers and merges rows 2 and 3.
    void setupUi(QWidget *page, bool smallPanel)
    {
        page->setObjectName(QStringLiteral("ReferenceCbChange"));
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // These rules reach the child widgets too. Style sheets set later on single labels replace
        // only the properties they name, so those labels keep the 28 px font.
        page->setStyleSheet(QStringLiteral("QWidget { background-color: rgb(217,217,217); } QFrame { border: none; } "
                                           "QLabel { color: rgb(102,143,181); font-size: 28px; }"));
        auto *gridLayout = new QGridLayout(page);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        QFrame *frame = panel(page, "frame");
        gridLayout->addWidget(frame, 0, 0);
        auto *rows = new QGridLayout(frame);

        LB_Title = new QLabel(frame);
        LB_Title->setObjectName(QStringLiteral("LB_Title"));
        LB_Title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        LB_Title->setMinimumHeight(50);
        rows->addWidget(LB_Title, 0, 0);
        rows->addWidget(line(frame, "line"), 1, 0);

        QFrame *animation = panel(frame, "FR_Animation");
        auto *tools = new QGridLayout(animation);
        tools->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 0, 0);
        WD_ToolOld = toolHolder(animation, "WD_ToolOld", gridLayout_4);
        tools->addWidget(WD_ToolOld, 0, 1);
        LB_Icon = new QLabel(animation);
        LB_Icon->setObjectName(QStringLiteral("LB_Icon"));
        LB_Icon->setPixmap(utils::ColorSvg(Icon::CursorRight, Style::BLUE_5, QSize())
                                   .asPixmap()
                                   .scaled(70, 70, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        tools->addWidget(LB_Icon, 0, 2);
        WD_ToolNew = toolHolder(animation, "WD_ToolNew", gridLayout_6);
        tools->addWidget(WD_ToolNew, 0, 3);
        tools->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding), 0, 4);

        QFrame *description = panel(frame, "FR_Description");
        auto *steps = new QVBoxLayout(description);
        // Runs over the addresses of the members, since the loop creates the labels and has to
        // store the pointers back.
        for (QLabel **step : {&LB_Step1, &LB_Step2, &LB_Step3}) {
            *step = new QLabel(description);
            (*step)->setWordWrap(true);
            (*step)->setAlignment(Qt::AlignCenter);
            steps->addWidget(*step);
        }
        LB_Step1->setObjectName(QStringLiteral("LB_Step1"));
        LB_Step2->setObjectName(QStringLiteral("LB_Step2"));
        LB_Step3->setObjectName(QStringLiteral("LB_Step3"));
        if (smallPanel) {
            // The small panel lacks the height for the tools and the 28 px
            // instructions together: they scroll as one column under the
            // title, while the positions and their hold-to-run button stay
            // in place below it, where a hold never turns into a flick.
            auto *guide = new QWidget;
            guide->setObjectName(QStringLiteral("WD_Guide"));
            auto *column = new QVBoxLayout(guide);
            column->setContentsMargins(0, 0, 0, 0);
            // Adding the panels to this layout makes the guide their parent instead of the frame,
            // so they scroll with it.
            column->addWidget(animation);
            column->addWidget(description);
            QScrollArea *area = PavrikScroller().setupScrollArea(frame, guide, nullptr);
            area->setObjectName(QStringLiteral("SA_Guide"));
            // Spans two rows, so the second line and the positions stay in rows 4 and 5 as on the
            // large panel.
            rows->addWidget(area, 2, 0, 2, 1);
        } else {
            rows->addWidget(animation, 2, 0);
            rows->addWidget(description, 3, 0);
        }
        rows->addWidget(line(frame, "line_2"), 4, 0);

        QFrame *position = panel(frame, "FR_Position");
        position->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The row, not the frame, keeps the 100 px: a minimum set on the frame
        // would let a short page squeeze the positions and their button below
        // what they need.
        rows->setRowMinimumHeight(5, 100);
        auto *positionLayout = new QVBoxLayout(position);
        positionLayout->setSpacing(0);
        positionLayout->setContentsMargins(0, 0, 0, 0);
        // Only this inner frame is hidden when no move is offered. The outer one stays, and its
        // row keeps the 100 px.
        FR_PositionExtended = panel(position, "FR_PositionExtended");
        positionLayout->addWidget(FR_PositionExtended);
        rows->addWidget(position, 5, 0);

        auto *values = new QGridLayout(FR_PositionExtended);
        if (smallPanel)
            values->setContentsMargins(0, 0, 0, 0);
        const auto label = [this](const char *name) {
            auto *created = new QLabel(FR_PositionExtended);
            created->setObjectName(QLatin1String(name));
            return created;
        };
        LB_Left = label("LB_Left");
        LB_Right = label("LB_Right");
        LB_PositionLeft_Is = label("LB_PositionLeft_Is");
        LB_PositionRight_Is = label("LB_PositionRight_Is");
        LB_PositionLeft_Target = label("LB_PositionLeft_Target");
        LB_PositionRight_Target = label("LB_PositionRight_Target");
        BTN_ConfirmPosition = new QToolButton(FR_PositionExtended);
        BTN_ConfirmPosition->setObjectName(QStringLiteral("BTN_ConfirmPosition"));
        // Both sides share two rows: the declared positions above, the positions read before the
        // declaration below. This spacer and the button span both rows.
        values->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 0, 2, 1);
        values->addWidget(LB_Left, 0, 1);
        values->addWidget(LB_PositionLeft_Is, 0, 2);
        values->addWidget(LB_Right, 0, 3);
        values->addWidget(LB_PositionRight_Is, 0, 4);
        values->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding), 0, 5);
        values->addWidget(BTN_ConfirmPosition, 0, 6, 2, 1);
        values->addWidget(LB_PositionLeft_Target, 1, 2);
        values->addWidget(LB_PositionRight_Target, 1, 4);
    }
};

// Leaves the position frame hidden until setTools finds that a move is needed. One timer serves
// both axes through the joined mask 0x4 | 0x8 = 0xC.
ReferenceCbChange::ReferenceCbChange(ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui>())
    , _context(context)
    , _smallPanel(context.isSmallPanel())
    , _timer(std::make_unique<HandModeTimer>(context.machineNode(), QStringLiteral("CBASynchronous"),
                                             QStringLiteral("SET"), LeftAxis | RightAxis, MoveToTarget))
{
    _ui->setupUi(this, _smallPanel);
    QToolButton *confirm = _ui->BTN_ConfirmPosition;
    IconProvider icons;
    confirm->setIcon(icons.icon(Icon::CommandStart, Style::GREY_3, Style::ICON_SIZE_60));
    confirm->setIconSize(Style::ICON_SIZE_60);
    confirm->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    confirm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    confirm->setMinimumSize(130, 100);
    confirm->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; color: %2; }")
                                   .arg(Style::BLUE.name(), Style::GREY_3.name()));
    // Uses pressed and released, not clicked, because the move lasts only as long as the button is
    // held.
    connect(confirm, &QToolButton::pressed, this, &ReferenceCbChange::confirmPressed);
    connect(confirm, &QToolButton::released, this, &ReferenceCbChange::confirmReleased);
    // Gives the stop a second way in besides the released signal; confirmReleased tolerates being
    // called twice for one hold.
    new referencing::HoldToRun(confirm, [this]() { confirmReleased(); });

    for (QLabel *side : {_ui->LB_Left, _ui->LB_Right}) {
        side->setStyleSheet(QStringLiteral("QLabel {color: %1;}").arg(Style::BLUE_2.name()));
        side->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QLabel *target : {_ui->LB_PositionLeft_Is, _ui->LB_PositionRight_Is})
        target->setStyleSheet(QStringLiteral("QLabel { background-color: %1; padding: 10px 10px 10px 10px;}")
                                      .arg(Style::GREY.name()));
    for (QLabel *current : {_ui->LB_PositionLeft_Target, _ui->LB_PositionRight_Target}) {
        current->setStyleSheet(QStringLiteral("QLabel { background-color: %1; padding: 10px 10px 10px 10px;}")
                                       .arg(Style::GREY_3.name()));
        current->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        current->setMinimumWidth(200);
    }
    _ui->FR_PositionExtended->setVisible(false);
    setLanguageResources();
    // Hidden too: a later show declares nothing again and so shows the
    // positions as they were.
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, &ReferenceCbChange::setUnitResources);
}

// Disarms while the members still exist: the callback uses _timer, but the button is a child
// widget that QWidget's destructor deletes only after the members are gone.
ReferenceCbChange::~ReferenceCbChange()
{
    referencing::HoldToRun::disarmAll(this);
}

// Puts placeholders into the step and position labels; setTools and declarePositions write the
// real contents over them.
void ReferenceCbChange::setLanguageResources()
{
    _ui->LB_Title->setText(tr("Change clamping beam tool"));
    _ui->LB_Left->setText(tr("Left"));
    _ui->LB_Right->setText(tr("Right"));
    _ui->BTN_ConfirmPosition->setText(tr("Set position"));
    _ui->LB_Step1->setText(tr("Step%1").arg(1));
    _ui->LB_Step2->setText(tr("Step%1").arg(2));
    _ui->LB_Step3->setText(tr("Step%1").arg(3));
    for (QLabel *position : {_ui->LB_PositionLeft_Is, _ui->LB_PositionRight_Is, _ui->LB_PositionLeft_Target,
                             _ui->LB_PositionRight_Target})
        position->setText(QStringLiteral("0.0"));
    // Without this, the next change of unit would bring the old positions back over the zeros.
    _shownPositions.clear();
}

// The previews are null until the first setTools. Positions are converted anew from the stored
// millimetres, so switching units back and forth adds no rounding error; labels without a stored
// value keep their text.
void ReferenceCbChange::setUnitResources()
{
    for (PreviewToolButton *preview : {_oldPreview, _newPreview}) {
        if (!preview)
            continue;
        // The unit goes onto the rows the tool's description gives anew.
        preview->setLanguageResources();
        preview->setUnitResources();
        preview->update();
    }
    for (auto shown = _shownPositions.cbegin(); shown != _shownPositions.cend(); ++shown)
        shown.key()->setText(display(shown.value(), _context.unitSystem()));
}

// Stores the unrounded millimetres under the label for setUnitResources. A second call for the
// same label replaces its value.
void ReferenceCbChange::showPosition(QLabel *label, double millimetres)
{
    _shownPositions.insert(label, millimetres);
    label->setText(display(millimetres, _context.unitSystem()));
}

// Call this before the page is shown: on a page already visible, the declaration waits for the
// next show event. The selector and the flag only decide whether a move is offered; whether
// positions are declared depends on the heights alone.
void ReferenceCbChange::setTools(int selector, bool flag, tool::ToolDescriptor oldTool, tool::ToolDescriptor newTool)
{
    // Deleting a preview also takes it out of its holder's grid, so repeated calls do not pile up
    // widgets. On the first call both pointers are null, which delete accepts.
    delete _oldPreview;
    delete _newPreview;
    _oldPreview = new PreviewToolButton(oldTool, 0, _ui->WD_ToolOld);
    _newPreview = new PreviewToolButton(newTool, 0, _ui->WD_ToolNew);
    const QSize previewSize = _smallPanel ? SmallPanelPreviewSize : PreviewSize;
    for (PreviewToolButton *preview : {_oldPreview, _newPreview}) {
        // A widget's own style sheet wins over its parents' sheets, so the preview's captions get
        // 16 px instead of the page's 28 px.
        preview->setStyleSheet(QStringLiteral("QWidget {font-size: 16px;}"));
        preview->setFixedSize(previewSize);
        // The holder keeps the preview's whole size even on a page too short
        // for it, where its own least size would let the page clip the
        // preview's lower caption lines.
        QWidget *holder = preview->parentWidget();
        // Takes the larger value of each dimension, so the minimum never shrinks: 280 x 280
        // against the initial 200 x 200 gives 280 x 280, while the small panel's 200 x 200 changes
        // nothing.
        holder->setMinimumSize(previewSize.expandedTo(holder->minimumSize()));
    }
    // In the holders' centred grids, not hung from their corners.
    _ui->gridLayout_4->addWidget(_oldPreview);
    _ui->gridLayout_6->addWidget(_newPreview);

    const bool valid = validHeight(oldTool.getHeight()) && validHeight(newTool.getHeight());
    if (!valid)
        LogfileLogger::log(QStringLiteral("Tool change without positioning: a tool height of %1 or %2 mm is no height.")
                                   .arg(oldTool.getHeight())
                                   .arg(newTool.getHeight()),
                           LogLevel::ERROR);
    // Positive when the new tool is taller: 120 mm after 100 mm gives 20, and the reverse gives
    // -20.
    _heightDifference = valid ? newTool.getHeight() - oldTool.getHeight() : 0.0;
    // Set even when no move is offered, so the next show still declares the positions.
    _declarationDue = valid;
    // The validity test has to come first: qFuzzyCompare compares relative to the operands and is
    // unsuited to zero, which validHeight has ruled out by then.
    _positioningNeeded = valid && selector == 2 && flag && !qFuzzyCompare(oldTool.getHeight(), newTool.getHeight());

    const QString exchange = tr("Remove old tool. Then install new tool.");
    _ui->LB_Step1->setText(
            tr("Step 1:\n%1")
                    .arg(tr("Position clamping beam in a way  that allows the old tool to be removed and the new one to be installed.")));
    // With a move there are three steps and the exchange is the last; otherwise the exchange moves
    // up to step 2 and step 3 disappears.
    if (_positioningNeeded) {
        _ui->LB_Step2->setText(tr("Step 2:\n%1").arg(tr("Confirm the tool change with OK.")));
        _ui->LB_Step3->setText(tr("Step 3:\n%1").arg(exchange));
    } else {
        _ui->LB_Step2->setText(tr("Step 2:\n%1").arg(exchange));
        _ui->LB_Step3->clear();
    }
    _ui->LB_Step3->setVisible(_positioningNeeded);
    _ui->FR_PositionExtended->setVisible(_positioningNeeded);
}

// Qt also sends a show event when a minimised window is restored, so the flag and not the event
// decides whether to declare.
void ReferenceCbChange::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A tool change declares its height difference once: a second show
    // would shift the axes' positions by it again.
    if (_declarationDue)
        declarePositions();
}

// Tells the machine that each axis stands at its read position minus the height difference;
// nothing moves here. With an old tool of 100 mm, a new one of 120 mm and an axis at 50 mm, the
// axis is declared to stand at 50 - 20 = 30 mm. The 50 mm are remembered, and for the left axis
// they become the target of the hold.
void ReferenceCbChange::declarePositions()
{
    machine::MachineNodeBase *node = &_context.machineNode();
    const auto provider = _context.providers().parameterProvider();
    // Returns with the flag still set, so the next show tries again.
    if (!provider)
        return;
    // Cleared before anything is sent: if one side is accepted and the other refused, a later show
    // must not shift the accepted side a second time.
    _declarationDue = false;
    std::vector<double> positions;
    const bool read = node->getElementPositions(positions);
    // Turns a mask into an index into the reported positions; the range check prevents reading
    // past the end of a short list.
    const auto at = [&positions](int mask) {
        const int index = machine::MachineGlobal::bitIndex(machine::MachineGlobal::ELEMENT(mask));
        return index >= 0 && index < int(positions.size()) ? positions[std::size_t(index)] : 0.0;
    };
    const double left = at(LeftAxis);
    const double right = at(RightAxis);
    // Both sides must be readable before either is declared, so a failed read leaves the two axes
    // as they were.
    if (!read || !std::isfinite(left) || !std::isfinite(right)) {
        LogfileLogger::log(QStringLiteral("Tool change: the clamping-beam adjustment positions could not be read; "
                                          "no new positions were declared."),
                           LogLevel::ERROR);
        return;
    }
    // Taken before the declaration changes what the machine reports; confirmPressed needs the old
    // value.
    _currentLeft = left;
    _currentRight = right;
    // The _Target labels show the positions from before the declaration, the _Is labels those the
    // machine has accepted as the new current ones.
    showPosition(_ui->LB_PositionLeft_Target, left);
    showPosition(_ui->LB_PositionRight_Target, right);

    const struct
    {
        double parameter;
        int mask;
        double target;
        QLabel *shown;
    } sides[] = {{ReferencePointLeft, LeftAxis, left - _heightDifference, _ui->LB_PositionLeft_Is},
                 {ReferencePointRight, RightAxis, right - _heightDifference, _ui->LB_PositionRight_Is}};
    for (const auto &side : sides) {
        const QSharedPointer<ParameterDescriptor> parameter = provider->parameter(side.parameter);
        // The provider's answer is recognised as the wanted parameter by its number. On a mismatch
        // only this side is skipped; the loop still handles the other.
        if (parameter->getNo() != side.parameter) {
            LogfileLogger::log(QStringLiteral("Tool change: parameter %1 is missing; its axis keeps its position.")
                                       .arg(int(side.parameter)),
                               LogLevel::ERROR);
            continue;
        }
        // The descriptor carries the value to the machine, so it must be set before the call
        // below.
        parameter->setValue(side.target);
        // The label changes only after the machine has accepted the value; a refused side keeps
        // its former text.
        if (node->setElementPosition(*parameter, side.mask))
            showPosition(side.shown, side.target);
        else
            LogfileLogger::log(QStringLiteral("Tool change: the machine refused position %1 mm of parameter %2.")
                                       .arg(side.target, 0, 'g', 6)
                                       .arg(int(side.parameter)),
                               LogLevel::ERROR);
    }
}

// Sends the target first and starts the timer only if the machine took it. After a refusal
// _pressed stays false, so the release that follows stops nothing. In the example of 30 mm
// declared and 50 mm remembered, the target sent is 50 mm.
void ReferenceCbChange::confirmPressed()
{
    machine::MachineNodeBase *node = &_context.machineNode();
    if (!node->setElementPosition(dx_core::toMachineLength(_currentLeft))) {
        LogfileLogger::log(QStringLiteral("Error while trying to set value of cb adjustment to move to '%1 mm'.")
                                   .arg(_currentLeft, 0, 'g', 6),
                           LogLevel::ERROR);
        return;
    }
    // A second press during a running hold sends the target again but does not restart the timer.
    if (_pressed)
        return;
    _pressed = true;
    _timer->start();
}

// Reached from the released signal and from HoldToRun; whichever comes first stops the timer, and
// the other finds _pressed false.
void ReferenceCbChange::confirmReleased()
{
    if (!_pressed)
        return;
    _pressed = false;
    _timer->stop();
}

// A language change is handled completely here; other events go on to QWidget.
void ReferenceCbChange::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        return;
    }
    QWidget::changeEvent(event);
}
