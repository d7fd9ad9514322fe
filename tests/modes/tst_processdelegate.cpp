#include "modes/processdelegate.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "core/unittransformer.h"
#include "dialogs/processeditor.h"
#include "dialogs/rowmodifyselector.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "screens/screencontext.h"
#include "testsupport/screenfixture.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavrikpixmapcache.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using process::ProcessDelegate;
using process::ProcessElement;
using process::ProcessModel;
using PT = process::ProcessTable;

namespace {

ProcessElement step(int stepNr, double backgauge, double angle, double hemGap = 0.0)
{
    return ProcessElement(stepNr, Instruction::NO_ACTION, PowerMode::OFF, false, Stamping::NO, 0, false, backgauge,
                          backgauge, angle, 20.0, hemGap, 0.0, BackgaugeUnderTable::OFF, 0.0, 0.0);
}

// The process table as a job view holds it: the model, the delegate with
// the host as its parent, the header, and a view that opens the editor of
// the cell it moves to and moves one row down on Return.
struct Table
{
    explicit Table(ScreenContext &context)
        : model(new ProcessModel(context, &host))
        , delegate(new ProcessDelegate(context.isSmallPanel(), &host))
        , view(new QTableView(&host))
    {
        model->init(ProcessElement());
        for (int column = 0; column < PT::c_columnCount; ++column)
            model->setEditableFlag(PT::asEnum(column), true);
        model->setLimitValues(PT::IDX_BACKGAUGE, 3.0, 750.0);
        model->setLimitValues(PT::IDX_MOVE_BACK, 0.0, 100.0);
        model->setLimitValues(PT::IDX_UPPER_BEAM_CORRECTION, -5.0, 15.0);
        view->setHorizontalHeader(new process::ProcessHeaderView(context, Qt::Horizontal, view));
        view->setModel(model);
        view->setItemDelegate(delegate);
        view->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(Style::ROW_HEIGHT_PROCESSTABLE);
        view->horizontalHeader()->setFixedHeight(Style::ROW_HEIGHT_PROCESSTABLE_HEADER * 2);
        for (int column = 0; column < PT::c_columnCount; ++column)
            view->setColumnWidth(column, 130);
        QObject::connect(delegate, &ProcessDelegate::returnPressed, view, [this] {
            const QModelIndex current = view->currentIndex();
            view->setCurrentIndex(current.sibling(current.row() + 1, current.column()));
        });
        host.resize(1900, 900);
        view->setGeometry(0, 0, 1900, 900);
        host.show();
    }

    void tap(int row, int column) const
    {
        const QRect rect = view->visualRect(model->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // The open editor of that kind; closed ones wait hidden for deletion.
    template<typename Editor = SignalLineEdit>
    Editor *editor() const
    {
        const QList<Editor *> editors = view->viewport()->findChildren<Editor *>();
        for (Editor *editor : editors) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // Opens the cell's field and types; Return when asked.
    QPointer<SignalLineEdit> enter(int row, int column, const QString &text, bool pressReturn = true) const
    {
        view->setCurrentIndex(model->index(row, column));
        QPointer<SignalLineEdit> field = editor();
        if (!field)
            return field;
        QTest::keyClicks(field, text);
        if (pressReturn)
            QTest::keyClick(field, Qt::Key_Return);
        return field;
    }

    double backgauge(int row) const { return model->getRow(row).backgauge().toDouble(); }

    QWidget host;
    ProcessModel *model;
    ProcessDelegate *delegate;
    QTableView *view;
};

} // namespace

// The process table's delegate on a real view, driven by taps and keys:
// what a typed value becomes before it is written, that only Return writes
// it, the row popup, the row editor, the editors' places and the painting.
class tst_ProcessDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backgaugeEntries_data();
    void backgaugeEntries();
    void onlyReturnInItsOwnEditorWrites();
    void plusMinusKey_data();
    void plusMinusKey();
    void rowPopup();
    void rowEditorFlags_data();
    void rowEditorFlags();
    void rowEditorWritesTheRow();
    void hemInOneLineWritesTheHemLine();
    void narrowCellsGetWideEditors();
    void outOfRangeCellsAreRed();
    void valuesStandInFromTheCellsRightEdge_data();
    void valuesStandInFromTheCellsRightEdge();
    void iconColumnRendersNoDrawingPerPaint();

private:
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    std::unique_ptr<Table> _table;
};

void tst_ProcessDelegate::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProcessDelegate::init()
{
    PavrikSettings().clear();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
    _fixture = std::make_unique<testsupport::ScreenFixture>();
    _fixture->settings().set(&PavrikSettings::setControlType, 1);
    _table = std::make_unique<Table>(_fixture->context());
    _table->host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&_table->host));
}

void tst_ProcessDelegate::cleanup()
{
    _table.reset();
    _fixture.reset();
}

void tst_ProcessDelegate::backgaugeEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("previous");
    QTest::addColumn<double>("precut");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");

    QTest::addRow("relative to the row above") << 1 << 90.0 << 200.0 << 0.0 << "-5" << 195.0 << "195.0";
    QTest::addRow("relative to the precut in the first row") << 0 << 90.0 << 0.0 << 100.0 << "-5" << 95.0 << "95.0";
    QTest::addRow("relative to the precut after a zero row") << 1 << 90.0 << 0.0 << 100.0 << "-5" << 95.0 << "95.0";
    QTest::addRow("0 stays in a row without a bend") << 1 << 0.0 << 200.0 << 0.0 << "0" << 0.0 << "0.0";
    QTest::addRow("0 takes the row above in a bend") << 1 << 90.0 << 200.0 << 0.0 << "0" << 200.0 << "200.0";
    QTest::addRow("0 takes the precut in the first row") << 0 << 90.0 << 0.0 << 80.0 << "0" << 80.0 << "80.0";
    QTest::addRow("above the maximum") << 1 << 90.0 << 200.0 << 0.0 << "900" << 750.0 << "750.0";
    QTest::addRow("below the minimum") << 1 << 90.0 << 200.0 << 0.0 << "1" << 3.0 << "3.0";
    QTest::addRow("below the precut") << 0 << 90.0 << 0.0 << 100.0 << "-200" << 3.0 << "3.0";
}

void tst_ProcessDelegate::backgaugeEntries()
{
    QFETCH(int, row);
    QFETCH(double, angle);
    QFETCH(double, previous);
    QFETCH(double, precut);
    QFETCH(QString, typed);
    _table->model->update({step(1, previous, 90.0), step(2, 50.0, angle)});
    if (row == 0)
        _table->model->update({step(1, 50.0, angle)});
    _table->delegate->setPrecut(precut);

    const QPointer<SignalLineEdit> field = _table->enter(row, PT::IDX_BACKGAUGE, typed);
    QVERIFY(field);
    QTEST(_table->backgauge(row), "stored");
    QTEST(field->text(), "shown");
}

void tst_ProcessDelegate::onlyReturnInItsOwnEditorWrites()
{
    _table->model->update({step(1, 200.0, 90.0), step(2, 0.0, 0.0), step(3, 900.0, 90.0)});
    QSignalSpy written(_table->model, &ProcessModel::setDataCalled);

    // An angle typed into a row without a back gauge, then left by a tap
    // elsewhere: neither the angle nor the back gauge it would complete.
    QVERIFY(_table->enter(1, PT::IDX_BENDING_ANGLE, QStringLiteral("45"), false));
    _table->tap(5, PT::IDX_BENDING_ANGLE_CORRECTED);
    QCOMPARE(written.count(), 0);
    QCOMPARE(_table->model->getRow(1).bendingAngle().toDouble(), 0.0);
    QCOMPARE(_table->backgauge(1), 0.0);

    // Confirmed, the angle completes the back gauge from the row above.
    QVERIFY(_table->enter(1, PT::IDX_BENDING_ANGLE, QStringLiteral("45")));
    QCOMPARE(_table->model->getRow(1).bendingAngle().toDouble(), 45.0);
    QCOMPARE(_table->backgauge(1), 200.0);

    // Return moved on to row 2's angle; leaving it writes nothing there,
    // though its value would be clamped if it were.
    QCOMPARE(_table->view->currentIndex(), _table->model->index(2, PT::IDX_BENDING_ANGLE));
    QVERIFY(_table->editor());
    written.clear();
    _table->model->setLimitValues(PT::IDX_BACKGAUGE, 3.0, 750.0);
    _table->view->setCurrentIndex(_table->model->index(2, PT::IDX_BACKGAUGE));
    QVERIFY(_table->editor());
    _table->tap(6, PT::IDX_BENDING_ANGLE_CORRECTED);
    QCOMPARE(written.count(), 0);
    QCOMPARE(_table->backgauge(2), 900.0);

}

void tst_ProcessDelegate::plusMinusKey_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addRow("empty") << "" << "-";
    QTest::addRow("zero") << "0" << "-";
    QTest::addRow("a lone minus") << "-" << "";
    QTest::addRow("a number") << "12.5" << "-12.5";
    QTest::addRow("a negative number") << "-7" << "7";
}

void tst_ProcessDelegate::plusMinusKey()
{
    QFETCH(QString, before);
    _table->view->setCurrentIndex(_table->model->index(1, PT::IDX_BACKGAUGE));
    SignalLineEdit *field = _table->editor();
    QVERIFY(field);
    field->setText(before);
    QTest::keyClick(field, Qt::Key_plusminus);
    QTEST(field->text(), "after");
}

void tst_ProcessDelegate::rowPopup()
{
    _table->model->update({step(1, 100, 90), step(2, 200, 90), step(3, 300, 90)});
    QSignalSpy rowChanged(_table->delegate, &ProcessDelegate::currentRowChanged);
    const auto choose = [this](int row, const char *button) {
        _table->view->setCurrentIndex({});
        _table->tap(row, PT::IDX_ID);
        auto *popup = _table->editor<RowModifySelector>();
        QVERIFY(popup);
        auto *choice = popup->findChild<QToolButton *>(QLatin1String(button));
        QVERIFY(choice);
        QVERIFY(choice->isEnabled());
        QTest::mouseClick(choice, Qt::LeftButton);
        QVERIFY(!_table->editor<RowModifySelector>());
    };

    choose(1, "BTN_CopyRow");
    QCOMPARE(rowChanged.count(), 0);
    QVERIFY(_table->model->copiedRowAvailable());
    choose(0, "BTN_InsertRow");
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.takeFirst().at(0).toInt(), 0);
    QCOMPARE(_table->backgauge(0), 200.0);
    QCOMPARE(_table->backgauge(1), 100.0);
    choose(3, "BTN_DeleteRow");
    QCOMPARE(rowChanged.count(), 1);
    QCOMPARE(rowChanged.takeFirst().at(0).toInt(), 3);
    QCOMPARE(_table->backgauge(3), 0.0);
    choose(2, "BTN_InsertRowNew");
    QCOMPARE(rowChanged.takeFirst().at(0).toInt(), 2);
    QCOMPARE(_table->backgauge(2), 100.0);
    QCOMPARE(_table->model->getRow(2).bendingAngle().toDouble(), 0.0);

    // Closed, the popup does nothing.
    choose(2, "BTN_Close");
    QCOMPARE(rowChanged.count(), 0);
    QCOMPARE(_table->backgauge(2), 100.0);
}

void tst_ProcessDelegate::rowEditorFlags_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("underTable");
    QTest::addColumn<bool>("instruction");
    QTest::addColumn<bool>("stamping");
    QTest::addColumn<bool>("moveBack");
    QTest::addColumn<bool>("underTableShown");

    QTest::addRow("first row") << 0 << true << false << false << false << true;
    QTest::addRow("a bend") << 1 << true << true << true << false << true;
    QTest::addRow("a hem line") << 2 << true << true << false << true << true;
    QTest::addRow("no back gauge under the table") << 1 << false << true << true << false << false;
}

void tst_ProcessDelegate::rowEditorFlags()
{
    QFETCH(int, row);
    QFETCH(bool, underTable);
    QMap<double, double> parameters{{502, 3000.0}};
    if (underTable)
        parameters.insert(551, 1.0);
    ScreenContext context(DataProviders(nullptr, nullptr, nullptr, new testsupport::SeededParameters(parameters),
                                        nullptr),
                          _fixture->settings(), *_fixture->machineNode(), *_fixture->jobNode());
    _table = std::make_unique<Table>(context);
    _table->host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&_table->host));
    _table->model->update({step(1, 100, 90), step(2, 200, 90), step(3, 200, 0, 2.0)});

    _table->tap(row, PT::IDX_ROW_EDITOR);
    auto *editor = _table->host.findChild<ProcessEditor *>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QTEST(editor->findChild<QToolButton *>(QStringLiteral("BTN_Rfo"))->isEnabled(), "instruction");
    QTEST(editor->findChild<QToolButton *>(QStringLiteral("BTN_Stamp"))->isEnabled(), "stamping");
    QTEST(!editor->findChild<QToolButton *>(QStringLiteral("BTN_BgUnderTable"))->isHidden(), "underTableShown");
    QTEST(editor->findChildren<SignalLineEdit *>().at(2)->isEnabled(), "moveBack");
    QCOMPARE(editor->findChild<QLabel *>(QStringLiteral("LB_Step"))->text(),
             QStringLiteral("Step number: %1").arg(row + 1));
    _table.reset();
}

void tst_ProcessDelegate::rowEditorWritesTheRow()
{
    _table->model->update({step(1, 100, 90), step(2, 200, 90)});
    _table->tap(1, PT::IDX_ROW_EDITOR);
    auto *editor = _table->host.findChild<ProcessEditor *>();
    QVERIFY(editor);
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_PowerMode")), Qt::LeftButton);
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_Rfo")), Qt::LeftButton);
    editor->findChildren<SignalLineEdit *>().at(1)->setText(QStringLiteral("2.5"));
    QTest::mouseClick(editor->findChild<QToolButton *>(QStringLiteral("BTN_Close")), Qt::LeftButton);
    QTRY_VERIFY(!_table->host.findChild<ProcessEditor *>());

    const ProcessElement row = _table->model->getRow(1);
    QCOMPARE(row.powerMode().toInt(), 1);
    QCOMPARE(row.instruction().toInt(), 1);
    QCOMPARE(row.upperBeamCorrection().toDouble(), 2.5);
    QCOMPARE(_table->model->getRow(0).powerMode().toInt(), 0);
}

void tst_ProcessDelegate::hemInOneLineWritesTheHemLine()
{
    _fixture->settings().set(&PavrikSettings::setHemInOneLineEnabled, true);
    _table->model->update({step(1, 100, 90), step(2, 150, 180), step(3, 20, 0, 2.0)});
    QCOMPARE(_table->model->index(1, PT::IDX_ID).data().toString(), QStringLiteral("2 / 3"));

    const QPointer<SignalLineEdit> field = _table->enter(1, PT::IDX_HEM_GAP, QStringLiteral("3.5"), false);
    QVERIFY(field);
    QCOMPARE(field->textOnEntry(), QStringLiteral("2.0"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(_table->model->getRow(2).hemGap().toDouble(), 3.5);
    QCOMPARE(_table->model->getRow(1).hemGap().toDouble(), 0.0);
    QCOMPARE(_table->backgauge(2), 150.0);

    // Past the last row there is nothing to write into.
    _table->model->setData(_table->model->index(29, PT::IDX_BENDING_ANGLE), 90.0);
    _table->view->scrollToBottom();
    QVERIFY(_table->enter(29, PT::IDX_HEM_GAP, QStringLiteral("4")));
    QCOMPARE(_table->model->rowCount(), 30);
    QCOMPARE(_table->model->getRow(29).hemGap().toDouble(), 0.0);
}

void tst_ProcessDelegate::narrowCellsGetWideEditors()
{
    _table->view->setColumnWidth(PT::IDX_BACKGAUGE, 80);
    _table->view->setCurrentIndex(_table->model->index(1, PT::IDX_BACKGAUGE));
    SignalLineEdit *field = _table->editor();
    QVERIFY(field);
    const QRect cell = _table->view->visualRect(_table->model->index(1, PT::IDX_BACKGAUGE));
    QCOMPARE(field->geometry(),
             QRect(cell.right() + 1 - ProcessDelegate::c_minimumEditorWidth, cell.y() + 5,
                   ProcessDelegate::c_minimumEditorWidth, cell.height() - 10));

    _table->view->setCurrentIndex(_table->model->index(1, PT::IDX_BENDING_ANGLE));
    field = _table->editor();
    QVERIFY(field);
    const QRect wide = _table->view->visualRect(_table->model->index(1, PT::IDX_BENDING_ANGLE));
    QCOMPARE(field->geometry(), wide.adjusted(0, 5, 0, -5));
}

void tst_ProcessDelegate::outOfRangeCellsAreRed()
{
    _table->model->update({step(1, 100, 90), step(2, 900, 90)});
    _table->view->clearSelection();
    _table->view->setCurrentIndex({});
    const QImage image = _table->view->viewport()->grab().toImage();
    const auto hasRed = [&image, this](int row) {
        const QRect cell = _table->view->visualRect(_table->model->index(row, PT::IDX_BACKGAUGE));
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (image.pixelColor(x, y) == Style::RED_2)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!hasRed(0));
    QVERIFY(hasRed(1));
}

void tst_ProcessDelegate::valuesStandInFromTheCellsRightEdge_data()
{
    QTest::addColumn<int>("column");

    QTest::addRow("back gauge") << int(PT::IDX_BACKGAUGE);
    QTest::addRow("bending angle") << int(PT::IDX_BENDING_ANGLE);
    QTest::addRow("corrected angle") << int(PT::IDX_BENDING_ANGLE_CORRECTED);
    QTest::addRow("clamping beam") << int(PT::IDX_UPPER_BEAM);
}

// Right-aligned values keep the style's margin from their cell's right
// edge: the last column's would otherwise stand on the table's border.
void tst_ProcessDelegate::valuesStandInFromTheCellsRightEdge()
{
    QFETCH(int, column);
    _table->model->update({step(1, 888, 88)});
    const QModelIndex cell = _table->model->index(0, column);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 80);
    option.font = _table->view->font();
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        _table->delegate->paint(&painter, option, cell);
    }
    int rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = image.width() - 1; x > rightmost; --x) {
            if (qGray(image.pixel(x, y)) < 128) {
                rightmost = x;
                break;
            }
        }
    }
    QVERIFY2(rightmost >= 0, "the value painted nothing");
    QVERIFY2(rightmost < option.rect.right() - Style::TEXT_MARGIN + 2,
             qPrintable(QStringLiteral("ink up to x %1 of a cell ending at %2").arg(rightmost).arg(option.rect.right())));
}

void tst_ProcessDelegate::iconColumnRendersNoDrawingPerPaint()
{
    _table->model->update({step(1, 100, 90)});
    _table->model->setData(_table->model->index(0, PT::IDX_INSTRUCTION), 2);
    const QModelIndex cell = _table->model->index(0, PT::IDX_ROW_EDITOR);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 80);
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&] {
        QPainter painter(&image);
        _table->delegate->paint(&painter, option, cell);
    };

    // Four drawings, each rendered once and coloured once, into the cache.
    PavrikPixmapCache &cache = PavrikPixmapCache::instance();
    cache.clear();
    paint();
    QCOMPARE(cache.count(), 8);
    paint();
    paint();
    QCOMPARE(cache.count(), 8);
}

QTEST_MAIN(tst_ProcessDelegate)
#include "tst_processdelegate.moc"
