#include "referencing/referencebase.h"

#include "core/dxcore.h"
#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/operatorquestion.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "machine/handmodetimer.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/holdtorun.h"
#include "screens/screencontext.h"
#include "widgets/doublelineedit.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriklabel.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using logging::LogfileLogger;
using logging::LogLevel;
using referencing::HandButtons;
using referencing::HoldToRun;

namespace {
constexpr int SetPositionMove = 0x50000;
constexpr int TakePosition = 0x400000;
constexpr double SetPositionLimit = 200.0;
// A row title is set down to this size before it is elided.
constexpr int c_smallestHeadingFontSize = 16;

double inDisplayUnit(double millimetres, UnitTransformer::UNIT_SYSTEM system)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).value(system);
}

double inMillimetres(double display, UnitTransformer::UNIT_SYSTEM system)
{
    return UnitTransformer(display, system).value(UnitTransformer::METRIC);
}

QString zeroText(UnitTransformer::UNIT_SYSTEM system)
{
    return QString::number(0.0, 'f', UnitTransformer::decimals(system));
}

int bitIndexOf(int mask)
{
    return machine::MachineGlobal::bitIndex(machine::MachineGlobal::ELEMENT(mask));
}

QFrame *line(QWidget *parent)
{
    auto *created = new QFrame(parent);
    created->setObjectName(QStringLiteral("line"));
    created->setFrameShape(QFrame::HLine);
    created->setFrameShadow(QFrame::Sunken);
    created->setFixedHeight(1);
    return created;
}
} // namespace

struct ReferenceBase::Ui
{
    QGridLayout *gridLayoutMain = nullptr;
    QGroupBox *GB_Reference = nullptr;
    QGridLayout *GLAY_Reference = nullptr;
    QLabel *LB_LeftTitle = nullptr;
    QLabel *LB_RightTitle = nullptr;
    PavrikLabel *LB_Position = nullptr;
    QLabel *LB_LeftIs = nullptr;
    QLabel *LB_LeftIs_unit = nullptr;
    QLabel *LB_RightIs = nullptr;
    QLabel *LB_RightIs_unit = nullptr;
    PavrikLabel *LB_SetPosition = nullptr;
    DoubleLineEdit *LE_LeftTarget = nullptr;
    QLabel *LB_LeftTarget_unit = nullptr;
    DoubleLineEdit *LE_RightTarget = nullptr;
    QLabel *LB_RightTarget_unit = nullptr;
    QFrame *line2 = nullptr;
    QLabel *LB_Hand = nullptr;
    PavrikToolButton *BTN_Left_Up = nullptr;
    PavrikToolButton *BTN_Left_Down = nullptr;
    QToolButton *BTN_SynchronousOnOff = nullptr;
    PavrikToolButton *BTN_Right_Up = nullptr;
    PavrikToolButton *BTN_Right_Down = nullptr;
    PavrikLabel *LB_Adjustment = nullptr;
    DoubleLineEdit *LE_ConfirmPosition = nullptr;
    QLabel *LB_ConfirmPosition_unit = nullptr;
    PavrikToolButton *BTN_ConfirmPosition = nullptr;

    QList<QLabel *> unitLabels() const
    {
        return {LB_LeftIs_unit, LB_RightIs_unit, LB_LeftTarget_unit, LB_RightTarget_unit, LB_ConfirmPosition_unit};
    }
    QList<PavrikToolButton *> handButtons() const { return {BTN_Left_Up, BTN_Left_Down, BTN_Right_Up, BTN_Right_Down}; }
};

ReferenceBase::ReferenceBase(const Part &part, ScreenContext &context, QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui>())
    , _context(context)
    , _part(part)
    , _setTimer(std::make_unique<HandModeTimer>(context.machineNode(), part.prefix + QStringLiteral("Synchronous"),
                                                QStringLiteral("SET"), part.left | part.right, SetPositionMove))
{
    setupUi();
    // A page on view follows a change of the unit at once; a hidden page
    // takes the unit at its next show, as every page does. Changed while
    // hidden, the page's position row would settle a pixel apart from that
    // of a page shown for the first time in the new unit.
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, [this]() {
        if (!isVisible())
            return;
        setUnitResources();
        if (!_positions.empty())
            positionsChanged(_positions);
    });
    IconProvider icons;
    _ui->BTN_SynchronousOnOff->setIcon(
            icons.icon(Icon::Linked, Icon::LinkedOff, Style::BLUE_3, Style::BLUE_3, Style::ICON_SIZE_60));
    const auto buttonIcon = [&icons](Icon::Name name) {
        return icons.icon(name, Style::WHITE, Style::GREY_3, Style::ICON_SIZE_60);
    };
    _ui->BTN_Left_Up->setIcon(buttonIcon(Icon::NavigateUp));
    _ui->BTN_Right_Up->setIcon(buttonIcon(Icon::NavigateUp));
    _ui->BTN_Left_Down->setIcon(buttonIcon(Icon::NavigateDown));
    _ui->BTN_Right_Down->setIcon(buttonIcon(Icon::NavigateDown));
    _ui->BTN_ConfirmPosition->setIcon(buttonIcon(Icon::CommandStart));
    applyPanelSize();

    for (DoubleLineEdit *input : {_ui->LE_LeftTarget, _ui->LE_RightTarget, _ui->LE_ConfirmPosition})
        connect(input, &DoubleLineEdit::digitPadRequested, this, &ReferenceBase::digitPadRequested);

    _hand = new HandButtons(context.machineNode(), {_part.prefix, _part.left, _part.right},
                            {_ui->BTN_Left_Up, _ui->BTN_Left_Down, _ui->BTN_Right_Up, _ui->BTN_Right_Down},
                            _ui->BTN_SynchronousOnOff, this);
    connect(&context.machineNode(), &machine::MachineNodeBase::positionsChanged, this,
            &ReferenceBase::positionsChanged);
    connect(_ui->BTN_ConfirmPosition, &QToolButton::pressed, this, &ReferenceBase::buttonConfirmPositionPressed);
    connect(_ui->BTN_ConfirmPosition, &QToolButton::released, this, &ReferenceBase::buttonConfirmPositionReleased);
    new HoldToRun(_ui->BTN_ConfirmPosition, [this]() { buttonConfirmPositionReleased(); });
    connect(_ui->LE_LeftTarget, &QLineEdit::returnPressed, this, [this]() { setPosition(true); });
    connect(_ui->LE_RightTarget, &QLineEdit::returnPressed, this, [this]() { setPosition(false); });

    // Without parameters to carry a new position, a part is moved by hand
    // only.
    const bool settable = _part.parameterLeft > 0 && _part.parameterRight > 0;
    for (QWidget *row : std::initializer_list<QWidget *>{
                 _ui->LB_SetPosition, _ui->LE_LeftTarget, _ui->LB_LeftTarget_unit, _ui->LE_RightTarget,
                 _ui->LB_RightTarget_unit, _ui->line2, _ui->LB_Adjustment, _ui->LE_ConfirmPosition,
                 _ui->LB_ConfirmPosition_unit, _ui->BTN_ConfirmPosition})
        row->setVisible(settable);
}

ReferenceBase::~ReferenceBase()
{
    HoldToRun::disarmAll(this);
}

void ReferenceBase::setupUi()
{
    setStyleSheet(Style::CSS_REFERENCINGADJUSTMENT);
    _ui->gridLayoutMain = new QGridLayout(this);
    _ui->gridLayoutMain->setObjectName(QStringLiteral("gridLayoutMain"));
    _ui->gridLayoutMain->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    _ui->gridLayoutMain->addWidget(frame, 0, 0);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(16, 16, 16, 16);
    _ui->GB_Reference = new QGroupBox(frame);
    _ui->GB_Reference->setObjectName(QStringLiteral("GB_Reference"));
    frameLayout->addWidget(_ui->GB_Reference);
    frameLayout->addStretch(1);

    QGroupBox *box = _ui->GB_Reference;
    auto *grid = new QGridLayout(box);
    _ui->GLAY_Reference = grid;
    grid->setObjectName(QStringLiteral("GLAY_Reference"));
    const auto label = [box](const char *name) {
        auto *created = new QLabel(box);
        created->setObjectName(QLatin1String(name));
        return created;
    };
    const auto heading = [box](const char *name) {
        auto *created = new PavrikLabel(box);
        created->setObjectName(QLatin1String(name));
        // The first column is as wide as the page leaves it: a long row
        // title ("Задать позицию") takes a smaller step of its font, or two
        // lines of the row's height.
        created->setSmallestFontSize(c_smallestHeadingFontSize);
        created->setTwoLinesWhenLong(true);
        return created;
    };
    const auto input = [box](const char *name) {
        auto *created = new DoubleLineEdit(box);
        created->setObjectName(QLatin1String(name));
        created->setAlignment(Qt::AlignCenter);
        return created;
    };
    // A value and its unit label side by side in one cell.
    const auto pair = [grid](QWidget *value, QLabel *unit, int row, int column, int valueStretch) {
        auto *layout = new QHBoxLayout;
        // The unit stands apart from its field, not against its border.
        layout->setSpacing(Style::TEXT_GAP);
        layout->addWidget(value, valueStretch);
        layout->addWidget(unit, 0, Qt::AlignRight);
        grid->addLayout(layout, row, column, 1, 2);
    };

    _ui->LB_LeftTitle = label("LB_LeftTitle");
    _ui->LB_RightTitle = label("LB_RightTitle");
    grid->addWidget(_ui->LB_LeftTitle, 0, 1, 1, 2, Qt::AlignCenter);
    grid->addWidget(_ui->LB_RightTitle, 0, 4, 1, 2, Qt::AlignCenter);
    _ui->LB_Position = heading("LB_Position");
    grid->addWidget(_ui->LB_Position, 1, 0);
    _ui->LB_LeftIs = label("LB_LeftIs");
    _ui->LB_LeftIs->setAlignment(Qt::AlignCenter);
    _ui->LB_LeftIs_unit = label("LB_LeftIs_unit");
    pair(_ui->LB_LeftIs, _ui->LB_LeftIs_unit, 1, 1, 1);
    _ui->LB_RightIs = label("LB_RightIs");
    _ui->LB_RightIs->setAlignment(Qt::AlignCenter);
    _ui->LB_RightIs_unit = label("LB_RightIs_unit");
    pair(_ui->LB_RightIs, _ui->LB_RightIs_unit, 1, 4, 1);
    // The set-position row title shares its object name with the position
    // row title, as the style sheet expects.
    _ui->LB_SetPosition = heading("LB_Position");
    grid->addWidget(_ui->LB_SetPosition, 2, 0);
    _ui->LE_LeftTarget = input("LE_LeftTarget");
    _ui->LB_LeftTarget_unit = label("LB_LeftTarget_unit");
    pair(_ui->LE_LeftTarget, _ui->LB_LeftTarget_unit, 2, 1, 0);
    _ui->LE_RightTarget = input("LE_RightTarget");
    _ui->LB_RightTarget_unit = label("LB_RightTarget_unit");
    pair(_ui->LE_RightTarget, _ui->LB_RightTarget_unit, 2, 4, 0);
    grid->addWidget(line(box), 3, 0, 1, 7);

    // A plain label: on the small panel the heading wraps rather than
    // elides.
    _ui->LB_Hand = label("LB_Hand");
    grid->addWidget(_ui->LB_Hand, 4, 0);
    _ui->BTN_Left_Up = setupControlButton(QStringLiteral("BTN_Left_Up"));
    _ui->BTN_Left_Down = setupControlButton(QStringLiteral("BTN_Left_Down"));
    _ui->BTN_Right_Up = setupControlButton(QStringLiteral("BTN_Right_Up"));
    _ui->BTN_Right_Down = setupControlButton(QStringLiteral("BTN_Right_Down"));
    _ui->BTN_SynchronousOnOff = new QToolButton(box);
    _ui->BTN_SynchronousOnOff->setObjectName(QStringLiteral("BTN_SynchronousOnOff"));
    _ui->BTN_SynchronousOnOff->setCheckable(true);
    _ui->BTN_SynchronousOnOff->setIconSize(QSize(80, 80));
    grid->addWidget(_ui->BTN_Left_Up, 4, 1);
    grid->addWidget(_ui->BTN_Left_Down, 4, 2);
    grid->addWidget(_ui->BTN_SynchronousOnOff, 4, 3, Qt::AlignCenter);
    grid->addWidget(_ui->BTN_Right_Up, 4, 4);
    grid->addWidget(_ui->BTN_Right_Down, 4, 5);
    _ui->line2 = line(box);
    grid->addWidget(_ui->line2, 5, 0, 1, 9);

    _ui->LB_Adjustment = heading("LB_Adjustment");
    grid->addWidget(_ui->LB_Adjustment, 6, 0);
    _ui->LE_ConfirmPosition = input("LE_ConfirmPosition");
    _ui->LB_ConfirmPosition_unit = label("LB_ConfirmPosition_unit");
    pair(_ui->LE_ConfirmPosition, _ui->LB_ConfirmPosition_unit, 6, 1, 0);
    _ui->BTN_ConfirmPosition = new PavrikToolButton(Style::FONTSIZE_25, box);
    _ui->BTN_ConfirmPosition->setObjectName(QStringLiteral("BTN_ConfirmPosition"));
    _ui->BTN_ConfirmPosition->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _ui->BTN_ConfirmPosition->setIconSize(Style::ICON_SIZE_60);
    grid->addWidget(_ui->BTN_ConfirmPosition, 6, 4, 1, 2);

    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnMinimumWidth(3, _ui->BTN_SynchronousOnOff->sizeHint().width());
    const int stretches[] = {1, 1, 1, 0, 1, 1};
    for (int column = 0; column < 6; ++column)
        grid->setColumnStretch(column, stretches[column]);
}

PavrikToolButton *ReferenceBase::setupControlButton(const QString &name)
{
    auto *button = new PavrikToolButton(Style::FONTSIZE_20, _ui->GB_Reference);
    button->setObjectName(name);
    button->setIconSize(Style::ICON_SIZE_60);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setFixedHeight(Style::BUTTON_SIZE_PARAMETER_BIG.height());
    button->setMinimumWidth(Style::BUTTON_SIZE_PARAMETER_BIG.height());
    button->setMaximumSize(Style::BUTTON_SIZE_PARAMETER_BIG);
    return button;
}

void ReferenceBase::applyPanelSize()
{
    const bool small = _context.isSmallPanel();
    _ui->GLAY_Reference->setColumnStretch(6, small ? 0 : 1);
    // The small panel leaves the page too little height for the large
    // panel's spacing.
    const int buttonHeight = Style::BUTTON_SIZE_PARAMETER_BIG.height();
    _ui->GLAY_Reference->setRowMinimumHeight(4, small ? buttonHeight : int(1.5 * buttonHeight));
    _ui->GLAY_Reference->setVerticalSpacing(small ? 4 : 20);
    _ui->LB_Hand->setWordWrap(small);
    _ui->BTN_ConfirmPosition->setCaptionStyle(Qt::ToolButtonTextBesideIcon, small);
    for (PavrikToolButton *button : _ui->handButtons())
        button->setCaptionStyle(Qt::ToolButtonTextUnderIcon, small);
}

void ReferenceBase::setLanguageResources()
{
    _ui->GB_Reference->setTitle(groupTitle());
    for (QLabel *value : {_ui->LB_LeftIs, _ui->LB_RightIs})
        value->setText(zeroText(_context.unitSystem()));
    for (DoubleLineEdit *input : {_ui->LE_LeftTarget, _ui->LE_ConfirmPosition, _ui->LE_RightTarget})
        input->setValueText(zeroText(_context.unitSystem()));
    _ui->LB_LeftTitle->setText(tr("Left"));
    _ui->LB_RightTitle->setText(tr("Right"));
    _ui->LB_Position->setText(tr("Position"));
    _ui->LB_SetPosition->setText(tr("Set position"));
    _ui->LB_Hand->setText(tr("Move manually"));
    _ui->LB_Adjustment->setText(tr("Adjustment"));
    _ui->BTN_Left_Down->setText(downText());
    _ui->BTN_Right_Down->setText(downText());
    _ui->BTN_Left_Up->setText(upText());
    _ui->BTN_Right_Up->setText(upText());
    _ui->BTN_ConfirmPosition->setText(tr("Set position"));
}

void ReferenceBase::setUnitResources()
{
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    for (DoubleLineEdit *input : {_ui->LE_LeftTarget, _ui->LE_ConfirmPosition, _ui->LE_RightTarget})
        input->setValueText(zeroText(system));
    for (QLabel *unit : _ui->unitLabels())
        unit->setText(UnitTransformer::label(system));
    const int decimals = UnitTransformer::decimals(system);
    for (DoubleLineEdit *input : {_ui->LE_LeftTarget, _ui->LE_RightTarget})
        input->setValidator(inDisplayUnit(-SetPositionLimit, system), inDisplayUnit(SetPositionLimit, system), decimals);
}

void ReferenceBase::setTargetValidator()
{
    const auto provider = _context.providers().parameterProvider();
    if (!provider || _part.lowerLimit <= 0 || _part.upperLimit <= 0)
        return;
    const double lower = provider->parameter(_part.lowerLimit)->getValueAsPrimitiveType();
    const double upper = provider->parameter(_part.upperLimit)->getValueAsPrimitiveType();
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower > upper) {
        LogfileLogger::log(QStringLiteral("Adjustment limits %1 to %2 are no range; the target input keeps its limits.")
                                   .arg(lower)
                                   .arg(upper),
                           LogLevel::WARNING);
        return;
    }
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    _ui->LE_ConfirmPosition->setValidator(inDisplayUnit(lower, system), inDisplayUnit(upper, system),
                                          UnitTransformer::decimals(system));
}

bool ReferenceBase::confirmInput(const QString &side, double oldValue, double newValue)
{
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    const int decimals = UnitTransformer::decimals(system);
    const QString unit = QLatin1Char(' ') + UnitTransformer::label(system);
    const QString oldText = UnitTransformer(oldValue, system).valueToString(system, decimals) + unit;
    const QString newText = UnitTransformer(newValue, system).valueToString(system, decimals) + unit + QLatin1Char('?');
    const QString question = tr("Set %1 position from %2 to %3").arg(side, oldText, newText);
    return OperatorQuestion::ask(question, QCoreApplication::translate("ConfirmationDialog", "OK"), QString(),
                                 QCoreApplication::translate("ConfirmationDialog", "Cancel"))
           != OperatorQuestion::Rejected;
}

void ReferenceBase::setPosition(bool left)
{
    DoubleLineEdit *input = left ? _ui->LE_LeftTarget : _ui->LE_RightTarget;
    bool number = false;
    const double typed = input->text().toDouble(&number);
    if (!number || !std::isfinite(typed)) {
        LogfileLogger::log(QStringLiteral("Set position ignored: '%1' is no number.").arg(input->text()), LogLevel::WARNING);
        return;
    }
    const double millimetres = inMillimetres(typed, _context.unitSystem());
    if (!confirmInput(sideName(left), left ? _leftPosition : _rightPosition, typed))
        return;
    input->setValueText(zeroText(_context.unitSystem()));

    const QString element = QStringLiteral("%1%2Adj").arg(_part.logName, left ? QStringLiteral("Left") : QStringLiteral("Right"));
    const double parameterNumber = left ? _part.parameterLeft : _part.parameterRight;
    machine::MachineNodeBase *node = &_context.machineNode();
    const auto provider = _context.providers().parameterProvider();
    if (!provider)
        return;
    const QSharedPointer<ParameterDescriptor> parameter = provider->parameter(parameterNumber);
    if (parameter->getNo() != parameterNumber) {
        LogfileLogger::log(QStringLiteral("Parameter '%1' is missing; element '%2' keeps its position.")
                                   .arg(int(parameterNumber))
                                   .arg(element),
                           LogLevel::ERROR);
        return;
    }
    parameter->setValue(millimetres);
    // A locked parameter keeps its value; sending it would declare the old
    // position as the new one.
    if (!qFuzzyCompare(1.0 + parameter->getValueAsPrimitiveType(), 1.0 + millimetres)) {
        LogfileLogger::log(QStringLiteral("Parameter '%1' did not take the value %2; element '%3' keeps its position.")
                                   .arg(int(parameterNumber))
                                   .arg(millimetres, 0, 'g', 6)
                                   .arg(element),
                           LogLevel::ERROR);
        return;
    }
    if (!node->setParameter(*parameter)) {
        LogfileLogger::log(QStringLiteral("Setting parameter '%1' failed at machine").arg(int(parameterNumber)), LogLevel::ERROR);
        return;
    }
    if (!node->moveElement(left ? _part.left : _part.right, TakePosition)) {
        LogfileLogger::log(QStringLiteral("Error while trying to set element '%1' position").arg(element), LogLevel::ERROR);
        return;
    }
    LogfileLogger::log(QStringLiteral("Set element '%1' position to '%2 mm'.").arg(element).arg(millimetres, 0, 'g', 6),
                       LogLevel::INFO);
}

void ReferenceBase::buttonConfirmPositionPressed()
{
    if (_ui->LE_ConfirmPosition->hasFocus()) {
        // Enter commits the typed target (and brings it into its limits)
        // before it is sent; the move follows only if the operator still
        // holds the button then.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier, QString());
        QCoreApplication::sendEvent(_ui->LE_ConfirmPosition, &enter);
        QTimer::singleShot(10, this, [this]() { _ui->BTN_ConfirmPosition->setFocus(); });
        QTimer::singleShot(10, this, [this]() {
            if (_ui->BTN_ConfirmPosition->isDown())
                buttonConfirmPositionPressed();
        });
        return;
    }
    bool number = false;
    const double typed = _ui->LE_ConfirmPosition->text().toDouble(&number);
    if (!number || !std::isfinite(typed)) {
        LogfileLogger::log(QStringLiteral("Target move ignored: '%1' is no number.").arg(_ui->LE_ConfirmPosition->text()),
                           LogLevel::WARNING);
        return;
    }
    const double millimetres = inMillimetres(typed, _context.unitSystem());
    machine::MachineNodeBase *node = &_context.machineNode();
    if (!node->setElementPosition(dx_core::toMachineLength(millimetres))) {
        LogfileLogger::log(QStringLiteral("Error while trying to set value of %1 adjustment to move to '%2 mm'.")
                                   .arg(_part.moveWord)
                                   .arg(millimetres, 0, 'g', 6),
                           LogLevel::ERROR);
        return;
    }
    if (_hand->beginOwnMove()) {
        _targetMove = true;
        _setTimer->start();
    }
}

void ReferenceBase::buttonConfirmPositionReleased()
{
    if (!_targetMove)
        return;
    _targetMove = false;
    _setTimer->stop();
    _hand->endOwnMove();
}

void ReferenceBase::positionsChanged(std::vector<double> positions)
{
    _positions = positions;
    const UnitTransformer::UNIT_SYSTEM system = _context.unitSystem();
    const auto take = [&positions, system](int mask, double &position, QLabel *shown) {
        const int index = bitIndexOf(mask);
        if (index < 0 || index >= int(positions.size()) || !std::isfinite(positions[std::size_t(index)]))
            return;
        const UnitTransformer value(positions[std::size_t(index)], UnitTransformer::METRIC);
        position = value.value(system);
        shown->setText(value.valueToString(system, -1));
    };
    take(_part.left, _leftPosition, _ui->LB_LeftIs);
    take(_part.right, _rightPosition, _ui->LB_RightIs);
}

void ReferenceBase::showEvent(QShowEvent *event)
{
    setTargetValidator();
    QWidget::showEvent(event);
    setUnitResources();
    _context.machineNode().setMode(machine::ControlMode(controlMode()));
}

QString ReferenceBase::upText() const
{
    return tr("Up");
}

QString ReferenceBase::downText() const
{
    return tr("Down");
}

int ReferenceBase::controlMode() const
{
    return machine::REFERENCE;
}

void ReferenceBase::resizeEvent(QResizeEvent *event)
{
    applyPanelSize();
    QWidget::resizeEvent(event);
}

void ReferenceBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setLanguageResources();
        return;
    }
    QWidget::changeEvent(event);
}
