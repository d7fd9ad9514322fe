#pragma once

#include <QString>
#include <QUuid>

namespace profile {

// One row of the profile store's folder table.
struct ProfileFolder
{
    QUuid id;
    QString name;
    QUuid parentId; // null for the root
};

} // namespace profile

Q_DECLARE_TYPEINFO(profile::ProfileFolder, Q_MOVABLE_TYPE);
