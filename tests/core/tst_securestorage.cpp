/*
 * Drives the secure store through its public calls and checks the files and settings it leaves,
 * largely by decrypting them with a separate OpenSSL helper. The store file, its IV and password
 * settings and the hand-over file are shared by the test functions, so init and cleanup empty them
 * around each one. Two tests kill a child process in the middle of a write; the parent then opens
 * what is left and accepts only the content from before or after that write. Since the IV is kept
 * in the settings and not in the store file, the two have to match whenever a file is placed by
 * hand.
 */
#include "core/securestorage.h"

#include "core/logfilelogger.h"
#include "core/operatorquestion.h"
#include "core/pavriksettings.h"
#include "core/settingsfolder.h"
#include "core/settingsservice.h"
#include "testsupport/killsteps.h"
#include "testsupport/opensslcipher.h"
#include "testsupport/testenvironment.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QFile>
#include <QFileSystemWatcher>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// The umlaut matters: the key is a hash of the password's UTF-8 bytes, so another encoding on
// either side would give another key, and the independent decryption would fail.
const QString Master = QStringLiteral("master-Pässwort");
const QString WifiPassword = QStringLiteral("wifi-secret-4711");
const QString DrivePassword = QStringLiteral("drive-secret-0815");
const QString SudoPassword = QStringLiteral("sudo-secret-42");
// Both hand-over texts are hashed before use, the key with SHA-256 to 32 bytes and the IV with MD5
// to 16, the sizes AES-256 in CBC mode needs.
const QString HandOverKey = QStringLiteral("HANDOVER-KEY-TEXT");
const QString HandOverIv = QStringLiteral("1234***5678");

// Gives an empty array for an empty file and also for one that cannot be opened. A test that has
// to tell these apart asks QFile::exists as well.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so longer old content leaves no tail behind the new. Empty content counts
// as success and leaves an empty file, which some tests rely on.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that does not exist gives false, so a test cannot pass because nothing was written. The
// owner's own bits are not looked at: mode 0600 and 0400 both pass, 0640 does not.
bool ownerOnly(const QString &path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::exists(path) && (QFile::permissions(path) & others) == 0;
}

// Despite the name of the setting, its value is the IV itself in Base64, not a hash. Each save
// changes it, so it has to be read after the save whose file is to be decrypted.
QByteArray storeIv()
{
    return QByteArray::fromBase64(PavrikSettings().secureStorageIvHash().toUtf8());
}

// The store file decrypted with OpenSSL alone, from what the file format
// promises: key SHA3-256 of the password, IV from its setting.
QCborValue decryptStoreIndependently(const QString &path, const QString &password)
{
    const QByteArray padded = testsupport::aes256Cbc(false, readFile(path), testsupport::sha3_256(password.toUtf8()),
                                                     storeIv());
    return QCborValue::fromCbor(testsupport::isoUnpad(padded));
}

// Looks at the newest warning only, and only at its end, since a log line may begin with other
// text. Call it right after the step that should warn: a later warning hides the one looked for.
bool warned(const QString &message)
{
    const QStringList warnings = logging::LogfileLogger::getWarnings();
    return !warnings.isEmpty() && warnings.last().endsWith(message);
}

} // namespace

// QtTest calls init before and cleanup after each data row, not just each function, so the rows
// start from an empty store as well. The helpers and byte arrays among the private members serve
// the test that kills a write at each of its steps; that test works in homes of its own.
class tst_SecureStorage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storeFileIsCborMapUnderAes();
    void wrongPasswordLocks();
    void emptyPasswordNeverUnlocks();
    void damagedStoreStaysLockedAndUntouched_data();
    void damagedStoreStaysLockedAndUntouched();
    void skipsPairsThatAreNotText();
    void removingLastValueDeletesFile();
    void factoryResetForgetsMasterPassword();
    void dataResetKeepsOnlySystemPassword_data();
    void dataResetKeepsOnlySystemPassword();
    void systemPasswordHandOver();
    void handOverNeedsConfiguredKey();
    void handOverFileThatDoesNotDecryptChangesNothing();
    void installationMasterPassword();
    void interruptedSaveOpensWithOldOrNewContent_data();
    void interruptedSaveOpensWithOldOrNewContent();
    void killedWhileSavingOpensWithOldOrNewContent();
    void killedWriteLeavesOldOrNewAndNoLeftovers_data();
    void killedWriteLeavesOldOrNewAndNoLeftovers();
    void keysHeardThroughTheSettings_data();
    void keysHeardThroughTheSettings();

private:
    QString storePath() const;
    void clearFiles();
    // For the kills at every step: the files before the write, in a home of
    // its own, and what the next start finds.
    bool placeFilesBeforeWrite();
    int killedWork(const QString &scenario);
    QString afterStart(const QString &scenario, QString *problem);

    std::unique_ptr<testsupport::CaseDir> _dir;
    std::unique_ptr<SettingsService> _settings;
    // Counts up with each placement and is not set back, so every run gets a new home and no
    // settings or lock file of a killed run reaches the next.
    int _homes = 0;
    // The three files of one finished run. They belong together: the IV in these settings fits
    // only this store file, so they are put back as a set.
    QByteArray _settingsBefore;
    QByteArray _storeBefore;
    QByteArray _handOverBefore;
};

void tst_SecureStorage::initTestCase()
{
    // Has to come first, because the logger and every PavrikSettings after it take their paths
    // from here. The logger is static so that it outlives this function: warned and cleanup read
    // the log through static calls until the last test.
    testsupport::isolateStandardPaths();
    // The operator log, with its folder in the isolated settings.
    static logging::LogfileLogger logger;
    Q_UNUSED(logger)
}

QString tst_SecureStorage::storePath() const
{
    return SecureStorage::secureFilePath();
}

void tst_SecureStorage::clearFiles()
{
    // The store lives in the application folder, the test binary's folder;
    // this test is the only one that uses it.
    QFile::remove(SecureStorage::systemPasswordFilePath());
    QFile::remove(SecureStorage::masterPasswordFilePath());
    PavrikSettings settings;
    // With no hash recorded, the next master password given is taken as the new one instead of
    // being compared. Without this, a test would depend on the password of the test before it.
    settings.setSecureStoragePwdHash(QString());
    settings.setSecureStorageIvHash(QString());
    settings.setSecureStoragePendingIv(QString());
    settings.setSecureStorageSudoPwdKey(QString());
    settings.setSecureStorageSudoPwdIv(QString());
    QFile::remove(SecureStorage::secureFilePath());
}

void tst_SecureStorage::init()
{
    clearFiles();
    // Made only after the files are cleared, so that the service starts with the emptied settings
    // and not with those of the test before.
    _settings = std::make_unique<SettingsService>();
}

void tst_SecureStorage::cleanup()
{
    // The asker set in dataResetKeepsOnlySystemPassword holds a reference to a local variable of
    // that test, which has ended by now. It has to go before anything can ask again.
    OperatorQuestion::setAsker({});
    _settings.reset();
    clearFiles();
    // No password, key or stored value ever reaches the log.
    const QStringList lines = logging::LogfileLogger::getInfos() + logging::LogfileLogger::getWarnings()
                              + logging::LogfileLogger::getErrors();
    for (const QString &line : lines) {
        for (const QString &secret : {Master, WifiPassword, DrivePassword, SudoPassword, HandOverKey, HandOverIv})
            QVERIFY2(!line.contains(secret), qPrintable(line));
    }
}

void tst_SecureStorage::storeFileIsCborMapUnderAes()
{
    SecureStorage storage(*_settings);
    QVERIFY(!storage.hasMasterPassword());
    QSignalSpy unlocked(&storage, &SecureStorage::unlocked);
    // With no password recorded yet, this call sets the password and unlocks in one step, hence
    // exactly one unlocked signal.
    QVERIFY(storage.setMasterPassword(Master));
    QCOMPARE(unlocked.count(), 1);
    QVERIFY(storage.hasMasterPassword());
    QVERIFY(!storage.isLocked());

    QVERIFY(storage.setValue(QStringLiteral("wifihandler#Halle 2"), WifiPassword));
    const QByteArray firstIv = storeIv();
    const QByteArray firstFile = readFile(storePath());
    QVERIFY(storage.setValue(QStringLiteral("networkdrive#Büro"), DrivePassword));
    QVERIFY(storage.setValueSudoPassword(SudoPassword));

    QCborMap expected;
    expected.insert(QStringLiteral("wifihandler#Halle 2"), WifiPassword);
    expected.insert(QStringLiteral("networkdrive#Büro"), DrivePassword);
    // The system password is an ordinary pair under this key. That is why value with sudopwd,
    // further down, asks for the same entry as valueSudoPassword.
    expected.insert(QStringLiteral("sudopwd"), SudoPassword);
    const QCborValue stored = decryptStoreIndependently(storePath(), Master);
    QVERIFY(stored.isMap());
    // Compared as variant maps, which are sorted by key, so the order in which the store writes
    // its pairs does not count.
    QCOMPARE(stored.toMap().toVariantMap(), expected.toVariantMap());
    QVERIFY(ownerOnly(storePath()));
    QVERIFY(!readFile(storePath()).contains(SudoPassword.toUtf8()));

    // Every save draws a fresh initialisation vector.
    QCOMPARE(storeIv().size(), 16);
    QVERIFY(storeIv() != firstIv);
    // With the same key and IV, two files would be equal up to the first block that differs. The
    // fresh IV changes them from the first byte block on.
    QVERIFY(readFile(storePath()) != firstFile);

    // A new run reads the values back with the same master password.
    SecureStorage again(*_settings);
    QVERIFY(again.isLocked());
    QVERIFY(again.hasValues());
    QCOMPARE(again.value(QStringLiteral("sudopwd")), QString()); // no master password given yet
    QVERIFY(again.setMasterPassword(Master));
    QCOMPARE(again.valueSudoPassword(), SudoPassword);
    QCOMPARE(again.value(QStringLiteral("networkdrive#Büro")), DrivePassword);
    QCOMPARE(again.value(QStringLiteral("unknown")), QString());
}

void tst_SecureStorage::wrongPasswordLocks()
{
    SecureStorage storage(*_settings);
    QVERIFY(storage.unlock(Master));
    QVERIFY(storage.setValue(QStringLiteral("k"), WifiPassword));
    const QByteArray file = readFile(storePath());

    QSignalSpy unlocked(&storage, &SecureStorage::unlocked);
    // A wrong password does more than fail: it locks the store that was open and drops the
    // password held until then. That is why the setValue below has nothing to save with.
    QVERIFY(!storage.unlock(QStringLiteral("wrong")));
    QVERIFY(warned(QStringLiteral("Cannot unlock secure storage: invalid password.")));
    QVERIFY(storage.isLocked());
    QCOMPARE(unlocked.count(), 0);
    QVERIFY(storage.hasValues()); // locked: the file exists
    QVERIFY(!storage.setValue(QStringLiteral("k"), QStringLiteral("other"))); // no master password held
    // Every save draws a new IV, so equal bytes prove that nothing was saved at all, not even the
    // same values once more.
    QCOMPARE(readFile(storePath()), file);

    SecureStorage restarted(*_settings);
    QVERIFY(!restarted.setMasterPassword(QStringLiteral("wrong")));
    QVERIFY(restarted.isLocked());
    QCOMPARE(restarted.value(QStringLiteral("k")), QString());
    QVERIFY(restarted.unlock(Master));
    QCOMPARE(restarted.value(QStringLiteral("k")), WifiPassword);
}

void tst_SecureStorage::emptyPasswordNeverUnlocks()
{
    SecureStorage storage(*_settings);
    QVERIFY(!storage.unlock(QString()));
    QVERIFY(warned(QStringLiteral("Cannot unlock secure storage: invalid password.")));
    QVERIFY(!storage.hasMasterPassword());
    QVERIFY(!storage.unlock()); // no master password given
    // The refused attempts must not have recorded a hash, or this first real password would be
    // compared with it and turned down.
    QVERIFY(storage.unlock(Master));
    // An empty password is refused and locks an open store. Other tests use this call on purpose
    // to lock a store before it closes.
    QVERIFY(!storage.unlock(QString()));
    QVERIFY(storage.isLocked());
}

void tst_SecureStorage::damagedStoreStaysLockedAndUntouched_data()
{
    QTest::addColumn<QString>("damage");

    // Without an authentication code in the format, only damage that
    // certainly breaks the padding or the CBOR is detected for sure.
    QTest::addRow("truncated") << QStringLiteral("truncate");
    QTest::addRow("one block short") << QStringLiteral("block");
    QTest::addRow("empty") << QStringLiteral("empty");
    QTest::addRow("not a map") << QStringLiteral("array");
    // A key announcing 2 GB in a store of 16 bytes.
    QTest::addRow("string longer than the store") << QStringLiteral("long");
}

void tst_SecureStorage::damagedStoreStaysLockedAndUntouched()
{
    QFETCH(QString, damage);
    {
        // The inner scope closes this store before its file is read and damaged, so that nothing
        // it may write on closing can replace the damage.
        SecureStorage storage(*_settings);
        QVERIFY(storage.setMasterPassword(Master));
        QVERIFY(storage.setValue(QStringLiteral("k"), WifiPassword));
    }
    QByteArray file = readFile(storePath());
    // The first three cases spoil the encrypted bytes. Chopping 5 leaves a length that is no
    // multiple of 16. Chopping 16 keeps whole blocks but takes the one with the padding marker:
    // the pair needs 20 bytes in its shortest CBOR form, 32 when padded, and the first 16 end
    // within the value. The other two cases are encrypted with the right key and IV, so padding
    // and password are in order and only the reading of the CBOR can refuse them.
    if (damage == QLatin1String("truncate"))
        file.chop(5);
    else if (damage == QLatin1String("block"))
        file.chop(16);
    else if (damage == QLatin1String("empty"))
        file.clear();
    else
        file = testsupport::aes256Cbc(true,
                                      testsupport::isoPad(damage == QLatin1String("long")
                                                              ? QByteArray::fromHex("a17a7fffffff6b")
                                                              : QCborValue(QCborArray{QStringLiteral("k")}).toCbor()),
                                      testsupport::sha3_256(Master.toUtf8()), storeIv());
    QVERIFY(writeFile(storePath(), file));

    SecureStorage storage(*_settings);
    QSignalSpy unlocked(&storage, &SecureStorage::unlocked);
    QVERIFY(!storage.setMasterPassword(Master));
    QVERIFY(warned(QStringLiteral("Couldn't parse contents of secure store.")));
    QVERIFY(storage.isLocked());
    QCOMPARE(unlocked.count(), 0);
    QVERIFY(!storage.setValue(QStringLiteral("k"), DrivePassword));
    QCOMPARE(storage.value(QStringLiteral("k")), QString());
    // Answers 0, the first accept button. Even an accepted reset must leave a store alone that
    // could not be read. A store locked by a wrong password is different: there the reset goes
    // ahead, as the row "reset while locked" shows.
    OperatorQuestion::setAsker([](const QString &, const QString &, const QString &, const QString &) { return 0; });
    storage.dataReset();
    QCOMPARE(readFile(storePath()), file);
}

void tst_SecureStorage::skipsPairsThatAreNotText()
{
    {
        SecureStorage storage(*_settings);
        QVERIFY(storage.setMasterPassword(Master));
        QVERIFY(storage.setValue(QStringLiteral("k"), WifiPassword));
    }
    // One good pair among four that do not fit. They must be passed over one by one; taking them
    // for damage would lock the store and lose the good pair too.
    QCborMap map;
    map.insert(QStringLiteral("kept"), WifiPassword);
    map.insert(5, QStringLiteral("number key"));
    map.insert(QStringLiteral("number value"), 7);
    map.insert(QString(), QStringLiteral("empty key"));
    map.insert(QStringLiteral("empty value"), QString());
    // Writing the file by hand does not touch the settings, so it has to be encrypted with the IV
    // recorded at the last save. With any other IV the first block would decrypt wrongly.
    QVERIFY(writeFile(storePath(), testsupport::aes256Cbc(true, testsupport::isoPad(QCborValue(map).toCbor()),
                                                          testsupport::sha3_256(Master.toUtf8()), storeIv())));

    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QCOMPARE(storage.value(QStringLiteral("kept")), WifiPassword);
    QCOMPARE(storage.value(QStringLiteral("number value")), QString());
    QCOMPARE(storage.value(QStringLiteral("empty value")), QString());
}

void tst_SecureStorage::removingLastValueDeletesFile()
{
    SecureStorage storage(*_settings);
    QVERIFY(!storage.hasValues());
    QVERIFY(!storage.setValue(QString(), WifiPassword));
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(!storage.setValue(QString(), WifiPassword));
    // Setting a master password records its hash and an IV in the settings but makes no store
    // file. The file comes with the first value.
    QVERIFY(!QFile::exists(storePath()));

    QVERIFY(storage.setValue(QStringLiteral("a"), WifiPassword));
    QVERIFY(storage.setValue(QStringLiteral("b"), DrivePassword));
    // An empty text as value removes the key. Here b remains, so the file is written again without
    // a. Once b goes as well, nothing is left and the file is deleted.
    QVERIFY(storage.setValue(QStringLiteral("a"), QString()));
    QCOMPARE(decryptStoreIndependently(storePath(), Master).toMap().toVariantMap().keys(),
             QStringList({QStringLiteral("b")}));
    QVERIFY(storage.setValue(QStringLiteral("b"), QString()));
    QVERIFY(!QFile::exists(storePath()));
    QVERIFY(!storage.hasValues());

    QVERIFY(!storage.unlock(QStringLiteral("wrong")));
    QVERIFY(!storage.hasValues()); // locked, and no file
}

void tst_SecureStorage::factoryResetForgetsMasterPassword()
{
    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(storage.setValue(QStringLiteral("k"), WifiPassword));
    const QString oldHash = PavrikSettings().secureStoragePwdHash();

    QSignalSpy reset(&storage, &SecureStorage::reset);
    storage.factoryReset();
    QCOMPARE(reset.count(), 1);
    QVERIFY(storage.isLocked());
    QVERIFY(!storage.hasMasterPassword());
    QVERIFY(!QFile::exists(storePath()));
    QVERIFY(PavrikSettings().secureStoragePwdHash().isEmpty());
    QVERIFY(PavrikSettings().secureStorageIvHash().isEmpty());

    // The held master password becomes the new one at the next unlock.
    QVERIFY(storage.unlock());
    // The same hash as before shows that unlock without an argument took the held password and no
    // other.
    QCOMPARE(PavrikSettings().secureStoragePwdHash(), oldHash);
    QVERIFY(!PavrikSettings().secureStorageIvHash().isEmpty());
    QVERIFY(!storage.hasValues());

    storage.factoryReset();
    // The reset dropped the recorded hash, so a quite different password is now accepted as the
    // new one.
    QVERIFY(storage.unlock(QStringLiteral("another master")));
    QVERIFY(PavrikSettings().secureStoragePwdHash() != oldHash);
}

void tst_SecureStorage::dataResetKeepsOnlySystemPassword_data()
{
    // 0 stands for the accepted reset, -1 for no reset. In the last row no asker is set, so its -1
    // is not an answer but only picks the result to expect: with nobody to ask, the data stays.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("withSystemPassword");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("asked");

    QTest::addRow("reset") << 0 << true << false << true;
    QTest::addRow("reset without system password") << 0 << false << false << true;
    QTest::addRow("reset while locked") << 0 << true << true << true;
    QTest::addRow("cancel") << -1 << true << false << true;
    QTest::addRow("nobody to ask") << -1 << true << false << false;
}

void tst_SecureStorage::dataResetKeepsOnlySystemPassword()
{
    QFETCH(int, answer);
    QFETCH(bool, withSystemPassword);
    QFETCH(bool, locked);
    QFETCH(bool, asked);

    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(storage.setValue(QStringLiteral("wifihandler#Halle"), WifiPassword));
    if (withSystemPassword)
        QVERIFY(storage.setValueSudoPassword(SudoPassword));
    // The wrong password locks the store but leaves the file and the recorded hash as they were.
    // The reset must still keep the system password and write a file that opens with Master.
    if (locked)
        QVERIFY(!storage.unlock(QStringLiteral("wrong")));

    QStringList captions;
    if (asked) {
        OperatorQuestion::setAsker([&captions, answer](const QString &, const QString &firstAccept,
                                                       const QString &secondAccept, const QString &reject) {
            captions = QStringList{firstAccept, secondAccept, reject};
            return answer;
        });
    }
    QSignalSpy reset(&storage, &SecureStorage::reset);
    storage.dataReset();
    if (asked)
        QCOMPARE(captions, QStringList({QStringLiteral("Reset"), QString(), QStringLiteral("Cancel")}));

    QCborMap expected;
    if (answer == 0) {
        QCOMPARE(reset.count(), 1);
        // Without a system password the reset leaves the key in place with an empty text, so there
        // is still a file to decrypt. This differs from setValue, where an empty text removes the
        // key.
        expected.insert(QStringLiteral("sudopwd"), withSystemPassword ? SudoPassword : QString());
    } else {
        QCOMPARE(reset.count(), 0);
        expected.insert(QStringLiteral("wifihandler#Halle"), WifiPassword);
        // Both rows that get here store a system password, so it is expected without a look at
        // withSystemPassword.
        expected.insert(QStringLiteral("sudopwd"), SudoPassword);
    }
    QCOMPARE(decryptStoreIndependently(storePath(), Master).toMap().toVariantMap(), expected.toVariantMap());
    QCOMPARE(storage.value(QStringLiteral("wifihandler#Halle")), answer == 0 ? QString() : WifiPassword);
}

void tst_SecureStorage::systemPasswordHandOver()
{
    PavrikSettings().setSecureStorageSudoPwdKey(HandOverKey);
    PavrikSettings().setSecureStorageSudoPwdIv(HandOverIv);
    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(storage.setValueSudoPassword(SudoPassword));

    storage.writeSystemPasswordFile();
    QVERIFY(warned(QStringLiteral("File for system password encryption written.")));
    const QString path = SecureStorage::systemPasswordFilePath();
    QVERIFY(ownerOnly(path));
    const QByteArray padded = testsupport::aes256Cbc(false, readFile(path), testsupport::sha256(HandOverKey.toUtf8()),
                                                     testsupport::md5(HandOverIv.toUtf8()));
    QCOMPARE(testsupport::isoUnpad(padded), SudoPassword.toUtf8());

    // The stored password is removed first, so that the value read back after setSystemPassword
    // can only come from the file.
    QVERIFY(storage.setValueSudoPassword(QString()));
    storage.setSystemPassword();
    QVERIFY(logging::LogfileLogger::getInfos().last().endsWith(QStringLiteral("Password for system was set.")));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(storage.valueSudoPassword(), SudoPassword);

    // The hand-over file is used up even when it is of no use: an empty one brings a warning and
    // is deleted like a good one.
    QVERIFY(writeFile(path, QByteArray()));
    storage.setSystemPassword();
    QVERIFY(warned(QStringLiteral("Password file empty. Password for system not set.")));
    QVERIFY(!QFile::exists(path));

    QVERIFY(storage.setValueSudoPassword(QString()));
    storage.setSystemPassword();
    QVERIFY(warned(QStringLiteral("No system password set but no password file present. Password for system not set.")));
}

void tst_SecureStorage::handOverNeedsConfiguredKey()
{
    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(storage.setValueSudoPassword(SudoPassword));
    storage.writeSystemPasswordFile();
    QVERIFY(warned(QStringLiteral("No key for the system password file configured. "
                                  "File for system password encryption not written.")));
    QVERIFY(!QFile::exists(SecureStorage::systemPasswordFilePath()));

    // With the key configured, the lock is the one reason left to refuse, so the next warning
    // cannot come from the check above.
    PavrikSettings().setSecureStorageSudoPwdKey(HandOverKey);
    PavrikSettings().setSecureStorageSudoPwdIv(HandOverIv);
    SecureStorage restarted(*_settings); // no master password given: stays locked
    restarted.writeSystemPasswordFile();
    QVERIFY(warned(QStringLiteral("Secure storage is locked. File for system password encryption not written.")));
    QVERIFY(!QFile::exists(SecureStorage::systemPasswordFilePath()));
}

void tst_SecureStorage::handOverFileThatDoesNotDecryptChangesNothing()
{
    PavrikSettings().setSecureStorageSudoPwdKey(HandOverKey);
    PavrikSettings().setSecureStorageSudoPwdIv(HandOverIv);
    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QVERIFY(storage.setValueSudoPassword(SudoPassword));

    // Written with another key: decrypts to noise.
    const QString path = SecureStorage::systemPasswordFilePath();
    // All inputs are fixed, so the noise is the same on every run, and whether its padding is
    // refused does not depend on chance.
    QVERIFY(writeFile(path, testsupport::aes256Cbc(true, testsupport::isoPad("other"),
                                                   testsupport::sha256("OTHER-KEY"), testsupport::md5("0000"))));
    storage.setSystemPassword();
    QVERIFY(warned(QStringLiteral("Password file cannot be decrypted. Password for system not set.")));
    QVERIFY(!QFile::exists(path));
    // The file is gone, but the password stored earlier stays: a hand-over that fails must not
    // cost the one in use.
    QCOMPARE(storage.valueSudoPassword(), SudoPassword);
}

void tst_SecureStorage::installationMasterPassword()
{
    const QString secret = SecureStorage::installationMasterPassword();
    // The secret is 32 bytes, handed out as Base64 text.
    QCOMPARE(QByteArray::fromBase64(secret.toLatin1()).size(), 32);
    QVERIFY(ownerOnly(SecureStorage::masterPasswordFilePath()));
    QCOMPARE(QFileInfo(SecureStorage::masterPasswordFilePath()).absolutePath(),
             QFileInfo(PavrikSettings().fileName()).absolutePath());
    // The second call has to read the file that the first one made. A new secret at each call
    // would not open the store of the last run.
    QCOMPARE(SecureStorage::installationMasterPassword(), secret);

    // A file that cannot be read is never replaced: a new secret would lose
    // every stored password.
    QVERIFY(writeFile(SecureStorage::masterPasswordFilePath(), QByteArray()));
    // ignoreMessage also checks: QtTest fails the function if the announced message does not
    // arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("master password file is empty")));
    QCOMPARE(SecureStorage::installationMasterPassword(), QString());
    QCOMPARE(readFile(SecureStorage::masterPasswordFilePath()), QByteArray());
}

void tst_SecureStorage::interruptedSaveOpensWithOldOrNewContent_data()
{
    QTest::addColumn<bool>("fileInPlace");
    // The new IV is announced, the save ends before the file is replaced.
    QTest::addRow("file not yet replaced") << false;
    // The new file is in place, the save ends before its IV is recorded.
    QTest::addRow("IV not yet recorded") << true;
}

void tst_SecureStorage::interruptedSaveOpensWithOldOrNewContent()
{
    QFETCH(bool, fileInPlace);
    QString oldIv;
    QByteArray oldFile;
    QByteArray newFile;
    QString pending;
    {
        SecureStorage storage(*_settings);
        QVERIFY(storage.setMasterPassword(Master));
        QVERIFY(storage.setValue(QStringLiteral("k"), QStringLiteral("old")));
        oldIv = PavrikSettings().secureStorageIvHash();
        oldFile = readFile(storePath());
        QVERIFY(storage.setValue(QStringLiteral("k"), QStringLiteral("new")));
        newFile = readFile(storePath());
        // The announcement is the new IV, a colon and the SHA-256 of the new file. With the hash,
        // the next start can tell whether the file in place is the new one, and so which of the
        // two IVs belongs to it. Base64 contains no colon, so the parts can be told apart.
        pending = PavrikSettings().secureStorageIvHash() + QLatin1Char(':')
                  + QString::fromLatin1(QCryptographicHash::hash(newFile, QCryptographicHash::Sha256).toBase64());
    }
    // The state a crash at that moment leaves behind.
    PavrikSettings settings;
    settings.setSecureStorageIvHash(oldIv);
    settings.setSecureStoragePendingIv(pending);
    // Brings the crash state into the settings file before the new store opens and reads it.
    settings.sync();
    QVERIFY(writeFile(storePath(), fileInPlace ? newFile : oldFile));

    SecureStorage storage(*_settings);
    QVERIFY(storage.setMasterPassword(Master));
    QCOMPARE(storage.value(QStringLiteral("k")), fileInPlace ? QStringLiteral("new") : QStringLiteral("old"));
    // The interrupted save is settled: one IV, nothing announced.
    QCOMPARE(PavrikSettings().secureStoragePendingIv(), QString());
    // storeIv reads the recorded setting, so this decryption also proves that the IV kept is the
    // one that fits the file.
    QCOMPARE(decryptStoreIndependently(storePath(), Master).toMap().value(QStringLiteral("k")).toString(),
             fileInPlace ? QStringLiteral("new") : QStringLiteral("old"));
}

namespace {

// Reads from the pipe until it holds at least `count` lines, ends (then
// `closed` is set), or stays silent for `silenceMs`. A reader scheduled late
// finds more lines than it asked for: the child does not wait for it.
QByteArray readLines(int fd, QByteArray lines, int count, int silenceMs = -1, bool *closed = nullptr)
{
    char buffer[256];
    while (lines.count('\n') < count) {
        pollfd readable = {fd, POLLIN, 0};
        // A timeout of -1 waits without limit. The time starts anew with each read, so it limits
        // the silence between two reports, not the whole wait.
        const int ready = ::poll(&readable, 1, silenceMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // poll also wakes when the last write end is closed, and read then gives 0. For this the
        // parent must have closed its own write end, or the pipe would never end.
        if (got <= 0) {
            if (closed)
                *closed = true;
            break;
        }
        lines.append(buffer, int(got));
    }
    return lines;
}

// A forked child and, once it has ended, how it ended: a look whether it has
// ended reaps it, so its status is kept for the report.
class ChildProcess
{
public:
    explicit ChildProcess(pid_t pid)
        : _pid(pid)
    {
    }

    // Asks without blocking. Once the child is reaped, _ended answers alone: a second waitpid for
    // the same pid would fail and overwrite the answer.
    bool hasEnded()
    {
        if (!_ended)
            reap(WNOHANG);
        return _ended;
    }

    void waitForEnd()
    {
        if (!_ended)
            reap(0);
    }

    // Kills the child unless it has ended by itself already, and waits for it.
    void kill()
    {
        // A pid stays taken until its process is reaped, so while _ended is false the signal
        // cannot reach a stranger. If the child ends by itself just before the signal, reap finds
        // its own status and wasKilled gives false.
        if (hasEnded())
            return;
        ::kill(_pid, SIGKILL);
        reap(0);
    }

    bool wasKilled() const { return _ended && WIFSIGNALED(_status) && WTERMSIG(_status) == SIGKILL; }

    QByteArray end() const
    {
        if (!_ended)
            return "no end yet";
        if (WIFEXITED(_status))
            return "exit code " + QByteArray::number(WEXITSTATUS(_status));
        if (WIFSIGNALED(_status))
            return "signal " + QByteArray::number(WTERMSIG(_status));
        return "status " + QByteArray::number(_status);
    }

    // Linux names in this file the kernel function in which the process sleeps. Where it cannot be
    // read, the "?" does not contain "futex", so the caller keeps waiting instead of taking the
    // child for hung.
    QByteArray waitChannel() const
    {
        QFile wchan(QStringLiteral("/proc/%1/wchan").arg(_pid));
        return wchan.open(QIODevice::ReadOnly) ? wchan.readAll() : QByteArray("?");
    }

private:
    void reap(int options)
    {
        // waitpid gives the pid once the child has ended, 0 while it still runs under WNOHANG, and
        // -1 on an error. Only the first sets _ended, so _status is not read before it holds
        // something.
        pid_t result;
        do
            result = ::waitpid(_pid, &_status, options);
        while (result < 0 && errno == EINTR);
        _ended = result == _pid;
    }

    pid_t _pid;
    int _status = 0;
    bool _ended = false;
};

} // namespace

// A child process saves again and again and is killed at a random moment;
// the store must open every time, with the last number the child reported or
// the one it was saving.
void tst_SecureStorage::killedWhileSavingOpensWithOldOrNewContent()
{
#ifndef Q_OS_UNIX
    QSKIP("the child is made with fork()");
#else
    // Unlocked once; every child starts from a copy of it and only saves.
    SecureStorage saver(*_settings);
    QVERIFY(saver.setMasterPassword(Master));
    QVERIFY(saver.setValue(QStringLiteral("n"), QStringLiteral("0")));
    // Part of the failure texts, so the sleeps of a failing run can be drawn again. Where exactly
    // a kill falls still depends on the speed of the machine.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    // The number the parent last read from the store. The next child goes on from it, since its
    // copy of saver still holds 0 from before the first fork.
    qint64 stored = 0;
    int cutShort = 0; // kills after a save was in place, before the child could tell
    int hungChildren = 0;
    constexpr int c_silenceMs = 30000;
    for (int round = 0; round < 50; ++round) {
        const QByteArray context = QStringLiteral("seed %1, round %2:").arg(seed).arg(round).toLatin1();
        int channel[2];
        QVERIFY(::pipe(channel) == 0);
        // Empties the stdio buffers before fork copies them, so that pending output cannot come
        // out of both processes.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            // Save ever higher numbers, tell each once it is stored.
            ::close(channel[0]);
            // The child shares the parent's output, where its messages would mix with the test's
            // own.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
            for (qint64 n = stored + 1;; ++n) {
                // _exit skips destructors and exit handlers, which in the child are copies of the
                // parent's; the copy of saver must not be closed here. The codes 2 and 3 come back
                // in the text of child.end().
                if (!saver.setValue(QStringLiteral("n"), QString::number(n)))
                    ::_exit(2);
                const QByteArray line = QByteArray::number(n) + '\n';
                // A line this short goes into a pipe whole or not at all, so a kill cannot leave
                // half a number behind.
                if (::write(channel[1], line.constData(), size_t(line.size())) != line.size())
                    ::_exit(3);
            }
        }
        ::close(channel[1]);
        ChildProcess child(pid);
        // One save tells how long a save takes; the kill falls somewhere into
        // the next two.
        bool closed = false; // set once the pipe ends, which only the child's end does
        QByteArray reports = readLines(channel[0], QByteArray(), 1, c_silenceMs, &closed);
        QElapsedTimer clock;
        clock.start();
        reports = readLines(channel[0], reports, 2, c_silenceMs, &closed);
        const auto saidTwo = [&reports] { return reports.count('\n') >= 2; };
        // A child that waits for the disk is slow, not hung: on a busy
        // machine a save's sync can stand in the disk's queue for long. It
        // gets its time as long as it waits there.
        for (int waits = 0; waits < 4 && !saidTwo() && !closed && !child.hasEnded()
                            && !child.waitChannel().contains("futex");
             ++waits)
            reports = readLines(channel[0], reports, 2, c_silenceMs, &closed);
        if (!saidTwo() && !closed && !child.hasEnded()) {
            // A child forked from a process with other threads can hang on a
            // lock such a thread held at the fork, before it saves anything
            // of its own; that says nothing about the store, so the round is
            // repeated. A child that keeps hanging is a fault.
            const QByteArray waitingIn = child.waitChannel();
            child.kill();
            ::close(channel[0]);
            QFile::remove(PavrikSettings().fileName() + QStringLiteral(".lock"));
            // Counts over the whole test, not for each round: two hung children are put up with,
            // the third fails. Pipe and lock file are dealt with above, because a failing QVERIFY2
            // returns at once.
            QVERIFY2(++hungChildren <= 2, context + " the saving child hangs again, in " + waitingIn);
            qWarning("%s the saving child hung in %s; the round is repeated", context.constData(),
                     waitingIn.constData());
            --round;
            continue;
        }
        if (!saidTwo()) {
            // Its pipe closed: it is on its way out, and how it ended tells why.
            child.waitForEnd();
            ::close(channel[0]);
            QFAIL(context + " the child ended with " + child.end() + " after "
                  + QByteArray(reports).replace('\n', ' '));
        }
        // usleep takes microseconds, so 2000 times the milliseconds of one save spans two saves:
        // after a save of 5 ms the sleep is below 10000 µs. The minimum of 1 keeps the range from
        // being empty when a save takes less than the clock can show.
        QThread::usleep(random.bounded(quint32(2000 * std::max<qint64>(clock.elapsed(), 1))));
        child.kill();
        // Collects what the child still reported between the second line and its death. It may
        // wait without limit, because the pipe of a dead child is sure to end. Without these
        // lines, reported would be too low and a good store would look wrong.
        reports = readLines(channel[0], reports, INT_MAX);
        ::close(channel[0]);
        QVERIFY2(child.wasKilled(), context + " the child ended by itself with " + child.end() + " after "
                                        + QByteArray(reports).replace('\n', ' '));
        const QList<QByteArray> lines = reports.split('\n');
        // The text ends with a line break, so split adds an empty last part: "7\n8\n" gives 7, 8
        // and an empty part, and the last report is the second from the end.
        const qint64 reported = lines.at(lines.size() - 2).toLongLong();
        // A child killed while QSettings took its lock leaves the lock file
        // without an owner in it; QSettings takes it over only after 30 s.
        QFile::remove(PavrikSettings().fileName() + QStringLiteral(".lock"));

        SecureStorage storage(*_settings);
        QVERIFY2(storage.setMasterPassword(Master), context + " the store does not open");
        const qint64 value = storage.value(QStringLiteral("n")).toLongLong();
        // If 8 was the last report, 9 may already be in place without the child having told. So 8
        // and 9 pass, while 7 would mean that a reported save was lost.
        QVERIFY2(value == reported || value == reported + 1,
                 context + " holds " + QByteArray::number(value) + " after " + QByteArray::number(reported));
        cutShort += value == reported + 1;
        stored = value;
        // Locked again, so that closing it saves nothing: the next child
        // starts from this file.
        QVERIFY(!storage.unlock(QString()));
    }
    qDebug("%d of 50 kills fell after a save was in place but before the child could tell", cutShort);
    // Files that a killed QSaveFile left unfinished beside the store.
    const QDir folder = QFileInfo(storePath()).dir();
    // The pattern needs the dot, so the store file itself is not matched and stays for cleanup.
    const QStringList leftOver = folder.entryList({QStringLiteral("securestorage.*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : leftOver)
        QFile::remove(folder.filePath(name));
#endif
}

namespace {

// Beside the store's files, not the program's: named like what a write
// leaves, by folder; they must outlive every start.
const QStringList c_besideStore = {"securestorage.bak", "securestorage.Abcdefg", "securestorage.Abc123",
                                   "securestorage.key"};
const QStringList c_besideProgram = {".sudopwd.txt.Abc123", ".sudopwd.txt.old"};
// securestorage.Abcdef is named like a temporary of the store, but it lies in the settings folder
// and must stay there. A cleanup that goes by name without regard to the folder would remove it.
const QStringList c_besideSettings = {"securestorage.key.Abc123", "securestorage.Abcdef"};
// A folder and a link beside the store with a temporary's name.
const QString c_folderBesideStore = QStringLiteral("securestorage.Folder");
const QString c_linkBesideStore = QStringLiteral("securestorage.Linked");

// The content follows from the name, so the check afterwards can work it out again, and a file
// swapped with another is noticed as well as one rewritten.
QByteArray unrelatedContent(const QString &name)
{
    return "not the program's: " + name.toUtf8();
}

QString storeFolder()
{
    return QFileInfo(SecureStorage::secureFilePath()).path();
}

QString programFolder()
{
    return QFileInfo(SecureStorage::systemPasswordFilePath()).path();
}

// Follows HOME, so its answer changes with every placeFilesBeforeWrite. Do not keep it across that
// call.
QString settingsFolder()
{
    return QFileInfo(PavrikSettings().fileName()).path();
}

// The entries of the folder whose names start with the prefix, sorted.
QStringList entries(const QString &folder, const QString &prefix)
{
    QStringList found;
    // Hidden is needed for names that begin with a dot, such as that of the hand-over file, and
    // System for links whose target is gone, which QDir otherwise leaves out.
    const QStringList all = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : all) {
        if (name.startsWith(prefix))
            found << name;
    }
    found.sort();
    return found;
}

void removeEntries(const QString &folder, const QString &prefix)
{
    for (const QString &name : entries(folder, prefix)) {
        const QString path = QDir(folder).filePath(name);
        // isDir follows links, so without the second check a link to a folder would have the
        // contents of its target deleted. A link is removed as a file instead, which leaves the
        // target alone.
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

} // namespace

// Brings back the state before the write: the three saved files in a new home, with the unrelated
// entries beside them. Every run then starts from the same bytes, so a step number found in the
// uncut run means the same place in a cut one. HOME has to be set first, because the settings path
// follows from it. Gives false at the first file that cannot be placed.
bool tst_SecureStorage::placeFilesBeforeWrite()
{
    qputenv("HOME", QFile::encodeName(_dir->filePath(QStringLiteral("home-%1").arg(++_homes))));
    if (!QDir().mkpath(settingsFolder()) || !writeFile(PavrikSettings().fileName(), _settingsBefore))
        return false;
    // A new home does not replace the store and the hand-over file, so what the last run left of
    // them is removed by name.
    removeEntries(storeFolder(), QStringLiteral("securestorage"));
    removeEntries(programFolder(), QStringLiteral(".sudopwd.txt"));
    if (!writeFile(storePath(), _storeBefore) || !writeFile(SecureStorage::systemPasswordFilePath(), _handOverBefore))
        return false;
    const QList<QPair<QString, QStringList>> unrelated = {
        {storeFolder(), c_besideStore}, {programFolder(), c_besideProgram}, {settingsFolder(), c_besideSettings}};
    for (const auto &folder : unrelated) {
        for (const QString &name : folder.second) {
            if (!writeFile(QDir(folder.first).filePath(name), unrelatedContent(name)))
                return false;
        }
    }
    const QDir store(storeFolder());
    // QFile::link fails when the name is taken, so this counts on removeEntries having removed the
    // link of the last run. The target lies outside the store's folder, so that a cleanup that
    // follows the link shows in the target's content.
    return store.mkpath(c_folderBesideStore)
           && writeFile(store.filePath(c_folderBesideStore + QStringLiteral("/inside")),
                        unrelatedContent(c_folderBesideStore))
           && writeFile(_dir->filePath(QStringLiteral("outside")), unrelatedContent(c_linkBesideStore))
           && QFile::link(_dir->filePath(QStringLiteral("outside")), store.filePath(c_linkBesideStore));
}

// The work of the child for one scenario. Its result serves as the exit code: 0 for done, 1 to 4
// for the step that failed. Steps count only from startCounting on, so opening the store and other
// preparation come before it and the kills fall into the write under test.
int tst_SecureStorage::killedWork(const QString &scenario)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // The settings of the home the files were placed in.
    SettingsService settings;
    SecureStorage storage(settings);
    if (scenario == QLatin1String("key")) {
        testsupport::KillSteps::startCounting();
        return SecureStorage::installationMasterPassword().isEmpty() ? 1 : 0;
    }
    if (!storage.setMasterPassword(Master))
        return 2;
    // Stored before the counting starts, so that the kills hit the writing of the hand-over file
    // only. That file still holds sudo-old at this point.
    if (scenario == QLatin1String("handover") && !storage.setValueSudoPassword(QStringLiteral("sudo-new")))
        return 3;
    testsupport::KillSteps::startCounting();
    if (scenario == QLatin1String("save"))
        return storage.setValue(QStringLiteral("n"), QStringLiteral("new")) ? 0 : 4;
    if (scenario == QLatin1String("reset")) {
        storage.factoryReset();
        return 0;
    }
    storage.writeSystemPasswordFile();
    return 0;
}

// Plays the next program start, then checks the folders and returns what the scenario's file
// holds, with names in angle brackets for states without a value. Faults in the folders are added
// to problem instead of being returned, so the content found and the leftovers are reported apart.
// The folders are listed only after the store has been made, because by then the start must have
// removed what the kill left.
QString tst_SecureStorage::afterStart(const QString &scenario, QString *problem)
{
    // As the program starts: the settings folder first, then the settings
    // and the store.
    if (!SettingsFolder::prepare(PavrikSettings().fileName()))
        *problem += QStringLiteral(" the settings folder cannot be prepared");
    SettingsService settings;
    SecureStorage start(settings);

    // The names must all be there, and the optional ones join them only if they exist. After that
    // the lists must be equal, so a file too many fails as well as a file too few.
    const auto expect = [&](const QString &folder, const QString &prefix, QStringList names,
                            const QStringList &optional) {
        for (const QString &name : optional) {
            if (QFileInfo::exists(QDir(folder).filePath(name)))
                names << name;
        }
        names.sort();
        const QStringList found = entries(folder, prefix);
        if (found != names)
            *problem += QStringLiteral(" %1 holds %2").arg(folder, found.join(QLatin1Char(' ')));
    };
    QStringList besideStore = c_besideStore;
    besideStore << c_folderBesideStore << c_linkBesideStore;
    // An empty prefix compares the whole folder, so any stray file counts. In the program folder
    // only names that begin like the hand-over file are compared.
    expect(storeFolder(), QString(), besideStore, {QStringLiteral("securestorage")});
    expect(programFolder(), QStringLiteral(".sudopwd.txt"), c_besideProgram, {QStringLiteral(".sudopwd.txt")});
    expect(settingsFolder(), QString(), c_besideSettings,
           {QStringLiteral("pavrik.ini"), QStringLiteral("securestorage.key")});
    const QList<QPair<QString, QStringList>> unrelated = {
        {storeFolder(), c_besideStore}, {programFolder(), c_besideProgram}, {settingsFolder(), c_besideSettings}};
    for (const auto &folder : unrelated) {
        for (const QString &name : folder.second) {
            if (readFile(QDir(folder.first).filePath(name)) != unrelatedContent(name))
                *problem += QStringLiteral(" %1 changed").arg(name);
        }
    }
    if (readFile(QDir(storeFolder()).filePath(c_folderBesideStore + QStringLiteral("/inside")))
            != unrelatedContent(c_folderBesideStore)
        || QFileInfo(QDir(storeFolder()).filePath(c_linkBesideStore)).symLinkTarget()
               != _dir->filePath(QStringLiteral("outside"))
        || readFile(_dir->filePath(QStringLiteral("outside"))) != unrelatedContent(c_linkBesideStore))
        *problem += QStringLiteral(" the folder or the link beside the store changed");

    if (scenario == QLatin1String("handover")) {
        const QString path = SecureStorage::systemPasswordFilePath();
        if (!QFileInfo::exists(path))
            return QStringLiteral("<none>");
        const QByteArray padded =
            testsupport::aes256Cbc(false, readFile(path), testsupport::sha256(HandOverKey.toUtf8()),
                                   testsupport::md5(HandOverIv.toUtf8()));
        return QString::fromUtf8(testsupport::isoUnpad(padded));
    }
    if (scenario == QLatin1String("key")) {
        const QString path = SecureStorage::masterPasswordFilePath();
        if (!QFileInfo::exists(path))
            return QStringLiteral("<none>");
        // A complete key is 32 bytes. A file written only in part gives "<damaged>", which no row
        // allows.
        return QByteArray::fromBase64(readFile(path)).size() == 32 ? QStringLiteral("<made>")
                                                                  : QStringLiteral("<damaged>");
    }
    if (!start.setMasterPassword(Master))
        return QStringLiteral("<does not open>");
    const QString value = start.value(QStringLiteral("n"));
    // Locked again, so that closing it writes nothing.
    (void)start.unlock(QString());
    return value;
}

void tst_SecureStorage::killedWriteLeavesOldOrNewAndNoLeftovers_data()
{
    QTest::addColumn<QString>("scenario");
    // What the next start may find: before the write and after it.
    QTest::addColumn<QStringList>("allowed");
    // The order in the list counts: the last entry is also what the uncut run must end with.
    QTest::addRow("a value saved") << "save" << QStringList{"old", "new"};
    // The reset forgets the master password: the next one opens a new,
    // empty store.
    QTest::addRow("a factory reset") << "reset" << QStringList{"old", ""};
    QTest::addRow("the system password handed over") << "handover" << QStringList{"sudo-old", "sudo-new"};
    QTest::addRow("the installation's key made") << "key" << QStringList{"<none>", "<made>"};
}

// Every write of the store's files killed at each of its steps on the disk,
// those of its settings included: the next start opens the old content or
// the new, and removes what the write left beside the files, nothing else.
void tst_SecureStorage::killedWriteLeavesOldOrNewAndNoLeftovers()
{
#ifndef Q_OS_LINUX
    QSKIP("the child is killed at its steps through Linux's ptrace");
#else
    QFETCH(QString, scenario);
    QFETCH(QStringList, allowed);
    _dir = std::make_unique<testsupport::CaseDir>();
    QVERIFY(_dir->isValid());
    const QByteArray home = qgetenv("HOME");
    // A failing check returns from the test at once, so the clean-up hangs on a scope guard. The
    // dot at the end of both prefixes spares the store and the hand-over file, which cleanup
    // removes.
    const auto restore = qScopeGuard([&] {
        removeEntries(storeFolder(), QStringLiteral("securestorage."));
        removeEntries(programFolder(), QStringLiteral(".sudopwd.txt."));
        qputenv("HOME", home);
    });

    qputenv("HOME", QFile::encodeName(_dir->filePath(QStringLiteral("home-before"))));
    PavrikSettings().setSecureStorageSudoPwdKey(HandOverKey);
    PavrikSettings().setSecureStorageSudoPwdIv(HandOverIv);
    {
        // The service from init belongs to the home before the change, so the files to start from
        // are made with one of its own.
        SettingsService settings;
        SecureStorage before(settings);
        QVERIFY(before.setMasterPassword(Master));
        QVERIFY(before.setValue(QStringLiteral("n"), QStringLiteral("old")));
        QVERIFY(before.setValueSudoPassword(QStringLiteral("sudo-old")));
        before.writeSystemPasswordFile();
        QVERIFY(!before.unlock(QString()));
    }
    _settingsBefore = readFile(PavrikSettings().fileName());
    _storeBefore = readFile(storePath());
    _handOverBefore = readFile(SecureStorage::systemPasswordFilePath());
    // An empty array would mean that a file was not written or could not be read, and the kills
    // would then start from a state that proves nothing.
    QVERIFY(!_settingsBefore.isEmpty() && !_storeBefore.isEmpty() && !_handOverBefore.isEmpty());

    // Run to the end once: the steps to kill at, and the write's outcome.
    QVERIFY(placeFilesBeforeWrite());
    // Makes a new object for each run, because settingsFolder moves with HOME. One kept from an
    // earlier run would watch the home before.
    const auto killer = [] { return testsupport::KillSteps({programFolder(), settingsFolder()}); };
    const testsupport::KillSteps::Run whole = killer().run([&] { return killedWork(scenario); });
    QVERIFY2(whole.problem.isEmpty(), qPrintable(whole.problem));
    QCOMPARE(whole.exitCode, 0);
    QVERIFY(!whole.steps.isEmpty());
    QString problem;
    QCOMPARE(afterStart(scenario, &problem), allowed.last());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QVector<int> points = testsupport::KillSteps::killPoints(whole.steps);
    for (const int point : points) {
        QVERIFY(placeFilesBeforeWrite());
        // Does the same work on the same files as the uncut run, but ends at the given step.
        const testsupport::KillSteps::Run cut = killer().run([&] { return killedWork(scenario); }, point);
        const QByteArray where = testsupport::KillSteps::describeKill(whole.steps, point);
        // A run that got past its point and finished would leave the new content and pass the
        // checks below, so the kill itself has to be proved first.
        QVERIFY2(cut.killed && cut.problem.isEmpty(), where + ": " + testsupport::KillSteps::whyNotKilled(cut));
        problem.clear();
        const QString found = afterStart(scenario, &problem);
        QVERIFY2(problem.isEmpty(), where + ":" + problem.toUtf8());
        QVERIFY2(allowed.contains(found), where + ": the next start finds " + found.toUtf8());
    }
    qDebug("%s: %d steps, killed at %d of them", qPrintable(scenario), int(whole.steps.size()), int(points.size()));
#endif
}

void tst_SecureStorage::keysHeardThroughTheSettings_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("keys");

    QTest::addRow("master password set") << "master" << QStringList{CONFIG_SECURE_STORAGE_PWD, SECURE_STORAGE_IV};
    // The new IV announced, then in its place with the announcement gone.
    QTest::addRow("value saved") << "value"
                                 << QStringList{SECURE_STORAGE_IV_PENDING, SECURE_STORAGE_IV, SECURE_STORAGE_IV_PENDING};
    QTest::addRow("factory reset") << "reset" << QStringList{CONFIG_SECURE_STORAGE_PWD, SECURE_STORAGE_IV};
}

// The store's keys are written through the settings service, which tells its
// listeners at once, not only when its watcher sees the file.
void tst_SecureStorage::keysHeardThroughTheSettings()
{
    QFETCH(QString, change);
    QFETCH(QStringList, keys);
    auto *watcher = _settings->findChild<QFileSystemWatcher *>();
    // Without a watcher to silence, the test could not show that the signals come from the service
    // itself.
    QVERIFY(watcher);
    // Mutes the watcher until the function ends. Otherwise it could report the same change once
    // more, and the list of keys would depend on timing.
    const QSignalBlocker unwatched(watcher);
    SecureStorage storage(*_settings);
    // In the row "master" setting the password is itself the change under test. In the others it
    // is done before the spy exists, so that its two keys are not counted.
    if (change != QLatin1String("master"))
        QVERIFY(storage.setMasterPassword(Master));
    QSignalSpy heard(_settings.get(), &SettingsService::valueChanged);
    if (change == QLatin1String("master")) {
        QVERIFY(storage.setMasterPassword(Master));
    } else if (change == QLatin1String("value")) {
        QVERIFY(storage.setValue(QStringLiteral("a"), WifiPassword));
        // The service's own values are already up to date, so a listener that reads them on the
        // signal does not see the old state.
        QCOMPARE(_settings->values().secureStoragePendingIv(), QString());
    } else {
        storage.factoryReset();
        QCOMPARE(_settings->values().secureStoragePwdHash(), QString());
    }
    QStringList said;
    for (const QList<QVariant> &signal : qAsConst(heard))
        said << signal.at(0).toString();
    // Compares order and repeats too: a saved value is heard as three signals, with the pending
    // key first and last.
    QCOMPARE(said, keys);
}

QTEST_GUILESS_MAIN(tst_SecureStorage)
#include "tst_securestorage.moc"
