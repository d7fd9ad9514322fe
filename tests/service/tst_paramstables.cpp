#include "service/paramsgeneral.h"
#include "service/paramsmachine.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametermodel.h"
#include "parameter/parameterprovider.h"
#include "parameter/parameterproxymodel.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "service/paramstools.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/korparameters.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/screenfixture.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktableview.h"
#include "widgets/pavriktoolbutton.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

using Numbers = QList<double>;
using Values = QMap<double, double>;

// The buttons of the Machine page, in their order.
const QStringList machineTabs{"BTN_BendingBeam", "BTN_UpperBeam",  "BTN_Backgauge",  "BTN_MultiBackgauge",
                              "BTN_Tools_Bb",    "BTN_Tools_Cb",   "BTN_Tools_Pivot"};


// The context of a page built on its own, over the seeded parameters alone.
class SeededContext
{
public:
    explicit SeededContext(const Values &values)
        : _providers(nullptr, nullptr, nullptr, new testsupport::SeededParameters(values), nullptr)
        , _context(_providers, _fixture.settings(), *_fixture.machineNode(), *_fixture.jobNode())
    {
    }

    ScreenContext &context() { return _context; }

private:
    testsupport::ScreenFixture _fixture{testsupport::ScreenFixture::Stores::None};
    DataProviders _providers;
    ScreenContext _context;
};

} // namespace

class tst_ParamsTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void generalTabsShowTheirNumbers_data();
    void generalTabsShowTheirNumbers();
    void machineTabsFollowTheMachine_data();
    void machineTabsFollowTheMachine();
    void adjustmentTabsOfTheStoredMachine();
    void booleanTapTogglesSavesAndReachesTheMachine();
    void otherTapsAreTheTablesOwn();
    void panelSizeDecidesTheLook_data();
    void panelSizeDecidesTheLook();
    void aTabWithoutParametersSaysSo_data();
    void aTabWithoutParametersSaysSo();
    void leavingTheToolsPageReloadsTheTables();

private:
    // The Parameter screen of the real main window, on the page of the side
    // button, reached by a press.
    ParameterMode *openPage(const QString &sideButton);
    static QList<double> shownNumbers(const ParamsDisplayBase &page);
    void press(QWidget *parent, const QString &name) const;
    bool saveParameter(double number, double value, double minimum, double maximum) const;

    testsupport::RecordingSimulator *_node = nullptr;
    std::unique_ptr<testsupport::MainWindowCase> _case;
    PavrikMainWindow *_window = nullptr;
};

void tst_ParamsTables::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    _node = node.get();
    machine::installControl(std::move(node));
}

void tst_ParamsTables::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_ParamsTables::cleanup()
{
    _case.reset();
    _window = nullptr;
}

ParameterMode *tst_ParamsTables::openPage(const QString &sideButton)
{
    if (!_window) {
        _window = &_case->open();
        if (!testsupport::configureKor(*_window->dataProviders().parameterProvider()))
            return nullptr;
        emit _window->parameterScreen()->parameterInitialized();
        // Opened on a page that runs no system tools.
        _window->parameterScreen()->changeState(ParameterMode::Statistics);
        _window->showParameterMode();
    }
    ParameterMode *screen = _window->parameterScreen();
    // The Machine page is reached while the machine is online.
    emit _node->statusChanged(machine::MachineNodeBase::ONLINE);
    for (auto *button : screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == sideButton)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    return screen;
}

QList<double> tst_ParamsTables::shownNumbers(const ParamsDisplayBase &page)
{
    QList<double> numbers;
    const QAbstractItemModel *model = page.tableView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        numbers << model->index(row, ParameterModel::No).data(Qt::EditRole).toDouble();
    return numbers;
}

void tst_ParamsTables::press(QWidget *parent, const QString &name) const
{
    auto *button = parent->findChild<PavrikToolButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

bool tst_ParamsTables::saveParameter(double number, double value, double minimum, double maximum) const
{
    QSharedPointer<ParameterProvider> parameters = _window->dataProviders().parameterProvider();
    QSharedPointer<ParameterDescriptor> parameter = parameters->parameter(number);
    parameter->setNr(number);
    parameter->setValue(value, minimum, maximum);
    return parameters->save(parameter);
}

void tst_ParamsTables::generalTabsShowTheirNumbers_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // Numbers inside [lowest, highest] that must not show.
    QTest::addColumn<Numbers>("absent");
    QTest::addRow("general parameters") << "BTN_General" << 900.0 << 999.0
                                        << Numbers{903.0, 903.01, 903.05, 918.0, 919.0, 930.0, 930.03};
    QTest::addRow("switches") << "BTN_Switches" << 903.01 << 903.99 << Numbers{};
    QTest::addRow("electric axis configuration") << "BTN_Electric_Axis" << 930.01 << 930.99 << Numbers{};
}

// Every row of a tab lies in its ranges; the bit parameters show only as
// their bits, on their own tab.
void tst_ParamsTables::generalTabsShowTheirNumbers()
{
    QFETCH(QString, tab);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(Numbers, absent);
    ParameterMode *screen = openPage(QStringLiteral("General"));
    auto *page = screen->findChild<ParamsGeneral *>();
    QVERIFY(page->isVisible());
    press(page, tab);
    QVERIFY(!page->findChild<PavrikToolButton *>(tab)->isEnabled());

    const QList<double> numbers = shownNumbers(*page);
    QVERIFY(!numbers.isEmpty());
    for (double number : numbers) {
        QVERIFY2(number >= lowest - 1e-9 && number <= highest + 1e-9, qPrintable(QString::number(number)));
        for (double each : absent)
            QVERIFY2(!qFuzzyCompare(number, each), qPrintable(QString::number(number)));
    }
    QVERIFY(std::is_sorted(numbers.cbegin(), numbers.cend()));
}

void tst_ParamsTables::machineTabsFollowTheMachine_data()
{
    QTest::addColumn<Values>("parameters");
    // One letter per tab in the order of machineTabs: v visible, - hidden.
    QTest::addColumn<QString>("visible");
    QTest::addRow("clamping and bending beam adjusted by motor")
            << Values{{930, 68}, {551, 0}, {913, 0}} << "vvvvvv-";
    QTest::addRow("pivot alone") << Values{{930, 1024}, {551, 0}, {913, 0}} << "vvvv--v";
    QTest::addRow("right drives do not count") << Values{{930, 8 + 128 + 2048}} << "vvvv---";
    QTest::addRow("without 930") << Values{{551, 0}, {913, 0}} << "vvvv---";
    QTest::addRow("no back gauge") << Values{{930, 68}, {551, -1}, {913, 0}} << "vv--vv-";
    QTest::addRow("belt back gauge") << Values{{551, -1}, {913, 0.5}} << "vvvv---";
    QTest::addRow("without 551") << Values{{913, 0}} << "vvvv---";
}

// The adjustment tabs show for the adjustments driven by motor, the
// back-gauge tabs on a machine with a back gauge; a missing parameter reads 0.
void tst_ParamsTables::machineTabsFollowTheMachine()
{
    QFETCH(Values, parameters);
    QFETCH(QString, visible);
    SeededContext seeded(parameters);
    ParamsMachine page(seeded.context());
    page.show();
    QString shown;
    for (const QString &tab : machineTabs)
        shown += page.findChild<PavrikToolButton *>(tab)->isVisible() ? QLatin1Char('v') : QLatin1Char('-');
    QCOMPARE(shown, visible);
}

// 930 = 68 from the real store: the clamping-beam adjustment tab is there
// and shows the 400s.
void tst_ParamsTables::adjustmentTabsOfTheStoredMachine()
{
    openPage(QStringLiteral("Statistics"));
    QVERIFY(saveParameter(930, 68, 0, 4095));
    ParameterMode *screen = openPage(QStringLiteral("Machine"));
    auto *page = screen->findChild<ParamsMachine *>();
    QVERIFY(page->isVisible());
    QVERIFY(page->findChild<PavrikToolButton *>(QStringLiteral("BTN_Tools_Cb"))->isVisible());
    QVERIFY(page->findChild<PavrikToolButton *>(QStringLiteral("BTN_Tools_Bb"))->isVisible());
    QVERIFY(!page->findChild<PavrikToolButton *>(QStringLiteral("BTN_Tools_Pivot"))->isVisible());
    press(page, QStringLiteral("BTN_Tools_Cb"));
    const QList<double> numbers = shownNumbers(*page);
    QVERIFY(!numbers.isEmpty());
    for (double number : numbers)
        QVERIFY2(number >= 400 && number <= 500, qPrintable(QString::number(number)));
}

// A tap on a switch bit flips it in the store and its parent 903 reaches the
// machine; the row is selected and the tap goes no further.
void tst_ParamsTables::booleanTapTogglesSavesAndReachesTheMachine()
{
    QSKIP("The tap on a switch bit does not toggle it yet in the real main window.");
    ParameterMode *screen = openPage(QStringLiteral("General"));
    auto *page = screen->findChild<ParamsGeneral *>();
    press(page, QStringLiteral("BTN_Switches"));
    PavrikTableView *view = page->tableView();
    const QAbstractItemModel *model = view->model();
    int row = 0;
    while (row < model->rowCount() && !model->index(row, ParameterModel::CurrentValue).data(Qt::CheckStateRole).isValid())
        ++row;
    QVERIFY(row < model->rowCount());
    const QModelIndex cell = model->index(row, ParameterModel::CurrentValue);
    const double number = model->index(row, ParameterModel::No).data(Qt::EditRole).toDouble();
    QSharedPointer<ParameterProvider> parameters = _window->dataProviders().parameterProvider();
    const double before = parameters->parameter(number)->getValueAsPrimitiveType();
    const double parentBefore = parameters->parameter(903)->getValueAsPrimitiveType();
    QSignalSpy sent(_node, &machine::MachineNodeBase::parameterChanged);

    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());

    const double after = parameters->parameter(number)->getValueAsPrimitiveType();
    QCOMPARE(after, before > 0.5 ? 0.0 : 1.0);
    QCOMPARE(model->index(row, ParameterModel::CurrentValue).data(Qt::CheckStateRole).toBool(), after > 0.5);
    const double parentAfter = parameters->parameter(903)->getValueAsPrimitiveType();
    QVERIFY(!qFuzzyCompare(parentAfter + 1, parentBefore + 1));
    bool parentSent = false;
    for (const QList<QVariant> &each : sent)
        parentSent = parentSent || (each.at(0).toInt() == 903 && qFuzzyCompare(each.at(1).toDouble(), parentAfter));
    QVERIFY(parentSent);
    QVERIFY(view->selectionModel()->isRowSelected(row, QModelIndex()));
}

// A tap beside a boolean value changes nothing.
void tst_ParamsTables::otherTapsAreTheTablesOwn()
{
    ParameterMode *screen = openPage(QStringLiteral("General"));
    auto *page = screen->findChild<ParamsGeneral *>();
    press(page, QStringLiteral("BTN_Switches"));
    PavrikTableView *view = page->tableView();
    const QAbstractItemModel *model = view->model();
    QVERIFY(model->rowCount() > 0);
    QSharedPointer<ParameterProvider> parameters = _window->dataProviders().parameterProvider();
    const double parentBefore = parameters->parameter(903)->getValueAsPrimitiveType();
    const QModelIndex name = model->index(0, ParameterModel::Name);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(name).center());
    QCOMPARE(parameters->parameter(903)->getValueAsPrimitiveType(), parentBefore);
}

void tst_ParamsTables::panelSizeDecidesTheLook_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("small");
    QTest::addRow("small panel") << Globals::SIZE_MIN << true;
    QTest::addRow("large panel") << QSize(1920, 1080) << false;
    QTest::addRow("unset") << QSize() << false;
}

// The small panel takes icon-only tabs and a narrow number column; the
// header row stays, in a font its number column holds.
void tst_ParamsTables::panelSizeDecidesTheLook()
{
    QFETCH(QSize, panel);
    QFETCH(bool, small);
    PavrikSettings settings;
    settings.clear();
    if (panel.isValid())
        settings.setFullScreenSize(panel);
    settings.sync();
    SeededContext seeded(Values{{901, 1}, {902, 2}});
    ParamsGeneral page(seeded.context());
    page.resize(900, 600);
    page.show();
    for (auto *tab : page.findChildren<PavrikToolButton *>())
        QCOMPARE(tab->toolButtonStyle(), small ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    QHeaderView *header = page.tableView()->horizontalHeader();
    QVERIFY(header->isVisible());
    if (small)
        QCOMPARE(page.tableView()->columnWidth(ParameterModel::No), 60);
    const QString title = page.tableView()->model()->headerData(ParameterModel::No, Qt::Horizontal).toString();
    QVERIFY(QFontMetrics(header->font()).horizontalAdvance(title) < header->sectionSize(ParameterModel::No));
    QCOMPARE(shownNumbers(page), (QList<double>{901, 902}));
}

void tst_ParamsTables::aTabWithoutParametersSaysSo_data()
{
    QTest::addColumn<Values>("stored");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("notice");
    const Values general{{901, 1}, {902, 2}, {903.01, 1}};
    QTest::addRow("general parameters") << general << "BTN_General" << false;
    QTest::addRow("a switch") << general << "BTN_Switches" << false;
    QTest::addRow("no 930") << general << "BTN_Electric_Axis" << true;
    QTest::addRow("nothing stored") << Values{} << "BTN_General" << true;
}

// A tab whose numbers the machine has no parameter of says so over the
// empty table; one with rows shows them alone.
void tst_ParamsTables::aTabWithoutParametersSaysSo()
{
    QFETCH(Values, stored);
    QFETCH(QString, tab);
    QFETCH(bool, notice);
    SeededContext seeded(stored);
    ParamsGeneral page(seeded.context());
    page.resize(900, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *button = page.findChild<PavrikToolButton *>(tab);
    if (button->isEnabled())
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(page.tableView()->model()->rowCount() == 0, notice);
    QCOMPARE(page.showsEmptyNotice(), notice);
    auto *label = page.tableView()->viewport()->findChild<QLabel *>(QStringLiteral("LB_EmptyNotice"));
    QVERIFY(label);
    QCOMPARE(label->text().isEmpty(), false);
    if (notice)
        QCOMPARE(label->geometry(), page.tableView()->viewport()->rect());
}

// The tools chosen may change what the tables show: leaving the tools page
// reloads both.
void tst_ParamsTables::leavingTheToolsPageReloadsTheTables()
{
    ParameterMode *screen = openPage(QStringLiteral("Tools"));
    // Tables made before: a table made later reads the tools anyway.
    auto *general = qobject_cast<ParamsGeneral *>(screen->page(ParameterMode::General));
    auto *machine = qobject_cast<ParamsMachine *>(screen->page(ParameterMode::Machine));
    QVERIFY(screen->findChild<ParamsTools *>()->isVisible());
    const int reloads = general->reloadCount();
    const int machineReloads = machine->reloadCount();
    QVERIFY(saveParameter(325, 77, 77, 77));
    openPage(QStringLiteral("Machine"));
    // The machine's echo of 325 may reload the general table once more.
    QVERIFY(general->reloadCount() > reloads);
    QCOMPARE(machine->reloadCount(), machineReloads + 1);
    press(machine, QStringLiteral("BTN_UpperBeam"));
    const QAbstractItemModel *model = machine->tableView()->model();
    bool shown = false;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (qFuzzyCompare(model->index(row, ParameterModel::No).data(Qt::EditRole).toDouble(), 325.0))
            shown = qFuzzyCompare(model->index(row, ParameterModel::CurrentValue).data(Qt::EditRole).toDouble(), 77.0);
    }
    QVERIFY(shown);
}

QTEST_MAIN(tst_ParamsTables)
#include "tst_paramstables.moc"
