#pragma once

#include "process/processcontainer.h"

#include <QAbstractListModel>
#include <QList>

namespace job {

// A list of jobs, one row per process name.
class JobModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit JobModel(QObject *parent = nullptr);
    ~JobModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // The process name for the display and edit roles.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void clear();
    // Replaces the first job of the same name in place, else adds a row.
    void append(const process::ProcessContainer &item);
    process::ProcessContainer getItem(const QModelIndex &index) const;

private:
    QList<process::ProcessContainer> _items;
};

} // namespace job
