/*
 * Exercises the side menu for a bend sequence together with a real Pipeline, and its row of bend
 * buttons also alone. A value typed into an entry leaves the menu as a signal with the bend's
 * number, is written by the Pipeline, and comes back when the modified profile makes the bench
 * push the bend into the menu again. Much of the checking is about this circle: showing a value
 * must not write it, and rounded or converted texts must not replace the kept numbers. Panel size
 * and unit system are shared state, to be set before a bench is built and put back after each
 * test.
 */
#include "navigation/sequencesidemenu.h"

#include "core/unittransformer.h"
#include "keyboard/keyboard.h"
#include "material/material.h"
#include "navigation/bendbuttonwidget.h"
#include "navigation/correctionvaluewidget.h"
#include "navigation/sidemenustyle.h"
#include "navigation/stepactionswidget.h"
#include "process/pipeline.h"
#include "widgets/quantityedit.h"
#include "widgets/style.h"

#include "sidemenutesting.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/manualprofile.h"
#include "testsupport/panelfont.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using navigation::SequenceSideMenu;
using sidemenutesting::iconColour;
using sidemenutesting::tap;

namespace {

// Finds an entry by object name, or null when there is none. The names are also used as test data,
// so renaming an entry in the menu means changing the tables here.
QuantityEdit *entry(QWidget *menu, const char *name)
{
    return menu->findChild<QuantityEdit *>(QString::fromLatin1(name));
}

// Each entry has its own field with the object name "value", so the search starts at the entry and
// not at the menu.
QLineEdit *valueField(QuantityEdit *edit)
{
    return edit->findChild<QLineEdit *>(QStringLiteral("value"));
}

// Searches for the common base class, so the same call serves tool buttons and push buttons,
// inside the menu or in a widget of its own.
QAbstractButton *button(QWidget *menu, const char *name)
{
    return menu->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

// The operator's way into an entry: a tap on its value, digits on the pad,
// Enter.
void typeInto(QWidget *menu, const char *name, const QString &text)
{
    // The tap gives the field the focus, which is checked before the pad is used. An empty text is
    // allowed: then just Enter is pressed, which the tests use to commit an untouched entry.
    tap(valueField(entry(menu, name)));
    QCOMPARE(QApplication::focusWidget(), valueField(entry(menu, name)));
    sidemenutesting::typeOnPad(menu->findChild<keyboard::KeyBoard *>(), text);
}

// The sequence tab as far as the menu meets it: a manual profile of three
// bends in a real Pipeline, the menu's requests wired to the Pipeline's
// operations, and the selected bend pushed into the menu after each change.
class Bench
{
public:
    // Steps 1 and 2 serve the tests as plain bends. Step 3 is the closing hem, with a gap of 1.0
    // that several tests expect to read.
    Bench()
        : pipeline(testsupport::pipelineProviders(testsupport::machine()))
        , menu(sidemenutesting::smallPanel())
    {
        // The profile is complete before the connections are made, so building it does not push
        // half finished steps into the menu.
        pipeline.setProfile(testsupport::manualProfile(1));
        pipeline.addStepWithBackgauge(1, 500, 90);
        pipeline.addStepWithBackgauge(2, 300, 45);
        pipeline.addStepWithBackgauge(3, 100, 120);
        pipeline.updateHemGap(3, 1.0, false);
        host.hold(&menu);

        // The tests count on these limits: a back gauge correction of 900 ends at 500, a clamping
        // correction of -9 at -1.5 and a hem gap of 50 at 20.
        menu.updateBendingBeamCorrectionLimits(-90, 90);
        menu.updateBackgaugeCorrectionLimits(-500, 500);
        menu.updateClampingLimits(0, 100);
        menu.updateUpperBeamCorrectionLimits(-1.5, 15);
        menu.updateHemgapLimits(-3, 20);

        // The signal brings the bend's number along with the value, so the Pipeline writes the
        // bend the entry was shown for. The other corrections below work the same way.
        QObject::connect(&menu, &SequenceSideMenu::bendingBeamCorrectionChanged, &pipeline,
                         [this](int n, double v) { pipeline.updateBendingBeamAngleCorrection(n, v); });
        QObject::connect(&menu, &SequenceSideMenu::backgaugeCorrectionChanged, &pipeline,
                         [this](int n, double v) { pipeline.updateBackgaugeCorrection(n, v); });
        QObject::connect(&menu, &SequenceSideMenu::upperBeamClearanceChanged, &pipeline,
                         [this](int n, double v) { pipeline.updateUpperBeam(n, v); });
        QObject::connect(&menu, &SequenceSideMenu::upperBeamCorrectionChanged, &pipeline,
                         [this](int n, double v) { pipeline.updateUpperBeamCorrection(n, v); });
        QObject::connect(&menu, &SequenceSideMenu::hemGapChanged, &pipeline,
                         [this](int n, double v, bool keep) { pipeline.updateHemGap(n, v, keep); });
        // This request carries just the new state. The bend is taken from the menu, and its number
        // is turned into a step index, which is what setPowerMode() takes.
        QObject::connect(&menu, &SequenceSideMenu::changePowerModeRequested, &pipeline, [this](bool on) {
            pipeline.setPowerMode(pipeline.firstStepIndexForStepNumber(menu.bendNumber()),
                                  on ? PowerMode::ON : PowerMode::OFF);
        });
        // Closes the circle: each change of the profile shows the current bend again.
        // configureMenu() must not send corrections while it fills the entries, or one change
        // would set off the next. Without a bend the number is 0 or -1, and there is no step to
        // show.
        QObject::connect(&pipeline, &Pipeline::profileModified, &menu, [this] {
            if (menu.bendNumber() > 0)
                select(menu.bendNumber());
        });
    }

    // Copies one step of the Pipeline into the menu. The fixed false says that the back gauge
    // cannot go under the table; the test that presses that button calls configureMenu() itself
    // with true.
    void select(int stepNr)
    {
        const BendingStep &s = pipeline.step(stepNr);
        menu.configureMenu(stepNr, s.hem() == Hem::CLOSING, s.stamping(), s.powerMode(), s.backgaugeUnderTable(),
                           false, s.bendingBeamAngleCorrection(), s.backgaugeCorrection(), s.hemGap(),
                           s.upperBeamCorrection(), s.upperBeamClearanceEnd(false), s.sideStop(), s.coating());
    }

    // As an explicitly hidden menu stays hidden when only its host is shown, the menu is shown
    // first. hidingForgetsTheBend() relies on this for its second show.
    void show()
    {
        menu.show();
        QVERIFY(host.showActive());
    }

    // Members are destroyed in reverse order, so the menu goes before the host that holds it and
    // before the Pipeline its signals are wired to.
    Pipeline pipeline;
    sidemenutesting::Host host;
    SequenceSideMenu menu;
};

} // namespace

// Tests of the buttons' own states use a bare BendButtonWidget; those that follow a value into the
// profile, or need the menu's tabs and pad, use Bench.
class tst_SequenceSideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void layoutOfTheStyle();
    void newBendButtonsWaitForABend();
    void closingHemSwapsClampingCorrectionForHemGap_data();
    void closingHemSwapsClampingCorrectionForHemGap();
    void stampingPressSwitchesAutomaticAndManual();
    void backgaugeUnderTableFollowsStamping();
    void sideStopAndCoatingPictures();
    void blockEnablingKeepsSideStopDisabled();
    void bendZeroShowsValuesButAllowsNoEdit();
    void valuesOfAnotherBendAreDropped();
    void typedCorrectionsReachThePipeline_data();
    void typedCorrectionsReachThePipeline();
    void showingTheEntriesNeverWrites();
    void imperialValuesDoNotDrift();
    void badEntriesWriteNothing_data();
    void badEntriesWriteNothing();
    void hemGapLowerLimitFollowsTheMaterial();
    void hidingForgetsTheBend();
    void requestsAndProfileModified();
    void tabChangeAsksForFocus();
    void flippedViewSwapsClearLastStepForUndo();
    void smallPanelFoldsThePadOverTheBendButtons();
    void tabCaptionsStayInsideTheirTabs_data();
    void tabCaptionsStayInsideTheirTabs();
};

void tst_SequenceSideMenu::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SequenceSideMenu::cleanup()
{
    // There is no init() in this class, so this reset is what gives the next test the large panel
    // and metric units, also after a test that stopped at a failed check.
    sidemenutesting::setPanel(QSize(1920, 1080));
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_SequenceSideMenu::layoutOfTheStyle()
{
    Bench bench;
    bench.show();
    SequenceSideMenu &menu = bench.menu;
    QCOMPARE(menu.objectName(), QStringLiteral("SequenceSideMenu"));
    QCOMPARE(menu.width(), 372);
    // The 3 matches the number of tabs counted below, which share the width in equal columns.
    QCOMPARE(menu.styleSheet(), navigation::sideMenuStyleSheet(3));

    auto *tabs = menu.findChild<QTabWidget *>();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Step"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Sequence"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Save"));
    // Three columns across the 372 px menu, none scrolled away.
    QTabBar *bar = tabs->tabBar();
    // 372 / 3 is 124. The third tab must end inside the menu, since a bar that is too wide would
    // scroll and hide part of it.
    QCOMPARE(bar->tabRect(0).width(), 124);
    QVERIFY(bar->tabRect(2).right() < 372);
    QCOMPARE(bar->tabRect(0).height(), 60);

    QCOMPARE(menu.stepActions()->width(), 372);
    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    QVERIFY(pad->isVisible());
    QVERIFY(pad->height() <= navigation::c_sideMenuKeypadHeightMax);
    for (const char *name : {"undoAllSequencesBtn", "undoLastSequenceBtn", "saveBtn", "saveAsBtn"})
        QCOMPARE(button(&menu, name)->minimumSize(), QSize(185, 90));
    const auto *changePlane = button(&menu, "changePlaneBtn");
    QCOMPARE(changePlane->height(), 60);
    QVERIFY(changePlane->width() >= 60);
}

void tst_SequenceSideMenu::newBendButtonsWaitForABend()
{
    BendButtonWidget buttons;
    // These four depend on the bend, so a widget that has not been told about one keeps them off.
    // The three buttons in the loop below start enabled.
    for (const char *name : {"enableStampingBtn", "backgaugeUnderTableBtn", "sideStopBtn", "flipCoatingBtn"})
        QVERIFY2(!button(&buttons, name)->isEnabled(), name);
    for (const char *name : {"changePlaneBtn", "powerModeBtn", "respanHemBtn"})
        QVERIFY2(button(&buttons, name)->isEnabled(), name);
    // The bottom picture: the coated side drawn below the sheet.
    const QImage bottom = navigation::createToolIcon(Icon::CommandCoatingBottom, Style::WHITE, Style::BLUE_3, QSize())
                              .pixmap(40, 40)
                              .toImage();
    // Icons cannot be compared directly, so both are rendered at 40 by 40 and their pixels are
    // compared.
    QCOMPARE(button(&buttons, "flipCoatingBtn")->icon().pixmap(40, 40).toImage(), bottom);
}

void tst_SequenceSideMenu::closingHemSwapsClampingCorrectionForHemGap_data()
{
    QTest::addColumn<int>("stepNr");
    QTest::addColumn<bool>("closing");
    QTest::addRow("plain bend") << 2 << false;
    QTest::addRow("closing hem") << 3 << true;
}

void tst_SequenceSideMenu::closingHemSwapsClampingCorrectionForHemGap()
{
    // The hem gap and the clamping correction replace each other: on each bend exactly one is
    // visible and enabled. The angle correction is merely disabled on a closing hem, while the
    // back gauge and lift-up entries stay usable on both kinds of bend.
    QFETCH(int, stepNr);
    QFETCH(bool, closing);
    Bench bench;
    bench.show();
    bench.select(stepNr);
    SequenceSideMenu &menu = bench.menu;
    QCOMPARE(button(&menu, "respanHemBtn")->isEnabled(), closing);
    QCOMPARE(button(&menu, "powerModeBtn")->isEnabled(), !closing);
    QCOMPARE(entry(&menu, "bendingBeamCorrectionQE")->isEnabled(), !closing);
    QCOMPARE(entry(&menu, "hemGapQE")->isVisible(), closing);
    QCOMPARE(entry(&menu, "hemGapQE")->isEnabled(), closing);
    QCOMPARE(entry(&menu, "upperBeamCorrectionQE")->isVisible(), !closing);
    QCOMPARE(entry(&menu, "upperBeamCorrectionQE")->isEnabled(), !closing);
    for (const char *name : {"backgaugeCorrectionQE", "upperBeamClearanceQE"})
        QVERIFY(entry(&menu, name)->isEnabled());
    // The gap of 1.0 was written to step 3 when the bench was built, so the entry shows the
    // profile's value and not a default.
    if (closing)
        QCOMPARE(valueField(entry(&menu, "hemGapQE"))->text(), QStringLiteral("1.0"));
}

void tst_SequenceSideMenu::stampingPressSwitchesAutomaticAndManual()
{
    BendButtonWidget buttons;
    buttons.show();
    buttons.setUpButtons(true, false, Stamping::AUTOMATIC, PowerMode::OFF, BackgaugeUnderTable::OFF, true,
                         SideStop::LEFT, Coating::TOP);
    QAbstractButton *stamping = button(&buttons, "enableStampingBtn");
    // Renders the expected picture in the same way as the button's icon. Both stamping pictures
    // are expected in green, so the drawing alone tells automatic from manual.
    const auto picture = [](Icon::Name name) {
        return navigation::createToolIcon(name, Style::GREEN, Style::BLUE_3, QSize()).pixmap(40, 40).toImage();
    };
    QVERIFY(stamping->isEnabled());
    // Checked stands for automatic stamping, unchecked for manual.
    QVERIFY(stamping->isChecked());
    QCOMPARE(stamping->icon().pixmap(40, 40).toImage(), picture(Icon::CommandStampAuto));

    QSignalSpy toggled(&buttons, &BendButtonWidget::enableStampingToggled);
    tap(stamping);
    QCOMPARE(toggled.count(), 1);
    // The signal carries the state after the press: false for manual. takeFirst() also empties the
    // spy, so the next one reads the second press.
    QCOMPARE(toggled.takeFirst().at(0).toBool(), false);
    QVERIFY(!stamping->isChecked());
    QCOMPARE(stamping->icon().pixmap(40, 40).toImage(), picture(Icon::CommandStampManual));
    tap(stamping);
    QCOMPARE(toggled.takeFirst().at(0).toBool(), true);
    QCOMPARE(stamping->icon().pixmap(40, 40).toImage(), picture(Icon::CommandStampAuto));

    // A bend without stamping has nothing to switch between, so the button is disabled.
    buttons.setUpButtons(true, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::OFF, true, SideStop::LEFT,
                         Coating::TOP);
    QVERIFY(!stamping->isEnabled());
}

void tst_SequenceSideMenu::backgaugeUnderTableFollowsStamping()
{
    BendButtonWidget buttons;
    // The spy is there from the start, because the first part of this test must end without a
    // signal although the button's checked state changes.
    QSignalSpy toggled(&buttons, &BendButtonWidget::backgaugeUnderTableToggled);
    QAbstractButton *underTable = button(&buttons, "backgaugeUnderTableBtn");

    buttons.setUpButtons(true, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::ON, true, SideStop::LEFT,
                         Coating::TOP);
    QVERIFY(underTable->isEnabled());
    QVERIFY(underTable->isChecked());
    // A stamped bend cannot use it: shown off, without a request.
    buttons.setUpButtons(true, false, Stamping::MANUAL, PowerMode::OFF, BackgaugeUnderTable::ON, true,
                         SideStop::LEFT, Coating::TOP);
    QVERIFY(!underTable->isEnabled());
    QVERIFY(!underTable->isChecked());
    // Not possible on this machine: never enabled or checked.
    buttons.setUpButtons(true, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::ON, false, SideStop::LEFT,
                         Coating::TOP);
    QVERIFY(!underTable->isEnabled());
    QVERIFY(!underTable->isChecked());
    // All the changes so far came from showing bends through setUpButtons(). Had one of them been
    // announced, merely selecting a stamped bend would have changed the profile.
    QCOMPARE(toggled.count(), 0);

    // Set from outside, a change is announced once.
    buttons.setUpButtons(true, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::OFF, true, SideStop::LEFT,
                         Coating::TOP);
    // setBackgaugeUnderTable() does announce a change, unlike setUpButtons(). The second call
    // finds the button already checked and stays silent, so the count is 1.
    buttons.setBackgaugeUnderTable(true, BackgaugeUnderTable::ON);
    buttons.setBackgaugeUnderTable(true, BackgaugeUnderTable::ON);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
}

void tst_SequenceSideMenu::sideStopAndCoatingPictures()
{
    BendButtonWidget buttons;
    QAbstractButton *sideStop = button(&buttons, "sideStopBtn");
    QAbstractButton *coating = button(&buttons, "flipCoatingBtn");
    for (SideStop attention : {SideStop::ANGLE_EXCEEDED, SideStop::TRAVEL_EXCEEDED}) {
        // Set back to LEFT in each round, so that the red of the first value cannot be mistaken
        // for the answer to the second.
        buttons.setSideStop(SideStop::LEFT);
        QCOMPARE(iconColour(sideStop->icon()), Style::WHITE);
        buttons.setSideStop(attention);
        QVERIFY(sideStop->isEnabled());
        QCOMPARE(iconColour(sideStop->icon()), Style::RED);
    }
    // No side stop: disabled, the last picture kept.
    const QImage before = sideStop->icon().pixmap(40, 40).toImage();
    buttons.setSideStop(SideStop::NONE);
    QVERIFY(!sideStop->isEnabled());
    QCOMPARE(sideStop->icon().pixmap(40, 40).toImage(), before);
    // The picture stays but its disabled form is drawn in BLUE_3, so the button reads as switched
    // off.
    QCOMPARE(iconColour(sideStop->icon(), QIcon::Disabled), Style::BLUE_3);

    buttons.setCoating(true, Coating::TOP);
    QVERIFY(coating->isEnabled());
    const QImage top = coating->icon().pixmap(40, 40).toImage();
    // Handled like the missing side stop: without a coating the button is disabled and keeps the
    // picture it had.
    buttons.setCoating(true, Coating::NO_COATING);
    QVERIFY(!coating->isEnabled());
    QCOMPARE(coating->icon().pixmap(40, 40).toImage(), top);

    // Yellow marks a change plane that differs from piece to piece; without a difference the icon
    // goes back to white.
    buttons.setChangePlaneIsDifferentPerPiece(true);
    QCOMPARE(iconColour(button(&buttons, "changePlaneBtn")->icon()), Style::YELLOW_2);
    buttons.setChangePlaneIsDifferentPerPiece(false);
    QCOMPARE(iconColour(button(&buttons, "changePlaneBtn")->icon()), Style::WHITE);
}

void tst_SequenceSideMenu::blockEnablingKeepsSideStopDisabled()
{
    Bench bench;
    bench.select(2);
    bench.menu.setSideStop(SideStop::LEFT);
    QSignalSpy requests(&bench.menu, &SequenceSideMenu::profileModified);
    // Switching the block off and on brings the other buttons back but not the side stop, even
    // though it was set to LEFT just before. Neither call may count as a change of the profile.
    bench.menu.setBendButtonsEnabled(false);
    bench.menu.setBendButtonsEnabled(true);
    QVERIFY(!button(&bench.menu, "sideStopBtn")->isEnabled());
    for (const char *name : {"changePlaneBtn", "powerModeBtn", "respanHemBtn"})
        QVERIFY2(button(&bench.menu, name)->isEnabled(), name);
    QCOMPARE(requests.count(), 0);
}

void tst_SequenceSideMenu::bendZeroShowsValuesButAllowsNoEdit()
{
    Bench bench;
    bench.show();
    bench.pipeline.updateBackgaugeCorrection(2, 4.5);
    const BendingStep &s = bench.pipeline.step(2);
    // The number 0 names no bend, while the values come from step 2 and from fixed numbers. The
    // menu must show them and still lock each button and entry.
    bench.menu.configureMenu(0, false, s.stamping(), s.powerMode(), s.backgaugeUnderTable(), true, 1.5,
                             s.backgaugeCorrection(), 0.0, 0.0, 10.0, SideStop::LEFT, Coating::TOP);
    QCOMPARE(valueField(entry(&bench.menu, "backgaugeCorrectionQE"))->text(), QStringLiteral("4.5"));
    QCOMPARE(valueField(entry(&bench.menu, "bendingBeamCorrectionQE"))->text(), QStringLiteral("1.5"));
    for (QAbstractButton *b : bench.menu.stepActions()->findChildren<QAbstractButton *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    for (QuantityEdit *e : bench.menu.stepActions()->findChildren<QuantityEdit *>())
        QVERIFY2(!e->isEnabled(), qPrintable(e->objectName()));

    // Even a commit forced past the disabled entry names no bend.
    QSignalSpy corrections(&bench.menu, &SequenceSideMenu::backgaugeCorrectionChanged);
    // setText() also works on a disabled field, so this reaches the commit without the operator.
    // With the number 0 there is no bend to write to, and step 2 keeps 4.5.
    valueField(entry(&bench.menu, "backgaugeCorrectionQE"))->setText(QStringLiteral("7"));
    entry(&bench.menu, "backgaugeCorrectionQE")->checkValueAndCommit();
    QCOMPARE(corrections.count(), 0);
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 4.5);

    // The lock belongs to the number 0 and not to the menu: choosing a real bend frees the
    // controls again.
    bench.select(1);
    QVERIFY(button(&bench.menu, "changePlaneBtn")->isEnabled());
    QVERIFY(entry(&bench.menu, "backgaugeCorrectionQE")->isEnabled());
}

void tst_SequenceSideMenu::valuesOfAnotherBendAreDropped()
{
    Bench bench;
    bench.select(3);
    // The menu stands at bend 3, so reports for bends 2 and 1 must leave its entries alone. The
    // same call for bend 3 is taken.
    bench.menu.updateHemGap(2, 5.0);
    bench.menu.updateBackgaugeCorrection(1, 9.0);
    QCOMPARE(valueField(entry(&bench.menu, "hemGapQE"))->text(), QStringLiteral("1.0"));
    QCOMPARE(valueField(entry(&bench.menu, "backgaugeCorrectionQE"))->text(), QStringLiteral("0.0"));
    bench.menu.updateHemGap(3, 5.0);
    QCOMPARE(valueField(entry(&bench.menu, "hemGapQE"))->text(), QStringLiteral("5.0"));
    // The number alone, without any display.
    bench.menu.updateBendNumber(2);
    // The number has moved to 2 while the entry still shows the gap of bend 3, so
    // updateBendNumber() has to be followed by configureMenu() when the values matter.
    QCOMPARE(bench.menu.bendNumber(), 2);
    QCOMPARE(valueField(entry(&bench.menu, "hemGapQE"))->text(), QStringLiteral("5.0"));
    // With bend 2 current, deleteBend(2) keeps it and deleteBend(1) resets the number to -1, which
    // means no bend.
    bench.menu.deleteBend(2);
    QCOMPARE(bench.menu.bendNumber(), 2);
    bench.menu.deleteBend(1);
    QCOMPARE(bench.menu.bendNumber(), -1);
}

void tst_SequenceSideMenu::typedCorrectionsReachThePipeline_data()
{
    QTest::addColumn<int>("stepNr");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("expected");
    // The entry's name is held as QByteArray because the lookup takes a const char pointer. Each
    // row writes a number other than 0, so an entry that is not wired cannot pass by chance.
    QTest::addRow("angle") << 2 << QByteArray("bendingBeamCorrectionQE") << "-2.5" << -2.5;
    QTest::addRow("back gauge") << 2 << QByteArray("backgaugeCorrectionQE") << "12.5" << 12.5;
    QTest::addRow("lift-up") << 2 << QByteArray("upperBeamClearanceQE") << "30" << 30.0;
    QTest::addRow("clamping") << 2 << QByteArray("upperBeamCorrectionQE") << "2.5" << 2.5;
    QTest::addRow("hem gap") << 3 << QByteArray("hemGapQE") << "-1.5" << -1.5;
    // Beyond the limits: the nearer limit.
    QTest::addRow("back gauge beyond") << 2 << QByteArray("backgaugeCorrectionQE") << "900" << 500.0;
    QTest::addRow("clamping below") << 2 << QByteArray("upperBeamCorrectionQE") << "-9" << -1.5;
}

void tst_SequenceSideMenu::typedCorrectionsReachThePipeline()
{
    QFETCH(int, stepNr);
    // This local variable hides the helper function of the same name, which is why the last check
    // calls ::entry().
    QFETCH(QByteArray, entry);
    QFETCH(QString, typed);
    QFETCH(double, expected);
    Bench bench;
    bench.show();
    bench.select(stepNr);
    QSignalSpy modified(&bench.pipeline, &Pipeline::profileModified);
    typeInto(&bench.menu, entry.constData(), typed);
    // Exactly one change: the commit writes once, and the refresh that follows through
    // Bench::select() does not write again.
    QCOMPARE(modified.count(), 1);

    const BendingStep &s = bench.pipeline.step(stepNr);
    // Pairs each entry with the step value it has to change, so one lookup serves all rows. A name
    // missing from the map would give 0.0 and fail against the expected number.
    const QMap<QByteArray, double> written{{"bendingBeamCorrectionQE", s.bendingBeamAngleCorrection()},
                                           {"backgaugeCorrectionQE", s.backgaugeCorrection()},
                                           {"upperBeamClearanceQE", s.upperBeamClearanceEnd(false)},
                                           {"upperBeamCorrectionQE", s.upperBeamCorrection()},
                                           {"hemGapQE", s.hemGap()}};
    QCOMPARE(written.value(entry), expected);
    // The other steps stay as they were.
    QCOMPARE(bench.pipeline.step(1).backgaugeCorrection(), 0.0);
    // Step 1 is watched because a correction sent with a wrong number would land on another bend.
    QCOMPARE(bench.pipeline.step(1).bendingBeamAngleCorrection(), 0.0);
    QCOMPARE(valueField(::entry(&bench.menu, entry.constData()))->text(), QString::number(expected, 'f', 1));
}

void tst_SequenceSideMenu::showingTheEntriesNeverWrites()
{
    Bench bench;
    bench.show();
    bench.pipeline.updateBendingBeamAngleCorrection(2, 1.25);
    bench.pipeline.updateBackgaugeCorrection(2, 3.0);
    bench.select(2);
    auto *tabs = bench.menu.findChild<QTabWidget *>();
    // Created after the setup, so it counts only what the tab changes and the commits below cause.
    QSignalSpy modified(&bench.pipeline, &Pipeline::profileModified);

    // Away to "Sequence" and back to "Step": the bend's corrections are
    // shown again, not zeros, and nothing is written.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCOMPARE(valueField(entry(&bench.menu, "backgaugeCorrectionQE"))->text(), QStringLiteral("3.0"));
    // 1.25 is shown as 1.3. A commit that read this text back would change the profile without the
    // operator having typed anything.
    QCOMPARE(valueField(entry(&bench.menu, "bendingBeamCorrectionQE"))->text(), QStringLiteral("1.3"));
    // The angle entry has the focus with its text selected.
    QCOMPARE(QApplication::focusWidget(), valueField(entry(&bench.menu, "bendingBeamCorrectionQE")));
    // Selected text means that the first digit typed replaces the old value instead of being added
    // to it.
    QVERIFY(valueField(entry(&bench.menu, "bendingBeamCorrectionQE"))->hasSelectedText());

    // Enter on the untouched, rounded angle keeps the exact 1.25.
    sidemenutesting::tap(bench.menu.findChild<keyboard::KeyBoard *>()->findChild<QWidget *>(QStringLiteral("BTN_DigitE")));
    // An empty text makes this a tap and Enter on an untouched entry, now for a value that is
    // shown without rounding.
    typeInto(&bench.menu, "backgaugeCorrectionQE", QString());
    QCOMPARE(modified.count(), 0);
    QCOMPARE(bench.pipeline.step(2).bendingBeamAngleCorrection(), 1.25);
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 3.0);
}

void tst_SequenceSideMenu::imperialValuesDoNotDrift()
{
    // Set before the bench, so the entries are made and filled in inches from the start. The
    // Pipeline keeps millimetres throughout.
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    Bench bench;
    bench.show();
    bench.pipeline.updateBackgaugeCorrection(2, 25.4);
    bench.pipeline.updateUpperBeam(2, 10.0);
    bench.select(2);
    QuantityEdit *backgauge = entry(&bench.menu, "backgaugeCorrectionQE");
    QCOMPARE(valueField(backgauge)->text(), QStringLiteral("1.000"));
    // 10 / 25.4 is 0.3937, shown as 0.394. Read back, that text would give 10.0076 mm, which is
    // the drift this test watches for.
    QCOMPARE(valueField(entry(&bench.menu, "upperBeamClearanceQE"))->text(), QStringLiteral("0.394"));

    QSignalSpy sent(&bench.menu, &SequenceSideMenu::backgaugeCorrectionChanged);
    typeInto(&bench.menu, "backgaugeCorrectionQE", QStringLiteral("0.5"));
    QCOMPARE(sent.count(), 1);
    // The signal already carries millimetres: 0.5 inch times 25.4 is 12.7. The conversion is done
    // in the menu, so the Pipeline gets the number as it is.
    QCOMPARE(sent.at(0).at(1).toDouble(), 12.7);
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 12.7);

    // 10 mm shows as 0.394 in; Enter there again and again, and a commit of
    // another entry, leave the 10 mm exactly as they were.
    for (int i = 0; i < 3; ++i)
        typeInto(&bench.menu, "upperBeamClearanceQE", QString());
    // This commit changes the profile and makes the bench fill all entries again, which gives the
    // lift-up value one more chance to be written back rounded.
    typeInto(&bench.menu, "bendingBeamCorrectionQE", QStringLiteral("1"));
    QCOMPARE(bench.pipeline.step(2).upperBeamClearanceEnd(false), 10.0);
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 12.7);

    // Back to millimetres: the kept numbers, not the inch texts.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    // The static switch is followed by this call, which writes the texts anew in the current unit.
    bench.menu.stepActions()->setUnitResources();
    QCOMPARE(valueField(entry(&bench.menu, "upperBeamClearanceQE"))->text(), QStringLiteral("10.0"));
    QCOMPARE(valueField(backgauge)->text(), QStringLiteral("12.7"));
}

void tst_SequenceSideMenu::badEntriesWriteNothing_data()
{
    QTest::addColumn<QString>("text");
    // The three rows are texts that hold no number, so there is nothing that could be held at a
    // limit. They must be dropped, not read as 0.
    QTest::addRow("letters") << "abc";
    QTest::addRow("empty") << "";
    QTest::addRow("sign only") << "-";
}

void tst_SequenceSideMenu::badEntriesWriteNothing()
{
    QFETCH(QString, text);
    Bench bench;
    bench.show();
    bench.pipeline.updateBackgaugeCorrection(2, 3.0);
    bench.select(2);
    QSignalSpy modified(&bench.pipeline, &Pipeline::profileModified);
    QuantityEdit *backgauge = entry(&bench.menu, "backgaugeCorrectionQE");

    // Typed on a hardware keyboard, then Return, and a commit forced past
    // the validator.
    tap(valueField(backgauge));
    // For the empty row no key is sent, so there the Return commits an untouched field and the
    // later setText() is what empties it.
    QTest::keyClicks(valueField(backgauge), text);
    QTest::keyClick(valueField(backgauge), Qt::Key_Return);
    valueField(backgauge)->setText(text);
    // Commits directly, without a key event, so the entry's own check has to refuse the text.
    backgauge->checkValueAndCommit();
    QCOMPARE(modified.count(), 0);
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 3.0);
    // The field falls back to the kept value, so the operator does not go on seeing a text that
    // was not taken.
    QCOMPARE(valueField(backgauge)->text(), QStringLiteral("3.0"));
}

void tst_SequenceSideMenu::hemGapLowerLimitFollowsTheMaterial()
{
    Bench bench;
    bench.show();
    // Step 3 is the closing hem, the one bend of the bench that has the hem gap entry on view.
    bench.select(3);
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    bench.menu.updateMaterialThickness(material);
    typeInto(&bench.menu, "hemGapQE", QStringLiteral("-5"));
    // With a thickness of 1.5 the typed -5 is held at -3.0, the lower limit at that point.
    QCOMPARE(bench.pipeline.step(3).hemGap(), -3.0);

    // An empty pointer means no material. The lower limit then rises to 0, so the typed -2,
    // allowed before, ends at 0.0.
    bench.menu.updateMaterialThickness({});
    typeInto(&bench.menu, "hemGapQE", QStringLiteral("-2"));
    QCOMPARE(bench.pipeline.step(3).hemGap(), 0.0);
    // The upper limit stays as it was set.
    typeInto(&bench.menu, "hemGapQE", QStringLiteral("50"));
    QCOMPARE(bench.pipeline.step(3).hemGap(), 20.0);
}

void tst_SequenceSideMenu::hidingForgetsTheBend()
{
    Bench bench;
    bench.show();
    bench.pipeline.updateBackgaugeCorrection(2, 3.0);
    bench.select(2);
    bench.menu.hide();
    bench.show();
    // After a hide the menu holds no bend, so the host screen has to select one again. Entries and
    // buttons are locked until then.
    QCOMPARE(bench.menu.bendNumber(), -1);
    for (QuantityEdit *e : bench.menu.stepActions()->findChildren<QuantityEdit *>()) {
        QVERIFY(!e->isEnabled());
        QCOMPARE(valueField(e)->text(), QStringLiteral("0.0"));
    }
    for (QAbstractButton *b : bench.menu.stepActions()->findChildren<QAbstractButton *>())
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // The zeros now shown are just the empty display; they must not have been written to the bend
    // that was selected.
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 3.0);
}

void tst_SequenceSideMenu::requestsAndProfileModified()
{
    Bench bench;
    bench.show();
    bench.select(2);
    SequenceSideMenu &menu = bench.menu;
    QStringList log;
    // Connects one signal to the log. The generic lambda takes any argument list and writes the
    // name followed by the arguments as text, as in "power true". The name is captured by value
    // because the connection outlives this call.
    const auto record = [&log, &menu](auto signal, const QString &name) {
        QObject::connect(&menu, signal, &menu, [&log, name](auto... arguments) {
            QStringList parts{name};
            ((parts << QVariant(arguments).toString()), ...);
            log << parts.join(QLatin1Char(' '));
        });
    };
    record(&SequenceSideMenu::changePlaneRequested, QStringLiteral("plane"));
    // Nothing below triggers this signal. It is recorded so that a stray one would show up as an
    // extra entry in the log.
    record(&SequenceSideMenu::changeDirectionRequested, QStringLiteral("direction"));
    record(&SequenceSideMenu::changePowerModeRequested, QStringLiteral("power"));
    record(&SequenceSideMenu::changeBackgaugeUnderTableRequested, QStringLiteral("underTable"));
    record(&SequenceSideMenu::changeSideStopRequested, QStringLiteral("sideStop"));
    record(&SequenceSideMenu::changeCoatingRequested, QStringLiteral("coating"));
    record(&SequenceSideMenu::allSequencedBendsUndone, QStringLiteral("clearAll"));
    record(&SequenceSideMenu::lastSequencedBendUndone, QStringLiteral("clearLast"));
    record(&SequenceSideMenu::saveProfileRequested, QStringLiteral("save"));
    record(&SequenceSideMenu::saveProfileAsRequested, QStringLiteral("saveAs"));
    record(&SequenceSideMenu::profileModified, QStringLiteral("modified"));

    tap(button(&menu, "changePlaneBtn"));
    tap(button(&menu, "powerModeBtn"));
    // One tap has gone all the way round: the request reached the Pipeline, the changed profile
    // came back through the bench, and the button shows the new state.
    QCOMPARE(bench.pipeline.step(2).powerMode(), PowerMode::ON);
    QVERIFY(button(&menu, "powerModeBtn")->isChecked());
    // Enables the button with a real side stop first, since a tap on a disabled button sends
    // nothing.
    menu.setSideStop(SideStop::RIGHT);
    tap(button(&menu, "sideStopBtn"));
    tap(button(&menu, "flipCoatingBtn"));
    // The bench selects bends with the back gauge under the table marked as not possible. Here it
    // is allowed, and stamping is off, as a stamped bend would disable the button too.
    bench.menu.configureMenu(2, false, Stamping::NO, PowerMode::OFF, BackgaugeUnderTable::OFF, true, 0, 0, 0, 0, 0,
                             SideStop::LEFT, Coating::TOP);
    tap(button(&menu, "backgaugeUnderTableBtn"));
    auto *tabs = menu.findChild<QTabWidget *>();
    // The page has to be current before its buttons can be tapped; the save page below is opened
    // for the same reason.
    tabs->setCurrentIndex(1);
    tap(button(&menu, "undoLastSequenceBtn"));
    tap(button(&menu, "undoAllSequencesBtn"));
    tabs->setCurrentIndex(2);
    tap(button(&menu, "saveBtn"));
    tap(button(&menu, "saveAsBtn"));
    // The full order is compared, so it also shows where "modified" must be missing. Plane, power,
    // under table and both clear requests are followed by it; side stop, coating and the two save
    // requests are not.
    QCOMPARE(log, QStringList({"plane", "modified", "power true", "modified", "sideStop", "coating",
                               "underTable true", "modified", "clearLast", "modified", "clearAll", "modified",
                               "save", "saveAs"}));

    // The two arguments act separately, the first on save and the second on save as, so a profile
    // can be offered for saving under a new name alone.
    menu.setSaveButtonsEnabled(false, true);
    QVERIFY(!button(&menu, "saveBtn")->isEnabled());
    QVERIFY(button(&menu, "saveAsBtn")->isEnabled());
}

void tst_SequenceSideMenu::tabChangeAsksForFocus()
{
    Bench bench;
    bench.show();
    QSignalSpy focus(&bench.menu, &SequenceSideMenu::focusChangeRequested);
    auto *tabs = bench.menu.findChild<QTabWidget *>();
    // A real click on the tab bar, at the middle of the tab's rectangle, as the operator would
    // change the page.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toBool(), true);
    // Away from the first page the signal carries true and the menu hands its focus to the opened
    // page. Back on the first page it carries false and the proxy is removed.
    QCOMPARE(bench.menu.focusProxy(), tabs->widget(1));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(1).at(0).toBool(), false);
    QCOMPARE(bench.menu.focusProxy(), nullptr);
}

void tst_SequenceSideMenu::flippedViewSwapsClearLastStepForUndo()
{
    Bench bench;
    bench.show();
    // The sequence page is opened first, because the buttons of a page that is not current count
    // as not visible.
    bench.menu.findChild<QTabWidget *>()->setCurrentIndex(1);
    QAbstractButton *undo = button(&bench.menu, "undoLastActionBtn");
    QAbstractButton *clearLast = button(&bench.menu, "undoLastSequenceBtn");
    QAbstractButton *clearAll = button(&bench.menu, "undoAllSequencesBtn");
    QVERIFY(!undo->isVisible());
    QVERIFY(clearLast->isVisible());

    // Mind the sense of the argument: false is the call that brings the undo button in, and true
    // returns to the usual buttons.
    bench.menu.viewFlipped(false);
    bench.menu.setUndoEnabled(true);
    QVERIFY(undo->isVisible());
    QVERIFY(undo->isEnabled());
    QVERIFY(!clearLast->isVisible());
    QVERIFY(!clearAll->isEnabled());
    // A hidden button keeps its last geometry, so equal rectangles show that undo stands exactly
    // where clearing the last step stood.
    QCOMPARE(undo->geometry(), clearLast->geometry());
    QSignalSpy undone(&bench.menu, &SequenceSideMenu::undoRequested);
    QSignalSpy modified(&bench.menu, &SequenceSideMenu::profileModified);
    tap(undo);
    QCOMPARE(undone.count(), 1);
    // Undo sends its own request without profileModified, unlike the two clear buttons, which send
    // both.
    QCOMPARE(modified.count(), 0);

    bench.menu.viewFlipped(true);
    QVERIFY(!undo->isVisible());
    QVERIFY(clearLast->isVisible());
    QVERIFY(clearAll->isEnabled());
}

void tst_SequenceSideMenu::smallPanelFoldsThePadOverTheBendButtons()
{
    // Before the bench, because its constructor asks smallPanel() for the form of the menu.
    sidemenutesting::setPanel(QSize(1024, 768));
    Bench bench;
    // Done before the show, so the menu is laid out at the small height from the beginning.
    bench.host.squeezeToSmallPanel();
    bench.show();
    bench.select(2);
    SequenceSideMenu &menu = bench.menu;
    auto *pad = menu.findChild<keyboard::KeyBoard *>();
    BendButtonWidget *bendButtons = menu.stepActions()->bendButtons();
    QAbstractButton *toggle = button(&menu, "digitPadToggleBtn");

    // Folded: the bend buttons above the corrections, the pad away, even
    // with the focus put into an entry by the screen.
    QCOMPARE(menu.height(), sidemenutesting::c_smallPanelMenuHeight);
    // Focus set by code is not a tap. It must leave the pad folded, or a screen that puts the
    // focus into an entry would cover the bend buttons by itself.
    valueField(entry(&menu, "bendingBeamCorrectionQE"))->setFocus();
    QCOMPARE(QApplication::focusWidget(), valueField(entry(&menu, "bendingBeamCorrectionQE")));
    QVERIFY(!pad->isVisible());
    QVERIFY(bendButtons->isVisible());
    sidemenutesting::verifyEverythingFits(&menu);
    // A failed check inside the helper returns from the helper alone, so the test asks for it here
    // and stops, rather than going on with a layout that is already wrong.
    if (QTest::currentTestFailed())
        return;

    // A tap on an entry folds the pad out in place of the bend buttons; the
    // typed correction reaches the Pipeline and Enter folds the pad back.
    tap(valueField(entry(&menu, "backgaugeCorrectionQE")));
    QVERIFY(pad->isVisible());
    QVERIFY(!bendButtons->isVisible());
    // Lets the event loop run once, so the layout has taken in the swapped widgets before they are
    // measured.
    QTest::qWait(0);
    sidemenutesting::verifyEverythingFits(&menu);
    if (QTest::currentTestFailed())
        return;
    // The Enter at the end of the typing both commits the value and folds the pad, so the checks
    // below need no further tap.
    sidemenutesting::typeOnPad(pad, QStringLiteral("12.5"));
    QCOMPARE(bench.pipeline.step(2).backgaugeCorrection(), 12.5);
    QVERIFY(!pad->isVisible());
    QVERIFY(bendButtons->isVisible());

    // The toggle folds the pad out and back by hand.
    tap(toggle);
    QVERIFY(pad->isVisible());
    QVERIFY(!bendButtons->isVisible());
    tap(toggle);
    QVERIFY(!pad->isVisible());
    QVERIFY(bendButtons->isVisible());
}

void tst_SequenceSideMenu::tabCaptionsStayInsideTheirTabs_data()
{
    QTest::addColumn<QString>("sequence");

    // The captions differ in length, 8 letters against 18 and 17, while the three tabs keep equal
    // widths. The short one is the case where no smaller font is needed.
    QTest::addRow("English") << QStringLiteral("Sequence");
    QTest::addRow("Russian") << QStringLiteral("Последовательность");
    QTest::addRow("Finnish") << QStringLiteral("Taivutusjärjestys");
}

// The three tabs share the menu's width whatever the language: a caption
// longer than its tab takes a smaller step of the font, drawn clear of the
// tab's edges, instead of being cut at both.
void tst_SequenceSideMenu::tabCaptionsStayInsideTheirTabs()
{
    QFETCH(QString, sequence);
    const testsupport::PanelFont panelFont;
    // Replaces one text, found by its context and its English source. It is installed before the
    // bench is built, so the menu is made with the foreign caption.
    testsupport::FixedTranslator translation({{{"navigation::SequenceSideMenu", "Sequence"}, sequence}});
    QCoreApplication::installTranslator(&translation);
    Bench bench;
    // Under the main window's sheet, which sets the tabs' font.
    bench.menu.window()->setStyleSheet(Style::CSS_APPLICATION);
    bench.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bench.menu));
    QTabBar *bar = bench.menu.findChild<QTabWidget *>()->tabBar();
    // Makes sure the translation was taken; otherwise the measuring below would quietly test the
    // English caption in each row.
    QCOMPARE(bar->tabText(1), sequence);

    const QImage picture = bar->grab().toImage();
    const QRect tab = bar->tabRect(1);
    // The caption is centred: beside its tab's left edge lies the tab.
    const QColor background = picture.pixelColor(tab.left() + 3, tab.center().y());
    // Tells whether a pixel column holds part of the caption. It looks at 25 rows around the
    // middle of the tab and adds up the differences of red, green and blue. 30 in each channel
    // makes 90 and is still taken as background, while 50 in each makes 150 and counts as ink.
    const auto ink = [&](int x) {
        for (int y = tab.center().y() - 12; y <= tab.center().y() + 12; ++y) {
            const QColor pixel = picture.pixelColor(x, y);
            if (qAbs(pixel.red() - background.red()) + qAbs(pixel.green() - background.green())
                    + qAbs(pixel.blue() - background.blue())
                > 120)
                return true;
        }
        return false;
    };
    // Inside the tab, left of its dividing line.
    int first = -1;
    int last = -1;
    // Goes from left to right, so the first hit stays in first and last is moved on with each
    // later one. The tab's last column is left out because of the dividing line.
    for (int x = tab.left(); x < tab.right(); ++x) {
        if (ink(x)) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    // Still -1 if no column had ink. This separates a caption that was not drawn from one that is
    // drawn too wide.
    QVERIFY(first >= 0);
    // For a tab from 124 to 247 the ink may start at 126 at the earliest and must end at 244 at
    // the latest. A caption cut at the edges would have ink right up to them.
    QVERIFY2(first > tab.left() + 1 && last < tab.right() - 2,
             qPrintable(QStringLiteral("ink from %1 to %2 in %3 to %4").arg(first).arg(last).arg(tab.left()).arg(tab.right())));
    // Taken out again so that the next row starts without this row's text.
    QCoreApplication::removeTranslator(&translation);
}

// This source has its own main() and is therefore a test program of its own, with its own run of
// initTestCase() and its own static state.
QTEST_MAIN(tst_SequenceSideMenu)
#include "tst_sequencesidemenu.moc"
