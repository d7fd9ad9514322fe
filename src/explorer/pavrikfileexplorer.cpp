/*
 * Shows a folder tree beside a grid of the selected folder's files, and lets the operator manage
 * folders, delete files and unpack zip archives. The tree's selection drives the rest: when it
 * changes or the model is reset, the grid is refilled first and the buttons are then enabled to
 * match. Folder and file changes go through the model, whereas extraction writes to the disk
 * itself and has the model reload the folder afterwards. Adding, deleting or extracting inside the
 * system folder invalidates its known size, on which directoryValid() depends. The mode decides
 * which of these actions are offered.
 */
#include "explorer/pavrikfileexplorer.h"

#include "core/compressor.h"
#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "dialogs/progressdialog.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/filesystemmodel.h"
#include "explorer/foldertreewidth.h"
#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/pavriktreeviewdelegate.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

const QString c_zipSuffix = QStringLiteral(".zip");
constexpr QSize c_smallToolButtonSize{70, 70};
// The most of the panel's width the folder tree takes to show its names
// whole; the tiles keep the rest.
constexpr int c_treeShareOfPanel = 5;
// The numerator of the fraction whose denominator stands above; the two names differ by a single
// letter.
constexpr int c_treeSharesOfPanel = 2;

} // namespace

// Creates all buttons in every mode and hides those that the mode has no use for, so the other
// methods can use them without null checks. Only the collapse button may be missing.
PavrikFileExplorer::PavrikFileExplorer(Globals::EXPLORER_MODE mode, QString filter, const QSize &panel, QWidget *parent)
    : QWidget(parent)
    , _mode(mode)
    , _panel(panel)
{
    const bool small = Globals::isSmallPanel(panel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(Style::CSS_PAVRIKEXPLORER);
    const Qt::ToolButtonStyle style = small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon;
    const auto button = [this, style, small](Icon::Name icon, const char *name) {
        PavrikToolButton *made = navigation::createPavrikToolButton(icon, style, this);
        made->setObjectName(QLatin1String(name));
        // Icon-only buttons carry no caption below the icon, so the icon takes the middle.
        if (small)
            made->centerIcon(true);
        return made;
    };
    _addButton = button(Icon::FolderNew, "BTN_AddFolder");
    _renameButton = button(Icon::FileRename, "BTN_RenameFolder");
    _deleteButton = button(Icon::Trash, "BTN_DeleteFolder");
    _selectAllButton = button(Icon::FileSelectAll, "BTN_SelectAll");
    _deselectAllButton = button(Icon::FileDeselectAll, "BTN_DeselectAll");
    _deleteFileButton = button(Icon::Trash, "BTN_DeleteFile");
    _extractButton = button(Icon::FileExport, "BTN_ExtractZip");

    _folderButtons = new QVBoxLayout;
    _folderButtons->setContentsMargins(0, 0, 0, 0);
    _folderButtons->setSpacing(2);
    _folderButtons->addWidget(_addButton);
    _folderButtons->addWidget(_renameButton);
    _folderButtons->addWidget(_deleteButton);
    _folderButtons->addStretch(2);

    _tree = new PavrikTreeView(this);
    _tree->setObjectName(QStringLiteral("fileTreeView"));
    _model = new FileSystemModel(_tree);
    // Setting the model gives the tree a new selection model. The connections to selectionModel()
    // further down therefore have to come after this line.
    _tree->setModel(_model);
    _tree->setSelectionMode(QAbstractItemView::SingleSelection);
    _tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    _tree->setItemDelegateForColumn(0, new PavrikTreeViewDelegate(_tree));
    _tree->setDragAndDropEnabled(false);
    // Multiplied before dividing, because these are integers: a panel 1280 wide gives 1280 * 2 / 5
    // = 512, while 2 / 5 on its own would be 0.
    new FolderTreeWidth(_tree, 0, panel.width() * c_treeSharesOfPanel / c_treeShareOfPanel);

    _grid = new ExplorerItemGrid(mode, std::move(filter), this);
    _grid->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    _grid->setDragAndDropEnabled(false);
    _grid->setSelectionMode(ExplorerItemGrid::selectionModeFor(mode));

    _tileButtons = new QVBoxLayout;
    _tileButtons->setContentsMargins(0, 0, 0, 0);
    _tileButtons->setSpacing(2);
    for (PavrikToolButton *tileButton : {_selectAllButton, _deselectAllButton, _deleteFileButton, _extractButton})
        _tileButtons->addWidget(tileButton);
    _tileButtons->addStretch(2);
    _deleteFileButton->setVisible(mode == Globals::FILE_MANAGER);
    _extractButton->setVisible(mode == Globals::FILE_MANAGER);

    _treeCell = new QGridLayout;
    _treeCell->setContentsMargins(0, 0, 0, 0);
    // Only the file manager on a small panel can fold the tree away; elsewhere _collapseButton
    // stays unset and collapseFolderBrowser() returns at once.
    const bool collapsible = mode == Globals::FILE_MANAGER && small;
    if (collapsible) {
        _collapseButton = new StateToolButton(nullptr, StateToolButton::STATE_0);
        _collapseButton->setObjectName(QStringLiteral("BTN_CollapseFolders"));
        _collapseButton->setFixedSize(navigation::c_smallButtonSize);
        _collapseButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
        _collapseButton->setIconSize(Style::ICON_SIZE_60);
        _collapseButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        _collapseButton->setIcon(
            navigation::createToolIcon(Icon::NavigateLeft, Style::BLACK, Style::GREEN, Style::ICON_SIZE_60),
            navigation::createToolIcon(Icon::NavigateRight, Style::BLACK, Style::GREEN, Style::ICON_SIZE_60));
        _collapseButton->setState(StateToolButton::STATE_0);
        _collapseButton->setStyleSheet(
            QStringLiteral("QToolButton { background: transparent; border: none; padding: 0px; } "));
        for (PavrikToolButton *toolButton : {_addButton, _renameButton, _deleteButton, _selectAllButton,
                                             _deselectAllButton, _deleteFileButton, _extractButton})
            toolButton->setFixedSize(c_smallToolButtonSize);
        connect(_collapseButton, &QToolButton::clicked, this, &PavrikFileExplorer::collapseFolderBrowser);
    }
    buildTreeCell(collapsible);

    _middleRow = new QHBoxLayout;
    _middleRow->setContentsMargins(0, 0, 0, 0);
    _middleRow->setSpacing(8);
    // Tree and tiles share the spare width 10 to 7 with a collapse button and 2 to 7 without.
    // collapseFolderBrowser() puts the cell back with the same 10 and 7, so a change here has to
    // be made there too.
    _middleRow->addLayout(_treeCell, collapsible ? 10 : 2);
    _middleRow->addWidget(_grid, 7);
    _middleRow->addLayout(_tileButtons, 0);

    _rightPart = new QVBoxLayout;
    _rightPart->setContentsMargins(0, 0, 0, 0);
    _rightPart->setSpacing(8);
    _rightPart->addLayout(_middleRow, 100);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (mode == Globals::SELECT_FILE) {
        // Choosing one file: no folder is made, renamed or deleted here.
        for (PavrikToolButton *folderButton : {_addButton, _renameButton, _deleteButton})
            folderButton->hide();
        // Deleting a layout does not delete the widgets it arranged. The three buttons live on
        // hidden, and updateButtons() and setLanguageResources() go on using them. The layout
        // itself was never added to another one, so nothing else would delete it.
        delete _folderButtons;
        _folderButtons = nullptr;
    } else {
        layout->addLayout(_folderButtons, 0);
    }
    layout->addLayout(_rightPart, 16);

    setLanguageResources();

    // Slots on one signal run in the order they were connected. The grid has to be refilled before
    // updateButtons() counts its items and reads its selected files, so these two connections must
    // not change places.
    connect(_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PavrikFileExplorer::updateItemGrid);
    connect(_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PavrikFileExplorer::updateButtons);
    // A model reset clears the selection without a selectionChanged signal, so the grid and the
    // buttons would keep showing the old folder if the reset were not connected as well.
    connect(_model, &QAbstractItemModel::modelReset, this, &PavrikFileExplorer::updateItemGrid);
    connect(_model, &QAbstractItemModel::modelReset, this, &PavrikFileExplorer::updateButtons);
    connect(_model, &FileSystemModel::error, this, &PavrikFileExplorer::handleError);
    connect(_model, &FileSystemModel::folderRenamed, this, &PavrikFileExplorer::reselect);
    connect(_grid, &ExplorerItemGrid::selectionChanged, this, &PavrikFileExplorer::selectionChanged);
    connect(_grid, &ExplorerItemGrid::selectionChanged, this, &PavrikFileExplorer::updateButtons);
    connect(_grid, &ExplorerItemGrid::doubleClicked, this, &PavrikFileExplorer::handleGridDoubleClick);
    connect(_grid, &ExplorerItemGrid::itemCountChanged, this, &PavrikFileExplorer::updateButtons);
    connect(_addButton, &QToolButton::clicked, this, &PavrikFileExplorer::addFolder);
    connect(_renameButton, &QToolButton::clicked, this, &PavrikFileExplorer::renameFolder);
    connect(_deleteButton, &QToolButton::clicked, this, &PavrikFileExplorer::deleteFolder);
    connect(_selectAllButton, &QToolButton::clicked, this, &PavrikFileExplorer::selectAll);
    connect(_deselectAllButton, &QToolButton::clicked, _grid, &ExplorerItemGrid::deselectAll);
    connect(_deleteFileButton, &QToolButton::clicked, this, &PavrikFileExplorer::deleteFiles);
    connect(_extractButton, &QToolButton::clicked, this, &PavrikFileExplorer::extractFiles);
    // None of the connected signals need have fired yet, so the first state of the buttons is set
    // directly.
    updateButtons();
}

PavrikFileExplorer::~PavrikFileExplorer()
{
    // The collapse button has no parent while the tree cell holds it.
    if (_collapseButton && !_collapseButton->parent())
        delete _collapseButton;
}

// With a collapse button the tree spans both columns and the button lies over the lower end of the
// second, so it takes no width from the tree. The constructor calls this, and so does
// collapseFolderBrowser() each time the tree comes back.
void PavrikFileExplorer::buildTreeCell(bool withCollapseButton)
{
    if (withCollapseButton) {
        _treeCell->addWidget(_tree, 0, 0, 1, 2);
        _treeCell->addWidget(_collapseButton, 0, 1, 1, 1, Qt::AlignHCenter | Qt::AlignBottom);
    } else {
        _treeCell->addWidget(_tree, 0, 0);
    }
}

// Runs once at construction and again on each language change. Captions are also set on icon-only
// buttons, where they just don't show.
void PavrikFileExplorer::setLanguageResources()
{
    _addButton->setText(tr("Add"));
    _renameButton->setText(tr("Rename"));
    _deleteButton->setText(tr("Delete"));
    _selectAllButton->setText(tr("Select All"));
    _deselectAllButton->setText(tr("Deselect All"));
    _deleteFileButton->setText(tr("Delete File"));
    _extractButton->setText(tr("Extract Zip File"));
}

// Takes over the widget and schedules the previous one for deletion, so each call needs a
// different widget. Null only removes the present one.
void PavrikFileExplorer::setAdditionalContent(QWidget *widget)
{
    if (_additionalContent) {
        _rightPart->removeWidget(_additionalContent);
        _additionalContent->deleteLater();
    }
    _additionalContent = widget;
    if (widget) {
        widget->setParent(this);
        // Stretch 0 against the 100 of the row above: the content keeps the height it asks for,
        // and the tree and tiles get the rest.
        _rightPart->addWidget(widget, 0);
    }
}

// Empty when no folder is selected, which insideSystemFolder() in turn counts as outside.
QString PavrikFileExplorer::directory() const
{
    const QModelIndexList selected = _tree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QString();
    return selected.constFirst().data(FileSystemModel::FolderPathRole).toString();
}

QStringList PavrikFileExplorer::files() const
{
    return _grid->selectedFiles();
}

// Compares canonical paths, so symbolic links and ".." are resolved before the test. A path that
// does not exist has no canonical form and counts as outside; callers that delete must therefore
// ask before deleting.
bool PavrikFileExplorer::insideSystemFolder(const QString &path) const
{
    if (path.isEmpty())
        return false;
    const QString system = QFileInfo(_systemDirectory.path()).canonicalFilePath();
    const QString candidate = QFileInfo(path).canonicalFilePath();
    if (system.isEmpty() || candidate.isEmpty())
        return false;
    // The added slash keeps siblings apart: with a system folder /data/sys, the path /data/sys/a
    // is inside, but /data/sys2 is not, although it starts with the same text.
    return candidate == system || candidate.startsWith(system + QLatin1Char('/'));
}

// Only a system folder that has outgrown its size makes the choice invalid. Folders elsewhere, and
// no selection at all, count as valid. The size is asked for only when the folder lies inside.
bool PavrikFileExplorer::directoryValid() const
{
    const QString folder = directory();
    return !(insideSystemFolder(folder) && _systemDirectory.exceedsSize());
}

void PavrikFileExplorer::selectAll()
{
    _grid->selectAll();
}

// The file list comes from the model, not from a fresh look at the disk, so after a change on disk
// the model has to be reloaded before this is called. Without a selected folder the grid is
// emptied. The signal is emitted here because a new folder also changes what directory() returns,
// whatever the tiles do.
void PavrikFileExplorer::updateItemGrid()
{
    const QModelIndex index = _tree->firstSelectedIndex();
    _grid->setFiles(index.isValid() ? index.data(FileSystemModel::FilePathsRole).toStringList() : QStringList());
    emit selectionChanged();
}

void PavrikFileExplorer::updateButtons()
{
    const QModelIndex folder = _tree->firstSelectedIndex();
    const bool selected = folder.isValid();
    // A top-level row has no valid parent. Folders can be added below it, but it cannot be renamed
    // or deleted; renameFolder() and deleteFolder() repeat this test.
    const bool belowRoot = selected && folder.parent().isValid();
    _addButton->setEnabled(selected);
    _renameButton->setEnabled(belowRoot);
    _deleteButton->setEnabled(belowRoot);
    _selectAllButton->setEnabled(_grid->itemCount() > 0);
    const QStringList chosen = _grid->selectedFiles();
    _deselectAllButton->setEnabled(!chosen.isEmpty());
    _deleteFileButton->setEnabled(!chosen.isEmpty());
    // Extraction needs exactly one selected file, inside the system folder. The suffix is compared
    // case-sensitively, so "a.zip" enables the button and "a.ZIP" does not, in line with the check
    // in extract().
    _extractButton->setEnabled(chosen.size() == 1 && chosen.constFirst().endsWith(c_zipSuffix)
                               && insideSystemFolder(directory()));
}

void PavrikFileExplorer::handleGridDoubleClick()
{
    // A double tap only leaves its tile selected; it opens nothing.
}

// Asks for a name, has the model create the folder below the selected one and then selects it. The
// size is invalidated before the selection moves on, while directory() still names the parent.
void PavrikFileExplorer::addFolder()
{
    const QModelIndex folder = _tree->firstSelectedIndex();
    if (!folder.isValid())
        return;
    InputDialog dialog(false, InputDialogBase::SingleLine, _panel);
    dialog.setText(tr("New Directory"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.text();
    _model->addFolder(folder, name);
    if (insideSystemFolder(directory()))
        _systemDirectory.invalidateSize();
    showNewFolder(folder, name);
}

// Finds the folder by its exact displayed name among the children of `parent`. If no child bears
// the name, for instance because the folder was not created, the selection stays as it is.
void PavrikFileExplorer::showNewFolder(const QModelIndex &parent, const QString &name)
{
    // The new folder stands where the operator sees it, also below a folder
    // that was closed, and is the chosen one, as in the profile explorer.
    for (int row = 0; row < _model->rowCount(parent); ++row) {
        const QModelIndex child = _model->index(row, 0, parent);
        if (child.data(Qt::DisplayRole).toString() != name)
            continue;
        reselect(child);
        _tree->scrollTo(child);
        return;
    }
}

// Does not select the folder afterwards itself: the model's folderRenamed signal is connected to
// reselect(), which receives the index to select.
void PavrikFileExplorer::renameFolder()
{
    const QModelIndex folder = _tree->firstSelectedIndex();
    if (!folder.isValid() || !folder.parent().isValid())
        return;
    InputDialog dialog(false, InputDialogBase::SingleLine, _panel);
    dialog.setText(folder.data(Qt::DisplayRole).toString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    _model->renameFolder(folder, dialog.text());
}

void PavrikFileExplorer::deleteFolder()
{
    const QModelIndex folder = _tree->firstSelectedIndex();
    if (!folder.isValid() || !folder.parent().isValid())
        return;
    const QString text =
        tr("Delete the directory \"%1\" and all its contents?").arg(folder.data(Qt::DisplayRole).toString());
    if (ConfirmationDialog::question(text, QCoreApplication::translate("ConfirmationDialog", "OK"), QString(),
                                     QCoreApplication::translate("ConfirmationDialog", "Cancel"))
        != ConfirmationDialog::FirstAccept)
        return;
    // Asked before the deletion, because afterwards the folder no longer exists and
    // insideSystemFolder() would answer false.
    const bool system = insideSystemFolder(directory());
    _model->deleteFolder(folder);
    if (system)
        _systemDirectory.invalidateSize();
}

void PavrikFileExplorer::deleteFiles()
{
    // Taken before anything is deleted, since reloading and reselecting can refill the grid and
    // with it change its selection.
    const QStringList chosen = _grid->selectedFiles();
    if (chosen.isEmpty())
        return;
    if (ConfirmationDialog::question(tr("Delete %n file(s)?", nullptr, chosen.size()),
                                     QCoreApplication::translate("ConfirmationDialog", "OK"), QString(),
                                     QCoreApplication::translate("ConfirmationDialog", "Cancel"))
        != ConfirmationDialog::FirstAccept)
        return;
    const bool system = insideSystemFolder(directory());
    // Held as a list of its own, because reselect() changes the tree's selection while the loop
    // runs.
    const QModelIndexList folders = _tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &folder : folders) {
        if (!folder.isValid())
            continue;
        _model->deleteFiles(folder, chosen);
        reselect(folder);
    }
    if (system)
        _systemDirectory.invalidateSize();
    // Selecting a folder that is already selected emits no selectionChanged, so the grid has to be
    // refilled here or it could go on showing the deleted files.
    updateItemGrid();
}

// Unpacks the first selected file only. The folder is reloaded whether or not that succeeds, as
// extract() writes past the model and may have cleared away earlier leftovers even when it fails.
void PavrikFileExplorer::extractFiles()
{
    const QStringList chosen = _grid->selectedFiles();
    if (chosen.isEmpty())
        return;
    extract(chosen.constFirst());
    const QModelIndexList folders = _tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &folder : folders) {
        if (!folder.isValid())
            continue;
        _model->reloadFolder(folder);
        reselect(folder);
    }
    updateItemGrid();
}

// Unpacks "parts.zip" into a folder "parts" beside it and returns true only when that folder is in
// place. The steps are to check the name, clear up after earlier runs, ask before replacing,
// unpack into a private folder, and then swap. Until the swap an existing target folder is left
// alone, so a damaged archive does not cost the operator the old content.
bool PavrikFileExplorer::extract(const QString &archive)
{
    const QFileInfo info(archive);
    // The suffix is only checked below, so the name may still be shorter than it; chopped() must
    // not be asked to remove more characters than there are. A file called just ".zip" leaves an
    // empty name and is refused below.
    const QString name = info.fileName().chopped(qMin(info.fileName().size(), c_zipSuffix.size()));
    const QString failed = tr("Extracting the archive failed.");
    if (!info.fileName().endsWith(c_zipSuffix) || !FileSystemModel::isSafeFolderName(name) || name.isEmpty()) {
        handleError(failed);
        return false;
    }
    // An extraction here that the program's end cut short left its folder
    // beside the archive, with all it had unpacked; where it had taken the
    // old folder aside already, the new one is put in its place first.
    static const QRegularExpression extractionFolder(QStringLiteral("^\\.extract-[A-Za-z0-9]{6}$"));
    // The pattern has to keep matching the template of the staging folder below, where six
    // characters take the place of the X's, as in ".extract-a1B2c3". This runs before the target
    // is looked at, because finishing an interrupted swap can put a folder there.
    for (const QString &left : utils::PrivateFolder::removeAbandoned(info.absolutePath(), extractionFolder,
                                                                      utils::PrivateFolder::Abandoned::FinishPlacing))
        qCInfo(pavrik).noquote() << "Removed" << info.absolutePath() + QLatin1Char('/') + left
                                 << "that an extraction cut short left.";

    const QString target = info.absolutePath() + QLatin1Char('/') + name;
    const QFileInfo targetInfo(target);
    // Never through or over something that is not a plain folder.
    if (targetInfo.isSymLink() || (targetInfo.exists() && !targetInfo.isDir())) {
        handleError(failed);
        return false;
    }
    // Declining is the operator's own choice, so it returns false without an error message.
    if (targetInfo.exists()
        && ConfirmationDialog::question(
               tr("The folder \"%1\" will be replaced by the archive's content. Continue?").arg(name),
               QCoreApplication::translate("ConfirmationDialog", "OK"), QString(),
               QCoreApplication::translate("ConfirmationDialog", "Cancel"))
            != ConfirmationDialog::FirstAccept)
        return false;

    // Unpacked into a private folder beside the target first: the folder it
    // replaces gives way only once the archive's content stands complete,
    // and ends inside the private folder, which goes with whatever it holds.
    utils::PrivateFolder staging(info.absolutePath() + QStringLiteral("/.extract-XXXXXX"),
                                 utils::PrivateFolder::Naming::Unique);
    // The content already bears its final name inside the private folder; placeBeside() is later
    // given that same name.
    const QString unpacked = staging.filePath(name);
    // The unpacked folder is an ordinary folder of the volume once in place.
    if (!staging.isValid() || !QDir().mkdir(unpacked)
        || !QFile::setPermissions(unpacked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther)) {
        handleError(failed);
        return false;
    }
    ProgressDialog progress(this, true);
    progress.show();
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    // Connected before the future is set, so that the end of even a very short extraction is not
    // missed.
    connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
    // Runs on a worker thread to keep the window painting. The paths are captured by value and the
    // compressor is created inside, so the thread shares no objects with the explorer.
    watcher.setFuture(QtConcurrent::run([archive, unpacked]() {
        utils::Compressor compressor;
        return compressor.decompress(archive, unpacked);
    }));
    // A quit() that comes before exec() has no effect, so the loop is entered only while the work
    // is unfinished; otherwise it might never end. Taps and keys are held back meanwhile, so no
    // second operation can start on the same folder.
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    progress.close();

    // The order of the operands matters: only a complete unpacking may be swapped in. After a
    // failed one placeBeside() is not called, and the old folder stays.
    const bool done = watcher.result() && staging.placeBeside(name);
    // The old folder or a failed unpacking, whatever their names.
    if (!staging.remove())
        qCWarning(pavrik).noquote() << "The extraction folder" << staging.path() << "could not be removed whole.";
    // Done on failure too, since clearing up leftovers may have changed the size even then. The
    // archive's own folder is tested, as it exists in either case.
    if (insideSystemFolder(info.absolutePath()))
        _systemDirectory.invalidateSize();
    if (!done)
        handleError(failed);
    return done;
}

// Opens the parents first, so that the selected row is visible. An invalid index leaves the
// present selection alone rather than clearing it.
void PavrikFileExplorer::reselect(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    _tree->expandParentFolders(index);
    _tree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Shows the model's errors as well as those of extract(), in a dialog that has to be confirmed.
void PavrikFileExplorer::handleError(const QString &message)
{
    ConfirmationDialog::message(message, QCoreApplication::translate("ConfirmationDialog", "OK"));
}

// The button starts in STATE_0 with the tree shown, so on a click STATE_1 asks for the tree to be
// folded away and any other state brings it back. A box layout appends at its end, so the grid and
// the tile buttons are taken out and added again just to keep the order from left to right.
void PavrikFileExplorer::collapseFolderBrowser()
{
    if (!_collapseButton)
        return;
    if (_collapseButton->getState() == StateToolButton::STATE_1) {
        _treeCell->removeWidget(_collapseButton);
        _treeCell->removeWidget(_tree);
        // removeItem() only detaches the layout and does not delete it, which is why the same
        // _treeCell can be added again later.
        _middleRow->removeItem(_treeCell);
        _middleRow->removeWidget(_grid);
        _middleRow->removeItem(_tileButtons);
        _middleRow->addWidget(_collapseButton, 0);
        _middleRow->addWidget(_grid, 0);
        _middleRow->addLayout(_tileButtons, 0);
        // Taking a widget out of a layout does not hide it; without this the tree would stay
        // visible at its old place.
        _tree->hide();
        for (PavrikToolButton *folderButton : {_addButton, _renameButton, _deleteButton})
            folderButton->hide();
    } else {
        _middleRow->removeWidget(_collapseButton);
        _middleRow->removeWidget(_grid);
        _middleRow->removeItem(_tileButtons);
        buildTreeCell(true);
        _middleRow->addLayout(_treeCell, 10);
        _middleRow->addWidget(_grid, 7);
        _middleRow->addLayout(_tileButtons, 0);
        _tree->show();
        for (PavrikToolButton *folderButton : {_addButton, _renameButton, _deleteButton})
            folderButton->show();
    }
    // The layout takes effect through posted events. Handling them now gives the grid its new
    // width before it is refilled.
    QCoreApplication::processEvents();
    updateItemGrid();
}

// The model is updated at each showing, since files may have changed while the explorer was
// hidden. The buttons are then set directly, in case the update brings neither a reset nor a new
// selection.
void PavrikFileExplorer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _model->update();
    updateButtons();
}

void PavrikFileExplorer::changeEvent(QEvent *event)
{
    // Renewing the captions is enough, because the dialog texts are translated anew each time they
    // are shown.
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}
