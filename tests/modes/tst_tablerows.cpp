#include "core/globals.h"
#include "dialogs/processeditor.h"
#include "dialogs/rowmodifyselector.h"
#include "machine/machinenodebase.h"
#include "modes/easymode.h"
#include "modes/jobbaseview.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "modes/shearmode.h"
#include "modes/starttouchmode.h"
#include "process/pipeline.h"
#include "screens/navigationtable.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "tablescreens.h"
#include "testsupport/firstchoiceanswers.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/signallineedit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

// The row operations of the three table screens, done by touch on the real
// screens over real stores: each leaves the other rows as they were, and
// what the machine receives when the job starts is what the table shows.

using PT = process::ProcessTable;

namespace {

testsupport::RecordingSimulator *s_simulator = nullptr;

constexpr int c_onlineReferenced = machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::REFERENCED;

enum class Kind { Easy, StartTouch, Shear };

const QVector<QPair<double, double>> c_bends{{300.0, 90.0}, {200.0, 60.0}, {100.0, 30.0}};

// How a step reads on each screen: "back gauge/angle power" on the Easy
// screen, "angle power" on the StartTouch screen (every row stands at the
// back gauge's full travel), "width x quantity" on the Shear screen.
QString number(double value)
{
    return QString::number(std::round(value * 10.0) / 10.0);
}

QString stepText(Kind kind, double backgauge, double angle, int powerMode, int quantity)
{
    switch (kind) {
    case Kind::Easy:
        return QStringLiteral("%1/%2 p%3").arg(number(backgauge), number(angle)).arg(powerMode);
    case Kind::StartTouch:
        return QStringLiteral("%1 p%2").arg(number(angle)).arg(powerMode);
    case Kind::Shear:
        return QStringLiteral("%1 x %2").arg(number(backgauge)).arg(quantity);
    }
    return {};
}

// Drives one table screen on the simulated machine by touch and reads back
// its table, its Pipeline and the job the machine receives.
class TableDriver
{
public:
    explicit TableDriver(Kind kind)
        : kind(kind)
    {
    }
    TableDriver(const TableDriver &) = delete;
    TableDriver &operator=(const TableDriver &) = delete;

    JobBaseView *view() const { return screen->jobView(); }
    process::ProcessModel *model() const { return view()->model(); }
    QTableView *table() const { return view()->tableView(); }

    void tap(int row, int column) const
    {
        // A tap on the current cell only selects it again.
        table()->setCurrentIndex({});
        // Where the operator's swipe brings a row further down: to the top,
        // or as far as the table goes, on whole rows as the table snaps.
        table()->scrollTo(model()->index(row, column), QAbstractItemView::PositionAtTop);
        const QRect cell = table()->visualRect(model()->index(row, column));
        QVERIFY2(cell.isValid(), "cell not shown");
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // One button of the row popup of the row.
    void rowPopup(int row, const char *button) const
    {
        tap(row, PT::IDX_ID);
        RowModifySelector *popup = nullptr;
        for (RowModifySelector *open : table()->viewport()->findChildren<RowModifySelector *>()) {
            if (open->isVisible())
                popup = open;
        }
        QVERIFY(popup);
        auto *choice = popup->findChild<QToolButton *>(QLatin1String(button));
        QVERIFY(choice && choice->isEnabled());
        QTest::mouseClick(choice, Qt::LeftButton);
    }

    // The power-mode button of the row's row editor, then its close button.
    void togglePowerMode(int row) const
    {
        tap(row, PT::IDX_ROW_EDITOR);
        auto *editor = view()->findChild<ProcessEditor *>();
        QVERIFY(editor && editor->isVisible());
        QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_PowerMode")), Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_Close")), Qt::LeftButton);
        QTRY_VERIFY(!view()->findChild<ProcessEditor *>());
    }

    void powerModeAll() const
    {
        auto *button = view()->findChild<QToolButton *>(QStringLiteral("powerModeAllBtn"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Types the value into the cell and confirms it with Return.
    void enter(int row, int column, const QString &text) const
    {
        tap(row, column);
        SignalLineEdit *field = nullptr;
        for (SignalLineEdit *open : table()->viewport()->findChildren<SignalLineEdit *>()) {
            if (open->isVisible())
                field = open;
        }
        QVERIFY2(field, "no field opened");
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // The rows that hold a step, as the operator reads them.
    QStringList tableRows() const
    {
        QStringList rows;
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->stepNumber(row) == 0)
                break;
            const auto shown = [this, row](int column) {
                return model()->index(row, column).data().toString().toDouble();
            };
            rows << stepText(kind, shown(PT::IDX_BACKGAUGE), shown(PT::IDX_BENDING_ANGLE),
                             model()->index(row, PT::IDX_POWER_MODE).data().toInt(),
                             model()->index(row, PT::IDX_REPETITIONS).data().toInt());
        }
        return rows;
    }

    QStringList pipelineSteps() const
    {
        QStringList steps;
        for (const BendingStep &step : screen->pipeline()->allStepsCompressed(false, 0)) {
            const Backgauge backgauge = kind == Kind::Shear ? step.backgaugeStamp() : step.backgaugeDistanceEnd();
            steps << stepText(kind, std::max(backgauge.left(), backgauge.right()), step.bendingAngleEnd(),
                              int(step.powerMode()), step.stampRepetitions());
        }
        return steps;
    }

    // Starts the job with the start button and reads back the job the
    // machine received, block by block. The angle goes out with the
    // corrections that the table's corrected column adds.
    QStringList startedJob() const
    {
        s_simulator->jobs.clear();
        QTest::mouseClick(screen->startJobButton(), Qt::LeftButton);
        if (s_simulator->jobs.size() != 1)
            return {QStringLiteral("%1 jobs sent").arg(s_simulator->jobs.size())};
        const std::vector<int> &job = s_simulator->jobs.front();
        QStringList blocks;
        for (std::size_t start = 1; start + Globals::SIZE_OF_JOB <= job.size(); start += Globals::SIZE_OF_JOB) {
            const auto value = [&job, start](int offset) { return job.at(start + offset) / 10000.0; };
            const int row = blocks.size();
            const double corrections = model()->index(row, PT::IDX_BENDING_ANGLE_CORRECTED).data().toDouble()
                                       - model()->index(row, PT::IDX_BENDING_ANGLE).data().toDouble();
            const double angle = std::fabs(value(5)) > 1e-9 ? value(5) - corrections : 0.0;
            if (kind == Kind::Shear)
                blocks << stepText(kind, value(10), 0.0, 0, job.at(start + 2));
            else
                blocks << stepText(kind, value(4), angle, job.at(start), 0);
        }
        return blocks;
    }

    const Kind kind;
    TableScreen *screen = nullptr;
};

// One table screen on its own, showing a stored profile.
class TableCase : public TableDriver
{
public:
    // The Easy and StartTouch screens show these bends, the Shear screen
    // the cuts 100 x 2 and 50 x 5.
    explicit TableCase(Kind kind, const QVector<QPair<double, double>> &bends = c_bends)
        : TableDriver(kind)
        , fixture(testsupport::ScreenFixture::Stores::Open, s_simulator)
    {
        prepare(fixture);
        // The StartTouch screen runs on a start-touch machine, with its
        // table of six rows.
        fixture.settings().set(&PavrikSettings::setControlType, kind == Kind::StartTouch ? 2 : 0);
        switch (kind) {
        case Kind::Easy:
            owned = std::make_unique<EasyMode>(fixture.context());
            owned->openProfile(storedBends(fixture, profile::ProfileDescriptor::EASY_MODE, bends));
            break;
        case Kind::StartTouch:
            owned = std::make_unique<StartTouchMode>(fixture.context());
            owned->openProfile(storedBends(fixture, profile::ProfileDescriptor::SIMPLE_BEND_MODE, bends));
            break;
        case Kind::Shear:
            owned = std::make_unique<ShearMode>(fixture.context());
            owned->openProfile(storedCuts(fixture, {{100.0, 2}, {50.0, 5}}, 0.0));
            break;
        }
        screen = owned.get();
        screen->setCheckForValidProfileBaseDataEnabled(false);
        screen->resize(1920, 1080);
        screen->show();
        emit s_simulator->statusChanged(c_onlineReferenced);
    }

    testsupport::ScreenFixture fixture;
    std::unique_ptr<TableScreen> owned;
};

// One table screen where it lives, in the main window over the window's own
// stores, showing a stored profile that reached it as the explorer hands
// one over.
class WindowCase : public TableDriver
{
public:
    WindowCase(Kind kind, const QVector<QPair<double, double>> &bends, const QVector<Cut> &cuts)
        : TableDriver(kind)
    {
        {
            // The StartTouch screen runs on a start-touch machine, with its
            // table of six rows; the window's screens read it when made.
            PavrikSettings settings;
            settings.setControlType(kind == Kind::StartTouch ? 2 : 0);
            settings.sync();
        }
        PavrikMainWindow &window = _case.open();
        window.resize(1920, 1080);
        const DataProviders &providers = window.dataProviders();
        storeTableParameters(providers.parameterProvider());
        testsupport::selectToolsAndMaterial(window.screenContext().settings(), storedMaterial(providers)->id());

        QSharedPointer<profile::ProfileDescriptor> profile;
        ScreenId id = ScreenId::Easy;
        switch (kind) {
        case Kind::Easy:
            profile = storedBends(providers, profile::ProfileDescriptor::EASY_MODE, bends);
            break;
        case Kind::StartTouch:
            profile = storedBends(providers, profile::ProfileDescriptor::SIMPLE_BEND_MODE, bends);
            id = ScreenId::StartTouch;
            break;
        case Kind::Shear:
            profile = storedCuts(providers, cuts, 0.0);
            id = ScreenId::Shear;
            break;
        }
        screen = qobject_cast<TableScreen *>(window.navigation().screen(id));
        QVERIFY(screen);
        screen->setCheckForValidProfileBaseDataEnabled(false);
        QVERIFY(profile);
        emit screen->openProfileRequested(profile);
        QCOMPARE(window.navigation().currentScreen(), screen);
        QCOMPARE(screen->currentProfile()->id(), profile->id());
        emit s_simulator->statusChanged(c_onlineReferenced);
        QVERIFY(screen->startJobButton()->isEnabled());
        _case.asked().clear();
    }

    QStringList &asked() { return _case.asked(); }

private:
    testsupport::MainWindowCase _case;
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_TableRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowOperationReachesTheMachineAsShown_data();
    void rowOperationReachesTheMachineAsShown();
    void rowOperationLeavesTheOtherRows_data();
    void rowOperationLeavesTheOtherRows();
    void editedCutLeavesTheOtherCuts_data();
    void editedCutLeavesTheOtherCuts();
    void fullTableDropsTheStepPushedOut();
    void stampedRowKeepsItsStamping_data();
    void stampedRowKeepsItsStamping();

private:
    QStringList _messages;
    std::optional<testsupport::FirstChoiceAnswers> _answers;
};

void tst_TableRows::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_TableRows::init()
{
    PavrikSettings().clear();
    _messages.clear();
    _answers.emplace(_messages);
    s_simulator->jobs.clear();
}

void tst_TableRows::cleanup()
{
    _answers.reset();
}

void tst_TableRows::rowOperationReachesTheMachineAsShown_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("steps");
    // The Easy and StartTouch screens start from 300/90, 200/60, 100/30,
    // the Shear screen from the cuts 100 x 2 and 50 x 5. Rows are counted
    // from 0.
    QTest::addRow("easy: new row at 1") << Kind::Easy << QStringLiteral("insert new 1")
                                        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("300/0 p0"),
                                                       QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0")};
    QTest::addRow("easy: copy of 0 at 2") << Kind::Easy << QStringLiteral("insert copy 0 2")
                                          << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"),
                                                         QStringLiteral("300/90 p0"), QStringLiteral("100/30 p0")};
    QTest::addRow("easy: delete 1") << Kind::Easy << QStringLiteral("delete 1")
                                    << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("100/30 p0")};
    QTest::addRow("easy: power mode of 1")
        << Kind::Easy << QStringLiteral("power 1")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p1"), QStringLiteral("100/30 p0")};
    QTest::addRow("easy: power mode of all")
        << Kind::Easy << QStringLiteral("power all")
        << QStringList{QStringLiteral("300/90 p1"), QStringLiteral("200/60 p1"), QStringLiteral("100/30 p1")};
    QTest::addRow("easy: new step, back gauge first")
        << Kind::Easy << QStringLiteral("enter 3 8 250 9 45")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0"),
                       QStringLiteral("250/45 p0")};
    QTest::addRow("easy: new step, angle first")
        << Kind::Easy << QStringLiteral("enter 3 9 45 8 250")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0"),
                       QStringLiteral("250/45 p0")};

    // The first row below the program becomes the next step; a row further
    // below takes nothing, or the rows between would become steps.
    QTest::addRow("easy: power mode below the program")
        << Kind::Easy << QStringLiteral("power 3")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0"),
                       QStringLiteral("100/0 p1")};
    QTest::addRow("easy: power mode further below")
        << Kind::Easy << QStringLiteral("power 4")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0")};
    QTest::addRow("easy: angle further below")
        << Kind::Easy << QStringLiteral("enter 4 9 45")
        << QStringList{QStringLiteral("300/90 p0"), QStringLiteral("200/60 p0"), QStringLiteral("100/30 p0")};

    QTest::addRow("start-touch: new row at 1")
        << Kind::StartTouch << QStringLiteral("insert new 1")
        << QStringList{QStringLiteral("90 p0"), QStringLiteral("0 p0"), QStringLiteral("60 p0"), QStringLiteral("30 p0")};
    QTest::addRow("start-touch: copy of 0 at 2") << Kind::StartTouch << QStringLiteral("insert copy 0 2")
                                                 << QStringList{QStringLiteral("90 p0"), QStringLiteral("60 p0"),
                                                                QStringLiteral("90 p0"), QStringLiteral("30 p0")};
    QTest::addRow("start-touch: delete 1") << Kind::StartTouch << QStringLiteral("delete 1")
                                           << QStringList{QStringLiteral("90 p0"), QStringLiteral("30 p0")};
    QTest::addRow("start-touch: power mode of 1")
        << Kind::StartTouch << QStringLiteral("power 1")
        << QStringList{QStringLiteral("90 p0"), QStringLiteral("60 p1"), QStringLiteral("30 p0")};
    QTest::addRow("start-touch: power mode of all")
        << Kind::StartTouch << QStringLiteral("power all")
        << QStringList{QStringLiteral("90 p1"), QStringLiteral("60 p1"), QStringLiteral("30 p1")};
    QTest::addRow("start-touch: new step") << Kind::StartTouch << QStringLiteral("enter 3 9 45")
                                           << QStringList{QStringLiteral("90 p0"), QStringLiteral("60 p0"),
                                                          QStringLiteral("30 p0"), QStringLiteral("45 p0")};

    // A new cut takes the width of the cut above it, once.
    QTest::addRow("shear: new row at 1") << Kind::Shear << QStringLiteral("insert new 1")
                                         << QStringList{QStringLiteral("100 x 2"), QStringLiteral("100 x 1"),
                                                        QStringLiteral("50 x 5")};
    QTest::addRow("shear: copy of 0 at 1")
        << Kind::Shear << QStringLiteral("insert copy 0 1")
        << QStringList{QStringLiteral("100 x 2"), QStringLiteral("100 x 2"), QStringLiteral("50 x 5")};
    QTest::addRow("shear: delete 0") << Kind::Shear << QStringLiteral("delete 0")
                                     << QStringList{QStringLiteral("50 x 5")};
    QTest::addRow("shear: new cut, width first")
        << Kind::Shear << QStringLiteral("enter 2 8 40 2 3")
        << QStringList{QStringLiteral("100 x 2"), QStringLiteral("50 x 5"), QStringLiteral("40 x 3")};
    QTest::addRow("shear: new cut, quantity first")
        << Kind::Shear << QStringLiteral("enter 2 2 3 8 40")
        << QStringList{QStringLiteral("100 x 2"), QStringLiteral("50 x 5"), QStringLiteral("40 x 3")};
}

void tst_TableRows::rowOperationReachesTheMachineAsShown()
{
    QFETCH(Kind, kind);
    QFETCH(QString, operation);
    QFETCH(QStringList, steps);
    TableCase s(kind);
    QVERIFY(QTest::qWaitForWindowExposed(s.screen));
    const QStringList words = operation.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("insert") && words.at(1) == QLatin1String("new")) {
        s.rowPopup(words.at(2).toInt(), "BTN_InsertRowNew");
    } else if (words.at(0) == QLatin1String("insert")) {
        s.rowPopup(words.at(2).toInt(), "BTN_CopyRow");
        s.rowPopup(words.at(3).toInt(), "BTN_InsertRow");
    } else if (words.at(0) == QLatin1String("delete")) {
        s.rowPopup(words.at(1).toInt(), "BTN_DeleteRow");
    } else if (operation == QLatin1String("power all")) {
        s.powerModeAll();
    } else if (words.at(0) == QLatin1String("power")) {
        s.togglePowerMode(words.at(1).toInt());
    } else if (words.at(0) == QLatin1String("enter")) {
        const int row = words.at(1).toInt();
        // Each entry shows at once what the Pipeline made of it.
        for (int i = 2; i + 1 < words.size(); i += 2) {
            s.enter(row, words.at(i).toInt(), words.at(i + 1));
            QCOMPARE(s.tableRows(), s.pipelineSteps());
        }
    }
    QCoreApplication::processEvents();

    QCOMPARE(s.tableRows(), steps);
    QCOMPARE(s.pipelineSteps(), steps);
    // No step hides in the rows after the program.
    for (int row = steps.size(); row < s.model()->rowCount(); ++row)
        QVERIFY2(!s.model()->isValid(row), qPrintable(QStringLiteral("row %1").arg(row)));
    QCOMPARE(s.startedJob(), steps);
}

namespace {

// The rows a table holds on its screen's machine: 6 on the start-touch
// machine, 30 elsewhere.
int fullTable(Kind kind)
{
    return kind == Kind::StartTouch ? Globals::NR_OF_PROCESSES_SC : Globals::NR_OF_PROCESSES_EC;
}

// A program of `count` bends (back gauge, angle), each value its own, so
// that a row that took another's value shows.
QVector<QPair<double, double>> programOfBends(int count)
{
    if (count == c_bends.size())
        return c_bends;
    QVector<QPair<double, double>> bends;
    for (int k = 0; k < count; ++k)
        bends.append({100.0 * (count - k), 120.0 - 3.0 * k});
    return bends;
}

// Cuts of single and repeated strips mixed, so that every position has a
// single strip behind it.
QVector<Cut> programOfCuts(int count)
{
    if (count == 3)
        return {{11.0, 2}, {12.0, 3}, {13.0, 1}};
    if (count == 5)
        return {{11.0, 2}, {12.0, 3}, {13.0, 1}, {14.0, 1}, {15.0, 2}};
    QVector<Cut> cuts;
    for (int k = 0; k < count; ++k)
        cuts.append({11.0 + k, 1 + k % 3});
    return cuts;
}

} // namespace

void tst_TableRows::rowOperationLeavesTheOtherRows_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("row");
    const QVector<QPair<Kind, const char *>> kinds{
        {Kind::Easy, "easy"}, {Kind::StartTouch, "start-touch"}, {Kind::Shear, "shear"}};
    for (const auto &kind : kinds) {
        for (const int count : {3, 5, fullTable(kind.first)}) {
            QVector<QPair<int, const char *>> positions{{0, "first"}, {count / 2, "middle"}, {count - 1, "last"}};
            if (count < fullTable(kind.first))
                positions.append({count, "below the program"});
            if (count + 2 < fullTable(kind.first))
                positions.append({count + 2, "further below"});
            for (const auto &position : positions) {
                for (const bool insert : {true, false}) {
                    QTest::addRow("%s, %d steps: %s at %d (%s)", kind.second, count, insert ? "new row" : "delete",
                                  position.first, position.second)
                        << kind.first << count << insert << position.first;
                }
            }
        }
    }
}

// "Insert new row" at a row puts an empty row there and moves every later
// row down unchanged; "delete" takes the row out and moves every later row
// up unchanged; in the table, in the Pipeline and in the job the machine
// receives. A new row inside the program starts at the back gauge of the
// row above; just below the program a new row of bends stays an empty row,
// which is no step, and a new row of cuts is the next cut at the width of
// the cut above; further below neither is a step. Done in the main window
// by touch on the row popup.
void tst_TableRows::rowOperationLeavesTheOtherRows()
{
    QFETCH(Kind, kind);
    QFETCH(int, count);
    QFETCH(bool, insert);
    QFETCH(int, row);
    const QVector<QPair<double, double>> bends = programOfBends(count);
    const QVector<Cut> cuts = programOfCuts(count);
    QStringList steps;
    for (int k = 0; k < count; ++k) {
        steps << (kind == Kind::Shear ? stepText(kind, cuts.at(k).width, 0.0, 0, cuts.at(k).quantity)
                                      : stepText(kind, bends.at(k).first, bends.at(k).second, 0, 0));
    }
    WindowCase s(kind, bends, cuts);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(s.tableRows(), steps);

    s.rowPopup(row, insert ? "BTN_InsertRowNew" : "BTN_DeleteRow");
    if (QTest::currentTestFailed())
        return;
    if (insert && (row < count || (row == count && kind == Kind::Shear))) {
        const double above = row == 0                ? 0.0
                             : kind == Kind::Shear ? cuts.at(row - 1).width
                                                   : bends.at(row - 1).first;
        steps.insert(row, stepText(kind, above, 0.0, 0, kind == Kind::Shear ? 1 : 0));
        while (steps.size() > fullTable(kind))
            steps.removeLast();
    } else if (!insert && row < count) {
        steps.removeAt(row);
    }
    QCoreApplication::processEvents();

    QCOMPARE(s.model()->rowCount(), fullTable(kind));
    QCOMPARE(s.tableRows(), steps);
    QCOMPARE(s.pipelineSteps(), steps);
    for (int below = steps.size(); below < s.model()->rowCount(); ++below) {
        QVERIFY2(s.model()->getRow(below).isDefault() || kind == Kind::Shear,
                 qPrintable(QStringLiteral("row %1").arg(below)));
        QVERIFY2(!s.model()->isValid(below), qPrintable(QStringLiteral("row %1").arg(below)));
    }
    if (insert && row == 0) {
        // A table that starts with an empty row holds nothing to run yet:
        // the start is refused with the reason.
        QCOMPARE(s.startedJob(), QStringList{QStringLiteral("0 jobs sent")});
        QCOMPARE(s.asked().size(), 1);
        QVERIFY2(s.asked().first().startsWith(QStringLiteral("At least one backgauge value is too small!")),
                 qPrintable(s.asked().first()));
    } else {
        QCOMPARE(s.startedJob(), steps);
    }
}

void tst_TableRows::editedCutLeavesTheOtherCuts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("cuts");
    // From the cuts 11 x 2, 12 x 3, 13 x 1.
    QTest::addRow("more strips of the first cut")
        << 0 << int(PT::IDX_REPETITIONS) << QStringLiteral("3")
        << QStringList{QStringLiteral("11 x 3"), QStringLiteral("12 x 3"), QStringLiteral("13 x 1")};
    QTest::addRow("fewer strips of the middle cut")
        << 1 << int(PT::IDX_REPETITIONS) << QStringLiteral("1")
        << QStringList{QStringLiteral("11 x 2"), QStringLiteral("12 x 1"), QStringLiteral("13 x 1")};
    QTest::addRow("wider first cut") << 0 << int(PT::IDX_BACKGAUGE) << QStringLiteral("20")
                                     << QStringList{QStringLiteral("20 x 2"), QStringLiteral("12 x 3"),
                                                    QStringLiteral("13 x 1")};
}

// The width and the strips entered for one cut change that cut only; the
// single cut behind it keeps its width.
void tst_TableRows::editedCutLeavesTheOtherCuts()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(QStringList, cuts);
    WindowCase s(Kind::Shear, {}, programOfCuts(3));
    if (QTest::currentTestFailed())
        return;
    s.enter(row, column, entry);
    if (QTest::currentTestFailed())
        return;
    QCoreApplication::processEvents();
    QCOMPARE(s.tableRows(), cuts);
    QCOMPARE(s.pipelineSteps(), cuts);
    QCOMPARE(s.startedJob(), cuts);
}

// A new row pushes the last row out of the table, and its step out of the
// job with it.
void tst_TableRows::fullTableDropsTheStepPushedOut()
{
    QVector<QPair<double, double>> bends;
    QStringList steps;
    for (int step = 1; step <= Globals::NR_OF_PROCESSES_EC; ++step) {
        bends.append({100.0 + 10.0 * step, 90.0});
        steps << stepText(Kind::Easy, 100.0 + 10.0 * step, 90.0, 0, 0);
    }
    TableCase s(Kind::Easy, bends);
    QVERIFY(QTest::qWaitForWindowExposed(s.screen));
    s.rowPopup(1, "BTN_InsertRowNew");
    steps.insert(1, stepText(Kind::Easy, 110.0, 0.0, 0, 0));
    steps.removeLast();
    QCOMPARE(s.tableRows(), steps);
    QCOMPARE(s.pipelineSteps(), steps);
    QCOMPARE(s.startedJob(), steps);
}

void tst_TableRows::stampedRowKeepsItsStamping_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addRow("easy") << Kind::Easy;
    QTest::addRow("start-touch") << Kind::StartTouch;
}

// Stamping brings the repetitions and a lower angle along in the row; the
// steps those reach the Pipeline with, and the stamping after them.
void tst_TableRows::stampedRowKeepsItsStamping()
{
    QFETCH(Kind, kind);
    TableCase s(kind);
    QVERIFY(QTest::qWaitForWindowExposed(s.screen));
    s.tap(1, PT::IDX_ROW_EDITOR);
    auto *editor = s.view()->findChild<ProcessEditor *>();
    QVERIFY(editor && editor->isVisible());
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_Stamp")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_Close")), Qt::LeftButton);
    QTRY_VERIFY(!s.view()->findChild<ProcessEditor *>());

    // Three small bends after the first, of the largest angle a stamp takes.
    const process::ProcessElement row = s.model()->getRow(1);
    QCOMPARE(row.stamping().toInt(), int(Stamping::AUTOMATIC));
    QCOMPARE(row.stampRepetitions().toInt(), 3);
    const BendingStep step = s.screen->pipeline()->allStepsCompressed(false, 0).at(1);
    QCOMPARE(step.stamping(), Stamping::AUTOMATIC);
    QCOMPARE(step.stampRepetitions(), 4);
    QCOMPARE(step.bendingAngleStamp(), row.bendingAngle().toDouble());
    s.startedJob();
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    const auto block = s_simulator->jobs.front().cbegin() + 1 + Globals::SIZE_OF_JOB;
    QCOMPARE(block[1], int(Stamping::AUTOMATIC));
    QCOMPARE(block[2], 4);
}

QTEST_MAIN(tst_TableRows)
#include "tst_tablerows.moc"
