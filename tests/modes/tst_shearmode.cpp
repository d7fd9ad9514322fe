#include "modes/shearmode.h"

#include "core/globals.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "modes/jobbaseview.h"
#include "process/pipeline.h"
#include "testsupport/firstchoiceanswers.h"
#include "testsupport/manualprofile.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"
#include "widgets/pavriktoolbutton.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

// The Shear screen over real stores: the profiles it takes, the one it
// keeps, the machine parameters that reach its cuts, and its table run as a
// cut job.

namespace {

testsupport::RecordingSimulator *s_simulator = nullptr;

constexpr int c_onlineReferenced = machine::MachineNodeBase::ONLINE | machine::MachineNodeBase::REFERENCED;

} // namespace

class tst_ShearMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnlyItsOwnProfiles_data();
    void opensOnlyItsOwnProfiles();
    void firstStartKeepsATemporaryProfile();
    void cutJobCarriesThePrecut();

private:
    QStringList _messages;
    std::optional<testsupport::FirstChoiceAnswers> _answers;
};

void tst_ShearMode::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_ShearMode::init()
{
    PavrikSettings().clear();
    _messages.clear();
    _answers.emplace(_messages);
    s_simulator->jobs.clear();
}

void tst_ShearMode::cleanup()
{
    _answers.reset();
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
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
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
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    ShearMode screen(fixture.context());
    QCOMPARE(screen.currentProfile()->id(), QUuid(QStringLiteral("{01801299-a4e6-43a4-a2c4-d4dcd01ae177}")));
    QCOMPARE(screen.currentProfile()->getCreator(), profile::ProfileDescriptor::SHEAR_MODE);
    QCOMPARE(fixture.settings().values().easyModeLastShearJob(), ShearMode::c_temporaryProfileId);
}

// The start button runs the table in the shear mode: each cut's block
// carries the precut where a bend has its power mode, and the shear stroke
// repeated the cut's quantity of times. The screen hands its job and
// material to its context's job node, which the job runner reads.
void tst_ShearMode::cutJobCarriesThePrecut()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    // A machine with a back gauge: the cuts are rows by their widths alone.
    fixture.settings().set(&PavrikSettings::setControlType, 0);
    ShearMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    screen.resize(1920, 1080);
    const QVector<Cut> cuts{{250.0, 2}, {120.0, 5}};
    screen.openProfile(storedCuts(fixture, cuts, 12.5));
    screen.show();
    emit s_simulator->statusChanged(c_onlineReferenced);
    QVERIFY(screen.startJobButton()->isEnabled());

    QTest::mouseClick(screen.startJobButton(), Qt::LeftButton);
    QVERIFY2(_messages.isEmpty(), qPrintable(_messages.join(QLatin1Char('\n'))));
    QVERIFY(screen.startJobButton()->isChecked());
    QVERIFY(screen.jobView()->isJobRunning());
    QCOMPARE(fixture.machineNode()->mode(), machine::PROCESS);
    QCOMPARE(int(s_simulator->jobs.size()), 1);
    const std::vector<int> &job = s_simulator->jobs.front();
    QCOMPARE(int(job.size()), 1 + cuts.size() * Globals::SIZE_OF_JOB);
    QCOMPARE(job.at(0), int(Globals::JOB_SHEAR));
    for (int k = 0; k < cuts.size(); ++k) {
        const auto block = job.cbegin() + 1 + k * Globals::SIZE_OF_JOB;
        QCOMPARE(block[0], 125000);
        QCOMPARE(block[1], int(Stamping::SHEAR));
        QCOMPARE(block[2], cuts.at(k).quantity);
        // The strip width goes out as the back gauge of each stroke.
        QCOMPARE(block[10], int(cuts.at(k).width * 10000));
    }

    // The controller's end of the cuts releases the button.
    emit s_simulator->bendingStepUpdated(0, 1);
    QCOMPARE(screen.jobView()->jobProcess().currentTaskIndex(), 1);
    emit s_simulator->bendingStepUpdated(0, -1);
    QVERIFY(!screen.startJobButton()->isChecked());
    QVERIFY(!screen.jobView()->isJobRunning());
    QCOMPARE(fixture.machineNode()->mode(), machine::INPUT);
}

QTEST_MAIN(tst_ShearMode)
#include "tst_shearmode.moc"
