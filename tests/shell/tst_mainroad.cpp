#include "shell/pavrikmainwindow.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "shell/configurationmode.h"
#include "shell/homemode.h"
#include "shell/legalmode.h"
#include "testsupport/testenvironment.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

template<typename T>
T *child(QWidget *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qWarning("no widget %s", qPrintable(name));
    return widget;
}

void tap(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    // Radio and check buttons take a tap on their indicator, at the left.
    const bool indicator = qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget);
    const QPoint point = indicator ? QPoint(20, widget->height() / 2) : widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, point);
}

// Picks an entry of a combo box as the operator does: open the list, tap it.
void choose(QComboBox *box, const QString &text)
{
    tap(box);
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex index = view->model()->index(box->findText(text), 0);
    view->scrollTo(index);
    const QPoint point = view->visualRect(index).center();
    // The list ignores a release within the double-click interval of its
    // opening (the release of the opening tap); an operator's second tap
    // always comes later than that.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point, QApplication::doubleClickInterval() + 50);
    QTRY_COMPARE(box->currentText(), text);
}

} // namespace

class tst_MainRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstRunToHomeAndThroughEveryMode();
    void configurationShutDownAsksFirst();
    void newerDatabaseStopsStartUp();

private:
    std::unique_ptr<testsupport::CaseDir> _dir;
    QStringList _questions;
    int _answer = 0;
};

void tst_MainRoad::initTestCase()
{
    testsupport::isolateStandardPaths();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _questions << text;
        return _answer;
    });
}

void tst_MainRoad::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    _questions.clear();
    _answer = 0;
    PavrikSettings settings;
    settings.clear();
    settings.setDatabaseDirectory(_dir->path());
    settings.setApplicationDirectory(_dir->path());
    settings.sync();
}

void tst_MainRoad::cleanup()
{
    _dir.reset();
}

void tst_MainRoad::firstRunToHomeAndThroughEveryMode()
{
    PavrikMainWindow window;
    window.resize(1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStackedWidget *stack = window.screenStack();
    ConfigurationMode *configuration = window.configurationScreen();
    QCOMPARE(stack->currentWidget(), configuration);
    // The flags are loaded when the screen is first shown.
    for (const QString &flag : {QStringLiteral("BTN_English"), QStringLiteral("BTN_German")})
        QVERIFY2(!child<QToolButton>(configuration, flag)->icon().isNull(), qPrintable(flag));

    // The first run speaks German and Submit waits for model, length and units.
    QToolButton *submit = child<QToolButton>(configuration, QStringLiteral("BTN_Submit"));
    QCOMPARE(submit->text(), QStringLiteral("Übernehmen"));
    QVERIFY(!submit->isEnabled());
    tap(child<QRadioButton>(configuration, QStringLiteral("RB_KOR")));
    choose(child<QComboBox>(configuration, QStringLiteral("CB_MachineLength")), QStringLiteral("2500"));
    QVERIFY(!submit->isEnabled());
    tap(child<QRadioButton>(configuration, QStringLiteral("RB_Metric")));
    tap(child<QCheckBox>(configuration, QStringLiteral("CB_Shear")));
    QVERIFY(submit->isEnabled());
    tap(submit);

    // Submitted: settings, parameter file and store written, Home shown.
    QVERIFY2(configuration->lastFailure().isEmpty(), qPrintable(configuration->lastFailure()));
    QCOMPARE(stack->currentWidget(), window.homeScreen());
    PavrikSettings settings;
    QVERIFY(settings.configDone());
    QCOMPARE(settings.controlType(), 0);
    QCOMPARE(settings.role(), 0);
    QCOMPARE(settings.unitsystem(), 0);
    QFile file(_dir->filePath(QStringLiteral("parameter.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("PAVRIK-PARAMETER"));
    const auto parameters = window.dataProviders().parameterProvider()->parameters();
    QCOMPARE(parameters.get(904).getValueAsPrimitiveType(), 8.0);
    QVERIFY(parameters.get(905).getValueAsPrimitiveType() != 0.0);
    QVERIFY(_questions.isEmpty());

    // Every mode the Home screen offers opens and goes back home.
    HomeMode *home = window.homeScreen();
    const QStringList modes = {QStringLiteral("BTN_GraphicMode"), QStringLiteral("BTN_EasyMode"),
                               QStringLiteral("BTN_ShearMode"), QStringLiteral("BTN_Parameter")};
    // A profile screen shown without a profile asks to create or load one
    // (answered "Create New") and opens the new-profile wizard, which the
    // operator cancels here.
    QStringList cancelled;
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, this, [&cancelled] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            cancelled << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    canceller.start(20);
    _answer = ConfirmationDialog::FirstAccept;
    for (const QString &mode : modes) {
        tap(child<QToolButton>(home, mode));
        QWidget *screen = stack->currentWidget();
        QVERIFY2(screen != home, qPrintable(mode));
        tap(child<QToolButton>(screen, QStringLiteral("BTN_Home")));
        QCOMPARE(stack->currentWidget(), home);
    }
    canceller.stop();
    // Each profile screen asks, as the Parameter screen does not: no tools
    // are selected yet, then create or load (the panel speaks German).
    const QStringList asked = {QStringLiteral("Keine Werkzeuge ausgewählt!"),
                               QStringLiteral("Neues Profil anlegen oder ein vorhandenes laden?")};
    QCOMPARE(_questions, asked + asked + asked);
    const QString wizard = QStringLiteral("ProfileBaseDataWizard");
    QCOMPARE(cancelled, QStringList({wizard, wizard, wizard}));
    _questions.clear();
    // Manual and Reference wait for a reachable, referenced machine: the
    // simulator's first status tick reports one.
    machine::MachineNodeBase *node = &window.screenContext().machineNode();
    node->handleMachineUpdates();
    node->stopStatusTimer();
    QCOMPARE(node->status(), machine::MachineNodeBase::ONLINE + machine::MachineNodeBase::REFERENCED);
    for (const QString &mode : {QStringLiteral("BTN_HandMode"), QStringLiteral("BTN_Referencing")}) {
        tap(child<QToolButton>(home, mode));
        QVERIFY(stack->currentWidget() != home);
        tap(child<QToolButton>(stack->currentWidget(), QStringLiteral("BTN_Home")));
        QCOMPARE(stack->currentWidget(), home);
    }

    // Info opens the legal dialog with the machine's identity.
    QString machineType;
    QTimer::singleShot(0, this, [&machineType]() {
        auto *legal = qobject_cast<LegalMode *>(QApplication::activeModalWidget());
        QVERIFY(legal);
        machineType = child<QLabel>(legal, QStringLiteral("LB_Value4"))->text();
        tap(child<QPushButton>(legal, QStringLiteral("BTN_OK")));
    });
    tap(child<QToolButton>(home, QStringLiteral("BTN_Legal")));
    QCOMPARE(machineType, QStringLiteral("KOR"));

    // Shut down ends the event loop with 0 and asks nothing.
    QTimer::singleShot(0, this, [home]() { tap(child<QToolButton>(home, QStringLiteral("BTN_ShutDown"))); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(_questions.isEmpty());
}

void tst_MainRoad::configurationShutDownAsksFirst()
{
    PavrikMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton *shutDown = child<QToolButton>(window.configurationScreen(), QStringLiteral("BTN_ShutDown"));

    // Declined: the program goes on.
    _answer = ConfirmationDialog::Rejected;
    tap(shutDown);
    QCOMPARE(_questions.size(), 1);

    // Confirmed: exit code 2, which powers the panel off.
    _answer = ConfirmationDialog::FirstAccept;
    QTimer::singleShot(0, this, [shutDown]() { tap(shutDown); });
    QCOMPARE(QApplication::exec(), 2);
}

void tst_MainRoad::newerDatabaseStopsStartUp()
{
    // A parameter store written by a newer program, on a first run.
    const QString file = _dir->filePath(QStringLiteral("ParameterDb"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE KEEP (Value INTEGER)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO KEEP VALUES (7)")));
        QVERIFY(query.exec(QStringLiteral("PRAGMA schema_version = 9;")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    QFileInfo before(file);
    const qint64 size = before.size();

    {
        PavrikMainWindow window;
        // In whatever language the translator installed last speaks.
        QCOMPARE(window.startRefusal(),
                 PavrikMainWindow::tr("The parameter database is newer than this program supports."));
        // Nothing was reset: the first page is Home, not the configuration.
        QCOMPARE(window.screenStack()->currentWidget(), window.homeScreen());
    }
    QCOMPARE(QFileInfo(file).size(), size);
    QVERIFY(!PavrikSettings().configDone());
}

QTEST_MAIN(tst_MainRoad)
#include "tst_mainroad.moc"
