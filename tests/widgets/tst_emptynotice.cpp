#include "widgets/emptynotice.h"

#include "testsupport/testenvironment.h"

#include <QListView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

namespace {

// A shown list over the model, with its notice.
struct ShownList
{
    explicit ShownList(QStringListModel &model)
    {
        view.setModel(&model);
        notice = new EmptyNotice(&view);
        notice->setText(QStringLiteral("No network in reach."));
        view.resize(300, 200);
        view.show();
    }

    QListView view;
    EmptyNotice *notice = nullptr;
};

} // namespace

class tst_EmptyNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standsWhileTheModelHoldsNoRows_data();
    void standsWhileTheModelHoldsNoRows();
    void tapsReachTheView();
};

void tst_EmptyNotice::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_EmptyNotice::standsWhileTheModelHoldsNoRows_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("then");
    const QStringList networks{QStringLiteral("Werkstatt"), QStringLiteral("Büro")};
    QTest::addRow("empty, then filled") << QStringList() << networks;
    QTest::addRow("filled, then emptied") << networks << QStringList();
    QTest::addRow("filled, then filled again") << networks << QStringList{QStringLiteral("Lager")};
}

// The notice covers the viewport exactly while there is no row, also after
// the view was resized, and is gone as soon as a row comes.
void tst_EmptyNotice::standsWhileTheModelHoldsNoRows()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, then);
    QStringListModel model(first);
    ShownList list(model);
    QListView &view = list.view;
    EmptyNotice *notice = list.notice;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(notice->isShown(), first.isEmpty());

    model.setStringList(then);
    view.resize(420, 260);
    QCoreApplication::processEvents();
    QCOMPARE(notice->isShown(), then.isEmpty());
    if (then.isEmpty())
        QCOMPARE(notice->geometry(), view.viewport()->rect());

    model.insertRows(0, 1);
    QVERIFY(!notice->isShown());
    model.removeRows(0, model.rowCount());
    QVERIFY(notice->isShown());
}

void tst_EmptyNotice::tapsReachTheView()
{
    QStringListModel model;
    ShownList list(model);
    QListView &view = list.view;
    EmptyNotice *notice = list.notice;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(notice->isShown());
    QSignalSpy pressed(&view, &QAbstractItemView::pressed);
    model.setStringList({QStringLiteral("Werkstatt")});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 0)).center());
    QCOMPARE(pressed.count(), 1);
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
}

QTEST_MAIN(tst_EmptyNotice)
#include "tst_emptynotice.moc"
