/*
 * Drives the Hand screen with synthetic mouse, touch and machine signals, and checks the move
 * requests that reach the machine node and what the widgets then show. Tests of moves open the
 * real main window over a recording node, which is installed as the control before the window is
 * built and taken out again after the window is gone. Tests of displayed values mostly build
 * screens directly over a fixture and emit the node's signals themselves. Timing matters
 * throughout: a held button sends by interval, so tests wait a few intervals before they read and
 * empty the record.
 */
#include "modes/handmode.h"

#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "job/jobnode.h"
#include "material/material.h"
#include "process/processcontainer.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/screenfixture.h"
#include "testsupport/screenstates.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTouchEvent>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

using Move = QPair<int, int>;
// Element 0 with command 0 is the request that ends a move. No data row uses this pair, so it
// can't be mistaken for a move.
const Move stop{0, 0};

// The simulator, keeping every move request it is sent. Like the simulator
// it refuses every move, unless it is told to take them.
class MoveRecorder : public machine::MachineNodeSimulator
{
public:
    // The request is recorded before it is answered, so refused moves count too. With taken set,
    // the simulator's own answer isn't asked for at all.
    bool moveElement(int element, int command) override
    {
        moves << Move(element, command);
        return taken || MachineNodeSimulator::moveElement(element, command);
    }

    QVector<Move> moves;
    bool taken = false;
};

// Counts the times a widget appears.
class Appearances : public QObject
{
public:
    // The filter doesn't own the widget. Qt drops the filter by itself when this object is
    // destroyed.
    explicit Appearances(QWidget *widget) { widget->installEventFilter(this); }
    // A widget that is already visible gets no further Show event when it is shown again, so the
    // count rises only on a change from hidden to visible. The event is passed on, so watching
    // changes nothing for the widget.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        return QObject::eventFilter(watched, event);
    }

    int count = 0;
};

// What ends a held move other than its own release.
enum class Interruption { Hide, RemoteMode, WindowDeactivated, TouchCancel, Destruction };

// What may reach the screen before it is first shown.
enum class Report { Positions, RemoteMode, UnitSystem, Language, Controller, Job };

} // namespace

// The data tables carry these enums in a QVariant, which needs the declaration. It specialises a
// Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Interruption)
Q_DECLARE_METATYPE(Report)

class tst_HandMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each data row, not just around each function, so every
    // row starts with its own window and an empty record.
    void init();
    void cleanup();

    void positionsFollowAUnitChangeAtOnce();
    void positionsAreInTheUnitOfTheirOwnSettings();
    void heldButtonRepeatsItsMoveUntilReleased_data();
    void heldButtonRepeatsItsMoveUntilReleased();
    void quickTapSendsOnlyTheStop();
    void refusedMoveIsToldOncePerPress_data();
    void refusedMoveIsToldOncePerPress();
    void secondButtonWhileOneRunsChangesNothing();
    void heldMoveStopsWithoutItsRelease_data();
    void heldMoveStopsWithoutItsRelease();
    void remoteModeLeavesTheSlowBackGaugeMoves();
    void machineWithoutBackGaugeHidesItsGroup_data();
    void machineWithoutBackGaugeHidesItsGroup();
    void controlModeFollowsTheScreen();
    void smallPanelShowsIconsAndSmallerTitles_data();
    void smallPanelShowsIconsAndSmallerTitles();
    void contentIsMadeAtTheFirstShow();
    void reportsBeforeTheFirstShowAreShown_data();
    void reportsBeforeTheFirstShowAreShown();

private:
    // The main window on the Hand screen, over a recording node.
    void openMainWindow();
    void openHandScreen();
    PavrikToolButton *button(const char *name) const;
    // The moves sent from now on, after waiting a few of the node's
    // intervals.
    QVector<Move> movesAfterAWhile();

    std::unique_ptr<testsupport::MainWindowCase> _case;
    // What was installed before the recorder, owned here until cleanup puts it back. It stays null
    // in tests that never open the main window.
    std::unique_ptr<machine::MachineNodeBase> _previousNode;
    // Not owned: the recorder belongs to the installed control. Set by openMainWindow and usable
    // until cleanup, even after the window has been destroyed.
    MoveRecorder *_node = nullptr;
    PavrikMainWindow *_window = nullptr;
    // Belongs to the window, so it must not be used once the window is closed.
    HandMode *_screen = nullptr;
};

void tst_HandMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_HandMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_HandMode::cleanup()
{
    // The window goes before its node: a screen destroyed during a move still sends its stop to
    // the node, so the recorder has to be alive here.
    _case.reset();
    _window = nullptr;
    _screen = nullptr;
    // The recorder comes back as the return value and is destroyed at the end of this statement,
    // which is why _node is cleared right after it.
    if (_previousNode)
        (void)machine::installControl(std::move(_previousNode));
    _node = nullptr;
    // The unit system is static state shared by the whole process. A test that ended on inches
    // would otherwise hand them on to the next one.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_HandMode::openMainWindow()
{
    auto node = std::make_unique<MoveRecorder>();
    // Stopped before anything is connected, so that the node's periodic status doesn't mix with
    // the signals a test emits.
    node->stopStatusTimer();
    // Taken before the move below leaves the local pointer null.
    _node = node.get();
    _previousNode = machine::installControl(std::move(node));
    // Opened only after the recorder is installed, so that the window is built over it.
    _window = &_case->open();
}

void tst_HandMode::openHandScreen()
{
    openMainWindow();
    _window->showHandMode();
    _screen = qobject_cast<HandMode *>(_window->navigation().screen(ScreenId::Hand));
    QVERIFY(_screen && _screen->isVisible());
    // Whatever was sent while the screen opened is dropped: the tests count from the first press.
    _node->moves.clear();
}

PavrikToolButton *tst_HandMode::button(const char *name) const
{
    // Finds the button by its object name. The result is null until the screen has built its
    // content, which happens at its first show.
    return _screen->findChild<PavrikToolButton *>(QLatin1String(name));
}

QVector<Move> tst_HandMode::movesAfterAWhile()
{
    // Four intervals, but at least 100 ms: a delay of 10 waits 100 ms, one of 50 waits 200 ms. The
    // wait runs the event loop, so the repeat timer can fire meanwhile.
    QTest::qWait(std::max(100, 4 * _node->delay(machine::HAND)));
    // Returns the record and leaves it empty, so the next call sees only what was sent after this
    // one.
    return std::exchange(_node->moves, {});
}

// The first run's configuration chooses the units after the screen was
// built, and no position report needs to follow before the operator looks.
void tst_HandMode::positionsFollowAUnitChangeAtOnce()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    HandMode screen(fixture.context());
    // Builds the labels without showing the screen.
    screen.ensureContent();
    machine::MachineNodeBase *node = fixture.machineNode();
    emit node->backgaugeDistanceChanged(254.0, 250.0);
    emit node->bendingAngleChanged(90.0);
    emit node->upperBeamClearanceChanged(25.4);
    const auto *positions = screen.findChild<QLabel *>(QStringLiteral("LB_Positions"));
    QVERIFY(positions);
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 254.0 mm\nBending angle: 90.0°\nUpper beam: 25.4 mm"));

    // No position is reported again, so the label has to convert the values it was given before:
    // 254.0 / 25.4 is 10.000 and 25.4 / 25.4 is 1.000. The angle stays as it is.
    fixture.context().setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 10.000 ''\nBending angle: 90.0°\nUpper beam: 1.000 ''"));

    // The way back goes through the settings instead of the context, since a change by either
    // route has to reach the label.
    fixture.settings().set(&PavrikSettings::setUnitSystem, int(UnitTransformer::METRIC));
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 254.0 mm\nBending angle: 90.0°\nUpper beam: 25.4 mm"));
}

// Two panels' settings with different units: each screen shows the
// positions in its own, whichever was chosen last.
void tst_HandMode::positionsAreInTheUnitOfTheirOwnSettings()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    // Emptied first, so that a unit stored by an earlier run can't decide the outcome.
    PavrikSettings(QStringLiteral("other-panel.ini")).clear();
    SettingsService otherSettings(QStringLiteral("other-panel.ini"));
    // Shares providers, node and job with the fixture's context and differs only in its settings.
    // One signal from the node therefore reaches both screens.
    ScreenContext other(fixture.providers(), otherSettings, *fixture.machineNode(), *fixture.jobNode());
    HandMode metric(fixture.context());
    HandMode imperial(other);
    metric.ensureContent();
    imperial.ensureContent();
    machine::MachineNodeBase *node = fixture.machineNode();
    emit node->backgaugeDistanceChanged(254.0, 250.0);
    emit node->bendingAngleChanged(90.0);
    emit node->upperBeamClearanceChanged(25.4);
    const auto shown = [](const HandMode &screen) {
        return screen.findChild<QLabel *>(QStringLiteral("LB_Positions"))->text();
    };
    const QString inMillimetres = QStringLiteral("Backgauge: 254.0 mm\nBending angle: 90.0°\nUpper beam: 25.4 mm");
    const QString inInches = QStringLiteral("Backgauge: 10.000 ''\nBending angle: 90.0°\nUpper beam: 1.000 ''");

    // Inches are now the last choice made, yet the metric screen must keep its millimetres. A unit
    // held in one shared place would fail here.
    other.setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(shown(imperial), inInches);
    QCOMPARE(shown(metric), inMillimetres);
    QCOMPARE(fixture.context().unitSystem(), UnitTransformer::METRIC);

    // The same check in the other order: now millimetres are chosen last, and the second screen
    // must stay in inches.
    fixture.context().setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(shown(metric), inMillimetres);
    QCOMPARE(shown(imperial), inInches);
    QCOMPARE(other.unitSystem(), UnitTransformer::IMPERIAL);
}

// The request words are what the controller moves: a wrong bit moves
// another axis.
void tst_HandMode::heldButtonRepeatsItsMoveUntilReleased_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("element");
    QTest::addColumn<int>("command");
    // The element word picks the axis and the command word the direction and speed. Slow forward
    // and up share 0x10000, slow backward and down share 0x40000, so only the element tells, say,
    // 0x3 from 0x30 apart.
    QTest::addRow("back gauge fast forward") << QStringLiteral("BTN_BGForwardFast") << 0x300 << 0x20000;
    QTest::addRow("back gauge forward") << QStringLiteral("BTN_BGForward") << 0x300 << 0x10000;
    QTest::addRow("back gauge backward") << QStringLiteral("BTN_BGBackward") << 0x300 << 0x40000;
    QTest::addRow("back gauge fast backward") << QStringLiteral("BTN_BGBackwardFast") << 0x300 << 0x80000;
    QTest::addRow("clamping beam up") << QStringLiteral("BTN_CBUp") << 0x3 << 0x10000;
    QTest::addRow("clamping beam down") << QStringLiteral("BTN_CBDown") << 0x3 << 0x40000;
    QTest::addRow("bending beam up") << QStringLiteral("BTN_BBUp") << 0x30 << 0x10000;
    QTest::addRow("bending beam down") << QStringLiteral("BTN_BBDown") << 0x30 << 0x40000;
}

void tst_HandMode::heldButtonRepeatsItsMoveUntilReleased()
{
    QFETCH(QString, button);
    QFETCH(int, element);
    QFETCH(int, command);
    openHandScreen();
    // The fetched name hides the method of the same name, hence the explicit this.
    PavrikToolButton *held = this->button(qPrintable(button));
    QTest::mousePress(held, Qt::LeftButton);
    // Nothing at the press itself: the first request follows one interval
    // later.
    QVERIFY(_node->moves.isEmpty());
    // Three requests show that the move repeats while the button is held, and isn't sent just
    // once.
    QTRY_VERIFY(_node->moves.size() >= 3);
    QTest::mouseRelease(held, Qt::LeftButton);
    QVector<Move> moves = movesAfterAWhile();
    // The stop must come last. Once it is taken off, everything left has to be the button's own
    // move, so a second stop would fail in the loop below.
    QCOMPARE(moves.takeLast(), stop);
    for (const Move &move : qAsConst(moves))
        QCOMPARE(move, Move(element, command));
    QVERIFY(!_screen->isMoving());
    // Nothing may follow the stop; a timer left running would show up here.
    QVERIFY(movesAfterAWhile().isEmpty());
}

// Press and release come within one interval, so no move request has gone out yet. The release
// sends its stop all the same.
void tst_HandMode::quickTapSendsOnlyTheStop()
{
    openHandScreen();
    QTest::mouseClick(button("BTN_CBUp"), Qt::LeftButton);
    QCOMPARE(movesAfterAWhile(), QVector<Move>{stop});
}

void tst_HandMode::refusedMoveIsToldOncePerPress_data()
{
    QTest::addColumn<bool>("taken");
    QTest::addRow("refused, as the simulator does") << false;
    QTest::addRow("taken") << true;
}

// The axis stays where it is while the header says the controller is
// online: the refusal is on the screen, from the first request of a press
// until the next press, however often the held button repeats it.
void tst_HandMode::refusedMoveIsToldOncePerPress()
{
    QFETCH(bool, taken);
    openHandScreen();
    _node->taken = taken;
    auto *told = _screen->findChild<QLabel *>(QStringLiteral("LB_MoveRefused"));
    QVERIFY(told);
    QVERIFY(!told->isVisible());
    // Watches from before the first press, so that no appearance is missed.
    const Appearances appearances(told);
    for (int press = 1; press <= 2; ++press) {
        PavrikToolButton *held = button(press == 1 ? "BTN_CBUp" : "BTN_BGBackward");
        QTest::mousePress(held, Qt::LeftButton);
        // The wait at the end of each pass empties the record, so the second press has to bring
        // three requests of its own.
        QTRY_VERIFY(_node->moves.size() >= 3);
        QCOMPARE(told->isVisible(), !taken);
        // After three or more refusals the count is still 1 for the first press and 2 for the
        // second. The second appearance also proves that the new press hid the label first,
        // because a label left standing gets no Show event.
        QCOMPARE(appearances.count, taken ? 0 : press);
        QTest::mouseRelease(held, Qt::LeftButton);
        QVERIFY(!movesAfterAWhile().isEmpty());
        // Letting go doesn't take the message away.
        QCOMPARE(told->isVisible(), !taken);
    }
    QCOMPARE(told->text(), QStringLiteral("The machine refused the move. The axis stays where it is."));
    // Gone when the screen is left.
    _window->showHomeMode();
    _window->showHandMode();
    QVERIFY(!told->isVisible());
}

// Two fingers on two buttons: the second neither starts its move nor ends
// the first; only the first one's release does.
void tst_HandMode::secondButtonWhileOneRunsChangesNothing()
{
    openHandScreen();
    PavrikToolButton *first = button("BTN_BGForwardFast");
    PavrikToolButton *second = button("BTN_BBDown");
    QTest::mousePress(first, Qt::LeftButton);
    // The second button is pressed, released and pressed again while the first is held, so both
    // its press and its release are tried against the running move.
    QTest::mousePress(second, Qt::LeftButton);
    QTest::mouseRelease(second, Qt::LeftButton);
    QTest::mousePress(second, Qt::LeftButton);
    QVector<Move> moves = movesAfterAWhile();
    QVERIFY(!moves.isEmpty());
    // Also rules out a stop: the second button's release must not have sent one.
    for (const Move &move : qAsConst(moves))
        QCOMPARE(move, Move(0x300, 0x20000));
    QTest::mouseRelease(first, Qt::LeftButton);
    moves = movesAfterAWhile();
    QCOMPARE(moves.count(stop), 1);
    QCOMPARE(moves.last(), stop);
    // The second button was still down when the first ended the move. Its late release must not
    // send another stop.
    QTest::mouseRelease(second, Qt::LeftButton);
    QVERIFY(movesAfterAWhile().isEmpty());
}

void tst_HandMode::heldMoveStopsWithoutItsRelease_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<QString>("button");
    QTest::addRow("screen hidden") << Interruption::Hide << QStringLiteral("BTN_BGForward");
    QTest::addRow("remote mode") << Interruption::RemoteMode << QStringLiteral("BTN_CBDown");
    QTest::addRow("window deactivated") << Interruption::WindowDeactivated << QStringLiteral("BTN_BBUp");
    QTest::addRow("touch cancelled") << Interruption::TouchCancel << QStringLiteral("BTN_BGBackwardFast");
    QTest::addRow("screen destroyed") << Interruption::Destruction << QStringLiteral("BTN_BGBackward");
}

void tst_HandMode::heldMoveStopsWithoutItsRelease()
{
    QFETCH(Interruption, interruption);
    QFETCH(QString, button);
    openHandScreen();
    // Becomes null when the button is destroyed along with the window. The last part of the test
    // relies on this to leave out the destroyed screen.
    QPointer<PavrikToolButton> held = this->button(qPrintable(button));
    QTest::mousePress(held, Qt::LeftButton);
    // At least one request must be out, so that there is a running move to interrupt.
    QTRY_VERIFY(!_node->moves.isEmpty());
    switch (interruption) {
    case Interruption::Hide:
        _window->showHomeMode();
        break;
    case Interruption::RemoteMode:
        emit _node->remoteChanged(1);
        break;
    case Interruption::WindowDeactivated:
        // The window is made active first, because only an active window can be deactivated by the
        // next call.
        QApplication::setActiveWindow(_window);
        QApplication::setActiveWindow(nullptr);
        break;
    case Interruption::TouchCancel: {
        QTouchEvent cancel(QEvent::TouchCancel);
        QApplication::sendEvent(held, &cancel);
        break;
    }
    case Interruption::Destruction:
        _case->close();
        // The window is gone after the close, while the recorder is still installed and can be
        // read below.
        _window = nullptr;
        break;
    }
    QVector<Move> moves = movesAfterAWhile();
    // The record may begin with moves sent before the interruption, so only the number of stops
    // and the last entry are checked.
    QCOMPARE(moves.count(stop), 1);
    QCOMPARE(moves.last(), stop);
    if (held) {
        QVERIFY(!_screen->isMoving());
        // The late release finds nothing left to stop.
        QTest::mouseRelease(held, Qt::LeftButton);
        QVERIFY(movesAfterAWhile().isEmpty());
    }
}

void tst_HandMode::remoteModeLeavesTheSlowBackGaugeMoves()
{
    openHandScreen();
    const QStringList remoteOnly{"BTN_BGForwardFast", "BTN_BGBackwardFast", "BTN_CBUp",
                                 "BTN_CBDown",        "BTN_BBUp",           "BTN_BBDown"};
    const QStringList always{"BTN_BGForward", "BTN_BGBackward", "BTN_Home"};
    // Remote mode is switched on and then off, so the second pass also shows that the locked
    // buttons come back.
    for (int remote : {1, 0}) {
        emit _node->remoteChanged(remote);
        for (const QString &name : remoteOnly)
            QVERIFY2(button(qPrintable(name))->isEnabled() == (remote == 0), qPrintable(name));
        for (const QString &name : always)
            QVERIFY2(button(qPrintable(name))->isEnabled(), qPrintable(name));
    }
}

// The back-gauge type -1 is a machine without back gauge; the beam groups
// then keep their buttons' height.
void tst_HandMode::machineWithoutBackGaugeHidesItsGroup_data()
{
    QTest::addColumn<double>("type");
    QTest::addColumn<bool>("backGauge");
    QTest::addColumn<bool>("fromTheFirstShow");
    QTest::addRow("none") << -1.0 << false << false;
    QTest::addRow("none from the first show") << -1.0 << false << true;
    QTest::addRow("standard") << 0.0 << true << false;
    QTest::addRow("under the table") << 2.0 << true << false;
}

void tst_HandMode::machineWithoutBackGaugeHidesItsGroup()
{
    QFETCH(double, type);
    QFETCH(bool, backGauge);
    QFETCH(bool, fromTheFirstShow);
    // Reaches the provider through the window, so it can only be called once the window is open.
    // The caller checks that the save succeeded.
    const auto storeType = [this, type] {
        return _window->dataProviders().parameterProvider()->save(QSharedPointer<ParameterDescriptor>::create(
                551, QString(), type, -1, 3, ParameterType(), false));
    };
    if (fromTheFirstShow) {
        // Chosen while the window is not shown yet, as at a start that
        // opens on it: the screen is told before anything is laid out.
        openMainWindow();
        QVERIFY(storeType());
        _window->hide();
        _window->showHandMode();
        _window->show();
        // The heights measured below are settled only once the window is really on the display.
        QVERIFY(QTest::qWaitForWindowExposed(_window));
        _screen = qobject_cast<HandMode *>(_window->navigation().screen(ScreenId::Hand));
    } else {
        openHandScreen();
        QVERIFY(storeType());
        // The type counts from the next show.
        QVERIFY(_screen->findChild<QGroupBox *>(QStringLiteral("GB_BG"))->isVisible());
        _window->showHomeMode();
        _window->showHandMode();
    }
    QCOMPARE(_screen->findChild<QGroupBox *>(QStringLiteral("GB_BG"))->isVisible(), backGauge);
    // Asks whether the button would be seen if the screen were, so a hidden group around it counts
    // as hidden too.
    QCOMPARE(button("BTN_BGForwardFast")->isVisibleTo(_screen), backGauge);
    for (const char *group : {"GB_CB", "GB_BB"}) {
        auto *grid = static_cast<QGridLayout *>(_screen->findChild<QGroupBox *>(QLatin1String(group))->layout());
        QLayoutItem *spacer = grid->itemAtPosition(2, 0);
        QVERIFY(spacer && spacer->spacerItem());
        // The lower button of the group, in row 1: column 1 in GB_CB, column 2 in the other group.
        // Its height is the measure for the spacer.
        const int down = grid->itemAtPosition(1, qstrcmp(group, "GB_CB") == 0 ? 1 : 2)->widget()->height();
        // With a back gauge the spacer takes no room. Without one it is as high as two buttons
        // with their gaps: a button of 100 and a spacing of 6 give 2 * (100 + 6) = 212.
        if (backGauge)
            QCOMPARE(spacer->sizeHint().height(), 0);
        else if (!fromTheFirstShow)
            QCOMPARE(spacer->sizeHint().height(), 2 * (down + grid->spacing()));
        else // the buttons grow into what the window gives at its show; the spacer never squeezes them
            QVERIFY2(spacer->sizeHint().height() <= 2 * (down + grid->spacing()),
                     qPrintable(QStringLiteral("spacer %1, button %2").arg(spacer->sizeHint().height()).arg(down)));
    }
}

void tst_HandMode::controlModeFollowsTheScreen()
{
    openHandScreen();
    QCOMPARE(_node->mode(), machine::HAND);
    _window->showHomeMode();
    QCOMPARE(_node->mode(), machine::IDLE);
    // Coming back must set the mode again, not just the first show.
    _window->showHandMode();
    QCOMPARE(_node->mode(), machine::HAND);
}

void tst_HandMode::smallPanelShowsIconsAndSmallerTitles_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("small");
    QTest::addRow("smallest") << QSize(1024, 768) << true;
    QTest::addRow("full HD") << QSize(1920, 1080) << false;
    // Smaller than the smallest panel, yet expected to look like a large one: only the 1024 x 768
    // row expects icons alone.
    QTest::addRow("below the smallest") << QSize(800, 600) << false;
}

void tst_HandMode::smallPanelShowsIconsAndSmallerTitles()
{
    QFETCH(QSize, panel);
    QFETCH(bool, small);
    openHandScreen();
    _window->screenContext().settings().set(&PavrikSettings::setFullScreenSize, panel);
    // Resizing to the same size would do nothing. One pixel more makes sure of a resize event
    // after the panel size was stored.
    _screen->resize(_screen->size() + QSize(1, 1));
    // Tried repeatedly, since the new style may arrive only with later events. The whole style
    // sheet is compared, blanks included: 26 px on the small panel, 42 px otherwise.
    QTRY_COMPARE(_screen->findChild<QLabel *>(QStringLiteral("LB_CB"))->styleSheet(),
                 QStringLiteral(" font-size: %1px; ").arg(small ? 26 : 42));
    for (const char *name : {"BTN_BGForward", "BTN_CBUp", "BTN_BBDown"})
        QCOMPARE(button(name)->toolButtonStyle(), small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

// A start shows Home: the Hand screen builds its controls when the operator
// first opens it.
void tst_HandMode::contentIsMadeAtTheFirstShow()
{
    openMainWindow();
    auto *screen = qobject_cast<HandMode *>(_window->navigation().screen(ScreenId::Hand));
    // The screen object exists from the start; only its controls are missing.
    QVERIFY(screen);
    QVERIFY(!screen->hasContent());
    QVERIFY(!screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_CBUp")));
    _window->showHandMode();
    QVERIFY(screen->hasContent());
    QVERIFY(screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_CBUp"))->isVisible());
    QCOMPARE(_node->mode(), machine::HAND);
}

void tst_HandMode::reportsBeforeTheFirstShowAreShown_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<bool>("stores");
    QTest::addRow("positions") << Report::Positions << true;
    QTest::addRow("positions without stores") << Report::Positions << false;
    QTest::addRow("remote mode") << Report::RemoteMode << true;
    QTest::addRow("unit system after the positions") << Report::UnitSystem << true;
    QTest::addRow("language after the positions") << Report::Language << true;
    QTest::addRow("controller online with an error") << Report::Controller << true;
    QTest::addRow("job") << Report::Job << true;
}

// A screen made after the reports shows what it would had it been made
// before them.
void tst_HandMode::reportsBeforeTheFirstShowAreShown()
{
    QFETCH(Report, report);
    QFETCH(bool, stores);
    // No clock: the pictures are taken one after the other.
    PavrikSettings().setClock(false);
    testsupport::ScreenFixture fixture(stores ? testsupport::ScreenFixture::Stores::Open
                                              : testsupport::ScreenFixture::Stores::None);
    // The node reports only what the case sends.
    fixture.machineNode()->stopStatusTimer();
    // Made before any report is sent, so that the reports arrive while one of the screens still
    // has no content.
    testsupport::FirstShowScreens<HandMode> screens(fixture.context());

    machine::MachineNodeBase *node = fixture.machineNode();
    const auto reportPositions = [node]() {
        emit node->backgaugeDistanceChanged(254.0, 250.0);
        emit node->bendingAngleChanged(90.0);
        emit node->upperBeamClearanceChanged(25.4);
        emit node->bendingBeamAdjustChanged(1.5, 1.4);
        emit node->stampIndexChanged(3);
        emit node->lightBarrierStatus(machine::MachineNodeBase::LB_GREEN);
    };
    // Runs on every way out, including a failed check that returns early, so the German locale and
    // its translator don't reach the following rows.
    const auto untranslated = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English));
        QCoreApplication::removeTranslator(&language::translator());
    });
    switch (report) {
    case Report::Positions:
        reportPositions();
        break;
    case Report::RemoteMode:
        emit node->remoteChanged(1);
        break;
    case Report::UnitSystem:
        reportPositions();
        // Changed after the positions were reported, so the later screen must show earlier values
        // in the newer unit.
        fixture.context().setUnitSystem(UnitTransformer::IMPERIAL);
        break;
    case Report::Language:
        reportPositions();
        PavrikSettings().setLocale(QLocale(QLocale::German));
        language::changeTranslation();
        // Qt posts the language change to the windows. Delivering it here makes sure it has
        // arrived before the screens are shown and compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        break;
    case Report::Controller:
        emit node->machineOnlineStatusChanged(machine::MachineNodeBase::ONLINE);
        // Bit 23 (0x800000) is set on top of the GENERAL value within a single word. The cast is
        // needed because the expression is unsigned and the list holds int.
        emit node->messageReceived(true, {int((1u << 23) | machine::MachineGlobal::GENERAL)});
        break;
    case Report::Job: {
        auto material = QSharedPointer<Material>::create();
        material->setName(QStringLiteral("Stahl verzinkt"));
        material->setThickness(1.5);
        process::ProcessContainer job;
        job.setProcessHeader(QStringLiteral("Attika"), QStringLiteral("Auftrag 118"), material, 120.0, 2500.0,
                             Coating::TOP, 0.0, QStringLiteral("4.3"));
        fixture.jobNode()->setJob(job);
        break;
    }
    }
    // If the later screen already had its content, both would have been built before the reports
    // and the comparison would prove nothing.
    QVERIFY(!screens.madeLater.hasContent());
    screens.show();
    screens.compare();
}

// Supplies a main with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_HandMode)
#include "tst_handmode.moc"
