#include "widgets/pavriktreeview.h"

#include "core/pavrikitemmodel.h"
#include "core/pavriksettings.h"
#include "widgets/icon.h"
#include "widgets/itemroles.h"
#include "widgets/pavriktreeviewdelegate.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QUuid>
#include <QtTest>

namespace {

// Profile folders as the profile tree keeps them: each marks the folder a
// dragged item hovers over and the folder being dragged.
class FolderModel : public QStandardItemModel
{
public:
    QPersistentModelIndex hovered;
    QPersistentModelIndex dragged;
    int draggedMarks = 0;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == PavrikItemModel::DragIsOverIndexRole)
            return index.isValid() && index == hovered;
        if (role == PavrikItemModel::IsDraggedRole)
            return index.isValid() && index == dragged;
        return QStandardItemModel::data(index, role);
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (role == PavrikItemModel::DragIsOverIndexRole) {
            hovered = value.toBool() ? index : QModelIndex();
            return true;
        }
        if (role == PavrikItemModel::IsDraggedRole) {
            if (value.toBool())
                ++draggedMarks;
            dragged = value.toBool() ? index : QModelIndex();
            return true;
        }
        return QStandardItemModel::setData(index, value, role);
    }
};

QStandardItem *folder(const QString &name, bool takesDrops = true)
{
    auto *item = new QStandardItem(name);
    item->setData(QUuid::createUuid(), PavrikItemModel::IdRole);
    item->setData(int(Icon::Folder), Qt::DecorationRole);
    item->setDragEnabled(true);
    item->setDropEnabled(takesDrops);
    item->setEditable(false);
    return item;
}

// The tree with its drag handlers at hand. Drags of the program's own views
// cannot run on the offscreen platform, so their events are handed in
// directly; `own` tells whether they come from one of the program's views.
class Tree : public PavrikTreeView
{
public:
    bool own = true;
    using PavrikTreeView::dragEnterEvent;
    using PavrikTreeView::dragLeaveEvent;
    using PavrikTreeView::dragMoveEvent;
    using PavrikTreeView::dropEvent;

protected:
    bool isOwnDrag(const QDropEvent *) const override { return own; }
};

// A finger on the tree's viewport, with time stamps told by the test.
class Finger
{
public:
    explicit Finger(QWidget *viewport)
        : _viewport(viewport)
    {
    }
    void press(const QPoint &position, int after) { send(QEvent::MouseButtonPress, position, after); }
    void move(const QPoint &position, int after) { send(QEvent::MouseMove, position, after); }
    void release(const QPoint &position, int after) { send(QEvent::MouseButtonRelease, position, after); }
    // A tap `after` ms after the previous event, held for 40 ms.
    void tap(const QPoint &position, int after)
    {
        press(position, after);
        release(position, 40);
    }

private:
    void send(QEvent::Type type, const QPoint &position, int after)
    {
        _time += after;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, _viewport->mapToGlobal(position), button, held, Qt::NoModifier);
        event.setTimestamp(_time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(_viewport, &event);
    }

    QWidget *_viewport;
    ulong _time = 100000;
};

} // namespace

class tst_PavrikTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tapTogglesSelection();
    void signTapOpensWithoutSelecting();
    void doubleTap_data();
    void doubleTap();
    void swipeIsNoTap();
    void dragNeedsHoldAndDistance_data();
    void dragNeedsHoldAndDistance();
    void dragOpensRestedFolderAndDrops();
    void refusedDropsEmitNothing();
    void dropsFromOutsideAreRefused();
    void restoreAndExpandParents();
    void dragAndDropSwitchedOff();
    void colours();
    void systemFolderAboveItsLimitIsRed();
    void destroyedWithAnOpenDropDown();
    void openedTogetherClosesAndShowsItsRows_data();
    void openedTogetherClosesAndShowsItsRows();
    void columnFollowsTheShownNames();

private:
    QPoint nameOf(QStandardItem *item) const
    {
        const QRect rect = _view->visualRect(item->index());
        return QPoint(rect.left() + 60, rect.center().y());
    }
    QPoint signOf(QStandardItem *item) const
    {
        const QRect rect = _view->visualRect(item->index());
        return QPoint(rect.left() - _view->indentation() / 2, rect.center().y());
    }
    // Hands a drag of `text` at a viewport position to the tree.
    void dragEnter(const QString &text, const QPoint &position);
    void dragMove(const QPoint &position);
    bool drop(const QPoint &position);
    void tap(const QPoint &position, int after) { _finger->tap(position, after); }

    std::unique_ptr<Tree> _view;
    std::unique_ptr<Finger> _finger;
    QMimeData _mime;
    FolderModel *_model = nullptr;
    QStandardItem *_a = nullptr;       // with children a1 (with a11), a2
    QStandardItem *_a1 = nullptr;
    QStandardItem *_a11 = nullptr;
    QStandardItem *_b = nullptr;       // with child b1, takes no drops
    QStandardItem *_c = nullptr;       // no children
};

void tst_PavrikTreeView::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikTreeView::init()
{
    _view = std::make_unique<Tree>();
    _model = new FolderModel;
    _model->setParent(_view.get());
    _a = folder(QStringLiteral("Roof"));
    _a1 = folder(QStringLiteral("Gutters"));
    _a11 = folder(QStringLiteral("Round"));
    _a1->appendRow(_a11);
    _a->appendRow(_a1);
    _a->appendRow(folder(QStringLiteral("Ridges")));
    _b = folder(QStringLiteral("Facade"), false);
    _b->appendRow(folder(QStringLiteral("Panels")));
    _c = folder(QStringLiteral("Flashings"));
    _model->appendRow(_a);
    _model->appendRow(_b);
    _model->appendRow(_c);
    _view->setModel(_model);
    _view->setItemDelegateForColumn(0, new PavrikTreeViewDelegate(_view.get()));
    _view->resize(500, 600);
    _view->show();
    QVERIFY(QTest::qWaitForWindowExposed(_view.get()));
    _finger = std::make_unique<Finger>(_view->viewport());
}

void tst_PavrikTreeView::cleanup()
{
    _finger.reset();
    _view.reset();
}

void tst_PavrikTreeView::dragEnter(const QString &text, const QPoint &position)
{
    _mime.setText(text);
    QDragEnterEvent event(position, Qt::MoveAction, &_mime, Qt::LeftButton, Qt::NoModifier);
    _view->dragEnterEvent(&event);
}

void tst_PavrikTreeView::dragMove(const QPoint &position)
{
    QDragMoveEvent event(position, Qt::MoveAction, &_mime, Qt::LeftButton, Qt::NoModifier);
    _view->dragMoveEvent(&event);
}

bool tst_PavrikTreeView::drop(const QPoint &position)
{
    QDropEvent event(position, Qt::MoveAction, &_mime, Qt::LeftButton, Qt::NoModifier);
    _view->dropEvent(&event);
    return event.isAccepted() && event.dropAction() == Qt::MoveAction;
}

void tst_PavrikTreeView::tapTogglesSelection()
{
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    tap(nameOf(_c), 0);
    QVERIFY(_view->selectionModel()->isSelected(_c->index()));
    QCOMPARE(_view->firstSelectedIndex(), _c->index());
    tap(nameOf(_c), 260);
    QVERIFY(!_view->selectionModel()->hasSelection());
    QVERIFY(!_view->firstSelectedIndex().isValid());
    QCOMPARE(clicked.count(), 2);

    // A tap below the last folder clears the selection.
    tap(nameOf(_a), 300);
    tap(QPoint(100, _view->viewport()->height() - 10), 300);
    QVERIFY(!_view->selectionModel()->hasSelection());
}

void tst_PavrikTreeView::signTapOpensWithoutSelecting()
{
    tap(signOf(_a), 0);
    QVERIFY(_view->isExpanded(_a->index()));
    QVERIFY(!_view->selectionModel()->hasSelection());
    tap(signOf(_a), 300);
    QVERIFY(!_view->isExpanded(_a->index()));
}

void tst_PavrikTreeView::doubleTap_data()
{
    QTest::addColumn<bool>("withChildren");
    QTest::addRow("folder with children") << true;
    QTest::addRow("folder without children") << false;
}

void tst_PavrikTreeView::doubleTap()
{
    QFETCH(bool, withChildren);
    QStandardItem *item = withChildren ? _a : _c;
    tap(nameOf(item), 0);
    QVERIFY(_view->selectionModel()->isSelected(item->index()));
    tap(nameOf(item), 200);
    QCOMPARE(_view->isExpanded(item->index()), withChildren);
    QCOMPARE(_view->selectionModel()->isSelected(item->index()), withChildren);
}

void tst_PavrikTreeView::swipeIsNoTap()
{
    QSignalSpy clicked(_view.get(), &QAbstractItemView::clicked);
    _finger->press(nameOf(_a), 1000);
    _finger->move(nameOf(_c), 350);
    _finger->release(nameOf(_c), 10);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!_view->selectionModel()->hasSelection());
    QCOMPARE(_model->draggedMarks, 0);
}

void tst_PavrikTreeView::dragNeedsHoldAndDistance_data()
{
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("drags");

    QTest::addRow("held 300 ms, moved 10 px") << 300 << 10 << 1;
    QTest::addRow("held 300 ms, moved 9 px") << 300 << 9 << 0;
    QTest::addRow("held 299 ms, moved 10 px") << 299 << 10 << 0;
}

void tst_PavrikTreeView::dragNeedsHoldAndDistance()
{
    QFETCH(int, hold);
    QFETCH(int, distance);
    QFETCH(int, drags);

    // The offscreen platform ends every drag at once, as if refused.
    const QPoint start = nameOf(_c);
    _finger->press(start, 1000);
    _finger->move(start + QPoint(distance, 0), hold);
    QCOMPARE(_model->draggedMarks, drags);
    _finger->release(start, 10);

    // A press on the very first pixel never starts a drag.
    _finger->press(QPoint(0, 0), 1000);
    _finger->move(QPoint(60, 10), 400);
    QCOMPARE(_model->draggedMarks, drags);
    _finger->release(QPoint(60, 10), 10);
}

void tst_PavrikTreeView::dragOpensRestedFolderAndDrops()
{
    _view->expand(_a->index());
    QSignalSpy dropped(_view.get(), &PavrikTreeView::itemDropped);
    const QString identifier = _a1->data(PavrikItemModel::IdRole).toUuid().toString();

    // Resting less than a second on a closed folder, then a second on
    // another one: only that one opens, whether it takes the drop or not.
    dragEnter(identifier, nameOf(_b));
    QCOMPARE(_model->hovered, QPersistentModelIndex(_b->index()));
    QTest::qWait(600);
    dragMove(nameOf(_a1));
    QCOMPARE(_model->hovered, QPersistentModelIndex(_a1->index()));
    QTest::qWait(600);
    QVERIFY(!_view->isExpanded(_b->index()));
    QVERIFY(!_view->isExpanded(_a1->index()));
    QTRY_VERIFY_WITH_TIMEOUT(_view->isExpanded(_a1->index()), 1000);
    dragMove(nameOf(_b));
    QTRY_VERIFY_WITH_TIMEOUT(_view->isExpanded(_b->index()), 1500);

    dragMove(nameOf(_c));
    QVERIFY(drop(nameOf(_c)));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(0).toString(), identifier);
    QCOMPARE(dropped.first().at(1).toModelIndex(), _c->index());
    QVERIFY(_view->selectionModel()->isSelected(_c->index()));
    // The drop clears both marks.
    QVERIFY(!_model->hovered.isValid());
    QVERIFY(!_model->dragged.isValid());
}

void tst_PavrikTreeView::refusedDropsEmitNothing()
{
    QSignalSpy dropped(_view.get(), &PavrikTreeView::itemDropped);
    // Profiles from the explorer's list, dropped below the last folder.
    const QPoint below(100, _view->viewport()->height() - 10);
    dragEnter(PavrikTreeView::c_profilePayload, below);
    QVERIFY(!drop(below));
    QCOMPARE(dropped.count(), 0);

    // On a folder that takes no drops.
    dragEnter(PavrikTreeView::c_profilePayload, nameOf(_b));
    QVERIFY(!drop(nameOf(_b)));
    QCOMPARE(dropped.count(), 0);

    // A folder payload that is no identifier.
    dragEnter(QStringLiteral("../../etc"), nameOf(_c));
    QVERIFY(!drop(nameOf(_c)));
    QCOMPARE(dropped.count(), 0);

    // Profiles on a folder that takes them.
    dragEnter(PavrikTreeView::c_profilePayload, nameOf(_c));
    QVERIFY(drop(nameOf(_c)));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().at(0).toString(), QStringLiteral("Profile"));
}

void tst_PavrikTreeView::dropsFromOutsideAreRefused()
{
    QSignalSpy dropped(_view.get(), &PavrikTreeView::itemDropped);
    _view->own = false;
    QDragEnterEvent enter(nameOf(_c), Qt::MoveAction, &_mime, Qt::LeftButton, Qt::NoModifier);
    _mime.setText(_a->data(PavrikItemModel::IdRole).toUuid().toString());
    _view->dragEnterEvent(&enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(!_model->hovered.isValid());
    QVERIFY(!drop(nameOf(_c)));
    QCOMPARE(dropped.count(), 0);

    // Without a source at all, as another program's drag arrives.
    PavrikTreeView plain;
    plain.setModel(_model);
    plain.resize(500, 600);
    QDropEvent outside(QPoint(60, 25), Qt::MoveAction, &_mime, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(plain.indexAt(QPoint(60, 25)).isValid());
    QApplication::sendEvent(plain.viewport(), &outside);
    QCOMPARE(dropped.count(), 0);
}

void tst_PavrikTreeView::restoreAndExpandParents()
{
    _view->restoreSelection(QModelIndex());
    QCOMPARE(_view->firstSelectedIndex(), _a->index());

    _view->expandParentFolders(_a11->index());
    QVERIFY(_view->isExpanded(_a->index()));
    QVERIFY(_view->isExpanded(_a1->index()));
    QVERIFY(!_view->isExpanded(_a11->index()));
    QCOMPARE(_view->currentIndex(), _a1->index());

    // An unselectable folder gives way to the first selectable one.
    _a->setSelectable(false);
    _view->restoreSelection(_a11->index());
    QCOMPARE(_view->firstSelectedIndex(), _a11->index());
    _view->restoreSelection(_a->index());
    QCOMPARE(_view->firstSelectedIndex(), _b->index());
}

void tst_PavrikTreeView::dragAndDropSwitchedOff()
{
    _view->setDragAndDropEnabled(false);
    _finger->press(nameOf(_c), 1000);
    _finger->move(nameOf(_c) + QPoint(20, 0), 400);
    _finger->release(nameOf(_c) + QPoint(20, 0), 10);
    QCOMPARE(_model->draggedMarks, 0);
    // Without dragging, the long press on the folder is a tap.
    QVERIFY(_view->selectionModel()->isSelected(_c->index()));

    QSignalSpy dropped(_view.get(), &PavrikTreeView::itemDropped);
    dragEnter(PavrikTreeView::c_profilePayload, nameOf(_c));
    QVERIFY(!drop(nameOf(_c)));
    QCOMPARE(dropped.count(), 0);
}

void tst_PavrikTreeView::colours()
{
    auto *delegate = qobject_cast<PavrikTreeViewDelegate *>(_view->itemDelegateForColumn(0));
    QStyleOptionViewItem option;
    QCOMPARE(delegate->foregroundColor(option, _c->index()), Style::BLUE);
    option.state |= QStyle::State_Selected;
    QCOMPARE(delegate->foregroundColor(option, _c->index()), Style::WHITE);

    // Under a dragged item: green, red where the drop is refused.
    _model->hovered = _c->index();
    QCOMPARE(delegate->foregroundColor(option, _c->index()), Style::GREEN);
    _model->hovered = _b->index();
    QCOMPARE(delegate->foregroundColor(option, _b->index()), Style::RED);

    // The view paints the signs of folders with children.
    const QImage plain = _view->viewport()->grab().toImage();
    const QRect branch(0, _view->visualRect(_b->index()).top(), _view->indentation(),
                       _view->visualRect(_b->index()).height());
    bool blueSign = false;
    for (int x = branch.left(); x < branch.right(); ++x)
        blueSign = blueSign || plain.pixelColor(x, branch.center().y()) == Style::BLUE;
    QVERIFY(blueSign);
}

void tst_PavrikTreeView::systemFolderAboveItsLimitIsRed()
{
    testsupport::CaseDir dir;
    PavrikSettings().setSystemDirectory(dir.path());
    // A sparse file: above the limit without taking the disk.
    QFile big(dir.filePath(QStringLiteral("dump.bin")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(1100LL * 1000 * 1000));
    big.close();

    auto *system = new QStandardItem(QStringLiteral("System"));
    system->setData(dir.path(), itemroles::FileSystemPathRole);
    auto *other = new QStandardItem(QStringLiteral("USB"));
    other->setData(dir.path() + QStringLiteral("/usb"), itemroles::FileSystemPathRole);
    _model->appendRow(system);
    _model->appendRow(other);

    auto *delegate = qobject_cast<PavrikTreeViewDelegate *>(_view->itemDelegateForColumn(0));
    const QStyleOptionViewItem option;
    QTRY_COMPARE(delegate->foregroundColor(option, system->index()), Style::RED);
    QCOMPARE(delegate->foregroundColor(option, other->index()), Style::BLUE);
}

// A row's drop-down, open while the tree goes, outlives the tree's own
// members and still paints with the tree's style.
void tst_PavrikTreeView::destroyedWithAnOpenDropDown()
{
    QPointer<QComboBox> combo = new QComboBox;
    combo->addItems({QStringLiteral("Round"), QStringLiteral("Square")});
    _view->setIndexWidget(_c->index(), combo);
    combo->showPopup();
    QTRY_VERIFY(combo->view()->isVisible());
    _finger.reset();
    _view.reset();
    QVERIFY(combo.isNull());
}

void tst_PavrikTreeView::openedTogetherClosesAndShowsItsRows_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addRow("all opened") << false;
    QTest::addRow("branch opened by the asterisk key") << true;
}

// Folders opened together, by the view at once or by the asterisk key on the
// current folder, each show their subfolders below them and close by a tap
// on their sign. Fitting the column while the view opened them laid its rows
// out under it: a folder stood open without its subfolders, or ignored the
// tap that should close it.
void tst_PavrikTreeView::openedTogetherClosesAndShowsItsRows()
{
    QFETCH(bool, byKey);
    if (byKey) {
        QTest::keyClick(_view.get(), Qt::Key_Home);
        QCOMPARE(_view->currentIndex(), _a->index());
        QTest::keyClick(_view.get(), Qt::Key_Asterisk);
    } else {
        _view->expandAll();
    }
    QVERIFY(_view->isExpanded(_a1->index()));
    int open = 0;
    for (QModelIndex index = _model->index(0, 0); index.isValid(); index = _view->indexBelow(index)) {
        if (!_view->isExpanded(index) || !_model->hasChildren(index))
            continue;
        ++open;
        QCOMPARE(_view->indexBelow(index), _model->index(0, 0, index));
    }
    QCOMPARE(open, byKey ? 2 : 3);

    tap(signOf(_a), 1000);
    QVERIFY(!_view->isExpanded(_a->index()));
    QCOMPARE(_view->indexBelow(_a->index()), _b->index());
    tap(signOf(_a), 1000);
    QCOMPARE(_view->indexBelow(_a1->index()), _a11->index());
}

// The column is as wide as the names shown need, once the view has opened
// or closed a folder, and as wide as the tree again once they are hidden.
void tst_PavrikTreeView::columnFollowsTheShownNames()
{
    _a11->setText(QStringLiteral("Round gutters with brackets for the eaves of the north side"));
    const int treeWide = _view->viewport()->width();
    QTRY_COMPARE(_view->columnWidth(0), treeWide);

    tap(signOf(_a), 1000);
    tap(signOf(_a1), 1000);
    QVERIFY(_view->visualRect(_a11->index()).isValid());
    QStyleOptionViewItem option;
    option.initFrom(_view.get());
    const int needed = 3 * _view->indentation()
        + _view->itemDelegateForColumn(0)->sizeHint(option, _a11->index()).width();
    QVERIFY(needed > treeWide);
    QTRY_VERIFY(_view->columnWidth(0) >= needed);

    tap(signOf(_a), 1000);
    QTRY_COMPARE(_view->columnWidth(0), treeWide);
}

QTEST_MAIN(tst_PavrikTreeView)
#include "tst_pavriktreeview.moc"
