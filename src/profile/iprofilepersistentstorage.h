#pragma once

#include "profile/profiledescriptor.h"
#include "profile/profilefolder.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <QVector>

namespace profile {

// The profile store as the provider and the folder model see it.
class IProfilePersistentStorage
{
public:
    virtual ~IProfilePersistentStorage() = default;

    virtual void factoryReset() = 0;
    virtual void closeConnection() = 0;
    virtual void openConnection() = 0;
    virtual ProfileDescriptor getProfile(const QString &name) const = 0;
    virtual ProfileDescriptor getProfile(const QUuid &id) const = 0;
    virtual QList<ProfileDescriptor> getProfiles() const = 0;
    // Stores the whole record or nothing; false when nothing was stored.
    [[nodiscard]] virtual bool setProfile(const ProfileDescriptor &profile) = 0;
    // Groups the following setProfile calls into one transaction until
    // commitBatch, each profile still stored whole or not at all. False when
    // the store cannot; each profile is then committed on its own.
    virtual bool beginBatch() { return false; }
    // False when the group could not be committed: none of it is stored.
    [[nodiscard]] virtual bool commitBatch() { return true; }
    virtual void removeProfile(const QString &name) = 0;
    virtual void removeProfile(const QUuid &id) = 0;
    virtual QVector<ProfileFolder> getFolders() const = 0;
    virtual void setFolder(const ProfileFolder &folder) = 0;
    virtual void setFolders(const QVector<ProfileFolder> &folders) = 0;
    virtual void removeFolder(const QUuid &id) = 0;
    virtual void removeFolders(const QVector<QUuid> &ids) = 0;
    virtual QUuid standardFolderId() const = 0;
    virtual QString standardFolderName() const = 0;
    virtual QUuid trashFolderId() const = 0;
    virtual QString trashFolderName() const = 0;
    virtual QUuid rootFolderId() const = 0;
    virtual QString rootFolderName() const = 0;
    virtual QUuid myProfilesFolderId() const = 0;
    virtual QString myProfilesFolderName() const = 0;
};

} // namespace profile
