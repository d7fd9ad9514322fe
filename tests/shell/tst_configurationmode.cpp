#include "shell/configurationmode.h"

#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "screens/navigationtable.h"
#include "service/paramsupdate.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/screenfixture.h"
#include "testsupport/screenstates.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// What may reach the screen before it is first shown.
enum class Report { CopyKept, CopyFailed, NoticeWithdrawn, Language, ParameterInitialization };

} // namespace

Q_DECLARE_METATYPE(Report)

class tst_ConfigurationMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void contentIsMadeAtTheFirstShow_data();
    void contentIsMadeAtTheFirstShow();
    void reportsBeforeTheFirstShowAreShown_data();
    void reportsBeforeTheFirstShowAreShown();
    void updateOpensInAContainerCancelCloses();

private:
    std::unique_ptr<testsupport::MainWindowCase> _case;
};

void tst_ConfigurationMode::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ConfigurationMode::init()
{
    _case = std::make_unique<testsupport::MainWindowCase>();
}

void tst_ConfigurationMode::cleanup()
{
    _case.reset();
    PavrikSettings().setLocale(QLocale(QLocale::English));
    QCoreApplication::removeTranslator(&language::translator());
}

void tst_ConfigurationMode::contentIsMadeAtTheFirstShow_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addRow("later start") << false;
    QTest::addRow("first run") << true;
}

// A first run opens on the screen; a later start shows Home, and the screen
// is made when the operator is sent there, after the reset told what became
// of the stored data.
void tst_ConfigurationMode::contentIsMadeAtTheFirstShow()
{
    QFETCH(bool, firstRun);
    // A start before, so that the reset has stores of the operator to copy.
    _case->open();
    _case->close();
    PavrikSettings().setConfigDone(!firstRun);
    // The reset stores again hold no machine identity.
    PavrikMainWindow &window = _case->open(firstRun);
    ConfigurationMode *screen = window.configurationScreen();
    QCOMPARE(screen->hasContent(), firstRun);
    if (!firstRun) {
        QVERIFY(!screen->findChild<QToolButton *>(QStringLiteral("BTN_Submit")));
        window.showConfigurationMode();
        QVERIFY(screen->hasContent());
    }
    QCOMPARE(window.screenStack()->currentWidget(), screen);
    QVERIFY(!screen->findChild<QToolButton *>(QStringLiteral("BTN_Submit"))->isEnabled());
    QVERIFY2(screen->resetNotice().startsWith(QStringLiteral("A copy of the previous data was kept in ")),
             qPrintable(screen->resetNotice()));
    const auto *notice = screen->findChild<QLabel *>(QStringLiteral("LB_ResetNotice"));
    QCOMPARE(notice->text(), screen->resetNotice());
    QVERIFY(notice->isVisible());
}

void tst_ConfigurationMode::reportsBeforeTheFirstShowAreShown_data()
{
    QTest::addColumn<Report>("report");
    QTest::addColumn<bool>("stores");
    QTest::addRow("copy kept") << Report::CopyKept << true;
    QTest::addRow("copy failed") << Report::CopyFailed << true;
    QTest::addRow("notice withdrawn") << Report::NoticeWithdrawn << true;
    QTest::addRow("language") << Report::Language << true;
    QTest::addRow("parameter initialisation") << Report::ParameterInitialization << true;
    QTest::addRow("parameter initialisation without stores") << Report::ParameterInitialization << false;
}

// A screen made after what reached it shows what it would had it been made
// before.
void tst_ConfigurationMode::reportsBeforeTheFirstShowAreShown()
{
    QFETCH(Report, report);
    QFETCH(bool, stores);
    // Done, so that showing the screen keeps the language of the case.
    PavrikSettings().setConfigDone(true);
    testsupport::ScreenFixture fixture(stores ? testsupport::ScreenFixture::Stores::Open
                                              : testsupport::ScreenFixture::Stores::None);
    testsupport::FirstShowScreens<ConfigurationMode> screens(fixture.context());

    QSignalSpy initialized(&screens.madeLater, &ConfigurationMode::parameterInitialized);
    const QString folder = QStringLiteral("/home/pavrik/.local/share/Pavrik/backup-20261217-061502");
    for (ConfigurationMode *screen : screens.all()) {
        switch (report) {
        case Report::CopyKept:
            screen->setResetNotice(QStringLiteral("A copy of the previous data was kept in %1.").arg(folder), false);
            break;
        case Report::CopyFailed:
            screen->setResetNotice(
                    QStringLiteral("The stored data could not be copied to %1, so it was not reset.").arg(folder),
                    true);
            break;
        case Report::NoticeWithdrawn:
            screen->setResetNotice(QStringLiteral("The stored data could not be copied."), true);
            screen->setResetNotice(QString(), false);
            break;
        case Report::Language:
            break;
        case Report::ParameterInitialization:
            // The store holds no machine identity to build defaults for.
            QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
            screen->reinitiliazeParameter();
            break;
        }
    }
    if (report == Report::Language) {
        PavrikSettings().setLocale(QLocale(QLocale::German));
        language::changeTranslation();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    QCOMPARE(initialized.count(), report == Report::ParameterInitialization ? 1 : 0);
    QVERIFY(!screens.madeLater.hasContent());
    screens.show();
    QCOMPARE(screens.madeLater.resetNotice(), screens.shownFirst.resetNotice());
    screens.compare();
}

// The update page comes in a full-screen container of its own with Cancel
// beside it, a new page at every visit; Cancel closes it.
void tst_ConfigurationMode::updateOpensInAContainerCancelCloses()
{
    PavrikSettings().setConfigDone(true);
    testsupport::ScreenFixture fixture;
    ConfigurationMode screen(fixture.context());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QStringList seen;
    for (int visit = 0; visit < 2; ++visit) {
        QTimer::singleShot(0, this, [&seen]() {
            auto *container = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(container);
            QCOMPARE(container->objectName(), QStringLiteral("updateContainer"));
            auto *page = container->findChild<ParamsUpdate *>();
            QVERIFY(page && page->isVisible());
            seen << QString::number(quintptr(page));
            auto *cancel = container->findChild<QPushButton *>(QStringLiteral("BTN_CloseUpdate"));
            QVERIFY(cancel && cancel->isVisible());
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QTest::mouseClick(screen.findChild<QToolButton *>(QStringLiteral("BTN_Update")), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!screen.findChild<ParamsUpdate *>());
    }
    QCOMPARE(seen.size(), 2);

    // Made alone, as the gallery pictures it: the page and its Cancel.
    const std::unique_ptr<QDialog> container =
            ConfigurationMode::createUpdateContainer(fixture.context(), QSize(1024, 768), nullptr);
    QVERIFY(container->findChild<ParamsUpdate *>());
    container->show();
    QTest::mouseClick(container->findChild<QPushButton *>(QStringLiteral("BTN_CloseUpdate")), Qt::LeftButton);
    QCOMPARE(container->result(), int(QDialog::Rejected));
    QVERIFY(!container->isVisible());
}

QTEST_MAIN(tst_ConfigurationMode)
#include "tst_configurationmode.moc"
