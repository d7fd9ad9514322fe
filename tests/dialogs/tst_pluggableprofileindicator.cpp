#include "dialogs/pluggableprofileindicator.h"

#include "dialogs/profilefrontview.h"
#include "dialogs/profiletopview.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Left and right end heights of each piece.
QVector<QPair<double, double>> heights(const ProfileTopView &view)
{
    QVector<QPair<double, double>> result;
    for (const QPolygonF &piece : view.pieces())
        result.append({piece[0].y() - piece[3].y(), piece[1].y() - piece[2].y()});
    return result;
}

// Red pixels of a view as painted, per region.
int redPixels(QWidget *view, const QRect &region)
{
    const QImage image = view->grab().toImage();
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += image.pixelColor(x, y) == Style::RED ? 1 : 0;
    return count;
}

} // namespace

class tst_PluggableProfileIndicator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void piecesFollowTheVariant();
    void frontViewChannels();
    void onlyTheFocussedDimensionIsRed_data();
    void onlyTheFocussedDimensionIsRed();
    void continuousHasNoTotalLengthOrPieceCount();
    void schematicKeepsItsSize();
    void tapsFallThrough();
};

void tst_PluggableProfileIndicator::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PluggableProfileIndicator::piecesFollowTheVariant()
{
    PluggableProfileIndicator indicator;
    const ProfileTopView &top = *indicator.topView();
    using Heights = QVector<QPair<double, double>>;
    QCOMPARE(heights(top), Heights({{50, 70}, {42, 62}, {34, 54}, {26, 46}}));
    QCOMPARE(top.pieces().at(2).at(0).x(), 320.0);
    QCOMPARE(top.pieces().at(3).at(1).x(), 530.0);

    indicator.setTapered(false);
    QCOMPARE(heights(top), Heights({{70, 70}, {62, 62}, {54, 54}, {46, 46}}));
    indicator.setTapered(true);
    QCOMPARE(heights(top), Heights({{50, 70}, {42, 62}, {34, 54}, {26, 46}}));

    indicator.setContinuous(true);
    QCOMPARE(heights(top), Heights({{50, 70}, {50, 70}, {50, 70}, {50, 70}}));
    QCOMPARE(top.pieces().at(0).at(0).x(), 110.0);
    QCOMPARE(top.pieces().at(3).at(0).x(), 380.0);
}

void tst_PluggableProfileIndicator::frontViewChannels()
{
    ProfileFrontView view;
    QCOMPARE(view.outerChannel(), QPolygonF({{50, 80}, {50, 150}, {170, 150}, {170, 80}, {156, 80}, {156, 136},
                                             {64, 136}, {64, 80}}));
    QCOMPARE(view.innerChannel(), QPolygonF({{74, 80}, {74, 126}, {146, 126}, {146, 80}, {132, 80}, {132, 112},
                                             {88, 112}, {88, 80}}));
}

void tst_PluggableProfileIndicator::onlyTheFocussedDimensionIsRed_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("front");
    QTest::addColumn<QRect>("region");
    // Each region holds one dimension line with its marks and letter.
    QTest::addRow("length (a)") << "setLengthFocussed" << false << QRect(300, 20, 150, 40);
    QTest::addRow("total length (b)") << "setTotalLengthFocussed" << false << QRect(40, 140, 500, 50);
    QTest::addRow("overlap (c)") << "setOverlapFocussed" << false << QRect(130, 20, 45, 40);
    QTest::addRow("pieces (d)") << "setPiecesFocussed" << false << QRect(415, 95, 100, 35);
    QTest::addRow("spacing (e)") << "setSpacingFocussed" << true << QRect(40, 20, 40, 36);
}

void tst_PluggableProfileIndicator::onlyTheFocussedDimensionIsRed()
{
    QFETCH(QString, slot);
    QFETCH(bool, front);
    QFETCH(QRect, region);
    PluggableProfileIndicator indicator;
    indicator.resize(800, 220);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    QWidget *view = front ? static_cast<QWidget *>(indicator.frontView()) : indicator.topView();
    QWidget *other = front ? static_cast<QWidget *>(indicator.topView()) : indicator.frontView();
    QCOMPARE(redPixels(view, view->rect()), 0);

    QVERIFY(QMetaObject::invokeMethod(&indicator, slot.toLatin1().constData(), Q_ARG(bool, true)));
    const int inRegion = redPixels(view, region);
    QVERIFY2(inRegion > 0, "the dimension is not red");
    QCOMPARE(redPixels(view, view->rect()), inRegion);
    QCOMPARE(redPixels(other, other->rect()), 0);

    QVERIFY(QMetaObject::invokeMethod(&indicator, slot.toLatin1().constData(), Q_ARG(bool, false)));
    QCOMPARE(redPixels(view, view->rect()), 0);
}

void tst_PluggableProfileIndicator::continuousHasNoTotalLengthOrPieceCount()
{
    PluggableProfileIndicator indicator;
    indicator.setContinuous(true);
    indicator.resize(800, 220);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    const QImage plain = indicator.topView()->grab().toImage();
    indicator.setTotalLengthFocussed(true);
    indicator.setPiecesFocussed(true);
    QCOMPARE(indicator.topView()->grab().toImage(), plain);
    indicator.setOverlapFocussed(true);
    QVERIFY(redPixels(indicator.topView(), QRect(280, 150, 50, 45)) > 0);
}

void tst_PluggableProfileIndicator::schematicKeepsItsSize()
{
    PluggableProfileIndicator indicator;
    indicator.resize(1400, 600);
    indicator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&indicator));
    QCOMPARE(indicator.topView()->size(), QSize(550, 200));
    QCOMPARE(indicator.frontView()->size(), QSize(200, 200));
}

void tst_PluggableProfileIndicator::tapsFallThrough()
{
    QWidget form;
    form.resize(800, 300);
    auto *beneath = new QPushButton(&form);
    beneath->setGeometry(form.rect());
    auto *indicator = new PluggableProfileIndicator(&form);
    indicator->setGeometry(form.rect());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QSignalSpy clicked(beneath, &QPushButton::clicked);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(tst_PluggableProfileIndicator)
#include "tst_pluggableprofileindicator.moc"
