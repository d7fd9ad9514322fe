#pragma once

#include "core/globals.h"
#include "profile/dataproviders.h"

#include <QModelIndex>
#include <QPointer>
#include <QRegExp>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVector>
#include <QWidget>

class SettingsService;
class ExplorerItemGrid;
class PavrikToolButton;
class PavrikTreeView;
class QGridLayout;
class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class SignalLineEdit;
class StateToolButton;

namespace profile {
class ProfileDescriptor;
class ProfileFolderModel;
} // namespace profile

/**
 * Browses, searches and organises the profile store: the store's folder tree
 * on the left, a searchable grid of profile tiles in the middle and two
 * columns of touch buttons. Mode OPEN_PROFILE opens profiles and organises
 * the store (drag and drop, rename, duplicate, delete, recycle bin, export and
 * import requests); SAVE_PROFILE_AS only picks a folder and one tile.
 *
 * Selection is never kept here: the selected folder is the tree's first
 * selected index, the selected profiles are the grid's. Every explorer shows
 * the store's single folder model. The providers are the owner's bundle,
 * which must outlive the explorer. GUI thread only.
 */
class PavrikExplorer : public QWidget
{
    Q_OBJECT

public:
    using ProfilePtr = QSharedPointer<profile::ProfileDescriptor>;

    // The folder last chosen is kept in the settings, written through the
    // service. A `small` explorer has the icon-only buttons of the small
    // panel.
    PavrikExplorer(Globals::EXPLORER_MODE mode, const DataProviders &providers, SettingsService &settings, bool small,
                   QWidget *parent = nullptr);
    ~PavrikExplorer() override;

    Globals::EXPLORER_MODE mode() const { return _mode; }
    QUuid selectedFolderId() const;
    QVector<ProfilePtr> selectedProfiles() const;
    bool isStandardFolderSelected() const;
    bool isTrashFolderSelected() const;
    // Placed under the tile grid; the previous one is deleted later.
    void setAdditionalContent(QWidget *widget);
    // Whether opening a profile first asks to discard the owner's current
    // one; an owner holding no profile has nothing to discard.
    void setAskBeforeOpening(bool ask) { _askBeforeOpening = ask; }

    // The characters a profile name may hold.
    QRegExp regExp() const;
    // False for an empty list or when one name has a forbidden character,
    // ends in a space or a full stop, or is a reserved device name.
    bool validProfileNames(const QVector<ProfilePtr> &profiles) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void openProfileRequested(QSharedPointer<profile::ProfileDescriptor> profile);
    void profileSelectionChanged();
    void exportProfilesRequested(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                                 const QString &targetDir, int versions);
    void importProfilesRequested(const QStringList &files, const QUuid &targetFolderId, bool importMaterials = true);
    // Each time the grid is refilled or searched.
    void selectedFolderChanged();

public slots:
    void refresh();
    void handleItemDrop(const QString &mimeText, const QModelIndex &dropIndex);
    void deleteProfiles();
    void moveProfiles(const QUuid &toFolder);
    void moveProfiles(const QModelIndex &toIndex);
    void copyProfiles(const QUuid &toFolder);
    void copyProfiles(const QModelIndex &toIndex);
    void renameProfile();
    void duplicateProfile();
    void addFolder();
    void deleteFolder();
    void renameFolder();
    void moveFolder(const QUuid &folder, const QModelIndex &toIndex);
    void updateItemGrid(bool restoreFromSettings = false);
    void updateButtons();
    void searchProfiles();
    void handleGridDoubleClick();
    void openProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    void exportProfiles();
    void importProfiles();
    void showProfileInfo(const QSharedPointer<profile::ProfileDescriptor> &profile);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    virtual void handleProfileDrop(const QModelIndex &dropIndex);

private:
    // 1 copy, 2 move, 0 neither (Qt's drop actions).
    int askUserCopyOrMove() const;
    void collapseFolderBrowser();
    void setLanguageResources();
    void setSelectableMarks();
    // The operator's text, or an empty optional-like null string when the
    // entry was cancelled.
    bool askText(const QString &preset, QString &text);
    void selectFolderAlone(const QModelIndex &index);
    void setGridProfiles(const QVector<ProfilePtr> &profiles);
    PavrikToolButton *createButton(int iconName, QVBoxLayout *column);

    const Globals::EXPLORER_MODE _mode;
    const bool _multiSelection;
    const bool _smallScreen;
    const DataProviders &_providers;
    SettingsService &_settings;
    QSharedPointer<profile::ProfileFolderModel> _folderModel;

    QHBoxLayout *_mainLayout = nullptr;
    QVBoxLayout *_folderButtonColumn = nullptr;
    QGridLayout *_treeGrid = nullptr;
    QVBoxLayout *_tilesColumn = nullptr;
    QGridLayout *_itemGridLayout = nullptr;
    QVBoxLayout *_profileButtonColumn = nullptr;

    PavrikToolButton *_addFolderButton = nullptr;
    PavrikToolButton *_renameFolderButton = nullptr;
    PavrikToolButton *_deleteFolderButton = nullptr;
    PavrikTreeView *_tree = nullptr;
    StateToolButton *_collapseButton = nullptr;
    SignalLineEdit *_searchEdit = nullptr;
    QToolButton *_searchIcon = nullptr;
    QToolButton *_clearButton = nullptr;
    ExplorerItemGrid *_grid = nullptr;
    PavrikToolButton *_selectAllButton = nullptr;
    PavrikToolButton *_deselectAllButton = nullptr;
    PavrikToolButton *_duplicateButton = nullptr;
    PavrikToolButton *_renameProfileButton = nullptr;
    PavrikToolButton *_deleteProfileButton = nullptr;
    PavrikToolButton *_exportButton = nullptr;
    PavrikToolButton *_importButton = nullptr;
    PavrikToolButton *_infoButton = nullptr;
    QPointer<QWidget> _additionalContent;
    bool _askBeforeOpening = true;
};
