#include "widgets/pavriklistview.h"

#include "core/pavrikitemmodel.h"
#include "widgets/icon.h"
#include "widgets/pavriklistviewdelegate.h"
#include "widgets/style.h"

#include "fingerinput.h"
#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Material types as the material selection lists them.
QStandardItemModel *materialTypes(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    auto *favourites = new QStandardItem(QStringLiteral("Favourites"));
    favourites->setData(int(Icon::MaterialFavorite), PavrikItemModel::TextDecorationRole);
    model->appendRow(favourites);
    auto *divider = new QStandardItem(QStringLiteral("ignored"));
    divider->setData(int(PavrikItemModel::Divider), PavrikItemModel::ItemTypeRole);
    divider->setFlags(Qt::ItemIsEnabled);
    model->appendRow(divider);
    for (const char *name : {"Steel", "Stainless steel", "Aluminium", "Copper"})
        model->appendRow(new QStandardItem(QString::fromLatin1(name)));
    auto *locked = new QStandardItem(QStringLiteral("Zinc"));
    locked->setFlags(Qt::ItemIsEnabled);
    model->appendRow(locked);
    return model;
}

} // namespace

class tst_PavrikListView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tap_data();
    void tap();
    void releaseOnEmptySpaceClearsSelection();
    void releaseOverAnotherRowDoesNothing();
    void dragScrollsAndIsNoTap();
    void restIsSignalledOncePerRest();
    void borderGivesWayToScrollBar();
    void dividerAndIconRows();
    void destroyedWithAnOpenDropDown();

private:
    QPoint centreOf(int row) const { return _view->visualRect(_model->index(row, 0)).center(); }
    // A tap held for `hold` ms, told by the events' time stamps alone.
    void tap(const QPoint &press, const QPoint &release, int hold);

    std::unique_ptr<PavrikListView> _view;
    QStandardItemModel *_model = nullptr;
};

void tst_PavrikListView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikListView::init()
{
    _view = std::make_unique<PavrikListView>();
    _model = materialTypes(_view.get());
    _view->setModel(_model);
    _view->resize(400, 500);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
}

void tst_PavrikListView::cleanup()
{
    _view.reset();
}

void tst_PavrikListView::tap(const QPoint &press, const QPoint &release, int hold)
{
    QTest::mousePress(_view->viewport(), Qt::LeftButton, Qt::NoModifier, press);
    QTest::lastMouseTimestamp += hold - 1;
    QTest::mouseRelease(_view->viewport(), Qt::LeftButton, Qt::NoModifier, release);
}

void tst_PavrikListView::tap_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("selectedBefore");
    QTest::addColumn<int>("hold");
    QTest::addColumn<bool>("selectedAfter");
    QTest::addColumn<int>("clicks");

    QTest::addRow("quick tap selects") << 2 << false << 50 << true << 1;
    QTest::addRow("tap of 299 ms clicks") << 2 << false << 299 << true << 1;
    QTest::addRow("held 300 ms selects without click") << 2 << false << 300 << true << 0;
    QTest::addRow("tap on selected clears") << 2 << true << 50 << false << 1;
    QTest::addRow("unselectable row only clicks") << 6 << false << 50 << false << 1;
}

void tst_PavrikListView::tap()
{
    QFETCH(int, row);
    QFETCH(bool, selectedBefore);
    QFETCH(int, hold);
    QFETCH(bool, selectedAfter);
    QFETCH(int, clicks);

    const QModelIndex index = _model->index(row, 0);
    const QModelIndex other = _model->index(4, 0);
    _view->selectionModel()->select(selectedBefore ? index : other, QItemSelectionModel::ClearAndSelect);
    _view->selectionModel()->setCurrentIndex(selectedBefore ? index : other, QItemSelectionModel::NoUpdate);
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);

    tap(centreOf(row), centreOf(row), hold);

    QCOMPARE(clicked.count(), clicks);
    if (clicks)
        QCOMPARE(clicked.first().first().toModelIndex(), index);
    const bool selectable = _model->flags(index) & Qt::ItemIsSelectable;
    QCOMPARE(_view->selectionModel()->isSelected(index), selectedAfter);
    if (selectable) {
        // Only the tapped row stays selected, and it is current exactly then.
        QCOMPARE(_view->selectionModel()->selectedIndexes().size(), selectedAfter ? 1 : 0);
        QCOMPARE(_view->currentIndex() == index, selectedAfter);
    } else {
        QVERIFY(_view->selectionModel()->isSelected(other));
    }
}

void tst_PavrikListView::releaseOnEmptySpaceClearsSelection()
{
    _view->selectionModel()->select(_model->index(3, 0), QItemSelectionModel::ClearAndSelect);
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    const QPoint below(20, _view->viewport()->height() - 5);
    QVERIFY(!_view->indexAt(below).isValid());
    tap(centreOf(3), below, 50);
    QVERIFY(!_view->selectionModel()->hasSelection());
    QCOMPARE(clicked.count(), 0);
}

void tst_PavrikListView::releaseOverAnotherRowDoesNothing()
{
    _view->selectionModel()->select(_model->index(3, 0), QItemSelectionModel::ClearAndSelect);
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    tap(centreOf(2), centreOf(4), 50);
    QVERIFY(_view->selectionModel()->isSelected(_model->index(3, 0)));
    QCOMPARE(_view->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(clicked.count(), 0);
}

void tst_PavrikListView::dragScrollsAndIsNoTap()
{
    for (int i = 0; i < 30; ++i)
        _model->appendRow(new QStandardItem(QStringLiteral("Steel %1").arg(i)));
    QTRY_VERIFY(_view->verticalScrollBar()->maximum() > 300);
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    QSignalSpy rest(_view.get(), &PavrikListView::scrollStateInactive);
    const QPoint start = centreOf(5);

    // A slow drag moves the list with the finger and stops with it.
    fingerinput::drag(_view->viewport(), start, start - QPoint(0, 200), 10, 30);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!_view->selectionModel()->hasSelection());
    QTRY_COMPARE(rest.count(), 1);
    const int dragged = _view->verticalScrollBar()->value();
    QVERIFY(dragged > 100);

    // A flick goes on after the finger has left.
    fingerinput::drag(_view->viewport(), start, start - QPoint(0, 150), 3, 5);
    QCOMPARE(QScroller::scroller(_view.get())->state(), QScroller::Scrolling);
    QTRY_COMPARE(rest.count(), 2);
    QVERIFY(_view->verticalScrollBar()->value() > dragged + 150);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!_view->selectionModel()->hasSelection());
}

void tst_PavrikListView::restIsSignalledOncePerRest()
{
    for (int i = 0; i < 30; ++i)
        _model->appendRow(new QStandardItem(QStringLiteral("Steel %1").arg(i)));
    QTRY_VERIFY(_view->verticalScrollBar()->maximum() > 300);
    QSignalSpy rest(_view.get(), &PavrikListView::scrollStateInactive);
    _view->scrollSmoothly(QPoint(0, 300));
    QTRY_COMPARE(rest.count(), 1);
    QCOMPARE(_view->verticalScrollBar()->value(), 300);
    QTest::qWait(50);
    QCOMPARE(rest.count(), 1);
}

void tst_PavrikListView::borderGivesWayToScrollBar()
{
    QVERIFY(!_view->verticalScrollBar()->isVisible());
    QVERIFY(_view->styleSheet().contains(QLatin1String("border-width: 16px 16px 16px 16px;")));
    for (int i = 0; i < 30; ++i)
        _model->appendRow(new QStandardItem(QStringLiteral("Steel %1").arg(i)));
    QTRY_VERIFY(_view->verticalScrollBar()->isVisible());
    QVERIFY(_view->styleSheet().contains(QLatin1String("border-width: 16px 0px 16px 16px;")));
    _model->removeRows(7, 30);
    QTRY_VERIFY(!_view->verticalScrollBar()->isVisible());
    QVERIFY(_view->styleSheet().contains(QLatin1String("border-width: 16px 16px 16px 16px;")));
}

void tst_PavrikListView::dividerAndIconRows()
{
    // The divider row is 16 px high and shows only the grey bar.
    const QRect divider = _view->visualRect(_model->index(1, 0));
    QCOMPARE(divider.height(), Style::DIVIDER_DELEGATE_HEIGHT);
    const QImage picture = _view->viewport()->grab().toImage();
    const int barY = divider.top() + (Style::DIVIDER_DELEGATE_HEIGHT - Style::DIVIDER_HEIGHT) / 2;
    QCOMPARE(picture.pixelColor(divider.center().x(), barY), Style::DIVIDER_COLOR);
    QCOMPARE(picture.pixelColor(divider.center().x(), divider.top() + 2), Style::GREY);

    // An ordinary row is 50 px high; its icon is drawn in the text colour.
    const QRect favourites = _view->visualRect(_model->index(0, 0));
    QCOMPARE(favourites.height(), PavrikListViewDelegate::_rowHeight);
    bool iconPainted = false;
    for (int x = favourites.left(); x < favourites.left() + favourites.height() && !iconPainted; ++x)
        iconPainted = picture.pixelColor(x, favourites.center().y()) == Style::BLUE;
    QVERIFY(iconPainted);

    // The row is as wide as its icon and its text: a list sized to its rows
    // shows an icon row's text whole.
    const QString text = _model->index(0, 0).data().toString();
    const int textWidth = _view->fontMetrics().horizontalAdvance(text);
    QVERIFY(_view->sizeHintForIndex(_model->index(0, 0)).width() >= PavrikListViewDelegate::_rowHeight + textWidth);

    // Texts are never elided: a long row makes the list scroll sideways.
    _model->item(2)->setText(QString(200, QLatin1Char('W')));
    QTRY_VERIFY(_view->horizontalScrollBar()->isVisible());
    QVERIFY(_view->styleSheet().contains(QLatin1String("border-width: 16px 16px 0px 16px;")));
}

// A row's drop-down, open while the list goes, outlives the list's own
// members and still paints with the list's style.
void tst_PavrikListView::destroyedWithAnOpenDropDown()
{
    QPointer<QComboBox> combo = new QComboBox;
    combo->addItems({QStringLiteral("Steel"), QStringLiteral("Copper")});
    _view->setIndexWidget(_model->index(2, 0), combo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    _view.reset();
    QVERIFY(combo.isNull());
}

QTEST_MAIN(tst_PavrikListView)
#include "tst_pavriklistview.moc"
