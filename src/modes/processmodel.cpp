#include "modes/processmodel.h"

#include "core/calculator.h"
#include "core/globals.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "core/valuehelpers.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"

#include <QtGlobal>

namespace process {

namespace {

using PT = ProcessTable;

// A stamping tool cannot close further than this, less the corrections.
constexpr double c_stampingAngleLimit = 45.0;
// Machine parameter 551, the back gauge's type; type 1 ("STEP") can reach
// under the table.
constexpr double c_backgaugeTypeParameter = 551;
constexpr int c_backgaugeTypeStep = 1;
constexpr int c_controlTypeAngleOnly = 2;

bool isNull(double value)
{
    return qFuzzyIsNull(value);
}

bool isLengthColumn(int column)
{
    switch (column) {
    case PT::IDX_BACKGAUGE:
    case PT::IDX_UPPER_BEAM:
    case PT::IDX_HEM_GAP:
    case PT::IDX_MOVE_BACK:
    case PT::IDX_BENDING_BEAM_DROP:
    case PT::IDX_UPPER_BEAM_CORRECTION:
        return true;
    default:
        return false;
    }
}

// The value as the row stores it for the column.
QVariant converted(int column, const QVariant &value)
{
    switch (column) {
    case PT::IDX_SWAP_STATUS:
    case PT::IDX_TEACH_IN:
        return value.toBool();
    case PT::IDX_ID:
    case PT::IDX_REPETITIONS:
    case PT::IDX_INSTRUCTION:
    case PT::IDX_POWER_MODE:
    case PT::IDX_STAMPING:
    case PT::IDX_BACKGAUGE_UNDER_TABLE:
        return value.toInt();
    default:
        return value.toDouble();
    }
}

QVariant stored(const ProcessElement &row, int column)
{
    switch (column) {
    case PT::IDX_ID:
        return row.id();
    case PT::IDX_REPETITIONS:
        return row.stampRepetitions();
    case PT::IDX_INSTRUCTION:
        return row.instruction();
    case PT::IDX_POWER_MODE:
        return row.powerMode();
    case PT::IDX_SWAP_STATUS:
        return row.swapStatus();
    case PT::IDX_STAMPING:
        return row.stamping();
    case PT::IDX_TEACH_IN:
        return row.teachIn();
    case PT::IDX_BACKGAUGE:
        return row.backgauge();
    case PT::IDX_BENDING_ANGLE:
        return row.bendingAngle();
    case PT::IDX_UPPER_BEAM:
        return row.upperBeam();
    case PT::IDX_HEM_GAP:
        return row.hemGap();
    case PT::IDX_MOVE_BACK:
        return row.moveBack();
    case PT::IDX_BACKGAUGE_UNDER_TABLE:
        return row.backgaugeUnderTable();
    case PT::IDX_BENDING_BEAM_DROP:
        return row.bendingBeamDrop();
    case PT::IDX_UPPER_BEAM_CORRECTION:
        return row.upperBeamCorrection();
    default:
        return {};
    }
}

void store(ProcessElement &row, int column, const QVariant &value)
{
    switch (column) {
    case PT::IDX_ID:
        row.setId(value);
        break;
    case PT::IDX_REPETITIONS:
        row.setStampRepetitions(value);
        break;
    case PT::IDX_INSTRUCTION:
        row.setInstruction(value);
        break;
    case PT::IDX_POWER_MODE:
        row.setPowerMode(value);
        break;
    case PT::IDX_SWAP_STATUS:
        row.setSwapStatus(value);
        break;
    case PT::IDX_STAMPING:
        row.setStamping(value);
        break;
    case PT::IDX_TEACH_IN:
        row.setTeachIn(value);
        break;
    case PT::IDX_BACKGAUGE:
        row.setBackgauge(value);
        break;
    case PT::IDX_BENDING_ANGLE:
        row.setBendingAngle(value);
        break;
    case PT::IDX_UPPER_BEAM:
        row.setUpperBeam(value);
        break;
    case PT::IDX_HEM_GAP:
        row.setHemGap(value);
        break;
    case PT::IDX_MOVE_BACK:
        row.setMoveBack(value);
        break;
    case PT::IDX_BACKGAUGE_UNDER_TABLE:
        row.setBackgaugeUnderTable(value);
        break;
    case PT::IDX_BENDING_BEAM_DROP:
        row.setBendingBeamDrop(value);
        break;
    case PT::IDX_UPPER_BEAM_CORRECTION:
        row.setUpperBeamCorrection(value);
        break;
    default:
        break;
    }
}

// The number and the sign columns compare as integers, everything else by
// value, so that a stamping flag of true equals the automatic stamping 1.
bool sameValue(int column, const QVariant &current, const QVariant &value)
{
    if (column == PT::IDX_ID || column == PT::IDX_BACKGAUGE_UNDER_TABLE)
        return current.toInt() == value.toInt();
    return current.toDouble() == value.toDouble();
}

double roundedToOneDecimal(double value)
{
    return utils::Calculator::roundDoubleToDecimals(value, 1);
}

// Counts the model's changes in progress, nested ones included.
class ChangeGuard
{
public:
    explicit ChangeGuard(int &depth)
        : _depth(depth)
    {
        ++_depth;
    }
    ~ChangeGuard() { --_depth; }
    ChangeGuard(const ChangeGuard &) = delete;
    ChangeGuard &operator=(const ChangeGuard &) = delete;

private:
    int &_depth;
};

} // namespace

ProcessModel::ProcessModel(ScreenContext &context, QObject *parent)
    : TableModel(parent)
    , _context(context)
{
    setLimitValues(PT::IDX_REPETITIONS, 3, 99);
    setLimitValues(PT::IDX_BACKGAUGE, 0, 6000);
    setLimitValues(PT::IDX_BENDING_ANGLE, 0, 180);
    setLimitValues(PT::IDX_UPPER_BEAM, 0, 300);
    setLimitValues(PT::IDX_HEM_GAP, 0, 50);
    for (PROCESS_IDX column : {PT::IDX_MOVE_BACK, PT::IDX_BENDING_BEAM_DROP, PT::IDX_UPPER_BEAM_CORRECTION})
        setLimitValues(column, 0, 0);
    for (int column = PT::IDX_ID; column < PT::c_columnCount; ++column) {
        if (column != PT::IDX_BENDING_ANGLE_CORRECTED)
            _editable.insert(PT::asEnum(column), false);
    }
    readSettings();
    connect(&_context.settings(), &SettingsService::valueChanged, this, &ProcessModel::readSettings);
    connect(&_context.settings(), &SettingsService::unitSystemChanged, this, [this]() {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    _rowCount = rowCountForControlType();
}

ProcessModel::~ProcessModel() = default;

void ProcessModel::readSettings()
{
    const PavrikSettings &settings = _context.settings().values();
    _controlType = settings.controlType();
    _hemInOneLine = settings.hemInOneLineEnabled();
}

bool ProcessModel::hemInOneLine() const
{
    return _hemInOneLine;
}

int ProcessModel::rowCountForControlType() const
{
    return controlType() == c_controlTypeAngleOnly ? Globals::NR_OF_PROCESSES_SC : Globals::NR_OF_PROCESSES_EC;
}

int ProcessModel::rowCount(const QModelIndex &) const
{
    return _rows.size();
}

int ProcessModel::columnCount(const QModelIndex &) const
{
    return PT::c_columnCount;
}

QVariant ProcessModel::lengthText(double mm) const
{
    return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(_context.unitSystem(), -1);
}

bool ProcessModel::isHemLine(int row) const
{
    if (row < 0 || row >= _rows.size())
        return false;
    const ProcessElement &element = _rows.at(row).element;
    return isNull(element.bendingAngle().toDouble()) && !isNull(element.hemGap().toDouble());
}

bool ProcessModel::nextIsHemLine(int row) const
{
    return isHemLine(row + 1);
}

QVariant ProcessModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size() || index.column() >= PT::c_columnCount)
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == BackgaugeUnderTableAvailableRole && column == PT::IDX_BACKGAUGE_UNDER_TABLE) {
        const auto parameters = _context.providers().parameterProvider();
        // A missing parameter reads as an empty descriptor, type 0.
        return parameters
               && parameters->parameter(c_backgaugeTypeParameter)->getValueAsMachineType() == c_backgaugeTypeStep;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};

    const int row = index.row();
    const ProcessElement &element = _rows.at(row).element;
    const bool display = role == Qt::DisplayRole;
    const bool merged = display && row + 1 < _rows.size() && hemInOneLine();
    switch (column) {
    case PT::IDX_ID:
        if (merged && !isNull(_rows.at(row + 1).element.hemGap().toDouble()))
            return QStringLiteral("%1 / %2").arg(element.id().toInt()).arg(element.id().toInt() + 1);
        return element.id();
    case PT::IDX_ROW_EDITOR:
        return {};
    case PT::IDX_BACKGAUGE:
    case PT::IDX_UPPER_BEAM:
    case PT::IDX_BENDING_BEAM_DROP:
    case PT::IDX_UPPER_BEAM_CORRECTION:
        return lengthText(stored(element, column).toDouble());
    case PT::IDX_BENDING_ANGLE:
        return QString::number(element.bendingAngle().toDouble(), 'f', 1);
    case PT::IDX_BENDING_ANGLE_CORRECTED: {
        const double angle = element.bendingAngle().toDouble();
        const double corrected = isNull(angle) ? 0.0 : angle + _materialCorrection + _profileCorrection;
        return QString::number(corrected, 'f', 1);
    }
    case PT::IDX_HEM_GAP:
        if (merged && nextIsHemLine(row))
            return lengthText(_rows.at(row + 1).element.hemGap().toDouble());
        return lengthText(element.hemGap().toDouble());
    case PT::IDX_MOVE_BACK:
        if (!display)
            return lengthText(element.moveBack().toDouble());
        if (!isNull(element.hemGap().toDouble()) || (merged && nextIsHemLine(row)))
            return QStringLiteral("+");
        return QString();
    default:
        return stored(element, column);
    }
}

double ProcessModel::shownNumber(int row, PROCESS_IDX column) const
{
    return data(index(row, column), Qt::DisplayRole).toString().toDouble();
}

double ProcessModel::stampingAngleLimit() const
{
    return c_stampingAngleLimit - _materialCorrection - _profileCorrection;
}

void ProcessModel::setCell(int row, PROCESS_IDX column, const QVariant &value)
{
    setData(index(row, column), value, Qt::EditRole);
}

bool ProcessModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int column = index.column();
    if (!index.isValid() || role != Qt::EditRole || index.row() >= _rows.size() || column >= PT::c_columnCount
        || column == PT::IDX_ROW_EDITOR || column == PT::IDX_BENDING_ANGLE_CORRECTED) {
        return false;
    }
    {
        const ChangeGuard guard(_changing);
        const int row = index.row();
        const QVariant newValue = converted(column, value);
        const QVariant oldValue = stored(_rows.at(row).element, column);
        bool changed = !sameValue(column, oldValue, newValue);
        if (changed)
            store(_rows[row].element, column, newValue);

        switch (column) {
        case PT::IDX_STAMPING:
            if (newValue.toInt() > 0) {
                const double limit = stampingAngleLimit();
                if (_rows.at(row).element.bendingAngle().toDouble() > limit)
                    setCell(row, PT::IDX_BENDING_ANGLE, limit);
                if (_rows.at(row).element.stampRepetitions().toInt() == 0)
                    setCell(row, PT::IDX_REPETITIONS, limitMin(PT::IDX_REPETITIONS));
            } else {
                if (_rows.at(row).element.stampRepetitions().toInt() > 0)
                    setCell(row, PT::IDX_REPETITIONS, 0);
                if (_rows.at(row).element.backgauge().toDouble() < limitMin(PT::IDX_BACKGAUGE))
                    setCell(row, PT::IDX_BACKGAUGE, limitMin(PT::IDX_BACKGAUGE));
            }
            break;
        case PT::IDX_BENDING_ANGLE: {
            ProcessElement &element = _rows[row].element;
            const double limit = stampingAngleLimit();
            if (element.stamping().toInt() != 0 && element.bendingAngle().toDouble() > limit) {
                element.setBendingAngle(limit);
                changed = true;
            }
            break;
        }
        case PT::IDX_HEM_GAP:
            if (!changed && isNull(oldValue.toDouble()))
                setCell(row, PT::IDX_MOVE_BACK, _defaultMoveBack);
            break;
        default:
            break;
        }

        if (changed)
            emit dataChanged(index, index);
    }
    emit setDataCalled(index);
    return true;
}

bool ProcessModel::isRowEditable(int row, PROCESS_IDX column) const
{
    switch (column) {
    case PT::IDX_REPETITIONS:
        return data(index(row, PT::IDX_STAMPING)).toBool();
    case PT::IDX_BENDING_ANGLE:
        return hemInOneLine() || isNull(shownNumber(row, PT::IDX_HEM_GAP));
    case PT::IDX_HEM_GAP:
        return data(index(row, PT::IDX_STAMPING)).toInt() == 0
               && (hemInOneLine() || isNull(shownNumber(row, PT::IDX_BENDING_ANGLE)));
    case PT::IDX_MOVE_BACK:
        return !isNull(shownNumber(row, PT::IDX_HEM_GAP));
    default:
        return true;
    }
}

Qt::ItemFlags ProcessModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() < _rows.size() && index.column() < PT::c_columnCount) {
        const PROCESS_IDX column = PT::asEnum(index.column());
        result.setFlag(Qt::ItemIsEditable, _editable.value(column, false) && isRowEditable(index.row(), column));
        result.setFlag(Qt::ItemIsSelectable, _invalidRowIdx < 0 || index.row() <= _invalidRowIdx);
    }
    if (_dragDrop) {
        if (index.isValid())
            result |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
        else
            result |= Qt::ItemIsDropEnabled;
    }
    return result;
}

int ProcessModel::sizeOfData() const
{
    return _rows.size();
}

bool ProcessModel::inRangeBg(int row) const
{
    if (controlType() == c_controlTypeAngleOnly)
        return true;
    const ProcessElement element = getRow(row);
    const double backgauge = roundedToOneDecimal(element.backgauge().toDouble());
    const double minimum = element.stamping().toInt() > 0 ? 0.0 : limitMin(PT::IDX_BACKGAUGE);
    return inRange(backgauge, minimum, limitMax(PT::IDX_BACKGAUGE));
}

bool ProcessModel::inRangeBb(int row) const
{
    const ProcessElement element = getRow(row);
    const double maximum = element.stamping().toBool() ? c_stampingAngleLimit : limitMax(PT::IDX_BENDING_ANGLE);
    return inRange(element.bendingAngle().toDouble(), limitMin(PT::IDX_BENDING_ANGLE),
                   maximum - _materialCorrection - _profileCorrection);
}

bool ProcessModel::inRangeCb(int row) const
{
    return inRange(roundedToOneDecimal(getRow(row).upperBeam().toDouble()), limitMin(PT::IDX_UPPER_BEAM),
                   limitMax(PT::IDX_UPPER_BEAM));
}

bool ProcessModel::inRangeHg(int row) const
{
    return inRange(roundedToOneDecimal(getRow(row).hemGap().toDouble()), limitMin(PT::IDX_HEM_GAP),
                   limitMax(PT::IDX_HEM_GAP));
}

QList<ProcessElement> ProcessModel::getAllValids(int &count, bool &backgaugeOk, bool &bendingAngleOk,
                                                 bool &upperBeamOk, bool &hemGapOk) const
{
    backgaugeOk = bendingAngleOk = upperBeamOk = hemGapOk = true;
    QList<ProcessElement> valids;
    count = 0;
    while (count < _rows.size() && isValid(count)) {
        backgaugeOk = backgaugeOk && inRangeBg(count);
        bendingAngleOk = bendingAngleOk && inRangeBb(count);
        upperBeamOk = upperBeamOk && inRangeCb(count);
        hemGapOk = hemGapOk && inRangeHg(count);
        valids.append(_rows.at(count).element);
        ++count;
    }
    return valids;
}

void ProcessModel::statusOfData(int &count, bool &noValidRow, bool &backgaugeOk, bool &bendingAngleOk,
                                bool &upperBeamOk, bool &hemGapOk) const
{
    getAllValids(count, backgaugeOk, bendingAngleOk, upperBeamOk, hemGapOk);
    noValidRow = count == 0;
}

QVariant ProcessModel::dataMin(const PROCESS_IDX &column) const
{
    return isLengthColumn(column) ? lengthText(limitMin(column)) : QVariant(limitMin(column));
}

QVariant ProcessModel::dataMax(const PROCESS_IDX &column) const
{
    if (column == PT::IDX_BENDING_ANGLE)
        return limitMax(column) - _materialCorrection - _profileCorrection;
    return isLengthColumn(column) ? lengthText(limitMax(column)) : QVariant(limitMax(column));
}

void ProcessModel::init(const ProcessElement &defaultLine)
{
    init({}, defaultLine);
}

void ProcessModel::init(const QList<ProcessElement> &rows, const ProcessElement &defaultLine)
{
    beginResetModel();
    _defaultLine = defaultLine;
    _rows.clear();
    for (int i = 0; i < _rowCount; ++i) {
        _defaultLine.setId(i + 1);
        Row row{i < rows.size() ? rows.at(i) : _defaultLine, i < rows.size() ? rows.at(i).id().toInt() : 0};
        row.element.setId(i + 1);
        _rows.append(row);
    }
    endResetModel();
}

void ProcessModel::update(const QList<ProcessElement> &steps)
{
    for (int row = 0; row < _rows.size(); ++row) {
        const bool hasStep = row < steps.size();
        _rows[row].stepNr = hasStep ? steps.at(row).id().toInt() : 0;
        updateProcessElement(row, hasStep ? steps.at(row) : _defaultLine);
    }
}

void ProcessModel::updateProcessElement(int row, const ProcessElement &element)
{
    setCell(row, PT::IDX_ID, row + 1);
    setCell(row, PT::IDX_INSTRUCTION, element.instruction());
    setCell(row, PT::IDX_POWER_MODE, element.powerMode());
    setCell(row, PT::IDX_SWAP_STATUS, element.swapStatus());
    setCell(row, PT::IDX_STAMPING, element.stamping());
    setCell(row, PT::IDX_TEACH_IN, element.teachIn());
    setCell(row, PT::IDX_REPETITIONS, element.stampRepetitions());
    setCell(row, PT::IDX_BACKGAUGE, element.backgauge());
    setCell(row, PT::IDX_BENDING_ANGLE, element.bendingAngle());
    setCell(row, PT::IDX_UPPER_BEAM, element.upperBeam());
    setCell(row, PT::IDX_HEM_GAP, element.hemGap());
    setCell(row, PT::IDX_MOVE_BACK, element.moveBack());
    setCell(row, PT::IDX_BACKGAUGE_UNDER_TABLE, element.backgaugeUnderTable());
    setCell(row, PT::IDX_BENDING_BEAM_DROP, element.bendingBeamDrop());
    setCell(row, PT::IDX_UPPER_BEAM_CORRECTION, element.upperBeamCorrection());
}

void ProcessModel::clear()
{
    beginResetModel();
    _rows.clear();
    endResetModel();
}

ProcessElement ProcessModel::getRow(int row) const
{
    return row >= 0 && row < _rows.size() ? _rows.at(row).element : ProcessElement();
}

QList<ProcessElement> ProcessModel::getAll() const
{
    QList<ProcessElement> all;
    for (const Row &row : _rows)
        all.append(row.element);
    return all;
}

int ProcessModel::stepNumber(int row) const
{
    return row >= 0 && row < _rows.size() ? _rows.at(row).stepNr : 0;
}

bool ProcessModel::isValid(int row) const
{
    return row >= 0 && row < _rows.size() && _rows.at(row).element.isValid(controlType());
}

void ProcessModel::setEditableFlag(PROCESS_IDX column, bool editable)
{
    _editable.insert(column, editable);
}

void ProcessModel::setLimitValues(PROCESS_IDX column, double minimum, double maximum)
{
    _minimum.insert(column, minimum);
    _maximum.insert(column, maximum);
}

void ProcessModel::setLimitValueMin(PROCESS_IDX column, double minimum)
{
    _minimum.insert(column, minimum);
}

void ProcessModel::setDefaultMoveBackValue(double moveBack)
{
    _defaultMoveBack = moveBack;
}

void ProcessModel::setCorrections(double material, double profile)
{
    _materialCorrection = material;
    _profileCorrection = profile;
}

void ProcessModel::setPowerMode(bool on)
{
    // A row that holds no step keeps its default line: written, it would
    // become a step of its own.
    for (int row = 0; row < _rows.size(); ++row) {
        if (_rows.at(row).stepNr > 0)
            setCell(row, PT::IDX_POWER_MODE, on ? 1 : 0);
    }
}

void ProcessModel::setInvalidRowIdx(int row)
{
    _invalidRowIdx = row;
}

void ProcessModel::setDragDropFlag(bool enabled)
{
    _dragDrop = enabled;
}

bool ProcessModel::hemPair(int row) const
{
    return hemInOneLine() && row >= 0 && row + 1 < _rows.size() && !isNull(shownNumber(row, PT::IDX_BENDING_ANGLE))
           && !isNull(shownNumber(row + 1, PT::IDX_HEM_GAP));
}

void ProcessModel::insertRowAt(int row, const ProcessElement &element)
{
    beginInsertRows({}, row, row);
    _rows.insert(row, Row{element, 0});
    endInsertRows();
}

void ProcessModel::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    _rows.removeAt(row);
    endRemoveRows();
}

void ProcessModel::renumber()
{
    for (int row = 0; row < _rows.size(); ++row)
        setCell(row, PT::IDX_ID, row + 1);
}

int ProcessModel::lastNonDefaultProcessRow() const
{
    for (int row = _rows.size() - 1; row >= 0; --row) {
        if (!_rows.at(row).element.isDefault())
            return row;
    }
    return -1;
}

void ProcessModel::copyCurrentRow(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    _copiedRow = _rows.at(row).element;
    _copiedHemLine = hemPair(row) ? _rows.at(row + 1).element : _defaultLine;
    _copiedRowAvailable = true;
}

void ProcessModel::pushIn(int row, const ProcessElement &element)
{
    const ChangeGuard guard(_changing);
    insertRowAt(row, element);
    removeRowAt(_rows.size() - 1);
    renumber();
}

void ProcessModel::insertCopiedRow(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    if (_copiedRow.isDefault()) {
        insertNewRow(row);
        return;
    }
    pushIn(row, _copiedRow);
    emit rowInserted(row);
    // A hem line behind the last row would drop out at once.
    if (hemInOneLine() && !_copiedHemLine.isDefault() && row + 1 < _rows.size()) {
        pushIn(row + 1, _copiedHemLine);
        emit rowInserted(row + 1);
    }
}

void ProcessModel::insertNewRow(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    {
        const ChangeGuard guard(_changing);
        // Inside the program a new row starts where the row above stands;
        // from the program's end on it stays an empty row. Asked before the
        // last row drops out: in a full table a row inserted at the last one
        // is still inside the program.
        const bool insideProgram = lastNonDefaultProcessRow() >= row;
        pushIn(row, _defaultLine);
        // The back gauge comes with the new row, unsignalled: a change of the
        // cell would read as an edit of the step that stood in the row before.
        if (insideProgram)
            _rows[row].element.setBackgauge(row > 0 ? _rows.at(row - 1).element.backgauge() : QVariant(0.0));
    }
    emit rowInserted(row);
}

void ProcessModel::removeCurrentRow(int row)
{
    if (row < 0 || row >= _rows.size())
        return;
    const bool withHemLine = hemPair(row);
    for (int pass = 0; pass < (withHemLine ? 2 : 1); ++pass) {
        {
            const ChangeGuard guard(_changing);
            insertRowAt(_rows.size(), _defaultLine);
            removeRowAt(row);
            renumber();
        }
        emit rowRemoved(row);
    }
}

void ProcessModel::setTeachIn(int row, double angle)
{
    if (row < 0 || row >= _rows.size())
        return;
    _rows[row].element.setBendingAngle(angle - _materialCorrection - _profileCorrection);
    _rows[row].element.setTeachIn(false);
}

void ProcessModel::updateParameters(double upperBeam, double moveBack)
{
    beginResetModel();
    for (int row = 0; row < _rows.size(); ++row) {
        if (!isValid(row)) {
            _rows[row].element.setUpperBeam(upperBeam);
            _rows[row].element.setMoveBack(moveBack);
        }
    }
    endResetModel();
}

void ProcessModel::controlTypeChanged()
{
    readSettings();
    _rowCount = rowCountForControlType();
    updateRowCount();
}

void ProcessModel::updateRowCount()
{
    beginResetModel();
    _rows.clear();
    for (int i = 0; i < _rowCount; ++i) {
        _defaultLine.setId(i + 1);
        _rows.append(Row{_defaultLine, 0});
    }
    endResetModel();
}

} // namespace process
