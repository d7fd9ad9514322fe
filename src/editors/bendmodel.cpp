/*
 * Holds the sequenced bends as table columns and works out what each cell shows, whether it can be
 * edited and whether it is in range. Bends sit in a map under the keys 0 to n - 1; the bend with
 * key k is column k + 1, between a blank column on either side. Lengths are stored in mm and
 * become display text on reading, while setData() expects mm again. Sheet thickness, springback
 * and limits belong to the model and are copied into each element, so a change to one of them has
 * to run through updateAllBends().
 */
#include "editors/bendmodel.h"

#include "core/calculator.h"
#include "core/unittransformer.h"

#include <algorithm>

namespace bend {

namespace {

// Drops are compared after rounding to this many decimals, so that tiny calculation differences do
// not count as an operator's entry.
constexpr int c_dropDecimals = 5;

bool isLengthRow(int row)
{
    switch (row) {
    case BendModel::BG_DEPTH_LEFT:
    case BendModel::BG_BASE_LEFT:
    case BendModel::BG_DEPTH_RIGHT:
    case BendModel::BG_BASE_RIGHT:
    case BendModel::BG_CORRECTION:
    case BendModel::BG_MOVEBACK:
    case BendModel::BB_DROP:
    case BendModel::BB_DROP_CALCULATED:
    case BendModel::CB_LIFTUP:
    case BendModel::CLAMPING_VALUE:
    case BendModel::CLAMPING_BASE:
    case BendModel::CLAMPING_CORRECTION:
    case BendModel::CLAMPING_HEM:
        return true;
    default:
        return false;
    }
}

bool isAngleRow(int row)
{
    return row == BendModel::BB_ANGLE || row == BendModel::BB_BASE || row == BendModel::BB_CORRECTION
           || row == BendModel::BB_SPRINGBACK;
}

bool isIntegerRow(int row)
{
    return row == BendModel::BEND_ID || row == BendModel::REPETITIONS;
}

QString lengthText(double mm)
{
    return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1);
}

// Rows whose limits the editors take as display texts, like the cells.
bool isLengthLimitRow(int row)
{
    switch (row) {
    case BendModel::BG_DEPTH_LEFT:
    case BendModel::BG_DEPTH_RIGHT:
    case BendModel::BG_CORRECTION:
    case BendModel::BG_MOVEBACK:
    case BendModel::BB_DROP:
    case BendModel::CB_LIFTUP:
    case BendModel::CLAMPING_VALUE:
    case BendModel::CLAMPING_CORRECTION:
    case BendModel::CLAMPING_HEM:
        return true;
    default:
        return false;
    }
}

} // namespace

// The limits start at 0 to 0 and are meant to be replaced through setLimitValues().
BendModel::BendModel(bool tapered, QObject *parent)
    : TableModel(parent)
    , _tapered(tapered)
{
    for (BEND_IDX row : {BG_DEPTH_LEFT, BG_DEPTH_RIGHT, BG_CORRECTION, BB_ANGLE, BB_CORRECTION, BB_DROP, CB_LIFTUP,
                         CLAMPING_VALUE, CLAMPING_CORRECTION, CLAMPING_HEM}) {
        _minimum.insert(row, 0.0);
        _maximum.insert(row, 0.0);
    }
    updateVisibleRows();
}

BendModel::~BendModel() = default;

int BendModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : c_rowCount;
}

// Three bends give five columns, with the blank ones at 0 and 4. Without bends a fixed number of
// blank columns remains.
int BendModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return _bends.isEmpty() ? c_emptyColumnCount : _bends.size() + 2;
}

bool BendModel::isBendColumn(int column) const
{
    return _bends.contains(column - 1);
}

// A blank column gives a default element rather than an error, so callers that need a real bend
// ask isBendColumn() first.
BendElement BendModel::bendAt(int column) const
{
    return _bends.value(column - 1);
}

// Unrounded values in mm and degrees. An invalid result marks a row without content, and
// cellText() passes that on as an empty cell.
QVariant BendModel::rawValue(const BendElement &bend, int row) const
{
    switch (row) {
    case BEND_ID:
        return bend.getBendId();
    case BG_DEPTH_LEFT:
        return bend.getBackgaugeDepthLeft();
    case BG_BASE_LEFT:
        return bend.getBendBgBaseLeft();
    case BG_DEPTH_RIGHT:
        return bend.getBackgaugeDepthRight();
    case BG_BASE_RIGHT:
        return bend.getBendBgBaseRight();
    case BG_CORRECTION:
        return bend.getBendBgCorrection();
    case BG_MOVEBACK:
        return bend.getBendBgMoveback();
    case BB_ANGLE:
        return bend.getBendingBeamAngle();
    case BB_BASE:
        return bend.getBendBbBase();
    case BB_CORRECTION:
        return bend.getBendBbCorrection();
    case BB_SPRINGBACK:
        return bend.getBendBbSpringback();
    case BB_DROP:
        return bend.getBendBbDropDisplay();
    case BB_DROP_CALCULATED:
        return bend.getBendBbDrop();
    case CB_LIFTUP:
        return bend.getBendCbLiftup();
    case CLAMPING_VALUE:
        return bend.getClampingValue();
    case CLAMPING_BASE:
        return bend.getBendClampingBase();
    case CLAMPING_CORRECTION:
        return bend.getBendUpperBeamCorrection();
    case CLAMPING_HEM:
        return bend.getBendClampingHem();
    case REPETITIONS:
        return bend.getBendRepetitions();
    default:
        return {};
    }
}

QVariant BendModel::cellText(const BendElement &bend, int row) const
{
    const QVariant raw = rawValue(bend, row);
    if (!raw.isValid())
        return {};
    if (isIntegerRow(row))
        return QString::number(raw.toInt());
    if (isAngleRow(row))
        return QString::number(raw.toDouble(), 'f', 1);
    if (isLengthRow(row))
        return lengthText(raw.toDouble());
    return {};
}

bool BendModel::differs(const BendElement &bend, int row) const
{
    switch (row) {
    case BG_CORRECTION:
        return bend.bgCorrectionDiffers();
    case BG_MOVEBACK:
        return bend.bgMovebackDiffers();
    case BB_CORRECTION:
        return bend.bbCorrectionDiffers();
    case BB_DROP:
        return bend.bbDropDiffers();
    case CB_LIFTUP:
        return bend.cbLiftupDiffers();
    case CLAMPING_CORRECTION:
        return bend.upperBeamCorrectionDiffers();
    case CLAMPING_HEM:
        return bend.clampingHemDiffers();
    default:
        return false;
    }
}

QVariant BendModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= c_rowCount || index.column() >= columnCount())
        return {};
    // Answered before the column check, so that blank columns have an alignment too.
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (!isBendColumn(index.column()))
        return {};

    const BendElement bend = _bends.value(index.column() - 1);
    const int row = index.row();
    switch (role) {
    // Both roles give the same text, so an editor opens with what the cell shows and the delegate
    // can tell an unchanged entry by comparing with it. Callers that need the exact number use
    // RawValueRole.
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(bend, row);
    case RawValueRole:
        return rawValue(bend, row);
    case DiffersRole:
        return differs(bend, row);
    case SameValueOverwriteRole:
        return bend.allowSameValueOverwrite();
    case PieceIndexRole:
        return bend.pieceIndex();
    case OperatorDropRole:
        return row == BB_DROP
               && !qFuzzyIsNull(utils::Calculator::roundDoubleToDecimals(bend.getBendBbDropUser(), c_dropDecimals));
    default:
        return {};
    }
}

// The stored mm do not change with the display unit; only the texts have to be read again. The
// range covers the bend columns 1 to n, as the blank ones have no text.
void BendModel::setUnitResources()
{
    if (_bends.isEmpty())
        return;
    emit dataChanged(index(0, 1), index(c_rowCount - 1, _bends.size()), {Qt::DisplayRole, Qt::EditRole});
}

void BendModel::reportChanged(int column, std::initializer_list<int> rows)
{
    for (int row : rows) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell);
    }
}

// Writes one operator value, already in mm or degrees, without checking limits or the editable
// flag; that is left to the editor, flags() and the range checks. An accepted value also clears
// the row's differs mark, and the rows computed from it are reported along with it, or they would
// keep showing the old sum.
bool BendModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= c_rowCount || !isBendColumn(index.column()))
        return false;

    const int column = index.column();
    // The map's operator[] would create a missing element, which the isBendColumn() check above
    // rules out.
    BendElement &bend = _bends[column - 1];
    const double number = value.toDouble();
    switch (index.row()) {
    case BG_CORRECTION:
        bend.setBendBgCorrection(number);
        bend.setBgCorrectionDiffers(false);
        reportChanged(column, {BG_CORRECTION, BG_DEPTH_LEFT, BG_DEPTH_RIGHT});
        return true;
    case BG_MOVEBACK:
        bend.setBendBgMoveback(number);
        bend.setBgMovebackDiffers(false);
        reportChanged(column, {BG_MOVEBACK, BG_DEPTH_LEFT, BG_DEPTH_RIGHT});
        return true;
    case BB_CORRECTION:
        bend.setBendBbCorrection(number);
        bend.setBbCorrectionDiffers(false);
        reportChanged(column, {BB_CORRECTION, BB_ANGLE});
        return true;
    case BB_DROP: {
        // Entering the calculated drop means no drop of the operator's own.
        const double entered = utils::Calculator::roundDoubleToDecimals(number, c_dropDecimals);
        // With a calculated drop of 1.234567, an entry of 1.23457 rounds to the same five
        // decimals, so 0 is stored and the display falls back to the calculated drop. Any other
        // entry is stored unrounded.
        const double calculated = utils::Calculator::roundDoubleToDecimals(bend.getBendBbDrop(), c_dropDecimals);
        bend.setBendBbDropUser(qFuzzyCompare(entered, calculated) ? 0.0 : number);
        bend.setBbDropDiffers(false);
        reportChanged(column, {BB_DROP});
        return true;
    }
    case CB_LIFTUP:
        bend.setBendCbLiftup(number);
        bend.setCbLiftupDiffers(false);
        reportChanged(column, {CB_LIFTUP});
        return true;
    case CLAMPING_CORRECTION:
        bend.setBendUpperBeamCorrection(number);
        bend.setUpperBeamCorrectionDiffers(false);
        reportChanged(column, {CLAMPING_CORRECTION, CLAMPING_VALUE});
        return true;
    case CLAMPING_HEM:
        bend.setBendClampingHem(number);
        bend.setClampingHemDiffers(false);
        reportChanged(column, {CLAMPING_HEM, CLAMPING_VALUE});
        return true;
    default:
        return false;
    }
}

// Rows without a name, such as the reserved ones and the calculated drop, give an empty string,
// which headerData() turns into an invalid value. A profile that is not tapered has no left and
// right, so the side is left out of the names.
QString BendModel::header(int row) const
{
    switch (row) {
    case BEND_ID:
        return tr("No.");
    case BG_DEPTH_LEFT:
        return _tapered ? tr("Backgauge (left)") : tr("Backgauge");
    case BG_BASE_LEFT:
        return _tapered ? tr("Basic value (left)") : tr("Basic value");
    case BG_DEPTH_RIGHT:
        return _tapered ? tr("Backgauge (right)") : tr("Backgauge");
    case BG_BASE_RIGHT:
        return _tapered ? tr("Basic value (right)") : tr("Basic value");
    case BG_CORRECTION:
    case BB_CORRECTION:
    case CLAMPING_CORRECTION:
        return tr("Correction");
    case BG_MOVEBACK:
        return tr("Move back");
    case BB_ANGLE:
        return tr("Bending beam");
    case BB_BASE:
    case CLAMPING_BASE:
        return tr("Basic value");
    case BB_SPRINGBACK:
        return tr("Springback");
    case BB_DROP:
        return tr("Drop");
    case CB_LIFTUP:
        return tr("Clamping beam lift-up");
    case CLAMPING_VALUE:
        return tr("Clamping");
    case CLAMPING_HEM:
        return tr("Hem gap");
    case REPETITIONS:
        return tr("Repetitions");
    default:
        return {};
    }
}

QVariant BendModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole || section < 0 || section >= c_rowCount)
        return {};
    const QString text = header(section);
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool BendModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    // Only bend columns go; the blank ones stay around whatever is left.
    const int last = column + count - 1;
    if (parent.isValid() || column < 1 || count < 1 || last > _bends.size())
        return false;

    // Removing the last bends changes the column count from n + 2 to the fixed empty count, which
    // is not a plain removal of n columns, so the model is reset instead.
    if (count == _bends.size()) {
        clear();
        return true;
    }
    beginRemoveColumns(QModelIndex(), column, last);
    QMap<int, BendElement> remaining;
    // The remaining bends get new keys without gaps, because columnCount(), isBendColumn() and
    // update() rely on the keys running from 0 to n - 1. With four bends, removing columns 2 and 3
    // drops keys 1 and 2, and key 3 becomes key 1.
    for (auto it = _bends.cbegin(); it != _bends.cend(); ++it) {
        if (it.key() < column - 1 || it.key() > last - 1)
            remaining.insert(remaining.size(), it.value());
    }
    _bends = remaining;
    endRemoveColumns();
    return true;
}

// Decides by the kind of step. The angle correction needs a base angle to correct, which for a
// stamped step is the stamping angle. Move back and hem gap belong to a closing hem, the clamping
// correction to the other steps, so a step never offers both hem gap and clamping correction.
bool BendModel::isCellEditable(const BendElement &bend, int row) const
{
    switch (row) {
    case BG_CORRECTION:
    case BB_DROP:
    case CB_LIFTUP:
        return true;
    case BB_CORRECTION:
        return !qFuzzyIsNull(bend.getBendBbBase());
    case BG_MOVEBACK:
    case CLAMPING_HEM:
        return bend.isClosingHem();
    case CLAMPING_CORRECTION:
        return !bend.isClosingHem();
    default:
        return false;
    }
}

Qt::ItemFlags BendModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = TableModel::flags(index);
    if (!index.isValid())
        return result;
    // Blank columns can be neither selected nor edited, whatever the base class allows.
    if (!isBendColumn(index.column()))
        return result & ~(Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    result |= Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (_editable && isCellEditable(_bends.value(index.column() - 1), index.row()))
        result |= Qt::ItemIsEditable;
    else
        result &= ~Qt::ItemIsEditable;
    return result;
}

int BendModel::sizeOfData() const
{
    return _bends.size();
}

// With no valid bend the four range results are true, so a caller has to look at noValidBend as
// well before it takes them as a good state.
void BendModel::statusOfData(int &count, bool &noValidBend, bool &backgaugeOk, bool &bendingAngleOk,
                             bool &clampingLiftOk, bool &hemGapOk) const
{
    count = getAllValidBends(backgaugeOk, bendingAngleOk, clampingLiftOk, hemGapOk).size();
    noValidBend = count == 0;
}

// Collects the bends in column order up to the first one that is not valid; what follows is
// neither returned nor checked. For valid, valid, invalid, valid the result holds two bends. Each
// flag turns false as soon as one collected bend is out of range and stays false.
QVector<BendElement> BendModel::getAllValidBends(bool &backgaugeOk, bool &bendingAngleOk, bool &clampingLiftOk,
                                                 bool &hemGapOk) const
{
    backgaugeOk = true;
    bendingAngleOk = true;
    clampingLiftOk = true;
    hemGapOk = true;
    QVector<BendElement> valid;
    for (const BendElement &bend : _bends) {
        if (!bend.isValid())
            break;
        valid.append(bend);
        backgaugeOk = backgaugeOk && bend.isBackgaugeInRange();
        bendingAngleOk = bendingAngleOk && bend.isBendingAngleInRange();
        clampingLiftOk = clampingLiftOk && bend.isClampingLiftInRange();
        hemGapOk = hemGapOk && bend.isHemGapInRange();
    }
    return valid;
}

void BendModel::clear()
{
    beginResetModel();
    _bends.clear();
    endResetModel();
}

// The bend's id chooses its column: an id from 1 to n replaces that bend, n + 1 appends one, and
// anything else is ignored, since it would leave a gap in the keys. Bends therefore have to arrive
// in ascending order when a table is filled.
void BendModel::update(const BendElement &bend)
{
    const int n = _bends.size();
    const int id = bend.getBendId();
    if (id == n + 1) {
        if (n == 0) {
            // The first bend fills the middle one of the three blank
            // columns: the column count stays.
            updateSingleBend(0, bend);
            emit dataChanged(index(0, 1), index(c_rowCount - 1, 1));
            return;
        }
        // The new column goes in front of the trailing blank one: with two bends, id 3 becomes
        // column 3 and the blank column moves to 4. The begin call has to come before the map
        // changes, as views rely on the old layout until then.
        beginInsertColumns(QModelIndex(), id, id);
        updateSingleBend(id - 1, bend);
        endInsertColumns();
    } else if (id >= 1 && id <= n) {
        updateSingleBend(id - 1, bend);
        emit dataChanged(index(0, id), index(c_rowCount - 1, id));
    }
}

// Takes the element by value, since updateAllBends() passes one that lives in the map. The model's
// raw thickness and springback go in on each call, so the doubling for a closing hem does not add
// up over repeated updates: 0.8 mm gives 1.6 every time.
void BendModel::updateSingleBend(int key, BendElement bend)
{
    bend.setLimitsBendingAngle(limitMin(BB_ANGLE), limitMax(BB_ANGLE));
    bend.setLimitsBackgaugeDepth(limitMin(BG_DEPTH_LEFT), limitMax(BG_DEPTH_LEFT));
    bend.setLimitsClampingLift(limitMin(CB_LIFTUP), limitMax(CB_LIFTUP));
    bend.setLimitsHemGap(limitMin(CLAMPING_HEM), limitMax(CLAMPING_HEM));
    bend.setBendClampingBase(_sheetThickness);
    bend.setBendBbSpringback(_springback);
    _bends.insert(key, bend);
}

void BendModel::updateAllBends()
{
    // Inserting under an existing key replaces the value and leaves the map's structure alone, so
    // the iterator stays valid.
    for (auto it = _bends.begin(); it != _bends.end(); ++it)
        updateSingleBend(it.key(), it.value());
}

void BendModel::setMaterialConstants(double thickness, double springback)
{
    beginResetModel();
    _sheetThickness = thickness;
    _springback = springback;
    // The hem gap may cancel the doubled sheet but not go below it: 1.5 mm sheet gives a closing
    // hem a base of 3.0 and a lowest gap of -3.0. This has to be set before updateAllBends(),
    // which copies the limit into the bends.
    _minimum.insert(CLAMPING_HEM, -2.0 * thickness);
    updateAllBends();
    endResetModel();
}

void BendModel::setMaterialThickness(double thickness)
{
    setMaterialConstants(thickness, _springback);
}

void BendModel::setMaterialSpringback(double springback)
{
    setMaterialConstants(_sheetThickness, springback);
}

// The two limits may come in either order; 5 and -5 give a range from -5 to 5. For the hem gap the
// smaller one is ignored, because its minimum follows from the sheet thickness.
void BendModel::setLimitValues(BEND_IDX row, double a, double b)
{
    beginResetModel();
    _maximum.insert(row, std::max(a, b));
    _minimum.insert(row, row == CLAMPING_HEM ? -2.0 * _sheetThickness : std::min(a, b));
    updateAllBends();
    endResetModel();
}

QVariant BendModel::limitAsEditorValue(BEND_IDX row, double value) const
{
    // Lengths go out as display text, rounded and in the unit the operator types, so that the
    // editor's validator compares like with like. Angles stay plain numbers, and rows without
    // limits give 0.
    if (isLengthLimitRow(row))
        return lengthText(value);
    if (row == BB_ANGLE || row == BB_CORRECTION)
        return value;
    return 0;
}

QVariant BendModel::dataMin(BEND_IDX row) const
{
    return limitAsEditorValue(row, limitMin(row));
}

QVariant BendModel::dataMax(BEND_IDX row) const
{
    return limitAsEditorValue(row, limitMax(row));
}

void BendModel::setTapered(bool tapered)
{
    _tapered = tapered;
    updateVisibleRows();
}

void BendModel::setEditable(bool editable)
{
    if (_editable == editable)
        return;
    _editable = editable;
    // Editability affects the text colour of selected cells, so the whole table has to be painted
    // again.
    if (columnCount() > 0)
        emit dataChanged(index(0, 0), index(c_rowCount - 1, columnCount() - 1));
}

bool BendModel::isRowVisible(int row) const
{
    return _rowVisible.value(BEND_IDX(row), true);
}

// Only records the state and announces it; rowCount() and the row numbers stay the same. Views
// have to hide the row themselves on visibleRowsChanged().
void BendModel::setRowVisible(int row, bool visible)
{
    if (isRowVisible(row) == visible)
        return;
    _rowVisible.insert(BEND_IDX(row), visible);
    emit visibleRowsChanged();
}

// Puts all rows back to their defaults, including those changed through setRowVisible(). A row
// hidden that way, such as the drop, has to be hidden again after setTapered(). The right-hand
// back gauge rows show only for a tapered profile.
void BendModel::updateVisibleRows()
{
    beginResetModel();
    for (int row = 0; row < c_rowCount; ++row)
        _rowVisible.insert(BEND_IDX(row), true);
    _rowVisible.insert(BG_DEPTH_RIGHT, _tapered);
    _rowVisible.insert(BG_BASE_RIGHT, _tapered);
    for (BEND_IDX row :
         {RESERVED_7, RESERVED_8, RESERVED_13, BB_DROP_CALCULATED, RESERVED_21, RESERVED_22, RESERVED_24, RESERVED_25})
        _rowVisible.insert(row, false);
    endResetModel();
    emit visibleRowsChanged();
}

bool BendModel::isValid(int column) const
{
    return bendAt(column).isValid();
}

bool BendModel::isBackgaugeInRange(int column) const
{
    return bendAt(column).isBackgaugeInRange();
}

// For a blank column this is true: the default element has an angle of 0 and limits of 0 to 0. The
// lift-up and hem gap checks behave alike, so the delegate does not mark blank cells red.
bool BendModel::isBendingAngleInRange(int column) const
{
    return bendAt(column).isBendingAngleInRange();
}

bool BendModel::isClampingLiftInRange(int column) const
{
    return bendAt(column).isClampingLiftInRange();
}

bool BendModel::isHemGapInRange(int column) const
{
    return bendAt(column).isHemGapInRange();
}

} // namespace bend
