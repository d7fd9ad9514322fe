#pragma once

#include "core/pavrikitemmodel.h"

#include <QDir>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

/**
 * One folder of the file explorer's tree. It owns its subtree; files are not
 * nodes but the list of the folder's own file paths. Its display text and
 * whether the operator may choose it are read together with the folder, so
 * showing a row never touches the disk.
 */
class DirNode
{
public:
    // An empty display text means the folder name, or the path for a
    // volume root without a name.
    DirNode(const QString &path, DirNode *parent, const QString &displayText = QString());
    ~DirNode();

    DirNode(const DirNode &) = delete;
    DirNode &operator=(const DirNode &) = delete;

    QDir dir() const;
    QString path() const;
    QString name() const;
    QString displayText() const;
    bool isSelectable() const;
    QStringList files() const;
    DirNode *parent() const;
    QVector<DirNode *> children() const;
    bool isLoaded() const;

    void load();
    void reload();
    // Removes those of the given files that the folder lists; a file that
    // is already gone leaves the list, one that could not be removed stays.
    // Returns the paths that could not be removed.
    QStringList deleteFiles(const QStringList &files);

    void addChild(DirNode *child);
    void insertChild(int row, DirNode *child);
    void removeChild(DirNode *child);

private:
    void clearChildren();

    QDir _directory;
    QString _displayText;
    bool _selectable = false;
    QStringList _files;
    DirNode *_parent = nullptr;
    QVector<DirNode *> _children;
    bool _loaded = false;
};

// A mounted volume as the root scan sees it.
struct MountedVolume
{
    QString rootPath;
    QString name;
    bool valid = true;
    bool ready = true;
};

/**
 * Where the mounted volumes come from. The mount table is read on the GUI
 * thread every poll, so it must never wait on a volume; the volume list with
 * names and states is taken on the scan's worker and may block on a dead
 * network drive. A member left empty means the platform's own.
 */
struct VolumeSource
{
    std::function<QStringList()> mountPoints;
    std::function<QVector<MountedVolume>()> volumes;
};

// Installs the volume source for every model and scan that starts after it;
// a default-constructed source restores the platform's.
void setVolumeSource(const VolumeSource &source);
QStringList mountPoints();
QVector<MountedVolume> mountedVolumes();

// The volume roots that the explorer offers, each loaded one level deep;
// runs on a worker, the caller owns the nodes.
QVector<DirNode *> loadRootPaths();

/**
 * Polls the mount table and tells when it changed: a USB stick or a network
 * drive came or went.
 */
class WindowsDriveWatcher : public QObject
{
    Q_OBJECT

public:
    explicit WindowsDriveWatcher(QObject *parent = nullptr);
    ~WindowsDriveWatcher() override;

    static QStringList drives();

signals:
    void drivesChanged();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void checkDrives();

    QStringList _table;
    QStringList _drives;
    int _timerId = -1;
};

/**
 * The one-column folder tree behind the file explorer: the usable volumes
 * and the folders under the network mount point as roots, their subfolders
 * below, read lazily one level ahead of the view. While the roots are being
 * scanned the model is a single "Loading..." row and every operation is
 * ignored. Failures of the folder operations are told through error().
 */
class FileSystemModel : public PavrikItemModel
{
    Q_OBJECT

public:
    enum FileSystemModelRoles {
        FilePathsRole = PavrikItemModel::CustomItemRole,
        FolderPathRole,
        CustomItemRole
    };
    Q_ENUM(FileSystemModelRoles)

    explicit FileSystemModel(QObject *parent = nullptr);
    ~FileSystemModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void fetchMore(const QModelIndex &parent) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isLoading() const;

    void addFolder(const QModelIndex &parent, const QString &name);
    void deleteFolder(const QModelIndex &index);
    void renameFolder(const QModelIndex &index, const QString &name);
    void reloadFolder(const QModelIndex &index);
    void deleteFiles(const QModelIndex &index, const QStringList &files);
    // Rescans when a drive change arrived while the last scan ran.
    void update();

    // A folder name the model creates or renames to: one path component,
    // no separators, no "." or "..", no control characters.
    static bool isSafeFolderName(const QString &name);
    static QString trailingSeparatorsRemoved(const QString &path);

signals:
    void error(const QString &message);
    void folderRenamed(const QModelIndex &index);

protected slots:
    void populate();

private slots:
    void updateRootPaths();

private:
    // The scan's result frees its nodes unless the model took them over,
    // so a scan that ends after the model is gone leaks nothing.
    using RootNodes = std::shared_ptr<QVector<DirNode *>>;

    bool isRowInRange(int row, const QModelIndex &parent) const;
    bool isIndexInRange(const QModelIndex &index) const;
    static int childRow(DirNode *parent, const QString &name);
    static DirNode *toInternal(const QModelIndex &index);
    QModelIndex fromInternal(DirNode *node, int row) const;
    int rowOf(DirNode *node) const;
    void removeNodeRow(DirNode *node, const QModelIndex &parentIndex);

    QVector<DirNode *> _roots;
    QFutureWatcher<RootNodes> _scanWatcher;
    bool _loading = false;
    bool _updatePending = false;
    WindowsDriveWatcher *_driveWatcher = nullptr;
};
