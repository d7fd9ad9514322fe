/*
 * Shows the stored profiles as tiles beside a folder tree, with a column of action buttons on each
 * side and a search field above the tiles. Choosing a folder, resetting the folder model or
 * changing the search text asks the profile provider for a new list and hands it to the grid. The
 * grid's selection, together with the chosen folder and the mode, then decides which buttons are
 * enabled. The last chosen folder goes into the settings when the explorer is hidden and is read
 * back when it is shown. Without a profile provider there is no folder model, and the grid is
 * given an empty list.
 */
#include "explorer/pavrikexplorer.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/foldertreewidth.h"
#include "navigation/sidemenustyle.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/pavriktreeviewdelegate.h"
#include "widgets/signallineedit.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// %1 is the background and the selected text, %2 the border and the selection background, %3 the
// text. The left padding of 76 pixels is the usual 16 plus the 60 pixels of the search icon that
// lies over the field.
const QString c_searchStyleSheet = QStringLiteral(
    "QLineEdit {     background-color: %1;     border: 0px solid %2;     color: %3;     font-size: 21px;     "
    "padding: 16px 16px 16px 76px;    selection-background-color: %2;     selection-color: %1; } ");
const QString c_collapseStyleSheet =
    QStringLiteral("QToolButton { background: transparent; border: none; padding: 0px; } ");

// Both the tree's first minimum width and the lower bound that FolderTreeWidth keeps afterwards.
constexpr int c_treeMinimumWidth = 270;
// The most of the panel's width the folder tree takes to show its names
// whole; the tiles keep the rest.
constexpr int c_treeShareOfPanel = 5;
// Two shares out of five: a screen 1920 pixels wide lets the tree's minimum width grow to 1920 * 2
// / 5 = 768. The product is taken before the integer division; 2 / 5 on its own would be 0.
constexpr int c_treeSharesOfPanel = 2;
constexpr QSize c_collapseButtonSize{100, 200};
constexpr QSize c_searchIconSize{60, 60};
// The small panel has the height for eight buttons of this size in a column.
constexpr QSize c_smallPanelButtonSize{80, 80};

} // namespace

// Builds the whole panel before connecting anything, so filling the widgets here does not run the
// slots. Several profiles can be selected at once in every mode but SAVE_PROFILE_AS.
PavrikExplorer::PavrikExplorer(Globals::EXPLORER_MODE mode, const DataProviders &providers, SettingsService &settings,
                               bool small, QWidget *parent)
    : QWidget(parent)
    , _mode(mode)
    , _multiSelection(mode != Globals::SAVE_PROFILE_AS)
    , _smallScreen(small)
    , _providers(providers)
    , _settings(settings)
{
    const bool openMode = _mode == Globals::OPEN_PROFILE;
    setObjectName(QStringLiteral("PavrikExplorer"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    setSizePolicy(policy);
    setStyleSheet(Style::CSS_PAVRIKEXPLORER);

    // The model belongs to the provider and is shared, so it is only referred to here. Without a
    // provider the pointer stays null, and the methods that use it check for that.
    if (const auto profiles = _providers.profileProvider())
        _folderModel = profiles->folderTreeModel();
    setSelectableMarks();

    const Qt::ToolButtonStyle buttonStyle = _smallScreen ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
    // The button is a child of the explorer from the start; the column only places it. The small
    // panel fixes its size, so there the column cannot stretch or squeeze it.
    const auto makeButton = [&](Icon::Name icon, QVBoxLayout *column) {
        PavrikToolButton *button = navigation::createPavrikToolButton(icon, buttonStyle, this);
        if (_smallScreen) {
            button->centerIcon(true);
            button->setFixedSize(c_smallPanelButtonSize);
        }
        column->addWidget(button);
        return button;
    };

    _folderButtonColumn = new QVBoxLayout;
    _folderButtonColumn->setContentsMargins(0, 0, 0, 0);
    _folderButtonColumn->setSpacing(2);
    _addFolderButton = makeButton(Icon::FolderNew, _folderButtonColumn);
    _addFolderButton->setObjectName(QStringLiteral("addFolderButton"));
    _renameFolderButton = makeButton(Icon::FileRename, _folderButtonColumn);
    _renameFolderButton->setObjectName(QStringLiteral("renameFolderButton"));
    _deleteFolderButton = makeButton(Icon::Trash, _folderButtonColumn);
    _deleteFolderButton->setObjectName(QStringLiteral("deleteFolderButton"));
    _folderButtonColumn->addStretch(2);

    _treeGrid = new QGridLayout;
    _treeGrid->setContentsMargins(0, 0, 0, 0);
    _tree = new PavrikTreeView(this);
    _tree->setObjectName(QStringLiteral("folderTreeView"));
    // Must come before the FolderTreeWidth below, which connects to the model it finds in its
    // constructor, and before the selection model is connected, because setting a model gives the
    // view a new selection model.
    _tree->setModel(_folderModel.data());
    _tree->setSelectionMode(QAbstractItemView::SingleSelection);
    _tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The view does not take ownership of a delegate, so the tree is made its parent to have it
    // deleted along with the tree.
    _tree->setItemDelegateForColumn(0, new PavrikTreeViewDelegate(_tree));
    _tree->setDragAndDropEnabled(openMode);
    _tree->setMinimumWidth(c_treeMinimumWidth);
    // Nothing keeps a pointer to this object: the tree is its parent and deletes it. On a screen
    // 600 pixels wide the upper bound would be 240, less than the minimum of 270; FolderTreeWidth
    // then takes 270 for both.
    new FolderTreeWidth(_tree, c_treeMinimumWidth,
                        _settings.values().fullScreenSize().width() * c_treeSharesOfPanel / c_treeShareOfPanel);
    if (_smallScreen) {
        // The tree spans both columns so that the collapse button can share column 1 with it. The
        // button is created later and therefore lies on top of the tree.
        _treeGrid->addWidget(_tree, 0, 0, 1, 2);
        _collapseButton = new StateToolButton(this, StateToolButton::STATE_0);
        _collapseButton->setObjectName(QStringLiteral("collapseButton"));
        _collapseButton->setFixedSize(c_collapseButtonSize);
        _collapseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        _collapseButton->setIconSize(Style::ICON_SIZE_60);
        _collapseButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        _collapseButton->setStyleSheet(c_collapseStyleSheet);
        _collapseButton->setIcon(
            navigation::createToolIcon(Icon::NavigateLeft, Style::BLACK, Style::GREEN, Style::ICON_SIZE_60),
            navigation::createToolIcon(Icon::NavigateRight, Style::WHITE, Style::GREEN, Style::ICON_SIZE_60));
        // The icons only take effect with a state; without it the button
        // stood over the tree transparent and empty until its first tap.
        _collapseButton->setState(StateToolButton::STATE_0);
        _treeGrid->addWidget(_collapseButton, 0, 1, Qt::AlignHCenter);
    } else {
        _treeGrid->addWidget(_tree, 0, 0);
    }

    _tilesColumn = new QVBoxLayout;
    _tilesColumn->setContentsMargins(0, 0, 0, 0);
    _tilesColumn->setSpacing(8);
    _itemGridLayout = new QGridLayout;
    _itemGridLayout->setObjectName(QStringLiteral("itemGridLayout"));
    _itemGridLayout->setContentsMargins(0, 0, 0, 0);
    _searchEdit = new SignalLineEdit(this);
    _searchEdit->setObjectName(QStringLiteral("searchLineEdit"));
    _searchEdit->setStyleSheet(
        c_searchStyleSheet.arg(Style::WHITE.name(), Style::BLUE_2.name(), Style::BLUE.name()));
    _searchEdit->setContentsMargins(0, 0, 0, 0);
    // The caption is ordinary text in the field, not a placeholder, so updateItemGrid() has to
    // tell it from a search. It is set before textChanged is connected, otherwise it would start a
    // search for itself.
    _searchEdit->setText(tr("Search"));
    _searchEdit->setRevertToInitialText(false);
    // Lets eventFilter() catch the press on the field and ask for the text in its place.
    _searchEdit->installEventFilter(this);
    _searchEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    // The field spans all three columns of row 0; the search icon and the clear button are put
    // into the outer cells of the same row and lie over its ends.
    _itemGridLayout->addWidget(_searchEdit, 0, 0, 1, 3);

    IconProvider icons;
    _searchIcon = new QToolButton(this);
    _searchIcon->setEnabled(false);
    _searchIcon->setIcon(icons.disabledIcon(Icon::ZoomFit, Style::BLUE_2, c_searchIconSize));
    _searchIcon->setIconSize(Style::ICON_SIZE_60);
    _searchIcon->setStyleSheet(Style::CSS_BUTTON_TRANSPARENT);
    _itemGridLayout->addWidget(_searchIcon, 0, 0);

    _clearButton = new QToolButton(this);
    _clearButton->setObjectName(QStringLiteral("clearSearchButton"));
    _clearButton->setIcon(icons.icon(Icon::DeleteAll, Style::BLUE_2, c_searchIconSize));
    _clearButton->setIconSize(Style::ICON_SIZE_60);
    _clearButton->setStyleSheet(Style::CSS_BUTTON_TRANSPARENT);
    _itemGridLayout->addWidget(_clearButton, 0, 2);

    _grid = new ExplorerItemGrid(_mode, QString(), this);
    _grid->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _grid->setDragAndDropEnabled(openMode);
    _grid->setSelectionMode(_multiSelection ? ExplorerItemGrid::MultiSelection : ExplorerItemGrid::SingleSelection);
    _itemGridLayout->addWidget(_grid, 1, 0, 1, 3);
    _tilesColumn->addLayout(_itemGridLayout);

    _profileButtonColumn = new QVBoxLayout;
    _profileButtonColumn->setContentsMargins(0, 0, 0, 0);
    // On the small panel the eight buttons of this column take 8 * 80 pixels plus seven gaps of 2,
    // 654 in all. A further button has to fit into the panel's height as well.
    _profileButtonColumn->setSpacing(2);
    _selectAllButton = makeButton(Icon::FileSelectAll, _profileButtonColumn);
    _selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    _deselectAllButton = makeButton(Icon::FileDeselectAll, _profileButtonColumn);
    _deselectAllButton->setObjectName(QStringLiteral("deselectAllButton"));
    _duplicateButton = makeButton(Icon::FileCopy, _profileButtonColumn);
    _duplicateButton->setObjectName(QStringLiteral("duplicateButton"));
    _renameProfileButton = makeButton(Icon::FileRename, _profileButtonColumn);
    _renameProfileButton->setObjectName(QStringLiteral("renameProfileButton"));
    _deleteProfileButton = makeButton(Icon::Trash, _profileButtonColumn);
    _deleteProfileButton->setObjectName(QStringLiteral("deleteProfileButton"));
    _exportButton = makeButton(Icon::FileExport, _profileButtonColumn);
    _exportButton->setObjectName(QStringLiteral("exportButton"));
    _importButton = makeButton(Icon::FileImport, _profileButtonColumn);
    _importButton->setObjectName(QStringLiteral("importButton"));
    _infoButton = makeButton(Icon::Info, _profileButtonColumn);
    _infoButton->setObjectName(QStringLiteral("infoButton"));
    _profileButtonColumn->addStretch(2);

    _mainLayout = new QHBoxLayout(this);
    _mainLayout->setContentsMargins(0, 0, 0, 0);
    _mainLayout->setSpacing(8);
    // The stretches 1, 4, 16 and 1 share out the width, but the tree's minimum width goes first,
    // so long folder names can give the tree more than its 4 parts of 22. collapseFolderBrowser()
    // repeats these numbers when it unfolds; change them in both places.
    _mainLayout->addLayout(_folderButtonColumn, 1);
    _mainLayout->addLayout(_treeGrid, 4);
    _mainLayout->addLayout(_tilesColumn, 16);
    _mainLayout->addLayout(_profileButtonColumn, 1);

    setLanguageResources();

    connect(_tree, &PavrikTreeView::itemDropped, this, &PavrikExplorer::handleItemDrop);
    // The grid is refilled before the buttons are updated, because their state depends on the
    // grid's item count and selection.
    if (QItemSelectionModel *selection = _tree->selectionModel()) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] {
            updateItemGrid();
            updateButtons();
        });
    }
    // A model reset clears the selection without a selectionChanged signal, so the grid would
    // otherwise keep the tiles of a folder that is no longer selected.
    if (_folderModel)
        connect(_folderModel.data(), &QAbstractItemModel::modelReset, this, [this] { updateItemGrid(); });
    connect(_grid, &ExplorerItemGrid::selectionChanged, this, [this] {
        emit profileSelectionChanged();
        updateButtons();
    });
    connect(_grid, &ExplorerItemGrid::doubleClicked, this, &PavrikExplorer::handleGridDoubleClick);
    // The Select All button depends on the number of tiles, which can change while the selection
    // stays the same.
    connect(_grid, &ExplorerItemGrid::itemCountChanged, this, &PavrikExplorer::updateButtons);
    connect(_grid, &ExplorerItemGrid::infoRequested, this, &PavrikExplorer::showProfileInfo);
    connect(_addFolderButton, &QToolButton::clicked, this, &PavrikExplorer::addFolder);
    connect(_deleteFolderButton, &QToolButton::clicked, this, &PavrikExplorer::deleteFolder);
    connect(_renameFolderButton, &QToolButton::clicked, this, &PavrikExplorer::renameFolder);
    // Only the small panel has this button; on the large one the pointer is null.
    if (_collapseButton)
        connect(_collapseButton, &QToolButton::clicked, this, &PavrikExplorer::collapseFolderBrowser);
    connect(_clearButton, &QToolButton::clicked, _searchEdit, &QLineEdit::clear);
    connect(_deleteProfileButton, &QToolButton::clicked, this, &PavrikExplorer::deleteProfiles);
    connect(_renameProfileButton, &QToolButton::clicked, this, &PavrikExplorer::renameProfile);
    connect(_duplicateButton, &QToolButton::clicked, this, &PavrikExplorer::duplicateProfile);
    connect(_exportButton, &QToolButton::clicked, this, &PavrikExplorer::exportProfiles);
    connect(_importButton, &QToolButton::clicked, this, &PavrikExplorer::importProfiles);
    // Covers both ways the text changes: the text entered through eventFilter() and the clear
    // button, which leads to a search with an empty text.
    connect(_searchEdit, &QLineEdit::textChanged, this, &PavrikExplorer::searchProfiles);
    connect(_selectAllButton, &QToolButton::clicked, _grid, &ExplorerItemGrid::selectAll);
    connect(_deselectAllButton, &QToolButton::clicked, _grid, &ExplorerItemGrid::deselectAll);
    connect(_infoButton, &QToolButton::clicked, this, [this] { showProfileInfo({}); });

    // Nothing has been signalled yet, so the buttons get their first state here. It reads the tree
    // and the grid, so both must exist.
    updateButtons();
}

PavrikExplorer::~PavrikExplorer() = default;

// Returns a null id when no folder is selected or there is no model. updateItemGrid() takes a null
// id as all folders, and updateButtons() keeps the import off for it.
QUuid PavrikExplorer::selectedFolderId() const
{
    const QModelIndex index = _tree->firstSelectedIndex();
    if (!index.isValid() || !_folderModel)
        return QUuid();
    return _folderModel->folderId(index);
}

QVector<PavrikExplorer::ProfilePtr> PavrikExplorer::selectedProfiles() const
{
    return _grid->selectedProfiles();
}

// The validity check matters: two invalid indexes compare equal, so with nothing selected a model
// without a standard folder would otherwise count as a match. The same holds for the trash below.
bool PavrikExplorer::isStandardFolderSelected() const
{
    const QModelIndex index = _tree->firstSelectedIndex();
    return index.isValid() && _folderModel && index == _folderModel->standardFolderIndex();
}

bool PavrikExplorer::isTrashFolderSelected() const
{
    const QModelIndex index = _tree->firstSelectedIndex();
    return index.isValid() && _folderModel && index == _folderModel->trashFolderIndex();
}

// Puts one extra widget below the tiles and replaces the one before, which is deleted, so a caller
// must not go on using it. Null only removes the present one.
void PavrikExplorer::setAdditionalContent(QWidget *widget)
{
    if (_additionalContent) {
        _tilesColumn->removeWidget(_additionalContent);
        // Taken out of the layout, the old widget is still a child of the explorer and would stay
        // visible until its deferred deletion.
        _additionalContent->hide();
        _additionalContent->deleteLater();
    }
    _additionalContent = widget;
    if (widget)
        _tilesColumn->addWidget(widget);
}

// A press on the search field never reaches the field itself: askText() asks for the text, and
// only a confirmed answer is set. Setting a different text emits textChanged and so runs
// searchProfiles(); the same text changes nothing.
bool PavrikExplorer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _searchEdit && event->type() == QEvent::MouseButtonPress) {
        event->accept();
        QString text;
        if (askText(_searchEdit->text(), text))
            _searchEdit->setText(text);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Reloads the folder selected in the tree; passing false keeps the remembered folder from the
// settings out of it.
void PavrikExplorer::refresh()
{
    updateItemGrid(false);
}

// Fills the grid from a folder, or hands over to searchProfiles() while a search text is present.
// With restoreFromSettings the remembered folder replaces the selected one for the query, but the
// tree's selection is not touched.
void PavrikExplorer::updateItemGrid(bool restoreFromSettings)
{
    updateGeometry();
    QUuid folder = selectedFolderId();
    // Sent before the grid is refilled, so a receiver still finds the former tiles. When a search
    // is active, searchProfiles() sends it a second time.
    emit selectedFolderChanged();
    if (restoreFromSettings)
        folder = PavrikSettings().lastProfileFolder();
    const QString search = _searchEdit->text();
    // An empty field and the caption set by the constructor both mean that no search is active.
    if (!search.isEmpty() && search != tr("Search")) {
        searchProfiles();
        return;
    }
    const auto profiles = _providers.profileProvider();
    if (!profiles) {
        setGridProfiles({});
        return;
    }
    // A null id, from an empty selection or from settings without a remembered folder, shows the
    // profiles of all folders except the deleted ones.
    setGridProfiles(folder.isNull() ? profiles->profilesAllButDeleted() : profiles->profilesInFolder(folder));
}

// Searches in the folder selected in the tree, not in the remembered one, and passes a null id on
// when none is selected.
void PavrikExplorer::searchProfiles()
{
    const QUuid folder = selectedFolderId();
    emit selectedFolderChanged();
    const auto profiles = _providers.profileProvider();
    setGridProfiles(profiles ? profiles->profilesByNameInFolder(_searchEdit->text(), folder) : QVector<ProfilePtr>());
}

void PavrikExplorer::setGridProfiles(const QVector<ProfilePtr> &profiles)
{
    _grid->setProfiles(profiles);
}

// Derives every button from the present selection, so it can be called at any time and in any
// order. Outside OPEN_PROFILE only selecting, deselecting and adding a folder remain possible.
void PavrikExplorer::updateButtons()
{
    const QVector<ProfilePtr> selected = selectedProfiles();
    const int count = selected.size();
    // A single read-only profile blocks duplicate, rename and delete for the whole selection. One
    // such profile chosen in an ordinary folder still leaves export and info enabled.
    const bool readOnly =
        std::any_of(selected.cbegin(), selected.cend(), [](const ProfilePtr &p) { return p && p->readOnly(); });
    const bool standard = isStandardFolderSelected();
    const bool trash = isTrashFolderSelected();
    const bool folderSelected = _tree->firstSelectedIndex().isValid();
    const QUuid folder = selectedFolderId();
    const bool open = _mode == Globals::OPEN_PROFILE;

    _selectAllButton->setEnabled(_grid->itemCount() > 0);
    _deselectAllButton->setEnabled(!_grid->selectedFiles().isEmpty() || count > 0);
    _duplicateButton->setEnabled(count > 0 && !standard && !readOnly && open);
    _renameProfileButton->setEnabled(count == 1 && !standard && !readOnly && open);
    _deleteProfileButton->setEnabled(count > 0 && !standard && !readOnly && open);
    // Unlike the three buttons above, export changes nothing in the folder, so it stays available
    // for read-only profiles and in the standard folder.
    _exportButton->setEnabled(count > 0 && !trash && open);
    // The import needs one definite folder as its target, hence the check for a null id.
    _importButton->setEnabled(!standard && !trash && !folder.isNull() && open);
    _infoButton->setEnabled(count == 1 && open);
    _addFolderButton->setEnabled(!folderSelected || (!standard && !trash));
    // The trash is not excluded here, in contrast to renaming: the delete button is enabled for it
    // too.
    _deleteFolderButton->setEnabled(folderSelected && !standard && open);
    _renameFolderButton->setEnabled(folderSelected && !standard && !trash && open);
}

void PavrikExplorer::collapseFolderBrowser()
{
    if (!_collapseButton)
        return;
    // STATE_0, set by the constructor, goes with the open tree, and STATE_1 with the folded one.
    const bool fold = _collapseButton->getState() == StateToolButton::STATE_1;
    if (fold) {
        // Layout items can only be appended in order, so everything is taken out and put back.
        // Removing a layout does not delete it: the folder buttons and the tree grid stay outside
        // the main layout, held by their members, until the tree is unfolded.
        _treeGrid->removeWidget(_collapseButton);
        _mainLayout->removeItem(_folderButtonColumn);
        _mainLayout->removeItem(_treeGrid);
        _mainLayout->removeItem(_tilesColumn);
        _mainLayout->removeItem(_profileButtonColumn);
        _mainLayout->addWidget(_collapseButton, 0, Qt::AlignHCenter);
        _mainLayout->addLayout(_tilesColumn, 20);
        _mainLayout->addLayout(_profileButtonColumn, 1);
        // Removing a layout does not hide its widgets; they would stay on screen at their old
        // place.
        _tree->hide();
        _addFolderButton->hide();
        _renameFolderButton->hide();
        _deleteFolderButton->hide();
    } else {
        _mainLayout->removeWidget(_collapseButton);
        _treeGrid->addWidget(_collapseButton, 0, 1, Qt::AlignHCenter);
        // The tiles and the profile buttons leave the main layout first, so that the folder
        // buttons and the tree come back to the left of them.
        _mainLayout->removeItem(_tilesColumn);
        _mainLayout->removeItem(_profileButtonColumn);
        _mainLayout->addLayout(_folderButtonColumn, 1);
        _mainLayout->addLayout(_treeGrid, 4);
        _mainLayout->addLayout(_tilesColumn, 16);
        _mainLayout->addLayout(_profileButtonColumn, 1);
        _tree->show();
        _addFolderButton->show();
        _renameFolderButton->show();
        _deleteFolderButton->show();
    }
    // Handles the pending layout requests, so the panel can take its new arrangement before the
    // grid is refilled. Other waiting events are delivered here as well, and their slots run
    // before the next line.
    QApplication::processEvents();
    updateItemGrid();
}

void PavrikExplorer::setSelectableMarks()
{
    // The marks live in the one folder model that every explorer shows, so
    // the explorer in front decides them.
    if (!_folderModel)
        return;
    // The trash and the standard folder can be chosen only when opening profiles; in the other
    // modes, such as SAVE_PROFILE_AS, they are marked as not selectable.
    const bool open = _mode == Globals::OPEN_PROFILE;
    _folderModel->setSelectable(_folderModel->trashFolderId(), open);
    _folderModel->setSelectable(_folderModel->standardFolderId(), open);
}

// The marks are set again because another explorer may have changed them in the shared model since
// this one was last in front.
void PavrikExplorer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setSelectableMarks();
    const QUuid remembered = PavrikSettings().lastProfileFolder();
    // Selecting the folder that is already selected would emit no selectionChanged, so the grid is
    // refilled directly. Otherwise the change of selection refills it through the connection made
    // in the constructor.
    if (remembered == selectedFolderId()) {
        updateItemGrid();
        return;
    }
    _tree->restoreSelection(_folderModel ? _folderModel->index(remembered) : QModelIndex());
}

void PavrikExplorer::hideEvent(QHideEvent *event)
{
    const QUuid folder = selectedFolderId();
    // With no folder selected the remembered one is kept, so hiding the explorer does not erase
    // it.
    if (!folder.isNull())
        _settings.set(&PavrikSettings::setLastProfileFolder, folder);
    QWidget::hideEvent(event);
}

void PavrikExplorer::changeEvent(QEvent *event)
{
    // Change events of other types can arrive while the constructor is still running and the
    // buttons do not exist yet; only a language change may touch them.
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

// Needs all eleven buttons, so the constructor calls it after the last column is built; a new
// button with a text belongs here to follow a language change.
void PavrikExplorer::setLanguageResources()
{
    _addFolderButton->setText(tr("Add"));
    _renameFolderButton->setText(tr("Rename"));
    _deleteFolderButton->setText(tr("Delete"));
    _selectAllButton->setText(tr("Select All"));
    _deselectAllButton->setText(tr("Deselect All"));
    _duplicateButton->setText(tr("Duplicate"));
    _renameProfileButton->setText(tr("Rename"));
    _deleteProfileButton->setText(tr("Delete"));
    _exportButton->setText(tr("Export"));
    _importButton->setText(tr("Import"));
    _infoButton->setText(tr("Info"));
}
