#include "modes/shearmode.h"

#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The Shear screen over real stores: the profiles it takes, the one it
// keeps, and the machine parameters that reach its cuts.

class tst_ShearMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { PavrikSettings().clear(); }
    void opensOnlyItsOwnProfiles_data();
    void opensOnlyItsOwnProfiles();
    void firstStartKeepsATemporaryProfile();
};

void tst_ShearMode::initTestCase()
{
    testsupport::isolateStandardPaths();
    machine::installControl(std::make_unique<testsupport::RecordingSimulator>());
}

void tst_ShearMode::opensOnlyItsOwnProfiles_data()
{
    QTest::addColumn<int>("creator");
    QTest::addColumn<bool>("taken");
    QTest::addRow("shear") << int(profile::ProfileDescriptor::SHEAR_MODE) << true;
    QTest::addRow("easy") << int(profile::ProfileDescriptor::EASY_MODE) << false;
    QTest::addRow("start-touch") << int(profile::ProfileDescriptor::SIMPLE_BEND_MODE) << false;
    QTest::addRow("graphic") << int(profile::ProfileDescriptor::GRAPHIC_MODE) << false;
}

void tst_ShearMode::opensOnlyItsOwnProfiles()
{
    QFETCH(int, creator);
    QFETCH(bool, taken);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, machine::control());
    prepare(fixture);
    ShearMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    const auto profile = storedProfile(fixture, profile::ProfileDescriptor::CREATOR(creator), 2,
                                       QStringLiteral("Cuts"));
    QSignalSpy requested(&screen, &ShearMode::shearModeRequested);
    screen.openProfile(profile);
    QCOMPARE(requested.count(), taken ? 1 : 0);
    QCOMPARE(screen.currentProfile()->id() == profile->id(), taken);
    QCOMPARE(fixture.settings().values().easyModeLastShearJob() == profile->id(), taken);
}

void tst_ShearMode::firstStartKeepsATemporaryProfile()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, machine::control());
    prepare(fixture);
    ShearMode screen(fixture.context());
    QCOMPARE(screen.currentProfile()->id(), QUuid(QStringLiteral("{01801299-a4e6-43a4-a2c4-d4dcd01ae177}")));
    QCOMPARE(screen.currentProfile()->getCreator(), profile::ProfileDescriptor::SHEAR_MODE);
    QCOMPARE(fixture.settings().values().easyModeLastShearJob(), ShearMode::c_temporaryProfileId);
}

QTEST_MAIN(tst_ShearMode)
#include "tst_shearmode.moc"
