#pragma once

#include <QMap>
#include <QPersistentModelIndex>
#include <QStringListModel>

// A string list whose rows can be checked, with one optional row that checks
// or clears all rows at once.
class CheckableStringListModel : public QStringListModel
{
public:
    explicit CheckableStringListModel(QObject *parent = nullptr);
    ~CheckableStringListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Inserts an empty row at `row` that checks or clears every row; the
    // caller gives it its text.
    void setAllCheckbox(int row);
    // The texts the checked rows had when checked, without the all-row.
    QStringList getCheckedItems() const;

private:
    void check(const QModelIndex &index);
    void uncheck(const QModelIndex &index);

    QMap<QPersistentModelIndex, QString> _checkedRows;
    // No all-row until one is set.
    int _allRow = -1;
};
