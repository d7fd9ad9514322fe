/*
 * Runs the referencing screen and its pages against a recording machine node and compares what the
 * widgets show with what the node was sent. Bench builds the surroundings: it installs the node
 * process-wide, gives the same node to a screen fixture and opens an operator log. A case sets
 * parameters and the node's answer first, builds and shows the screen next, then clicks, types or
 * emits node signals, and finally reads visibility, style sheets, texts and recorded calls. Unit
 * system, settings, translator and question asker outlive a single case, so they are put back
 * between cases.
 */
#include "referencing/referencingmode.h"

#include "core/globals.h"
#include "core/operatorquestion.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "dialogs/previewdelegate.h"
#include "dialogs/previewtoolbutton.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "referencing/referencebb.h"
#include "referencing/referencebg.h"
#include "referencing/referencecb.h"
#include "referencing/referencecbchange.h"
#include "referencing/referencegeneral.h"
#include "referencing/referencepivot.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/operatorlog.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/referencingnode.h"
#include "testsupport/screenfixture.h"
#include "testsupport/screenstates.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <optional>

using testsupport::ReferencingNode;

namespace {
// What may reach the screen before it is first shown.
enum class Report {
    LiveValues,
    Positions,
    // The order within the two combined reports matters: the positions come first, so the later
    // language or unit change has to be applied to values that were already reported.
    PositionsThenLanguage,
    PositionsThenUnits,
    RemoteMode,
    ReferencingState,
    FailedQuery,
    ToolChange,
    // Differs from ToolChange only in that the node refuses the position read; the switch in the
    // last case falls through from this one into the other.
    ToolChangeReadFails
};
} // namespace

// QFETCH and addColumn need these types registered, and the macro works only at global scope. That
// is why the unnamed namespace is closed above and opened again below.
Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(ReferencingMode::Page)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(UnitTransformer::UNIT_SYSTEM)

namespace {

// The order here is the order of names in shownStep(). A case expects a single name, so two step
// buttons visible together give a comma-separated pair and fail the comparison.
const QStringList stepButtons = {QStringLiteral("BTN_BbReferenceStart"), QStringLiteral("BTN_BbReferenceHold"),
                                 QStringLiteral("BTN_CbReferenceStart"), QStringLiteral("BTN_CbReferenceHold"),
                                 QStringLiteral("BTN_BgReferenceStart"), QStringLiteral("BTN_BbClose"),
                                 QStringLiteral("BTN_Done"),             QStringLiteral("BTN_Error")};
// framed() looks for this text at the very end of a style sheet. The page's look must therefore
// match it letter for letter and be the last rule appended.
const QString red = QStringLiteral("border: 3px solid #c80000; color: #c80000;");
const QString green = QStringLiteral("border: 3px solid #00c800; color: #00c800;");

// Searches the whole subtree for a widget of type T with that object name; a widget of another
// class under the same name does not count. The result is null when nothing fits, and many callers
// use it directly, so the warning is what tells which name was not found.
template<typename T = QToolButton>
T *child(QWidget *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qWarning("no widget %s", qPrintable(name));
    return widget;
}

// The referencing screen on real stores, with a recording node installed as
// the process-wide node (the hold timers send there).
struct Bench
{
    // The members are initialised in the order of their declaration, not of this list. The node
    // must exist before the fixture that receives it, and the directory before the log that is
    // opened in it, so the declarations below must keep their order.
    Bench()
        : node(install())
        , fixture(testsupport::ScreenFixture::Stores::Open, node)
        , log(dir.path())
    {
    }

    // Ownership goes to machine::installControl(), and the caller keeps a borrowed pointer for
    // setting answers and reading calls. It is static because the main-window cases need the node
    // without the fixture, installed before the window is opened.
    static ReferencingNode *install()
    {
        auto owned = std::make_unique<ReferencingNode>();
        ReferencingNode *raw = owned.get();
        machine::installControl(std::move(owned));
        return raw;
    }

    // Saves one machine parameter through the fixture's provider. Values must lie within -100000
    // to 100000, which also holds the axis mask 0x7FF (2047). A failed QVERIFY leaves only this
    // helper: the failure is recorded, but the calling case runs on.
    void setParameter(double number, double value, bool locked = false)
    {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(number);
        descriptor->setValue(value, -100000.0, 100000.0);
        descriptor->setValueLocked(locked);
        QVERIFY(fixture.providers().parameterProvider()->save(descriptor));
    }

    // A machine with every electric adjustment axis, the clamping beam's at
    // 100 and 101 mm: what a change of its tool declares positions on.
    void prepareToolChange()
    {
        setParameter(930, 0x7FF);
        setParameter(401, 0);
        setParameter(402, 0);
        // Indexes match the axis bits of the recorded calls: index 2 goes with 0x4 and parameter
        // 401, index 3 with 0x8 and parameter 402. The two values differ so that mixing up left
        // and right shows in the result.
        node->positions[2] = 100;
        node->positions[3] = 101;
    }

    // Borrowed from the installed control, not owned by the bench.
    ReferencingNode *node;
    testsupport::ScreenFixture fixture;
    testsupport::CaseDir dir;
    testsupport::OperatorLog log;
};

// A clamping-beam tool of the given height.
tool::ToolDescriptor upperBeamTool(const QString &id, double height)
{
    // Sets the header alone and adds no contour points. That is enough for heights and positions;
    // the case that checks the drawn picture takes tools with points from the store instead.
    tool::ToolDescriptor made;
    made.setHeader(id, id, QStringLiteral("UPPERBEAMTOOL"), QStringLiteral("CB"), QString(), QString(), QString(), 30,
                   height, 88, 1, 0, 0);
    return made;
}

// Hold timers repeat the same command for as long as a button is down, so the number of entries
// depends on timing. Dropping repeats, with the first occurrences kept in order, leaves something
// a case can compare exactly.
QStringList distinct(QStringList lines)
{
    lines.removeDuplicates();
    return lines;
}

// Joins the names of the visible step buttons. isVisible() is true only when the parents are shown
// as well, so the page must be on view before this is called, or the result names nothing.
QString shownStep(QWidget *page)
{
    QStringList shown;
    for (const QString &name : stepButtons)
        if (child(page, name)->isVisible())
            shown << name;
    return shown.join(QLatin1Char(','));
}

// Joins those of the given names whose style sheet ends with the look, in the order of the list
// passed in. Expected texts in the data rows must follow that same order.
QString framed(QWidget *page, const QStringList &names, const QString &look)
{
    QStringList result;
    for (const QString &name : names)
        if (child(page, name)->styleSheet().endsWith(look))
            result << name;
    return result.join(QLatin1Char(','));
}

// Answers every question of the case as told and keeps the texts.
struct Answers
{
    explicit Answers(int answer)
    {
        // The asker holds a pointer to this object. The destructor must take it out again, or the
        // next question would write into a destroyed list; for the same reason the object may not
        // be copied or moved while installed.
        OperatorQuestion::setAsker([this, answer](const QString &text, const QString &, const QString &, const QString &) {
            questions << text;
            return answer;
        });
    }
    ~Answers() { OperatorQuestion::setAsker(nullptr); }
    QStringList questions;
};

// The caption stands whole on the step button: its lines, joined, are the
// caption, each inside the button's 5 px border and all of them under the
// icon.
void verifyStepCaption(QWidget *page, const char *name, const QString &caption)
{
    auto *button = page->findChild<QToolButton *>(QLatin1String(name));
    QVERIFY(button);
    const QStringList lines = button->text().split(QLatin1Char('\n'));
    // Wrapping may only turn a space into a line break. A word cut in two, an ellipsis or a
    // dropped word changes the joined text and fails here, before any width is measured.
    QCOMPARE(lines.join(QLatin1Char(' ')), caption);
    const QFontMetrics metrics(button->font());
    // Takes 6 px off on both sides, one more than the border, so a line never touches it. A button
    // 200 px wide leaves 188 px for text.
    const int room = button->width() - 2 * 6;
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= room,
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4 px")
                                .arg(QLatin1String(name), line)
                                .arg(metrics.horizontalAdvance(line))
                                .arg(room)));
    // Height check: the lines together must fit into what is left below the icon once the upper
    // and lower border, 5 px each, are taken off.
    QVERIFY(lines.size() * metrics.lineSpacing() <= button->height() - button->iconSize().height() - 2 * 5);
}


} // namespace

// Qt Test runs the private slots as cases, and a slot ending in _data fills the rows of the case
// it is named after. init() and cleanup() enclose every row, not just every function, so a row
// cannot rely on settings left by the one before it.
class tst_ReferencingMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainRoadThroughTheMainWindow();
    void stepsShowTheirButton_data();
    void stepsShowTheirButton();
    void stepCaptionsStandWhole_data();
    void stepCaptionsStandWhole();
    void stepCaptionsNameTheBeamWhole_data();
    void stepCaptionsNameTheBeamWhole();
    void barCaptionsStandWhole_data();
    void barCaptionsStandWhole();
    void holdsStopOnEveryWayOut_data();
    void holdsStopOnEveryWayOut();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void remoteDisablesTheBeamButtonsOnly();

    void pageButtonsFollowTheMachine_data();
    void pageButtonsFollowTheMachine();
    void pagesSetTheirControlMode();

    void handButtonsMoveWhileHeld_data();
    void handButtonsMoveWhileHeld();
    void buttonsShowTheirCaptionsOnTheLargePanel_data();
    void buttonsShowTheirCaptionsOnTheLargePanel();
    void targetMoveSendsTheTarget_data();
    void targetMoveSendsTheTarget();
    void setPositionDeclaresTheValue_data();
    void setPositionDeclaresTheValue();
    void positionsShowInTheDisplayUnit_data();
    void positionsShowInTheDisplayUnit();
    void unitsStandApartFromTheirValues_data();
    void unitsStandApartFromTheirValues();

    void toolChangeDeclaresTheHeightOnce_data();
    void toolChangeDeclaresTheHeightOnce();
    void toolChangePreviewsDrawTheTools_data();
    void toolChangePreviewsDrawTheTools();
    void toolChangeFollowsTheUnit();

    void contentIsMadeAtTheFirstShow();
    void reportsBeforeTheFirstShowAreShown_data();
    void reportsBeforeTheFirstShowAreShown();
};

// Called once, ahead of the first init(), so the paths are set up before the settings are cleared
// there.
void tst_ReferencingMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// Every row starts from empty settings and metric units. Cases that need a panel size, a locale or
// inches set them afterwards and before they build the screen.
void tst_ReferencingMode::init()
{
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// Runs after a failed row too, where a QVERIFY has left the function early. Without it, an
// imperial row could leave inches behind for whatever reads the unit system next.
void tst_ReferencingMode::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// From Home by touch to the referencing screen, then along the controller's
// referencing as the operator follows it.
void tst_ReferencingMode::mainRoadThroughTheMainWindow()
{
    testsupport::CaseDir dir;
    {
        // The inner block writes and syncs the settings and destroys the object before the window
        // is constructed, so the window finds finished values when it reads them.
        PavrikSettings settings;
        settings.setDatabaseDirectory(dir.path());
        settings.setApplicationDirectory(dir.path());
        settings.setConfigDone(true);
        settings.setControlType(0);
        settings.sync();
    }
    // The node and its first answer are in place before the window is made, since the window works
    // with the control installed at that time.
    ReferencingNode *node = Bench::install();
    node->answer(0x20);
    PavrikMainWindow window;
    // These are saved through the window's own providers, so they can only come after its
    // construction. The referencing screen has not been opened yet and still gets to see them.
    for (const auto &value : {std::pair<double, double>{930, 0x7FF}, {551, 0}, {914, 0}}) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(value.first);
        descriptor->setValue(value.second, -100000.0, 100000.0);
        QVERIFY(window.dataProviders().parameterProvider()->save(descriptor));
    }
    window.resize(1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.screenStack()->currentWidget() != window.findChild<ReferencingMode *>());
    emit node->statusChanged(machine::MachineNodeBase::ONLINE);
    QTest::mouseClick(child(&window, QStringLiteral("BTN_Referencing")), Qt::LeftButton);
    auto *screen = window.findChild<ReferencingMode *>();
    QCOMPARE(window.screenStack()->currentWidget(), screen);
    auto *overview = screen->findChild<ReferenceGeneral *>();
    const QStringList indicators = {QStringLiteral("BTN_FS1"), QStringLiteral("BTN_FS2"), QStringLiteral("BTN_FS3"),
                                    QStringLiteral("BTN_Repete")};

    // Nothing calls timerSlot() in this case: the running process polls by itself, hence the
    // waiting comparison. Word 0x20 asks for the bending beam to be closed first.
    QTRY_COMPARE(shownStep(overview), QStringLiteral("BTN_BbClose"));
    QCOMPARE(framed(overview, indicators, red), QStringLiteral("BTN_FS3,BTN_Repete"));
    QCOMPARE(node->mode(), machine::REFERENCE);

    node->answer(0x00);
    QTRY_COMPARE(shownStep(overview), QStringLiteral("BTN_CbReferenceHold"));
    QToolButton *hold = child(overview, QStringLiteral("BTN_CbReferenceHold"));
    node->calls.clear();
    QTest::mousePress(hold, Qt::LeftButton);
    // Two or more moves prove that the timer repeats the command while the button is held; a
    // single move sent on the press would not pass.
    QTRY_VERIFY(node->moves().size() >= 2);
    QCOMPARE(distinct(node->moves()), QStringList{QStringLiteral("0x3 0x100000")});
    QTest::mouseRelease(hold, Qt::LeftButton);
    // Letting go has to end with the stop command, no axes and no movement, as the last thing the
    // node receives.
    QCOMPARE(node->moves().last(), QStringLiteral("0x0 0x0"));

    // One change of the controller's word per step. 0x01 has the clamping beam referenced, 0x21
    // the same with the bending beam open, which turns the start button into a hold button, 0x03
    // adds the bending beam and 0x07 the back gauge.
    const struct
    {
        int word;
        const char *button;
    } road[] = {{0x01, "BTN_BbReferenceStart"}, {0x21, "BTN_BbReferenceHold"}, {0x03, "BTN_BgReferenceStart"},
                {0x07, "BTN_Done"}};
    for (const auto &step : road) {
        node->answer(step.word);
        QTRY_COMPARE(shownStep(overview), QLatin1String(step.button));
    }
    // An empty answer stands for a query that failed. The page must leave the finished state it
    // showed for 0x07 and go to the error button.
    node->answer(std::nullopt);
    QTRY_COMPARE(shownStep(overview), QStringLiteral("BTN_Error"));
    QCOMPARE(overview->process().getDescriptionShort(),
             QStringLiteral("Error ocurred in referencing! RefStateFinish was reached before all elements were "
                            "referenced"));

    QTest::mouseClick(child(screen, QStringLiteral("BTN_Home")), Qt::LeftButton);
    QVERIFY(window.screenStack()->currentWidget() != screen);
    // Leaving by Home must end the polling as well as the control mode; a process still running
    // would go on asking the controller from a page nobody sees.
    QVERIFY(!overview->process().isRunning());
    QCOMPARE(node->mode(), machine::IDLE);
}

void tst_ReferencingMode::stepsShowTheirButton_data()
{
    QTest::addColumn<std::optional<int>>("word");
    QTest::addColumn<double>("conical");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("redFrames");
    QTest::addColumn<QString>("greenFrames");

    const QString none;
    // The rows show how a word is read: 0x01 clamping beam referenced, 0x02 bending beam, 0x04
    // back gauge, 0x20 bending beam open. So 0x21 is a referenced clamping beam with an open
    // bending beam and gives the hold button, while 0x01 gives the start button.
    QTest::addRow("close bending beam") << std::optional<int>(0x20) << 0.0 << "BTN_BbClose"
                                        << "BTN_FS3,BTN_Repete" << none;
    QTest::addRow("clamping beam") << std::optional<int>(0x00) << 0.0 << "BTN_CbReferenceHold"
                                   << "BTN_FS1,BTN_Repete" << none;
    QTest::addRow("bending beam closed") << std::optional<int>(0x01) << 0.0 << "BTN_BbReferenceStart" << "BTN_FS2"
                                         << "BTN_CbReferenced";
    QTest::addRow("bending beam open") << std::optional<int>(0x21) << 0.0 << "BTN_BbReferenceHold"
                                       << "BTN_FS2,BTN_Repete" << "BTN_CbReferenced";
    QTest::addRow("back gauge") << std::optional<int>(0x03) << 0.0 << "BTN_BgReferenceStart" << none
                                << "BTN_CbReferenced,BTN_BbReferenced";
    QTest::addRow("done") << std::optional<int>(0x07) << 0.0 << "BTN_Done" << none
                          << "BTN_CbReferenced,BTN_BbReferenced,BTN_BgLeftReferenced";
    // A value other than 0 in parameter 914 makes bit 0x08 necessary too. With 0x07 that bit is
    // not set, so the step stays at the back gauge and its left indicator gets no green frame,
    // although the same word is complete when 914 is 0.
    QTest::addRow("conical waits for the second bit") << std::optional<int>(0x07) << 1.0 << "BTN_BgReferenceStart"
                                                      << none << "BTN_CbReferenced,BTN_BbReferenced";
    QTest::addRow("conical done") << std::optional<int>(0x0F) << 2.5 << "BTN_Done" << none
                                  << "BTN_CbReferenced,BTN_BbReferenced,BTN_BgLeftReferenced";
    // No word at all: the error button shows and no indicator keeps a frame, since there is no
    // state to derive one from.
    QTest::addRow("failed query") << std::optional<int>() << 0.0 << "BTN_Error" << none << none;
}

void tst_ReferencingMode::stepsShowTheirButton()
{
    QFETCH(std::optional<int>, word);
    QFETCH(double, conical);
    QFETCH(QString, shown);
    QFETCH(QString, redFrames);
    QFETCH(QString, greenFrames);

    Bench bench;
    // Stored before the page is built and shown, so the first evaluation already knows whether the
    // second back-gauge bit counts.
    bench.setParameter(914, conical);
    bench.node->answer(word);
    ReferenceGeneral page(bench.fixture.context());
    page.show();
    QVERIFY(page.process().isRunning());
    QCOMPARE(bench.node->mode(), machine::REFERENCE);
    // Evaluates once directly instead of waiting for the timer, so the row has its result at once
    // and does not depend on the poll interval.
    page.process().timerSlot();

    QCOMPARE(shownStep(&page), shown);
    const QStringList indicators = {QStringLiteral("BTN_FS1"), QStringLiteral("BTN_FS2"), QStringLiteral("BTN_FS3"),
                                    QStringLiteral("BTN_Repete")};
    const QStringList done = {QStringLiteral("BTN_CbReferenced"), QStringLiteral("BTN_BbReferenced"),
                              QStringLiteral("BTN_BgLeftReferenced")};
    QCOMPARE(framed(&page, indicators, red), redFrames);
    QCOMPARE(framed(&page, done, green), greenFrames);
    if (!word)
        QCOMPARE(page.process().getDescriptionShort(),
                 QStringLiteral("Error ocurred in referencing! RefStateFinish was reached before all elements were "
                                "referenced"));
    // Each look is the base and one rule, however often it changed.
    page.process().timerSlot();
    page.slot_doneChanged(0);
    // A look appended to the previous one, rather than to the base, would leave two border rules
    // in a style sheet. The count shows that, where framed(), which looks only at the end, would
    // not.
    for (const QString &name : done + indicators)
        QCOMPARE(child(&page, name)->styleSheet().count(QStringLiteral("border:")), 1);

    page.hide();
    QVERIFY(!page.process().isRunning());
    QCOMPARE(bench.node->mode(), machine::IDLE);
}

void tst_ReferencingMode::stepCaptionsStandWhole_data()
{
    QTest::addColumn<QString>("language");
    // One row per language code of the program, so a language added there is covered here without
    // a change.
    for (const QString &code : testsupport::ProgramLanguage::codes())
        QTest::newRow(qPrintable(code)) << code;
}

// The 200 px step buttons have more than one line of room under their icon:
// every caption stands whole there, in lines inside the button's border,
// however long the language's words for the beam and the action.
void tst_ReferencingMode::stepCaptionsStandWhole()
{
    QFETCH(QString, language);
    // Language and panel font are set up before the screen exists, so the captions are translated
    // and measured with them from the start. Both objects must stay alive until the checks are
    // done.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const testsupport::PanelFont panelFont;
    Bench bench;
    ReferencingMode screen(bench.fixture.context());
    screen.show();
    screen.activate();
    auto *page = screen.findChild<ReferenceGeneral *>();
    QVERIFY(page);
    // Pairs each button with the source text of its caption. The expected text comes from the same
    // translation lookup, context ReferenceGeneral, so the source strings here must stay identical
    // to those of the page.
    const struct
    {
        const char *button;
        const char *caption;
    } steps[] = {
            {"BTN_BbReferenceStart", "BB start referencing"}, {"BTN_BbReferenceHold", "BB hold referencing"},
            {"BTN_CbReferenceStart", "CB start referencing"}, {"BTN_CbReferenceHold", "CB hold referencing"},
            {"BTN_BgReferenceStart", "BG start referencing"},
    };
    for (const auto &step : steps)
        verifyStepCaption(page, step.button, QCoreApplication::translate("ReferenceGeneral", step.caption));
}

void tst_ReferencingMode::stepCaptionsNameTheBeamWhole_data()
{
    QTest::addColumn<QString>("caption");
    // What the reviewers of these languages would write with room for it.
    QTest::newRow("es") << QStringLiteral("Viga de plegado: mantener para referenciar");
    QTest::newRow("fr") << QStringLiteral("Tablier supérieur : prise d'origine (maintenir)");
    QTest::newRow("it") << QStringLiteral("Premilamiera: azzeramento (tenere premuto)");
    QTest::newRow("cs") << QStringLiteral("Přítlačný nosník: referencování (držet)");
    QTest::newRow("ru") << QStringLiteral("Прижимная балка: удерживать для референцирования");
}

// A caption that names the beam as well as the action takes more lines of
// the button, never its ellipsis.
void tst_ReferencingMode::stepCaptionsNameTheBeamWhole()
{
    QFETCH(QString, caption);
    const testsupport::PanelFont panelFont;
    // Replaces a single translation, found by context and source text. If the page's source
    // caption changes, this key no longer matches and the check compares the long text with an
    // ordinary caption.
    const testsupport::FixedTranslator translator({{{"ReferenceGeneral", "CB hold referencing"}, caption}});
    Bench bench;
    ReferencingMode screen(bench.fixture.context());
    screen.show();
    screen.activate();
    auto *page = screen.findChild<ReferenceGeneral *>();
    QVERIFY(page);
    verifyStepCaption(page, "BTN_CbReferenceHold", caption);
}

void tst_ReferencingMode::barCaptionsStandWhole_data()
{
    // Shares the language rows of the step captions; a second copy could drift apart from them.
    stepCaptionsStandWhole_data();
}

// The bottom bar's buttons keep their 150 px on the small panel too: each
// page's name stands whole on its button in every language, in a smaller
// step of the font where the bar's own one is too wide for it.
void tst_ReferencingMode::barCaptionsStandWhole()
{
    QFETCH(QString, language);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    const testsupport::PanelFont panelFont;
    Bench bench;
    // The small panel is set twice: as the stored screen size, before the screen is built, and as
    // the widget's real size below. Both have to agree for the bar to get its small-panel layout.
    bench.fixture.settings().set(&PavrikSettings::setFullScreenSize, Globals::SIZE_MIN);
    ReferencingMode screen(bench.fixture.context());
    screen.resize(Globals::SIZE_MIN);
    screen.show();
    // Widths are final only once the window is exposed and laid out; measured earlier, the
    // available room could be that of an unfinished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.activate();
    for (const char *name : {"BTN_Home", "BTN_Reference", "BTN_Backgauge", "BTN_ClampingBeam", "BTN_BendingBeam",
                             "BTN_Pivot"}) {
        auto *button = child<PavrikToolButton>(&screen, QLatin1String(name));
        QVERIFY(button);
        // An empty caption would equal its shown text and pass the next check without proving
        // anything.
        QVERIFY2(!button->fullText().isEmpty(), name);
        QVERIFY2(button->shownText() == button->fullText(),
                 qPrintable(QStringLiteral("%1: \"%2\" shown as \"%3\" in %4 px")
                                .arg(QLatin1String(name), button->fullText(), button->shownText())
                                .arg(button->availableWidth())));
    }
}

// Two buttons times six ways out give twelve rows. Both beams are held with command 0x100000 and
// differ in the axes, 0x3 for the clamping beam and 0x30 for the bending beam.
void tst_ReferencingMode::holdsStopOnEveryWayOut_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("wayOut");

    for (const char *wayOut : {"release", "hide", "step change", "remote", "window lost", "destruction"}) {
        QTest::addRow("clamping beam, %s", wayOut) << 0x00 << "BTN_CbReferenceHold" << "0x3 0x100000" << wayOut;
        QTest::addRow("bending beam, %s", wayOut) << 0x21 << "BTN_BbReferenceHold" << "0x30 0x100000" << wayOut;
    }
}

// Whatever ends a hold must send one stop and then nothing more, since a repeat timer that
// survives would keep an axis moving. Each row holds a button until the command repeats, takes one
// way out and watches the node.
void tst_ReferencingMode::holdsStopOnEveryWayOut()
{
    QFETCH(int, word);
    QFETCH(QString, button);
    QFETCH(QString, move);
    QFETCH(QString, wayOut);

    Bench bench;
    bench.node->answer(word);
    // Held by pointer so that the destruction row can delete the page while the button is still
    // down.
    auto page = std::make_unique<ReferenceGeneral>(bench.fixture.context());
    page->show();
    page->process().timerSlot();
    // The single evaluation above has brought up the hold button. Stopping the polling keeps later
    // answers from changing the step, so nothing but the chosen way out can end the hold.
    page->process().stop();
    QToolButton *hold = child(page.get(), button);
    QTest::mousePress(hold, Qt::LeftButton);
    QTRY_VERIFY(bench.node->moves().size() >= 2);
    QCOMPARE(distinct(bench.node->moves()), QStringList{move});

    if (wayOut == QLatin1String("release"))
        QTest::mouseRelease(hold, Qt::LeftButton);
    else if (wayOut == QLatin1String("hide"))
        page->hide();
    else if (wayOut == QLatin1String("step change")) {
        // Stands in for the next poll: a complete word, 0x07, moves the process on to done, which
        // takes the held button away from under the operator's finger.
        page->process().evaluateState(true, 0x07);
        page->process().referenceState();
    } else if (wayOut == QLatin1String("remote"))
        emit bench.node->remoteChanged(1);
    else if (wayOut == QLatin1String("window lost")) {
        // Sent to the button itself and handled before sendEvent() returns, so the stop must
        // already be recorded at the check below.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(hold, &deactivate);
    } else
        page.reset();

    QCOMPARE(bench.node->moves().last(), QStringLiteral("0x0 0x0"));
    // A timer still alive would add moves within the 100 ms. The final count also rules out a
    // doubled stop, for example one from the release and another from the hiding.
    const int sent = bench.node->moves().size();
    QTest::qWait(100);
    QCOMPARE(bench.node->moves().size(), sent);
    QCOMPARE(bench.node->moves().count(QStringLiteral("0x0 0x0")), 1);
}

void tst_ReferencingMode::resetAsksFirst_data()
{
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("moves");

    // Resets use command 0x200000 with the axis mask of the beam or gauge: 0x3, 0x30 or 0x300.
    // Each is expected exactly once with no stop after it, unlike a hold.
    QTest::addRow("clamping beam OK") << "BTN_CbReferenced" << OperatorQuestion::FirstAccept
                                      << "Reset clamping beam reference point? Please confirm!"
                                      << QStringList{QStringLiteral("0x3 0x200000")};
    QTest::addRow("bending beam OK") << "BTN_BbReferenced" << OperatorQuestion::FirstAccept
                                     << "Reset bending beam reference point? Please confirm!"
                                     << QStringList{QStringLiteral("0x30 0x200000")};
    QTest::addRow("back gauge OK") << "BTN_BgLeftReferenced" << OperatorQuestion::FirstAccept
                                   << "Reset backgauge reference point? Please confirm!"
                                   << QStringList{QStringLiteral("0x300 0x200000")};
    // The question appears just as in the accepted row, but no move may follow the refusal.
    QTest::addRow("back gauge Cancel") << "BTN_BgLeftReferenced" << OperatorQuestion::Rejected
                                       << "Reset backgauge reference point? Please confirm!" << QStringList();
}

void tst_ReferencingMode::resetAsksFirst()
{
    QFETCH(QString, indicator);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, moves);

    Bench bench;
    bench.node->answer(0x07);
    ReferenceGeneral page(bench.fixture.context());
    page.show();
    Answers answers(answer);
    QTest::mouseClick(child(&page, indicator), Qt::LeftButton);
    QCOMPARE(answers.questions, QStringList{question});
    // The recorder is not cleared beforehand, so this also proves that building and showing the
    // page sent no move of its own.
    QCOMPARE(bench.node->moves(), moves);
}

// The page is never shown: isEnabled() does not need visibility, and the page must follow the
// node's remote signal from its construction on. Going back to 0 has to enable the four beam
// buttons again.
void tst_ReferencingMode::remoteDisablesTheBeamButtonsOnly()
{
    Bench bench;
    ReferenceGeneral page(bench.fixture.context());
    const QStringList beams = {QStringLiteral("BTN_CbReferenceStart"), QStringLiteral("BTN_CbReferenceHold"),
                               QStringLiteral("BTN_BbReferenceStart"), QStringLiteral("BTN_BbReferenceHold")};
    const QStringList others = {QStringLiteral("BTN_BgReferenceStart"), QStringLiteral("BTN_CbReferenced"),
                                QStringLiteral("BTN_BbReferenced"), QStringLiteral("BTN_BgLeftReferenced")};
    emit bench.node->remoteChanged(1);
    for (const QString &name : beams)
        QVERIFY2(!child(&page, name)->isEnabled(), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(child(&page, name)->isEnabled(), qPrintable(name));
    emit bench.node->remoteChanged(0);
    for (const QString &name : beams)
        QVERIFY2(child(&page, name)->isEnabled(), qPrintable(name));
}

void tst_ReferencingMode::pageButtonsFollowTheMachine_data()
{
    QTest::addColumn<std::optional<double>>("axes");
    QTest::addColumn<std::optional<double>>("backgauge");
    QTest::addColumn<QString>("shown");

    const auto value = [](double number) { return std::optional<double>(number); };
    const QString all = QStringLiteral("BTN_Backgauge,BTN_ClampingBeam,BTN_BendingBeam,BTN_Pivot");
    QTest::addRow("every electric axis") << value(0x7FF) << value(0) << all;
    // The fraction is cut, not rounded: 4.9 counts as 4, which is the clamping beam's bit alone.
    // Rounded, it would be 5 and set another bit.
    QTest::addRow("fraction counts whole") << value(4.9) << value(0) << "BTN_ClampingBeam";
    // -1 in parameter 551 means there is no back gauge. It hides the page button even though the
    // axis mask contains every axis.
    QTest::addRow("no back gauge") << value(0x7FF) << value(-1) << "BTN_ClampingBeam,BTN_BendingBeam,BTN_Pivot";
    // One of the two back-gauge axes is not enough for the back-gauge page, and no other axis is
    // set, so no optional button shows.
    QTest::addRow("one back-gauge axis") << value(0x100) << value(0) << "";
    QTest::addRow("no parameters") << std::optional<double>() << std::optional<double>() << "";
}

void tst_ReferencingMode::pageButtonsFollowTheMachine()
{
    QFETCH(std::optional<double>, axes);
    QFETCH(std::optional<double>, backgauge);
    QFETCH(QString, shown);

    Bench bench;
    // An empty optional leaves the parameter unsaved, which is a different state from saving 0.
    if (axes)
        bench.setParameter(930, *axes);
    if (backgauge)
        bench.setParameter(551, *backgauge);
    ReferencingMode screen(bench.fixture.context());
    screen.show();
    screen.activate();
    QStringList visible;
    for (const char *name : {"BTN_Backgauge", "BTN_ClampingBeam", "BTN_BendingBeam", "BTN_Pivot"})
        if (child(&screen, QLatin1String(name))->isVisible())
            visible << QLatin1String(name);
    QCOMPARE(visible.join(QLatin1Char(',')), shown);
    QVERIFY(child(&screen, QStringLiteral("BTN_Reference"))->isVisible());
    // The overview's back-gauge indicator goes away for -1 alone. With parameter 551 not stored it
    // stays visible, although the page buttons are hidden in that row.
    QCOMPARE(child<QWidget>(&screen, QStringLiteral("BTN_BgLeftReferenced"))->isVisible(),
             !backgauge || *backgauge != -1);
}

void tst_ReferencingMode::pagesSetTheirControlMode()
{
    Bench bench;
    // Parameter 551 is left unset; the click on BTN_Backgauge below works all the same, because
    // just the stored value -1 takes the back gauge away.
    bench.setParameter(930, 0x7FF);
    bench.node->answer(0x07);
    ReferencingMode screen(bench.fixture.context());
    screen.show();
    screen.activate();
    auto *overview = screen.findChild<ReferenceGeneral *>();
    QVERIFY(overview->isVisible());
    QCOMPARE(bench.node->mode(), machine::REFERENCE);
    QVERIFY(!child(&screen, QStringLiteral("BTN_Reference"))->isEnabled());
    QVERIFY(child(&screen, QStringLiteral("BTN_Reference"))->isChecked());

    // Every entry leads to a page other than the current one, since the button of the page on view
    // is disabled and would ignore a click. The overview comes last, so its process has to be
    // running again afterwards.
    const struct
    {
        const char *button;
        machine::ControlMode mode;
        const char *page;
    } switches[] = {{"BTN_Backgauge", machine::HAND, "ReferenceBg"},
                    {"BTN_ClampingBeam", machine::REFERENCE, "ReferenceCb"},
                    {"BTN_BendingBeam", machine::REFERENCE, "ReferenceBb"},
                    {"BTN_Pivot", machine::REFERENCE, "ReferencePivot"},
                    {"BTN_Reference", machine::REFERENCE, "ReferenceGeneral"}};
    for (const auto &step : switches) {
        QTest::mouseClick(child(&screen, QLatin1String(step.button)), Qt::LeftButton);
        QCOMPARE(screen.findChild<QWidget *>(QLatin1String(step.page))->isVisible(), true);
        QCOMPARE(bench.node->mode(), step.mode);
        QVERIFY(!child(&screen, QLatin1String(step.button))->isEnabled());
    }
    QVERIFY(overview->process().isRunning());

    // Leaves the screen from a page other than the overview. Coming back must start at the
    // overview and not where the operator left off.
    QTest::mouseClick(child(&screen, QStringLiteral("BTN_Pivot")), Qt::LeftButton);
    screen.deactivate();
    QCOMPARE(bench.node->mode(), machine::IDLE);
    screen.activate();
    QVERIFY(overview->isVisible());
    QVERIFY(child(&screen, QStringLiteral("BTN_Reference"))->isChecked());

    QCOMPARE(screen.findChild<QFrame *>(QStringLiteral("FR_Side"))->width(), 372);
    bench.fixture.settings().set(&PavrikSettings::setFullScreenSize, QSize(1024, 768));
    screen.resize(1024, 700);
    // The side frame narrows from 372 to 260 px for the smaller stored screen size. The new width
    // is waited for, since the layout may settle only when events are processed.
    QTRY_COMPARE(screen.findChild<QFrame *>(QStringLiteral("FR_Side"))->width(), 260);
}

// The first number of a move is the axis mask and the second the command. In the synchronous rows
// both sides are joined, 0x4 and 0x8 to 0xC, 0x100 and 0x200 to 0x300. The partner is the button
// of the other side that has to look pressed as well.
void tst_ReferencingMode::handButtonsMoveWhileHeld_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("partner");

    QTest::addRow("bending beam left up") << "ReferenceBb" << false << "BTN_Left_Up" << "0x40 0x10000" << "";
    QTest::addRow("clamping beam both down") << "ReferenceCb" << true << "BTN_Right_Down" << "0xC 0x40000"
                                             << "BTN_Left_Down";
    QTest::addRow("pivot right up") << "ReferencePivot" << false << "BTN_Right_Up" << "0x800 0x10000" << "";
    QTest::addRow("back gauge both backward") << "ReferenceBg" << true << "BTN_Right_Down" << "0x300 0x40000"
                                              << "BTN_Left_Down";
    QTest::addRow("back gauge left forward") << "ReferenceBg" << false << "BTN_Left_Up" << "0x100 0x10000" << "";
}

void tst_ReferencingMode::handButtonsMoveWhileHeld()
{
    QFETCH(QString, page);
    QFETCH(bool, synchronous);
    QFETCH(QString, button);
    QFETCH(QString, move);
    QFETCH(QString, partner);

    Bench bench;
    ReferencingMode screen(bench.fixture.context());
    // The pages stand from here on, before the screen is first shown.
    screen.ensureContent();
    QWidget *shown = screen.findChild<QWidget *>(page);
    // Showing the page directly makes it visible together with the screen, without going through
    // the bottom bar, whose buttons depend on parameters this case does not set.
    shown->show();
    screen.show();
    if (synchronous)
        QTest::mouseClick(child(shown, QStringLiteral("BTN_SynchronousOnOff")), Qt::LeftButton);
    QToolButton *held = child(shown, button);
    QTest::mousePress(held, Qt::LeftButton);
    const QStringList hand = {QStringLiteral("BTN_Left_Up"), QStringLiteral("BTN_Left_Down"),
                              QStringLiteral("BTN_Right_Up"), QStringLiteral("BTN_Right_Down")};
    // While one button is held, the other three are disabled, so no second movement can be
    // started. In synchronous mode the partner is drawn pressed too, although it is disabled.
    for (const QString &other : hand) {
        QCOMPARE(child(shown, other)->isEnabled(), other == button);
        QCOMPARE(child(shown, other)->isDown(), other == button || other == partner);
    }
    // A second press while moving starts nothing.
    QTest::mousePress(child(shown, partner.isEmpty() ? button : partner), Qt::LeftButton);
    QTRY_VERIFY(bench.node->moves().size() >= 2);
    QCOMPARE(distinct(bench.node->moves()), QStringList{move});
    QTest::mouseRelease(held, Qt::LeftButton);
    QCOMPARE(bench.node->moves().last(), QStringLiteral("0x0 0x0"));
    QCOMPARE(bench.node->moves().count(QStringLiteral("0x0 0x0")), 1);
    for (const QString &other : hand) {
        QVERIFY(child(shown, other)->isEnabled());
        QVERIFY(!child(shown, other)->isDown());
    }
}

void tst_ReferencingMode::buttonsShowTheirCaptionsOnTheLargePanel_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("panel");
    // Styles travel as int in the rows and are cast to int again when compared, so both sides have
    // the same type for QCOMPARE.
    QTest::addColumn<int>("hand");
    QTest::addColumn<int>("confirm");

    const int under = Qt::ToolButtonTextUnderIcon;
    const int iconOnly = Qt::ToolButtonIconOnly;
    for (const char *page : {"ReferenceCb", "ReferenceBb", "ReferencePivot", "ReferenceBg"}) {
        QTest::addRow("%s, large panel", page) << page << QSize(1920, 1080) << under << int(Qt::ToolButtonTextBesideIcon);
        QTest::addRow("%s, small panel", page) << page << Globals::SIZE_MIN << iconOnly << iconOnly;
    }
}

// The hand buttons show their caption under the arrow, and the set-position
// button its caption beside the play icon, except on the small panel, where
// both show the icon alone.
void tst_ReferencingMode::buttonsShowTheirCaptionsOnTheLargePanel()
{
    QFETCH(QString, page);
    QFETCH(QSize, panel);
    QFETCH(int, hand);
    QFETCH(int, confirm);

    Bench bench;
    bench.fixture.settings().set(&PavrikSettings::setFullScreenSize, panel);
    ReferencingMode screen(bench.fixture.context());
    screen.ensureContent();
    QWidget *shown = screen.findChild<QWidget *>(page);
    shown->show();
    screen.resize(panel);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    for (const char *name : {"BTN_Left_Up", "BTN_Left_Down", "BTN_Right_Up", "BTN_Right_Down"})
        QCOMPARE(int(child(shown, QLatin1String(name))->toolButtonStyle()), hand);
    // The set-position button is looked up without a warning, because a page may do without it;
    // the check then simply does not apply.
    if (QToolButton *position = shown->findChild<QToolButton *>(QStringLiteral("BTN_ConfirmPosition")))
        QCOMPARE(int(position->toolButtonStyle()), confirm);
}

void tst_ReferencingMode::targetMoveSendsTheTarget_data()
{
    QTest::addColumn<UnitTransformer::UNIT_SYSTEM>("units");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("sent");

    // The target goes out in ten-thousandths of a millimetre: 12.5 mm becomes 125000, and 1 inch
    // is 25.4 mm and becomes 254000. The position is sent before the first move, and 0xC drives
    // both clamping-beam axes together.
    QTest::addRow("metric") << UnitTransformer::METRIC << "12.5"
                            << QStringList{QStringLiteral("position 125000"), QStringLiteral("move 0xC 0x50000")};
    QTest::addRow("imperial") << UnitTransformer::IMPERIAL << "1"
                              << QStringList{QStringLiteral("position 254000"), QStringLiteral("move 0xC 0x50000")};
    QTest::addRow("no number") << UnitTransformer::METRIC << "" << QStringList();
}

void tst_ReferencingMode::targetMoveSendsTheTarget()
{
    QFETCH(UnitTransformer::UNIT_SYSTEM, units);
    QFETCH(QString, typed);
    QFETCH(QStringList, sent);

    Bench bench;
    // The targets typed in the rows, 12.5 mm and 25.4 mm, lie between these two values.
    bench.setParameter(403, -100);
    bench.setParameter(404, 100);
    bench.fixture.context().setUnitSystem(units);
    ReferenceCb page(bench.fixture.context());
    page.show();
    bench.node->calls.clear();
    auto *target = child<QLineEdit>(&page, QStringLiteral("LE_ConfirmPosition"));
    target->setText(typed);
    QToolButton *confirm = child(&page, QStringLiteral("BTN_ConfirmPosition"));
    QTest::mousePress(confirm, Qt::LeftButton);
    // Three calls are the position and at least two moves, so the move is repeated during the
    // hold. Without a number nothing is expected, hence no waiting there.
    if (!sent.isEmpty())
        QTRY_VERIFY(bench.node->calls.size() >= 3);
    QTest::mouseRelease(confirm, Qt::LeftButton);
    QStringList calls = bench.node->calls;
    // Repeats are dropped but the order stays, so the comparison also proves the sequence of
    // position, move and stop.
    calls.removeDuplicates();
    if (!sent.isEmpty())
        sent << QStringLiteral("move 0x0 0x0");
    QCOMPARE(calls, sent);
}

// Accepting sends the parameter first and the set-position command 0x400000 for that axis second.
// The refusal rows show where the sequence breaks off: a refused parameter stops it before the
// move, while a refused move comes after the parameter has already gone out.
void tst_ReferencingMode::setPositionDeclaresTheValue_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<UnitTransformer::UNIT_SYSTEM>("units");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("logged");

    QTest::addRow("clamping beam right")
            << "ReferenceCb" << UnitTransformer::METRIC << "LE_RightTarget" << "12.5" << OperatorQuestion::FirstAccept
            << "" << "Set right clamping beam position from 10.0 mm to 12.5 mm?"
            << QStringList{QStringLiteral("parameter 402 12.5"), QStringLiteral("move 0x8 0x400000")}
            << QStringList{QStringLiteral("INFO Set element 'CBRightAdj' position to '12.5 mm'.")};
    // The question speaks in the display unit, but machine and log get millimetres: 2 inches are
    // sent and logged as 50.8, and the old 25.4 mm are shown as 1.000.
    QTest::addRow("bending beam left imperial")
            << "ReferenceBb" << UnitTransformer::IMPERIAL << "LE_LeftTarget" << "2" << OperatorQuestion::FirstAccept
            << "" << "Set left bending beam position from 1.000 '' to 2.000 ''?"
            << QStringList{QStringLiteral("parameter 201 50.8"), QStringLiteral("move 0x40 0x400000")}
            << QStringList{QStringLiteral("INFO Set element 'BBLeftAdj' position to '50.8 mm'.")};
    QTest::addRow("cancelled") << "ReferenceCb" << UnitTransformer::METRIC << "LE_LeftTarget" << "5.0"
                               << OperatorQuestion::Rejected << ""
                               << "Set left clamping beam position from 25.4 mm to 5.0 mm?" << QStringList()
                               << QStringList();
    QTest::addRow("parameter refused")
            << "ReferenceBb" << UnitTransformer::METRIC << "LE_LeftTarget" << "5" << OperatorQuestion::FirstAccept
            << "parameter" << "Set left bending beam position from 25.4 mm to 5.0 mm?"
            << QStringList{QStringLiteral("parameter 201 5")}
            << QStringList{QStringLiteral("ERROR Setting parameter '201' failed at machine")};
    QTest::addRow("move refused")
            << "ReferenceCb" << UnitTransformer::METRIC << "LE_LeftTarget" << "5" << OperatorQuestion::FirstAccept
            << "move" << "Set left clamping beam position from 25.4 mm to 5.0 mm?"
            << QStringList{QStringLiteral("parameter 401 5"), QStringLiteral("move 0x4 0x400000")}
            << QStringList{QStringLiteral("ERROR Error while trying to set element 'CBLeftAdj' position")};
    // The lock is noticed on our own side: the operator is still asked, but neither the parameter
    // nor the move reaches the machine, and the log says that the element keeps its position.
    QTest::addRow("locked parameter")
            << "ReferenceCb" << UnitTransformer::METRIC << "LE_LeftTarget" << "5" << OperatorQuestion::FirstAccept
            << "locked" << "Set left clamping beam position from 25.4 mm to 5.0 mm?" << QStringList()
            << QStringList{QStringLiteral(
                       "ERROR Parameter '401' did not take the value 5; element 'CBLeftAdj' keeps its position.")};
}

void tst_ReferencingMode::setPositionDeclaresTheValue()
{
    QFETCH(QString, page);
    QFETCH(UnitTransformer::UNIT_SYSTEM, units);
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, refuse);
    QFETCH(QString, question);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, logged);

    Bench bench;
    // Parameters 201 and 202 belong to the bending beam, 401 and 402 to the clamping beam. They
    // must exist before a position can be declared; in the locked row the lock applies to all
    // four.
    for (double number : {201.0, 202.0, 401.0, 402.0})
        bench.setParameter(number, 0, refuse == QLatin1String("locked"));
    bench.node->refuseParameters = refuse == QLatin1String("parameter");
    bench.node->refuseMoves = refuse == QLatin1String("move");
    bench.fixture.context().setUnitSystem(units);
    ReferencingMode screen(bench.fixture.context());
    // The pages stand from here on, before the screen is first shown.
    screen.ensureContent();
    QWidget *shown = screen.findChild<QWidget *>(page);
    shown->show();
    screen.show();
    // Index 3 is the right clamping-beam axis. Its 10.0 mm against 25.4 mm everywhere else shows
    // that the question takes its old value from the right axis.
    std::vector<double> positions(32, 25.4);
    positions[3] = 10.0;
    emit bench.node->positionsChanged(positions);
    // Drops what building and showing may have recorded, so the exact comparison below sees only
    // what the Return key caused.
    bench.node->calls.clear();

    Answers answers(answer);
    auto *edit = child<QLineEdit>(shown, input);
    edit->setFocus();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(answers.questions, QStringList{question});
    QCOMPARE(bench.node->calls, sent);
    QStringList messages;
    // Other log lines are ignored; errors and position changes are what the rows describe.
    for (const QString &line : bench.log.messages())
        if (line.startsWith(QLatin1String("ERROR")) || line.contains(QLatin1String("Set element")))
            messages << line;
    QCOMPARE(messages, logged);
    // After an accepted question the field goes back to zero in the unit's number of decimals,
    // even when the machine refused. A cancelled one keeps the typed text, so the operator can
    // correct it.
    QCOMPARE(edit->text(), answer == OperatorQuestion::Rejected ? typed : (units == UnitTransformer::METRIC
                                                                                ? QStringLiteral("0.0")
                                                                                : QStringLiteral("0.000")));
}

void tst_ReferencingMode::positionsShowInTheDisplayUnit_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<UnitTransformer::UNIT_SYSTEM>("units");
    QTest::addColumn<int>("entries");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");

    QTest::addRow("back gauge imperial") << "ReferenceBg" << UnitTransformer::IMPERIAL << 32 << 25.4 << "1.000"
                                         << "1.000";
    // A report may be shorter than the page expects. Nine entries reach up to index 8, the left
    // back-gauge axis; the right one lies beyond the end and must show 0.0 instead of being read.
    QTest::addRow("back gauge 9 entries") << "ReferenceBg" << UnitTransformer::METRIC << 9 << 25.4 << "25.4" << "0.0";
    QTest::addRow("bending beam 7 entries") << "ReferenceBb" << UnitTransformer::METRIC << 7 << 12.0 << "12.0"
                                            << "0.0";
    QTest::addRow("clamping beam empty") << "ReferenceCb" << UnitTransformer::METRIC << 0 << 12.0 << "0.0" << "0.0";
    // Neither NaN nor infinity may appear as text: both are shown as 0.0, like a value that was
    // not reported.
    QTest::addRow("not a number") << "ReferenceCb" << UnitTransformer::METRIC << 32 << qQNaN() << "0.0" << "0.0";
    QTest::addRow("infinite") << "ReferencePivot" << UnitTransformer::METRIC << 32 << qInf() << "0.0" << "0.0";
}

void tst_ReferencingMode::positionsShowInTheDisplayUnit()
{
    QFETCH(QString, page);
    QFETCH(UnitTransformer::UNIT_SYSTEM, units);
    QFETCH(int, entries);
    QFETCH(double, value);
    QFETCH(QString, left);
    QFETCH(QString, right);

    Bench bench;
    bench.fixture.context().setUnitSystem(units);
    ReferencingMode screen(bench.fixture.context());
    // The pages stand from here on, before the screen is first shown.
    screen.ensureContent();
    QWidget *shown = screen.findChild<QWidget *>(page);
    QEvent language(QEvent::LanguageChange);
    // Delivered directly to the page and finished before the call returns, so the texts checked
    // below are those after a language change.
    QCoreApplication::sendEvent(shown, &language);
    shown->show();
    screen.show();
    // With 0 entries this is an empty report, which must not make the page read any element.
    emit bench.node->positionsChanged(std::vector<double>(std::size_t(entries), value));
    QCOMPARE(child<QLabel>(shown, QStringLiteral("LB_LeftIs"))->text(), left);
    QCOMPARE(child<QLabel>(shown, QStringLiteral("LB_RightIs"))->text(), right);
    QCOMPARE(child<QLabel>(shown, QStringLiteral("LB_LeftIs_unit"))->text(), UnitTransformer::label());
}

void tst_ReferencingMode::unitsStandApartFromTheirValues_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("panel");

    for (const char *page : {"ReferenceCb", "ReferenceBb", "ReferencePivot", "ReferenceBg"}) {
        QTest::addRow("%s, large panel", page) << page << QSize(1920, 1080);
        QTest::addRow("%s, small panel", page) << page << Globals::SIZE_MIN;
    }
}

// Each position and input has its unit beside it at the gap of the style,
// not against the field's border, where the operator reads them together.
void tst_ReferencingMode::unitsStandApartFromTheirValues()
{
    QFETCH(QString, page);
    QFETCH(QSize, panel);

    Bench bench;
    bench.fixture.settings().set(&PavrikSettings::setFullScreenSize, panel);
    ReferencingMode screen(bench.fixture.context());
    screen.ensureContent();
    QWidget *shown = screen.findChild<QWidget *>(page);
    QEvent language(QEvent::LanguageChange);
    QCoreApplication::sendEvent(shown, &language);
    shown->show();
    screen.resize(panel);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    int pairs = 0;
    const QList<QPair<const char *, const char *>> shownPairs{{"LB_LeftIs", "LB_LeftIs_unit"},
                                                              {"LB_RightIs", "LB_RightIs_unit"},
                                                              {"LE_LeftTarget", "LB_LeftTarget_unit"},
                                                              {"LE_RightTarget", "LB_RightTarget_unit"},
                                                              {"LE_ConfirmPosition", "LB_ConfirmPosition_unit"}};
    for (const auto &pair : shownPairs) {
        const char *value = pair.first;
        auto *field = shown->findChild<QWidget *>(QLatin1String(value));
        auto *unit = shown->findChild<QLabel *>(QLatin1String(pair.second));
        QVERIFY2(field && unit, value);
        // Pages hide the fields they do not use, and hidden ones have no meaningful place. The
        // widgets must still exist, which the check above demands for all five pairs.
        if (!field->isVisible())
            continue;
        ++pairs;
        QCOMPARE(unit->text(), UnitTransformer::label());
        // Both rectangles are mapped into the page, because field and unit may have different
        // parents and their own coordinates could not be compared.
        const QRect fieldBox(field->mapTo(shown, QPoint(0, 0)), field->size());
        const QRect unitBox(unit->mapTo(shown, QPoint(0, 0)), unit->size());
        // QRect::right() is the last pixel inside: a field 100 px wide at 0 ends at 99. The strict
        // comparison therefore asks for at least TEXT_GAP free pixels between the two.
        QVERIFY2(fieldBox.right() + Style::TEXT_GAP < unitBox.left(),
                 qPrintable(QStringLiteral("%1 ends at %2, its unit begins at %3")
                                    .arg(QLatin1String(value))
                                    .arg(fieldBox.right())
                                    .arg(unitBox.left())));
    }
    // Keeps the loop from passing when it has skipped everything: the left and right positions at
    // least have to be on view.
    QVERIFY(pairs >= 2);
}

void tst_ReferencingMode::toolChangeDeclaresTheHeightOnce_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<double>("oldHeight");
    QTest::addColumn<double>("newHeight");
    QTest::addColumn<bool>("readFails");
    QTest::addColumn<QStringList>("declared");
    QTest::addColumn<bool>("positioning");

    // A tool 5 mm higher lowers the declared positions by 5 mm: 100 becomes 95 and 101 becomes 96.
    // Each entry names the parameter, the new value and the axis bit.
    const QStringList shifted = {QStringLiteral("position 401 95 0x4"), QStringLiteral("position 402 96 0x8")};
    QTest::addRow("new tool 5 mm higher") << 2 << 100.0 << 105.0 << false << shifted << true;
    // Selector 1 declares the same shifted positions but offers no positioning step; that step
    // needs selector 2 and a difference in height.
    QTest::addRow("other selector") << 1 << 100.0 << 105.0 << false << shifted << false;
    QTest::addRow("same height") << 2 << 100.0 << 100.0 << false
                                 << QStringList{QStringLiteral("position 401 100 0x4"),
                                                QStringLiteral("position 402 101 0x8")}
                                 << false;
    // When the positions cannot be read, there is nothing to shift and nothing is declared, yet
    // the positioning part still shows.
    QTest::addRow("position read failed") << 2 << 100.0 << 105.0 << true << QStringList() << true;
    // A height of zero, like the NaN in the next row, gives no usable difference. Nothing may be
    // declared from it and no movement offered.
    QTest::addRow("zero height") << 2 << 0.0 << 105.0 << false << QStringList() << false;
    QTest::addRow("height not a number") << 2 << 100.0 << qQNaN() << false << QStringList() << false;
}

void tst_ReferencingMode::toolChangeDeclaresTheHeightOnce()
{
    QFETCH(int, selector);
    QFETCH(double, oldHeight);
    QFETCH(double, newHeight);
    QFETCH(bool, readFails);
    QFETCH(QStringList, declared);
    QFETCH(bool, positioning);

    Bench bench;
    bench.prepareToolChange();
    // Must be set before the screen is shown, because the page reads the positions when it comes
    // on view.
    bench.node->refusePositionRead = readFails;
    ReferencingMode screen(bench.fixture.context());
    const tool::ToolDescriptor oldTool = upperBeamTool(QStringLiteral("old"), oldHeight);
    const tool::ToolDescriptor newTool = upperBeamTool(QStringLiteral("new"), newHeight);
    screen.setCbToolChange(selector, true, oldTool, newTool);
    screen.show();
    screen.activate();
    auto *page = screen.findChild<ReferenceCbChange *>();
    QVERIFY(page->isVisible());
    // Parameter 930 would allow these pages. They are hidden because a pending tool change keeps
    // the operator on the clamping beam.
    QVERIFY(!child(&screen, QStringLiteral("BTN_Backgauge"))->isVisible());
    QVERIFY(!child(&screen, QStringLiteral("BTN_Pivot"))->isVisible());
    QVERIFY(child(&screen, QStringLiteral("BTN_ClampingBeam"))->isVisible());
    // Showing and activating the screen together may declare the positions only once. A second
    // declaration would appear as extra entries here.
    QCOMPARE(bench.node->recorded(QStringLiteral("position ")), declared);
    QCOMPARE(child<QWidget>(page, QStringLiteral("FR_PositionExtended"))->isVisible(), positioning);
    QCOMPARE(child<QLabel>(page, QStringLiteral("LB_Step3"))->isVisible(), positioning);
    if (positioning)
        QCOMPARE(child<QLabel>(page, QStringLiteral("LB_Step2"))->text(),
                 QStringLiteral("Step 2:\nConfirm the tool change with OK."));

    // Shown again, it keeps what it declared.
    screen.deactivate();
    // Setting the change again arms the page for one more declaration: the first show below
    // declares, the second must stay silent. Otherwise merely switching pages would declare the
    // positions once more.
    screen.setCbToolChange(selector, true, oldTool, newTool);
    bench.node->calls.clear();
    page->hide();
    page->show();
    QCOMPARE(bench.node->recorded(QStringLiteral("position ")), declared);
    bench.node->calls.clear();
    page->hide();
    page->show();
    QVERIFY(bench.node->recorded(QStringLiteral("position ")).isEmpty());

    // Only the row with the higher tool gets here. The confirm button then sends the target
    // 1000000, which is 100 mm in ten-thousandths, and moves both axes for as long as it is held.
    if (positioning && !readFails) {
        QToolButton *confirm = child(page, QStringLiteral("BTN_ConfirmPosition"));
        QTest::mousePress(confirm, Qt::LeftButton);
        QTRY_VERIFY(bench.node->moves().size() >= 2);
        QTest::mouseRelease(confirm, Qt::LeftButton);
        QStringList calls = bench.node->calls;
        calls.removeDuplicates();
        QCOMPARE(calls, (QStringList{QStringLiteral("position 1000000"), QStringLiteral("move 0xC 0x50000"),
                                     QStringLiteral("move 0x0 0x0")}));
    }
}

void tst_ReferencingMode::toolChangePreviewsDrawTheTools_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("toolId");
    QTest::addColumn<QSize>("size");

    QTest::addRow("old tool, large panel") << QSize(1920, 1080) << "WD_ToolOld"
                                           << testsupport::builtInKorClampBeamTool() << QSize(280, 280);
    QTest::addRow("new tool, small panel") << Globals::SIZE_MIN << "WD_ToolNew" << "OWZ-S-40-170-R1"
                                           << QSize(200, 200);
}

// A tool of the store is pictured whole: its preview stands inside its holder
// (one hanging out of it loses its lower caption lines and part of the
// contour), and the picture holds the tool's contour fitted to the drawing
// area, not only the background.
void tst_ReferencingMode::toolChangePreviewsDrawTheTools()
{
    QFETCH(QSize, panel);
    QFETCH(QString, holder);
    QFETCH(QString, toolId);
    QFETCH(QSize, size);

    // Written before the bench and the screen exist, so the previews are created in the size that
    // belongs to this panel.
    PavrikSettings().setFullScreenSize(panel);
    Bench bench;
    const QSharedPointer<IToolPersistentStorage> tools = bench.fixture.providers().toolProvider();
    const tool::ToolDescriptor oldTool = tools->getTool(testsupport::builtInKorClampBeamTool());
    const tool::ToolDescriptor newTool = tools->getTool(QStringLiteral("OWZ-S-40-170-R1"));
    // Without contour points the picture would be plain background, and the pixel checks below
    // would fail for a reason that has nothing to do with drawing.
    QVERIFY(oldTool.getPointCount() > 0);
    QVERIFY(newTool.getPointCount() > 0);
    ReferencingMode screen(bench.fixture.context());
    screen.setCbToolChange(2, true, oldTool, newTool);
    screen.show();
    screen.activate();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    QWidget *shownIn = child<QWidget>(screen.findChild<ReferenceCbChange *>(), holder);
    auto *preview = shownIn->findChild<PreviewToolButton *>();
    QVERIFY(preview);
    QCOMPARE(preview->getTool().getUniqueId(), toolId);
    QCOMPARE(preview->size(), size);
    QVERIFY2(shownIn->rect().contains(preview->geometry()),
             qPrintable(QStringLiteral("preview at %1,%2 %3x%4 in a %5x%6 holder")
                                .arg(preview->x())
                                .arg(preview->y())
                                .arg(preview->width())
                                .arg(preview->height())
                                .arg(shownIn->width())
                                .arg(shownIn->height())));

    const QImage image = preview->grab().toImage();
    // The strip with the caption lines at the bottom is left out, so that text pixels are not
    // counted as part of the tool.
    const QRect picture(0, 0, size.width(), size.height() - PreviewDelegate::c_textStripHeight);
    int filled = 0;
    QRect inked;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            // Counts pixels of exactly the fill colour; blended ones along the edges do not match
            // and are ignored. The rectangle grows with every hit until it encloses the whole
            // filled area.
            if (QColor(image.pixel(x, y)) == Style::GREY_8) {
                ++filled;
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    // More than a tenth of the drawing area must be filled. Multiplying instead of dividing keeps
    // the check in whole numbers.
    QVERIFY2(filled * 10 > picture.width() * picture.height(), qPrintable(QString::number(filled)));
    // Sized by the contour's bounding box: it reaches across the drawing area
    // in one direction at least.
    QVERIFY2(inked.width() * 10 >= picture.width() * 8 || inked.height() * 10 >= picture.height() * 8,
             qPrintable(QStringLiteral("%1x%2").arg(inked.width()).arg(inked.height())));
}

// The tool change page shows the tools' lengths and the axes' positions in
// the unit the settings change to, on view at once, and hidden at its next
// show, which declares nothing again and so shows nothing anew by itself.
void tst_ReferencingMode::toolChangeFollowsTheUnit()
{
    Bench bench;
    bench.prepareToolChange();
    SettingsService &settings = bench.fixture.context().settings();
    ReferencingMode screen(bench.fixture.context());
    screen.setCbToolChange(2, true, upperBeamTool(QStringLiteral("old"), 100.0),
                           upperBeamTool(QStringLiteral("new"), 105.0));
    screen.show();
    screen.activate();
    auto *page = screen.findChild<ReferenceCbChange *>();
    QVERIFY(page->isVisible());
    auto *newTool = child<QWidget>(page, QStringLiteral("WD_ToolNew"))->findChild<PreviewToolButton *>();
    QVERIFY(newTool);
    const int height = 4; // the description's row of an upper-beam tool's height
    // Reads the labels afresh at every call, always from the same preview button, so a unit change
    // has to update the widgets in place.
    const auto shown = [page, newTool, height]() {
        return QStringList{child<QLabel>(page, QStringLiteral("LB_PositionLeft_Target"))->text(),
                           child<QLabel>(page, QStringLiteral("LB_PositionRight_Is"))->text(),
                           newTool->rows().value(height).second};
    };
    // The right axis stands at 101 mm and is declared 5 mm lower, hence 96.0. In inches, 100, 96
    // and 105 mm are 3.937, 3.780 and 4.134.
    const QStringList metric{QStringLiteral("100.0"), QStringLiteral("96.0"), QStringLiteral("105.0 mm")};
    const QStringList imperial{QStringLiteral("3.937"), QStringLiteral("3.780"), QStringLiteral("4.134 ''")};
    QCOMPARE(shown(), metric);

    settings.setUnitSystem(UnitTransformer::IMPERIAL);
    QVERIFY(page->isVisible());
    QCOMPARE(shown(), imperial);
    settings.setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(shown(), metric);

    // The unit changes while the page is hidden. Since its next show declares nothing, the page
    // has to take over the new unit on its own.
    page->hide();
    settings.setUnitSystem(UnitTransformer::IMPERIAL);
    page->show();
    QCOMPARE(shown(), imperial);
}

// A start shows Home: the referencing screen builds its pages when the
// operator first opens it.
void tst_ReferencingMode::contentIsMadeAtTheFirstShow()
{
    testsupport::MainWindowCase windowCase;
    // Installed before open(), so the window finds this node and its query counter covers the
    // whole start.
    ReferencingNode *node = Bench::install();
    node->answer(0x07);
    PavrikMainWindow &window = windowCase.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *screen = window.findChild<ReferencingMode *>();
    QVERIFY(!screen->hasContent());
    QVERIFY(!screen->findChild<ReferenceGeneral *>());
    // No page: nothing polls the controller.
    QCOMPARE(node->queries, 0);
    // The first opening builds the pages, starts the polling and sets the control mode, without a
    // separate activation by the case.
    window.showReferencingMode();
    QVERIFY(screen->hasContent());
    QVERIFY(screen->findChild<ReferenceGeneral *>()->process().isRunning());
    QCOMPARE(node->mode(), machine::REFERENCE);
}

void tst_ReferencingMode::reportsBeforeTheFirstShowAreShown_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<ReferencingMode::Page>("page");
    QTest::addColumn<bool>("stores");

    // The second column is the page opened afterwards, and the third chooses between a context
    // with stores and one without.
    QTest::addRow("live values") << Report::LiveValues << ReferencingMode::Overview << true;
    QTest::addRow("positions") << Report::Positions << ReferencingMode::ClampingBeam << true;
    QTest::addRow("positions without stores") << Report::Positions << ReferencingMode::Backgauge << false;
    QTest::addRow("language after the positions")
            << Report::PositionsThenLanguage << ReferencingMode::BendingBeam << true;
    QTest::addRow("unit system after the positions")
            << Report::PositionsThenUnits << ReferencingMode::Pivot << true;
    QTest::addRow("remote mode") << Report::RemoteMode << ReferencingMode::Overview << true;
    QTest::addRow("referencing state") << Report::ReferencingState << ReferencingMode::Overview << true;
    QTest::addRow("failed query") << Report::FailedQuery << ReferencingMode::Overview << true;
    QTest::addRow("tool change") << Report::ToolChange << ReferencingMode::ToolChange << true;
    QTest::addRow("tool change, positions unread")
            << Report::ToolChangeReadFails << ReferencingMode::ToolChange << true;
}

// A screen made after the reports shows what it would had it been made
// before them, on the page the operator then opens.
void tst_ReferencingMode::reportsBeforeTheFirstShowAreShown()
{
    QFETCH(Report, report);
    QFETCH(ReferencingMode::Page, page);
    QFETCH(bool, stores);

    Bench bench;
    // No clock: the pictures are taken one after the other.
    PavrikSettings().setClock(false);
    bench.node->answer(0x03);
    for (const auto &value : {std::pair<double, double>{930, 0x7FF}, {551, 0}, {914, 0}, {401, 0}, {402, 0}})
        bench.setParameter(value.first, value.second);
    // Shares the bench's node, so the signals emitted below reach the screens whichever context
    // the row chooses.
    testsupport::ScreenFixture storeless(testsupport::ScreenFixture::Stores::None, bench.node);
    ScreenContext &context = stores ? bench.fixture.context() : storeless.context();
    testsupport::FirstShowScreens<ReferencingMode> screens(context);

    std::vector<double> positions(machine::MachineNodeBase::NR_OF_POSITIONS, 25.4);
    // Two positions stand out from the rest, so a page made later that picks up the wrong axis
    // differs from its counterpart.
    positions[3] = 12.7;
    positions[7] = 1.4;
    // Runs on every way out, including an early return after a failed check. init() clears the
    // settings but does not take a translator off the application, so German would otherwise stay
    // for later rows.
    const auto untranslated = qScopeGuard([] {
        PavrikSettings().setLocale(QLocale(QLocale::English));
        QCoreApplication::removeTranslator(&language::translator());
    });
    const auto tool = [](const QString &id, double height) {
        tool::ToolDescriptor made;
        made.setHeader(id, id, QStringLiteral("UPPERBEAMTOOL"), QStringLiteral("CB"), QString(), QString(), QString(),
                       30, height, 88, 1, 0, 0);
        return made;
    };
    switch (report) {
    case Report::LiveValues:
        emit bench.node->backgaugeDistanceChanged(254.0, 250.0);
        emit bench.node->bendingAngleChanged(90.0);
        emit bench.node->upperBeamClearanceChanged(25.4);
        emit bench.node->bendingBeamAdjustChanged(1.5, 1.4);
        emit bench.node->stampIndexChanged(2);
        emit bench.node->lightBarrierStatus(machine::MachineNodeBase::LB_RED);
        break;
    case Report::Positions:
        emit bench.node->positionsChanged(positions);
        break;
    case Report::PositionsThenLanguage:
        emit bench.node->positionsChanged(positions);
        PavrikSettings().setLocale(QLocale(QLocale::German));
        language::changeTranslation();
        // Language changes may still be waiting in the event queue. Delivering them now makes sure
        // they arrive before the first show and not during the comparison.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        break;
    case Report::PositionsThenUnits:
        emit bench.node->positionsChanged(positions);
        // Comes after the positions on purpose: a page made later must convert the remembered
        // millimetres with the unit system valid at its making.
        context.setUnitSystem(UnitTransformer::IMPERIAL);
        break;
    case Report::RemoteMode:
        // A step whose button remote mode disables.
        bench.node->answer(0x00);
        emit bench.node->remoteChanged(1);
        break;
    case Report::ReferencingState:
        bench.node->answer(0x21);
        break;
    case Report::FailedQuery:
        bench.node->answer(std::nullopt);
        break;
    case Report::ToolChangeReadFails:
        // The refusal has to be set before the screens read positions; the rest is the same as for
        // an ordinary tool change.
        bench.node->refusePositionRead = true;
        Q_FALLTHROUGH();
    case Report::ToolChange:
        for (ReferencingMode *screen : screens.all())
            screen->setCbToolChange(2, true, tool(QStringLiteral("old"), 100.0), tool(QStringLiteral("new"), 105.0));
        break;
    }
    // Reports from the node or the context must not build the pages early, or the row would no
    // longer test a late creation. Tool changes are handed to the screens themselves and are left
    // out of this check.
    if (report != Report::ToolChange && report != Report::ToolChangeReadFails)
        QVERIFY(!screens.madeLater.hasContent());

    screens.show();
    for (ReferencingMode *screen : screens.all()) {
        // A pending tool change opens its page by itself, which the next comparison confirms.
        if (page != ReferencingMode::ToolChange)
            screen->changeState(page);
        QCOMPARE(screen->currentPage(), page);
        auto *overview = screen->findChild<ReferenceGeneral *>();
        if (overview->isVisible())
            overview->process().timerSlot();
    }
    if (report == Report::PositionsThenUnits) {
        // Made later, the page shows the last report in the units of now at
        // once; the page shown first keeps the number of the old units until
        // the next report, one poll interval after its show.
        auto *later = screens.madeLater.findChild<ReferenceBase *>(QStringLiteral("ReferencePivot"));
        QCOMPARE(child<QLabel>(later, QStringLiteral("LB_LeftIs"))->text(), QStringLiteral("1.000"));
        QCOMPARE(later->leftPosition(), 1.0);
        // The same report once more brings the page shown first to inches as well; without it the
        // two screens would differ by design.
        emit bench.node->positionsChanged(positions);
    }
    screens.compare();
    // A check that fails inside compare() leaves only that function. Stopping here keeps follow-up
    // failures from hiding the first one.
    if (QTest::currentTestFailed())
        return;
    // What the set-position question takes as the old values.
    const QList<ReferenceBase *> pages = screens.madeLater.findChildren<ReferenceBase *>();
    const QList<ReferenceBase *> shownPages = screens.shownFirst.findChildren<ReferenceBase *>();
    QCOMPARE(pages.size(), shownPages.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages.at(i)->leftPosition(), shownPages.at(i)->leftPosition());
        QCOMPARE(pages.at(i)->rightPosition(), shownPages.at(i)->rightPosition());
    }
}

// Supplies main() with an application object and runs the test class. Since the Q_OBJECT class is
// declared in this .cpp, its moc output has to be included at the end.
QTEST_MAIN(tst_ReferencingMode)
#include "tst_referencingmode.moc"
