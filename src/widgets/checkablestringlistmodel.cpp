#include "widgets/checkablestringlistmodel.h"

#include "widgets/style.h"

#include <QSize>

CheckableStringListModel::CheckableStringListModel(QObject *parent)
    : QStringListModel(parent)
{
}

CheckableStringListModel::~CheckableStringListModel() = default;

QVariant CheckableStringListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::CheckStateRole)
        return _checkedRows.contains(index) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::SizeHintRole)
        return QSize(-1, Style::ROW_HEIGHT_EXPORTLIST);
    return QStringListModel::data(index, role);
}

bool CheckableStringListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid())
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    if (index.row() == _allRow) {
        for (int row = 0; row < rowCount(); ++row) {
            if (checked)
                check(this->index(row));
            else
                uncheck(this->index(row));
        }
    } else if (checked) {
        check(index);
    } else {
        uncheck(index);
    }
    return true;
}

void CheckableStringListModel::check(const QModelIndex &index)
{
    _checkedRows.insert(index, index.data(Qt::DisplayRole).toString());
    emit dataChanged(index, index);
}

void CheckableStringListModel::uncheck(const QModelIndex &index)
{
    _checkedRows.remove(index);
    emit dataChanged(index, index);
}

Qt::ItemFlags CheckableStringListModel::flags(const QModelIndex &index) const
{
    return QStringListModel::flags(index) | Qt::ItemIsUserCheckable;
}

void CheckableStringListModel::setAllCheckbox(int row)
{
    _allRow = row;
    insertRows(row, 1);
}

QStringList CheckableStringListModel::getCheckedItems() const
{
    QStringList items;
    for (auto it = _checkedRows.cbegin(); it != _checkedRows.cend(); ++it) {
        if (it.key().row() != _allRow)
            items << it.value();
    }
    return items;
}
