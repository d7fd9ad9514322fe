/*
 * Drives the update page through its own buttons with archives built and signed on the spot, and
 * checks what it shows, unpacks beside the program, passes to the controller and logs. A case
 * builds an archive, has the page choose it and waits until the progress dialog is gone; some
 * cases then press Apply. The node, answer providers, hooks and unpack folders belong to the whole
 * process or the program's folder, so cases run one after another and are reset before and after
 * each. The same executable also serves as a child process that one case kills: an environment
 * variable makes main() take that path instead of the tests.
 */
#include "service/paramsupdate.h"

#include "core/compressor.h"
#include "core/freespace.h"
#include "core/pavriksettings.h"
#include "core/privatefolder.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "dialogs/rolechangedialog.h"
#include "dialogs/updateprogressdialog.h"
#include "explorer/filedialog.h"
#include "machine/machinenodesimulator.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/joinedcaptions.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/operatorlog.h"
#include "testsupport/programlanguage.h"
#include "testsupport/rawtree.h"
#include "testsupport/screenfixture.h"
#include "testsupport/signingkey.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>

#include <thread>
#include <unistd.h>

namespace {

// The simulator with the controller's operating-system version of the case,
// keeping the controller updates it was given.
class UpdateNode : public machine::MachineNodeSimulator
{
public:
    // The running version that the archives' descriptions are measured against: "5.2.1" leads to
    // an operating-system update, while "5.2" counts as the 5.2.0 given here and leads to none.
    bool getLasalOsVersion(int &major, int &minor, int &patch) override
    {
        major = 5;
        minor = 2;
        patch = 0;
        return true;
    }
    // Notes the file argument as it was passed, for example "os update_sigmatek_5.2.1.lbi", so a
    // case can compare both the order of the calls and the file chosen.
    bool updateMachineOs(const QString &, const QString &file) override
    {
        // The lock lets an update on another thread add calls while the test takes the list.
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("os ") + file;
        return true;
    }
    // The call is noted before the result is chosen, so a failing project update appears in the
    // list too.
    bool updateMachine(const QString &) override
    {
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("project");
        return !projectFails;
    }
    // Hands over the calls and empties the list under one lock, so a call turns up in exactly one
    // result. The start of a case uses this to drop what an earlier case left.
    QStringList takeCalls()
    {
        QMutexLocker lock(&_mutex);
        return std::exchange(_calls, {});
    }

    // A case that sets this has to put it back, as the node lives for the whole run and the next
    // case would fail its project update too.
    bool projectFails = false;

private:
    // Guards _calls.
    QMutex _mutex;
    QStringList _calls;
};

using Files = QMap<QString, QByteArray>;

// The tools package stands first with version 9.9.9 on purpose: the cases expect 3.2.0, so a
// reader that took the first package instead of application.main would be noticed. The %1 is
// filled in by description().
const QByteArray c_description = R"(<?xml version="1.0"?>
<Updates>
  <PackageUpdate><Name>application.tools</Name><SoftwareVersion>9.9.9</SoftwareVersion></PackageUpdate>
  <PackageUpdate>
    <Name>application.main</Name>
    <SoftwareVersion>3.2.0</SoftwareVersion>
    <FirmwareVersion>1.4</FirmwareVersion>
    <SafetyFirmwareVersion>1.1</SafetyFirmwareVersion>
    <LasalOSVersion>%1</LasalOSVersion>
  </PackageUpdate>
</Updates>
)";

// The default "5.2.1" is newer than the node's 5.2.0.
QByteArray description(const QByteArray &osVersion = "5.2.1")
{
    // A copy, because replace() changes the array it is called on and the template is shared by
    // the cases.
    QByteArray text = c_description;
    return text.replace("%1", osVersion);
}

// The installer is a shell script whose last line decides the outcome: "exit 0" is a finished
// software update, "exit 3" a failed one. The description still names controller versions, but
// without files under UPDATE/control the page shows "No files detected" for them.
Files softwareOnly(const QByteArray &updaterEnding = "exit 0")
{
    return {{QStringLiteral("UPDATE/repository/Updates.xml"), description()},
            {QStringLiteral("UPDATE/PavrikUpdater"), "#!/bin/sh\n" + updaterEnding + "\n"}};
}

Files controllerAndSoftware(const QByteArray &osVersion)
{
    Files files = softwareOnly();
    // Replaces the description that softwareOnly() put in with its default version.
    files[QStringLiteral("UPDATE/repository/Updates.xml")] = description(osVersion);
    // The .lbi file is named 5.2.1 whatever osVersion says. A case with "5.2" therefore shows that
    // the file being there does not by itself start an operating-system update; the described
    // version decides.
    for (const char *name : {"autoexec.lsl", "project.idx", "project.lob", "update_sigmatek_5.2.1.lbi"})
        files[QStringLiteral("UPDATE/control/") + QLatin1String(name)] = "lasal";
    return files;
}

// Presses OK of the update progress dialog once it offers it: the dialog
// stands modal from the start of the update, OK comes at its end.
void pressOkWhenOffered(QWidget *page, QString *shownText = nullptr)
{
    // Started before Apply is clicked, the timer fires on whatever event loop is running, so it
    // reaches the dialog even while a modal loop holds the caller.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, page, shownText]() {
        auto *dialog = page->findChild<UpdateProgressDialog *>();
        auto *ok = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn")) : nullptr;
        // Until the button is there, visible and enabled in a modal dialog, the poll tries again
        // 10 ms later.
        if (!ok || !ok->isVisible() || !ok->isEnabled() || !QApplication::activeModalWidget())
            return;
        // Stopped before the click, as the click may run events and would let the timer press a
        // second time. It is deleted later because its own signal is being handled here.
        poll->stop();
        poll->deleteLater();
        // Read before the click, which may close the dialog and take the label with it.
        if (shownText)
            *shownText = dialog->findChild<QLabel *>(QStringLiteral("LB_Text"))->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start(10);
}

// What the page shows for a part the archive has no usable files for. It differs from an empty
// label, which means that nothing was read for that part.
QString noFiles()
{
    return QStringLiteral("No files detected");
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The names beside the program that look like unpack folders, by their
// bytes, links and files too.
QList<QByteArray> unpackNames()
{
    // Names are compared as bytes because a name that is not valid UTF-8 may be lost or altered in
    // a QString. Paths with a slash are content of a folder, so "TORVANEK_UPDATE_x/UPDATE" is
    // passed over while "TORVANEK_UPDATE_x" counts.
    QList<QByteArray> names;
    for (const QByteArray &entry : testsupport::rawTree(programFolder())) {
        if (entry.startsWith("TORVANEK_UPDATE_") && !entry.contains('/'))
            names << entry;
    }
    return names;
}

// The unpack folder's name of a moment.
QString unpackFolderAt(const QDateTime &time)
{
    // Fourteen digits with the largest unit first, so names of two moments sort as text in the
    // order of time. Two archives loaded within the same second would get the same name.
    return programFolder() + QStringLiteral("/TORVANEK_UPDATE_") + time.toString(QStringLiteral("yyyyMMddhhmmss"));
}

// Where the test's own program runs as the page of a run that is killed:
// the moment it reports, and what it reports then.
const char *const ChildStep = "PAVRIK_UPDATE_CHILD";
// Path of the archive the child chooses. The settings travel in the environment, so the command
// line stays empty and main() can decide before it parses anything.
const char *const ChildArchive = "PAVRIK_UPDATE_CHILD_ARCHIVE";
// Path of a file with the public key in PEM form, not the key itself.
const char *const ChildKey = "PAVRIK_UPDATE_CHILD_KEY";

void report(const char *line)
{
    // Written straight to the descriptor: the process is about to be killed, and text still in a
    // stdio buffer would be lost. If the line cannot be written whole, the child ends with 3 and
    // the parent sees it stop without a complete report.
    const size_t length = std::strlen(line);
    if (::write(STDOUT_FILENO, line, length) != ssize_t(length))
        ::_exit(3);
}

[[noreturn]] void standStill()
{
    // pause() returns after a signal handler has run, hence the loop. SIGKILL from the parent ends
    // it.
    for (;;)
        ::pause();
}

// The unzip that the process started to unpack; 0 when there is none.
pid_t unpackingUnzip(qint64 parent)
{
    // Processes are the entries of /proc whose names are numbers; others, such as "self", fail the
    // conversion below and are skipped.
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &process : processes) {
        bool isNumber = false;
        const pid_t pid = pid_t(process.toInt(&isNumber));
        if (!isNumber)
            continue;
        // A process may end between the listing and this read. Its files then give no content, and
        // the conditions below do not match.
        const QByteArray status = testsupport::fileContent(QStringLiteral("/proc/%1/status").arg(pid));
        const QByteArray cmdline = testsupport::fileContent(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // The line breaks on both sides make the parent's number match whole: 12 does not match a
        // line with 123. Arguments in cmdline are separated by zero bytes, so the option is
        // searched as an argument of its own, which tells the unpacking apart from other unzip
        // calls of the same parent. The length 5 is given because the text would otherwise end at
        // its first zero byte.
        if (status.contains(QByteArray("\nPPid:\t" + QByteArray::number(parent) + '\n'))
            && cmdline.startsWith("/usr/bin/unzip")
            && cmdline.contains(QByteArray("\0-oC\0", 5)))
            return pid;
    }
    return 0;
}

// Gone, or ended and waiting for its parent to collect it.
bool hasEnded(pid_t pid)
{
    const QByteArray status = testsupport::fileContent(QStringLiteral("/proc/%1/status").arg(pid));
    // A zombie writes nothing more but keeps its /proc entry until it is collected, so the entry
    // alone would make it look as if it were still running.
    return status.isEmpty() || status.contains("\nState:\tZ");
}

// The child: "start" starts the program as it starts on the panel and ends.
// Any other step shows the page and chooses the archive; then "checked"
// reports and stands still once the archive's signature was found good,
// "unzipping" freezes the unzip that unpacks it wherever it has got to and
// reports it, and "loaded" reports once the update is loaded (or "refused"
// when it is not). Each then waits to be killed.
int runChild(int argc, char **argv, const QByteArray &step)
{
    // No event loop runs here, so leftovers have to be removed while the application object is
    // built or torn down. This comes before the QApplication below because a process can hold one
    // application object at a time.
    if (step == "start") {
        PavrikApplication application(argc, argv);
        return 0;
    }
    QApplication application(argc, argv);
    // Keeps the child's settings and data away from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QFile key(qEnvironmentVariable(ChildKey));
    if (!key.open(QIODevice::ReadOnly))
        return 2;
    // The parent signs with a key made for its own run, so the child has to be told which public
    // key to trust; otherwise the archive would be refused.
    ParamsUpdate::setTrustedKey(key.readAll());
    // Nobody sits at the child, so questions are answered with yes.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) {
        return int(ConfirmationDialog::FirstAccept);
    });
    const QString archive = qEnvironmentVariable(ChildArchive);
    FileDialog::setAnswerProvider([archive](FileDialog &) { return FileDialog::Answer{QString(), {archive}}; });
    // The hook runs between the signature check and the unpacking. Standing still inside it holds
    // the page at that point, while for "unzipping" it has to return so that the unpacking can
    // begin.
    ParamsUpdate::setSignatureCheckedHook([step]() {
        if (step == "checked") {
            report("checked\n");
            standStill();
        }
        if (step != "unzipping")
            return;
        // The unzip does not exist yet when the hook runs, so a thread looks for it without
        // pausing, to catch it as early as it can. It is detached because it does not end by
        // itself.
        std::thread([]() {
            for (;;) {
                if (const pid_t unzip = unpackingUnzip(::getpid())) {
                    ::kill(unzip, SIGSTOP);
                    // Reported after the stop signal, so the parent acts on an unzip that is
                    // already frozen. The line reads like "unzipping 4711", and the parent takes
                    // the number from it.
                    report(QByteArray("unzipping " + QByteArray::number(unzip) + '\n').constData());
                    standStill();
                }
            }
        }).detach();
    });
    testsupport::ScreenFixture stores(testsupport::ScreenFixture::Stores::None);
    ParamsUpdate page(stores.context());
    page.show();
    QTest::mouseClick(page.findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate")), Qt::LeftButton);
    // Before the unpacking starts there is no progress dialog, so an empty list must not count as
    // finished. The limit is ten minutes.
    if (!QTest::qWaitFor([&page]() {
            const auto dialogs = page.findChildren<ProgressDialog *>();
            return !dialogs.isEmpty() && !dialogs.constLast()->isVisible();
        },
                         600000))
        return 4;
    // An enabled Apply button is the sign that the update was accepted.
    report(page.findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled() ? "loaded\n"
                                                                                          : "refused\n");
    // Returning would destroy the page in the normal way, and the case needs one that does not get
    // that far.
    standStill();
}

} // namespace

// Qt Test calls init() and cleanup() around each row of each case, and takes the rows from the
// slot of the same name ending in _data. The signing key and the node last for the whole run; the
// folder, log, stores and messages are new for each row.
class tst_ParamsUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsOnlyGoodArchives_data();
    void loadsOnlyGoodArchives();
    void refusesHostileArchive_data();
    void refusesHostileArchive();
    void neverUnpacksIntoWhatHadTheFolderName_data();
    void neverUnpacksIntoWhatHadTheFolderName();
    void killedWhileUnpackingLeavesNothingBehind_data();
    void killedWhileUnpackingLeavesNothingBehind();
    void unpacksOnlyWhatWasChecked();
    void refusesWhatCannotBeASignature_data();
    void refusesWhatCannotBeASignature();
    void refusesArchivesThatWouldFillTheDisk_data();
    void refusesArchivesThatWouldFillTheDisk();
    void appliesTheUpdate_data();
    void appliesTheUpdate();
    void failedControllerPartReadsInThePagesLanguage_data();
    void failedControllerPartReadsInThePagesLanguage();
    void applyNeedsTheRoleAndTheAnswer();
    void secondApplyFailsWithoutTouchingSavedCopies();
    void configurationScreenOpensThePage();
    void safetyCaptionAsTheLanguageJoinsIt_data();
    void safetyCaptionAsTheLanguageJoinsIt();

private:
    // OtherKey is a correct signature by a key the page does not trust. Tampered is signed with
    // the trusted key and then changed by one byte.
    enum Signing { Signed, Unsigned, OtherKey, Tampered };
    // Returns the archive's path, or an empty string when a file could not be written or packed.
    // Each archive that must exist beside another needs a name of its own, as an older one of the
    // same name is replaced.
    QString makeArchive(const Files &files, Signing signing = Signed,
                        const QString &name = QStringLiteral("update.zip"));
    // Entries may have names and sizes that an ordinary packer would not write. The result carries
    // a good signature, so a refusal has to come from the unpacking. Returns an empty string on
    // failure.
    QString makeHostileArchive(const QStringList &entries, const QByteArray &at = QByteArray());
    // The page, shown, with the archive chosen and its unpacking ended.
    std::unique_ptr<ParamsUpdate> loadedPage(const QString &archive);
    // In the order software, firmware, safety firmware, operating system, for example 3.2.0, 1.4,
    // 1.1, 5.2.1.
    QStringList updateValues(const ParamsUpdate &page) const;
    QStringList unpackFolders() const;

    // The log lies inside this folder, so init() creates the folder first and cleanup() drops it
    // last.
    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<testsupport::OperatorLog> _log;
    std::unique_ptr<testsupport::ScreenFixture> _stores;
    // One key pair for the run. Its public half is made the trusted key once, and archives signed
    // with it pass the check.
    testsupport::SigningKey _key;
    // Not owned: the installed control owns the node.
    UpdateNode *_node = nullptr;
    // Texts put to the confirmation dialog since the case began, in order. Refusals of an archive
    // arrive here as well as questions.
    QStringList _messages;
};

void tst_ParamsUpdate::initTestCase()
{
    // Comes first, so that settings and stores opened later do not touch the user's own.
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<UpdateNode>();
    // Taken before the move, after which the unique_ptr is empty.
    _node = node.get();
    machine::installControl(std::move(node));
    ParamsUpdate::setTrustedKey(_key.publicKeyPem());
}

void tst_ParamsUpdate::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.setLogfileDirectory(_dir->filePath(QStringLiteral("log")));
    // A supervisor gets straight to the question when applying. One case lowers the role, and
    // setting it here again keeps that from reaching the next.
    settings.setRole(dx_core::UserRole::SUPERVISOR);
    _log = std::make_unique<testsupport::OperatorLog>(_dir->filePath(QStringLiteral("log")));
    // The page reads the running versions of its screen's node, the
    // updater updates the process-wide one: they are one node, as in the
    // program.
    _stores = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    _messages.clear();
    // Accepts what is asked and keeps the text. A case that installs its own provider no longer
    // collects messages.
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _messages << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    // Calls of an earlier case that failed before it took them would otherwise be counted here.
    _node->takeCalls();
}

void tst_ParamsUpdate::cleanup()
{
    // This runs after a failed case too. The hooks and providers are process-wide and may hold
    // references to a case's local variables or this object, so none may stay installed.
    ParamsUpdate::setSignatureCheckedHook(nullptr);
    utils::FreeSpace::setProbe(nullptr);
    ConfirmationDialog::setAnswerProvider(nullptr);
    FileDialog::setAnswerProvider(nullptr);
    // Never through a link a case planted under such a name.
    for (const QByteArray &name : unpackNames())
        utils::PrivateFolder::removeTree(programFolder() + QLatin1Char('/') + QFile::decodeName(name));
    // What an update of this case put there must not be found by the next one.
    QDir(PavrikSettings().controllerDirectory()).removeRecursively();
    // Taken down in the reverse order of init(). The stores may already be gone, as one case drops
    // them itself, and resetting an empty pointer does nothing.
    _stores.reset();
    _log.reset();
    _dir.reset();
}

QString tst_ParamsUpdate::makeArchive(const Files &files, Signing signing, const QString &name)
{
    const QString content = _dir->filePath(QStringLiteral("content"));
    // A case may build several archives. Without this, files of the first would be packed into the
    // second as well.
    QDir(content).removeRecursively();
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = content + QLatin1Char('/') + file.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        // A short write counts as a failure too, so a case does not go on with a truncated file.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            return {};
    }
    const QString archive = _dir->filePath(QStringLiteral("stick/") + name);
    QDir().mkpath(QFileInfo(archive).path());
    // Packing starts without an old archive, so nothing of an earlier one with this name can
    // remain in it.
    QFile::remove(archive);
    utils::Compressor compressor;
    if (!compressor.compress(content, archive))
        return {};
    // For Tampered the signature is made here, before the byte is added below, so it belongs to
    // the archive as it was.
    if (signing == Signed || signing == Tampered)
        _key.signBeside(archive);
    // This key pair lasts for one statement, and its public half is not given to the page.
    if (signing == OtherKey)
        testsupport::SigningKey().signBeside(archive);
    if (signing == Tampered) {
        // An archive of N bytes becomes N + 1 bytes long, while its signature still covers the
        // first N.
        QFile out(archive);
        out.open(QIODevice::Append);
        out.write("x");
    }
    return archive;
}

// With `at`, each run of "@" in the entries' names becomes those bytes.
QString tst_ParamsUpdate::makeHostileArchive(const QStringList &entries, const QByteArray &at)
{
    const QString archive = _dir->filePath(QStringLiteral("stick/hostile.zip"));
    QDir().mkpath(QFileInfo(archive).path());
    if (!testsupport::makeZip(archive, entries))
        return {};
    // The run of "@" is as long as the replacement, so names keep their length and the lengths and
    // offsets stored in the zip stay right. A one-byte `at` replaces a single "@".
    if (!at.isEmpty() && !testsupport::replaceInZipNames(archive, QByteArray(at.size(), '@'), at))
        return {};
    // Signed last, because renaming entries changes the archive's bytes and would make an earlier
    // signature wrong.
    _key.signBeside(archive);
    return archive;
}

std::unique_ptr<ParamsUpdate> tst_ParamsUpdate::loadedPage(const QString &archive)
{
    // The caller owns the page. The page uses the context of _stores, so it has to be gone before
    // those are reset.
    auto page = std::make_unique<ParamsUpdate>(_stores->context());
    page->resize(1280, 800);
    page->show();
    // The archive's path is captured by value, as the provider stays installed after this method
    // has returned.
    FileDialog::setAnswerProvider([archive](FileDialog &) { return FileDialog::Answer{QString(), {archive}}; });
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate")), Qt::LeftButton);
    // The unpacking ends when no "Loading files" dialog is left.
    const bool unpacked = QTest::qWaitFor(
        [&page]() {
            // An empty list means that loading has not begun. The newest dialog is the one that
            // counts, since hidden ones from earlier may still be children of the page. Refused
            // archives end this wait too.
            const auto dialogs = page->findChildren<ProgressDialog *>();
            return !dialogs.isEmpty() && !dialogs.constLast()->isVisible();
        },
        20000);
    // qFail() marks the case as failed but does not leave the method. QVERIFY cannot be used here,
    // as it returns without a value.
    if (!unpacked)
        QTest::qFail("the archive was not unpacked in time", __FILE__, __LINE__);
    // Lets events still waiting when the dialog closed take effect before the caller reads the
    // page.
    QCoreApplication::processEvents();
    return page;
}

QStringList tst_ParamsUpdate::updateValues(const ParamsUpdate &page) const
{
    QStringList values;
    // The labels are numbered 0 to 3.
    for (int i = 0; i < 4; ++i)
        values << page.findChild<QLabel *>(QStringLiteral("LB_UpdateValue%1").arg(i))->text();
    return values;
}

QStringList tst_ParamsUpdate::unpackFolders() const
{
    // Sees entries that count as folders, with their names decoded. unpackNames() also finds files
    // and links and names that cannot be decoded, so cases that need an exact check use that one.
    return QDir(QCoreApplication::applicationDirPath())
        .entryList({QStringLiteral("TORVANEK_UPDATE_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

void tst_ParamsUpdate::loadsOnlyGoodArchives_data()
{
    QTest::addColumn<Files>("files");
    // Stored as int because the private enum is not declared to Qt's meta-type system; the case
    // casts it back.
    QTest::addColumn<int>("signing");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<QString>("message");

    const QString unsignedText = QStringLiteral("The update archive is not signed correctly and was not loaded.");
    // An archive refused before it was read leaves the labels empty. One that was read shows "No
    // files detected" for missing parts, so the two outcomes can be told apart.
    const QStringList none = {QString(), QString(), QString(), QString()};
    QTest::newRow("software only") << softwareOnly() << int(Signed)
                                   << QStringList{"3.2.0", noFiles(), noFiles(), noFiles()} << true << QString();
    // All four versions come from the description once the files of both parts are there.
    QTest::newRow("controller and software") << controllerAndSoftware("5.2.1") << int(Signed)
                                             << QStringList{"3.2.0", "1.4", "1.1", "5.2.1"} << true << QString();
    // autoexec.lsl alone does not count as a controller update: the archive loads without a
    // message, but offers nothing to apply.
    QTest::newRow("controller files only") << Files{{QStringLiteral("UPDATE/control/autoexec.lsl"), "x"}}
                                           << int(Signed) << QStringList{noFiles(), noFiles(), noFiles(), noFiles()}
                                           << false << QString();
    QTest::newRow("unsigned") << softwareOnly() << int(Unsigned) << none << false << unsignedText;
    QTest::newRow("signed by another key") << softwareOnly() << int(OtherKey) << none << false << unsignedText;
    QTest::newRow("changed after signing") << softwareOnly() << int(Tampered) << none << false << unsignedText;
    // The signature is good here, so the message comes from reading the description. The software
    // version stays empty, while the three controller values report missing files.
    QTest::newRow("malformed description")
        << Files{{QStringLiteral("UPDATE/repository/Updates.xml"), "<Updates><PackageUpdate>"}} << int(Signed)
        << QStringList{QString(), noFiles(), noFiles(), noFiles()} << false
        << QStringLiteral("The update description could not be read.");
}

void tst_ParamsUpdate::loadsOnlyGoodArchives()
{
    QFETCH(Files, files);
    QFETCH(int, signing);
    QFETCH(QStringList, values);
    QFETCH(bool, applicable);
    QFETCH(QString, message);

    const QString archive = makeArchive(files, Signing(signing));
    QVERIFY(!archive.isEmpty());
    auto page = loadedPage(archive);

    QCOMPARE(updateValues(*page), values);
    QCOMPARE(page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled(), applicable);
    // The whole list is compared, so an unexpected extra message fails the case as well.
    QCOMPARE(_messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (signing != Signed) {
        // Nothing of a refused archive is unpacked, and another can be chosen.
        QVERIFY(unpackFolders().isEmpty());
        QVERIFY(page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate"))->isEnabled());
    }
}

void tst_ParamsUpdate::refusesHostileArchive_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("at"); // the bytes each run of "@" in the names stands for

    // Seen from the unpack folder, "../escaped.txt" lies directly beside the program, which is
    // where the case looks for it.
    QTest::addRow("entry outside the folder")
        << QStringList{"UPDATE/repository/Updates.xml", "../escaped.txt"} << QByteArray();
    // Some kilobytes that wrote 64 MB beside the program, which neither the
    // watch on the unpacking nor the page's removal saw.
    QTest::addRow("listing lies, the bomb in a folder whose name is no valid UTF-8")
        << QStringList{"UPDATE/repository/Updates.xml", "bomb:67108864:UPDATE/repository/@/blob.bin"}
        << QByteArray("\xe9");
}

void tst_ParamsUpdate::refusesHostileArchive()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, at);
    // Checked before anything is built, so a machine without Python skips the case instead of
    // failing it.
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build hostile archives");
    const QString archive = makeHostileArchive(entries, at);
    QVERIFY(!archive.isEmpty());
    // The archive stays below 1 MB, so the 64 MB of the second row appear only when it is
    // unpacked.
    QVERIFY(QFileInfo(archive).size() < (qint64(1) << 20));
    auto page = loadedPage(archive);

    QCOMPARE(_messages, QStringList{QStringLiteral("The update archive could not be unpacked.")});
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QVERIFY(unpackFolders().isEmpty());
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/escaped.txt")));
    // Closing the page is part of the check: afterwards no entry may be left, not even one whose
    // name the listing above cannot decode.
    page.reset();
    QCOMPARE(unpackNames(), QList<QByteArray>());
}

void tst_ParamsUpdate::neverUnpacksIntoWhatHadTheFolderName_data()
{
    QTest::addColumn<bool>("link"); // else a folder open to all
    QTest::addRow("link to a folder elsewhere") << true;
    QTest::addRow("folder open to all, holding a controller project") << false;
}

// The unpack folder's name is known in advance. A link planted under it sent
// the signed archive into the link's target, and closing the page removed
// everything there; a folder planted under it was used with whatever it
// held, and its controller project was offered for the update.
void tst_ParamsUpdate::neverUnpacksIntoWhatHadTheFolderName()
{
    QFETCH(bool, link);
    const QString elsewhere = _dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // A known file in the link's target. Its name and content are compared at the end to show that
    // nothing was added, changed or removed there.
    QVERIFY(testsupport::plantRawFile(elsewhere, "victim", "victim"));
    const QString archive = makeArchive(softwareOnly());
    QVERIFY(!archive.isEmpty());
    // Under every name the page may choose from now on.
    const QDateTime now = QDateTime::currentDateTime();
    // 183 names, from two seconds ago to three minutes ahead, so whichever second the page picks
    // is already taken. The archive has to be loaded within that time.
    for (int second = -2; second <= 180; ++second) {
        const QString path = unpackFolderAt(now.addSecs(second));
        if (link) {
            QVERIFY(QFile::link(elsewhere, path));
            continue;
        }
        QVERIFY(QDir().mkpath(path));
        // Together with autoexec.lsl these are files of a controller project, so a page that used
        // the folder would have something to offer.
        for (const char *name : {"control/autoexec.lsl", "control/project.idx", "control/project.lob"})
            QVERIFY(testsupport::plantRawFile(path, QByteArray("UPDATE/") + name, "planted"));
        // Set explicitly, since the mode of a new folder is narrowed by the process's umask.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
    }
    // Taken after the planting and before the page exists, so the comparison at the end shows what
    // the page itself did beside the program.
    const QList<QByteArray> planted = testsupport::rawTree(programFolder());

    auto page = loadedPage(archive);
    // The number is checked first, because constFirst() below needs a list that is not empty.
    QCOMPARE(_messages.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^The folder \"TORVANEK_UPDATE_\\d{14}\" beside the program exists "
                                               "already; the update archive was not loaded\\.$"))
                 .match(_messages.constFirst())
                 .hasMatch(),
             qPrintable(_messages.constFirst()));
    QCOMPARE(updateValues(*page), QStringList({QString(), QString(), QString(), QString()}));
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QVERIFY(page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate"))->isEnabled());
    // Both hiding and destroying the page come before the comparison, so a removal on either way
    // would be noticed.
    page->hide();
    page.reset();

    QCOMPARE(testsupport::rawTree(elsewhere), QList<QByteArray>{"victim"});
    QCOMPARE(testsupport::fileContent(elsewhere + QStringLiteral("/victim")), QByteArray("victim"));
    QCOMPARE(testsupport::rawTree(programFolder()), planted);
}

void tst_ParamsUpdate::killedWhileUnpackingLeavesNothingBehind_data()
{
    QTest::addColumn<QByteArray>("step"); // when the page's run is killed
    QTest::addColumn<QByteArray>("next"); // what comes next: the program's start or a visit of the page

    QTest::addRow("after the signature check, next start") << QByteArray("checked") << QByteArray("start");
    QTest::addRow("while unzip writes, next visit") << QByteArray("unzipping") << QByteArray("visit");
    QTest::addRow("while unzip writes, next start") << QByteArray("unzipping") << QByteArray("start");
    QTest::addRow("with the update loaded, next visit") << QByteArray("loaded") << QByteArray("visit");
}

// kill -9 while an update unpacks left its folder of hundreds of megabytes
// beside the program for good, and unzip writing on into it.
void tst_ParamsUpdate::killedWhileUnpackingLeavesNothingBehind()
{
    QFETCH(QByteArray, step);
    QFETCH(QByteArray, next);
    Files files = softwareOnly();
    // 64 MB of zeros make a small archive that still keeps unzip writing long enough to be stopped
    // in the middle.
    files[QStringLiteral("UPDATE/repository/blob.bin")] = QByteArray(64 << 20, '\0');
    const QString archive = makeArchive(files);
    QVERIFY(!archive.isEmpty());
    const QString key = _dir->filePath(QStringLiteral("update-key.pem"));
    QVERIFY(testsupport::plantRawFile(_dir->path(), "update-key.pem", _key.publicKeyPem()));
    // A page of this run holds its folder; the next visit leaves it.
    auto living = loadedPage(makeArchive(softwareOnly(), Signed, QStringLiteral("living.zip")));
    // The page of this run loaded an archive with a different name, "living.zip", so the one meant
    // for the child was not overwritten. Its folder is in use and has to survive the cleaning
    // later on.
    const QStringList livingFolders = unpackFolders();
    QCOMPARE(livingFolders.size(), 1);
    // The child's page names its folder by a later second.
    const QString livingSecond = livingFolders.constFirst().right(14);
    // In the same second the child would choose the living page's folder name, find it taken and
    // refuse the archive. The fourteen digits compare as text in the order of time.
    QVERIFY(QTest::qWaitFor([&livingSecond]() {
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")) > livingSecond;
    }));

    QProcess child;
    // Starts from this process's environment, so that the child finds the same display platform
    // and library settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildStep), QString::fromLatin1(step));
    environment.insert(QString::fromLatin1(ChildArchive), archive);
    environment.insert(QString::fromLatin1(ChildKey), key);
    // A home folder of its own inside the case's folder keeps the child's files apart and lets
    // them go with it.
    environment.insert(QStringLiteral("HOME"), _dir->filePath(QStringLiteral("child")));
    child.setProcessEnvironment(environment);
    // Errors show up in the test's output, while standard output stays free for the report the
    // parent reads.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The same executable without arguments; the step in the environment sends it to runChild().
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted());
    QByteArray reported;
    // The line may arrive in pieces, so reading goes on until its line break, until the child ends
    // or until ten minutes pass without output.
    while (!reported.contains('\n') && child.state() == QProcess::Running && child.waitForReadyRead(600000))
        reported += child.readAllStandardOutput();
    // Accepts "checked", "loaded" or "unzipping" with a number. A "refused" or an empty report
    // fails here with the text shown.
    QVERIFY2(reported.startsWith(step + (step == "unzipping" ? " " : "\n")), reported.constData());
    // For "unzipping 4711" this skips the nine letters and the space and gives 4711; in the other
    // steps there is no unzip to watch.
    const pid_t unzip = step == "unzipping" ? pid_t(reported.mid(step.size() + 1).trimmed().toInt()) : 0;
    // SIGKILL cannot be caught, so no destructor of the child runs and its folder stays.
    QVERIFY(::kill(pid_t(child.processId()), SIGKILL) == 0);
    QVERIFY(child.waitForFinished());
    // Confirms that the signal ended the child, not an exit of its own a moment earlier.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    if (unzip) {
        // It does not write on after the program was killed.
        const bool ended = QTest::qWaitFor([unzip]() { return hasEnded(unzip); }, 60000);
        // The unzip is frozen and would stay behind after a failed case. It is ended before the
        // check below can leave the method.
        if (!ended)
            ::kill(unzip, SIGKILL);
        QVERIFY(ended);
    }
    // The living page's folder and the killed child's. The second is there for "checked" too, so
    // the folder is made before the unpacking starts, and there is something to clean in each row.
    const QStringList left = unpackFolders();
    QCOMPARE(left.size(), 2);

    // Starts the executable again with the step changed and the other settings kept; the child
    // then builds the application and ends.
    if (next == "start") {
        QProcess start;
        environment.insert(QString::fromLatin1(ChildStep), QStringLiteral("start"));
        start.setProcessEnvironment(environment);
        start.setProcessChannelMode(QProcess::ForwardedChannels);
        start.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(start.waitForFinished(600000));
        QCOMPARE(start.exitCode(), 0);
    } else {
        // Building the page is the whole visit: no button is pressed, so the cleaning has to come
        // with it.
        ParamsUpdate visit(_stores->context());
    }
    // The same folder as before, not just one folder: a cleaning that took the living page's and
    // left the child's would fail here.
    QCOMPARE(unpackFolders(), livingFolders);
    QCOMPARE(unpackNames().size(), 1);
    QVERIFY(living->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
}

// The archive on the stick can be swapped at any moment: the one checked is
// the one unpacked, whatever lies on the stick afterwards.
void tst_ParamsUpdate::unpacksOnlyWhatWasChecked()
{
    // Unsigned, and it would make the update applicable.
    const QString swapped = makeArchive(softwareOnly(), Unsigned, QStringLiteral("swapped.zip"));
    // Signed, and nothing to apply in it.
    const QString archive = makeArchive({{QStringLiteral("UPDATE/control/autoexec.lsl"), "x"}});
    QVERIFY(!swapped.isEmpty() && !archive.isEmpty());
    bool swappedIn = false;
    // Runs after the check and before the unpacking. Both archives lie in the same folder, so the
    // rename puts one in place of the other in a single step.
    ParamsUpdate::setSignatureCheckedHook([&]() {
        swappedIn = std::rename(QFile::encodeName(swapped).constData(), QFile::encodeName(archive).constData()) == 0;
    });
    auto page = loadedPage(archive);

    // Without this the case would also pass when the swap had not happened.
    QVERIFY(swappedIn);
    // The swapped archive would show 3.2.0 as its first value and could be applied.
    QCOMPARE(updateValues(*page), (QStringList{noFiles(), noFiles(), noFiles(), noFiles()}));
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QCOMPARE(_messages, QStringList());
    const QStringList folders = unpackFolders();
    QCOMPARE(folders.size(), 1);
    // Only the checked content, and no copy of the archive, lies there.
    QDirIterator it(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folders.first(),
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // Holds the last three parts of each path, such as UPDATE/control/autoexec.lsl, which leaves
    // out the changing folder name.
    QStringList files;
    while (it.hasNext())
        files << it.next().section(QLatin1Char('/'), -3);
    QCOMPARE(files, QStringList{QStringLiteral("UPDATE/control/autoexec.lsl")});
}

void tst_ParamsUpdate::refusesWhatCannotBeASignature_data()
{
    QTest::addColumn<qint64>("size"); // of the signature file, its bytes all 'x'
    QTest::addColumn<QString>("reason");
    const QString tooLarge = QStringLiteral("its signature file holds %1 bytes, more than a signature");
    // At the limit the file is still read and compared, so the reason is a mismatch; one byte more
    // and it is refused for its size.
    QTest::addRow("as large as a signature may be") << ParamsUpdate::MaxSignatureBytes
                                                    << QStringLiteral("its signature does not match it");
    QTest::addRow("one byte larger") << ParamsUpdate::MaxSignatureBytes + 1
                                     << tooLarge.arg(ParamsUpdate::MaxSignatureBytes + 1);
    // 512 MB are 536870912 bytes, and that number has to appear in the reason.
    QTest::addRow("512 MB") << (qint64(512) << 20) << tooLarge.arg(qint64(512) << 20);
}

// A signature file is read only when it can hold a signature: one of 512 MB
// took that much memory before it was refused.
void tst_ParamsUpdate::refusesWhatCannotBeASignature()
{
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    // Left unsigned because the case writes the signature file itself.
    const QString archive = makeArchive(softwareOnly(), Unsigned);
    QVERIFY(!archive.isEmpty());
    QFile signature(archive + QStringLiteral(".sig"));
    QVERIFY(signature.open(QIODevice::WriteOnly));
    // Sparse beyond its first bytes: the size counts, not the disk it takes.
    QVERIFY(signature.write(QByteArray(int(qMin<qint64>(size, 4096)), 'x')) > 0);
    // Grows the file to the full size without writing the rest. For sizes up to 4096 it already
    // has that size.
    QVERIFY(signature.resize(size));
    signature.close();

    auto page = loadedPage(archive);
    // The operator reads the same sentence for both reasons; which one applied stands in the log,
    // checked below.
    QCOMPARE(_messages, QStringList{QStringLiteral("The update archive is not signed correctly and was not loaded.")});
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QVERIFY(unpackFolders().isEmpty());
    QCOMPARE(_log->messages(QStringLiteral("WARNING")).filter(QStringLiteral("not loaded: ")),
             QStringList{QStringLiteral("Update archive %1 not loaded: %2.").arg(archive, reason)});
}

void tst_ParamsUpdate::refusesArchivesThatWouldFillTheDisk_data()
{
    QTest::addColumn<qint64>("declared"); // the size the headers claim for the large file; -1: its own
    QTest::addColumn<qint64>("free");     // on the panel's disk; -1: what it really has
    QTest::addColumn<QString>("message");
    // 256 MB, as the messages below show. This much has to stay free for the program's data, so an
    // archive can be refused although it would still fit on the disk.
    const qint64 margin = utils::FreeSpace::Margin;
    // 260 MB are free and 256 must remain. The copy, counted as 1 MB, still fits, but the 8 MB
    // file and the small ones beside it round up to 9 MB and do not.
    QTest::addRow("unpacked beyond the free space")
        << qint64(-1) << margin + (qint64(4) << 20)
        << QStringLiteral("The update archive needs 9 MB on the panel's disk, which has 260 MB free: too little would "
                          "be left for the program's data. It was not loaded.");
    // With exactly the margin free, even the small archive's copy, rounded up to 1 MB, would cut
    // into it.
    QTest::addRow("its copy beyond the free space")
        << qint64(-1) << margin
        << QStringLiteral("The update archive needs 1 MB on the panel's disk, which has 256 MB free: too little would "
                          "be left for the program's data. It was not loaded.");
    // The listing claims 1000 bytes for a file of 8 MB, so the space seems sufficient and the
    // excess shows while unpacking.
    QTest::addRow("unpacks past its listing")
        << qint64(1000) << qint64(-1)
        << QStringLiteral("The update archive unpacks to more than it declares and was not loaded.");
}

// A small signed archive that unpacks to far more than it takes on the stick
// never fills the disk beside the program.
void tst_ParamsUpdate::refusesArchivesThatWouldFillTheDisk()
{
    QFETCH(qint64, declared);
    QFETCH(qint64, free);
    QFETCH(QString, message);
    Files files = softwareOnly();
    files[QStringLiteral("UPDATE/repository/blob.bin")] = QByteArray(8 << 20, '\0');
    // A row that changes the headers signs afterwards, since a signature made now would no longer
    // match.
    const QString archive = makeArchive(files, declared < 0 ? Signed : Unsigned);
    QVERIFY(!archive.isEmpty());
    QVERIFY(QFileInfo(archive).size() < (qint64(1) << 20));
    if (declared >= 0) {
        QVERIFY(testsupport::declareZipEntrySize(archive, QStringLiteral("UPDATE/repository/blob.bin"),
                                                 quint32(declared)));
        QVERIFY(_key.signBeside(archive));
    }
    // Rows without a number use the real disk. cleanup() takes the probe away again.
    if (free >= 0)
        utils::FreeSpace::setProbe([free](const QString &) { return free; });

    auto page = loadedPage(archive);
    QCOMPARE(_messages, QStringList{message});
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    // This holds for the row that fails in the middle of unpacking too, so what had been written
    // by then is removed.
    QVERIFY(unpackFolders().isEmpty());
}

void tst_ParamsUpdate::appliesTheUpdate_data()
{
    QTest::addColumn<Files>("files");
    // Texts that have to be among the dialog's labels; further labels are allowed. The calls in
    // the next column have to match exactly, in order.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("restarts");

    const QString done = QStringLiteral("Update finished successfully. Restart application.");
    QTest::newRow("software only")
        << softwareOnly()
        << QStringList{"No operating system update applied", "No configuration update applied",
                       "No firmware update applied", "Software update"}
        << QStringList() << done << true;
    QTest::newRow("new operating system")
        << controllerAndSoftware("5.2.1") << QStringList{"Operating system update", "Software update"}
        << QStringList{"os update_sigmatek_5.2.1.lbi", "project"} << done << true;
    // The described "5.2" equals the running 5.2.0, so the project is updated without the
    // operating system, although the .lbi file is in the archive.
    QTest::newRow("operating system already running")
        << controllerAndSoftware("5.2") << QStringList{"No operating system update applied", "Software update"}
        << QStringList{"project"} << done << true;
    // The script's exit code 3 is reported as a failure of the software part, and no restart
    // follows.
    QTest::newRow("installer reports an error")
        << softwareOnly("exit 3") << QStringList{"Software update"} << QStringList()
        << QStringLiteral("Update failed at\n\u2022 Software") << false;
}

void tst_ParamsUpdate::appliesTheUpdate()
{
    QFETCH(Files, files);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, calls);
    QFETCH(QString, text);
    QFETCH(bool, restarts);

    auto page = loadedPage(makeArchive(files));
    QList<int> exits;
    // Takes the place of ending the process, which would end the tests too, and keeps the codes in
    // order.
    page->setExitFunction([&exits](int code) { exits << code; });
    // Makes sure the folder is there, so that its disappearance further down shows that the update
    // removed it.
    QVERIFY(!unpackFolders().isEmpty());

    QString shownText;
    // Set up before the click. After a failure OK is left alone and the text is read from the open
    // dialog.
    if (restarts)
        pressOkWhenOffered(page.get(), &shownText);
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate")), Qt::LeftButton);
    // The dialog stands once the click has returned, with the update still to finish, so its step
    // labels can be read at this point.
    auto *dialog = page->findChild<UpdateProgressDialog *>();
    QVERIFY(dialog);
    QStringList labels;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    for (const QString &step : steps)
        QVERIFY2(labels.contains(step), qPrintable(step));

    QTRY_VERIFY_WITH_TIMEOUT(unpackFolders().isEmpty(), 20000);
    if (restarts) {
        // Exactly one exit, with code 1; a second one would make the list longer and fail.
        QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int>{1}, 20000);
        QCOMPARE(shownText, text);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->findChild<QLabel *>(QStringLiteral("LB_Text"))->text(), text, 20000);
        QVERIFY(exits.isEmpty());
    }
    // For a new operating system the order counts: first the system file, then the project.
    QCOMPARE(_node->takeCalls(), calls);
    QVERIFY(_messages.contains(QStringLiteral("Apply the update now? The machine cannot be used until it has finished.")));
}

void tst_ParamsUpdate::failedControllerPartReadsInThePagesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << "de"
                        << QStringLiteral("Update fehlgeschlagen bei\n\u2022 Maschine\n"
                                          "Update der Software erfolgreich abgeschlossen. Bitte starten Sie die "
                                          "Anwendung neu.");
    QTest::newRow("fr") << "fr"
                        << QStringLiteral("Échec de la mise à jour pour\n\u2022 Machine\n"
                                          "Mise à jour du logiciel terminée avec succès. Redémarrez l'application.");
}

// Only the controller part failed: the software part's success, and the
// restart it needs, read in the page's language like the lines above them.
void tst_ParamsUpdate::failedControllerPartReadsInThePagesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    // Installed before the page is built, so the page gets its texts in this language, and kept
    // until the case ends.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    _node->projectFails = true;
    // The checks leave the method early when they fail, so the flag is put back by a guard and not
    // by a last line.
    const auto restore = qScopeGuard([this] { _node->projectFails = false; });

    // "5.2" is the running version, so the project call is the one controller step made and the
    // one that fails.
    auto page = loadedPage(makeArchive(controllerAndSoftware("5.2")));
    QList<int> exits;
    page->setExitFunction([&exits](int code) { exits << code; });
    QString shownText;
    pressOkWhenOffered(page.get(), &shownText);
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate")), Qt::LeftButton);
    // The program still exits with 1 although the controller part failed, because the new software
    // needs the restart.
    QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int>{1}, 20000);
    QCOMPARE(shownText, text);
}

void tst_ParamsUpdate::applyNeedsTheRoleAndTheAnswer()
{
    auto page = loadedPage(makeArchive(softwareOnly()));
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"));

    // Cancel at the question starts nothing.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) {
        return int(ConfirmationDialog::Rejected);
    });
    QTest::mouseClick(apply, Qt::LeftButton);
    QVERIFY(!page->findChild<UpdateProgressDialog *>());

    // A user is asked for the supervisor's password first; without it
    // nothing is asked or started.
    PavrikSettings().setRole(dx_core::UserRole::USER);
    bool roleAsked = false;
    // Arranged before the click, since a modal dialog may hold the click until it is closed.
    testsupport::whenModalShown<RoleChangeDialog>([&roleAsked](RoleChangeDialog *dialog) {
        roleAsked = true;
        dialog->reject();
    });
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY(roleAsked);
    QVERIFY(!page->findChild<UpdateProgressDialog *>());
    // Neither refusal uses up the unpacked update; it can still be applied later.
    QVERIFY(!unpackFolders().isEmpty());
}

void tst_ParamsUpdate::secondApplyFailsWithoutTouchingSavedCopies()
{
    auto page = loadedPage(makeArchive(controllerAndSoftware("5.2.1")));
    QList<int> exits;
    page->setExitFunction([&exits](int code) { exits << code; });
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"));
    // Serves the first dialog: the poll ends with its one press, so the second dialog stays open
    // to be read.
    pressOkWhenOffered(page.get());
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int>{1}, 20000);
    // 1.4 is the firmware version in the description, and the saved copy is found under it.
    const QString saved = ApplicationUpdater::savedControllerFolder(QStringLiteral("1.4"));
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("/project.lob")));

    // The unpacked update is gone; applying again reports both parts failed
    // and keeps the saved controller copy whole.
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    // The first dialog may still be a child of the page, so the newest is the one to read.
    auto dialogs = page->findChildren<UpdateProgressDialog *>();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.constLast()->findChild<QLabel *>(QStringLiteral("LB_Text"))->text(),
                              QStringLiteral("Update failed at\n\u2022 Machine\n\u2022 Software"), 20000);
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("/project.lob")));
    // The failed second run added no exit of its own.
    QCOMPARE(exits, QList<int>{1});
}

void tst_ParamsUpdate::configurationScreenOpensThePage()
{
    // The main window brings its own screen, so the one from init() is given up before it opens.
    _stores.reset();
    testsupport::MainWindowCase windowCase;
    PavrikMainWindow &window = windowCase.open();
    window.showConfigurationMode();
    auto *update = window.findChild<QToolButton *>(QStringLiteral("BTN_Update"));
    QVERIFY(update);
    QVERIFY(update->isVisible());

    bool held = false;
    // Registered before the click, because the page opens in a modal container. Its own button
    // closes that container, so the click can return. If no such container appears, `held` stays
    // false and the case fails.
    testsupport::whenModalShown([&held](QWidget *container) {
        held = container->findChild<ParamsUpdate *>() && container->findChild<ParamsUpdate *>()->isVisible();
        QTest::mouseClick(container->findChild<QPushButton *>(QStringLiteral("BTN_CloseUpdate")), Qt::LeftButton);
    });
    QTest::mouseClick(update, Qt::LeftButton);
    QVERIFY(held);
}

void tst_ParamsUpdate::safetyCaptionAsTheLanguageJoinsIt_data()
{
    testsupport::addSafetyFirmwareCaptionRows();
}

// Through the program's own catalogues, in both blocks of versions: each
// language joins the two texts in its own order and case.
void tst_ParamsUpdate::safetyCaptionAsTheLanguageJoinsIt()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    // Comes before the page is built, so its captions are made from this language's texts.
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    ParamsUpdate page(_stores->context());
    // The caption stands left of its value, in the value's grid.
    const auto captionOf = [&page](const char *valueName) -> QString {
        auto *value = page.findChild<QLabel *>(QLatin1String(valueName));
        // The page has several grids, and indexOf() gives -1 for those that do not hold the label.
        for (auto *grid : page.findChildren<QGridLayout *>()) {
            const int index = grid->indexOf(value);
            if (index < 0)
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            // Turns the index into a cell: a value at row 2, column 1 has its caption at row 2,
            // column 0.
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            if (auto *caption = qobject_cast<QLabel *>(grid->itemAtPosition(row, column - 1)->widget()))
                return caption->text();
        }
        // Returned as text instead of failing here, so the comparison below shows which label had
        // no caption.
        return QStringLiteral("no caption beside %1").arg(QLatin1String(valueName));
    };
    QCOMPARE(captionOf("LB_CurrentValue2"), caption);
    QCOMPARE(captionOf("LB_UpdateValue2"), caption);
}

int main(int argc, char *argv[])
{
    // Read before an application object exists, because the child builds its own kind and a
    // process can hold one at a time. Without the variable the tests run as usual.
    const QByteArray step = qgetenv(ChildStep);
    if (!step.isEmpty())
        return runChild(argc, argv, step);
    QApplication application(argc, argv);
    // Fixes the resolution at 96 dpi, so the page's layout does not depend on the screen of the
    // machine running the tests.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    tst_ParamsUpdate test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_paramsupdate.moc"
