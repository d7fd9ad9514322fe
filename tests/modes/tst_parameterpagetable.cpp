#include "modes/parameterpagetable.h"

#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

// The table on plain widgets: what it owes the Parameter screen whatever
// its pages are.
class tst_ParameterPageTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesStandInRowOrderWhateverOrderTheyAreMadeIn_data();
    void pagesStandInRowOrderWhateverOrderTheyAreMadeIn();
    void aStateWithoutARowMakesAndHidesNothing_data();
    void aStateWithoutARowMakesAndHidesNothing();

private:
    // The names of the widgets in the page area, top to bottom.
    QString layoutOrder() const;
    // The names of the pages on view.
    QString shown() const;

    std::unique_ptr<QWidget> _screen;
    QVBoxLayout *_area = nullptr;
    std::unique_ptr<ParameterPageTable> _table;
    // How often each row's page was made.
    QMap<int, int> _made;
};

void tst_ParameterPageTable::init()
{
    _screen = std::make_unique<QWidget>();
    _area = new QVBoxLayout(_screen.get());
    _table = std::make_unique<ParameterPageTable>();
    _made.clear();
    _table->setPageArea(_area);
    // State numbers out of order and with gaps, as the screen's are.
    for (int state : {0, 1, 2, 6, 3, 5, 7, 9}) {
        ParameterPageTable::Row row;
        row.state = state;
        row.create = [this, state]() {
            ++_made[state];
            auto *page = new QWidget(_screen.get());
            page->setObjectName(QString::number(state));
            return page;
        };
        _table->addRow(row);
    }
    _screen->show();
}

void tst_ParameterPageTable::cleanup()
{
    _table.reset();
    _screen.reset();
}

QString tst_ParameterPageTable::layoutOrder() const
{
    QString order;
    for (int item = 0; item < _area->count(); ++item)
        order += _area->itemAt(item)->widget()->objectName();
    return order;
}

QString tst_ParameterPageTable::shown() const
{
    QString names;
    for (QWidget *page : _table->pages()) {
        if (page->isVisible())
            names += page->objectName();
    }
    return names;
}

void tst_ParameterPageTable::pagesStandInRowOrderWhateverOrderTheyAreMadeIn_data()
{
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<QString>("order");
    QTest::addRow("row order") << QList<int>{0, 1, 2, 6} << "0126";
    QTest::addRow("backwards") << QList<int>{9, 7, 5, 3} << "3579";
    QTest::addRow("mixed") << QList<int>{7, 0, 3, 2, 9} << "02379";
    QTest::addRow("asked twice") << QList<int>{5, 6, 5, 6} << "65";
}

// A page made late takes its place among those made before it, so that the
// page area always holds the pages in the order of the rows; each is made
// once, shown alone, and stays made.
void tst_ParameterPageTable::pagesStandInRowOrderWhateverOrderTheyAreMadeIn()
{
    QFETCH(QList<int>, asked);
    QFETCH(QString, order);
    for (int state : asked) {
        QVERIFY(_table->show(state));
        QCOMPARE(shown(), QString::number(state));
    }
    QCOMPARE(layoutOrder(), order);
    for (int state : asked)
        QCOMPARE(_made.value(state), 1);
    QCOMPARE(_table->pages().size(), order.size());
}

void tst_ParameterPageTable::aStateWithoutARowMakesAndHidesNothing_data()
{
    QTest::addColumn<int>("onView");
    QTest::addColumn<int>("state");
    // -1: no page was made before.
    QTest::addRow("4 over a page") << 3 << 4;
    QTest::addRow("8 over a page") << 9 << 8;
    QTest::addRow("-1 before any page") << -1 << -1;
    QTest::addRow("10 before any page") << -1 << 10;
}

void tst_ParameterPageTable::aStateWithoutARowMakesAndHidesNothing()
{
    QFETCH(int, onView);
    QFETCH(int, state);
    const QString before = onView < 0 ? QString() : QString::number(onView);
    if (onView >= 0)
        QVERIFY(_table->show(onView));
    QVERIFY(!_table->show(state));
    QVERIFY(!_table->page(state));
    QVERIFY(!_table->row(state));
    QCOMPARE(shown(), before);
    QCOMPARE(layoutOrder(), before);
}

QTEST_MAIN(tst_ParameterPageTable)
#include "tst_parameterpagetable.moc"
