#include "material/materialmodel.h"
#include "material/materialproxymodel.h"
#include "material/materialthicknessmodel.h"
#include "material/materialtypemodel.h"

#include "core/unittransformer.h"
#include "memorymaterialstorage.h"
#include "testsupport/testenvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using testsupport::MemoryStorage;

namespace {

const QUuid c_steelType = QUuid::createUuid();

Material make(const QString &name, double thickness, bool favourite, bool deletable,
              const QUuid &typeId = c_steelType, const QString &type = QStringLiteral("Steel"))
{
    Material m;
    m.setName(name);
    m.setType(typeId, type, 6.0);
    m.setThickness(thickness);
    m.setFavorite(favourite);
    m.setDeletable(deletable);
    return m;
}

QStringList names(const QAbstractItemModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, MaterialModel::NameColumn).data().toString());
    return result;
}

class SortAccess : public MaterialProxyModel
{
public:
    using MaterialProxyModel::lessThan;
};

} // namespace

class tst_MaterialModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modelsPassTheTester();
    void materialColumns();
    void builtInNameFollowsDisplayUnit();
    void setAndRemoveMaterial();
    void editedCopyReachesTheListOnlyWhenStored();
    void updateMaterialTypes();
    void typeModelRows();
    void thicknessModel();
    void proxyFilters_data();
    void proxyFilters();
    void proxySortIsStrict();

private:
    QSharedPointer<MemoryStorage> _storage;
    QSharedPointer<MaterialProvider> _provider;
};

void tst_MaterialModels::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MaterialModels::init()
{
    _storage.reset(new MemoryStorage);
    const QUuid copper = QUuid::createUuid();
    _storage->stored = {make(QString(), 1.5, true, false),
                        make(QStringLiteral("Blech"), 0.8, false, true, copper, QStringLiteral("Copper")),
                        make(QStringLiteral("Blech"), 1.500001, true, true),
                        make(QStringLiteral("Anders"), 1.5001, false, true)};
    _provider.reset(new MaterialProvider(_storage));
}

void tst_MaterialModels::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_MaterialModels::modelsPassTheTester()
{
    MaterialModel materials(_provider);
    QAbstractItemModelTester materialTester(&materials, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MaterialProxyModel proxy;
    proxy.setSourceModel(&materials);
    proxy.sort(MaterialModel::NameColumn);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MaterialTypeModel types;
    QAbstractItemModelTester typeTester(&types, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MaterialThicknessModel thicknesses;
    QAbstractItemModelTester thicknessTester(&thicknesses, QAbstractItemModelTester::FailureReportingMode::QtTest);

    types.populate(_provider->materialTypes());
    thicknesses.populate(proxy.thicknessValues());
    proxy.setFavouriteFilter(MaterialProxyModel::FavouritesOnly);
    proxy.setThicknessFilter(1.5);
    proxy.clearFilters();
    QVERIFY(materials.setMaterial(QSharedPointer<Material>::create(make(QStringLiteral("New"), 2.0, false, true))));
    materials.removeMaterial(_storage->stored.at(1).id());
    materials.populate();
    QVERIFY(!QTest::currentTestFailed());
}

void tst_MaterialModels::materialColumns()
{
    MaterialModel model(_provider);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 10);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QVERIFY(!model.index(4, 0).isValid());
    QVERIFY(!model.index(0, 10).isValid());
    QVERIFY(!model.index(-1, 0).isValid());
    QVERIFY(!model.data(model.index(4, 0)).isValid());

    const Material &m = *_provider->materials().at(1);
    const QModelIndex row = model.index(m.id(), MaterialModel::IdColumn);
    QCOMPARE(row.row(), 1);
    const auto cell = [&](int column, int role = Qt::DisplayRole) { return model.index(1, column).data(role); };
    QCOMPARE(cell(MaterialModel::IdColumn).toUuid(), m.id());
    QCOMPARE(cell(0, PavrikItemModel::IdRole).toUuid(), m.id());
    QCOMPARE(cell(0, PavrikItemModel::ItemTypeRole).toInt(), 0);
    QVERIFY(!cell(0, PavrikItemModel::TextDecorationRole).isValid());
    QCOMPARE(cell(MaterialModel::NameColumn).toString(), QStringLiteral("Blech"));
    QCOMPARE(cell(MaterialModel::MaterialTypeIdColumn).toUuid(), m.type().id);
    QCOMPARE(cell(MaterialModel::MaterialTypeNameColumn).toString(), QStringLiteral("Copper"));
    QCOMPARE(cell(MaterialModel::ThicknessColumn).toDouble(), 0.8);
    QCOMPARE(cell(MaterialModel::ColorColumn).toInt(), 5);
    QCOMPARE(cell(MaterialModel::IsFavouriteColumn).toBool(), false);
    QCOMPARE(cell(MaterialModel::IsDeletableColumn, Qt::EditRole).toBool(), true);
    QCOMPARE(cell(MaterialModel::SpringbackColumn).toList().size(), 7);
    QCOMPARE(cell(MaterialModel::SpringbackBaseColumn).toDouble(), 6.0);
    QVERIFY(!model.index(m.id(), 10).isValid());
    QVERIFY(!model.index(QUuid::createUuid(), 0).isValid());
}

void tst_MaterialModels::builtInNameFollowsDisplayUnit()
{
    MaterialModel model(_provider);
    QCOMPARE(model.index(0, MaterialModel::NameColumn).data().toString(), QStringLiteral("Steel 1.5"));
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(model.index(0, MaterialModel::NameColumn).data().toString(), QStringLiteral("Steel 0.059"));
    QCOMPARE(model.index(1, MaterialModel::NameColumn).data().toString(), QStringLiteral("Blech"));
}

void tst_MaterialModels::setAndRemoveMaterial()
{
    MaterialModel model(_provider);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    const auto cached = _provider->material(_storage->stored.at(1).id());
    cached->setThickness(0.9);
    QVERIFY(model.setMaterial(cached));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(1, 9));

    QVERIFY(!model.setMaterial(QSharedPointer<Material>::create(make(QStringLiteral("thin"), 0.0, false, true))));
    QCOMPARE(inserted.size(), 0);
    QVERIFY(model.setMaterial(QSharedPointer<Material>::create(make(QStringLiteral("New"), 2.0, false, true))));
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(model.rowCount(), 5);

    model.removeMaterial(_storage->stored.at(0).id()); // built-in
    model.removeMaterial(QUuid::createUuid());
    QCOMPARE(removed.size(), 0);
    model.removeMaterial(cached->id());
    QCOMPARE(removed.size(), 1);
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(_provider->material(cached->id()).isNull());
}

void tst_MaterialModels::editedCopyReachesTheListOnlyWhenStored()
{
    MaterialModel model(_provider);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto listed = _provider->material(_storage->stored.at(1).id());
    auto edited = QSharedPointer<Material>::create(*listed);
    edited->setThickness(2.5);

    _storage->refuseWrites = true;
    QVERIFY(!model.setMaterial(edited));
    QCOMPARE(listed->thickness(), 0.8);
    QCOMPARE(changed.size(), 0);

    _storage->refuseWrites = false;
    QVERIFY(model.setMaterial(edited));
    QCOMPARE(listed->thickness(), 2.5);
    QCOMPARE(model.index(listed->id(), MaterialModel::ThicknessColumn).data().toDouble(), 2.5);
    QCOMPARE(changed.size(), 1);
    // The list keeps the provider's object: every holder sees the edit.
    QCOMPARE(_provider->material(listed->id()).data(), listed.data());
    QCOMPARE(model.rowCount(), 4);
}

void tst_MaterialModels::updateMaterialTypes()
{
    MaterialModel model(_provider);
    Material::Type steel(c_steelType, QStringLiteral("Steel"), 8.5);
    model.updateMaterialTypes(steel);
    QCOMPARE(model.index(0, MaterialModel::SpringbackBaseColumn).data().toDouble(), 8.5);
    QCOMPARE(model.index(1, MaterialModel::SpringbackBaseColumn).data().toDouble(), 6.0);
}

void tst_MaterialModels::typeModelRows()
{
    MaterialTypeModel model;
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsSelectable);
    QVERIFY(!(model.flags(model.index(1, 0)) & Qt::ItemIsSelectable));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Favourites"));
    QCOMPARE(model.index(0, 2).data().toDouble(), 0.0);
    QCOMPARE(model.index(0, 0).data(PavrikItemModel::TextDecorationRole).toInt(), 77);
    QCOMPARE(model.index(1, 0).data(PavrikItemModel::ItemTypeRole).toInt(), 1);
    QVERIFY(!model.index(1, 1).data().isValid());

    const QUuid id = QUuid::createUuid();
    model.populate({Material::Type(id, QStringLiteral("Zinc"), 4.0)});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(id, 1).row(), 2);
    QCOMPARE(model.index(id, 1).data().toString(), QStringLiteral("Zinc"));
    QCOMPARE(model.index(2, 2).data().toDouble(), 4.0);
    QVERIFY(!model.index(QUuid(), 1).isValid());
    QVERIFY(!model.index(id, 3).isValid());
}

void tst_MaterialModels::thicknessModel()
{
    MaterialThicknessModel model;
    model.populate({2.0, 1.5, 2.0, 0.8});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.index(0, 0).data().toDouble(), 0.8);
    QCOMPARE(model.index(2, 0).data().toDouble(), 2.0);
    QCOMPARE(model.index(1, 0).data(PavrikItemModel::CustomItemRole).toDouble(), 1.5);
    QVERIFY(!model.index(1, 0).data(PavrikItemModel::IdRole).isValid());
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    QCOMPARE(model.index(1, 0).data().toDouble(), 0.059);
    QCOMPARE(model.index(1, 0).data(PavrikItemModel::CustomItemRole).toDouble(), 1.5);
}

void tst_MaterialModels::proxyFilters_data()
{
    QTest::addColumn<int>("favourite");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<bool>("steelOnly");
    QTest::addColumn<int>("rows");
    QTest::addRow("no filter") << 0 << 0.0 << false << 4;
    QTest::addRow("favourites") << 1 << 0.0 << false << 2;
    QTest::addRow("non-favourites") << 2 << 0.0 << false << 2;
    QTest::addRow("thickness 1.5 fuzzy") << 0 << 1.5 << false << 2;
    QTest::addRow("steel type") << 0 << 0.0 << true << 3;
    QTest::addRow("steel favourites 1.5") << 1 << 1.5 << true << 2;
}

void tst_MaterialModels::proxyFilters()
{
    QFETCH(int, favourite);
    QFETCH(double, thickness);
    QFETCH(bool, steelOnly);
    QFETCH(int, rows);
    MaterialModel model(_provider);
    MaterialProxyModel proxy;
    QCOMPARE(proxy.rowCount(), 0);
    proxy.setSourceModel(&model);
    proxy.setFavouriteFilter(static_cast<MaterialProxyModel::FavouriteFilter>(favourite));
    proxy.setThicknessFilter(thickness);
    if (steelOnly)
        proxy.setMaterialTypeFilter(Material::Type(c_steelType, QStringLiteral("Steel"), 6.0));
    QCOMPARE(proxy.rowCount(), rows);
    QCOMPARE(proxy.thicknessValues().size(), rows);
    proxy.clearFilters();
    QCOMPARE(proxy.rowCount(), 4);
    const QUuid id = _storage->stored.at(3).id();
    QCOMPARE(proxy.index(id, MaterialModel::NameColumn).data().toString(), QStringLiteral("Anders"));
}

void tst_MaterialModels::proxySortIsStrict()
{
    // Two materials with the same name: the id decides, and the order is stable
    // whichever way the rows come in.
    MaterialModel model(_provider);
    SortAccess proxy;
    proxy.setSourceModel(&model);
    proxy.clearFilters();
    QCOMPARE(names(proxy), (QStringList{QStringLiteral("Anders"), QStringLiteral("Blech"), QStringLiteral("Blech"),
                                        QStringLiteral("Steel 1.5")}));
    const QModelIndex left = model.index(1, MaterialModel::NameColumn);
    const QModelIndex right = model.index(2, MaterialModel::NameColumn);
    QVERIFY(proxy.lessThan(left, right) != proxy.lessThan(right, left));
    QVERIFY(!proxy.lessThan(left, left));
}

QTEST_GUILESS_MAIN(tst_MaterialModels)
#include "tst_materialmodels.moc"
