/*
 * Runs a table of steps as a job, with the Pipeline as the record that the table is written from.
 * The constructor wires the machine and the Pipeline to the screen; createContent makes the job
 * view later and wires it to the buttons and the status header. loadProfile takes the profile,
 * lets the derived screen adjust the steps and rewrites the table, and later Pipeline changes come
 * back through profileModified to rewrite it again. The start button starts or pauses the job
 * view, and the screen's own job state follows the result. Methods that can run before the content
 * exists check their widget pointers first.
 */
#include "modes/tablescreen.h"

#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "modes/jobbaseview.h"
#include "modes/jobstarttouchview.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "widgets/pavriktoolbutton.h"

#include <QSignalBlocker>

namespace {

// The widest bend the tables take.
constexpr double c_maximumAngle = 135.0;

} // namespace

TableScreen::TableScreen(const Kind &kind, const JobViewFactory &makeJobView, ScreenContext &context,
                         QWidget *parent)
    : ProfileBase(kind.id, context, parent)
    , _kind(kind)
    , _makeJobView(makeJobView)
{
    // Set before the Pipeline's signals are connected below, so these first values do not run a
    // rebuild for each setter.
    readMachineValues();
    _pipeline->setMaximumAngle(c_maximumAngle);

    if (machine::MachineNodeBase *node = context.machineNode()) {
        connect(node, &machine::MachineNodeBase::statusChanged, this, &TableScreen::slot_StatusChanged);
        // The slot is virtual, so a derived screen's override receives the parameters.
        connect(node, &machine::MachineNodeBase::parameterChanged, this, &TableScreen::parameterChanged);
    }

    Pipeline *pipeline = _pipeline.get();
    connect(pipeline, &Pipeline::profileUpdated, this, &TableScreen::profileModified);
    connect(pipeline, &Pipeline::profileModified, this, [this] { setProfileModified(true); });
    // Each of the changes connected to this rewrites the whole table; the flag has no effect in
    // profileModified.
    const auto rebuild = [this] { profileModified(false); };
    connect(pipeline, &Pipeline::backgaugeChanged, this, rebuild);
    connect(pipeline, &Pipeline::upperBeamChanged, this, rebuild);
    connect(pipeline, &Pipeline::hemGapChanged, this, rebuild);
    connect(pipeline, &Pipeline::retreatChanged, this, rebuild);
    connect(pipeline, &Pipeline::bendRemoved, this, rebuild);
    connect(pipeline, &Pipeline::teachInChanged, this, rebuild);
    connect(pipeline, &Pipeline::sequenceChanged, this, rebuild);
    connect(pipeline, &Pipeline::planeChanged, this, rebuild);
    connect(pipeline, &Pipeline::directionChanged, this, rebuild);
    connect(pipeline, &Pipeline::materialCorrectionChanged, this, rebuild);
    connect(pipeline, &Pipeline::profileCorrectionChanged, this, rebuild);
    connect(pipeline, &Pipeline::maximumAngleChanged, this, rebuild);
}

// The step defaults a new row takes. The screen is made before a first run
// configures the machine, and that run sends no parameter to the machine
// node: the values are read again at every show.
void TableScreen::readMachineValues()
{
    const QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    if (!parameters)
        return;
    const auto value = [&parameters](int number) { return parameters->parameter(number)->getValueAsPrimitiveType(); };
    _pipeline->setAutomaticUp(value(304));
    _pipeline->setHemGapUp(value(305));
    _pipeline->setRetreat(value(506));
}

void TableScreen::createContent()
{
    _jobView = _makeJobView(context(), _pipeline, this);
    setupTableViewUi(_jobView);
    connectJobView();
    connectWithStatusBar();
    // The derived screen's texts, now that its buttons stand.
    retranslate();
    loadProfile((context().settings().values().*_kind.lastJob)(), false);
}

void TableScreen::connectJobView()
{
    connect(_modeButton, &QToolButton::clicked, this, &TableScreen::on_BTN_Profile_pressed);
    // The toggled signal also fires when code changes the button's state, which is why
    // on_BTN_StartJob_pressed blocks signals when it resets the button.
    connect(_startJobButton, &QToolButton::toggled, this, &TableScreen::on_BTN_StartJob_pressed);
    connect(_jobView, &JobBaseView::saveProfileRequested, this, &TableScreen::saveProfile);
    connect(_jobView, &JobBaseView::saveProfileAsRequested, this, &TableScreen::saveProfileAs);
    connect(_jobView, &JobBaseView::createProfileRequested, this, [this] { createOrLoadProfile(true); });
    connect(_jobView, &JobBaseView::deleteProfileRequested, this, &TableScreen::deleteProfile);
    connect(_jobView, &JobBaseView::precutChangeRequested, this, &TableScreen::setPrecut);
    connect(_jobView, &JobBaseView::lengthChangeRequested, this, &TableScreen::setSheetLength);
    connect(_jobView, &JobBaseView::correctionChangeRequested, this, &TableScreen::correctionChanged);
    connect(_jobView, &JobBaseView::coatingChangeRequested, this, &TableScreen::setCoating);
    connect(_jobView, &JobBaseView::signal_PauseJob, this, &TableScreen::slot_PauseJob);
    connect(_jobView, &JobBaseView::profileModified, this, [this] { setProfileModified(true); });
    if (_kind.bends)
        connect(this, &ProfileBase::controlTypeChanged, _jobView, &JobBaseView::controlTypeChanged);
    if (job::JobNode *jobNode = context().jobNode()) {
        connect(jobNode, &job::JobNode::jobChanged, this,
                [this](const process::ProcessContainer &job) { _jobView->changePrecut(job.getPrecut()); });
    }
    // The cast is null for other kinds of job view, which then get no material updates from here.
    if (auto *bendView = qobject_cast<JobStartTouchView *>(_jobView))
        connect(_pipeline.get(), &Pipeline::materialChanged, bendView, &JobStartTouchView::updateMaterialThickness);
}

TableScreen::~TableScreen()
{
    // Closing the screen hides the job view, which then reports a pause to a
    // screen that is half gone.
    if (_jobView)
        _jobView->disconnect(this);
}

QString TableScreen::startRefusal() const
{
    // The first reason found is the one shown: an unreachable machine that is also not referenced
    // reports the missing connection. An empty string means that nothing here stands against a
    // start.
    const QString refusal = ProfileBase::startRefusal();
    if (!refusal.isEmpty())
        return refusal;
    if (!_machineReachable)
        return tr("No connection to the machine.");
    if (!_machineReferenced)
        return tr("The machine is not referenced.");
    return QString();
}

JobBaseView *TableScreen::jobView()
{
    ensureContent();
    return _jobView;
}

PavrikToolButton *TableScreen::startJobButton()
{
    ensureContent();
    return _startJobButton;
}

PavrikToolButton *TableScreen::profileButton()
{
    ensureContent();
    return _modeButton;
}

// The machine and job node reach the header through the screen base; the job
// view tells it what the operator is to do.
void TableScreen::connectWithStatusBar()
{
    connect(_jobView, &JobBaseView::instructionUpdated, _status, &Status::onInstructionUpdated);
    connect(_jobView, &JobBaseView::coatingUpdated, _status, &Status::onCoatingUpdated);
    connect(_jobView, &JobBaseView::defaultStatusUpdated, _status, &Status::onDefaultStatusUpdated);
}

void TableScreen::loadProfile(const QUuid &id, bool importFromOtherMode)
{
    // The screen's last profile comes with its content, before this one.
    ensureContent();
    takeProfile(id);
    if (importFromOtherMode && _currentProfile) {
        // A copy of its own: the store and its cached record stay as they are.
        auto copy = QSharedPointer<profile::ProfileDescriptor>::create(*_currentProfile);
        copy->setId(_kind.temporaryId);
        copy->setFolderId(QUuid());
        copy->setName(QString());
        // Calls the base's overload for a descriptor, not this method, so the import does not run
        // again.
        ProfileBase::loadProfile(copy);
    }
    // The Pipeline may hold its own record of the profile; both name the
    // temporary one alike, so that it is stored under the screen's id.
    for (const QSharedPointer<profile::ProfileDescriptor> &profile : {_currentProfile, _pipeline->profile()}) {
        // Only a temporary profile gets the screen's id and creator; a stored one keeps its own.
        // Either pointer may be null.
        if (profile && profile->isTemporary()) {
            profile->setCreator(_kind.creator);
            profile->setId(_kind.temporaryId);
        }
    }
    // Read after the loop above, so an unsaved profile is remembered under the screen's temporary
    // id. Without a profile the old setting stays.
    if (_currentProfile)
        context().settings().set(_kind.setLastJob, _currentProfile->id());
    // The hook must run before resetProfile, because the steps it changes are read from the
    // Pipeline there.
    profileLoaded();
    _jobView->resetProfile(_pipeline->allStepsCompressed(false, 0));
    ProfileBase::loadProfile(id, false);
}

void TableScreen::saveProfile()
{
    // The stamp goes on before the base stores the profile. StartTouchMode::openProfile, for one,
    // tells its own profiles by the creator.
    if (_currentProfile)
        _currentProfile->setCreator(_kind.creator);
    ProfileBase::saveProfile();
}

void TableScreen::saveProfileAs()
{
    if (_currentProfile)
        _currentProfile->setCreator(_kind.creator);
    (void)auxSaveProfileAs(true);
}

void TableScreen::correctionChanged(double correction)
{
    // The table follows through profileCorrectionChanged, which the constructor connects to the
    // rebuild.
    _pipeline->setProfileCorrection(correction);
}

void TableScreen::slot_StatusChanged(int status)
{
    // The status is a set of bits. A machine in error still counts as reachable, so ERROR together
    // with REFERENCED can enable the button, while ONLINE alone cannot.
    const bool reachable = (status & machine::MachineNodeBase::ONLINE) || (status & machine::MachineNodeBase::ERROR);
    const bool referenced = status & machine::MachineNodeBase::REFERENCED;
    // Without content the first show sets the button.
    if (_startJobButton)
        _startJobButton->setEnabled(reachable && referenced && _toolsSelected && _machineReady);
}

void TableScreen::slot_PauseJob()
{
    setGuiJobStarted(false);
}

void TableScreen::profileModified(bool mustFit)
{
    Q_UNUSED(mustFit)
    _savable = _pipeline->stepCount(0) > 0;
    // An empty table turns both save buttons off, as _savable feeds both flags.
    updateSaveButtons();
    // A job view made later is written from the Pipeline then.
    if (_jobView)
        _jobView->resetProfile(_pipeline->allStepsCompressed(false, 0));
}

void TableScreen::on_BTN_Profile_pressed()
{
    setGuiJobStarted(false);
    _jobView->pauseJob();
}

void TableScreen::on_BTN_StartJob_pressed(bool started)
{
    if (!started) {
        _jobView->pauseJob();
        setGuiJobStarted(false);
        return;
    }
    (void)checkForPowermode();
    // The screen counts as started only after the view has accepted the job.
    if (!_jobView->startJob()) {
        // Nothing runs: the button goes back up at once.
        const QSignalBlocker blocker(_startJobButton);
        // Unblocked, this would send toggled(false) and run the pause branch above.
        _startJobButton->setChecked(false);
        return;
    }
    setGuiJobStarted(true);
}

void TableScreen::setGuiJobStarted(bool started)
{
    ProfileBase::setGuiJobStarted(started);
    if (_jobView)
        _jobView->setProgressVisible(started);
}

void TableScreen::updateStatusInfo()
{
    ProfileBase::updateStatusInfo();
    if (job::JobNode *node = context().jobNode()) {
        node->setJobAngleCorrection(_pipeline->profileCorrection());
        node->setJobPrecut(_pipeline->precut(), _pipeline->precut());
    }
}

void TableScreen::updateSaveButtons()
{
    // With no profile, nothing counts as read-only. The first flag needs steps, a change and a
    // writable profile; the second needs only steps, so it stays on for a read-only or unchanged
    // profile.
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    const bool readOnly = profile && profile->readOnly();
    if (_jobView)
        _jobView->setSaveButtonsEnabled(_savable && _modified && !readOnly, _savable);
}

void TableScreen::setButtonTexts(const QString &home, const QString &profile, const QString &select,
                                 const QString &material)
{
    // The derived constructor translates before the content exists, so each button may still be
    // null here; createContent translates again once they are made.
    if (_homeButton)
        _homeButton->setText(home);
    if (_modeButton)
        _modeButton->setText(profile);
    if (_explorerButton)
        _explorerButton->setText(select);
    if (_materialButton)
        _materialButton->setText(material);
}

void TableScreen::showEvent(QShowEvent *event)
{
    readMachineValues();
    ProfileBase::showEvent(event);
    // The job view and the start button are used unchecked below, so the content must stand once
    // the base's show has returned.
    const bool hemInOneLine = context().settings().values().hemInOneLineEnabled();
    // The table is rewritten only when the setting differs from the last show. With the setting
    // on, the first show of a bend table rewrites it once, and later shows do not until the
    // setting changes.
    if (_kind.bends && hemInOneLine != _hemInOneLine) {
        _hemInOneLine = hemInOneLine;
        _jobView->resetProfile(_pipeline->allStepsCompressed(false, 0));
    }
    _startJobButton->setEnabled(_toolsSelected && _machineReady);
}

void TableScreen::hideEvent(QHideEvent *event)
{
    saveProfileIfTemporary();
    ProfileBase::hideEvent(event);
}
