#pragma once

#include "core/unittransformer.h"
#include "widgets/touchitemdelegate.h"

#include <memory>

class IconProvider;

// Paints the cells of the parameter table and creates their editors. The
// editor depends on the parameter of the row: the machine type (904) and the
// back-gauge type (551) are picked from a list, the K factor (916) is a
// decimal field with at least three decimals, every other parameter a field
// for whole or decimal numbers by its type. A typed value reaches the model
// only with Return or Enter; leaving the field any other way drops it. A
// boolean value shows a tick or a cross and is toggled by setBoolData().
class PavrikTableViewDelegate : public TouchItemDelegate
{
    Q_OBJECT

public:
    static constexpr int _rowHeight = 50;

    explicit PavrikTableViewDelegate(QObject *parent = nullptr);
    ~PavrikTableViewDelegate() override;

    // The display unit system the lengths are shown and typed in.
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);

    bool eventFilter(QObject *object, QEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // Toggles the boolean value of a current-value cell; false, and nothing
    // changed, for any other cell.
    bool setBoolData(QAbstractItemModel *model, const QModelIndex &index);
    // The text a cell shows: numbers in the display unit with its decimals,
    // the type as its unit.
    QString displayText(const QModelIndex &index) const;

public slots:
    // The sender, a combo box editor, is committed and closed.
    void slot_cbValueChanged(int newIndex);

signals:
    void digitPadRequested() const;

private:
    QWidget *createLineEdit(QWidget *parent, const QModelIndex &index, bool restorable) const;

    bool _commitOnReturn = false;
    UnitTransformer::UNIT_SYSTEM _unitSystem = UnitTransformer::METRIC;
    std::unique_ptr<IconProvider> _icons;
};
