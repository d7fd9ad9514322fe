// Two service pages that work while the operator watches:
//
// - diagnostics: the GUI thread's CPU time from one 30 ms poll to the next
//   while the page is shown (the poll, the labels set anew and the repaint
//   they ask for), with the inputs steady, with every input changing at each
//   poll, and on the Hardware tab with a drive row selected and its
//   increments steady and changing (goal: under 0.5 ms per poll); then the
//   same span with the page hidden, where nothing may be polled at all;
// - update: an archive signed by a key of the bench's own, chosen on the
//   update page as the operator does; its signature check and unpacking run
//   on a worker. A 1 ms timer on the GUI thread records the longest gap
//   between its timeouts from the choice until the "Loading files" box has
//   closed and the page has shown the versions (goal: under 20 ms), with the
//   GUI thread's CPU time within that gap (far less than the gap means the
//   thread was kept waiting by other load on the machine, not busy) and when
//   it ended. Beside it the total time, and the signature check alone for
//   comparison.
//
// The archive holds random bytes (so packing cannot shrink it), stored
// without compression to make it quickly. The page unpacks it beside this
// program, so that folder needs room for it once more.
//
// Offscreen; medians over the polls of each span.
//
//   bench_servicepages [ARCHIVE_MB]     (default 500)

#include "core/signatureverifier.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "explorer/filedialog.h"
#include "machine/machinenodebase.h"
#include "service/paramsdiagnostics.h"
#include "service/paramsupdate.h"
#include "testsupport/diagnosticnode.h"
#include "testsupport/screenfixture.h"
#include "testsupport/signingkey.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int c_spanMs = 3000;
constexpr qint64 c_megabyte = 1024 * 1024;
constexpr qint64 c_partBytes = 100 * c_megabyte;

// The test node, noting the GUI thread's CPU time at each poll; with
// `changing` every input and increment differs from the poll before, so that
// every label is set to a new text.
class TimedNode : public testsupport::DiagnosticNode
{
public:
    bool getDiagnosticState(diagnose::DiagnosticState &state) override
    {
        polls.push_back(timings::threadMilliseconds());
        if (changing) {
            if (inputs)
                inputs->flip();
            if (increments) {
                for (int &value : *increments)
                    ++value;
            }
        }
        return DiagnosticNode::getDiagnosticState(state);
    }

    std::vector<double> polls;
    bool changing = false;
};

void runEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for the span and prints the GUI thread's CPU time
// between consecutive polls.
void printSpan(TimedNode &node, const char *what, const char *goal)
{
    runEvents(300); // the first paint of a change of tab or row is not a poll's
    node.polls.clear();
    const double start = timings::threadMilliseconds();
    runEvents(c_spanMs);
    const double spent = timings::threadMilliseconds() - start;
    const int polls = int(node.polls.size());
    std::vector<double> perPoll;
    for (std::size_t at = 1; at < node.polls.size(); ++at)
        perPoll.push_back(node.polls[at] - node.polls[at - 1]);
    if (perPoll.empty()) {
        std::printf("  %s: %d polls in %d ms, GUI thread %.2f ms in all%s\n", what, polls, c_spanMs, spent, goal);
        return;
    }
    std::printf("  %s: %d polls in %d ms, median %.3f ms per poll, mean %.3f ms, worst %.3f ms%s\n", what, polls,
                c_spanMs, timings::median(perPoll), spent / polls, *std::max_element(perPoll.begin(), perPoll.end()),
                goal);
}

bool pressOn(QWidget &page, const QString &name)
{
    auto *widget = page.findChild<QWidget *>(name);
    if (!widget)
        return false;
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

int benchDiagnostics(TimedNode &node)
{
    node.inputs = std::vector<bool>(42, false);
    node.modules = std::vector<int>(60, 1000);
    node.increments = std::vector<int>(32, 12000);

    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None, &node);
    ParamsDiagnostics page(fixture.context());
    page.resize(1530, 880);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::printf("the diagnostics page was not shown\n");
        return 1;
    }
    std::printf("diagnostics page, polled every %d ms, GUI thread per poll (events and repaint included):\n",
                node.delay(machine::DIAGNOSE));
    const char *goal = " (goal: under 0.5 ms)";
    printSpan(node, "Foot switch tab, inputs steady", goal);
    node.changing = true;
    printSpan(node, "Foot switch tab, every input changing", goal);
    node.changing = false;
    if (!pressOn(page, QStringLiteral("BTN_HW")) || !pressOn(page, QStringLiteral("LB_HW_CB_LEFT"))) {
        std::printf("the Hardware tab or its clamping beam row was not found\n");
        return 1;
    }
    printSpan(node, "Hardware tab, row selected, values steady", goal);
    node.changing = true;
    printSpan(node, "Hardware tab, row selected, increments changing", goal);
    page.hide();
    printSpan(node, "page hidden", " (goal: no polls)");
    return 0;
}

// Random bytes in parts of at most 100 MB beside the description the page
// reads, stored without compression into the archive and signed beside it.
QString makeArchive(const QTemporaryDir &folder, qint64 bytes, const testsupport::SigningKey &key)
{
    const QString content = folder.filePath(QStringLiteral("content"));
    if (!QDir().mkpath(content + QStringLiteral("/UPDATE/repository"))
        || !QDir().mkpath(content + QStringLiteral("/UPDATE/data")))
        return {};
    QFile description(content + QStringLiteral("/UPDATE/repository/Updates.xml"));
    if (!description.open(QIODevice::WriteOnly)
        || description.write("<?xml version=\"1.0\"?>\n<Updates><PackageUpdate><Name>application.main</Name>"
                             "<SoftwareVersion>3.2.0</SoftwareVersion></PackageUpdate></Updates>\n")
                   < 0)
        return {};
    description.close();

    QRandomGenerator random(20261218);
    QByteArray chunk(int(16 * c_megabyte), Qt::Uninitialized);
    for (int part = 0; bytes > 0; ++part) {
        QFile file(content + QStringLiteral("/UPDATE/data/part%1.bin").arg(part));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        for (qint64 left = std::min(bytes, c_partBytes); left > 0;) {
            random.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            const qint64 size = std::min<qint64>(left, chunk.size());
            if (file.write(chunk.constData(), size) != size)
                return {};
            left -= size;
            bytes -= size;
        }
    }

    const QString archive = folder.filePath(QStringLiteral("stick/update.zip"));
    QDir().mkpath(QFileInfo(archive).path());
    QProcess zip;
    zip.setWorkingDirectory(content);
    zip.start(QStringLiteral("/usr/bin/zip"), {QStringLiteral("-q"), QStringLiteral("-0"), QStringLiteral("-r"),
                                               archive, QStringLiteral(".")});
    if (!zip.waitForFinished(-1) || zip.exitStatus() != QProcess::NormalExit || zip.exitCode() != 0)
        return {};
    QDir(content).removeRecursively();
    return key.signBeside(archive) ? archive : QString();
}

int benchUpdate(TimedNode &node, qint64 megabytes)
{
    QTemporaryDir folder;
    testsupport::SigningKey key;
    QElapsedTimer clock;
    clock.start();
    const QString archive = folder.isValid() ? makeArchive(folder, megabytes * c_megabyte, key) : QString();
    if (archive.isEmpty()) {
        std::printf("the update archive could not be made\n");
        return 1;
    }
    std::printf("update page, signed archive of %lld MB (%lld bytes, made in %.1f s):\n", megabytes,
                QFileInfo(archive).size(), clock.elapsed() / 1e3);

    ParamsUpdate::setTrustedKey(key.publicKeyPem());
    QStringList messages;
    ConfirmationDialog::setAnswerProvider([&messages](const QString &text, const QStringList &) {
        messages << text;
        return 0;
    });
    FileDialog::setAnswerProvider([archive](FileDialog &) { return FileDialog::Answer{QString(), {archive}}; });

    testsupport::ScreenFixture stores(testsupport::ScreenFixture::Stores::None, &node);
    ParamsUpdate page(stores.context());
    page.resize(1920, 1080);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) {
        std::printf("the update page was not shown\n");
        return 1;
    }
    auto *choose = page.findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate"));
    if (!choose) {
        std::printf("the update page has no choose button\n");
        return 1;
    }

    // The choice itself (the file dialog built and answered, the box shown,
    // the worker started) is timed apart: the ticks start when it returns.
    const double cpuStart = timings::threadMilliseconds();
    clock.restart();
    QTest::mouseClick(choose, Qt::LeftButton);
    const double choiceMs = clock.nsecsElapsed() / 1e6;
    const auto boxes = page.findChildren<ProgressDialog *>();
    QPointer<ProgressDialog> box = boxes.isEmpty() ? nullptr : boxes.constLast();
    if (!box) {
        std::printf("no \"Loading files\" box was shown\n");
        return 1;
    }

    QEventLoop loop;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    qint64 last = clock.nsecsElapsed();
    double lastCpu = timings::threadMilliseconds();
    qint64 longest = 0;
    qint64 longestEnd = 0;
    double longestCpu = 0.0;
    int ticks = 0;
    int over20 = 0;
    // The tick after the box has closed also takes the gap of the page's
    // work on the result.
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        const qint64 now = clock.nsecsElapsed();
        const double nowCpu = timings::threadMilliseconds();
        if (now - last > longest) {
            longest = now - last;
            longestEnd = now;
            longestCpu = nowCpu - lastCpu;
        }
        over20 += now - last > 20'000'000 ? 1 : 0;
        last = now;
        lastCpu = nowCpu;
        ++ticks;
        if (!box || !box->isVisible())
            loop.quit();
    });
    QTimer::singleShot(30 * 60 * 1000, &loop, &QEventLoop::quit);
    ticker.start();
    loop.exec();
    ticker.stop();
    const double totalMs = clock.nsecsElapsed() / 1e6;
    const double cpuMs = timings::threadMilliseconds() - cpuStart;
    FileDialog::setAnswerProvider(nullptr);
    ConfirmationDialog::setAnswerProvider(nullptr);

    const auto *version = page.findChild<QLabel *>(QStringLiteral("LB_UpdateValue0"));
    const bool loaded = box && !box->isVisible() && messages.isEmpty() && version
                        && version->text() == QLatin1String("3.2.0");
    if (!loaded) {
        std::printf("the archive was not loaded: %s\n", qPrintable(messages.join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("  choice (file dialog answered, box shown, worker started): %.1f ms\n", choiceMs);
    std::printf("  longest GUI-thread stall while checked and unpacked: %.1f ms (%.1f ms of it busy, ended %.0f ms"
                " after the choice) over %d ticks, %d gaps over 20 ms (goal: under 20 ms)\n",
                longest / 1e6, longestCpu, longestEnd / 1e6, ticks, over20);
    std::printf("  total from the choice to the versions shown: %.0f ms (GUI thread CPU %.0f ms)\n", totalMs, cpuMs);

    // Leaving the page throws the unpacked copy away.
    page.hide();
    QFile signature(archive + QStringLiteral(".sig"));
    if (!signature.open(QIODevice::ReadOnly)) {
        std::printf("the signature could not be read again\n");
        return 1;
    }
    const QByteArray signatureBytes = signature.readAll();
    clock.restart();
    const bool verified = utils::SignatureVerifier::verifyFile(archive, signatureBytes, key.publicKeyPem());
    std::printf("  for comparison, the signature check alone: %.0f ms%s\n", clock.nsecsElapsed() / 1e6,
                verified ? "" : " (refused!)");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    const qint64 megabytes = argc >= 2 ? std::max<qint64>(1, QByteArray(argv[1]).toLongLong()) : 500;

    // One node for the whole run, handed to each page's context.
    TimedNode node;
    if (const int failed = benchDiagnostics(node))
        return failed;
    return benchUpdate(node, megabytes);
}
