/*
 * Fills a scroll area with tiles made from profiles or file paths and keeps track of which are
 * selected. setProfiles() and setFiles() both go through refill(), which drops the old tiles,
 * creates the new ones, places them by hand in rows and columns and then reports the count. Taps
 * come back from the tiles as signals; the two slots find the tile through sender(), change the
 * selection first and notify the owner afterwards, so the owner can read the new selection in its
 * handler. The selection itself is held by the tiles, not in a list here, so it ends with them on
 * a refill.
 */
#include "explorer/exploreritemgrid.h"

#include "core/pavriksettings.h"
#include "explorer/explorerfileitem.h"
#include "explorer/explorerprofileitem.h"
#include "profile/profiledescriptor.h"
#include "widgets/pavrikscroller.h"
#include "widgets/style.h"

#include <QEvent>
#include <QHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int c_minimumSide = 350;

bool loadableBy(int controlType, profile::ProfileDescriptor::CREATOR creator)
{
    switch (controlType) {
    case 0:
        return true;
    case 1:
    case 2:
        // The Easy, StartTouch and Shear screens cannot open drawings of
        // the Graphic screen.
        return creator == profile::ProfileDescriptor::EASY_MODE
               || creator == profile::ProfileDescriptor::SIMPLE_BEND_MODE
               || creator == profile::ProfileDescriptor::SHEAR_MODE;
    default:
        // With a control type not listed above no profile is loadable: its tile gets the grey band
        // and no double tap.
        return false;
    }
}

} // namespace

// The constructor does not apply this: a new grid starts with SingleSelection until
// setSelectionMode() is called.
ExplorerItemGrid::SelectionMode ExplorerItemGrid::selectionModeFor(Globals::EXPLORER_MODE mode)
{
    switch (mode) {
    case Globals::SAVE_PROFILE_AS:
    case Globals::SELECT_FILE:
        return SingleSelection;
    case Globals::EXPORT_PROFILES:
    case Globals::SELECT_DIRECTORY:
        return NoSelection;
    case Globals::OPEN_PROFILE:
    case Globals::IMPORT_PROFILES:
    case Globals::SELECT_FILES:
    case Globals::FILE_MANAGER:
        return MultiSelection;
    }
    // Reached only by a value outside the cases above, as the switch has no default.
    return SingleSelection;
}

ExplorerItemGrid::ExplorerItemGrid(Globals::EXPLORER_MODE mode, QString filter, QWidget *parent)
    : QWidget(parent)
    , _mode(mode)
    , _filter(std::move(filter))
{
    setContentsMargins(0, 0, 0, 0);
    _container = new QWidget;
    _container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    _container->setAcceptDrops(true);
    _scrollArea = PavrikScroller().setupExplorerScrollArea(this, _container);
    setBorderStyle(_scrollArea);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_scrollArea);
}

ExplorerItemGrid::~ExplorerItemGrid() = default;

bool ExplorerItemGrid::holdsProfiles() const
{
    // Decides which kind of tile the grid holds; the setters, the getters and both create methods
    // rely on it, so a new profile mode has to be added here.
    return _mode == Globals::OPEN_PROFILE || _mode == Globals::SAVE_PROFILE_AS;
}

bool ExplorerItemGrid::filtersFiles() const
{
    return _mode == Globals::IMPORT_PROFILES || _mode == Globals::SELECT_FILE || _mode == Globals::SELECT_FILES
           || _mode == Globals::FILE_MANAGER;
}

QVector<QSharedPointer<profile::ProfileDescriptor>> ExplorerItemGrid::selectedProfiles() const
{
    QVector<QSharedPointer<profile::ProfileDescriptor>> profiles;
    if (!holdsProfiles())
        return profiles;
    // The tiles come in the order of _items, whatever order they were tapped in.
    for (ExplorerGridItem *item : selectedItems()) {
        auto *tile = qobject_cast<ExplorerProfileItem *>(item);
        if (tile && tile->profile())
            profiles.append(tile->profile());
    }
    return profiles;
}

QStringList ExplorerItemGrid::selectedFiles() const
{
    QStringList paths;
    if (holdsProfiles())
        return paths;
    for (ExplorerGridItem *item : selectedItems()) {
        if (auto *tile = qobject_cast<ExplorerFileItem *>(item))
            paths.append(tile->filePath());
    }
    return paths;
}

void ExplorerItemGrid::setDragAndDropEnabled(bool enabled)
{
    _dragAndDropEnabled = enabled;
}

void ExplorerItemGrid::setSelectionMode(ExplorerItemGrid::SelectionMode mode)
{
    _selectionMode = mode;
}

int ExplorerItemGrid::itemCount() const
{
    return _items.size();
}

bool ExplorerItemGrid::eventFilter(QObject *watched, QEvent *event)
{
    // A scroll bar that comes or goes changes which sides of the frame need a border. The event is
    // only watched and still goes on to its target.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide)
        && (watched == _scrollArea->verticalScrollBar() || watched == _scrollArea->horizontalScrollBar()))
        setBorderStyle(_scrollArea);
    return QWidget::eventFilter(watched, event);
}

QSize ExplorerItemGrid::sizeHint() const
{
    return _scrollArea->sizeHint().expandedTo(QSize(c_minimumSide, c_minimumSide));
}

QSize ExplorerItemGrid::minimumSizeHint() const
{
    return {c_minimumSide, c_minimumSide};
}

void ExplorerItemGrid::setProfiles(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles)
{
    if (!holdsProfiles())
        return;
    // Must be read before the refill, because createProfileItem() judges every profile by this
    // value.
    _controlType = PavrikSettings().controlType();
    refill(profiles.size(), [&](int i) -> ExplorerGridItem * {
        const QSharedPointer<profile::ProfileDescriptor> &profile = profiles.at(i);
        // A null record is no profile the explorer could show.
        if (!profile || profile->isTemporary())
            return nullptr;
        return createProfileItem(profile);
    });
}

void ExplorerItemGrid::setFiles(const QStringList &paths)
{
    if (holdsProfiles())
        return;
    // An empty filter lets all paths through, and so do the modes that do not filter. The test
    // covers the whole path, folder names included.
    const bool filtered = filtersFiles() && !_filter.isEmpty();
    refill(paths.size(), [&](int i) -> ExplorerGridItem * {
        const QString &path = paths.at(i);
        if (filtered && !path.contains(_filter, Qt::CaseSensitive))
            return nullptr;
        return createFileItem(path);
    });
}

void ExplorerItemGrid::refill(int count, const std::function<ExplorerGridItem *(int)> &create)
{
    // Painting is held back until the new tiles are in place, so neither the empty grid nor
    // unplaced tiles show up.
    setUpdatesEnabled(false);
    removeItems();
    _items.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (ExplorerGridItem *item = create(i))
            _items.append(item);
    }
    updateItemsLayout(_items);
    setUpdatesEnabled(true);
    // Sent last, when the tiles are complete and laid out. It counts tiles, not entries: 10
    // entries of which 3 give no tile report 7.
    emit itemCountChanged(itemCount());
}

void ExplorerItemGrid::removeItems()
{
    for (ExplorerGridItem *item : std::as_const(_items)) {
        // The old tile lives on until its deletion is processed; without the connection a late tap
        // on it cannot change the new selection.
        disconnect(item, nullptr, this, nullptr);
        item->hide();
        // The tile may be the one whose handler refills the grid: it stays
        // until that handler has returned.
        item->deleteLater();
    }
    // Drops the pointers at once, so no later call reaches a tile that is waiting for its
    // deletion.
    _items.clear();
}

void ExplorerItemGrid::selectAll()
{
    if (_selectionMode == NoSelection)
        return;
    if (_selectionMode == MultiSelection) {
        for (ExplorerGridItem *item : std::as_const(_items))
            item->setSelected(true);
    } else if (!_items.isEmpty() && selectedItems().isEmpty()) {
        // One tile at most: the first, unless one is selected already.
        _items.first()->setSelected(true);
    }
    // Also sent when the selection was already as wanted or the grid is empty; only NoSelection
    // leaves without it.
    emit selectionChanged();
}

void ExplorerItemGrid::deselectAll()
{
    clearItemSelection(true);
}

void ExplorerItemGrid::onItemClicked()
{
    // sender() is null when the slot is called directly and not through a signal; the call then
    // does nothing.
    auto *item = qobject_cast<ExplorerGridItem *>(sender());
    if (!item)
        return;
    // The tile still holds the press position while it reports the tap.
    if (auto *tile = qobject_cast<ExplorerProfileItem *>(item)) {
        // A tap on the info button asks for the info only: the selection stays and clicked() is
        // not sent.
        if (tile->infoButton().contains(tile->lastClickPos())) {
            emit infoRequested(tile->profile());
            return;
        }
    }
    // A tap toggles the tile, so in SingleSelection a tap on the selected tile leaves none
    // selected.
    setItemSelected(item, !item->selected());
    emit clicked();
}

void ExplorerItemGrid::onItemDoubleClicked()
{
    auto *item = qobject_cast<ExplorerGridItem *>(sender());
    // The first tap of the pair has already toggled the tile, so the selection is rebuilt from
    // nothing: exactly the tapped tile is selected, in MultiSelection too. selectionChanged() goes
    // out twice on the way, the first time with an empty selection.
    clearItemSelection(true);
    setItemSelected(item, true);
    // In NoSelection the tile was not selected above, so the double tap is not passed on.
    if (!selectedItems().isEmpty())
        emit doubleClicked();
}

QVector<ExplorerGridItem *> ExplorerItemGrid::selectedItems() const
{
    QVector<ExplorerGridItem *> selected;
    std::copy_if(_items.cbegin(), _items.cend(), std::back_inserter(selected),
                 [](ExplorerGridItem *item) { return item->selected(); });
    return selected;
}

void ExplorerItemGrid::updateItemsLayout(const QVector<ExplorerGridItem *> &items)
{
    if (items.isEmpty()) {
        // Without tiles the container shrinks to one pixel, which leaves nothing to scroll.
        _container->resize(1, 1);
        return;
    }
    ExplorerGridItem *first = items.first();
    const int columns = calculateColumnCount(first);
    // The first tile's size stands for all, which holds because tiles give themselves one fixed
    // size.
    const QSize tile = first->size();
    int index = 0;
    for (ExplorerGridItem *item : items) {
        if (!item)
            continue;
        // In 3 columns the tile with index 4 goes to row 1, column 1, which is x = 224 and y = 208
        // for tiles of 216 x 200 and a spacing of 8.
        const int row = index / columns;
        const int column = index % columns;
        item->move(column * (tile.width() + c_spacing), row * (tile.height() + c_spacing));
        item->show();
        ++index;
    }
    // Fits the tiles, as adjustSize() would, without walking every child.
    const int rows = (index + columns - 1) / columns;
    const int usedColumns = std::min(index, columns);
    _container->resize(usedColumns * (tile.width() + c_spacing) - c_spacing,
                       rows * (tile.height() + c_spacing) - c_spacing);
}

int ExplorerItemGrid::calculateColumnCount(ExplorerGridItem *item)
{
    const int viewport = _scrollArea->viewport()->width();
    const int tile = std::max(1, item->width());
    // The plain division ignores the gaps, so it may give too many columns. A viewport of 880
    // gives 880 / 216 = 4, but four tiles need 4 * 216 + 3 * 8 = 888, so the loop goes down to 3.
    int columns = viewport / tile;
    while (columns > 0 && viewport < columns * tile + (columns - 1) * c_spacing)
        --columns;
    // At least one column even in a viewport narrower than a tile, since the layout divides by
    // this number.
    return std::max(1, columns);
}

void ExplorerItemGrid::setItemSelected(ExplorerGridItem *item, bool selected)
{
    if (!item || _selectionMode == NoSelection) {
        clearItemSelection(false);
        return;
    }
    // Clears the other tiles silently, so a change of the selected tile is reported once, by the
    // signal below.
    if (selected && _selectionMode != MultiSelection)
        clearItemSelection(false);
    item->setSelected(selected);
    emit selectionChanged();
}

// Callers that send selectionChanged() themselves pass false.
void ExplorerItemGrid::clearItemSelection(bool notify)
{
    for (ExplorerGridItem *item : std::as_const(_items)) {
        if (item->selected())
            item->setSelected(false);
    }
    if (notify)
        emit selectionChanged();
}

ExplorerGridItem *ExplorerItemGrid::createProfileItem(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!holdsProfiles())
        return nullptr;
    // Has to be worked out before the pointer is moved into the tile, which leaves `profile`
    // empty.
    const bool loadable = profile && loadableBy(_controlType, profile->getCreator());
    auto *item = new ExplorerProfileItem(std::move(profile), _container);
    item->setDraggable(_dragAndDropEnabled);
    item->setLoadable(loadable);
    connect(item, &ExplorerGridItem::clicked, this, &ExplorerItemGrid::onItemClicked);
    // A profile that is not loadable can still be selected by a tap and its info opened, but a
    // double tap on it goes nowhere.
    if (loadable)
        connect(item, &ExplorerGridItem::doubleClicked, this, &ExplorerItemGrid::onItemDoubleClicked);
    return item;
}

ExplorerGridItem *ExplorerItemGrid::createFileItem(const QString &path)
{
    if (holdsProfiles())
        return nullptr;
    auto *item = new ExplorerFileItem(path, _container);
    item->setDraggable(_dragAndDropEnabled);
    connect(item, &ExplorerGridItem::clicked, this, &ExplorerItemGrid::onItemClicked);
    connect(item, &ExplorerGridItem::doubleClicked, this, &ExplorerItemGrid::onItemDoubleClicked);
    return item;
}

void ExplorerItemGrid::setBorderStyle(QScrollArea *area)
{
    // Maps the area's class to the selector its style sheet uses; a class not listed falls back to
    // QFrame.
    static const QHash<QString, QString> qssTypes{
        {QStringLiteral("QTreeView"), QStringLiteral("QTreeView")},
        {QStringLiteral("QListView"), QStringLiteral("QListView")},
        {QStringLiteral("QTableView"), QStringLiteral("QTableView")},
        {QStringLiteral("QScrollArea"), QStringLiteral("QFrame")},
    };
    const QString selector = qssTypes.value(QString::fromLatin1(area->metaObject()->className()),
                                            QStringLiteral("QFrame"));
    // The scroll bars' own state: the grid itself may not be shown yet.
    const bool vertical = area->verticalScrollBar()->isVisibleTo(area);
    const bool horizontal = area->horizontalScrollBar()->isVisibleTo(area);
    // The widths stand in the order top, right, bottom, left. The right border goes when the
    // vertical bar is there, the bottom one when the horizontal bar is.
    const QString sheet = selector + QStringLiteral(" { border-width: 16px ")
                          + (vertical ? QStringLiteral("0px ") : QStringLiteral("16px "))
                          + (horizontal ? QStringLiteral("0px ") : QStringLiteral("16px "))
                          + QStringLiteral("16px; border-style: solid; border-color: %1; }").arg(Style::GREY.name());
    // A new sheet changes the border and with it the room inside, which can show or hide a bar and
    // lead back here through eventFilter(); an unchanged sheet ends that round.
    if (area->styleSheet() == sheet)
        return;
    area->setStyleSheet(sheet);
    area->style()->polish(area);
}
