/*
 * Drives a profile drawing item with synthetic touch events and direct calls, then checks the
 * measures, labels, colours and positions that result. Most tests build a MeasureFixture, which
 * shows the item in a view at a fixed scale and turns scene points into touches; the label
 * placement test builds its own view, since it needs a fitted zoom. Expected numbers follow from
 * the coordinates of measuredProfile() or of the polygon a test sets itself. The touch device is
 * shared and created once before the tests, and the unit system is global state that is put back
 * after each one.
 */
#include "animation/graphicview.h"
#include "animation/measureprofileitem.h"
#include "animation/measureprofileitemimpl.h"
#include "core/unittransformer.h"
#include "profile/pointinfo.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

using animation::MeasureProfileItem;
using graphics::GraphicView;
using profile::PointInfo;
using profile::ProfilePolygon;

namespace {

// A flange of 50, up 25 and out at 44.5 degrees for 40: the first and the
// last line meet at 135.5 degrees.
ProfilePolygon measuredProfile()
{
    // The scene's y axis points down, so negative y is up. The last point comes to about (28.53,
    // -53.04), which the expected distances below rest on.
    const double r = qDegreesToRadians(44.5);
    return ProfilePolygon(ProfilePolygon::fromPolygon(
        QPolygonF(QVector<QPointF>{{-50, 0}, {0, 0}, {0, -25}, {40 * std::cos(r), -25 - 40 * std::sin(r)}})));
}

// The measure view's arrangement at scale 8: a point is hit within
// 12.5 mm, so the middle of every line of the profile hits the line.
struct MeasureFixture
{
    // The scene is declared before the view, so the view can take its address here and is
    // destroyed first. The scene owns the item once it is added and deletes it.
    MeasureFixture()
        : scene(-4000, -4000, 8000, 8000)
        , view(&scene, nullptr)
    {
        item = new MeasureProfileItem;
        scene.addItem(item);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(760, 560);
        view.show();
        // Only a warning, because tests that call the item directly do not depend on touches
        // arriving.
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("The view was not exposed; touches may not reach it.");
        item->setThickness(1.5, true);
        item->setProfile(measuredProfile());
        item->setMeasuringEnabled(true);
        // scale() multiplies the current transform, so the reset makes 8 the absolute scale,
        // whatever showing the view or setting the profile did to it.
        view.resetTransform();
        view.scale(8, 8);
        // 760 x 560 pixels at scale 8 show at most 95 x 70 units. Around this centre that takes in
        // the whole outline, x from -50 to 28.5 and y from -53 to 0.
        view.centerOn(QPointF(-10, -27));
        // The labels are laid out again because the scale changed after the profile was set.
        item->relabel();
    }

    QPoint at(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }
    QWidget *port() const { return view.viewport(); }
    // Reads the polygon as it is now, so the result follows the outline after a translation. Line
    // n runs from point n to point n + 1.
    QPointF lineMiddle(int line) const { return item->impl()->_polygon.lineSegment(line).center(); }
    QPointF point(int index) const { return item->impl()->_polygon.point(index); }

    void press(const QPointF &p)
    {
        // Presses closer than 300 ms count as one.
        QTest::qWait(MeasureProfileItem::c_repeatedPressTime + 20);
        // The temporary touch sequence sends its event when it is destroyed at the end of the
        // statement, so press, moves and release each arrive as separate events.
        QTest::touchEvent(port(), touch).press(0, at(p), port());
    }
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        QTest::qWait(60);
        // Six equal steps, the last one exactly at the target, so the release adds no further
        // movement.
        for (int k = 1; k <= 6; ++k)
            QTest::touchEvent(port(), touch).move(0, at(from + (to - from) * (k / 6.0)), port());
        QTest::touchEvent(port(), touch).release(0, at(to), port());
    }
    void tap(const QPointF &p)
    {
        press(p);
        QTest::touchEvent(port(), touch).release(0, at(p), port());
    }
    // The label's position is in scene units but its children are measured in pixels, hence the
    // division by the view scale. At scale 8 a label 40 high covers 5 units, and its centre lies
    // 2.5 from its top.
    QPointF labelCentre(int index) const
    {
        QGraphicsItem *label = item->measureLabelItems().at(index);
        const double s = view.transform().m11();
        const QRectF r = label->childrenBoundingRect();
        return label->pos() + QPointF(r.center().x() / s, r.center().y() / s);
    }
    animation::ColorScheme scheme() const { return item->impl()->_colorScheme; }

    static QTouchDevice *touch;
    QGraphicsScene scene;
    GraphicView view;
    MeasureProfileItem *item = nullptr;
};

QTouchDevice *MeasureFixture::touch = nullptr;

// True when the segment runs through the rectangle or touches it.
bool crosses(const QRectF &rect, const QLineF &line)
{
    // An end inside the rectangle has to be tested on its own: a segment lying wholly inside meets
    // none of the edges.
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.topRight(), rect.bottomRight()},
                            {rect.bottomRight(), rect.bottomLeft()},
                            {rect.bottomLeft(), rect.topLeft()}};
    for (const QLineF &edge : edges) {
        // Only a bounded intersection counts; an unbounded one means that just the extended lines
        // would meet.
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. initTestCase() runs once before
// them, cleanup() after each test and each data row, and a slot ending in _data supplies the rows
// for its namesake.
class tst_MeasureProfileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The inch row of dragMeasures() changes a process-wide setting; without this reset the tests
    // after it would format in inches.
    void cleanup() { UnitTransformer::setUnitSystem(UnitTransformer::METRIC); }

    void dragMeasures_data();
    void dragMeasures();
    void valueLabelSelectsMeasureAndTicks();
    void tapOnEmptySpaceEndsMeasure();
    void restoresSelectedMeasure();
    void labelsKeepClearOfTheMeasure_data();
    void labelsKeepClearOfTheMeasure();
    void movingAndSnapping();
    void pinningAHemPinsTheLineEnd();
    void plugHemsOpenAndCloseAgain();
};

void tst_MeasureProfileItem::initTestCase()
{
    testsupport::isolateStandardPaths();
    // Has to happen before the first touch is sent, since the shared pointer is null until then.
    MeasureFixture::touch = QTest::createTouchDevice();
}

void tst_MeasureProfileItem::dragMeasures_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    QTest::addRow("point to point") << 0 << "p1" << "p2" << 2 << QStringList({QStringLiteral("25.0")});
    QTest::addRow("point to point in inch") << 1 << "p1" << "p2" << 2 << QStringList({QStringLiteral("0.984")});
    QTest::addRow("angle over segments") << 0 << "l0" << "l2" << 1
                                         << QStringList({QStringLiteral("135.5 \u00b0")});
    QTest::addRow("point to line") << 0 << "p3" << "l0" << 3
                                   << QStringList({QStringLiteral("53.0"), QStringLiteral("28.5")});
}

void tst_MeasureProfileItem::dragMeasures()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    // Set before the fixture exists, so the item works in this unit system from its first label
    // on.
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    MeasureFixture f;
    const auto place = [&f](const QString &name) {
        const int index = name.mid(1).toInt();
        return name.startsWith(QLatin1Char('p')) ? f.point(index) : f.lineMiddle(index);
    };
    // The spy must be connected before the drag, or the signals sent during it would be missed.
    QSignalSpy noItem(f.item, &MeasureProfileItem::noMeasureItemSelected);
    f.drag(place(from), place(to));
    QVERIFY(noItem.count() > 0);
    QCOMPARE(int(f.item->measureType()), type);
    QCOMPARE(f.item->measureTexts(), texts);
    QCOMPARE(f.scheme(), animation::MEASURE);
    // The value labels: 40 high, 10 + 15 per character wide (at least 40).
    const QRectF label = f.item->measureLabelItems().first()->childrenBoundingRect();
    QCOMPARE(label.height(), 40.0);
    // "25.0" has 4 characters and gives 10 + 60 = 70; the minimum of 40 applies to texts of one
    // character.
    QCOMPARE(label.width(), std::max(40.0, 10.0 + 15.0 * texts.first().size()));
    QVERIFY(!f.item->impl()->_measureLines.isEmpty());
}

void tst_MeasureProfileItem::valueLabelSelectsMeasureAndTicks()
{
    MeasureFixture f;
    f.drag(f.point(1), f.point(3));
    QCOMPARE(f.item->measureType(), MeasureType::POINT_TO_POINT);
    QSignalSpy selection(f.item, &MeasureProfileItem::selectionChanged);
    // Tapping the value, not the outline, is what moves the scheme from MEASURE to
    // MEASURE_SELECTED.
    f.tap(f.labelCentre(0));
    QCOMPARE(f.item->measureSelectedIndex(), 0);
    QCOMPARE(f.scheme(), animation::MEASURE_SELECTED);
    QVERIFY(selection.count() >= 1);
    // Lines 1 and 2 lie between the points: a tick box at each.
    QCOMPARE(f.item->updateLabelPlaces().size(), 2);

    QSignalSpy menu(f.item, &MeasureProfileItem::enableMeasureMenu);
    // With the measure selected, a tap on a line between its points ticks that line, and a second
    // tap takes the tick away again.
    f.tap(f.lineMiddle(2));
    QCOMPARE(f.item->measureUpdatableIndexes(), QVector<int>({2}));
    QCOMPARE(menu.last().at(0).toBool(), true);
    QVERIFY(f.item->impl()->isLineSelected(2));
    f.tap(f.lineMiddle(2));
    QVERIFY(f.item->measureUpdatableIndexes().isEmpty());
}

void tst_MeasureProfileItem::tapOnEmptySpaceEndsMeasure()
{
    MeasureFixture f;
    f.drag(f.lineMiddle(0), f.lineMiddle(2));
    QVERIFY(f.item->measureVisible());
    // Inside the visible area but 40 from the nearest line, far beyond the hit distance of 12.5.
    f.tap(QPointF(-40, -45));
    QVERIFY(!f.item->measureVisible());
    QCOMPARE(f.item->measureType(), MeasureType::NONE);
    QCOMPARE(f.scheme(), animation::STANDARD);

    // A drag of no more than 5 measures nothing.
    f.drag(f.point(1), f.point(1) + QPointF(0, -0.5));
    QCOMPARE(f.item->measureType(), MeasureType::NONE);
}

void tst_MeasureProfileItem::restoresSelectedMeasure()
{
    MeasureFixture f;
    // A point-to-line measure takes the point first and the line second. Value index 1 picks the
    // second of its two values, 28.53 rather than 53.04.
    f.item->setMeasureSelected(MeasureType::POINT_TO_LINE, {3, 0}, 1, {1});
    QCOMPARE(f.item->measureType(), MeasureType::POINT_TO_LINE);
    QVERIFY(qAbs(f.item->measureValue() - 28.53) < 0.01);
    QCOMPARE(f.item->measureSelection(), qMakePair(3, 0));
    QCOMPARE(f.scheme(), animation::MEASURE_SELECTED);
    // Restoring a measure of type NONE is ignored: the one already shown stays and is not cleared.
    f.item->setMeasureSelected(MeasureType::NONE, {1, 2}, 0, {});
    QCOMPARE(f.item->measureType(), MeasureType::POINT_TO_LINE);
    f.item->deselectMeasure();
    QCOMPARE(f.scheme(), animation::STANDARD);
    // The return value tells whether the scheme changed, so the same call gives true once and then
    // false.
    QVERIFY(f.item->impl()->setMeasureColorScheme(animation::MEASURE));
    QVERIFY(!f.item->impl()->setMeasureColorScheme(animation::MEASURE));
}

void tst_MeasureProfileItem::labelsKeepClearOfTheMeasure_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QSize>("viewSize");
    // The measure line of a distance across the whole outline runs below
    // the slope, where the bend labels would stand.
    QTest::addRow("distance, small tile") << int(MeasureType::POINT_TO_POINT) << 0 << 4 << QSize(500, 370);
    QTest::addRow("distance, large tile") << int(MeasureType::POINT_TO_POINT) << 0 << 4 << QSize(940, 520);
    QTest::addRow("angle") << int(MeasureType::ANGLE) << 0 << 2 << QSize(500, 370);
    QTest::addRow("point to line") << int(MeasureType::POINT_TO_LINE) << 4 << 1 << QSize(500, 370);
}

void tst_MeasureProfileItem::labelsKeepClearOfTheMeasure()
{
    QFETCH(int, type);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QSize, viewSize);
    QGraphicsScene scene(-4000, -4000, 8000, 8000);
    GraphicView view(&scene, nullptr);
    auto *item = new MeasureProfileItem;
    scene.addItem(item);
    // The view asks for new labels through this signal, so they follow its zoom. The cast picks
    // the overload of relabel() without arguments.
    connect(&view, &GraphicView::relabellingRequested, item,
            static_cast<void (MeasureProfileItem::*)()>(&MeasureProfileItem::relabel));
    item->setThickness(1.5, true);
    MeasureProfileItem::ProfileData data;
    data.ownPart.polygon = ProfilePolygon(ProfilePolygon::fromPolygon(
        QPolygonF(QVector<QPointF>{{0, 0}, {0, -40}, {90, -40}, {110, -10}, {150, -10}})));
    item->setProfile(data, -1);
    view.resize(viewSize);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.forceFitProfileInView();
    item->setMeasureSelected(MeasureType(type), {first, second}, -1, {});
    // Fitted again now that the measure is there, so the checks below see the labels laid out
    // together with it.
    view.forceFitProfileInView();

    const animation::MeasureProfileItemImpl *impl = item->impl();
    QVERIFY(!impl->_measureLines.isEmpty());
    const QList<QGraphicsItem *> labels = impl->labels();
    QVERIFY(!labels.isEmpty());
    // Read after the last fit, because the pixel sizes of the value labels are converted with it
    // below.
    const double s = view.viewportTransform().m11();
    for (QGraphicsItem *label : labels) {
        const QRectF rect = impl->itemBoundingRect(label);
        for (const QLineF &line : impl->_measureLines)
            QVERIFY2(!crosses(rect, line), qPrintable(static_cast<QGraphicsSimpleTextItem *>(label)->text()));
        for (QGraphicsItem *value : item->measureLabelItems()) {
            // The position is taken as the top left corner, and the pixel size is divided by the
            // scale to compare in the same units as the label's rectangle.
            const QRectF area(value->pos(), value->childrenBoundingRect().size() / s);
            QVERIFY2(!rect.intersects(area), qPrintable(static_cast<QGraphicsSimpleTextItem *>(label)->text()));
        }
    }
}

void tst_MeasureProfileItem::movingAndSnapping()
{
    MeasureFixture f;
    const QPointF start = f.point(0);
    // A step this small is dropped altogether. The next one is cut to 10 in x, while its -3 in y
    // passes unchanged.
    f.item->translate(0.05, 0.05, false);
    QCOMPARE(f.point(0), start);
    f.item->translate(25, -3, false);
    QCOMPARE(f.point(0), start + QPointF(10, -3));

    // Bound to a horizontal selected line.
    f.item->setLineSelected(0);
    // Only the part along the selected line counts: (4, 2) moves the outline by 4 in x, and (0, 5)
    // not at all.
    f.item->translate(4, 2, false);
    QCOMPARE(f.point(0), start + QPointF(14, -3));
    f.item->translate(0, 5, false);
    QCOMPARE(f.point(0), start + QPointF(14, -3));
    f.item->setLineSelected(-1);

    // Snapping onto the backside (the same outline here): within 3 the
    // outline jumps back; small steps hold it until they pass 6.
    f.item->setProfile(measuredProfile());
    f.item->translate(2, 0, true);
    QCOMPARE(f.point(0), start);
    // The gathered travel is now 4 and then 6. 6 does not yet pass the limit, so the outline still
    // holds.
    f.item->translate(2, 0, true);
    f.item->translate(2, 0, true);
    QCOMPARE(f.point(0), start);
    // The fourth step lets go: the step itself and then the gathered 8.
    f.item->translate(2, 0, true);
    QCOMPARE(f.point(0), start + QPointF(10, 0));

    f.item->translateAlongLine(17, 5, false);
    f.item->translateAlongLine(0, 0, false);
    f.item->translateAlongLine(0, qQNaN(), false);
    QCOMPARE(f.point(0), start + QPointF(10, 0));
    f.item->translateAlongLine(1, 5, false);
    QCOMPARE(f.point(0), start + QPointF(10, -5));
}

void tst_MeasureProfileItem::pinningAHemPinsTheLineEnd()
{
    MeasureFixture f;
    const QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(50, 0), 1),
                                       PointInfo(QPointF(50, -30), 2, false, 0, 0, 0, 0, true, false, 1),
                                       PointInfo(QPointF(48.4, -30), 3, false, 0, 0, 0, 0, false, true, 1),
                                       PointInfo(QPointF(48.4, -10), 4)};
    f.item->setProfile(ProfilePolygon(points));
    f.item->setLineSelected(1);
    f.item->pinPoint(3);
    QCOMPARE(f.item->impl()->pinnedPoint(), 2);
    // Pinned: the discoloured scheme.
    QCOMPARE(f.item->pointColor(0), Style::COLOR_DISCOLORED_BACKGROUND);
    // -1 releases the pin.
    f.item->pinPoint(-1);
    QCOMPARE(f.item->impl()->pinnedPoint(), -1);
}

void tst_MeasureProfileItem::plugHemsOpenAndCloseAgain()
{
    MeasureFixture f;
    const QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0), PointInfo(QPointF(50, 0), 1),
                                       PointInfo(QPointF(50, -30), 2, false, 0, 0, 0, 0, true, false, -1),
                                       PointInfo(QPointF(48.4, -30), 3, false, 0, 0, 0, 0, false, true, -1),
                                       PointInfo(QPointF(48.4, -10), 4)};
    MeasureProfileItem::ProfileData data;
    data.ownPart = {ProfilePolygon(points), PlugSide::FIRST, true};
    data.backsidePart = {ProfilePolygon(points), PlugSide::NONE, false};
    // The spacing goes into the opened width, so it is set before the profile.
    f.item->setPlugSpacing(0.1);
    f.item->setProfile(data, -1);
    // 2 x 1.5 + 1.6 + 2 x 0.1
    QVERIFY(qAbs(f.item->impl()->_polygon.lineLength(2) - 4.8) < 1e-9);
    // profile() still returns the closed hem of 50 - 48.4 = 1.6; the opening exists only in the
    // drawn polygon.
    QVERIFY(qAbs(f.item->profile().lineLength(2) - 1.6) < 1e-9);
    // The backside part has the same points but no plug side, so its outline is not opened.
    QVERIFY(qAbs(f.item->impl()->_backsideOutline.at(3).x() - 48.4) < 1e-9);
}

// The moc output is included here because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(tst_MeasureProfileItem)
#include "tst_measureprofileitem.moc"
