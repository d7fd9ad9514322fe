/*
 * Turns a material into editable fields and the fields back into a copy of the material. An edited
 * field leads to checkInput(), which refuses a name in use, asks inputIsAcceptable(), writes the
 * fields into _material and emits inputChanged(). Category entries carry id, name and base value
 * as item data, so a typed base value goes first into the current entry and then into the copy.
 * Lengths are shown in the operator's unit and kept in metric. The widgets are created, then
 * filled, and only then connected, so filling them sets off no slot by itself.
 */
#include "dialogs/materialeditor.h"

#include "core/calculator.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/valueedit.h"
#include "widgets/doublevalidator.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantMap>

// Keys of the map that a category entry carries as its item data. The "+" entry is added without
// data, and hasRealCategory() relies on that.
const QString MaterialEditor::c_keyId = QStringLiteral("id");
const QString MaterialEditor::c_keyName = QStringLiteral("name");
const QString MaterialEditor::c_keyBase = QStringLiteral("springBackBase");

namespace {

constexpr int c_fieldWidth = 250;
constexpr int c_comboHeight = 48;
constexpr int c_favouriteSize = 50;
const QSize c_colorIconSize(40, 40);
// Shared by the springback validator, the start texts and angleText(), so a written angle has no
// more decimals than its field admits.
constexpr int c_angleDecimals = 1;

QString angleText(double degrees)
{
    // QString::number() ignores the locale and writes a point, so 1.26 becomes "1.3" on every
    // panel and readNumber() can read it back.
    return QString::number(degrees, 'f', c_angleDecimals);
}

// A typed number may carry a comma; the form reads it as a point.
double readNumber(const QString &text)
{
    QString normal = text;
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    return normal.toDouble();
}

// The bending-length ranges as the operator reads them, in the display unit.
QStringList rangeLabels()
{
    const bool imperial = PavrikSettings().unitsystem() == 1;
    const UnitTransformer::UNIT_SYSTEM system = imperial ? UnitTransformer::IMPERIAL : UnitTransformer::METRIC;
    // The first range is two steps wide, the next five a single step, and the offset ends a range
    // just short of the next start. Metric gives 0 to 999, 1000 to 1499 and so on up to 3000 to
    // 3499, then 3500 to 4000; imperial gives 0 to 39.99, 40 to 59.99 and so on, then 140 to 160.
    const double step = imperial ? 20.0 : 500.0;
    const double offset = imperial ? 19.99 : 499.0;
    const auto text = [system](double value) { return UnitTransformer(value, system).valueToString(system, -1); };
    const QString separator = QStringLiteral(" ... ");
    // One label here, five from the loop and one after it make seven. createUi() picks them by
    // range index, so a larger Material::RANGE_COUNT needs more labels here.
    QStringList labels{QStringLiteral("   0") + separator + text(step + offset)};
    for (int k = 1; k <= 5; ++k)
        labels << text((k + 1) * step) + separator + text((k + 1) * step + offset);
    labels << text(7 * step) + separator + text(8 * step);
    return labels;
}

// The three values travel as one map because setItemData() replaces the whole data of an entry: to
// change the base value, the old id and name must be passed in again.
QVariantMap categoryMap(const QUuid &id, const QString &name, double base)
{
    return QVariantMap{{MaterialEditor::c_keyId, id},
                       {MaterialEditor::c_keyName, name},
                       {MaterialEditor::c_keyBase, base}};
}

} // namespace

MaterialEditor::MaterialEditor(const Material &material, const QVector<Material::Type> &types,
                               const QStringList &namesInUse, const QSize &panel, QWidget *parent)
    : QWidget(parent)
    , _panel(panel)
    , _material(material)
    , _namesInUse(namesInUse)
{
    // The two setters write into widgets, so these must exist first. The category list is still
    // empty during setMaterial(), so the material's category can be found only in
    // setMaterialTypes().
    createUi();
    setMaterial(material);
    setMaterialTypes(types);
    // Up to here an unknown category is left blank without a question; from here on a choice of
    // "+" opens the name dialog.
    _building = false;
    createConnections();
    // If no category is current, the steps above have not checked anything yet, so the name field
    // gets its first colouring here.
    checkInput();
}

MaterialEditor::~MaterialEditor() = default;

Material MaterialEditor::material() const
{
    return _material;
}

void MaterialEditor::createUi()
{
    setStyleSheet(Style::CSS_MATERIALEDITOR);

    _nameEdit = new ValueEdit(_panel, this);
    _nameEdit->setObjectName(QStringLiteral("nameEdit"));
    _nameEdit->setMinimumWidth(c_fieldWidth);

    _categoryList = new QComboBox(this);
    _categoryList->setObjectName(QStringLiteral("categoryList"));
    _categoryList->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    _categoryList->setFixedHeight(c_comboHeight);
    _categoryList->setView(new QListView(_categoryList));

    // The limits 0.1 and 5000 are metric and are converted to the display unit, because the
    // validator compares them with the number as typed.
    _thicknessValidator = new DoubleValidator(UnitTransformer(0.1, UnitTransformer::METRIC).value(),
                                              UnitTransformer(5000.0, UnitTransformer::METRIC).value(),
                                              UnitTransformer::getDecimals(), this);
    _thicknessValidator->setMinimumDecimals(0);
    _thicknessEdit = new ValueEdit(_panel, this);
    _thicknessEdit->setObjectName(QStringLiteral("thicknessEdit"));
    _thicknessEdit->setValidator(_thicknessValidator);
    _thicknessEdit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _thicknessEdit->setText(QString::number(0.0, 'f', UnitTransformer::getDecimals()));

    _colorList = new QComboBox(this);
    _colorList->setObjectName(QStringLiteral("colorselector"));
    _colorList->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    _colorList->setIconSize(c_colorIconSize);
    // Runs through the colours as consecutive integers. An entry has an icon but no text; its
    // integer is the item data that setCurrentColor() searches for and checkInput() reads back.
    for (int color = Material::Steel; color <= Material::Custom1; ++color) {
        _colorList->addItem(createColorIcon(c_colorIconSize, Material::colorValue(Material::intToColor(color))),
                            QString(), color);
    }
    auto *colorRow = new QHBoxLayout;
    colorRow->setContentsMargins(0, 0, 8, 0);
    colorRow->addWidget(_colorList);

    _favouriteBox = new QCheckBox(this);
    _favouriteBox->setObjectName(QStringLiteral("favouriteBox"));
    _favouriteBox->setFixedSize(c_favouriteSize, c_favouriteSize);
    _favouriteBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // One validator serves the base value and all range fields, so they share the span of -180 to
    // 180.
    _springbackValidator = new DoubleValidator(-180.0, 180.0, c_angleDecimals, this);
    // Standard notation keeps out exponents such as 1e2.
    _springbackValidator->setNotation(QDoubleValidator::StandardNotation);
    _springbackValidator->setMinimumDecimals(0);
    _baseValueEdit = setupSpringbackValueEdit(_springbackValidator, c_angleDecimals, c_fieldWidth);
    _baseValueEdit->setObjectName(QStringLiteral("baseValueEdit"));
    // The position in _springbackEdits is the range number; setMaterial(), checkInput() and the
    // grid below depend on this order.
    for (int range = 0; range < Material::RANGE_COUNT; ++range) {
        ValueEdit *edit = setupSpringbackValueEdit(_springbackValidator, c_angleDecimals, c_fieldWidth);
        edit->setObjectName(QStringLiteral("springbackEdit%1").arg(range));
        if (range >= 4)
            edit->setContentsMargins(0, 0, 8, 0);
        _springbackEdits.append(edit);
    }

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("materialeditorcontentwidget"));
    content->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(16);
    grid->setAlignment(Qt::AlignCenter);

    const Qt::Alignment heading = Qt::AlignBottom | Qt::AlignHCenter;
    const Qt::Alignment caption = Qt::AlignRight | Qt::AlignVCenter;
    QLabel *general = createLabel(tr("General"), false, heading);
    general->setObjectName(QStringLiteral("generallabel"));
    general->setContentsMargins(16, 16, 16, 8);
    QLabel *springback = createLabel(tr("Springback"), false, heading);
    springback->setObjectName(QStringLiteral("springbacklabel"));
    springback->setContentsMargins(0, 32, 0, 8);
    QLabel *baseCaption = createLabel(tr("Base Value") + QStringLiteral(":"), true, caption);
    baseCaption->setContentsMargins(8, 16, 0, 16);

    grid->addWidget(general, 0, 0, 1, 4);
    grid->addWidget(createSpacer(8, 8, Qt::Horizontal), 1, 0, 1, 4);
    grid->addWidget(createLabel(tr("Name"), false, caption), 2, 0);
    grid->addWidget(_nameEdit, 2, 1);
    grid->addWidget(createLabel(tr("Category"), false, caption), 3, 0);
    grid->addWidget(_categoryList, 3, 1);
    grid->addWidget(createLabel(tr("Color"), false, caption), 3, 2);
    grid->addLayout(colorRow, 3, 3);
    grid->addWidget(createLabel(tr("Thickness"), false, caption), 4, 0);
    grid->addWidget(_thicknessEdit, 4, 1);
    grid->addWidget(createLabel(tr("Favorite"), false, caption), 4, 2);
    grid->addWidget(_favouriteBox, 4, 3);
    grid->addWidget(createSpacer(8, 8, Qt::Horizontal), 5, 0, 1, 4);
    grid->addWidget(springback, 6, 0, 1, 4);
    grid->addWidget(baseCaption, 7, 0);
    grid->addWidget(_baseValueEdit, 7, 1);
    const QStringList ranges = rangeLabels();
    for (int range = 0; range < Material::RANGE_COUNT; ++range) {
        QLabel *label = createLabel(ranges.at(range), false, caption);
        // Ranges 0 to 3 fill rows 8 to 11 of the left column pair, the others stand beside them
        // from row 8 on. Range 5 goes to row 8 + 5 - 4 = 9, with its label in column 2 and its
        // field in column 3.
        const bool left = range < 4;
        if (left)
            label->setContentsMargins(8, 0, 0, 0);
        const int row = 8 + (left ? range : range - 4);
        grid->addWidget(label, row, left ? 0 : 2);
        grid->addWidget(_springbackEdits.at(range), row, left ? 1 : 3);
    }
    grid->addWidget(createSpacer(8, 16, Qt::Horizontal), 12, 0, 1, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(content);
}

ValueEdit *MaterialEditor::setupSpringbackValueEdit(DoubleValidator *validator, int decimals, int minimumWidth)
{
    auto *edit = new ValueEdit(_panel, this);
    // setValidator() takes no ownership: the validator stays a child of the form and may be shared
    // by several fields.
    edit->setValidator(validator);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    edit->setText(QString::number(0.0, 'f', decimals));
    edit->setMinimumWidth(minimumWidth);
    return edit;
}

QLabel *MaterialEditor::createLabel(const QString &text, bool underlined, QFlags<Qt::AlignmentFlag> alignment) const
{
    // Created without a parent; the layout it is added to hands it to the widget that owns the
    // layout.
    auto *label = new QLabel(text);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    label->setAlignment(alignment);
    if (underlined)
        setLabelTextUnderlined(label);
    return label;
}

void MaterialEditor::setLabelTextUnderlined(QLabel *label) const
{
    // font() gives a copy of the label's font, so the change counts only once it is set again.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

QWidget *MaterialEditor::createSpacer(int width, int height, Qt::Orientation orientation)
{
    auto *spacer = new QWidget(this);
    // The size across the orientation is fixed, the one along it is a minimum: a horizontal spacer
    // of 8 x 8 stays 8 high and may grow in width.
    if (orientation == Qt::Horizontal) {
        spacer->setFixedHeight(height);
        spacer->setMinimumWidth(width);
        spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    } else {
        spacer->setMinimumHeight(height);
        spacer->setFixedWidth(width);
        spacer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    }
    return spacer;
}

QIcon MaterialEditor::createColorIcon(const QSize &size, const QColor &color) const
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.setPen(QPen(Style::BLUE_2, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is 2 wide and lies half on each side of the outline. For a 40 x 40 icon the outline
    // runs from 1 to 39, so the stroke covers 0 to 40 and is not cut off at the edge.
    painter.drawRect(1, 1, size.width() - 2, size.height() - 2);
    // The painter must let go of the pixmap before the icon takes it over.
    painter.end();
    return QIcon(pixmap);
}

void MaterialEditor::createConnections()
{
    connect(_nameEdit, &QLineEdit::textChanged, this, &MaterialEditor::checkInput);
    connect(_categoryList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MaterialEditor::onMaterialTypeChanged);
    // The slots of a signal run in the order of their connection, so the text is corrected before
    // checkInput() reads it. The correction may raise textChanged again; this ends as soon as
    // fixup() leaves the text alone, since setting an equal text sends no signal.
    connect(_thicknessEdit, &QLineEdit::textChanged, this, [this] { fixNumber(_thicknessEdit); });
    connect(_thicknessEdit, &QLineEdit::textChanged, this, &MaterialEditor::checkInput);
    connect(_colorList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MaterialEditor::checkInput);
    connect(_favouriteBox, &QCheckBox::clicked, this, &MaterialEditor::checkInput);
    // The base value reacts to the operator's entries only, never to the
    // values a category change writes into it.
    connect(_baseValueEdit, &QLineEdit::textEdited, this, &MaterialEditor::updateValuesInTypeComboBox);
    // setText() does not raise textEdited, so the correction cannot call these slots again.
    connect(_baseValueEdit, &QLineEdit::textEdited, this, [this] { fixNumber(_baseValueEdit); });
    connect(_baseValueEdit, &QLineEdit::textEdited, this, &MaterialEditor::checkInput);
    for (ValueEdit *edit : qAsConst(_springbackEdits)) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { fixNumber(edit); });
        connect(edit, &QLineEdit::textChanged, this, &MaterialEditor::checkInput);
    }
}

void MaterialEditor::setMaterial(const Material &material)
{
    _material = material;
    // The material's thickness is metric; this is the same length in the operator's unit.
    const double shownThickness = UnitTransformer(material.thickness(), UnitTransformer::METRIC).value();
    // The name shown for a built-in material is put together from its category and the displayed
    // thickness. It serves the display only, as checkInput() writes neither name nor thickness to
    // such a material.
    if (!material.deletable()) {
        _nameEdit->setText(Material::createName(material.type().name, shownThickness));
        _nameEdit->setEnabled(false);
        _categoryList->setEnabled(false);
        _thicknessEdit->setEnabled(false);
    } else {
        _nameEdit->setText(material.name());
    }
    // The exact value is kept beside its rounded text. If 1.234 is shown as 1.23 and the field is
    // left alone, checkInput() stores 1.234 again instead of 1.23.
    _givenThickness = material.thickness();
    _shownThickness = QString::number(shownThickness, 'f', UnitTransformer::getDecimals());
    _thicknessEdit->setText(_shownThickness);
    // Without a current colour entry the input is not acceptable, so for an invalid material the
    // operator first has to settle a colour, directly or through a category.
    if (material.isValid())
        setCurrentColor(material.color());
    else
        _colorList->setCurrentIndex(-1);
    _favouriteBox->setChecked(material.favorite());
    const QVector<double> values = material.springBackRanges();
    // The fields are filled only when there is a value for each range. A shorter list leaves them
    // empty, and an empty field is stored as 0.
    if (values.size() >= Material::RANGE_COUNT) {
        for (int range = 0; range < Material::RANGE_COUNT; ++range)
            _springbackEdits.at(range)->setText(angleText(values.at(range)));
        setCurrentMaterialType(material.type());
    } else {
        for (ValueEdit *edit : qAsConst(_springbackEdits))
            edit->clear();
    }
}

void MaterialEditor::setMaterialTypes(const QVector<Material::Type> &types)
{
    _categoryList->clear();
    // The first entry added to an empty list becomes current by itself. If no category matches the
    // material, "+" is therefore still current when onMaterialTypeChanged() is called below, and
    // is turned into no category there.
    _categoryList->addItem(tr("+"));
    for (const Material::Type &type : types)
        _categoryList->addItem(type.name, categoryMap(type.id, type.name, type.springBackBase));
    if (_material.isValid())
        setCurrentMaterialType(_material.type());
    else
        setCurrentMaterialType(types.isEmpty() ? Material::Type() : types.first());
    // No signal is connected yet while the form is built, so this call brings base value and
    // colour in line with the category.
    onMaterialTypeChanged();
}

void MaterialEditor::setCurrentMaterialType(const Material::Type &type)
{
    if (!_material.isValid()) {
        _categoryList->setCurrentIndex(-1);
        return;
    }
    // The search starts behind "+". Name, with its case, and base value must both match; without a
    // match the current entry stays as it was.
    for (int i = 1; i < _categoryList->count(); ++i) {
        const QVariantMap map = _categoryList->itemData(i).toMap();
        if (map.value(c_keyName).toString() == type.name
            && utils::Calculator::fuzzyCompare(map.value(c_keyBase).toDouble(), type.springBackBase)) {
            _categoryList->setCurrentIndex(i);
            return;
        }
    }
}

void MaterialEditor::setCurrentColor(Material::Color color)
{
    // findData() gives -1 for a colour without an entry; the present choice then stays.
    const int index = _colorList->findData(Material::colorToInt(color));
    if (index >= 0)
        _colorList->setCurrentIndex(index);
}

bool MaterialEditor::setColorForType(const QString &typeName)
{
    // The built-in categories reach the editor by their names in the panel's
    // language, as the material store translates them.
    for (int color = Material::Steel; color <= Material::Custom0; ++color) {
        const Material::Color candidate = Material::intToColor(color);
        const char *name = Material::colorName(candidate);
        const QString translated = QCoreApplication::translate("MaterialDatabase", name);
        if (QString::fromLatin1(name).toLower() == typeName.toLower() || translated.toLower() == typeName.toLower()) {
            setCurrentColor(candidate);
            return true;
        }
    }
    // The colour is untouched here, which leaves the choice to the caller.
    return false;
}

bool MaterialEditor::hasRealCategory() const
{
    // Index -1 is no category and 0 is "+". A category entered in this form has item data and
    // counts as real at once.
    return _categoryList->currentIndex() > 0 && _categoryList->currentData().isValid();
}

void MaterialEditor::onMaterialTypeChanged()
{
    const int index = _categoryList->currentIndex();
    // This branch does not check the input itself. Clearing the colour does so through its signal,
    // but only if a colour was set, so askForNewCategory() calls checkInput() on its own.
    if (index < 0) {
        _baseValueEdit->setText(angleText(0.0));
        _colorList->setCurrentIndex(-1);
        return;
    }
    if (hasRealCategory()) {
        const QVariantMap map = _categoryList->currentData().toMap();
        _baseValueEdit->setText(angleText(map.value(c_keyBase).toDouble()));
        // A category with a built-in name brings the colour of that name; for any other one the
        // colour of the edited copy is shown.
        if (!setColorForType(map.value(c_keyName).toString()))
            setCurrentColor(_material.color());
        checkInput();
        return;
    }
    // The "+" entry. While the form is being built (a material whose category
    // is not offered), nothing is asked: no category is chosen instead.
    if (_building) {
        // The second call finds index -1 and takes the first branch, so it goes no deeper. The
        // index change alone would do nothing, as it is not connected yet.
        _categoryList->setCurrentIndex(-1);
        onMaterialTypeChanged();
        return;
    }
    askForNewCategory();
}

void MaterialEditor::askForNewCategory()
{
    InputDialog dialog(false, InputDialogBase::SingleLine, _panel);
    dialog.setText(tr("New Category"));
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling does not bring back the category chosen before: none is current, and the
        // input stays unacceptable until one is picked.
        _categoryList->setCurrentIndex(-1);
        _baseValueEdit->setText(angleText(0.0));
        checkInput();
        return;
    }
    const QString name = dialog.text();
    // The search begins at 0, so "+" is refused as a name as well. Case does not count: if the
    // list has "Steel", "steel" is turned down. "+" then stays current, which keeps the input
    // unacceptable.
    for (int i = 0; i < _categoryList->count(); ++i) {
        if (_categoryList->itemText(i).toLower() == name.toLower()) {
            ConfirmationDialog::message(tr("A material category by this name already exists!"),
                                        ConfirmationDialog::tr("OK"));
            checkInput();
            return;
        }
    }
    // The entry needs its data before it becomes current, because the index change runs
    // onMaterialTypeChanged(), which reads name and base value from it.
    _categoryList->addItem(name, categoryMap(QUuid::createUuid(), name, 0.0));
    _baseValueEdit->setText(angleText(0.0));
    _categoryList->setCurrentIndex(_categoryList->count() - 1);
    // Must follow the index change, whose slot sets a colour too and would overwrite this one.
    setCurrentColor(Material::Custom0);
    checkInput();
}

void MaterialEditor::updateValuesInTypeComboBox(const QString &text)
{
    // Only a real category keeps a base value; the "+" entry never becomes one.
    if (!hasRealCategory())
        return;
    const int index = _categoryList->currentIndex();
    // The typed base value is kept in the entry, so it is still there after a switch to another
    // category and back. Id and name are carried over unchanged.
    const QVariantMap current = _categoryList->itemData(index).toMap();
    _categoryList->setItemData(index, categoryMap(current.value(c_keyId).toUuid(), _categoryList->itemText(index),
                                                  readNumber(text)));
}

void MaterialEditor::fixNumber(ValueEdit *field)
{
    const QValidator *validator = field->validator();
    if (!validator)
        return;
    // fixup() changes the string it is given, so it works on a copy that is then written back to
    // the field.
    QString text = field->text();
    validator->fixup(text);
    field->setText(text);
}

bool MaterialEditor::inputIsAcceptable() const
{
    // currentData() is invalid while no colour is current. This method only reads the fields; the
    // comparison with the names in use belongs to checkInput().
    if (_nameEdit->text().isEmpty() || !_thicknessEdit->hasAcceptableInput() || !_colorList->currentData().isValid()
        || !hasRealCategory() || !_baseValueEdit->hasAcceptableInput())
        return false;
    for (ValueEdit *edit : _springbackEdits) {
        // An empty springback field is taken as 0.
        if (!edit->text().isEmpty() && !edit->hasAcceptableInput())
            return false;
    }
    return true;
}

void MaterialEditor::polishNameField(const QString &sheet)
{
    _nameEdit->setStyleSheet(sheet);
    // Unpolishing and polishing makes the style evaluate the field anew with the sheet just set.
    _nameEdit->style()->unpolish(_nameEdit);
    _nameEdit->style()->polish(_nameEdit);
}

void MaterialEditor::checkInput()
{
    // A name clash ends the check before anything is written, so material() goes on returning the
    // values from before.
    if (_namesInUse.contains(_nameEdit->text())) {
        polishNameField(Style::CSS_LINEEDIT_ERROR);
        emit inputChanged(false);
        return;
    }
    polishNameField(Style::CSS_LINEEDIT);
    bool acceptable = inputIsAcceptable();
    if (acceptable) {
        const QVariantMap category = _categoryList->currentData().toMap();
        const QUuid typeId = category.value(c_keyId).toUuid();
        const QString typeName = category.value(c_keyName).toString();
        const double base = readNumber(_baseValueEdit->text());
        if (_material.deletable()) {
            _material.setName(_nameEdit->text());
            _material.setType(typeId, typeName, base);
            const QString thickness = _thicknessEdit->text();
            _material.setThickness(thickness == _shownThickness
                                       ? _givenThickness
                                       : UnitTransformer(readNumber(thickness)).value(UnitTransformer::METRIC));
        }
        // A built-in material skips the block above, so a changed base value reaches it here.
        if (!utils::Calculator::fuzzyCompare(_material.type().springBackBase, base))
            _material.setType(typeId, typeName, base);
        _material.setColor(Material::intToColor(_colorList->currentData().toInt()));
        _material.setFavorite(_favouriteBox->isChecked());
        for (int range = 0; range < Material::RANGE_COUNT; ++range)
            _material.setSpringBackRange(range, readNumber(_springbackEdits.at(range)->text()));
        // isValid() can judge the new values only after they are written. If it fails, the copy
        // holds them all the same, and the signal alone tells that it must not be taken.
        if (!_material.isValid())
            acceptable = false;
    }
    emit inputChanged(acceptable);
}
