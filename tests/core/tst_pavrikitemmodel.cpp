#include "core/pavrikitemmodel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// The smallest flat model following the conventions of the derived models:
// a divider in row 1, an icon on row 0.
class FlatModel : public PavrikItemModel
{
public:
    explicit FlatModel(int rows, QObject *parent = nullptr)
        : PavrikItemModel(parent)
        , _rows(rows)
    {
    }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid() || !isRowInRange(row) || !isColumnInRange(column))
            return QModelIndex();
        return createIndex(row, column);
    }

    QModelIndex parent(const QModelIndex &) const override { return QModelIndex(); }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : _rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 2; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!isIndexInRange(index))
            return QVariant();
        if (role == ItemTypeRole)
            return index.row() == 1 ? Divider : Data;
        if (index.row() == 1)
            return QVariant();
        if (role == Qt::DisplayRole)
            return QStringLiteral("%1/%2").arg(index.row()).arg(index.column());
        if (role == TextDecorationRole && index.row() == 0)
            return 77;
        return QVariant();
    }

    void setRows(int rows)
    {
        beginResetModel();
        _rows = rows;
        endResetModel();
    }

private:
    int _rows;
};

} // namespace

class tst_PavrikItemModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndItemTypes();
    void passesModelTester();
    void rangeTests_data();
    void rangeTests();
    void foreignIndexIsOutOfRange();
};

void tst_PavrikItemModel::rolesAndItemTypes()
{
    QCOMPARE(int(PavrikItemModel::IdRole), 256);
    QCOMPARE(int(PavrikItemModel::TextDecorationRole), 260);
    QCOMPARE(int(PavrikItemModel::CustomItemRole), 264);
    QCOMPARE(int(PavrikItemModel::Divider), 1);
    const QMetaEnum roles = QMetaEnum::fromType<PavrikItemModel::PavrikItemModelRoles>();
    QCOMPARE(roles.keyCount(), 9);
    QCOMPARE(roles.keyToValue("ResetValueRole"), 263);
    QCOMPARE(QByteArray(QMetaEnum::fromType<PavrikItemModel::ModelItemType>().valueToKey(0)), QByteArray("Data"));
}

void tst_PavrikItemModel::passesModelTester()
{
    FlatModel model(3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(0);
    model.setRows(5);
    QCOMPARE(model.data(model.index(1, 0), PavrikItemModel::ItemTypeRole).toInt(), int(PavrikItemModel::Divider));
    QCOMPARE(model.data(model.index(0, 1), PavrikItemModel::TextDecorationRole).toInt(), 77);
    // The views never expand a row of a flat model.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

void tst_PavrikItemModel::rangeTests_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");

    QTest::addRow("first") << 0 << 0 << true;
    QTest::addRow("last") << 2 << 1 << true;
    QTest::addRow("negative row") << -1 << 0 << false;
    QTest::addRow("negative column") << 0 << -1 << false;
    QTest::addRow("row equal to count") << 3 << 0 << false;
    QTest::addRow("column equal to count") << 0 << 2 << false;
}

void tst_PavrikItemModel::rangeTests()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, valid);

    const FlatModel model(3);
    QCOMPARE(model.isRowInRange(row) && model.isColumnInRange(column), valid);
    const QModelIndex index = model.index(row, column);
    QCOMPARE(index.isValid(), valid);
    QCOMPARE(model.isIndexInRange(index), valid);
    QCOMPARE(model.data(index, Qt::DisplayRole).isValid(), valid);
    QVERIFY(!model.index(row, column, model.index(0, 0)).isValid());
}

void tst_PavrikItemModel::foreignIndexIsOutOfRange()
{
    // An index left over from a larger state of the model (or another model's
    // index with a row beyond ours) must not be read.
    FlatModel model(3);
    FlatModel larger(10);
    QVERIFY(!model.isIndexInRange(larger.index(7, 0)));
    QVERIFY(!model.data(larger.index(7, 0), Qt::DisplayRole).isValid());
}

QTEST_GUILESS_MAIN(tst_PavrikItemModel)
#include "tst_pavrikitemmodel.moc"
