#include "modes/graphicmode.h"

#include "animation/profilestate.h"
#include "core/apptimer.h"
#include "core/dxcore.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphic_measure.h"
#include "editors/graphicdraw.h"
#include "editors/graphicsequence.h"
#include "editors/jobprogress.h"
#include "job/jobnode.h"
#include "machine/simulatorclock.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "modes/parametermode.h"
#include "navigation/measuresidemenu.h"
#include "navigation/progresssidemenu.h"
#include "navigation/sequencesidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/bendingstep.h"
#include "process/hem.h"
#include "process/pipeline.h"
#include "profile/dataproviders.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "screens/status.h"
#include "shell/configurationmode.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "testsupport/zigzagprofile.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/tiledview.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Creator = profile::ProfileDescriptor::CREATOR;

const QString lengthWarning = QStringLiteral(
        "The length of the loaded profile exceeds the manchine length. Please adjust the profile data accordingly.");

// The process-wide node of every window of the test: the simulator, keeping
// the jobs it is sent.
testsupport::RecordingSimulator *s_simulator = nullptr;

// A sequenced zigzag of the given legs, bent from its far end: the back
// gauge stops the part beyond the bend, so the first step is the shortest
// reach and a long leg puts every bend before it out of reach.
testsupport::SequencedProfile zigzag(const QVector<double> &legs)
{
    using namespace testsupport;
    SequencedProfile p;
    double x = 0.0;
    p.points.append(endPoint(x, 0.0));
    const int bends = legs.size() - 1;
    for (int k = 1; k <= legs.size(); ++k) {
        x += legs.at(k - 1);
        const double y = (k % 2) * 20.0;
        if (k > bends)
            p.points.append(endPoint(x, y));
        else
            p.points.append(bendPoint(x, y, k, bends + 1 - k, PointIndexDirection::FORWARD, Instruction::NO_ACTION));
    }
    return p;
}

// What reaches the Graphic screen from the machine, the other screens and
// the stores, shown or not.
enum Event {
    MachineValues,
    MachineParts,
    ControlType,
    ProfileCleared,
    LanguageChanged,
    OtherScreensJob,
    MachineMessages,
    StepOfAJob,
    LightBarrier,
    OpenedOnAnotherScreen,
    LoadedById,
};

// What the screen shows and holds, for comparing two screens.
struct Look
{
    QStringList states;
    QStringList asked;
    QImage sketch;
    QImage jobHeader;
    QImage sequence;
    QImage progress;
};

// An error of the first element, as the controller words it.
constexpr int c_controllerError = 0x00800001;

// Until the screen's tiled views have laid their tiles out: they do so a
// moment after their window's last resize, which comes later on a busy
// machine, so a picture taken at a fixed time may catch the old layout.
bool tilesLaidOut(const QWidget *screen)
{
    return QTest::qWaitFor([screen] {
        const QList<TiledView *> views = screen->findChildren<TiledView *>();
        return std::none_of(views.cbegin(), views.cend(),
                            [](const TiledView *view) { return view->isVisible() && view->isLayoutPending(); });
    });
}

} // namespace

class tst_GraphicMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentIsMadeAtTheFirstShow_data();
    void contentIsMadeAtTheFirstShow();
    void firstShowAfterAnEventLooksAsContentMadeBefore_data();
    void firstShowAfterAnEventLooksAsContentMadeBefore();

    void profilesOfOtherCreatorsChangeNothing_data();
    void profilesOfOtherCreatorsChangeNothing();
    void profileLongerThanTheMachineIsTold_data();
    void profileLongerThanTheMachineIsTold();
    void jobControlsFollowTheTabAndTheProgress();
    void temporaryProfileTakesTheScreensId_data();
    void temporaryProfileTakesTheScreensId();
    void refusedStartReleasesTheButtonAtOnce();
    void uncalculatedSequenceIsNotSent();
    void failedPrecutCheckOpensThePrecutView();
    void sequencedProfileRunsFromTheStartButton();
    void angleEnteredOnTheMeasureTabReachesTheJob();
    void sideStopOutOfReachStopsTheJob_data();
    void sideStopOutOfReachStopsTheJob();
    void clearanceParametersReachThePipeline();
    void leavingKeepsAProfileWhoseCalculationStopped_data();
    void leavingKeepsAProfileWhoseCalculationStopped();

private:
    void openGraphicScreen(bool firstStart = true);
    void openOnTheMachine(const QMap<int, double> &more = {});
    QSharedPointer<Material> storedSheet(double thickness = 0.0) const;
    // The value of every step of the loaded profile, or of its opening hems.
    QVector<double> additions(double (BendingStep::*value)() const, bool openingHems) const;
    void storeParameter(int number, double value) const;
    QSharedPointer<profile::ProfileDescriptor> sequencedProfile(const testsupport::SequencedProfile &profile) const;
    void tap(const char *name) const;
    void playUntilStep(int stepNumber);
    void verifyJobShown(bool running) const;
    PavrikToolButton *button(const char *name) const;
    QSharedPointer<profile::ProfileDescriptor> drawnProfile(double length) const;
    QUuid storedProfile(const QSharedPointer<profile::ProfileDescriptor> &profile);
    QString named(const QUuid &id) const;
    Look lookAfter(Event event, bool madeBefore);
    void happen(Event event);
    QStringList states() const;

    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
    GraphicMode *_screen = nullptr;
    // The simulator's time while a job runs; made after the window, gone
    // after it.
    std::unique_ptr<machine::SimulatorClock> _clock;
    QVector<QUuid> _stored;
};

void tst_GraphicMode::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_GraphicMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_GraphicMode::cleanup()
{
    _case.reset();
    _clock.reset();
    _window = nullptr;
    _screen = nullptr;
    s_simulator->jobs.clear();
}

void tst_GraphicMode::openGraphicScreen(bool firstStart)
{
    _window = &_case->open(firstStart);
    _screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    QVERIFY(_screen);
    // The empty first profile would bring the new-profile wizard.
    _screen->setCheckForValidProfileBaseDataEnabled(false);
    _window->showGraphicMode();
    QVERIFY(_screen->isVisible());
    // The last profile comes with the content, at the first show.
    QVERIFY(_screen->currentProfile() && _screen->currentProfile()->id() == GraphicMode::c_temporaryProfileId);
    _case->asked().clear();
}

// The Graphic screen of a KOR machine with its tools chosen and the machine
// values that the bending calculation, the limits and the job read, stored
// before the start that builds the screen.
void tst_GraphicMode::openOnTheMachine(const QMap<int, double> &more)
{
    {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    openGraphicScreen();
    // Sheets up to 10 mm bend without the power-mode notice (107), and the
    // bend table's limits (102, 302, 503, 505) hold the test profiles.
    QMap<int, double> machine{{102, 135.0}, {107, 10.0},  {302, 500.0}, {340, 2.0},   {502, 750.0},
                              {503, 5.9},   {505, 750.0}, {540, 100.0}, {541, 100.0}, {907, 3000.0}};
    machine.insert(more);
    for (auto it = machine.cbegin(); it != machine.cend(); ++it)
        storeParameter(it.key(), it.value());
    _case->close();
    openGraphicScreen(false);
    QVERIFY(_screen->toolsSelected());
}

void tst_GraphicMode::storeParameter(int number, double value) const
{
    auto descriptor = QSharedPointer<ParameterDescriptor>::create();
    descriptor->setNr(number);
    descriptor->setValue(value, -100000.0, 100000.0);
    QVERIFY(_window->dataProviders().parameterProvider()->save(descriptor));
}

// A sheet of the window's material store, of the thickness when one is given.
QSharedPointer<Material> tst_GraphicMode::storedSheet(double thickness) const
{
    for (const QSharedPointer<Material> &material : _window->dataProviders().materialProvider()->materials()) {
        if (material->isValid() && (thickness <= 0.0 || qFuzzyCompare(material->thickness(), thickness)))
            return material;
    }
    return {};
}

QSharedPointer<profile::ProfileDescriptor> tst_GraphicMode::sequencedProfile(const testsupport::SequencedProfile &profile) const
{
    const QSharedPointer<Material> sheet = storedSheet();
    if (!sheet)
        return {};
    return testsupport::descriptorOf(profile, QStringLiteral("Zigzag"), sheet->id(), sheet->thickness());
}

QVector<double> tst_GraphicMode::additions(double (BendingStep::*value)() const, bool openingHems) const
{
    QVector<double> values;
    for (const BendingStep &step : _screen->pipeline()->allSteps(0)) {
        if (!openingHems || step.hem() == Hem::OPENING)
            values.append((step.*value)());
    }
    return values;
}

void tst_GraphicMode::tap(const char *name) const
{
    PavrikToolButton *each = button(name);
    QVERIFY2(each && each->isVisible() && each->isEnabled(), name);
    QTest::mouseClick(each, Qt::LeftButton);
}

// Status ticks of the simulator while its movements play, until the sequence
// tab follows it to the step or a job step's time has passed twice.
void tst_GraphicMode::playUntilStep(int stepNumber)
{
    GraphicSequence *tab = _screen->sequenceTab();
    for (int t = 0; t < 8000 && tab->currentStepNumber() != stepNumber; t += 30) {
        _clock->advanceBy(30);
        s_simulator->handleMachineUpdates();
    }
}

// What the screen shows of a job that runs or not: the start button, the
// side menu of the sequence tab, and the buttons that would leave the job.
void tst_GraphicMode::verifyJobShown(bool running) const
{
    GraphicSequence *tab = _screen->sequenceTab();
    QCOMPARE(tab->isJobRunning(), running);
    QCOMPARE(button("BTN_StartJob")->isChecked(), running);
    QCOMPARE(tab->sideMenuStack()->currentWidget(),
             running ? static_cast<QWidget *>(tab->progressSideMenu()) : tab->sequenceSideMenu());
    for (const char *name : {"BTN_Sketch", "BTN_Dimensioning", "BTN_Sequence", "BTN_Material", "BTN_Explorer"})
        QVERIFY2(button(name)->isEnabled() != running, name);
    if (!running)
        QVERIFY(button("BTN_Mode")->isChecked());
}

PavrikToolButton *tst_GraphicMode::button(const char *name) const
{
    return _screen->findChild<PavrikToolButton *>(QLatin1String(name));
}

QSharedPointer<profile::ProfileDescriptor> tst_GraphicMode::drawnProfile(double length) const
{
    return QSharedPointer<profile::ProfileDescriptor>::create(
            testsupport::zigzagProfile(QStringLiteral("Attika"), 4, length));
}

QUuid tst_GraphicMode::storedProfile(const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    const QSharedPointer<Material> sheet = storedSheet(1.5);
    if (sheet)
        profile->setMaterial(sheet->id(), sheet->thickness());
    profile->setId(QUuid::createUuid());
    const QUuid stored =
            _window->dataProviders().profileProvider()->save(profile, profile->getName(), QUuid(), QString());
    profile->setId(stored);
    _stored.append(stored);
    return stored;
}

// Stored profiles by their order of storing, as each start gives new ids.
QString tst_GraphicMode::named(const QUuid &id) const
{
    if (id == GraphicMode::c_temporaryProfileId)
        return QStringLiteral("temporary");
    const int index = _stored.indexOf(id);
    return index >= 0 ? QStringLiteral("stored %1").arg(index) : id.toString();
}

// A profile whose id is not held, or none, gives a new profile under the
// screen's temporary id, as the load at the start did.
void tst_GraphicMode::contentIsMadeAtTheFirstShow_data()
{
    QTest::addColumn<QString>("last");
    QTest::addRow("the last drawn profile") << QStringLiteral("stored");
    QTest::addRow("no last profile") << QString();
    QTest::addRow("a profile the store does not hold") << QStringLiteral("gone");
}

void tst_GraphicMode::contentIsMadeAtTheFirstShow()
{
    QFETCH(QString, last);
    _window = &_case->open();
    _screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    QVERIFY(_screen);
    for (ScreenId each : {ScreenId::Graphic, ScreenId::Easy})
        qobject_cast<ProfileBase *>(_window->navigation().screen(each))->setCheckForValidProfileBaseDataEnabled(false);
    QUuid id;
    if (last == QLatin1String("stored"))
        id = storedProfile(testsupport::hemmedCover(QStringLiteral("Cover")));
    else if (last == QLatin1String("gone"))
        id = QUuid::createUuid();
    _window->screenContext().settings().set(&PavrikSettings::setGraphicModeLastBendJob, id);

    // Started, on Home and on another screen, the Graphic screen is a bare
    // frame.
    QTest::qWait(50);
    _window->showEasyMode();
    _window->showHomeMode();
    QVERIFY(!_screen->hasContent());
    QVERIFY(!_screen->findChild<Status *>());
    QVERIFY(!_screen->findChild<QStackedWidget *>());

    // Its first show brings the content and the last profile at once.
    _window->showGraphicMode();
    QVERIFY(_screen->hasContent());
    QVERIFY(_screen->statusHeader() && _screen->statusHeader()->isVisible());
    QVERIFY(_screen->drawTab()->isVisible());
    QCOMPARE(_screen->state(), int(GraphicMode::Sketch));
    const QUuid expected = id.isNull() || last == QLatin1String("gone") ? GraphicMode::c_temporaryProfileId : id;
    QCOMPARE(_screen->currentProfile()->id(), expected);
    QCOMPARE(_screen->pipeline()->profile(), _screen->currentProfile());
    QCOMPARE(_screen->drawTab()->profilePolygon().size(),
             _screen->currentProfile()->getPointCount(TaperedPointSet::MAIN));
    QCOMPARE(_window->screenContext().settings().values().graphicModeLastBendJob(), expected);
}

void tst_GraphicMode::firstShowAfterAnEventLooksAsContentMadeBefore_data()
{
    QTest::addColumn<int>("event");
    QTest::addRow("machine values") << int(MachineValues);
    QTest::addRow("machine parts") << int(MachineParts);
    QTest::addRow("control type") << int(ControlType);
    QTest::addRow("profile cleared for a new configuration") << int(ProfileCleared);
    QTest::addRow("language") << int(LanguageChanged);
    QTest::addRow("job of another screen") << int(OtherScreensJob);
    QTest::addRow("controller error") << int(MachineMessages);
    QTest::addRow("bending step of a job") << int(StepOfAJob);
    QTest::addRow("light barrier") << int(LightBarrier);
    QTest::addRow("profile opened on another screen") << int(OpenedOnAnotherScreen);
    QTest::addRow("profile loaded by id") << int(LoadedById);
}

// Whatever reaches the screen before its first show, the screen then shows
// and holds what a screen whose content stood before the same event does.
void tst_GraphicMode::firstShowAfterAnEventLooksAsContentMadeBefore()
{
    QFETCH(int, event);
    const Look earlier = lookAfter(Event(event), true);
    QVERIFY(!QTest::currentTestFailed());
    const Look first = lookAfter(Event(event), false);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(first.states, earlier.states);
    QCOMPARE(first.asked, earlier.asked);
    QVERIFY(first.sketch == earlier.sketch);
    QVERIFY(first.jobHeader == earlier.jobHeader);
    QVERIFY(first.sequence == earlier.sequence);
    QVERIFY(first.progress == earlier.progress);
}

// The Graphic screen of a new start whose last drawn profile is the hemmed
// cover, after the event and the first show that follows it. Made before
// the event, the screen stands as one that is made and loads its profile
// with the window; shown and left, it would also carry what showing and
// leaving does to a profile.
Look tst_GraphicMode::lookAfter(Event event, bool madeBefore)
{
    // The case before goes first: its answers go with it.
    _case.reset();
    _case = std::make_unique<testsupport::MainWindowCase>();
    _stored.clear();
    if (event != MachineParts) {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    _window = &_case->open();
    _screen = qobject_cast<GraphicMode *>(_window->navigation().screen(ScreenId::Graphic));
    for (ScreenId id : {ScreenId::Graphic, ScreenId::Easy})
        qobject_cast<ProfileBase *>(_window->navigation().screen(id))->setCheckForValidProfileBaseDataEnabled(false);
    // A machine with a light barrier.
    storeParameter(917, 1.0);
    _window->screenContext().settings().set(&PavrikSettings::setGraphicModeLastBendJob,
                                            storedProfile(testsupport::hemmedCover(QStringLiteral("Cover"))));
    if (madeBefore)
        _screen->ensureContent();
    _case->asked().clear();
    // The texts in their source form again for the cases after this one.
    const auto sourceTexts = qScopeGuard([] { QCoreApplication::removeTranslator(&language::translator()); });
    happen(event);
    _window->showGraphicMode();
    QTest::qWait(50);
    if (!tilesLaidOut(_screen))
        QTest::qFail("The drawing's tiles were not laid out.", __FILE__, __LINE__);

    // Texts too long for their place scroll in the window's rhythm; at rest
    // they are what both screens have.
    AppTimer *scrolling = AppTimer::instance();
    Look look;
    look.asked = _case->asked();
    look.states = states();
    emit scrolling->stopScroll();
    look.sketch = _screen->grab().toImage();
    // The header's page of a running job.
    Status *header = _screen->statusHeader();
    header->setJobRunning(true);
    look.jobHeader = header->grab().toImage();
    header->setJobRunning(false);
    _screen->changeState(GraphicMode::Sequence);
    QTest::qWait(50);
    if (!tilesLaidOut(_screen))
        QTest::qFail("The sequence's tiles were not laid out.", __FILE__, __LINE__);
    look.states += states();
    emit scrolling->stopScroll();
    look.sequence = _screen->grab().toImage();
    GraphicSequence *tab = _screen->sequenceTab();
    tab->setProgressVisible(true);
    look.progress = tab->progressSideMenu()->grab().toImage();
    tab->setProgressVisible(false);
    return look;
}

void tst_GraphicMode::happen(Event event)
{
    machine::MachineNodeBase *node = machine::control();
    switch (event) {
    case MachineValues:
        storeParameter(920, 3.0);
        storeParameter(921, 0.5);
        storeParameter(304, 12.0);
        break;
    case MachineParts: {
        PavrikSettings settings;
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
        emit _window->parameterScreen()->machinePartsChanged();
        break;
    }
    case ControlType:
        PavrikSettings().setControlType(1);
        emit _window->configurationScreen()->controlTypeChanged();
        break;
    case ProfileCleared:
        // As the Parameter screen asks before a new configuration.
        _screen->clearCurrentProfile();
        break;
    case LanguageChanged:
        PavrikSettings().setLocale(QLocale(QLocale::German, QLocale::Germany));
        language::changeTranslation();
        // Taken in by every window before the operator goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        break;
    case OtherScreensJob:
        _window->showEasyMode();
        break;
    case MachineMessages:
        emit node->messageReceived(true, {c_controllerError});
        break;
    case StepOfAJob:
        emit node->bendingStepUpdated(3, 1);
        break;
    case LightBarrier:
        emit node->lightBarrierStatus(machine::MachineNodeBase::LB_RED);
        break;
    case OpenedOnAnotherScreen: {
        const auto profile = drawnProfile(1200.0);
        storedProfile(profile);
        emit _window->navigation().screen(ScreenId::Easy)->openProfileRequested(profile);
        QCOMPARE(_window->navigation().currentScreen(), _screen);
        break;
    }
    case LoadedById:
        _screen->loadProfile(storedProfile(drawnProfile(1200.0)), false);
        break;
    }
}

// The profile, the flags, the steps and the job record the screen holds,
// and each shown widget's state and text.
QStringList tst_GraphicMode::states() const
{
    QStringList lines;
    const auto profile = _screen->currentProfile();
    lines << QStringLiteral("profile %1 '%2', %3 points, %4 bends, creator %5")
                 .arg(named(profile->id()), profile->getName())
                 .arg(profile->getPointCount(TaperedPointSet::MAIN))
                 .arg(profile->getBendCount())
                 .arg(int(profile->getCreator()));
    lines << QStringLiteral("tab %1, modified %2, savable %3, tools %4")
                 .arg(_screen->state())
                 .arg(_screen->isModified())
                 .arg(_screen->isSavable())
                 .arg(_screen->toolsSelected());
    lines << QStringLiteral("last job %1")
                 .arg(named(_window->screenContext().settings().values().graphicModeLastBendJob()));
    for (const BendingStep &step : _screen->pipeline()->allSteps(0)) {
        lines << QStringLiteral("step %1: clearance %2 + %3, lift %4")
                     .arg(step.stepNr())
                     .arg(step.clearanceAdditional())
                     .arg(step.clearanceHemAdditional())
                     .arg(step.upperBeamClearanceEnd(false));
    }
    const job::JobNode *node = machine::jobNode();
    lines << QStringLiteral("job length %1, precut %2").arg(node->getJobLength()).arg(node->getJobPrecut());
    // The header keeps what the machine reports in labels it shows only on
    // some pages.
    for (const QLabel *label : _screen->statusHeader()->findChildren<QLabel *>())
        lines << QStringLiteral("header %1 '%2'").arg(label->objectName(), label->text());
    // A hidden widget is set when it shows, which the next look covers.
    for (const QWidget *widget : _screen->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(_screen))
            continue;
        QString line = QStringLiteral("%1 %2%3")
                           .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
                                widget->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            line += (button->isChecked() ? QStringLiteral(" checked '") : QStringLiteral(" '")) + button->text() + '\'';
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            line += QStringLiteral(" '") + label->text() + '\'';
        lines << line;
    }
    return lines;
}

void tst_GraphicMode::profilesOfOtherCreatorsChangeNothing_data()
{
    QTest::addColumn<int>("creator");
    QTest::addRow("table") << int(Creator::EASY_MODE);
    QTest::addRow("start-touch") << int(Creator::SIMPLE_BEND_MODE);
    QTest::addRow("shear") << int(Creator::SHEAR_MODE);
}

void tst_GraphicMode::profilesOfOtherCreatorsChangeNothing()
{
    QFETCH(int, creator);
    openGraphicScreen();
    _screen->changeState(GraphicMode::Sequence);
    const auto before = _screen->currentProfile();
    QSignalSpy requested(_screen, &GraphicMode::graphicModeRequested);
    auto profile = drawnProfile(1000.0);
    profile->setCreator(Creator(creator));
    _screen->openProfile(profile);
    QCOMPARE(requested.count(), 0);
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    QCOMPARE(_screen->currentProfile(), before);
    QVERIFY(_case->asked().isEmpty());
}

// Equal to the machine is still within it; the profile is loaded either way.
void tst_GraphicMode::profileLongerThanTheMachineIsTold_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("told");
    QTest::addRow("shorter") << 1999.0 << false;
    QTest::addRow("as long") << 2000.0 << false;
    QTest::addRow("longer") << 2000.5 << true;
}

void tst_GraphicMode::profileLongerThanTheMachineIsTold()
{
    QFETCH(double, length);
    QFETCH(bool, told);
    openGraphicScreen();
    QVERIFY(_window->dataProviders().parameterProvider()->save(QSharedPointer<ParameterDescriptor>::create(
            907, QString(), 2000.0, 0, 10000, ParameterType(), false)));
    _screen->changeState(GraphicMode::Sequence);
    QString editor;
    if (told) {
        testsupport::whenModalShown([&editor](QWidget *dialog) {
            editor = QString::fromLatin1(dialog->metaObject()->className());
            dialog->close();
        });
    }
    const auto profile = drawnProfile(length);
    _screen->openProfile(profile);
    QCOMPARE(_screen->currentProfile(), profile);
    QCOMPARE(_screen->state(), int(GraphicMode::Sketch));
    QCOMPARE(_case->asked(), told ? QStringList(lengthWarning) : QStringList());
    QCOMPARE(editor, told ? QStringLiteral("ProfileBaseDataWizard") : QString());
}

void tst_GraphicMode::jobControlsFollowTheTabAndTheProgress()
{
    openGraphicScreen();
    PavrikToolButton *start = button("BTN_StartJob");
    const QList<PavrikToolButton *> bends{button("BTN_PreviousBend"), button("BTN_NextBend")};
    const QList<PavrikToolButton *> pieces{button("BTN_PreviousPiece"), button("BTN_NextPiece")};
    for (int state : {GraphicMode::Sketch, GraphicMode::Dimensioning}) {
        _screen->changeState(state);
        QVERIFY(!start->isEnabled());
        for (PavrikToolButton *each : bends + pieces)
            QVERIFY2(each->isHidden(), qPrintable(each->objectName()));
    }
    _screen->changeState(GraphicMode::Sequence);
    for (PavrikToolButton *each : bends)
        QVERIFY2(each->isVisible(), qPrintable(each->objectName()));
    // Not pluggable: the piece buttons stay away.
    for (PavrikToolButton *each : pieces)
        QVERIFY2(each->isHidden(), qPrintable(each->objectName()));

    JobProgress progress;
    progress.isFirstStep = true;
    progress.isNextStepSequenced = true;
    progress.isProfileSequenced = true;
    _screen->onProgressChanged(progress);
    QVERIFY(!bends.at(0)->isEnabled());
    QVERIFY(bends.at(1)->isEnabled());
    QCOMPARE(start->isEnabled(), _screen->toolsSelected());
    for (PavrikToolButton *each : pieces)
        QVERIFY2(!each->isEnabled(), qPrintable(each->objectName()));

    // A record of a running job checks the button and starts nothing.
    progress.isJobRunning = true;
    _screen->onProgressChanged(progress);
    QVERIFY(start->isChecked());
    QVERIFY(!_screen->sequenceTab()->isJobRunning());
}

void tst_GraphicMode::temporaryProfileTakesTheScreensId_data()
{
    QTest::addColumn<QUuid>("id");
    QTest::addRow("no last profile") << QUuid();
    QTest::addRow("a profile the store does not hold") << QUuid::createUuid();
}

void tst_GraphicMode::temporaryProfileTakesTheScreensId()
{
    QFETCH(QUuid, id);
    openGraphicScreen();
    _window->screenContext().settings().set(&PavrikSettings::setGraphicModeLastBendJob, QUuid::createUuid());
    _screen->loadProfile(id, false);
    const auto profile = _screen->currentProfile();
    QVERIFY(profile && profile->isTemporary());
    QCOMPARE(profile->id(), GraphicMode::c_temporaryProfileId);
    QCOMPARE(profile->getCreator(), Creator::GRAPHIC_MODE);
    QCOMPARE(_window->screenContext().settings().values().graphicModeLastBendJob(), GraphicMode::c_temporaryProfileId);
}

void tst_GraphicMode::refusedStartReleasesTheButtonAtOnce()
{
    openGraphicScreen();
    _screen->changeState(GraphicMode::Sequence);
    PavrikToolButton *start = button("BTN_StartJob");
    // An empty profile: the sequence tab refuses the job.
    start->setEnabled(true);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!start->isChecked());
    QVERIFY(!_screen->sequenceTab()->isJobRunning());
}

// A sequence calculated without the back-gauge travel holds no machine
// positions: nothing of it goes to the machine.
void tst_GraphicMode::uncalculatedSequenceIsNotSent()
{
    openOnTheMachine({{502, 0.0}, {503, 0.0}});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Calculation stopped")));
    _screen->openProfile(sequencedProfile(zigzag({40.0, 40.0, 40.0, 40.0})));
    QVERIFY(!_screen->pipeline()->calculationStatus().isEmpty());
    tap("BTN_Sequence");
    _case->asked().clear();
    tap("BTN_StartJob");
    verifyJobShown(false);
    QCOMPARE(int(s_simulator->jobs.size()), 0);
    QVERIFY(s_simulator->mode() != machine::PROCESS);
    QCOMPARE(_case->asked(), QStringList{QStringLiteral("The bending steps could not be calculated, so the job "
                                                        "cannot start. Please check the machine parameters.")});
}

// A fixed precut that leaves bends outside the sheet cannot be bent: the
// operator is told and taken to the precut view of the dimensioning tab.
void tst_GraphicMode::failedPrecutCheckOpensThePrecutView()
{
    openGraphicScreen();
    _screen->openProfile(drawnProfile(1000.0));
    const QSharedPointer<ProfileState> &state = _screen->sequenceTab()->profileState();
    state->setPrecutFixed(true);
    state->setPrecutAlignment(PrecutAlignment::START);
    state->setPrecut(50.0);
    _case->asked().clear();
    _screen->changeState(GraphicMode::Sequence);
    QTRY_COMPARE(_screen->state(), int(GraphicMode::Dimensioning));
    QCOMPARE(_case->asked(), QStringList(QStringLiteral("Precut does not include all bends!")));
    QCOMPARE(_screen->findChild<GraphicMeasure *>()->activeView(), 5);
}

void tst_GraphicMode::sequencedProfileRunsFromTheStartButton()
{
    openOnTheMachine();
    _screen->openProfile(sequencedProfile(zigzag({40.0, 40.0, 40.0, 40.0})));
    tap("BTN_Sequence");
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    PavrikToolButton *start = button("BTN_StartJob");
    PavrikToolButton *previousBend = button("BTN_PreviousBend");
    PavrikToolButton *nextBend = button("BTN_NextBend");
    QVERIFY(start->isEnabled());
    _case->asked().clear();
    _clock = std::make_unique<machine::SimulatorClock>();

    tap("BTN_StartJob");
    GraphicSequence *tab = _screen->sequenceTab();
    verifyJobShown(true);
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    // The job mode, then one block per sequenced bend.
    QCOMPARE(s_simulator->jobs.front().front(), int(Globals::JOB_BEND));
    QCOMPARE(int(s_simulator->jobs.front().size()), 1 + 3 * 25);
    QCOMPARE(s_simulator->mode(), machine::PROCESS);
    QCOMPARE(tab->currentStepNumber(), 1);
    QVERIFY(!previousBend->isEnabled());
    QVERIFY(nextBend->isEnabled());

    // The machine bends the first step and reports the second.
    playUntilStep(2);
    QCOMPARE(tab->currentStepNumber(), 2);
    int task = -1;
    QVERIFY(s_simulator->getCurrentProcess(task));
    QCOMPARE(task, 1);
    QVERIFY(previousBend->isEnabled());
    QVERIFY(nextBend->isEnabled());
    verifyJobShown(true);

    // A second tap pauses: the machine waits for input, the tab is back at
    // the first step.
    tap("BTN_StartJob");
    verifyJobShown(false);
    QCOMPARE(s_simulator->mode(), machine::INPUT);
    QCOMPARE(tab->currentStepIndex(), 0);
    QVERIFY(!previousBend->isEnabled());

    // Resumed, then paused by opening the profile editor; the tab stays.
    tap("BTN_StartJob");
    verifyJobShown(true);
    QCOMPARE(int(s_simulator->jobs.size()), 2);
    QCOMPARE(s_simulator->mode(), machine::PROCESS);
    tap("BTN_Mode");
    verifyJobShown(false);
    QCOMPARE(s_simulator->mode(), machine::INPUT);
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    QCOMPARE(int(s_simulator->jobs.size()), 2);
    QCOMPARE(_case->asked(), QStringList());
}

// The operator changes a bend on the measure tab by its bending angle: the
// sequence, and so the job, carry the angle at once, not only
// after the tab was left.
void tst_GraphicMode::angleEnteredOnTheMeasureTabReachesTheJob()
{
    openOnTheMachine();
    _screen->openProfile(sequencedProfile(zigzag({40.0, 40.0, 40.0, 40.0})));
    const std::shared_ptr<Pipeline> pipeline = _screen->pipeline();
    constexpr int bend = 2;
    const auto stepOfTheBend = [&pipeline] {
        const QVector<BendingStep> steps = pipeline->allStepsCompressed(true, 0);
        for (int k = 0; k < steps.size(); ++k) {
            if (steps.at(k).pointIndex() == bend)
                return k;
        }
        return -1;
    };
    const int step = stepOfTheBend();
    QVERIFY(step >= 0);
    const double angleBefore = pipeline->allStepsCompressed(true, 0).at(step).bendingAngleEnd();

    tap("BTN_Dimensioning");
    GraphicMeasure *tab = _screen->measureTab();
    QVERIFY(tab->isVisible());
    tab->profileState()->selectPoint(TaperedPointSet::BOTH, bend);
    auto *menu = tab->findChild<navigation::MeasureSideMenu *>();
    auto *field = menu->findChild<QWidget *>(QStringLiteral("bendingAngleQE"))->findChild<QLineEdit *>();
    QVERIFY(field && field->isVisible() && field->isEnabled());
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("120"));
    QTest::keyClick(field, Qt::Key_Return);

    // Still on the measure tab, with the bend selected and the entry undoable.
    QVERIFY(tab->isVisible());
    QVERIFY(tab->profileState()->isBendSelected());
    QCOMPARE(tab->profileState()->undoCount(), 1);
    const double segmentAngle = tab->profileState()->angle(bend);
    QCOMPARE(std::abs(segmentAngle), 60.0);
    QVERIFY(qFuzzyCompare(pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0).segmentAngle(bend), segmentAngle));
    QCOMPARE(stepOfTheBend(), step);
    const BendingStep entered = pipeline->allStepsCompressed(true, 0).at(step);
    QVERIFY(!qFuzzyCompare(entered.bendingAngleEnd(), angleBefore));

    tap("BTN_Sequence");
    QCOMPARE(_screen->state(), int(GraphicMode::Sequence));
    _clock = std::make_unique<machine::SimulatorClock>();
    tap("BTN_StartJob");
    verifyJobShown(true);
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    const std::vector<int> &job = s_simulator->jobs.front();
    QVERIFY(int(job.size()) > 1 + 25 * step + 5);
    const double corrected = entered.bendingAngleEnd() + entered.bendingAngleMaterialCorrection()
                             + entered.bendingAngleProfileCorrection() + entered.bendingBeamAngleCorrection();
    QCOMPARE(job[1 + 25 * step + 5], dx_core::toMachineAngle(corrected));
    QCOMPARE(_case->asked(), QStringList());
}

void tst_GraphicMode::sideStopOutOfReachStopsTheJob_data()
{
    QTest::addColumn<QVector<double>>("legs");
    QTest::addColumn<int>("faultyStep");
    QTest::addColumn<QStringList>("told");
    const QString sideStop = QStringLiteral(
        "The side stop for the current step is invalid:\n\nBackgauge travel limits exceeded");
    // Checked before anything else of the job.
    QTest::addRow("first bend: no start") << QVector<double>{40.0, 40.0, 40.0, 1000.0} << 1 << QStringList{sideStop};
    // The back gauge of the far bend beyond the table's limit is told at the
    // start; the job starts all the same.
    QTest::addRow("third bend: the running job stops")
        << QVector<double>{40.0, 1000.0, 40.0, 40.0} << 3
        << QStringList{
               QStringLiteral("Backgauge value out of range! Executed profile will be different to defined profile."),
               sideStop};
}

// A bend whose side stop the back gauge cannot reach is never bent: a start
// at it is refused, and a job that reaches it stops there and stays stopped.
void tst_GraphicMode::sideStopOutOfReachStopsTheJob()
{
    QFETCH(QVector<double>, legs);
    QFETCH(int, faultyStep);
    QFETCH(QStringList, told);
    openOnTheMachine();
    _screen->openProfile(sequencedProfile(zigzag(legs)));
    tap("BTN_Sequence");
    GraphicSequence *tab = _screen->sequenceTab();
    const int faultyIndex = _screen->pipeline()->firstStepIndexForStepNumber(faultyStep, 0);
    QCOMPARE(_screen->pipeline()->stepAtIndex(faultyIndex, true, 0).sideStop(), SideStop::TRAVEL_EXCEEDED);
    _case->asked().clear();
    _clock = std::make_unique<machine::SimulatorClock>();
    QSignalSpy emergencyStops(tab, &GraphicSequence::emergencyStopExecuted);

    tap("BTN_StartJob");
    const bool sent = faultyStep > 1;
    QCOMPARE(int(s_simulator->jobs.size()), sent ? 1 : 0);
    if (sent) {
        verifyJobShown(true);
        playUntilStep(faultyStep);
    }
    QCOMPARE(_case->asked(), told);
    QCOMPARE(emergencyStops.count(), 1);
    verifyJobShown(false);
    QCOMPARE(tab->currentStepNumber(), faultyStep);
    QVERIFY(s_simulator->mode() != machine::PROCESS);

    // Nothing starts again by itself, and nothing more is said.
    for (int t = 0; t < 4000; t += 30) {
        _clock->advanceBy(30);
        s_simulator->handleMachineUpdates();
    }
    QVERIFY(!tab->isJobRunning());
    QVERIFY(s_simulator->mode() != machine::PROCESS);
    QCOMPARE(int(s_simulator->jobs.size()), sent ? 1 : 0);
    QCOMPARE(_case->asked(), told);
}

// The additional clearances are machine values: stored before the screen is
// built they are read with it; changed while it shows they reach the steps
// of the loaded profile at once. Only an opening hem takes the hem addition.
void tst_GraphicMode::clearanceParametersReachThePipeline()
{
    openOnTheMachine({{920, 1.5}, {921, 2.5}});
    auto cover = testsupport::hemmedCover(QStringLiteral("Cover"));
    const QSharedPointer<Material> sheet = storedSheet(1.5);
    QVERIFY(sheet);
    cover->setMaterial(sheet->id(), sheet->thickness());
    _screen->openProfile(cover);
    tap("BTN_Sequence");
    const int steps = _screen->pipeline()->allSteps(0).size();
    QCOMPARE(steps, 4);
    QCOMPARE(additions(&BendingStep::clearanceAdditional, false), QVector<double>(steps, 1.5));
    QCOMPARE(additions(&BendingStep::clearanceHemAdditional, true), QVector<double>{2.5});

    storeParameter(920, 3.0);
    storeParameter(921, 0.5);
    QCOMPARE(_screen->currentProfile(), cover);
    QCOMPARE(additions(&BendingStep::clearanceAdditional, false), QVector<double>(steps, 3.0));
    QCOMPARE(additions(&BendingStep::clearanceHemAdditional, true), QVector<double>{0.5});
}

// Without the machine's back-gauge travel a sequenced profile is not
// calculated. Leaving the screen hands back the drawing as it was; the
// working profile is stored on leaving under the screen's own id, once, and
// comes back at the next start.
void tst_GraphicMode::leavingKeepsAProfileWhoseCalculationStopped_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::addRow("working profile") << true;
    QTest::addRow("stored profile") << false;
}

void tst_GraphicMode::leavingKeepsAProfileWhoseCalculationStopped()
{
    QFETCH(bool, temporary);
    openGraphicScreen();
    const auto profile = drawnProfile(1200.0);
    const QRegularExpression stopped(QStringLiteral("Calculation stopped"));
    QTest::ignoreMessage(QtWarningMsg, stopped);
    if (temporary) {
        profile->setName(QString());
        _screen->openProfile(profile);
    } else {
        _screen->loadProfile(storedProfile(profile), false);
    }
    const QPolygonF drawn = _screen->pipeline()->finalDrawProfile(TaperedPointSet::MAIN, -1).asPolygon();
    QCOMPARE(drawn.size(), 4);
    QVERIFY(!_screen->pipeline()->calculationStatus().isEmpty());
    QVERIFY(!_screen->isModified());

    _window->showHomeMode();
    QCOMPARE(_screen->pipeline()->finalDrawProfile(TaperedPointSet::MAIN, -1).asPolygon(), drawn);
    QVERIFY(!_screen->isModified());
    if (!temporary)
        return;
    const QSharedPointer<profile::ProfileProvider> store = _window->dataProviders().profileProvider();
    const auto saved = store->profile(GraphicMode::c_temporaryProfileId);
    QVERIFY(saved);
    QCOMPARE(saved->getPointCount(TaperedPointSet::MAIN), drawn.size());
    const int count = store->profileCount();
    _window->showGraphicMode();
    _window->showHomeMode();
    QCOMPARE(store->profileCount(), count);

    _case->close();
    QTest::ignoreMessage(QtWarningMsg, stopped);
    openGraphicScreen(false);
    QCOMPARE(_screen->pipeline()->finalDrawProfile(TaperedPointSet::MAIN, -1).asPolygon(), drawn);
}

QTEST_MAIN(tst_GraphicMode)
#include "tst_graphicmode.moc"
