#include "machine/machinenodesimulator.h"
#include "machine/machinetracerecorder.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <pwd.h>
#include <unistd.h>

using machine::MachineNodeSimulator;
using machine::MachineTraceRecorder;

namespace {

QString accountName()
{
    const struct passwd *entry = getpwuid(getuid());
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// A media folder with the user's folder and, when a name is given, one stick.
QString makeMedia(const testsupport::CaseDir &dir, const QString &stick)
{
    const QString user = dir.filePath(QStringLiteral("media/") + accountName());
    QDir().mkpath(stick.isEmpty() ? user : user + QLatin1Char('/') + stick);
    return dir.filePath(QStringLiteral("media"));
}

QStringList traceFiles(const QString &stick)
{
    return QDir(stick).entryList({QStringLiteral("trace_*.txt")}, QDir::Files);
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Collects the debug output while it lives.
class DebugCapture
{
public:
    DebugCapture()
    {
        _active = this;
        _previous = qInstallMessageHandler(&DebugCapture::handle);
    }
    ~DebugCapture()
    {
        qInstallMessageHandler(_previous);
        _active = nullptr;
    }
    bool contains(const QString &text) const
    {
        for (const QString &message : _messages) {
            if (message.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (_active)
            _active->_messages << message;
        _previous(type, context, message);
    }

    static inline DebugCapture *_active = nullptr;
    static inline QtMessageHandler _previous = nullptr;
    QStringList _messages;
};

std::vector<int> twoStepJob()
{
    std::vector<int> job(51, 0);
    job[0] = 3;
    for (int k = 0; k < 25; ++k) {
        job[static_cast<std::size_t>(1 + k)] = k + 1;
        job[static_cast<std::size_t>(26 + k)] = 100 + k;
    }
    // Plain steps, not stamped.
    job[2] = job[27] = 0;
    return job;
}

} // namespace

class tst_MachineTraceRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runOfTheNodeIsWrittenToTheStick_data();
    void runOfTheNodeIsWrittenToTheStick();
    void otherModesDoNotStartANewRun();
    void disabledRecordingWritesNothing();
    void withoutStickNothingIsWritten();
    void unwritableTraceIsReported();
    void traceNeverGoesThroughALink_data();
    void traceNeverGoesThroughALink();
};

void tst_MachineTraceRecorder::initTestCase()
{
    testsupport::isolateStandardPaths();
    QVERIFY(!accountName().isEmpty());
}

void tst_MachineTraceRecorder::runOfTheNodeIsWrittenToTheStick_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("fileName");
    QTest::addRow("plain") << "Gutter" << "Gutter";
    // The name stays on the stick, whatever it holds.
    QTest::addRow("separators") << "../eaves/gutter" << "___eaves_gutter";
}

void tst_MachineTraceRecorder::runOfTheNodeIsWrittenToTheStick()
{
    QFETCH(QString, profile);
    QFETCH(QString, fileName);
    testsupport::CaseDir dir;
    MachineNodeSimulator node;
    node.runTrace().setMediaRoot(makeMedia(dir, QStringLiteral("STICK")));
    node.runTrace().setLoggingEnabled(true);
    node.setProfileName(profile);
    QVERIFY(node.sendJob(twoStepJob()));
    QVERIFY(node.setCurrentProcess(0));
    QVERIFY(node.setMode(machine::PROCESS));
    // Two ticks at the same step give one step line.
    node.handleMachineUpdates();
    node.handleMachineUpdates();
    QVERIFY(node.setMode(machine::INPUT));

    const QString stick = dir.filePath(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"));
    QTRY_COMPARE(traceFiles(stick).size(), 1);
    const QString file = traceFiles(stick).constFirst();
    const QRegularExpression name(QStringLiteral("^trace_%1_(\\d{4}-\\d\\d-\\d\\d#\\d\\d-\\d\\d-\\d\\d)\\.txt$")
                                          .arg(QRegularExpression::escape(fileName)));
    const QRegularExpressionMatch match = name.match(file);
    QVERIFY2(match.hasMatch(), qPrintable(file));

    // First and second block: step index, then values 0 to 18 of the block.
    const QStringList lines = readLines(stick + QLatin1Char('/') + file);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("start:%1,%2").arg(profile, match.captured(1)));
    QCOMPARE(lines.at(1), QStringLiteral("job:0,1,0,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19"));
    QCOMPARE(lines.at(2), QStringLiteral("job:1,100,0,102,103,104,105,106,107,108,109,110,111,112,113,114,115,"
                                         "116,117,118"));
    QCOMPARE(lines.at(3), QStringLiteral("mode:PROCESS"));
    // The first step starts where the last one ends: back gauge 104+108 and
    // 115+108 (x 1e-4 mm), clearance 106e-4 mm, angle 0, stamp index 0.
    QCOMPARE(lines.at(4), QStringLiteral("step:0,0"));
    QCOMPARE(lines.at(5), QStringLiteral("pos:0.0212,0.0223,0.0106,0,0"));
    QCOMPARE(lines.at(6), lines.at(5));
    // The run ends with its stop line; the INPUT mode line comes after it.
    QVERIFY(QRegularExpression(QStringLiteral("^stop:\\d{4}-\\d\\d-\\d\\d#\\d\\d-\\d\\d-\\d\\d$"))
                    .match(lines.at(7))
                    .hasMatch());
    QVERIFY(!lines.contains(QStringLiteral("mode:INPUT")));
}

void tst_MachineTraceRecorder::otherModesDoNotStartANewRun()
{
    testsupport::CaseDir dir;
    MachineTraceRecorder trace;
    trace.setMediaRoot(makeMedia(dir, QStringLiteral("STICK")));
    trace.setLoggingEnabled(true);
    trace.setProfileName(QStringLiteral("Gutter"));
    trace.setMode(machine::PROCESS);
    trace.updateMachinePositions(150.5, 125, 12.25, 90, 2);
    trace.setMode(machine::HAND);
    trace.setMode(machine::PROCESS);
    trace.updateBendingStep(1, 0);
    trace.updateBendingStep(1, 0);
    trace.updateBendingStep(1, 1);
    trace.setMode(machine::IDLE);

    const QString stick = dir.filePath(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"));
    QTRY_COMPARE(traceFiles(stick).size(), 1);
    const QStringList lines = readLines(stick + QLatin1Char('/') + traceFiles(stick).constFirst());
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("start:Gutter,")));
    QCOMPARE(lines.mid(1, 6), QStringList({"mode:PROCESS", "pos:150.5,125,12.25,90,2", "mode:HAND", "mode:PROCESS",
                                           "step:1,0", "step:1,1"}));
    QVERIFY(lines.at(7).startsWith(QStringLiteral("stop:")));
}

void tst_MachineTraceRecorder::disabledRecordingWritesNothing()
{
    testsupport::CaseDir dir;
    MachineTraceRecorder trace;
    trace.setMediaRoot(makeMedia(dir, QStringLiteral("STICK")));
    trace.setMode(machine::PROCESS);
    trace.updateMachinePositions(1, 2, 3, 4, 5);
    trace.setMode(machine::INPUT);
    QTest::qWait(50);
    QVERIFY(traceFiles(dir.filePath(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"))).isEmpty());
}

void tst_MachineTraceRecorder::withoutStickNothingIsWritten()
{
    testsupport::CaseDir dir;
    const QString media = makeMedia(dir, QString());
    // A link is no mounted volume.
    QVERIFY(QFile::link(dir.path(), media + QLatin1Char('/') + accountName() + QStringLiteral("/LINK")));
    DebugCapture output;
    {
        MachineTraceRecorder trace;
        trace.setMediaRoot(media);
        trace.setLoggingEnabled(true);
        trace.setMode(machine::PROCESS);
        trace.updateMachinePositions(1, 2, 3, 4, 5);
        trace.setMode(machine::INPUT);
        QTest::qWait(50);
    }
    // The lines went to the debug output instead.
    QVERIFY(output.contains(QStringLiteral("pos:1,2,3,4,5")));
    QVERIFY(QDir(dir.path()).entryList({QStringLiteral("trace_*")}, QDir::Files).isEmpty());
}

void tst_MachineTraceRecorder::unwritableTraceIsReported()
{
    // A name longer than any file system takes: the file cannot be opened.
    testsupport::CaseDir dir;
    DebugCapture output;
    MachineTraceRecorder trace;
    trace.setMediaRoot(makeMedia(dir, QStringLiteral("STICK")));
    trace.setLoggingEnabled(true);
    trace.setProfileName(QString(300, QLatin1Char('x')));
    trace.setMode(machine::PROCESS);
    trace.setMode(machine::INPUT);
    QTRY_VERIFY(output.contains(QStringLiteral("Failed to save trace `")));
    QVERIFY(traceFiles(dir.filePath(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"))).isEmpty());
}

void tst_MachineTraceRecorder::traceNeverGoesThroughALink_data()
{
    QTest::addColumn<QString>("existing"); // what stands under the trace's name: link, dangling link, file
    QTest::addColumn<bool>("saved");

    QTest::addRow("link to a file elsewhere") << "link" << false;
    QTest::addRow("link to a file not there yet") << "dangling link" << false;
    QTest::addRow("earlier file of that name, replaced") << "file" << true;
}

// The stick holds something under the name the trace will take. The name
// carries the second the run starts in, so every name of the minute ahead
// is taken beforehand; a link and whatever it points to stay as they were.
void tst_MachineTraceRecorder::traceNeverGoesThroughALink()
{
    QFETCH(QString, existing);
    QFETCH(bool, saved);
    const testsupport::LinkedStick stick(QStringLiteral("media/") + accountName() + QStringLiteral("/STICK"));
    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    for (int second = -1; second < 60; ++second) {
        const QString name = QStringLiteral("trace_Gutter_%1.txt")
                                 .arg(now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd#hh-mm-ss")));
        names << name;
        if (existing == QLatin1String("link"))
            QVERIFY(stick.plantLink(name, QStringLiteral("victim")));
        else if (existing == QLatin1String("dangling link"))
            QVERIFY(stick.plantLink(name, name));
        else
            QVERIFY(stick.plantFile(name, "earlier"));
    }

    DebugCapture output;
    MachineTraceRecorder trace;
    trace.setMediaRoot(stick.path() + QStringLiteral("/media"));
    trace.setLoggingEnabled(true);
    trace.setProfileName(QStringLiteral("Gutter"));
    trace.setMode(machine::PROCESS);
    trace.updateMachinePositions(1, 2, 3, 4, 5);
    trace.setMode(machine::INPUT);
    QTRY_VERIFY(output.contains(saved ? QStringLiteral("Saved trace `") : QStringLiteral("Failed to save trace `")));

    QVERIFY(stick.elsewhereUntouched());
    names.sort();
    QCOMPARE(stick.stickEntries(), names);
    int traces = 0;
    for (const QString &name : qAsConst(names)) {
        const QFileInfo entry(stick.onStick(name));
        QCOMPARE(entry.isSymLink(), existing != QLatin1String("file"));
        if (!entry.isSymLink() && readLines(entry.filePath()).contains(QStringLiteral("pos:1,2,3,4,5")))
            ++traces;
    }
    QCOMPARE(traces, saved ? 1 : 0);
}

QTEST_GUILESS_MAIN(tst_MachineTraceRecorder)
#include "tst_machinetracerecorder.moc"
