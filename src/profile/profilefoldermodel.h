#pragma once

#include "core/pavrikitemmodel.h"
#include "profile/profilefolder.h"

#include <QMap>
#include <QSharedPointer>
#include <QUuid>
#include <QVector>

namespace profile {

class IProfilePersistentStorage;

extern const QString c_myProfilesName;
// The top-level row that separates the fixed folders from the operator's.
constexpr int _dividerRow = 2;

// The folder tree of the profile store, with the fixed folders, unique sibling
// names and deletion through the recycle bin. Every change is written through.
class ProfileFolderModel : public PavrikItemModel
{
    Q_OBJECT

public:
    struct Folder
    {
        QString name;
        QUuid id;
        QUuid parentId;
        QVector<QUuid> childIds;
        bool selectable = true;
    };

    explicit ProfileFolderModel(QObject *parent = nullptr);
    ~ProfileFolderModel() override;

    void setDatabase(const QSharedPointer<IProfilePersistentStorage> &store);
    void clear(bool reload);
    virtual void populate();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QUuid rootFolderId() const;
    QUuid standardFolderId() const;
    QUuid trashFolderId() const;
    QUuid myProfilesFolderId() const;
    QString rootFolderName() const;
    QString standardFolderName() const;
    QString trashFolderName() const;
    QString myProfilesFolderName() const;
    bool isRootFolder(const QUuid &id) const;
    bool isStandardFolder(const QUuid &id) const;
    bool isTrashFolder(const QUuid &id) const;
    bool isMyProfilesFolder(const QUuid &id) const;

    QModelIndex standardFolderIndex() const;
    QModelIndex trashFolderIndex() const;
    QModelIndex index(const QUuid &id) const;
    QUuid folderId(const QModelIndex &index) const;
    QUuid folderIdByName(const QString &name) const;
    bool isValidFolder(const QUuid &id) const;
    QSharedPointer<Folder> parentFolder(const QUuid &id) const;
    QUuid parentFolderId(const QUuid &id) const;
    QModelIndex parentFolderIndex(const QUuid &id) const;
    bool isFolderInTrash(const QUuid &id) const;
    bool isDescendantOf(const QUuid &id, const QUuid &ancestorId) const;
    bool selectable(const QUuid &id) const;
    void setSelectable(const QUuid &id, bool selectable);
    void printFolders() const;

    QModelIndex newFolder(const QString &name, const QUuid &parentId);
    QString renameFolder(const QUuid &id, const QString &name);
    QString renameFolder(const QModelIndex &index, const QString &name);
    QString moveFolder(const QUuid &id, const QUuid &targetId);
    QString moveFolder(const QUuid &id, const QModelIndex &target);
    void deleteFolder(const QUuid &id);
    void clearTrashFolder();
    bool copyFolder(const QUuid &id, const QUuid &targetId);
    void createMyProfilesFolder();
    static ProfileFolder toProfileFolder(const QSharedPointer<Folder> &folder);

signals:
    void folderDeleted(const QUuid &folder);
    void folderCopied(const QUuid &folder, const QUuid &newFolderId);

private:
    QString uniqueFolderName(const QSharedPointer<Folder> &folder, const QSharedPointer<Folder> &parent) const;
    QModelIndex createFolderHelper(const QString &name, QUuid parentId);
    void removeFolderHelper(const QUuid &id);
    bool copyFolderHelper(const QSharedPointer<Folder> &source, const QSharedPointer<Folder> &target);
    int rowOf(const QSharedPointer<Folder> &folder) const;
    QUuid parentFolderIdRaw(const QUuid &id) const;
    int childRowCount(const QSharedPointer<Folder> &folder) const;
    void setDragHoveredFolder(const QUuid &id);
    void setDraggedFolder(const QUuid &id);
    void setMark(QUuid &mark, const QUuid &id, int role);
    void writeFolder(const QSharedPointer<Folder> &folder);

    QSharedPointer<IProfilePersistentStorage> _store;
    QMap<QUuid, QSharedPointer<Folder>> _folders;
    QSharedPointer<Folder> _root;
    QSharedPointer<Folder> _standard;
    QSharedPointer<Folder> _trash;
    QUuid _dragHoveredFolder;
    QUuid _draggedFolder;
    // Fixed ids, asked of the store once.
    mutable QUuid _rootId, _standardId, _trashId, _myProfilesId;
};

} // namespace profile
