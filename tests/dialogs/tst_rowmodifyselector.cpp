/*
 * Tests RowModifySelector, a strip of buttons laid over a table cell, for its placement and for
 * what a tap reports. The strip derives its geometry from the cell rectangle at construction and
 * afterwards leaves it to the owner. A tap is stored as a number read through getState and
 * announced by one of two signals, one for a chosen action and one for closing. Inserting a copied
 * row stays disabled until setCopiedRowAvailable(true) is called.
 */
#include "dialogs/rowmodifyselector.h"

#include "stepoptionlook.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

QToolButton *button(const RowModifySelector &strip, const QString &name)
{
    return strip.findChild<QToolButton *>(name);
}

} // namespace

class tst_RowModifySelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placedInsideTheCell_data();
    void placedInsideTheCell();
    void paintingDoesNotMoveTheStrip();
    void tapRecordsTheAction_data();
    void tapRecordsTheAction();
    void insertCopiedNeedsACopiedRow();
};

void tst_RowModifySelector::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_RowModifySelector::placedInsideTheCell_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("iconSize");
    // The strip is inset by 4 pixels: a cell at y 96 and 48 high gives y 100 and a height of 48 -
    // 8 = 40. Icons are one and a half times as wide as high, here 60 by 40, and the strip is five
    // icons wide, 5 * 60 = 300.
    QTest::addRow("48 pixel row") << QRect(0, 96, 60, 48) << QRect(4, 100, 300, 40) << QSize(60, 40);
    // 43 - 8 = 35, and 35 * 3 / 2 = 52.5 is cut to 52. The strip width builds on the cut icon
    // width, 5 * 52 = 260.
    QTest::addRow("odd inner height truncates") << QRect(10, 0, 60, 43) << QRect(14, 4, 260, 35) << QSize(52, 35);
}

void tst_RowModifySelector::placedInsideTheCell()
{
    QFETCH(QRect, cell);
    QWidget viewport;
    viewport.resize(800, 400);
    RowModifySelector strip(&viewport, cell);
    QTEST(strip.geometry(), "geometry");
    for (QToolButton *child : strip.findChildren<QToolButton *>())
        QTEST(child->iconSize(), "iconSize");
}

void tst_RowModifySelector::paintingDoesNotMoveTheStrip()
{
    QWidget viewport;
    viewport.resize(800, 400);
    RowModifySelector strip(&viewport, QRect(0, 48, 60, 48));
    viewport.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewport));
    // Differs from the (4, 52, 300, 40) that the cell would give, so a strip that placed itself
    // again while painting would be caught.
    const QRect owners(20, 60, 320, 44);
    strip.setGeometry(owners);
    strip.repaint();
    viewport.repaint();
    // Delivers paint events that are still queued before the geometry is compared.
    QCoreApplication::processEvents();
    QCOMPARE(strip.geometry(), owners);
}

void tst_RowModifySelector::tapRecordsTheAction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("selected");
    QTest::addRow("copy") << "BTN_CopyRow" << 1 << true;
    QTest::addRow("insert copied") << "BTN_InsertRow" << 2 << true;
    QTest::addRow("insert new") << "BTN_InsertRowNew" << 3 << true;
    QTest::addRow("delete") << "BTN_DeleteRow" << 4 << true;
    // Close leaves the state at 0, the value it also has before a tap, so only the signal tells
    // the two apart.
    QTest::addRow("close") << "BTN_Close" << 0 << false;
}

void tst_RowModifySelector::tapRecordsTheAction()
{
    QFETCH(QString, name);
    QFETCH(bool, selected);
    QWidget viewport;
    viewport.resize(800, 400);
    RowModifySelector strip(&viewport, QRect(0, 0, 60, 48));
    // Without this BTN_InsertRow is disabled, and its data row would see neither state 2 nor a
    // signal.
    strip.setCopiedRowAvailable(true);
    viewport.show();
    QSignalSpy chosen(&strip, &RowModifySelector::signalRowSelected);
    QSignalSpy closed(&strip, &RowModifySelector::signalRowCloseRequest);
    QTest::mouseClick(button(strip, name), Qt::LeftButton);
    QTEST(strip.getState(), "state");
    QCOMPARE(chosen.count(), selected ? 1 : 0);
    QCOMPARE(closed.count(), selected ? 0 : 1);
}

void tst_RowModifySelector::insertCopiedNeedsACopiedRow()
{
    QWidget viewport;
    viewport.resize(800, 400);
    RowModifySelector strip(&viewport, QRect(0, 0, 60, 48));
    viewport.show();
    QToolButton *paste = button(strip, QStringLiteral("BTN_InsertRow"));
    QSignalSpy chosen(&strip, &RowModifySelector::signalRowSelected);
    QVERIFY(!paste->isEnabled());
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(strip.getState(), 0);

    QCOMPARE(lookOf(paste), Style::BLUE_3);
    QCOMPARE(lookOf(button(strip, QStringLiteral("BTN_CopyRow"))), Style::GREY_3);

    strip.setCopiedRowAvailable(true);
    QTest::mouseClick(paste, Qt::LeftButton);
    QCOMPARE(strip.getState(), 2);
}

QTEST_MAIN(tst_RowModifySelector)
#include "tst_rowmodifyselector.moc"
