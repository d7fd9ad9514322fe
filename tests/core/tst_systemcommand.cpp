#include "core/systemcommand.h"

#include "testsupport/testenvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

class tst_SystemCommand : public QObject
{
    Q_OBJECT

private slots:
    void quotedValueReachesCommandAsOneWord_data();
    void quotedValueReachesCommandAsOneWord();
    void exitCodeAndStandardInput();
    void timeLimitKillsCommand();
};

void tst_SystemCommand::quotedValueReachesCommandAsOneWord_data()
{
    QTest::addColumn<QString>("value");

    QTest::addRow("plain") << QStringLiteral("Europe/Berlin");
    QTest::addRow("empty") << QString();
    QTest::addRow("blanks") << QStringLiteral("two  words ");
    QTest::addRow("single quotes") << QStringLiteral("it's 'quoted'");
    QTest::addRow("command injection") << QStringLiteral("a'; touch INJECTED; '");
    QTest::addRow("expansions") << QStringLiteral("$HOME `id` $(id) * ~ \\ \" !");
    QTest::addRow("line feed") << QStringLiteral("first\nsecond");
    QTest::addRow("umlauts") << QStringLiteral("Nutzlänge");
}

void tst_SystemCommand::quotedValueReachesCommandAsOneWord()
{
    QFETCH(QString, value);
    testsupport::CaseDir dir;

    const QString command = QStringLiteral("cd %1 && printf '%s|' %2")
                                .arg(SystemCommand::quoted(dir.path()), SystemCommand::quoted(value));
    const SystemCommand::Result result = SystemCommand::run(command, 10000);

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.standardOutput), value + QLatin1Char('|'));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("INJECTED"))));
}

void tst_SystemCommand::exitCodeAndStandardInput()
{
    const SystemCommand::Result failed = SystemCommand::run(QStringLiteral("echo oops >&2; exit 3"), 10000);
    QCOMPARE(failed.exitCode, 3);
    QVERIFY(!failed.succeeded());
    QCOMPARE(failed.standardError, QByteArray("oops\n"));

    // Secrets travel on standard input, never in the command text.
    const SystemCommand::Result echoed = SystemCommand::run(QStringLiteral("cat"), 10000, "secret\n");
    QVERIFY(echoed.succeeded());
    QCOMPARE(echoed.standardOutput, QByteArray("secret\n"));
}

void tst_SystemCommand::timeLimitKillsCommand()
{
    QElapsedTimer elapsed;
    elapsed.start();
    const SystemCommand::Result result = SystemCommand::run(QStringLiteral("exec sleep 30"), 300);
    QVERIFY(result.timedOut);
    QCOMPARE(result.exitCode, SystemCommand::Crashed);
    QVERIFY2(elapsed.elapsed() < 10000, "the command was not stopped at its time limit");
}

QTEST_GUILESS_MAIN(tst_SystemCommand)
#include "tst_systemcommand.moc"
