/*
 * Builds the real main window on settings, database files and program-folder files that the cases
 * prepare, then checks which screen it shows, what it tells the operator and the log, and what it
 * leaves on disk. The anonymous-namespace helpers read, mark, pin and backdate those files, so a
 * case can compare bytes, header marks or timestamps from before and after a window's life. A new
 * MainWindowCase surrounds each run of a test function, but the settings, the log, the dialog's
 * answer provider, the installed translator and the machine node belong to the whole process, so
 * cases that change them often need to put them back. Order matters throughout: settings and
 * expected warnings come before the window is constructed, and many windows live in an inner block
 * so that files are compared after the window is gone.
 */
#include "shell/pavrikmainwindow.h"

#include "core/database.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsfolder.h"
#include "core/translationloader.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebase.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametersink.h"
#include "profile/profiledescriptor.h"
#include "profile/profileprovider.h"
#include "screens/navigationtable.h"
#include "screens/screen.h"
#include "screens/screencontext.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "shell/legalmode.h"
#include "testsupport/fulldisk.h"
#include "testsupport/modaldriver.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QAbstractButton>
#include <QLabel>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Creator = profile::ProfileDescriptor::CREATOR;

// The profile gets no id here; a case that needs it in the store sets one itself. The name
// reappears in the warning that requestForNoScreenKeepsTheCurrentOne expects.
QSharedPointer<profile::ProfileDescriptor> profileOf(Creator creator)
{
    auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
    profile->setName(QStringLiteral("Attika"));
    profile->setCreator(creator);
    return profile;
}

// File names inside the database folder. They are also the keys of the snapshots taken before a
// reset, so a kept copy has to hold exactly these four files to compare equal.
const QStringList storeNames = {QStringLiteral("ProfileDb"), QStringLiteral("MaterialDb"), QStringLiteral("ToolDb"),
                                 QStringLiteral("ParameterDb")};

// A file that cannot be opened reads as an empty array, and that compares equal to the content of
// an empty file. Cases that depend on the file being there have to check that separately.
QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file's content below folder, by its path relative to it.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are included so that a stray dot file in the folder makes a comparison fail as
    // well.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Relative paths let the result be compared directly with a map keyed by plain store
        // names.
        files.insert(QDir(folder).relativeFilePath(file), contentOf(file));
    }
    return files;
}

// Stores a previous run left: the built-in ones, one of them worked with.
void leaveStoresOfAPreviousRun()
{
    // With the configuration marked as done, the window below makes a later start rather than a
    // first run. A caller that wants a first run has to change the settings after this helper
    // returns.
    PavrikSettings().setConfigDone(true);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    // Uses the connection named ToolDb that exists once the window has been built. The query is
    // declared after the window, so it is destroyed first.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("ToolDb")));
    // Changes one header field so that this store differs from the shipped one; a reset can later
    // be recognised by the difference. A failing QVERIFY leaves only this helper, so the caller
    // runs on with the failure recorded.
    QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 7")));
}

// Reads the application id from the SQLite header. It gives 0 for a database in which nobody set
// one and -1 when the file cannot be opened or queried.
int applicationId(const QString &file)
{
    int id = -1;
    {
        // The inner block destroys the connection and the query before removeDatabase is called;
        // Qt warns about a connection still in use if a copy of either is alive then.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mark"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA application_id")) && query.next())
            id = query.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mark"));
    return id;
}

bool setApplicationId(const QString &file, int id)
{
    bool set = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mark"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        set = db.open() && query.exec(QStringLiteral("PRAGMA application_id = %1").arg(id));
        db.close();
    }
    // Has to come before the check below, because applicationId registers its own connection under
    // the same name.
    QSqlDatabase::removeDatabase(QStringLiteral("mark"));
    return set && applicationId(file) == id;
}

// Pins the file (or frees it again): nothing renames or removes it, root
// neither, as on a file system that went read-only under it. False where the
// file system or the user cannot.
bool pin(const QString &path, bool pinned)
{
    // A read-only descriptor is enough for these ioctls, and it is needed for unpinning: an
    // immutable file can no longer be opened for writing. O_NONBLOCK keeps the open from waiting
    // on special files.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes and the file's other
    // attributes stay. If this fails, the short-circuit below keeps the made-up value from being
    // written.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = pinned ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    // Setting the immutable flag takes a privilege that ordinary users lack, and some file systems
    // do not know the flag. Both cases end in false, which the caller turns into a skipped test.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, and init and cleanup then run around each row, not just
// around each function.
class tst_PavrikMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storesReachTheOperatorAndTheMachine();
    void startBuildsOnlyTheScreenOnView_data();
    void startBuildsOnlyTheScreenOnView();
    void openedProfilesReachTheScreenThatTakesThem_data();
    void openedProfilesReachTheScreenThatTakesThem();
    void requestForNoScreenKeepsTheCurrentOne();
    void axesScreensShowTheMachinePositions();
    void configurationHoldsTheControllerInItsMode();
    void firstRunKeepsACopyOfTheStores_data();
    void firstRunKeepsACopyOfTheStores();
    void resetWithoutACopyDoesNotReset();
    void refusedStartWaitsForTheOperator();
    void damagedProfileDatabaseIsToldAndLeftAlone_data();
    void damagedProfileDatabaseIsToldAndLeftAlone();
    void unwritableSettingsFolderIsTold();
    void dataThatCouldNotGoBackAreTold_data();
    void dataThatCouldNotGoBackAreTold();
    void homeFollowsAStatusReportedBeforeItWasBuilt();
    void licenceNoticeIsWrittenUnlessInPlace_data();
    void licenceNoticeIsWrittenUnlessInPlace();
    void startRemovesWhatWritesCutShortLeft();
    void windowSizeIsStoredWhenItChanges();

private:
    // Provides the database folder through dir() and the texts put to the operator through
    // asked(). It exists only between init and cleanup.
    std::unique_ptr<testsupport::MainWindowCase> _case;
};

void tst_PavrikMainWindow::initTestCase()
{
    // Has to run before a case touches settings or stores: cases below clear the settings, rename
    // their folder and overwrite databases, and they take the paths for this from the standard
    // locations.
    testsupport::isolateStandardPaths();
}

void tst_PavrikMainWindow::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_PavrikMainWindow::cleanup()
{
    // Destroying the fixture here, and not by the assignment in init, keeps two of them from
    // overlapping: make_unique would build the new one before the old one was dropped. cleanup
    // also runs after a failed check.
    _case.reset();
}

void tst_PavrikMainWindow::storesReachTheOperatorAndTheMachine()
{
    // ignoreMessage does not only silence the warning, it demands it: the test fails if the
    // message does not come. It has to be registered before the window is built.
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("PavrikMainWindow"));

    // The secure storage asks through the confirmation dialog.
    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &captions) {
        // Collects the question and its captions in one flat list, so a second question would
        // lengthen the list and fail the comparison below.
        asked << text << captions;
        return ConfirmationDialog::Rejected;
    });
    // The provider answers at once, without an event loop, so the list is complete when dataReset
    // returns.
    SecureStorage(window.screenContext().settings()).dataReset();
    QCOMPARE(asked, QStringList({QStringLiteral("Do you want to reset connections (wifi and network drives)? This "
                                                "removes the data stored within the secure storage.\n\nReally reset?"),
                                 QStringLiteral("Reset"), QString(), QStringLiteral("Cancel")}));

    // Saved parameters go to the machine node.
    QSignalSpy sent(&window.screenContext().machineNode(), &machine::MachineNodeBase::parameterChanged);
    // Neither the window nor the node is passed here, so the parameter arrives only if the route
    // from the sink to the node already exists. The spy has to be set up before the call, since it
    // records only later signals.
    ParameterSink::send(ParameterDescriptor(304, QString(), 20, 0, 300, ParameterType(), false));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 304);
}

void tst_PavrikMainWindow::startBuildsOnlyTheScreenOnView_data()
{
    QTest::addColumn<bool>("configured");
    // The screen expected first follows from the configured flag alone: a finished configuration
    // leads to Home, an unfinished one to the configuration screen.
    QTest::addColumn<int>("first");
    QTest::addRow("later start") << true << int(ScreenId::Home);
    QTest::addRow("first run") << false << int(ScreenId::Configuration);
}

// What nobody sees at the start is made when it is first shown: a start
// builds the screen it shows, and each other screen stands without its
// content until the operator goes there.
void tst_PavrikMainWindow::startBuildsOnlyTheScreenOnView()
{
    QFETCH(bool, configured);
    QFETCH(int, first);
    // A first run's configuration screen chooses the machine's language.
    const auto english = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English));
        QCoreApplication::removeTranslator(&language::translator());
    });
    PavrikSettings().setConfigDone(configured);
    // Only the configured row expects the warning. Registering it for the first run as well would
    // fail that row, since an expected message that does not come counts as a failure.
    if (configured)
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    window.resize(1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    NavigationTable &navigation = window.navigation();
    QCOMPARE(int(navigation.currentScreen()->screenId()), first);
    // Home builds all it shows at its construction.
    for (const NavigationTable::Row &row : navigation.rows()) {
        // In the first-run row only Configuration may have content; in the later-start row no
        // screen besides Home may have it. Home is left out because its content exists in both
        // rows.
        if (row.id != ScreenId::Home)
            QVERIFY2(row.screen->hasContent() == (int(row.id) == first), qPrintable(row.screen->title()));
    }

    // Questions on the way are answered with 0 at once, so no modal dialog can stop the walk
    // through the screens.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });
    // Switched off on the profile screens so that the walk does not depend on valid profile data
    // being present.
    for (ProfileBase *screen : window.findChildren<ProfileBase *>())
        screen->setCheckForValidProfileBaseDataEnabled(false);
    for (ScreenId id : {ScreenId::Hand, ScreenId::Parameter, ScreenId::Easy}) {
        // Checked again right before the screen is shown: going to the previous screen must not
        // have built this one too.
        QVERIFY(!navigation.screen(id)->hasContent());
        QVERIFY(navigation.show(id));
        QVERIFY(navigation.screen(id)->hasContent());
        QVERIFY(navigation.screen(id)->isVisible());
    }
    // Two screens that were not visited still have no content after three others were shown, so
    // building one screen does not draw in the rest.
    QVERIFY(!navigation.screen(ScreenId::Graphic)->hasContent());
    QVERIFY(!navigation.screen(ScreenId::Referencing)->hasContent());
}

// A row says on which machine type and screen a profile of a given origin is opened, which screen
// has to hold it afterwards, and whether the operator is told something on the way.
void tst_PavrikMainWindow::openedProfilesReachTheScreenThatTakesThem_data()
{
    QTest::addColumn<int>("controlType");
    QTest::addColumn<ScreenId>("openedOn");
    QTest::addColumn<int>("creator");
    QTest::addColumn<ScreenId>("takenBy");
    QTest::addColumn<bool>("notice");

    const auto graphic = ScreenId::Graphic;
    const auto easy = ScreenId::Easy;
    const auto startTouch = ScreenId::StartTouch;
    const auto shear = ScreenId::Shear;
    QTest::addRow("graphic: drawn") << 0 << graphic << int(Creator::GRAPHIC_MODE) << graphic << false;
    QTest::addRow("graphic: table") << 0 << graphic << int(Creator::EASY_MODE) << easy << false;
    QTest::addRow("graphic: shear") << 0 << graphic << int(Creator::SHEAR_MODE) << shear << false;
    // The profile stays on the screen where it was opened although it comes from the other table
    // screen. The notice goes with a converted copy, not with the stored profile itself.
    QTest::addRow("easy: start-touch, after a notice") << 0 << easy << int(Creator::SIMPLE_BEND_MODE) << easy << true;
    QTest::addRow("start-touch: table, after a notice")
        << 2 << startTouch << int(Creator::EASY_MODE) << startTouch << true;
    QTest::addRow("start-touch: shear") << 2 << startTouch << int(Creator::SHEAR_MODE) << shear << false;
    // This row and the next differ only in the control type. With 2 the start-touch screen takes
    // the profile as it is; with 0 it goes to the Easy screen after a notice.
    QTest::addRow("shear: start-touch on a start-touch machine")
        << 2 << shear << int(Creator::SIMPLE_BEND_MODE) << startTouch << false;
    QTest::addRow("shear: start-touch elsewhere, after a notice")
        << 0 << shear << int(Creator::SIMPLE_BEND_MODE) << easy << true;
    QTest::addRow("shear: drawn") << 1 << shear << int(Creator::GRAPHIC_MODE) << graphic << false;
}

void tst_PavrikMainWindow::openedProfilesReachTheScreenThatTakesThem()
{
    QFETCH(int, controlType);
    QFETCH(ScreenId, openedOn);
    QFETCH(int, creator);
    QFETCH(ScreenId, takenBy);
    QFETCH(bool, notice);

    // Stored before the window is constructed, so that the window already starts as this machine
    // type.
    PavrikSettings().setControlType(controlType);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    NavigationTable &navigation = window.navigation();
    QVERIFY(navigation.show(openedOn));
    // The table screens load what they take from the store by its id.
    const auto profile = profileOf(Creator(creator));
    profile->setId(QUuid::createUuid());
    // The id returned by the store replaces the random one, so the comparisons by id below refer
    // to the stored record.
    const QUuid stored = window.dataProviders().profileProvider()->save(profile, profile->getName(), QUuid(), QString());
    QVERIFY(!stored.isNull());
    profile->setId(stored);
    // Emitting the screen's own signal stands for the operator opening the profile there; the
    // window's routing has to do the rest.
    emit navigation.screen(openedOn)->openProfileRequested(profile);

    // The table's current screen and the widget on top of the stack are checked separately,
    // because a switch that updated only one of them would leave the operator on the wrong page.
    QCOMPARE(navigation.currentScreen(), navigation.screen(takenBy));
    QCOMPARE(window.screenStack()->currentWidget(), navigation.screen(takenBy));
    // The check covers the four profile screens and not just the taker, so a profile handed to two
    // screens at once is noticed.
    for (ScreenId id : {ScreenId::Graphic, ScreenId::Easy, ScreenId::StartTouch, ScreenId::Shear}) {
        auto *screen = qobject_cast<ProfileBase *>(navigation.screen(id));
        QVERIFY(screen);
        const auto held = screen->currentProfile();
        // Compared by id because a screen may hold its own object loaded from the store. A screen
        // without a profile counts as not holding it.
        const bool same = held && held->id() == profile->id();
        // For "easy: start-touch, after a notice", Easy has to hold a temporary profile with
        // another id, while Graphic, StartTouch and Shear must not hold the stored id. Graphic as
        // taker has to hold the very object that was sent, and the other takers without a notice a
        // profile with the stored id.
        if (id != takenBy)
            QVERIFY2(!same, qPrintable(screen->title()));
        else if (id == ScreenId::Graphic)
            QCOMPARE(held, profile);
        else if (notice)
            // A profile of the other table screen is taken as a copy of the
            // taker's own, so the stored one stays as it is.
            QVERIFY(held && held->isTemporary() && !same);
        else
            QVERIFY(same);
    }
    // Exactly one text is put to the operator in the rows with a notice and none in the others, so
    // a needless question fails too.
    QCOMPARE(_case->asked().size(), notice ? 1 : 0);
}

void tst_PavrikMainWindow::requestForNoScreenKeepsTheCurrentOne()
{
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QWidget *home = window.screenStack()->currentWidget();
    QCOMPARE(home, window.homeScreen());

    // No screen has the number 12. The request has to be refused with this warning, and the widget
    // on view must stay the same object.
    QTest::ignoreMessage(QtWarningMsg, "No screen 12 to show; the current screen stays.");
    emit window.navigation().currentScreen()->screenRequested(static_cast<ScreenId>(12));
    QCOMPARE(window.screenStack()->currentWidget(), home);

    // A drawn profile opened on the start-touch screen has no taker there.
    QVERIFY(window.navigation().show(ScreenId::StartTouch));
    // The text contains enum values: GRAPHIC_MODE prints as 0 and StartTouch as 4. Renumbering
    // either enum changes the message and makes this expectation fail.
    QTest::ignoreMessage(QtWarningMsg, "No screen takes the profile 'Attika' of creator 0 opened on screen 4; the "
                                       "current screen stays.");
    emit window.navigation().currentScreen()->openProfileRequested(profileOf(Creator::GRAPHIC_MODE));
    QCOMPARE(window.navigation().currentScreen(), window.navigation().screen(ScreenId::StartTouch));
}

void tst_PavrikMainWindow::axesScreensShowTheMachinePositions()
{
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    machine::MachineNodeBase *node = &window.screenContext().machineNode();
    // The signals are emitted on the node directly, before the two screens have labels to show
    // them. The values can only appear later if something kept them in the meantime.
    emit node->backgaugeDistanceChanged(245.3, 251.8);
    emit node->bendingAngleChanged(89.5);
    emit node->upperBeamClearanceChanged(12.0);
    // Reported before the screens made their content, shown once it is made.
    for (ScreenId id : {ScreenId::Hand, ScreenId::Referencing}) {
        Screen *screen = window.navigation().screen(id);
        QVERIFY(!screen->hasContent());
        // Makes the content without bringing the screen into view, so the label has to be filled
        // while it is built and not by a later signal.
        screen->ensureContent();
        const QString shown = screen->findChild<QLabel *>(QStringLiteral("LB_Positions"))->text();
        // The readings are expected with one decimal, so 12.0 has to appear as "12.0" and not as
        // "12". Of the two backgauge values only the first is checked.
        QVERIFY2(shown.contains(QStringLiteral("245.3")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("89.5°")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("12.0")), qPrintable(shown));
    }
}

void tst_PavrikMainWindow::configurationHoldsTheControllerInItsMode()
{
    PavrikSettings().setConfigDone(false);
    // The node outlives the window, as it outlives the main window at the
    // program's end.
    machine::MachineNodeBase *node = nullptr;
    {
        PavrikMainWindow window;
        // Kept as a plain pointer because the node is looked at once more after the window has
        // been destroyed.
        node = &window.screenContext().machineNode();
        QCOMPARE(window.screenStack()->currentWidget(), window.configurationScreen());
        QCOMPARE(node->mode(), machine::CONFIGURATION);
        window.showHomeMode();
        QCOMPARE(node->mode(), machine::IDLE);
        // Goes back into configuration mode before the window ends. If the node were left idle
        // here, the last check would pass even if the destructor did nothing.
        window.showConfigurationMode();
        QCOMPARE(node->mode(), machine::CONFIGURATION);
    }
    // The program ends: the controller is not left in that mode.
    QCOMPARE(node->mode(), machine::IDLE);
}

// Whatever made this start a first run, the operator's data is copied
// before the reset replaces it.
void tst_PavrikMainWindow::firstRunKeepsACopyOfTheStores_data()
{
    QTest::addColumn<QByteArray>("settings");
    // A null array stands for no settings file, while QByteArray("") in the next row is empty but
    // not null and gives a file of zero bytes. The test tells the two apart with isNull.
    QTest::addRow("missing settings") << QByteArray();
    QTest::addRow("empty settings") << QByteArray("");
    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same 4096 bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(33);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QTest::addRow("random settings") << random;
}

void tst_PavrikMainWindow::firstRunKeepsACopyOfTheStores()
{
    QFETCH(QByteArray, settings);
    // Without settings the stores are in their default folder.
    PavrikSettings().clear();
    // Asked for after clear(), so this is the default folder. The window at the end of the case
    // has no usable settings and has to find the stores in this same folder.
    const QString folder = PavrikSettings().databaseDirectory();
    // A backup folder from an earlier row would break the check for exactly one backup below.
    QDir(folder).removeRecursively();
    leaveStoresOfAPreviousRun();
    QMap<QString, QByteArray> before;
    for (const QString &name : storeNames)
        before.insert(name, contentOf(QDir(folder).filePath(name)));
    // contentOf gives an empty array for a missing file. Without this check the final comparison
    // would also hold if there had been no previous ToolDb at all.
    QVERIFY(!before.value(QStringLiteral("ToolDb")).isEmpty());

    const QString settingsFile = PavrikSettings().fileName();
    // Removes the file that the helper's run wrote; the rows with content then write their own in
    // its place.
    QFile::remove(settingsFile);
    if (!settings.isNull()) {
        QFile file(settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(settings), qint64(settings.size()));
    }

    PavrikMainWindow window;
    QCOMPARE(window.screenStack()->currentWidget(), window.configurationScreen());
    const QStringList backups = QDir(folder).entryList({QStringLiteral("backup-*")}, QDir::Dirs);
    QCOMPARE(backups.size(), 1);
    const QString backup = QDir(folder).filePath(backups.first());
    // Names and bytes both have to match, so a missing, changed or additional file in the copy
    // fails.
    QCOMPARE(filesBelow(backup), before);
    QCOMPARE(window.configurationScreen()->resetNotice(),
             QStringLiteral("A copy of the previous data was kept in %1.").arg(QDir::toNativeSeparators(backup)));
    // The log holds the path with Qt's forward slashes, while the notice to the operator uses
    // native separators. The leading "] : " ties the text to the start of a logged message.
    const QString logged = QStringLiteral("] : Factory reset: the stores were copied to %1 first.").arg(backup);
    QVERIFY2(logging::LogfileLogger::getInfos().join(QLatin1Char('\n')).contains(logged), qPrintable(logged));
    // The reset itself still happened.
    QVERIFY(contentOf(QDir(folder).filePath(QStringLiteral("ToolDb"))) != before.value(QStringLiteral("ToolDb")));
    // This is the default folder and not the one of the fixture, so the case removes it itself.
    QDir(folder).removeRecursively();
}

void tst_PavrikMainWindow::resetWithoutACopyDoesNotReset()
{
    // Runs before the configuration flag is cleared, because the helper sets that flag to true.
    leaveStoresOfAPreviousRun();
    QMap<QString, QByteArray> before;
    for (const QString &name : storeNames)
        before.insert(name, contentOf(_case->dir().filePath(name)));
    PavrikSettings().setConfigDone(false);
    {
        // Declared before the window in the same block, so the disk counts as full for the
        // window's whole life, its destruction included, and is usable again before the files are
        // read below.
        const testsupport::FullDisk full;
        PavrikMainWindow window;
        QCOMPARE(window.screenStack()->currentWidget(), window.configurationScreen());
        QVERIFY2(window.configurationScreen()->resetNotice().startsWith(
                     QStringLiteral("The stored data could not be copied to %1")
                         .arg(QDir::toNativeSeparators(_case->dir().path()))),
                 qPrintable(window.configurationScreen()->resetNotice()));
    }
    // A copy that was begun and broke off must not remain either, or it could be taken for a
    // complete one.
    QVERIFY(QDir(_case->dir().path()).entryList({QStringLiteral("backup-*")}, QDir::Dirs).isEmpty());
    // Byte equality includes the user_version of 7 in ToolDb, so a reset to the shipped store
    // would show here.
    for (const QString &name : storeNames)
        QCOMPARE(contentOf(_case->dir().filePath(name)), before.value(name));
}

// A store newer than the program: the operator reads why it does not start
// and confirms; nothing is changed.
void tst_PavrikMainWindow::refusedStartWaitsForTheOperator()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(_case->dir().filePath(QStringLiteral("MaterialDb")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE MATERIALS (ID TEXT)")));
        // Puts a high schema number into the file's header, which makes the store look newer than
        // the one this program knows. The table alone would not do that.
        QVERIFY(query.exec(QStringLiteral("PRAGMA schema_version = 900")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // Taken after the connection is closed and removed, so the snapshot holds everything that was
    // written.
    const QByteArray newer = contentOf(_case->dir().filePath(QStringLiteral("MaterialDb")));

    PavrikMainWindow window;
    QCOMPARE(window.startRefusal(), QStringLiteral("The material database is newer than this program supports."));
    // The operator answers the real box, inside its own event loop.
    ConfirmationDialog::setAnswerProvider({});
    QString shown;
    // Has to be arranged before refuseStart, which does not return until the dialog is answered.
    // The label's text is copied while the dialog still exists.
    testsupport::whenModalShown([&shown](QWidget *dialog) {
        shown = dialog->findChild<QLabel *>()->text();
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(), Qt::LeftButton);
    });
    QCOMPARE(window.refuseStart(), 3);
    // The store's request to quit never reached the message's event loop:
    // a loop run now still ends the way it is told, not at once with -1.
    QEventLoop probe;
    // The timer ends the loop with 7. A quit request still pending would end it first, and exec
    // would then return another value.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(7); });
    QCOMPARE(probe.exec(), 7);
    QCOMPARE(shown, QStringLiteral("The material database is newer than this program supports."));
    QCOMPARE(contentOf(_case->dir().filePath(QStringLiteral("MaterialDb"))), newer);
}

void tst_PavrikMainWindow::damagedProfileDatabaseIsToldAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QByteArray page = contentOf(QStringLiteral(":/User/resources/user/ProfileDb"));
    // The SQLite header keeps the page size at offset 16 as two bytes, the high one first: 0x10
    // and 0x00 give 4096. The casts to quint8 matter because a plain char may be negative.
    const int pageSize = (quint8(page.at(16)) << 8) | quint8(page.at(17));
    // At least three pages are needed so that the damaged second one lies between intact ones.
    QVERIFY(page.size() >= 3 * pageSize);
    QRandomGenerator generator(33);
    // Overwrites just the second page, for 4096-byte pages the bytes 4096 to 8191. The header
    // stays whole, so the file still looks like a database and the damage shows only when it is
    // read.
    for (int i = pageSize; i < 2 * pageSize; ++i)
        page[i] = char(generator.bounded(256));
    QTest::addRow("a page of random bytes") << page;
    // 28 characters repeated 300 times give 8400 bytes without a SQLite header, so this file is no
    // database from its first byte on.
    QTest::addRow("a text file") << QByteArray("Profiles of the night shift\n").repeated(300);
}

void tst_PavrikMainWindow::damagedProfileDatabaseIsToldAndLeftAlone()
{
    QFETCH(QByteArray, content);
    const QString file = _case->dir().filePath(QStringLiteral("ProfileDb"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), qint64(content.size()));
    }
    {
        PavrikMainWindow window;
        // Unlike a store that is too new, a damaged profile database does not stop the start:
        // there is no refusal, and Home is on view with one notice.
        QCOMPARE(window.startRefusal(), QString());
        QCOMPARE(window.screenStack()->currentWidget(), window.homeScreen());
        const QString notice = QStringLiteral("The profile database %1 is damaged and cannot be read. It was left as it "
                                              "is; profiles can neither be opened nor saved.")
                                   .arg(QDir::toNativeSeparators(file));
        QCOMPARE(window.startNotices(), QStringList{notice});
        QVERIFY(logging::LogfileLogger::getErrors().join(QLatin1Char('\n'))
                    .contains(QStringLiteral("] : The profile database %1 is damaged").arg(QDir::toNativeSeparators(file))));
        // The notices are collected during construction and put to the operator by this separate
        // call, so both steps are checked.
        window.showStartNotices();
        QCOMPARE(_case->asked(), QStringList{notice});
    }
    // Compared after the window has been destroyed, so a write at shutdown would be noticed too.
    QCOMPARE(contentOf(file), content);
}

// Settings that cannot be kept make every start a first run; the operator
// learns why.
void tst_PavrikMainWindow::unwritableSettingsFolderIsTold()
{
    const QString folder = QFileInfo(PavrikSettings().fileName()).absolutePath();
    const QString aside = folder + QStringLiteral(".aside");
    // A plain file takes the folder's name, so the folder can be neither used nor created. Unlike
    // removed permissions, this also works when the tests run as root.
    QVERIFY(QDir().rename(folder, aside));
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The notices are only collected here and compared once the real folder is back, since a
    // failed comparison would otherwise leave the settings blocked for the following cases.
    QStringList notices;
    {
        PavrikMainWindow window;
        notices = window.startNotices();
    }
    QFile::remove(folder);
    QVERIFY(QDir().rename(aside, folder));
    QCOMPARE(notices, QStringList{QStringLiteral("The settings cannot be saved in %1. Every start begins with the "
                                                 "first-run configuration until the folder can be written.")
                                      .arg(QDir::toNativeSeparators(folder))});
    QVERIFY(logging::LogfileLogger::getErrors().join(QLatin1Char('\n'))
                .contains(QStringLiteral("] : The settings folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder))));
}

void tst_PavrikMainWindow::dataThatCouldNotGoBackAreTold_data()
{
    QTest::addColumn<QString>("store");
    // The %1 stays in the text and is replaced in the test by the path of the file set aside,
    // which depends on the case's folder.
    QTest::addColumn<QString>("notice");
    QTest::addRow("profiles") << "ProfileDb"
                              << "The profiles in use before an interrupted import could not be put back; they are "
                                 "kept in %1. Please call service.";
    QTest::addRow("materials") << "MaterialDb"
                               << "The materials in use before an interrupted import could not be put back; they "
                                  "are kept in %1. Please call service.";
    QTest::addRow("tools") << "ToolDb"
                           << "The tools in use before an interrupted import could not be put back; they are kept "
                              "in %1. Please call service.";
}

// An import cut short had set the data in use aside and reset the store; a
// start that cannot move them back opened the shipped data and said only
// in the log why every later import of that store is refused.
void tst_PavrikMainWindow::dataThatCouldNotGoBackAreTold()
{
    QFETCH(QString, store);
    QFETCH(QString, notice);
    leaveStoresOfAPreviousRun();
    const QString live = _case->dir().filePath(store);
    const QString previous = live + QStringLiteral(".previous");
    // For the tools these names are ToolDb, ToolDb.previous and ToolDb.previous.pending. The last
    // one is an empty file whose presence marks the import as unfinished.
    const QString pending = previous + QStringLiteral(".pending");
    QVERIFY(QFile::copy(live, previous));
    // The operator's data tell themselves apart by a mark in the file's
    // header that no store writes.
    QVERIFY(setApplicationId(previous, 111));
    // Taken after the mark is written, so it is the exact state that has to survive the failed
    // start.
    const QByteArray kept = contentOf(previous);
    QVERIFY(QFile(pending).open(QIODevice::WriteOnly));
    // Puts the shipped store in the place of the live one. The id of 0 below shows that the
    // operator's marked file is no longer the live one.
    QVERIFY(database::Database::installDbFileTo(store, live));
    QCOMPARE(applicationId(live), 0);
    if (!pin(previous, true))
        QSKIP("this file system or user cannot pin a file");
    // Frees the file when a check fails, since a pinned file could not be removed with the case's
    // folder. Running it again after the explicit unpin below does no harm.
    auto unpin = qScopeGuard([&previous] { pin(previous, false); });
    const QString told = notice.arg(QDir::toNativeSeparators(previous));
    {
        PavrikMainWindow window;
        QCOMPARE(window.startNotices(), QStringList{told});
        window.showStartNotices();
        QCOMPARE(_case->asked(), QStringList{told});
    }
    // The marker has to remain as long as the data are not back, as the next start would otherwise
    // have no sign of the unfinished import.
    QVERIFY(QFileInfo::exists(pending));
    QCOMPARE(contentOf(previous), kept);

    // Once they can move, the next start puts them back and has nothing to
    // tell.
    QVERIFY(pin(previous, false));
    _case->asked().clear();
    {
        PavrikMainWindow window;
        QCOMPARE(window.startNotices(), QStringList());
    }
    QVERIFY(!QFileInfo::exists(pending));
    QVERIFY(!QFileInfo::exists(previous));
    // The mark of 111 proves that the live store is the operator's file again and not the shipped
    // one, whose id is 0.
    QCOMPARE(applicationId(live), 111);
}

void tst_PavrikMainWindow::homeFollowsAStatusReportedBeforeItWasBuilt()
{
    // The simulator's first status tick comes while the splash shows, before
    // any screen exists; no later tick repeats it.
    auto simulator = std::make_unique<machine::MachineNodeSimulator>();
    // The pointer is taken before ownership moves to the installed control, because the unique_ptr
    // is empty afterwards.
    machine::MachineNodeSimulator *node = simulator.get();
    // Runs the update by hand and stops the timer, so exactly one status report happens and it
    // lies before the window exists.
    node->handleMachineUpdates();
    node->stopStatusTimer();
    QCOMPARE(node->status(), machine::MachineNodeBase::ONLINE + machine::MachineNodeBase::REFERENCED);
    // installControl hands back the node installed until now. It is kept and installed again at
    // the end, after the window that uses the simulator is gone.
    std::unique_ptr<machine::MachineNodeBase> previous = machine::installControl(std::move(simulator));
    {
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
        PavrikMainWindow window;
        const auto button = [&window](const char *name) {
            return window.homeScreen()->findChild<PavrikToolButton *>(QLatin1String(name));
        };
        // The buttons can be enabled only if the home screen asks for the present status when it
        // is built; waiting for a change would leave them off.
        QVERIFY(button("BTN_HandMode")->isEnabled());
        QVERIFY(button("BTN_Referencing")->isEnabled());
    }
    (void)machine::installControl(std::move(previous));
}

namespace {

// A full second far in the past: file systems with coarse timestamps can store it exactly, and a
// write made during the test gets a clearly different time.
const QDateTime longAgo(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

// Opened for reading only, so the content is not changed while the time is set.
bool backdate(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.setFileTime(longAgo, QFileDevice::FileModificationTime);
}

// True only while nobody has written the file since backdate. A missing file has no valid time and
// gives false.
bool untouched(const QString &file)
{
    return QFileInfo(file).lastModified() == longAgo;
}

} // namespace

void tst_PavrikMainWindow::licenceNoticeIsWrittenUnlessInPlace_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<int>("permissions");
    QTest::addColumn<bool>("leftInPlace");

    const QByteArray notice = LegalMode::licenseText().toUtf8();
    // Owner may read and write, group and others may read. The test expects these same permissions
    // on the notice after every row.
    const int readable = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::ReadOther);
    QTest::newRow("missing") << QByteArray() << readable << false;
    QTest::newRow("in place") << notice << readable << true;
    QTest::newRow("other notice") << QByteArray("Torvanek Pavrik\nAn older notice.\n") << readable << false;
    // Only the last byte is missing, so a check of the beginning alone would take this notice as
    // complete.
    QTest::newRow("cut short") << notice.left(notice.size() - 1) << readable << false;
    // The text is right but the permissions are too narrow, so the notice has to be written anew
    // all the same.
    QTest::newRow("owner only") << notice << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner) << false;
}

// The program folder's notice ends as the program holds it at every start;
// one already so is left as it is.
void tst_PavrikMainWindow::licenceNoticeIsWrittenUnlessInPlace()
{
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    QFETCH(bool, leftInPlace);

    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/LICENSE");
    // The file lies in the program's own folder, outside the case's folder, so the previous row's
    // notice is still there.
    QFile::remove(path);
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
        // Closed before the time is set, because a flush on closing would move the modification
        // time again.
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
        QVERIFY(backdate(path));
    }
    {
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
        PavrikMainWindow window;
    }
    // Qt also reports what the user running the test may do, and that depends on the account.
    // These bits are masked out so that only owner, group and others are compared.
    const QFileDevice::Permissions userBits = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(contentOf(path), LegalMode::licenseText().toUtf8());
    QCOMPARE(QFile::permissions(path) & ~userBits,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Content and permissions look the same after each row, so the timestamp is what tells a file
    // left alone from one written again.
    QCOMPARE(untouched(path), leftInPlace);
}

// Writes of the program's own files killed in their middle left their
// temporaries beside them, and QSettings its lock, empty: the start removes
// them all, and nothing that only looks alike.
void tst_PavrikMainWindow::startRemovesWhatWritesCutShortLeft()
{
    const QString licence = QCoreApplication::applicationDirPath() + QStringLiteral("/LICENSE");
    const QString settings = PavrikSettings().fileName();
    const QString parameterFolder = PavrikSettings().parameterXmlFileInfo().absolutePath();
    // The temporary names end in a dot and six letters. The parameter file's temporary is
    // different: it starts with a dot and ends in six letters or digits after "pavrik-".
    const QStringList leftovers = {licence + QStringLiteral(".Abcdef"),
                                   SecureStorage::secureFilePath() + QStringLiteral(".Abcdef"),
                                   SecureStorage::systemPasswordFilePath() + QStringLiteral(".Abcdef"),
                                   SecureStorage::masterPasswordFilePath() + QStringLiteral(".Abcdef"),
                                   settings + QStringLiteral(".Abcdef"),
                                   settings + QStringLiteral(".lock"),
                                   parameterFolder + QStringLiteral("/.parameter.xml.pavrik-Ab12Cd")};
    // Near misses that have to survive: ".Abc123" contains digits, ".Abcdefg" has seven letters,
    // ".Abcde" has five, and "pavrik-Ab12" has only four characters at its end.
    const QStringList unrelated = {licence + QStringLiteral(".Abc123"),
                                   licence + QStringLiteral(".txt"),
                                   SecureStorage::secureFilePath() + QStringLiteral(".Abcdefg"),
                                   SecureStorage::systemPasswordFilePath() + QStringLiteral(".bak"),
                                   settings + QStringLiteral(".Abcde"),
                                   // No write of the parameter file makes either.
                                   parameterFolder + QStringLiteral("/parameter.xml.Abcdef"),
                                   parameterFolder + QStringLiteral("/.parameter.xml.pavrik-Ab12")};
    // Runs after a failure too, since these files lie in the program, settings and parameter
    // folders and would disturb later cases.
    const auto removeAll = qScopeGuard([&] {
        for (const QString &path : leftovers + unrelated)
            QFile::remove(path);
    });
    // The folders may not exist yet, and opening a file for writing does not create them.
    QVERIFY(QDir().mkpath(QFileInfo(SecureStorage::secureFilePath()).path()));
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    for (const QString &path : leftovers + unrelated) {
        QFile file(path);
        // The lock of a writer killed before it wrote its name into it.
        const QByteArray content = path.endsWith(QLatin1String(".lock")) ? QByteArray() : QByteArray("part");
        QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(), qPrintable(path));
    }

    // As the application object starts, before the main window.
    QVERIFY(SettingsFolder::prepare(settings));
    {
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
        PavrikMainWindow window;
    }
    for (const QString &path : leftovers)
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    // The content is compared and not just the presence, so a file that was emptied or replaced
    // fails as well.
    for (const QString &path : unrelated)
        QVERIFY2(contentOf(path) == "part", qPrintable(path));
}

// A start at the size the last one stored leaves the settings file alone;
// a new size is stored.
void tst_PavrikMainWindow::windowSizeIsStoredWhenItChanges()
{
    const QString file = PavrikSettings().fileName();
    PavrikSettings().setLastMainWindowSize(QSize(1024, 768));
    {
        // The first start installs the stores; its end saves the network lists.
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
        PavrikMainWindow first;
    }
    // Done only after the first window has gone, because its writes at the end would otherwise set
    // a new time.
    QVERIFY(backdate(file));
    PavrikMainWindow window;
    window.resize(1024, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Checked once the window is exposed, so the resize and the first showing have both happened
    // without a write.
    QVERIFY(untouched(file));

    window.resize(1280, 800);
    // No event loop runs between the resize and this check, so the size has to be stored during
    // the resize itself. The timestamp below then shows that it reached the file.
    QCOMPARE(PavrikSettings().lastMainWindowSize(), QSize(1280, 800));
    QVERIFY(!untouched(file));
}

// Creates the application object and runs the slots of the class. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_PavrikMainWindow)
#include "tst_pavrikmainwindow.moc"
