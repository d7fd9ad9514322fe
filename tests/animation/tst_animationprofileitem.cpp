#include "animation/animationprofileitem.h"
#include "animation/animationprofileitemimpl.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

using animation::AnimationProfileItem;
using animation::UpdateButton;

namespace {

// The angle by which the leading part has turned about the bend line
// (its last point lies on the item's origin once it turned).
double turnedBy(const QPolygonF &start, const QPolygonF &now)
{
    const QLineF a(start.last(), start.first());
    const QLineF b(now.last(), now.first());
    double angle = a.angleTo(b);
    // QLineF counts counter-clockwise on screen; the beam turns clockwise.
    angle = 360.0 - angle;
    return angle >= 360.0 - 1e-6 ? angle - 360.0 : angle;
}

QPointF middle(const QPolygonF &outline, int line)
{
    return (outline.at(line) + outline.at(line + 1)) / 2.0;
}

} // namespace

// The profile at one step of the machine view: how it swivels with the beam,
// shifts, which flanges can be selected, and what its buttons ask for.
class tst_AnimationProfileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void followsTheBeamUntilTheEndAngle();
    void shiftsAreAbsolute();
    void onlyLeadingLinesAreSelectable();
    void finishedPartOrJobSelectsNothing();
    void buttonsAskForLengthAndAngle_data();
    void buttonsAskForLengthAndAngle();
    void anglesOutsideTheRangeAreNotAsked_data();
    void anglesOutsideTheRangeAreNotAsked();
    void pluggableShowsOnlyAngleButtons();

private:
    void load(int stepIndex, bool finalState = false, bool jobRunning = false, bool pluggable = false);

    std::unique_ptr<Pipeline> _pipeline;
    QScopedPointer<QGraphicsScene> _scene;
    AnimationProfileItem *_item = nullptr;
};

void tst_AnimationProfileItem::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_AnimationProfileItem::init()
{
    _pipeline = std::make_unique<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    // A hat: flange, up, across, down, flange; bent in point order.
    _pipeline->setProfile(
        testsupport::makeProfile({{0, 0}, {40, 0}, {40, -50}, {140, -50}, {140, 0}, {180, 0}}, {1, 2, 3, 4}));
    QVERIFY2(_pipeline->calculationStatus().isEmpty(), qPrintable(_pipeline->calculationStatus()));
    _scene.reset(new QGraphicsScene(-1000, -1000, 2000, 2000));
    _item = new AnimationProfileItem;
    _scene->addItem(_item);
    _item->setThickness(1.5, true);
}

void tst_AnimationProfileItem::cleanup()
{
    _scene.reset();
    _pipeline.reset();
}

void tst_AnimationProfileItem::load(int stepIndex, bool finalState, bool jobRunning, bool pluggable)
{
    const BendingStep step = _pipeline->stepAtIndex(stepIndex, true, 0);
    _item->setProfile(_pipeline->finalDrawProfile(step.rightPointSet(), 0), step, finalState, jobRunning, pluggable);
}

void tst_AnimationProfileItem::followsTheBeamUntilTheEndAngle()
{
    load(1);
    const double end = _pipeline->stepAtIndex(1, true, 0).bendingAngleEnd();
    QCOMPARE(end, 90.0);
    const QPolygonF start = _item->mainLeadingPart();
    const QPolygonF trailing = _item->mainTrailingPart();
    const QList<QPair<double, double>> moves = {{30, 30}, {60, 60}, {90, 90}, {40, 90}, {100, 100}, {50, 90}, {20, 90}};
    for (const auto &move : moves) {
        _item->rotateTo(move.first);
        QVERIFY2(std::abs(turnedBy(start, _item->mainLeadingPart()) - move.second) < 1e-6,
                 qPrintable(QStringLiteral("%1: %2").arg(move.first).arg(turnedBy(start, _item->mainLeadingPart()))));
    }
    // The trailing part lies still; a zero angle is ignored.
    QCOMPARE(_item->mainTrailingPart(), trailing);
    const QPolygonF now = _item->mainLeadingPart();
    _item->rotateTo(0.0);
    QCOMPARE(_item->mainLeadingPart(), now);
}

void tst_AnimationProfileItem::shiftsAreAbsolute()
{
    load(1);
    _item->shiftProfile(30.0);
    _item->shiftProfile(-12.5);
    const QPolygonF twice = _item->previewOutline();
    const QPolygonF leading = _item->mainLeadingPart();
    load(1);
    _item->shiftProfile(-12.5);
    QCOMPARE(_item->previewOutline(), twice);
    QCOMPARE(_item->mainLeadingPart(), leading);
    // The bend point of the bent outline lies at the offset.
    const BendingStep step = _pipeline->stepAtIndex(1, true, 0);
    QCOMPARE(_item->previewOutline().at(step.profiles().originIndex).x(), -12.5);
}

void tst_AnimationProfileItem::onlyLeadingLinesAreSelectable()
{
    load(1);
    const BendingStep step = _pipeline->stepAtIndex(1, true, 0);
    const int origin = step.profiles().originIndex;
    QVERIFY(origin > 0);
    const QPolygonF preview = _item->previewOutline();
    for (int line = 0; line + 1 < preview.size(); ++line) {
        const bool selected = _item->handleMouseReleaseEvent(middle(preview, line));
        QCOMPARE(selected, line < origin);
        QCOMPARE(_item->isSelected(), line < origin);
        // A selected flange shows two length and two angle buttons.
        QCOMPARE(_item->shownButtons().size(), selected ? 4 : 0);
    }
}

void tst_AnimationProfileItem::finishedPartOrJobSelectsNothing()
{
    load(2, true);
    QVERIFY(_item->previewOutline().isEmpty());
    QVERIFY(!_item->mainLeadingPart().isEmpty());
    QVERIFY(!_item->handleMouseReleaseEvent(QPointF(20, 0)));

    load(1);
    const QPolygonF preview = _item->previewOutline();
    QVERIFY(_item->handleMouseReleaseEvent(middle(preview, 0)));
    // A job starts: the selection goes and no button answers.
    load(1, false, true);
    QSignalSpy length(_item, &AnimationProfileItem::lineLengthChangeRequested);
    QVERIFY(!_item->handleButtonSelection(_item->buttonCentre(UpdateButton::LENGTH_PLUS)));
    QVERIFY(!_item->handleMouseReleaseEvent(middle(preview, 0)));
    QVERIFY(!_item->isSelected());
    QCOMPARE(length.count(), 0);
}

void tst_AnimationProfileItem::buttonsAskForLengthAndAngle_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<double>("lengthChange");
    QTest::addColumn<double>("angleChange");
    QTest::addRow("length plus") << int(UpdateButton::LENGTH_PLUS) << 10.0 << 0.0;
    QTest::addRow("length minus") << int(UpdateButton::LENGTH_MINUS) << -10.0 << 0.0;
    QTest::addRow("angle plus") << int(UpdateButton::ANGLE_PLUS) << 0.0 << 5.0;
    QTest::addRow("angle minus") << int(UpdateButton::ANGLE_MINUS) << 0.0 << -5.0;
}

void tst_AnimationProfileItem::buttonsAskForLengthAndAngle()
{
    QFETCH(int, button);
    QFETCH(double, lengthChange);
    QFETCH(double, angleChange);
    load(1);
    const profile::ProfilePolygon given = _pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
    const QPolygonF preview = _item->previewOutline();
    QVERIFY(_item->handleMouseReleaseEvent(middle(preview, 0)));
    QSignalSpy length(_item, &AnimationProfileItem::lineLengthChangeRequested);
    QSignalSpy angle(_item, &AnimationProfileItem::segmentAngleChangeRequested);

    const QPointF centre = _item->buttonCentre(UpdateButton(button));
    QVERIFY(!centre.isNull());
    QVERIFY(_item->handleButtonSelection(_item->mapFromScene(centre)));
    if (lengthChange != 0.0) {
        QCOMPARE(length.count(), 1);
        QCOMPARE(length.first().at(0).toInt(), 0);
        QCOMPARE(length.first().at(1).toDouble(), QLineF(preview.at(0), preview.at(1)).length() + lengthChange);
        QCOMPARE(angle.count(), 0);
    } else {
        QCOMPARE(angle.count(), 1);
        QCOMPARE(angle.first().at(0).toInt(), 1);
        // The magnitude changes by 5 (against a -90 bend: plus gives -85),
        // the direction stays the given profile's.
        const profile::ProfilePolygon shown(profile::ProfilePolygon::fromPolygon(preview));
        const double magnitude = std::abs(shown.segmentAngle(1) + angleChange);
        const double sign = given.segmentAngle(1) < 0 ? -1.0 : 1.0;
        QCOMPARE(angle.first().at(1).toDouble(), sign * magnitude);
    }
    // A touch beside every button removes them.
    QVERIFY(!_item->handleButtonSelection(QPointF(-900, -900)));
    QVERIFY(_item->shownButtons().isEmpty());
}

void tst_AnimationProfileItem::anglesOutsideTheRangeAreNotAsked_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("valid");
    QTest::addRow("5.4 rounds to 5") << 5.4 << false;
    QTest::addRow("5.5") << 5.5 << true;
    QTest::addRow("179.4") << 179.4 << true;
    QTest::addRow("179.6 rounds to 180") << 179.6 << false;
}

void tst_AnimationProfileItem::anglesOutsideTheRangeAreNotAsked()
{
    QFETCH(double, angle);
    QFETCH(bool, valid);
    animation::AnimationProfileItemImpl impl;
    QCOMPARE(impl.validAngle(angle), valid);
}

void tst_AnimationProfileItem::pluggableShowsOnlyAngleButtons()
{
    load(1, false, false, true);
    QVERIFY(_item->handleMouseReleaseEvent(middle(_item->previewOutline(), 0)));
    const QList<UpdateButton> shown = _item->shownButtons();
    QCOMPARE(shown, (QList<UpdateButton>{UpdateButton::ANGLE_PLUS, UpdateButton::ANGLE_MINUS}));
}

QTEST_MAIN(tst_AnimationProfileItem)
#include "tst_animationprofileitem.moc"
