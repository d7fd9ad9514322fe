#pragma once

#include "material/material.h"
#include "profile/profileenums.h"
#include "profile/profileimporter.h"
#include "screens/screen.h"
#include "widgets/icon.h"

#include <QFutureWatcher>
#include <QSharedPointer>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <functional>
#include <memory>

class Pipeline;
class PavrikToolButton;
class QHBoxLayout;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace job {
class JobNode;
}

namespace profile {
class ProfileDescriptor;
struct ProfileBaseData;
}

/**
 * The common base of the graphic, easy, start-touch and shear screens. It
 * owns the screen's Pipeline, which the screen hands to all its editors and
 * views, holds the screen's current profile and runs the profile's life:
 * create it through the new-profile wizard, edit its base data, load, save,
 * save as, discard, import and export exchange files; it restores and applies
 * the profile's material, pushes the job values into the job node, follows
 * the machine's readiness and warns about the power mode.
 *
 * A subclass supplies its content (setupTableViewUi, or its own bar through
 * createMainButtonGroup), its texts (setLanguageResources), the state of its
 * save controls (updateSaveButtons) and loads profiles by id (loadProfile,
 * then the base part). The checks made when the screen is shown (tools,
 * material, base data) run once the screen has its content, so a screen that
 * is still a bare frame asks nothing.
 *
 * GUI thread only; only the import and export tasks run on the thread pool.
 */
class ProfileBase : public Screen
{
    Q_OBJECT

public:
    ProfileBase(ScreenId id, ScreenContext &context, QWidget *parent = nullptr);
    ~ProfileBase() override;

    // The screen's profile and its Pipeline come with its content, which
    // loads the screen's last profile: asking for either makes the content,
    // so that nothing read or changed here is replaced at the first show.
    QSharedPointer<profile::ProfileDescriptor> currentProfile();
    const std::shared_ptr<Pipeline> &pipeline();
    bool isMachineReady() const { return _machineReady; }
    // Why the start button is grey, for the operator who taps it; empty
    // when nothing the screen knows of holds it back.
    virtual QString startRefusal() const;
    bool toolsSelected() const { return _toolsSelected; }
    bool isSavable() const { return _savable; }
    bool isModified() const { return _modified; }
    bool isGraphicScreen() const { return _graphicScreen; }
    // A profile with points or bends: what opening another one discards.
    bool holdsProfile() const;
    using Screen::titleBar;
    // The header above the content; asking for it makes the content.
    Status *statusHeader();

signals:
    void controlTypeChanged();
    void homeModeRequested();
    // Every import task of a batch has been processed.
    void importFinished();
    void profileBaseDataChanged();

public slots:
    // Virtual for a screen that loads its profile only with its content.
    virtual void clearCurrentProfile();
    void setCheckForValidProfileBaseDataEnabled(bool enabled);
    void showMaterialSelectionDialog();
    virtual void showExplorer();
    void createOrLoadProfile(bool forceCreation = false);
    void editProfileBaseData();
    void deleteProfile();
    // False when the operator cancelled or the store refused the profile.
    bool auxSaveProfileAs(bool showSavedProfile = true);
    void saveProfileIfTemporary();
    void exportProfiles(const QVector<QSharedPointer<profile::ProfileDescriptor>> &profiles,
                        const QString &targetDir, int versions);
    void importProfiles(const QStringList &files, const QUuid &targetFolderId, bool importMaterials);
    void setPrecut(double precut);
    void setCoating(Coating coating);
    void setSheetLength(double length);
    virtual void parameterChanged(int id, double value);
    void machineStatusChanged(int status);
    virtual void setGuiJobStarted(bool started);
    // The subclass loads the profile through the Pipeline (takeProfile), then
    // calls this base part.
    virtual void loadProfile(const QUuid &id, bool importFromOtherMode);
    virtual void saveProfile();
    virtual void updateStatusInfo();

protected:
    virtual void setLanguageResources() = 0;
    // Enables the screen's save and save-as controls from savable, modified
    // and the profile's read-only flag; a screen without them has nothing to do.
    virtual void updateSaveButtons() {}
    void retranslate() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The content between the header and the bottom bar, with the bottom bar.
    void setupTableViewUi(QWidget *content);
    void createMainButtonGroup(QHBoxLayout *layout, Icon::Name modeIcon);
    void createDrawButtonGroup();
    void setUpToolButton(QToolButton *button, Icon::Name icon);
    void setUpTabButton(QToolButton *button, Icon::Name icon);
    void setUpStartJobButton();

    // The screen's profile as the job of the job node's mode: record,
    // material, length, coating, angle correction and profile type.
    void writeJob(job::JobNode &node, const QSharedPointer<Material> &material) const;

    bool checkForPowermode();
    profile::ProfileBaseData profileBaseData() const;
    void updateProfileBaseData(const profile::ProfileBaseData &data);
    bool updateMaterial(const QSharedPointer<Material> &material);
    void setProfileModified(bool modified);
    bool showSaveCurrentProfileDialog(bool showSavedProfile);
    void checkMaterial();
    void checkForValidProfileBaseData();

    // Loads the profile of the id (a new empty one for the null id) into the
    // Pipeline and makes it the current profile.
    void takeProfile(const QUuid &id);
    // Takes a profile that another screen handed over.
    void loadProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);

    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<profile::ProfileDescriptor> _currentProfile;
    bool _machineReady = false;
    // The machine node's last status, whether it reached the machine and
    // whether the axes are referenced.
    bool _machineReachable = false;
    bool _machineReferenced = false;
    bool _toolsSelected = false;
    bool _savable = false;
    bool _modified = false;

    Status *_status = nullptr;
    QHBoxLayout *_bottomBar = nullptr;
    QHBoxLayout *_bottomCenter = nullptr;
    PavrikToolButton *_startJobButton = nullptr;
    PavrikToolButton *_homeButton = nullptr;
    PavrikToolButton *_modeButton = nullptr;
    PavrikToolButton *_explorerButton = nullptr;
    PavrikToolButton *_materialButton = nullptr;

private slots:
    void finishProfileExport();
    void finishProfileImport();
    void settleImportBatch();

private:
    // The placement of the full-screen dialogs.
    QRect dialogRect() const;
    void springBackFor(const QSharedPointer<Material> &material);
    void showToolsMessageIfMissing();
    QString askNewName(const QString &prefill, const std::function<bool(const QString &)> &taken);

    // Import: material types, materials and profiles of a finished batch.
    void checkImportedMaterialTypes();
    QString checkImportedMaterial(ProfileImporter::ImportResult &result, QVector<QSharedPointer<Material>> &materials);
    QString saveImportedProfile(ProfileImporter::ImportResult &result);
    // Commits the profiles stored since the last call; a failure names them
    // in the summary.
    void commitImportedProfiles();

    QVBoxLayout *_layout = nullptr;
    QVector<QFutureWatcher<QStringList> *> _exportWatchers;
    QStringList _exportErrors;
    QStringList _exportFolders;
    QVector<QFutureWatcher<ProfileImporter::ImportResult> *> _importWatchers;
    QVector<ProfileImporter::ImportResult> _importResults;
    // The import batch, from its first file until its summary: the materials
    // compared with, the material types already settled, how many of the
    // waiting results had their types settled, and the summary's texts.
    QVector<QSharedPointer<Material>> _importMaterials;
    QVector<QPair<Material::Type, Material::Type>> _importTypeReplacements;
    int _importTypesSettled = 0;
    QStringList _importTexts;
    bool _importRunning = false;
    // The store's transaction over the profiles of one slice.
    QStringList _importBatchNames;
    bool _importBatchOpen = false;
    QTimer *_importSliceTimer = nullptr;
    bool _settlingImport = false;
    const bool _graphicScreen;
    bool _checkForValidProfileBaseData = true;
    bool _hasContent = false;
    // A press on the grey start button, waiting for its release.
    bool _refusedStartPressed = false;
};

// Import comparisons: equal in every value but the name, and equal names.
bool materialsEqual(const QSharedPointer<Material> &imported, const QSharedPointer<Material> &stored);
bool materialNamesEqual(const QSharedPointer<Material> &imported, const QSharedPointer<Material> &stored);
