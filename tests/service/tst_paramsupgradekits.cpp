/*
 * Runs the upgrade kits page inside a real main window and checks what reaches the machine node
 * when its buttons are held, released or interrupted. UpgradeNode is installed once for the run
 * and writes down each move it is sent, while the window, the log and its directory are made anew
 * around each test. A test opens the page, picks a step, confirms the warning with a first click
 * and then holds a button, after which it compares the recorded moves, the questions asked, the
 * logged warnings or the labels. The page and screen pointers belong to the current window, so
 * openPage() has to run before the other helpers.
 */
#include "service/paramsupgradekits.h"

#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "machine/controlmode.h"
#include "modes/parametermode.h"
#include "service/configurebb.h"
#include "service/configurebg.h"
#include "service/configurecb.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/diagnosticnode.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The diagnostic test node, also recording every move it is sent as
// "0x3 0x10000"; a move or a stop (element and command 0) can be refused.
class UpgradeNode : public testsupport::DiagnosticNode
{
public:
    // Records first and decides afterwards, so a refused move or stop is in the list as well.
    // Element 3 with command 65536 is written as "0x3 0x10000". Only both values being zero counts
    // as a stop, and false tells the caller that the command was refused.
    bool moveElement(int element, int command) override
    {
        moves << QStringLiteral("0x%1 0x%2").arg(element, 0, 16).arg(command, 0, 16);
        const bool stop = element == 0 && command == 0;
        return stop ? !refuseStops : !refuseMoves;
    }
    QStringList moves;
    bool refuseMoves = false;
    bool refuseStops = false;
};

const QString stopMove = QStringLiteral("0x0 0x0");

// Builds the expected list for comparisons; a count of zero gives an empty list.
QStringList repeated(const QString &text, int times)
{
    QStringList list;
    for (int time = 0; time < times; ++time)
        list << text;
    return list;
}

} // namespace

class tst_ParamsUpgradekits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so each row gets its own window and an empty move list.
    void init();
    void cleanup();

    void holdingMovesUntilRelease_data();
    void holdingMovesUntilRelease();
    void holdEndsWhenItMayHaveEndedUnseen_data();
    void holdEndsWhenItMayHaveEndedUnseen();
    void oneMoveAtATime();
    void movesNeedTheRoleAndAConfirmedWarning();
    void failedCommandsAreLogged_data();
    void failedCommandsAreLogged();
    void incrementsReachEveryStep_data();
    void incrementsReachEveryStep();
    void everyVisitStartsAtTheClampingBeam();

private:
    // The helpers that check something return void, because a failing QVERIFY or QCOMPARE leaves
    // with a plain return. That return ends only the helper, not the test that called it.
    void openPage(dx_core::UserRole::USER_ROLE role = dx_core::UserRole::SUPERVISOR);
    void goToStep(int step);
    ConfigureBeam *step(int index) const;
    PavrikToolButton *button(const char *name) const;
    PavrikToolButton *sideButton(const QString &text) const;
    // Presses the button once to have the warning confirmed, then holds it.
    void confirmAndHold(PavrikToolButton *move);
    // The waits are counted in this interval, read from the node, so they follow the node's
    // setting instead of a fixed time.
    int delay() const { return _node->delay(machine::HAND); }

    // Borrowed: installControl() takes the ownership in initTestCase(), and the node stays in use
    // across all tests.
    UpgradeNode *_node = nullptr;
    // Declared in the order they are built: the log writes into the directory, and the window runs
    // while the log exists. Keep the order, since members are destroyed from last to first.
    std::unique_ptr<testsupport::CaseDir> _logDir;
    std::unique_ptr<testsupport::OperatorLog> _log;
    std::unique_ptr<testsupport::MainWindowCase> _case;
    // Both are found inside the window of the current test and are set again by each openPage().
    ParameterMode *_screen = nullptr;
    ParamsUpgradekits *_page = nullptr;
};

// One node for the whole run: the window and the pages take the process-wide
// node when they are made.
void tst_ParamsUpgradekits::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<UpgradeNode>();
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
    _node = node.get();
    machine::installControl(std::move(node));
}

void tst_ParamsUpgradekits::init()
{
    // clear() comes from the base class, so the three fields added by UpgradeNode are reset
    // separately below. Without that, moves or refusals from the previous row would carry over.
    _node->clear();
    _node->moves.clear();
    _node->refuseMoves = false;
    _node->refuseStops = false;
    _logDir = std::make_unique<testsupport::CaseDir>();
    _log = std::make_unique<testsupport::OperatorLog>(_logDir->path());
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_ParamsUpgradekits::cleanup()
{
    // Taken down in the reverse order of init(), so the window is gone before the log, and the log
    // before its directory.
    _case.reset();
    _log.reset();
    _logDir.reset();
}

// Only checkable buttons are considered, which keeps out other buttons carrying the same text.
// Gives null when none matches.
PavrikToolButton *tst_ParamsUpgradekits::sideButton(const QString &text) const
{
    for (auto *each : _screen->findChildren<PavrikToolButton *>()) {
        if (each->isCheckable() && each->fullText() == text)
            return each;
    }
    return nullptr;
}

// The operator's way: the Parameter screen, the upgrade kits enabled by the
// machine, a tap on the side menu.
void tst_ParamsUpgradekits::openPage(dx_core::UserRole::USER_ROLE role)
{
    PavrikMainWindow &window = _case->open();
    PavrikSettings().setRole(role);
    _screen = window.parameterScreen();
    window.showParameterMode();
    emit _node->parameterChanged(931, 1.0);
    PavrikToolButton *upgrade = sideButton(QStringLiteral("Upgrade"));
    QVERIFY(upgrade);
    QTest::mouseClick(upgrade, Qt::LeftButton);
    _page = _screen->findChild<ParamsUpgradekits *>();
    QVERIFY(_page->isVisible());
}

// The index must be 0, 1 or 2 and isn't checked. The search goes by object name, so it also finds
// the steps that are hidden at the moment.
ConfigureBeam *tst_ParamsUpgradekits::step(int index) const
{
    const char *const names[] = {"ConfigureCb", "ConfigureBb", "ConfigureBg"};
    return _page->findChild<ConfigureBeam *>(QLatin1String(names[index]));
}

// A move button of the current step, or a navigation button of the page.
PavrikToolButton *tst_ParamsUpgradekits::button(const char *name) const
{
    // The steps use the same names for their move buttons, so the current step is searched first;
    // a search of the whole page could return the button of a hidden step. "BTN_Next" isn't found
    // there and falls through to the page. Fetch a move button again after changing the step.
    QWidget *current = _page->findChild<QStackedWidget *>()->currentWidget();
    if (auto *move = current->findChild<PavrikToolButton *>(QLatin1String(name)))
        return move;
    return _page->findChild<PavrikToolButton *>(QLatin1String(name));
}

// Counts from the clamping beam, not from the current step: index 2 clicks Next twice, index 0
// clicks nothing and only checks. Call it while step 0 is showing.
void tst_ParamsUpgradekits::goToStep(int index)
{
    for (int at = 0; at < index; ++at)
        QTest::mouseClick(button("BTN_Next"), Qt::LeftButton);
    QVERIFY(step(index)->isVisible());
}

// Needs a role that may move the axes, and no question or move recorded so far. The confirming
// click itself must move nothing. On return the button is still pressed, and the caller has to end
// the hold.
void tst_ParamsUpgradekits::confirmAndHold(PavrikToolButton *move)
{
    QTest::mouseClick(move, Qt::LeftButton);
    QCOMPARE(_case->asked().size(), 1);
    QVERIFY(_node->moves.isEmpty());
    QTest::mousePress(move, Qt::LeftButton);
    // The first move follows one interval after the press.
    QVERIFY(_node->moves.isEmpty());
    // Waiting here runs the event loop, which lets the repeating moves go out. Two of them show
    // that the move repeats; one could be a single shot.
    QTRY_VERIFY(_node->moves.size() >= 2);
}

void tst_ParamsUpgradekits::holdingMovesUntilRelease_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("move");
    // The step decides the element (0x3, 0x30, 0x300) and the button decides the command: 0x10000
    // for the first, 0x40000 for the second.
    QTest::addRow("clamping beam up") << 0 << "BTN_First" << "0x3 0x10000";
    QTest::addRow("clamping beam down") << 0 << "BTN_Second" << "0x3 0x40000";
    QTest::addRow("bending beam up") << 1 << "BTN_First" << "0x30 0x10000";
    QTest::addRow("bending beam down") << 1 << "BTN_Second" << "0x30 0x40000";
    QTest::addRow("back gauge forward") << 2 << "BTN_First" << "0x300 0x10000";
    QTest::addRow("back gauge backward") << 2 << "BTN_Second" << "0x300 0x40000";
}

// While held the move goes out again at every HAND interval; the release
// sends one stop and ends the moves.
void tst_ParamsUpgradekits::holdingMovesUntilRelease()
{
    QFETCH(int, step);
    QFETCH(QString, button);
    QFETCH(QString, move);
    openPage();
    goToStep(step);
    // The fetched variable hides the member function of the same name, hence this->.
    PavrikToolButton *held = this->button(qPrintable(button));
    confirmAndHold(held);
    QTest::mouseRelease(held, Qt::LeftButton);
    const QStringList sent = _node->moves;
    QCOMPARE(sent.last(), stopMove);
    // With three moves and a stop, the size is 4 and the first 3 entries are compared with three
    // copies of the move. confirmAndHold() has made sure that there are at least two.
    QCOMPARE(sent.mid(0, sent.size() - 1), repeated(move, sent.size() - 1));
    // Three intervals are long enough for a timer still running to add a move to the list.
    QTest::qWait(3 * delay());
    QCOMPARE(_node->moves, sent);
}

void tst_ParamsUpgradekits::holdEndsWhenItMayHaveEndedUnseen_data()
{
    QTest::addColumn<QString>("end");
    // The text is both the row name and the key for the branches in the test. A text that matches
    // no branch ends up in the last one, which closes the window.
    QTest::addRow("release") << "release";
    QTest::addRow("next step") << "next step";
    QTest::addRow("other page") << "other page";
    QTest::addRow("screen left") << "screen left";
    QTest::addRow("focus lost") << "focus lost";
    QTest::addRow("touch cancelled") << "touch cancelled";
    QTest::addRow("window deactivated") << "window deactivated";
    QTest::addRow("window destroyed") << "window destroyed";
}

// However the hold ends, the axis gets exactly one stop and no move after it.
void tst_ParamsUpgradekits::holdEndsWhenItMayHaveEndedUnseen()
{
    QFETCH(QString, end);
    openPage();
    PavrikToolButton *held = button("BTN_First");
    confirmAndHold(held);
    if (end == QLatin1String("release")) {
        QTest::mouseRelease(held, Qt::LeftButton);
    } else if (end == QLatin1String("next step")) {
        // The held button gets no release here or in the branches below, so the stop has to come
        // from the page noticing the change itself.
        QTest::mouseClick(button("BTN_Next"), Qt::LeftButton);
    } else if (end == QLatin1String("other page")) {
        QTest::mouseClick(sideButton(QStringLiteral("Statistics")), Qt::LeftButton);
    } else if (end == QLatin1String("screen left")) {
        QTest::mouseClick(_screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_Home")), Qt::LeftButton);
    } else if (end == QLatin1String("focus lost")) {
        QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(held, &lost);
    } else if (end == QLatin1String("touch cancelled")) {
        QEvent cancelled(QEvent::TouchCancel);
        QCoreApplication::sendEvent(held, &cancelled);
    } else if (end == QLatin1String("window deactivated")) {
        QEvent deactivated(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(held, &deactivated);
    } else {
        // From here on only the node is read; the button and the page belong to the window being
        // closed.
        _case->close();
    }
    // Copied without waiting, so the stop must have been sent while the hold was being ended, not
    // at some later interval.
    const QStringList sent = _node->moves;
    QCOMPARE(sent.count(stopMove), 1);
    QCOMPARE(sent.last(), stopMove);
    QTest::qWait(3 * delay());
    QCOMPARE(_node->moves, sent);
}

// While one button is held the other does nothing, neither its press nor
// its release.
void tst_ParamsUpgradekits::oneMoveAtATime()
{
    openPage();
    PavrikToolButton *up = button("BTN_First");
    PavrikToolButton *down = button("BTN_Second");
    confirmAndHold(up);
    // A full click, so both the press and the release of the other button fall into the running
    // hold.
    QTest::mouseClick(down, Qt::LeftButton);
    const int before = _node->moves.size();
    // A further move after that click shows that the release of the other button didn't end the
    // hold.
    QTRY_VERIFY(_node->moves.size() > before);
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(_node->moves.count(stopMove), 1);
    QVERIFY(!_node->moves.join(QLatin1Char(',')).contains(QLatin1String("0x40000")));
}

// A user is refused at every press; a supervisor confirms the warning once
// per visit, and the role is read again at each press.
void tst_ParamsUpgradekits::movesNeedTheRoleAndAConfirmedWarning()
{
    openPage(dx_core::UserRole::USER);
    PavrikToolButton *up = button("BTN_First");
    const QString refusal = QStringLiteral("Only a supervisor or a developer may move the axes on this page.");
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(_case->asked(), repeated(refusal, 2));
    QVERIFY(_node->moves.isEmpty());

    // Declined: asked again at the next press.
    _case->asked().clear();
    PavrikSettings().setRole(dx_core::UserRole::DEVELOPER);
    // The replacement has to record the question itself, or the counts below would miss it.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _case->asked() << text;
        return int(ConfirmationDialog::Rejected);
    });
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(_case->asked().size(), 1);
    QVERIFY(_case->asked().first().contains(QLatin1String("Move the axes of the machine?")));
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _case->asked() << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    QTest::mouseClick(up, Qt::LeftButton);
    // One question was declined and one accepted. The accepting click moves nothing either; moving
    // takes another press.
    QCOMPARE(_case->asked().size(), 2);
    QVERIFY(_node->moves.isEmpty());

    // Confirmed: the presses of this visit move without a question, on
    // every step.
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_VERIFY(!_node->moves.isEmpty());
    QTest::mouseRelease(up, Qt::LeftButton);
    goToStep(2);
    // The first hold left its moves in the list, and with them the wait below would succeed at
    // once.
    _node->moves.clear();
    QTest::mousePress(button("BTN_Second"), Qt::LeftButton);
    QTRY_VERIFY(!_node->moves.isEmpty());
    QTest::mouseRelease(button("BTN_Second"), Qt::LeftButton);
    QCOMPARE(_case->asked().size(), 2);

    // The role taken back meanwhile refuses the next press.
    PavrikSettings().setRole(dx_core::UserRole::USER);
    _node->moves.clear();
    QTest::mouseClick(button("BTN_Second"), Qt::LeftButton);
    QCOMPARE(_case->asked().last(), refusal);
    QVERIFY(_node->moves.isEmpty());

    // A new visit asks again.
    PavrikSettings().setRole(dx_core::UserRole::SUPERVISOR);
    QTest::mouseClick(sideButton(QStringLiteral("Statistics")), Qt::LeftButton);
    QTest::mouseClick(sideButton(QStringLiteral("Upgrade")), Qt::LeftButton);
    // Cleared after the return to the page, so the one question counted below belongs to the new
    // visit.
    _case->asked().clear();
    QTest::mouseClick(button("BTN_First"), Qt::LeftButton);
    QCOMPARE(_case->asked().size(), 1);
    QVERIFY(_node->moves.isEmpty());
}

void tst_ParamsUpgradekits::failedCommandsAreLogged_data()
{
    QTest::addColumn<bool>("refuseMoves");
    QTest::addColumn<bool>("refuseStops");
    QTest::addColumn<QStringList>("warnings");
    // One warning is expected although at least two moves are refused during the hold, so the
    // repeats must not be logged again.
    QTest::addRow("move refused") << true << false
                                  << QStringList{"Connection to machine failed while trying to move element 'CB' "
                                                 "with command 'UP'."};
    QTest::addRow("stop refused") << false << true
                                  << QStringList{"Connection to machine failed while trying to stop moving element."};
}

// A refused command changes nothing on the page: the move keeps going out
// while held, the release still stops, the next hold moves again.
void tst_ParamsUpgradekits::failedCommandsAreLogged()
{
    QFETCH(bool, refuseMoves);
    QFETCH(bool, refuseStops);
    QFETCH(QStringList, warnings);
    openPage();
    // Set after the page is open and before the confirming click; the node reads both flags at
    // each command.
    _node->refuseMoves = refuseMoves;
    _node->refuseStops = refuseStops;
    PavrikToolButton *up = button("BTN_First");
    confirmAndHold(up);
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(_node->moves.last(), stopMove);
    // Other warnings may be in the log as well, so only those about the failed connection are
    // compared.
    QStringList failures;
    for (const QString &warning : _log->messages(QStringLiteral("WARNING")))
        if (warning.startsWith(QLatin1String("Connection to machine failed")))
            failures << warning;
    QCOMPARE(failures, warnings);

    _node->refuseMoves = false;
    _node->refuseStops = false;
    _node->moves.clear();
    // The warning was confirmed earlier in this visit, so this press starts moving without a
    // question.
    QTest::mousePress(up, Qt::LeftButton);
    QTRY_VERIFY(!_node->moves.isEmpty());
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(_node->moves.first(), QStringLiteral("0x3 0x10000"));
    QCOMPARE(_node->moves.last(), stopMove);
}

void tst_ParamsUpgradekits::incrementsReachEveryStep_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("shown");
    // Entry i holds 7 + 10 * i, so 7, 47 and 87 are entries 0, 4 and 8. A reading of four entries
    // ends at entry 3, which leaves the second and third step at "0".
    QTest::addRow("all 32") << 32 << QStringList{"7", "47", "87"};
    QTest::addRow("four increments") << 4 << QStringList{"7", "0", "0"};
    QTest::addRow("none") << 0 << QStringList{"0", "0", "0"};
    QTest::addRow("read fails") << -1 << QStringList{"0", "0", "0"};
}

// Element i's increments are entry i of the reading; each step shows its
// axis's entry in both labels, the hidden steps as well.
void tst_ParamsUpgradekits::incrementsReachEveryStep()
{
    QFETCH(int, count);
    QFETCH(QStringList, shown);
    // A count of -1 skips this and leaves the node's increments as clear() set them, unlike 0,
    // which gives an empty reading.
    if (count >= 0) {
        std::vector<int> increments(static_cast<std::size_t>(count));
        for (int at = 0; at < count; ++at)
            increments[std::size_t(at)] = 7 + 10 * at;
        _node->increments = increments;
    }
    openPage();
    // The rows expecting zeros could pass before anything was read; waiting for a second reading
    // rules that out.
    QTRY_VERIFY(_node->incrementReads > 1);
    QStringList first;
    QStringList second;
    for (int index = 0; index < 3; ++index) {
        first << step(index)->findChild<QLabel *>(QStringLiteral("LB_FirstIncrements"))->text();
        second << step(index)->findChild<QLabel *>(QStringLiteral("LB_SecondIncrements"))->text();
    }
    QCOMPARE(first, shown);
    QCOMPARE(second, shown);

    // A language change shows "0" until the next reading.
    _page->hide();
    QEvent change(QEvent::LanguageChange);
    // sendEvent() handles the event before it returns, and the label is read right after it, with
    // no event loop in between that could bring a new reading. In the first row this turns "87"
    // into "0".
    QCoreApplication::sendEvent(step(2), &change);
    QCOMPARE(step(2)->findChild<QLabel *>(QStringLiteral("LB_FirstIncrements"))->text(), QStringLiteral("0"));
}

// The buttons follow the step; leaving the page on the last step and coming
// back starts again at the clamping beam.
void tst_ParamsUpgradekits::everyVisitStartsAtTheClampingBeam()
{
    openPage();
    // The order is Previous, Start, Next. Start is expected to be enabled on the last step only.
    const auto enabled = [this]() {
        return QList<bool>{button("BTN_Previous")->isEnabled(), button("BTN_Start")->isEnabled(),
                           button("BTN_Next")->isEnabled()};
    };
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(enabled(), (QList<bool>{false, false, true}));
    goToStep(1);
    QCOMPARE(enabled(), (QList<bool>{true, false, true}));
    QTest::mouseClick(button("BTN_Next"), Qt::LeftButton);
    QVERIFY(step(2)->isVisible());
    QCOMPARE(enabled(), (QList<bool>{true, true, false}));
    QTest::mouseClick(button("BTN_Previous"), Qt::LeftButton);
    QVERIFY(step(1)->isVisible());
    QTest::mouseClick(button("BTN_Next"), Qt::LeftButton);

    // The page sets no control mode of its own.
    const std::vector<machine::ControlMode> modes = _node->modes;
    QTest::mouseClick(sideButton(QStringLiteral("Statistics")), Qt::LeftButton);
    QTest::mouseClick(sideButton(QStringLiteral("Upgrade")), Qt::LeftButton);
    QVERIFY(step(0)->isVisible());
    QCOMPARE(enabled(), (QList<bool>{false, false, true}));
    QCOMPARE(_node->modes, modes);
}

// The test class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_ParamsUpgradekits)
#include "tst_paramsupgradekits.moc"
