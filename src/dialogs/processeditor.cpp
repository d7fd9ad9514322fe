#include "dialogs/processeditor.h"

#include "core/unittransformer.h"
#include "dialogs/rfopowerselector.h"
#include "keyboard/keyboard.h"
#include "widgets/doublevalidator.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>

namespace {

constexpr QSize c_minimumSize{900, 450};
constexpr QSize c_fieldSize{100, 60};
constexpr int c_digitPadMaximumHeight = 362;
constexpr int c_panelSpacing = 20;

QString formatted(double value)
{
    return QString::number(value, 'f', UnitTransformer::getDecimals());
}

} // namespace

ProcessEditor::ProcessEditor(bool showBbDrop, Range bbDropRange, Range cbCorrectionRange, Range movebackRange,
                             bool movebackEditable, int optionFlags, QRect placement, bool small, QWidget *parent)
    : QDialog(parent)
    , _panel(new QFrame(this))
    , _stepLabel(new QLabel(_panel))
    , _options(new RfoPowerSelector(optionFlags))
    , _bbDropLabel(new QLabel(_panel))
    , _bbDropField(new SignalLineEdit(_panel))
    , _cbCorrectionLabel(new QLabel(_panel))
    , _cbCorrectionField(new SignalLineEdit(_panel))
    , _movebackLabel(new QLabel(_panel))
    , _movebackField(new SignalLineEdit(_panel))
    , _closeButton(new QToolButton(_panel))
    , _placement(placement)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    setupUi(small);

    _bbDropValidator = installValidator(_bbDropField, bbDropRange);
    _cbCorrectionValidator = installValidator(_cbCorrectionField, cbCorrectionRange);
    _movebackValidator = installValidator(_movebackField, movebackRange);

    _bbDropLabel->setVisible(showBbDrop);
    _bbDropField->setVisible(showBbDrop);
    _movebackField->setEnabled(movebackEditable);
    setLanguageResources();
}

ProcessEditor::~ProcessEditor() = default;

void ProcessEditor::setupUi(bool small)
{
    setStyleSheet(Style::CSS_PROCESSTABLESELECTOR);
    setMinimumSize(c_minimumSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    _stepLabel->setObjectName(QStringLiteral("LB_Step"));
    _closeButton->setObjectName(QStringLiteral("BTN_Close"));
    _closeButton->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    _closeButton->setStyleSheet(QStringLiteral("background-color: %1;color: %2;")
                                    .arg(Style::BLUE_2.name(), Style::WHITE.name()));
    connect(_closeButton, &QToolButton::clicked, this, &ProcessEditor::onProcessEditorCloseRequested);

    _panel->setFrameShape(QFrame::StyledPanel);
    _panel->setFrameShadow(QFrame::Raised);

    auto *values = new QGridLayout;
    values->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 0);
    values->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, 3);
    addValueRow(values, 0, _bbDropLabel, _bbDropField);
    addValueRow(values, 1, _cbCorrectionLabel, _cbCorrectionField);
    addValueRow(values, 2, _movebackLabel, _movebackField);

    auto *mainGrid = new QGridLayout;
    mainGrid->addWidget(_stepLabel, 0, 0);
    mainGrid->addWidget(_options, 1, 0);
    mainGrid->addLayout(values, 2, 0);
    mainGrid->addWidget(_closeButton, 3, 0, Qt::AlignLeft);

    _digitPad = new keyboard::KeyBoard(this, keyboard::KeyBoard::MODE_DIGITPAD, 0, QSize(), Style::FONTSIZE_35, small);
    _digitPad->setMaximumHeight(c_digitPadMaximumHeight);
    _digitPad->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *panelLayout = new QHBoxLayout(_panel);
    panelLayout->addLayout(mainGrid);
    panelLayout->addSpacing(c_panelSpacing);
    panelLayout->addWidget(_digitPad);
    _panel->adjustSize();
    _panel->move(0, 0);
    // Without a layout of its own the dialog must still hold the whole panel.
    setMinimumSize(_panel->size().expandedTo(c_minimumSize));
    resize(minimumSize());
}

void ProcessEditor::addValueRow(QGridLayout *grid, int row, QLabel *label, SignalLineEdit *field)
{
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field->setFixedSize(c_fieldSize);
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 1);
    grid->addWidget(field, row, 2);
}

DoubleValidator *ProcessEditor::installValidator(SignalLineEdit *field, Range range)
{
    auto *validator = new DoubleValidator(range.first, range.second, UnitTransformer::getDecimals(), this);
    validator->setMinimumDecimals(UnitTransformer::getDecimals());
    field->setValidator(validator);
    return validator;
}

void ProcessEditor::setStep(const QString &step)
{
    _step = step;
    _stepLabel->setText(tr("Step number") + QStringLiteral(": ") + step);
}

void ProcessEditor::setLanguageResources()
{
    _stepLabel->setText(tr("Step number") + QStringLiteral(": ") + _step);
    _bbDropLabel->setText(tr("Bending beam drop") + QLatin1Char(':'));
    _cbCorrectionLabel->setText(tr("Clamping beam correction") + QLatin1Char(':'));
    _movebackLabel->setText(tr("Backgauge moveback") + QLatin1Char(':'));
    _closeButton->setText(tr("Close"));
}

Instruction ProcessEditor::getInstruction()
{
    return _options->getInstruction();
}

void ProcessEditor::setInstruction(Instruction instruction)
{
    _options->setInstruction(instruction);
}

PowerMode ProcessEditor::getPowerModeState()
{
    return _options->getPowerModeState();
}

void ProcessEditor::setPowerModeState(PowerMode powerMode)
{
    _options->setPowerModeState(powerMode);
}

bool ProcessEditor::getSwapState()
{
    return _options->getSwapState();
}

void ProcessEditor::setSwapState(bool swap)
{
    _options->setSwapState(swap);
}

Stamping ProcessEditor::getStampState()
{
    return _options->getStampState();
}

void ProcessEditor::setStampState(Stamping stamping)
{
    _options->setStampState(stamping);
}

bool ProcessEditor::getTeachState()
{
    return _options->getTeachState();
}

void ProcessEditor::setTeachState(bool teachIn)
{
    _options->setTeachState(teachIn);
}

BackgaugeUnderTable ProcessEditor::getBackgaugeUnderTable() const
{
    return _options->getBackgaugeUnderTable();
}

void ProcessEditor::setBackgaugeUnderTable(BackgaugeUnderTable backgaugeUnderTable)
{
    _options->setBackgaugeUnderTable(backgaugeUnderTable);
}

double ProcessEditor::getBbDrop() const
{
    return _bbDropField->text().toDouble();
}

double ProcessEditor::getCbCorrection() const
{
    return _cbCorrectionField->text().toDouble();
}

double ProcessEditor::getHgMoveback() const
{
    return _movebackField->text().toDouble();
}

void ProcessEditor::setBbDrop(double value)
{
    _bbDropField->setValueText(formatted(value));
}

void ProcessEditor::setCbCorrection(double value)
{
    _cbCorrectionField->setValueText(formatted(value));
}

void ProcessEditor::setHgMoveback(double value)
{
    _movebackField->setValueText(formatted(value));
}

void ProcessEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setLanguageResources();
    QRect frame = geometry();
    frame.moveCenter(_placement.center());
    setGeometry(_placement.left(), frame.y(), frame.width(), frame.height());
}

void ProcessEditor::repair(SignalLineEdit *field, const DoubleValidator *validator)
{
    QString text = field->text();
    int position = 0;
    if (validator->validate(text, position) == QValidator::Acceptable)
        return;
    validator->fixup(text);
    // An emptied field, or one holding only the start of a number, has no
    // value the fix-up could clamp: it stands for 0.
    if (validator->validate(text, position) != QValidator::Acceptable) {
        text = QStringLiteral("0");
        validator->fixup(text);
    }
    field->setValueText(text);
}

void ProcessEditor::onProcessEditorCloseRequested()
{
    repair(_bbDropField, _bbDropValidator);
    repair(_cbCorrectionField, _cbCorrectionValidator);
    repair(_movebackField, _movebackValidator);
    emit processEditorCloseRequested();
}
