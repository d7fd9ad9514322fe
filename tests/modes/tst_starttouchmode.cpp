/*
 * Builds a StartTouch screen on a recording simulator and checks the state it ends in, once for
 * each kind of stored profile and once with no profile opened. A data row supplies the creator and
 * bend count; the test stores such a profile, opens it, then compares messages, the start-mode
 * request, the remembered job id, the Pipeline and the table. One simulator serves the whole run,
 * while settings and collected messages start empty for each data row.
 */
#include "modes/starttouchmode.h"

#include "machine/machinenodebase.h"
#include "modes/jobbaseview.h"
#include "modes/processmodel.h"
#include "testsupport/firstchoiceanswers.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/testenvironment.h"
#include "tablescreens.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

// The StartTouch screen over real stores: which profiles it takes, the
// back gauge it puts on every loaded bend, and the profile it keeps.

namespace {

// Not owned here: installControl() takes the simulator over, and the fixtures borrow it through
// this pointer.
testsupport::RecordingSimulator *s_simulator = nullptr;

} // namespace

class tst_StartTouchMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensProfiles_data();
    void opensProfiles();
    void firstStartKeepsATemporaryProfile();

private:
    QStringList _messages;
    // Declared after _messages, which it writes into, so it is destroyed first.
    std::optional<testsupport::FirstChoiceAnswers> _answers;
};

void tst_StartTouchMode::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    // Taken before the move, which leaves node null.
    s_simulator = node.get();
    machine::installControl(std::move(node));
}

void tst_StartTouchMode::init()
{
    PavrikSettings().clear();
    _messages.clear();
    _answers.emplace(_messages);
}

void tst_StartTouchMode::cleanup()
{
    _answers.reset();
}

void tst_StartTouchMode::opensProfiles_data()
{
    QTest::addColumn<int>("creator");
    QTest::addColumn<int>("bends");
    QTest::addColumn<bool>("taken");
    // True where the screen should hold the profile under the temporary id instead of its own.
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<QString>("message");
    QTest::addRow("own") << int(profile::ProfileDescriptor::SIMPLE_BEND_MODE) << 4 << true << false << QString();
    // Five bends and six are the two sides of the limit for an EasyMode profile.
    QTest::addRow("easy, 5 bends") << int(profile::ProfileDescriptor::EASY_MODE) << 5 << true << true
                                   << QStringLiteral("Loading EasyMode profile dismisses backgauge values.");
    QTest::addRow("easy, 6 bends") << int(profile::ProfileDescriptor::EASY_MODE) << 6 << false << false
                                   << QStringLiteral("EasyMode profile has to many steps to be loaded.");
    // An empty message means that the refusal must be silent.
    QTest::addRow("graphic") << int(profile::ProfileDescriptor::GRAPHIC_MODE) << 4 << false << false << QString();
    QTest::addRow("shear") << int(profile::ProfileDescriptor::SHEAR_MODE) << 4 << false << false << QString();
}

void tst_StartTouchMode::opensProfiles()
{
    QFETCH(int, creator);
    QFETCH(int, bends);
    QFETCH(bool, taken);
    QFETCH(bool, temporary);
    QFETCH(QString, message);
    // Declared before the screen, so it outlives the screen built on its context.
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    StartTouchMode screen(fixture.context());
    screen.setCheckForValidProfileBaseDataEnabled(false);
    const auto profile = storedProfile(fixture, profile::ProfileDescriptor::CREATOR(creator), bends,
                                       QStringLiteral("Stored"));
    const QUuid id = profile->id();
    // Read after the screen is built, because construction alone already sets this id; a refused
    // profile must leave it there.
    const QUuid before = fixture.settings().values().startTouchModeLastBendJob();
    QSignalSpy requested(&screen, &StartTouchMode::pavrikStartModeRequested);

    screen.openProfile(profile);
    // Compares the whole list, so an unexpected extra message fails too.
    QCOMPARE(_messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(requested.count(), taken ? 1 : 0);
    const QUuid expected = temporary ? StartTouchMode::c_temporaryProfileId : id;
    QCOMPARE(fixture.settings().values().startTouchModeLastBendJob(), taken ? expected : before);
    if (!taken)
        return;
    QCOMPARE(screen.currentProfile()->id(), expected);
    QCOMPARE(screen.currentProfile()->getCreator(), profile::ProfileDescriptor::SIMPLE_BEND_MODE);
    // Every bend at the back gauge's full travel, in the Pipeline and the table.
    const QVector<BendingStep> steps = screen.pipeline()->allStepsCompressed(false, 0);
    // Checked before the loop, which would pass unnoticed on an empty list.
    QCOMPARE(steps.size(), bends);
    for (const BendingStep &step : steps)
        QCOMPARE(step.backgaugeDistanceEnd().left(), 1000.0);
    // Rows count from 0, so five bends end at row 4.
    QCOMPARE(screen.jobView()->model()->getRow(bends - 1).backgauge().toDouble(), 1000.0);
    // The stored profile stays as it was.
    const auto stored = fixture.providers().profileProvider()->profile(id);
    QCOMPARE(stored->getName(), QStringLiteral("Stored"));
    // An EasyMode profile still reads EASY_MODE here, although the screen's current one reads
    // SIMPLE_BEND_MODE.
    QCOMPARE(int(stored->getCreator()), creator);
}

void tst_StartTouchMode::firstStartKeepsATemporaryProfile()
{
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::Open, s_simulator);
    prepare(fixture);
    StartTouchMode screen(fixture.context());
    // The id is spelled out so that a changed c_temporaryProfileId fails here; the comparison with
    // the constant below would not notice.
    QCOMPARE(screen.currentProfile()->id(), QUuid(QStringLiteral("{2812f257-b4b0-4266-825f-ac65627906ef}")));
    QCOMPARE(screen.currentProfile()->getCreator(), profile::ProfileDescriptor::SIMPLE_BEND_MODE);
    QCOMPARE(fixture.settings().values().startTouchModeLastBendJob(), StartTouchMode::c_temporaryProfileId);
}

QTEST_MAIN(tst_StartTouchMode)
#include "tst_starttouchmode.moc"
