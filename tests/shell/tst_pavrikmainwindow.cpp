#include "shell/pavrikmainwindow.h"

#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebase.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametersink.h"
#include "profile/profiledescriptor.h"
#include "screens/navigationtable.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

using Creator = profile::ProfileDescriptor::CREATOR;

QSharedPointer<profile::ProfileDescriptor> profileOf(Creator creator)
{
    auto profile = QSharedPointer<profile::ProfileDescriptor>::create();
    profile->setName(QStringLiteral("Attika"));
    profile->setCreator(creator);
    return profile;
}

} // namespace

class tst_PavrikMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storesReachTheOperatorAndTheMachine();
    void openedProfilesReachTheScreenThatTakesThem_data();
    void openedProfilesReachTheScreenThatTakesThem();
    void requestForNoScreenKeepsTheCurrentOne();
    void axesScreensShowTheMachinePositions();
    void configurationHoldsTheControllerInItsMode();
    void homeFollowsAStatusReportedBeforeItWasBuilt();

private:
    std::unique_ptr<testsupport::CaseDir> _dir;
    QStringList _asked;
};

void tst_PavrikMainWindow::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikMainWindow::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    _asked.clear();
    PavrikSettings settings;
    settings.clear();
    settings.setDatabaseDirectory(_dir->path());
    settings.setApplicationDirectory(_dir->path());
    settings.setConfigDone(true);
    settings.sync();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });
}

void tst_PavrikMainWindow::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
    _dir.reset();
}

void tst_PavrikMainWindow::storesReachTheOperatorAndTheMachine()
{
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("PavrikMainWindow"));

    // The secure storage asks through the confirmation dialog.
    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &captions) {
        asked << text << captions;
        return ConfirmationDialog::Rejected;
    });
    SecureStorage().dataReset();
    QCOMPARE(asked, QStringList({QStringLiteral("Do you want to reset connections (wifi and network drives)? This "
                                                "removes the data stored within the secure storage.\n\nReally reset?"),
                                 QStringLiteral("Reset"), QString(), QStringLiteral("Cancel")}));

    // Saved parameters go to the machine node.
    QSignalSpy sent(machine::control(), &machine::MachineNodeBase::parameterChanged);
    ParameterSink::send(ParameterDescriptor(304, QString(), 20, 0, 300, ParameterType(), false));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 304);
}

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
    QTest::addRow("easy: start-touch, after a notice") << 0 << easy << int(Creator::SIMPLE_BEND_MODE) << easy << true;
    QTest::addRow("start-touch: table, after a notice")
        << 2 << startTouch << int(Creator::EASY_MODE) << startTouch << true;
    QTest::addRow("start-touch: shear") << 2 << startTouch << int(Creator::SHEAR_MODE) << shear << false;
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

    PavrikSettings().setControlType(controlType);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    NavigationTable &navigation = window.navigation();
    QVERIFY(navigation.show(openedOn));
    const auto profile = profileOf(Creator(creator));
    emit navigation.screen(openedOn)->openProfileRequested(profile);

    QCOMPARE(navigation.currentScreen(), navigation.screen(takenBy));
    QCOMPARE(window.screenStack()->currentWidget(), navigation.screen(takenBy));
    for (ScreenId id : {ScreenId::Graphic, ScreenId::Easy, ScreenId::StartTouch, ScreenId::Shear}) {
        const auto *screen = qobject_cast<ProfileBase *>(navigation.screen(id));
        QVERIFY(screen);
        QCOMPARE(screen->currentProfile() == profile, id == takenBy);
    }
    QCOMPARE(_asked.size(), notice ? 1 : 0);
}

void tst_PavrikMainWindow::requestForNoScreenKeepsTheCurrentOne()
{
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QWidget *home = window.screenStack()->currentWidget();
    QCOMPARE(home, window.homeScreen());

    QTest::ignoreMessage(QtWarningMsg, "No screen 12 to show; the current screen stays.");
    emit window.navigation().currentScreen()->screenRequested(static_cast<ScreenId>(12));
    QCOMPARE(window.screenStack()->currentWidget(), home);

    // A drawn profile opened on the start-touch screen has no taker there.
    QVERIFY(window.navigation().show(ScreenId::StartTouch));
    QTest::ignoreMessage(QtWarningMsg, "No screen takes the profile 'Attika' of creator 0 opened on screen 4; the "
                                       "current screen stays.");
    emit window.navigation().currentScreen()->openProfileRequested(profileOf(Creator::GRAPHIC_MODE));
    QCOMPARE(window.navigation().currentScreen(), window.navigation().screen(ScreenId::StartTouch));
}

void tst_PavrikMainWindow::axesScreensShowTheMachinePositions()
{
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    machine::MachineNodeBase *node = machine::control();
    emit node->backgaugeDistanceChanged(245.3, 251.8);
    emit node->bendingAngleChanged(89.5);
    emit node->upperBeamClearanceChanged(12.0);
    for (ScreenId id : {ScreenId::Hand, ScreenId::Referencing}) {
        const QString shown = window.navigation().screen(id)->findChild<QLabel *>(QStringLiteral("LB_Positions"))->text();
        QVERIFY2(shown.contains(QStringLiteral("245.3")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("89.5°")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("12.0")), qPrintable(shown));
    }
}

void tst_PavrikMainWindow::configurationHoldsTheControllerInItsMode()
{
    PavrikSettings().setConfigDone(false);
    machine::MachineNodeBase *node = machine::control();
    {
        PavrikMainWindow window;
        QCOMPARE(window.screenStack()->currentWidget(), window.configurationScreen());
        QCOMPARE(node->mode(), machine::CONFIGURATION);
        window.showHomeMode();
        QCOMPARE(node->mode(), machine::IDLE);
        window.showConfigurationMode();
        QCOMPARE(node->mode(), machine::CONFIGURATION);
    }
    // The program ends: the controller is not left in that mode.
    QCOMPARE(node->mode(), machine::IDLE);
}

void tst_PavrikMainWindow::homeFollowsAStatusReportedBeforeItWasBuilt()
{
    // The simulator's first status tick comes while the splash shows, before
    // any screen exists; no later tick repeats it.
    auto simulator = std::make_unique<machine::MachineNodeSimulator>();
    machine::MachineNodeSimulator *node = simulator.get();
    node->handleMachineUpdates();
    node->stopStatusTimer();
    QCOMPARE(node->status(), machine::MachineNodeBase::ONLINE + machine::MachineNodeBase::REFERENCED);
    std::unique_ptr<machine::MachineNodeBase> previous = machine::installControl(std::move(simulator));
    {
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
        PavrikMainWindow window;
        const auto button = [&window](const char *name) {
            return window.homeScreen()->findChild<PavrikToolButton *>(QLatin1String(name));
        };
        QVERIFY(button("BTN_HandMode")->isEnabled());
        QVERIFY(button("BTN_Referencing")->isEnabled());
    }
    (void)machine::installControl(std::move(previous));
}

QTEST_MAIN(tst_PavrikMainWindow)
#include "tst_pavrikmainwindow.moc"
