/*
 * Runs the screen on which a profile is drawn, dimensioned, sequenced and bent, with one tab for
 * each of the first three and a shared Pipeline behind them. The tabs and buttons are made late,
 * by createContent, so methods that touch them call ensureContent first or check for null.
 * changeState switches tabs, while progress records from the sequence tab decide which job buttons
 * can be used. The start button reacts to toggled, so code that only wants to show a state blocks
 * its signals. Machine values reach the Pipeline at construction, at every show and on parameter
 * changes.
 */
#include "modes/graphicmode.h"

#include "animation/profilestate.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphic_measure.h"
#include "editors/graphicdraw.h"
#include "editors/graphicsequence.h"
#include "editors/jobprogress.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLayout>
#include <QStackedWidget>

#include <functional>

namespace {

// Numbers under which readMachineValues asks the parameter provider; the two clearance numbers are
// also matched against the ids that parameterChanged receives.
constexpr int c_automaticUpParameter = 304;
constexpr int c_hemGapUpParameter = 305;
constexpr int c_retreatParameter = 506;
constexpr int c_backgaugeHeightParameter = 530;
constexpr int c_machineLengthParameter = 907;
constexpr int c_clearanceParameter = 920;
constexpr int c_clearanceHemParameter = 921;
constexpr double c_maximumAngle = 135.0;
// The dimensioning tab's precut view.
constexpr int c_precutView = 5;
// Given to finalDrawProfile in place of the number of a single piece.
constexpr int c_allPieces = -1;

} // namespace

const QUuid GraphicMode::c_temporaryProfileId(QStringLiteral("{f1ff585c-81d5-4427-9d6f-ec45dab52e30}"));

GraphicMode::GraphicMode(ScreenContext &context, QWidget *parent)
    : ProfileBase(ScreenId::Graphic, context, parent)
{
    setObjectName(QStringLiteral("GraphicMode"));
    requestsScreen(&GraphicMode::graphicModeRequested, ScreenId::Graphic);
    retranslate();
    // The Pipeline stands from the start and follows the machine values
    // whether the screen was shown or not.
    readMachineValues();
    // Connected after readMachineValues on purpose: parameterChanged writes into _machineValues,
    // which holds nothing until that first reading.
    connect(&context.machineNode(), &machine::MachineNodeBase::parameterChanged, this, &GraphicMode::parameterChanged);
}

GraphicMode::~GraphicMode() = default;

QString GraphicMode::title() const
{
    return tr("Graphic Mode");
}

QString GraphicMode::startRefusal() const
{
    // A reason from the base comes first. The missing sequence is reported only when nothing else
    // stands against a start; _sequenced comes from the last progress record.
    const QString refusal = ProfileBase::startRefusal();
    if (refusal.isEmpty() && !_sequenced)
        return tr("No bend is sequenced yet.");
    return refusal;
}

GraphicDraw *GraphicMode::drawTab()
{
    // The tab pointers are set in setupUi, so a caller that asks before the first show causes the
    // content to be made here.
    ensureContent();
    return _draw;
}

GraphicMeasure *GraphicMode::measureTab()
{
    ensureContent();
    return _measure;
}

GraphicSequence *GraphicMode::sequenceTab()
{
    ensureContent();
    return _sequence;
}

void GraphicMode::createContent()
{
    // The order matters. connectTabs needs the tabs and buttons that setupUi makes, and it has to
    // run before the profile is loaded so that the signals sent during loading reach the tabs.
    // Because the connections come after the tabs are added, filling the stack does not yet
    // trigger saveProfileIfTemporary. changeState and loadProfile call ensureContent again from in
    // here, so that nested call must not start a second build.
    setupUi();
    retranslate();
    connectTabs();
    connectWithStatusBar();
    changeState(Sketch);
    // At once, not posted: a load that ran later could replace a profile
    // that another screen opens here right after the first show.
    loadProfile(context().settings().values().graphicModeLastBendJob(), false);
}

// Each tab is made inside the stack that shows it, and after the screen's
// style sheet: a tab moved there, or a style sheet set over the made tabs,
// would style each tab's whole subtree again.
void GraphicMode::setupUi()
{
    setStyleSheet(Style::CSS_NAVIGATION);
    // The scene spans -1000 to 1000 on both axes, which puts its origin in the middle.
    _scene = new QGraphicsScene(-1000, -1000, 2000, 2000, this);
    _tabs = new QStackedWidget(this);
    _tabs->setObjectName(QStringLiteral("SW_Tabs"));
    _draw = new GraphicDraw(context(), _pipeline, _tabs);
    _measure = new GraphicMeasure(_pipeline, context().panelSize(), _tabs);
    _sequence = new GraphicSequence(context(), _pipeline, _scene, _tabs);
    // The measure tab is made without the context; its views hear of the
    // unit through the screen.
    connect(&context().settings(), &SettingsService::unitSystemChanged, _measure, &GraphicMeasure::setUnitResources);
    _tabs->addWidget(_draw);
    _tabs->addWidget(_measure);
    _tabs->addWidget(_sequence);
    _tabs->setCurrentWidget(_draw);
    setupTableViewUi(_tabs);
    // The drawn profile's cut shows in the header.
    _status->createCutInfoUI();
    _modeButton->setIcon(IconProvider().icon(Icon::ModeGraphic, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
    // compactBottomBar has to come last of the three: it walks the finished bar and resizes what
    // it finds, so a button added later would keep its large size.
    setUpBottomBar();
    createDrawButtonGroup();
    compactBottomBar();
    connect(_homeButton, &QAbstractButton::clicked, this, &GraphicMode::homeModeRequested);
    connect(_modeButton, &QAbstractButton::clicked, this, &GraphicMode::showProfileEditor);
}

PavrikToolButton *GraphicMode::createJobControl(const char *name, Icon::Name icon)
{
    auto *button = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16, QMargins(),
                                        Style::GREEN.name(), Style::BLUE_3.name());
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    // While the button is held down, clicked is sent again and again, so holding it moves on
    // through several bends or pieces.
    button->setAutoRepeat(true);
    button->centerIcon(true);
    button->setIconSize(Style::ICON_SIZE_60);
    button->setIcon(IconProvider().icon(icon, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
    // Half a main button: the four fit around the start button on the
    // smallest panel.
    button->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR / 2);
    return button;
}

void GraphicMode::setUpBottomBar()
{
    _previousPieceButton = createJobControl("BTN_PreviousPiece", Icon::CursorDoubleLeft);
    _previousBendButton = createJobControl("BTN_PreviousBend", Icon::CursorLeft);
    _nextBendButton = createJobControl("BTN_NextBend", Icon::CursorRight);
    _nextPieceButton = createJobControl("BTN_NextPiece", Icon::CursorDoubleRight);
    // Around the start button, which the base placed first.
    _bottomCenter->insertWidget(0, _previousPieceButton);
    // The positions count on the start button being the only item at first. Inserting at 0 and 1
    // pushes it to position 2, and inserting at 3 and 4 then fills the places after it.
    _bottomCenter->insertWidget(1, _previousBendButton);
    _bottomCenter->insertWidget(3, _nextBendButton);
    _bottomCenter->insertWidget(4, _nextPieceButton);
}

// Eight buttons and the four job controls fill the bar of the large panel.
// On the small panel they only fit as icons, without the gap beside the job
// controls; their captions would otherwise be cut or run into each other.
void GraphicMode::compactBottomBar()
{
    if (!context().isSmallPanel())
        return;
    constexpr QSize button(84, 100);
    constexpr QSize jobControl(60, 50);
    // Tells the four small controls from the other tool buttons during the walk; buttons not in
    // this list, the start button among them, get the larger size.
    const QList<PavrikToolButton *> jobControls{_previousPieceButton, _previousBendButton, _nextBendButton,
                                                _nextPieceButton};
    // A std::function and not a plain auto lambda, because the walk calls itself for nested
    // layouts. An item is either a gap, a layout or a widget, so the branches exclude each other:
    // gaps shrink to nothing, layouts are entered, tool buttons are resized and other widgets stay
    // as they are.
    const std::function<void(QLayout *)> compact = [&](QLayout *layout) {
        for (int k = 0; k < layout->count(); ++k) {
            QLayoutItem *item = layout->itemAt(k);
            if (QSpacerItem *gap = item->spacerItem())
                gap->changeSize(0, 0);
            else if (QLayout *inner = item->layout())
                compact(inner);
            else if (auto *each = qobject_cast<PavrikToolButton *>(item->widget())) {
                if (jobControls.contains(each)) {
                    each->setFixedSize(jobControl);
                } else {
                    each->centerIcon(true);
                    each->setFixedSize(button);
                }
            }
        }
    };
    compact(_bottomBar);
}

void GraphicMode::createDrawButtonGroup()
{
    auto *group = new QHBoxLayout;
    group->setSpacing(10);
    // Checking one of the three tab buttons unchecks the other two, which is why changeState only
    // ever checks the button of the new tab.
    auto *exclusive = new QButtonGroup(this);
    const auto tabButton = [this, group, exclusive](const char *name, Icon::Name icon) {
        auto *button = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                            QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
        button->setObjectName(QLatin1String(name));
        setUpTabButton(button, icon);
        exclusive->addButton(button);
        group->addWidget(button);
        return button;
    };
    _sketchButton = tabButton("BTN_Sketch", Icon::ModeDrawing);
    _dimensioningButton = tabButton("BTN_Dimensioning", Icon::ModeDimensioning);
    _sequenceButton = tabButton("BTN_Sequence", Icon::ModeSequencing);
    _sketchButton->setChecked(true);
    // Before the base's Material button, at the right of the bar.
    _bottomBar->insertLayout(_bottomBar->count() - 1, group);
    _bottomBar->setAlignment(group, Qt::AlignRight | Qt::AlignVCenter);
    // Connected to clicked, which setChecked does not send. changeState can therefore check a tab
    // button without being called again through it.
    connect(_sketchButton, &QAbstractButton::clicked, this, &GraphicMode::switchToDrawNew);
    connect(_dimensioningButton, &QAbstractButton::clicked, this, &GraphicMode::switchToMeasureNew);
    connect(_sequenceButton, &QAbstractButton::clicked, this, &GraphicMode::switchToSequence);
}

// The screen is made before a first run configures the machine, and that
// run sends no parameter to the machine node: the values are read again at
// every show. The step defaults are set only when they change; the three
// values below recalculate whatever they are given, so they are set when
// they differ from what was set last.
void GraphicMode::readMachineValues()
{
    const QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    // Without a parameter provider each value reads as 0.0, so the Pipeline is still given defined
    // values.
    const auto value = [&parameters](int number) {
        return parameters ? parameters->parameter(number)->getValueAsPrimitiveType() : 0.0;
    };
    _pipeline->setAutomaticUp(value(c_automaticUpParameter));
    _pipeline->setHemGapUp(value(c_hemGapUpParameter));
    _pipeline->setRetreat(value(c_retreatParameter));
    const MachineValues values{value(c_backgaugeHeightParameter), value(c_clearanceParameter),
                               value(c_clearanceHemParameter)};
    // On the first call nothing is recorded yet, so all three values are set. Later only a changed
    // one is: if the clearance went from 0.5 to 0.7 and the other two stayed,
    // setClearanceAdditional alone is called. Exact comparison is enough, since an untouched
    // parameter reads back as the same number.
    if (!_machineValues || _machineValues->backgaugeHeight != values.backgaugeHeight)
        _pipeline->setBackgaugeHeight(values.backgaugeHeight);
    if (!_machineValues || _machineValues->clearance != values.clearance)
        _pipeline->setClearanceAdditional(values.clearance);
    if (!_machineValues || _machineValues->clearanceHem != values.clearanceHem)
        _pipeline->setClearanceHemAdditional(values.clearanceHem);
    // Recorded after the three comparisons; recorded before them, each value would equal itself
    // and no change would reach the Pipeline.
    _machineValues = values;
    _pipeline->setMaximumAngle(c_maximumAngle);
}

void GraphicMode::connectTabs()
{
    connect(this, &GraphicMode::machinePartsChanged, _sequence, &GraphicSequence::updateMachineParts);
    // New base data such as the sheet length can change the outlines, so they are written again.
    connect(this, &ProfileBase::profileBaseDataChanged, this, &GraphicMode::recalculatePieces);
    connect(this, &GraphicMode::gridlinesRequested, _draw, &GraphicDraw::setGridlinesEnabled);
    connect(this, &GraphicMode::gridlinesRequested, _measure, &GraphicMeasure::setGridlinesEnabled);
    const auto modified = [this]() { setProfileModified(true); };
    connect(_draw, &GraphicDraw::profileModified, this, modified);
    connect(_draw, &GraphicDraw::createProfileRequested, this, [this]() { createOrLoadProfile(true); });
    connect(_draw, &GraphicDraw::editProfileBaseDataRequested, this, &ProfileBase::editProfileBaseData);
    connect(_draw, &GraphicDraw::lengthSet, this, &ProfileBase::setSheetLength);
    // The cut length can change on each of the three tabs; all of them report to the same slot,
    // which passes it to the job node.
    connect(_draw, &GraphicDraw::cutLengthChanged, this, &GraphicMode::setCutLength);
    connect(_measure, &GraphicMeasure::cutLengthChanged, this, &GraphicMode::setCutLength);
    connect(_sequence, &GraphicSequence::cutLengthChanged, this, &GraphicMode::setCutLength);
    connect(_pipeline.get(), &Pipeline::profileModified, this, modified);
    connect(_sequence, &GraphicSequence::progressChanged, this, &GraphicMode::onProgressChanged);
    connect(_sequence, &GraphicSequence::saveProfileAsRequested, this, &GraphicMode::saveProfileAs);
    connect(_sequence, &GraphicSequence::saveProfileRequested, this, &GraphicMode::saveProfile);
    connect(_sequence, &GraphicSequence::profileModified, this, modified);
    connect(_sequence, &GraphicSequence::emergencyStopExecuted, this, &GraphicMode::emergencyStop);
    connect(_sequence, &GraphicSequence::coatingChangeRequested, this, &ProfileBase::setCoating);
    // The tab is switched first so that the precut view is activated on the tab the operator then
    // sees.
    connect(_sequence, &GraphicSequence::precutEditingRequested, this, [this]() {
        changeState(Dimensioning);
        _measure->activateView(c_precutView);
    });
    // Runs at each change of tab, whether a button or code caused it.
    connect(_tabs, &QStackedWidget::currentChanged, this, &ProfileBase::saveProfileIfTemporary);
    connect(_previousPieceButton, &QAbstractButton::clicked, _sequence, &GraphicSequence::goToPreviousPiece);
    connect(_previousBendButton, &QAbstractButton::clicked, _sequence, &GraphicSequence::goToPreviousStep);
    // The start button is connected through toggled, unlike its neighbours, so setChecked from
    // code also starts or pauses the job. Wherever the button is only meant to show a state, a
    // QSignalBlocker has to stand around the call.
    connect(_startJobButton, &QAbstractButton::toggled, this, &GraphicMode::startJob);
    connect(_nextBendButton, &QAbstractButton::clicked, _sequence, &GraphicSequence::goToNextStep);
    connect(_nextPieceButton, &QAbstractButton::clicked, _sequence, &GraphicSequence::goToNextPiece);
}

// The machine and job node reach the header through the base; the sequence
// tab tells it what the operator is to do.
void GraphicMode::connectWithStatusBar()
{
    connect(_sequence, &GraphicSequence::instructionUpdated, _status, &Status::onInstructionUpdated);
    connect(_sequence, &GraphicSequence::coatingUpdated, _status, &Status::onCoatingUpdated);
    connect(_sequence, &GraphicSequence::defaultStatusUpdated, _status, &Status::onDefaultStatusUpdated);
}

void GraphicMode::setLanguageResources()
{
    // Texts may be asked for before the content exists, as the constructor does. createContent
    // asks again once the buttons are made.
    if (!_sketchButton)
        return;
    _homeButton->setText(tr("Home"));
    _modeButton->setText(tr("Edit profile"));
    _explorerButton->setText(tr("Select"));
    _sketchButton->setText(tr("Sketch"));
    _dimensioningButton->setText(tr("Dimensioning"));
    _sequenceButton->setText(tr("Sequence"));
    _materialButton->setText(tr("Material"));
}

void GraphicMode::changeState(int newState)
{
    ensureContent();
    // The job controls are hidden for whichever state comes; only the sequence case below shows
    // them again.
    updateBendButtons(false);
    switch (newState) {
    case Sketch:
    case Dimensioning: {
        updateJob();
        _state = newState;
        _tabs->setCurrentWidget(newState == Sketch ? static_cast<QWidget *>(_draw) : _measure);
        _startJobButton->setEnabled(false);
        setDrawButtonsEnabled(true);
        _modeButton->setChecked(true);
        (newState == Sketch ? _sketchButton : _dimensioningButton)->setChecked(true);
        break;
    }
    case Sequence:
        updateJob();
        // _state remembers the open tab, so that showProfileEditor can return to it.
        _state = Sequence;
        _tabs->setCurrentWidget(_sequence);
        _sequence->setSequenceView();
        updateBendButtons(true);
        // Signals are not blocked here: if the button was still checked, this toggles it and
        // startJob(false) pauses the job.
        _startJobButton->setChecked(false);
        setDrawButtonsEnabled(true);
        _modeButton->setChecked(true);
        _sequenceButton->setChecked(true);
        // A profile is worth saving from two points on: none or a single point form no segment.
        // The flag is worked out on entering this tab, before updateSaveButtons reads it.
        _savable = _pipeline->flatProfile(0, TaperedPointSet::MAIN).size() > 1;
        updateSaveButtons();
        break;
    // An unknown state keeps the present tab and _state, and only makes sure that no job can be
    // started.
    default:
        _startJobButton->setEnabled(false);
        break;
    }
}

void GraphicMode::switchToDrawNew()
{
    changeState(Sketch);
}

void GraphicMode::switchToMeasureNew()
{
    changeState(Dimensioning);
}

void GraphicMode::switchToSequence()
{
    changeState(Sequence);
}

// Opens a profile that another screen hands over, provided this screen created it; null and
// profiles of other creators are ignored. In contrast to loadProfile it starts from the object
// itself and not from an id.
void GraphicMode::openProfile(QSharedPointer<profile::ProfileDescriptor> profile)
{
    if (!profile || profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE)
        return;
    // The last profile first, as it was loaded before anything else came.
    ensureContent();
    emit graphicModeRequested();
    changeState(Sketch);
    // Sent after ensureContent, since before that no tab is connected to hear it.
    emit gridlinesRequested(false);
    // The profile handed over is taken as it is: another screen may hand
    // one that the store does not hold yet.
    ProfileBase::loadProfile(profile);
    // This can give a temporary profile a new id, so the id for the next call is read from
    // _currentProfile afterwards and not from the argument. That call names the base class in
    // order to skip this class's loadProfile, which would take the profile by id once more.
    takeAsCurrent();
    ProfileBase::loadProfile(_currentProfile ? _currentProfile->id() : QUuid(), false);

    const QSharedPointer<ParameterProvider> parameters = context().providers().parameterProvider();
    if (!parameters || !_currentProfile)
        return;
    // Without a machine length there is nothing to compare with.
    const double machineLength = parameters->parameter(c_machineLengthParameter)->getValueAsPrimitiveType();
    // A profile exactly as long as the machine is accepted: with a machine length of 3000, 3000
    // passes and 3001 brings the message, followed by the editor for the base data.
    if (machineLength > 0.0 && _currentProfile->getLength() > machineLength) {
        ConfirmationDialog::message(tr("The length of the loaded profile exceeds the manchine length. Please adjust "
                                       "the profile data accordingly."),
                                    tr("OK"));
        editProfileBaseData();
    }
}

void GraphicMode::loadProfile(const QUuid &profileId, bool importFromOtherMode)
{
    Q_UNUSED(importFromOtherMode)
    ensureContent();
    emit gridlinesRequested(false);
    // takeProfile comes first because takeAsCurrent works on _currentProfile. The import flag has
    // no effect on this screen; the base is told false either way.
    takeProfile(profileId);
    takeAsCurrent();
    ProfileBase::loadProfile(profileId, false);
}

// Makes _currentProfile the one this screen reopens next time. A temporary profile is put under
// the screen's own creator and fixed id, so that temporary work uses one id instead of a new one
// for each drawing; a stored profile keeps both.
void GraphicMode::takeAsCurrent()
{
    if (!_currentProfile)
        return;
    if (_currentProfile->isTemporary()) {
        _currentProfile->setCreator(profile::ProfileDescriptor::GRAPHIC_MODE);
        _currentProfile->setId(c_temporaryProfileId);
    }
    // Written after the id may have been replaced, since createContent loads the profile by
    // exactly this setting.
    context().settings().set(&PavrikSettings::setGraphicModeLastBendJob, _currentProfile->id());
}

void GraphicMode::saveProfile()
{
    // Saved is what the screen holds once it stands.
    ensureContent();
    // openProfile accepts profiles of this creator only, so without the mark a saved profile could
    // not be opened here again.
    if (_currentProfile)
        _currentProfile->setCreator(profile::ProfileDescriptor::GRAPHIC_MODE);
    ProfileBase::saveProfile();
}

void GraphicMode::saveProfileAs()
{
    ensureContent();
    auxSaveProfileAs(true);
}

void GraphicMode::updateStatusInfo()
{
    // The cut length is the drawing's.
    ensureContent();
    ProfileBase::updateStatusInfo();
    // The two values come from different places: the precut from the Pipeline, the cut length from
    // the drawing tab.
    context().jobNode().setJobPrecut(_pipeline->precut(), _draw->cutLength());
}

void GraphicMode::setCutLength(double cutLength)
{
    // The signal brings the length alone, so the precut is read from the Pipeline and both are set
    // together.
    context().jobNode().setJobPrecut(_pipeline->precut(), cutLength);
}

// The profile is cleared once it is loaded, so that the screen holds the
// cleared profile of the stores it was loaded from.
void GraphicMode::clearCurrentProfile()
{
    ensureContent();
    ProfileBase::clearCurrentProfile();
}

void GraphicMode::parameterChanged(int id, double value)
{
    ProfileBase::parameterChanged(id, value);
    // Of the values in readMachineValues, these two are applied here at once, even while the
    // screen is hidden. The record is updated along with the Pipeline; otherwise the next show
    // would take the value for a new one and recalculate again.
    if (id == c_clearanceParameter) {
        _pipeline->setClearanceAdditional(value);
        _machineValues->clearance = value;
    } else if (id == c_clearanceHemParameter) {
        _pipeline->setClearanceHemAdditional(value);
        _machineValues->clearanceHem = value;
    }
}

void GraphicMode::updateSaveButtons()
{
    // The Pipeline can exist long before the sequence tab does; until then there are no save
    // buttons to update.
    if (!_sequence)
        return;
    const bool readOnly = _pipeline->profile() && _pipeline->profile()->readOnly();
    // The first flag asks for a savable, modified profile that is not read-only, the second for a
    // savable one only. A read-only profile thus has the first off and the second on.
    _sequence->updateSaveButtons(_savable && _modified && !readOnly, _savable);
}

void GraphicMode::showProfileEditor()
{
    ensureContent();
    setDrawButtonsEnabled(true);
    // The checked start button stands for a running job. In that case the job is paused and the
    // tab stays; otherwise the tab last opened is set up again.
    if (_startJobButton->isChecked()) {
        _sequence->pauseJob();
        setGuiJobStarted(false);
    } else {
        changeState(_state);
    }
}

// Slot of the start button, called with its new state: unchecked pauses the job, checked tries to
// start it. The sequence tab can refuse, so the rest of the screen is switched over only after it
// has agreed.
void GraphicMode::startJob(bool running)
{
    ensureContent();
    if (!running) {
        _sequence->pauseJob();
        setGuiJobStarted(false);
        return;
    }
    checkForPowermode();
    if (!_sequence->startJob()) {
        // Refused: the button goes back at once, not at the next progress
        // record.
        const QSignalBlocker blocker(_startJobButton);
        // With signals blocked, since toggling back would otherwise call this method with false
        // and pause a job that never started.
        _startJobButton->setChecked(false);
        return;
    }
    setGuiJobStarted(true);
}

void GraphicMode::emergencyStop()
{
    ensureContent();
    // Stops the job instead of pausing it, which is the difference from releasing the start
    // button.
    _sequence->stopJob();
    setGuiJobStarted(false);
}

// Brings the buttons in line with a job that has started or ended, without touching the job
// itself. While it runs, the tab, material and explorer buttons are locked, so the profile cannot
// be exchanged from this bar. The step buttons do not depend on the argument: they take what the
// last progress record allowed.
void GraphicMode::setGuiJobStarted(bool started)
{
    ensureContent();
    {
        // Without the blocker the change would come back through toggled into startJob, which
        // calls this method again.
        const QSignalBlocker blocker(_startJobButton);
        _startJobButton->setChecked(started);
    }
    _previousPieceButton->setEnabled(_previousPieceEnabled);
    _previousBendButton->setEnabled(_previousBendEnabled);
    _nextBendButton->setEnabled(_nextBendEnabled);
    _nextPieceButton->setEnabled(_nextPieceEnabled);
    setDrawButtonsEnabled(!started);
    _explorerButton->setEnabled(!started);
    _sequence->setProgressVisible(started);
    _status->setJobRunning(started);
    if (!started)
        _modeButton->setChecked(true);
}

void GraphicMode::onProgressChanged(const JobProgress &progress)
{
    ensureContent();
    const bool pluggable = _pipeline->pluggable();
    // Stepping by piece needs a pluggable profile: on the first of three pieces previous is off
    // and next is on. Stepping by bend also needs the neighbouring step to be sequenced, so the
    // operator cannot step onto a bend without a sequence. The results are kept as members because
    // updateBendButtons and setGuiJobStarted apply them again later.
    _previousPieceEnabled = pluggable && !progress.isFirstPiece;
    _nextPieceEnabled = pluggable && !progress.isLastPiece;
    _previousBendEnabled = !progress.isFirstStep && progress.isPreviousStepSequenced;
    _nextBendEnabled = !progress.isLastStep && progress.isNextStepSequenced;
    _sequenced = progress.isProfileSequenced;
    _previousPieceButton->setEnabled(_previousPieceEnabled);
    _previousBendButton->setEnabled(_previousBendEnabled);
    _nextBendButton->setEnabled(_nextBendEnabled);
    _nextPieceButton->setEnabled(_nextPieceEnabled);
    // A start needs both selected tools and a sequenced profile; updateBendButtons and showEvent
    // use the same condition.
    _startJobButton->setEnabled(_toolsSelected && _sequenced);
    // The button follows the job here; with its signals on, a record of a running job would start
    // it a second time.
    const QSignalBlocker blocker(_startJobButton);
    _startJobButton->setChecked(progress.isJobRunning);
}

void GraphicMode::updateBendButtons(bool visible)
{
    // Piece buttons are of use only for a pluggable profile that is not continuous; the bend
    // buttons and the start button show whenever the sequence tab does.
    const bool pieces = visible && _pipeline->pluggable() && !_pipeline->continuous();
    _previousPieceButton->setVisible(pieces);
    _nextPieceButton->setVisible(pieces);
    _previousBendButton->setVisible(visible);
    _startJobButton->setVisible(visible);
    _nextBendButton->setVisible(visible);
    const bool continuous = _pipeline->continuous();
    // Visible and enabled are set separately: a shown button can still be off because the last
    // progress record ruled out that step.
    _previousPieceButton->setEnabled(visible && _previousPieceEnabled && !continuous);
    _previousBendButton->setEnabled(visible && _previousBendEnabled);
    _startJobButton->setEnabled(visible && _toolsSelected && _sequenced);
    _nextBendButton->setEnabled(visible && _nextBendEnabled);
    _nextPieceButton->setEnabled(visible && _nextPieceEnabled && !continuous);
}

void GraphicMode::setDrawButtonsEnabled(bool enabled)
{
    for (PavrikToolButton *button : {_sketchButton, _dimensioningButton, _sequenceButton, _materialButton})
        button->setEnabled(enabled);
}

void GraphicMode::updateJob()
{
    context().jobNode().setJob();
}

// Writes the outlines of both sides to the profile state. The left one comes from the main points
// and the right one from the tapered points, taken over all pieces.
void GraphicMode::recalculatePieces()
{
    profile::ProfilePolygon left = _pipeline->finalDrawProfile(TaperedPointSet::MAIN, c_allPieces);
    profile::ProfilePolygon right = _pipeline->finalDrawProfile(TaperedPointSet::TAPERED, c_allPieces);
    // With no main outline, or with a profile that is not tapered or is continuous, both sides are
    // the same, so the polygon of the drawing serves for left and right.
    if (left.isEmpty() || !_pipeline->tapered() || _pipeline->continuous()) {
        left = _draw->profilePolygon();
        right = left;
    }
    ProfileState::writeOutlines(*_pipeline, left, right, true);
}

void GraphicMode::showEvent(QShowEvent *event)
{
    // Read before the base shows the screen, so that the Pipeline already has the current machine
    // values when the tabs appear.
    readMachineValues();
    ProfileBase::showEvent(event);
    // Undoes the explicit hide in hideEvent; a widget hidden that way does not come back just
    // because its parent is shown. The content has to exist by now, so this stays after the base
    // call.
    _tabs->currentWidget()->show();
    _sequence->updateLimits();
    _startJobButton->setEnabled(_toolsSelected && _sequenced);
}

void GraphicMode::hideEvent(QHideEvent *event)
{
    // The sequence tab stops a running job when it hides.
    _tabs->currentWidget()->hide();
    // Follows the hiding of the tab, which ends the job, so the buttons are set free for a job
    // that no longer runs. A temporary profile is saved after that, before the base handles the
    // event.
    setGuiJobStarted(false);
    saveProfileIfTemporary();
    ProfileBase::hideEvent(event);
}
