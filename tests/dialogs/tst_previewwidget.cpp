#include "dialogs/previewwidget.h"

#include "core/unittransformer.h"
#include "dialogs/previewdelegate.h"
#include "dialogs/previewtoolbutton.h"
#include "testsupport/testenvironment.h"
#include "tool/toolpoint.h"
#include "widgets/pavriklistview.h"
#include "widgets/style.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

tool::ToolDescriptor upperBeamTool(const QString &uniqueId, double height = 50.8)
{
    tool::ToolDescriptor tool;
    tool.setHeader(uniqueId, QStringLiteral("OW-") + uniqueId.left(4), QStringLiteral("UPPERBEAMTOOL"),
                   QStringLiteral("Pavrik 3"), QString(), QString(), QString(), 20.0, height, 85.0, 1.5, 0.0, 0.0);
    tool.appendPoint(tool::ToolPoint(0, 0));
    tool.appendPoint(tool::ToolPoint(20, 0));
    tool.appendPoint(tool::ToolPoint(10, height));
    return tool;
}

QVector<tool::ToolDescriptor> threeTools()
{
    return {upperBeamTool(QStringLiteral("a1b2-first")), upperBeamTool(QStringLiteral("c3d4-second")),
            upperBeamTool(QStringLiteral("e5f6-third"))};
}

} // namespace

class tst_PreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void selectionIsReportedOnce();
    void unknownIdChangesNothing();
    void tapOnATileReportsAfterTheEventLoop();
    void clearingReportsDeselection();
    void tilePaintsSelectedLook_data();
    void tilePaintsSelectedLook();
    void buttonRowsCarryUnits_data();
    void buttonRowsCarryUnits();
    void buttonStateShowsSelectedLook();
    void aNeighbourShowsWhereTheListScrolls_data();
    void aNeighbourShowsWhereTheListScrolls();
};

void tst_PreviewWidget::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PreviewWidget::init()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_PreviewWidget::selectionIsReportedOnce()
{
    PreviewWidget list;
    list.setSize(QSize(300, 250));
    list.initToolList(threeTools());
    QSignalSpy selected(&list, &PreviewWidget::machinePartSelected);
    list.setSelectedTool(QStringLiteral("C3D4-SECOND"));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("c3d4-second"));
    QCOMPARE(list.getSelectedIndex(), 1);
    QCOMPARE(list.getSelectedTool().getUniqueId(), QStringLiteral("c3d4-second"));
    QCoreApplication::processEvents();
    QCOMPARE(selected.count(), 1);

    list.setSelectedTool(QStringLiteral("c3d4-second"));
    QCoreApplication::processEvents();
    QCOMPARE(selected.count(), 1);
}

void tst_PreviewWidget::unknownIdChangesNothing()
{
    PreviewWidget list;
    list.initToolList(threeTools());
    list.setSelectedTool(QStringLiteral("a1b2-first"));
    QCoreApplication::processEvents();
    QSignalSpy selected(&list, &PreviewWidget::machinePartSelected);
    QSignalSpy deselected(&list, &PreviewWidget::machinePartDeselected);
    list.setSelectedTool(QStringLiteral("no-such-tool"));
    QCoreApplication::processEvents();
    QCOMPARE(selected.count() + deselected.count(), 0);
    QCOMPARE(list.getSelectedIndex(), 0);
}

void tst_PreviewWidget::tapOnATileReportsAfterTheEventLoop()
{
    PreviewWidget list;
    list.setSize(QSize(300, 200));
    list.resize(300, 600);
    list.initToolList(threeTools());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy selected(&list, &PreviewWidget::machinePartSelected);
    QTest::mouseClick(list.listView()->viewport(), Qt::LeftButton, {}, QPoint(150, 500));
    QCOMPARE(selected.count(), 0);
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("e5f6-third"));
    QCOMPARE(list.getSelectedIndex(), 2);
}

void tst_PreviewWidget::clearingReportsDeselection()
{
    PreviewWidget list;
    list.initToolList(threeTools());
    list.setSelectedTool(QStringLiteral("e5f6-third"));
    QCoreApplication::processEvents();
    QSignalSpy deselected(&list, &PreviewWidget::machinePartDeselected);
    list.clearToolList();
    QCOMPARE(list.getSelectedIndex(), -1);
    QCOMPARE(deselected.count(), 0);
    QTRY_COMPARE(deselected.count(), 1);
    QCOMPARE(list.getSelectedTool().getUniqueId(), QString());
}

void tst_PreviewWidget::tilePaintsSelectedLook_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("withContour");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<QColor>("frame");
    QTest::addRow("plain") << false << true << QColor(Style::GREY_7) << QColor(Style::GREY_10);
    QTest::addRow("selected") << true << true << QColor(Style::BLUE_4) << QColor(Style::GREEN);
    QTest::addRow("tool without points") << false << false << QColor(Style::GREY_7) << QColor(Style::GREY_10);
}

void tst_PreviewWidget::tilePaintsSelectedLook()
{
    QFETCH(bool, selected);
    QFETCH(bool, withContour);
    tool::ToolDescriptor tool = upperBeamTool(QStringLiteral("a1b2-first"));
    if (!withContour)
        tool = tool::ToolDescriptor();
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(tool), Qt::EditRole);
    model.appendRow(item);

    PreviewDelegate delegate;
    delegate.setSize(QSize(300, 250));
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(300, 250));
    QImage image(300, 250, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    if (selected)
        option.state |= QStyle::State_Selected;
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();

    QTEST(image.pixelColor(5, 5), "picture");
    QTEST(image.pixelColor(0, 60), "frame");
    QCOMPARE(image.pixelColor(290, 240), QColor(Style::BLUE_2));
}

void tst_PreviewWidget::buttonRowsCarryUnits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("radius");
    QTest::addRow("metric") << 0 << "50.8 mm" << "1.5 mm";
    QTest::addRow("imperial") << 1 << "2.000 ''" << "0.059 ''";
}

void tst_PreviewWidget::buttonRowsCarryUnits()
{
    QFETCH(int, unit);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unit));
    QWidget page;
    PreviewToolButton button(upperBeamTool(QStringLiteral("a1b2-first")), 0, &page);
    button.setFixedSize(300, 300);
    page.show();
    const auto shown = button.rows();
    QTEST(shown.value(4).second, "height");
    QTEST(shown.value(7).second, "radius");
    QCOMPARE(shown.value(4).first, QStringLiteral("Height:"));
    QCOMPARE(shown.value(6).second, QStringLiteral("85.0 °"));
    QCOMPARE(shown.value(0).first, QStringLiteral("Id:"));

    // Showing again builds the rows afresh, not on top of the old ones.
    button.hide();
    button.show();
    QCOMPARE(button.rows(), shown);
}

void tst_PreviewWidget::buttonStateShowsSelectedLook()
{
    QWidget page;
    PreviewToolButton button(upperBeamTool(QStringLiteral("a1b2-first")), 0, &page);
    button.setFixedSize(300, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(button.grab().toImage().pixelColor(3, 3), QColor(Style::GREY_7));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(button.getState(), StateToolButton::STATE_1);
    const QImage selected = button.grab().toImage();
    QCOMPARE(selected.pixelColor(3, 3), QColor(Style::BLUE_4));
    QCOMPARE(selected.pixelColor(0, 100), QColor(Style::GREEN));
    button.deselect();
    QCOMPARE(button.getState(), StateToolButton::STATE_0);
}

void tst_PreviewWidget::aNeighbourShowsWhereTheListScrolls_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("shown");
    QTest::addRow("one tool") << 1 << 0;
    QTest::addRow("three tools, the first shown") << 3 << 0;
    QTest::addRow("three tools, the second shown") << 3 << 1;
    QTest::addRow("three tools, the last shown") << 3 << 2;
}

// The list's scroll bars stay off; a strip of a tile beside the shown one is
// what says that there is more to scroll to. A single tool fills the list.
void tst_PreviewWidget::aNeighbourShowsWhereTheListScrolls()
{
    QFETCH(int, tools);
    QFETCH(int, shown);

    PreviewWidget list;
    const QSize size(300, 320);
    list.setSize(size);
    list.setFixedSize(size);
    list.initToolList(threeTools().mid(0, tools));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.updateScrollPosition(threeTools().at(shown).getUniqueId());
    PavrikListView *view = list.listView();
    const QRect port = view->viewport()->rect();
    const QAbstractItemModel *model = view->model();
    const QRect current = view->visualRect(model->index(shown, 0));
    QVERIFY(port.contains(current));
    QList<int> strips;
    for (int row = 0; row < tools; ++row) {
        const QRect seen = view->visualRect(model->index(row, 0)).intersected(port);
        if (row != shown && !seen.isEmpty()) {
            QVERIFY2(seen.height() >= 24 && seen.height() < current.height() / 2,
                     qPrintable(QString::number(seen.height())));
            strips << row;
        }
    }
    QCOMPARE(strips.size(), tools > 1 ? 1 : 0);
    if (tools > 1)
        QCOMPARE(qAbs(strips.first() - shown), 1);
    else
        QCOMPARE(current.height(), size.height());
}

QTEST_MAIN(tst_PreviewWidget)
#include "tst_previewwidget.moc"
