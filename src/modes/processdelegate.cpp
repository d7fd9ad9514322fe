#include "modes/processdelegate.h"

#include "core/calculator.h"
#include "core/unittransformer.h"
#include "dialogs/processeditor.h"
#include "dialogs/rowmodifyselector.h"
#include "modes/processmodel.h"
#include "widgets/colorsvg.h"
#include "widgets/doublevalidator.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QPainter>

namespace process {

namespace {

using PT = ProcessTable;

constexpr int c_fontSize = 24;
constexpr int c_correctedAngleFontSize = 14;
// The row number stands clear of the row editor's icons.
constexpr int c_numberShift = 15;
// Editors keep clear of the current row's frame.
constexpr int c_editorInset = ProcessDelegate::c_frameWidth + 1;
constexpr int c_runningRowAlpha = 40;

// A typed or shown number; a text that is none counts as 0.
double number(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

double shown(const QAbstractItemModel *model, int row, int column)
{
    return number(model->index(row, column).data(Qt::DisplayRole).toString());
}

double shownEdit(const QAbstractItemModel *model, int row, int column)
{
    return number(model->index(row, column).data(Qt::EditRole).toString());
}

double toMm(double displayed)
{
    return UnitTransformer(displayed).value(UnitTransformer::METRIC);
}

bool isNumberFieldColumn(int column)
{
    switch (column) {
    case PT::IDX_BACKGAUGE:
    case PT::IDX_BENDING_ANGLE:
    case PT::IDX_UPPER_BEAM:
    case PT::IDX_HEM_GAP:
    case PT::IDX_MOVE_BACK:
        return true;
    default:
        return false;
    }
}

// With the hem in its bend's line, a bend row shows and edits the hem gap
// and move-back of the hem line after it.
bool editsNextRow(const ProcessModel *model, int row, int column)
{
    return (column == PT::IDX_HEM_GAP || column == PT::IDX_MOVE_BACK) && model->hemInOneLine()
           && shown(model, row, PT::IDX_BENDING_ANGLE) > 0;
}

// The number column shows "n / n+1" for a bend that carries its hem line.
bool isMergedRow(const QAbstractItemModel *model, int row)
{
    return model->index(row, PT::IDX_ID).data().toString().contains(QLatin1Char('/'));
}

Instruction instructionFromInt(int value)
{
    return value >= 0 && value <= asInt(Instruction::FLIP) ? Instruction(value) : Instruction::NO_ACTION;
}

Stamping stampingFromInt(int value)
{
    return value >= 0 && value <= asInt(Stamping::SHEAR) ? Stamping(value) : Stamping::NO;
}

} // namespace

ProcessDelegate::ProcessDelegate(bool small, QWidget *parent)
    : QItemDelegate(parent)
    , _activeColor(Style::GREEN)
    , _inactiveColor(Style::GREY_3)
    , _small(small)
{
}

ProcessDelegate::~ProcessDelegate() = default;

void ProcessDelegate::setCurrentRow(int row)
{
    _currentRow = row;
}

void ProcessDelegate::setHighlightCurrentRow(bool highlight, int, int)
{
    _highlightCurrentRow = highlight;
}

void ProcessDelegate::setHighlightRunningRow(bool highlight)
{
    _highlightRunningRow = highlight;
}

void ProcessDelegate::setPrecut(double precut)
{
    _precut = precut;
}

void ProcessDelegate::setBbDropSupported(bool supported)
{
    _bbDropSupported = supported;
}

bool ProcessDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        _returnEditor = nullptr;
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *edit = qobject_cast<QLineEdit *>(object);
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            _returnEditor = object;
            emit returnPressed(edit ? number(edit->text()) : 0.0);
            return true;
        }
        if (key == Qt::Key_plusminus && edit) {
            const QString text = edit->text();
            if (text.trimmed() == QLatin1String("-"))
                edit->setText(QString());
            else if (qFuzzyIsNull(number(text)))
                edit->setText(QStringLiteral("-"));
            else
                edit->setText(QString::number(-number(text), 'g', 6));
            return true;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

QPixmap ProcessDelegate::powerModeAsPixmap(PowerMode powerMode, const QSize &size) const
{
    const QColor color = powerMode == PowerMode::ON ? _activeColor : _inactiveColor;
    return utils::ColorSvg(Icon::CommandPowerMode, color, size).asPixmap();
}

QPixmap ProcessDelegate::instructionAsPixmap(Instruction instruction, const QSize &size) const
{
    switch (instruction) {
    case Instruction::TURN:
        return utils::ColorSvg(Icon::CommandTurn, _activeColor, size).asPixmap();
    case Instruction::ROTATE:
        return utils::ColorSvg(Icon::CommandRotate, _activeColor, size).asPixmap();
    case Instruction::FLIP:
        return utils::ColorSvg(Icon::CommandFlip, _activeColor, size).asPixmap();
    default:
        return utils::ColorSvg(Icon::CommandTurn, _inactiveColor, size).asPixmap();
    }
}

void ProcessDelegate::paintIconGrid(QPainter *painter, const QRect &cell, const QModelIndex &index) const
{
    painter->fillRect(cell.adjusted(0, 1, 0, -1), Style::GREY);
    const QAbstractItemModel *model = index.model();
    const auto value = [&](int column) { return model->index(index.row(), column).data(); };

    // The drawings are rendered at the quarter's size and kept in the pixmap
    // cache, so a repaint renders nothing again.
    const QSize quarter(cell.width() / 2, cell.height() / 2);
    const QPixmap instruction = instructionAsPixmap(instructionFromInt(value(PT::IDX_INSTRUCTION).toInt()), quarter);
    const QPixmap powerMode = powerModeAsPixmap((value(PT::IDX_POWER_MODE).toInt() & 1) ? PowerMode::ON : PowerMode::OFF,
                                                quarter);
    const QPixmap swap =
        utils::ColorSvg(Icon::CommandRespan, value(PT::IDX_SWAP_STATUS).toBool() ? _activeColor : _inactiveColor,
                        quarter)
            .asPixmap();

    const int stamping = value(PT::IDX_STAMPING).toInt();
    Icon::Name option = Icon::CommandStamp;
    QColor optionColor = _activeColor;
    if (value(PT::IDX_TEACH_IN).toBool())
        option = Icon::CommandTeachIn;
    else if (stamping < 1 && value(PT::IDX_BACKGAUGE_UNDER_TABLE).toInt() == 1)
        option = Icon::MachineBackGaugeUnderTable;
    else if (stamping == 1)
        option = Icon::CommandStampAuto;
    else if (stamping == 2)
        option = Icon::CommandStampManual;
    else
        optionColor = _inactiveColor;
    const QPixmap options = utils::ColorSvg(option, optionColor, quarter).asPixmap();

    const QPoint topLeft = cell.topLeft();
    painter->drawPixmap(topLeft, instruction);
    painter->drawPixmap(topLeft + QPoint(quarter.width(), 0), powerMode);
    painter->drawPixmap(topLeft + QPoint(0, quarter.height()), swap);
    painter->drawPixmap(topLeft + QPoint(quarter.width(), quarter.height()), options);
}

void ProcessDelegate::paintRowFrame(QPainter *painter, const QRect &cell) const
{
    const int left = cell.left();
    const int right = cell.right() + 1;
    const int top = cell.top();
    const int bottom = cell.bottom();
    painter->save();
    if (_highlightRunningRow) {
        QColor running = Style::BLUE;
        running.setAlpha(c_runningRowAlpha);
        painter->fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), running);
    }
    QPen pen = painter->pen();
    pen.setStyle(Qt::SolidLine);
    pen.setColor(QColor(0, 0, 0));
    pen.setWidth(c_frameWidth);
    painter->setPen(pen);
    const int half = c_frameWidth / 2;
    painter->drawLine(left, top + half, right, top + half);
    painter->drawLine(left, bottom - half, right, bottom - half);
    painter->restore();
}

QColor ProcessDelegate::textColor(const ProcessModel *model, const QModelIndex &index) const
{
    const int row = index.row();
    if (!index.flags().testFlag(Qt::ItemIsEditable))
        return _highlightRunningRow && row == _currentRow ? Style::BLACK : Style::GREY_5;
    if (!model || !model->isValid(row))
        return Style::BLACK;
    bool inRange = true;
    switch (index.column()) {
    case PT::IDX_BACKGAUGE:
        inRange = model->inRangeBg(row);
        break;
    case PT::IDX_BENDING_ANGLE:
        inRange = model->inRangeBb(row);
        break;
    case PT::IDX_UPPER_BEAM:
        inRange = model->inRangeCb(row);
        break;
    case PT::IDX_HEM_GAP:
        inRange = model->inRangeHg(row);
        break;
    default:
        break;
    }
    return inRange ? Style::BLACK : Style::RED_2;
}

void ProcessDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ProcessModel *>(index.model());
    const int column = index.column();
    const QRect cell = option.rect;
    painter->save();
    QFont font = option.font;
    font.setPixelSize(column == PT::IDX_BENDING_ANGLE_CORRECTED ? c_correctedAngleFontSize : c_fontSize);
    painter->setFont(font);
    if (column == PT::IDX_ROW_EDITOR) {
        paintIconGrid(painter, cell, index);
    } else {
        painter->setPen(textColor(model, index));
        QRect area = cell;
        Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (column == PT::IDX_ID)
            area.translate(-c_numberShift, 0);
        else if (column == PT::IDX_MOVE_BACK)
            alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        else
            // Right-aligned, yet not against the cell's edge: the last
            // column would stand flush on the table's border.
            area.adjust(0, 0, -Style::TEXT_MARGIN, 0);
        painter->drawText(area, int(alignment), UnitTransformer::trimDotZeros(index.data().toString()));
    }
    painter->restore();

    if (_highlightCurrentRow && index.row() == _currentRow)
        paintRowFrame(painter, cell);
}

QWidget *ProcessDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const int column = index.column();
    if (column == PT::IDX_ID) {
        auto *popup = new RowModifySelector(parent, option.rect);
        // A tap on one of its buttons would otherwise hand the focus to the
        // table, which closes the popup before the button has answered.
        popup->setFocusPolicy(Qt::ClickFocus);
        connect(popup, &RowModifySelector::signalRowSelected, this, &ProcessDelegate::slot_Row_Selected);
        connect(popup, &RowModifySelector::signalRowCloseRequest, this, &ProcessDelegate::slot_Row_CloseRequest);
        return popup;
    }
    const auto *model = qobject_cast<const ProcessModel *>(index.model());
    if (!model)
        return QItemDelegate::createEditor(parent, option, index);
    const int row = index.row();

    if (column == PT::IDX_ROW_EDITOR) {
        const auto range = [model](PT::PROCESS_IDX limits) {
            return ProcessEditor::Range(number(model->dataMin(limits).toString()),
                                        number(model->dataMax(limits).toString()));
        };
        const bool hasHemGap = !qFuzzyIsNull(shown(model, row, PT::IDX_HEM_GAP));
        int flags = 0;
        if (row == 0)
            flags |= 3;
        if (hasHemGap)
            flags |= 2;
        if (!model->index(row, PT::IDX_BACKGAUGE_UNDER_TABLE).data(ProcessModel::BackgaugeUnderTableAvailableRole).toBool())
            flags |= 8;
        // The row editor stands beside the table, over the job view's side.
        auto *host = qobject_cast<QWidget *>(this->parent());
        QRect placement;
        if (host) {
            const QWidget *outer = host->parentWidget();
            const QPoint origin = host->mapToGlobal(outer ? outer->pos() : QPoint());
            placement = QRect(origin.x() + option.rect.right(), origin.y(), host->width(), host->height());
        }
        auto *editor = new ProcessEditor(_bbDropSupported, range(PT::IDX_BENDING_BEAM_DROP),
                                         range(PT::IDX_UPPER_BEAM_CORRECTION), range(PT::IDX_MOVE_BACK), hasHemGap,
                                         flags, placement, _small, host ? host : parent);
        connect(editor, &ProcessEditor::processEditorCloseRequested, this,
                &ProcessDelegate::slot_ProcessEditor_CloseRequest);
        return editor;
    }

    emit digitPadRequested();
    auto *edit = new SignalLineEdit(parent);
    const PT::PROCESS_IDX limits = PT::asEnum(column);
    const double low = number(model->dataMin(limits).toString());
    const double high = number(model->dataMax(limits).toString());
    if (column == PT::IDX_REPETITIONS) {
        edit->setValidator(new QIntValidator(int(low), int(high), edit));
    } else {
        const int decimals = UnitTransformer::getDecimals();
        // Negative back gauges are entries relative to the row above.
        const double bottom = column == PT::IDX_BACKGAUGE ? -high : low;
        auto *validator = new DoubleValidator(utils::Calculator::calcValueBottom(bottom, decimals),
                                              utils::Calculator::calcValueTop(high, decimals), decimals, edit);
        validator->setMinimumDecimals(decimals);
        edit->setValidator(validator);
    }
    edit->setStyleSheet(Style::CSS_PROCESSTABLE_EDITOR);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

void ProcessDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ProcessModel *>(index.model());
    const int row = index.row();
    const int column = index.column();
    if (auto *popup = qobject_cast<RowModifySelector *>(editor)) {
        popup->setCopiedRowAvailable(model && model->copiedRowAvailable());
        return;
    }
    if (!model)
        return QItemDelegate::setEditorData(editor, index);
    const auto value = [model, row](int column) { return model->index(row, column).data(Qt::EditRole); };

    if (auto *rowEditor = qobject_cast<ProcessEditor *>(editor)) {
        rowEditor->setStep(model->index(row, PT::IDX_ID).data().toString());
        rowEditor->setInstruction(instructionFromInt(value(PT::IDX_INSTRUCTION).toInt()));
        rowEditor->setPowerModeState(powerModeFromInt(value(PT::IDX_POWER_MODE).toInt()));
        rowEditor->setSwapState(value(PT::IDX_SWAP_STATUS).toBool());
        rowEditor->setStampState(stampingFromInt(value(PT::IDX_STAMPING).toInt()));
        rowEditor->setTeachState(value(PT::IDX_TEACH_IN).toBool());
        rowEditor->setBackgaugeUnderTable(backgaugeUnderTableFromInt(value(PT::IDX_BACKGAUGE_UNDER_TABLE).toInt()));
        const int moveBackRow = model->hemInOneLine() && isMergedRow(model, row) ? row + 1 : row;
        rowEditor->setHgMoveback(shownEdit(model, moveBackRow, PT::IDX_MOVE_BACK));
        rowEditor->setBbDrop(shownEdit(model, row, PT::IDX_BENDING_BEAM_DROP));
        rowEditor->setCbCorrection(shownEdit(model, row, PT::IDX_UPPER_BEAM_CORRECTION));
        return;
    }
    if (auto *edit = qobject_cast<SignalLineEdit *>(editor)) {
        const int sourceRow = editsNextRow(model, row, column) ? row + 1 : row;
        edit->setValueText(model->index(sourceRow, column).data(Qt::EditRole).toString());
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

void ProcessDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *processModel = qobject_cast<ProcessModel *>(model);
    if (index.column() == PT::IDX_ID) {
        auto *popup = qobject_cast<RowModifySelector *>(editor);
        if (!popup || !processModel)
            return;
        const int row = index.row();
        switch (popup->getState()) {
        case RowModifySelector::CopyRow:
            processModel->copyCurrentRow(row);
            break;
        case RowModifySelector::InsertCopiedRow:
            processModel->insertCopiedRow(row);
            emit currentRowChanged(row);
            break;
        case RowModifySelector::InsertNewRow:
            processModel->insertNewRow(row);
            emit currentRowChanged(row);
            break;
        case RowModifySelector::DeleteRow:
            processModel->removeCurrentRow(row);
            emit currentRowChanged(row);
            break;
        default:
            break;
        }
        return;
    }
    if (!processModel)
        return QItemDelegate::setModelData(editor, model, index);
    if (qobject_cast<ProcessEditor *>(editor))
        writeRowEditor(editor, processModel, index);
    else if (qobject_cast<QLineEdit *>(editor))
        writeLineEdit(editor, processModel, index);
    else
        QItemDelegate::setModelData(editor, model, index);
}

void ProcessDelegate::writeRowEditor(QWidget *editor, ProcessModel *model, const QModelIndex &index) const
{
    auto *rowEditor = static_cast<ProcessEditor *>(editor);
    const int row = index.row();
    const auto write = [model](int row, int column, const QVariant &value) {
        model->setData(model->index(row, column), value, Qt::EditRole);
    };
    write(row, PT::IDX_INSTRUCTION, asInt(rowEditor->getInstruction()));
    write(row, PT::IDX_POWER_MODE, asInt(rowEditor->getPowerModeState()));
    write(row, PT::IDX_SWAP_STATUS, rowEditor->getSwapState());
    write(row, PT::IDX_STAMPING, asInt(rowEditor->getStampState()));
    write(row, PT::IDX_TEACH_IN, rowEditor->getTeachState());
    write(row, PT::IDX_BACKGAUGE_UNDER_TABLE, asInt(rowEditor->getBackgaugeUnderTable()));
    write(row, PT::IDX_BENDING_BEAM_DROP, toMm(rowEditor->getBbDrop()));
    write(row, PT::IDX_UPPER_BEAM_CORRECTION, toMm(rowEditor->getCbCorrection()));
    if (model->hemInOneLine() && isMergedRow(model, row)) {
        write(row + 1, PT::IDX_MOVE_BACK, toMm(rowEditor->getHgMoveback()));
        write(row + 1, PT::IDX_BENDING_BEAM_DROP, toMm(rowEditor->getBbDrop()));
        write(row + 1, PT::IDX_UPPER_BEAM_CORRECTION, toMm(rowEditor->getCbCorrection()));
    } else {
        write(row, PT::IDX_MOVE_BACK, toMm(rowEditor->getHgMoveback()));
    }
}

void ProcessDelegate::writeLineEdit(QWidget *editor, ProcessModel *model, const QModelIndex &index) const
{
    auto *edit = static_cast<QLineEdit *>(editor);
    const int row = index.row();
    const int column = index.column();
    const bool confirmed = _returnEditor == editor;
    const PT::PROCESS_IDX limits = PT::asEnum(column);
    double value = number(edit->text());
    double low = number(model->dataMin(limits).toString());
    const double high = number(model->dataMax(limits).toString());
    const double precut = UnitTransformer(_precut, UnitTransformer::METRIC).value();
    const double previous = row > 0 ? shown(model, row - 1, PT::IDX_BACKGAUGE) : 0.0;

    if (column == PT::IDX_BACKGAUGE) {
        if (value < 0) {
            value += row == 0 || qFuzzyIsNull(previous) ? precut : previous;
        } else if (qFuzzyIsNull(value)) {
            // A row without a bend may keep a zero back gauge.
            if (qFuzzyIsNull(shown(model, row, PT::IDX_BENDING_ANGLE)))
                low = 0.0;
            else
                value = row == 0 ? precut : previous;
        } else if (model->index(row, PT::IDX_STAMPING).data().toInt() > 0) {
            low = 0.0;
        }
    }
    // An angle given to a row without a back gauge completes it, but only
    // when the operator confirmed the angle.
    if (column == PT::IDX_BENDING_ANGLE && confirmed && qFuzzyIsNull(shown(model, row, PT::IDX_BACKGAUGE))
        && !qFuzzyIsNull(value)) {
        model->setData(model->index(row, PT::IDX_BACKGAUGE), row == 0 ? _precut : toMm(previous), Qt::EditRole);
    }
    if (value > high)
        value = high;
    else if (value < low)
        value = low;
    edit->setText(QString::number(value, 'g', 6));
    if (!confirmed)
        return;

    const double mm = toMm(value);
    const auto write = [model](int row, int column, double value) {
        model->setData(model->index(row, column), value, Qt::EditRole);
    };
    switch (column) {
    case PT::IDX_BACKGAUGE:
    case PT::IDX_UPPER_BEAM:
    case PT::IDX_HEM_GAP:
    case PT::IDX_MOVE_BACK:
        if (editsNextRow(model, row, column)) {
            const double backgauge = toMm(shown(model, row, PT::IDX_BACKGAUGE));
            write(row, PT::IDX_BACKGAUGE, backgauge);
            write(row + 1, PT::IDX_BACKGAUGE, backgauge);
            write(row + 1, column, mm);
        } else if (column == PT::IDX_BACKGAUGE && model->hemInOneLine()
                   && !qFuzzyIsNull(shown(model, row, PT::IDX_HEM_GAP))) {
            write(row, PT::IDX_BACKGAUGE, mm);
            write(row + 1, PT::IDX_BACKGAUGE, mm);
        } else {
            write(row, column, mm);
        }
        break;
    case PT::IDX_BENDING_BEAM_DROP:
    case PT::IDX_UPPER_BEAM_CORRECTION:
        write(row, column, mm);
        break;
    default:
        QItemDelegate::setModelData(editor, model, index);
        break;
    }
}

void ProcessDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const QRect cell = option.rect;
    const int column = index.column();
    if (isNumberFieldColumn(column) && cell.width() < c_minimumEditorWidth) {
        editor->setGeometry(cell.x() + cell.width() - c_minimumEditorWidth, cell.y() + c_editorInset,
                            c_minimumEditorWidth, cell.height() - 2 * c_editorInset);
    } else if (isNumberFieldColumn(column) || column == PT::IDX_REPETITIONS) {
        editor->setGeometry(cell.x(), cell.y() + c_editorInset, cell.width(), cell.height() - 2 * c_editorInset);
    } else if (column != PT::IDX_ID && column != PT::IDX_ROW_EDITOR) {
        // The popup and the row editor place themselves.
        QItemDelegate::updateEditorGeometry(editor, option, index);
    }
}

void ProcessDelegate::slot_Row_Selected()
{
    auto *popup = qobject_cast<QWidget *>(sender());
    if (!popup)
        return;
    emit commitData(popup);
    emit closeEditor(popup);
}

void ProcessDelegate::slot_Row_CloseRequest()
{
    if (auto *popup = qobject_cast<QWidget *>(sender()))
        emit closeEditor(popup);
}

void ProcessDelegate::slot_ProcessEditor_CloseRequest()
{
    auto *rowEditor = qobject_cast<QWidget *>(sender());
    if (!rowEditor)
        return;
    emit commitData(rowEditor);
    emit closeEditor(rowEditor);
}

} // namespace process
