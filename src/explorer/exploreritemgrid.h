#pragma once

#include "core/globals.h"

#include <QSharedPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class ExplorerGridItem;
class QScrollArea;

namespace profile {
class ProfileDescriptor;
}

/**
 * The content of the folder an explorer shows, as a scrolling grid of large
 * touch tiles in as many columns as fit: profile tiles in the profile modes
 * (OPEN_PROFILE, SAVE_PROFILE_AS), file tiles in the others. Calls meant for
 * the other kind of tile are ignored. The grid keeps the selection by its
 * selection mode and tells its owner about taps, double taps, selection and
 * count changes and taps on a profile tile's info button.
 *
 * A refill replaces every tile; the old ones are hidden at once and deleted
 * later, so a refill from inside a tile's own handler (a drop that moves the
 * dragged profiles) is safe. Tile pointers do not survive a refill. The grid
 * does not lay its tiles out again on a resize: its owner refills it.
 *
 * GUI thread only.
 */
class ExplorerItemGrid : public QWidget
{
    Q_OBJECT

public:
    enum SelectionMode : int { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    static constexpr int c_spacing = 8;

    // The tile selection an explorer of the mode offers: several tiles when
    // opening profiles, importing or picking files, one when saving as or
    // choosing one file, none when only a folder is wanted.
    static SelectionMode selectionModeFor(Globals::EXPLORER_MODE mode);

    ExplorerItemGrid(Globals::EXPLORER_MODE mode, QString filter, QWidget *parent = nullptr);
    ~ExplorerItemGrid() override;

    Globals::EXPLORER_MODE mode() const { return _mode; }

    // The profiles (profile modes) or paths (file modes) of the selected
    // tiles in tile order; empty in the other kind of mode.
    QVector<QSharedPointer<profile::ProfileDescriptor>> selectedProfiles() const;
    QStringList selectedFiles() const;

    // Both take effect for tiles created or selections made afterwards.
    void setDragAndDropEnabled(bool enabled);
    void setSelectionMode(ExplorerItemGrid::SelectionMode mode);
    SelectionMode selectionMode() const { return _selectionMode; }

    int itemCount() const;
    // The tiles in order (for the owner's tests and gallery; they go with
    // the next refill).
    QVector<ExplorerGridItem *> items() const { return _items; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void selectionChanged();
    void clicked();
    void doubleClicked();
    void itemCountChanged(int count);
    void infoRequested(const QSharedPointer<profile::ProfileDescriptor> &profile);

public slots:
    // Temporary (unsaved) profiles get no tile.
    void setProfiles(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles);
    // In the modes with a filter only the paths that contain it
    // (case-sensitive) get a tile.
    void setFiles(const QStringList &paths);
    void selectAll();
    void deselectAll();
    void onItemClicked();
    void onItemDoubleClicked();

private:
    bool holdsProfiles() const;
    bool filtersFiles() const;
    QVector<ExplorerGridItem *> selectedItems() const;
    // Replaces the tiles by those `create` makes of the entries 0 to
    // count - 1 (null: no tile), lays them out and reports the count.
    void refill(int count, const std::function<ExplorerGridItem *(int)> &create);
    // Hides the old tiles and has them deleted once no handler of theirs runs.
    void removeItems();
    void updateItemsLayout(const QVector<ExplorerGridItem *> &items);
    int calculateColumnCount(ExplorerGridItem *item);
    void setItemSelected(ExplorerGridItem *item, bool selected);
    void clearItemSelection(bool notify);
    ExplorerGridItem *createProfileItem(QSharedPointer<profile::ProfileDescriptor> profile);
    ExplorerGridItem *createFileItem(const QString &path);
    void setBorderStyle(QScrollArea *area);

    Globals::EXPLORER_MODE _mode;
    QString _filter;
    SelectionMode _selectionMode = SingleSelection;
    bool _dragAndDropEnabled = true;
    // The settings' control type, read once per fill with profiles.
    int _controlType = 0;
    QScrollArea *_scrollArea = nullptr;
    QWidget *_container = nullptr;
    QVector<ExplorerGridItem *> _items;
};
