#include "parameter/parametermodel.h"

#include "core/machineglobal.h"
#include "core/unittransformer.h"
#include "parameter/parameterprovider.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

bool isDisplayLength(ParameterType::PARAMETERTYPE type)
{
    return type == ParameterType::LENGTH || type == ParameterType::LENGTHHIGHRESOLUTION
           || type == ParameterType::VELOCITY || type == ParameterType::ACCELERATION;
}

// Standard view roles that carry no parameter data; answering them with the
// column's number would hand the views values of the wrong kind.
bool isPresentationRole(int role)
{
    switch (role) {
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
    case Qt::StatusTipRole:
    case Qt::WhatsThisRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::AccessibleTextRole:
    case Qt::AccessibleDescriptionRole:
    case Qt::SizeHintRole: return true;
    default: return false;
    }
}

} // namespace

ParameterModel::ParameterModel(QSharedPointer<ParameterProvider> provider, QObject *parent)
    : PavrikItemModel(parent)
    , _provider(std::move(provider))
{
    populate();
    installEventFilter(this);
}

ParameterModel::~ParameterModel() = default;

void ParameterModel::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _unitSystem = system;
}

double ParameterModel::displayToMillimetres(const QVariant &value) const
{
    return UnitTransformer(value.toDouble(), _unitSystem).value(UnitTransformer::METRIC);
}

void ParameterModel::populate()
{
    if (!_provider)
        return;
    beginResetModel();
    _parameters = _provider->parameters();
    _numbers = _parameters.keyList();
    _columnNames = _provider->columnNames();
    endResetModel();
}

void ParameterModel::repopulateModel()
{
    populate();
}

bool ParameterModel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (_provider)
            _provider->setLanguageResources();
        populate();
        return true;
    }
    return PavrikItemModel::eventFilter(watched, event);
}

QModelIndex ParameterModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || !isRowInRange(row) || !isColumnInRange(column))
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex ParameterModel::parent(const QModelIndex & /*child*/) const
{
    return QModelIndex();
}

int ParameterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : _numbers.size();
}

int ParameterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QModelIndex ParameterModel::index(double number, int column) const
{
    const int row = rowOf(number);
    if (row < 0 || !isColumnInRange(column))
        return QModelIndex();
    return index(row, column);
}

int ParameterModel::rowOf(double number) const
{
    for (int row = 0; row < _numbers.size(); ++row) {
        if (qFuzzyCompare(_numbers.at(row), number))
            return row;
    }
    return -1;
}

ParameterDescriptor ParameterModel::descriptorAt(int row) const
{
    return _parameters.get(_numbers.value(row));
}

QVariant ParameterModel::data(const QModelIndex &index, int role) const
{
    if (!isIndexInRange(index))
        return QVariant();
    const ParameterDescriptor parameter = descriptorAt(index.row());
    const int column = index.column();
    // A boolean value reads as the tick or cross of the parameter table, the
    // state that setData() with this role writes.
    if (role == Qt::CheckStateRole && parameter.getType().asEnum() == ParameterType::BOOL) {
        switch (column) {
        case CurrentValue: return parameter.getValueAsPrimitiveType() != 0.0 ? Qt::Checked : Qt::Unchecked;
        case MinimumValue: return parameter.getValueMinAsPrimitiveType() != 0.0 ? Qt::Checked : Qt::Unchecked;
        case MaximumValue: return parameter.getValueMaxAsPrimitiveType() != 0.0 ? Qt::Checked : Qt::Unchecked;
        default: break;
        }
    }
    if (isPresentationRole(role))
        return QVariant();
    switch (role) {
    case ItemTypeRole: return int(Data);
    case IsLockedRole: return column == CurrentValue && parameter.valueLocked();
    case IdRole: return parameter.getNo();
    default: break;
    }

    switch (column) {
    case No: return parameter.getNo();
    case Name: return parameter.getName();
    case Type: return parameter.getType().asInt();
    default: break;
    }

    const double number = parameter.getNo();
    if (qFuzzyCompare(number, 904.0))
        return machine::MachineGlobal::machineTypeToString(
            int(parameter.getValueAsPrimitiveType()));
    if (qFuzzyCompare(number, 551.0))
        return machine::MachineGlobal::bgTypeToString(int(parameter.getValueAsPrimitiveType()));
    switch (column) {
    case CurrentValue:
        if (role == ResetValueRole && qFuzzyCompare(number, 102.0))
            return parameter.getValueMaxAsPrimitiveType();
        return parameter.getValueAsPrimitiveType();
    case MinimumValue: return parameter.getValueMinAsPrimitiveType();
    case MaximumValue: return parameter.getValueMaxAsPrimitiveType();
    default: return QVariant();
    }
}

bool ParameterModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isIndexInRange(index))
        return false;
    const int row = index.row();
    const int column = index.column();
    const double number = data(this->index(row, No)).toDouble();
    const ParameterType type(data(this->index(row, Type)).toInt());
    const bool bitParameter = !ParameterContainer::isWholeNumber(number);

    if (role == Qt::CheckStateRole) {
        if (type.asEnum() != ParameterType::BOOL)
            return true;
        if (column < CurrentValue || column > MaximumValue)
            return false;
        const double x = value.toBool() ? 1.0 : 0.0;
        if (!saveCell(row, column, x))
            return false;
        return !bitParameter || rebuildParent(number, column);
    }
    if (role != Qt::EditRole || column < CurrentValue || column > MaximumValue)
        return false;

    double x = 0.0;
    bool spindle = false;
    if (qFuzzyCompare(number, 904.0)) {
        x = machine::MachineGlobal::machineTypeToInt(value.toString());
    } else if (qFuzzyCompare(number, 551.0)) {
        x = machine::MachineGlobal::bgTypeToInt(value.toString());
    } else if (qFuzzyCompare(number, 540.0) || qFuzzyCompare(number, 541.0)
               || qFuzzyCompare(number, 542.0)) {
        x = displayToMillimetres(value);
        spindle = true;
    } else if (qFuzzyCompare(number, 916.0)) {
        x = value.toDouble();
    } else if (type.asEnum() == ParameterType::BOOL) {
        x = value.toInt();
    } else if (type.asEnum() == ParameterType::UNDEFINED || type.asEnum() == ParameterType::DIGIT) {
        x = value.toInt();
    } else if (isDisplayLength(type.asEnum())) {
        x = displayToMillimetres(value);
    } else {
        x = value.toDouble();
    }

    if (!saveCell(row, column, x))
        return false;
    bool coupled = true;
    if (spindle)
        coupled = coupleSpindleDistances(number, x);
    if (type.asEnum() == ParameterType::BOOL && bitParameter)
        coupled = rebuildParent(number, column) && coupled;
    if (qFuzzyCompare(number, 304.0))
        coupled = coupleHemGap(displayToMillimetres(value)) && coupled;
    return coupled;
}

bool ParameterModel::saveCell(int row, int column, double x)
{
    const ParameterDescriptor current = descriptorAt(row);
    return saveRow(row, column == CurrentValue ? x : current.getValueAsPrimitiveType(),
                   column == MinimumValue ? x : current.getValueMinAsPrimitiveType(),
                   column == MaximumValue ? x : current.getValueMaxAsPrimitiveType(),
                   column != CurrentValue);
}

bool ParameterModel::saveRow(int row, double value, double minimum, double maximum, bool boundEdit)
{
    const ParameterDescriptor current = descriptorAt(row);
    const double number = current.getNo();

    bool locked = false;
    if (qFuzzyCompare(number, 102.0)) {
        // The maximum bending angle is locked while it is narrowed below its
        // maximum, so that a reset returns it to the maximum.
        const double tested = boundEdit ? current.getValueAsPrimitiveType() : value;
        locked = tested > current.getValueMinAsPrimitiveType()
                 && tested < current.getValueMaxAsPrimitiveType();
    }

    auto descriptor = QSharedPointer<ParameterDescriptor>::create(
        number, current.getName(), value, minimum, maximum, current.getType(), locked);
    if (!_provider || !_provider->save(descriptor))
        return false;
    _parameters.set(*descriptor);
    emit dataChanged(index(row, No), index(row, Type));
    return true;
}

bool ParameterModel::coupleSpindleDistances(double edited, double x)
{
    const int row907 = rowOf(907.0);
    const int row540 = rowOf(540.0);
    const int row541 = rowOf(541.0);
    const int row542 = rowOf(542.0);
    if (row907 < 0 || row540 < 0 || row541 < 0 || row542 < 0)
        return true;
    const double length = descriptorAt(row907).getValueAsPrimitiveType();
    if (qFuzzyCompare(edited, 540.0))
        return saveCell(row542, CurrentValue,
                        length - x - descriptorAt(row541).getValueAsPrimitiveType());
    if (qFuzzyCompare(edited, 541.0))
        return saveCell(row542, CurrentValue,
                        length - x - descriptorAt(row540).getValueAsPrimitiveType());
    const double half = (length - x) / 2.0;
    const bool left = saveCell(row540, CurrentValue, half);
    const bool right = saveCell(row541, CurrentValue, half);
    return left && right;
}

bool ParameterModel::rebuildParent(double subNumber, int column)
{
    const double parent = std::floor(subNumber);
    QVector<int> bits;
    if (qFuzzyCompare(parent, 903.0))
        bits = {1, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    else if (qFuzzyCompare(parent, 930.0))
        bits = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    else
        return true;

    int word = 0;
    for (const int k : qAsConst(bits)) {
        const int row = rowOf(parent + k * 0.01);
        if (row >= 0 && data(index(row, column)).toDouble() != 0.0)
            word |= 1 << (k - 1);
    }
    const QModelIndex parentIndex = index(parent, column);
    if (!parentIndex.isValid())
        return true;
    return setData(parentIndex, word, Qt::EditRole);
}

bool ParameterModel::coupleHemGap(double clampingBeamUp)
{
    const int row305 = rowOf(305.0);
    if (row305 < 0)
        return true;
    // One write for both fields, so that the hem gap never lies outside its
    // bounds in between.
    const ParameterDescriptor hemGap = descriptorAt(row305);
    return saveRow(row305, std::max(clampingBeamUp, hemGap.getValueAsPrimitiveType()),
                   clampingBeamUp, hemGap.getValueMaxAsPrimitiveType(), true);
}

QVariant ParameterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
        || section >= _columnNames.size() || !_columnNames.at(section)) {
        return QVariant();
    }
    return *_columnNames.at(section);
}

Qt::ItemFlags ParameterModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = PavrikItemModel::flags(index);
    if (!index.isValid())
        return result;
    const Qt::ItemFlags editing = Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable;
    switch (index.column()) {
    case CurrentValue: {
        const bool machineType = qFuzzyCompare(descriptorAt(index.row()).getNo(), 904.0);
        if (machineType && _role == dx_core::UserRole::SUPERVISOR)
            return result & ~editing;
        return result | editing;
    }
    case MinimumValue:
    case MaximumValue: return result | editing;
    default: return result & ~editing;
    }
}

void ParameterModel::setUserRole(dx_core::UserRole::USER_ROLE role)
{
    _role = role;
}

void ParameterModel::setParameter(QSharedPointer<ParameterDescriptor> parameter)
{
    if (_provider)
        (void)_provider->save(parameter);
}
