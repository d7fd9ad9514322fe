/*
 * Checks DrawSideMenu by simulated touches and through the stored settings: which snap values it
 * shows, emits and stores, which request a button sends, and whether its tabs fit the small panel.
 * Every test builds its own menu on the stack from the context of a fresh fixture, so only the
 * stored settings and the static unit system could carry over, and init() and cleanup() reset
 * those. A function ending in _data supplies the rows for the test of the same name.
 */
#include "navigation/drawsidemenu.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "testsupport/digitpad.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/quantityedit.h"
#include "widgets/signallineedit.h"

#include "sidemenutesting.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using navigation::DrawSideMenu;
using testsupport::tapDigitPad;

// Qt Test calls init() and cleanup() around each data row, so every row starts with cleared
// settings, metric units and a new fixture.
class tst_DrawSideMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showEmitsTheStoredSnapValues_data();
    void showEmitsTheStoredSnapValues();
    void commitsReachTheSettingsAtHide_data();
    void commitsReachTheSettingsAtHide();
    void snapValuesChangedElsewhereAreShown();
    void captureTabTakesTheFocus();
    void buttonsRequest_data();
    void buttonsRequest();
    void mirroringCanBeDisabled();
    void smallPanelFitsEveryTab_data();
    void smallPanelFitsEveryTab();

private:
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
};

namespace {

// Records the three snap signals from its construction on. Built before show(), it catches the
// values emitted on showing; built afterwards, it holds only what a later edit or settings change
// causes.
struct SnapSpies
{
    explicit SnapSpies(DrawSideMenu *menu)
        : length(menu, &DrawSideMenu::snapLengthChanged)
        , angle(menu, &DrawSideMenu::snapAngleChanged)
        , segments(menu, &DrawSideMenu::arcSegmentsChanged)
    {
    }
    QSignalSpy length;
    QSignalSpy angle;
    QSignalSpy segments;
};

// Returns the text as displayed, in the current unit, so 10 mm reads "0.394" in inches. `name`
// must be the object name of an entry in the menu, because the lookup result is dereferenced at
// once.
QString fieldText(DrawSideMenu *menu, const char *name)
{
    return menu->findChild<QuantityEdit *>(QLatin1String(name))->valueString();
}

// tabRect() is in the bar's own coordinates, which mouseClick() expects when the bar is its
// target.
void tapTab(DrawSideMenu *menu, int index)
{
    auto *bar = menu->findChild<QTabBar *>();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

} // namespace

void tst_DrawSideMenu::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_DrawSideMenu::init()
{
    // The settings are cleared first, so that the fixture and the menu start without values from
    // an earlier row.
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
}

void tst_DrawSideMenu::cleanup()
{
    // smallPanelFitsEveryTab() stores a 1024 x 768 panel, which would otherwise stay in the
    // settings after it.
    sidemenutesting::setPanel(QSize(1920, 1080));
    _fixture.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// Where `stored` is false nothing is written, and the row's numbers are the defaults the menu must
// come up with. In inches 10 mm shows as 10 / 25.4 = 0.394, while the emitted length stays 10.0.
void tst_DrawSideMenu::showEmitsTheStoredSnapValues_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("segments");
    QTest::addColumn<QStringList>("texts");

    const int mm = UnitTransformer::METRIC;
    QTest::addRow("defaults") << mm << false << 10.0 << 30.0 << 10 << QStringList{"10.0", "30.0", "10"};
    QTest::addRow("defaults in inch") << int(UnitTransformer::IMPERIAL) << false << 10.0 << 30.0 << 10
                                      << QStringList{"0.394", "30.0", "10"};
    QTest::addRow("stored") << mm << true << 25.5 << 45.0 << 20 << QStringList{"25.5", "45.0", "20"};
    QTest::addRow("stored beyond the ranges")
        << mm << true << 500.0 << 0.0 << 2 << QStringList{"100.0", "1.0", "3"};
}

void tst_DrawSideMenu::showEmitsTheStoredSnapValues()
{
    QFETCH(int, unitSystem);
    QFETCH(bool, stored);
    QFETCH(double, length);
    QFETCH(double, angle);
    QFETCH(int, segments);
    QFETCH(QStringList, texts);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    if (stored) {
        PavrikSettings settings;
        settings.setSnapLength(length);
        settings.setSnapAngle(angle);
        settings.setSnapSegmentCount(segments);
    }
    DrawSideMenu menu(_fixture->context());
    SnapSpies spies(&menu);
    menu.show();

    // The ranges are 1 to 100 for the length, 1 to 90 for the angle and 3 to 99 for the segments.
    // The stored 500, 0 and 2 thus come out as 100, 1 and 3, while 25.5 passes unchanged.
    const double expectedLength = qBound(1.0, length, 100.0);
    const double expectedAngle = qBound(1.0, angle, 90.0);
    const int expectedSegments = qBound(3, segments, 99);
    QCOMPARE(spies.length.count(), 1);
    QCOMPARE(spies.length.at(0).at(0).toDouble(), expectedLength);
    QCOMPARE(spies.angle.at(0).at(0).toDouble(), expectedAngle);
    QCOMPARE(spies.segments.at(0).at(0).toInt(), expectedSegments);
    QCOMPARE(menu.snapLength(), expectedLength);
    QCOMPARE(menu.snapAngle(), expectedAngle);
    QCOMPARE(menu.arcSegments(), expectedSegments);
    QCOMPARE((QStringList{fieldText(&menu, "lengthSnapQE"), fieldText(&menu, "angleSnapQE"),
                          fieldText(&menu, "segmentSnapQE")}),
             texts);
}

// 22.6 rounds to 23, 150 is cut to 99, 0.5 is raised to 1, and one inch is emitted as 25.4 mm. The
// last row commits "0.394" without typing: it must stay 10.0, whereas reading the text back would
// give 0.394 x 25.4 = 10.0076.
void tst_DrawSideMenu::commitsReachTheSettingsAtHide_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("emitted");
    QTest::addColumn<QString>("shown");

    const int mm = UnitTransformer::METRIC;
    const int inch = UnitTransformer::IMPERIAL;
    QTest::addRow("angle rounds") << mm << "angleSnapQE" << "22.6\n" << 23.0 << "23.0";
    QTest::addRow("segments beyond the range") << mm << "segmentSnapQE" << "150\n" << 99.0 << "99";
    QTest::addRow("length below the range") << mm << "lengthSnapQE" << "0.5\n" << 1.0 << "1.0";
    QTest::addRow("length in inch") << inch << "lengthSnapQE" << "1\n" << 25.4 << "1.000";
    QTest::addRow("length untouched in inch") << inch << "lengthSnapQE" << "\n" << 10.0 << "0.394";
}

void tst_DrawSideMenu::commitsReachTheSettingsAtHide()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(double, emitted);
    QFETCH(QString, shown);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    DrawSideMenu menu(_fixture->context());
    QVERIFY(testsupport::showActive(&menu));
    tapTab(&menu, 1);
    auto *edit = menu.findChild<QuantityEdit *>(field)->findChild<SignalLineEdit *>(QStringLiteral("value"));
    QTest::mouseClick(edit, Qt::LeftButton);
    // Created after showing and focusing, so a count of 1 means one emission for the commit alone.
    SnapSpies spies(&menu);
    QVERIFY(tapDigitPad(&menu, keys));
    QCOMPARE(fieldText(&menu, field.toLatin1().constData()), shown);

    QSignalSpy &spy = field == "lengthSnapQE" ? spies.length : field == "angleSnapQE" ? spies.angle : spies.segments;
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDouble(), emitted);

    // Hidden and shown again, the value neither drifts nor is lost.
    for (int round = 0; round < 2; ++round) {
        menu.hide();
        // Read after hide(), by which time the menu must have stored its value. The second round
        // checks what the first show() loaded.
        PavrikSettings settings;
        const double stored = field == "lengthSnapQE" ? settings.snapLength()
                              : field == "angleSnapQE" ? settings.snapAngle()
                                                       : settings.snapSegmentCount();
        QCOMPARE(stored, emitted);
        menu.show();
    }
}

// Another page (the program settings) changes the snap values while the
// menu stands: it shows them and hands them on at once.
void tst_DrawSideMenu::snapValuesChangedElsewhereAreShown()
{
    DrawSideMenu menu(_fixture->context());
    QVERIFY(testsupport::showActive(&menu));
    SnapSpies spies(&menu);
    _fixture->settings().write([](PavrikSettings &settings) {
        settings.setSnapLength(42.5);
        settings.setSnapSegmentCount(12);
    });
    QCOMPARE(fieldText(&menu, "lengthSnapQE"), QStringLiteral("42.5"));
    QCOMPARE(fieldText(&menu, "segmentSnapQE"), QStringLiteral("12"));
    // One write changes two values, and the number of emissions it causes is left open; the last
    // one must carry the new value.
    QVERIFY(spies.length.count() >= 1);
    QCOMPARE(spies.length.last().at(0).toDouble(), 42.5);
    QCOMPARE(spies.segments.last().at(0).toInt(), 12);
    QCOMPARE(menu.snapLength(), 42.5);
}

void tst_DrawSideMenu::captureTabTakesTheFocus()
{
    DrawSideMenu menu(_fixture->context());
    // Attached before showing, because the menu already makes its first request then, with false.
    QSignalSpy focus(&menu, &DrawSideMenu::focusChangeRequested);
    QVERIFY(testsupport::showActive(&menu));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toBool(), false);

    // Opening this tab must both request the focus with true and put it into the length field, so
    // typing can start without another touch.
    tapTab(&menu, 1);
    QCOMPARE(focus.count(), 2);
    QCOMPARE(focus.at(1).at(0).toBool(), true);
    auto *length = menu.findChild<QuantityEdit *>(QStringLiteral("lengthSnapQE"));
    QCOMPARE(QApplication::focusWidget(), length->findChild<SignalLineEdit *>(QStringLiteral("value")));
    QCOMPARE(menu.findChild<QTabBar *>()->tabText(1), QStringLiteral("Capture"));
}

// The digit after "mirror" is the signal's bool as arg() prints it: 1 for horizontal, 0 for
// vertical.
void tst_DrawSideMenu::buttonsRequest_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::addRow("new") << "createNewProfileBtn" << "new";
    QTest::addRow("delete") << "deleteProfileBtn" << "delete";
    QTest::addRow("undo") << "undoLastActionBtn" << "undo";
    QTest::addRow("edit") << "editProfileBaseData" << "edit";
    QTest::addRow("start") << "switchStartBtn" << "switch";
    QTest::addRow("mirror horizontally") << "mirrorHorizontalBtn" << "mirror 1";
    QTest::addRow("mirror vertically") << "mirrorVerticalBtn" << "mirror 0";
}

// All six signals write to one log that is compared whole, so an additional or wrong request fails
// as well as a missing one.
void tst_DrawSideMenu::buttonsRequest()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);

    DrawSideMenu menu(_fixture->context());
    QVERIFY(testsupport::showActive(&menu));
    QStringList log;
    connect(&menu, &DrawSideMenu::createProfileRequested, this, [&log] { log << "new"; });
    connect(&menu, &DrawSideMenu::deleteProfileRequested, this, [&log] { log << "delete"; });
    connect(&menu, &DrawSideMenu::removeLastPointRequested, this, [&log] { log << "undo"; });
    connect(&menu, &DrawSideMenu::editProfileBaseDataRequested, this, [&log] { log << "edit"; });
    connect(&menu, &DrawSideMenu::switchStartAndEndRequested, this, [&log] { log << "switch"; });
    connect(&menu, &DrawSideMenu::mirrorRequested, this,
            [&log](bool horizontal) { log << QStringLiteral("mirror %1").arg(horizontal); });

    QTest::mouseClick(menu.findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(log, QStringList{expected});
}

void tst_DrawSideMenu::mirroringCanBeDisabled()
{
    DrawSideMenu menu(_fixture->context());
    // Mirroring and the start/end switch are separate settings: the switch button must stay
    // enabled until its own call.
    menu.setMirroringEnabled(false);
    QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("mirrorHorizontalBtn"))->isEnabled());
    QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("mirrorVerticalBtn"))->isEnabled());
    QVERIFY(menu.findChild<QToolButton *>(QStringLiteral("switchStartBtn"))->isEnabled());
    menu.setStartEndSwitchEnabled(false);
    QVERIFY(!menu.findChild<QToolButton *>(QStringLiteral("switchStartBtn"))->isEnabled());
}

// Each tab needs its own row, because verifyEverythingFits() skips widgets hidden within the menu
// and so sees just the page in front.
void tst_DrawSideMenu::smallPanelFitsEveryTab_data()
{
    QTest::addColumn<int>("tab");
    QTest::addRow("profiles") << 0;
    QTest::addRow("capture") << 1;
}

void tst_DrawSideMenu::smallPanelFitsEveryTab()
{
    QFETCH(int, tab);

    // Must come before the menu is constructed, since the menu is built for the panel size stored
    // at that time.
    sidemenutesting::setPanel(QSize(1024, 768));
    // Being declared first, the host is destroyed last. In the other order it would delete its
    // child menu, which lives on the stack.
    sidemenutesting::Host host;
    DrawSideMenu menu(_fixture->context());
    menu.findChild<QTabWidget *>()->setCurrentIndex(tab);
    host.hold(&menu);
    host.squeezeToSmallPanel();
    QVERIFY(host.showActive());

    // Confirms the squeeze took effect; in a taller menu the fit check could pass without testing
    // the tight case.
    QCOMPARE(menu.height(), sidemenutesting::c_smallPanelMenuHeight);
    sidemenutesting::verifyEverythingFits(&menu);
}

QTEST_MAIN(tst_DrawSideMenu)
#include "tst_drawsidemenu.moc"
