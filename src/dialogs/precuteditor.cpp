/*
 * Edits the precut part of a profile's base data: a length, a type and two check boxes that
 * exclude each other. Lengths are shown and typed in the display unit but kept and returned in
 * millimetres. User actions lead through updateVisibility() to checkInput(), which emits
 * inputChanged() with the current verdict. The data passed in serves as the starting point, and
 * baseData() merges the state of the controls into a copy of it.
 */
#include "dialogs/precuteditor.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "dialogs/valueedit.h"
#include "widgets/combobox.h"
#include "widgets/doublevalidator.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr double c_maximumPrecutMm = 99999.9;
constexpr int c_fieldHeight = 48;
constexpr int c_fieldWidth = 360;
constexpr QSize c_checkBoxSize{48, 48};
constexpr int c_rowSpacing = 8;
constexpr int c_gridVerticalSpacing = 24;
constexpr int c_outerMargin = 32;
constexpr int c_labelStretch = 100;

bool isZero(double value)
{
    // The tolerance absorbs rounding left over from unit conversion.
    return std::abs(value) <= 1e-12;
}

// A number typed in the display unit, in millimetres.
double toMm(const QString &text)
{
    return UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC);
}

double displayValue(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).value();
}

} // namespace

PrecutEditor::PrecutEditor(const profile::ProfileBaseData &data, const QSize &panel, QWidget *parent)
    : QWidget(parent)
    , _panel(panel)
    , _data(data)
{
    createUi();
}

PrecutEditor::~PrecutEditor() = default;

bool PrecutEditor::pluggable() const
{
    const int type = asInt(_data.type);
    return type == 3 || type == 4 || type == 5;
}

bool PrecutEditor::tapered() const
{
    // True for every type but one, so the continuous type and the pluggable ones count as tapered
    // here too.
    return _data.type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
}

bool PrecutEditor::continuous() const
{
    return _data.type == ProfileType::CONTINUOUS;
}

QLabel *PrecutEditor::createLabel(const QString &text, Qt::Alignment alignment) const
{
    // Created without a parent; the layout that takes the label up gives it one.
    auto *label = new QLabel(text);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    label->setAlignment(alignment);
    return label;
}

QWidget *PrecutEditor::createCheckRow(QCheckBox *box, QLabel *label)
{
    box->setStyleSheet(Style::CSS_CHECKBOX);
    box->setFixedSize(c_checkBoxSize);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *row = new QWidget;
    row->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    row->setMinimumHeight(c_fieldHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(c_rowSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box, 0);
    layout->addWidget(label, c_labelStretch, Qt::AlignLeft | Qt::AlignVCenter);
    return row;
}

void PrecutEditor::createUi()
{
    setStyleSheet(Style::CSS_PRECUTDIALOG);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    // A stored precut of zero is replaced by the default from the settings, so the field opens
    // with that value. The check boxes below use the replaced value as well.
    double precut = _data.precut;
    if (isZero(precut))
        precut = PavrikSettings().defaultPrecut();

    const Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const int decimals = UnitTransformer::getDecimals();
    _precutEdit = new ValueEdit(_panel);
    _precutEdit->setObjectName(QStringLiteral("precutVE"));
    _precutEdit->setMinimumHeight(c_fieldHeight);
    _precutEdit->setMinimumWidth(c_fieldWidth);
    _precutEdit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The limit is kept in millimetres and must be converted, because the validator judges the
    // text in the display unit. The edit field owns the validator as its parent.
    auto *validator = new DoubleValidator(0.0, displayValue(c_maximumPrecutMm), decimals, _precutEdit);
    validator->setMinimumDecimals(0);
    _precutEdit->setValidator(validator);
    showPrecut(precut);

    _precutLabel = createLabel(tr("Precut") + QLatin1Char(':'), labelAlignment);
    _unitLabel = createLabel(UnitTransformer::label(), labelAlignment);
    _typeLabel = createLabel(tr("Type") + QLatin1Char(':'), labelAlignment);

    _typeBox = new ComboBox;
    _typeBox->setObjectName(QStringLiteral("precutTypeCB"));
    _typeBox->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    _typeBox->setMinimumHeight(c_fieldHeight);
    _typeBox->setMinimumWidth(c_fieldWidth);
    _typeBox->addItem(tr("Undefined"), asInt(PrecutType::UNDEFINED));
    _typeBox->addItem(tr("Rectangular"), asInt(PrecutType::RECTANGULAR));
    _typeBox->addItem(tr("Tapered"), asInt(PrecutType::TAPERED));
    // The index is the enum value plus one, so the items must stay in the order of the enum: a
    // stored value of 0 selects index 1, Rectangular. An untapered profile gets Rectangular
    // whatever is stored.
    _typeBox->setCurrentIndex(_data.type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE ? 1
                                                                                    : asInt(_data.precutType) + 1);

    _fixedBox = new QCheckBox;
    // The stored flag counts only for a tapered profile with a precut other than zero, the same
    // conditions under which baseData() returns it.
    _fixedBox->setChecked(!isZero(precut) && tapered() && _data.precutFixed);
    _fixedLabel = createLabel(pluggable() && !continuous() ? tr("Fixed precut for all pieces") : tr("Fixed precut"),
                              labelAlignment);
    _fixedRow = createCheckRow(_fixedBox, _fixedLabel);

    _fromProfileBox = new QCheckBox;
    _fromProfileBox->setChecked(continuous() && _data.precutFixedFromProfile);
    _fromProfileLabel = createLabel(tr("Determine from base profile"), labelAlignment);
    _fromProfileRow = createCheckRow(_fromProfileBox, _fromProfileLabel);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(c_rowSpacing);
    grid->setVerticalSpacing(c_gridVerticalSpacing);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(_precutLabel, 0, 0);
    grid->addWidget(_precutEdit, 0, 1);
    grid->addWidget(_unitLabel, 0, 2);
    grid->addWidget(_typeLabel, 1, 0);
    grid->addWidget(_typeBox, 1, 1);
    grid->addWidget(_fixedRow, 2, 1);
    grid->addWidget(_fromProfileRow, 3, 1);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(c_outerMargin, c_outerMargin, c_outerMargin, c_outerMargin);
    column->addStretch();
    column->addLayout(grid);
    column->addStretch();
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(column);
    centred->addStretch();
    auto *container = new QWidget;
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setLayout(centred);
    centred->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(c_rowSpacing);
    layout->addWidget(container);

    // Reads the type box and both rows, so it must come after all of them are created.
    updateVisibility();
    ensurePolished();

    // textEdited fires only for user input, so the handler can rewrite the field with setText()
    // without calling itself.
    connect(_precutEdit, &QLineEdit::textEdited, this, &PrecutEditor::onPrecutEdited);
    connect(_typeBox, &QComboBox::currentTextChanged, this, &PrecutEditor::updateVisibility);
    // clicked, unlike toggled, is not emitted by setChecked(). Each handler can therefore uncheck
    // the other box without starting that box's handler.
    connect(_fixedBox, &QAbstractButton::clicked, this, &PrecutEditor::onPrecutFixedClicked);
    connect(_fromProfileBox, &QAbstractButton::clicked, this, &PrecutEditor::onPrecutFixedFromProfileClicked);
}

void PrecutEditor::showPrecut(double mm)
{
    _precutEdit->setText(UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1));
}

double PrecutEditor::precutInMm() const
{
    // The edited value lives only in the field's text, so the result carries any rounding of the
    // display.
    return toMm(_precutEdit->text());
}

void PrecutEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Emits the verdict again on each showing, which also reaches listeners connected after
    // construction.
    updateVisibility();
    ensurePolished();
}

void PrecutEditor::updateVisibility()
{
    const bool rectangular = _typeBox->currentData().toInt() == asInt(PrecutType::RECTANGULAR);
    _typeBox->setVisible(tapered());
    // Both rows need the Rectangular type: a continuous profile shows both, other tapered ones
    // only the first, an untapered one neither. A hidden box keeps its check mark, which is why
    // baseData() tests the conditions again.
    _fixedRow->setVisible(rectangular && tapered());
    _fromProfileRow->setVisible(rectangular && continuous());
    checkInput();
}

void PrecutEditor::checkInput()
{
    emit inputChanged(inputIsAcceptable());
}

void PrecutEditor::onPrecutEdited(const QString &precut)
{
    showPrecut(toMm(precut));
    updateVisibility();
}

void PrecutEditor::onPrecutFixedClicked(bool checked)
{
    // Checking keeps the length. If that is 0.0, for instance after the base profile option, the
    // input is refused until another value is typed. Unchecking resets the length to zero.
    if (checked)
        _fromProfileBox->setChecked(false);
    else
        onPrecutEdited(QStringLiteral("0.0"));
    updateVisibility();
}

void PrecutEditor::onPrecutFixedFromProfileClicked(bool checked)
{
    if (checked) {
        _fixedBox->setChecked(false);
        // A length taken from the base profile leaves no value of its own to enter. Unchecking
        // later does not bring the old value back.
        onPrecutEdited(QStringLiteral("0.0"));
    }
    updateVisibility();
}

// Although const, this also colours the controls through their state hints, so each call refreshes
// what the user sees.
bool PrecutEditor::inputIsAcceptable() const
{
    // Index 0 is Undefined, which a tapered profile may not keep; an untapered one has no choice
    // to make.
    const bool typeAcceptable = !tapered() || _typeBox->currentIndex() > 0;
    _typeBox->setStateHint(typeAcceptable ? ComboBox::Ok : ComboBox::NotOk);

    bool valueAcceptable = _precutEdit->hasAcceptableInput();
    ValueEdit::StateHint hint = valueAcceptable ? ValueEdit::StateHint::None : ValueEdit::StateHint::NotOk;
    // A fixed precut must not be zero. "0.0" is acceptable with no hint while the box is
    // unchecked, but gets NotOk once it is checked.
    if (_fixedBox->isChecked()) {
        valueAcceptable = valueAcceptable && !isZero(precutInMm());
        hint = valueAcceptable ? ValueEdit::StateHint::Ok : ValueEdit::StateHint::NotOk;
    }
    _precutEdit->setStateHint(hint);

    return tapered() ? valueAcceptable && typeAcceptable : valueAcceptable;
}

profile::ProfileBaseData PrecutEditor::baseData() const
{
    // Starting from a copy carries all fields that are not edited here through unchanged.
    profile::ProfileBaseData result = _data;
    result.precut = precutInMm();
    // Both flags start as false and are set again only where the profile and precut type allow
    // them, so a stale flag from the input data cannot survive.
    result.precutFixed = false;
    result.precutFixedFromProfile = false;
    result.precutType = precutTypeFromInt(_typeBox->currentData().toInt());

    const bool rectangular = result.precutType == PrecutType::RECTANGULAR;
    if (tapered() && !isZero(result.precut) && rectangular)
        result.precutFixed = _fixedBox->isChecked();
    // For a continuous, rectangular precut with the base profile box checked, the result is precut
    // 0.0 with only precutFixedFromProfile set, whatever the field shows.
    if (continuous() && rectangular) {
        result.precutFixedFromProfile = _fromProfileBox->isChecked();
        if (result.precutFixedFromProfile)
            result.precut = 0.0;
    }
    if (!tapered())
        result.precutType = PrecutType::RECTANGULAR;
    // The result never carries UNDEFINED. The flags were decided before this replacement, so an
    // undefined choice comes back as Rectangular with both flags false.
    if (result.precutType == PrecutType::UNDEFINED)
        result.precutType = PrecutType::RECTANGULAR;
    return result;
}
