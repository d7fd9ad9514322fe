#pragma once

#include "profile/profiledescriptor.h"

#include <QMap>
#include <QSharedPointer>
#include <QUuid>
#include <QVector>

#include <functional>

namespace profile {

class IProfilePersistentStorage;
class ProfileFolderModel;

// The cache in front of the profile store, and the rules of the profile
// collection (read-only Standard folder, recycle bin, unique names).
class ProfileProvider
{
public:
    using ProfilePtr = QSharedPointer<ProfileDescriptor>;
    using Predicate = std::function<bool(const ProfilePtr &)>;

    explicit ProfileProvider(const QSharedPointer<IProfilePersistentStorage> &store);
    virtual ~ProfileProvider();

    void factoryReset();
    // The cache goes on answering while the store is closed.
    void closeConnection();
    // Afterwards the cache holds what the reopened file holds and nothing
    // else, in new objects.
    void openConnection();
    QSharedPointer<ProfileFolderModel> folderTreeModel() const;
    // Adds or replaces by id what the store holds; removes nothing.
    void populate();

    int profileCount() const;
    ProfilePtr profile(const QUuid &id) const;
    ProfilePtr load(const QUuid &id) const;
    ProfilePtr newProfile() const;
    QVector<ProfilePtr> profiles() const;
    QVector<ProfilePtr> profiles(const Predicate &predicate) const;
    QVector<ProfilePtr> profilesAllButDeleted() const;
    QVector<ProfilePtr> profilesInFolder(const QUuid &folderId) const;
    QVector<ProfilePtr> profilesByName(const QString &name) const;
    QVector<ProfilePtr> profilesByNameInFolder(const QString &searchText, const QUuid &folderId) const;
    ProfilePtr profileByNameInFolder(const QString &name, const QUuid &folderId) const;

    // The id the profile was stored under; null when nothing was stored.
    [[nodiscard]] QUuid save(ProfilePtr profile, const QString &name, QUuid folderId, const QString &info);
    void save(ProfilePtr profile);
    // The profiles saved until commitBatch go to the store in one
    // transaction. False when the store cannot group them; each save then
    // commits on its own and commitBatch has nothing to do.
    bool beginBatch();
    // False when the group could not be committed: none of its profiles is
    // stored, and they are gone from the cache again.
    [[nodiscard]] bool commitBatch();
    ProfilePtr fromProfileDescriptor(const ProfileDescriptor &descriptor);
    bool moveProfile(ProfilePtr profile, const QUuid &folderId);
    bool moveProfiles(const QVector<ProfilePtr> &profiles, const QUuid &folderId);
    bool copyProfile(ProfilePtr profile, const QUuid &folderId);
    bool copyProfiles(const QVector<ProfilePtr> &profiles, const QUuid &folderId);
    bool deleteProfile(ProfilePtr profile, bool force);
    bool deleteProfiles(const QVector<ProfilePtr> &profiles, bool force);
    void forceDeleteProfile(ProfilePtr profile);
    void forceDeleteProfiles(const QVector<ProfilePtr> &profiles);

    QUuid ensureNonNullTargetFolder(const QUuid &folderId);
    bool isReadOnlyFolder(const QUuid &folderId) const;
    bool isProfileInTrash(const ProfilePtr &profile) const;
    bool validProfileAndDestination(const ProfilePtr &profile, const QUuid &folderId) const;
    QString uniqueProfileName(const QString &name, const QUuid &folderId) const;

private:
    void onFolderDeleted(const QUuid &folderId);

    QSharedPointer<IProfilePersistentStorage> _store;
    QSharedPointer<ProfileFolderModel> _folderModel;
    QMap<QUuid, ProfilePtr> _cache;
    // Saved in the open batch: the cache entries each replaced (null when new).
    QVector<QPair<QUuid, ProfilePtr>> _batchReplaced;
    bool _inBatch = false;
};

} // namespace profile
