/*
 * Feeds a ProgressSideMenu with machine reports through its update methods and checks the lines,
 * fields and digit pad that come on view. A bench builds the menu over machine parameters, which
 * decide the lines that exist, while the screen size decides the menu's width and how the digit
 * pad opens. The screen size therefore has to be set before the bench is built. The unit system is
 * static state shared by the whole program, so it is put back after each test. The last test
 * replaces the direct calls with a simulated machine running a job, whose signals reach the menu.
 */
#include "navigation/progresssidemenu.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodesimulator.h"
#include "machine/simulatorclock.h"
#include "navigation/progressline.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"
#include "widgets/unknownvalue.h"

#include "sidemenutesting.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using sidemenutesting::tap;

namespace {

using Parameters = QMap<double, double>;

// Searches by object name through the whole menu and yields null when nothing matches. The tests
// dereference the result at once, so the names used here have to stay equal to the object names
// the menu gives its lines.
ProgressLine *line(QWidget *menu, const char *name)
{
    return menu->findChild<ProgressLine *>(QString::fromLatin1(name));
}

// The same search for widgets where the plain QWidget interface, such as visibility and size, is
// enough.
QWidget *child(QWidget *menu, const char *name)
{
    return menu->findChild<QWidget *>(QString::fromLatin1(name));
}

// Call this before a Bench is built: Bench asks smallPanel() in its constructor, and the menu
// takes the answer as a constructor argument.
void setScreen(QSize size)
{
    PavrikSettings().setFullScreenSize(size);
}

// A menu over seeded machine parameters, shown at a side menu's height.
class Bench
{
public:
    // With no arguments the menu sees the fixture's own parameters; entries passed here are handed
    // to the fixture with the test's values. The screen argument sizes the host and is separate
    // from the full screen size set by setScreen().
    explicit Bench(const Parameters &parameters = {}, QSize screen = QSize(1000, 1000))
        : providers(testsupport::pipelineProviders(parameters))
        , menu(providers, settings, sidemenutesting::smallPanel())
    {
        host.hold(&menu, screen);
    }

    // The menu is shown explicitly because a test may have hidden it: Qt keeps an explicitly
    // hidden child hidden when its parent is shown. A failing QVERIFY here returns from this
    // helper, not from the test that called it.
    void show()
    {
        menu.show();
        QVERIFY(host.showActive());
    }

    // The order of declaration matters. The menu takes the providers and the settings in its
    // constructor, so both have to exist first, and being declared last it is destroyed first,
    // before the host that holds it and the services it was given.
    DataProviders providers;
    SettingsService settings;
    sidemenutesting::Host host;
    ProgressSideMenu menu;
};

// A hem at the start, then a flange bent after a rotate.
testsupport::SequencedProfile hemmed()
{
    using namespace testsupport;
    SequencedProfile p;
    // Read as x and y, the leading pairs run from (20, -1) back to (0, -1), turn over to (0, 0),
    // go on to (100, 0) and end at (100, -40). The first leg thus lies folded against the second.
    p.points = {endPoint(20, -1), openingHemPoint(0, -1, 2, 1, 2), closingHemPoint(0, 0, 2, 2),
                bendPoint(100, 0, 3, 3, PointIndexDirection::BACKWARD, Instruction::ROTATE), endPoint(100, -40)};
    return p;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name, which then runs once for each row.
class tst_ProgressSideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void linesFollowTheMachine_data();
    void linesFollowTheMachine();
    void valuesInBothUnitSystems_data();
    void valuesInBothUnitSystems();
    void valuesOnViewFollowTheUnitOfTheSettings();
    void backgaugeValuesReadWhole_data();
    void backgaugeValuesReadWhole();
    void teachInConfirmsTheAngleShown();
    void repetitionsOnlyWhileStamping();
    void lightBarrierStatus_data();
    void lightBarrierStatus();
    void digitPadOnTheMinimumScreen();
    void digitPadOnLargerScreens();
    void smallPanelRoom_data();
    void smallPanelRoom();
    void liveValuesOfARunningJob();
};

void tst_ProgressSideMenu::initTestCase()
{
    // Runs once before the first init(), and so before any test writes a screen size through
    // PavrikSettings.
    testsupport::isolateStandardPaths();
}

void tst_ProgressSideMenu::init()
{
    // Runs before each test and each data row, so a row that chose the minimum screen does not
    // pass it on to the next one. Tests for another screen override this at their start.
    setScreen(QSize(1920, 1080));
}

void tst_ProgressSideMenu::cleanup()
{
    // The unit system is static and outlives the bench. The reset stands here and not at the end
    // of the tests because a failed check leaves a test early, while cleanup() still runs.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ProgressSideMenu::linesFollowTheMachine_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("backgaugeCompact");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("adjustmentCompact");
    // Parameter 914 is set to 1 here although no line is expected: the same value gives the other
    // tests a right line, so this row shows that 551 at -1 wins over it.
    QTest::addRow("no back gauge") << Parameters{{551, -1}, {914, 1}} << false << false << false << false << false
                                   << false;
    QTest::addRow("straight back gauge") << Parameters{} << true << false << false << false << false << false;
    QTest::addRow("tapered back gauge") << Parameters{{914, 2}} << true << true << true << false << false << false;
    // Parameter 930 is read as bits: 64 brings the first adjustment line, and 192, which is 64 +
    // 128, brings the second as well. Two lines together turn compact, a single one does not.
    QTest::addRow("first adjustment") << Parameters{{930, 64}} << true << false << false << true << false << false;
    QTest::addRow("both adjustments") << Parameters{{930, 192}} << true << false << false << true << true << true;
}

void tst_ProgressSideMenu::linesFollowTheMachine()
{
    // The alias is needed here: QFETCH is a macro, and the comma in QMap<double, double> would
    // split the type into two macro arguments.
    QFETCH(Parameters, parameters);
    QFETCH(bool, left);
    QFETCH(bool, right);
    QFETCH(bool, backgaugeCompact);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, adjustmentCompact);
    Bench bench(parameters);
    bench.show();
    // isVisible() is true only when the ancestors are shown too, which is why the bench goes on
    // view before these checks.
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->isVisible(), left);
    QCOMPARE(line(&bench.menu, "rightBackgaugeLine")->isVisible(), right);
    // The look is compared only for a line that is on view; in the rows without one, the false in
    // the table is just a filler.
    if (left)
        QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->isCompact(), backgaugeCompact);
    QCOMPARE(line(&bench.menu, "firstAdjustmentLine")->isVisible(), first);
    QCOMPARE(line(&bench.menu, "secondAdjustmentLine")->isVisible(), second);
    if (first)
        QCOMPARE(line(&bench.menu, "firstAdjustmentLine")->isCompact(), adjustmentCompact);
    // Font sizes of the normal and the compact look.
    const ProgressLine *clearance = line(&bench.menu, "upperBeamClearanceLine");
    // The clearance line keeps 56 and 44 in each row, also when its neighbours are compact with
    // 20, so the compact look stays with the lines that share their room.
    QCOMPARE(clearance->valueFontSize(), 56);
    QCOMPARE(clearance->unitFontSize(), 44);
    if (adjustmentCompact)
        QCOMPARE(line(&bench.menu, "firstAdjustmentLine")->valueFontSize(), 20);

    // Values for hidden lines are dropped.
    bench.menu.updateBackgaugeDistance(100, 200);
    // Both sides are reported on each machine, whatever lines it has. In the tapered row the right
    // line must then differ from the unknown value; in the straight row it must still hold it.
    bench.menu.updateBendingBeamAdjustment(1, 2);
    QCOMPARE(line(&bench.menu, "rightBackgaugeLine")->value() == widgets::unknownValue(), !right);
    QCOMPARE(line(&bench.menu, "secondAdjustmentLine")->value() == widgets::unknownValue(), !second);
}

void tst_ProgressSideMenu::valuesInBothUnitSystems_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("clearance");
    // The lengths are chosen to be exact in inches: 25.4 mm is 1 inch, 50.8 mm is 2 and 12.7 mm is
    // a half. Metric lengths show one decimal, imperial ones three.
    QTest::addRow("metric") << int(UnitTransformer::METRIC) << "mm" << "25.4" << "50.8" << "12.7";
    QTest::addRow("imperial") << int(UnitTransformer::IMPERIAL) << "''" << "1.000" << "2.000" << "0.500";
}

void tst_ProgressSideMenu::valuesInBothUnitSystems()
{
    QFETCH(int, system);
    QFETCH(QString, unit);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, clearance);
    // Set before the bench is built, so the menu is made in the system under test. The 914 entry
    // below gives it a right line to check as well.
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(system));
    Bench bench({{914, 1}});
    // Nothing arrived yet: each line says it has no value yet, none shows a
    // made-up number.
    for (ProgressLine *l : bench.menu.findChildren<ProgressLine *>())
        QCOMPARE(l->value(), widgets::unknownValue());
    bench.show();
    bench.menu.updateBackgaugeDistance(25.4, 50.8);
    bench.menu.updateUpperBeamClearance(12.7);
    // 90.04 is rounded to 90.0 for display. The expected angle text and its degree sign are the
    // same in both rows, since only lengths depend on the unit system.
    bench.menu.updateBendingAngle(90.04);
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->value(), left);
    QCOMPARE(line(&bench.menu, "rightBackgaugeLine")->value(), right);
    QCOMPARE(line(&bench.menu, "upperBeamClearanceLine")->value(), clearance);
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->unit(), unit);
    QCOMPARE(line(&bench.menu, "bendingAngleLine")->value(), QStringLiteral("90.0"));
    QCOMPARE(line(&bench.menu, "bendingAngleLine")->unit(), QStringLiteral("°"));

    // The next show after a change of the unit system shows the same
    // values in the other units.
    bench.menu.hide();
    // This switches the static unit system directly, past the menu's settings object, so the next
    // show has to bring it in. The menu was hidden first because show() does nothing on a widget
    // already on view.
    UnitTransformer::setUnitSystem(system == UnitTransformer::METRIC ? UnitTransformer::IMPERIAL
                                                                     : UnitTransformer::METRIC);
    bench.show();
    // No new report comes in between, so 1.000 can only be made from the 25.4 mm that the menu
    // kept while it was hidden.
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->value(),
             system == UnitTransformer::METRIC ? QStringLiteral("1.000") : QStringLiteral("25.4"));
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->unit(),
             system == UnitTransformer::METRIC ? QStringLiteral("''") : QStringLiteral("mm"));
}

// The menu hears the unit of the settings it was made with: on view, what
// the machine reported last stands in the new unit at once, without a new
// report or show.
void tst_ProgressSideMenu::valuesOnViewFollowTheUnitOfTheSettings()
{
    Bench bench({{914, 1}});
    // The unit is changed through the settings object given to the menu, not through
    // UnitTransformer as in the test before, because here the menu has to be told while it is on
    // view.
    bench.settings.setUnitSystem(UnitTransformer::METRIC);
    bench.show();
    bench.menu.updateBackgaugeDistance(25.4, 50.8);
    bench.menu.updateUpperBeamClearance(12.7);
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->value(), QStringLiteral("25.4"));

    bench.settings.setUnitSystem(UnitTransformer::IMPERIAL);
    // Proves that the new texts below did not come from a hide and a show.
    QVERIFY(bench.menu.isVisible());
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->value(), QStringLiteral("1.000"));
    QCOMPARE(line(&bench.menu, "rightBackgaugeLine")->value(), QStringLiteral("2.000"));
    QCOMPARE(line(&bench.menu, "upperBeamClearanceLine")->value(), QStringLiteral("0.500"));
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->unit(), QStringLiteral("''"));

    // A second change during the same show: the menu goes on following the settings after the
    // first one.
    bench.settings.setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->value(), QStringLiteral("25.4"));
    QCOMPARE(line(&bench.menu, "leftBackgaugeLine")->unit(), QStringLiteral("mm"));
}

void tst_ProgressSideMenu::backgaugeValuesReadWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("distance");
    // The rows vary the length of the text. 3999.9 mm is six characters in metric, and in inches
    // it becomes 157.476, one character more in the same room.
    QTest::addRow("four digits") << QSize(1920, 1080) << int(UnitTransformer::METRIC) << 1000.0;
    QTest::addRow("widest travel") << QSize(1920, 1080) << int(UnitTransformer::METRIC) << 3999.9;
    QTest::addRow("inches") << QSize(1920, 1080) << int(UnitTransformer::IMPERIAL) << 3999.9;
    QTest::addRow("small panel") << Globals::SIZE_MIN << int(UnitTransformer::METRIC) << 3999.9;
}

// A tapered back gauge shares the line between its two sides: each side
// still reads its distance whole, however far the gauge stands.
void tst_ProgressSideMenu::backgaugeValuesReadWhole()
{
    QFETCH(QSize, screen);
    QFETCH(int, system);
    QFETCH(double, distance);
    setScreen(screen);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(system));
    // The host stays at 1000 by 1000 in all rows; the narrower menu of the last row comes from the
    // screen size set above, not from the host.
    Bench bench({{914, 1}}, QSize(1000, 1000));
    bench.show();
    bench.menu.updateBackgaugeDistance(distance, distance);
    // The lines lay themselves out anew for the longer text.
    QApplication::processEvents();
    for (const char *side : {"leftBackgaugeLine", "rightBackgaugeLine"}) {
        // The label is searched from its own line, because both lines contain one with the object
        // name "value".
        auto *value = line(&bench.menu, side)->findChild<QLabel *>(QStringLiteral("value"));
        QVERIFY(value->isVisible());
        // Measured with the label's own font, so a line that answers long text with a smaller font
        // passes as long as the text fits. contentsRect() leaves out margins and frame, which
        // cannot hold text.
        const int needed = QFontMetrics(value->font()).horizontalAdvance(value->text());
        QVERIFY2(value->contentsRect().width() >= needed,
                 qPrintable(QStringLiteral("%1: %2 px for \"%3\", which takes %4 px")
                                .arg(QLatin1String(side))
                                .arg(value->contentsRect().width())
                                .arg(value->text())
                                .arg(needed)));
    }
}

void tst_ProgressSideMenu::teachInConfirmsTheAngleShown()
{
    Bench bench;
    bench.show();
    // The button exists from the start and is only shown or hidden, so one pointer serves the
    // whole test.
    QWidget *teachIn = child(&bench.menu, "teachInBtn");
    QVERIFY(!teachIn->isVisible());
    bench.menu.updateTeachInEnabled(true);
    QVERIFY(teachIn->isVisible());
    QCOMPARE(teachIn->size(), QSize(185, 90));

    // Before any angle there is nothing to confirm.
    QSignalSpy confirmed(&bench.menu, &ProgressSideMenu::teachInConfirmed);
    // Teach-in is offered but no angle has been reported, so the tap must not send a number.
    tap(teachIn);
    QCOMPARE(confirmed.count(), 0);

    // 12.36 is shown as 12.4, and the signal below must carry 12.4 too: what the operator confirms
    // is the rounded number on the line, not the reported one.
    bench.menu.updateBendingAngle(12.36);
    QCOMPARE(line(&bench.menu, "bendingAngleLine")->value(), QStringLiteral("12.4"));
    tap(teachIn);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(confirmed.at(0).at(0).toDouble(), 12.4);

    bench.menu.updateTeachInEnabled(false);
    QVERIFY(!teachIn->isVisible());
}

void tst_ProgressSideMenu::repetitionsOnlyWhileStamping()
{
    Bench bench;
    bench.show();
    ProgressLine *repetitions = line(&bench.menu, "repetitionsLine");
    // The second argument is the count of repetitions. 3 shows the line with that number and no
    // unit; 0 hides it again, whatever bend index comes first, as the later call with 5 shows.
    bench.menu.updateBendingStep(0, 3);
    QVERIFY(repetitions->isVisible());
    QCOMPARE(repetitions->value(), QStringLiteral("3"));
    QVERIFY(repetitions->unit().isEmpty());
    bench.menu.updateBendingStep(5, 0);
    QVERIFY(!repetitions->isVisible());
}

void tst_ProgressSideMenu::lightBarrierStatus_data()
{
    QTest::addColumn<double>("lightBarrier");
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");
    QTest::addColumn<bool>("halves");
    // A default constructed QColor is invalid. The table uses it for a field that must stay
    // hidden, and the test turns isValid() into the expected visibility.
    const QColor none;
    // With 917 at 0 nothing may appear, even for statuses 3 and 4, which light one and two fields
    // in the rows where it is 1.
    QTest::addRow("no light barrier, green") << 0.0 << 3 << none << none << false;
    QTest::addRow("no light barrier, both") << 0.0 << 4 << none << none << false;
    QTest::addRow("hidden") << 1.0 << 0 << none << none << false;
    QTest::addRow("red") << 1.0 << 1 << Style::RED << none << false;
    QTest::addRow("orange") << 1.0 << 2 << Style::ORANGE << none << false;
    QTest::addRow("green") << 1.0 << 3 << Style::GREEN << none << false;
    QTest::addRow("orange over green") << 1.0 << 4 << Style::ORANGE << Style::GREEN << true;
}

void tst_ProgressSideMenu::lightBarrierStatus()
{
    QFETCH(double, lightBarrier);
    QFETCH(int, status);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    QFETCH(bool, halves);
    Bench bench({{917, lightBarrier}});
    bench.show();
    // The table holds plain numbers, so they are cast back to the enum that the menu's method
    // takes.
    bench.menu.updateLightBarrierStatus(static_cast<machine::MachineNodeBase::LIGHT_BARRIER>(status));
    auto *upperFrame = bench.menu.findChild<QFrame *>(QStringLiteral("LBStatusUpper"));
    auto *lowerFrame = bench.menu.findChild<QFrame *>(QStringLiteral("LBStatusLower"));
    QCOMPARE(upperFrame->isVisible(), upper.isValid());
    QCOMPARE(lowerFrame->isVisible(), lower.isValid());
    // The fields are named wherever they are shown.
    auto *caption = bench.menu.findChild<QLabel *>(QStringLiteral("lightBarrierCaption"));
    QVERIFY(caption);
    // Following the upper field is enough for the caption, as no row shows a lower field alone.
    QCOMPARE(caption->isVisible(), upper.isValid());
    QCOMPARE(caption->text(), QStringLiteral("Light barrier"));
    if (upper.isValid()) {
        QVERIFY(upperFrame->styleSheet().contains(upper.name()));
        // A single field may grow to 372 px. When both are shown each is limited to half, 186 px,
        // so that together they take the room of one.
        QCOMPARE(upperFrame->maximumHeight(), halves ? 372 / 2 : 372);
    }
    if (lower.isValid()) {
        QVERIFY(lowerFrame->styleSheet().contains(lower.name()));
        QCOMPARE(lowerFrame->maximumHeight(), 372 / 2);
    }
    // The shown colour, as painted.
    if (upper.isValid()) {
        // A rule in the style sheet does not prove what is painted, so the field is also rendered.
        // The centre pixel is read because it lies clear of the rounded corners.
        QApplication::processEvents();
        const QImage picture = upperFrame->grab().toImage();
        QCOMPARE(picture.pixelColor(picture.rect().center()), upper);
    }
}

void tst_ProgressSideMenu::digitPadOnTheMinimumScreen()
{
    setScreen(Globals::SIZE_MIN);
    // The 917 entry gives the menu a light barrier frame, which the opened pad has to hide and the
    // folded pad has to bring back.
    Bench bench({{917, 1}}, QSize(700, 700));
    bench.show();
    QCOMPARE(bench.menu.width(), 260);
    QWidget *pad = child(&bench.menu, "digitPadFrame");
    auto *toggle = bench.menu.findChild<StateToolButton *>(QStringLiteral("digitPadToggle"));
    QVERIFY(!pad->isVisible());
    // On this screen enabling the pad only offers the toggle. The pad itself stays folded until
    // the operator or expandDigitPad() opens it.
    bench.menu.enableDigitPad(true);
    QVERIFY(!pad->isVisible());
    QVERIFY(toggle->isVisible());

    // Two repetitions put their line on view first; otherwise the checks that it goes and comes
    // back with the pad would have nothing to show.
    bench.menu.updateBendingStep(0, 2);
    tap(toggle);
    QCOMPARE(toggle->getState(), StateToolButton::STATE_1);
    QVERIFY(pad->isVisible());
    QVERIFY(!line(&bench.menu, "repetitionsLine")->isVisible());
    QVERIFY(!child(&bench.menu, "lightBarrierFrame")->isVisible());
    // A new size keeps the opened pad open.
    bench.host.resize(700, 760);
    QApplication::processEvents();
    QVERIFY(pad->isVisible());
    tap(toggle);
    QVERIFY(!pad->isVisible());
    QVERIFY(line(&bench.menu, "repetitionsLine")->isVisible());
    QVERIFY(child(&bench.menu, "lightBarrierFrame")->isVisible());

    // A request opens a folded pad and leaves an open one open.
    bench.menu.expandDigitPad();
    // The second call is the point: if the request flipped the state, it would fold the pad that
    // the first call has just opened.
    bench.menu.expandDigitPad();
    QCOMPARE(toggle->getState(), StateToolButton::STATE_1);
    QVERIFY(pad->isVisible());
    // Switched off while open, the pad and its toggle must both go, so the operator is not left
    // with a toggle for a pad that is not offered.
    bench.menu.enableDigitPad(false);
    QVERIFY(!pad->isVisible());
    QVERIFY(!toggle->isVisible());
}

void tst_ProgressSideMenu::digitPadOnLargerScreens()
{
    Bench bench;
    bench.show();
    // The larger screen gives a menu of 372 px instead of 260. There is room for the pad beside
    // the lines, so enabling it opens it at once and the toggle stays hidden.
    QCOMPARE(bench.menu.width(), 372);
    QWidget *pad = child(&bench.menu, "digitPadFrame");
    QWidget *toggle = child(&bench.menu, "digitPadToggle");
    QVERIFY(!pad->isVisible());
    bench.menu.enableDigitPad(true);
    QVERIFY(pad->isVisible());
    QVERIFY(!toggle->isVisible());
    QVERIFY(pad->height() <= 362);
    bench.menu.enableDigitPad(false);
    QVERIFY(!pad->isVisible());
}

// The heights the small panel's screens leave the menu: the referencing
// screen under its title bar and status header, a job view under its header.
void tst_ProgressSideMenu::smallPanelRoom_data()
{
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<int>("height");
    // A running job: teach-in offered, the light barrier interrupted.
    QTest::addColumn<bool>("job");
    QTest::addRow("referencing, both adjustments") << Parameters{{930, 192}} << 434 << false;
    QTest::addRow("referencing, tapered back gauge") << Parameters{{914, 1}, {930, 192}} << 434 << false;
    QTest::addRow("referencing, one adjustment") << Parameters{{930, 64}} << 434 << false;
    // The fullest case. 917 is needed here because the job rows report a light barrier status, and
    // the fields appear only on a machine that has one.
    QTest::addRow("job, tapered, both adjustments, teach-in")
        << Parameters{{917, 1}, {914, 1}, {930, 192}} << 562 << true;
}

void tst_ProgressSideMenu::smallPanelRoom()
{
    QFETCH(Parameters, parameters);
    QFETCH(int, height);
    QFETCH(bool, job);
    // A changed line lays itself out before the menu lays out the lines:
    // one pass of the event loop per level.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
    };
    setScreen(Globals::SIZE_MIN);
    Bench bench(parameters);
    // Like the main window on its panel: what does not fit is squeezed.
    bench.host.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // The constraint has to be lifted before this call, or the layout's minimum size could hold
    // the host taller than the height under test.
    bench.host.resize(Globals::SIZE_MIN.width(), height);
    bench.show();
    QCOMPARE(bench.menu.height(), height);
    bench.menu.enableDigitPad(true);
    bench.menu.updateTeachInEnabled(job);
    // Reported before the pad opens, so that the later value of 2.5 can be told from the one shown
    // at first.
    bench.menu.updateBendingBeamAdjustment(1.5, 1.4);
    bench.menu.updateBendingStep(0, 0);

    // The light barrier's two fields: inside their frame, at least as high
    // as their rounded corners need.
    if (job)
        bench.menu.updateLightBarrierStatus(machine::MachineNodeBase::LB_ORANGE_GREEN);
    settle();
    for (const char *name : {"LBStatusUpper", "LBStatusLower"}) {
        // Without a job no status was reported, so there are no shown fields to measure.
        if (!job)
            break;
        QWidget *field = child(&bench.menu, name);
        const QRect inFrame(field->mapTo(field->parentWidget(), QPoint(0, 0)), field->size());
        QVERIFY2(field->parentWidget()->rect().contains(inFrame), name);
        QVERIFY2(field->height() >= 40, name);
    }
    sidemenutesting::verifyEverythingFits(&bench.menu);

    // The opened pad gets keys a finger hits; the lines make room.
    bench.menu.expandDigitPad();
    settle();
    QVERIFY(child(&bench.menu, "digitPadFrame")->isVisible());
    sidemenutesting::verifyEverythingFits(&bench.menu);
    // The pad's keys are found by the start of their object names. Hidden ones are skipped, as
    // their height says nothing about what a finger meets.
    for (QWidget *key : child(&bench.menu, "digitPadFrame")->findChildren<QWidget *>(QRegularExpression("^BTN_Digit")))
        if (key->isVisible())
            QVERIFY2(key->height() >= 45, qPrintable(key->objectName()));
    QVERIFY(!line(&bench.menu, "firstAdjustmentLine")->isVisible());
    QVERIFY(line(&bench.menu, "bendingAngleLine")->isCondensed());
    // Values that arrive meanwhile are there when the pad closes; a stamp
    // does not push its line over the keys.
    bench.menu.updateBendingBeamAdjustment(2.5, 2.4);
    bench.menu.updateBendingStep(0, 3);
    QVERIFY(!line(&bench.menu, "repetitionsLine")->isVisible());
    // Back to no repetitions before the pad closes; otherwise their line would rightly appear and
    // the check after closing would fail.
    bench.menu.updateBendingStep(0, 0);

    // Closed, the lines are back as they were.
    tap(child(&bench.menu, "digitPadToggle"));
    settle();
    QVERIFY(!child(&bench.menu, "digitPadFrame")->isVisible());
    // Tests the bit for the second line: 192 & 128 is 128 and gives true, 64 & 128 is 0 and gives
    // false.
    const bool second = int(parameters.value(930)) & 128;
    QVERIFY(line(&bench.menu, "firstAdjustmentLine")->isVisible());
    QCOMPARE(line(&bench.menu, "secondAdjustmentLine")->isVisible(), second);
    QCOMPARE(line(&bench.menu, "firstAdjustmentLine")->value(), QStringLiteral("2.5"));
    QVERIFY(!line(&bench.menu, "repetitionsLine")->isVisible());
    QVERIFY(!line(&bench.menu, "bendingAngleLine")->isCondensed());
    // The size is checked as well as the flag, so a line that leaves the condensed state but keeps
    // the smaller font is noticed.
    QCOMPARE(line(&bench.menu, "bendingAngleLine")->valueFontSize(), Style::FONTSIZE_35);
    sidemenutesting::verifyEverythingFits(&bench.menu);
}

// Runs a stored profile as a job on the simulated machine and compares the menu with the signals
// the machine sent. The chain is store, pipeline, job node and job process, with the simulator's
// signals wired straight to the menu.
void tst_ProgressSideMenu::liveValuesOfARunningJob()
{
    Parameters parameters = testsupport::machine();
    parameters.insert(340, 2.0);
    machine::SimulatorClock clock;
    testsupport::PipelineStore store(parameters);
    QVERIFY(store.isValid());
    auto node = std::make_unique<machine::MachineNodeSimulator>();
    // The unique_ptr keeps the ownership; this pointer is for the calls and connections. The job
    // process gets a reference to the simulator, and being declared later it is destroyed earlier.
    machine::MachineNodeSimulator *simulator = node.get();

    // The profile goes through the store and comes back by its id in loadProfile(), so the job
    // runs on what was stored, not on the object built by hemmed().
    const QUuid id = store.store(testsupport::descriptorOf(hemmed(), QStringLiteral("Gutter"), store.materialId(),
                                                           testsupport::PipelineStore::MaterialThickness));
    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    job::JobNode jobNode;
    jobNode.setMode(Globals::EM_BEND);
    jobNode.setJob(process::ProcessContainer(*pipeline.profile()));
    jobNode.setMaterial(pipeline.material());
    job::JobProcess runner(*simulator, jobNode);
    runner.connectSignals();

    // Hand mode's wiring: the node's own signals.
    sidemenutesting::Host host;
    SettingsService settings;
    ProgressSideMenu menu(store.providers(), settings, sidemenutesting::smallPanel());
    host.hold(&menu);
    // Sender and menu live in the same thread, so these default connections call the menu
    // directly. When handleMachineUpdates() returns, the lines already hold what it reported.
    connect(simulator, &machine::MachineNodeBase::backgaugeDistanceChanged, &menu,
            &ProgressSideMenu::updateBackgaugeDistance);
    connect(simulator, &machine::MachineNodeBase::bendingAngleChanged, &menu, &ProgressSideMenu::updateBendingAngle);
    connect(simulator, &machine::MachineNodeBase::upperBeamClearanceChanged, &menu,
            &ProgressSideMenu::updateUpperBeamClearance);
    connect(simulator, &machine::MachineNodeBase::lightBarrierStatus, &menu,
            &ProgressSideMenu::updateLightBarrierStatus);
    QVERIFY(host.showActive());
    // Before the machine's first report the line says it has no value yet.
    QCOMPARE(line(&menu, "bendingAngleLine")->value(), widgets::unknownValue());

    // The spies are in place before the job is set up, so reports sent during init() and the start
    // are counted as well.
    QSignalSpy angles(simulator, &machine::MachineNodeBase::bendingAngleChanged);
    QSignalSpy gauges(simulator, &machine::MachineNodeBase::backgaugeDistanceChanged);
    QVERIFY(runner.init(Globals::JOB_BEND, pipeline.allStepsCompressed(true, 0), 2.0, 0.0));
    QVERIFY(runner.startJobAtTask(0));
    QSet<QString> shown;
    // 100 rounds of 30 on the simulator clock, which the test moves by hand, so no real time has
    // to pass.
    for (int t = 0; t < 3000; t += 30) {
        clock.advanceBy(30);
        simulator->handleMachineUpdates();
        // Collected in each round, so one round with an unwanted text is enough to be caught
        // below. As a set it also counts the different angles shown, which proves that the display
        // moves.
        shown.insert(line(&menu, "bendingAngleLine")->value());
    }
    QVERIFY(angles.count() > 5);
    QVERIFY(gauges.count() > 0);
    QVERIFY(!shown.contains(QStringLiteral("9999.0")));
    QVERIFY(shown.size() > 3);
    // The last report is formatted like the line, with one decimal, and must equal what the menu
    // shows at the end.
    const double angle = angles.constLast().at(0).toDouble();
    QCOMPARE(line(&menu, "bendingAngleLine")->value(), QString::number(angle, 'f', 1));
    const double left = gauges.constLast().at(0).toDouble();
    QCOMPARE(line(&menu, "leftBackgaugeLine")->value(), QString::number(left, 'f', 1));

    // Teach-in confirms what the operator reads.
    QSignalSpy confirmed(&menu, &ProgressSideMenu::teachInConfirmed);
    menu.updateTeachInEnabled(true);
    tap(child(&menu, "teachInBtn"));
    QCOMPARE(confirmed.count(), 1);
    // The shown text is turned back into a number for the comparison, as the signal carries the
    // rounded angle and not the one the machine sent.
    QCOMPARE(confirmed.at(0).at(0).toDouble(), QString::number(angle, 'f', 1).toDouble());
    runner.pauseJob();
}

// Supplies main() with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_ProgressSideMenu)
#include "tst_progresssidemenu.moc"
