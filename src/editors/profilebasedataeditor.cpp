/*
 * Edits the base data of a profile in a form: material, precut, length and, for the pluggable
 * kinds, the subdivision of a total length into overlapping pieces. Data enters through the
 * constructor or setBaseData, both by way of fill, and baseData assembles the result from the
 * widgets. Between the two the texts of the fields are the store: they hold lengths in the
 * operator's unit, and lengthOf turns them back into millimetres for each calculation. Edits,
 * button clicks and changes of the visible rows end in checkInput, which redraws the subdivision
 * summary and the marks and emits inputChanged. The profile's kind, held in _type, decides which
 * rows show, which rules apply and which values are returned.
 */
#include "editors/profilebasedataeditor.h"

#include "core/calculator.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "core/valuehelpers.h"
#include "dialogs/materialselectiondialog.h"
#include "dialogs/pluggableprofileindicator.h"
#include "dialogs/valueedit.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "widgets/colorpatch.h"
#include "widgets/combobox.h"
#include "widgets/doublevalidator.h"
#include "widgets/guiutilities.h"
#include "widgets/intvalidator.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <optional>

namespace {

constexpr int c_machineLengthParameter = 907;
constexpr double c_defaultMachineLength = 2000.0;

// Field limits in millimetres.
constexpr double c_minimumLength = 0.1;
constexpr double c_maximumPrecut = 99999.9;
constexpr double c_maximumTotalLength = 1000000.0;
constexpr double c_maximumSpacing = 999.0;
constexpr int c_maximumPieces = 1000;
// The shortest partial piece that is stored as one.
constexpr double c_shortestPartialPiece = 0.1;

// Sizes are in pixels. Those without a compact counterpart below, such as the row height, the
// button padding and the unit column, serve both panel sizes.
constexpr int c_rowHeight = 48;
constexpr QSize c_markSize{48, 48};
constexpr QSize c_colorPatchSize{40, 40};
constexpr int c_wideMinimum = 240;
constexpr int c_buttonPadding = 10;
constexpr int c_checkSpacing = 8;
constexpr int c_checkTextStretch = 100;
constexpr int c_gridVerticalSpacing = 16;
constexpr int c_gridHorizontalSpacing = 8;
constexpr int c_unitColumnWidth = 32;
constexpr int c_materialSpacing = 16;
constexpr int c_sideMargin = 32;
constexpr int c_topMargin = 24;

// The small panel gives the page about half of 1024 x 768: smaller type,
// narrower buttons and boxes, tighter rows.
constexpr int c_compactWideMinimum = 140;
constexpr int c_compactBoxMinimum = 168;
constexpr int c_compactFieldMaximum = 112;
constexpr QSize c_compactMarkSize{32, 32};
constexpr int c_compactBoxCharacters = 9;
constexpr int c_compactFieldMinimum = 90;
constexpr int c_compactGridVerticalSpacing = 6;
// Narrow enough that the long captions of Finnish and Russian leave the
// boxes their room inside the page.
constexpr int c_compactGridHorizontalSpacing = 4;
constexpr int c_compactSideMargin = 8;
constexpr int c_compactMaterialSpacing = 8;
constexpr int c_compactTopMargin = 8;

const QRect c_defaultDialogRect(0, 0, 1920, 1080);

// Column 4 holds no widget of its own. The check rows start in ValueColumn and span four columns,
// 2 to 5, so moving BoxColumn means changing their span too.
enum Column : int { MarkColumn = 0, CaptionColumn = 1, ValueColumn = 2, UnitColumn = 3, BoxColumn = 5 };

// An absolute test, within 1e-12. qFuzzyCompare is relative to its operands and is no use against
// zero, so the zero checks here go through this one.
bool isZero(double value)
{
    return qFuzzyIsNull(value);
}

// Millimetres to the text of a field, in the operator's unit. lengthOf is the way back.
QString shown(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1);
}

// The same conversion as a number, for the validator limits and the thickness in a material's
// name.
double displayValue(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).value();
}

// The number of pieces written into a field, or nothing where the value is
// no count at all.
std::optional<int> wholePieces(double value)
{
    // Converting a double outside the range of int is undefined behaviour, so the range is tested
    // first. NaN needs the isfinite test, because both comparisons are false for it. The
    // conversion itself drops the fraction, 2.7 giving 2; callers that need another rounding apply
    // floor or ceil before they call.
    if (!std::isfinite(value) || value > double(INT_MAX) || value < double(INT_MIN))
        return std::nullopt;
    return int(value);
}

} // namespace

ProfileBaseDataEditor::ProfileBaseDataEditor(const profile::ProfileBaseData &data, const DataProviders &providers,
                                             SettingsService &settings, bool small, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _settings(settings)
    , _type(data.type)
    , _compact(small)
{
    // The machine length has to be known before createUi runs: it is the upper limit of the length
    // and overlap fields, and fill falls back to it where neither the data nor the settings give a
    // length. A parameter that is absent or zero leaves 2000 mm.
    const auto parameters = _providers.parameterProvider();
    const auto machineLength = parameters ? parameters->parameter(c_machineLengthParameter) : nullptr;
    if (machineLength && !isZero(machineLength->getValueAsPrimitiveType()))
        _machineLength = machineLength->getValueAsPrimitiveType();
    else
        _machineLength = c_defaultMachineLength;

    setObjectName(QStringLiteral("ProfileBaseDataEditor"));
    // The order matters. createUi fills the fields while no handler is connected. updateVisibility
    // comes last, when the widgets sit in their layouts: a widget shown while it still has no
    // parent would open as a window of its own.
    createUi(data);
    createConnections();
    updateVisibility();
}

ProfileBaseDataEditor::~ProfileBaseDataEditor() = default;

// A continuous profile counts as pluggable because it has overlap and spacing too. Code that needs
// a counted subdivision must also ask for !continuous().
bool ProfileBaseDataEditor::pluggable() const
{
    return _type == ProfileType::NOT_TAPERED_PLUGGABLE || _type == ProfileType::TAPERED_PLUGGABLE
           || _type == ProfileType::CONTINUOUS;
}

// Every kind but the plain one asks for a precut type, so also the
// pluggable one without a taper.
bool ProfileBaseDataEditor::tapered() const
{
    return _type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
}

bool ProfileBaseDataEditor::continuous() const
{
    return _type == ProfileType::CONTINUOUS;
}

// --- building ---------------------------------------------------------------------------

QLabel *ProfileBaseDataEditor::createLabel(const QString &text, Qt::Alignment alignment) const
{
    // Created without a parent. The label gets one, and with it an owner, when the layout it is
    // put into is installed on a widget; a label left out of the layouts would not be deleted with
    // the editor.
    auto *label = new QLabel(text);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    label->setAlignment(alignment);
    // Half the small panel cannot give every language its captions, the
    // material's name, a summary and the boxes on one line each: a text that
    // does not fit takes a second line in its row rather than pushing the
    // boxes out of the page, so its one line is what it prefers, not what it
    // needs.
    if (_compact) {
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    }
    return label;
}

QLabel *ProfileBaseDataEditor::createMark() const
{
    auto *mark = new QLabel;
    // The minimum size holds the mark's place in the row while it has no icon, so the captions do
    // not shift when a check appears or goes.
    mark->setMinimumSize(_compact ? c_compactMarkSize : c_markSize);
    mark->setAlignment(Qt::AlignCenter);
    return mark;
}

ValueEdit *ProfileBaseDataEditor::createField(const char *name, double bottomMm, double topMm, int minimumDecimals)
{
    auto *field = new ValueEdit(_settings.values().fullScreenSize());
    field->setObjectName(QString::fromLatin1(name));
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    field->setMinimumHeight(c_rowHeight);
    if (_compact) {
        field->setMinimumWidth(c_compactFieldMinimum);
        field->setMaximumWidth(c_compactFieldMaximum);
    }
    // The validator judges the text as typed, in the operator's unit, so the limits given in
    // millimetres are converted first. This happens once, with the unit and decimals in force when
    // the field is created.
    auto *validator = new DoubleValidator(displayValue(bottomMm), displayValue(topMm), UnitTransformer::getDecimals(),
                                          field);
    validator->setMinimumDecimals(minimumDecimals);
    field->setValidator(validator);
    return field;
}

PavrikPushButton *ProfileBaseDataEditor::createButton(const QString &text, const char *name)
{
    auto *button = new PavrikPushButton(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), c_buttonPadding,
                                        _compact ? Style::FONTSIZE_18 : Style::FONTSIZE_21);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setMinimumWidth(_compact ? c_compactWideMinimum : c_wideMinimum);
    return button;
}

// The text is a label beside the box because a QCheckBox does not wrap its own text. The row
// starts hidden, and updateVisibility shows it where the kind and the precut type call for it.
QWidget *ProfileBaseDataEditor::createCheckRow(QCheckBox *box, QLabel *text)
{
    box->setStyleSheet(Style::CSS_CHECKBOX);
    box->setFixedSize(c_markSize);
    text->setWordWrap(true);
    auto *row = new QWidget;
    row->setMinimumHeight(c_rowHeight);
    row->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(c_checkSpacing);
    layout->addWidget(box);
    layout->addWidget(text, c_checkTextStretch);
    row->hide();
    return row;
}

// On the small panel a box is as wide as a few characters, not as its
// longest entry.
void ProfileBaseDataEditor::fitBox(ComboBox *box) const
{
    box->setMinimumSize(_compact ? c_compactBoxMinimum : c_wideMinimum, c_rowHeight);
    if (_compact) {
        // The minimum contents length alone is just a lower bound: under the default policy the
        // longest entry would still set the width. Both calls are needed to hold the box at nine
        // characters.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(c_compactBoxCharacters);
    }
}

void ProfileBaseDataEditor::createUi(const profile::ProfileBaseData &data)
{
    // The gaps between the rows and the schematic are the page's own.
    setAttribute(Qt::WA_StyledBackground);
    // The compact rules are appended after the common sheet, so they win over rules of the same
    // specificity in it. Put in front, they would lose to them.
    QString sheet = Style::CSS_PROFILEBASEDATAEDITOR;
    // The choices take a step smaller than the captions: a box of nine
    // characters holds "Rectangular" and "Last (Right)" in every language.
    if (_compact)
        sheet += QStringLiteral("QLabel, QCheckBox { font-size: %1px; } QComboBox { font-size: %2px; }")
                     .arg(Style::FONTSIZE_18)
                     .arg(Style::FONTSIZE_16);
    setStyleSheet(sheet);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    // Material.
    _materialMark = createMark();
    _materialCaption = createLabel(tr("Material") + QLatin1Char(':'));
    _materialArea = new QWidget;
    _materialArea->setObjectName(QStringLiteral("materialArea"));
    // On the small panel the area is as wide as its name and patch need.
    if (!_compact)
        _materialArea->setMinimumWidth(c_wideMinimum);
    _materialName = createLabel(QString());
    _materialName->setObjectName(QStringLiteral("materialName"));
    _materialName->setWordWrap(true);
    // The name takes one line in a row no higher than its button: it keeps
    // the room it needs, the patch moves closer on the small panel.
    _materialName->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _materialColor = new ColorPatch(c_colorPatchSize.width(), c_colorPatchSize.height(), QColor());
    auto *materialLayout = new QHBoxLayout(_materialArea);
    materialLayout->setContentsMargins(0, 0, 0, 0);
    materialLayout->setSpacing(_compact ? c_compactMaterialSpacing : c_materialSpacing);
    materialLayout->addWidget(_materialName, 0, Qt::AlignCenter);
    materialLayout->addWidget(_materialColor, 0, Qt::AlignCenter);
    // The area is a plain widget without a clicked signal. eventFilter turns a press and release
    // on it into a call of selectMaterial, the same as the Change button.
    _materialArea->installEventFilter(this);
    _changeMaterial = createButton(tr("Change"), "changeMaterialBtn");

    // Length and precut.
    _lengthMark = createMark();
    _length = createField("lengthVE", c_minimumLength, _machineLength, 0);
    _lengthCaption = createLabel(QString());
    _lengthUnit = createLabel(UnitTransformer::label());
    _calculateLength = createButton(tr("Calculate"), "calculateLengthBtn");

    _precutMark = createMark();
    _precut = createField("precutVE", 0.0, c_maximumPrecut, 0);
    _precutCaption = createLabel(tr("Precut") + QLatin1Char(':'));
    _precutUnit = createLabel(UnitTransformer::label());
    _precutType = new ComboBox;
    _precutType->setObjectName(QStringLiteral("precutTypeCB"));
    fitBox(_precutType);
    // The order of these entries is fixed by other code: fill selects the entry whose index is the
    // enum value plus one, and inputIsAcceptable takes index 0 as no choice made yet.
    // updateVisibility and baseData read the entry's data instead, so each entry must carry its
    // own enum value.
    _precutType->addItem(tr("Undefined"), asInt(PrecutType::UNDEFINED));
    _precutType->addItem(tr("Rectangular"), asInt(PrecutType::RECTANGULAR));
    _precutType->addItem(tr("Tapered"), asInt(PrecutType::TAPERED));

    _fixedBox = new QCheckBox;
    _fixedBox->setObjectName(QStringLiteral("precutFixedCB"));
    // Chosen once: a wizard begun for a new profile keeps the short text.
    _fixedText = createLabel(pluggable() && !continuous() ? tr("Fixed precut for all pieces") : tr("Fixed precut"));
    _fixedRow = createCheckRow(_fixedBox, _fixedText);
    _fromProfileBox = new QCheckBox;
    _fromProfileBox->setObjectName(QStringLiteral("precutFromProfileCB"));
    _fromProfileText = createLabel(tr("Determine from base profile"));
    _fromProfileRow = createCheckRow(_fromProfileBox, _fromProfileText);

    // The subdivision of a pluggable profile, lettered as in the schematic.
    _totalMark = createMark();
    _total = createField("totalLengthVE", 0.0, c_maximumTotalLength, 0);
    _totalCaption = createLabel(tr("Total Length") + QStringLiteral(" (b)") + QLatin1Char(':'));
    _totalUnit = createLabel(UnitTransformer::label());
    _calculateTotal = createButton(tr("Calculate"), "calculateTotalBtn");

    _overlapMark = createMark();
    _overlap = createField("overlapVE", 0.0, _machineLength, 0);
    _overlapCaption = createLabel(tr("Overlap") + QStringLiteral(" (c)") + QLatin1Char(':'));
    _overlapUnit = createLabel(UnitTransformer::label());
    _calculateOverlap = createButton(tr("Calculate"), "calculateOverlapBtn");

    _piecesMark = createMark();
    _pieces = new ValueEdit(_settings.values().fullScreenSize());
    _pieces->setObjectName(QStringLiteral("piecesVE"));
    _pieces->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _pieces->setMinimumHeight(c_rowHeight);
    if (_compact)
        _pieces->setMaximumWidth(c_compactFieldMaximum);
    // One piece passes the validator although a pluggable profile needs two, which
    // inputIsAcceptable demands on its own. onLengthEdited writes a 1 here when one piece covers
    // the whole length.
    _pieces->setValidator(new IntValidator(1, c_maximumPieces, _pieces));
    _piecesCaption = createLabel(tr("Pieces") + QStringLiteral(" (d)") + QLatin1Char(':'));
    _calculatePieces = createButton(tr("Calculate"), "calculatePiecesBtn");

    _spacingMark = createMark();
    _spacing = createField("spacingVE", 0.0, c_maximumSpacing, 1);
    _spacingCaption = createLabel(tr("Spacing") + QStringLiteral(" (e)") + QLatin1Char(':'));
    _spacingUnit = createLabel(UnitTransformer::label());

    _subdivisionMark = createMark();
    _subdivisionCaption = createLabel(tr("Subdivision") + QLatin1Char(':'));
    _subdivisionFirst = createLabel(QString());
    _subdivisionFirst->setObjectName(QStringLiteral("subdivisionFirstLB"));
    _subdivisionFirst->setMinimumHeight(c_rowHeight);
    _subdivisionSecond = createLabel(QString());
    _subdivisionSecond->setObjectName(QStringLiteral("subdivisionSecondLB"));
    _subdivisionSecond->setMinimumHeight(c_rowHeight);
    _partialPosition = new ComboBox;
    _partialPosition->setObjectName(QStringLiteral("subdivisionPartialPositionCB"));
    fitBox(_partialPosition);
    // fill selects these by index, the stored position minus one, so the first piece must stay
    // ahead of the last.
    _partialPosition->addItem(tr("First (Left)"), asInt(PartialPiecePosition::FIRST));
    _partialPosition->addItem(tr("Last (Right)"), asInt(PartialPiecePosition::LAST));
    _partialPosition->hide();

    _indicator = new PluggableProfileIndicator;

    // Must follow the creation of the fields, captions and boxes it writes to. It does not touch
    // the visibility of the rows, which the constructor settles after the layouts are in place.
    fill(data, true);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(_compact ? c_compactGridVerticalSpacing : c_gridVerticalSpacing);
    grid->setHorizontalSpacing(_compact ? c_compactGridHorizontalSpacing : c_gridHorizontalSpacing);
    grid->setColumnMinimumWidth(UnitColumn, c_unitColumnWidth);
    grid->setAlignment(Qt::AlignCenter);
    // A null pointer leaves its cell empty, either for good or for a widget that spans several
    // columns and is added separately. The lambda reads the grid's horizontal spacing, so that has
    // to be set before the first row is added.
    const auto addRow = [grid](int row, QLabel *mark, QLabel *caption, QWidget *value, QLabel *unit, QWidget *box) {
        if (mark)
            grid->addWidget(mark, row, MarkColumn);
        if (caption)
            grid->addWidget(caption, row, CaptionColumn);
        if (value)
            grid->addWidget(value, row, ValueColumn);
        if (unit) {
            // The unit keeps the style's gap from its field, however close
            // the small panel sets the other columns.
            const int spacing = grid->horizontalSpacing();
            // The grid's spacing already separates unit and field; the margin adds what is missing
            // to reach the style's gap, and nothing where the spacing is the larger of the two.
            unit->setContentsMargins(qMax(Style::TEXT_GAP - spacing, 0), 0, 0, 0);
            grid->addWidget(unit, row, UnitColumn);
        }
        if (box)
            grid->addWidget(box, row, BoxColumn);
    };
    // Row numbers are the same for every kind of profile. updateVisibility merely hides widgets,
    // and a grid row whose widgets are all hidden takes up no height, so the remaining rows close
    // up.
    addRow(0, _materialMark, _materialCaption, nullptr, nullptr, _changeMaterial);
    // The material row has no unit: its name may use that column too.
    grid->addWidget(_materialArea, 0, ValueColumn, 1, 2);
    addRow(1, _precutMark, _precutCaption, _precut, _precutUnit, _precutType);
    grid->addWidget(_fixedRow, 2, ValueColumn, 1, 4);
    grid->addWidget(_fromProfileRow, 3, ValueColumn, 1, 4);
    addRow(4, _lengthMark, _lengthCaption, _length, _lengthUnit, _calculateLength);
    addRow(5, _totalMark, _totalCaption, _total, _totalUnit, _calculateTotal);
    addRow(6, _overlapMark, _overlapCaption, _overlap, _overlapUnit, _calculateOverlap);
    addRow(7, _piecesMark, _piecesCaption, _pieces, nullptr, _calculatePieces);
    addRow(8, _spacingMark, _spacingCaption, _spacing, _spacingUnit, nullptr);
    addRow(9, _subdivisionMark, _subdivisionCaption, nullptr, nullptr, nullptr);
    grid->addWidget(_subdivisionFirst, 9, ValueColumn, 1, 2);
    grid->addWidget(_subdivisionSecond, 10, ValueColumn, 1, 2);
    grid->addWidget(_partialPosition, 10, BoxColumn);

    const int side = _compact ? c_compactSideMargin : c_sideMargin;
    const int top = _compact ? c_compactTopMargin : c_topMargin;
    auto *column = new QVBoxLayout;
    column->setContentsMargins(side, top, side, top);
    // The stretches above, below and at both sides take the spare room, so the grid keeps its own
    // size in the middle of the page.
    column->addStretch();
    column->addLayout(grid);
    column->addStretch();
    auto *centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch();
    centred->addLayout(column);
    centred->addStretch();
    auto *container = new QWidget;
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setContentsMargins(0, 0, 0, 0);
    container->setLayout(centred);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(c_checkSpacing);
    layout->addWidget(container);
    layout->addWidget(_indicator, 0, Qt::AlignHCenter);
}

void ProfileBaseDataEditor::createConnections()
{
    connect(_length, &ValueEdit::focused, _indicator, &PluggableProfileIndicator::setLengthFocussed);
    connect(_total, &ValueEdit::focused, _indicator, &PluggableProfileIndicator::setTotalLengthFocussed);
    connect(_overlap, &ValueEdit::focused, _indicator, &PluggableProfileIndicator::setOverlapFocussed);
    connect(_pieces, &ValueEdit::focused, _indicator, &PluggableProfileIndicator::setPiecesFocussed);
    connect(_spacing, &ValueEdit::focused, _indicator, &PluggableProfileIndicator::setSpacingFocussed);

    // textEdited is not emitted by setText, so the handlers can write the converted value back
    // into the field, or into other fields, without being called again.
    connect(_length, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onLengthEdited);
    connect(_length, &ValueEdit::editingCanceled, this, &ProfileBaseDataEditor::checkInput);
    connect(_precut, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onPrecutEdited);
    connect(_overlap, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onOverlapEdited);
    connect(_total, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onTotalLengthEdited);
    connect(_pieces, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onPiecesEdited);
    connect(_spacing, &QLineEdit::textEdited, this, &ProfileBaseDataEditor::onSpacingEdited);
    connect(_fixedBox, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::onPrecutFixedClicked);
    connect(_fromProfileBox, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::onPrecutFixedFromProfileClicked);
    // Unlike textEdited, this signal also fires when code changes the selection. fill blocks it
    // for that reason.
    connect(_precutType, &QComboBox::currentTextChanged, this, &ProfileBaseDataEditor::updateVisibility);
    connect(_changeMaterial, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::selectMaterial);
    connect(_calculateTotal, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::calculateTotal);
    connect(_calculateOverlap, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::calculateOverlap);
    connect(_calculatePieces, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::calculatePieces);
    connect(_calculateLength, &QAbstractButton::clicked, this, &ProfileBaseDataEditor::calculatePieceLength);
}

// --- filling ----------------------------------------------------------------------------

void ProfileBaseDataEditor::setBaseData(const profile::ProfileBaseData &data)
{
    // The fill is not the first one, so the check boxes are reconciled with the new type and
    // precut. updateVisibility has to follow, because the kind may have changed and the type box's
    // signal was blocked meanwhile; it also reports the new state through inputChanged.
    fill(data, false);
    updateVisibility();
}

void ProfileBaseDataEditor::fill(const profile::ProfileBaseData &data, bool building)
{
    // Set before anything else: pluggable, tapered and continuous read it, and the rest of the
    // method depends on their answers.
    _type = data.type;
    if (!building) {
        _indicator->setTapered(_type == ProfileType::TAPERED_NOT_PLUGGABLE || _type == ProfileType::TAPERED_PLUGGABLE
                               || _type == ProfileType::CONTINUOUS);
        _indicator->setContinuous(continuous());
    }
    const bool lettered = !building && pluggable();
    _lengthCaption->setText(tr("Length") + (lettered ? QStringLiteral(" (a)") : QString()) + QLatin1Char(':'));

    // A material the store does not hold, or an invalid one, gives way to
    // the last one chosen.
    const auto materials = _providers.materialProvider();
    _material = materials ? materials->material(data.materialId) : nullptr;
    if ((!_material || !_material->isValid()) && materials)
        _material = materials->material(_settings.values().lastSelectedMaterial());
    // The store answers a null id with a blank record: no material at all.
    if (_material && _material->id().isNull())
        _material.reset();
    showMaterial();

    const PavrikSettings settings;
    // A zero in the data means no value was given. The length then comes from the settings, and if
    // that is zero too, from the machine: 0 in the data and 0 in the settings show 2000 mm on a
    // machine without a length parameter. The precut has one fallback, the settings, and may stay
    // zero.
    double length = data.length;
    if (isZero(length))
        length = isZero(settings.defaultLength()) ? _machineLength : settings.defaultLength();
    const double precut = isZero(data.precut) ? settings.defaultPrecut() : data.precut;
    showLength(_length, length);
    showLength(_precut, precut);

    const bool rectangular = data.precutType == PrecutType::RECTANGULAR;
    if (building) {
        _fixedBox->setChecked(tapered() && data.precutFixed);
        _fromProfileBox->setChecked(data.precutFixedFromProfile);
    } else {
        // The fixed box needs a precut other than zero and a rectangular type. The second box is
        // set afterwards because it gives way to the first: if the data carries both flags and the
        // first holds, only the fixed box ends up checked.
        _fixedBox->setChecked(!isZero(precut) && tapered() && data.precutFixed && rectangular);
        _fromProfileBox->setChecked(data.precutFixedFromProfile && continuous() && !_fixedBox->isChecked()
                                    && rectangular);
    }

    showLength(_total, data.totalLength);
    showLength(_overlap, data.overlap);
    showLength(_spacing, data.plugSpacing);
    // The count is a double in the data. A fraction is dropped, and a value that is no count shows
    // as 0, which the field's validator refuses because its range starts at 1.
    _pieces->setText(QString::number(wholePieces(data.pieces).value_or(0)));
    _subdivisionFirst->clear();
    _subdivisionSecond->clear();

    // The type box's signal redraws the rows; the caller does that once.
    const QSignalBlocker blocker(_precutType);
    // The entries stand one place after their enum values. The bounds keep an unexpected stored
    // value on an existing entry, where an index out of range would leave the box without a
    // selection. After building, the plain kind is put on Rectangular, the type baseData returns
    // for it in any case.
    const int precutIndex = asInt(data.precutType) + 1;
    if (!building && _type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE)
        _precutType->setCurrentIndex(1);
    else
        _precutType->setCurrentIndex(qBound(0, precutIndex, _precutType->count() - 1));
    // Position 0 is no partial piece and selects the first entry as a start. Otherwise the index
    // is the position minus one, so a stored 2 selects index 1, the last piece.
    const int position = asInt(data.partialPiecePosition);
    _partialPosition->setCurrentIndex(pluggable() && position != 0 ? qBound(0, position - 1, 1) : 0);
}

void ProfileBaseDataEditor::showMaterial()
{
    _materialName->setText(materialName());
    _materialColor->setColor(_material ? Material::colorValue(_material->color()) : QColor());
}

QString ProfileBaseDataEditor::materialName() const
{
    if (!_material)
        return QString();
    // The built-in materials are named after their kind and thickness, in
    // the operator's unit.
    if (!_material->deletable())
        return Material::createName(_material->type().name, displayValue(_material->thickness()));
    return _material->name();
}

double ProfileBaseDataEditor::lengthOf(const ValueEdit *field) const
{
    // A text that is no number counts as 0.
    return UnitTransformer(field->text().toDouble()).value(UnitTransformer::METRIC);
}

void ProfileBaseDataEditor::showLength(ValueEdit *field, double mm)
{
    // The text becomes the value: lengthOf reads it back, so later calculations work with the
    // number the operator sees and not with hidden digits.
    field->setText(shown(mm));
}

int ProfileBaseDataEditor::pieces() const
{
    // A text that is no whole number gives 0, which subdivisionPossible turns down.
    return _pieces->text().toInt();
}

// --- rows by type -----------------------------------------------------------------------

void ProfileBaseDataEditor::updateVisibility()
{
    const bool rectangular = _precutType->currentData().toInt() == asInt(PrecutType::RECTANGULAR);
    // Continuous profiles keep the overlap and spacing rows but not the total, the pieces and the
    // calculate buttons, since baseData derives their total from a fixed count.
    const bool subdivided = pluggable() && !continuous();
    _precutType->setVisible(tapered());
    _fixedRow->setVisible(rectangular && tapered());
    _fromProfileRow->setVisible(rectangular && continuous());
    for (QWidget *widget : {static_cast<QWidget *>(_overlapMark), static_cast<QWidget *>(_overlapCaption),
                            static_cast<QWidget *>(_overlap), static_cast<QWidget *>(_overlapUnit),
                            static_cast<QWidget *>(_spacingMark), static_cast<QWidget *>(_spacingCaption),
                            static_cast<QWidget *>(_spacing), static_cast<QWidget *>(_spacingUnit)})
        widget->setVisible(pluggable());
    for (QWidget *widget :
         {static_cast<QWidget *>(_calculateLength), static_cast<QWidget *>(_calculateOverlap),
          static_cast<QWidget *>(_totalMark), static_cast<QWidget *>(_totalCaption), static_cast<QWidget *>(_total),
          static_cast<QWidget *>(_totalUnit), static_cast<QWidget *>(_calculateTotal),
          static_cast<QWidget *>(_piecesMark), static_cast<QWidget *>(_piecesCaption),
          static_cast<QWidget *>(_pieces), static_cast<QWidget *>(_calculatePieces),
          static_cast<QWidget *>(_subdivisionMark), static_cast<QWidget *>(_subdivisionFirst),
          static_cast<QWidget *>(_subdivisionSecond), static_cast<QWidget *>(_subdivisionCaption)})
        widget->setVisible(subdivided);
    // The small panel has no room below the rows for the schematic.
    _indicator->setVisible(pluggable() && !_compact);
    // Comes after the rows are set. The box for the partial piece's position is left out of the
    // loops above because its visibility depends on the calculated remainder, which checkInput
    // works out.
    checkInput();
}

// --- editing ----------------------------------------------------------------------------

void ProfileBaseDataEditor::onLengthEdited(const QString &text)
{
    // The typed text is in the operator's unit; going through millimetres and back gives the field
    // its standard form. A text that is no number becomes 0.
    const double length = UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC);
    showLength(_length, length);
    // A piece as long as the whole is the whole.
    const double total = lengthOf(_total);
    // Keeps the total from falling below one piece. With a total of 3000, entering 3500 gives one
    // piece, no overlap and a total of 3500. The fuzzy comparison catches lengths that are equal
    // but for conversion to text and back.
    if (length > total || qFuzzyCompare(length, total)) {
        _pieces->setText(QStringLiteral("1"));
        showLength(_overlap, 0.0);
        showLength(_total, length);
    }
    checkInput();
}

void ProfileBaseDataEditor::onPrecutEdited(const QString &text)
{
    showLength(_precut, UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC));
    updateVisibility();
}

void ProfileBaseDataEditor::onOverlapEdited(const QString &text)
{
    showLength(_overlap, UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC));
    checkInput();
}

void ProfileBaseDataEditor::onTotalLengthEdited(const QString &text)
{
    showLength(_total, UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC));
    checkInput();
}

void ProfileBaseDataEditor::onPiecesEdited(const QString &text)
{
    _pieces->setText(QString::number(text.toInt()));
    checkInput();
}

void ProfileBaseDataEditor::onSpacingEdited(const QString &text)
{
    showLength(_spacing, UnitTransformer(text.toDouble()).value(UnitTransformer::METRIC));
    checkInput();
}

void ProfileBaseDataEditor::onPrecutFixedClicked(bool checked)
{
    // The two precut boxes exclude each other. setChecked does not emit clicked, so clearing the
    // other box does not call its handler. Releasing the fixed precut resets the field to zero,
    // since baseData stores no fixed precut without a value.
    if (checked)
        _fromProfileBox->setChecked(false);
    else
        onPrecutEdited(QStringLiteral("0.0"));
    updateVisibility();
}

void ProfileBaseDataEditor::onPrecutFixedFromProfileClicked(bool checked)
{
    if (checked) {
        _fixedBox->setChecked(false);
        // The precut is now to be taken from the base profile, so a typed value no longer counts.
        // baseData returns 0 for this case as well.
        onPrecutEdited(QStringLiteral("0.0"));
    }
    updateVisibility();
}

// --- the relation of the subdivision ----------------------------------------------------

double ProfileBaseDataEditor::calculateValue(ProfileBaseDataEditor::FormulaVariable variable) const
{
    // Here a is the piece length, b the total, c the overlap and d the number of pieces, joined by
    // b = (a - c) * (d - 1) + a: the first piece counts in full, each further one adds its length
    // less the overlap. With a = 1000, c = 100 and d = 3 the total is 900 * 2 + 1000 = 2800. The
    // next three cases solve the same relation for another variable: (2800 - 100) / 3 + 100 =
    // 1000, (2800 - 3000) / (1 - 3) = 100 and 2700 / 900 = 3.
    const double a = lengthOf(_length);
    const double b = lengthOf(_total);
    const double c = lengthOf(_overlap);
    const double d = _pieces->text().toDouble();
    double result = 0.0;
    switch (variable) {
    case TotalLength:
        result = (a - c) * (d - 1.0) + a;
        break;
    case PieceLength:
        result = (b - c) / d + c;
        break;
    case Overlap:
        result = (b - d * a) / (1.0 - d);
        break;
    case Pieces:
        result = (b - c) / (a - c);
        break;
    // What the total has left after all pieces are laid. For three pieces of 1000 overlapping by
    // 100, a total of 3000 leaves 200, 2800 leaves 0, and 2500 gives -300, meaning the pieces
    // reach 300 too far.
    case Remainder:
        result = b - a - (a - c) * (d - 1.0);
        break;
    }
    // Rounding removes the noise of the division before callers apply floor, ceil or a sign test.
    // Without it a quotient of 3.0000000004 would be raised to 4 pieces, and a remainder that is
    // zero in effect would count as a gap.
    return utils::Calculator::roundDoubleToDecimals(result, 5);
}

// Without a piece, or with pieces that are no longer than their overlap, no
// subdivision exists and nothing is calculated from one.
bool ProfileBaseDataEditor::subdivisionPossible() const
{
    return pieces() > 0 && !qFuzzyCompare(lengthOf(_length), lengthOf(_overlap));
}

void ProfileBaseDataEditor::calculatePieceLength()
{
    const double length = calculateValue(PieceLength);
    // The value is calculated first and judged after: with zero pieces the division gives infinity
    // or NaN, which must not reach the field. If no subdivision is possible the old length stays,
    // and checkInput still refreshes the marks.
    if (subdivisionPossible() && std::isfinite(length))
        showLength(_length, length);
    checkInput();
}

void ProfileBaseDataEditor::calculateTotal()
{
    const double total = calculateValue(TotalLength);
    if (subdivisionPossible() && std::isfinite(total))
        showLength(_total, total);
    checkInput();
}

void ProfileBaseDataEditor::calculatePieces()
{
    // Rounded up, so that the pieces cover the whole. A total of 3000 with pieces of 1000 and an
    // overlap of 100 gives 2900 / 900 = 3.22, hence 4 pieces, the fourth being a partial one.
    const std::optional<int> count = wholePieces(std::ceil(calculateValue(Pieces)));
    if (subdivisionPossible() && count)
        _pieces->setText(QString::number(*count));
    checkInput();
}

void ProfileBaseDataEditor::calculateOverlap()
{
    if (subdivisionPossible()) {
        // A single piece overlaps nothing, and the formula would divide by 1 - 1. It gets 0
        // instead.
        const double overlap = pieces() > 1 ? calculateValue(Overlap) : 0.0;
        if (std::isfinite(overlap))
            showLength(_overlap, overlap);
    }
    checkInput();
}

void ProfileBaseDataEditor::checkInput()
{
    if (pluggable() && !continuous()) {
        updateSubdivision();
    } else {
        // Kinds without a counted subdivision must not keep the summary of an earlier one, as
        // setBaseData can change the kind of a living editor.
        setMark(_subdivisionMark, QPixmap());
        _subdivisionFirst->clear();
        _subdivisionSecond->clear();
        _partialPosition->hide();
    }
    // Evaluating the argument also redraws the marks and field hints, so this call is needed even
    // when nobody listens. The signal is emitted on every check, also when the answer is the same
    // as before.
    emit inputChanged(inputIsAcceptable());
}

void ProfileBaseDataEditor::setMark(QLabel *mark, const QPixmap &icon) const
{
    mark->setPixmap(icon);
}

void ProfileBaseDataEditor::updateSubdivision()
{
    const QSize size = _compact ? c_compactMarkSize : c_markSize;
    const QPixmap check = _icons.icon(Icon::OK, Style::GREEN_10, size).pixmap(size);
    const QPixmap attention = _icons.icon(Icon::Safety, Style::ORANGE_3, size).pixmap(size);

    // Everything the summary can show is reset first, because the branches below return early and
    // set just what they need. The position box in particular stays hidden unless a partial piece
    // is found.
    setMark(_subdivisionMark, QPixmap());
    _subdivisionFirst->clear();
    _subdivisionSecond->clear();
    _subdivisionFirst->setStyleSheet(Style::CSS_LABEL);
    _subdivisionSecond->setStyleSheet(Style::CSS_LABEL);
    _partialPosition->hide();

    if (isZero(lengthOf(_total))) {
        _subdivisionFirst->setText(tr("0 pieces"));
        _subdivisionFirst->setStyleSheet(Style::CSS_LABEL_RED);
        return;
    }
    const double a = lengthOf(_length);
    const double r = calculateValue(Remainder);
    const QString unit = _lengthUnit->text();
    // Shared by the two cases that have no valid subdivision: values that cannot be calculated
    // with, and pieces that overshoot the total too far.
    const auto notPossible = [this]() {
        _subdivisionFirst->setText(tr("Not possible"));
        _subdivisionFirst->setStyleSheet(Style::CSS_LABEL_RED);
    };
    // Rounded down, unlike in calculatePieces: this is the number of full pieces the total can
    // hold, not the number needed to cover it.
    const std::optional<int> fullPieces = wholePieces(std::floor(calculateValue(Pieces)));
    if (!subdivisionPossible() || !fullPieces || !std::isfinite(r)) {
        notPossible();
        return;
    }

    // With something left over, all entered pieces are full ones and their number is shown.
    // Otherwise the last may be partial, so the full pieces are counted from the total: four
    // entered pieces of 1000 with an overlap of 100 in 3000 give floor(3.22) = 3 full ones.
    const int count = r > 0.0 ? pieces() : *fullPieces;
    _subdivisionFirst->setText(
        tr("%n piece(s) at %1 %2", "<amount> pieces at <length> <length unit>", count).arg(_length->text(), unit));
    setMark(_subdivisionMark, check);

    // The last piece is too long by -r but some of it is still needed. Four pieces of 1000 with an
    // overlap of 100 in a total of 3000 give r = 3000 - 1000 - 2700 = -700, so the partial piece
    // is 1000 - 700 = 300 long. Only here can the operator choose at which end it goes.
    if (r < 0.0 && r > -a) {
        _subdivisionSecond->setText(tr("1 piece at %1 %2").arg(shown(a + r), unit));
        _partialPosition->show();
        return;
    }
    if (r > 0.0) {
        _subdivisionSecond->setText(
            tr("with %1 %2 remaining", "with <length> <length unit> remaining").arg(shown(r), unit));
        _subdivisionSecond->setStyleSheet(Style::CSS_LABEL_ORANGE);
        // The orange mark replaces the check set above. It is a warning and no refusal:
        // inputIsAcceptable accepts a positive remainder.
        setMark(_subdivisionMark, attention);
        return;
    }
    // The pieces fill the total exactly, so the first line with its check mark already says it
    // all.
    if (isZero(r))
        return;
    // The pieces overshoot the whole by more than a piece.
    _subdivisionFirst->clear();
    notPossible();
    setMark(_subdivisionMark, QPixmap());
}

// --- acceptance and result --------------------------------------------------------------

bool ProfileBaseDataEditor::inputIsAcceptable() const
{
    const QSize size = _compact ? c_compactMarkSize : c_markSize;
    const QPixmap check = _icons.icon(Icon::OK, Style::GREEN_10, size).pixmap(size);
    // Sets the field's hint and the row's mark and passes the verdict on. Each result is stored in
    // a variable before they are combined; chaining the calls with && would stop at the first
    // failure and leave the later rows with stale marks.
    const auto judge = [this, &check](QLabel *mark, ValueEdit *field, bool ok) {
        if (field)
            field->setStateHint(ok ? ValueEdit::StateHint::Ok : ValueEdit::StateHint::NotOk);
        setMark(mark, ok ? check : QPixmap());
        return ok;
    };

    const bool material = !_material.isNull();
    setMark(_materialMark, material ? check : QPixmap());
    const bool length = judge(_lengthMark, _length, _length->hasAcceptableInput());

    // The plain kind does not show the type box, so no choice is demanded from it. For the others
    // index 0, Undefined, is not accepted.
    const bool precutType = _type == ProfileType::NOT_TAPERED_NOT_PLUGGABLE || _precutType->currentIndex() > 0;
    _precutType->setStateHint(precutType ? ComboBox::Ok : ComboBox::NotOk);
    bool precut = _precut->hasAcceptableInput();
    // An optional precut that is valid gets no hint at all, neither good nor bad. Once the box
    // fixes it, zero is no longer enough and the field is judged like the required ones.
    ValueEdit::StateHint precutHint = precut ? ValueEdit::StateHint::None : ValueEdit::StateHint::NotOk;
    if (_fixedBox->isChecked()) {
        precut = precut && !isZero(lengthOf(_precut));
        precutHint = precut ? ValueEdit::StateHint::Ok : ValueEdit::StateHint::NotOk;
    }
    _precut->setStateHint(precutHint);
    setMark(_precutMark, precut && precutType ? check : QPixmap());

    const double a = lengthOf(_length);
    switch (_type) {
    case ProfileType::CONTINUOUS: {
        // The validator lets 0 through, but pieces that are plugged together need a real overlap,
        // so it is tested here as well.
        const bool overlap = judge(_overlapMark, _overlap, _overlap->hasAcceptableInput() && lengthOf(_overlap) > 0.0);
        const bool spacing =
            judge(_spacingMark, _spacing, _spacing->hasAcceptableInput() && lengthOf(_spacing) >= 0.0);
        return material && length && precut && precutType && overlap && spacing;
    }
    case ProfileType::NOT_TAPERED_PLUGGABLE:
    case ProfileType::TAPERED_PLUGGABLE: {
        const double r = calculateValue(Remainder);
        // The same limit as in updateSubdivision: the entered pieces may reach past the total by
        // less than one piece length. A NaN remainder fails the comparison and is refused. The
        // verdict goes to both the total and the pieces, as either can be changed to make the
        // subdivision fit.
        const bool fits = subdivisionPossible() && r > -a;
        const double totalLength = lengthOf(_total);
        const bool total = judge(_totalMark, _total,
                                 _total->hasAcceptableInput() && (totalLength >= a || qFuzzyCompare(totalLength, a))
                                     && fits);
        const bool overlap = judge(_overlapMark, _overlap, _overlap->hasAcceptableInput() && lengthOf(_overlap) > 0.0);
        const bool count = judge(_piecesMark, _pieces, _pieces->hasAcceptableInput() && pieces() >= 2 && fits);
        const bool spacing =
            judge(_spacingMark, _spacing, _spacing->hasAcceptableInput() && lengthOf(_spacing) >= 0.0);
        return material && length && precut && precutType && total && overlap && count && spacing;
    }
    case ProfileType::TAPERED_NOT_PLUGGABLE:
        return material && length && precut && precutType;
    default:
        return material && length && precut;
    }
}

profile::ProfileBaseData ProfileBaseDataEditor::baseData() const
{
    profile::ProfileBaseData result;
    result.type = _type;
    result.materialId = _material ? _material->id() : QUuid();
    result.length = lengthOf(_length);
    result.precut = lengthOf(_precut);
    result.precutFixed = false;
    result.precutFixedFromProfile = false;
    // The values of a profile in one piece. They stand for the kinds that are not pluggable, whose
    // hidden fields may still hold numbers from before and must not end up in the result.
    result.overlap = 0.0;
    result.pieces = 1.0;
    result.plugSpacing = 0.0;
    result.totalLength = result.length;
    result.precutType = precutTypeFromInt(_precutType->currentData().toInt());
    result.partialPiecePosition = PartialPiecePosition::NONE;

    if (pluggable()) {
        result.overlap = lengthOf(_overlap);
        result.plugSpacing = lengthOf(_spacing);
        if (continuous()) {
            result.pieces = 3.0;
            // The total of three pieces, since 2 * (a - c) + a is 3a - 2c: a length of 1000 with
            // an overlap of 100 gives 2800. The overlap has to be read before this line.
            result.totalLength = 3.0 * result.length - 2.0 * result.overlap;
        } else {
            result.pieces = _pieces->text().toDouble();
            result.totalLength = lengthOf(_total);
            // The remainder with its sign turned, that is, how much the last piece is shorter than
            // a full one. In the case of 1000 long pieces with r = -700 it is 700 and the chosen
            // end is stored. A difference below 0.1 mm counts as an exact fit and the position
            // stays NONE.
            const double shortfall = -calculateValue(Remainder);
            if (inRange(shortfall, c_shortestPartialPiece, result.length))
                result.partialPiecePosition = partialPiecePositionFromInt(_partialPosition->currentData().toInt());
        }
    }
    // Taken from the type as chosen, before an undefined one is turned into RECTANGULAR at the
    // end. Tested after that change, an undecided type would let the fixed flags through.
    const bool rectangular = result.precutType == PrecutType::RECTANGULAR;
    if (tapered() && !isZero(result.precut) && rectangular)
        result.precutFixed = _fixedBox->isChecked();
    if (continuous() && rectangular) {
        result.precutFixedFromProfile = _fromProfileBox->isChecked();
        if (result.precutFixedFromProfile)
            result.precut = 0.0;
    }
    if (!tapered() || result.precutType == PrecutType::UNDEFINED)
        result.precutType = PrecutType::RECTANGULAR;
    return result;
}

// --- material ---------------------------------------------------------------------------

bool ProfileBaseDataEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other watched objects go to the base class. For the material area both the press
    // and the release are consumed, so they do not travel on to the editor behind it.
    if (watched != _materialArea)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        event->accept();
        _materialPress.press(static_cast<QMouseEvent *>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        event->accept();
        // A release without a matching time, or one that comes later than the click interval after
        // the press, opens nothing.
        const std::optional<qint64> elapsed = _materialPress.release(static_cast<QMouseEvent *>(event));
        if (elapsed && *elapsed <= Style::CLICK_INTERVAL)
            selectMaterial();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ProfileBaseDataEditor::selectMaterial()
{
    const auto materials = _providers.materialProvider();
    if (materials) {
        MaterialSelectionDialog dialog(materials, _settings);
        const QRect rect = GuiUtilities::mainWindowRect(c_defaultDialogRect);
        dialog.setGeometry(rect);
        dialog.setFixedSize(rect.size());
        // The material changes on acceptance alone; a cancelled dialog leaves the earlier one in
        // place. The choice is taken over while the dialog still exists, and checkInput runs in
        // either case.
        if (dialog.exec() == QDialog::Accepted) {
            _material = dialog.material();
            showMaterial();
        }
    }
    checkInput();
}

void ProfileBaseDataEditor::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The signal emitted during construction could not reach an outside listener, since nobody had
    // the finished object to connect to. Checking again on each show gives the surrounding screen
    // the current state.
    checkInput();
    ensurePolished();
}
