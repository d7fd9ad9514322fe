/*
 * Paints the bend table's cells and carries edits between BendModel, which keeps lengths in mm,
 * and editors that work in the display unit. createEditor() takes a row's limits from the model as
 * display values, and setModelData() turns a typed length back into mm before it calls the model's
 * setData(). The row lists at the top decide which way a row goes, so a row made editable in the
 * model has to be considered there too. The static closesGroup() and drawGroupLine() also serve
 * BendHeaderView, which keeps the lines level in header and cells.
 */
#include "editors/benddelegate.h"

#include "core/unittransformer.h"
#include "editors/bendmodel.h"
#include "widgets/doublevalidator.h"
#include "widgets/iconprovider.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QPainter>
#include <QPersistentModelIndex>
#include <QPushButton>

namespace bend {

namespace {

constexpr int c_textRightGap = 5;
constexpr int c_editorIndent = 10;
// Row 0's line reaches into the header beside it.
constexpr int c_numberLineReach = 200;
const QSize c_resetIconSize(60, 60);

// Rows whose editors are number fields in the display unit.
bool hasNumberEditor(int row)
{
    switch (row) {
    case BendModel::BG_CORRECTION:
    case BendModel::BG_MOVEBACK:
    case BendModel::BB_CORRECTION:
    case BendModel::BB_DROP:
    case BendModel::CB_LIFTUP:
    case BendModel::CLAMPING_CORRECTION:
    case BendModel::CLAMPING_HEM:
        return true;
    default:
        return false;
    }
}

// Rows whose text goes to the model as it stands.
bool takesTextAsIs(int row)
{
    // The model treats none of these rows as a length, so no unit conversion applies.
    // BB_CORRECTION is a number-editor row as well: it gets the limited field, but its degrees are
    // passed on unconverted.
    switch (row) {
    case BendModel::BEND_ID:
    case BendModel::BB_ANGLE:
    case BendModel::BB_BASE:
    case BendModel::BB_CORRECTION:
    case BendModel::BB_SPRINGBACK:
    case BendModel::RESERVED_13:
    case BendModel::REPETITIONS:
        return true;
    default:
        return false;
    }
}

// BG_DEPTH_LEFT answers for both sides, because the model's check covers the left and the right
// depth. A step that is no bend is left out there, as its missing back gauge could otherwise count
// as below the minimum.
bool isOutOfRange(const BendModel &model, int row, int column)
{
    switch (row) {
    case BendModel::BG_DEPTH_LEFT:
        return model.isValid(column) && !model.isBackgaugeInRange(column);
    case BendModel::BB_ANGLE:
        return !model.isBendingAngleInRange(column);
    case BendModel::CB_LIFTUP:
        return !model.isClampingLiftInRange(column);
    case BendModel::CLAMPING_HEM:
        return !model.isHemGapInRange(column);
    default:
        return false;
    }
}

} // namespace

BendDelegate::BendDelegate(QObject *parent)
    : QItemDelegate(parent)
{
}

BendDelegate::~BendDelegate() = default;

bool BendDelegate::closesGroup(const QAbstractItemModel *model, int row)
{
    switch (row) {
    case BendModel::BEND_ID:
    case BendModel::BG_MOVEBACK:
    case BendModel::CB_LIFTUP:
    case BendModel::CLAMPING_HEM:
        return true;
    case BendModel::BB_DROP:
    // Exactly one of the two rows closes the bending beam group. With the drop shown the
    // comparison is true for BB_DROP and false for BB_SPRINGBACK; with it hidden, or with another
    // kind of model, it is the other way round.
    case BendModel::BB_SPRINGBACK: {
        const auto *bendModel = qobject_cast<const BendModel *>(model);
        const bool dropShown = bendModel && bendModel->isRowVisible(BendModel::BB_DROP);
        return (row == BendModel::BB_DROP) == dropShown;
    }
    default:
        return false;
    }
}

// Here bottom is the cell's last pixel row, as QRect::bottom() gives it. With bottom 29 and a
// width of 4 the centre lies at 28, so the stroke covers 26 to 30 and ends on the cell's edge.
void BendDelegate::drawGroupLine(QPainter *painter, int left, int right, int bottom)
{
    painter->save();
    painter->setPen(QPen(Style::BLUE, c_groupLineWidth, Qt::SolidLine, Qt::FlatCap));
    // Inside the cell, so that the next row does not paint over half of it.
    const qreal y = bottom + 1 - c_groupLineWidth / 2.0;
    painter->drawLine(QPointF(left, y), QPointF(right + 1, y));
    painter->restore();
}

// Later checks override earlier ones: an editable cell is white, an operator's drop magenta, a
// differing value replaces either, and a value out of range is red whatever came before.
// Unselected cells return early and stay grey even when out of range.
QColor BendDelegate::textColor(const QModelIndex &index, bool selected)
{
    if (!selected)
        return Style::GREY_3;

    QColor color = Style::GREEN;
    if (index.flags().testFlag(Qt::ItemIsEditable)) {
        color = Style::WHITE;
        if (index.row() == BendModel::BB_DROP && index.data(BendModel::OperatorDropRole).toBool())
            color = Style::MAGENTA_2;
        // Shown for one piece, a value unlike the whole profile's stands out;
        // the whole profile cannot show one value for pieces that differ.
        if (index.data(BendModel::DiffersRole).toBool())
            color = index.data(BendModel::PieceIndexRole).toInt() >= 0 ? Style::MAGENTA_2 : Style::WHITE;
    }
    const auto *model = qobject_cast<const BendModel *>(index.model());
    if (model && isOutOfRange(*model, index.row(), index.column()))
        color = Style::RED_2;
    return color;
}

void BendDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect textRect = option.rect.adjusted(0, 0, -c_textRightGap, -c_bottomGap);
    painter->save();
    painter->setFont(option.font);
    painter->setPen(textColor(index, option.state.testFlag(QStyle::State_Selected)));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();

    if (closesGroup(index.model(), index.row())) {
        const int left = option.rect.left() - (index.row() == BendModel::BEND_ID ? c_numberLineReach : 0);
        drawGroupLine(painter, left, option.rect.right(), option.rect.bottom());
    }
}

QSize BendDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {c_columnWidth, option.rect.height()};
}

QWidget *BendDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Needs the BendModel itself as the index's model, since the limits are not available through
    // item roles. Behind a proxy model the cast fails and the plain default editor is used.
    const auto *model = qobject_cast<const BendModel *>(index.model());
    const int row = index.row();
    if (!model || !hasNumberEditor(row))
        return QItemDelegate::createEditor(parent, option, index);

    auto *editor = new SignalLineEdit(parent);
    const auto limitRow = BendModel::BEND_IDX(row);
    // The angle correction is shown with one decimal in the cell, so its editor takes one as well,
    // whatever the length unit.
    const int decimals = row == BendModel::BB_CORRECTION ? 1 : UnitTransformer::getDecimals();
    editor->setValidator(new DoubleValidator(model->dataMin(limitRow).toDouble(), model->dataMax(limitRow).toDouble(),
                                             decimals, editor));
    editor->setStyleSheet(Style::CSS_BENDTABLEDELEGATE);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (row == BendModel::BB_DROP) {
        auto *reset = new QPushButton(editor);
        reset->setIcon(IconProvider().icon(Icon::UndoLarge, Style::WHITE, c_resetIconSize));
        // Taking the focus would end the edit before the calculated drop
        // could be committed.
        reset->setFocusPolicy(Qt::NoFocus);
        // A persistent index keeps pointing at the calculated drop if columns are inserted or
        // removed while the editor is open.
        const QPersistentModelIndex calculated = index.sibling(BendModel::BB_DROP_CALCULATED, index.column());
        // With the editor as context object the connection ends together with it. The click only
        // fills in the text; the value reaches the model when the edit is committed.
        connect(reset, &QPushButton::clicked, editor, [editor, calculated] {
            editor->setValueText(calculated.data(Qt::DisplayRole).toString());
            editor->setFocus();
            editor->selectAll();
        });
    }
    return editor;
}

void BendDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // Normally an entry equal to the shown text is not written, so opening and closing an editor
    // does not replace the exact stored value with its rounded display. The overwrite role lifts
    // this for a value that stands for several pieces.
    const bool overwrite = index.data(BendModel::SameValueOverwriteRole).toBool();
    const auto *edit = qobject_cast<QLineEdit *>(editor);
    const QString shown = index.data(Qt::DisplayRole).toString();
    if (takesTextAsIs(index.row()) || !edit) {
        if (overwrite || !edit || edit->text() != shown)
            QItemDelegate::setModelData(editor, model, index);
        return;
    }

    // Either decimal separator is accepted: 1,5 and 1.5 both give 1.5. Text that is no number,
    // such as an empty field, leaves the model as it was.
    bool ok = false;
    const double number = QString(edit->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return;
    if (overwrite || number != shown.toDouble()) {
        const double mm = UnitTransformer(number).value(UnitTransformer::METRIC);
        model->setData(index, mm, Qt::EditRole);
    }
}

void BendDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit) {
        QItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    const QRect area = option.rect.adjusted(0, 0, 0, -c_bottomGap);
    // The field is only as high as the cell's text plus 2 and is centred in the area above the
    // bottom gap. With an area of 58 and a text height of 20 it is 22 high and starts 18 below the
    // top.
    const int height = edit->fontMetrics().boundingRect(index.data(Qt::DisplayRole).toString()).height() + 2;
    edit->setGeometry(area.left() + c_editorIndent, area.top() + (area.height() - height) / 2,
                      area.width() - c_editorIndent, height);
    // The drop's reset button is sized here, as the field's height is not known in createEditor().
    // A field 22 high gives a button of 20 by 20.
    const QList<QPushButton *> buttons = edit->findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        button->setGeometry(1, 1, height - 2, height - 2);
}

} // namespace bend
