/*
 * Implements the profile store interface with calls that do nothing or return default values. The
 * one exception is getProfiles(), which returns the public list a test fills directly; no method
 * here changes that list, so results do not depend on the order of calls.
 */
#pragma once

#include "profile/iprofilepersistentstorage.h"

namespace testsupport {

// A profile store that keeps nothing and knows no folder; tests override the
// calls they want to observe, and may list profiles through `stored`.
class NullProfileStorage : public profile::IProfilePersistentStorage
{
public:
    QList<profile::ProfileDescriptor> stored;

    void factoryReset() override {}
    void closeConnection() override {}
    void openConnection() override {}
    // Does not search stored: even a profile listed there comes back as a default descriptor.
    profile::ProfileDescriptor getProfile(const QString &) const override { return {}; }
    profile::ProfileDescriptor getProfile(const QUuid &) const override { return {}; }
    QList<profile::ProfileDescriptor> getProfiles() const override { return stored; }
    // Reports false and leaves stored as it is; a test that needs a successful save overrides
    // this.
    bool setProfile(const profile::ProfileDescriptor &) override { return false; }
    void removeProfile(const QString &) override {}
    void removeProfile(const QUuid &) override {}
    QVector<profile::ProfileFolder> getFolders() const override { return {}; }
    void setFolder(const profile::ProfileFolder &) override {}
    void setFolders(const QVector<profile::ProfileFolder> &) override {}
    void removeFolder(const QUuid &) override {}
    void removeFolders(const QVector<QUuid> &) override {}
    // A default QUuid is null, so the standard, trash, root and own-profiles folders all share one
    // id and cannot be told apart by it.
    QUuid standardFolderId() const override { return {}; }
    QString standardFolderName() const override { return {}; }
    QUuid trashFolderId() const override { return {}; }
    QString trashFolderName() const override { return {}; }
    QUuid rootFolderId() const override { return {}; }
    QString rootFolderName() const override { return {}; }
    QUuid myProfilesFolderId() const override { return {}; }
    QString myProfilesFolderName() const override { return {}; }
};

} // namespace testsupport
