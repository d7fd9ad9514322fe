#include "service/paramsupdate.h"

#include "core/compressor.h"
#include "core/freespace.h"
#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/progressdialog.h"
#include "dialogs/rolechangedialog.h"
#include "dialogs/updateprogressdialog.h"
#include "explorer/filedialog.h"
#include "machine/machinenodesimulator.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/modaldriver.h"
#include "testsupport/operatorlog.h"
#include "testsupport/screenfixture.h"
#include "testsupport/signingkey.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"

#include <QtTest>

namespace {

// The simulator with the controller's operating-system version of the case,
// keeping the controller updates it was given.
class UpdateNode : public machine::MachineNodeSimulator
{
public:
    bool getLasalOsVersion(int &major, int &minor, int &patch) override
    {
        major = 5;
        minor = 2;
        patch = 0;
        return true;
    }
    bool updateMachineOs(const QString &, const QString &file) override
    {
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("os ") + file;
        return true;
    }
    bool updateMachine(const QString &) override
    {
        QMutexLocker lock(&_mutex);
        _calls << QStringLiteral("project");
        return true;
    }
    QStringList takeCalls()
    {
        QMutexLocker lock(&_mutex);
        return std::exchange(_calls, {});
    }

private:
    QMutex _mutex;
    QStringList _calls;
};

using Files = QMap<QString, QByteArray>;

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

QByteArray description(const QByteArray &osVersion = "5.2.1")
{
    QByteArray text = c_description;
    return text.replace("%1", osVersion);
}

Files softwareOnly(const QByteArray &updaterEnding = "exit 0")
{
    return {{QStringLiteral("UPDATE/repository/Updates.xml"), description()},
            {QStringLiteral("UPDATE/PavrikUpdater"), "#!/bin/sh\n" + updaterEnding + "\n"}};
}

Files controllerAndSoftware(const QByteArray &osVersion)
{
    Files files = softwareOnly();
    files[QStringLiteral("UPDATE/repository/Updates.xml")] = description(osVersion);
    for (const char *name : {"autoexec.lsl", "project.idx", "project.lob", "update_sigmatek_5.2.1.lbi"})
        files[QStringLiteral("UPDATE/control/") + QLatin1String(name)] = "lasal";
    return files;
}

// Presses OK of the update progress dialog once it offers it: the dialog
// stands modal from the start of the update, OK comes at its end.
void pressOkWhenOffered(QWidget *page, QString *shownText = nullptr)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, page, shownText]() {
        auto *dialog = page->findChild<UpdateProgressDialog *>();
        auto *ok = dialog ? dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn")) : nullptr;
        if (!ok || !ok->isVisible() || !ok->isEnabled() || !QApplication::activeModalWidget())
            return;
        poll->stop();
        poll->deleteLater();
        if (shownText)
            *shownText = dialog->findChild<QLabel *>(QStringLiteral("LB_Text"))->text();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    poll->start(10);
}

QString noFiles()
{
    return QStringLiteral("No files detected");
}

} // namespace

class tst_ParamsUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsOnlyGoodArchives_data();
    void loadsOnlyGoodArchives();
    void refusesHostileArchive();
    void unpacksOnlyWhatWasChecked();
    void refusesWhatCannotBeASignature_data();
    void refusesWhatCannotBeASignature();
    void refusesArchivesThatWouldFillTheDisk_data();
    void refusesArchivesThatWouldFillTheDisk();
    void appliesTheUpdate_data();
    void appliesTheUpdate();
    void applyNeedsTheRoleAndTheAnswer();
    void secondApplyFailsWithoutTouchingSavedCopies();
    void configurationScreenOpensThePage();

private:
    enum Signing { Signed, Unsigned, OtherKey, Tampered };
    QString makeArchive(const Files &files, Signing signing = Signed,
                        const QString &name = QStringLiteral("update.zip"));
    QString makeHostileArchive(const QStringList &entries);
    // The page, shown, with the archive chosen and its unpacking ended.
    std::unique_ptr<ParamsUpdate> loadedPage(const QString &archive);
    QStringList updateValues(const ParamsUpdate &page) const;
    QStringList unpackFolders() const;

    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<testsupport::OperatorLog> _log;
    std::unique_ptr<testsupport::ScreenFixture> _stores;
    testsupport::SigningKey _key;
    UpdateNode *_node = nullptr;
    QStringList _messages;
};

void tst_ParamsUpdate::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<UpdateNode>();
    _node = node.get();
    machine::installControl(std::move(node));
    ParamsUpdate::setTrustedKey(_key.publicKeyPem());
}

void tst_ParamsUpdate::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings settings;
    settings.setLogfileDirectory(_dir->filePath(QStringLiteral("log")));
    settings.setRole(dx_core::UserRole::SUPERVISOR);
    _log = std::make_unique<testsupport::OperatorLog>(_dir->filePath(QStringLiteral("log")));
    // The page reads the running versions of its screen's node, the
    // updater updates the process-wide one: they are one node, as in the
    // program.
    _stores = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::Open, _node);
    _messages.clear();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _messages << text;
        return int(ConfirmationDialog::FirstAccept);
    });
    _node->takeCalls();
}

void tst_ParamsUpdate::cleanup()
{
    ParamsUpdate::setSignatureCheckedHook(nullptr);
    utils::FreeSpace::setProbe(nullptr);
    ConfirmationDialog::setAnswerProvider(nullptr);
    FileDialog::setAnswerProvider(nullptr);
    for (const QString &folder : unpackFolders())
        QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folder).removeRecursively();
    QDir(PavrikSettings().controllerDirectory()).removeRecursively();
    _stores.reset();
    _log.reset();
    _dir.reset();
}

QString tst_ParamsUpdate::makeArchive(const Files &files, Signing signing, const QString &name)
{
    const QString content = _dir->filePath(QStringLiteral("content"));
    QDir(content).removeRecursively();
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        const QString path = content + QLatin1Char('/') + file.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.value()) != file.value().size())
            return {};
    }
    const QString archive = _dir->filePath(QStringLiteral("stick/") + name);
    QDir().mkpath(QFileInfo(archive).path());
    QFile::remove(archive);
    utils::Compressor compressor;
    if (!compressor.compress(content, archive))
        return {};
    if (signing == Signed || signing == Tampered)
        _key.signBeside(archive);
    if (signing == OtherKey)
        testsupport::SigningKey().signBeside(archive);
    if (signing == Tampered) {
        QFile out(archive);
        out.open(QIODevice::Append);
        out.write("x");
    }
    return archive;
}

QString tst_ParamsUpdate::makeHostileArchive(const QStringList &entries)
{
    const QString archive = _dir->filePath(QStringLiteral("stick/hostile.zip"));
    QDir().mkpath(QFileInfo(archive).path());
    if (!testsupport::makeZip(archive, entries))
        return {};
    _key.signBeside(archive);
    return archive;
}

std::unique_ptr<ParamsUpdate> tst_ParamsUpdate::loadedPage(const QString &archive)
{
    auto page = std::make_unique<ParamsUpdate>(_stores->context());
    page->resize(1280, 800);
    page->show();
    FileDialog::setAnswerProvider([archive](FileDialog &) { return FileDialog::Answer{QString(), {archive}}; });
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate")), Qt::LeftButton);
    // The unpacking ends when no "Loading files" dialog is left.
    const bool unpacked = QTest::qWaitFor(
        [&page]() {
            const auto dialogs = page->findChildren<ProgressDialog *>();
            return !dialogs.isEmpty() && !dialogs.constLast()->isVisible();
        },
        20000);
    if (!unpacked)
        QTest::qFail("the archive was not unpacked in time", __FILE__, __LINE__);
    QCoreApplication::processEvents();
    return page;
}

QStringList tst_ParamsUpdate::updateValues(const ParamsUpdate &page) const
{
    QStringList values;
    for (int i = 0; i < 4; ++i)
        values << page.findChild<QLabel *>(QStringLiteral("LB_UpdateValue%1").arg(i))->text();
    return values;
}

QStringList tst_ParamsUpdate::unpackFolders() const
{
    return QDir(QCoreApplication::applicationDirPath())
        .entryList({QStringLiteral("TORVANEK_UPDATE_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

void tst_ParamsUpdate::loadsOnlyGoodArchives_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<int>("signing");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("applicable");
    QTest::addColumn<QString>("message");

    const QString unsignedText = QStringLiteral("The update archive is not signed correctly and was not loaded.");
    const QStringList none = {QString(), QString(), QString(), QString()};
    QTest::newRow("software only") << softwareOnly() << int(Signed)
                                   << QStringList{"3.2.0", noFiles(), noFiles(), noFiles()} << true << QString();
    QTest::newRow("controller and software") << controllerAndSoftware("5.2.1") << int(Signed)
                                             << QStringList{"3.2.0", "1.4", "1.1", "5.2.1"} << true << QString();
    QTest::newRow("controller files only") << Files{{QStringLiteral("UPDATE/control/autoexec.lsl"), "x"}}
                                           << int(Signed) << QStringList{noFiles(), noFiles(), noFiles(), noFiles()}
                                           << false << QString();
    QTest::newRow("unsigned") << softwareOnly() << int(Unsigned) << none << false << unsignedText;
    QTest::newRow("signed by another key") << softwareOnly() << int(OtherKey) << none << false << unsignedText;
    QTest::newRow("changed after signing") << softwareOnly() << int(Tampered) << none << false << unsignedText;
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
    QCOMPARE(_messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (signing != Signed) {
        // Nothing of a refused archive is unpacked, and another can be chosen.
        QVERIFY(unpackFolders().isEmpty());
        QVERIFY(page->findChild<QToolButton *>(QStringLiteral("BTN_ChooseUpdate"))->isEnabled());
    }
}

void tst_ParamsUpdate::refusesHostileArchive()
{
    const QString archive =
        makeHostileArchive({QStringLiteral("UPDATE/repository/Updates.xml"), QStringLiteral("../escaped.txt")});
    QVERIFY(!archive.isEmpty());
    auto page = loadedPage(archive);

    QCOMPARE(_messages, QStringList{QStringLiteral("The update archive could not be unpacked.")});
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QVERIFY(unpackFolders().isEmpty());
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/escaped.txt")));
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
    ParamsUpdate::setSignatureCheckedHook([&]() {
        swappedIn = std::rename(QFile::encodeName(swapped).constData(), QFile::encodeName(archive).constData()) == 0;
    });
    auto page = loadedPage(archive);

    QVERIFY(swappedIn);
    QCOMPARE(updateValues(*page), (QStringList{noFiles(), noFiles(), noFiles(), noFiles()}));
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QCOMPARE(_messages, QStringList());
    const QStringList folders = unpackFolders();
    QCOMPARE(folders.size(), 1);
    // Only the checked content, and no copy of the archive, lies there.
    QDirIterator it(QCoreApplication::applicationDirPath() + QLatin1Char('/') + folders.first(),
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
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
    QTest::addRow("as large as a signature may be") << ParamsUpdate::MaxSignatureBytes
                                                    << QStringLiteral("its signature does not match it");
    QTest::addRow("one byte larger") << ParamsUpdate::MaxSignatureBytes + 1
                                     << tooLarge.arg(ParamsUpdate::MaxSignatureBytes + 1);
    QTest::addRow("512 MB") << (qint64(512) << 20) << tooLarge.arg(qint64(512) << 20);
}

// A signature file is read only when it can hold a signature: one of 512 MB
// took that much memory before it was refused.
void tst_ParamsUpdate::refusesWhatCannotBeASignature()
{
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString archive = makeArchive(softwareOnly(), Unsigned);
    QVERIFY(!archive.isEmpty());
    QFile signature(archive + QStringLiteral(".sig"));
    QVERIFY(signature.open(QIODevice::WriteOnly));
    // Sparse beyond its first bytes: the size counts, not the disk it takes.
    QVERIFY(signature.write(QByteArray(int(qMin<qint64>(size, 4096)), 'x')) > 0);
    QVERIFY(signature.resize(size));
    signature.close();

    auto page = loadedPage(archive);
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
    const qint64 margin = utils::FreeSpace::Margin;
    QTest::addRow("unpacked beyond the free space")
        << qint64(-1) << margin + (qint64(4) << 20)
        << QStringLiteral("The update archive needs 9 MB on the panel's disk, which has 260 MB free: too little would "
                          "be left for the program's data. It was not loaded.");
    QTest::addRow("its copy beyond the free space")
        << qint64(-1) << margin
        << QStringLiteral("The update archive needs 1 MB on the panel's disk, which has 256 MB free: too little would "
                          "be left for the program's data. It was not loaded.");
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
    const QString archive = makeArchive(files, declared < 0 ? Signed : Unsigned);
    QVERIFY(!archive.isEmpty());
    QVERIFY(QFileInfo(archive).size() < (qint64(1) << 20));
    if (declared >= 0) {
        QVERIFY(testsupport::declareZipEntrySize(archive, QStringLiteral("UPDATE/repository/blob.bin"),
                                                 quint32(declared)));
        QVERIFY(_key.signBeside(archive));
    }
    if (free >= 0)
        utils::FreeSpace::setProbe([free](const QString &) { return free; });

    auto page = loadedPage(archive);
    QCOMPARE(_messages, QStringList{message});
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"))->isEnabled());
    QVERIFY(unpackFolders().isEmpty());
}

void tst_ParamsUpdate::appliesTheUpdate_data()
{
    QTest::addColumn<Files>("files");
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
    QTest::newRow("operating system already running")
        << controllerAndSoftware("5.2") << QStringList{"No operating system update applied", "Software update"}
        << QStringList{"project"} << done << true;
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
    page->setExitFunction([&exits](int code) { exits << code; });
    QVERIFY(!unpackFolders().isEmpty());

    QString shownText;
    if (restarts)
        pressOkWhenOffered(page.get(), &shownText);
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate")), Qt::LeftButton);
    auto *dialog = page->findChild<UpdateProgressDialog *>();
    QVERIFY(dialog);
    QStringList labels;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        labels << label->text();
    for (const QString &step : steps)
        QVERIFY2(labels.contains(step), qPrintable(step));

    QTRY_VERIFY_WITH_TIMEOUT(unpackFolders().isEmpty(), 20000);
    if (restarts) {
        QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int>{1}, 20000);
        QCOMPARE(shownText, text);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(dialog->findChild<QLabel *>(QStringLiteral("LB_Text"))->text(), text, 20000);
        QVERIFY(exits.isEmpty());
    }
    QCOMPARE(_node->takeCalls(), calls);
    QVERIFY(_messages.contains(QStringLiteral("Apply the update now? The machine cannot be used until it has finished.")));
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
    testsupport::whenModalShown<RoleChangeDialog>([&roleAsked](RoleChangeDialog *dialog) {
        roleAsked = true;
        dialog->reject();
    });
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_VERIFY(roleAsked);
    QVERIFY(!page->findChild<UpdateProgressDialog *>());
    QVERIFY(!unpackFolders().isEmpty());
}

void tst_ParamsUpdate::secondApplyFailsWithoutTouchingSavedCopies()
{
    auto page = loadedPage(makeArchive(controllerAndSoftware("5.2.1")));
    QList<int> exits;
    page->setExitFunction([&exits](int code) { exits << code; });
    auto *apply = page->findChild<QToolButton *>(QStringLiteral("BTN_ApplyUpdate"));
    pressOkWhenOffered(page.get());
    QTest::mouseClick(apply, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(exits, QList<int>{1}, 20000);
    const QString saved = ApplicationUpdater::savedControllerFolder(QStringLiteral("1.4"));
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("/project.lob")));

    // The unpacked update is gone; applying again reports both parts failed
    // and keeps the saved controller copy whole.
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    auto dialogs = page->findChildren<UpdateProgressDialog *>();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.constLast()->findChild<QLabel *>(QStringLiteral("LB_Text"))->text(),
                              QStringLiteral("Update failed at\n\u2022 Machine\n\u2022 Software"), 20000);
    QVERIFY(QFileInfo::exists(saved + QStringLiteral("/project.lob")));
    QCOMPARE(exits, QList<int>{1});
}

void tst_ParamsUpdate::configurationScreenOpensThePage()
{
    _stores.reset();
    testsupport::MainWindowCase windowCase;
    PavrikMainWindow &window = windowCase.open();
    window.showConfigurationMode();
    auto *update = window.findChild<QToolButton *>(QStringLiteral("BTN_Update"));
    QVERIFY(update);
    QVERIFY(update->isVisible());

    bool held = false;
    testsupport::whenModalShown([&held](QWidget *container) {
        held = container->findChild<ParamsUpdate *>() && container->findChild<ParamsUpdate *>()->isVisible();
        QTest::mouseClick(container->findChild<QPushButton *>(QStringLiteral("BTN_CloseUpdate")), Qt::LeftButton);
    });
    QTest::mouseClick(update, Qt::LeftButton);
    QVERIFY(held);
}

QTEST_MAIN(tst_ParamsUpdate)
#include "tst_paramsupdate.moc"
