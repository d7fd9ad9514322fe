#include "core/utils_geo.h"

#include <QtTest>

class tst_UtilsGeo : public QObject
{
    Q_OBJECT

private slots:
    void distance_data();
    void distance();
    void connected_data();
    void connected();
    void reversed();
    void arcFormulas_data();
    void arcFormulas();
    void arcRoundTrip();
};

void tst_UtilsGeo::distance_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<double>("distance");
    const QLineF segment(0, 0, 10, 0);
    QTest::addRow("above the middle") << QPointF(5, 5) << segment << 5.0;
    QTest::addRow("before the start") << QPointF(-3, 4) << segment << 5.0;
    QTest::addRow("past the end") << QPointF(13, -4) << segment << 5.0;
    QTest::addRow("on an end point") << QPointF(10, 0) << segment << 0.0;
    QTest::addRow("on the segment") << QPointF(4, 0) << segment << 0.0;
    QTest::addRow("short segment measures to its start")
        << QPointF(0, 3) << QLineF(0, 0, 0.05, 0) << 3.0;
    QTest::addRow("zero-length segment") << QPointF(3, 4) << QLineF(0, 0, 0, 0) << 5.0;
}

void tst_UtilsGeo::distance()
{
    QFETCH(QPointF, point);
    QFETCH(QLineF, segment);
    QFETCH(double, distance);
    QCOMPARE(utils::point::distance(point, segment), distance);
}

void tst_UtilsGeo::connected_data()
{
    QTest::addColumn<QLineF>("first");
    QTest::addColumn<QLineF>("second");
    QTest::addColumn<bool>("connected");
    const QLineF a(0, 0, 1, 0);
    QTest::addRow("end to start") << a << QLineF(1, 0, 2, 2) << true;
    QTest::addRow("start to start") << a << QLineF(0, 0, -1, 5) << true;
    QTest::addRow("start to end") << a << QLineF(3, 3, 0, 0) << true;
    QTest::addRow("end to end") << a << QLineF(3, 3, 1, 0) << true;
    QTest::addRow("crossing but not touching at ends") << a << QLineF(0.5, -1, 0.5, 1) << false;
}

void tst_UtilsGeo::connected()
{
    QFETCH(QLineF, first);
    QFETCH(QLineF, second);
    QFETCH(bool, connected);
    QCOMPARE(utils::line::connected(first, second), connected);
}

void tst_UtilsGeo::reversed()
{
    QCOMPARE(utils::line::reversed(QLineF(1, 2, 3, 4)), QLineF(3, 4, 1, 2));
}

void tst_UtilsGeo::arcFormulas_data()
{
    QTest::addColumn<int>("formula");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("result");
    enum { SegmentHeight, ChordLength, Radius, Angle, HemAngle };
    QTest::addRow("segment height, half circle") << int(SegmentHeight) << 10.0 << 180.0 << 10.0;
    QTest::addRow("segment height, no angle") << int(SegmentHeight) << 10.0 << 0.0 << 0.0;
    QTest::addRow("chord, half circle") << int(ChordLength) << 10.0 << 180.0 << 20.0;
    QTest::addRow("chord, 60 degrees") << int(ChordLength) << 10.0 << 60.0 << 10.0;
    QTest::addRow("radius of half circle") << int(Radius) << 10.0 << 20.0 << 10.0;
    QTest::addRow("radius without rise") << int(Radius) << 0.0 << 20.0 << 0.0;
    QTest::addRow("angle of half circle") << int(Angle) << 10.0 << 10.0 << 180.0;
    QTest::addRow("angle, rise out of range") << int(Angle) << 30.0 << 10.0 << 0.0;
    QTest::addRow("angle without radius") << int(Angle) << 5.0 << 0.0 << 0.0;
    QTest::addRow("hem angle") << int(HemAngle) << 1.0 << 2.0 << 30.0;
    QTest::addRow("hem angle without b") << int(HemAngle) << 1.0 << 0.0 << 0.0;
    QTest::addRow("hem angle, ratio above 1") << int(HemAngle) << 3.0 << 2.0 << 0.0;
}

void tst_UtilsGeo::arcFormulas()
{
    QFETCH(int, formula);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, result);
    double actual = 0.0;
    switch (formula) {
    case 0: actual = utils::arc::segmentHeight(a, b); break;
    case 1: actual = utils::arc::chordLength(a, b); break;
    case 2: actual = utils::arc::radius(a, b); break;
    case 3: actual = utils::arc::angle(a, b); break;
    default: actual = utils::hem::angle(a, b); break;
    }
    QVERIFY2(qAbs(actual - result) < 1e-9, qPrintable(QString::number(actual, 'g', 17)));
}

void tst_UtilsGeo::arcRoundTrip()
{
    // An arc bend edited by rise and chord must come back as the radius and
    // angle it was drawn with.
    const double radius = 7.5;
    for (double angle : {15.0, 45.0, 90.0, 135.0, 179.0}) {
        const double rise = utils::arc::segmentHeight(radius, angle);
        const double chord = utils::arc::chordLength(radius, angle);
        QVERIFY(qAbs(utils::arc::radius(rise, chord) - radius) < 1e-9);
        QVERIFY(qAbs(utils::arc::angle(rise, radius) - angle) < 1e-9);
    }
}

QTEST_GUILESS_MAIN(tst_UtilsGeo)
#include "tst_utils_geo.moc"
