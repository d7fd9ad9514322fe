#pragma once

#include "core/pavriksettings.h"
#include "editors/profilebase.h"
#include "profile/profiledescriptor.h"

#include <QUuid>

#include <functional>
#include <memory>

class JobBaseView;

/**
 * The common part of the screens that run a table of steps as a job: the
 * Easy, StartTouch and Shear screens. Below the status header stands the screen's
 * job view; the start button runs its table on the machine, the profile
 * button pauses it.
 *
 * The screen keeps its last profile across restarts under its own settings
 * key; an unsaved profile lives under the screen's temporary id and is stored
 * under it whenever the screen is hidden. A profile of another screen is
 * taken as a copy under that id, so the stored one stays as it is. Every
 * change of the Pipeline rewrites the table.
 *
 * The job view, the header and the bars are made at the screen's first
 * show, and the last profile is loaded then; until then the Pipeline takes
 * what reaches the screen and the table is written from it when made.
 */
class TableScreen : public ProfileBase
{
    Q_OBJECT

public:
    // What tells the two screens apart.
    struct Kind
    {
        ScreenId id;
        profile::ProfileDescriptor::CREATOR creator;
        QUuid temporaryId;
        QUuid (PavrikSettings::*lastJob)() const;
        void (PavrikSettings::*setLastJob)(const QUuid &);
        // A table of bends follows the control type's row count and shows
        // hems as SETTINGS/HEM-OneLine says; a table of cuts does neither.
        bool bends = true;
    };
    using JobViewFactory = std::function<JobBaseView *(ScreenContext &, const std::shared_ptr<Pipeline> &, QWidget *)>;

    TableScreen(const Kind &kind, const JobViewFactory &makeJobView, ScreenContext &context,
                QWidget *parent = nullptr);
    ~TableScreen() override;

    QString startRefusal() const override;
    // The content's parts; asking for one makes the content.
    JobBaseView *jobView();
    PavrikToolButton *startJobButton();
    PavrikToolButton *profileButton();

public slots:
    void loadProfile(const QUuid &id, bool importFromOtherMode) override;
    void saveProfile() override;
    void saveProfileAs();
    void correctionChanged(double correction);
    void slot_StatusChanged(int status);
    void slot_PauseJob();
    void profileModified(bool mustFit);
    void on_BTN_Profile_pressed();
    void on_BTN_StartJob_pressed(bool started);
    void setGuiJobStarted(bool started) override;
    void updateStatusInfo() override;

protected:
    using ProfileBase::loadProfile;
    void createContent() override;
    // Runs after a profile was loaded, before the base's part of the load.
    virtual void profileLoaded() {}
    void setButtonTexts(const QString &home, const QString &profile, const QString &select, const QString &material);
    void updateSaveButtons() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void readMachineValues();
    void connectWithStatusBar();
    void connectJobView();

    const Kind _kind;
    const JobViewFactory _makeJobView;
    JobBaseView *_jobView = nullptr;
    bool _hemInOneLine = false;
};
