/*
 * Drives EasyMode with mouse clicks, direct calls and signals that the test emits in the machine's
 * place. One RecordingSimulator is installed for the whole process and reached through
 * s_simulator, so init() empties its recorded jobs before each case. A case builds a
 * ScreenFixture, lets prepare() store tools, material and machine parameters, and then makes the
 * screen on the fixture's context. A start is judged by the recorded job, the start button, the
 * side menu and the machine's mode, while the texts put to the operator gather in _messages.
 */
#include "modes/easymode.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "material/materialprovider.h"
#include "modes/jobprocessview.h"
#include "modes/processmodel.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "testsupport/firstchoiceanswers.h"
#include "testsupport/manualprofile.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"
#include "widgets/pavriktoolbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <optional>

// The Easy screen over real stores on the simulated machine: which profiles
// it takes, the profile it keeps across restarts, when it may start, and a
// stored profile run from the start button to the controller's end.

namespace {

// Does not own the node: initTestCase() hands the ownership to installControl(), and the pointer
// is good as long as that node stays installed.
testsupport::RecordingSimulator *s_simulator = nullptr;

// The status the cases report when the start button has to be enabled.
constexpr int c_onlineReferenced = machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::REFERENCED;

// What the operator sees of a screen: the table, every button's state, every
// text of the header and the bars, and the picture.
struct Look
{
    // One entry for each cell, row by row: the shown text and the item flags as a number, so a
    // cell that is locked on one screen only also counts as a difference.
    QStringList cells;
    QStringList buttons;
    QStringList texts;
    QImage picture;

    // Takes everything in one go from a screen whose table already exists. Two looks can only be
    // equal if the screens have the same size, because the picture is compared as well.
    explicit Look(EasyMode &screen)
    {
        const QAbstractItemModel *model = screen.jobView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                // An editable cell reads "300.0 163": the Qt flags selectable 1, editable 2,
                // enabled 32 and never has children 128 add up to 163.
                cells << QStringLiteral("%1 %2").arg(index.data().toString()).arg(int(model->flags(index)));
            }
        }
        // findChildren() follows the object tree, so the lists agree only if both screens made
        // their children in the same order.
        for (const QAbstractButton *button : screen.findChildren<QAbstractButton *>()) {
            // isVisibleTo() tells whether the button would show with the screen shown, so the
            // entry does not depend on the window's own visibility.
            buttons << QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(button->objectName(), button->text())
                           .arg(button->isEnabled())
                           .arg(button->isChecked())
                           .arg(button->isVisibleTo(&screen));
        }
        for (const QLabel *label : screen.findChildren<QLabel *>())
            texts << label->text();
        // QImage compares by its pixels, which QPixmap does not offer, so the picture is converted
        // before it is kept.
        picture = screen.grab().toImage();
    }
};

// The screen at full size, shown with a profile open, as the operator finds
// it before the start.
std::unique_ptr<EasyMode> shownWith(testsupport::ScreenFixture &fixture,
                                    const QSharedPointer<profile::ProfileDescriptor> &profile)
{
    // The screen is built on the fixture's context. Callers declare the fixture first and the
    // returned pointer after it, so the screen is destroyed before the fixture.
    auto screen = std::make_unique<EasyMode>(fixture.context());
    screen->setCheckForValidProfileBaseDataEnabled(false);
    screen->resize(1920, 1080);
    // Opened before the show, so the first show already finds this profile as the current one.
    screen->openProfile(profile);
    screen->show();
    return screen;
}

} // namespace

class tst_EasyMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStartKeepsATemporaryProfile();
    void takesItsOwnProfilesOnly_data();
    void takesItsOwnProfilesOnly();
    void startTouchProfileBecomesATemporaryCopy();
    void startFollowsTheMachineStatus_data();
    void startFollowsTheMachineStatus();
    void storedProfileRunsToTheEnd();
    void jobRunsOnTheMachineOfItsContext();
    void refusedStartReleasesTheButton_data();
    void refusedStartReleasesTheButton();
    void whatComesBeforeTheFirstShowIsShown_data();
    void whatComesBeforeTheFirstShowIsShown();

private:
    // Declared before _answers, which is built on this list, so that the list is destroyed after
    // it.
    QStringList _messages;
    // Optional so that it lives only while a case runs: init() makes it anew and cleanup() drops
    // it.
    std::optional<testsupport::FirstChoiceAnswers> _answers;
};

void tst_EasyMode::initTestCase()
{
    // Stands before anything here touches settings or stores, which the cases open later.
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    // The raw pointer is taken before the move, since node is null afterwards.
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_EasyMode::init()
{
    // A last bend job left by the case before would be loaded by the next screen;
    // firstStartKeepsATemporaryProfile() relies on finding none.
    PavrikSettings().clear();
    _messages.clear();
    _answers.emplace(_messages);
    // The simulator outlives the cases and the checks count its jobs exactly, so the list has to
    // start empty.
    s_simulator->jobs.clear();
}

void tst_EasyMode::cleanup()
{
    _answers.reset();
}

void tst_EasyMode::firstStartKeepsATemporaryProfile()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    // Written out and not taken from EasyMode, so that a changed id fails here instead of changing
    // along with the test.
    const QUuid temporary(QStringLiteral("{2812f267-b4b0-4266-825f-ac65627906ef}"));
    {
        // The inner scope destroys this screen before the second one is made on the same stores
        // and settings, which plays the restart.
        EasyMode screen(fixture.context());
        screen.setCheckForValidProfileBaseDataEnabled(false);
        QCOMPARE(screen.currentProfile()->id(), temporary);
        QCOMPARE(screen.currentProfile()->getCreator(), profile::ProfileDescriptor::EASY_MODE);
        QCOMPARE(fixture.settings().values().easyModeLastBendJob(), temporary);
    }
    // A restart finds the setting and comes back to the same id.
    EasyMode again(fixture.context());
    again.setCheckForValidProfileBaseDataEnabled(false);
    QCOMPARE(again.currentProfile()->id(), temporary);
}

void tst_EasyMode::takesItsOwnProfilesOnly_data()
{
    // The creator travels as an int and is cast back to the enum in the test, so the enum needs no
    // registration as a metatype.
    QTest::addColumn<int>("creator");
    QTest::addColumn<bool>("taken");
    QTest::addRow("easy") << int(profile::ProfileDescriptor::EASY_MODE) << true;
    QTest::addRow("graphic") << int(profile::ProfileDescriptor::GRAPHIC_MODE) << false;
    QTest::addRow("shear") << int(profile::ProfileDescriptor::SHEAR_MODE) << false;
}

void tst_EasyMode::takesItsOwnProfilesOnly()
{
    QFETCH(int, creator);
    QFETCH(bool, taken);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    EasyMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    const auto profile = storedProfile(fixture, profile::ProfileDescriptor::CREATOR(creator), 3, QStringLiteral("P"));
    // Set up after the screen is made, so it counts only the request that opening the profile
    // brings.
    QSignalSpy requested(&screen, &EasyMode::easyModeRequested);
    screen.openProfile(profile);
    QCOMPARE(requested.count(), taken ? 1 : 0);
    // Compares two truth values, so a refused profile that became current fails just as a taken
    // one that did not.
    QCOMPARE(screen.currentProfile()->id() == profile->id(), taken);
    if (taken) {
        QCOMPARE(fixture.settings().values().easyModeLastBendJob(), profile->id());
        // Rows count from 0 and steps from 1, so row 2 carries step 3, the last of the three
        // bends.
        QCOMPARE(screen.jobView()->model()->stepNumber(2), 3);
    }
}

void tst_EasyMode::startTouchProfileBecomesATemporaryCopy()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    const auto profile =
        storedProfile(fixture, profile::ProfileDescriptor::SIMPLE_BEND_MODE, 3, QStringLiteral("Touched"));
    const QUuid id = profile->id();
    const int bends = profile->getBendCount();
    // Counted when the touched profile is already stored, so the one profile more at the end can
    // only be the temporary copy.
    const int count = fixture.providers().profileProvider()->profileCount();
    {
        EasyMode screen(fixture.context());
        screen.setCheckForValidProfileBaseDataEnabled(false);
        screen.openProfile(profile);
        QCOMPARE(_messages,
                 QStringList{QStringLiteral("Profile does not contain backgauge values, please add them.")});
        QCOMPARE(screen.currentProfile()->id(), EasyMode::c_temporaryProfileId);
        QVERIFY(screen.currentProfile()->getName().isEmpty());
        QVERIFY(screen.currentProfile()->folderId().isNull());
        QCOMPARE(fixture.settings().values().easyModeLastBendJob(), EasyMode::c_temporaryProfileId);
        // The stored profile, and the store's record of it, stay as they were.
        const auto stored = fixture.providers().profileProvider()->profile(id);
        QVERIFY(stored);
        QCOMPARE(stored->getName(), QStringLiteral("Touched"));
        QCOMPARE(stored->getCreator(), profile::ProfileDescriptor::SIMPLE_BEND_MODE);
        // Left twice, the copy is stored under the screen's id, once.
        for (int leave = 0; leave < 2; ++leave) {
            // Hiding the shown screen is what leaves it. The second round has to write over the
            // record of the first, or the count would grow by two.
            screen.show();
            screen.hide();
        }
        QCOMPARE(fixture.providers().profileProvider()->profileCount(), count + 1);
    }
    // The next start takes the copy up again, bends and all.
    EasyMode again(fixture.context());
    again.setCheckForValidProfileBaseDataEnabled(false);
    // Loads the last profile without a show, which would otherwise be the moment for it.
    again.ensureContent();
    QCOMPARE(again.currentProfile()->id(), EasyMode::c_temporaryProfileId);
    QCOMPARE(again.currentProfile()->getBendCount(), bends);
}

void tst_EasyMode::startFollowsTheMachineStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("enabled");
    // The button needs a referenced machine that is not offline; the error status alone does not
    // hold it back.
    QTest::addRow("33 online, referenced") << 33 << true;
    QTest::addRow("36 error, referenced") << 36 << true;
    QTest::addRow("17 online, not referenced") << 17 << false;
    QTest::addRow("34 offline, referenced") << 34 << false;
}

void tst_EasyMode::startFollowsTheMachineStatus()
{
    QFETCH(int, status);
    QFETCH(bool, enabled);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    EasyMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    screen.show();
    // Emitted by the test itself, so the screen hears exactly this status. The check follows
    // directly, without an event loop, so the screen has to react within the emit.
    emit s_simulator->statusChanged(status);
    QCOMPARE(screen.startJobButton()->isEnabled(), enabled);
}

void tst_EasyMode::storedProfileRunsToTheEnd()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    const auto profile = storedProfile(fixture, profile::ProfileDescriptor::EASY_MODE, 4, QStringLiteral("Four"));
    const std::unique_ptr<EasyMode> shown = shownWith(fixture, profile);
    EasyMode &screen = *shown;
    shareJob(*fixture.jobNode(), screen.pipeline(), screen.pipeline()->material());
    // A disabled button ignores the mouse, so the machine has to report itself ready before the
    // click.
    emit s_simulator->statusChanged(c_onlineReferenced);
    QVERIFY(screen.startJobButton()->isEnabled());

    QTest::mouseClick(screen.startJobButton(), Qt::LeftButton);
    QVERIFY(screen.startJobButton()->isChecked());
    QVERIFY(screen.jobView()->isJobRunning());
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    // One leading value for the kind of job, then 25 for each bending step: 1 + 4 * 25 = 101.
    QCOMPARE(int(s_simulator->jobs.front().size()), 1 + 4 * 25);
    // Page 1 of the side menu belongs to the running job; the end of the job brings page 0 back.
    QCOMPARE(screen.jobView()->sideMenuStack()->currentIndex(), 1);
    // The table is locked while the job runs, which shows in the missing editable flag of a
    // first-row cell.
    QVERIFY(!(screen.jobView()->model()->flags(screen.jobView()->model()->index(0, 9)) & Qt::ItemIsEditable));

    // Tasks count from 0 and the job starts at task 0, so the machine reports 1, 2 and 3 for the
    // other three steps. With no row selected, value(0) gives an invalid index of row -1, and the
    // comparison fails without a crash.
    for (int task = 1; task < 4; ++task) {
        emit s_simulator->bendingStepUpdated(0, task);
        QCOMPARE(screen.jobView()->tableView()->selectionModel()->selectedRows().value(0).row(), task);
    }
    // A task of -1 lies outside the job and ends it: the button comes up again and the machine
    // goes back to INPUT.
    emit s_simulator->bendingStepUpdated(0, -1);
    QVERIFY(!screen.startJobButton()->isChecked());
    QCOMPARE(screen.jobView()->sideMenuStack()->currentIndex(), 0);
    QCOMPARE(fixture.machineNode()->mode(), machine::INPUT);
    QCOMPARE(fixture.settings().values().easyModeLastBendJob(), profile->id());
}

// A screen whose context holds a machine of its own runs its job there, cut
// from the material of its own job node, and follows only that machine; the
// process-wide machine hears nothing of it.
void tst_EasyMode::jobRunsOnTheMachineOfItsContext()
{
    // Declared before the fixture and the screen that use it, so it is destroyed after both.
    testsupport::RecordingSimulator own;
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, &own);
    prepare(fixture);
    const std::unique_ptr<EasyMode> shown = shownWith(
        fixture, storedProfile(fixture, profile::ProfileDescriptor::EASY_MODE, 4, QStringLiteral("Four")));
    EasyMode &screen = *shown;
    // Noted and not assumed, because the shared simulator keeps its mode from case to case; the
    // test only asks that it stays the same.
    const machine::ControlMode processWideMode = s_simulator->mode();
    emit own.statusChanged(c_onlineReferenced);
    QVERIFY(screen.startJobButton()->isEnabled());

    QTest::mouseClick(screen.startJobButton(), Qt::LeftButton);
    QVERIFY(screen.jobView()->isJobRunning());
    QCOMPARE(int(own.jobs.size()), 1);
    QCOMPARE(int(own.jobs.front().size()), 1 + 4 * 25);
    QCOMPARE(own.mode(), machine::PROCESS);
    // Holds because init() emptied the list, so any entry would come from this start.
    QVERIFY(s_simulator->jobs.empty());
    QCOMPARE(s_simulator->mode(), processWideMode);

    const QItemSelectionModel *selection = screen.jobView()->tableView()->selectionModel();
    emit own.bendingStepUpdated(0, 1);
    QCOMPARE(selection->selectedRows().value(0).row(), 1);
    // Had the screen listened to this machine, 2 would have moved the selection to row 2 and -1
    // would have ended the job; both have to pass unnoticed.
    emit s_simulator->bendingStepUpdated(0, 2);
    emit s_simulator->bendingStepUpdated(0, -1);
    QVERIFY(screen.jobView()->isJobRunning());
    QCOMPARE(selection->selectedRows().value(0).row(), 1);
    emit own.bendingStepUpdated(0, -1);
    QVERIFY(!screen.startJobButton()->isChecked());
    QCOMPARE(own.mode(), machine::INPUT);
    QCOMPARE(s_simulator->mode(), processWideMode);
}

void tst_EasyMode::refusedStartReleasesTheButton_data()
{
    QTest::addColumn<bool>("withProfile");
    // Left empty where no message is checked.
    QTest::addColumn<QString>("told");
    // An empty table has no row to start at.
    QTest::addRow("empty table") << false << QString();
    // Without the back-gauge travel the steps hold no machine positions.
    QTest::addRow("calculation stopped") << true
                                         << QStringLiteral("The bending steps could not be calculated, so the job "
                                                           "cannot start. Please check the machine parameters.");
}

void tst_EasyMode::refusedStartReleasesTheButton()
{
    QFETCH(bool, withProfile);
    QFETCH(QString, told);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    EasyMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    if (withProfile) {
        const auto profile = storedProfile(fixture, profile::ProfileDescriptor::EASY_MODE, 3, QStringLiteral("Three"));
        // The profile was stored while 502 and 503 still held the 3000.0 and 5.0 of prepare().
        // Setting them to 0.0 only now makes the calculation stop when the screen opens the
        // profile.
        for (int number : {502, 503}) {
            auto descriptor = QSharedPointer<ParameterDescriptor>::create();
            descriptor->setNr(number);
            descriptor->setValue(0.0, -100000.0, 100000.0);
            QVERIFY(fixture.providers().parameterProvider()->save(descriptor));
        }
        // Must precede openProfile(), which brings the warning; if the warning stays away, the
        // case fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Calculation stopped")));
        screen.openProfile(profile);
        // Makes sure that the calculation did stop, since otherwise the refusal below would have
        // another cause.
        QVERIFY(!screen.pipeline()->calculationStatus().isEmpty());
    }
    screen.show();
    emit s_simulator->statusChanged(c_onlineReferenced);
    // Drops what was told before the click, so the comparison at the end sees only the answer to
    // the start.
    _messages.clear();
    QTest::mouseClick(screen.startJobButton(), Qt::LeftButton);
    // The click checks the button first, so a refusal has to release it again, or it would look as
    // if a job were running.
    QVERIFY(!screen.startJobButton()->isChecked());
    QVERIFY(!screen.jobView()->isJobRunning());
    QCOMPARE(int(s_simulator->jobs.size()), 0);
    QCOMPARE(fixture.machineNode()->mode(), machine::INPUT);
    if (!told.isEmpty())
        QCOMPARE(_messages, QStringList{told});
}

void tst_EasyMode::whatComesBeforeTheFirstShowIsShown_data()
{
    // The text picks the branch in the test; an empty one means that nothing happens between the
    // two shows.
    QTest::addColumn<QString>("event");
    QTest::addRow("nothing but the last profile") << QString();
    QTest::addRow("a parameter changed") << QStringLiteral("parameter");
    QTest::addRow("the machine became ready") << QStringLiteral("status");
    QTest::addRow("the control type changed") << QStringLiteral("control type");
    QTest::addRow("the profile was cleared") << QStringLiteral("clear");
    QTest::addRow("the language changed") << QStringLiteral("language");
}

// The screen makes its table, header and bars at its first show and loads
// its last profile then. Two screens on the same stores take the same
// event, one already shown and one not yet made: once the second is shown,
// the operator sees the same on both.
void tst_EasyMode::whatComesBeforeTheFirstShowIsShown()
{
    QFETCH(QString, event);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    // The three steps get back gauges of 100.0 * (3 + 1 - step), so 300, 200 and 100; the first is
    // the 300.0 looked for in the table at the end.
    const auto profile = storedProfile(fixture, profile::ProfileDescriptor::EASY_MODE, 3, QStringLiteral("Three"));
    // Set before either screen exists, so both find the same last profile to load.
    fixture.settings().set(&PavrikSettings::setEasyModeLastBendJob, profile->id());
    emit s_simulator->statusChanged(0);

    EasyMode early(fixture.context());
    EasyMode late(fixture.context());
    for (EasyMode *screen : {&early, &late}) {
        screen->setCheckForValidProfileBaseDataEnabled(false);
        screen->resize(1920, 1080);
    }
    early.show();
    QVERIFY(QTest::qWaitForWindowExposed(&early));
    // The comparison is worth something only if this screen has not built its content when the
    // event arrives.
    QVERIFY(!late.hasContent());

    if (event == QLatin1String("parameter")) {
        // prepare() stored 506 as 10.0. One screen hears of 25.0 with its table standing, the
        // other before it has one.
        emit s_simulator->parameterChanged(506, 25.0);
    } else if (event == QLatin1String("status")) {
        emit s_simulator->statusChanged(c_onlineReferenced);
    } else if (event == QLatin1String("control type")) {
        // The setting is changed first, so that it already holds the new type when the screens are
        // told.
        fixture.settings().set(&PavrikSettings::setControlType, 1);
        emit early.controlTypeChanged();
        emit late.controlTypeChanged();
        // A table standing at the change keeps its model's new empty rows
        // until it is next written from the Pipeline; one made afterwards is
        // written at once.
        early.profileModified(false);
    } else if (event == QLatin1String("clear")) {
        early.clearCurrentProfile();
        late.clearCurrentProfile();
    } else if (event == QLatin1String("language")) {
        // sendEvent() delivers at once and does not take ownership, so one event on the stack
        // serves both screens.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&early, &change);
        QCoreApplication::sendEvent(&late, &change);
    }
    // Only a change of the profile itself needs the content at once.
    QCOMPARE(late.hasContent(), event == QLatin1String("clear"));

    // Hidden for the first show of the other screen and shown again after it, so both looks are
    // taken of exposed screens that were shown after the event.
    early.hide();
    late.show();
    QVERIFY(QTest::qWaitForWindowExposed(&late));
    early.show();
    QVERIFY(QTest::qWaitForWindowExposed(&early));
    QCOMPARE(late.currentProfile()->id(), early.currentProfile()->id());
    const Look before(early);
    const Look after(late);
    // QCOMPARE leaves the case at the first difference, so a differing cell or text is reported by
    // its content before the picture, which could only say that something differs.
    QCOMPARE(after.cells, before.cells);
    QCOMPARE(after.buttons, before.buttons);
    QCOMPARE(after.texts, before.texts);
    QCOMPARE(after.picture, before.picture);
    // The stored profile's back gauges, not empty rows.
    if (event.isEmpty())
        QVERIFY(after.cells.contains(QStringLiteral("300.0 163")));
}

// The screens are widgets and need the full application object that this macro makes.
QTEST_MAIN(tst_EasyMode)
#include "tst_easymode.moc"
