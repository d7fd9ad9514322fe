#include "modes/handmode.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "machine/machinenodebase.h"
#include "screens/screencontext.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QLabel>
#include <QtTest>

class tst_HandMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void positionsFollowAUnitChangeAtOnce();
};

void tst_HandMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_HandMode::init()
{
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_HandMode::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// The first run's configuration chooses the units after the screen was
// built, and no position report needs to follow before the operator looks.
void tst_HandMode::positionsFollowAUnitChangeAtOnce()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    HandMode screen(fixture.context());
    machine::MachineNodeBase *node = fixture.machineNode();
    emit node->backgaugeDistanceChanged(254.0, 250.0);
    emit node->bendingAngleChanged(90.0);
    emit node->upperBeamClearanceChanged(25.4);
    const auto *positions = screen.findChild<QLabel *>(QStringLiteral("LB_Positions"));
    QVERIFY(positions);
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 254.0 mm\nBending angle: 90.0°\nUpper beam: 25.4 mm"));

    fixture.context().setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 10.000 ''\nBending angle: 90.0°\nUpper beam: 1.000 ''"));

    fixture.settings().set(&PavrikSettings::setUnitSystem, int(UnitTransformer::METRIC));
    QCOMPARE(positions->text(), QStringLiteral("Backgauge: 254.0 mm\nBending angle: 90.0°\nUpper beam: 25.4 mm"));
}

QTEST_MAIN(tst_HandMode)
#include "tst_handmode.moc"
