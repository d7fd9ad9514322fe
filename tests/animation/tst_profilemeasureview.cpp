/*
 * Drives a measure view much as a user would, with a stored test profile, a pipeline, a state
 * object and mouse events. gutter turns a Shape into a descriptor, ViewFixture stores and loads it
 * and shows the view, and the tests then change the state or click in the viewport and read back
 * the state, the view and its items. The view is built on the state, so a change made through one
 * can be checked through the other. Which item the view returns depends on the displayed point
 * set, so it has to be asked for again after a switch.
 */
#include "animation/graphicview.h"
#include "animation/measureprofileitem.h"
#include "animation/measureprofileitemimpl.h"
#include "animation/pointsetindicator.h"
#include "animation/profilemeasureview.h"
#include "animation/profilestate.h"
#include "process/pipeline.h"
#include "profile/pointinfo.h"
#include "profile/profilepoint.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

using animation::MeasureProfileItem;
using profile::PointInfo;
using profile::ProfilePolygon;
using testsupport::PipelineStore;

namespace {

// A hook of 30 bent at point 1, a flange of 100 (main) or 80 (tapered end)
// into a quarter arc of radius 20 or 40 in two chords (points 2..4), then a
// leg of 60.
ProfilePolygon gutterOutline(double flange, double radius)
{
    QVector<PointInfo> points{PointInfo(QPointF(0, -30), 0), PointInfo(QPointF(0, 0), 1)};
    // The three arc points start on the same corner; calculateArcPoints spreads them over the arc.
    for (int k = 2; k <= 4; ++k)
        points << PointInfo(QPointF(flange, 0), k, true, 2, 90.0, radius, 0.0, false, false, 0);
    // A placeholder on the corner, since the leg's end can be worked out only when the arc points
    // are in place.
    points << PointInfo(QPointF(flange, 0), 5);
    ProfilePolygon outline(points);
    outline.calculateArcPoints(2);
    // The last chord is lengthened by 60 beyond point 4, so the leg goes on in the chord's
    // direction and points 3, 4 and 5 lie in a line.
    QLineF leg(outline.point(3), outline.point(4));
    leg.setLength(leg.length() + 60.0);
    outline.setPoint(5, leg.p2());
    return outline;
}

// What a test may vary about the stored profile. The defaults give three pluggable pieces with
// both outlines, so a test sets just the fields it is about.
struct Shape
{
    ProfileType type = ProfileType::TAPERED_PLUGGABLE;
    int pieces = 3;
    PlugFlow flow = PlugFlow::FIRST;
    bool material = true;
    bool taperedOutline = true;
    double pieceLength = 1000.0;
};

// Three pieces of 1000 overlapping by 100, each stored with the same two
// outlines.
QSharedPointer<profile::ProfileDescriptor> gutter(const Shape &shape, const PipelineStore &store)
{
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("Gutter"));
    descriptor->setType(shape.type);
    descriptor->setLength(shape.pieceLength);
    descriptor->setPrecutType(PrecutType::RECTANGULAR);
    if (shape.material)
        descriptor->setMaterial(store.materialId(), PipelineStore::MaterialThickness);
    const ProfilePolygon main = gutterOutline(100.0, 20.0);
    const ProfilePolygon tapered = gutterOutline(80.0, 40.0);
    // The tapered outline is stored only for a type that has one and when the test has not left it
    // out.
    const bool taperedSet = shape.taperedOutline && shape.type != ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    for (int k = 0; k < main.size(); ++k) {
        for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
            const ProfilePolygon &outline = set == TaperedPointSet::MAIN ? main : tapered;
            if (set == TaperedPointSet::TAPERED && !taperedSet)
                continue;
            profile::ProfilePoint point(outline.point(k).x(), outline.point(k).y());
            if (outline.at(k).arcMember)
                point.setArcValues(2, 90.0, outline.at(k).arcRadius, 0.0);
            descriptor->appendPoint(point, set, 0);
        }
        // One bend entry is added per point to keep the two lists parallel. Of the six points, 1
        // to 4 get a real bend; the two ends get a default one.
        descriptor->appendBend(k > 0 && k + 1 < main.size() ? testsupport::bendAt(k, -1) : profile::BendPoint(), 0);
    }
    if (shape.pieces > 1) {
        descriptor->setPieces(shape.pieces);
        // 3 x 1000 - 2 x 100 = 2800: three pieces have two overlaps between them. The number is
        // fixed and fits the default Shape.
        descriptor->setTotalLength(2800.0);
        descriptor->setOverlap(100.0);
        descriptor->setPlugFlow(shape.flow);
        descriptor->setPlugSide(PlugSide::FIRST);
    }
    return descriptor;
}

// button is the one that changed and buttons those held once the event has happened. sendEvent
// delivers at once, so the effect can be checked on return, and the event may live on the stack.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, viewport->mapToGlobal(position.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A stored profile loaded by a real pipeline, shown in a measure view as the
// measure editor shows it.
struct ViewFixture
{
    // Each layer is built on the one before: store, pipeline, state, view. The profile is loaded
    // and the state reset before the view is made, so the view starts out with the profile.
    explicit ViewFixture(const Shape &shape = Shape())
        : store(testsupport::machine())
    {
        pipeline = std::make_shared<Pipeline>(store.providers());
        pipeline->setClampBeamTool(store.toolId());
        pipeline->loadProfile(store.store(gutter(shape, store)));
        state = QSharedPointer<ProfileState>::create(pipeline);
        state->resetProfile();
        view = std::make_unique<ProfileMeasureView>(state);
        view->resize(800, 600);
        view->show();
        static_cast<void>(QTest::qWaitForWindowExposed(view.get()));
    }

    QWidget *port() const { return view->graphicView()->viewport(); }
    QToolButton *button(const char *name) const { return view->findChild<QToolButton *>(QLatin1String(name)); }
    // Not a mere lookup: it switches the displayed point set in the state and leaves it switched.
    // When both items are needed, ask last for the one that should stay on show.
    MeasureProfileItem *item(TaperedPointSet set) const
    {
        // Only the displayed item is visible; switching shows the other.
        state->setDisplayPointSet(set);
        return view->profileItem();
    }
    QPoint onScreen(const QPointF &scenePoint) const { return view->graphicView()->mapFromScene(scenePoint); }
    // The middle of the left or right half of the indicator's piece.
    QPoint indicatorSide(TaperedPointSet side) const
    {
        // The same origin formula as the indicator's: at a width of 800 it is (375, 20), so MAIN
        // gives (395, 40) and the other side (455, 40).
        const QPointF origin(0.5 * (view->width() - 50), 20);
        return (origin + QPointF(side == TaperedPointSet::MAIN ? 20 : 80, 20)).toPoint();
    }
    void tap(const QPoint &press, const QPoint &release)
    {
        // The item takes presses closer than 300 ms as one.
        QTest::qWait(MeasureProfileItem::c_repeatedPressTime + 20);
        QTest::mousePress(port(), Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseRelease(port(), Qt::LeftButton, Qt::NoModifier, release);
    }
    // One move is enough for a drag. The right button counts as held during the press and the move
    // and no longer at the release.
    void rightDrag(const QPoint &from, const QPoint &to)
    {
        sendMouse(port(), QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        sendMouse(port(), QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        sendMouse(port(), QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    }

    // Members are destroyed from the bottom up, so the view goes first and the store last, the
    // reverse of the order they were built in.
    PipelineStore store;
    std::shared_ptr<Pipeline> pipeline;
    QSharedPointer<ProfileState> state;
    std::unique_ptr<ProfileMeasureView> view;
};

QString plugOf(const MeasureProfileItem::ProfilePartData &part)
{
    // For example, plug side 1 and plugged gives 1+, side 0 and not plugged gives 0-.
    return QString::number(int(part.plugSide)) + QLatin1Char(part.plugged ? '+' : '-');
}

} // namespace

class tst_ProfileMeasureView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void offersWhatTheProfileAllows_data();
    void offersWhatTheProfileAllows();
    void inputRecords_data();
    void inputRecords();
    void indicatorTap_data();
    void indicatorTap();
    void moveButtonMovesTheProfile();
    void selectionSwitchesMovingOff_data();
    void selectionSwitchesMovingOff();
    void onlyTheShownItemIsConnected();
    void schematicSwitchesRebuildOnlyOnChange();
    void badInputShowsWhatItCan_data();
    void badInputShowsWhatItCan();
};

void tst_ProfileMeasureView::offersWhatTheProfileAllows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("pieceIndex");
    // Indicator, move and snap buttons, edit-point-set button, move enabled,
    // view settings 0 and 1 offered.
    QTest::addColumn<QString>("expected");
    const int untapered = int(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    const int tapered = int(ProfileType::TAPERED_NOT_PLUGGABLE);
    const int pluggable = int(ProfileType::TAPERED_PLUGGABLE);
    QTest::addRow("untapered") << untapered << 1 << 0 << "indicator 0 move 0 edit 0 movable 0 settings 0 0";
    QTest::addRow("tapered") << tapered << 1 << 0 << "indicator 1 move 1 edit 1 movable 1 settings 1 0";
    QTest::addRow("pluggable, whole profile")
        << pluggable << 3 << -1 << "indicator 1 move 1 edit 1 movable 1 settings 1 1";
    // With one piece selected the move button is still there but disabled; here moving is offered
    // for the whole profile.
    QTest::addRow("pluggable, one piece") << pluggable << 3 << 1 << "indicator 1 move 1 edit 1 movable 0 settings 1 1";
}

void tst_ProfileMeasureView::offersWhatTheProfileAllows()
{
    QFETCH(int, type);
    QFETCH(int, pieces);
    QFETCH(int, pieceIndex);
    QFETCH(QString, expected);
    Shape shape;
    shape.type = ProfileType(type);
    shape.pieces = pieces;
    ViewFixture f(shape);
    f.state->setPieceIndex(pieceIndex);
    const auto flag = [](bool on) { return on ? 1 : 0; };
    const graphics::GraphicView *view = f.view->graphicView();
    // isVisibleTo asks whether a widget would be shown along with the view, so the answer does not
    // depend on the window being on screen. The six answers go into one string, and a failure
    // shows them together.
    const QString shown =
        QStringLiteral("indicator %1 move %2 edit %3 movable %4 settings %5 %6")
            .arg(flag(f.view->pointSetIndicator()->isVisibleTo(f.view.get())))
            .arg(flag(f.button("moveProfileButton")->isVisibleTo(f.view.get())
                      && f.button("snapButton")->isVisibleTo(f.view.get())))
            .arg(flag(f.button("editPointSetButton")->isVisibleTo(f.view.get())))
            .arg(flag(f.button("moveProfileButton")->isEnabled()))
            .arg(flag(view->viewSetting(ViewSetting::BACKSIDE_PROFILE).visible))
            .arg(flag(view->viewSetting(ViewSetting::PLUGGED_PIECE_PROFILE).visible));
    QCOMPARE(shown, expected);
    // The picture keeps clear of the indicator.
    if (f.view->pointSetIndicator()->isVisibleTo(f.view.get()))
        QVERIFY(f.view->viewportMargins().top() > f.view->pointSetIndicator()->contentRect().bottom());
    QVERIFY(f.view->itemsBoundingRect().intersects(f.view->rect()));
}

void tst_ProfileMeasureView::inputRecords_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("pieceIndex");
    QTest::addColumn<int>("pointSet");
    // Plug side and plugged flag of own, backside and other-piece outline.
    QTest::addColumn<QString>("plugs");
    // The neighbour's cross-section: the x of its arc start and the arc's
    // radius; radius 0 for none.
    QTest::addColumn<double>("arcStartX");
    QTest::addColumn<double>("radius");
    // Every piece runs from its main outline (arc from x 100, radius 20) to
    // its tapered outline (from x 80, radius 40): at a fraction t of a piece
    // the arc starts at 100 - 20 t with radius 20 + 20 t.
    const int first = int(PlugFlow::FIRST);
    const int second = int(PlugFlow::SECOND);
    QTest::addRow("first piece, main end") << first << 0 << 0 << "0- 1- 0-" << 0.0 << 0.0;
    // The next piece at the overlap, 100 of its 1000.
    QTest::addRow("first piece, tapered end") << first << 0 << 1 << "1- 0- 1+" << 98.0 << 22.0;
    // The previous piece at 900 of its 1000.
    QTest::addRow("middle piece, main end") << first << 1 << 0 << "1+ 1- 1-" << 82.0 << 38.0;
    QTest::addRow("middle piece, tapered end") << first << 1 << 1 << "1- 1+ 1+" << 98.0 << 22.0;
    // The reversed flow flips the plugged marks, while the cross-section stays that of the
    // previous piece at 0.9: 100 - 18 = 82 and 20 + 18 = 38.
    QTest::addRow("middle piece, main end, second flow") << second << 1 << 0 << "1- 1+ 1+" << 82.0 << 38.0;
    // The last piece has no next one, so its tapered end below gets an empty neighbour and plug
    // side 0.
    QTest::addRow("last piece, main end") << first << 2 << 0 << "1+ 0- 1-" << 82.0 << 38.0;
    QTest::addRow("last piece, tapered end") << first << 2 << 1 << "0- 1+ 0-" << 0.0 << 0.0;
    // No single piece is selected, so there is no end that could meet a neighbour.
    QTest::addRow("whole profile") << first << -1 << 1 << "0- 0- 0-" << 0.0 << 0.0;
}

void tst_ProfileMeasureView::inputRecords()
{
    QFETCH(int, flow);
    QFETCH(int, pieceIndex);
    QFETCH(int, pointSet);
    QFETCH(QString, plugs);
    QFETCH(double, arcStartX);
    QFETCH(double, radius);
    Shape shape;
    shape.flow = PlugFlow(flow);
    ViewFixture f(shape);
    f.state->setPieceIndex(pieceIndex);
    const TaperedPointSet set = TaperedPointSet(pointSet);
    const MeasureProfileItem::ProfileData data = f.view->profileData(set);
    QCOMPARE(plugOf(data.ownPart) + QLatin1Char(' ') + plugOf(data.backsidePart) + QLatin1Char(' ')
                 + plugOf(data.otherPiecePart),
             plugs);

    // Held in a local so that the references taken from it stay valid.
    const ProfilePiece piece = f.state->currentPiece();
    const ProfilePolygon &own = set == TaperedPointSet::MAIN ? piece.mainPointSet() : piece.taperedPointSet();
    const ProfilePolygon &back = set == TaperedPointSet::MAIN ? piece.taperedPointSet() : piece.mainPointSet();
    QCOMPARE(data.ownPart.polygon.asPolygon(), own.asPolygon());
    QCOMPARE(data.backsidePart.polygon.asPolygon(), back.asPolygon());
    const ProfilePolygon &other = data.otherPiecePart.polygon;
    // Rows with radius 0 stand for no neighbour; they end here, as the checks below index into its
    // points.
    if (qFuzzyIsNull(radius)) {
        QVERIFY(other.isEmpty());
        return;
    }
    QCOMPARE(other.size(), own.size());
    // Point 2 is where the arc starts. The interpolated values carry rounding, hence the
    // tolerance.
    QVERIFY(qAbs(other.point(2).x() - arcStartX) < 1e-4);
    QVERIFY(qAbs(other.at(2).arcRadius - radius) < 1e-4);
    // The item of that point set draws it behind its outline.
    const QPolygonF drawn = f.item(set)->impl()->_otherPieceOutline;
    QCOMPARE(drawn.size(), other.size());
    QVERIFY(QLineF(drawn.at(2), other.point(2)).length() < 1e-6);
}

void tst_ProfileMeasureView::indicatorTap_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("displayed");
    QTest::addColumn<bool>("lineSelected");
    // Where the press and the release are both on the indicator, the release decides which set is
    // shown.
    QTest::addRow("left to right") << "left" << "right" << 0 << 1 << false;
    QTest::addRow("right to left") << "right" << "left" << 1 << 0 << false;
    QTest::addRow("right half") << "right" << "right" << 0 << 1 << false;
    QTest::addRow("left half, already shown") << "left" << "left" << 0 << 0 << false;
    QTest::addRow("on the profile") << "line" << "line" << 0 << 0 << true;
    // The release goes on to the item, which selects the line under it.
    QTest::addRow("from the indicator onto the profile") << "right" << "line" << 0 << 0 << true;
    // The press landed on the item, so the release does not count as a tap on the indicator, and
    // nothing is selected either.
    QTest::addRow("from the profile onto the indicator") << "line" << "right" << 0 << 0 << false;
}

void tst_ProfileMeasureView::indicatorTap()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(int, start);
    QFETCH(int, displayed);
    QFETCH(bool, lineSelected);
    Shape shape;
    shape.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    shape.pieces = 1;
    ViewFixture f(shape);
    f.state->setDisplayPointSet(TaperedPointSet(start));
    // Segment 4 is the leg from point 4 to point 5. It is read after the switch to the start set,
    // because the two outlines have their legs in different places.
    const QPointF lineMiddle = f.view->profileItem()->profile().lineSegment(4).center();
    const auto at = [&f, &lineMiddle](const QString &where) {
        if (where == QLatin1String("line"))
            return f.onScreen(lineMiddle);
        return f.indicatorSide(where == QLatin1String("left") ? TaperedPointSet::MAIN : TaperedPointSet::TAPERED);
    };
    // The spies are created after the start set is in place, so they count what the tap causes.
    // itemTouched watches the item shown before the tap.
    QSignalSpy switched(f.state.data(), &ProfileState::displayPointSetChanged);
    QSignalSpy itemTouched(f.view->profileItem(), &MeasureProfileItem::selectionChanged);
    f.tap(at(press), at(release));
    // A tap that stays on the indicator never reaches the item.
    if (press != QLatin1String("line") && release != QLatin1String("line"))
        QCOMPARE(itemTouched.count(), 0);

    QCOMPARE(int(f.state->displayPointSet()), displayed);
    QCOMPARE(switched.count(), start == displayed ? 0 : 1);
    QCOMPARE(f.state->isLineSelected(), lineSelected);
    // Only the displayed item is shown, and it has the mouse.
    MeasureProfileItem *current = f.view->profileItem();
    QVERIFY(current->isVisible());
    // An implicit grab ends when the button is released, so a grabber left at this point is an
    // explicit one.
    QCOMPARE(f.view->graphicView()->scene()->mouseGrabberItem(), current);
    for (QGraphicsItem *other : f.view->graphicView()->scene()->items()) {
        if (!other->parentItem() && other != current)
            QVERIFY(!other->isVisible());
    }
}

void tst_ProfileMeasureView::moveButtonMovesTheProfile()
{
    Shape shape;
    shape.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    shape.pieces = 1;
    ViewFixture f(shape);
    // Snapping could pull the outline to other points, and the shift would no longer equal the
    // drag.
    f.view->setSnapToPoints(false);
    const ProfilePolygon mainBefore = f.state->currentPiece().mainPointSet();
    const ProfilePolygon taperedBefore = f.state->currentPiece().taperedPointSet();

    // Unchecked, the side menu's move along a line does nothing, and a drag
    // pans the view.
    f.view->translateAlongLine(0, 5.0);
    const QPoint from(300, 400);
    const QPoint to(320, 410);
    f.rightDrag(from, to);
    QCOMPARE(f.state->currentPiece().mainPointSet().asPolygon(), mainBefore.asPolygon());
    QCOMPARE(f.state->undoCount(), 0);

    QSignalSpy moving(f.view.get(), &ProfileMeasureView::profileMoveEnabledChanged);
    QTest::mouseClick(f.button("moveProfileButton"), Qt::LeftButton);
    QVERIFY(f.view->isProfileMoveActive());
    QCOMPARE(moving.count(), 1);
    QVERIFY(f.button("snapButton")->isEnabled());
    // A drag serves one purpose at a time: moving the profile switches panning off.
    QVERIFY(!f.view->graphicView()->panningAllowed());
    QVERIFY(!f.state->isEditPointSetInteractive());
    QCOMPARE(f.state->editPointSet(), TaperedPointSet::MAIN);

    // m11 is the number of viewport pixels per scene unit; at 4, say, the drag of (20, 10) pixels
    // would be a shift of (5, 2.5).
    const double scale = f.view->graphicView()->transform().m11();
    const QPointF shift = QPointF(to - from) / scale;
    // Bounds the shift so that the check means something: 20 pixels are between 0.1 and 10 units
    // for scales between 2 and 200.
    QVERIFY(shift.x() > 0.1 && shift.x() < 10.0);
    f.rightDrag(from, to);
    // One undo step for the whole drag; only the displayed point set moved.
    QCOMPARE(f.state->undoCount(), 1);
    const ProfilePolygon moved = f.state->currentPiece().mainPointSet();
    for (int k = 0; k < moved.size(); ++k)
        QVERIFY(QLineF(moved.point(k), mainBefore.point(k) + shift).length() < 1e-6);
    QCOMPARE(f.state->currentPiece().taperedPointSet().asPolygon(), taperedBefore.asPolygon());

    // Along the hook (downwards) by 5, without an undo step.
    f.view->translateAlongLine(0, 5.0);
    QCOMPARE(f.state->undoCount(), 1);
    QVERIFY(QLineF(f.state->currentPiece().mainPointSet().point(0), moved.point(0) + QPointF(0, 5)).length() < 1e-6);
}

void tst_ProfileMeasureView::selectionSwitchesMovingOff_data()
{
    // A selected line leaves moving on; a selected bend ends it.
    QTest::addColumn<bool>("bend");
    QTest::addColumn<bool>("stillMoving");
    QTest::addRow("line") << false << true;
    QTest::addRow("bend") << true << false;
}

void tst_ProfileMeasureView::selectionSwitchesMovingOff()
{
    QFETCH(bool, bend);
    QFETCH(bool, stillMoving);
    Shape shape;
    shape.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    shape.pieces = 1;
    ViewFixture f(shape);
    f.view->setProfileMoveEnabled(true);
    const ProfilePolygon outline = f.view->profileItem()->profile();
    // The hook's bend, or the middle of the leg.
    const QPoint target = f.onScreen(bend ? outline.point(1) : outline.lineSegment(4).center());
    f.tap(target, target);
    QCOMPARE(bend ? f.state->isPointSelected() : f.state->isLineSelected(), true);
    QCOMPARE(f.view->isProfileMoveActive(), stillMoving);
    // Panning and the free choice of the edit point set are both the opposite of moving: they come
    // back when moving ends.
    QCOMPARE(f.view->graphicView()->panningAllowed(), !stillMoving);
    QCOMPARE(f.state->isEditPointSetInteractive(), !stillMoving);
}

void tst_ProfileMeasureView::onlyTheShownItemIsConnected()
{
    Shape shape;
    shape.type = ProfileType::TAPERED_NOT_PLUGGABLE;
    shape.pieces = 1;
    ViewFixture f(shape);
    // The tapered item is fetched first, so that fetching the main one leaves it on show, now for
    // the second time. A connection made on each showing and not removed on hiding would then
    // deliver the tap twice.
    MeasureProfileItem *tapered = f.item(TaperedPointSet::TAPERED);
    MeasureProfileItem *main = f.item(TaperedPointSet::MAIN);
    QCOMPARE(f.view->profileItem(), main);
    QSignalSpy lines(f.state.data(), &ProfileState::lineSelected);
    // The tapered item has nothing selected, so its signal, if connected, could clear the
    // selection made on the main item.
    QSignalSpy cleared(f.state.data(), &ProfileState::nothingSelected);
    const QPoint leg = f.onScreen(main->profile().lineSegment(4).center());
    f.tap(leg, leg);
    // Once, though the main item has been shown twice.
    QCOMPARE(lines.count(), 1);
    // The hidden item's selection reaches nobody.
    emit tapered->selectionChanged();
    QCOMPARE(cleared.count(), 0);
    QVERIFY(f.state->isLineSelected());
}

void tst_ProfileMeasureView::schematicSwitchesRebuildOnlyOnChange()
{
    ViewFixture f;
    f.state->setPieceIndex(1);
    // cutLengthChanged stands for a rebuild here: the counts below expect it once for each real
    // change.
    QSignalSpy rebuilt(f.view->profileItem(), &MeasureProfileItem::cutLengthChanged);
    // Both switches are off to begin with, so turning them off changes nothing and may not
    // rebuild.
    f.view->setSchematicModeEnabled(false);
    f.view->setSchematicColorsEnabled(false);
    QCOMPARE(rebuilt.count(), 0);
    f.view->setSchematicModeEnabled(true);
    QCOMPARE(rebuilt.count(), 1);
    f.view->setSchematicColorsEnabled(true);
    QCOMPARE(rebuilt.count(), 2);
    QCOMPARE(f.view->profileData(TaperedPointSet::MAIN).schematicPointSet, 0);
    QCOMPARE(f.view->profileData(TaperedPointSet::TAPERED).schematicPointSet, 1);
    // The items draw with the point sets' colours.
    QCOMPARE(f.item(TaperedPointSet::TAPERED)->lineColor(0), Style::GREEN_10);
}

void tst_ProfileMeasureView::badInputShowsWhatItCan_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("mainPoints");
    QTest::addColumn<int>("taperedPoints");
    QTest::addColumn<bool>("indicator");
    QTest::addRow("no material") << "no material" << 6 << 6 << true;
    QTest::addRow("piece index past the end") << "past the end" << 6 << 6 << true;
    // The main outline stays usable on its own, and the indicator remains because the type is
    // still tapered.
    QTest::addRow("tapered outline missing") << "no tapered outline" << 6 << 0 << true;
    QTest::addRow("state emptied") << "emptied" << 0 << 0 << false;
    QTest::addRow("no profile loaded") << "no profile" << 0 << 0 << false;
    QTest::addRow("pieces without length") << "zero length" << 6 << 6 << true;
}

void tst_ProfileMeasureView::badInputShowsWhatItCan()
{
    QFETCH(QString, input);
    QFETCH(int, mainPoints);
    QFETCH(int, taperedPoints);
    QFETCH(bool, indicator);
    Shape shape;
    // Three of the inputs spoil the stored profile and must be set before the fixture loads it;
    // the others act on a finished fixture.
    shape.material = input != QLatin1String("no material");
    shape.taperedOutline = input != QLatin1String("no tapered outline");
    if (input == QLatin1String("zero length"))
        shape.pieceLength = 0.0;
    ViewFixture f(shape);
    if (input == QLatin1String("no profile")) {
        // Rebuilds pipeline, state and view in the fixture's order, but loads no profile. The
        // store is kept, since it supplies providers and tool.
        f.pipeline = std::make_shared<Pipeline>(f.store.providers());
        f.pipeline->setClampBeamTool(f.store.toolId());
        f.state = QSharedPointer<ProfileState>::create(f.pipeline);
        f.state->resetProfile();
        f.view = std::make_unique<ProfileMeasureView>(f.state);
        f.view->resize(800, 600);
        f.view->show();
    }
    // 99 lies past the last index 2; the other inputs use index 1, the middle piece, which has
    // neighbours on both sides.
    f.state->setPieceIndex(input == QLatin1String("past the end") ? 99 : 1);
    if (input == QLatin1String("emptied")) {
        f.state->prepareForReset();
        f.state->updateCurrentPiece(ProfilePolygon(), ProfilePolygon());
    }
    // Each lookup switches the display, so both items are checked against the bad input; MAIN is
    // on show afterwards.
    QCOMPARE(f.item(TaperedPointSet::TAPERED)->profile().size(), taperedPoints);
    QCOMPARE(f.item(TaperedPointSet::MAIN)->profile().size(), mainPoints);
    // A neighbour without length is cut at its start.
    for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
        // A position divided by a length of 0 would give infinity or NaN, which the check for
        // finite coordinates catches.
        const QPolygonF other = f.view->profileData(set).otherPiecePart.polygon.asPolygon();
        for (const QPointF &point : other)
            QVERIFY(std::isfinite(point.x()) && std::isfinite(point.y()));
    }
    QCOMPARE(f.view->pointSetIndicator()->isVisibleTo(f.view.get()), indicator);
    // The backside is offered only where both outlines exist.
    QCOMPARE(f.view->graphicView()->viewSetting(ViewSetting::BACKSIDE_PROFILE).visible,
             mainPoints > 0 && taperedPoints > 0);
    // Grabbing runs the paint code, so drawing must get through the bad input as well.
    QVERIFY(!f.view->grab().isNull());
}

QTEST_MAIN(tst_ProfileMeasureView)
#include "tst_profilemeasureview.moc"
