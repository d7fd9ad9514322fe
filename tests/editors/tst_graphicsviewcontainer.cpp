/*
 * Drives a real container on a 1000 x 600 tile and checks what it does with its two views, one
 * filling the tile and the other a thumbnail in its corner. init() gives every test a fresh
 * pipeline, profile state, progress and container, and cleanup() takes them down again, so no flip
 * or toggle carries over. The tests act through the container's calls or the views' signals, then
 * read back geometry, margins, visibility and signal counts. Loops that run twice flip the views
 * each time, so both assignments are checked and the sequence view ends up big again.
 */
#include "animation/machineview.h"
#include "animation/profilepieceindicator.h"
#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "animation/sequenceview.h"
#include "editors/graphicsviewcontainer.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// QMargins is a test data column below, and QTest stores and fetches column values through Qt's
// metatype system.
Q_DECLARE_METATYPE(QMargins)

// The sequence tab's first tile: which view is big, where the thumbnail
// sits and the margins that keep the picture clear of it, and when the
// bend-table toggle shows.
class tst_GraphicsViewContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void flipsSwapTheViews();
    void bringingAViewToFrontFlipsOnlyWhenNeeded();
    void layoutOfAThousandBySixHundred();
    void pictureKeepsClearOfTheThumbnail_data();
    void pictureKeepsClearOfTheThumbnail();
    void toggleShowsOnTheMaximisedOrTopRightTile_data();
    void toggleShowsOnTheMaximisedOrTopRightTile();
    void settingTheToggleDoesNotEchoIt();
    void pieceIndicatorOnlyForSplitProfiles();

private:
    std::shared_ptr<Pipeline> _pipeline;
    QSharedPointer<ProfileState> _state;
    QSharedPointer<ProgressState> _progress;
    std::unique_ptr<GraphicsViewContainer> _container;
};

void tst_GraphicsViewContainer::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_GraphicsViewContainer::init()
{
    _pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    // Set before the state is created and reset, so the state starts from a pipeline that already
    // has its shape: five points, with three bend steps for the three inner ones.
    _pipeline->setProfile(testsupport::makeProfile({{0, 0}, {60, 0}, {60, -50}, {160, -50}, {160, 0}}, {1, 2, 3}));
    _state = QSharedPointer<ProfileState>::create(_pipeline);
    _state->resetProfile();
    _progress = QSharedPointer<ProgressState>::create();
    _container = std::make_unique<GraphicsViewContainer>(DataProviders(), _pipeline, _state, _progress);
    // The pixel values in layoutOfAThousandBySixHundred() hold for this size.
    _container->resize(1000, 600);
    _container->show();
    // A failure here makes QTest skip the test function, which would otherwise read geometry and
    // visibility from a window that is not up.
    QVERIFY(QTest::qWaitForWindowExposed(_container.get()));
}

void tst_GraphicsViewContainer::cleanup()
{
    // Reverse order of init(): the container goes first because it was built on the other three,
    // the pipeline last because the state was built on it.
    _container.reset();
    _progress.reset();
    _state.reset();
    _pipeline.reset();
}

void tst_GraphicsViewContainer::flipsSwapTheViews()
{
    QCOMPARE(_container->bigView(), _container->sequenceView);
    QCOMPARE(_container->smallView(), _container->machineView);
    QSignalSpy flipped(_container.get(), &GraphicsViewContainer::viewFlipped);

    // The sequence view sends the request both times, first as the big view and then as the
    // thumbnail, so the flip works from either role.
    emit _container->sequenceView->flipViewsTriggered();
    QCOMPARE(_container->bigView(), _container->machineView);
    QCOMPARE(_container->smallView(), _container->sequenceView);
    // The object name belongs to the big role and not to one view: the machine view takes it over
    // on becoming big.
    QCOMPARE(_container->machineView->objectName(), QStringLiteral("bigSequenceView"));
    QVERIFY(_container->machineView->isBigGraphicView());
    QVERIFY(!_container->sequenceView->isBigGraphicView());

    emit _container->sequenceView->flipViewsTriggered();
    QCOMPARE(_container->bigView(), _container->sequenceView);
    QCOMPARE(flipped.count(), 2);
    // The signal's argument tells whether the sequence view is now the big one: false after the
    // first flip, true after the second.
    QCOMPARE(flipped.at(0).at(0).toBool(), false);
    QCOMPARE(flipped.at(1).at(0).toBool(), true);
}

void tst_GraphicsViewContainer::bringingAViewToFrontFlipsOnlyWhenNeeded()
{
    QSignalSpy flipped(_container.get(), &GraphicsViewContainer::viewFlipped);
    _container->bringSequenceViewToFront();
    QCOMPARE(flipped.count(), 0);
    _container->bringMachineViewToFront();
    // The machine view is in front by now, so this second call changes nothing: two calls, one
    // signal.
    _container->bringMachineViewToFront();
    QCOMPARE(flipped.count(), 1);
    QCOMPARE(_container->bigView(), _container->machineView);
}

void tst_GraphicsViewContainer::layoutOfAThousandBySixHundred()
{
    for (int flip = 0; flip < 2; ++flip) {
        graphics::GraphicView *small = _container->smallView();
        graphics::GraphicView *big = _container->bigView();
        // The thumbnail takes 35 % of the tile each way: 0.35 * 1000 = 350 and 0.35 * 600 = 210.
        QCOMPARE(small->geometry(), QRect(0, 0, 350, 210));
        QCOMPARE(big->geometry(), QRect(0, 0, 1000, 600));
        // The big view lies under the thumbnail too, so its margins alone keep the picture clear.
        // The top margin equals the thumbnail's height of 210; the right and bottom sides have
        // nothing to avoid and get 20.
        QCOMPARE(big->viewportMargins(), QMargins(210, 210, 20, 20));
        QCOMPARE(small->viewportMargins(), QMargins(5, 5, 5, 5));
        QVERIFY(!small->zoomAllowed());
        QVERIFY(!small->panningAllowed());
        QVERIFY(big->zoomAllowed());
        QCOMPARE(_container->pieceIndicator->size(), QSize(1000, 600));
        _container->flipSmallAndBigView();
    }
}

void tst_GraphicsViewContainer::pictureKeepsClearOfTheThumbnail_data()
{
    QTest::addColumn<QSize>("tile");
    QTest::addColumn<QMargins>("margins");

    // The top margin follows the thumbnail's height, 35 % of the tile's: 0.35 * 540 = 189, and
    // 0.35 * 752 = 263.2 gives 263. The left margin is 210 for the two tiles at least as wide as
    // high, but 20 for the two higher ones, where 210 would leave only 272 - 210 - 20 = 42 pixels
    // of the narrowest.
    QTest::addRow("wider than high") << QSize(1000, 600) << QMargins(210, 210, 20, 20);
    QTest::addRow("square") << QSize(600, 600) << QMargins(210, 210, 20, 20);
    // The Graphic screen's tab on the small panel with the bend table open,
    // and the tile beside the whole table there.
    QTest::addRow("small panel beside the table") << QSize(272, 540) << QMargins(20, 189, 20, 20);
    QTest::addRow("beside three columns") << QSize(408, 752) << QMargins(20, 263, 20, 20);
}

// The big view's picture is fitted inside its margins: wherever the tile's
// shape puts the thumbnail, the picture stays clear of it and of the tile's
// edges, and keeps most of the tile's width. A tile higher than wide left it
// a few pixels, and the badges ran on under the bend table.
void tst_GraphicsViewContainer::pictureKeepsClearOfTheThumbnail()
{
    QFETCH(QSize, tile);
    QFETCH(QMargins, margins);

    _container->resize(tile);
    // Lets posted layout events arrive before any geometry is read.
    QCoreApplication::processEvents();
    for (int flip = 0; flip < 2; ++flip) {
        graphics::GraphicView *big = _container->bigView();
        const QRect thumbnail = _container->smallView()->geometry();
        // What the margins leave must miss the thumbnail and still be half the tile wide: at 600 x
        // 600 that is 600 - 210 - 20 = 370, against the 300 required.
        const QRect free = big->viewport()->rect().marginsRemoved(big->viewportMargins());
        QVERIFY(!free.intersects(thumbnail));
        QVERIFY2(free.width() >= tile.width() / 2, qPrintable(QString::number(free.width())));
        QCOMPARE(big->viewportMargins(), margins);
        _container->flipSmallAndBigView();
    }

    // The profile with its step badges, drawn in the sequence view.
    animation::SequenceView *view = _container->sequenceView;
    // The two flips above cancel out; the measurement below relies on the sequence view filling
    // the tile.
    QCOMPARE(_container->bigView(), static_cast<graphics::GraphicView *>(view));
    view->forceFitProfileInView();
    QRect drawn;
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (const QGraphicsItem *item : items) {
        // Hidden items and items with an empty box are left out, so they cannot stretch the
        // measured area.
        if (!item->isVisible() || item->boundingRect().isEmpty())
            continue;
        // The device transform takes the item's box to viewport pixels, and the viewport's offset
        // then takes it to container coordinates, the ones the thumbnail's geometry uses.
        const QRect mapped = item->deviceTransform(view->viewportTransform()).mapRect(item->boundingRect()).toRect();
        drawn = drawn.united(mapped.translated(view->viewport()->mapTo(_container.get(), QPoint())));
    }
    // An empty rectangle intersects nothing, so without this check the thumbnail test below would
    // pass with no picture at all.
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(_container->rect().contains(drawn), qPrintable(QStringLiteral("drawn %1, %2 %3 x %4")
                                                                 .arg(drawn.left())
                                                                 .arg(drawn.top())
                                                                 .arg(drawn.width())
                                                                 .arg(drawn.height())));
    QVERIFY(!drawn.intersects(_container->smallView()->geometry()));
    QVERIFY2(drawn.width() >= tile.width() / 2, qPrintable(QString::number(drawn.width())));
}

void tst_GraphicsViewContainer::toggleShowsOnTheMaximisedOrTopRightTile_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("shown");
    // Unless maximised, the toggle needs row 0 and the last column. Column 1 of 2 qualifies, and
    // so does column 0 of 1, since a lone tile is also the right end of its row.
    QTest::addRow("top right of two") << 0 << 1 << 2 << false << true;
    QTest::addRow("top left of two") << 0 << 0 << 2 << false << false;
    QTest::addRow("bottom right of two") << 1 << 1 << 2 << false << false;
    QTest::addRow("maximised from the left") << 0 << 0 << 2 << true << true;
    QTest::addRow("alone") << 0 << 0 << 1 << false << true;
}

void tst_GraphicsViewContainer::toggleShowsOnTheMaximisedOrTopRightTile()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, columns);
    QFETCH(bool, maximised);
    QFETCH(bool, shown);
    TiledViewWidget::GridPosition position;
    position.row = row;
    position.column = column;
    position.maxRows = 2;
    position.maxColumn = columns;
    _container->setGridPosition(position);
    _container->setMaximized(maximised);
    QToolButton *toggle = _container->bendTableToggle();
    QCOMPARE(toggle->isVisibleTo(_container.get()), shown);
    // Being visible is not enough: the button's centre must also fall inside the tile.
    if (shown)
        QVERIFY(_container->rect().contains(toggle->mapTo(_container.get(), toggle->rect().center())));
    // In the big view's button column exactly while maximised.
    QCOMPARE(toggle->parentWidget() == _container->bigView(), maximised);
}

void tst_GraphicsViewContainer::settingTheToggleDoesNotEchoIt()
{
    QSignalSpy toggled(_container.get(), &GraphicsViewContainer::showBendTableToggled);
    _container->setBendTableToggled(true);
    QVERIFY(_container->bendTableToggle()->isChecked());
    QCOMPARE(toggled.count(), 0);
    // Maximised, the toggle is on view and can be clicked. It is still checked from the call
    // above, so the click unchecks it and the signal carries false.
    _container->setMaximized(true);
    QTest::mouseClick(_container->bendTableToggle(), Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
}

void tst_GraphicsViewContainer::pieceIndicatorOnlyForSplitProfiles()
{
    // The profile from init() keeps the indicator hidden, and choosing piece 0 does not bring it
    // up.
    QVERIFY(!_container->pieceIndicator->isVisibleTo(_container.get()));
    _state->setPieceIndex(0);
    QVERIFY(!_container->pieceIndicator->isVisibleTo(_container.get()));
}

QTEST_MAIN(tst_GraphicsViewContainer)
#include "tst_graphicsviewcontainer.moc"
