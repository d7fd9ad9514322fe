/*
 * Checks that a category made with the logging macro keeps debug messages off until a filter rule
 * turns them on, while info, warning and critical stay on. The filter rules belong to the whole
 * process, so they are cleared before and after each row.
 */
#include "core/pavrikloggingcategory.h"

#include <QtTest>

// A category defined in this release-built file as the job runner and the
// machine node define theirs.
PAVRIK_LOGGING_CATEGORY(releaseJob, "machine.job")

class tst_ReleaseLogging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void debugIsOffUntilARuleTurnsItOn_data();
    void debugIsOffUntilARuleTurnsItOn();
};

void tst_ReleaseLogging::init()
{
    QLoggingCategory::setFilterRules(QString());
}

void tst_ReleaseLogging::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void tst_ReleaseLogging::debugIsOffUntilARuleTurnsItOn_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("debug");
    QTest::addRow("no rule") << QString() << false;
    // The launcher's own rules name the application category only.
    QTest::addRow("launcher rules") << "pavrik.debug=false\npavrik.info=true\npavrik.warning=true\npavrik.critical=true"
                                    << false;
    QTest::addRow("the category") << "machine.job.debug=true" << true;
    // The trailing .debug names the message type. What is left, machine.*, matches by its
    // beginning.
    QTest::addRow("the machine link") << "machine.*.debug=true" << true;
    QTest::addRow("another category") << "machine.node.debug=true" << false;
}

void tst_ReleaseLogging::debugIsOffUntilARuleTurnsItOn()
{
    QFETCH(QString, rules);
    QFETCH(bool, debug);
    QCOMPARE(logging::developerSeverity, QtInfoMsg);
    QLoggingCategory::setFilterRules(rules);
    QCOMPARE(releaseJob().isDebugEnabled(), debug);
    QVERIFY(releaseJob().isInfoEnabled());
    QVERIFY(releaseJob().isWarningEnabled());
    QVERIFY(releaseJob().isCriticalEnabled());
    if (!debug) {
        // Not written, not even formatted.
        bool formatted = false;
        // qCDebug asks the category before it evaluates what is streamed into it. The lambda sets
        // the flag as soon as it is evaluated, so the flag shows whether the arguments were
        // touched at all.
        qCDebug(releaseJob) << [&formatted] { return formatted = true; }();
        QVERIFY(!formatted);
    }
}

QTEST_GUILESS_MAIN(tst_ReleaseLogging)
#include "tst_releaselogging.moc"
