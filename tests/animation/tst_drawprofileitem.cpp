#include "animation/drawprofileitem.h"
#include "animation/drawprofileitemimpl.h"
#include "animation/graphicview.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "profile/pointinfo.h"
#include "testsupport/drawnoutlines.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using animation::DrawProfileItem;
using graphics::GraphicView;
using profile::PointInfo;
using profile::ProfilePolygon;

namespace {

// The drawing tab's arrangement: the item at the scene origin, grabbing the
// mouse, in a view of 760 x 560 pixels at scale 4 (190 x 140 mm visible, the
// scene origin in the middle). The view stays inside the offscreen screen
// (800 x 600), which drops touches beyond its edges.
struct DrawingFixture
{
    DrawingFixture()
        : scene(-4000, -4000, 8000, 8000)
        , view(&scene, nullptr)
    {
        item = new DrawProfileItem;
        scene.addItem(item);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(760, 560);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("The view was not exposed; touches may not reach it.");
        view.forceFitProfileInView();
        item->setThickness(1.5, false);
        item->setSnapLength(10.0);
        item->setSnapAngle(30.0);
        item->setArcSegments(6);
        item->setImmediateMode(true);
        item->setViewSize(view.mapToScene(view.viewport()->rect()).boundingRect());
        item->grabMouse();
        QObject::connect(&view, &GraphicView::relabellingRequested, item,
                         static_cast<void (DrawProfileItem::*)()>(&DrawProfileItem::relabel));
    }
    ~DrawingFixture()
    {
        item->ungrabMouse();
    }

    QPoint at(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }
    QWidget *port() const { return view.viewport(); }

    void tap(const QPointF &p)
    {
        QTest::touchEvent(port(), touch).press(0, at(p), port());
        QTest::touchEvent(port(), touch).release(0, at(p), port());
    }
    // A finger stroke through the points in small steps, the first move
    // after the touch has settled.
    void stroke(const QVector<QPointF> &points)
    {
        QTest::touchEvent(port(), touch).press(0, at(points.first()), port());
        QTest::qWait(60);
        for (int i = 1; i < points.size(); ++i) {
            for (int k = 1; k <= 8; ++k) {
                const QPointF p = points.at(i - 1) + (points.at(i) - points.at(i - 1)) * (k / 8.0);
                QTest::touchEvent(port(), touch).move(0, at(p), port());
            }
        }
        QTest::touchEvent(port(), touch).release(0, at(points.last()), port());
    }
    void mouseStroke(const QVector<QPointF> &points)
    {
        const auto send = [this](QEvent::Type type, const QPointF &p, Qt::MouseButton button,
                                 Qt::MouseButtons buttons) {
            QMouseEvent event(type, at(p), port()->mapToGlobal(at(p)), button, buttons, Qt::NoModifier);
            QApplication::sendEvent(port(), &event);
        };
        send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points.at(i), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    }

    ProfilePolygon polygon() const { return item->impl()->_polygon; }

    static QTouchDevice *touch;
    QGraphicsScene scene;
    GraphicView view;
    DrawProfileItem *item = nullptr;
};

QTouchDevice *DrawingFixture::touch = nullptr;

void verifyNoOverlap(const QVector<QRectF> &places)
{
    for (int i = 0; i < places.size(); ++i) {
        QVERIFY(places.at(i).isValid());
        for (int j = i + 1; j < places.size(); ++j) {
            const QRectF overlap = places.at(i).intersected(places.at(j));
            QVERIFY2(overlap.width() < 1e-6 || overlap.height() < 1e-6,
                     qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(i).arg(j)));
        }
    }
}

int count(const ProfilePolygon &polygon, bool (*test)(const PointInfo &))
{
    int n = 0;
    for (const PointInfo &info : polygon.pointInfos())
        n += test(info) ? 1 : 0;
    return n;
}

QGraphicsSimpleTextItem *gridLabel(DrawProfileItem *item, const QString &text)
{
    for (QGraphicsItem *label : item->gridLabelItems()) {
        auto *textItem = dynamic_cast<QGraphicsSimpleTextItem *>(label);
        if (textItem && textItem->text() == text)
            return textItem;
    }
    return nullptr;
}

// A real profile with an open hem: a flange of 50, the hem gap of 1.6 and a
// returning flange of 40, antiparallel.
ProfilePolygon hemmedProfile(double gap, int direction)
{
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                 PointInfo(QPointF(50, 0), 1, false, 0, 0, 0, 0, true, false, direction),
                                 PointInfo(QPointF(50, -gap), 2, false, 0, 0, 0, 0, false, true, direction),
                                 PointInfo(QPointF(10, -gap), 3)};
    return ProfilePolygon(points);
}

} // namespace

class tst_DrawProfileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tapsDrawAnL();
    void strokesDrawLinesHemsAndArcs();
    void strokeFromTheEndDrawsAnArc();
    void mouseDrawsLikeAFinger();
    void firstTouchOnTheOnlyPointDrawsNothing();
    void labelsKeepClearOfEachOther();
    void labelCandidateOrder();
    void quickPlacementEqualsReference_data();
    void quickPlacementEqualsReference();
    void candidatesSlideOffTheirGuides();
    void timersDeferRelabelling();
    void gridRectangle_data();
    void gridRectangle();
    void gridFollowsZoom();
    void relabellingLeavesNoStaleLabel();
    void hemGapConversion_data();
    void hemGapConversion();
    void removeLastPointReportsArcState();
    void degenerateInputChangesNothing();
};

void tst_DrawProfileItem::initTestCase()
{
    testsupport::isolateStandardPaths();
    DrawingFixture::touch = QTest::createTouchDevice();
}

void tst_DrawProfileItem::tapsDrawAnL()
{
    DrawingFixture f;
    QSignalSpy fit(f.item, &DrawProfileItem::fitProfileInViewRequested);
    QSignalSpy arcState(f.item, &DrawProfileItem::arcStateChanged);
    f.tap({-50, 0});
    QCOMPARE(f.polygon().size(), 1);
    f.tap({30, 0});
    f.tap({30, -40});
    const ProfilePolygon l = f.polygon();
    QCOMPARE(l.size(), 3);
    QCOMPARE(l.point(0), QPointF(-50, 0));
    QCOMPARE(l.point(1), QPointF(30, 0));
    QCOMPARE(l.point(2), QPointF(30, -40));
    QCOMPARE(arcState.last().at(0).toInt(), 3);
    // The fit is posted for the next pass of the event loop.
    QTRY_COMPARE(fit.count(), 2);
    // Real profile equals the drawing without hems.
    QCOMPARE(f.item->profile().asPolygon(), l.asPolygon());
    QCOMPARE(f.item->pointLabelPlaces().size(), 1);
    QCOMPARE(f.item->lineLabelPlaces().size(), 2);
}

void tst_DrawProfileItem::strokesDrawLinesHemsAndArcs()
{
    DrawingFixture f;
    // A U: down 60, across 100, up 60.
    f.tap({-60, -40});
    f.tap({-60, 20});
    f.stroke({{0, 20}, {20, 20}, {40, 20}});
    f.tap({40, -40});
    QCOMPARE(f.polygon().size(), 4);
    QCOMPARE(f.polygon().point(2), QPointF(40, 20));
    QCOMPARE(f.polygon().lineLength(1), 100.0);

    // Back down along the last line, well away from its end: a hem.
    f.stroke({{40.5, 0}, {41, 5}, {41, 10}});
    const ProfilePolygon hemmed = f.polygon();
    QCOMPARE(count(hemmed, [](const PointInfo &p) { return p.openingHem; }), 1);
    QCOMPARE(count(hemmed, [](const PointInfo &p) { return p.closingHem; }), 1);
    QVERIFY(hemmed.at(-2).closingHem);
    // The gap on screen is the hem spacing of the 2-unit line.
    QVERIFY(qAbs(hemmed.lineLength(hemmed.size() - 3) - f.item->hemSpacing()) < 1e-6);

}

void tst_DrawProfileItem::strokeFromTheEndDrawsAnArc()
{
    DrawingFixture f;
    f.tap({-80, 0});
    f.tap({-20, 0});
    QSignalSpy arcState(f.item, &DrawProfileItem::arcStateChanged);
    f.stroke({{-19, 0}, {0, -10}, {20, -30}});
    QVERIFY(f.polygon().at(-1).arcMember);
    QCOMPARE(f.polygon().size(), 2 + 6);
    QCOMPARE(arcState.first().at(0).toInt(), 1);
    // An arc right behind an arc is a line.
    f.stroke({f.polygon().point(-1) + QPointF(1, 0), {60, -30}, {70, -30}});
    QVERIFY(!f.polygon().at(-1).arcMember);
    QCOMPARE(arcState.last().at(0).toInt(), 2);
    verifyNoOverlap(f.item->labelPlaces());
}

void tst_DrawProfileItem::mouseDrawsLikeAFinger()
{
    DrawingFixture f;
    f.mouseStroke({{-40, 0}});
    f.mouseStroke({{0, 0}, {20, 0}, {40, 0}});
    f.mouseStroke({{40, -30}, {40, -40}});
    QCOMPARE(f.polygon().size(), 3);
    QCOMPARE(f.polygon().point(1), QPointF(40, 0));
    QCOMPARE(f.polygon().point(2), QPointF(40, -40));
}

void tst_DrawProfileItem::firstTouchOnTheOnlyPointDrawsNothing()
{
    DrawingFixture f;
    f.tap({0, 0});
    f.stroke({{0, 0}, {1, 1}, {60, 0}});
    QCOMPARE(f.polygon().size(), 1);
}

void tst_DrawProfileItem::labelsKeepClearOfEachOther()
{
    DrawingFixture f;
    // A zigzag with short legs crowds its labels.
    f.tap({-90, 0});
    const QVector<QPointF> corners = {{-70, 0}, {-70, -20}, {-50, -20}, {-50, 0}, {-30, 0},
                                      {-30, -20}, {-10, -20}, {-10, 0}, {10, 0}};
    for (const QPointF &corner : corners)
        f.tap(corner);
    QCOMPARE(f.polygon().size(), corners.size() + 1);
    const QVector<QRectF> places = f.item->labelPlaces();
    QCOMPARE(places.size(), 8 + 9);
    verifyNoOverlap(places);
    // Zoomed out the labels grow against the outline and still find room.
    f.view.scale(0.5, 0.5);
    f.item->relabel();
    verifyNoOverlap(f.item->labelPlaces());
}

void tst_DrawProfileItem::labelCandidateOrder()
{
    DrawingFixture f;
    f.item->setProfile(ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}}))), -1);
    const QVector<QRectF> places = f.item->lineLabelPlaces();
    QCOMPARE(places.size(), 1);
    // The base direction, below the line (y down), at the nearest distance.
    QVERIFY(places.first().top() > 0.0);
    QVERIFY(places.first().top() < 4.0 + 2.0);
    QVERIFY(qAbs(places.first().center().x() - 50.0) <= 1.0);

}

void tst_DrawProfileItem::quickPlacementEqualsReference_data()
{
    QTest::addColumn<ProfilePolygon>("outline");
    QTest::addColumn<double>("zoom");

    // Fitted into the view, the longer outlines crowd their labels, so that
    // most candidates are refused, the more so zoomed out; zoomed in, the
    // first ones are free. The walks turn at any angle, so that their strips
    // are slanted; the stairs carry hems or arcs.
    for (int points : {12, 60, 120, 240}) {
        QTest::addRow("zigzag of %d points, fitted", points) << testsupport::zigzagOutline(points) << 1.0;
        QTest::addRow("walk of %d points, fitted", points) << testsupport::walkOutline(points, 7 + points) << 1.0;
        QTest::addRow("hemmed stairs of %d points, zoomed out", points)
            << testsupport::stairsOutline(points, true) << 0.5;
    }
    QTest::addRow("zigzag of 60 points, zoomed in") << testsupport::zigzagOutline(60) << 4.0;
    QTest::addRow("zigzag of 120 points, zoomed out") << testsupport::zigzagOutline(120) << 0.5;
    QTest::addRow("walk of 240 points, zoomed out") << testsupport::walkOutline(240, 11) << 0.4;
    QTest::addRow("stairs with arcs of 30 points, fitted") << testsupport::stairsOutline(30, false) << 1.0;
    QTest::addRow("stairs with arcs of 240 points, zoomed out") << testsupport::stairsOutline(240, false) << 0.5;
}

// The quick label search must put every label where the plain search over
// all candidates puts it, to the last bit, guide lines included.
void tst_DrawProfileItem::quickPlacementEqualsReference()
{
    QFETCH(ProfilePolygon, outline);
    QFETCH(double, zoom);

    DrawingFixture f;
    f.item->setProfile(outline, -1);
    f.view.forceFitProfileInView();
    f.view.scale(zoom, zoom);
    // What the outline claims to hold, it holds.
    const QByteArray tag = QTest::currentDataTag();
    const bool hemmed = tag.contains("hemmed");
    const bool arcs = tag.contains("arcs");
    QCOMPARE(count(f.polygon(), [](const PointInfo &p) { return p.openingHem; }) > 0, hemmed);
    QCOMPARE(count(f.polygon(), [](const PointInfo &p) { return p.arcMember; }) > 0, arcs);

    // Places and guide lines of every label, as exact numbers.
    const auto placement = [&f](bool reference) {
        f.item->impl()->_referencePlacement = reference;
        f.item->relabel();
        QVector<double> numbers;
        const QList<QGraphicsItem *> labels = f.item->impl()->labels();
        for (QGraphicsItem *label : labels) {
            const QLineF guide = label->data(0).toLineF();
            numbers << label->pos().x() << label->pos().y() << guide.x1() << guide.y1() << guide.x2()
                    << guide.y2();
        }
        for (const QRectF &place : f.item->labelPlaces())
            numbers << place.x() << place.y() << place.width() << place.height();
        return numbers;
    };
    const QVector<double> quick = placement(false);
    const int tried = f.item->impl()->_triedCandidates;
    const int built = f.item->impl()->_builtCandidates;
    const QVector<double> reference = placement(true);
    QVERIFY(f.item->labelPlaces().size() >= outline.size() / 3);
    QCOMPARE(quick.size(), reference.size());
    for (int i = 0; i < quick.size(); ++i) {
        if (std::memcmp(&quick.at(i), &reference.at(i), sizeof(double)) != 0)
            QFAIL(qPrintable(QStringLiteral("number %1 differs: %2 against %3")
                                 .arg(i)
                                 .arg(quick.at(i), 0, 'g', 17)
                                 .arg(reference.at(i), 0, 'g', 17)));
    }
    QVERIFY(tried >= f.item->labelPlaces().size());
    // Crowded, most candidates are passed over as surely refused: the
    // comparison above covers that shortcut, not only the plain one.
    if (tried > 20 * f.item->labelPlaces().size())
        QVERIFY(built < tried / 4);
}

// Label placement passes candidates over on the strength of where they
// lie before they are built: the grown label rectangle's centre beyond the
// end of its guide, along the guide, by more than the distance at which the
// end leaves the rectangle and by at most one unit more.
void tst_DrawProfileItem::candidatesSlideOffTheirGuides()
{
    DrawingFixture f;
    f.item->setProfile(testsupport::zigzagOutline(4), -1);
    QRandomGenerator random(3141);
    for (int i = 0; i < 2000; ++i) {
        // From a few units to the size of a label zoomed far out.
        const double width = 0.5 + random.bounded(400) * (random.bounded(2) ? 1.0 : 0.01);
        const double height = 0.5 + random.bounded(120) * (random.bounded(2) ? 1.0 : 0.01);
        const QPointF anchor(random.bounded(-4000, 4000) / 7.0, random.bounded(-4000, 4000) / 3.0);
        QLineF base(anchor, anchor + QPointF(1, 0));
        base.setAngle(random.bounded(8) == 0 ? 45.0 * random.bounded(8) : 360.0 * random.generateDouble());
        const QRectF label(0, 0, width, height);
        for (double d : {4.0, 20.0, 36.0}) {
            const auto candidates = f.item->impl()->labelCandidatePlaces(f.item, label, base, d);
            QCOMPARE(candidates.size(), 16);
            for (const auto &candidate : candidates) {
                const QLineF guide = candidate.second;
                const QPointF u = (guide.p2() - guide.p1()) / guide.length();
                const QPointF off = candidate.first.center() - guide.p2();
                const double along = QPointF::dotProduct(off, u);
                const double across = off.x() * u.y() - off.y() * u.x();
                const double hx = (width + 2.0) / 2.0;
                const double hy = (height + 2.0) / 2.0;
                const double exit = std::min(std::abs(u.x()) > 0 ? hx / std::abs(u.x()) : qInf(),
                                             std::abs(u.y()) > 0 ? hy / std::abs(u.y()) : qInf());
                const double tolerance = 1e-9 * (1.0 + std::abs(anchor.x()) + std::abs(anchor.y()) + hx + hy);
                QCOMPARE(candidate.first.size(), label.size() + QSizeF(2, 2));
                if (!(along > exit - tolerance && along <= exit + 1.0 + tolerance && std::abs(across) < tolerance))
                    QFAIL(qPrintable(QStringLiteral("%1 x %2 at distance %3, angle %4: %5 along (exit %6), %7 across")
                                         .arg(width)
                                         .arg(height)
                                         .arg(d)
                                         .arg(guide.angle(), 0, 'g', 17)
                                         .arg(along, 0, 'g', 17)
                                         .arg(exit, 0, 'g', 17)
                                         .arg(across)));
            }
        }
    }
}

void tst_DrawProfileItem::timersDeferRelabelling()
{
    DrawingFixture f;
    f.item->setImmediateMode(false);
    f.mouseStroke({{-40, 0}});
    QSignalSpy cutLength(f.item, &DrawProfileItem::cutLengthChanged);
    QElapsedTimer clock;
    clock.start();
    const auto send = [&f](QEvent::Type type, const QPointF &p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, f.at(p), f.port()->mapToGlobal(f.at(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(f.port(), &event);
    };
    send(QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        send(QEvent::MouseMove, {double(i), 0}, Qt::NoButton, Qt::LeftButton);
    if (clock.elapsed() < DrawProfileItem::c_updateDelay) {
        QCOMPARE(cutLength.count(), 0);
        QCOMPARE(f.item->lineLabelPlaces().size(), 0);
    }
    QTRY_COMPARE(f.item->lineLabelPlaces().size(), 1);
    QTRY_COMPARE(cutLength.count(), 1);
    send(QEvent::MouseButtonRelease, {9, 0}, Qt::LeftButton, Qt::NoButton);
}

void tst_DrawProfileItem::gridRectangle_data()
{
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QRectF>("grid");
    QTest::addRow("on steps") << QRectF(0, 0, 100, 50) << QPointF(0, 0) << QRectF(-20, -10, 140, 70);
    QTest::addRow("origin off the steps") << QRectF(3, 0, 44, 50) << QPointF(3, 0) << QRectF(-7, -10, 70, 70);
    QTest::addRow("vertical outline") << QRectF(0, 0, 0, 50) << QPointF(0, 0) << QRectF(-10, -10, 20, 70);
}

void tst_DrawProfileItem::gridRectangle()
{
    QFETCH(QRectF, outline);
    QFETCH(QPointF, origin);
    QFETCH(QRectF, grid);
    DrawingFixture f;
    QCOMPARE(f.item->impl()->calculateGridRectAux(outline, origin, 10.0), grid);
}

void tst_DrawProfileItem::relabellingLeavesNoStaleLabel()
{
    PavrikSettings().setValue(QStringLiteral("SETTINGS/GRAPHICMODE-GridSpacing"), 10.0);
    DrawingFixture f;
    // The 50 leg's length label and the height dimension label (turned
    // upright on the line) share the text "50.5".
    f.item->setProfile(ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, -50.5}}))), -1);
    f.item->setGridLinesRequested(true);
    const auto textChildren = [&f] {
        int n = 0;
        for (QGraphicsItem *child : f.item->childItems())
            n += dynamic_cast<QGraphicsSimpleTextItem *>(child) ? 1 : 0;
        return n;
    };
    const QVector<QRectF> places = f.item->labelPlaces();
    const int gridLabels = f.item->gridLabelItems().size();
    QVERIFY(gridLabel(f.item, QStringLiteral("50.5")));
    QVERIFY(f.item->impl()->_lineLabels.contains(1));
    QCOMPARE(static_cast<QGraphicsSimpleTextItem *>(f.item->impl()->_lineLabels.value(1))->text(), QStringLiteral("50.5"));
    for (int round = 0; round < 3; ++round) {
        f.item->relabel();
        QCOMPARE(f.item->labelPlaces(), places);
        QCOMPARE(f.item->gridLabelItems().size(), gridLabels);
        QCOMPARE(textChildren(), places.size() + gridLabels);
        for (QGraphicsItem *label : f.item->impl()->labels())
            QCOMPARE(label->rotation(), 0.0);
        QCOMPARE(gridLabel(f.item, QStringLiteral("50.5"))->rotation(), -90.0);
    }
    // A changed outline changes the texts; the old ones are gone.
    f.item->setProfile(ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(QVector<QPointF>{{0, 0}, {80, 0}}))), -1);
    QVERIFY(!gridLabel(f.item, QStringLiteral("50.5")));
    QCOMPARE(textChildren(), f.item->labelPlaces().size() + f.item->gridLabelItems().size());
}

void tst_DrawProfileItem::gridFollowsZoom()
{
    PavrikSettings().setValue(QStringLiteral("SETTINGS/GRAPHICMODE-GridSpacing"), 10.0);
    DrawingFixture f;
    f.tap({-50, -25});
    f.tap({50, -25});
    f.tap({50, 25});
    f.item->setGridLinesRequested(true);
    QVERIFY(f.item->gridLinesRequested());
    // Grid (-20..120, -10..60 from the first point) grown by the margin.
    QCOMPARE(f.item->boundingRect().united(QRectF(-90, -55, 180, 110)), f.item->boundingRect());
    // Width and height dimension lines and the labelled grid lines.
    QGraphicsSimpleTextItem *width = gridLabel(f.item, QStringLiteral("100.0"));
    QGraphicsSimpleTextItem *height = gridLabel(f.item, QStringLiteral("50.0"));
    QVERIFY(width && height);
    QVERIFY(gridLabel(f.item, QStringLiteral("-20.0")));
    QVERIFY(gridLabel(f.item, QStringLiteral("120.0")));
    const double heightGap = -90.0 - height->pos().x();

    // The system's mouse release after the taps ends the touch; then the
    // wheel zooms in about a point; the grid labels are rebuilt and keep
    // their pixel distance from the dimension line.
    QTest::mouseRelease(f.port(), Qt::LeftButton, {}, f.at({0, 0}));
    QWheelEvent wheel(QPointF(f.at({0, 0})), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.port(), &wheel);
    height = gridLabel(f.item, QStringLiteral("50.0"));
    QVERIFY(height);
    QVERIFY(qAbs(heightGap / (-90.0 - height->pos().x()) - 1.1) < 1e-6);

    f.item->setGridLinesRequested(false);
    QVERIFY(f.item->gridLabelItems().isEmpty());
}

void tst_DrawProfileItem::hemGapConversion_data()
{
    QTest::addColumn<bool>("showThickness");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("shownGap");
    QTest::addColumn<double>("realGap");
    QTest::addRow("drawn at 2") << false << 1 << 1.6 << 2.1 << 1.6;
    QTest::addRow("at thickness") << true << 1 << 1.6 << 1.6 << 1.6;
    QTest::addRow("closed hem opens less") << false << 1 << 0.0 << 1.1 << 1.6;
    QTest::addRow("closed hem without direction") << false << 0 << 0.0 << 0.0 << 0.0;
}

void tst_DrawProfileItem::hemGapConversion()
{
    QFETCH(bool, showThickness);
    QFETCH(int, direction);
    QFETCH(double, gap);
    QFETCH(double, shownGap);
    QFETCH(double, realGap);
    DrawingFixture f;
    f.item->setThickness(1.5, showThickness);
    const ProfilePolygon real = hemmedProfile(gap, direction);
    f.item->setProfile(real, -1);
    QVERIFY(qAbs(f.polygon().lineLength(1) - shownGap) < 1e-9);
    const ProfilePolygon back = f.item->profile();
    if (shownGap > 0.0)
        QVERIFY(qAbs(back.lineLength(1) - realGap) < 1e-9);
    // Points behind the hem move with its closing point.
    const QPointF offset = f.polygon().point(3) - real.point(3);
    QVERIFY(QLineF(f.polygon().point(2) - real.point(2), offset).length() < 1e-9);

    // The origin index keeps its point in place.
    f.item->setProfile(real, 3);
    QVERIFY(QLineF(f.polygon().point(3), real.point(3)).length() < 1e-9);
}

void tst_DrawProfileItem::removeLastPointReportsArcState()
{
    DrawingFixture f;
    f.tap({-60, 0});
    f.tap({0, 0});
    f.stroke({{1, 0}, {20, -20}, {40, -30}});
    f.stroke({{65, -30}, {75, -30}});
    QSignalSpy arcState(f.item, &DrawProfileItem::arcStateChanged);
    f.item->removeLastPoint();
    QCOMPARE(arcState.count(), 1);
    QCOMPARE(arcState.last().at(0).toInt(), 1);
    f.item->removeLastPoint();
    QCOMPARE(arcState.last().at(0).toInt(), 3);
    QCOMPARE(f.polygon().size(), 2);
    f.item->removeLastPoint();
    QCOMPARE(arcState.count(), 2);
    f.item->removeLastPoint();
    QCOMPARE(arcState.last().at(0).toInt(), 3);
    f.item->removeLastPoint();
    QCOMPARE(arcState.count(), 3);
}

void tst_DrawProfileItem::degenerateInputChangesNothing()
{
    DrawingFixture f;
    f.tap({-40, 0});
    f.tap({20, 0});
    const QPolygonF before = f.polygon().asPolygon();
    f.item->updateMovePosition(QPointF(qQNaN(), 3));
    f.item->rotate(qInf());
    f.item->translate(qQNaN(), 0);
    f.item->setScale(0.0);
    f.item->alignLineToAxis(17);
    f.item->impl()->initializeDraw(QPointF(qQNaN(), qQNaN()));
    QCOMPARE(f.polygon().asPolygon(), before);
    // A tap on the end point adds nothing of zero length.
    f.tap({20, 0});
    QCOMPARE(f.polygon().asPolygon(), before);
}

QTEST_MAIN(tst_DrawProfileItem)
#include "tst_drawprofileitem.moc"
