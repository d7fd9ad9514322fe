/*
 * Keeps jobs in the order they were added and offers their process names to item views. The name
 * is the key: append() looks for it before adding a row. Changes to the row count are bracketed by
 * the begin and end calls that keep attached views in step.
 */
#include "job/jobmodel.h"

namespace job {

JobModel::JobModel(QObject *parent)
    : QAbstractListModel(parent)
{}

JobModel::~JobModel() = default;

int JobModel::rowCount(const QModelIndex &) const
{
    return _items.size();
}

QVariant JobModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= _items.size())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return _items.at(index.row()).getProcessName();
}

void JobModel::clear()
{
    beginResetModel();
    _items.clear();
    endResetModel();
}

void JobModel::append(const process::ProcessContainer &item)
{
    const QString name = item.getProcessName();
    for (process::ProcessContainer &existing : _items) {
        if (existing.getProcessName() == name) {
            // The row shows the name only, which stays the same.
            existing = item;
            return;
        }
    }
    const int row = _items.size();
    beginInsertRows(QModelIndex(), row, row);
    _items.append(item);
    endInsertRows();
}

process::ProcessContainer JobModel::getItem(const QModelIndex &index) const
{
    // An invalid index has row -1; for that or any other row out of range, value() returns a
    // default-constructed container.
    return _items.value(index.row());
}

} // namespace job
