#include "animation/rastershapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(QPainterPath)

using animation::drawRoundCappedLine;
using animation::fillInStrips;
using animation::rowStrips;

namespace {

using Drawing = std::function<void(QPainter &)>;

QImage drawn(const QSize &size, const QTransform &transform, const Drawing &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    draw(painter);
    return image;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// The largest difference of a pixel between two pictures. A cap left out,
// a shape moved or grown by a pixel differs by most of the range.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            largest = std::max(largest, channelDifference(a.pixel(x, y), b.pixel(x, y)));
    }
    return largest;
}

// A child widget at an offset in its window, painted by a drawing: Qt
// paints it through a redirection into the window's picture.
class Painted : public QWidget
{
public:
    Painted(const Drawing &draw, QWidget *parent)
        : QWidget(parent)
        , _draw(draw)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        painter.translate(3.25, -1.5);
        _draw(painter);
    }

private:
    Drawing _draw;
};

// A window with the drawing's widget at an offset in it.
class PaintedWindow : public QWidget
{
public:
    explicit PaintedWindow(const Drawing &draw)
    {
        setFixedSize(240, 200);
        (new Painted(draw, this))->setGeometry(37, 23, 180, 160);
    }
};

QImage drawnInWindow(const Drawing &draw)
{
    PaintedWindow window(draw);
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a partial repaint of the window's region paints, as a view's live
// update paints it: the region is the painter's system clip. Outside it the
// picture stays magenta.
QImage repaintedInWindow(const Drawing &draw, const QRegion &region)
{
    PaintedWindow window(draw);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    // The region's pixels stand where they stand in the window.
    window.render(&image, region.boundingRect().topLeft(), region);
    return image;
}

// A beam's outline: tall, with a rounded tool tip and a slanted side.
QPainterPath beam()
{
    QPainterPath path;
    path.moveTo(10.3, -20.2);
    path.lineTo(150.7, -20.2);
    path.lineTo(150.7, 120.5);
    path.lineTo(95.2, 171.4);
    path.cubicTo(90.0, 176.0, 84.0, 176.0, 80.2, 171.4);
    path.lineTo(10.3, 100.5);
    path.closeSubpath();
    return path;
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

class tst_RasterShapes : public QObject
{
    Q_OBJECT

private slots:
    void roundCappedLineLooksAsQtDrawsIt_data();
    void roundCappedLineLooksAsQtDrawsIt();
    void otherPensDrawAsQtDoes_data();
    void otherPensDrawAsQtDoes();
    void stripsFillWhatThePathFills_data();
    void stripsFillWhatThePathFills();
    void stripsAreNoTallerThanTheirRows();
    void stripsStandWhereTheWidgetIs();
    void partialRepaintsPaintTheSamePixels_data();
    void partialRepaintsPaintTheSamePixels();
};

void tst_RasterShapes::roundCappedLineLooksAsQtDrawsIt_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<QTransform>("transform");
    QTest::addRow("slanted") << QLineF(20.3, 30.6, 170.9, 140.2) << 5.8 << QTransform();
    QTest::addRow("upright, long") << QLineF(100.4, 5.2, 100.4, 195.7) << 5.8 << QTransform();
    QTest::addRow("thin") << QLineF(20.3, 10.6, 120.9, 190.2) << 1.5 << QTransform();
    QTest::addRow("scaled and turned, as in a view")
        << QLineF(10.0, 10.0, 30.0, 45.0) << 1.5 << QTransform().translate(30, 20).rotate(17).scale(3.87, 3.87);
}

void tst_RasterShapes::roundCappedLineLooksAsQtDrawsIt()
{
    QFETCH(QLineF, line);
    QFETCH(double, width);
    QFETCH(QTransform, transform);
    const QPen pen(QBrush(QColor(30, 30, 30)), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    const QBrush brush(Qt::red, Qt::Dense4Pattern);
    const QImage expected = drawn({200, 200}, transform, [&](QPainter &p) {
        p.setPen(pen);
        p.drawLine(line);
    });
    QPen penAfter;
    QBrush brushAfter;
    const QImage actual = drawn({200, 200}, transform, [&](QPainter &p) {
        p.setPen(pen);
        p.setBrush(brush);
        drawRoundCappedLine(&p, line);
        penAfter = p.pen();
        brushAfter = p.brush();
    });
    // Only the antialiasing differs, most where the disc meets the line's
    // flat end: by less than a fifth of the range.
    const int largest = largestDifference(expected, actual);
    QVERIFY2(largest <= 48, qPrintable(QString::number(largest)));
    QCOMPARE(penAfter, pen);
    QCOMPARE(brushAfter, brush);
}

void tst_RasterShapes::otherPensDrawAsQtDoes_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QLineF>("line");
    const QLineF tall(20.3, 30.6, 170.9, 140.2);
    const QPen opaque(QBrush(Qt::black), 5.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    QTest::addRow("translucent") << QPen(QBrush(QColor(0, 150, 0, 150)), 5.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin)
                                 << tall;
    QTest::addRow("square caps") << QPen(QBrush(Qt::black), 5.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin) << tall;
    QTest::addRow("dashed") << QPen(QBrush(Qt::black), 5.8, Qt::DashLine, Qt::RoundCap, Qt::BevelJoin) << tall;
    QPen cosmetic(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    cosmetic.setCosmetic(true);
    QTest::addRow("cosmetic") << cosmetic << tall;
    QTest::addRow("pattern") << QPen(QBrush(Qt::black, Qt::Dense3Pattern), 5.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin)
                             << tall;
    QTest::addRow("level, long") << opaque << QLineF(20.3, 50.6, 180.2, 52.6);
    QTest::addRow("short") << opaque << QLineF(100.4, 100.2, 102.1, 101.0);
    QTest::addRow("no length") << opaque << QLineF(100.4, 100.2, 100.4, 100.2);
}

void tst_RasterShapes::otherPensDrawAsQtDoes()
{
    QFETCH(QPen, pen);
    QFETCH(QLineF, line);
    const QTransform scaled = QTransform::fromScale(1.3, 1.3);
    const QImage expected = drawn({240, 240}, scaled, [&](QPainter &p) {
        p.setPen(pen);
        p.drawLine(line);
    });
    const QImage actual = drawn({240, 240}, scaled, [&](QPainter &p) {
        p.setPen(pen);
        drawRoundCappedLine(&p, line);
    });
    QCOMPARE(actual, expected);
}

void tst_RasterShapes::stripsFillWhatThePathFills_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QTransform>("transform");
    QTest::addRow("beam") << beam() << QTransform();
    QTest::addRow("beam, scaled and turned")
        << beam() << QTransform().translate(60, -10).rotate(23).scale(1.1, 1.1);
    QPainterPath ring;
    ring.addEllipse(QPointF(100, 100), 90, 90);
    ring.addEllipse(QPointF(100, 100), 40, 40);
    QTest::addRow("odd-even ring keeps its hole") << ring << QTransform();
    QPainterPath winding = ring;
    winding.setFillRule(Qt::WindingFill);
    QTest::addRow("winding circles fill the middle") << winding << QTransform();
    QPainterPath comb;
    comb.moveTo(10, 190);
    for (int tooth = 0; tooth < 6; ++tooth) {
        comb.lineTo(10 + 30 * tooth, 10.5 + 7 * tooth);
        comb.lineTo(25 + 30 * tooth, 10.5 + 7 * tooth);
        comb.lineTo(25 + 30 * tooth, 150);
    }
    comb.lineTo(190, 190);
    comb.closeSubpath();
    QTest::addRow("concave teeth across the rows") << comb << QTransform();
    QPainterPath low;
    low.addRect(QRectF(20.5, 40.25, 150, 12));
    QTest::addRow("within one strip") << low << QTransform();
    QTest::addRow("far taller than any panel") << beam() << QTransform().translate(0, -30000).scale(1, 400);
}

void tst_RasterShapes::stripsFillWhatThePathFills()
{
    QFETCH(QPainterPath, path);
    QFETCH(QTransform, transform);
    const QBrush brush(QColor(70, 130, 180));
    const QImage expected = drawn({200, 200}, transform, [&](QPainter &p) { p.fillPath(path, brush); });
    const QImage actual = drawn({200, 200}, transform, [&](QPainter &p) { fillInStrips(&p, path, brush); });
    // Only the antialiasing of some edge pixels differs, by a few levels.
    const int largest = largestDifference(expected, actual);
    QVERIFY2(largest <= 6, qPrintable(QString::number(largest)));
}

void tst_RasterShapes::stripsAreNoTallerThanTheirRows()
{
    const QTransform transform = QTransform().translate(0, 7).scale(2, 3);
    const QPainterPath strips = rowStrips(beam(), transform, 32);
    const QList<QPolygonF> pieces = strips.toSubpathPolygons();
    QVERIFY(pieces.size() > 10);
    const QRectF whole = transform.mapRect(beam().boundingRect());
    for (const QPolygonF &piece : pieces) {
        const QRectF bounds = piece.boundingRect();
        const double row = std::floor(bounds.top() / 32) * 32;
        QVERIFY2(bounds.bottom() <= row + 32, qPrintable(QStringLiteral("%1..%2").arg(bounds.top()).arg(bounds.bottom())));
        QVERIFY(whole.adjusted(-1, -1, 1, 1).contains(bounds));
    }
    QCOMPARE(strips.fillRule(), beam().fillRule());
}

void tst_RasterShapes::stripsStandWhereTheWidgetIs()
{
    const QBrush brush(QColor(70, 130, 180));
    const QImage expected = drawnInWindow([&](QPainter &p) { p.fillPath(beam(), brush); });
    const QImage actual = drawnInWindow([&](QPainter &p) { fillInStrips(&p, beam(), brush); });
    // Only the antialiasing of some edge pixels differs, by a few levels.
    const int largest = largestDifference(expected, actual);
    QVERIFY2(largest <= 6, qPrintable(QString::number(largest)));
}

void tst_RasterShapes::partialRepaintsPaintTheSamePixels_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<Drawing>("reference");
    QTest::addColumn<QRegion>("region");
    const QBrush brush(QColor(70, 130, 180));
    const QTransform tall = QTransform().translate(0, -10).scale(1, 1.1);
    const Drawing strips = [=](QPainter &p) {
        p.setTransform(tall, true);
        fillInStrips(&p, beam(), brush);
    };
    // Every strip filled, in the device as the strips are cut.
    const Drawing allStrips = [=](QPainter &p) {
        p.setTransform(tall, true);
        const QTransform toDevice = p.deviceTransform();
        p.resetTransform();
        p.setWorldTransform(p.deviceTransform().inverted());
        p.fillPath(rowStrips(beam(), toDevice, 32), brush);
    };
    // In the window the beam stands at x 50..191 and fills rows 23..182.
    QTest::addRow("beam, rows through the middle") << strips << allStrips << QRegion(60, 90, 40, 20);
    QTest::addRow("beam, its edges here and there")
        << strips << allStrips << (QRegion(40, 30, 20, 15) + QRegion(185, 120, 20, 30) + QRegion(100, 178, 30, 10));
    // Strips that end left of the region in its rows are left out: what they
    // add to a row must come to nothing to the right of them.
    QTest::addRow("beam, its right side only") << strips << allStrips << QRegion(150, 24, 60, 140);
    // Device rows 95 and 96 lie in two strips.
    QTest::addRow("beam, rows where two strips meet") << strips << allStrips << QRegion(100, 95, 20, 2);
    const QPen pen(QBrush(QColor(30, 30, 30)), 5.8, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    const QLineF line(20.3, 20.6, 150.9, 140.2);
    const Drawing capped = [=](QPainter &p) {
        p.setPen(pen);
        drawRoundCappedLine(&p, line);
    };
    // The line flat-capped with a disc at either end, always both.
    const Drawing bothDiscs = [=](QPainter &p) {
        QPen flat = pen;
        flat.setCapStyle(Qt::FlatCap);
        p.setPen(flat);
        p.drawLine(line);
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        p.drawEllipse(line.p1(), 2.9, 2.9);
        p.drawEllipse(line.p2(), 2.9, 2.9);
    };
    // In the window the line runs from (60.55, 42.1) to (191.15, 161.7).
    QTest::addRow("line, both ends outside") << capped << bothDiscs << QRegion(110, 70, 40, 40);
    QTest::addRow("line, one end inside") << capped << bothDiscs << QRegion(170, 130, 40, 40);
    QTest::addRow("line, both ends inside")
        << capped << bothDiscs << (QRegion(50, 30, 20, 20) + QRegion(180, 150, 20, 20));
    QTest::addRow("line, the round of an end") << capped << bothDiscs << QRegion(54, 36, 6, 6);
}

void tst_RasterShapes::partialRepaintsPaintTheSamePixels()
{
    QFETCH(Drawing, draw);
    QFETCH(Drawing, reference);
    QFETCH(QRegion, region);
    const QImage expected = repaintedInWindow(reference, region);
    const QImage actual = repaintedInWindow(draw, region);
    const QImage whole = drawnInWindow(draw);
    bool painted = false;
    for (const QRect &rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                QVERIFY2(actual.pixel(x, y) == expected.pixel(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                painted = painted || whole.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
    }
    // The region holds some of the drawing, or the row would show nothing.
    QVERIFY(painted);
}

QTEST_MAIN(tst_RasterShapes)
#include "tst_rastershapes.moc"
