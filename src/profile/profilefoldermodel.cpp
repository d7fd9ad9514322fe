#include "profile/profilefoldermodel.h"

#include "core/pavriklogging.h"
#include "profile/iprofilepersistentstorage.h"

#include <QSet>

namespace profile {

const QString c_myProfilesName = QStringLiteral("My Profiles");

namespace {
constexpr int c_folderIcon = 45; // "Folder.svg"
constexpr int c_trashIcon = 163; // "Trash.svg"
constexpr int c_hoveredRole = Qt::UserRole + 1;
constexpr int c_draggedRole = Qt::UserRole + 2;
constexpr int c_itemTypeRole = Qt::UserRole + 3;
} // namespace

ProfileFolderModel::ProfileFolderModel(QObject *parent)
    : PavrikItemModel(parent)
{
}

ProfileFolderModel::~ProfileFolderModel() = default;

void ProfileFolderModel::setDatabase(const QSharedPointer<IProfilePersistentStorage> &store)
{
    beginResetModel();
    _store = store;
    populate();
    endResetModel();
}

void ProfileFolderModel::clear(bool reload)
{
    beginResetModel();
    _folders.clear();
    _root.reset();
    _standard.reset();
    _trash.reset();
    if (reload)
        populate();
    endResetModel();
}

void ProfileFolderModel::populate()
{
    _folders.clear();
    _root.reset();
    _standard.reset();
    _trash.reset();
    if (!_store)
        return;
    for (const ProfileFolder &row : _store->getFolders()) {
        if (row.id.isNull())
            continue;
        auto folder = QSharedPointer<Folder>::create();
        folder->name = row.name;
        folder->id = row.id;
        folder->parentId = row.parentId;
        _folders.insert(folder->id, folder);
        if (const auto parent = _folders.value(folder->parentId); parent && parent != folder) {
            folder->name = uniqueFolderName(folder, parent);
            if (!parent->childIds.contains(folder->id))
                parent->childIds.append(folder->id);
        }
        // Children loaded before their parent (the map iterates in id order).
        for (auto it = _folders.cbegin(); it != _folders.cend(); ++it) {
            if (it.value() != folder && it.value()->parentId == folder->id && !folder->childIds.contains(it.key()))
                folder->childIds.append(it.key());
        }
    }
    _root = _folders.value(rootFolderId());
    if (_root && _root->childIds.size() >= 2) {
        auto moveTo = [this](const QUuid &id, int position) {
            const int at = _root->childIds.indexOf(id);
            if (at >= 0 && at != position)
                _root->childIds.move(at, position);
            return at >= 0;
        };
        if (moveTo(standardFolderId(), 0))
            _standard = _folders.value(standardFolderId());
        if (moveTo(trashFolderId(), 1))
            _trash = _folders.value(trashFolderId());
        if (_root->childIds.size() > 2)
            moveTo(myProfilesFolderId(), 2);
    }
}

int ProfileFolderModel::rowOf(const QSharedPointer<Folder> &folder) const
{
    const auto parent = _folders.value(folder->parentId);
    if (!parent)
        return -1;
    const int position = parent->childIds.indexOf(folder->id);
    if (position < 0)
        return -1;
    return (parent == _root && position >= _dividerRow) ? position + 1 : position;
}

int ProfileFolderModel::childRowCount(const QSharedPointer<Folder> &folder) const
{
    return folder->childIds.size() + (folder == _root ? 1 : 0);
}

QModelIndex ProfileFolderModel::index(int row, int column, const QModelIndex &parent) const
{
    Q_UNUSED(column)
    if (_folders.isEmpty() || !_root || row < 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid()) {
        if (row == _dividerRow)
            return createIndex(row, 0, nullptr);
        const int position = row < _dividerRow ? row : row - 1;
        return createIndex(row, 0, _folders.value(_root->childIds.at(position)).data());
    }
    const auto *folder = static_cast<Folder *>(parent.internalPointer());
    if (!folder)
        return {};
    return createIndex(row, 0, _folders.value(folder->childIds.at(row)).data());
}

QModelIndex ProfileFolderModel::parent(const QModelIndex &index) const
{
    const auto *folder = index.isValid() ? static_cast<Folder *>(index.internalPointer()) : nullptr;
    if (!folder || !_root || folder->parentId == _root->id)
        return {};
    return this->index(folder->parentId);
}

int ProfileFolderModel::rowCount(const QModelIndex &parent) const
{
    if (!_store || rootFolderId().isNull() || _folders.isEmpty() || !_root)
        return 0;
    if (!parent.isValid())
        return _root->childIds.size() + 1;
    const auto *folder = static_cast<Folder *>(parent.internalPointer());
    return folder ? folder->childIds.size() : 0;
}

int ProfileFolderModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ProfileFolderModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const auto *folder = static_cast<Folder *>(index.internalPointer());
    if (!folder)
        return role == c_itemTypeRole ? QVariant(int(PavrikItemModel::Divider)) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (isStandardFolder(folder->id))
            return standardFolderName();
        if (isTrashFolder(folder->id))
            return trashFolderName();
        if (isMyProfilesFolder(folder->id))
            return myProfilesFolderName();
        return folder->name;
    case Qt::DecorationRole:
        return isTrashFolder(folder->id) ? c_trashIcon : c_folderIcon;
    case Qt::UserRole:
        return folder->id;
    case c_hoveredRole:
        return folder->id == _dragHoveredFolder;
    case c_draggedRole:
        return folder->id == _draggedFolder;
    case c_itemTypeRole:
        return int(PavrikItemModel::Data);
    default:
        return {};
    }
}

bool ProfileFolderModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid()) {
        if (role == c_hoveredRole) {
            setDragHoveredFolder(QUuid());
            return true;
        }
        if (role == c_draggedRole) {
            setDraggedFolder(QUuid());
            return true;
        }
        return false;
    }
    const auto *folder = static_cast<Folder *>(index.internalPointer());
    if (!folder || index.column() != 0)
        return false;
    switch (role) {
    case c_hoveredRole:
        setDragHoveredFolder(value.toBool() ? folder->id : QUuid());
        return true;
    case c_draggedRole:
        setDraggedFolder(value.toBool() ? folder->id : QUuid());
        return true;
    case Qt::DisplayRole:
        return renameFolder(folder->id, value.toString()).isEmpty();
    default:
        return PavrikItemModel::setData(index, value, role);
    }
}

Qt::ItemFlags ProfileFolderModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
    const auto *folder = static_cast<Folder *>(index.internalPointer());
    if (!folder)
        return Qt::ItemNeverHasChildren;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (isStandardFolder(folder->id) || isTrashFolder(folder->id))
        result &= ~Qt::ItemIsDragEnabled;
    if (isStandardFolder(folder->id) || folder->id == _draggedFolder || folder->id == parentFolderIdRaw(_draggedFolder)
        || isDescendantOf(folder->id, _draggedFolder))
        result &= ~Qt::ItemIsDropEnabled;
    result.setFlag(Qt::ItemIsSelectable, folder->selectable);
    return result;
}

QUuid ProfileFolderModel::rootFolderId() const
{
    if (_rootId.isNull() && _store)
        _rootId = _store->rootFolderId();
    return _store ? _rootId : QUuid();
}

QUuid ProfileFolderModel::standardFolderId() const
{
    if (_standardId.isNull() && _store)
        _standardId = _store->standardFolderId();
    return _store ? _standardId : QUuid();
}

QUuid ProfileFolderModel::trashFolderId() const
{
    if (_trashId.isNull() && _store)
        _trashId = _store->trashFolderId();
    return _store ? _trashId : QUuid();
}

QUuid ProfileFolderModel::myProfilesFolderId() const
{
    if (_myProfilesId.isNull() && _store)
        _myProfilesId = _store->myProfilesFolderId();
    return _store ? _myProfilesId : QUuid();
}

QString ProfileFolderModel::rootFolderName() const { return _store ? _store->rootFolderName() : QString(); }
QString ProfileFolderModel::standardFolderName() const { return _store ? _store->standardFolderName() : QString(); }
QString ProfileFolderModel::trashFolderName() const { return _store ? _store->trashFolderName() : QString(); }
QString ProfileFolderModel::myProfilesFolderName() const
{
    return _store ? _store->myProfilesFolderName() : QString();
}

bool ProfileFolderModel::isRootFolder(const QUuid &id) const { return !id.isNull() && id == rootFolderId(); }
bool ProfileFolderModel::isStandardFolder(const QUuid &id) const { return !id.isNull() && id == standardFolderId(); }
bool ProfileFolderModel::isTrashFolder(const QUuid &id) const { return !id.isNull() && id == trashFolderId(); }
bool ProfileFolderModel::isMyProfilesFolder(const QUuid &id) const
{
    return !id.isNull() && id == myProfilesFolderId();
}

QModelIndex ProfileFolderModel::standardFolderIndex() const
{
    if (_folders.isEmpty() || standardFolderId().isNull() || !_standard)
        return {};
    return createIndex(0, 0, _standard.data());
}

QModelIndex ProfileFolderModel::trashFolderIndex() const
{
    if (_folders.isEmpty() || trashFolderId().isNull() || !_trash)
        return {};
    return createIndex(1, 0, _trash.data());
}

QModelIndex ProfileFolderModel::index(const QUuid &id) const
{
    if (id.isNull() || isRootFolder(id))
        return {};
    if (isStandardFolder(id))
        return standardFolderIndex();
    if (isTrashFolder(id))
        return trashFolderIndex();
    const auto folder = _folders.value(id);
    if (!folder)
        return {};
    const int row = rowOf(folder);
    return row < 0 ? QModelIndex() : createIndex(row, 0, folder.data());
}

QUuid ProfileFolderModel::folderId(const QModelIndex &index) const
{
    return data(index, Qt::UserRole).toUuid();
}

QUuid ProfileFolderModel::folderIdByName(const QString &name) const
{
    for (const auto &folder : _folders) {
        if (folder->name == name)
            return folder->id;
    }
    return {};
}

bool ProfileFolderModel::isValidFolder(const QUuid &id) const
{
    return _folders.contains(id);
}

QSharedPointer<ProfileFolderModel::Folder> ProfileFolderModel::parentFolder(const QUuid &id) const
{
    const auto folder = _folders.value(id);
    if (id.isNull() || !folder || isRootFolder(id))
        return {};
    return _folders.value(folder->parentId);
}

QUuid ProfileFolderModel::parentFolderId(const QUuid &id) const
{
    const auto parent = parentFolder(id);
    if (!parent || isRootFolder(parent->id))
        return {};
    return parent->id;
}

QUuid ProfileFolderModel::parentFolderIdRaw(const QUuid &id) const
{
    const auto folder = _folders.value(id);
    return folder ? folder->parentId : QUuid();
}

QModelIndex ProfileFolderModel::parentFolderIndex(const QUuid &id) const
{
    const QUuid parent = parentFolderId(id);
    return parent.isNull() ? QModelIndex() : index(parent);
}

bool ProfileFolderModel::isFolderInTrash(const QUuid &id) const
{
    // Walks up with a bound, so rows whose parents form a cycle end too.
    QUuid current = id;
    for (int depth = 0; depth <= _folders.size(); ++depth) {
        if (current.isNull() || isTrashFolder(current) || isRootFolder(current) || isStandardFolder(current))
            return false;
        const auto folder = _folders.value(current);
        if (!folder)
            return false;
        if (isTrashFolder(folder->parentId))
            return true;
        current = folder->parentId;
    }
    return false;
}

bool ProfileFolderModel::isDescendantOf(const QUuid &id, const QUuid &ancestorId) const
{
    if (id.isNull() || ancestorId.isNull() || !_folders.contains(ancestorId))
        return false;
    QUuid current = parentFolderIdRaw(id);
    for (int depth = 0; depth <= _folders.size() && !current.isNull(); ++depth) {
        if (current == ancestorId)
            return true;
        current = parentFolderIdRaw(current);
    }
    return false;
}

bool ProfileFolderModel::selectable(const QUuid &id) const
{
    const auto folder = _folders.value(id);
    return !id.isNull() && _root && folder && folder->selectable;
}

void ProfileFolderModel::setSelectable(const QUuid &id, bool selectable)
{
    if (const auto folder = _folders.value(id))
        folder->selectable = selectable;
}

void ProfileFolderModel::printFolders() const
{
    for (const auto &folder : _folders)
        qCDebug(pavrik) << "Folder: " << folder->name << folder->id << folder->parentId << folder->childIds;
}

QString ProfileFolderModel::uniqueFolderName(const QSharedPointer<Folder> &folder,
                                             const QSharedPointer<Folder> &parent) const
{
    QString candidate = folder->name;
    bool changed = true;
    while (changed) {
        changed = false;
        for (const QUuid &childId : parent->childIds) {
            const auto child = _folders.value(childId);
            if (!child || child == folder)
                continue;
            if (child->name == candidate) {
                candidate += QStringLiteral("_2");
                changed = true;
            }
        }
    }
    return candidate;
}

void ProfileFolderModel::writeFolder(const QSharedPointer<Folder> &folder)
{
    if (_store)
        _store->setFolder(toProfileFolder(folder));
}

QModelIndex ProfileFolderModel::newFolder(const QString &name, const QUuid &parentId)
{
    return createFolderHelper(name, parentId);
}

QModelIndex ProfileFolderModel::createFolderHelper(const QString &name, QUuid parentId)
{
    if (isStandardFolder(parentId) || isTrashFolder(parentId))
        parentId = QUuid();
    if (parentId.isNull())
        parentId = rootFolderId();
    const auto parent = _folders.value(parentId);
    if (parentId.isNull() || !parent)
        return {};
    auto folder = QSharedPointer<Folder>::create();
    folder->id = QUuid::createUuid();
    folder->name = name.isEmpty() ? tr("New directory") : name;
    folder->parentId = parentId;
    folder->name = uniqueFolderName(folder, parent);
    const int row = childRowCount(parent);
    beginInsertRows(parent == _root ? QModelIndex() : index(parent->id), row, row);
    parent->childIds.append(folder->id);
    _folders.insert(folder->id, folder);
    endInsertRows();
    writeFolder(folder);
    return index(folder->id);
}

QString ProfileFolderModel::renameFolder(const QModelIndex &index, const QString &name)
{
    return renameFolder(folderId(index), name);
}

QString ProfileFolderModel::renameFolder(const QUuid &id, const QString &name)
{
    const auto folder = _folders.value(id);
    const auto parent = folder ? _folders.value(folder->parentId) : QSharedPointer<Folder>();
    if (isStandardFolder(id) || isTrashFolder(id) || isRootFolder(id) || name.isEmpty() || !folder || !parent)
        return tr("The directory cannot be renamed.");
    folder->name = name;
    folder->name = uniqueFolderName(folder, parent);
    writeFolder(folder);
    const QModelIndex at = index(id);
    emit dataChanged(at, at, {Qt::DisplayRole});
    return {};
}

QString ProfileFolderModel::moveFolder(const QUuid &id, const QModelIndex &target)
{
    return moveFolder(id, folderId(target));
}

QString ProfileFolderModel::moveFolder(const QUuid &id, const QUuid &targetId)
{
    if (isStandardFolder(id) || isStandardFolder(targetId))
        return tr("The default directory cannot be changed.");
    if (isTrashFolder(id))
        return tr("The recycle bin cannot be moved.");
    const auto folder = _folders.value(id);
    if (isRootFolder(id) || !folder)
        return tr("The directory is invalid.");
    const QUuid target = targetId.isNull() ? rootFolderId() : targetId;
    const auto targetFolder = _folders.value(target);
    if (target == folder->parentId || target == id || isDescendantOf(target, id))
        return tr("The directory cannot be moved into itself.");
    // A target that is no folder of the tree would hide the folder.
    if (!targetFolder)
        return tr("The directory is invalid.");
    const auto oldParent = _folders.value(folder->parentId);
    const int destinationRow = childRowCount(targetFolder);
    const int sourceRow = rowOf(folder);
    const QModelIndex sourceParent = (oldParent && oldParent != _root) ? index(oldParent->id) : QModelIndex();
    const QModelIndex destinationParent = targetFolder == _root ? QModelIndex() : index(target);
    const bool announced = sourceRow >= 0
                           && beginMoveRows(sourceParent, sourceRow, sourceRow, destinationParent, destinationRow);
    if (!announced)
        beginResetModel();
    if (oldParent)
        oldParent->childIds.removeAll(id);
    targetFolder->childIds.append(id);
    folder->name = uniqueFolderName(folder, targetFolder);
    folder->parentId = target;
    writeFolder(folder);
    if (announced)
        endMoveRows();
    else
        endResetModel();
    return {};
}

void ProfileFolderModel::deleteFolder(const QUuid &id)
{
    if (isStandardFolder(id) || isRootFolder(id) || id.isNull())
        return;
    if (isTrashFolder(id)) {
        clearTrashFolder();
        return;
    }
    if (!isFolderInTrash(id))
        (void)moveFolder(id, trashFolderId());
    else
        removeFolderHelper(id);
}

void ProfileFolderModel::clearTrashFolder()
{
    const auto trash = _folders.value(trashFolderId());
    if (!trash)
        return;
    const QVector<QUuid> children = trash->childIds;
    for (int i = children.size() - 1; i >= 0; --i)
        removeFolderHelper(children.at(i));
}

void ProfileFolderModel::removeFolderHelper(const QUuid &id)
{
    const auto folder = _folders.value(id);
    if (!folder)
        return;
    const QVector<QUuid> children = folder->childIds;
    for (int i = children.size() - 1; i >= 0; --i)
        removeFolderHelper(children.at(i));
    const auto parent = _folders.value(folder->parentId);
    const int row = rowOf(folder);
    const bool announced = row >= 0;
    if (announced)
        beginRemoveRows(parent == _root ? QModelIndex() : index(parent->id), row, row);
    if (parent)
        parent->childIds.removeAll(id);
    _folders.remove(id);
    if (_store)
        _store->removeFolder(id);
    if (announced)
        endRemoveRows();
    emit folderDeleted(id);
}

bool ProfileFolderModel::copyFolder(const QUuid &id, const QUuid &targetId)
{
    if (isTrashFolder(id) || isRootFolder(id) || isStandardFolder(id) || isStandardFolder(targetId))
        return false;
    const auto source = _folders.value(id);
    const QUuid target = targetId.isNull() ? rootFolderId() : targetId;
    const auto targetFolder = _folders.value(target);
    if (!source || !targetFolder || target == id || isDescendantOf(target, id))
        return false;
    return copyFolderHelper(source, targetFolder);
}

bool ProfileFolderModel::copyFolderHelper(const QSharedPointer<Folder> &source, const QSharedPointer<Folder> &target)
{
    const int row = childRowCount(target);
    beginInsertRows(target == _root ? QModelIndex() : index(target->id), row, row);
    auto copy = QSharedPointer<Folder>::create();
    copy->id = QUuid::createUuid();
    copy->name = source->name;
    copy->name = uniqueFolderName(copy, target);
    copy->parentId = target->id;
    copy->selectable = source->selectable;
    target->childIds.append(copy->id);
    _folders.insert(copy->id, copy);
    writeFolder(copy);
    emit folderCopied(source->id, copy->id);
    endInsertRows();
    const QVector<QUuid> children = source->childIds;
    for (const QUuid &childId : children) {
        if (const auto child = _folders.value(childId))
            copyFolderHelper(child, copy);
    }
    return true;
}

void ProfileFolderModel::createMyProfilesFolder()
{
    if (!_store)
        return;
    _store->setFolder({_store->myProfilesFolderId(), c_myProfilesName, QUuid()});
}

ProfileFolder ProfileFolderModel::toProfileFolder(const QSharedPointer<Folder> &folder)
{
    if (!folder)
        return {};
    return {folder->id, folder->name, folder->parentId};
}

void ProfileFolderModel::setDragHoveredFolder(const QUuid &id)
{
    setMark(_dragHoveredFolder, id, c_hoveredRole);
}

void ProfileFolderModel::setDraggedFolder(const QUuid &id)
{
    setMark(_draggedFolder, id, c_draggedRole);
}

void ProfileFolderModel::setMark(QUuid &mark, const QUuid &id, int role)
{
    if (mark == id)
        return;
    const QVector<int> roles = {Qt::BackgroundRole, Qt::DecorationRole, role};
    if (!mark.isNull()) {
        const QUuid previous = mark;
        mark = QUuid();
        const QModelIndex at = index(previous);
        if (at.isValid())
            emit dataChanged(at, at, roles);
    }
    if (id.isNull())
        return;
    mark = id;
    const QModelIndex at = index(id);
    if (at.isValid())
        emit dataChanged(at, at, roles);
}

} // namespace profile
