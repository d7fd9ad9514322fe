#include "widgets/pavrikscroller.h"

#include "widgets/pavrikstyle.h"

#include "fingerinput.h"
#include "testsupport/testenvironment.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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
    void viewEndsBelowWholeRow_data();
    void viewEndsBelowWholeRow();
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

// A form as the parameter pages build it: captions centred beside 40 px
// fields, 10 px apart, inside a group box. The view's bottom edge is placed
// `edgeOffset` below the top of the field in row `edgeRow`.
void tst_PavrikScroller::viewEndsBelowWholeRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("tallRow");
    QTest::addColumn<int>("edgeRow");
    QTest::addColumn<int>("edgeOffset");
    QTest::addColumn<bool>("trimmed");

    QTest::addRow("edge through a field") << 12 << -1 << 5 << 25 << true;
    QTest::addRow("edge through a caption's row only") << 12 << -1 << 5 << 12 << true;
    QTest::addRow("edge between rows") << 12 << -1 << 5 << 45 << false;
    QTest::addRow("content fits") << 3 << -1 << 2 << 200 << false;
    // A 300 px field is an area of its own: trimming the view above it
    // would leave the view nearly empty.
    QTest::addRow("a row taller than a third of the view stays cut") << 6 << 0 << 0 << 200 << false;
    QTest::addRow("a caption beside a tall field ends whole") << 6 << 0 << 0 << 150 << true;
}

void tst_PavrikScroller::viewEndsBelowWholeRow()
{
    QFETCH(int, rows);
    QFETCH(int, tallRow);
    QFETCH(int, edgeRow);
    QFETCH(int, edgeOffset);
    QFETCH(bool, trimmed);

    QWidget parent;
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(QStringLiteral("Group"), content);
    contentLayout->addWidget(group);
    auto *grid = new QGridLayout(group);
    grid->setVerticalSpacing(10);
    QVector<QLineEdit *> fields;
    for (int row = 0; row < rows; ++row) {
        auto *caption = new QLabel(QStringLiteral("Caption %1:").arg(row), group);
        caption->setFixedHeight(20);
        auto *field = new QLineEdit(group);
        field->setFixedHeight(row == tallRow ? 300 : 40);
        grid->addWidget(caption, row, 0, Qt::AlignVCenter);
        grid->addWidget(field, row, 1);
        fields.append(field);
    }
    contentLayout->addStretch();
    QScrollArea *area = PavrikScroller().setupScrollArea(&parent, content, nullptr);
    area->setGeometry(0, 0, 300, 3000);
    parent.resize(300, 3000);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QCoreApplication::processEvents();
    const int edge = fields[edgeRow]->mapTo(content, QPoint(0, 0)).y() + edgeOffset;
    area->resize(300, edge);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    auto *trimmer = qobject_cast<WholeRowScrollArea *>(area);
    QVERIFY(trimmer);
    QCOMPARE(trimmer->trimmedHeight() > 0, trimmed);
    const int viewBottom = area->viewport()->height();
    QCOMPARE(viewBottom, edge - trimmer->trimmedHeight());
    for (const QWidget *row : group->findChildren<QWidget *>()) {
        if (tallRow >= 0 && row == fields[tallRow])
            continue;
        const int top = row->mapTo(content, QPoint(0, 0)).y();
        QVERIFY2(top >= viewBottom || top + row->height() <= viewBottom,
                 qPrintable(QStringLiteral("a row from %1 to %2 is cut at %3")
                                    .arg(top)
                                    .arg(top + row->height())
                                    .arg(viewBottom)));
    }
    // More follows: the handle shows, and the last row scrolls into view
    // whole.
    QCOMPARE(area->verticalScrollBar()->isVisible(), content->height() > viewBottom);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY(fields.last()->mapTo(area->viewport(), QPoint(0, fields.last()->height())).y() <= viewBottom);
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
