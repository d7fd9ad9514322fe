#include "service/paramstools.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/previewwidget.h"
#include "explorer/explorerfileitem.h"
#include "explorer/filedialog.h"
#include "explorer/filesystemmodel.h"
#include "machine/machinenodesimulator.h"
#include "modes/parametermode.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/korparameters.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"
#include "widgets/pavriklistview.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/style.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QString notice = QStringLiteral("Please note that the maximum bending angle has changed!");
const QString klickSystem = QStringLiteral("OW-KOR-Klick-1");
const QString standardSystem = QStringLiteral("OW-KOR-Standard-1");

// The simulator, keeping every parameter it is sent and refusing the ones
// it is told to.
class SendingNode : public machine::MachineNodeSimulator
{
public:
    bool setParameter(const ParameterDescriptor &parameter) override
    {
        sent << int(parameter.getNo());
        MachineNodeSimulator::setParameter(parameter);
        return !refused.contains(int(parameter.getNo()));
    }

    QList<int> sent;
    QSet<int> refused;
};

struct Limits
{
    double value;
    double minimum;
    double maximum;
};


} // namespace

class tst_ParamsTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clampingToolBoundsTheBendingAngle_data();
    void clampingToolBoundsTheBendingAngle();
    void anotherSystemDropsTheTool();
    void refillsNeverChoose_data();
    void refillsNeverChoose();
    void import_data();
    void import();
    void importsSeveralFilesInOneGo();
    void choicesReachTheSettingsListenersAtOnce_data();
    void choicesReachTheSettingsListenersAtOnce();
    void layoutFollowsThePanel_data();
    void layoutFollowsThePanel();
    void columnTitlesStandInFromTheirLists_data();
    void columnTitlesStandInFromTheirLists();

private:
    ParamsTools *openToolsPage();
    // A tool file of the clamping-beam tools of the Klick system; an empty
    // type leaves the header out.
    QString writeToolFile(const QString &name, const QString &type, double angle, double height) const;
    void tap(PreviewWidget *list, const QString &uniqueId) const;
    // A tap and what it posts, without a turn of the event loop: nothing
    // the file watcher tells comes between.
    void tapAtOnce(PreviewWidget *list, const QString &uniqueId) const;
    // Scrolled to the top of the list, as the operator leaves it.
    QModelIndex scrolledTo(PreviewWidget *list, const QString &uniqueId) const;
    Limits limits(double number) const;
    void setLimits(double number, Limits limits) const;
    // Chooses the Klick system and in it the tool by taps.
    void chooseClampingTool(ParamsTools *page, const QString &tool) const;

    SendingNode *_node = nullptr;
    std::unique_ptr<testsupport::MainWindowCase> _case;
    std::unique_ptr<testsupport::CaseDir> _files;
    PavrikMainWindow *_window = nullptr;
};

void tst_ParamsTools::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<SendingNode>();
    _node = node.get();
    machine::installControl(std::move(node));
}

void tst_ParamsTools::init()
{
    _node->sent.clear();
    _node->refused.clear();
    _case = std::make_unique<testsupport::MainWindowCase>();
    _files = std::make_unique<testsupport::CaseDir>();
}

void tst_ParamsTools::cleanup()
{
    setVolumeSource({});
    _case.reset();
    _window = nullptr;
}

ParamsTools *tst_ParamsTools::openToolsPage()
{
    _window = &_case->open();
    if (!testsupport::configureKor(*_window->dataProviders().parameterProvider()))
        return nullptr;
    ParameterMode *screen = _window->parameterScreen();
    screen->changeState(ParameterMode::Statistics);
    _window->showParameterMode();
    // A KOR machine, whose report refills the tools page.
    QSharedPointer<ParameterDescriptor> type = _window->dataProviders().parameterProvider()->parameter(904);
    type->setValue(8, 0, 20);
    if (!_window->dataProviders().parameterProvider()->save(type))
        return nullptr;
    for (auto *button : screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == QLatin1String("Tools"))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    auto *page = screen->findChild<ParamsTools *>();
    return page->isVisible() && page->machineTypeText() == QLatin1String("KOR") ? page : nullptr;
}

QString tst_ParamsTools::writeToolFile(const QString &name, const QString &type, double angle, double height) const
{
    const QString path = _files->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QString header;
    if (!type.isEmpty()) {
        header = QStringLiteral("<HEADER ID=\"%1\" Type=\"%2\" System=\"Klick\" Model=\"\" Adjustment=\"\" "
                                "Kinematics=\"\" Width=\"20\" Height=\"%3\" Angle=\"%4\" Radius=\"1\" "
                                "X-Offset=\"0\" Y-Offset=\"0\"/>")
                         .arg(name.section(QLatin1Char('.'), 0, 0), type)
                         .arg(height)
                         .arg(angle);
    }
    file.write(QStringLiteral("<?xml version=\"1.0\"?><DXF>%1<DXF-POLYGON-POINT-COLLECTION><POINTS>"
                              "<POINT x=\"0\" y=\"0\"/><POINT x=\"20\" y=\"0\"/><POINT x=\"10\" y=\"%2\"/>"
                              "</POINTS></DXF-POLYGON-POINT-COLLECTION></DXF>")
                       .arg(header)
                       .arg(height)
                       .toUtf8());
    return path;
}

QModelIndex tst_ParamsTools::scrolledTo(PreviewWidget *list, const QString &uniqueId) const
{
    PavrikListView *view = list->listView();
    QModelIndex index;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const auto tool = view->model()->index(row, 0).data(Qt::EditRole).value<tool::ToolDescriptor>();
        if (tool.hasUniqueId(uniqueId))
            index = view->model()->index(row, 0);
    }
    // Where a scroll by the operator leaves it: the list snaps a tile to its
    // top, with a strip of the next one below.
    if (index.isValid())
        view->scrollTo(index, QAbstractItemView::PositionAtTop);
    return index;
}

void tst_ParamsTools::tap(PreviewWidget *list, const QString &uniqueId) const
{
    const QModelIndex index = scrolledTo(list, uniqueId);
    QVERIFY2(index.isValid(), qPrintable(uniqueId));
    PavrikListView *view = list->listView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTRY_COMPARE(list->getSelectedIndex(), index.row());
}

void tst_ParamsTools::tapAtOnce(PreviewWidget *list, const QString &uniqueId) const
{
    const QModelIndex index = scrolledTo(list, uniqueId);
    QVERIFY2(index.isValid(), qPrintable(uniqueId));
    PavrikListView *view = list->listView();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(list->getSelectedIndex(), index.row());
}

Limits tst_ParamsTools::limits(double number) const
{
    QSharedPointer<ParameterDescriptor> parameter = _window->dataProviders().parameterProvider()->parameter(number);
    return {parameter->getValueAsPrimitiveType(), parameter->getValueMinAsPrimitiveType(),
            parameter->getValueMaxAsPrimitiveType()};
}

void tst_ParamsTools::setLimits(double number, Limits limits) const
{
    QSharedPointer<ParameterProvider> parameters = _window->dataProviders().parameterProvider();
    QSharedPointer<ParameterDescriptor> parameter = parameters->parameter(number);
    parameter->setNr(number);
    parameter->setValue(limits.value, limits.minimum, limits.maximum);
    QVERIFY(parameters->save(parameter));
}

void tst_ParamsTools::chooseClampingTool(ParamsTools *page, const QString &tool) const
{
    tap(page->systemList(ParamsTools::ClampingBeam), klickSystem);
    QCOMPARE(PavrikSettings().currentClampBeam(), klickSystem);
    tap(page->toolList(ParamsTools::ClampingBeam), tool);
}

void tst_ParamsTools::clampingToolBoundsTheBendingAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("previous");
    QTest::addColumn<int>("refused");
    QTest::addColumn<bool>("noticed");
    QTest::addRow("narrower tool") << 90.0 << 135.0 << 0 << true;
    QTest::addRow("wider tool") << 135.0 << 90.0 << 0 << false;
    QTest::addRow("same angle") << 90.0 << 90.0 << 0 << false;
    QTest::addRow("machine refuses 102") << 90.0 << 135.0 << 102 << true;
    QTest::addRow("machine refuses 101") << 90.0 << 135.0 << 101 << true;
    QTest::addRow("machine refuses 325") << 90.0 << 135.0 << 325 << true;
}

// The tool's angle becomes the bending-angle limit and the reference point's
// upper limit, its height the tool height; a smaller limit is told once,
// between 101 and 325. A refused send is logged and saved all the same.
void tst_ParamsTools::clampingToolBoundsTheBendingAngle()
{
    QFETCH(double, angle);
    QFETCH(double, previous);
    QFETCH(int, refused);
    QFETCH(bool, noticed);
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    testsupport::OperatorLog log(_files->path());
    page->importTools({writeToolFile(QStringLiteral("T-90.xml"), QStringLiteral("Upperbeamtool"), angle, 75)});
    setLimits(102, {previous, 10, 180});
    setLimits(101, {20, 0, 180});
    setLimits(325, {0, 0, 0});
    _node->refused = {refused};
    _node->sent.clear();

    QStringList asked;
    Limits atNotice101{};
    Limits atNotice325{};
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &) {
        asked << text;
        atNotice101 = limits(101);
        atNotice325 = limits(325);
        return int(ConfirmationDialog::FirstAccept);
    });
    chooseClampingTool(page, QStringLiteral("T-90"));

    QCOMPARE(PavrikSettings().currentClampBeamTool(), QStringLiteral("T-90"));
    const Limits limit = limits(102);
    QCOMPARE(limit.value, angle);
    QCOMPARE(limit.minimum, 10.0);
    QCOMPARE(limit.maximum, angle);
    QCOMPARE(limits(101).maximum, angle);
    QCOMPARE(limits(101).value, 20.0);
    const Limits height = limits(325);
    QCOMPARE(height.value, 75.0);
    QCOMPARE(height.minimum, 75.0);
    QCOMPARE(height.maximum, 75.0);
    QCOMPARE(asked, noticed ? QStringList{notice} : QStringList{});
    if (noticed) {
        QCOMPARE(atNotice101.maximum, angle);
        QCOMPARE(atNotice325.value, 0.0);
    }
    // Each goes to the machine from the page and again with its saving.
    QCOMPARE(_node->sent, (QList<int>{102, 102, 101, 101, 325, 325}));
    const QStringList warnings = log.messages(QStringLiteral("WARNING")).filter(QStringLiteral("failed at machine"));
    QCOMPARE(warnings, refused ? QStringList{QStringLiteral("Setting parameter '%1' failed at machine").arg(refused)}
                               : QStringList{});
}

// A tap on another system drops the tool as if it were taken off: 102 and
// 325 fall to 0, and the stored tool, not in the new system, is forgotten.
void tst_ParamsTools::anotherSystemDropsTheTool()
{
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    page->importTools({writeToolFile(QStringLiteral("T-90.xml"), QStringLiteral("Upperbeamtool"), 90, 75)});
    setLimits(102, {135, 0, 180});
    setLimits(101, {0, 0, 180});
    chooseClampingTool(page, QStringLiteral("T-90"));
    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &) {
        asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });

    tap(page->systemList(ParamsTools::ClampingBeam), standardSystem);

    QCOMPARE(PavrikSettings().currentClampBeam(), standardSystem);
    QCOMPARE(PavrikSettings().currentClampBeamTool(), QString());
    QCOMPARE(limits(102).value, 0.0);
    QCOMPARE(limits(102).maximum, 0.0);
    QCOMPARE(limits(325).maximum, 0.0);
    QCOMPARE(asked, QStringList{notice});
    PreviewWidget *tools = page->toolList(ParamsTools::ClampingBeam);
    QVERIFY(tools->listView()->model()->rowCount() > 0);
    QCOMPARE(tools->getSelectedTool().getUniqueId(), QString());
}

void tst_ParamsTools::refillsNeverChoose_data()
{
    QTest::addColumn<QString>("refill");
    // Whether the machine type still has the chosen systems.
    QTest::addColumn<bool>("stillSelected");
    QTest::addRow("machine reports its type") << "report" << true;
    QTest::addRow("another machine type") << "type" << false;
    QTest::addRow("import") << "import" << true;
}

// Only taps choose: a refill shows the stored choices again, and a machine
// type without them shows nothing chosen, but no key is cleared and no
// parameter written.
void tst_ParamsTools::refillsNeverChoose()
{
    QFETCH(QString, refill);
    QFETCH(bool, stillSelected);
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    page->importTools({writeToolFile(QStringLiteral("T-90.xml"), QStringLiteral("Upperbeamtool"), 90, 75)});
    chooseClampingTool(page, QStringLiteral("T-90"));
    tap(page->systemList(ParamsTools::BendingBeam), QStringLiteral("BW-KOR-Standard"));
    const Limits limit = limits(102);
    _node->sent.clear();
    QSignalSpy partsChanged(page, &ParamsTools::machinePartsChanged);

    if (refill == QLatin1String("report")) {
        emit _node->parameterChanged(904, 8);
    } else if (refill == QLatin1String("type")) {
        QSharedPointer<ParameterDescriptor> type = _window->dataProviders().parameterProvider()->parameter(904);
        type->setValue(1, 0, 20);
        QVERIFY(_window->dataProviders().parameterProvider()->save(type));
        QCOMPARE(page->machineTypeText(), QStringLiteral("KEL"));
        _node->sent.clear();
    } else {
        page->importTools({writeToolFile(QStringLiteral("T-120.xml"), QStringLiteral("Upperbeamtool"), 120, 80)});
        QCOMPARE(partsChanged.count(), 1);
    }
    QCoreApplication::processEvents();

    QCOMPARE(PavrikSettings().currentClampBeam(), klickSystem);
    QCOMPARE(PavrikSettings().currentClampBeamTool(), QStringLiteral("T-90"));
    QCOMPARE(PavrikSettings().currentBendingBeam(), QStringLiteral("BW-KOR-Standard"));
    QCOMPARE(_node->sent, QList<int>{});
    QCOMPARE(limits(102).value, limit.value);
    QCOMPARE(page->systemList(ParamsTools::ClampingBeam)->getSelectedTool().getUniqueId(),
             stillSelected ? klickSystem : QString());
    if (stillSelected)
        QCOMPARE(page->toolList(ParamsTools::ClampingBeam)->getSelectedTool().getUniqueId(), QStringLiteral("T-90"));
    QCOMPARE(page->systemList(ParamsTools::BendingBeam)->getSelectedTool().getUniqueId(),
             stillSelected ? QStringLiteral("BW-KOR-Standard") : QString());
}

void tst_ParamsTools::import_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<double>("storedHeight");
    QTest::addRow("new tool") << "T-NEW.xml" << "Upperbeamtool" << 0 << "" << 33.0;
    QTest::addRow("replaced") << "OWZ-K-24-180-R05.xml" << "Upperbeamtool" << 0
                              << "A tool by the name 'OWZ-K-24-180-R05' already exists.\n\nOverwrite?" << 33.0;
    QTest::addRow("kept") << "OWZ-K-24-180-R05.xml" << "Upperbeamtool" << -1
                          << "A tool by the name 'OWZ-K-24-180-R05' already exists.\n\nOverwrite?" << 24.0;
    QTest::addRow("no tool in the file") << "T-EMPTY.xml" << "" << 0
                                         << "The file 'T-EMPTY.xml' holds no tool with an id and was not imported."
                                         << -1.0;
    QTest::addRow("no name") << ".xml" << "Upperbeamtool" << 0
                             << "The file '.xml' holds no tool with an id and was not imported." << -1.0;
}

// Each file on its own: a question before a stored tool is replaced, a
// message for a file without a tool, and the next file is imported all the
// same; no choice and no parameter changes.
void tst_ParamsTools::import()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(int, answer);
    QFETCH(QString, asked);
    QFETCH(double, storedHeight);
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    QStringList questions;
    ConfirmationDialog::setAnswerProvider([&](const QString &text, const QStringList &) {
        questions << text;
        return answer;
    });
    QSignalSpy partsChanged(page, &ParamsTools::machinePartsChanged);
    const QString clampBeam = PavrikSettings().currentClampBeam();
    _node->sent.clear();

    page->importTools({writeToolFile(file, type, 150, 33),
                       writeToolFile(QStringLiteral("T-NEXT.xml"), QStringLiteral("Upperbeamtool"), 150, 44)});

    QCOMPARE(questions, asked.isEmpty() ? QStringList{} : QStringList{asked});
    QSharedPointer<IToolPersistentStorage> store = _window->dataProviders().toolProvider();
    const tool::ToolDescriptor stored = store->getTool(file.section(QLatin1Char('.'), 0, 0));
    if (storedHeight < 0)
        QVERIFY(stored.getUniqueId().isEmpty());
    else
        QCOMPARE(stored.getHeight(), storedHeight);
    QCOMPARE(store->getTool(QStringLiteral("T-NEXT")).getHeight(), 44.0);
    QCOMPARE(partsChanged.count(), 1);
    QCOMPARE(PavrikSettings().currentClampBeam(), clampBeam);
    QCOMPARE(_node->sent, QList<int>{});
}

// The import button opens the file dialog that takes several files: the
// operator taps two tool files of a stick and OK, and both are in the store.
void tst_ParamsTools::importsSeveralFilesInOneGo()
{
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    const QString stick = _files->path();
    const QStringList chosen = {writeToolFile(QStringLiteral("T-A.xml"), QStringLiteral("Upperbeamtool"), 90, 61),
                                writeToolFile(QStringLiteral("T-B.xml"), QStringLiteral("Upperbeamtool"), 120, 62),
                                writeToolFile(QStringLiteral("T-C.xml"), QStringLiteral("Upperbeamtool"), 135, 63)};
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QStringLiteral("STICK"), true, true}}; }});
    PavrikSettings settings;
    settings.setSystemDirectory(stick);
    settings.setConfigNetworkMountPoint(_files->filePath(QStringLiteral("none")));

    bool answered = false;
    testsupport::whenModalShown<FileDialog>([&](FileDialog *dialog) {
        auto *tree = dialog->findChild<PavrikTreeView *>();
        const bool read = QTest::qWaitFor(
            [tree] {
                return !static_cast<FileSystemModel *>(tree->model())->isLoading() && tree->model()->rowCount() == 1;
            },
            10000);
        if (read) {
            tree->selectionModel()->select(tree->model()->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            for (ExplorerFileItem *tile : dialog->findChildren<ExplorerFileItem *>()) {
                if (tile->filePath() != chosen.at(1))
                    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, tile->height() - 20));
            }
            answered = dialog->files().size() == 2;
        }
        QTest::mouseClick(dialog->findChild<PavrikPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
    QTest::mouseClick(page->findChild<PavrikToolButton *>(QStringLiteral("BTN_ImportTools")), Qt::LeftButton);

    QVERIFY(answered);
    QSharedPointer<IToolPersistentStorage> store = _window->dataProviders().toolProvider();
    QCOMPARE(store->getTool(QStringLiteral("T-A")).getHeight(), 61.0);
    QCOMPARE(store->getTool(QStringLiteral("T-C")).getHeight(), 63.0);
    QVERIFY(store->getTool(QStringLiteral("T-B")).getUniqueId().isEmpty());
}

void tst_ParamsTools::layoutFollowsThePanel_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<bool>("compact");
    QTest::addRow("small panel") << Globals::SIZE_MIN << true;
    QTest::addRow("large panel") << QSize(1920, 1080) << false;
}

// The small panel shows one beam at a time behind its tab row and starts on
// the clamping beam at every show; the large one shows all three. A tile is
// never taller than wide.
void tst_ParamsTools::layoutFollowsThePanel()
{
    QFETCH(QSize, panel);
    QFETCH(bool, compact);
    PavrikSettings settings;
    settings.setFullScreenSize(panel);
    settings.sync();
    ParamsTools page(_case->open().screenContext());
    page.resize(panel.width() * 4 / 5, panel.height() * 4 / 5);
    page.show();
    QCOMPARE(page.isCompact(), compact);
    auto *bendingTab = page.findChild<QToolButton *>(QStringLiteral("BTN_TabBendingBeam"));
    QCOMPARE(bendingTab->isVisible(), compact);
    const auto shownBeams = [&page]() {
        QString shown;
        for (const char *title : {"LB_ClampingBeam", "LB_BendingBeam", "LB_LowerBeam"})
            shown += page.findChild<QWidget *>(QLatin1String(title))->isVisible() ? QLatin1Char('v') : QLatin1Char('-');
        return shown;
    };
    QCOMPARE(shownBeams(), compact ? QStringLiteral("v--") : QStringLiteral("vvv"));
    if (compact) {
        QTest::mouseClick(bendingTab, Qt::LeftButton);
        QCOMPARE(shownBeams(), QStringLiteral("-v-"));
        QVERIFY(!bendingTab->isEnabled());
        page.hide();
        page.show();
        QCOMPARE(shownBeams(), QStringLiteral("v--"));
    }
    for (auto *frame : page.findChildren<QWidget *>()) {
        if (frame->maximumSize() == frame->minimumSize() && frame->findChild<PreviewWidget *>())
            QVERIFY(frame->width() >= frame->height());
    }
}

void tst_ParamsTools::columnTitlesStandInFromTheirLists_data()
{
    layoutFollowsThePanel_data();
}

// The title over each list is set in from the edge where the list's frame
// begins, not flush on it.
void tst_ParamsTools::columnTitlesStandInFromTheirLists()
{
    QFETCH(QSize, panel);
    PavrikSettings settings;
    settings.setFullScreenSize(panel);
    settings.sync();
    ParamsTools page(_case->open().screenContext());
    page.resize(panel.width() * 4 / 5, panel.height() * 4 / 5);
    page.show();
    int checked = 0;
    for (const char *name : {"LB_ClampingBeam", "LB_ClampingBeamTools", "LB_BendingBeam", "LB_BendingBeamTools",
                             "LB_LowerBeam", "LB_LowerBeamTools"}) {
        auto *title = page.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(title, name);
        if (!title->isVisible())
            continue;
        QVERIFY(!title->text().isEmpty());
        const QRect titleBox(title->mapTo(&page, QPoint(0, 0)), title->size());
        // The list under the title: the nearest scroll area below it.
        const QScrollArea *list = nullptr;
        for (const QScrollArea *area : page.findChildren<QScrollArea *>()) {
            const QRect box(area->mapTo(&page, QPoint(0, 0)), area->size());
            if (area->isVisible() && box.top() > titleBox.bottom() && box.left() <= titleBox.center().x()
                && box.right() >= titleBox.center().x()
                && (!list || box.top() < list->mapTo(&page, QPoint(0, 0)).y()))
                list = area;
        }
        QVERIFY2(list, name);
        ++checked;
        const int textLeft = titleBox.left() + title->contentsRect().left();
        const int listLeft = list->mapTo(&page, QPoint(0, 0)).x();
        QVERIFY2(textLeft - listLeft >= Style::TEXT_MARGIN,
                 qPrintable(QStringLiteral("%1 at x %2, its list at x %3").arg(QLatin1String(name)).arg(textLeft).arg(listLeft)));
    }
    QVERIFY(checked >= 2);
}

void tst_ParamsTools::choicesReachTheSettingsListenersAtOnce_data()
{
    QTest::addColumn<int>("beam");
    // Empty for a system: the first one not chosen yet.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("key");
    QTest::addRow("clamping beam") << int(ParamsTools::ClampingBeam) << "" << CURRENT_CLAMP_BEAM;
    QTest::addRow("bending beam") << int(ParamsTools::BendingBeam) << "" << CURRENT_BENDING_BEAM;
    QTest::addRow("lower beam") << int(ParamsTools::LowerBeam) << "" << CURRENT_LOWER_BEAM;
    QTest::addRow("clamping-beam tool") << int(ParamsTools::ClampingBeam) << "T-90" << CURRENT_CLAMP_BEAM_TOOL;
}

// The screens that draw with the mounted tools listen to the settings
// service: a choice reaches them with the tap that made it, not when the
// file watcher notices the written file later; and with the value chosen.
void tst_ParamsTools::choicesReachTheSettingsListenersAtOnce()
{
    QFETCH(int, beam);
    QFETCH(QString, tool);
    QFETCH(QString, key);
    ParamsTools *page = openToolsPage();
    QVERIFY(page);
    const auto lists = ParamsTools::Beam(beam);
    if (!tool.isEmpty()) {
        page->importTools({writeToolFile(tool + QStringLiteral(".xml"), QStringLiteral("Upperbeamtool"), 90, 75)});
        tap(page->systemList(lists), klickSystem);
    }
    PreviewWidget *list = tool.isEmpty() ? page->systemList(lists) : page->toolList(lists);
    QString chosen = tool;
    for (int row = 0; chosen.isEmpty() && row < list->listView()->model()->rowCount(); ++row) {
        const auto each = list->listView()->model()->index(row, 0).data(Qt::EditRole).value<tool::ToolDescriptor>();
        if (row != list->getSelectedIndex())
            chosen = each.getUniqueId();
    }
    QVERIFY(!chosen.isEmpty());
    SettingsService &settings = _window->screenContext().settings();
    QHash<QString, QString> heard;
    QObject listener;
    connect(&settings, &SettingsService::valueChanged, &listener,
            [&](const QString &changed) { heard.insert(changed, settings.values().value(changed).toString()); });

    tapAtOnce(list, chosen);

    QCOMPARE(heard.value(key), chosen);
}

QTEST_MAIN(tst_ParamsTools)
#include "tst_paramstools.moc"
