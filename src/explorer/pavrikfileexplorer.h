#pragma once

#include "core/globals.h"
#include "core/systemdirectorymanager.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class ExplorerItemGrid;
class FileSystemModel;
class PavrikToolButton;
class PavrikTreeView;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class StateToolButton;

/**
 * Browses the mounted volumes and network drives: the folder tree on the
 * left, the chosen folder's files as tiles, and buttons to add, rename and
 * delete folders, select tiles, delete files and unpack ZIP archives in the
 * system folder. The file dialog holds one for modes 2 to 6; the program
 * settings page shows one as its file manager (mode 7).
 *
 * Deleting and replacing are asked first; the unpacking runs on a worker
 * while a busy bar stands.
 */
class PavrikFileExplorer : public QWidget
{
    Q_OBJECT

public:
    // The folder tree takes at most its share of the panel's width; on the
    // small panel (1024 x 768) the buttons show their icons only.
    PavrikFileExplorer(Globals::EXPLORER_MODE mode, QString filter, const QSize &panel, QWidget *parent = nullptr);
    ~PavrikFileExplorer() override;

    void setLanguageResources();
    // Shown below the tree and tiles; the explorer owns it from then on and
    // schedules the previous one for deletion.
    void setAdditionalContent(QWidget *widget);

    Globals::EXPLORER_MODE mode() const { return _mode; }
    // The folder chosen in the tree; empty without one.
    QString directory() const;
    // The paths of the chosen tiles.
    QStringList files() const;
    // False for a folder inside the system folder while that one holds more
    // than its limit.
    bool directoryValid() const;

signals:
    void selectionChanged();

public slots:
    void selectAll();
    void updateItemGrid();
    void updateButtons();
    void handleGridDoubleClick();
    void addFolder();
    void deleteFolder();
    void renameFolder();
    void deleteFiles();
    void extractFiles();
    void handleError(const QString &message);
    void collapseFolderBrowser();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The canonical path is the system folder or below it.
    bool insideSystemFolder(const QString &path) const;
    // Unpacks into a fresh folder beside the archive and puts it in place of
    // the folder of the archive's name; false (and nothing replaced) when
    // the operator declines or anything fails.
    bool extract(const QString &archive);
    void reselect(const QModelIndex &index);
    void showNewFolder(const QModelIndex &parent, const QString &name);
    void buildTreeCell(bool withCollapseButton);

    Globals::EXPLORER_MODE _mode;
    const QSize _panel;
    SystemDirectoryManager _systemDirectory;
    PavrikTreeView *_tree = nullptr;
    FileSystemModel *_model = nullptr;
    ExplorerItemGrid *_grid = nullptr;
    PavrikToolButton *_addButton = nullptr;
    PavrikToolButton *_renameButton = nullptr;
    PavrikToolButton *_deleteButton = nullptr;
    PavrikToolButton *_selectAllButton = nullptr;
    PavrikToolButton *_deselectAllButton = nullptr;
    PavrikToolButton *_deleteFileButton = nullptr;
    PavrikToolButton *_extractButton = nullptr;
    StateToolButton *_collapseButton = nullptr;
    QGridLayout *_treeCell = nullptr;
    QHBoxLayout *_middleRow = nullptr;
    QVBoxLayout *_rightPart = nullptr;
    QVBoxLayout *_folderButtons = nullptr;
    QVBoxLayout *_tileButtons = nullptr;
    QWidget *_additionalContent = nullptr;
};
