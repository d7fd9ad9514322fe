#include "widgets/pavriktableviewdelegate.h"

#include "core/machineglobal.h"
#include "core/unittransformer.h"
#include "parameter/parametermodel.h"
#include "parameter/parametertype.h"
#include "widgets/doublevalidator.h"
#include "widgets/iconprovider.h"
#include "widgets/itemroles.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QApplication>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int c_machineType = 904;
constexpr int c_backgaugeType = 551;
constexpr int c_kFactor = 916;
constexpr int c_kFactorDecimals = 3;
constexpr int c_machineTypeCount = 10;
constexpr int c_backgaugeTypeCount = 4;

int parameterNumber(const QModelIndex &index)
{
    return qRound(index.sibling(index.row(), ParameterModel::No).data().toDouble());
}

ParameterType rowType(const QModelIndex &index)
{
    return ParameterType(index.sibling(index.row(), ParameterModel::Type).data().toInt());
}

bool isValueColumn(int column)
{
    return column == ParameterModel::CurrentValue || column == ParameterModel::MinimumValue
           || column == ParameterModel::MaximumValue;
}

// Lengths and what is measured in lengths are kept in millimetres and shown
// in the display unit.
bool isLengthLike(const ParameterType &type)
{
    switch (type.asEnum()) {
    case ParameterType::LENGTH:
    case ParameterType::VELOCITY:
    case ParameterType::ACCELERATION:
    case ParameterType::LENGTHHIGHRESOLUTION: return true;
    default: return false;
    }
}

bool isBooleanValueCell(const QModelIndex &index)
{
    return index.column() == ParameterModel::CurrentValue
           && rowType(index).primitiveType() == ParameterType::BOOLEAN;
}

bool isIntegral(double value)
{
    return qFuzzyCompare(std::floor(value), value);
}

// The restore button sits as a square at the right end of the field.
void placeRestoreButtons(QWidget *edit)
{
    const int w = edit->width();
    const int h = edit->height();
    const QList<QPushButton *> buttons = edit->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        button->setBaseSize(h, h);
        button->setGeometry(w - h, 0, h, h);
    }
}

QString cellText(const QModelIndex &index, UnitTransformer::UNIT_SYSTEM system)
{
    const QVariant value = index.data(Qt::DisplayRole);
    const QString display = value.toString();
    switch (index.column()) {
    case ParameterModel::No: {
        const double number = value.toDouble();
        return isIntegral(number) ? display : QString::number(number, 'f', 2);
    }
    case ParameterModel::CurrentValue:
    case ParameterModel::MinimumValue:
    case ParameterModel::MaximumValue: {
        const bool numeric = !display.isEmpty() && (display.at(0).isDigit() || display.at(0) == QLatin1Char('-'));
        if (!numeric)
            return display;
        const double v = value.toDouble();
        if (isLengthLike(rowType(index))) {
            const double shown = UnitTransformer(v, UnitTransformer::METRIC).value(system);
            return isIntegral(shown) ? QString::number(shown, 'f', 0)
                                     : QString::number(shown, 'f', UnitTransformer::decimals(system));
        }
        return isIntegral(v) ? QString::number(v, 'f', 0) : display;
    }
    case ParameterModel::Type: {
        const ParameterType type(value.toInt());
        return system == UnitTransformer::IMPERIAL ? type.imperialUnit() : type.metricUnit();
    }
    default: return display;
    }
}

} // namespace

PavrikTableViewDelegate::PavrikTableViewDelegate(QObject *parent)
    : TouchItemDelegate(parent)
    , _icons(std::make_unique<IconProvider>())
{
}

PavrikTableViewDelegate::~PavrikTableViewDelegate() = default;

void PavrikTableViewDelegate::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _unitSystem = system;
}

QWidget *PavrikTableViewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                               const QModelIndex &index) const
{
    const int number = parameterNumber(index);
    if (number == c_machineType || number == c_backgaugeType) {
        auto *combo = new QComboBox(parent);
        if (number == c_machineType) {
            for (int type = 1; type <= c_machineTypeCount; ++type)
                combo->addItem(machine::MachineGlobal::machineTypeToString(type));
        } else {
            for (int type = 0; type < c_backgaugeTypeCount; ++type)
                combo->addItem(machine::MachineGlobal::bgTypeToString(type));
        }
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &PavrikTableViewDelegate::slot_cbValueChanged);
        return combo;
    }
    if (number == c_kFactor) {
        auto *edit = static_cast<SignalLineEdit *>(createLineEdit(parent, index, false));
        auto *validator = new DoubleValidator(edit);
        validator->setMinimumDecimals(c_kFactorDecimals);
        edit->setValidator(validator);
        return edit;
    }

    switch (rowType(index).primitiveType()) {
    case ParameterType::WHOLE_NUMBER:
    case ParameterType::BOOLEAN: {
        emit digitPadRequested();
        auto *edit = static_cast<SignalLineEdit *>(createLineEdit(parent, index, true));
        edit->setValidator(new QIntValidator(edit));
        return edit;
    }
    case ParameterType::DECIMAL_NUMBER: {
        emit digitPadRequested();
        auto *edit = static_cast<SignalLineEdit *>(createLineEdit(parent, index, true));
        auto *validator = new DoubleValidator(edit);
        validator->setMinimumDecimals(UnitTransformer::decimals(_unitSystem));
        edit->setValidator(validator);
        return edit;
    }
    }
    return QItemDelegate::createEditor(parent, option, index);
}

QWidget *PavrikTableViewDelegate::createLineEdit(QWidget *parent, const QModelIndex &index, bool restorable) const
{
    auto *edit = new SignalLineEdit(parent);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: none; }").arg(Style::GREY.name()));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (!restorable || !index.data(PavrikItemModel::IsLockedRole).toBool())
        return edit;

    auto *restore = new QPushButton(edit);
    restore->setIcon(_icons->icon(Icon::UndoLarge, Style::MAGENTA, Style::ICON_SIZE_60));
    placeRestoreButtons(edit);
    // The model may change while the field is open; the index must follow.
    const QPersistentModelIndex edited(index);
    connect(restore, &QPushButton::clicked, this, [edit, edited] {
        edit->setValueText(edited.data(PavrikItemModel::ResetValueRole).toString());
        edit->setFocus();
        edit->selectAll();
    });
    return edit;
}

void PavrikTableViewDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!isValueColumn(index.column()))
        QItemDelegate::setEditorData(editor, index);

    const int number = parameterNumber(index);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if ((number == c_machineType || number == c_backgaugeType) && combo) {
        combo->setCurrentText(index.sibling(index.row(), ParameterModel::CurrentValue).data().toString());
        combo->showPopup();
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (isLengthLike(rowType(index)) && edit) {
        edit->setText(UnitTransformer(index.data().toDouble(), UnitTransformer::METRIC).valueToString(_unitSystem, -1));
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void PavrikTableViewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                           const QModelIndex &index) const
{
    if (!isValueColumn(index.column())) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    const int number = parameterNumber(index);
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (number == c_machineType && combo) {
        model->setData(index, combo->currentText(), Qt::EditRole);
    } else if (number == c_backgaugeType && combo) {
        model->setData(index, machine::MachineGlobal::bgTypeToString(combo->currentIndex()), Qt::EditRole);
    } else if (_commitOnReturn) {
        QItemDelegate::setModelData(editor, model, index);
    }
}

void PavrikTableViewDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                   const QModelIndex &) const
{
    editor->setGeometry(option.rect);
    if (qobject_cast<QLineEdit *>(editor))
        placeRestoreButtons(editor);
}

bool PavrikTableViewDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        _commitOnReturn = false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (key == Qt::Key_plusminus && edit) {
            // The sign goes in front of the digits as typed; rewriting the
            // number would round it to six digits.
            const QString text = edit->text();
            edit->setText(text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            _commitOnReturn = true;
    }
    return QItemDelegate::eventFilter(object, event);
}

QString PavrikTableViewDelegate::displayText(const QModelIndex &index) const
{
    return cellText(index, _unitSystem);
}

bool PavrikTableViewDelegate::setBoolData(QAbstractItemModel *model, const QModelIndex &index)
{
    if (!model || !isBooleanValueCell(index))
        return false;
    const bool value = model->data(index, Qt::CheckStateRole).toBool();
    model->setData(index, QVariant(!value), Qt::CheckStateRole);
    return true;
}

void PavrikTableViewDelegate::slot_cbValueChanged(int)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    emit commitData(combo);
    emit closeEditor(combo, QAbstractItemDelegate::NoHint);
}

QSize PavrikTableViewDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (itemroles::isDivider(index))
        return QSize(Style::DIVIDER_DELEGATE_HEIGHT, Style::DIVIDER_DELEGATE_HEIGHT);
    QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == ParameterModel::Type)
        text = ParameterType(index.data().toInt()).metricUnit();
    return QSize(textWidth(option.fontMetrics, text) + 10, _rowHeight);
}

void PavrikTableViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    paintBackground(painter, option, index);
    const bool booleanValue = isBooleanValueCell(index);
    if (!itemroles::isDivider(index) && !booleanValue)
        paintText(painter, option, index);
    if (!booleanValue)
        return;

    QStyleOptionButton button;
    const int side = option.rect.height();
    button.rect = QRect(option.rect.topLeft(), QSize(side, side));
    button.iconSize = QSize(side, side);
    button.features = QStyleOptionButton::Flat;
    button.state = QStyle::State_Off | QStyle::State_Enabled;
    const bool on = index.data(Qt::CheckStateRole).toBool();
    button.icon = _icons->icon(on ? Icon::OK : Icon::Cancel, Style::BLACK, Style::ICON_SIZE_60);
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, nullptr);
}

void PavrikTableViewDelegate::paintBackground(QPainter *painter, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    paintRowBackground(painter, option, index);
}

void PavrikTableViewDelegate::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QColor color = Style::BLUE_5;
    const int column = index.column();
    if (index.data(PavrikItemModel::IsLockedRole).toBool()
        && (column == ParameterModel::Name || column == ParameterModel::CurrentValue))
        color = Style::MAGENTA;
    if (option.state & QStyle::State_Selected)
        color = Style::WHITE;
    QStyleOptionViewItem copy(option);
    copy.palette.setColor(QPalette::Text, color);
    copy.palette.setColor(QPalette::HighlightedText, color);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    drawDisplay(painter, copy, option.rect, displayText(index));
    painter->restore();
}
