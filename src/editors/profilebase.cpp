/*
 * Runs the shared life of a bending screen: it builds the bottom bar, checks tools, material and
 * base data at each show, and creates, edits, saves and discards the profile. User actions change
 * the Pipeline first; updateStatusInfo then copies the result into the job node, so the job
 * follows what the Pipeline holds. The current profile is a second handle on the Pipeline's record
 * and is set again whenever a profile is loaded. A subclass has to install its content before the
 * show-time checks do anything. Dialogs run modally, so a method that opens one continues only
 * after the operator has answered.
 */
#include "editors/profilebase.h"

#include "core/globals.h"
#include "core/logfilelogger.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/materialselectiondialog.h"
#include "editors/profilebasedatawizard.h"
#include "explorer/explorerdialog.h"
#include "explorer/profileselectiondialog.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "profile/profilebasedata.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"
#include "widgets/guiutilities.h"
#include "widgets/iconprovider.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/screentitlebar.h"
#include "widgets/style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

using logging::LogfileLogger;
using logging::LogLevel;

namespace {

// The material thickness above which the bending beam runs in power mode.
constexpr int c_powerModeThicknessParameter = 107;
// Bending-beam tools narrower than this cannot take the power mode's force.
constexpr double c_powerModeToolWidth = 12.0;

// Parameter ids that parameterChanged picks out; a change to another id leaves the Pipeline
// untouched there.
constexpr int c_automaticUpParameter = 304;
constexpr int c_hemGapUpParameter = 305;
constexpr int c_retreatParameter = 506;
constexpr int c_dropParameter = 209;

// Passed as the piece index to the Pipeline's length calls when the value is meant for the profile
// as a whole and not for a single piece.
constexpr int c_allPieces = -1;
const QRect c_defaultDialogRect(0, 0, 1920, 1080);

// Position and fixed size are both set: the fixed size keeps the dialog's own layout from
// shrinking or growing it away from the given rectangle.
void placeOn(QWidget *dialog, const QRect &rect)
{
    dialog->setGeometry(rect);
    dialog->setFixedSize(rect.size());
}

} // namespace

// Builds only a bare frame: the title bar at layout index 0 and a stretch at index 1.
// setupTableViewUi relies on exactly these two positions when it swaps in the real content. The
// graphic flag is fixed here from the screen id and later decides which profile types the base
// data may carry.
ProfileBase::ProfileBase(ScreenId id, ScreenContext &context, QWidget *parent)
    : Screen(id, context, parent)
    , _pipeline(std::make_shared<Pipeline>(context.providers()))
    , _currentProfile(QSharedPointer<profile::ProfileDescriptor>::create())
    , _graphicScreen(id == ScreenId::Graphic)
{
    // The header comes with the content, at the first show.
    keepStatusReports();
    _layout = new QVBoxLayout(this);
    _layout->setSpacing(8);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->addWidget(titleBar());
    _layout->addStretch(1);
    connect(titleBar(), &ScreenTitleBar::homeRequested, this, &ProfileBase::homeModeRequested);
    // The home signal is bound to its screen once here, so the title bar and the home button in
    // the bottom bar need only emit it.
    requestsScreen(&ProfileBase::homeModeRequested, ScreenId::Home);
    connect(&context.machineNode(), &machine::MachineNodeBase::statusChanged, this, &ProfileBase::machineStatusChanged);
}

ProfileBase::~ProfileBase()
{
    // A task still running finishes on its own copies; nobody waits for it.
    for (auto *watcher : qAsConst(_exportWatchers)) {
        // Disconnecting first keeps a finished signal from reaching a screen that is being torn
        // down. The wait then blocks until the task has returned, and only after that is its
        // watcher deleted.
        watcher->disconnect(this);
        watcher->waitForFinished();
        delete watcher;
    }
    for (auto *watcher : qAsConst(_importWatchers)) {
        watcher->disconnect(this);
        watcher->waitForFinished();
        delete watcher;
    }
}

QSharedPointer<profile::ProfileDescriptor> ProfileBase::currentProfile()
{
    ensureContent();
    return _currentProfile;
}

const std::shared_ptr<Pipeline> &ProfileBase::pipeline()
{
    ensureContent();
    return _pipeline;
}

Status *ProfileBase::statusHeader()
{
    ensureContent();
    return _status;
}

void ProfileBase::retranslate()
{
    Screen::retranslate();
    setLanguageResources();
}

QRect ProfileBase::dialogRect() const
{
    return GuiUtilities::mainWindowRect(c_defaultDialogRect);
}

// Screen layout and bottom bar ------------------------------------------------

void ProfileBase::setupTableViewUi(QWidget *content)
{
    // From here on showEvent runs its checks; before, a show of the bare frame ends early.
    _hasContent = true;
    _status = createStatusHeader(true, false);
    connect(this, &ProfileBase::controlTypeChanged, _status, &Status::createCutInfoUI);
    // The start button has to exist before it is added to the centre layout a few lines below.
    setUpStartJobButton();
    _bottomCenter = new QHBoxLayout;
    _bottomCenter->setObjectName(QStringLiteral("HL_Bottom_Center"));
    _bottomCenter->setSpacing(8);
    _bottomCenter->addWidget(_startJobButton);
    _bottomCenter->addSpacing(155);
    _bottomBar = new QHBoxLayout;
    _bottomBar->setObjectName(QStringLiteral("BP_Bottom"));
    _bottomBar->addLayout(_bottomCenter);
    _bottomBar->setAlignment(_bottomCenter, Qt::AlignHCenter | Qt::AlignVCenter);

    // The status header takes the title bar's place, the content the
    // stretch's.
    delete _layout->takeAt(1);
    // replaceWidget hands back the layout item that held the title bar, and the caller owns it.
    // Deleting it frees the item only; the title bar itself lives on as a child of the screen,
    // which is why it must be hidden separately.
    delete _layout->replaceWidget(titleBar(), _status);
    titleBar()->hide();
    _layout->setStretch(0, 1);
    // The content gets nine parts of the stretch and the bottom bar one, so the bar stays a narrow
    // strip at the lower edge.
    _layout->addWidget(content, 9);
    _layout->addLayout(_bottomBar, 1);

    // Both calls need the bottom bar made above. The main group is inserted at index 0, left of
    // the centre, and the draw group is appended, so it ends up on the right.
    createMainButtonGroup(_bottomBar, Icon::ModeEasy);
    createDrawButtonGroup();
}

// A subclass with its own bar may call this without setupTableViewUi, so it marks the content as
// present as well. In that case the start and material buttons and the status header can stay
// null, which is why setGuiJobStarted tests each pointer.
void ProfileBase::createMainButtonGroup(QHBoxLayout *layout, Icon::Name modeIcon)
{
    _hasContent = true;
    auto *group = new QHBoxLayout;
    group->setSpacing(10);
    auto *buttons = new QButtonGroup(this);

    _homeButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                       Style::GREEN.name(), Style::BLUE_3.name());
    _homeButton->setObjectName(QStringLiteral("BTN_Home"));
    _homeButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setUpToolButton(_homeButton, Icon::ModeHome);
    connect(_homeButton, &QToolButton::clicked, this, &ProfileBase::homeModeRequested);
    group->addWidget(_homeButton);

    _modeButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                       Style::GREEN.name(), Style::BLUE_3.name());
    _modeButton->setObjectName(QStringLiteral("BTN_Mode"));
    setUpTabButton(_modeButton, modeIcon);
    // The button group is exclusive by default, so the checked mode button cannot be unchecked by
    // tapping it again.
    buttons->addButton(_modeButton);
    _modeButton->setChecked(true);
    group->addWidget(_modeButton);

    _explorerButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                           Style::GREEN.name(), Style::BLUE_3.name());
    _explorerButton->setObjectName(QStringLiteral("BTN_Explorer"));
    setUpTabButton(_explorerButton, Icon::Explorer);
    // setUpTabButton has just made the button checkable. This takes it back, because the explorer
    // opens as a dialog over the screen: the button acts as a plain command, and the mode button
    // stays the checked one.
    _explorerButton->setCheckable(false);
    _explorerButton->setChecked(false);
    buttons->addButton(_explorerButton);
    connect(_explorerButton, &QToolButton::clicked, this, &ProfileBase::showExplorer);
    group->addWidget(_explorerButton);

    layout->insertLayout(0, group);
    layout->setAlignment(group, Qt::AlignLeft | Qt::AlignVCenter);
}

void ProfileBase::createDrawButtonGroup()
{
    auto *group = new QHBoxLayout;
    _materialButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                           Style::GREEN.name(), Style::BLUE_3.name());
    _materialButton->setObjectName(QStringLiteral("BTN_Material"));
    setUpTabButton(_materialButton, Icon::MaterialChoose);
    // Undoes the checkable state from setUpTabButton, since choosing a material is a single action
    // and leaves no state to show.
    _materialButton->setCheckable(false);
    connect(_materialButton, &QToolButton::clicked, this, &ProfileBase::showMaterialSelectionDialog);
    group->addWidget(_materialButton);
    _bottomBar->addLayout(group);
    _bottomBar->setAlignment(group, Qt::AlignRight | Qt::AlignVCenter);
}

void ProfileBase::setUpToolButton(QToolButton *button, Icon::Name icon)
{
    button->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    button->setIconSize(Style::ICON_SIZE_60);
    button->setIcon(IconProvider().icon(icon, Style::WHITE, Style::BLUE_3, Style::ICON_SIZE_60));
}

void ProfileBase::setUpTabButton(QToolButton *button, Icon::Name icon)
{
    // The bottom bar's buttons keep their size: a long caption ("Edit
    // profile" in Russian) takes a smaller step of the font.
    if (auto *pavrik = qobject_cast<PavrikToolButton *>(button))
        pavrik->setSmallestFontSize(PavrikToolButton::c_smallestCaptionFontSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    button->setCheckable(true);
    button->setIconSize(Style::ICON_SIZE_60);
    button->setIcon(IconProvider().icon(icon, Style::GREEN, Style::WHITE, Style::BLUE_6, Style::BLUE_6,
                                        Style::ICON_SIZE_60));
}

void ProfileBase::setUpStartJobButton()
{
    _startJobButton = new PavrikToolButton(this, Style::BLUE.name(), Style::WHITE.name(), 16, QMargins(),
                                           Style::GREEN.name(), Style::BLUE_3.name());
    _startJobButton->setObjectName(QStringLiteral("BTN_StartJob"));
    _startJobButton->setCheckable(true);
    _startJobButton->centerIcon(true);
    _startJobButton->setFixedSize(Style::BUTTON_SIZE_BOTTOMBAR);
    _startJobButton->setIconSize(Style::ICON_SIZE_60);
    _startJobButton->setIcon(IconProvider().icon(Icon::CommandPause, Icon::CommandStart, Style::WHITE, Style::WHITE,
                                                 Style::BLUE_6, Style::BLUE_6, Style::ICON_SIZE_60));
    _startJobButton->setChecked(false);
    // The button starts disabled, and nothing in this class enables it; until that happens,
    // eventFilter answers the taps on it.
    _startJobButton->setEnabled(false);
    // A grey button takes no tap: the screen hears it and says why.
    _startJobButton->installEventFilter(this);
}

// Watches the start button only while it is disabled. Once it is enabled, the events pass through
// to the button and it behaves normally.
bool ProfileBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _startJobButton || _startJobButton->isEnabled())
        return Screen::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press with the left button arms the tap; any other button clears it. Returning true
        // consumes the event, so it goes no further.
        _refusedStartPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A tap counts only when press and release both came from the left button and the release
        // is still inside the button. Pressing, sliding off and letting go therefore shows
        // nothing, as with an ordinary button.
        const bool tapped = _refusedStartPressed && mouse->button() == Qt::LeftButton
                            && _startJobButton->rect().contains(mouse->pos());
        // Cleared before the message opens, because the dialog runs its own event loop and a stale
        // press must not be left to pair with a later release.
        _refusedStartPressed = false;
        const QString refusal = tapped ? startRefusal() : QString();
        if (refusal.isEmpty())
            return true;
        // The grey button takes no focus. With none in the window, the
        // window would hand it to its first field once the message is
        // gone, and a field of the side menu would open its digit pad.
        if (!QApplication::focusWidget())
            setFocus(Qt::OtherFocusReason);
        ConfirmationDialog::message(refusal, tr("OK"));
        return true;
    }
    default:
        return Screen::eventFilter(watched, event);
    }
}

QString ProfileBase::startRefusal() const
{
    // The flag is the one from the last show, not a fresh look at the settings. An override that
    // knows further reasons can call this base version for the tools.
    if (!_toolsSelected)
        return tr("No tools selected!");
    return QString();
}

// Brings the bar into line with the job: the explorer and material buttons are locked while it
// runs, so neither profile nor material can be swapped from here, while the mode button stays
// enabled and checked.
void ProfileBase::setGuiJobStarted(bool started)
{
    if (_modeButton) {
        _modeButton->setEnabled(true);
        _modeButton->setChecked(true);
    }
    if (_explorerButton)
        _explorerButton->setEnabled(!started);
    if (_materialButton)
        _materialButton->setEnabled(!started);
    if (_startJobButton) {
        // The checked state only mirrors the job. Without the blocker, setting it would emit
        // toggled and could look like the operator pressing start or stop.
        const QSignalBlocker blocker(_startJobButton);
        _startJobButton->setChecked(started);
    }
    if (_status)
        _status->setJobRunning(started);
}

// Showing ---------------------------------------------------------------------

void ProfileBase::showEvent(QShowEvent *event)
{
    Screen::showEvent(event);
    if (!_hasContent)
        return;
    // The order matters: checkMaterial restores the profile's or the last used material first, so
    // that updateStatusInfo does not complain about a missing one. The base data check comes last
    // because it may open the wizard, which should start from the material already applied.
    setLanguageResources();
    checkMaterial();
    updateStatusInfo();
    showToolsMessageIfMissing();
    checkForValidProfileBaseData();
}

void ProfileBase::showToolsMessageIfMissing()
{
    const PavrikSettings &settings = context().settings().values();
    const QString tools[] = {settings.currentClampBeam(),     settings.currentBendingBeam(),
                             settings.currentLowerBeam(),     settings.currentClampBeamTool(),
                             settings.currentBendingBeamTool(), settings.currentLowerBeamTool()};
    // One empty entry among the beams and their tools is enough to make the flag false.
    // startRefusal reads this flag later, so it is refreshed at each show, before the base data
    // check.
    _toolsSelected = std::none_of(std::begin(tools), std::end(tools), [](const QString &tool) { return tool.isEmpty(); });
    if (!_toolsSelected)
        ConfirmationDialog::message(tr("No tools selected!"), tr("OK"));
}

void ProfileBase::checkMaterial()
{
    const auto materials = context().providers().materialProvider();
    if (!materials)
        return;
    // The profile's own material wins; the last selected one is used only when the profile names
    // none. If the id found is unknown to the provider or its material is invalid, the Pipeline
    // keeps what it has.
    QUuid id = _currentProfile ? _currentProfile->getMaterial() : QUuid();
    if (id.isNull())
        id = context().settings().values().lastSelectedMaterial();
    const QSharedPointer<Material> material = materials->material(id);
    if (material && material->isValid())
        updateMaterial(material);
}

void ProfileBase::checkForValidProfileBaseData()
{
    if (!_checkForValidProfileBaseData)
        return;
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    // What counts as empty depends on how the profile was made: a graphic one by its main points,
    // another by its bends. With 2 bends a non-graphic profile is still empty, with 3 it is not; a
    // graphic one is filled from its first point.
    const bool graphicProfile = !profile || profile->getCreator() == profile::ProfileDescriptor::GRAPHIC_MODE;
    const bool empty = !profile
                       || (graphicProfile ? profile->getPointCount(TaperedPointSet::MAIN) == 0
                                          : profile->getBendCount() <= 2);
    if (empty) {
        createOrLoadProfile(false);
        return;
    }
    // Reached only with a filled profile. Undefined types or a length that is not above zero open
    // the wizard for editing; the negated comparison also catches a length that is not a number.
    const profile::ProfileBaseData data = profileBaseData();
    if (data.type == ProfileType::UNDEFINED || data.precutType == PrecutType::UNDEFINED || !(data.length > 0.0))
        editProfileBaseData();
}

void ProfileBase::setCheckForValidProfileBaseDataEnabled(bool enabled)
{
    _checkForValidProfileBaseData = enabled;
}

// Material and job values ------------------------------------------------------

void ProfileBase::springBackFor(const QSharedPointer<Material> &material)
{
    // The correction is the material's value for the current sheet length plus the base of its
    // type: 1.5 from the length and a base of 0.5 give 2.0. As it depends on the length, it must
    // be computed again after a change of either material or length.
    _pipeline->setMaterialCorrection(material->springBackValue(_pipeline->length(c_allPieces))
                                     + material->type().springBackBase);
}

bool ProfileBase::updateMaterial(const QSharedPointer<Material> &material)
{
    // Without a material there is nothing to apply: the Pipeline and the job
    // node keep what they have.
    if (!material)
        return false;
    context().jobNode().setMaterial(material);
    // The result tells whether the Pipeline took a different material; updateProfileBaseData adds
    // it to its own changes.
    const bool changed = _pipeline->setMaterial(material);
    springBackFor(material);
    return changed;
}

void ProfileBase::setSheetLength(double length)
{
    _pipeline->setLength(length, c_allPieces);
    // The new length is already in the Pipeline here, so the spring-back is computed from it and
    // not from the old one.
    if (const QSharedPointer<Material> material = _pipeline->material())
        springBackFor(material);
    updateStatusInfo();
}

void ProfileBase::setPrecut(double precut)
{
    _pipeline->setPrecut(precut);
    updateStatusInfo();
}

void ProfileBase::setCoating(Coating coating)
{
    _pipeline->setCoating(coating);
    updateStatusInfo();
}

void ProfileBase::updateStatusInfo()
{
    QSharedPointer<Material> material = _pipeline->material();
    if (!material || !material->isValid()) {
        LogfileLogger::log(QStringLiteral("Material not found or invalid."), LogLevel::WARNING);
        // A hidden screen must not open a dialog over another one. It stops after the log entry
        // and leaves the job node as it was.
        if (!isVisible())
            return;
        ConfirmationDialog::message(tr("No valid material set. Please select a material."), tr("OK"));
        showMaterialSelectionDialog();
        // The choice made in the dialog arrives through updateMaterial, so it is read again from
        // the Pipeline. After a cancel it can still be null or invalid, hence the test further
        // down.
        material = _pipeline->material();
    }
    job::JobNode &node = context().jobNode();
    // The mode is set before writeJob, which fills in the job belonging to the node's current
    // mode.
    node.setMode(Globals::EM_BEND);
    writeJob(node, material);
    if (material) {
        _pipeline->setMaterial(material);
        springBackFor(material);
    }
}

// Changes the node only, not the screen. Without a current profile the node keeps its old process
// and coating, and without a material its old material; length, angle correction and profile type
// are written in every case.
void ProfileBase::writeJob(job::JobNode &node, const QSharedPointer<Material> &material) const
{
    if (_currentProfile)
        node.setJob(process::ProcessContainer(*_currentProfile));
    if (material)
        node.setMaterial(material);
    // The Pipeline's length: the profile record keeps the length it was
    // loaded or stored with, not the one entered since.
    node.setJobLength(_pipeline->length(c_allPieces));
    if (_currentProfile)
        node.setJobCoating(_currentProfile->getCoating());
    node.setJobAngleCorrection(_pipeline->profileCorrection());
    node.setJobProfileType(_pipeline->profileType());
}

void ProfileBase::showMaterialSelectionDialog()
{
    MaterialSelectionDialog dialog(context().providers().materialProvider(), context().settings());
    placeOn(&dialog, dialogRect());
    // The dialog's material is applied only when it was accepted; updateMaterial ignores a null
    // one.
    if (dialog.exec() == 1)
        updateMaterial(dialog.material());
}

// Returns true, after telling the operator, when the sheet is thicker than the limit and the
// bending beam tool is too narrow. With a limit of 2.5, a 3.0 sheet on a 10 wide tool warns; a
// sheet of exactly 2.5 or a tool of exactly 12 does not. Missing material, parameter or provider
// counts as no power mode.
bool ProfileBase::checkForPowermode()
{
    const QSharedPointer<Material> material = _pipeline->material();
    const auto parameters = context().providers().parameterProvider();
    const auto tools = context().providers().toolProvider();
    if (!material || !parameters || !tools)
        return false;
    const auto limitParameter = parameters->parameter(c_powerModeThicknessParameter);
    if (!limitParameter)
        return false;
    const double limit = limitParameter->getValueAsPrimitiveType();
    const double width = tools->getTool(context().settings().values().currentBendingBeamTool()).getWidth();
    if (!(material->thickness() > limit && width < c_powerModeToolWidth))
        return false;
    // The comparison above uses the stored metric limit; only the text is converted to the
    // operator's unit system.
    const UnitTransformer shown(limit, UnitTransformer::METRIC);
    const UnitTransformer::UNIT_SYSTEM system = context().unitSystem();
    ConfirmationDialog::message(tr("Material thickness over %1 %2: Power mode of the bending beam is active. Change "
                                   "to a wider bending beam tool recommended.")
                                    .arg(shown.valueToString(system, -1), UnitTransformer::label(system)),
                                tr("OK"));
    return true;
}

// Machine -------------------------------------------------------------------------

void ProfileBase::parameterChanged(int id, double value)
{
    switch (id) {
    case c_automaticUpParameter:
        _pipeline->setAutomaticUp(value);
        break;
    case c_hemGapUpParameter:
        _pipeline->setHemGapUp(value);
        break;
    case c_retreatParameter:
        _pipeline->setRetreat(value);
        break;
    case c_dropParameter:
        // The drop is not handed over as a value: the Pipeline works it out anew, so the received
        // number is not used here.
        _pipeline->recalculateDrop();
        break;
    default:
        break;
    }
}

void ProfileBase::machineStatusChanged(int status)
{
    // The status is a set of bits. A machine that reports an error has still been reached, so
    // either bit counts. Ready also needs the referenced bit: ONLINE alone gives reachable but not
    // ready.
    _machineReachable = (status & machine::MachineNodeBase::ONLINE) || (status & machine::MachineNodeBase::ERROR);
    _machineReferenced = status & machine::MachineNodeBase::REFERENCED;
    _machineReady = _machineReachable && _machineReferenced;
}

// Base data ---------------------------------------------------------------------------

profile::ProfileBaseData ProfileBase::profileBaseData() const
{
    profile::ProfileBaseData data;
    if (const QSharedPointer<Material> material = _pipeline->material())
        data.materialId = material->id();
    // Only the graphic screen can hold tapered or pluggable profiles; the others report the plain
    // type whatever the Pipeline says. On those screens the check for an undefined type therefore
    // cannot open the wizard.
    data.type = _graphicScreen ? _pipeline->profileType() : ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    data.length = _pipeline->length(c_allPieces);
    data.overlap = _pipeline->overlap();
    data.pieces = _pipeline->pieces();
    data.totalLength = _pipeline->totalLength();
    data.plugSpacing = _pipeline->plugSpacing();
    data.precutType = _pipeline->precutType();
    data.partialPiecePosition = _pipeline->partialPiecePosition();
    data.precut = _pipeline->precut();
    data.precutFixed = _pipeline->precutFixed();
    data.precutFixedFromProfile = _pipeline->precutFixedFromProfile();
    return data;
}

void ProfileBase::updateProfileBaseData(const profile::ProfileBaseData &data)
{
    bool changed = _pipeline->setProfileType(data.type);
    // The setters are joined with |= and not with ||, because || would skip the remaining calls
    // after the first reported change and leave part of the data unapplied.
    changed |= _pipeline->setLength(data.length, c_allPieces);
    changed |= _pipeline->setPrecut(data.precut);
    changed |= _pipeline->setOverlap(data.overlap);
    changed |= _pipeline->setPieces(data.pieces);
    changed |= _pipeline->setTotalLength(data.totalLength);
    changed |= _pipeline->setPlugSpacing(data.plugSpacing);
    changed |= _pipeline->setPrecutType(data.precutType);
    changed |= _pipeline->setPartialPiecePosition(data.partialPiecePosition);
    // Asked after the type has been set, so the branch follows the new type. A pluggable or
    // tapered profile needs a flow and a side: missing ones get a default, while values already
    // chosen are kept. A plain profile has all plug settings and fixed precuts cleared, so none is
    // left over from an earlier type.
    if (_pipeline->pluggable() || _pipeline->tapered()) {
        if (_pipeline->plugFlow() == PlugFlow::NONE)
            changed |= _pipeline->setPlugFlow(PlugFlow::SECOND);
        if (_pipeline->plugSide() == PlugSide::NONE)
            changed |= _pipeline->setPlugSide(PlugSide::FIRST);
        changed |= _pipeline->setPrecutFixed(data.precutFixed);
        changed |= _pipeline->setPrecutFixedFromProfile(data.precutFixedFromProfile);
    } else {
        changed |= _pipeline->setPlugFlow(PlugFlow::NONE);
        changed |= _pipeline->setPlugSide(PlugSide::NONE);
        changed |= _pipeline->setPrecutFixed(false);
        changed |= _pipeline->setPrecutFixedFromProfile(false);
    }
    if (const auto materials = context().providers().materialProvider()) {
        // A null id or one the provider does not know leaves the present material in place and
        // does not count as a change.
        const QSharedPointer<Material> material = materials->material(data.materialId);
        if (material && !data.materialId.isNull())
            changed |= updateMaterial(material);
    }
    // The modified and savable flags are settled before the signal goes out, so a receiver that
    // asks for them sees the new state.
    setProfileModified(changed);
    if (changed)
        emit profileBaseDataChanged();
    updateStatusInfo();
}

void ProfileBase::createOrLoadProfile(bool forceCreation)
{
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    // Saving is offered only for a modified profile that has main points. A cancel in that
    // question, or in the save dialog it leads to, ends the whole action with the old profile
    // untouched.
    if (_modified && profile && profile->getPointCount(TaperedPointSet::MAIN) > 0
        && !showSaveCurrentProfileDialog(true))
        return;
    // The virtual call reaches the subclass, which puts a new empty profile into the Pipeline
    // before the operator chooses how to go on.
    loadProfile(QUuid(), false);
    // With forceCreation the question is skipped and the wizard opens at once. Otherwise the
    // rejecting answer is the one labelled for loading, and it leads to the explorer.
    if (!forceCreation
        && ConfirmationDialog::question(tr("Create new profile or load an existing one?"), tr("Create New"),
                                        QString(), tr("Load Existing"))
               == ConfirmationDialog::Rejected) {
        showExplorer();
        return;
    }
    ProfileBaseDataWizard wizard(profile::ProfileBaseData(), context().providers(), context().settings(), false,
                                 _graphicScreen, context().isSmallPanel(), this);
    placeOn(&wizard, GuiUtilities::mainWindowRect(geometry()));
    wizard.exec();
    updateProfileBaseData(wizard.baseData());
}

void ProfileBase::editProfileBaseData()
{
    ProfileBaseDataWizard wizard(profileBaseData(), context().providers(), context().settings(), true, _graphicScreen,
                                 context().isSmallPanel(), this);
    placeOn(&wizard, GuiUtilities::mainWindowRect(geometry()));
    if (wizard.exec() != 0)
        updateProfileBaseData(wizard.baseData());
}

// Profile life --------------------------------------------------------------------------

void ProfileBase::takeProfile(const QUuid &id)
{
    const QSharedPointer<profile::ProfileDescriptor> loaded = _pipeline->loadProfile(id);
    // When loading yields nothing, the Pipeline's own profile is taken, so that the current
    // profile and the Pipeline keep naming the same record.
    _currentProfile = loaded ? loaded : _pipeline->profile();
}

void ProfileBase::loadProfile(const QUuid &id, bool importFromOtherMode)
{
    Q_UNUSED(importFromOtherMode)
    checkMaterial();
    updateStatusInfo();
    _modified = false;
    // A null id stands for a new empty profile, which has nothing to save yet; setProfileModified
    // enables saving once there are steps.
    _savable = !id.isNull();
    updateSaveButtons();
}

void ProfileBase::loadProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    _pipeline->setProfile(profile);
    // Read back from the Pipeline, because what it holds after the call is what the editors work
    // on; the handed-over profile is used only if it holds none.
    _currentProfile = _pipeline->profile() ? _pipeline->profile() : profile;
}

void ProfileBase::setProfileModified(bool modified)
{
    _modified = modified;
    _savable = _pipeline->stepCount(0) > 0;
    updateSaveButtons();
}

// Returns whether the caller may go on discarding. Yes depends on the save succeeding, No gives
// true without saving, and Cancel gives false.
bool ProfileBase::showSaveCurrentProfileDialog(bool showSavedProfile)
{
    const int answer = ConfirmationDialog::question(tr("The current profile is deleted. Do you want to save it?"),
                                                    tr("Yes"), tr("No"), tr("Cancel"));
    if (answer == ConfirmationDialog::FirstAccept)
        return auxSaveProfileAs(showSavedProfile);
    return answer == ConfirmationDialog::SecondAccept;
}

bool ProfileBase::auxSaveProfileAs(bool showSavedProfile)
{
    ExplorerDialog dialog(context().providers(), context().settings(), context().isSmallPanel());
    placeOn(&dialog, dialogRect());
    if (dialog.exec() != 1)
        return false;
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    // The id is remembered before a temporary profile gets a permanent one, so that a failed save
    // can put it back and the profile still counts as what it was.
    const QUuid oldId = profile ? profile->id() : QUuid();
    if (profile && profile->isTemporary())
        profile->setId(QUuid::createUuid());
    const QUuid newId = _pipeline->saveProfileAs(dialog.name(), dialog.folderId(), dialog.info());
    if (newId.isNull()) {
        // The screen keeps the profile as it was, unsaved and still modified.
        if (profile)
            profile->setId(oldId);
        LogfileLogger::log(QStringLiteral("Saving profile '%1' failed.").arg(dialog.name()), LogLevel::WARNING);
        ConfirmationDialog::message(tr("The profile could not be saved."), tr("OK"));
        return false;
    }
    // Loading the stored profile by its new id makes it the screen's current one. A caller about
    // to discard the profile passes false and spares this step.
    if (showSavedProfile)
        loadProfile(newId, false);
    _modified = false;
    updateSaveButtons();
    return true;
}

void ProfileBase::saveProfile()
{
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    // A read-only profile is refused before anything else, so not even the save-as dialog opens
    // from here.
    if (profile && profile->readOnly()) {
        LogfileLogger::log(QStringLiteral("Profile '%1' is read-only and was not saved.").arg(profile->getName()),
                           LogLevel::WARNING);
        return;
    }
    // A temporary profile has no name or folder chosen by the operator yet, so it goes through the
    // save-as dialog. Any other is stored under its present name and folder without asking.
    if (!_currentProfile || _currentProfile->isTemporary()) {
        auxSaveProfileAs(true);
        return;
    }
    const QUuid saved =
        _pipeline->saveProfile(_currentProfile->getName(), _currentProfile->folderId(), _currentProfile->getInfo());
    if (saved.isNull()) {
        LogfileLogger::log(QStringLiteral("Saving profile '%1' failed.").arg(_currentProfile->getName()),
                           LogLevel::WARNING);
        ConfirmationDialog::message(tr("The profile could not be saved."), tr("OK"));
        return;
    }
    _modified = false;
    updateSaveButtons();
}

// Stores without a dialog, under the name and folder the temporary profile already carries. A
// failure is only logged, and the modified flag is not touched.
void ProfileBase::saveProfileIfTemporary()
{
    if (!_currentProfile || !_currentProfile->isTemporary())
        return;
    const QUuid saved =
        _pipeline->saveProfile(_currentProfile->getName(), _currentProfile->folderId(), _currentProfile->getInfo());
    if (saved.isNull())
        LogfileLogger::log(QStringLiteral("Saving the temporary profile failed."), LogLevel::WARNING);
}

void ProfileBase::deleteProfile()
{
    // Fetched before the profile goes, so that the sheet the operator works with can be applied
    // again to the empty profile afterwards.
    const QSharedPointer<Material> material = context().jobNode().material();
    if (_modified && !showSaveCurrentProfileDialog(false))
        return;
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    // An editable profile is emptied in place. A read-only one must not be altered, so it is
    // replaced by a new empty profile instead.
    if (profile && !profile->readOnly())
        _pipeline->clearProfile();
    else
        loadProfile(QUuid(), false);
    updateMaterial(material);
    _modified = true;
    _savable = false;
    updateSaveButtons();
}

// Wider than the emptiness test at show time: a single bend already counts here, because opening
// another profile would lose it.
bool ProfileBase::holdsProfile() const
{
    const QSharedPointer<profile::ProfileDescriptor> profile = _pipeline->profile();
    return profile && (profile->getPointCount(TaperedPointSet::MAIN) > 0 || profile->getBendCount() > 0);
}

void ProfileBase::clearCurrentProfile()
{
    // The last profile comes with the content: cleared before, it would come
    // back at the first show.
    ensureContent();
    _pipeline->clearProfile();
}

void ProfileBase::showExplorer()
{
    ProfileSelectionDialog dialog(context().providers(), context().settings(), context().isSmallPanel());
    placeOn(&dialog, dialogRect());
    dialog.setAskBeforeOpening(holdsProfile());
    connect(&dialog, &ProfileSelectionDialog::openProfileRequested, this, &ProfileBase::openProfileRequested);
    connect(&dialog, &ProfileSelectionDialog::exportProfilesRequested, this, &ProfileBase::exportProfiles);
    connect(&dialog, &ProfileSelectionDialog::importProfilesRequested, this, &ProfileBase::importProfiles);
    // An import can end while the dialog is still open, and the refresh then shows the new
    // profiles. The dialog lives on the stack, so this connection vanishes with it when the method
    // returns.
    connect(this, &ProfileBase::importFinished, &dialog, &ProfileSelectionDialog::refresh);
    dialog.exec();
}
