/*
 * Checks that a WirelessNetworkModel mirrors the networks of its WifiManager: their order, the
 * state of each row in text, colour and roles, and the current row of a selection after a refill.
 * list() is the way in: it prepares a listing for the fake nmcli, has the manager read it and
 * waits until no command is pending, so a test can read the rows at once. Connecting and
 * disconnecting are played by emitting the manager's signals, without a command. An item model
 * tester watches the shared model during each test.
 */
#include "settings/wirelessnetworkmodel.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "settings/fakenmcli.h"
#include "settings/wifimanager.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFutureWatcherBase>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

using Model = WirelessNetworkModel;

// Reads the names by SsidRole, because the display text can carry a state, as in "live
// (connected)".
QStringList rows(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(Model::SsidRole).toString();
    return names;
}

} // namespace

class tst_WirelessNetworkModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsManagerInItsOrder();
    void rowStates_data();
    void rowStates();
    void marksRefreshOnlyTheirRow();
    void outOfRange();
    void currentRowFollowsItsName_data();
    void currentRowFollowsItsName();

private:
    // Lets the manager read the listing and waits until the model has it.
    void list(const QByteArray &listing);

    // Each member depends on ones declared before it, and cleanup() releases them in the reverse
    // order.
    std::unique_ptr<testsupport::FakeNmcli> _nmcli;
    std::unique_ptr<SettingsService> _settings;
    QSharedPointer<WifiManager> _manager;
    std::unique_ptr<Model> _model;
    std::unique_ptr<QAbstractItemModelTester> _tester;
};

void tst_WirelessNetworkModel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_WirelessNetworkModel::init()
{
    // Written before the manager is built, since that is when it reads the known networks. "known"
    // is the one name for which KnownRole is true in these tests.
    PavrikSettings().setWifiKnownSsids(R"([{"hasPassword":true,"ssid":"known"}])");
    _nmcli = std::make_unique<testsupport::FakeNmcli>();
    QVERIFY(_nmcli->isReady());
    _settings = std::make_unique<SettingsService>();
    // Goes without a secure storage, as no test here connects with a password.
    _manager.reset(new WifiManager(*_settings, nullptr));
    _model = std::make_unique<Model>(_manager);
    // Checks the model's consistency at each change it signals; in this mode a violation fails the
    // running test.
    _tester = std::make_unique<QAbstractItemModelTester>(
        _model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_WirelessNetworkModel::cleanup()
{
    _tester.reset();
    _model.reset();
    // The model was given the same shared pointer and goes first, or the manager could outlive the
    // settings it refers to.
    _manager.reset();
    _settings.reset();
    // The manager disconnects its network on the way out: let that reach the
    // fake, not whatever nmcli comes next on PATH.
    QThreadPool::globalInstance()->waitForDone();
    _nmcli.reset();
    PavrikSettings().clear();
}

void tst_WirelessNetworkModel::list(const QByteArray &listing)
{
    QVERIFY(_nmcli->answer("dev wifi", listing));
    QSignalSpy changed(_manager.data(), &WifiManager::availableNetworksChanged);
    _manager->doUpdate();
    // Waits for the command to end and not for the signal, because a listing equal to the last one
    // emits no availableNetworksChanged.
    QTRY_VERIFY(_manager->findChildren<QFutureWatcherBase *>().isEmpty());
}

void tst_WirelessNetworkModel::followsManagerInItsOrder()
{
    list(" :c\n :A\n*:b\n");
    QCOMPARE(rows(*_model), (QStringList{"b", "A", "c"}));
    QCOMPARE(_model->columnCount(), 1);

    list(" :c\n :A\n");
    QCOMPARE(rows(*_model), (QStringList{"A", "c"}));
    // A now has the first row, which b held while it was connected; the state has to follow the
    // name and not the position.
    QVERIFY(!_model->index(0).data(Model::ConnectedRole).toBool());

    // A model made later starts from what the manager has.
    const Model late(_manager);
    QCOMPARE(rows(late), (QStringList{"A", "c"}));
}

// Text and colour show one state even where several roles are true. Connected wins over
// connecting, and connecting wins over known: "live" marked as connecting stays green with
// "(connected)", while the known network turns orange until its mark ends.
void tst_WirelessNetworkModel::rowStates_data()
{
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QList<bool>>("states"); // connected, connecting, disconnecting, known

    QTest::addRow("connected") << "live" << "" << "live (connected)" << QColor(Style::GREEN_3)
                               << QList<bool>{true, false, false, false};
    QTest::addRow("connected wins over connecting")
        << "live" << "connecting" << "live (connected)" << QColor(Style::GREEN_3)
        << QList<bool>{true, true, false, false};
    QTest::addRow("connecting") << "known" << "connecting" << "known (connecting)"
                                << QColor(Style::ORANGE) << QList<bool>{false, true, false, true};
    QTest::addRow("disconnecting") << "other" << "disconnecting" << "other (disconnecting)"
                                   << QColor(Style::ORANGE) << QList<bool>{false, false, true, false};
    QTest::addRow("known") << "known" << "" << "known" << QColor(Style::BLUE)
                           << QList<bool>{false, false, false, true};
    QTest::addRow("plain") << "other" << "" << "other" << QColor(Style::BLUE_5)
                           << QList<bool>{false, false, false, false};
}

void tst_WirelessNetworkModel::rowStates()
{
    QFETCH(QString, network);
    QFETCH(QString, mark);
    QFETCH(QColor, colour);
    QFETCH(QList<bool>, states);
    list("*:live\n :known\n :other\n");
    // The mark is set after list(), since a refill would clear it again.
    if (mark == QLatin1String("connecting"))
        emit _manager->connecting(network);
    else if (mark == QLatin1String("disconnecting"))
        emit _manager->disconnecting(network);

    // The manager sorts the listing to live, known, other, so the row is looked up by name. A
    // missing name gives row -1 and thus an invalid index, which the next check catches.
    const QModelIndex index = _model->index(rows(*_model).indexOf(network));
    QVERIFY(index.isValid());
    QTEST(index.data(Qt::DisplayRole).toString(), "text");
    QCOMPARE(index.data(Qt::ForegroundRole).value<QBrush>(), QBrush(colour));
    QCOMPARE(index.data(Model::SsidRole).toString(), network);
    const QList<bool> actual{index.data(Model::ConnectedRole).toBool(),
                             index.data(Model::ConnectingRole).toBool(),
                             index.data(Model::DisconnectingRole).toBool(),
                             index.data(Model::KnownRole).toBool()};
    QCOMPARE(actual, states);
    // The number after KnownRole belongs to no role of the model and must yield an invalid
    // QVariant.
    QVERIFY(!index.data(Model::KnownRole + 1).isValid());

    // A refill ends every mark.
    list("*:live\n :known\n");
    // Row 1 is "known", the network marked in the "connecting" row of the data.
    QVERIFY(!_model->index(1).data(Model::ConnectingRole).toBool());
}

void tst_WirelessNetworkModel::marksRefreshOnlyTheirRow()
{
    list(" :a\n :b\n :c\n");
    QSignalSpy changed(_model.get(), &QAbstractItemModel::dataChanged);
    emit _manager->connecting("a");
    emit _manager->disconnecting("c");
    QCOMPARE(changed.count(), 2);
    // The arguments of dataChanged are the first and the last index of the range. Both are row 0
    // for a, so b and c are not redrawn.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
    QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 2);
    // The later mark replaces the earlier one: a no longer counts as connecting once c is
    // disconnecting.
    QVERIFY(!_model->index(0).data(Model::ConnectingRole).toBool());
    QVERIFY(_model->index(2).data(Model::DisconnectingRole).toBool());

    // A name not listed refreshes nothing.
    emit _manager->connecting("gone");
    QCOMPARE(changed.count(), 2);
}

void tst_WirelessNetworkModel::outOfRange()
{
    list(" :a\n :b\n");
    // The list has a single column, and index() answers a request for column 5 with column 0.
    QCOMPARE(_model->index(1, 5).column(), 0);
    QVERIFY(!_model->index(2).isValid());
    QVERIFY(!_model->index(-1).isValid());
    QVERIFY(!_model->parent(_model->index(0)).isValid());
    // An index kept over a refill that shortened the list, as a stale view holds.
    const QModelIndex stale = _model->index(1);
    list(" :a\n");
    for (int role : {int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Model::SsidRole),
                     int(Model::KnownRole)}) {
        QVERIFY(!_model->data(QModelIndex(), role).isValid());
        // Row 1 is gone now that only a is listed, so data() has to check the row against the
        // current length before it reads, whatever the role.
        QVERIFY(!_model->data(stale, role).isValid());
    }
}

// In the first case b connects and moves to the top, giving b, a, c, so c is found at row 2 again
// after the refill. In the second c is no longer listed, and Qt reports the missing current index
// as row -1.
void tst_WirelessNetworkModel::currentRowFollowsItsName_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<int>("row");
    QTest::addRow("moved") << QByteArray("*:b\n :a\n :c\n") << 2;
    QTest::addRow("gone") << QByteArray(" :a\n :b\n") << -1;
}

void tst_WirelessNetworkModel::currentRowFollowsItsName()
{
    QFETCH(QByteArray, listing);
    list(" :a\n :b\n :c\n");
    QItemSelectionModel selection(_model.get());
    // Handed over before the next listing arrives, because it is during the refill that the model
    // has to carry the current row over by name.
    _model->setSelectionModel(&selection);
    selection.setCurrentIndex(_model->index(2), QItemSelectionModel::SelectCurrent);

    list(listing);
    QTEST(selection.currentIndex().row(), "row");
    // In the "gone" case the invalid index is the expected result, so name and selection are
    // checked only where c survived.
    if (selection.currentIndex().isValid()) {
        QCOMPARE(selection.currentIndex().data(Model::SsidRole).toString(), QStringLiteral("c"));
        QVERIFY(selection.isSelected(selection.currentIndex()));
    }
}

QTEST_MAIN(tst_WirelessNetworkModel)
#include "tst_wirelessnetworkmodel.moc"
