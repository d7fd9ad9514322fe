#include "process/piecesdatacollection.h"
#include "process/processenumhelpers.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

PiecesDataCollection::PieceData piece(double length, double taperedEnd)
{
    PiecesDataCollection::PieceData data;
    data.length = length;
    data.flatMainOutline = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(length, 0)});
    data.flatTaperedOutline = QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(taperedEnd, 0)});
    data.steps.append(BendingStep());
    return data;
}

} // namespace

class tst_PiecesDataCollection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void neverEmpty();
    void resize();
    void clear();
    void indexOutsideTheList();
    void enumerationHelpers();
};

void tst_PiecesDataCollection::neverEmpty()
{
    PiecesDataCollection pieces;
    QCOMPARE(pieces.size(), 1);
    QVERIFY(pieces.validPieceIndex(0));
    QVERIFY(!pieces.validPieceIndex(1));
    QVERIFY(!pieces.validPieceIndex(-1));
    pieces.resize(0);
    QCOMPARE(pieces.size(), 1);
    pieces.resize(-3);
    QCOMPARE(pieces.size(), 1);
}

void tst_PiecesDataCollection::resize()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    pieces.resize(3);
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces[2].length, 100.0);
    pieces[2] = piece(300, 270);
    // The new last piece takes the tapered side of the old last piece.
    pieces.resize(2);
    QCOMPARE(pieces.size(), 2);
    QCOMPARE(pieces[1].length, 100.0);
    QCOMPARE(pieces[1].flatTaperedOutline.last(), QPointF(270, 0));
    QCOMPARE(pieces[1].flatMainOutline.last(), QPointF(100, 0));
    // Down to one piece nothing is carried over.
    pieces.resize(1);
    QCOMPARE(pieces[0].flatTaperedOutline.last(), QPointF(90, 0));
}

void tst_PiecesDataCollection::clear()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    pieces.resize(2);
    pieces[-1] = piece(200, 180);
    pieces.clear(1);
    QVERIFY(pieces[1].steps.isEmpty());
    QVERIFY(pieces[1].flatMainOutline.isEmpty());
    QCOMPARE(pieces[1].length, 100.0);
    QCOMPARE(pieces[0].steps.size(), 1);
    pieces.clear(-1);
    QVERIFY(pieces[0].steps.isEmpty());
    QVERIFY(pieces[-1].flatTaperedOutline.isEmpty());
    QCOMPARE(pieces[-1].length, 200.0);
}

void tst_PiecesDataCollection::indexOutsideTheList()
{
    PiecesDataCollection pieces;
    pieces[0] = piece(100, 90);
    QTest::ignoreMessage(QtWarningMsg, "Piece index 5 outside the 1 pieces");
    pieces[5].length = 42.0;
    QTest::ignoreMessage(QtWarningMsg, "Piece index -2 outside the 1 pieces");
    QCOMPARE(pieces[-2].length, 0.0);
    QCOMPARE(pieces.size(), 1);
    QCOMPARE(pieces[0].length, 100.0);
    const PiecesDataCollection &constant = pieces;
    QTest::ignoreMessage(QtWarningMsg, "Piece index 7 outside the 1 pieces");
    QVERIFY(constant[7].steps.isEmpty());
}

void tst_PiecesDataCollection::enumerationHelpers()
{
    QCOMPARE(reverse(Coating::TOP), Coating::BOTTOM);
    QCOMPARE(reverse(Coating::BOTTOM), Coating::TOP);
    QCOMPARE(reverse(Coating::NO_COATING), Coating::NO_COATING);
    QCOMPARE(reverse(PlugSide::NONE), PlugSide::NONE);
    QCOMPARE(reverse(PlugSide::FIRST), PlugSide::SECOND);
    QCOMPARE(reverse(PlugSide::SECOND), PlugSide::FIRST);
    QCOMPARE(reverse(PointIndexDirection::FORWARD), PointIndexDirection::BACKWARD);
    QCOMPARE(reverse(PointIndexDirection::UNDEFINED), PointIndexDirection::UNDEFINED);
    QCOMPARE(reverse(TaperedPointSet::MAIN), TaperedPointSet::TAPERED);
    QCOMPARE(reverse(TaperedPointSet::TAPERED), TaperedPointSet::MAIN);
    QCOMPARE(reverse(TaperedPointSet::BOTH), TaperedPointSet::BOTH);
    QVERIFY(isValid(SideStop::NONE, true));
    QVERIFY(!isValid(SideStop::NONE, false));
    QVERIFY(isValid(SideStop::RIGHT, false));
    QVERIFY(!isValid(SideStop::ANGLE_EXCEEDED, true));
    QVERIFY(!isValid(SideStop::TRAVEL_EXCEEDED, true));
}

QTEST_GUILESS_MAIN(tst_PiecesDataCollection)
#include "tst_piecesdatacollection.moc"
