#include "widgets/pavrikscroller.h"

#include "widgets/pavrikstyle.h"

#include "fingerinput.h"
#include "testsupport/testenvironment.h"

#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QStyleOptionFocusRect>
#include <QtTest>

class tst_PavrikScroller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void scrollAreaScrollsOnlyDownwards();
    void explorerAreaKeepsItsContentSize();
    void toolAreaHasNoScroller();
    void fingerDragScrolls();
    void styleDrawsNoFocusRectangle();
};

void tst_PavrikScroller::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikScroller::scrollAreaScrollsOnlyDownwards()
{
    QWidget parent;
    QWidget filter;
    auto *content = new QWidget;
    content->setMinimumSize(2000, 2000);
    QScrollArea *area = PavrikScroller().setupScrollArea(&parent, content, &filter);
    area->resize(300, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QCOMPARE(area->parent(), &parent);
    QCOMPARE(area->widget(), content);
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    // The content is wider, still no horizontal scroll bar shows.
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(area->widgetResizable());
    QVERIFY(area->viewport()->testAttribute(Qt::WA_AcceptTouchEvents));

    const QScrollerProperties properties = QScroller::scroller(area)->scrollerProperties();
    QCOMPARE(properties.scrollMetric(QScrollerProperties::AxisLockThreshold).toDouble(), 0.33);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::OvershootDragDistanceFactor).toDouble(), 0.05);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::OvershootScrollDistanceFactor).toDouble(), 0.05);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::OvershootScrollTime).toDouble(), 0.5);
    // The others keep the scroller's defaults.
    QCOMPARE(properties.scrollMetric(QScrollerProperties::MaximumVelocity),
             QScrollerProperties().scrollMetric(QScrollerProperties::MaximumVelocity));
}

void tst_PavrikScroller::explorerAreaKeepsItsContentSize()
{
    QWidget parent;
    auto *content = new QWidget;
    content->resize(250, 800);
    QScrollArea *area = PavrikScroller().setupExplorerScrollArea(&parent, content);
    QVERIFY(!area->widgetResizable());
    QCOMPARE(area->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(area->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(QScroller::scroller(area)->scrollerProperties().scrollMetric(QScrollerProperties::OvershootScrollTime)
                 .toDouble(),
             0.5);
}

void tst_PavrikScroller::toolAreaHasNoScroller()
{
    QWidget parent;
    QScrollArea *area = PavrikScroller().setupToolScrollArea(&parent);
    QVERIFY(!QScroller::hasScroller(area));
    QVERIFY(area->widget() == nullptr);
    QCOMPARE(area->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(area->sizePolicy().verticalStretch(), 1);
}

void tst_PavrikScroller::fingerDragScrolls()
{
    QWidget parent;
    auto *content = new QWidget;
    content->setMinimumSize(200, 3000);
    QScrollArea *area = PavrikScroller().setupScrollArea(&parent, content, nullptr);
    area->resize(300, 400);
    parent.resize(300, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // The viewport takes no touch itself, so the finger reaches the
    // scroller as a left-button drag.
    fingerinput::drag(area->viewport(), QPoint(150, 300), QPoint(150, 100), 10, 30);
    QTRY_COMPARE(QScroller::scroller(area)->state(), QScroller::Inactive);
    QVERIFY(area->verticalScrollBar()->value() > 100);
}

void tst_PavrikScroller::styleDrawsNoFocusRectangle()
{
    PavrikStyle style;
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QStyleOptionFocusRect option;
    option.rect = QRect(0, 0, 40, 40);
    option.palette.setColor(QPalette::WindowText, Qt::black);
    style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);

    // Any other element is the wrapped style's.
    QStyleOption frame;
    frame.rect = QRect(0, 0, 20, 20);
    frame.state = QStyle::State_Sunken;
    frame.palette.setColor(QPalette::Dark, Qt::black);
    frame.palette.setColor(QPalette::Shadow, Qt::black);
    frame.palette.setColor(QPalette::Light, Qt::black);
    style.drawPrimitive(QStyle::PE_Frame, &frame, &painter);
    painter.end();

    QCOMPARE(picture.pixelColor(39, 39), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(30, 0), QColor(Qt::white));
    QVERIFY(picture.pixelColor(0, 0) != QColor(Qt::white));
}

QTEST_MAIN(tst_PavrikScroller)
#include "tst_pavrikscroller.moc"
