/*
 * Tests LogfileLogger by giving it a folder, logging, and reading the day's file back line by
 * line. An object's init() or constructor chooses the folder and the level, while log() and the
 * getters are static, so counters and message lists carry over from one test to the next. Tests
 * that check counters therefore read them first and compare differences. The cases cover level
 * names, filtering, escaping, the echo to the debug output, a folder that cannot be created, and
 * calls from several threads.
 */
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"

#include "testsupport/testenvironment.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

using logging::LogfileLogger;
using logging::LogLevel;

namespace {

// Built from the current date, so it names the file of a logger that was started today.
QString dayFile(const QString &folder)
{
    return folder + QStringLiteral("/logfile_")
            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

// A file that is missing or cannot be opened gives an empty string. Split at line breaks, that is
// one empty line, so the callers' checks for two or more lines fail as they should.
QString readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Group 1 is the level and group 2 the message. The pattern is compiled on the first call and then
// shared.
const QRegularExpression &linePattern()
{
    static const QRegularExpression pattern(QStringLiteral(
            "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\[(DEBUG|INFO|WARNING|ERROR)\\] : (.*)$"));
    return pattern;
}

} // namespace

class tst_LogfileLogger : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void levelTexts_data();
    void levelTexts();
    void firstStartCreatesFolderAndFile();
    void secondStartSameDayAppendsEmptyLine();
    void constructorReadsSettings();
    void filterAndCounters_data();
    void filterAndCounters();
    void lineBreaksInMessagesAreEscaped();
    void controlCharactersInMessagesAreEscaped_data();
    void controlCharactersInMessagesAreEscaped();
    void echoGoesToDebugOutput();
    void unwritableFolderStillCounts();
    void concurrentCallsGiveWholeLines();
    void concurrentCountsAreExact();
};

void tst_LogfileLogger::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_LogfileLogger::levelTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("back");

    QTest::addRow("DEBUG") << "DEBUG" << 0 << "DEBUG";
    QTest::addRow("INFO") << "INFO" << 1 << "INFO";
    QTest::addRow("WARNING") << "WARNING" << 2 << "WARNING";
    QTest::addRow("ERROR") << "ERROR" << 3 << "ERROR";
    // valueOf() takes the exact upper-case names only, and anything else becomes DEBUG. The logger
    // itself is more lenient: the tests below pass "Info", "warning" and "error" as settings and
    // expect those levels to apply.
    QTest::addRow("lower case is unknown") << "info" << 0 << "DEBUG";
    QTest::addRow("padded is unknown") << " ERROR" << 0 << "DEBUG";
    QTest::addRow("empty") << "" << 0 << "DEBUG";
}

void tst_LogfileLogger::levelTexts()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(QString, back);

    QCOMPARE(int(LogLevel::valueOf(text)), level);
    QCOMPARE(LogLevel::toString(LogLevel::valueOf(text)), back);
    // Values just outside the enum must also give a valid name.
    QCOMPARE(LogLevel::toString(static_cast<LogLevel::LEVEL>(4)), QStringLiteral("DEBUG"));
    QCOMPARE(LogLevel::toString(static_cast<LogLevel::LEVEL>(-1)), QStringLiteral("DEBUG"));
}

void tst_LogfileLogger::firstStartCreatesFolderAndFile()
{
    testsupport::CaseDir dir;
    // None of the three nested folders exists yet, so init() has to create the whole path.
    const QString folder = dir.filePath(QStringLiteral("a/b/logs"));

    LogfileLogger logger;
    logger.init(folder, QStringLiteral("Info"));
    LogfileLogger::log(QStringLiteral("first"), LogLevel::INFO, false);

    const QStringList lines = readAll(dayFile(folder)).split(QLatin1Char('\n'));
    // The opening line and one message. Line breaks stand between entries and not after the last
    // one; otherwise the split would give a third, empty part.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(QRegularExpression(QStringLiteral(
                     "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\[INFO\\] : "
                     "\\*\\*\\*\\*\\* Logfile initialized\\. \\*\\*\\*\\*\\*$"))
                     .match(lines.at(0)).hasMatch(),
             qPrintable(lines.at(0)));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" [INFO] : first")));
}

void tst_LogfileLogger::secondStartSameDayAppendsEmptyLine()
{
    testsupport::CaseDir dir;
    LogfileLogger logger;
    // An unknown level falls back to DEBUG, the lowest, so that a typing error in the settings
    // loses no messages. The DEBUG message below therefore has to appear.
    logger.init(dir.path(), QStringLiteral("bogus"));
    LogfileLogger::log(QStringLiteral("run one"), LogLevel::DEBUG, false);
    // A second init() on the same folder stands for a second program start on the same day.
    logger.init(dir.path(), QStringLiteral("WARNING"));

    const QStringList lines = readAll(dayFile(dir.path())).split(QLatin1Char('\n'));
    // Opening line, "run one", an empty line, opening line. The opening line carries the level
    // that was set, DEBUG the first time and WARNING the second, so it passes the filter whatever
    // the setting is.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" [DEBUG] : ***** Logfile initialized. *****")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" [DEBUG] : run one")));
    QCOMPARE(lines.at(2), QString());
    QVERIFY(lines.at(3).endsWith(QStringLiteral(" [WARNING] : ***** Logfile initialized. *****")));
}

void tst_LogfileLogger::constructorReadsSettings()
{
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("fromsettings"));
    {
        // The block ends the life of the settings object before the logger is built. The logger
        // gets no arguments, so it has to look up the folder and the level itself.
        PavrikSettings settings;
        settings.setLogfileDirectory(folder);
        settings.setLogfileLevel(QStringLiteral("error"));
    }
    LogfileLogger logger;
    LogfileLogger::log(QStringLiteral("dropped"), LogLevel::WARNING, false);
    LogfileLogger::log(QStringLiteral("kept"), LogLevel::ERROR, false);

    const QStringList lines = readAll(dayFile(folder)).split(QLatin1Char('\n'));
    // The opening line and "kept". The warning lies below the error level and must leave no trace
    // in the file.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(QStringLiteral(" [ERROR] : ***** Logfile initialized.")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" [ERROR] : kept")));
}

void tst_LogfileLogger::filterAndCounters_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("level");
    // Tells only whether the message reaches the file. The counts that follow go up for filtered
    // messages too, as the first row shows: an info is dropped at level warning but still counted.
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("infos");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("errors");

    QTest::addRow("info below warning") << "warning" << int(LogLevel::INFO) << false << 1 << 0 << 0;
    QTest::addRow("warning at warning") << "warning" << int(LogLevel::WARNING) << true << 0 << 1 << 0;
    QTest::addRow("error above warning") << "warning" << int(LogLevel::ERROR) << true << 0 << 0 << 1;
    QTest::addRow("warning below error") << "ERROR" << int(LogLevel::WARNING) << false << 0 << 1 << 0;
    // Debug messages have no counter, so the three counts stay 0 even though this message is
    // written.
    QTest::addRow("debug with unknown level") << "verbose" << int(LogLevel::DEBUG) << true << 0 << 0 << 0;
    QTest::addRow("debug below info") << "INFO" << int(LogLevel::DEBUG) << false << 0 << 0 << 0;
}

void tst_LogfileLogger::filterAndCounters()
{
    QFETCH(QString, setting);
    QFETCH(int, level);
    QFETCH(bool, written);
    QFETCH(int, infos);
    QFETCH(int, warnings);
    QFETCH(int, errors);

    testsupport::CaseDir dir;
    LogfileLogger logger;
    logger.init(dir.path(), setting);

    const int infosBefore = LogfileLogger::getCounterInfos();
    const int warningsBefore = LogfileLogger::getCounterWarnings();
    const int errorsBefore = LogfileLogger::getCounterErrors();
    const QStringList infoLinesBefore = LogfileLogger::getInfos();

    // The row's name makes the message unique, so it cannot be mistaken for one left in the lists
    // by an earlier row. The umlaut checks that the file is written as UTF-8.
    const QString message = QStringLiteral("event %1 Nutzlänge").arg(QLatin1String(QTest::currentDataTag()));
    LogfileLogger::log(message, static_cast<LogLevel::LEVEL>(level), false);

    const QString content = readAll(dayFile(dir.path()));
    QCOMPARE(content.contains(message), written);
    // The single break separates the opening line from the message. Without a message the file
    // holds just the opening line and no break.
    QCOMPARE(content.count(QLatin1Char('\n')), written ? 1 : 0);
    QCOMPARE(LogfileLogger::getCounterInfos() - infosBefore, infos);
    QCOMPARE(LogfileLogger::getCounterWarnings() - warningsBefore, warnings);
    QCOMPARE(LogfileLogger::getCounterErrors() - errorsBefore, errors);

    // Filled only when the row expects a counted message. For the debug rows it stays empty, and
    // the check below is that the list of infos has not changed.
    QStringList list;
    if (infos)
        list = LogfileLogger::getInfos();
    else if (warnings)
        list = LogfileLogger::getWarnings();
    else if (errors)
        list = LogfileLogger::getErrors();
    if (!list.isEmpty()) {
        // The lists hold the complete line with time and level, also for messages that the filter
        // kept out of the file.
        QVERIFY(list.last().endsWith(QStringLiteral("] : ") + message));
        QVERIFY(linePattern().match(list.last()).hasMatch());
    } else {
        QCOMPARE(LogfileLogger::getInfos(), infoLinesBefore);
    }
}

void tst_LogfileLogger::lineBreaksInMessagesAreEscaped()
{
    testsupport::CaseDir dir;
    LogfileLogger logger;
    logger.init(dir.path(), QStringLiteral("DEBUG"));

    // The text after the first break looks like a genuine error entry. Written as it is, it would
    // stand in the file as a line of its own.
    LogfileLogger::log(QStringLiteral("name\n2024-01-01 00:00:00 [ERROR] : forged\r\nend"),
                       LogLevel::WARNING, false);

    const QStringList lines = readAll(dayFile(dir.path())).split(QLatin1Char('\n'));
    // Two lines mean that the message stayed in one piece after the opening line. The breaks must
    // appear as a backslash followed by a letter.
    QCOMPARE(lines.size(), 2);
    QVERIFY(!lines.at(1).contains(QLatin1Char('\r')));
    QVERIFY(lines.at(1).endsWith(
            QStringLiteral("[WARNING] : name\\n2024-01-01 00:00:00 [ERROR] : forged\\r\\nend")));
    // The list in memory has to hold the escaped text too, identical to the line in the file.
    QCOMPARE(LogfileLogger::getWarnings().last(), lines.at(1));
}

void tst_LogfileLogger::controlCharactersInMessagesAreEscaped_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("written");
    QTest::addRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a\\tb");
    QTest::addRow("terminal escape") << QStringLiteral("a\x1b[2Jb") << QStringLiteral("a\\x1b[2Jb");
    QTest::addRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("a\\x00b");
    // The literal is split because a hex escape takes in all hex digits that follow: in one piece,
    // the b would become part of the character code.
    QTest::addRow("delete") << QStringLiteral("a\x7f" "b") << QStringLiteral("a\\x7fb");
    QTest::addRow("C1 next line") << QStringLiteral("a\u0085b") << QStringLiteral("a\\x85b");
    QTest::addRow("backspace over the level") << QStringLiteral("\b\b\b\bERROR") << QStringLiteral("\\x08\\x08\\x08\\x08ERROR");
    // Only control characters are replaced; printable letters outside ASCII must come through
    // unchanged.
    QTest::addRow("umlauts stay") << QStringLiteral("Nutzlänge") << QStringLiteral("Nutzlänge");
}

// A value from a stick or the network, such as a network name, may hold
// any character: none reaches the file that could steer the terminal of
// whoever reads it or hide what stands before it.
void tst_LogfileLogger::controlCharactersInMessagesAreEscaped()
{
    QFETCH(QString, message);
    QFETCH(QString, written);
    testsupport::CaseDir dir;
    LogfileLogger logger;
    logger.init(dir.path(), QStringLiteral("DEBUG"));

    LogfileLogger::log(message, LogLevel::WARNING, false);

    const QStringList lines = readAll(dayFile(dir.path())).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(1).endsWith(QStringLiteral("[WARNING] : ") + written), qPrintable(lines.at(1)));
}

void tst_LogfileLogger::echoGoesToDebugOutput()
{
    testsupport::CaseDir dir;
    LogfileLogger logger;
    logger.init(dir.path(), QStringLiteral("INFO"));

    // Has to be registered before the call, and the test fails if the message does not come. The
    // echo is the full line with time and level, not the bare message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
            "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\[INFO\\] : echoed$")));
    LogfileLogger::log(QStringLiteral("echoed"), LogLevel::INFO, true);
    // Below the filter: counted elsewhere, but neither written nor echoed.
    LogfileLogger::log(QStringLiteral("silent"), LogLevel::DEBUG, true);
    QVERIFY(!readAll(dayFile(dir.path())).contains(QStringLiteral("silent")));
}

void tst_LogfileLogger::unwritableFolderStillCounts()
{
    testsupport::CaseDir dir;
    // A regular file where the folder should be: not creatable even as root.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through a regular file, so neither the folder nor the log file below it can
    // be created.
    const QString folder = blocker.fileName() + QStringLiteral("/logs");

    LogfileLogger logger;
    // Both warnings come from init(), so they are registered before it is called.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot create the log folder ")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot write the log file ")));
    logger.init(folder, QStringLiteral("INFO"));

    const int before = LogfileLogger::getCounterErrors();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[ERROR\\] : lost$")));
    // With no file to write to, the message must still be echoed, counted and kept in the list of
    // errors.
    LogfileLogger::log(QStringLiteral("lost"), LogLevel::ERROR, true);
    QCOMPARE(LogfileLogger::getCounterErrors(), before + 1);
    QVERIFY(LogfileLogger::getErrors().last().endsWith(QStringLiteral("[ERROR] : lost")));
    QVERIFY(!QFile::exists(dayFile(folder)));
}

void tst_LogfileLogger::concurrentCallsGiveWholeLines()
{
    testsupport::CaseDir dir;
    LogfileLogger logger;
    logger.init(dir.path(), QStringLiteral("DEBUG"));

    const int infosBefore = LogfileLogger::getCounterInfos();
    const int warningsBefore = LogfileLogger::getCounterWarnings();
    const int errorsBefore = LogfileLogger::getCounterErrors();

    // 8 x 200 calls give 1600 messages. The level is i % 4, and 200 is a multiple of 4, so each
    // level gets exactly 400 of them.
    constexpr int threadCount = 8;
    constexpr int callsPerThread = 200;
    // A long message makes interleaved writes likely if calls were not serialised.
    const QString padding(300, QLatin1Char('x'));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // create() returns a thread that is not yet running. They are all built first and started
        // together afterwards, so that their calls overlap as much as possible. t and padding are
        // captured by value, so each thread works on its own copies.
        threads.emplace_back(QThread::create([t, padding] {
            for (int i = 0; i < callsPerThread; ++i) {
                const auto level = static_cast<LogLevel::LEVEL>(i % 4);
                LogfileLogger::log(QStringLiteral("t%1 i%2 %3").arg(t).arg(i).arg(padding), level, false);
            }
        }));
    }
    for (auto &thread : threads)
        thread->start();
    // The counters and the file are complete only when all threads have ended.
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));

    const int perLevel = threadCount * callsPerThread / 4;
    QCOMPARE(LogfileLogger::getCounterInfos() - infosBefore, perLevel);
    QCOMPARE(LogfileLogger::getCounterWarnings() - warningsBefore, perLevel);
    QCOMPARE(LogfileLogger::getCounterErrors() - errorsBefore, perLevel);

    const QStringList lines = readAll(dayFile(dir.path())).split(QLatin1Char('\n'));
    // 1600 messages and the opening line, 1601 in all. The loop below starts at 1 to leave the
    // opening line out.
    QCOMPARE(lines.size(), 1 + threadCount * callsPerThread);
    // Holds pairs of thread and call such as "3:17". With 1600 lines and 1600 different pairs, no
    // message was lost and none was written twice.
    QSet<QString> seen;
    const QRegularExpression message(QStringLiteral("^t(\\d+) i(\\d+) x{300}$"));
    for (int i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = linePattern().match(lines.at(i));
        QVERIFY2(match.hasMatch(), qPrintable(lines.at(i).left(80)));
        const QRegularExpressionMatch body = message.match(match.captured(2));
        QVERIFY2(body.hasMatch(), qPrintable(lines.at(i).left(80)));
        // The level is worked out again from the call number in the message, so a level paired
        // with the text of another call would be noticed.
        QCOMPARE(match.captured(1), LogLevel::toString(static_cast<LogLevel::LEVEL>(body.captured(2).toInt() % 4)));
        seen.insert(body.captured(1) + QLatin1Char(':') + body.captured(2));
    }
    QCOMPARE(seen.size(), threadCount * callsPerThread);
}

void tst_LogfileLogger::concurrentCountsAreExact()
{
    testsupport::CaseDir dir;
    LogfileLogger logger;
    // The filter lies above both levels used here, so no message is written, but all of them are
    // counted.
    logger.init(dir.path(), QStringLiteral("ERROR"));

    const int infosBefore = LogfileLogger::getCounterInfos();
    const int warningsBefore = LogfileLogger::getCounterWarnings();
    const int listBefore = LogfileLogger::getWarnings().size();

    // Filtered lines touch no file, so the calls collide on the counters and
    // lists as closely as they can.
    constexpr int threadCount = 8;
    constexpr int callsPerThread = 5000;
    // Each thread logs 5000 infos and 5000 warnings, which makes 40,000 of each level over the 8
    // threads.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back(QThread::create([] {
            for (int i = 0; i < callsPerThread; ++i) {
                LogfileLogger::log(QStringLiteral("i"), LogLevel::INFO, false);
                LogfileLogger::log(QStringLiteral("w"), LogLevel::WARNING, false);
            }
        }));
    }
    for (auto &thread : threads)
        thread->start();
    // Readers run alongside and must always see a consistent copy.
    for (int i = 0; i < 100; ++i)
        QVERIFY(LogfileLogger::getWarnings().size() >= listBefore);
    for (auto &thread : threads)
        QVERIFY(thread->wait(60000));

    // An increment lost between two threads would leave the count below 40,000.
    QCOMPARE(LogfileLogger::getCounterInfos() - infosBefore, threadCount * callsPerThread);
    QCOMPARE(LogfileLogger::getCounterWarnings() - warningsBefore, threadCount * callsPerThread);
    // The list has to grow by as much as the counter, so it must not drop older entries even at
    // this length.
    QCOMPARE(LogfileLogger::getWarnings().size() - listBefore, threadCount * callsPerThread);
}

QTEST_GUILESS_MAIN(tst_LogfileLogger)
#include "tst_logfilelogger.moc"
