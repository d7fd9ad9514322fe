#include "profile/profileprovider.h"

#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "profile/iprofilepersistentstorage.h"
#include "profile/profilefoldermodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace profile {

namespace {

// Numbers by value, other names as text with case.
bool nameLess(const ProfileProvider::ProfilePtr &a, const ProfileProvider::ProfilePtr &b)
{
    if (!a || !b)
        return a && !b;
    bool aNumber = false;
    bool bNumber = false;
    const uint aValue = a->getName().toUInt(&aNumber, 10);
    const uint bValue = b->getName().toUInt(&bNumber, 10);
    if (aNumber && bNumber)
        return aValue < bValue;
    return a->getName().compare(b->getName(), Qt::CaseSensitive) < 0;
}

} // namespace

ProfileProvider::ProfileProvider(const QSharedPointer<IProfilePersistentStorage> &store)
    : _store(store)
    , _folderModel(QSharedPointer<ProfileFolderModel>::create())
{
    populate();
    if (_store) {
        _folderModel->setDatabase(_store);
        QObject::connect(_folderModel.data(), &ProfileFolderModel::folderDeleted, _folderModel.data(),
                         [this](const QUuid &folderId) { onFolderDeleted(folderId); });
    }
}

ProfileProvider::~ProfileProvider()
{
    // The model's handler points at this provider.
    QObject::disconnect(_folderModel.data(), &ProfileFolderModel::folderDeleted, nullptr, nullptr);
}

void ProfileProvider::onFolderDeleted(const QUuid &folderId)
{
    forceDeleteProfiles(profilesInFolder(folderId));
}

void ProfileProvider::factoryReset()
{
    if (!_store)
        return;
    _cache.clear();
    _folderModel->setDatabase({});
    _store->factoryReset();
    _folderModel->setDatabase(_store);
    populate();
}

void ProfileProvider::closeConnection()
{
    if (!_store)
        return;
    _folderModel->setDatabase({});
    _store->closeConnection();
}

void ProfileProvider::openConnection()
{
    if (!_store)
        return;
    _store->openConnection();
    _folderModel->setDatabase(_store);
    // The file may have been replaced while the store was closed (a data
    // import): a profile it no longer holds must not stay on show, where
    // opening, saving or moving it would work on a record the store lacks.
    _cache.clear();
    populate();
}

QSharedPointer<ProfileFolderModel> ProfileProvider::folderTreeModel() const
{
    return _folderModel;
}

void ProfileProvider::populate()
{
    if (!_store)
        return;
    QList<ProfileDescriptor> profiles = _store->getProfiles();
    for (ProfileDescriptor &profile : profiles) {
        const QUuid id = profile.id();
        _cache.insert(id, ProfilePtr::create(std::move(profile)));
    }
}

int ProfileProvider::profileCount() const
{
    return _cache.size();
}

ProfileProvider::ProfilePtr ProfileProvider::profile(const QUuid &id) const
{
    return _cache.value(id);
}

ProfileProvider::ProfilePtr ProfileProvider::load(const QUuid &id) const
{
    const ProfilePtr cached = _cache.value(id);
    return cached ? cached : newProfile();
}

ProfileProvider::ProfilePtr ProfileProvider::newProfile() const
{
    auto profile = ProfilePtr::create();
    profile->setId(QUuid::createUuid());
    profile->setReadOnly(false);
    profile->setType(ProfileType(0));
    const PavrikSettings settings;
    profile->setPrecut(settings.defaultPrecut());
    profile->setLength(settings.defaultLength());
    profile->setAppVersion(PavrikVersions::shortAppVersion());
    return profile;
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profiles() const
{
    return _cache.values().toVector();
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profiles(const Predicate &predicate) const
{
    QVector<ProfilePtr> result;
    // Read once: the settings file is looked at on every read.
    const int controlType = PavrikSettings().controlType();
    for (const ProfilePtr &profile : _cache) {
        if (!profile)
            continue;
        bool passes = false;
        if (controlType == 0) {
            passes = true;
        } else if (controlType == 1 || controlType == 2) {
            const auto creator = profile->getCreator();
            passes = creator == ProfileDescriptor::EASY_MODE || creator == ProfileDescriptor::SIMPLE_BEND_MODE
                     || creator == ProfileDescriptor::SHEAR_MODE;
        }
        if (passes && predicate(profile))
            result.append(profile);
    }
    // The name order is not a strict weak order for every set of names; a
    // stable merge sort still ends and keeps every element.
    std::stable_sort(result.begin(), result.end(), nameLess);
    return result;
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profilesAllButDeleted() const
{
    const QUuid trash = _folderModel->trashFolderId();
    if (trash.isNull())
        return {};
    return profiles([trash](const ProfilePtr &p) { return !p->folderId().isNull() && p->folderId() != trash; });
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profilesInFolder(const QUuid &folderId) const
{
    if (folderId.isNull())
        return {};
    return profiles([folderId](const ProfilePtr &p) { return p->folderId() == folderId; });
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profilesByName(const QString &name) const
{
    return profiles([name](const ProfilePtr &p) { return p->getName().compare(name, Qt::CaseInsensitive) == 0; });
}

QVector<ProfileProvider::ProfilePtr> ProfileProvider::profilesByNameInFolder(const QString &searchText,
                                                                             const QUuid &folderId) const
{
    const QUuid trash = _folderModel->trashFolderId();
    return profiles([&](const ProfilePtr &p) {
        const bool inFolder = folderId.isNull() ? p->folderId() != trash : p->folderId() == folderId;
        return inFolder && p->getName().contains(searchText, Qt::CaseInsensitive);
    });
}

ProfileProvider::ProfilePtr ProfileProvider::profileByNameInFolder(const QString &name, const QUuid &folderId) const
{
    const QString lower = name.toLower();
    const auto found = profiles(
        [=](const ProfilePtr &p) { return p->folderId() == folderId && p->getName().toLower() == lower; });
    return found.isEmpty() ? ProfilePtr() : found.first();
}

QUuid ProfileProvider::save(ProfilePtr profile, const QString &name, QUuid folderId, const QString &info)
{
    if (!profile || profile->id().isNull())
        return {};
    // The Standard folder is read-only.
    if (isReadOnlyFolder(folderId))
        return {};
    // A screen's scratch profile (no name, no folder) is stored as it is,
    // under its own id, so that the screen finds it again at the next start;
    // no folder view is meant to show it. Anything else is never stored
    // where no folder shows it.
    const bool scratch = profile->isTemporary() && name.isEmpty() && folderId.isNull();
    if (!scratch) {
        folderId = ensureNonNullTargetFolder(folderId);
        if (_store && (folderId.isNull() || !_folderModel->isValidFolder(folderId)))
            return {};
    }

    ProfilePtr target = profile;
    if (profile->getName() != name || profile->folderId() != folderId) {
        target = ProfilePtr::create(*profile);
        target->setId(QUuid::createUuid());
    }
    ProfileDescriptor stored = *target;
    stored.setName(name);
    stored.setInfo(info);
    stored.setFolderId(folderId);
    stored.setReadOnly(false);
    if (_store && !_store->setProfile(stored))
        return {};
    if (_inBatch) {
        const ProfilePtr cached = _cache.value(target->id());
        _batchReplaced.append({target->id(), cached ? ProfilePtr::create(*cached) : ProfilePtr()});
    }
    *target = stored;
    _cache.insert(target->id(), target);
    return target->id();
}

bool ProfileProvider::beginBatch()
{
    if (_inBatch || !_store || !_store->beginBatch())
        return false;
    _inBatch = true;
    _batchReplaced.clear();
    return true;
}

bool ProfileProvider::commitBatch()
{
    if (!_inBatch)
        return true;
    _inBatch = false;
    const auto replaced = std::exchange(_batchReplaced, {});
    if (_store->commitBatch())
        return true;
    // Back to what the store holds, newest first so the oldest copy wins.
    for (auto it = replaced.crbegin(); it != replaced.crend(); ++it) {
        const ProfilePtr cached = _cache.value(it->first);
        if (!it->second)
            _cache.remove(it->first);
        else if (cached)
            *cached = *it->second;
    }
    return false;
}

void ProfileProvider::save(ProfilePtr profile)
{
    if (profile)
        (void)save(profile, profile->getName(), profile->folderId(), profile->getInfo());
}

ProfileProvider::ProfilePtr ProfileProvider::fromProfileDescriptor(const ProfileDescriptor &descriptor)
{
    auto copy = ProfilePtr::create(descriptor);
    save(copy);
    return copy;
}

bool ProfileProvider::moveProfile(ProfilePtr profile, const QUuid &folderId)
{
    if (!validProfileAndDestination(profile, folderId))
        return false;
    if (isReadOnlyFolder(profile->folderId()) || profile->readOnly())
        return copyProfile(profile, folderId);
    if (profile->folderId() == folderId)
        return true;
    const QString name = uniqueProfileName(profile->getName(), folderId);
    // Changed in place under its own id, stored before the cache changes.
    ProfileDescriptor moved = *profile;
    moved.setName(name);
    moved.setFolderId(folderId);
    moved.setReadOnly(false);
    if (_store && !_store->setProfile(moved))
        return false;
    *profile = moved;
    _cache.insert(profile->id(), profile);
    return true;
}

bool ProfileProvider::copyProfile(ProfilePtr profile, const QUuid &folderId)
{
    if (!validProfileAndDestination(profile, folderId))
        return false;
    return !save(profile, uniqueProfileName(profile->getName(), folderId), folderId, profile->getInfo()).isNull();
}

bool ProfileProvider::deleteProfile(ProfilePtr profile, bool force)
{
    if (!profile)
        return true;
    if (!force && !isProfileInTrash(profile))
        return moveProfile(profile, _folderModel->trashFolderId());
    forceDeleteProfile(profile);
    return true;
}

namespace {
template<typename F>
bool forEachUntilFailure(const QVector<ProfileProvider::ProfilePtr> &profiles, F f)
{
    bool result = true;
    for (const auto &profile : profiles) {
        result = f(profile);
        if (!result)
            break;
    }
    return result;
}
} // namespace

bool ProfileProvider::moveProfiles(const QVector<ProfilePtr> &profiles, const QUuid &folderId)
{
    if (profiles.isEmpty())
        return false;
    return forEachUntilFailure(profiles, [&](const ProfilePtr &p) { return moveProfile(p, folderId); });
}

bool ProfileProvider::copyProfiles(const QVector<ProfilePtr> &profiles, const QUuid &folderId)
{
    if (profiles.isEmpty())
        return false;
    return forEachUntilFailure(profiles, [&](const ProfilePtr &p) { return copyProfile(p, folderId); });
}

bool ProfileProvider::deleteProfiles(const QVector<ProfilePtr> &profiles, bool force)
{
    return forEachUntilFailure(profiles, [&](const ProfilePtr &p) { return deleteProfile(p, force); });
}

void ProfileProvider::forceDeleteProfile(ProfilePtr profile)
{
    if (!profile)
        return;
    if (_store)
        _store->removeProfile(profile->id());
    _cache.remove(profile->id());
}

void ProfileProvider::forceDeleteProfiles(const QVector<ProfilePtr> &profiles)
{
    for (const ProfilePtr &profile : profiles)
        forceDeleteProfile(profile);
}

QUuid ProfileProvider::ensureNonNullTargetFolder(const QUuid &folderId)
{
    if (!folderId.isNull())
        return folderId;
    if (_folderModel->myProfilesFolderName().isEmpty() || !_folderModel->isValidFolder(_folderModel->myProfilesFolderId())) {
        // My Profiles was removed (or no store is attached): bring it back so
        // the profile stays visible.
        _folderModel->createMyProfilesFolder();
        if (_store)
            _folderModel->setDatabase(_store);
    }
    return _folderModel->myProfilesFolderId();
}

bool ProfileProvider::isReadOnlyFolder(const QUuid &folderId) const
{
    return _folderModel->isStandardFolder(folderId);
}

bool ProfileProvider::isProfileInTrash(const ProfilePtr &profile) const
{
    if (!profile)
        return false;
    return _folderModel->isTrashFolder(profile->folderId()) || _folderModel->isFolderInTrash(profile->folderId());
}

bool ProfileProvider::validProfileAndDestination(const ProfilePtr &profile, const QUuid &folderId) const
{
    return profile && _folderModel->isValidFolder(folderId) && !_folderModel->isStandardFolder(folderId);
}

QString ProfileProvider::uniqueProfileName(const QString &name, const QUuid &folderId) const
{
    QString candidate = name.isEmpty() ? QCoreApplication::translate("QCoreApplication", "New profile") : name;
    while (profileByNameInFolder(candidate, folderId))
        candidate += QStringLiteral("_2");
    return candidate;
}

} // namespace profile
