/*
 * Checks ParameterModel and its proxy on top of a real ParameterDatabase in a temporary directory.
 * Before each case init() stores a small, consistent set of parameters through the provider and
 * builds the model on it; cleanup() takes everything down again. The cases edit through setData()
 * and then compare what the model shows with what the provider holds, because one edit can change
 * further parameters. The overload of index() that takes a double finds a row by parameter number,
 * while the one that takes an int expects a row.
 */
#include "parameter/parametermodel.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "parameter/parameterproxymodel.h"
#include "testsupport/testenvironment.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {

// The bits of 903 that have a parameter of their own; 2 and 7 to 9 have none. init() creates one
// row for each entry, so the row count in passesTheModelTester() depends on this list.
const QVector<int> switchBits = {1, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18};

} // namespace

class tst_ParameterModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void passesTheModelTester();
    void spindleDistances_data();
    void spindleDistances();
    void hemGapFollowsAutomaticUp_data();
    void hemGapFollowsAutomaticUp();
    void bitParametersRebuildTheirParent();
    void maximumBendingAngleLock();
    void machineTypeAndBackgaugeTypeTexts();
    void flagsByRole_data();
    void flagsByRole();
    void refusedEditsAreNotShown();
    void checkStateOnANumberDoesNothing();
    void proxyFiltersAndSortsByNumber();

private:
    // Reads what the model shows, not what is stored. The double argument selects the lookup by
    // parameter number.
    double value(double number) const
    {
        return _model->data(_model->index(number, ParameterModel::CurrentValue)).toDouble();
    }
    void add(double number, ParameterType::PARAMETERTYPE type, double value, double minimum,
             double maximum);

    // The provider's database lives in this directory and the model shares the provider, so
    // cleanup() releases the three from the bottom up.
    std::unique_ptr<testsupport::CaseDir> _dir;
    QSharedPointer<ParameterProvider> _provider;
    std::unique_ptr<ParameterModel> _model;
};

void tst_ParameterModel::initTestCase()
{
    // Runs once, before any settings are written, to keep the tests away from the user's own
    // standard paths.
    testsupport::isolateStandardPaths();
}

// Stores one parameter through the provider, without a name. A failing QVERIFY leaves only this
// helper, so init() carries on, but the case is still marked as failed.
void tst_ParameterModel::add(double number, ParameterType::PARAMETERTYPE type, double value,
                             double minimum, double maximum)
{
    QVERIFY(_provider->save(QSharedPointer<ParameterDescriptor>::create(
        number, QString(), value, minimum, maximum, ParameterType(type), false)));
}

// The order matters: the settings name the directory before the database object is created, the
// parameters are stored before the reload, and the model comes last so that it starts with the
// full set.
void tst_ParameterModel::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.setDatabaseDirectory(_dir->path());
    settings.setConfigDone(false);
    // The unit system is shared by the whole process, so it is set here and again in cleanup().
    // Otherwise the case in inches could affect those after it.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);

    _provider = QSharedPointer<ParameterProvider>::create(
        QSharedPointer<IParameterPersistentStorage>(new ParameterDatabase));
    add(101, ParameterType::ANGLE, 0, -5, 5);
    add(102, ParameterType::ANGLE, 180, 0, 180);
    add(200, ParameterType::UNDEFINED, 0, 0, 1);
    add(304, ParameterType::LENGTH, 20, 0, 200);
    // Stored directly, 305 can start at 14.5, below the 20 of 304. Only an edit through the model
    // links the two.
    add(305, ParameterType::LENGTH, 14.5, 10, 50);
    add(540, ParameterType::LENGTH, 430, 0, 2020);
    add(541, ParameterType::LENGTH, 430, 0, 2020);
    // Fits the other distances: 2540 - 430 - 430 = 1680.
    add(542, ParameterType::LENGTH, 1680, 0, 4040);
    add(551, ParameterType::DIGIT, 0, -1, 3);
    // The upper bound has all 18 bits set: 2^18 - 1 = 262143.
    add(903, ParameterType::DIGIT, 61, 0, 262143);
    // Derives each bit from 61 so that parent and bits agree from the start. For k = 3, 61 >> 2 is
    // 15 and the bit is 1; for k = 10 it is 0.
    for (const int k : switchBits)
        add(903 + k / 100.0, ParameterType::BOOL, (61 >> (k - 1)) & 1, 0, 1);
    add(904, ParameterType::DIGIT, 8, 0, 10);
    add(907, ParameterType::LENGTH, 2540, 0, 4040);
    add(930, ParameterType::DIGIT, 0, 0, 4095);
    for (int i = 1; i <= 12; ++i)
        add(930 + i / 100.0, ParameterType::BOOL, 0, 0, 1);
    // Names come from the store when the cache is reloaded.
    _provider->repopulate();
    _model = std::make_unique<ParameterModel>(_provider);
}

// Drops the model first, then the provider with its database, and the directory last, so that
// nothing still uses the files when they go.
void tst_ParameterModel::cleanup()
{
    _model.reset();
    _provider.reset();
    _dir.reset();
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

// Both testers stay attached while the filter changes, a value is edited and the model is
// reloaded, so they check the signals of these steps as well as the initial state.
void tst_ParameterModel::passesTheModelTester()
{
    QAbstractItemModelTester tester(_model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    ParameterProxyModel proxy;
    proxy.setSourceModel(_model.get());
    QAbstractItemModelTester proxyTester(&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setIndexRangeFilter({{100, 199}, {900, 999}});
    QVERIFY(_model->setData(_model->index(542.0, 2), 1610));
    _model->repopulateModel();
    // 13 whole numbers, 14 bits of 903 and 12 bits of 930 make 39 rows. The proxy's filter does
    // not affect the source model.
    QCOMPARE(_model->rowCount(), 13 + 14 + 12);
    QCOMPARE(_model->columnCount(), 6);
    QCOMPARE(_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Number"));
    QCOMPARE(_model->headerData(5, Qt::Horizontal).toString(), QString());
    QVERIFY(!_model->headerData(0, Qt::Vertical).isValid());
}

// Editing an outer distance leaves the other one alone and recomputes the middle: 2540 - 500 - 430
// = 1610. Editing the middle splits the rest equally: (2540 - 1610) / 2 = 465. In inches, 20
// becomes 508 mm, which leaves 1602.
void tst_ParameterModel::spindleDistances_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("edited");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("p540");
    QTest::addColumn<double>("p541");
    QTest::addColumn<double>("p542");

    QTest::addRow("540") << false << 540.0 << 500.0 << 500.0 << 430.0 << 1610.0;
    QTest::addRow("541") << false << 541.0 << 500.0 << 430.0 << 500.0 << 1610.0;
    QTest::addRow("542") << false << 542.0 << 1610.0 << 465.0 << 465.0 << 1610.0;
    QTest::addRow("540 in inches") << true << 540.0 << 20.0 << 508.0 << 430.0 << 1602.0;
}

void tst_ParameterModel::spindleDistances()
{
    QFETCH(bool, imperial);
    QFETCH(double, edited);
    QFETCH(double, entered);
    if (imperial)
        _model->setUnitSystem(UnitTransformer::IMPERIAL);
    QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);

    QVERIFY(_model->setData(_model->index(edited, ParameterModel::CurrentValue), entered));

    // The expected numbers are millimetres even in the imperial row. Only the entered number is
    // converted.
    QTEST(value(540), "p540");
    QTEST(value(541), "p541");
    QTEST(value(542), "p542");
    // The derived distance must be stored along with the edited one, not just shown.
    QTEST(_provider->parameter(540)->getValueAsPrimitiveType(), "p540");
    QTEST(_provider->parameter(542)->getValueAsPrimitiveType(), "p542");
    QSet<int> changedRows;
    for (const QList<QVariant> &signal : qAsConst(changed))
        changedRows << signal.at(0).toModelIndex().row();
    // The edited row and the middle distance must be announced. Further rows are allowed, since
    // editing 542 also moves 540 and 541. In that case the set holds a single row.
    const QSet<int> expected = {_model->index(edited, 0).row(), _model->index(542.0, 0).row()};
    QVERIFY(changedRows.contains(expected));
}

// The value of 304 becomes the lower bound of 305. At 20 it pushes 305 up from 14.5; at 10 the old
// 14.5 is still allowed and stays. The first row enters the value 304 already has, so the link
// must work even without a change.
void tst_ParameterModel::hemGapFollowsAutomaticUp_data()
{
    QTest::addColumn<double>("automaticUp");
    QTest::addColumn<double>("hemGapMinimum");
    QTest::addColumn<double>("hemGap");

    QTest::addRow("above the hem gap") << 20.0 << 20.0 << 20.0;
    QTest::addRow("below the hem gap") << 10.0 << 10.0 << 14.5;
}

void tst_ParameterModel::hemGapFollowsAutomaticUp()
{
    QFETCH(double, automaticUp);
    QVERIFY(_model->setData(_model->index(304.0, ParameterModel::CurrentValue), automaticUp));
    QCOMPARE(value(304), automaticUp);
    QTEST(_model->data(_model->index(305.0, ParameterModel::MinimumValue)).toDouble(),
          "hemGapMinimum");
    QTEST(value(305), "hemGap");
    QTEST(_provider->parameter(305)->getValueMinAsPrimitiveType(), "hemGapMinimum");
}

// Setting a bit recomputes the whole-number parameter, both in the model and in the store. Bits
// can be changed through the check state or as a plain number.
void tst_ParameterModel::bitParametersRebuildTheirParent()
{
    QVERIFY(_model->setData(_model->index(903.13, ParameterModel::CurrentValue), Qt::Checked,
                             Qt::CheckStateRole));
    QCOMPARE(value(903.13), 1.0);
    // Bit 13 weighs 2^12 = 4096, and 61 + 4096 = 4157.
    QCOMPARE(value(903), 4157.0);
    QCOMPARE(_provider->parameter(903)->getValueAsPrimitiveType(), 4157.0);

    QVERIFY(_model->setData(_model->index(930.07, ParameterModel::CurrentValue), 1));
    QCOMPARE(value(930), 64.0);
    QVERIFY(_model->setData(_model->index(930.07, ParameterModel::CurrentValue), Qt::Unchecked,
                             Qt::CheckStateRole));
    QCOMPARE(value(930), 0.0);

    // A bit of a bound rebuilds the same bound of the parent.
    QVERIFY(_model->setData(_model->index(930.12, ParameterModel::MaximumValue), 0));
    // Clearing bit 12 takes 2^11 = 2048 off the bound: 4095 - 2048 = 2047.
    QCOMPARE(_model->data(_model->index(930.0, ParameterModel::MaximumValue)).toDouble(), 2047.0);
}

// Any value of 102 other than its reset value of 180 counts as locked here: 135 sets the lock and
// going back to 180 releases it. Only the value column reports the lock, and the reset value stays
// at 180 throughout.
void tst_ParameterModel::maximumBendingAngleLock()
{
    const QModelIndex angle = _model->index(102.0, ParameterModel::CurrentValue);
    QCOMPARE(_model->data(angle, PavrikItemModel::ResetValueRole).toDouble(), 180.0);
    QVERIFY(_model->setData(angle, 135));
    QVERIFY(_model->data(angle, PavrikItemModel::IsLockedRole).toBool());
    QVERIFY(!_model
                 ->data(_model->index(102.0, ParameterModel::MinimumValue),
                        PavrikItemModel::IsLockedRole)
                 .toBool());
    // The lock is also kept in the stored parameter, not only in the view.
    QVERIFY(_provider->parameter(102)->valueLocked());
    QVERIFY(_model->setData(angle, 180));
    QVERIFY(!_model->data(angle, PavrikItemModel::IsLockedRole).toBool());
    QCOMPARE(_model->data(angle, PavrikItemModel::ResetValueRole).toDouble(), 180.0);
}

void tst_ParameterModel::machineTypeAndBackgaugeTypeTexts()
{
    // The bounds are 0 and 10, yet all three columns show the text for the current value 8.
    for (int column = 2; column <= 4; ++column)
        QCOMPARE(_model->data(_model->index(904.0, column)).toString(), QStringLiteral("KOR"));
    QCOMPARE(_model->data(_model->index(551.0, 2)).toString(), QStringLiteral("STANDARD"));

    // Text is translated back to its number before it is stored. The bounds must keep their
    // numbers, although their columns show text as well.
    QVERIFY(_model->setData(_model->index(904.0, 2), QStringLiteral("KEL")));
    QCOMPARE(_provider->parameter(904)->getValueAsPrimitiveType(), 1.0);
    QCOMPARE(_provider->parameter(904)->getValueMinAsPrimitiveType(), 0.0);
    QCOMPARE(_provider->parameter(904)->getValueMaxAsPrimitiveType(), 10.0);
    QCOMPARE(_model->data(_model->index(904.0, 2)).toString(), QStringLiteral("KEL"));

    QVERIFY(_model->setData(_model->index(551.0, 2), QStringLiteral("SINK")));
    QCOMPARE(_provider->parameter(551)->getValueAsPrimitiveType(), 3.0);
    QCOMPARE(_model->data(_model->index(551.0, 0), PavrikItemModel::IdRole).toDouble(), 551.0);
    QCOMPARE(_model->data(_model->index(551.0, 5)).toInt(), int(ParameterType::DIGIT));
    QCOMPARE(_model->data(_model->index(551.0, 1)).toString(), QStringLiteral("Backgauge type"));
}

// Only the supervisor loses the value of 904. The bounds of 904 and the value of 907 stay editable
// in every role tested.
void tst_ParameterModel::flagsByRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("valueEditable");

    QTest::addRow("user") << int(dx_core::UserRole::USER) << true;
    QTest::addRow("supervisor") << int(dx_core::UserRole::SUPERVISOR) << false;
    QTest::addRow("developer") << int(dx_core::UserRole::DEVELOPER) << true;
}

void tst_ParameterModel::flagsByRole()
{
    QFETCH(int, role);
    _model->setUserRole(dx_core::UserRole::USER_ROLE(role));
    const Qt::ItemFlags editable = Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable;
    // All three flags are required. Testing for a nonzero result would accept a cell that is
    // merely enabled.
    const bool valueEditable = (_model->flags(_model->index(904.0, 2)) & editable) == editable;
    QTEST(valueEditable, "valueEditable");
    QVERIFY((_model->flags(_model->index(904.0, 3)) & editable) == editable);
    QVERIFY((_model->flags(_model->index(904.0, 4)) & editable) == editable);
    QVERIFY((_model->flags(_model->index(907.0, 2)) & editable) == editable);
    // Number, name and type columns carry none of the three flags, whatever the role.
    for (const int column : {0, 1, 5})
        QCOMPARE(_model->flags(_model->index(904.0, column)) & editable, Qt::ItemFlags());
}

// A refused edit must leave the shown value, the linked parameter and the signals untouched,
// whether the range or the store is the reason.
void tst_ParameterModel::refusedEditsAreNotShown()
{
    QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);
    const QModelIndex automaticUp = _model->index(304.0, ParameterModel::CurrentValue);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Parameter 304 not saved"));
    // 500 lies above the maximum of 200.
    QVERIFY(!_model->setData(automaticUp, 500));
    // An announced message is used up by one warning, so the second refusal needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Parameter 304 not saved"));
    // A minimum of 300 would lie above both the value of 20 and the maximum of 200.
    QVERIFY(!_model->setData(_model->index(304.0, ParameterModel::MinimumValue), 300));
    QCOMPARE(value(304), 20.0);
    QCOMPARE(changed.count(), 0);

    // A store that cannot be written refuses the edit as well.
    _provider->closeConnection();
    QVERIFY(!_model->setData(automaticUp, 30));
    QCOMPARE(value(304), 20.0);
    // 305 is checked too, because a successful edit to 30 would have raised it.
    QCOMPARE(value(305), 14.5);
    QCOMPARE(changed.count(), 0);
    _provider->openConnection();
    // After reopening, the provider still gives the old value, so nothing of the refused edit was
    // kept.
    QCOMPARE(_provider->parameter(304)->getValueAsPrimitiveType(), 20.0);
}

// A check state sent to a length reports success but changes nothing and sends no signal, so
// Qt::Checked (2) is not stored as a length. The display role is refused outright.
void tst_ParameterModel::checkStateOnANumberDoesNothing()
{
    QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(_model->setData(_model->index(907.0, 2), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(!_model->setData(_model->index(907.0, 2), 1, Qt::DisplayRole));
    QCOMPARE(value(907), 2540.0);
    QCOMPARE(changed.count(), 0);
}

void tst_ParameterModel::proxyFiltersAndSortsByNumber()
{
    ParameterProxyModel proxy;
    proxy.setSourceModel(_model.get());
    QCOMPARE(proxy.indexRangeFilter(), (QVector<QPair<double, double>>{{0, 1000}}));
    // The ranges are compared with the parameter number, so 903.05 passes with 900 to 999 while
    // 200 and 304 drop out.
    proxy.setIndexRangeFilter({{100, 199}, {900, 999}});
    QVERIFY(proxy.index(101.0, 0).isValid());
    QVERIFY(proxy.index(903.05, 0).isValid());
    QVERIFY(!proxy.index(200.0, 0).isValid());
    QVERIFY(!proxy.index(304.0, 0).isValid());

    QList<double> numbers;
    // Here row is an int, so this walks through the visible rows in the order the proxy shows
    // them.
    for (int row = 0; row < proxy.rowCount(); ++row)
        numbers << proxy.index(row, 0).data().toDouble();
    QList<double> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(numbers, sorted);
    // Bits have to follow their parent directly, before the next whole number.
    QVERIFY(numbers.indexOf(903.18) < numbers.indexOf(904.0));

    // Edits and the user role are passed on through the proxy: the source shows 2.5, and the value
    // of 904 becomes read-only for the supervisor.
    QVERIFY(proxy.setData(proxy.index(101.0, 2), 2.5));
    QCOMPARE(value(101), 2.5);
    QCOMPARE(proxy.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Value"));
    proxy.setUserRole(dx_core::UserRole::SUPERVISOR);
    QVERIFY(!(proxy.flags(proxy.index(904.0, 2)) & Qt::ItemIsEditable));
}

QTEST_GUILESS_MAIN(tst_ParameterModel)
#include "tst_parametermodel.moc"
