#include "service/paramsstatistics.h"

#include "core/logfilelogger.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "testsupport/operatorlog.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using logging::LogfileLogger;
using logging::LogLevel;

class tst_ParamsStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Runs first: nothing of these levels is logged before it.
    void nothingLogged_data();
    void nothingLogged();
    void loggedLinesAreCountedAndListed_data();
    void loggedLinesAreCountedAndListed();
    void countsAreReadAgainOnEveryShow();
    void runtime_data();
    void runtime();
    void languageChangeEmptiesTheFilledValues();
    void messageButtonsFollowThePanel_data();
    void messageButtonsFollowThePanel();

private:
    QLabel *label(const QString &name) const { return _page->findChild<QLabel *>(name); }
    QString listed(const QString &name) const { return _page->findChild<QPlainTextEdit *>(name)->toPlainText(); }
    void press(const QString &name) const;
    QString currentTab() const;

    std::unique_ptr<testsupport::CaseDir> _logDir;
    std::unique_ptr<testsupport::OperatorLog> _log;
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    std::unique_ptr<ParamsStatistics> _page;
};

void tst_ParamsStatistics::initTestCase()
{
    testsupport::isolateStandardPaths();
    _logDir = std::make_unique<testsupport::CaseDir>();
    _log = std::make_unique<testsupport::OperatorLog>(_logDir->path());
}

void tst_ParamsStatistics::init()
{
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
    _page = std::make_unique<ParamsStatistics>(_fixture->context());
    _page->resize(1400, 900);
}

void tst_ParamsStatistics::cleanup()
{
    _page.reset();
    _fixture.reset();
}

void tst_ParamsStatistics::press(const QString &name) const
{
    auto *button = _page->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY2(button->isVisible(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

QString tst_ParamsStatistics::currentTab() const
{
    return _page->findChild<QTabWidget *>(QStringLiteral("TABW_Statistics"))->currentWidget()->objectName();
}

void tst_ParamsStatistics::nothingLogged_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("none");
    QTest::addRow("warnings") << "buttonWarnings" << "LB_CountWarnings_fill" << "TB_Warnings" << "No warnings.";
    QTest::addRow("errors") << "buttonErrors" << "LB_CountErrors_fill" << "TB_Errors" << "No errors.";
}

void tst_ParamsStatistics::nothingLogged()
{
    QFETCH(QString, button);
    QFETCH(QString, count);
    QFETCH(QString, list);
    QFETCH(QString, none);
    _page->show();
    QCOMPARE(label(count)->text(), QStringLiteral("0"));
    press(button);
    QCOMPARE(listed(list), none);
}

namespace {

// The buttons, count labels, tabs, lists and back buttons of the three levels.
struct LevelWidgets
{
    const char *button;
    const char *count;
    const char *tab;
    const char *list;
    const char *back;
};

const LevelWidgets levelWidgets[] = {
    {"buttonInfos", "LB_CountInfos_fill", "TAB_Infos", "TB_Infos", "buttonBackFromInfos"},
    {"buttonWarnings", "LB_CountWarnings_fill", "TAB_Warnings", "TB_Warnings", "BTN_BackFromWarnings"},
    {"buttonErrors", "LB_CountErrors_fill", "TAB_Errors", "TB_Errors", "BTN_BackFromErrors"},
};

} // namespace

void tst_ParamsStatistics::loggedLinesAreCountedAndListed_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("widgets");
    QTest::addColumn<QString>("levelName");
    QTest::addRow("one info") << int(LogLevel::INFO) << 1 << 0 << "INFO";
    QTest::addRow("three warnings") << int(LogLevel::WARNING) << 3 << 1 << "WARNING";
    QTest::addRow("two errors") << int(LogLevel::ERROR) << 2 << 2 << "ERROR";
}

// The count grows by the lines logged; the list shows them, oldest first,
// each as in the log file and followed by a line feed; the other lists do
// not show them. The back button leads to the counts again.
void tst_ParamsStatistics::loggedLinesAreCountedAndListed()
{
    QFETCH(int, level);
    QFETCH(int, lines);
    QFETCH(int, widgets);
    QFETCH(QString, levelName);
    const LevelWidgets &logged = levelWidgets[widgets];
    _page->show();
    const int before = label(QLatin1String(logged.count))->text().toInt();
    _page->hide();
    const QString tag = QStringLiteral("statistics %1").arg(QLatin1String(QTest::currentDataTag()));
    for (int line = 0; line < lines; ++line)
        LogfileLogger::log(QStringLiteral("%1, line %2").arg(tag).arg(line), LogLevel::LEVEL(level), false);

    _page->show();
    QCOMPARE(label(QLatin1String(logged.count))->text(), QString::number(before + lines));
    for (const LevelWidgets &each : levelWidgets) {
        press(QLatin1String(each.button));
        QCOMPARE(currentTab(), QLatin1String(each.tab));
        const QString text = listed(QLatin1String(each.list));
        if (&each != &logged) {
            QVERIFY2(!text.contains(tag), each.list);
        } else {
            QVERIFY(text.endsWith(QLatin1Char('\n')));
            // The newest lines, without their time stamps.
            const QStringList shown = text.split(QLatin1Char('\n')).mid(0, text.count(QLatin1Char('\n')));
            QStringList newest;
            for (const QString &line : shown.mid(shown.size() - lines))
                newest << line.mid(QStringLiteral("yyyy-MM-dd hh:mm:ss").size());
            QStringList expected;
            for (int line = 0; line < lines; ++line)
                expected << QStringLiteral(" [%1] : %2, line %3").arg(levelName, tag).arg(line);
            QCOMPARE(newest, expected);
        }
        press(QLatin1String(each.back));
        QCOMPARE(currentTab(), QStringLiteral("TAB_General"));
    }
}

// While the general tab stays current the counts stand; a new show reads
// them again.
void tst_ParamsStatistics::countsAreReadAgainOnEveryShow()
{
    _page->show();
    const int before = label(QStringLiteral("LB_CountWarnings_fill"))->text().toInt();
    LogfileLogger::log(QStringLiteral("statistics, one more warning"), LogLevel::WARNING, false);
    QCOMPARE(label(QStringLiteral("LB_CountWarnings_fill"))->text(), QString::number(before));
    _page->hide();
    _page->show();
    QCOMPARE(label(QStringLiteral("LB_CountWarnings_fill"))->text(), QString::number(before + 1));
}

void tst_ParamsStatistics::runtime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addRow("100 hours 5 minutes") << qint64(100 * 3600 + 5 * 60) << "100:05";
    QTest::addRow("not wrapped at a day") << qint64(25 * 3600 + 59) << "25:00";
    QTest::addRow("just started") << qint64(0) << "00:00";
    QTest::addRow("seconds dropped") << qint64(9 * 3600 + 59 * 60 + 30) << "09:59";
}

void tst_ParamsStatistics::runtime()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, shown);
    // One second into the shown minute, so that the test's own run time
    // does not reach the next one.
    PavrikSettings().setApplicationStartTime(QDateTime::currentDateTime().addSecs(-seconds - (seconds % 60 ? 0 : 1)));
    _page->show();
    QCOMPARE(label(QStringLiteral("LB_MachineRuntime_fill"))->text(), shown);
}

// The filled values are emptied; the counts come back with the general tab.
void tst_ParamsStatistics::languageChangeEmptiesTheFilledValues()
{
    _page->show();
    QVERIFY(!label(QStringLiteral("LB_CountErrors_fill"))->text().isEmpty());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(_page.get(), &change);
    for (const char *name : {"LB_CountInfos_fill", "LB_CountWarnings_fill", "LB_CountErrors_fill",
                             "LB_MachineRuntime_fill"})
        QCOMPARE(label(QLatin1String(name))->text(), QString());
    QCOMPARE(label(QStringLiteral("LB_MachineRuntime_title"))->text(), QStringLiteral("Runtime:"));
    press(QStringLiteral("buttonErrors"));
    press(QStringLiteral("BTN_BackFromErrors"));
    QVERIFY(!label(QStringLiteral("LB_CountErrors_fill"))->text().isEmpty());
}

void tst_ParamsStatistics::messageButtonsFollowThePanel_data()
{
    QTest::addColumn<bool>("smallPanel");
    QTest::addColumn<QSize>("size");
    QTest::addRow("large panel") << false << Style::BUTTON_SIZE_PARAMETER_BIG;
    QTest::addRow("small panel") << true << Style::BUTTON_SIZE_PARAMETER_SMALL;
}

// The back buttons keep the small size on either panel.
void tst_ParamsStatistics::messageButtonsFollowThePanel()
{
    QFETCH(bool, smallPanel);
    QFETCH(QSize, size);
    SettingsService &settings = _fixture->settings();
    const QSize panel = settings.values().fullScreenSize();
    const auto restore = qScopeGuard([&settings, panel] { settings.set(&PavrikSettings::setFullScreenSize, panel); });
    settings.set(&PavrikSettings::setFullScreenSize, smallPanel ? Globals::SIZE_MIN : QSize(1920, 1080));
    _page = std::make_unique<ParamsStatistics>(_fixture->context());
    _page->show();
    for (const char *name : {"buttonInfos", "buttonWarnings", "buttonErrors"})
        QCOMPARE(_page->findChild<PavrikToolButton *>(QLatin1String(name))->size(), size);
    for (const char *name : {"buttonBackFromInfos", "BTN_BackFromWarnings", "BTN_BackFromErrors"})
        QCOMPARE(_page->findChild<PavrikPushButton *>(QLatin1String(name))->size(),
                 Style::BUTTON_SIZE_PARAMETER_SMALL);
}

QTEST_MAIN(tst_ParamsStatistics)
#include "tst_paramsstatistics.moc"
