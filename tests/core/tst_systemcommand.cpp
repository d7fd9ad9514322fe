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
    void controlCharacterRunsNothing_data();
    void controlCharacterRunsNothing();
    void exitCodeAndStandardInput();
    void timeLimitKillsCommand();
    void timeLimitEndsWhatTheCommandStarted();
    void outputIsNotTranslated();
};

namespace {

// Alive and not yet a zombie waiting for its parent.
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && line.size() > end + 2 && line.at(end + 2) != 'Z';
}

} // namespace

void tst_SystemCommand::quotedValueReachesCommandAsOneWord_data()
{
    QTest::addColumn<QString>("value");

    QTest::addRow("plain") << QStringLiteral("Europe/Berlin");
    QTest::addRow("empty") << QString();
    QTest::addRow("blanks") << QStringLiteral("two  words ");
    QTest::addRow("single quotes") << QStringLiteral("it's 'quoted'");
    QTest::addRow("command injection") << QStringLiteral("a'; touch INJECTED; '");
    QTest::addRow("expansions") << QStringLiteral("$HOME `id` $(id) * ~ \\ \" !");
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

void tst_SystemCommand::controlCharacterRunsNothing_data()
{
    QTest::addColumn<QString>("value"); // quoted into the command text
    QTest::addColumn<QByteArray>("input");

    QTest::addRow("line feed in a quoted value") << QStringLiteral("first\nsecond") << QByteArray();
    QTest::addRow("carriage return") << QStringLiteral("first\rsecond") << QByteArray();
    QTest::addRow("tab") << QStringLiteral("first\tsecond") << QByteArray();
    QTest::addRow("escape") << QStringLiteral("first\x1b[2Jsecond") << QByteArray();
    QTest::addRow("C1 control") << QStringLiteral("first\u0085second") << QByteArray();
    QTest::addRow("input of two lines") << QStringLiteral("plain") << QByteArray("secret\nrest\n");
    QTest::addRow("input with a carriage return") << QStringLiteral("plain") << QByteArray("secret\rrest\n");
    QTest::addRow("input with an escape") << QStringLiteral("plain") << QByteArray("sec\x1bret\n");
}

// A line break starts a command of its own, or hands what follows it to
// whatever reads on: a value or an input that holds a control character
// runs nothing at all (the input's one closing line break aside).
void tst_SystemCommand::controlCharacterRunsNothing()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, input);
    testsupport::CaseDir dir;
    const QString ran = dir.filePath(QStringLiteral("RAN"));

    const SystemCommand::Result result = SystemCommand::run(
        QStringLiteral("touch %1; printf '%s' %2; cat").arg(SystemCommand::quoted(ran), SystemCommand::quoted(value)),
        10000, input);

    QCOMPARE(result.exitCode, SystemCommand::NotStarted);
    QVERIFY(!result.succeeded());
    QVERIFY(!QFile::exists(ran));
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

void tst_SystemCommand::timeLimitEndsWhatTheCommandStarted()
{
    testsupport::CaseDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    // bash waits for a child of its own; killing bash alone leaves the child.
    const SystemCommand::Result result = SystemCommand::run(
        QStringLiteral("sleep 30 & echo $! > %1; wait").arg(SystemCommand::quoted(pidFile)), 500);
    QVERIFY(result.timedOut);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 child = file.readAll().trimmed().toLongLong();
    QVERIFY(child > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!running(child), 5000);
}

void tst_SystemCommand::outputIsNotTranslated()
{
    qputenv("LANG", "de_DE.UTF-8");
    qputenv("LC_MESSAGES", "de_DE.UTF-8");
    const SystemCommand::Result result = SystemCommand::run(QStringLiteral("echo \"$LC_ALL\""), 10000);
    qunsetenv("LANG");
    qunsetenv("LC_MESSAGES");
    QCOMPARE(result.standardOutput, QByteArray("C\n"));
}

QTEST_GUILESS_MAIN(tst_SystemCommand)
#include "tst_systemcommand.moc"
