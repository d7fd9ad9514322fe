/*
 * Checks that the context answers for the unit system and the panel size from the settings it was
 * made with, and that it hands out the fixture's stores and nodes. The unit system exists twice,
 * as a stored setting and as a static value of UnitTransformer that the texts use, and the first
 * case checks that the two stay in step whichever way they are changed.
 */
#include "screens/screencontext.h"

#include "core/globals.h"
#include "core/settingsservice.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ScreenContext : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitSystemFollowsTheSetting();
    void smallPanel_data();
    void smallPanel();
    void panelSize();
    void storesAndNodesAreHandedOut();
};

void tst_ScreenContext::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ScreenContext::init()
{
    // The unit system in UnitTransformer is static and outlives a case, so it is put back along
    // with the settings. cleanup() does the same again, even after a case that failed halfway in
    // imperial units.
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ScreenContext::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ScreenContext::unitSystemFollowsTheSetting()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ScreenContext &context = fixture.context();
    QSignalSpy changed(&fixture.settings(), &SettingsService::unitSystemChanged);

    // Set through the context: stored, in force for every text, announced.
    context.setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(fixture.settings().values().unitsystem(), int(UnitTransformer::IMPERIAL));
    QCOMPARE(UnitTransformer::getUnitSystem(), UnitTransformer::IMPERIAL);
    QCOMPARE(changed.count(), 1);
    // Setting the same system again announces nothing, so the count stays at 1.
    context.setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(changed.count(), 1);

    // Set by another page through the settings: the same.
    fixture.settings().set(&PavrikSettings::setUnitSystem, int(UnitTransformer::METRIC));
    QCOMPARE(context.unitSystem(), UnitTransformer::METRIC);
    QCOMPARE(changed.count(), 2);

    // A setting that already holds the system brings the texts in line.
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    // The setting is metric since the step above, while the static value was just turned to
    // imperial behind its back. The call has to write the static value although there is nothing
    // to store.
    context.setUnitSystem(UnitTransformer::METRIC);
    QCOMPARE(UnitTransformer::getUnitSystem(), UnitTransformer::METRIC);
}

// The context is the one that answers whether the panel is the small one.
void tst_ScreenContext::smallPanel_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("small");
    QTest::addRow("1024x768") << Globals::SIZE_MIN << true;
    QTest::addRow("1920x1080") << QSize(1920, 1080) << false;
    // Larger than 1024x768 but far below 1920x1080, and still not the small panel.
    QTest::addRow("1280x800") << QSize(1280, 800) << false;
}

void tst_ScreenContext::smallPanel()
{
    QFETCH(QSize, panel);
    QFETCH(bool, small);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    // The size is set after the context was made, so the context has to follow the settings and
    // may not keep the size it began with.
    fixture.settings().set(&PavrikSettings::setFullScreenSize, panel);
    QCOMPARE(fixture.context().isSmallPanel(), small);
}

void tst_ScreenContext::panelSize()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    fixture.settings().set(&PavrikSettings::setFullScreenSize, Globals::SIZE_MIN);
    QCOMPARE(fixture.context().panelSize(), QSize(1024, 768));
    QVERIFY(fixture.context().isSmallPanel());
    // The same context turns from small to large when the setting changes.
    fixture.settings().set(&PavrikSettings::setFullScreenSize, QSize(1920, 1080));
    QVERIFY(!fixture.context().isSmallPanel());
}

void tst_ScreenContext::storesAndNodesAreHandedOut()
{
    testsupport::ScreenFixture fixture;
    const ScreenContext &context = fixture.context();
    QVERIFY(context.providers().parameterProvider());
    QVERIFY(context.providers().materialProvider());
    QVERIFY(context.providers().profileProvider());
    QVERIFY(context.providers().toolProvider());
    QVERIFY(context.providers().secureStorage());
    // The nodes the context was made with, never null by their type.
    QCOMPARE(&context.machineNode(), fixture.machineNode());
    QCOMPARE(&context.jobNode(), fixture.jobNode());
    // The stores live in the case's folder, not the user's.
    QCOMPARE(fixture.settings().values().databaseDirectory(), fixture.path());
}

QTEST_MAIN(tst_ScreenContext)
#include "tst_screencontext.moc"
