// The operations behind the explorer's buttons, tiles and tree drops.

#include "explorer/pavrikexplorer.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/inputdialog.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/filedialog.h"
#include "explorer/profileinfodialog.h"
#include "material/materialprovider.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "widgets/pavriktreeview.h"

#include <QItemSelectionModel>
#include <QRegExpValidator>

#include <algorithm>

namespace {

// The drag carries only this marker and no profiles, so handleProfileDrop() works on whatever the
// grid has selected at the moment of the drop.
const QString c_profileMimeText = QStringLiteral("Profile");

// Names the file systems of the exchange sticks refuse as file names.
const QStringList c_reservedNames{
    QStringLiteral("CON"),  QStringLiteral("PRN"),  QStringLiteral("AUX"),  QStringLiteral("NUL"),
    QStringLiteral("COM0"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
    QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"),
    QStringLiteral("COM8"), QStringLiteral("COM9"), QStringLiteral("LPT0"), QStringLiteral("LPT1"),
    QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"),
    QStringLiteral("LPT6"), QStringLiteral("LPT7"), QStringLiteral("LPT8"), QStringLiteral("LPT9")};

// Both captions are looked up in ConfirmationDialog's translation context, so they share its
// entries instead of needing their own for this class. As functions rather than constants they
// follow a change of language.
QString okCaption()
{
    return ConfirmationDialog::tr("OK");
}

QString cancelCaption()
{
    return ConfirmationDialog::tr("Cancel");
}

} // namespace

// Writes `text` only when the dialog was accepted; on cancel it returns false and the caller's
// string stays as it was. True says nothing about the content, so callers that need a certain form
// check it themselves, as renameProfile() does.
bool PavrikExplorer::askText(const QString &preset, QString &text)
{
    InputDialog dialog(false, InputDialogBase::SingleLine, _settings.values().fullScreenSize(), this);
    dialog.setText(preset);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.text();
    return true;
}

// Since the selected folder is nothing but the tree's selection, this is how code changes the
// current folder. ClearAndSelect drops the previous row, so firstSelectedIndex() then finds this
// one. Without a model the tree has no selection model, and nothing happens.
void PavrikExplorer::selectFolderAlone(const QModelIndex &index)
{
    if (QItemSelectionModel *selection = _tree->selectionModel())
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PavrikExplorer::handleItemDrop(const QString &mimeText, const QModelIndex &dropIndex)
{
    if (_mode != Globals::OPEN_PROFILE)
        return;
    if (mimeText == c_profileMimeText) {
        handleProfileDrop(dropIndex);
        return;
    }
    // Anything else is a folder's id; garbage reads as a null id.
    moveFolder(QUuid(mimeText), dropIndex);
}

// Decides between copy, move and refusal from where the tiles come from and where they land. From
// the default folder to an ordinary one they are copied without a question; from folder A onto A
// they are copied as well; from A to B the operator is asked; from A to the recycle bin they are
// moved without a question.
void PavrikExplorer::handleProfileDrop(const QModelIndex &dropIndex)
{
    if (!dropIndex.isValid() || _mode != Globals::OPEN_PROFILE || !_folderModel)
        return;
    const QModelIndex selected = _tree->firstSelectedIndex();
    const bool dropOnTrash = dropIndex == _folderModel->trashFolderIndex();
    // Tested before the other cases, because the default folder must keep its profiles whatever
    // the target: no path from here may reach moveProfiles().
    if (isStandardFolderSelected()) {
        if (dropOnTrash) {
            ConfirmationDialog::message(tr("The default directory and the profiles contained therein cannot be changed."),
                                        okCaption());
            return;
        }
        copyProfiles(dropIndex);
        return;
    }
    // Moving a profile to the folder it is already in would change nothing, so the drop is taken
    // as a wish for a duplicate.
    if (dropIndex == selected) {
        copyProfiles(dropIndex);
        return;
    }
    int action = Qt::MoveAction;
    // Into and out of the recycle bin is always a move.
    if (!dropOnTrash && !isTrashFolderSelected())
        action = askUserCopyOrMove();
    // An ignored question matches neither branch, so the profiles stay where they are.
    if (action == Qt::CopyAction)
        copyProfiles(dropIndex);
    else if (action == Qt::MoveAction)
        moveProfiles(dropIndex);
}

// Dismissing the dialog or any other answer than the two accepting ones counts as neither, so no
// profile is touched without a clear choice.
int PavrikExplorer::askUserCopyOrMove() const
{
    const int answer = ConfirmationDialog::question(tr("Copy or move?"), tr("Copy"), tr("Move"), QString());
    if (answer == ConfirmationDialog::FirstAccept)
        return Qt::CopyAction;
    if (answer == ConfirmationDialog::SecondAccept)
        return Qt::MoveAction;
    return Qt::IgnoreAction;
}

// The selection is read before the grid is refilled, as the refill shows the folder without the
// tiles that have left it. The refill also runs when there is no provider.
void PavrikExplorer::moveProfiles(const QUuid &toFolder)
{
    if (const auto profiles = _providers.profileProvider())
        profiles->moveProfiles(selectedProfiles(), toFolder);
    updateItemGrid();
}

// Turns the tree index into the folder id that the model keeps under Qt::UserRole and hands it to
// the overload above, which also refreshes the grid. An invalid index ends here without a refresh.
void PavrikExplorer::moveProfiles(const QModelIndex &toIndex)
{
    if (!toIndex.isValid() || !_folderModel)
        return;
    moveProfiles(_folderModel->data(toIndex, Qt::UserRole).toUuid());
}

// Unlike moveProfiles() this leaves the grid alone, since a copy removes nothing from the shown
// folder. duplicateProfile() copies into that very folder and therefore refills the grid itself.
void PavrikExplorer::copyProfiles(const QUuid &toFolder)
{
    if (const auto profiles = _providers.profileProvider())
        profiles->copyProfiles(selectedProfiles(), toFolder);
}

void PavrikExplorer::copyProfiles(const QModelIndex &toIndex)
{
    if (!toIndex.isValid() || !_folderModel)
        return;
    copyProfiles(_folderModel->data(toIndex, Qt::UserRole).toUuid());
}

void PavrikExplorer::deleteProfiles()
{
    const QVector<ProfilePtr> selected = selectedProfiles();
    const auto profiles = _providers.profileProvider();
    if (selected.isEmpty() || !profiles)
        return;
    // Profiles already in the recycle bin go for good, which is asked first;
    // the others only move into the bin.
    const int forGood = int(std::count_if(selected.cbegin(), selected.cend(),
                                          [&profiles](const ProfilePtr &p) { return profiles->isProfileInTrash(p); }));
    // One answer covers the whole selection. With three profiles selected, one of them in the bin,
    // the question names 1 profile; OK passes on all three, while cancelling also keeps the two
    // that would only have moved. With none in the bin no question appears.
    if (forGood > 0
        && ConfirmationDialog::question(tr("Permanently delete %n profile(s)?", nullptr, forGood), okCaption(),
                                        QString(), cancelCaption())
            != ConfirmationDialog::FirstAccept)
        return;
    profiles->deleteProfiles(selected, false);
    updateItemGrid();
}

// A duplicate is a copy whose target is the folder already selected.
void PavrikExplorer::duplicateProfile()
{
    copyProfiles(selectedFolderId());
    updateItemGrid();
}

// Renames only the first selected profile, however many are selected. The new name is tried on a
// copy, then set on the real descriptor, then saved; a failed save puts the old name back.
void PavrikExplorer::renameProfile()
{
    const QVector<ProfilePtr> selected = selectedProfiles();
    const auto profiles = _providers.profileProvider();
    if (selected.isEmpty() || !selected.first() || !profiles)
        return;
    const ProfilePtr profile = selected.first();
    QString name;
    if (!askText(profile->getName(), name))
        return;
    // The name becomes the exchange file's name, so it follows the same rules.
    auto renamed = QSharedPointer<profile::ProfileDescriptor>::create(*profile);
    // The check takes descriptors, not strings, so the name is put on a copy. A refused name thus
    // never reaches the descriptor that the tile shares.
    renamed->setName(name);
    if (!validProfileNames({renamed})) {
        ConfirmationDialog::message(tr("The name contains unsupported characters or is reserved."), okCaption());
        return;
    }
    // Named first, so that the store rewrites the profile in place.
    const QString oldName = profile->getName();
    profile->setName(name);
    const QUuid saved = profiles->save(profile, name, profile->folderId(), profile->getInfo());
    if (saved.isNull()) {
        // A store that refuses (read-only, full) keeps the old name, and so
        // does the tile.
        profile->setName(oldName);
        logging::LogfileLogger::log(QStringLiteral("Renaming profile '%1' failed.").arg(oldName),
                                    logging::LogLevel::WARNING);
        ConfirmationDialog::message(tr("The profile could not be saved."), okCaption());
    }
    // Reached after success and failure alike, so the tile shows the name the descriptor ended up
    // with. The early returns above skip it because nothing has changed by then.
    updateItemGrid();
}

// Creates the folder below the selected one and makes it the selected folder. If the model gives
// back no valid index, the previous selection stays.
void PavrikExplorer::addFolder()
{
    if (!_folderModel)
        return;
    QString name;
    if (!askText(tr("New directory"), name))
        return;
    const QModelIndex index = _folderModel->newFolder(name, selectedFolderId());
    if (!index.isValid())
        return;
    _tree->expandParentFolders(index);
    selectFolderAlone(index);
}

// The cases run from the most special to the ordinary one: the default folder is refused, the bin
// itself is emptied, a folder inside the bin is deleted for good, and any other folder moves into
// the bin. Only the last of these runs without a message or question, as its folder can still be
// found in the bin.
void PavrikExplorer::deleteFolder()
{
    const QUuid folder = selectedFolderId();
    const auto profiles = _providers.profileProvider();
    if (folder.isNull() || !_folderModel || !profiles)
        return;
    if (_folderModel->isStandardFolder(folder)) {
        ConfirmationDialog::message(tr("The default directory cannot be deleted."), okCaption());
        return;
    }
    if (_folderModel->isTrashFolder(folder)) {
        if (ConfirmationDialog::question(tr("Empty the recycle bin and permanently delete its contents?"),
                                         okCaption(), QString(), cancelCaption())
            != ConfirmationDialog::FirstAccept)
            return;
        profiles->deleteProfiles(profiles->profilesInFolder(folder), false);
        _folderModel->clearTrashFolder();
        updateItemGrid();
        return;
    }
    if (_folderModel->isFolderInTrash(folder)) {
        if (ConfirmationDialog::question(tr("Permanently delete directory?"), okCaption(), QString(),
                                         cancelCaption())
            != ConfirmationDialog::FirstAccept)
            return;
        _folderModel->deleteFolder(folder);
        return;
    }
    // By id: moving the folder into the bin may reset the model's indexes.
    const QUuid parent = _folderModel->parentFolderId(folder);
    _folderModel->deleteFolder(folder);
    selectFolderAlone(_folderModel->index(parent));
}

// The model decides whether the name is acceptable and answers with the text to show the operator;
// an empty answer means the folder was renamed. moveFolder() follows the same convention.
void PavrikExplorer::renameFolder()
{
    const QModelIndex index = _tree->firstSelectedIndex();
    if (!index.isValid() || !_folderModel)
        return;
    QString name;
    if (!askText(index.data().toString(), name))
        return;
    const QString refusal = _folderModel->renameFolder(index, name);
    if (!refusal.isEmpty())
        ConfirmationDialog::message(refusal, okCaption());
}

// A drop whose text was no folder id arrives here as a null id and is ignored without a message.
void PavrikExplorer::moveFolder(const QUuid &folder, const QModelIndex &toIndex)
{
    if (folder.isNull() || !_folderModel)
        return;
    const QString refusal = _folderModel->moveFolder(folder, toIndex);
    if (!refusal.isEmpty())
        ConfirmationDialog::message(refusal, okCaption());
}

void PavrikExplorer::handleGridDoubleClick()
{
    if (_mode != Globals::OPEN_PROFILE)
        return;
    const QVector<ProfilePtr> selected = selectedProfiles();
    if (!selected.isEmpty())
        openProfile(selected.first());
}

// Opens nothing itself: it only asks, where asking is switched on, and then emits the request for
// the owner to carry out. A profile with a null id is ignored.
void PavrikExplorer::openProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    if (!profile || profile->id().isNull())
        return;
    if (!_askBeforeOpening
        || ConfirmationDialog::question(tr("Opening a file will discard current profile! Continue?"), okCaption(),
                                        QString(), cancelCaption())
               == ConfirmationDialog::FirstAccept)
        emit openProfileRequested(profile);
}

// A null `profile` stands for the selection, which must then be exactly one tile; with none or
// several there is no single profile to describe, and no dialog opens.
void PavrikExplorer::showProfileInfo(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    if (_mode != Globals::OPEN_PROFILE)
        return;
    ProfilePtr shown = profile;
    if (!shown) {
        const QVector<ProfilePtr> selected = selectedProfiles();
        if (selected.size() != 1)
            return;
        shown = selected.first();
    }
    if (!shown)
        return;
    const auto materials = _providers.materialProvider();
    // Without a material provider the dialog is given a null material rather than being left out.
    const QSharedPointer<Material> material = materials ? materials->material(shown->getMaterial()) : nullptr;
    ProfileInfoDialog dialog(shown, material, this);
    if (dialog.exec() == QDialog::Accepted)
        emit openProfileRequested(shown);
}

// All or nothing: if one of five selected names is not allowed, none of the five is exported. The
// names are checked before the dialog, so the operator doesn't choose a target in vain. The
// selection is taken once at the start, so what was checked is what is exported.
void PavrikExplorer::exportProfiles()
{
    const QVector<ProfilePtr> selected = selectedProfiles();
    if (selected.isEmpty())
        return;
    if (!validProfileNames(selected)) {
        ConfirmationDialog::message(
            tr("Profile export aborted. Filename contains unsupported characters. Please rename."), okCaption());
        logging::LogfileLogger::log(
            QStringLiteral("Profile export aborted. Filename contains unsupported characters."),
            logging::LogLevel::INFO, true);
        return;
    }
    FileDialog dialog(Globals::EXPORT_PROFILES, QString(), _settings.values().fullScreenSize(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.directory().isEmpty())
        return;
    emit exportProfilesRequested(selected, dialog.directory(), dialog.exportVersions());
}

void PavrikExplorer::importProfiles()
{
    FileDialog dialog(Globals::IMPORT_PROFILES, QStringLiteral(".xml"), _settings.values().fullScreenSize(), this);
    // The folder the operator stood in when choosing to import.
    const QUuid target = selectedFolderId();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList files = dialog.files();
    if (files.isEmpty() || target.isNull())
        return;
    emit importProfilesRequested(files, target, dialog.importMaterials());
}

QRegExp PavrikExplorer::regExp() const
{
    return QRegExp(QStringLiteral("[^<>:\"\\\\/\\|?*]*"), Qt::CaseSensitive, QRegExp::RegExp);
}

// Null entries are skipped rather than refused. "Part.1" passes, "Part." fails for its last
// character, and "com1" fails because the reserved names are compared without regard to case.
// "COM10" passes, since the whole name has to match a reserved one.
bool PavrikExplorer::validProfileNames(const QVector<ProfilePtr> &profiles) const
{
    if (profiles.isEmpty())
        return false;
    const QRegExpValidator validator(regExp());
    for (const ProfilePtr &profile : profiles) {
        if (!profile)
            continue;
        // A local copy, because validate() takes the text and the position by non-const reference.
        QString name = profile->getName();
        int position = 0;
        // For "a<b" the match stops after "a", short of the whole name, which the validator
        // reports as Invalid.
        if (validator.validate(name, position) == QValidator::Invalid)
            return false;
        if (!name.isEmpty() && (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.'))))
            return false;
        if (c_reservedNames.contains(name, Qt::CaseInsensitive))
            return false;
    }
    return true;
}
