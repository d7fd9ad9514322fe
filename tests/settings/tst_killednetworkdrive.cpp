#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "core/settingsservice.h"
#include "settings/fakemount.h"
#include "settings/networkdrive.h"
#include "testsupport/killedchild.h"
#include "testsupport/nextstart.h"
#include "testsupport/rawtree.h"
#include "testsupport/testenvironment.h"

#include <QEventLoop>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

// A network drive's mount killed while mount.cifs has the credentials file:
// the folder with the password in it stays in the system's temporary folder
// until the next mount or the next start removes it. Nothing else there
// goes, however much it looks like it.

namespace {

const QString c_password = QStringLiteral("pass word");
const QString c_office = QStringLiteral(
    R"({"domain":"","hasPasword":true,"ip":"10.0.0.5","name":"Office","path":"share","user":"bob"})");
const QString c_public = QStringLiteral(
    R"({"domain":"","hasPasword":false,"ip":"nas","name":"Public","path":"public","user":""})");

// In the temporary folder, named like the credentials folders: none is the
// program's (a name not of its form, one open to others, a file, a link to
// a folder that is the user's own), so each outlives every mount and start.
const QList<QByteArray> c_lookAlikes = {"pavrik-credentials-mine/credentials", "pavrik-credentials-ABC123/credentials",
                                        "pavrik-credentials-FIL123", "linked/credentials"};
const QByteArray c_link = "pavrik-credentials-LNK123";

// Mounts the drive of the text in this process, waits for the outcome and
// ends the process: 0 when the share was mounted.
[[noreturn]] void mountAndExit(const QSharedPointer<SecureStorage> &storage, const QString &json)
{
    NetworkDrive drive(storage, json);
    QEventLoop loop;
    QObject::connect(&drive, &NetworkDrive::mounted, &loop, &QEventLoop::quit);
    QObject::connect(&drive, &NetworkDrive::unmounted, &loop, &QEventLoop::quit);
    if (drive.mount())
        loop.exec();
    ::_exit(drive.isMounted() ? 0 : 3);
}

} // namespace

class tst_KilledNetworkDrive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedMountLeavesNoCredentials_data();
    void killedMountLeavesNoCredentials();

private:
    QString temporary() const { return _dir->filePath(QStringLiteral("tmp")); }
    // The temporary folder's entries, the look-alikes and the link left out.
    QList<QByteArray> others() const;

    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<testsupport::FakeMount> _fakes;
    std::unique_ptr<SettingsService> _settings;
    QSharedPointer<SecureStorage> _storage;
    QByteArray _temporaryBefore;
};

void tst_KilledNetworkDrive::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("the child is a forked copy of the test");
#endif
    testsupport::nameAsTheProgram();
}

void tst_KilledNetworkDrive::init()
{
    PavrikSettings().clear();
    _dir = std::make_unique<testsupport::CaseDir>();
    PavrikSettings().setLogfileDirectory(_dir->filePath(QStringLiteral("log")));
    _fakes = std::make_unique<testsupport::FakeMount>();
    QVERIFY(_fakes->isReady());
    QFile::remove(SecureStorage::secureFilePath());
    _settings = std::make_unique<SettingsService>();
    _storage.reset(new SecureStorage(*_settings));
    QVERIFY(_storage->setMasterPassword(QStringLiteral("master of the test")));
    QVERIFY(_storage->setValueSudoPassword(QStringLiteral("sudo secret")));
    QVERIFY(_storage->setValue(NetworkDrive::c_drive + QStringLiteral("Office"), c_password));

    // The system's temporary folder, for this process and every one it
    // starts.
    QVERIFY(QDir().mkpath(temporary()));
    _temporaryBefore = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary()));
    for (const QByteArray &lookAlike : c_lookAlikes)
        QVERIFY(testsupport::plantRawFile(temporary(), lookAlike, "not the program's: " + lookAlike));
    const QByteArray folder = QFile::encodeName(temporary());
    QCOMPARE(::chmod(folder + "/pavrik-credentials-mine", 0700), 0);
    QCOMPARE(::chmod(folder + "/pavrik-credentials-ABC123", 0755), 0);
    QCOMPARE(::chmod(folder + "/linked", 0700), 0);
    QCOMPARE(::symlink("linked", folder + '/' + c_link), 0);
}

void tst_KilledNetworkDrive::cleanup()
{
    qputenv("TMPDIR", _temporaryBefore);
    _storage.reset();
    _settings.reset();
    _fakes.reset();
    QFile::remove(SecureStorage::secureFilePath());
    _dir.reset();
}

QList<QByteArray> tst_KilledNetworkDrive::others() const
{
    QList<QByteArray> found;
    for (const QByteArray &entry : testsupport::rawTree(temporary())) {
        const int slash = entry.indexOf('/');
        const QByteArray top = slash < 0 ? entry : entry.left(slash);
        const bool lookAlike = top == c_link
                               || std::any_of(c_lookAlikes.cbegin(), c_lookAlikes.cend(),
                                              [&](const QByteArray &l) { return l == top || l.startsWith(top + '/'); });
        if (!lookAlike)
            found << entry;
    }
    return found;
}

void tst_KilledNetworkDrive::killedMountLeavesNoCredentials_data()
{
    QTest::addColumn<QString>("next"); // the drive mounted next; none: the program starts
    QTest::addRow("next mount") << c_office;
    QTest::addRow("next mount without login") << c_public;
    QTest::addRow("next start") << QString();
}

// The credentials folder of a killed mount, password and all, stayed in the
// temporary folder for good, under a name no start could tell from another
// program's.
void tst_KilledNetworkDrive::killedMountLeavesNoCredentials()
{
    QFETCH(QString, next);
    QVERIFY(_fakes->killCallerAtNextMount());
    const testsupport::ChildEnd cut = testsupport::runInChild([this] { mountAndExit(_storage, c_office); });
    QVERIFY2(cut.killed, "the mount ended with " + cut.describe());
    QCOMPARE(_fakes->credentials(), QStringLiteral("username=bob\npassword=") + c_password + QLatin1Char('\n'));
    const QList<QByteArray> left = others();
    QVERIFY2(left.size() == 2, left.join(' '));
    QVERIFY2(QRegularExpression(QStringLiteral("^pavrik-credentials-[A-Za-z0-9]{6}$"))
                 .match(QString::fromUtf8(left.first()))
                 .hasMatch(),
             left.first());
    QCOMPARE(left.last(), left.first() + "/credentials");

    if (next.isEmpty()) {
        // Qt's stand-in for a missing one lies in the temporary folder.
        const QString runtime = _dir->filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(runtime)
                && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        QVERIFY2(testsupport::runNextStart(environment), "the start failed");
    } else {
        const testsupport::ChildEnd mount = testsupport::runInChild([this, next] { mountAndExit(_storage, next); });
        QVERIFY2(mount.exited && mount.exitCode == 0, "the next mount ended with " + mount.describe());
        QCOMPARE(_fakes->mounts().size(), 1);
    }
    QVERIFY2(others().isEmpty(), others().join(' '));
    for (const QByteArray &lookAlike : c_lookAlikes) {
        const QString path = temporary() + QLatin1Char('/') + QFile::decodeName(lookAlike);
        QVERIFY2(testsupport::fileContent(path) == "not the program's: " + lookAlike, lookAlike);
    }
    QVERIFY(QFileInfo(temporary() + QLatin1Char('/') + QFile::decodeName(c_link)).isSymLink());
}

int main(int argc, char *argv[])
{
    if (testsupport::isNextStart())
        return testsupport::runAsNextStart(argc, argv);
    QCoreApplication application(argc, argv);
    tst_KilledNetworkDrive test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killednetworkdrive.moc"
