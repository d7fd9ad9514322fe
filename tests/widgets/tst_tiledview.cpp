/*
 * Checks how a TiledView spreads its tiles over a grid and how it maximises one of them. Most
 * tests go through fill(), which adds counting tiles, shows the view and waits for its window, and
 * then compare grid, geometry and visibility. Some results are there as soon as a call returns.
 * Others follow after a delay or an animation, while isLayoutPending() is true, so the tests poll
 * for those with the QTRY macros.
 */
#include "widgets/tiledview.h"

#include "widgets/style.h"
#include "widgets/tiledviewwidget.h"

#include "testsupport/testenvironment.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A tile that counts its layouts, as the sheet view follows its position.
class Tile : public TiledViewWidget
{
public:
    using TiledViewWidget::TiledViewWidget;
    // Counts calls, not distinct positions: a layout that gives the tile the same cell again still
    // adds one.
    int positions = 0;
    void setGridPosition(const TiledViewWidget::GridPosition &position) override
    {
        ++positions;
        TiledViewWidget::setGridPosition(position);
    }
    // Emits from the tile itself, so that a slot asking for its sender gets this tile.
    void askToBeMaximised() { emit maximizeViewRequested(); }
};

QString debugText(const TiledViewWidget::GridPosition &position)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its stream, so
    // the text is complete before it is trimmed.
    QDebug(&text) << position;
    // QDebug separates what follows by a space.
    return text.trimmed();
}

} // namespace

class tst_TiledView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void grid_data();
    void grid();
    void threeTilesLeaveTheFourthCellEmpty();
    void nothingToLayOut();
    void tilesAddedBeforeShowAreLaidOutTwice();
    void toggleAnimatesAndSwapsTiles();
    void requestedToggleTakesTheSender();
    void resizesAreCoalesced();
    void nullTilesAreIgnored();

private:
    // A shown view of 1000 x 600 holding `count` tiles.
    void fill(TiledView &view, int count, QVector<Tile *> *tiles, const QSize &size = QSize(1000, 600));
};

void tst_TiledView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// Sizes the view before showing it, so that the first layout works with the wanted size. Tiles are
// appended in cell order, which lets a test address a cell by its index in the vector.
void tst_TiledView::fill(TiledView &view, int count, QVector<Tile *> *tiles, const QSize &size)
{
    view.resize(size);
    for (int i = 0; i < count; ++i) {
        tiles->append(new Tile);
        view.addWidget(tiles->last());
    }
    view.show();
    // On failure QVERIFY returns from fill() alone; the calling test goes on from there.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

// The expected tile size is the view less 4 pixels for each gap, divided by the number of cells
// and rounded down. For 5 tiles in 3 columns and 2 rows that is (1000 - 8) / 3 = 330 by (600 - 4)
// / 2 = 298.
void tst_TiledView::grid_data()
{
    QTest::addColumn<int>("tiles");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("tileSize");
    QTest::addColumn<QSize>("viewSize");

    const QSize wide(1000, 600);
    QTest::addRow("1") << 1 << 1 << 1 << QSize(1000, 600) << wide;
    QTest::addRow("2") << 2 << 1 << 2 << QSize(498, 600) << wide;
    QTest::addRow("3") << 3 << 2 << 2 << QSize(498, 298) << wide;
    QTest::addRow("5") << 5 << 2 << 3 << QSize(330, 298) << wide;
    QTest::addRow("7") << 7 << 3 << 3 << QSize(330, 197) << wide;
    QTest::addRow("10") << 10 << 3 << 4 << QSize(247, 197) << wide;
    // A view higher than wide stands its tiles one above the other: the
    // measure tab on the small panel, between its side tabs and side menu.
    QTest::addRow("2, higher than wide") << 2 << 2 << 1 << QSize(463, 382) << QSize(463, 768);
    QTest::addRow("3, higher than wide") << 3 << 2 << 2 << QSize(229, 382) << QSize(463, 768);
    QTest::addRow("5, higher than wide") << 5 << 3 << 2 << QSize(298, 330) << QSize(600, 1000);
    // A square view counts as wide: the two tiles stand side by side, each (600 - 4) / 2 = 298
    // wide.
    QTest::addRow("2, square") << 2 << 1 << 2 << QSize(298, 600) << QSize(600, 600);
}

void tst_TiledView::grid()
{
    QFETCH(int, tiles);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, tileSize);
    QFETCH(QSize, viewSize);

    TiledView view;
    QVector<Tile *> placed;
    fill(view, tiles, &placed, viewSize);
    QCOMPARE(view.rows(), rows);
    QCOMPARE(view.columns(), columns);
    QCOMPARE(view.tileSize(), tileSize);
    const Tile *last = placed.last();
    // Cells fill row by row from the top left. With 10 tiles in 4 columns the last one has index
    // 9, so row 2 and column 1.
    QCOMPARE(last->gridPosition().row, (tiles - 1) / columns);
    QCOMPARE(last->gridPosition().column, (tiles - 1) % columns);
    QCOMPARE(last->gridPosition().maxRows, rows);
    QCOMPARE(last->gridPosition().maxColumn, columns);
    // One step of the grid is a tile plus its 4 pixel gap: row 2, column 1 with tiles of 247 x 197
    // starts at (251, 402).
    QCOMPARE(last->geometry(), QRect(QPoint(last->gridPosition().column * (tileSize.width() + 4),
                                            last->gridPosition().row * (tileSize.height() + 4)),
                                     tileSize));
}

void tst_TiledView::threeTilesLeaveTheFourthCellEmpty()
{
    TiledView view;
    QVector<Tile *> tiles;
    fill(view, 3, &tiles);
    QCOMPARE(tiles.at(2)->geometry().topLeft(), QPoint(0, 302));
    const QImage picture = view.grab().toImage();
    // The empty cell starts at (502, 302), so this pixel lies inside it and shows the background
    // of the view.
    QCOMPARE(picture.pixelColor(800, 500), Style::BLUE);
    QCOMPARE(debugText(tiles.at(1)->gridPosition()),
             QStringLiteral("GridPosition { row: 0, column: 1, maxRows: 2, maxColumn: 2}"));
}

void tst_TiledView::nothingToLayOut()
{
    QCOMPARE(debugText(TiledViewWidget::GridPosition()),
             QStringLiteral("GridPosition { row: -1, column: -1, maxRows: 0, maxColumn: 0}"));

    // Not yet visible: the grid keeps its values.
    TiledView view;
    view.resize(1000, 600);
    auto *tile = new Tile;
    view.addWidget(tile);
    QCOMPARE(view.rows(), 0);
    QCOMPARE(tile->gridPosition().row, -1);

    // Visible without tiles: nothing to compute either.
    TiledView empty;
    empty.resize(400, 300);
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    QCOMPARE(empty.rows(), 0);
    QCOMPARE(empty.columns(), 0);
}

void tst_TiledView::tilesAddedBeforeShowAreLaidOutTwice()
{
    TiledView view;
    view.resize(1000, 600);
    auto *tile = new Tile;
    view.addWidget(tile);
    // Adding to a hidden view lays nothing out; the first layout comes with show().
    QCOMPARE(tile->positions, 0);
    view.show();
    QVERIFY(tile->positions >= 1);
    QCOMPARE(tile->geometry(), QRect(0, 0, 1000, 600));
    // Once more when the window has settled, and no layout is still to come.
    QVERIFY(view.isLayoutPending());
    // Taken after show(), so that the wait below sees the later layout and not the one already
    // counted.
    const int atShow = tile->positions;
    QTRY_VERIFY(tile->positions > atShow);
    QCOMPARE(tile->geometry(), QRect(0, 0, 1000, 600));
    QVERIFY(!view.isLayoutPending());
}

void tst_TiledView::toggleAnimatesAndSwapsTiles()
{
    TiledView view;
    QVector<Tile *> tiles;
    fill(view, 3, &tiles);
    // Takes effect at once, without the animation that toggleMaximized() starts.
    view.setMaximized(tiles.at(0));
    QCOMPARE(tiles.at(0)->geometry(), QRect(0, 0, 1000, 600));
    QVERIFY(tiles.at(0)->maximized());
    QVERIFY(!tiles.at(1)->isVisible());

    // Toggling another tile makes it the maximised one; during the animation
    // only the grey rectangle is shown.
    QSignalSpy firstMaximized(tiles.at(0), &TiledViewWidget::maximizedChanged);
    // The maximised widget and the new tile's flag change immediately, while geometry and
    // visibility follow when the animation ends.
    view.toggleMaximized(tiles.at(1));
    QVERIFY(tiles.at(1)->maximized());
    QCOMPARE(view.maximizedWidget(), tiles.at(1));
    for (const Tile *tile : qAsConst(tiles))
        QVERIFY(!tile->isVisible() && !tile->isEnabled());
    auto *snapshot = view.findChild<QLabel *>();
    QVERIFY(snapshot->isVisible());
    QVERIFY(snapshot->styleSheet().contains(Style::GREY.name()));
    // The tile that was maximised before reports its change after the animation, not at the
    // toggle.
    QCOMPARE(firstMaximized.count(), 0);
    QVERIFY(view.isLayoutPending());

    // A running animation counts as a pending layout, so this waits for its end.
    QTRY_VERIFY(!view.isLayoutPending());
    QVERIFY(tiles.at(1)->isVisible());
    QCOMPARE(tiles.at(1)->geometry(), QRect(0, 0, 1000, 600));
    QVERIFY(tiles.at(1)->isEnabled());
    QVERIFY(!tiles.at(0)->isVisible());
    QVERIFY(!tiles.at(0)->maximized());
    QVERIFY(firstMaximized.count() >= 1);
    QVERIFY(!snapshot->isVisible());

    // Toggling the maximised tile brings every tile back to its cell.
    view.toggleMaximized(tiles.at(1));
    QVERIFY(!tiles.at(1)->maximized());
    QCOMPARE(view.maximizedWidget(), nullptr);
    // Visibility is the sign that the way back has ended; the cell geometry is compared after it.
    QTRY_VERIFY(tiles.at(0)->isVisible());
    QCOMPARE(tiles.at(1)->geometry(), QRect(502, 0, 498, 298));
    QVERIFY(tiles.at(2)->isVisible());
}

void tst_TiledView::requestedToggleTakesTheSender()
{
    TiledView view;
    QVector<Tile *> tiles;
    fill(view, 2, &tiles);
    for (Tile *tile : qAsConst(tiles))
        connect(tile, &TiledViewWidget::maximizeViewRequested, &view, qOverload<>(&TiledView::toggleMaximized));

    // The connection is direct, so the slot has run when the signal returns and the new maximised
    // widget can be compared without waiting.
    tiles.at(1)->askToBeMaximised();
    QCOMPARE(view.maximizedWidget(), tiles.at(1));
    QTRY_COMPARE(tiles.at(1)->geometry(), QRect(0, 0, 1000, 600));
    tiles.at(1)->askToBeMaximised();
    QCOMPARE(view.maximizedWidget(), nullptr);
    QTRY_COMPARE(tiles.at(1)->geometry(), QRect(502, 0, 498, 600));

    // Without a sender nothing happens.
    view.toggleMaximized();
    QCOMPARE(view.maximizedWidget(), nullptr);
}

void tst_TiledView::resizesAreCoalesced()
{
    TiledView view;
    QVector<Tile *> tiles;
    fill(view, 2, &tiles);
    // Lets the layout still due after show() pass, so that it is not counted among those of the
    // resizes.
    QTest::qWait(150);
    const int before = tiles.at(0)->positions;
    // Six resizes from 800 to 900, with the event loop running for 10 ms after each: a layout per
    // resize would show in the count.
    for (int width = 800; width <= 900; width += 20) {
        view.resize(width, 600);
        QTest::qWait(10);
    }
    QCOMPARE(tiles.at(0)->positions, before);
    QVERIFY(view.isLayoutPending());
    QTRY_COMPARE(tiles.at(0)->positions, before + 1);
    QVERIFY(!view.isLayoutPending());
    // A second wait shows that the single layout is not followed by another. It used the last
    // width: (900 - 4) / 2 = 448.
    QTest::qWait(150);
    QCOMPARE(tiles.at(0)->positions, before + 1);
    QCOMPARE(view.tileSize(), QSize(448, 600));
}

void tst_TiledView::nullTilesAreIgnored()
{
    TiledView view;
    QVector<Tile *> tiles;
    fill(view, 2, &tiles);
    const int before = tiles.at(0)->positions;
    view.addWidget(nullptr);
    view.removeWidget(nullptr, nullptr);
    QCOMPARE(tiles.at(0)->positions, before);

    // A removed tile that was maximised is no longer maximised.
    view.setMaximized(tiles.at(1));
    QWidget elsewhere;
    // The tile passes to the new parent, which deletes it when the test ends. The remaining tile
    // gets the single column before the call returns.
    view.removeWidget(tiles.at(1), &elsewhere);
    QCOMPARE(view.maximizedWidget(), nullptr);
    QCOMPARE(tiles.at(1)->parentWidget(), &elsewhere);
    QCOMPARE(view.columns(), 1);
}

QTEST_MAIN(tst_TiledView)
#include "tst_tiledview.moc"
