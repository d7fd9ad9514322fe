#pragma once

#include <QItemDelegate>

class QAbstractItemModel;

namespace bend {

// Draws the bend table's cells (text colours by selection, edit state and
// range, the group lines) and gives the correctable cells a touch line edit
// limited to the row's range, in the display unit. The drop's editor has a
// button that brings back the calculated drop.
class BendDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    static constexpr int c_columnWidth = 125;
    // Cell text and group lines keep clear of the cell's bottom edge by this.
    static constexpr int c_bottomGap = 2;
    static constexpr int c_groupLineWidth = 4;

    explicit BendDelegate(QObject *parent = nullptr);
    ~BendDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Whether a blue line closes the group of rows under this row: the
    // number, the back gauge, the bending beam (under the drop, or under
    // the springback where the drop is hidden), the lift-up and the clamping.
    static bool closesGroup(const QAbstractItemModel *model, int row);
    static void drawGroupLine(QPainter *painter, int left, int right, int bottom);
    // The pen colour of a cell as painted.
    static QColor textColor(const QModelIndex &index, bool selected);
};

} // namespace bend
