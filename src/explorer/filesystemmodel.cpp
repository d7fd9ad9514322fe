/*
 * Presents the folders of mounted volumes and network drives as a lazily read tree. populate()
 * starts loadRootPaths() on a worker thread and shows a single "Loading..." row until
 * updateRootPaths() takes over the finished nodes. A timer compares the mount table and triggers a
 * new scan when it changes; a change during a scan is remembered and handled afterwards. The
 * folder operations change the disk first and the nodes only after success, and they do nothing
 * while a scan is running. Indexes carry raw node pointers, so nodes are freed only inside a reset
 * or row removal, or with the model.
 */
#include "explorer/filesystemmodel.h"

#include "core/linkfreefolder.h"
#include "core/pavriksettings.h"
#include "widgets/icon.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStorageInfo>
#include <QTimerEvent>
#include <QtConcurrent>

#include <algorithm>

namespace {

// In milliseconds, as startTimer() expects.
const int c_watcherTimeout = 2000;

// Mounts that are the system's own, not drives the operator brought.
const char *const c_excludedPrefixes[] = {"/run", "/boot", "/efi", "/snap", "/var",
                                          "/media/root-", "/home", "/mnt"};

// Guards s_source, which the worker thread reads during a scan while the drive watcher reads it
// from its own thread.
QMutex s_sourceMutex;
VolumeSource s_source;

// Whether the folder is reached from the root of the file system down
// without a link: one that took a folder's place since it was read must
// not lead a change elsewhere.
bool leadsThroughNoLink(const QString &folder)
{
    return utils::LinkFreeFolder(folder).isOpen();
}

bool nameLess(const DirNode *a, const DirNode *b)
{
    // The children and the roots are sorted by this order, and childRow() has to use the same
    // comparison to find the right place.
    return QString::localeAwareCompare(a->name(), b->name()) < 0;
}

// /proc/self/mounts escapes blanks and a few other characters as \ooo.
QString unescapeMountPath(const QByteArray &field)
{
    // "/media/My\040Stick" becomes "/media/My Stick", since octal 040 is 32, the blank. A
    // backslash without three octal digits after it is copied as it stands. The bytes are decoded
    // together at the end, because one character may take several of them.
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                // Skips the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}

// The platform's mount table without asking any volume for its state, so a
// dead network drive cannot hold the caller.
QStringList platformMountPoints()
{
    QStringList points;
#if defined(Q_OS_LINUX)
    QFile table(QStringLiteral("/proc/self/mounts"));
    if (table.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = table.readAll().split('\n');
        for (const QByteArray &line : lines) {
            // Splitting at blanks works because blanks inside a path are still escaped here. The
            // second field is the mount point, and the empty piece after the last newline has only
            // one field.
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 1)
                points.append(unescapeMountPath(fields.at(1)));
        }
        return points;
    }
#endif
    // Reached on other platforms, or when the table cannot be opened. Unlike the table, this asks
    // the volumes for their state.
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (volume.isValid() && volume.isReady())
            points.append(volume.rootPath());
    }
    return points;
}

QVector<MountedVolume> platformVolumes()
{
    QVector<MountedVolume> result;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    // Nothing is filtered here: the valid and ready flags are passed on, and loadRootPaths()
    // decides.
    for (const QStorageInfo &volume : volumes)
        result.append({volume.rootPath(), volume.name(), volume.isValid(), volume.isReady()});
    return result;
}

bool isExcludedRoot(const QString &path)
{
    // A comparison of text, not of path parts, so "/media/root-" covers every name that begins
    // that way.
    for (const char *prefix : c_excludedPrefixes) {
        if (path.startsWith(QLatin1String(prefix)))
            return true;
    }
    // The root directory is compared as a whole, because as a prefix it would match every absolute
    // path.
    return path == QLatin1String("/");
}

QString rootDisplayText(const QString &path, const QString &volumeName)
{
    // An empty result tells DirNode to use the folder's own name, as for "/media/stick". A drive
    // root has no such name: on Windows "C:/" with the volume name DATA becomes "DATA (C:)".
    const QString bare = FileSystemModel::trailingSeparatorsRemoved(QDir(path).path());
    if (!QDir(path).dirName().isEmpty())
        return QString();
    if (volumeName.isEmpty())
        return bare;
    return volumeName + QStringLiteral(" (") + bare + QLatin1Char(')');
}

} // namespace

// ---------------------------------------------------------------------------

DirNode::DirNode(const QString &path, DirNode *parent, const QString &displayText)
    : _directory(path)
    , _displayText(displayText)
    , _parent(parent)
{
    if (_displayText.isEmpty()) {
        _displayText = _directory.dirName();
        if (_displayText.isEmpty())
            _displayText = FileSystemModel::trailingSeparatorsRemoved(_directory.path());
    }
    const QFileInfo info(_directory.absolutePath());
    // Determined once, when the node is made; load() and reload() do not renew it for the node
    // itself. The execute permission is needed to enter a folder.
    _selectable = info.isDir() && info.isReadable() && info.isWritable() && info.isExecutable();
}

DirNode::~DirNode()
{
    clearChildren();
}

QDir DirNode::dir() const
{
    return _directory;
}

QString DirNode::path() const
{
    return _directory.absolutePath();
}

QString DirNode::name() const
{
    return _directory.dirName();
}

QString DirNode::displayText() const
{
    return _displayText;
}

bool DirNode::isSelectable() const
{
    return _selectable;
}

QStringList DirNode::files() const
{
    return _files;
}

DirNode *DirNode::parent() const
{
    return _parent;
}

QVector<DirNode *> DirNode::children() const
{
    return _children;
}

bool DirNode::isLoaded() const
{
    return _loaded;
}

// Reads one level: the subfolders become nodes that are not loaded themselves. Later calls return
// at once, as reading again would append every entry a second time.
void DirNode::load()
{
    if (_loaded)
        return;
    const QString base = path();
    // A link is no folder of the volume: whatever is made, renamed or
    // deleted in it lands where it leads, on the panel's own disk as well.
    const QStringList folders =
        _directory.entryList(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::NoSort);
    _children.reserve(folders.size());
    for (const QString &name : folders)
        _children.append(new DirNode(base + QDir::separator() + name, this));
    // childRow() and addChild() rely on this order when they place a new folder.
    std::sort(_children.begin(), _children.end(), nameLess);

    // Links to files are listed here, unlike links to folders above. The entries are stored as
    // full paths, which deleteFiles() compares with the paths it is given.
    const QStringList files = _directory.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    _files.reserve(files.size());
    for (const QString &name : files)
        _files.append(base + QDir::separator() + name);
    std::sort(_files.begin(), _files.end());
    _loaded = true;
}

// Frees the whole subtree, so indexes to anything below this node are invalid afterwards. The
// model calls it inside a reset for that reason.
void DirNode::reload()
{
    clearChildren();
    _files.clear();
    _loaded = false;
    load();
}

QStringList DirNode::deleteFiles(const QStringList &files)
{
    QStringList failed;
    for (const QString &file : files) {
        // Only files this node has listed are touched; other paths are skipped and not reported as
        // failures.
        if (!_files.contains(file))
            continue;
        const QFileInfo info(file);
        // exists() follows links and is false for a link whose target is gone, so isSymLink() is
        // needed to remove such a link too. A file that has already disappeared counts as deleted
        // and just leaves the list.
        if ((info.exists() || info.isSymLink()) && !QFile::remove(file)) {
            failed.append(file);
            continue;
        }
        _files.removeAll(file);
    }
    std::sort(_files.begin(), _files.end());
    return failed;
}

void DirNode::addChild(DirNode *child)
{
    const auto place = std::lower_bound(_children.begin(), _children.end(), child, nameLess);
    _children.insert(place, child);
}

void DirNode::insertChild(int row, DirNode *child)
{
    _children.insert(row, child);
}

void DirNode::removeChild(DirNode *child)
{
    // Only unlinks the node, and the caller has to delete it. Nodes still in the list are deleted
    // by clearChildren().
    _children.removeAll(child);
}

void DirNode::clearChildren()
{
    qDeleteAll(_children);
    _children.clear();
}

// ---------------------------------------------------------------------------

void setVolumeSource(const VolumeSource &source)
{
    QMutexLocker lock(&s_sourceMutex);
    s_source = source;
}

QStringList mountPoints()
{
    // The function is copied under the lock and called without it, so a slow volume does not block
    // other threads, and a source that itself calls setVolumeSource() does not deadlock.
    std::function<QStringList()> read;
    {
        QMutexLocker lock(&s_sourceMutex);
        read = s_source.mountPoints;
    }
    return read ? read() : platformMountPoints();
}

QVector<MountedVolume> mountedVolumes()
{
    std::function<QVector<MountedVolume>()> read;
    {
        QMutexLocker lock(&s_sourceMutex);
        read = s_source.volumes;
    }
    return read ? read() : platformVolumes();
}

// Runs on the worker thread, where asking the volumes for their state may take time without
// holding up the interface. The caller owns the returned nodes.
QVector<DirNode *> loadRootPaths()
{
    QVector<DirNode *> roots;
    const QVector<MountedVolume> volumes = mountedVolumes();
    for (const MountedVolume &volume : volumes) {
        if (isExcludedRoot(volume.rootPath) || !volume.valid || !volume.ready)
            continue;
        roots.append(new DirNode(volume.rootPath, nullptr, rootDisplayText(volume.rootPath, volume.name)));
    }

    // Network folders are not checked against the excluded prefixes, so they appear even if their
    // mount point lies below one of them.
    const QString mountPoint = PavrikSettings().configNetworkMountPoint();
    if (!mountPoint.isEmpty()) {
        const QStringList names = QDir(mountPoint).entryList(QDir::AllDirs | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &name : names) {
            const QFileInfo folder(mountPoint + QDir::separator() + name);
            // Leaves out entries that vanished after the listing and links that lead nowhere.
            if (folder.exists())
                roots.append(new DirNode(folder.absoluteFilePath(), nullptr));
        }
    }

    // Roots of equal name keep their order, with volumes before network folders.
    std::stable_sort(roots.begin(), roots.end(), nameLess);
    // The first level is read here, so the roots have their rows as soon as the model takes them
    // over.
    for (DirNode *root : qAsConst(roots))
        root->load();
    return roots;
}

// ---------------------------------------------------------------------------

WindowsDriveWatcher::WindowsDriveWatcher(QObject *parent)
    : QObject(parent)
    , _table(mountPoints())
    , _drives(drives())
{
    // The present mounts are already stored by now, so their mere presence does not count as a
    // change at the first poll.
    _timerId = startTimer(c_watcherTimeout, Qt::CoarseTimer);
}

WindowsDriveWatcher::~WindowsDriveWatcher()
{
    if (_timerId >= 0)
        killTimer(_timerId);
}

QStringList WindowsDriveWatcher::drives()
{
    QStringList result = mountPoints();
    std::sort(result.begin(), result.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return result;
}

void WindowsDriveWatcher::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != _timerId) {
        QObject::timerEvent(event);
        return;
    }
    event->accept();
    checkDrives();
}

void WindowsDriveWatcher::checkDrives()
{
    // The table keeps its order between polls; sorting it only after it
    // changed keeps the usual, unchanged poll cheap.
    QStringList table = mountPoints();
    if (table == _table)
        return;
    // Stored even if only the order changed, so that the next poll can again stop at the first
    // comparison. A table that goes from A, B to B, A gets this far, but its sorted list is equal
    // and no signal is sent.
    _table = std::move(table);
    QStringList current = _table;
    std::sort(current.begin(), current.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    if (current == _drives)
        return;
    _drives = std::move(current);
    emit drivesChanged();
}

// ---------------------------------------------------------------------------

FileSystemModel::FileSystemModel(QObject *parent)
    : PavrikItemModel(parent)
{
    // Connected before the first scan starts, so that its end cannot be missed.
    connect(&_scanWatcher, &QFutureWatcher<RootNodes>::finished, this, &FileSystemModel::updateRootPaths);
    populate();
    _driveWatcher = new WindowsDriveWatcher(this);
    connect(_driveWatcher, &WindowsDriveWatcher::drivesChanged, this, &FileSystemModel::populate);
}

FileSystemModel::~FileSystemModel()
{
    // Both sources are cut off first, so no slot runs on a model that is being taken down. A scan
    // still running is not waited for: it uses nothing of the model, and its result frees its own
    // nodes.
    disconnect(_driveWatcher, nullptr, this, nullptr);
    _scanWatcher.disconnect(this);
    qDeleteAll(_roots);
    _roots.clear();
}

bool FileSystemModel::isLoading() const
{
    return _loading;
}

void FileSystemModel::populate()
{
    if (_scanWatcher.isRunning()) {
        // The running scan may have listed the volumes before the change.
        _updatePending = true;
        return;
    }
    // The nodes are freed and _loading is switched within one reset, so views drop their old
    // indexes and then find the single placeholder row.
    beginResetModel();
    _loading = true;
    qDeleteAll(_roots);
    _roots.clear();
    endResetModel();
    _scanWatcher.setFuture(QtConcurrent::run([] {
        // The deleter frees the nodes as well as the vector, which covers a result that nobody
        // takes over.
        return RootNodes(new QVector<DirNode *>(loadRootPaths()), [](QVector<DirNode *> *nodes) {
            qDeleteAll(*nodes);
            delete nodes;
        });
    }));
}

void FileSystemModel::updateRootPaths()
{
    // A future that ended without a result counts as an empty list of roots.
    const RootNodes result = _scanWatcher.future().resultCount() > 0 ? _scanWatcher.result() : RootNodes();
    beginResetModel();
    _loading = false;
    qDeleteAll(_roots);
    _roots.clear();
    if (result) {
        _roots = *result;
        // The nodes now belong to _roots. Emptying the shared vector keeps its deleter from
        // freeing them a second time.
        result->clear();
    }
    endResetModel();
    // Comes after the reset, because it may call populate() at once, which begins a reset of its
    // own.
    update();
}

void FileSystemModel::update()
{
    if (!_updatePending)
        return;
    _updatePending = false;
    populate();
}

// ---------------------------------------------------------------------------

DirNode *FileSystemModel::toInternal(const QModelIndex &index)
{
    return static_cast<DirNode *>(index.internalPointer());
}

QModelIndex FileSystemModel::fromInternal(DirNode *node, int row) const
{
    return createIndex(row, 0, node);
}

int FileSystemModel::rowCount(const QModelIndex &parent) const
{
    if (_loading)
        return parent.isValid() ? 0 : 1;
    if (!parent.isValid())
        return _roots.size();
    const DirNode *node = toInternal(parent);
    // Counts only what has been read: a folder that is not loaded has 0 rows until fetchMore() on
    // its parent reads it.
    return node ? node->children().size() : 0;
}

int FileSystemModel::columnCount(const QModelIndex &) const
{
    return 1;
}

bool FileSystemModel::isRowInRange(int row, const QModelIndex &parent) const
{
    if (_loading)
        return row == 0 && !parent.isValid();
    return row >= 0 && row < rowCount(parent);
}

bool FileSystemModel::isIndexInRange(const QModelIndex &index) const
{
    // The order matters: parent() follows the node pointer, which means something only in an index
    // of this model.
    return index.isValid() && index.model() == this && isRowInRange(index.row(), index.parent())
        && index.column() == 0;
}

QModelIndex FileSystemModel::index(int row, int column, const QModelIndex &parent) const
{
    // The placeholder has no node. Its null pointer is what the methods that fetch a node have to
    // check for.
    if (_loading)
        return createIndex(row, 0, nullptr);
    if (_roots.isEmpty() || !isRowInRange(row, parent) || column != 0)
        return QModelIndex();
    if (!parent.isValid())
        return fromInternal(_roots.at(row), row);
    DirNode *node = toInternal(parent);
    if (!node)
        return QModelIndex();
    return fromInternal(node->children().at(row), row);
}

// Gives -1 for null or for a node that is not in its list.
int FileSystemModel::rowOf(DirNode *node) const
{
    if (!node)
        return -1;
    if (DirNode *parent = node->parent())
        return parent->children().indexOf(node);
    return _roots.indexOf(node);
}

QModelIndex FileSystemModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || _loading)
        return QModelIndex();
    DirNode *node = toInternal(index);
    if (!node || !node->parent())
        return QModelIndex();
    DirNode *parentNode = node->parent();
    // The row has to be the one index() used for this node, since indexes are equal only if row,
    // column and pointer all agree.
    const int row = rowOf(parentNode);
    return row < 0 ? QModelIndex() : fromInternal(parentNode, row);
}

// Looks one level ahead: the children are already known, and the question is whether their own
// contents have been read. If "stick" lists "docs" and "photos", fetching for "stick" loads those
// two, so it is then known whether they have subfolders.
bool FileSystemModel::canFetchMore(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return true;
    if (_loading)
        return false;
    const DirNode *node = toInternal(parent);
    if (!node)
        return false;
    const QVector<DirNode *> children = node->children();
    return std::any_of(children.cbegin(), children.cend(), [](const DirNode *child) { return !child->isLoaded(); });
}

void FileSystemModel::fetchMore(const QModelIndex &parent)
{
    if (!parent.isValid() || _loading)
        return;
    DirNode *node = toInternal(parent);
    if (!node)
        return;
    const QVector<DirNode *> children = node->children();
    for (DirNode *child : children)
        child->load();
}

QVariant FileSystemModel::data(const QModelIndex &index, int role) const
{
    // Also turns away indexes whose row no longer exists.
    if (!isIndexInRange(index))
        return QVariant();
    if (_loading) {
        switch (role) {
        case Qt::DisplayRole:
            return tr("Loading...");
        case Qt::DecorationRole:
            // The decoration is the number of an icon, not a QIcon, so whatever paints the item
            // has to look it up.
            return int(Icon::Hardware);
        case ItemTypeRole:
            return int(Data);
        default:
            return QVariant();
        }
    }
    const DirNode *node = toInternal(index);
    if (!node)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return node->displayText();
    case Qt::DecorationRole:
        return int(Icon::Folder);
    case ItemTypeRole:
        return int(Data);
    case FilePathsRole:
        return node->files();
    case FolderPathRole:
        return node->path();
    default:
        return QVariant();
    }
}

Qt::ItemFlags FileSystemModel::flags(const QModelIndex &index) const
{
    const DirNode *node = index.isValid() && !_loading ? toInternal(index) : nullptr;
    // The placeholder is neither enabled nor selectable.
    if (!node)
        return Qt::ItemNeverHasChildren;
    // A folder without the needed permissions stays enabled and merely cannot be selected.
    Qt::ItemFlags result = Qt::ItemIsEnabled;
    if (node->isSelectable())
        result |= Qt::ItemIsSelectable;
    return result;
}

// ---------------------------------------------------------------------------

bool FileSystemModel::isSafeFolderName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // A separator would let the name reach into another folder, as "a/b" does. Both kinds are
    // refused on every platform, along with control characters such as a line break.
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
    });
}

QString FileSystemModel::trailingSeparatorsRemoved(const QString &path)
{
    int end = path.size();
    // "C:/" becomes "C:", while "/" becomes empty.
    while (end > 0 && (path.at(end - 1) == QLatin1Char('/') || path.at(end - 1) == QLatin1Char('\\')))
        --end;
    return path.left(end);
}

int FileSystemModel::childRow(DirNode *parent, const QString &name)
{
    if (!parent)
        return -1;
    const QVector<DirNode *> children = parent->children();
    for (int row = 0; row < children.size(); ++row) {
        // The first child that does not sort before the name gives the row: between "Alpha" and
        // "Gamma", "Beta" gets row 1. A name after all others gets the row behind the last.
        if (QString::localeAwareCompare(children.at(row)->name(), name) >= 0)
            return row;
    }
    return children.size();
}

// Needs a node with a parent, and the index of that parent. The node is deleted, so the caller
// must not use it or its index afterwards.
void FileSystemModel::removeNodeRow(DirNode *node, const QModelIndex &parentIndex)
{
    DirNode *parentNode = node->parent();
    // Looked up before the node is unlinked, since beginRemoveRows() has to announce the row while
    // it still exists.
    const int row = parentNode->children().indexOf(node);
    beginRemoveRows(parentIndex, row, row);
    parentNode->removeChild(node);
    delete node;
    endRemoveRows();
}

void FileSystemModel::addFolder(const QModelIndex &parent, const QString &name)
{
    if (_loading)
        return;
    if (!parent.isValid() || !isSafeFolderName(name)) {
        emit error(tr("Creating directory failed: Invalid parent directory or name."));
        return;
    }
    DirNode *parentNode = toInternal(parent);
    if (!parentNode) {
        emit error(tr("Creating directory failed: Invalid parent directory."));
        return;
    }
    // mkdir() also fails if the name already exists, so the tree does not gain a second row for
    // one folder.
    if (!leadsThroughNoLink(parentNode->path()) || !parentNode->dir().mkdir(name)) {
        emit error(tr("Creating directory failed."));
        return;
    }
    // The row is inserted only now that the folder is on disk, at its sorted place and not at the
    // end.
    const int row = childRow(parentNode, name);
    beginInsertRows(parent, row, row);
    parentNode->insertChild(row, new DirNode(parentNode->path() + QDir::separator() + name, parentNode));
    endInsertRows();
}

void FileSystemModel::deleteFolder(const QModelIndex &index)
{
    if (_loading)
        return;
    // An index without a parent is a root, so a mounted volume itself cannot be deleted.
    DirNode *node = index.isValid() && index.parent().isValid() ? toInternal(index) : nullptr;
    if (!node || !node->parent()) {
        emit error(tr("Deleting directory failed: Invalid directory."));
        return;
    }
    // Deleting a folder that a link took the place of would empty the
    // folder it leads to.
    QDir folder = node->dir();
    // If this fails, part of the contents may already be gone; the row stays because the folder
    // may still be there.
    if (!leadsThroughNoLink(node->path()) || !folder.removeRecursively()) {
        emit error(tr("Deleting directory failed."));
        return;
    }
    removeNodeRow(node, index.parent());
}

void FileSystemModel::renameFolder(const QModelIndex &index, const QString &name)
{
    if (_loading)
        return;
    if (!index.isValid() || !index.parent().isValid() || !isSafeFolderName(name)) {
        emit error(tr("Renaming directory failed: Invalid directory or name."));
        return;
    }
    DirNode *node = toInternal(index);
    if (!node || !node->parent()) {
        emit error(tr("Renaming directory failed: Invalid directory."));
        return;
    }
    DirNode *parentNode = node->parent();
    // Never onto an existing entry: on some systems a rename replaces an
    // empty folder of the new name.
    const QDir parentDir = parentNode->dir();
    // exists() follows links, so one that leads nowhere is found by its target instead. Where the
    // file system ignores case, changing "photos" to "Photos" is refused as well, because the new
    // name already exists.
    if (!leadsThroughNoLink(parentNode->path()) || QFileInfo::exists(parentDir.filePath(name))
        || !QFileInfo(parentDir.filePath(name)).symLinkTarget().isEmpty()
        || !QDir(parentDir).rename(node->name(), name)) {
        emit error(tr("Renaming directory failed."));
        return;
    }
    // Taken before the removal, which deletes the node behind index.
    const QModelIndex parentIndex = index.parent();
    removeNodeRow(node, parentIndex);
    // Calculated after the old row is gone. When "Alpha" beside "Beta" and "Gamma" becomes
    // "Delta", the row is 1; with "Alpha" still counted it would be 2, behind "Gamma".
    const int row = childRow(parentNode, name);
    beginInsertRows(parentIndex, row, row);
    // A new node is made because the old one and its loaded children hold paths with the old name.
    // Its contents are read again when needed.
    parentNode->insertChild(row, new DirNode(parentNode->path() + QDir::separator() + name, parentNode));
    endInsertRows();
    // Hands out the new index, since the one the caller passed no longer refers to a node.
    emit folderRenamed(this->index(row, 0, parentIndex));
}

void FileSystemModel::reloadFolder(const QModelIndex &index)
{
    if (_loading)
        return;
    DirNode *node = isIndexInRange(index) ? toInternal(index) : nullptr;
    if (!node) {
        emit error(tr("Reloading directory failed: Invalid directory."));
        return;
    }
    // A full reset, because reload() frees all nodes below this one. Views lose their selection
    // and open branches, and indexes kept elsewhere become invalid.
    beginResetModel();
    node->reload();
    endResetModel();
}

void FileSystemModel::deleteFiles(const QModelIndex &index, const QStringList &files)
{
    if (_loading)
        return;
    DirNode *node = isIndexInRange(index) ? toInternal(index) : nullptr;
    if (!node || !leadsThroughNoLink(node->path())) {
        emit error(tr("Deleting files in directory failed: Invalid directory."));
        return;
    }
    // Files are not rows but data of their folder, so the reset makes views ask for the list
    // again.
    beginResetModel();
    const QStringList failed = node->deleteFiles(files);
    endResetModel();
    if (failed.isEmpty())
        return;
    QStringList names;
    names.reserve(failed.size());
    // The message names the files without their folder, for example "a.txt, b.txt". Files deleted
    // before or after a failed one stay deleted.
    for (const QString &file : failed)
        names.append(QFileInfo(file).fileName());
    emit error(tr("Deleting files failed: %1").arg(names.join(QStringLiteral(", "))));
}
