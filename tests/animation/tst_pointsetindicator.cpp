/*
 * Checks a piece indicator through its answers to queries, through the pixels it paints, and
 * inside a tile where a finger must reach the graphics view below it. A test sets the indicator's
 * size and state first and asks afterwards, since both decide the result. Each data function fills
 * the rows that Qt Test feeds to the function of the same name. Positions are either in widget
 * coordinates or relative to the drawing's origin, which moves with the width.
 */
#include "animation/graphicview.h"
#include "animation/pointsetindicator.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QtTest>

namespace {

// The indicator's origin at a width of 250: (0.5 x (250 - 50), 20).
const QPointF c_origin(100, 20);

// Paints the indicator without showing it and returns the picture. The width has to stay at 250,
// because colourAt adds an origin worked out for that width. The three flags given as true are the
// same for each caller, so a test varies just the parameters.
QImage paintedAt250(int piece, int count, TaperedPointSet displayed, bool tapered, PlugFlow flow,
                    bool numberShown = true)
{
    PointSetIndicator indicator;
    indicator.resize(250, 100);
    indicator.setState(piece, count, displayed, tapered, flow, true, true, true, numberShown);
    return indicator.grab().toImage();
}

// Reads one pixel, given relative to the origin: (90, 20) becomes the image pixel (190, 40). This
// takes one widget unit to be one image pixel.
QColor colourAt(const QImage &image, const QPointF &indicatorPoint)
{
    return image.pixelColor((indicatorPoint + c_origin).toPoint());
}

// A tile as the measure view builds it: a graphics view filling the tile and
// the indicator laid over the whole tile. The scene filter stands where the
// measure view's sits and asks the indicator about every press and release
// that reaches the scene.
class Tile : public QWidget
{
public:
    Tile()
        : _scene(-4000, -4000, 8000, 8000)
    {
        view = new graphics::GraphicView(&_scene, this);
        // With no frame and no margins the viewport covers the tile exactly, so viewport, tile and
        // indicator share one coordinate system. The filter and the touch test rely on that.
        view->setFrameShape(QFrame::NoFrame);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        _scene.addRect(QRectF(0, 0, 100, 50));
        indicator = new PointSetIndicator(this);
        indicator->setState(0, 2, TaperedPointSet::MAIN, true, PlugFlow::FIRST, false, true, false, true);
        resize(600, 400);
        // No layout sizes the indicator, so it takes the tile's size here, after the tile has got
        // its own. A width of 600 puts the origin at x 0.5 x (600 - 50) = 275.
        indicator->resize(size());
        indicator->raise();
        _filter.tile = this;
        _scene.installEventFilter(&_filter);
    }

    // Notes what the indicator says about a press or release and lets the event go on: returning
    // false in both places keeps the scene's normal handling intact. A miss is stored as -2
    // instead of the -1 that contains leaves in side.
    struct Filter : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::GraphicsSceneMousePress && event->type() != QEvent::GraphicsSceneMouseRelease)
                return false;
            const auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event);
            TaperedPointSet side = TaperedPointSet::BOTH;
            const bool hit = tile->indicator->contains(tile->view->mapFromScene(mouse->scenePos()), side);
            tile->sides << (hit ? int(side) : -2);
            return false;
        }
        Tile *tile = nullptr;
    };

    QGraphicsScene _scene;
    Filter _filter;
    graphics::GraphicView *view = nullptr;
    PointSetIndicator *indicator = nullptr;
    // Per press and release that reached the scene: the side hit, -2 for none.
    QList<int> sides;
};

} // namespace

class tst_PointSetIndicator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hitTest_data();
    void hitTest();
    void neighbourShown_data();
    void neighbourShown();
    void layering_data();
    void layering();
    void pieceNumber_data();
    void pieceNumber();
    void touchPassesThroughToTheView_data();
    void touchPassesThroughToTheView();

private:
    QTouchDevice *_touch = nullptr;
};

void tst_PointSetIndicator::initTestCase()
{
    testsupport::isolateStandardPaths();
    _touch = QTest::createTouchDevice();
}

void tst_PointSetIndicator::hitTest_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("hit");
    QTest::addColumn<int>("side");
    // Width 250: the origin lies at (100, 20); the piece spans x 100 to 200.
    QTest::addRow("left half") << QPointF(120, 40) << true << 0;
    // A band beside the piece still counts: 92 is 8 left of the edge at 100, and 209 below is 9
    // right of the edge at 200.
    QTest::addRow("band left of the piece") << QPointF(92, 40) << true << 0;
    QTest::addRow("right half") << QPointF(180, 40) << true << 1;
    QTest::addRow("band right of the piece") << QPointF(209, 40) << true << 1;
    // 15 left of the piece is too far for a hit, although x 85 still lies within the content
    // rectangle, which starts at 80.
    QTest::addRow("left neighbour beyond the band") << QPointF(85, 40) << false << -1;
    QTest::addRow("below") << QPointF(150, 70) << false << -1;
}

void tst_PointSetIndicator::hitTest()
{
    QFETCH(QPointF, position);
    QFETCH(bool, hit);
    QFETCH(int, side);
    PointSetIndicator indicator;
    indicator.resize(250, 100);
    // Starting from MAIN shows that contains writes the side on a miss too. Before setState there
    // is nothing to hit, even at positions that hit later.
    TaperedPointSet found = TaperedPointSet::MAIN;
    QVERIFY(!indicator.contains(position, found));
    QCOMPARE(int(found), -1);
    indicator.setState(1, 3, TaperedPointSet::MAIN, true, PlugFlow::FIRST, false, true, false, true);
    QCOMPARE(indicator.contains(position, found), hit);
    QCOMPARE(int(found), side);
    QCOMPARE(indicator.contentRect(), QRect(80, 15, 140, 50));

    // A wider widget moves the drawing and the hit area together.
    indicator.resize(450, 100);
    QCOMPARE(indicator.contentRect(), QRect(180, 15, 140, 50));
    QCOMPARE(indicator.contains(position + QPointF(100, 0), found), hit);
    QCOMPARE(int(found), side);
}

// A neighbour needs a tapered profile, a plug flow, the plugged piece switched on, a single piece
// selected and another piece on the displayed side. With three pieces, index 0 has none on the
// left and index 2 none on the right.
void tst_PointSetIndicator::neighbourShown_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("displayed");
    QTest::addColumn<int>("flow");
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<bool>("pluggedShown");
    QTest::addColumn<bool>("shown");
    QTest::addRow("first piece, right set") << 0 << 1 << 1 << true << true << true;
    QTest::addRow("first piece, left set") << 0 << 0 << 1 << true << true << false;
    QTest::addRow("last piece, left set") << 2 << 0 << 2 << true << true << true;
    QTest::addRow("last piece, right set") << 2 << 1 << 2 << true << true << false;
    QTest::addRow("middle piece") << 1 << 0 << 1 << true << true << true;
    QTest::addRow("no plug flow") << 1 << 1 << 0 << true << true << false;
    QTest::addRow("plugged piece switched off") << 1 << 1 << 1 << true << false << false;
    QTest::addRow("untapered") << 1 << 1 << 1 << false << true << false;
    QTest::addRow("whole profile") << -1 << 0 << 1 << true << true << false;
}

void tst_PointSetIndicator::neighbourShown()
{
    QFETCH(int, piece);
    QFETCH(int, displayed);
    QFETCH(int, flow);
    QFETCH(bool, tapered);
    QFETCH(bool, pluggedShown);
    QFETCH(bool, shown);
    PointSetIndicator indicator;
    indicator.setState(piece, 3, TaperedPointSet(displayed), tapered, PlugFlow(flow), true, pluggedShown, true, true);
    QCOMPARE(indicator.neighbourShown(), shown);
}

// Neighbour and piece overlap, so the colour at a probe tells which was painted last. The piece
// runs from x 0 to 100: probes at 0 and 100 hit its end edges, those at 10 and 90 lie just inside.
void tst_PointSetIndicator::layering_data()
{
    QTest::addColumn<int>("displayed");
    QTest::addColumn<int>("flow");
    QTest::addColumn<bool>("tapered");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<QColor>("colour");
    // Middle piece of three, schematic colours on, backside shown. Probes in
    // indicator coordinates.
    QTest::addRow("flow 1, right set: wide neighbour behind the narrowed end")
        << 1 << 1 << true << QPointF(90, 20) << QColor(Style::GREY);
    QTest::addRow("flow 1, right set: neighbour's far part visible")
        << 1 << 1 << true << QPointF(105, 0) << QColor(Style::ORANGE_2);
    QTest::addRow("flow 1, right set: own edge") << 1 << 1 << true << QPointF(100, 20) << QColor(Style::GREEN_10);
    QTest::addRow("flow 1, right set: backside edge") << 1 << 1 << true << QPointF(0, 20) << QColor(Style::GREY_2);
    QTest::addRow("flow 1, left set: narrow neighbour over the piece")
        << 0 << 1 << true << QPointF(10, 20) << QColor(Style::GREEN_10);
    QTest::addRow("flow 1, left set: neighbour covers the left edge")
        << 0 << 1 << true << QPointF(0, 20) << QColor(Style::GREY);
    // The same probe as for flow 1 with the left set, but grey: here the neighbour lies behind, so
    // its edge is covered by the piece's fill.
    QTest::addRow("flow 2, left set: wide neighbour behind the narrowed end")
        << 0 << 2 << true << QPointF(10, 20) << QColor(Style::GREY);
    QTest::addRow("flow 2, left set: own edge") << 0 << 2 << true << QPointF(0, 20) << QColor(Style::ORANGE_2);
    QTest::addRow("flow 2, right set: narrow neighbour over the piece")
        << 1 << 2 << true << QPointF(90, 20) << QColor(Style::ORANGE_2);
    QTest::addRow("untapered: plain rectangle, black edges")
        << 1 << 1 << false << QPointF(100, 5) << QColor(Style::BLACK);
    QTest::addRow("untapered: no neighbour") << 1 << 1 << false << QPointF(90, 20) << QColor(Style::GREY);
}

void tst_PointSetIndicator::layering()
{
    QFETCH(int, displayed);
    QFETCH(int, flow);
    QFETCH(bool, tapered);
    QFETCH(QPointF, probe);
    QFETCH(QColor, colour);
    // Index 1 of three has a neighbour on both sides, so either displayed set can show one.
    const QImage image = paintedAt250(1, 3, TaperedPointSet(displayed), tapered, PlugFlow(flow));
    QCOMPARE(colourAt(image, probe), colour);
}

void tst_PointSetIndicator::pieceNumber_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<bool>("numberShown");
    QTest::addColumn<bool>("written");
    QTest::addRow("piece 2") << 1 << true << true;
    QTest::addRow("continuous profile") << 1 << false << false;
    QTest::addRow("whole profile") << -1 << true << false;
}

void tst_PointSetIndicator::pieceNumber()
{
    QFETCH(int, piece);
    QFETCH(bool, numberShown);
    QFETCH(bool, written);
    // Without a plug flow no neighbour is drawn, so a number is what can disturb the fill in the
    // middle.
    const QImage image = paintedAt250(piece, 3, TaperedPointSet::MAIN, true, PlugFlow::NONE, numberShown);
    // The middle of the piece is plain fill unless a number is written there.
    bool ink = false;
    // Searches 31 by 21 pixels around the middle (50, 20) and stops at the first one that is not
    // grey. The inner condition also keeps a later grey pixel from overwriting a find.
    for (int y = 10; y <= 30 && !ink; ++y) {
        for (int x = 35; x <= 65 && !ink; ++x)
            ink = colourAt(image, QPointF(x, y)) != QColor(Style::GREY);
    }
    QCOMPARE(ink, written);
}

void tst_PointSetIndicator::touchPassesThroughToTheView_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("side");
    // Offsets from the indicator's origin at the tile's width of 600 (275, 20).
    QTest::addRow("left end") << 5 << 0;
    QTest::addRow("right end") << 95 << 1;
    QTest::addRow("beside the indicator") << 140 << -2;
}

void tst_PointSetIndicator::touchPassesThroughToTheView()
{
    QFETCH(int, dx);
    QFETCH(int, side);
    Tile tile;
    tile.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tile));
    const QPoint at(275 + dx, 40);
    // The indicator takes no input: the finger lands on the view below it.
    QCOMPARE(tile.childAt(at), tile.view->viewport());
    // Each statement sends its own event when its temporary sequence object is destroyed. The
    // press has to come first, and both use touch point 0 to count as one finger.
    QTest::touchEvent(&tile, _touch).press(0, at, &tile);
    QTest::touchEvent(&tile, _touch).release(0, at, &tile);
    // Exactly two entries, so a lost or doubled event fails as well as a wrong side.
    QCOMPARE(tile.sides, QList<int>({side, side}));
}

QTEST_MAIN(tst_PointSetIndicator)
#include "tst_pointsetindicator.moc"
