/*
 * Checks the view that places one piece of a bent sheet profile on the machine, and the dialog
 * that shows it. The tests load a U-shaped profile into a pipeline backed by a temporary store,
 * size the view, choose a piece and read back the computed polygons and texts instead of comparing
 * pixels. Size, continuous mode and piece index are set before the results are read. The last two
 * tests send real mouse events, so they wait until the window is exposed.
 */
#include "animation/sheetpositiondialog.h"
#include "animation/sheetpositionview.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using testsupport::PipelineStore;

namespace {

// A U, 50 up, 100 across, 50 down, bent in two steps; pieces > 1 split it
// into tapered pluggable pieces whose other end is 80 across.
std::shared_ptr<Pipeline> loaded(const PipelineStore &store, int pieces, PrecutType precut, bool sequenced = true)
{
    using namespace testsupport;
    SequencedProfile u;
    // Without a sequence both bends carry -1 as their order, which is how a test gets a profile
    // that cannot be placed yet.
    u.points = {endPoint(0, 0),
                bendPoint(0, -50, 1, sequenced ? 1 : -1, PointIndexDirection::BACKWARD, Instruction::NO_ACTION),
                bendPoint(100, -50, 2, sequenced ? 2 : -1, PointIndexDirection::BACKWARD, Instruction::NO_ACTION),
                endPoint(100, 0)};
    u.precutType = precut;
    u.type = pieces > 1 ? ProfileType::TAPERED_PLUGGABLE : ProfileType::TAPERED_NOT_PLUGGABLE;
    // The sides add up to 50 + 100 + 50 = 200 at one end and 50 + 80 + 50 = 180 at the other, so
    // the flat sheet is tapered although both flanges stay equal.
    u.taperedPoints = {{0, 0}, {0, -50}, {80, -50}, {80, 0}};
    auto profile = descriptorOf(u, QStringLiteral("U"), store.materialId(), PipelineStore::MaterialThickness);
    if (pieces > 1) {
        profile->setPieces(pieces);
        // The total length grows with the number of pieces: three pieces make 3000.
        profile->setTotalLength(1000.0 * pieces);
        profile->setPlugFlow(PlugFlow::FIRST);
        profile->setPlugSide(PlugSide::FIRST);
    }
    auto pipeline = std::make_shared<Pipeline>(store.providers());
    pipeline->setClampBeamTool(store.toolId());
    pipeline->loadProfile(store.store(profile));
    return pipeline;
}

} // namespace

class tst_SheetPositionView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void pieceIndexAndText_data();
    void pieceIndexAndText();
    void overlaps_data();
    void overlaps();
    void unsequencedShowsOnlyTheMachine();
    void precutShapes();
    void clicks();
    void dialogCloses();
};

void tst_SheetPositionView::pieceIndexAndText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("text");

    QTest::addRow("middle") << 1 << false << 1 << "Part 2 of 3";
    // Indexes count from 0 and are clamped to the pieces there are, while the text counts from 1:
    // 7 becomes 2 and reads "Part 3 of 3", -2 becomes 0.
    QTest::addRow("beyond the last") << 7 << false << 2 << "Part 3 of 3";
    QTest::addRow("negative") << -2 << false << 0 << "Part 1 of 3";
    // Continuous mode keeps the index but has no part number to show.
    QTest::addRow("continuous") << 1 << true << 1 << "";
}

void tst_SheetPositionView::pieceIndexAndText()
{
    QFETCH(int, index);
    QFETCH(bool, continuous);
    QFETCH(int, shown);
    QFETCH(QString, text);

    PipelineStore store(testsupport::machine());
    SheetPositionView view(loaded(store, 3, PrecutType::TAPERED));
    view.resize(1000, 600);
    view.setContinuousPiece(continuous);
    view.setCurrentPieceIndex(index);
    QCOMPARE(view.currentPieceIndex(), shown);
    QCOMPARE(view.pieceText(), text);
    // Rendering into a pixmap runs the paint code without showing the window; the test only asks
    // that it gets through.
    view.grab();
}

void tst_SheetPositionView::overlaps_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("continuous");
    // The numbers in the overlaps, in either order.
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("overlaps");

    QTest::addRow("single piece") << 1 << 0 << false << QStringList{} << 0;
    // The number in an overlap is that of the neighbouring piece, counted from 1: index 0 borders
    // on piece 2, index 1 on pieces 1 and 3.
    QTest::addRow("first piece") << 3 << 0 << false << QStringList{"2"} << 1;
    QTest::addRow("middle piece") << 3 << 1 << false << QStringList{"1", "3"} << 2;
    QTest::addRow("last piece") << 3 << 2 << false << QStringList{"2"} << 1;
    // A continuous piece overlaps on both sides, but its neighbours carry no numbers.
    QTest::addRow("continuous") << 3 << 1 << true << QStringList{} << 2;
}

void tst_SheetPositionView::overlaps()
{
    QFETCH(int, pieces);
    QFETCH(int, index);
    QFETCH(bool, continuous);
    QFETCH(QStringList, numbers);
    QFETCH(int, overlaps);

    PipelineStore store(testsupport::machine());
    SheetPositionView view(loaded(store, pieces, PrecutType::TAPERED));
    view.resize(1000, 600);
    view.setContinuousPiece(continuous);
    view.setCurrentPieceIndex(index);
    // Only the number of overlaps counts here, not which of the two polygons is filled.
    QCOMPARE(int(!view.firstOverlap().isEmpty()) + int(!view.secondOverlap().isEmpty()), overlaps);
    QStringList shown;
    for (const QString &number : {view.firstOverlapText(), view.secondOverlapText()}) {
        if (!number.isEmpty())
            shown.append(number);
    }
    // Which neighbour comes first is left open, so the texts are sorted to match the ascending
    // lists in the table.
    shown.sort();
    QCOMPARE(shown, numbers);
}

void tst_SheetPositionView::unsequencedShowsOnlyTheMachine()
{
    PipelineStore store(testsupport::machine());
    SheetPositionView view(loaded(store, 3, PrecutType::TAPERED, false));
    view.resize(1000, 600);
    view.setCurrentPieceIndex(1);
    QVERIFY(view.sheetOutline().isEmpty());
    QVERIFY(view.firstOverlap().isEmpty() && view.secondOverlap().isEmpty());
    QVERIFY(!view.isBlinking());
    // The part text depends on the pieces alone and is there even when no sheet can be placed.
    QCOMPARE(view.pieceText(), QStringLiteral("Part 2 of 3"));
}

void tst_SheetPositionView::precutShapes()
{
    PipelineStore store(testsupport::machine());
    // The tapered piece is cut rectangular: corners to clip, a rectangle.
    SheetPositionView rectangular(loaded(store, 1, PrecutType::RECTANGULAR));
    rectangular.resize(1000, 600);
    rectangular.setCurrentPieceIndex(0);
    // Either end may be the narrower one on screen, so corners to clip at one of them are enough.
    QVERIFY(!rectangular.startClipping().isEmpty() || !rectangular.endClipping().isEmpty());
    const QPolygonF box = rectangular.sheetOutline();
    QCOMPARE(box.size(), 4);
    // Corners 0 and 1 share one height and corners 2 and 3 another: two level edges. The tapered
    // outline below must break at least one of these equalities.
    QCOMPARE(box.at(0).y(), box.at(1).y());
    QCOMPARE(box.at(2).y(), box.at(3).y());

    // Cut tapered: the outline itself is tapered, nothing to clip.
    SheetPositionView tapered(loaded(store, 1, PrecutType::TAPERED));
    tapered.resize(1000, 600);
    // A visible widget gets its resize event at once, a hidden one only before it is next shown.
    // The resize further down is checked right after the call, so the view must be visible by
    // then.
    tapered.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tapered));
    tapered.setCurrentPieceIndex(0);
    QVERIFY(tapered.startClipping().isEmpty() && tapered.endClipping().isEmpty());
    const QPolygonF outline = tapered.sheetOutline();
    QCOMPARE(outline.size(), 4);
    QVERIFY(outline.at(0).y() != outline.at(1).y() || outline.at(2).y() != outline.at(3).y());

    // A resize rescales everything and restarts the blinking dark.
    const QRectF before = tapered.sheetOutline().boundingRect();
    tapered.resize(500, 300);
    // Width and height are both halved, 1000 x 600 to 500 x 300, so the scale halves whichever of
    // them limits it.
    QCOMPARE(tapered.sheetOutline().boundingRect().width(), before.width() / 2);
    // No event loop runs between the resize and this check, so a blink timer cannot have switched
    // the state back on.
    QVERIFY(!tapered.blinkOn());
}

void tst_SheetPositionView::clicks()
{
    PipelineStore store(testsupport::machine());
    SheetPositionView view(loaded(store, 1, PrecutType::TAPERED));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicked(&view, &SheetPositionView::clicked);

    // Left and right clicks both count, the middle button does not, hence the total stays at 2.
    QTest::mouseClick(&view, Qt::LeftButton);
    QTest::mouseClick(&view, Qt::RightButton);
    QCOMPARE(clicked.size(), 2);
    QTest::mouseClick(&view, Qt::MiddleButton);
    QCOMPARE(clicked.size(), 2);
    QTest::mousePress(&view, Qt::LeftButton);
    // The button is held 50 ms longer than the click interval, so its release no longer counts as
    // a click.
    QTest::qWait(Style::CLICK_INTERVAL + 50);
    QTest::mouseRelease(&view, Qt::LeftButton);
    QCOMPARE(clicked.size(), 2);
}

void tst_SheetPositionView::dialogCloses()
{
    PipelineStore store(testsupport::machine());
    SheetPositionDialog dialog(loaded(store, 3, PrecutType::TAPERED));
    // The same dialog is used for both targets, so the second round also shows that it opens again
    // after it was accepted.
    for (const QString &target : {QStringLiteral("contentWidget"), QStringLiteral("closeBtn")}) {
        dialog.setCurrentPieceIndex(1);
        dialog.resize(900, 600);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The spy is made anew in each round and starts from zero, so exactly one signal is
        // expected each time.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(dialog.findChild<QWidget *>(target), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!dialog.isVisible());
    }
}

QTEST_MAIN(tst_SheetPositionView)
#include "tst_sheetpositionview.moc"
