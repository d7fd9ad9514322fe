/*
 * Drives a real view and reads the outcome from the pipeline's steps, the shared progress and the
 * badge texts. Each test starts with a fresh pipeline, progress and view and sets its own profile.
 * Tests that click first show the view and wait until it is exposed, then turn a profile point
 * into a viewport position.
 */
#include "animation/progressstate.h"
#include "animation/sequenceprofileitem.h"
#include "animation/sequenceview.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QtTest>

using animation::SequenceView;

namespace {

// Takes the text of the first child that is a simple text item, and an empty string if there is
// none. The badge must not be null.
QString badgeText(QGraphicsItem *badge)
{
    const QList<QGraphicsItem *> children = badge->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(child))
            return text->text();
    }
    return {};
}

} // namespace

// Sequencing by finger on the real view: taps on bends number them, taps on
// numbered bends move the shared progress, a hem alternates.
class tst_SequenceView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tapsNumberTheBendsInTurn();
    void tapOnANumberedBendMakesItsStepCurrent();
    void tapsOnAHemAlternateBetweenItsBends();
    void unsequencingLeavesNoPointSelected();
    void backsideIsOfferedOnlyForTaperedOrPluggable();

private:
    void tapPoint(int index);
    QStringList texts() const;

    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProgressState> _progress;
    std::unique_ptr<SequenceView> _view;
};

void tst_SequenceView::initTestCase()
{
    // Runs once, before the first init() builds a pipeline.
    testsupport::isolateStandardPaths();
}

void tst_SequenceView::init()
{
    _pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    _progress = QSharedPointer<ProgressState>::create();
    // The fixture keeps its own pointers to the pipeline and progress, so tests read the same
    // objects the view was given.
    _view = std::make_unique<SequenceView>(_pipeline, _progress);
    _view->resize(900, 700);
}

void tst_SequenceView::cleanup()
{
    // The view goes before the pipeline it was built on. The progress stays until the next init()
    // replaces it.
    _view.reset();
    _pipeline.reset();
}

void tst_SequenceView::tapPoint(int index)
{
    // Maps from item to scene to viewport anew for each tap, so the click follows the item's
    // present place and scale.
    const QPointF scene = _view->profileItem()->mapToScene(_pipeline->finalSequenceProfile(0).point(index));
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, _view->mapFromScene(scene));
}

QStringList tst_SequenceView::texts() const
{
    QStringList result;
    // QMap iterates by ascending key, so the texts stand in order of point index, not of step
    // number.
    const QMap<int, QGraphicsItem *> badges = _view->profileItem()->badges();
    for (QGraphicsItem *badge : badges)
        result << badgeText(badge);
    return result;
}

void tst_SequenceView::tapsNumberTheBendsInTurn()
{
    // Points 1 to 3 are the bends, between the two end points. Their step numbers of 0 show as
    // question marks.
    _pipeline->setProfile(
        testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}, {160, -50}, {160, 0}}, {0, 0, 0}));
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    QCOMPARE(texts(), (QStringList{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")}));
    const auto badge = [this](int point) {
        // The point must have a badge, as value() gives null for a missing key.
        return static_cast<QGraphicsEllipseItem *>(_view->profileItem()->badges().value(point));
    };
    QCOMPARE(badge(1)->rect().width(), 40.0);

    // Point 2 is tapped first and becomes step 1, point 1 step 2 and point 3 step 3. Read by
    // point, the badges then show 2, 1, 3.
    for (int point : {2, 1, 3}) {
        tapPoint(point);
        _view->resetProfile();
    }
    QCOMPARE(_pipeline->stepAtIndex(0, false, 0).pointIndex(), 2);
    QCOMPARE(_pipeline->stepAtIndex(1, false, 0).pointIndex(), 1);
    QCOMPARE(_pipeline->stepAtIndex(2, false, 0).pointIndex(), 3);
    QCOMPARE(texts(), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
}

void tst_SequenceView::tapOnANumberedBendMakesItsStepCurrent()
{
    _pipeline->setProfile(
        testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}, {160, -50}, {160, 0}}, {2, 1, 3}));
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    tapPoint(1);
    // Point 1 carries step number 2, so the expected index is looked up from that number.
    QCOMPARE(_progress->stepIndex(), _pipeline->firstStepIndexForStepNumber(2, 0));
    QCOMPARE(_view->profileItem()->selectedPointIndex(), 1);
    // Nothing was renumbered.
    QCOMPARE(texts(), (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")}));
    // A tap far from every bend changes nothing.
    const int before = _progress->stepIndex();
    QTest::mouseClick(_view->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(_progress->stepIndex(), before);
}

void tst_SequenceView::tapsOnAHemAlternateBetweenItsBends()
{
    testsupport::SequencedProfile hemmed;
    hemmed.points = {testsupport::endPoint(20, -1), testsupport::openingHemPoint(0, -1, 2, 1, 2),
                     testsupport::closingHemPoint(0, 0, 2, 2),
                     testsupport::bendPoint(100, 0, 3, 3, PointIndexDirection::BACKWARD, Instruction::ROTATE),
                     testsupport::endPoint(100, -40)};
    _pipeline->setProfile(testsupport::descriptorOf(hemmed, QStringLiteral("hem"), QUuid(), 1.5));
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    // The hem's badge carries both step numbers and is wide.
    bool wide = false;
    // The width is read only for a badge whose text has a slash, and one match is enough.
    for (QGraphicsItem *badge : _view->profileItem()->badges())
        wide = wide || (badgeText(badge).contains(QLatin1Char('/'))
                        && static_cast<QGraphicsEllipseItem *>(badge)->rect().width() == 60.0);
    QVERIFY(wide);

    // All three taps aim at this one point, so a change of step comes from the alternation and not
    // from where the tap lands.
    const int hemPoint = _pipeline->stepAtIndex(0, false, 0).pointIndex();
    tapPoint(hemPoint);
    const int first = _progress->stepIndex();
    QVERIFY(first >= 0);
    tapPoint(hemPoint);
    const int second = _progress->stepIndex();
    QVERIFY(second != first);
    QVERIFY(_pipeline->stepAtIndex(second, false, 0).isHem());
    tapPoint(hemPoint);
    // Returning to the first step on the third tap shows a cycle of two.
    QCOMPARE(_progress->stepIndex(), first);
}

void tst_SequenceView::unsequencingLeavesNoPointSelected()
{
    _pipeline->setProfile(
        testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}, {160, -50}, {160, 0}}, {1, 2, 3}));
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    // Index 2 is the third step, which stands at point 3 here. The selection follows the progress
    // without a tap.
    _progress->setStepIndex(2);
    QCOMPARE(_view->profileItem()->selectedPointIndex(), 3);
    // Removing step 3 leaves 2 as the highest number. Point 3, selected until now, has lost its
    // step, so the selection falls back to -1.
    _view->unsequenceLastStep();
    QCOMPARE(_pipeline->maximumStepNumber(0), 2);
    QCOMPARE(_view->profileItem()->selectedPointIndex(), -1);
    _view->unsequenceAll();
    QCOMPARE(_pipeline->maximumStepNumber(0), 0);
}

void tst_SequenceView::backsideIsOfferedOnlyForTaperedOrPluggable()
{
    _pipeline->setProfile(testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}}, {1}));
    _view->setBigGraphicView(true);
    QVERIFY(!_view->viewSetting(ViewSetting::BACKSIDE_PROFILE).visible);
    _pipeline->setProfile(
        testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}}, {1}, ProfileType::TAPERED_NOT_PLUGGABLE));
    // Switched on again after the profile change, so the check doesn't depend on setProfile alone
    // refreshing the setting.
    _view->setBigGraphicView(true);
    QVERIFY(_view->viewSetting(ViewSetting::BACKSIDE_PROFILE).visible);
    // The tapered profile is still set, so the big view being off is enough to hide the backside.
    _view->setBigGraphicView(false);
    QVERIFY(!_view->viewSetting(ViewSetting::BACKSIDE_PROFILE).visible);
}

QTEST_MAIN(tst_SequenceView)
#include "tst_sequenceview.moc"
