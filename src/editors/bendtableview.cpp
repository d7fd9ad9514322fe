/*
 * Shows the bends of one piece as a table three columns wide and keeps it in step with the
 * Pipeline in both directions. Changes that can touch the whole table rebuild the model from the
 * piece's steps, while a change to a single correction is written into its one cell. An edit by
 * the operator travels the other way, from the model's dataChanged signal to the matching Pipeline
 * update. That connection is cut while the view itself writes to the model, so a value coming from
 * the Pipeline is not sent back to it. The selected column is remembered as a step index, which
 * lets the selection survive a rebuild.
 */
#include "editors/bendtableview.h"

#include "animation/profilestate.h"
#include "core/calculator.h"
#include "editors/benddelegate.h"
#include "editors/bendheaderview.h"
#include "process/pipeline.h"
#include "widgets/style.h"

#include <QHeaderView>
#include <QScrollBar>

namespace bend {

namespace {

// Must agree with centerSelectedColumn(), whose offset of one column to the left suits a view of
// exactly three.
constexpr int c_visibleColumns = 3;

// The drop as the operator sees it: the operator's own, else the calculated.
double shownDrop(const BendingStep &step)
{
    // A correction of 0 means that the operator has set no drop. With a calculated drop of 12.5, a
    // correction of 0 shows 12.5 and a correction of 3 shows 3.
    return qFuzzyIsNull(step.bendingBeamDropCorrection()) ? step.bendingBeamDrop() : step.bendingBeamDropCorrection();
}

bool differ(double a, double b)
{
    return !utils::Calculator::fuzzyCompare(a, b);
}

// Marks in the record each correction of the step that its twin (the same
// step in another piece, or in the whole profile) does not share.
void markDifferences(BendElement &bend, const BendingStep &step, const BendingStep &twin)
{
    // Flags are set here but not cleared, so calls with several twins add up: one deviating twin
    // is enough to mark the value, whatever the order.
    if (differ(step.backgaugeCorrection(), twin.backgaugeCorrection()))
        bend.setBgCorrectionDiffers(true);
    if (differ(step.backgaugeRetreat(false), twin.backgaugeRetreat(false)))
        bend.setBgMovebackDiffers(true);
    if (differ(step.bendingBeamAngleCorrection(), twin.bendingBeamAngleCorrection()))
        bend.setBbCorrectionDiffers(true);
    // Compares what the operator sees, not the bare corrections. A step with a calculated drop of
    // 5 and no correction matches a twin corrected to 5.
    if (differ(shownDrop(step), shownDrop(twin)))
        bend.setBbDropDiffers(true);
    if (differ(step.upperBeamClearanceEnd(false), twin.upperBeamClearanceEnd(false)))
        bend.setCbLiftupDiffers(true);
    if (differ(step.upperBeamCorrection(), twin.upperBeamCorrection()))
        bend.setUpperBeamCorrectionDiffers(true);
    if (differ(step.hemGap(), twin.hemGap()))
        bend.setClampingHemDiffers(true);
}

BendElement elementOf(const BendingStep &step, int piece)
{
    // The arguments go by position and many are plain doubles, so the compiler would not notice
    // two of them swapped. Retreat and clearance are read with false here as in markDifferences(),
    // so a mark refers to the same quantity that the cell holds.
    return BendElement(piece, step.stepNr(), step.backgaugeDistanceEnd(), step.backgaugeCorrection(),
                       step.backgaugeRetreat(false), step.bendingAngleEnd(), step.bendingBeamAngleCorrection(),
                       step.bendingAngleStamp(), step.upperBeamClearanceEnd(false), step.upperBeamCorrection(),
                       step.hemGap(), int(step.hem()), int(step.stamping()), step.stampRepetitions(),
                       step.bendingBeamDrop(), step.bendingBeamDropCorrection());
}

} // namespace

// The model's initialiser reads the pipeline parameter, which the later std::move() empties.
// Members are initialised in the order of their declaration, so _model has to be declared before
// _pipeline.
BendTableView::BendTableView(std::shared_ptr<Pipeline> pipeline, const QSharedPointer<ProfileState> &profileState,
                             QWidget *parent)
    : QTableView(parent)
    , _model(new BendModel(pipeline && (pipeline->tapered() || pipeline->pluggable()), this))
    , _delegate(new BendDelegate(this))
    , _columnWidth(BendDelegate::c_columnWidth)
    , _pipeline(std::move(pipeline))
    , _profileState(profileState)
{
    setModel(_model);
    setItemDelegate(_delegate);
    // Replaces the vertical header, so it has to come before the resize mode is set on
    // verticalHeader() below.
    setVerticalHeader(new BendHeaderView(this));

    // Leaves room for exactly three columns beside the header, provided that resizeAllColumns()
    // holds the columns at _columnWidth.
    setFixedWidth(c_visibleColumns * _columnWidth + BendHeaderView::c_width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectColumns);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(Style::CSS_BENDTABLE);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setBrush(QPalette::Highlight, QBrush(Style::BLUE_2, Qt::SolidPattern));
    setPalette(colours);

    updateVisibleRows();

    connectEdits();
    connect(_model, &BendModel::visibleRowsChanged, this, &BendTableView::updateVisibleRows);
    if (_pipeline) {
        Pipeline *source = _pipeline.get();
        // These five signals can affect any column, so they rebuild the table. The correction
        // signals further down carry a step number and update a single cell.
        connect(source, &Pipeline::profileUpdated, this, &BendTableView::resetModel);
        connect(source, &Pipeline::planeChanged, this, &BendTableView::resetModel);
        connect(source, &Pipeline::directionChanged, this, &BendTableView::resetModel);
        connect(source, &Pipeline::materialChanged, this, &BendTableView::resetModel);
        connect(source, &Pipeline::sequenceChanged, this, &BendTableView::resetModel);
        connect(source, &Pipeline::bendRemoved, this, &BendTableView::removeBend);
        connect(source, &Pipeline::materialCorrectionChanged, this, &BendTableView::setMaterialSpringback);
        connect(source, &Pipeline::backgaugeCorrectionChanged, this, &BendTableView::updateBackgaugeCorrection);
        connect(source, &Pipeline::bendingBeamAngleCorrectionChanged, this, &BendTableView::updateBendingBeamCorrection);
        connect(source, &Pipeline::bendingBeamDropCorrectionChanged, this, &BendTableView::updateBendingBeamDrop);
        connect(source, &Pipeline::hemGapChanged, this, &BendTableView::updateHemGap);
        connect(source, &Pipeline::upperBeamChanged, this, &BendTableView::updateUpperBeam);
        connect(source, &Pipeline::upperBeamCorrectionChanged, this, &BendTableView::updateUpperCorrection);
    }
    if (_profileState)
        connect(_profileState.data(), &ProfileState::currentPieceChanged, this, &BendTableView::resetModel);
    // Fills the table with the state the Pipeline already has, for which no signal will arrive.
    resetModel();
}

BendTableView::~BendTableView() = default;

void BendTableView::connectEdits()
{
    // The handle allows this one connection to be cut while the view's own link to dataChanged
    // stays, so cells still repaint. Call this once after each disconnect; a second live
    // connection would send every edit twice.
    _editConnection = connect(_model, &QAbstractItemModel::dataChanged, this, &BendTableView::onDataChanged);
}

int BendTableView::pieceIndex() const
{
    // Without a profile state the first piece is shown. A negative index stands for the whole
    // profile, as resetModel() treats it.
    return _profileState ? _profileState->pieceIndex() : 0;
}

void BendTableView::updateJobRunning(bool jobRunning)
{
    // A running job locks the cells and also silences stepSelected; the selection can still move
    // and is still centred.
    _jobRunning = jobRunning;
    _model->setEditable(!jobRunning);
}

void BendTableView::setLimitValues(BendModel::BEND_IDX row, double a, double b)
{
    _model->setLimitValues(row, a, b);
    selectColumnForStepIndex(_currentStepIndex);
}

int BendTableView::bendIdToIndex(int stepNr) const
{
    for (int column = 0; column < _model->columnCount(); ++column) {
        const QVariant id = _model->index(BendModel::BEND_ID, column).data(BendModel::RawValueRole);
        // The validity test matters because toInt() turns an invalid id into 0, which would let a
        // blank column match step number 0. With bends 1 to 3 between the blank columns, step 2 is
        // found in column 2.
        if (id.isValid() && id.toInt() == stepNr)
            return column;
    }
    return -1;
}

void BendTableView::onDataChanged(const QModelIndex &topLeft, const QModelIndex &)
{
    if (!_pipeline || !topLeft.isValid())
        return;
    // Only the top left cell is evaluated, so the edited row has to be the first one of the
    // reported range. The raw value is taken because the cell text follows the display unit.
    const int stepNr = _model->index(BendModel::BEND_ID, topLeft.column()).data(BendModel::RawValueRole).toInt();
    const double value = topLeft.data(BendModel::RawValueRole).toDouble();
    const int piece = pieceIndex();
    switch (topLeft.row()) {
    case BendModel::BG_CORRECTION:
        _pipeline->updateBackgaugeCorrection(stepNr, value, piece);
        break;
    case BendModel::BG_MOVEBACK:
        _pipeline->updateRetreat(stepNr, value, piece);
        break;
    case BendModel::BB_CORRECTION:
        _pipeline->updateBendingBeamAngleCorrection(stepNr, value, piece);
        break;
    case BendModel::BB_DROP:
        _pipeline->updateBendingBeamDropCorrection(stepNr, value, piece);
        break;
    case BendModel::CB_LIFTUP:
        _pipeline->updateUpperBeam(stepNr, value, piece);
        break;
    case BendModel::CLAMPING_CORRECTION:
        _pipeline->updateUpperBeamCorrection(stepNr, value, piece);
        break;
    case BendModel::CLAMPING_HEM:
        _pipeline->updateHemGap(stepNr, value, true, piece);
        break;
    // Rows that are not corrections have no counterpart to update in the Pipeline.
    default:
        break;
    }
}

void BendTableView::setMaterialSpringback(double springback)
{
    _model->setMaterialSpringback(springback);
    selectColumnForStepIndex(_currentStepIndex);
}

void BendTableView::setMaterialThickness(double thickness)
{
    _model->setMaterialThickness(thickness);
    selectColumnForStepIndex(_currentStepIndex);
}

void BendTableView::updateVisibleRows()
{
    // Hidden rows stay in the model, so the row numbers keep matching BEND_IDX.
    for (BendModel::BEND_IDX row :
         {BendModel::RESERVED_7, BendModel::RESERVED_8, BendModel::RESERVED_13, BendModel::RESERVED_21,
          BendModel::RESERVED_22, BendModel::RESERVED_24, BendModel::RESERVED_25})
        _model->setRowVisible(row, false);
    // This slot also listens to visibleRowsChanged. The model must therefore not emit that signal
    // for an unchanged value, or the two would call each other without end.
    _model->setRowVisible(BendModel::BB_DROP, _pipeline && _pipeline->isBendingBeamDropSupported());
    for (int row = 0; row < BendModel::c_rowCount; ++row)
        setRowHidden(row, !_model->isRowVisible(row));
}

void BendTableView::selectColumnForStepIndex(int stepIndex)
{
    if (!_pipeline)
        return;
    const int piece = pieceIndex();
    // The requested index is clamped into the piece; any step of a piece
    // that has steps picks its column.
    if (piece >= _pipeline->fullPieces() || _pipeline->stepCount(piece) <= 0)
        return;
    // Several steps can share a step number, so an index is not a column. If indexes 0, 1 and 2
    // carry the numbers 1, 2 and 2, index 2 selects the column of bend 2, and selectionChanged()
    // then remembers index 1, the first step of that bend.
    const int column = bendIdToIndex(_pipeline->stepAtIndex(stepIndex, true, piece).stepNr());
    if (column < 0)
        return;
    // selectColumn() runs selectionChanged() before it returns, so the flag covers just this
    // selection and keeps it from being reported as the operator's choice.
    _reportSelection = false;
    selectColumn(column);
    _reportSelection = true;
}

void BendTableView::resetModel()
{
    _model->clear();
    if (!_pipeline)
        return;

    const int piece = pieceIndex();
    const QSharedPointer<Material> material = _pipeline->material();
    // A missing material counts as thickness 0.
    _model->setMaterialConstants(material ? material->thickness() : 0.0, _pipeline->materialCorrection());
    _model->setTapered(_pipeline->tapered() || _pipeline->pluggable());

    const bool pluggable = _pipeline->pluggable();
    const int fullPieces = _pipeline->fullPieces();
    // By reference: a step record is large, and a table may hold 120.
    const int count = _pipeline->stepCount(piece);
    // Steps that share a number end in one column, which holds the last of them: the numbers 1, 2,
    // 2 and 3 give three bends.
    for (int index = 0; index < count; ++index) {
        const BendingStep &step = _pipeline->stepAtIndex(index, false, piece);
        BendElement bend = elementOf(step, piece);
        // The whole profile is compared with every full piece, a single piece only with the whole
        // profile. If the profile has a correction of 0.5 and its three pieces have 0.5, 0.5 and
        // 0.7, the value is marked in the profile's table and in the third piece's, but not in
        // those of the first two.
        if (pluggable && step.stepNr() > 0) {
            bend.setAllowSameValueOverwrite(piece < 0);
            if (piece < 0) {
                for (int other = 0; other < fullPieces; ++other)
                    markDifferences(bend, step, _pipeline->step(step.stepNr(), step.stampIndex(), other));
            } else {
                markDifferences(bend, step, _pipeline->step(step.stepNr(), step.stampIndex(), -1));
            }
        }
        _model->update(bend);
    }
    selectColumnForStepIndex(_currentStepIndex);
}

void BendTableView::removeBend(int stepNr)
{
    if (stepNr < 1 || !_pipeline)
        return;
    const int column = bendIdToIndex(stepNr);
    if (column >= 0)
        (void)_model->removeColumns(column, 1);
    // Moves to the bend before the removed one: after bend 3 this is bend 2, and after bend 1 it
    // is number 1 again. The selection moves even if the removed bend had no column here.
    selectColumnForStepIndex(_pipeline->firstStepIndexForStepNumber(std::max(1, stepNr - 1), pieceIndex()));
}

void BendTableView::resizeAllColumns()
{
    // Columns created by a model reset start at the header's default width, so this has to be
    // repeated after the table is refilled.
    for (int column = 0; column < _model->columnCount(); ++column)
        setColumnWidth(column, _columnWidth);
}

void BendTableView::centerSelectedColumn()
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return;
    // With three columns in view, the column left of the selected one first
    // puts the selected one in the middle.
    const QModelIndex first = selected.first();
    // The lower bound of 0 covers a selected column 0; column -1 would give an invalid index, for
    // which scrollTo() does nothing.
    scrollTo(_model->index(first.row(), std::max(0, first.column() - 1)), QAbstractItemView::PositionAtCenter);
}

// Copies one value from the Pipeline into its cell. The value comes from the first step with this
// number in the shown piece, and the function pointer picks the field, so the lambdas passed in
// must not capture anything. The edit connection is down only around setData(), which would
// otherwise hand the value back to the Pipeline as an operator's edit.
void BendTableView::writeBack(int stepNr, BendModel::BEND_IDX row, double (*value)(const BendingStep &))
{
    if (!_pipeline)
        return;
    const int piece = pieceIndex();
    const BendingStep &step = _pipeline->stepAtIndex(_pipeline->firstStepIndexForStepNumber(stepNr, piece), false, piece);
    disconnect(_editConnection);
    (void)_model->setData(_model->index(row, bendIdToIndex(stepNr)), value(step), Qt::EditRole);
    connectEdits();
}

void BendTableView::updateBackgaugeCorrection(int stepNr)
{
    writeBack(stepNr, BendModel::BG_CORRECTION, [](const BendingStep &step) { return step.backgaugeCorrection(); });
}

void BendTableView::updateUpperBeam(int stepNr)
{
    writeBack(stepNr, BendModel::CB_LIFTUP, [](const BendingStep &step) { return step.upperBeamClearanceEnd(false); });
}

void BendTableView::updateUpperCorrection(int stepNr)
{
    writeBack(stepNr, BendModel::CLAMPING_CORRECTION, [](const BendingStep &step) { return step.upperBeamCorrection(); });
}

void BendTableView::updateBendingBeamCorrection(int stepNr)
{
    writeBack(stepNr, BendModel::BB_CORRECTION,
              [](const BendingStep &step) { return step.bendingBeamAngleCorrection(); });
}

void BendTableView::updateBendingBeamDrop(int stepNr)
{
    // Passes the operator's own drop even when it is 0. Using shownDrop() here would enter the
    // calculated drop as if the operator had set it.
    writeBack(stepNr, BendModel::BB_DROP, [](const BendingStep &step) { return step.bendingBeamDropCorrection(); });
}

void BendTableView::updateHemGap(int stepNr)
{
    writeBack(stepNr, BendModel::CLAMPING_HEM, [](const BendingStep &step) { return step.hemGap(); });
}

void BendTableView::setUnitResources()
{
    // An open editor still holds its text in the former unit, so it is closed before the cells
    // change. indexWidget() gives null when the current cell has none.
    if (QWidget *editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Nothing the operator entered: the Pipeline hears nothing.
    disconnect(_editConnection);
    _model->setUnitResources();
    connectEdits();
}

void BendTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The widths come first, since the scroll position that centres a column depends on them.
    resizeAllColumns();
    centerSelectedColumn();
}

void BendTableView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    // No connected signal tells that support for the beam drop has changed, so it is read again
    // whenever the table appears.
    updateVisibleRows();
}

void BendTableView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // An emptied selection, as during a rebuild, leaves _currentStepIndex alone, so resetModel()
    // can return to the same step.
    if (selected.isEmpty() || selected.indexes().isEmpty())
        return;
    const int piece = pieceIndex();
    const int column = selected.indexes().first().column();
    const int stepNr = _model->index(BendModel::BEND_ID, column).data(BendModel::RawValueRole).toInt();
    resizeAllColumns();
    centerSelectedColumn();
    viewport()->update();
    // Remembered even when the selection is not reported, because later rebuilds and limit changes
    // select from this index.
    _currentStepIndex = _pipeline ? _pipeline->firstStepIndexForStepNumber(stepNr, piece) : -1;
    if (_reportSelection && !_jobRunning)
        emit stepSelected(_currentStepIndex);
}

} // namespace bend
