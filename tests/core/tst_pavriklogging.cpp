#include "core/pavriklogging.h"
#include "core/pavrikloggingcategory.h"

#include <QtConcurrent>
#include <QtTest>

namespace {

// Debug lines are written by default only in a Debug build.
constexpr bool c_debugBuild = logging::developerSeverity == QtDebugMsg;

} // namespace

class tst_PavrikLogging : public QObject
{
    Q_OBJECT

private slots:
    void oneCategoryNamedPavrik();
    void launcherRulesReachTheCategory();
};

void tst_PavrikLogging::oneCategoryNamedPavrik()
{
    // First use from several threads at once builds one category.
    QVector<QFuture<const QLoggingCategory *>> seen;
    for (int i = 0; i < 8; ++i)
        seen << QtConcurrent::run([] { return &pavrik(); });
    for (QFuture<const QLoggingCategory *> &category : seen)
        QCOMPARE(category.result(), &pavrik());
    QCOMPARE(QByteArray(pavrik().categoryName()), QByteArray("Pavrik"));
    QCOMPARE(pavrik().isDebugEnabled(), c_debugBuild);
    QVERIFY(pavrik().isInfoEnabled());
    QVERIFY(pavrik().isCriticalEnabled());

    QTest::ignoreMessage(QtWarningMsg, "checked");
    qCWarning(pavrik) << "checked";
}

void tst_PavrikLogging::launcherRulesReachTheCategory()
{
    // The rules the launcher sets name the category by its own name.
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=false\nPavrik.info=true"));
    QVERIFY(!pavrik().isDebugEnabled());
    QVERIFY(pavrik().isInfoEnabled());
    QVERIFY(pavrik().isWarningEnabled());
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(pavrik().isDebugEnabled(), c_debugBuild);
    // A rule turns the debug lines on in every build.
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=true"));
    QVERIFY(pavrik().isDebugEnabled());
    QLoggingCategory::setFilterRules(QString());
}

QTEST_GUILESS_MAIN(tst_PavrikLogging)
#include "tst_pavriklogging.moc"
