/*
 * Tests NetworkDrive, NetworkDriveHandler and NetworkDriveModel with fake system commands, a mount
 * table of their own and a real SecureStorage. A drive's mount() checks its values at once and
 * returns false if it refuses; otherwise a task runs mkdir and mount through sudo, and the event
 * loop delivers its result as a signal. The handler keeps the list of drives in the settings and
 * their passwords in the secure storage, and the model turns the handler's drives into coloured
 * rows. Most tests wait until a drive is idle and then compare the recorded commands, the mount
 * table, the folder and the log. A drive unmounts itself when its last reference goes, so tests
 * release their own pointers before they check a removal.
 */
#include "settings/networkdrive.h"

#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "settings/fakemount.h"
#include "settings/networkdrivehandler.h"
#include "settings/networkdrivemodel.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFileInfo>
#include <QFutureWatcherBase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Each sudo call gets this on its standard input, so counting it in the recorded input also counts
// the calls that were given a password.
const QString SudoPassword = QStringLiteral("sudo secret");

// True when no task of the drive is under way or waiting to be handled.
bool idle(const NetworkDrive &drive)
{
    // Counts on the drive owning a future watcher as a child object until the result of its task
    // is handled. Waiting for this, rather than for a signal, also covers outcomes that emit none.
    return drive.findChildren<QFutureWatcherBase *>().isEmpty();
}

QString mountOptions()
{
    // Has to match the options of the drive character by character, in the same order. The ids are
    // those of the user running the tests, so they are filled in at run time.
    return QStringLiteral("rw,noexec,nosuid,nodev,iocharset=utf8,uid=%1,gid=%2,file_mode=0640,"
                          "dir_mode=0750")
        .arg(::getuid())
        .arg(::getgid());
}

// The text a drive is stored as: compact, with the keys in alphabetical order, as QJsonObject
// keeps them. The password itself is not in it, only a flag under the key hasPasword, and that
// spelling belongs to the stored format.
const QString Office = QStringLiteral(
    R"({"domain":"","hasPasword":true,"ip":"10.0.0.5","name":"Office","path":"share","user":"bob"})");
const QString Public = QStringLiteral(
    R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})");

bool retrying(NetworkDriveHandler &handler)
{
    // Finds timers started on the handler object itself. A QTimer member would be registered under
    // its own object and not show up here.
    return !QAbstractEventDispatcher::instance()->registeredTimers(&handler).isEmpty();
}

QStringList names(const QVector<QSharedPointer<NetworkDrive>> &drives)
{
    QStringList result;
    for (const QSharedPointer<NetworkDrive> &drive : drives)
        result << drive->name();
    return result;
}

// The stored drive texts; an unset list reads as one empty text.
QStringList stored()
{
    QStringList texts = PavrikSettings().configNetworkDrives();
    texts.removeAll(QString());
    return texts;
}

// The stage a drive has reached when destroyedDriveUnmountsOnce() deletes it.
enum class Ending { Mounted, Unmounting, Mounting };

} // namespace

// Needed to put the type into a test table. The macro has to stand outside any namespace and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(Ending)

class tst_NetworkDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void jsonText_data();
    void jsonText();
    void storedText_data();
    void storedText();
    void mountFolderSetting_data();
    void mountFolderSetting();
    void mountFolderWithControlCharacter();

    void mountAndUnmount_data();
    void mountAndUnmount();
    void failedMountReported_data();
    void failedMountReported();
    void unmountOutcomes_data();
    void unmountOutcomes();
    void mountCheckIsExact_data();
    void mountCheckIsExact();
    void neededPasswordMissing_data();
    void neededPasswordMissing();
    void controlCharactersNeverReachTheCredentials_data();
    void controlCharactersNeverReachTheCredentials();
    void controlCharactersRunNoCommand_data();
    void controlCharactersRunNoCommand();
    void oneTaskAtATime();
    void destroyedDriveUnmountsOnce_data();
    void destroyedDriveUnmountsOnce();

    void handlerAddsAndRemoves();
    void handlerRefusesAdd_data();
    void handlerRefusesAdd();
    void handlerSkipsStoredGarbage();
    void unlockMountsStoredDrives();
    void retries_data();
    void retries();
    void sameNameReplaces();
    void storageResetForgetsAll();

    void modelListsTheAddRowFirst();
    void modelColoursFollowTheMounts();

private:
    // Holds the fake commands, their records and the mount table. Tasks may still use them in the
    // background, so cleanup() waits for the thread pool before it lets them go.
    std::unique_ptr<testsupport::FakeMount> _fakes;
    // Shared with the drives and handlers of a test, which are local and so give up their
    // references before cleanup() runs.
    QSharedPointer<SecureStorage> _storage;
    // The settings the class under test writes through, as the screens hand them.
    std::unique_ptr<SettingsService> _settings;
};

void tst_NetworkDrive::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// Runs before each row. The order matters: the secure file goes before a store is built, the store
// needs the settings service, and the master password unlocks it before the sudo password is put
// in.
void tst_NetworkDrive::init()
{
    PavrikSettings().clear();
    _fakes = std::make_unique<testsupport::FakeMount>();
    QVERIFY(_fakes->isReady());
    QFile::remove(SecureStorage::secureFilePath());
    _settings = std::make_unique<SettingsService>();
    _storage.reset(new SecureStorage(*_settings));
    QVERIFY(_storage->setMasterPassword(QStringLiteral("master of the test")));
    QVERIFY(_storage->setValueSudoPassword(SudoPassword));
}

void tst_NetworkDrive::cleanup()
{
    // A task that outlived its test would otherwise run commands while the fakes are being taken
    // away.
    QThreadPool::globalInstance()->waitForDone();
    // The store saves through the settings on its way out.
    _storage.reset();
    _settings.reset();
    _fakes.reset();
    // Comes after the store is gone, because its last save would write the file again.
    QFile::remove(SecureStorage::secureFilePath());
}

void tst_NetworkDrive::jsonText_data()
{
    QTest::addColumn<QStringList>("fields"); // name, ip, path, domain, user, password
    QTest::addColumn<QString>("json");
    QTest::addRow("with password") << QStringList{"Office", "10.0.0.5", "share", "", "bob", "secret"} << Office;
    QTest::addRow("no login") << QStringList{"Public", "nas", "a/b c", "", "", ""}
                              << R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"a/b c","user":""})";
    // Quotes are escaped in the stored text, while umlauts and the apostrophe stay as they are.
    QTest::addRow("quotes and umlauts")
        << QStringList{"Büro \"1\"", "nas", "it's", "WORK", "jörg", "pw"}
        << R"({"domain":"WORK","hasPasword":true,"ip":"nas","name":"Büro \"1\"","path":"it's","user":"jörg"})";
    // Without a path or a server the drive is not valid and gives an empty text, so that half a
    // drive does not get stored.
    QTest::addRow("no path") << QStringList{"Office", "10.0.0.5", "", "", "bob", "secret"} << "";
    QTest::addRow("no ip") << QStringList{"Office", "", "share", "", "", ""} << "";
}

void tst_NetworkDrive::jsonText()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, json);
    const NetworkDrive drive(_storage, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    QCOMPARE(drive.toJson(), json);
    QCOMPARE(drive.isValid(), !json.isEmpty());
    QCOMPARE(drive.hasPasswordSet(), !fields[5].isEmpty());
    // The constructor puts the password into the secure storage under a key made from the drive's
    // name. That holds for the two invalid rows too, and a drive without a password reads back as
    // an empty text.
    QCOMPARE(_storage->value(NetworkDrive::c_drive + fields[0]), fields[5]);

    // The way back: a drive read from the text has to write the same text again. In the invalid
    // rows the text is empty and has to lead to an invalid drive.
    const NetworkDrive read(_storage, json);
    QCOMPARE(read.toJson(), json);
    QVERIFY(!read.isMounted());
}

void tst_NetworkDrive::storedText_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("fields"); // name, ip, path, user
    QTest::addColumn<bool>("hasPassword");
    QTest::addColumn<bool>("valid");
    QTest::addRow("empty") << "" << QStringList{"", "", "", ""} << false << false;
    // Valid JSON, but not an object, so it is read like no JSON at all: every field stays empty.
    QTest::addRow("array") << R"(["Office"])" << QStringList{"", "", "", ""} << false << false;
    QTest::addRow("no json") << "name=Office" << QStringList{"", "", "", ""} << false << false;
    QTest::addRow("no password key") << R"({"name":"A","ip":"nas","path":"p","user":"bob"})"
                                     << QStringList{"A", "nas", "p", "bob"} << false << true;
    // A value of the wrong type reads as an empty text. The server is then missing and the drive
    // is invalid, although its password flag was read.
    QTest::addRow("ip a number") << R"({"name":"A","ip":5,"path":"p","hasPasword":true})"
                                 << QStringList{"A", "", "p", ""} << true << false;
    // The text "true" is not a JSON boolean, so the flag reads as false. The drive itself stays
    // valid.
    QTest::addRow("password flag a text") << R"({"name":"A","ip":"nas","path":"p","hasPasword":"true"})"
                                          << QStringList{"A", "nas", "p", ""} << false << true;
}

void tst_NetworkDrive::storedText()
{
    QFETCH(QString, json);
    QFETCH(bool, valid);
    const NetworkDrive drive(_storage, json);
    QTEST((QStringList{drive.name(), drive.ip(), drive.path(), drive.user()}), "fields");
    QTEST(drive.hasPasswordSet(), "hasPassword");
    QCOMPARE(drive.isValid(), valid);
    QCOMPARE(drive.toJson().isEmpty(), !valid);
}

void tst_NetworkDrive::mountFolderSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("warned");
    // An invalid QVariant marks the row in which the setting is absent, which is not the same as
    // the empty text of the last row: the default is used in both, but only the empty text is
    // warned about.
    QTest::addRow("default") << QVariant() << "/mnt/networkdrives/Office" << false;
    QTest::addRow("with slash") << QVariant("/srv/drives/") << "/srv/drives/Office" << false;
    QTest::addRow("without slash") << QVariant("/srv/drives") << "/srv/drives/Office" << false;
    QTest::addRow("relative") << QVariant("drives") << "/mnt/networkdrives/Office" << true;
    // The path is absolute, yet it climbs out of /srv, so it is refused like a relative one.
    QTest::addRow("climbing") << QVariant("/srv/../etc") << "/mnt/networkdrives/Office" << true;
    QTest::addRow("empty") << QVariant("") << "/mnt/networkdrives/Office" << true;
}

void tst_NetworkDrive::mountFolderSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(bool, warned);
    if (setting.isValid())
        PavrikSettings().setConfigNetworkMountPoint(setting.toString());
    else
        PavrikSettings().remove(CONFIG_NETWORKMOUNTPOINT);
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    const NetworkDrive drive(_storage, "Office", "nas", "share", "", "", "");
    // The log was opened before the drive was built, so a warning given by the constructor would
    // be caught as well as one given here.
    QTEST(drive.folder(), "folder");
    const QStringList expected{QStringLiteral("Network drive mount folder '%1' is not an absolute path without '..'; "
                                              "'/mnt/networkdrives' is used instead.")
                                   .arg(setting.toString())};
    // One warning is expected, not one for every time the setting is looked at.
    QCOMPARE(log.messages(QStringLiteral("WARNING")), warned ? expected : QStringList());
}

// The folder stands in the arguments of mkdir, mount and umount and in the
// mount table, which escapes a line break; the default stands in for it.
void tst_NetworkDrive::mountFolderWithControlCharacter()
{
    PavrikSettings().setConfigNetworkMountPoint(QStringLiteral("/srv/dri\nves"));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    const NetworkDrive drive(_storage, "Office", "nas", "share", "", "", "");
    QCOMPARE(drive.folder(), QStringLiteral("/mnt/networkdrives/Office"));
    // The log shows the line break as a backslash and an n, so the message stays on one line.
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             QStringList{"Network drive mount folder '/srv/dri\\nves' holds a control character; "
                         "'/mnt/networkdrives' is used instead."});
}

void tst_NetworkDrive::mountAndUnmount_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("credentials");
    // Without user, password and domain there is no credentials file, and the option naming it is
    // missing too.
    QTest::addRow("no login") << ""
                              << ""
                              << ""
                              << "share"
                              << "";
    // The file holds a line for each value that is set and none for an empty one, in the order
    // username, password, domain.
    QTest::addRow("user and domain") << "bob"
                                     << ""
                                     << "WORK"
                                     << "share"
                                     << "username=bob\ndomain=WORK\n";
    // The options of mount are separated by commas, so this password would break apart there. In
    // the file it stands unchanged, without quoting.
    QTest::addRow("all three") << "bob"
                               << "pa ss,word=1'\""
                               << "WORK"
                               << "share"
                               << "username=bob\npassword=pa ss,word=1'\"\ndomain=WORK\n";
    // The path has to arrive as one unchanged argument, which would not happen if a shell read the
    // command line. It also covers a password without a user.
    QTest::addRow("shell text in path") << ""
                                        << "secret"
                                        << ""
                                        << "it's \"$(reboot)\" `id`;x"
                                        << "password=secret\n";
}

void tst_NetworkDrive::mountAndUnmount()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, domain);
    QFETCH(QString, path);
    QFETCH(QString, credentials);
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());
    const QString folder = _fakes->folder("Office");

    NetworkDrive drive(_storage, "Office", "10.0.0.5", path, domain, user, password);
    QSignalSpy mounted(&drive, &NetworkDrive::mounted);
    QSignalSpy unmounted(&drive, &NetworkDrive::unmounted);
    // True only says that the task was started. Whether the share is mounted is known once the
    // drive is idle.
    QVERIFY(drive.mount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(drive.isMounted());
    QCOMPARE(mounted.count(), 1);

    const QString share = "//10.0.0.5/" + path;
    const QStringList mountCalls = _fakes->calls("mount");
    QCOMPARE(mountCalls.size(), 1);
    // A recorded call is the program and its arguments joined by '|'. Here 0 to 3 are the fixed
    // start, 4 holds the options, 5 the share and 6 the folder.
    const QStringList arguments = mountCalls.first().split('|');
    QCOMPARE(arguments.mid(0, 4), (QStringList{"mount", "-t", "cifs", "-o"}));
    // Taking everything from 5 on also proves that nothing follows the folder.
    QCOMPARE(arguments.mid(5), (QStringList{share, folder}));
    // Splits the path of the credentials file from the end of the options, so the rest can be
    // compared with mountOptions(). The path differs from run to run and has to be absolute.
    const QRegularExpression withCredentials("^(.*),credentials=(/.+)$");
    const QRegularExpressionMatch match = withCredentials.match(arguments.at(4));
    QCOMPARE(match.hasMatch() ? match.captured(1) : arguments.at(4), mountOptions());
    QCOMPARE(match.hasMatch(), !credentials.isEmpty());
    if (match.hasMatch()) {
        QCOMPARE(_fakes->credentials(), credentials);
        // The modes were recorded while mount was running. Neither gives group or others any
        // access to the password.
        QCOMPARE(_fakes->credentialsModes(), QStringLiteral("600 700"));
        // The file had a directory to itself, and both have to be gone once mount has ended.
        QVERIFY(!QFileInfo::exists(QFileInfo(match.captured(2)).path()));
    }
    // The folder has to exist before anything can be mounted on it, so mkdir comes first. With -S
    // sudo reads the password from its standard input, which keeps it out of the arguments.
    QCOMPARE(_fakes->calls("sudo"),
             (QStringList{"sudo|-S|mkdir|--mode=0755|-p|" + folder, "sudo|-S|" + mountCalls.first()}));
    // QFile::Permissions also carries flags for the current user, which repeat one of the other
    // groups. The mask drops them, so that only owner, group and others are compared.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                   | QFile::ExeOther;
    QCOMPARE(QFileInfo(folder).permissions() & all, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                        | QFile::ExeOther);
    // Command lines can be read by other users of the system through the process list, so the
    // password must not occur in any.
    if (!password.isEmpty())
        QVERIFY(!_fakes->calls().join('\n').contains(password));

    QVERIFY(drive.unmount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(!drive.isMounted());
    QCOMPARE(unmounted.count(), 1);
    // Skips mkdir and mount from above. The folder is removed only after the unmount, since a
    // mount point in use cannot be removed.
    QCOMPARE(_fakes->calls("sudo").mid(2), (QStringList{"sudo|-S|umount|" + folder + "/", "sudo|-S|rmdir|" + folder}));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(_fakes->mounts(), QStringList());
    // Four sudo calls in all, mkdir, mount, umount and rmdir, and each one was given the password
    // once.
    QCOMPARE(_fakes->input(), QVector<QString>(4, SudoPassword).toList());
    const QStringList messages = log.messages();
    QCOMPARE(messages.filter("network drive"),
             (QStringList{"INFO Mounting network drive 'Office' exited normally.",
                          "INFO Unmounting network drive 'Office' exited normally."}));
    if (!password.isEmpty())
        QVERIFY(!messages.join('\n').contains(password));
}

void tst_NetworkDrive::failedMountReported_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("warnings");
    const QString failed = "Mounting network drive 'Office' failed.";
    const QString noFolder = "Creating the mount point directory failed.";
    // When sudo itself refuses, the first step fails already, so the warnings are those of a
    // folder that could not be made.
    QTest::addRow("sudo refuses") << "sudo" << QStringList{noFolder, failed};
    QTest::addRow("folder not made") << "mkdir" << QStringList{noFolder, failed};
    // The folder was made here, so only the mount itself is reported.
    QTest::addRow("server unreachable") << "mount" << QStringList{failed};
}

void tst_NetworkDrive::failedMountReported()
{
    QFETCH(QString, failing);
    // A fake mkdir is put in place only for this row, so that there is something to fail. In the
    // other tests the folder is really created, as the check of its permissions shows.
    if (failing == "mkdir")
        QVERIFY(_fakes->install("mkdir"));
    QVERIFY(_fakes->fail(failing, 32));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    NetworkDrive drive(_storage, "Office", "10.0.0.5", "share", "", "bob", "secret");
    QSignalSpy mounted(&drive, &NetworkDrive::mounted);
    QSignalSpy unmounted(&drive, &NetworkDrive::unmounted);
    QVERIFY(drive.mount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(!drive.isMounted());
    QCOMPARE(mounted.count(), 0);
    // A failed mount is announced by the unmounted signal, though the drive was not mounted
    // before. Whoever waits for a result hears of it that way.
    QCOMPARE(unmounted.count(), 1);
    QVERIFY(!_fakes->calls(failing).isEmpty());
    QCOMPARE(_fakes->mounts(), QStringList());
    QTEST(log.messages(QStringLiteral("WARNING")), "warnings");
    QCOMPARE(log.messages(QStringLiteral("INFO")).filter("network drive"), QStringList());
}

void tst_NetworkDrive::unmountOutcomes_data()
{
    QTest::addColumn<bool>("umountFails");
    QTest::addColumn<bool>("shareGone");
    QTest::addColumn<bool>("mountedAfter");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("warnings");
    // After a failed umount the folder is still in use: rmdir is not tried, the drive still counts
    // as mounted and no signal is sent.
    QTest::addRow("umount fails") << true << false << true << QStringList{"umount"}
                                  << QStringList{"Unmounting network drive 'Office' failed."};
    // The program's own record says mounted, the system no longer does.
    QTest::addRow("share gone already") << false << true << false << QStringList{"rmdir"} << QStringList();
}

void tst_NetworkDrive::unmountOutcomes()
{
    QFETCH(bool, umountFails);
    QFETCH(bool, shareGone);
    QFETCH(bool, mountedAfter);
    QFETCH(QStringList, commands);
    NetworkDrive drive(_storage, "Office", "10.0.0.5", "share", "", "", "");
    QVERIFY(drive.mount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(drive.isMounted());
    // Set only now, since the mount above has to succeed first.
    if (umountFails)
        QVERIFY(_fakes->fail("umount", 32));
    // Emptying the table takes the share away behind the drive's back, while the drive still
    // believes it is mounted.
    if (shareGone)
        QVERIFY(testsupport::FakeCommands::write(_fakes->table(), QByteArray()));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());
    QSignalSpy unmounted(&drive, &NetworkDrive::unmounted);
    // The mount has already made two sudo calls, mkdir and mount. They are skipped when the
    // commands of the unmount are read.
    const int before = _fakes->calls("sudo").size();

    QVERIFY(drive.unmount());
    QTRY_VERIFY(idle(drive));
    QCOMPARE(drive.isMounted(), mountedAfter);
    QCOMPARE(unmounted.count(), mountedAfter ? 0 : 1);
    QStringList ran;
    // In sudo|-S|umount|... the third field is the command that sudo was asked to run.
    for (const QString &call : _fakes->calls("sudo").mid(before))
        ran << call.section('|', 2, 2);
    QCOMPARE(ran, commands);
    QCOMPARE(QFileInfo::exists(_fakes->folder("Office")), mountedAfter);
    QTEST(log.messages(QStringLiteral("WARNING")), "warnings");
}

void tst_NetworkDrive::mountCheckIsExact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("commandsRun");
    // The folder of A is the beginning of the folder of AB, so a search for the text in the table
    // would wrongly find A mounted.
    QTest::addRow("other drive AB mounted") << "A"
                                            << "AB" << true;
    QTest::addRow("drive mounted already") << "A"
                                           << "A" << false;
    // Something mounted below the folder does not make the folder itself a mount point.
    QTest::addRow("folder below the drive") << "A"
                                            << "A/inner" << true;
    // The mount table separates its columns by blanks and writes a blank in a path as an escape.
    // The name therefore has to be compared in matching form, or the drive would be mounted a
    // second time.
    QTest::addRow("blank in name") << "A B"
                                   << "A B" << false;
    QTest::addRow("nothing mounted") << "A"
                                     << "" << true;
}

void tst_NetworkDrive::mountCheckIsExact()
{
    QFETCH(QString, name);
    QFETCH(QString, listed);
    QFETCH(bool, commandsRun);
    if (!listed.isEmpty())
        QVERIFY(_fakes->addMount(_fakes->folder(listed)));

    NetworkDrive drive(_storage, name, "10.0.0.5", "share", "", "", "");
    QSignalSpy mounted(&drive, &NetworkDrive::mounted);
    QVERIFY(drive.mount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(drive.isMounted());
    // The signal also comes when the share was mounted already and no command was needed.
    QCOMPARE(mounted.count(), 1);
    QCOMPARE(_fakes->calls("mount").size(), commandsRun ? 1 : 0);
    QCOMPARE(_fakes->calls("sudo").isEmpty(), !commandsRun);
}

void tst_NetworkDrive::neededPasswordMissing_data()
{
    QTest::addColumn<QString>("store");
    // Three ways for the password to be out of reach: a store that was not unlocked, an open store
    // without this key, and no store at all.
    QTest::addRow("store locked") << "locked";
    QTest::addRow("key missing") << "unlocked";
    QTest::addRow("no store") << "none";
}

void tst_NetworkDrive::neededPasswordMissing()
{
    QFETCH(QString, store);
    QSharedPointer<SecureStorage> storage;
    if (store == "unlocked")
        storage = _storage;
    else if (store == "locked")
        storage.reset(new SecureStorage(*_settings));

    // The record says that a password is needed. Mounting without it could only fail at the
    // server, so the drive refuses before any command runs.
    NetworkDrive drive(storage, R"({"hasPasword":true,"ip":"nas","name":"Office","path":"share"})");
    QSignalSpy unmounted(&drive, &NetworkDrive::unmounted);
    QVERIFY(!drive.mount());
    QVERIFY(idle(drive));
    // A refusal is told by the return value alone. The unmounted signal is kept for tasks that did
    // start.
    QCOMPARE(unmounted.count(), 0);
    QCOMPARE(_fakes->calls(), QStringList());
}

// Each value of the credentials file is one line: whatever holds a line
// break or another control character is refused before anything runs,
// however it reached the drive.
void tst_NetworkDrive::controlCharactersNeverReachTheCredentials_data()
{
    QTest::addColumn<QString>("source"); // "fields": the drive's constructor; "stored": the secure storage
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("warning");
    const QString lineBreak = "Mounting network drive refused: the password holds a line break.";
    const QString control = "Mounting network drive refused: the password holds a control character.";
    const QString login = "Mounting network drive refused: user or domain holds ',', '=' or a control character.";
    // Written to the file as it is, this password would add a second username line and change the
    // login.
    QTest::addRow("password with a second user line") << "fields" << "bob" << "secret\nusername=root" << ""
                                                      << lineBreak;
    // A carriage return counts as a line break too, not as just another control character.
    QTest::addRow("password with a carriage return") << "fields" << "" << "secret\rdomain=x" << "" << lineBreak;
    QTest::addRow("password with a tab") << "fields" << "bob" << "sec\tret" << "" << control;
    // The escape ends at the r, which is no hex digit, so the text is sec, the escape character
    // and ret.
    QTest::addRow("password with an escape") << "fields" << "bob" << "sec\x1bret" << "" << control;
    QTest::addRow("stored password with a line break") << "stored" << "bob" << "secret\nusername=root" << ""
                                                       << lineBreak;
    QTest::addRow("user with a line break") << "fields" << "bob\nusername=root" << "secret" << "" << login;
    QTest::addRow("domain with a tab") << "fields" << "bob" << "secret" << "WO\tRK" << login;
}

void tst_NetworkDrive::controlCharactersNeverReachTheCredentials()
{
    QFETCH(QString, source);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, domain);
    QFETCH(QString, warning);
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    std::unique_ptr<NetworkDrive> drive;
    // Puts the password into the store directly, past the constructor that takes the fields, and
    // under the key the drive looks for: networkdrive#, then the name.
    if (source == "stored") {
        QVERIFY(_storage->setValue("networkdrive#Office", password));
        const QString json = QStringLiteral(R"({"hasPasword":true,"ip":"nas","name":"Office","path":"share","user":"%1"})")
                                 .arg(user);
        drive = std::make_unique<NetworkDrive>(_storage, json);
    } else {
        drive = std::make_unique<NetworkDrive>(_storage, "Office", "nas", "share", domain, user, password);
    }
    QSignalSpy unmounted(drive.get(), &NetworkDrive::unmounted);
    QVERIFY(!drive->mount());
    // Gives a task started by mistake the time to leave its traces before the records are
    // compared.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(idle(*drive));
    QVERIFY(!drive->isMounted());
    QCOMPARE(unmounted.count(), 0);
    QCOMPARE(_fakes->calls(), QStringList());
    QCOMPARE(_fakes->credentials(), QString());
    const QStringList messages = log.messages();
    QCOMPARE(log.messages(QStringLiteral("WARNING")), QStringList{warning});
    // The warning names the kind of character but must not quote the password.
    QVERIFY(!messages.join('\n').contains(password));
}

void tst_NetworkDrive::controlCharactersRunNoCommand_data()
{
    QTest::addColumn<QString>("source"); // "fields", "stored" (the settings' drive list) or "system password"
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("warnings");
    const QString server = "Mounting network drive refused: server address or share path holds a control character.";
    QTest::addRow("server address with a line break") << "fields" << "nas\nevil" << "share" << QStringList{server};
    QTest::addRow("share path with an escape") << "fields" << "nas" << "sha\x1bre" << QStringList{server};
    QTest::addRow("stored server address with a line break") << "stored" << "nas\nevil" << "share"
                                                             << QStringList{server};
    // The drive's own values are fine here, so the task starts and fails at its first sudo call.
    // Each level adds its warning: the command not run, the folder not made, the mount failed.
    QTest::addRow("system password with a line break")
        << "system password" << "nas" << "share"
        << QStringList{"The system password holds a control character; 'mkdir' was not run.",
                       "Creating the mount point directory failed.", "Mounting network drive 'Office' failed."};
}

// sudo reads the system password's first line and leaves the rest to the
// command it runs; a server or path with a line break would stand in the
// settings and the mount table as two lines. None of them runs a command.
void tst_NetworkDrive::controlCharactersRunNoCommand()
{
    QFETCH(QString, source);
    QFETCH(QString, ip);
    QFETCH(QString, path);
    QFETCH(QStringList, warnings);
    if (source == "system password")
        QVERIFY(_storage->setValueSudoPassword(QStringLiteral("sudo\nsecret")));
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    std::unique_ptr<NetworkDrive> drive;
    if (source == "stored") {
        // Built as a JSON object so that the line break is escaped properly. Set into a literal
        // text it would make the JSON invalid, and the drive would be refused for another reason.
        const QJsonObject record{{"hasPasword", false}, {"ip", ip}, {"name", "Office"}, {"path", path}};
        drive = std::make_unique<NetworkDrive>(_storage, QString::fromUtf8(QJsonDocument(record).toJson()));
    } else {
        drive = std::make_unique<NetworkDrive>(_storage, "Office", ip, path, "", "", "");
    }
    // Bad drive values are refused at once, but the system password is looked at only inside the
    // task, so mount() returns true in that row.
    QCOMPARE(drive->mount(), source == "system password");
    QTRY_VERIFY(idle(*drive));
    QVERIFY(!drive->isMounted());
    QCOMPARE(_fakes->calls(), QStringList());
    // Nothing was written to a standard input either, so no part of the password left the program.
    QCOMPARE(_fakes->input(), QStringList());
    QCOMPARE(log.messages(QStringLiteral("WARNING")), warnings);
}

void tst_NetworkDrive::oneTaskAtATime()
{
    NetworkDrive drive(_storage, "Office", "10.0.0.5", "share", "", "", "");
    QVERIFY(drive.mount());
    // The second call is accepted while the first task is still under way, but it must not start
    // another mount. The count of calls at the end proves it.
    QVERIFY(drive.mount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(drive.isMounted());
    QVERIFY(drive.unmount());
    // The calls made while the unmount is under way return true as well and add no command: one
    // mount and one umount remain, and the drive ends unmounted.
    QVERIFY(drive.mount());
    QVERIFY(drive.unmount());
    QTRY_VERIFY(idle(drive));
    QVERIFY(!drive.isMounted());
    QCOMPARE(_fakes->calls("mount").size(), 1);
    QCOMPARE(_fakes->calls("umount").size(), 1);
}

void tst_NetworkDrive::destroyedDriveUnmountsOnce_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("umountFails");
    QTest::addColumn<QStringList>("infos");
    const QString normally = "Unmounting network drive 'Office' exited normally.";
    const QString failed = "Unmounting network drive 'Office' failed.";
    // A deletion that goes well leaves no message, while a failing umount is logged, here as INFO
    // and not as WARNING.
    QTest::addRow("mounted") << Ending::Mounted << false << QStringList();
    QTest::addRow("mounted, umount fails") << Ending::Mounted << true << QStringList{failed};
    // The deletion has to let the unmount under way finish and report it, not start a second one.
    QTest::addRow("while unmounting") << Ending::Unmounting << false << QStringList{normally};
    QTest::addRow("while unmounting, umount fails") << Ending::Unmounting << true << QStringList{failed};
    // The mount can no longer be called back, so the deletion lets it finish and then unmounts
    // what it made.
    QTest::addRow("while mounting") << Ending::Mounting << false << QStringList();
}

void tst_NetworkDrive::destroyedDriveUnmountsOnce()
{
    QFETCH(Ending, ending);
    QFETCH(bool, umountFails);
    // Held by pointer so that the test decides when the destructor runs.
    auto drive = std::make_unique<NetworkDrive>(_storage, "Office", "10.0.0.5", "share", "", "", "");
    QVERIFY(drive->mount());
    // For Mounting nothing is waited for, so the drive is deleted with its task still open.
    if (ending != Ending::Mounting) {
        QTRY_VERIFY(idle(*drive));
        QVERIFY(drive->isMounted());
    }
    if (umountFails)
        QVERIFY(_fakes->fail("umount", 32));
    if (ending == Ending::Unmounting)
        QVERIFY(drive->unmount());
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    drive.reset();
    // Nothing is waited for: the drive has done its work when it is gone.
    QCOMPARE(_fakes->calls("mount").size(), 1);
    QCOMPARE(_fakes->calls("umount").size(), 1);
    // When umount fails the share stays in the table: the deletion tries once and does not repeat.
    QCOMPARE(_fakes->mounts().size(), umountFails ? 1 : 0);
    QTEST(log.messages(QStringLiteral("INFO")).filter("network drive"), "infos");
    QCOMPARE(log.messages(QStringLiteral("WARNING")), QStringList());
}

void tst_NetworkDrive::handlerAddsAndRemoves()
{
    NetworkDriveHandler handler(*_settings, _storage);
    QSignalSpy added(&handler, &NetworkDriveHandler::networkDriveAdded);
    QSignalSpy removed(&handler, &NetworkDriveHandler::networkDriveRemoved);
    QSignalSpy changed(&handler, &NetworkDriveHandler::stateChanged);
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);

    // The arguments are name, user, password, domain, server and path. The constructor of
    // NetworkDrive takes server and path first, then domain, user and password.
    QSharedPointer<NetworkDrive> drive = handler.addNetworkDrive("Office", "bob", "secret", "", "10.0.0.5", "share");
    QVERIFY(drive);
    QCOMPARE(added, (QList<QVariantList>{{"Office"}}));
    QCOMPARE(stored(), QStringList{Office});
    // The pages that list the drives hear of it.
    QVERIFY(heard.contains({CONFIG_NETWORKDRIVES}));
    QCOMPARE(_storage->value("networkdrive#Office"), QStringLiteral("secret"));
    QCOMPARE(handler.networkDrive("Office"), drive);
    // Adding a drive also starts its mount, so no further call is needed.
    QTRY_VERIFY(drive->isMounted());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(_fakes->credentials(), QStringLiteral("username=bob\npassword=secret\n"));

    // The drive is shared. While the test holds a reference, removing it from the handler would
    // not destroy it, and its unmount would not have run when the calls are checked.
    drive.reset();
    QVERIFY(handler.removeNetworkDrive("Office"));
    // The drive is gone, and its unmount with it.
    QCOMPARE(_fakes->calls("umount"), QStringList{"umount|" + _fakes->folder("Office") + "/"});
    QVERIFY(!QFileInfo::exists(_fakes->folder("Office")));
    QCOMPARE(removed, (QList<QVariantList>{{"Office"}}));
    QCOMPARE(handler.drivesCount(), 0);
    QCOMPARE(stored(), QStringList());
    // The password leaves the secure storage together with the drive. Left there, it would be
    // taken up by a later drive of the same name.
    QCOMPARE(_storage->value("networkdrive#Office"), QString());

    // Neither an unknown nor an empty name counts as a removal, and neither sends the signal.
    QVERIFY(!handler.removeNetworkDrive("Office"));
    QVERIFY(!handler.removeNetworkDrive(""));
    QCOMPARE(removed.count(), 1);
}

void tst_NetworkDrive::handlerRefusesAdd_data()
{
    QTest::addColumn<QStringList>("fields"); // name, user, password, domain, ip, path
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("reason");
    const QString missing = "name, server address or share path missing";
    const QString noFolder = "the name is no folder name";
    const QString login = "user or domain holds ',', '=' or a control character";
    QTest::addRow("no name") << QStringList{"", "", "", "", "nas", "share"} << false << missing;
    QTest::addRow("no ip") << QStringList{"A", "", "", "", "", "share"} << false << missing;
    QTest::addRow("no path") << QStringList{"A", "", "", "", "nas", ""} << false << missing;
    // The name becomes a folder below the mount folder. A dot, two dots or a slash would lead to a
    // different place than one folder of its own.
    QTest::addRow("dot") << QStringList{".", "", "", "", "nas", "share"} << false << noFolder;
    QTest::addRow("dot dot") << QStringList{"..", "", "", "", "nas", "share"} << false << noFolder;
    QTest::addRow("slash") << QStringList{"a/b", "", "", "", "nas", "share"} << false << noFolder;
    QTest::addRow("backslash") << QStringList{"a\\b", "", "", "", "nas", "share"} << false << noFolder;
    QTest::addRow("line break") << QStringList{"a\nb", "", "", "", "nas", "share"} << false << noFolder;
    // A comma separates mount options, so this user name could pass for an additional option.
    QTest::addRow("user with option") << QStringList{"A", "a,uid=0", "", "", "nas", "share"} << false << login;
    QTest::addRow("domain with =") << QStringList{"A", "bob", "", "x=y", "nas", "share"} << false << login;
    QTest::addRow("user with line") << QStringList{"A", "bob\npassword=x", "", "", "nas", "share"} << false << login;
    QTest::addRow("password with line") << QStringList{"A", "bob", "pw\ndomain=x", "", "nas", "share"} << false
                                        << "the password holds a line break";
    QTest::addRow("password with tab") << QStringList{"A", "bob", "pw\tx", "", "nas", "share"} << false
                                       << "the password holds a control character";
    const QString server = "server address or share path holds a control character";
    QTest::addRow("server with line") << QStringList{"A", "", "", "", "nas\n-o", "share"} << false << server;
    QTest::addRow("path with tab") << QStringList{"A", "", "", "", "nas", "sha\tre"} << false << server;
    // The only row with a locked store. It brings a password, which could not be saved there.
    QTest::addRow("store locked") << QStringList{"A", "bob", "pw", "", "nas", "share"} << true
                                  << "the secure storage is locked";
}

void tst_NetworkDrive::handlerRefusesAdd()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, locked);
    QFETCH(QString, reason);
    // A second store on the same settings that is not unlocked, so the one of the fixture stays
    // open for the check of the password below.
    QSharedPointer<SecureStorage> storage = locked ? QSharedPointer<SecureStorage>::create(*_settings) : _storage;
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    NetworkDriveHandler handler(*_settings, storage);
    QSignalSpy added(&handler, &NetworkDriveHandler::networkDriveAdded);
    QVERIFY(!handler.addNetworkDrive(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]));
    QCOMPARE(handler.drivesCount(), 0);
    QCOMPARE(added.count(), 0);
    QCOMPARE(stored(), QStringList());
    // A refused drive must not leave its password behind. It is looked up in the open store of the
    // fixture.
    QCOMPARE(_storage->value("networkdrive#" + fields[0]), QString());
    QCOMPARE(log.messages(QStringLiteral("WARNING")).filter("Network drive"),
             QStringList{"Network drive not added: " + reason + "."});
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(_fakes->calls(), QStringList());
}

void tst_NetworkDrive::handlerSkipsStoredGarbage()
{
    const QString later = R"({"name":"Büro","ip":"2","path":"p"})";
    // Ten entries, of which three remain. The empty one is dropped without a word, five give a
    // warning, and the first Büro gives way to the later one of the same name.
    PavrikSettings().setConfigNetworkDrives({"", "{garbage", "[1]", Public, R"({"name":"..","ip":"1","path":"p"})",
                                             R"({"name":"X","ip":"1","path":"p","user":"a,uid=0"})",
                                             R"({"name":"NoPath","ip":"1"})", R"({"name":"Büro","ip":"1","path":"p"})",
                                             later, R"({"name":"Archiv","ip":"1","path":"p"})"});
    testsupport::CaseDir logDir;
    testsupport::OperatorLog log(logDir.path());

    auto handler = std::make_unique<NetworkDriveHandler>(*_settings, _storage);
    // The handler orders the drives by name, not in the order they are stored.
    QCOMPARE(names(handler->networkDrives()), (QStringList{"Archiv", "Büro", "Public"}));
    QCOMPARE(handler->networkDrive("Büro")->ip(), QStringLiteral("2"));
    // The broken text and the array both read as drives without any field, so they get the same
    // reason as the drive without a path.
    QCOMPARE(log.messages(QStringLiteral("WARNING")),
             (QStringList{"Stored network drive skipped: name, server address or share path missing.",
                          "Stored network drive skipped: name, server address or share path missing.",
                          "Stored network drive skipped: the name is no folder name.",
                          "Stored network drive skipped: user or domain holds ',', '=' or a control character.",
                          "Stored network drive skipped: name, server address or share path missing."}));

    handler.reset();
    QStringList kept = stored();
    // Makes the comparison independent of the stored order. The texts first differ in the server,
    // so 1 comes before 2 and 2 before nas.
    kept.sort();
    QCOMPARE(kept,
             (QStringList{R"({"domain":"","hasPasword":false,"ip":"1","name":"Archiv","path":"p","user":""})",
                          R"({"domain":"","hasPasword":false,"ip":"2","name":"Büro","path":"p","user":""})", Public}));
    // Reading the list mounts nothing, though the store is open here. Mounting takes an unlock, an
    // added drive or a call for all drives.
    QCOMPARE(_fakes->calls(), QStringList());
}

void tst_NetworkDrive::unlockMountsStoredDrives()
{
    // Saved by the store when it is reset below, so the new one finds the password once it is
    // unlocked.
    QVERIFY(_storage->setValue("networkdrive#Office", "secret"));
    // The store as the program starts: locked until the shell unlocks it.
    _storage.reset();
    _storage.reset(new SecureStorage(*_settings));
    QVERIFY(_storage->isLocked());
    PavrikSettings().setConfigNetworkDrives({Office, Public});

    NetworkDriveHandler handler(*_settings, _storage);
    // The drives are known while the store is still locked, but none is mounted, not even Public,
    // which needs no password.
    QCOMPARE(handler.drivesCount(), 2);
    QThreadPool::globalInstance()->waitForDone();
    QCOMPARE(_fakes->calls(), QStringList());

    // The same password as in init() opens the store, and that alone makes the handler mount its
    // drives.
    QVERIFY(_storage->setMasterPassword(QStringLiteral("master of the test")));
    const QVector<QSharedPointer<NetworkDrive>> drives = handler.networkDrives();
    QTRY_VERIFY(drives[0]->isMounted() && drives[1]->isMounted());
    QCOMPARE(_fakes->calls("mount").size(), 2);
    // Two drives with mkdir and mount each make four sudo calls.
    QCOMPARE(_fakes->input(), QVector<QString>(4, SudoPassword).toList());
    // Public has no login and writes no credentials, so what was recorded can only come from
    // Office.
    QCOMPARE(_fakes->credentials(), QStringLiteral("username=bob\npassword=secret\n"));
}

void tst_NetworkDrive::retries_data()
{
    QTest::addColumn<int>("drives");
    QTest::addColumn<int>("mountExit");
    QTest::addColumn<int>("attempts");
    QTest::addRow("no drives") << 0 << 0 << 0;
    QTest::addRow("mounted at once") << 1 << 0 << 1;
    // A mount that keeps failing is tried six times in all. After that the timer stops, although
    // the drive is still not mounted.
    QTest::addRow("server never answers") << 1 << 32 << 6;
}

void tst_NetworkDrive::retries()
{
    QFETCH(int, drives);
    QFETCH(int, mountExit);
    if (drives > 0)
        PavrikSettings().setConfigNetworkDrives({Public});
    if (mountExit != 0)
        QVERIFY(_fakes->fail("mount", mountExit));
    NetworkDriveHandler handler(*_settings, _storage);
    // Keeps the rounds short, so that six attempts do not hold up the test.
    handler.setRetryInterval(1);

    handler.mountAllNetworkDrives();
    // With no drive to mount no timer is started at all.
    QCOMPARE(retrying(handler), drives > 0);
    // Each attempt ends before the next tick is handled, so every tick that
    // retries starts one mount.
    for (int round = 0; retrying(handler) && round < 50; ++round) {
        QThreadPool::globalInstance()->waitForDone();
        // Sleeps until an event is there. It cannot sleep forever, because the loop runs on only
        // while the handler has a timer pending. The limit of 50 rounds ends the test if the
        // retries do not.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QVERIFY(!retrying(handler));
    QTEST(int(_fakes->calls("mount").size()), "attempts");
    QCOMPARE(handler.drivesCount(), drives);
    if (drives > 0)
        QCOMPARE(handler.networkDrive("Public")->isMounted(), mountExit == 0);
}

void tst_NetworkDrive::sameNameReplaces()
{
    auto handler = std::make_unique<NetworkDriveHandler>(*_settings, _storage);
    QSharedPointer<NetworkDrive> first = handler->addNetworkDrive("Office", "", "", "", "10.0.0.5", "share");
    QTRY_VERIFY(first->isMounted());
    // The drive being replaced has to be destroyed by the handler. A reference left here would
    // keep it, and its share, alive.
    first.reset();

    QSharedPointer<NetworkDrive> second = handler->addNetworkDrive("Office", "", "", "", "10.0.0.6", "share");
    QTRY_VERIFY(second->isMounted());
    QCOMPARE(handler->drivesCount(), 1);
    const QString folder = _fakes->folder("Office");
    QStringList mounts;
    // The last two fields are enough to tell the calls apart: share and folder for mount, the
    // whole call for umount. Lines starting with sudo are left out, as they repeat the same
    // commands.
    for (const QString &call : _fakes->calls())
        if (call.startsWith("mount|") || call.startsWith("umount|"))
            mounts << call.section('|', -2);
    // Both drives use the same folder, so the old share has to be gone before the new one is
    // mounted there.
    QCOMPARE(mounts, (QStringList{"//10.0.0.5/share|" + folder, "umount|" + folder + "/", "//10.0.0.6/share|" + folder}));

    // At the program's end the list stays stored and the share is unmounted.
    second.reset();
    handler.reset();
    // Ending the handler is not a removal: the drive is unmounted but stays in the settings for
    // the next start.
    QCOMPARE(stored().size(), 1);
    QVERIFY(stored().first().contains("10.0.0.6"));
    QCOMPARE(_fakes->calls("umount").size(), 2);
    QCOMPARE(_fakes->mounts(), QStringList());
}

void tst_NetworkDrive::storageResetForgetsAll()
{
    NetworkDriveHandler handler(*_settings, _storage);
    QSignalSpy reset(&handler, &NetworkDriveHandler::reset);
    for (const QString &name : {QStringLiteral("Office"), QStringLiteral("Public")}) {
        QVERIFY(handler.addNetworkDrive(name, "", "pw", "", "nas", "share"));
        // Waits until each share is really mounted, so that the reset below has two of them to
        // unmount.
        QTRY_VERIFY(handler.networkDrive(name)->isMounted());
    }

    // Only the store is told to reset; the handler follows on its own. No event loop runs before
    // the checks, so the drives must be gone and unmounted when this call returns.
    _storage->factoryReset();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(handler.drivesCount(), 0);
    QCOMPARE(stored(), QStringList());
    QCOMPARE(_fakes->calls("umount").size(), 2);
    QCOMPARE(_fakes->mounts(), QStringList());
}

// The model tests may follow below this line because the class already declares them. The
// generated code is included at the very end.
QTEST_GUILESS_MAIN(tst_NetworkDrive)
namespace {

// The row's text and colour, as the list shows them.
QStringList rows(const NetworkDriveModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row) {
        // The column is left to its default of 0, as the model is a plain list.
        const QModelIndex index = model.index(row);
        shown << index.data().toString() + QLatin1Char(' ')
                         + index.data(Qt::ForegroundRole).value<QBrush>().color().name();
    }
    return shown;
}

} // namespace

void tst_NetworkDrive::modelListsTheAddRowFirst()
{
    {
        auto handler = QSharedPointer<NetworkDriveHandler>::create(*_settings, _storage);
        NetworkDriveModel model(handler);
        // Checks the rules of Qt's item models whenever the model changes, and reports a breach as
        // a failure of the running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows(model), QStringList{"Add Drive #668fb5"});
        QCOMPARE(model.index(0).data(Qt::DecorationRole), QVariant());
        // With no drives the add row is the only one, so row 1 is already outside.
        QVERIFY(!model.isIndexInRange(model.index(1)));
        // Asks for a child of the add row. A list has no second level, so the index must be
        // invalid.
        QVERIFY(!model.index(0, 0, model.index(0)).isValid());
    }
    // Stored drives come in the handler's order, the unmounted ones red; a
    // reset of the secure storage forgets them all.
    PavrikSettings().setConfigNetworkDrives({Public, Office});
    auto handler = QSharedPointer<NetworkDriveHandler>::create(*_settings, _storage);
    NetworkDriveModel model(handler);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Stored as Public, Office and shown the other way round, below the add row that stays on top.
    QCOMPARE(rows(model), (QStringList{"Add Drive #668fb5", "Office #ff0000", "Public #ff0000"}));
    // The model has to follow the handler's reset at once, since the rows are read without running
    // the event loop.
    handler->factoryReset();
    QCOMPARE(rows(model), QStringList{"Add Drive #668fb5"});
}

void tst_NetworkDrive::modelColoursFollowTheMounts()
{
    auto handler = QSharedPointer<NetworkDriveHandler>::create(*_settings, _storage);
    NetworkDriveModel model(handler);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Listed in red at once: the mount has only started.
    QSharedPointer<NetworkDrive> drive = handler->addNetworkDrive("Office", "bob", "secret", "", "10.0.0.5", "share");
    QVERIFY(drive);
    QCOMPARE(rows(model), (QStringList{"Add Drive #668fb5", "Office #ff0000"}));
    QTRY_VERIFY(drive->isMounted());
    QCOMPARE(rows(model), (QStringList{"Add Drive #668fb5", "Office #006400"}));
    // One change for the finished mount. Adding the drive is a new row and not a change of data.
    QCOMPARE(changed.count(), 1);
    // Row 0 is the add row, so the handler's first drive stands in row 1.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1));
    // Only the colour is named as changed, so a view need not fetch the text again.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::ForegroundRole});

    // Unmounted by the drive itself and not by a removal: the row stays and turns red again.
    QVERIFY(drive->unmount());
    QTRY_VERIFY(!drive->isMounted());
    QCOMPARE(rows(model), (QStringList{"Add Drive #668fb5", "Office #ff0000"}));

    // Lets go of the test's reference, so that the removal below ends the drive itself and not
    // just its place in the list.
    drive.reset();
    QVERIFY(handler->removeNetworkDrive("Office"));
    QCOMPARE(rows(model), QStringList{"Add Drive #668fb5"});
}

#include "tst_networkdrive.moc"
