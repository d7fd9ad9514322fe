/*
 * Checks when a press and release on the widget count as a tap: the hold must be shorter than 300
 * ms, and the release must have a press of its own.
 */
#include "editors/mousewidget.h"

#include "syntheticmouse.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

// Counts the presses and releases that reach it.
class Parent : public QWidget
{
public:
    int events = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++events; }
    void mouseReleaseEvent(QMouseEvent *) override { ++events; }
};

} // namespace

class tst_MouseWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void tapIsShorterThanTheClickInterval_data();
    void tapIsShorterThanTheClickInterval();
    void releaseWithoutPressIsNoTap();
};

void tst_MouseWidget::tapIsShorterThanTheClickInterval_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("clicks");
    QTest::newRow("at once") << 0 << 1;
    // The limit itself is excluded: 299 ms still clicks, 300 ms does not.
    QTest::newRow("299 ms") << 299 << 1;
    QTest::newRow("300 ms") << 300 << 0;
    QTest::newRow("held long") << 5000 << 0;
}

void tst_MouseWidget::tapIsShorterThanTheClickInterval()
{
    QFETCH(int, held);
    QFETCH(int, clicks);
    // A QWidget hands mouse events it ignores to its parent, so anything the area let through
    // would raise this count. The parent also owns the area.
    Parent parent;
    auto *area = new MouseWidget(&parent);
    QSignalSpy clicked(area, &MouseWidget::clicked);
    syntheticmouse::touch(area, held);
    QCOMPARE(clicked.count(), clicks);
    // Presses and releases stop at the area.
    QCOMPARE(parent.events, 0);
}

void tst_MouseWidget::releaseWithoutPressIsNoTap()
{
    MouseWidget area;
    QSignalSpy clicked(&area, &MouseWidget::clicked);
    // The press went to another widget.
    syntheticmouse::release(&area, 100);
    QCOMPARE(clicked.count(), 0);
    // A press is used up by its release.
    syntheticmouse::press(&area, 200);
    syntheticmouse::release(&area, 250);
    // Only 60 ms after the press and so within the limit, but the release before it has already
    // used that press.
    syntheticmouse::release(&area, 260);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_MouseWidget)
#include "tst_mousewidget.moc"
