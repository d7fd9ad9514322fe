/*
 * Checks a wrapper that loads a controller library at run time and passes calls on to it. A fake
 * library stands in for the machine: the wrapper calls it, while a second handle on the same
 * library reads back its call log and stored values. The tests cover a file that cannot be loaded,
 * a complete library, one that lacks some functions, and a file that others may write to. Problems
 * with the library show up as an error text and logged warnings, and calls that cannot be passed
 * on return 0. The fake's state outlives a single test, so it is reset before each one.
 */
#include "machine/sigmatekdllinterface.h"
#include "fakecontroller/fakecontroller.h"
#include "operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <cstring>

using machine::SigmatekDllInterface;

// The wrapper binds only the named file and answers failure for whatever the
// file does not provide.

class tst_SigmatekDllInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void unloadableFileFailsEveryCall_data();
    void unloadableFileFailsEveryCall();
    void completeLibraryPassesCalls();
    void missingFunctionsFail();
    void writableByOthersIsRefused_data();
    void writableByOthersIsRefused();

private:
    // Uses the same library path as the wrapper in completeLibraryPassesCalls, so both share one
    // loaded copy and calls made through the wrapper can be seen here.
    FakeController _fake{QStringLiteral(FAKE_CONTROLLER_LIBRARY)};
};

void tst_SigmatekDllInterface::initTestCase()
{
    testsupport::isolateStandardPaths();
    // Turns off only the debug messages of the default category; the warnings that the tests
    // compare still get through.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(_fake.isLoaded());
}

void tst_SigmatekDllInterface::init()
{
    // Qt Test runs this before every test function and every data row. The exact call log and the
    // call count of 0 checked below rely on it.
    _fake.reset();
}

// Each error text is a pattern: %1 is replaced by the path given to the wrapper. The last one ends
// in a colon because a further reason follows it, so the test compares only the start of the
// error.
void tst_SigmatekDllInterface::unloadableFileFailsEveryCall_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::addRow("missing") << "missing.so"
                             << "Controller library '%1' is not a file.";
    // An empty name makes the test pass the folder itself as the library.
    QTest::addRow("folder") << ""
                            << "Controller library '%1' is not a file.";
    // The loader would look a bare name up in the system's library paths.
    QTest::addRow("bare name") << "libc.so.6"
                               << "Controller library '%1' is not a file.";
    // The test creates this file with plain text in it, so it gets past the check for a file and
    // fails only when it is loaded.
    QTest::addRow("no library") << "notes.so"
                                << "Controller library '%1' could not be loaded: ";
}

void tst_SigmatekDllInterface::unloadableFileFailsEveryCall()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder"))));
    {
        // The inner block closes the file, and so flushes its text to disk, before the wrapper
        // tries to load it.
        QFile notes(dir.filePath(QStringLiteral("folder/notes.so")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("not a library\n");
    }
    // The bare name is passed on unchanged; the other names are placed below the test folder, so
    // "missing.so" becomes ".../folder/missing.so".
    const QString path = name.startsWith(QLatin1String("libc")) ? name : dir.filePath(QStringLiteral("folder/") + name);
    // For the empty name the path is ".../folder/". The slash is cut off because the expected
    // message must contain exactly the path given to the wrapper.
    const QString folderPath = path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;

    SigmatekDllInterface dll(folderPath);
    QVERIFY(!dll.isLoaded());
    const QString expected = error.arg(folderPath);
    QVERIFY2(dll.errorString().startsWith(expected), qPrintable(dll.errorString()));
    const QStringList lines = log.take();
    // A file that cannot be loaded is reported once, not once per function. The check also makes
    // sure that first() has an element to return.
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first(), QStringLiteral("[WARNING] : ") + dll.errorString());

    // Starts at 9 so that the check after GetCpuStatus can show that a failing call leaves its
    // output untouched.
    unsigned char cpu = 9;
    unsigned int object = 0;
    int status = 5;
    int handle = -1;
    char buffer[8] = {};
    QCOMPARE(dll.SetMultiThreadSupport(1), 0);
    QCOMPARE(dll.Online("TCP:10.0.0.7", 0, 0, 0, 0), 0);
    QCOMPARE(dll.IsOnline(), 0);
    QCOMPARE(dll.GetCpuStatus(&cpu), 0);
    QCOMPARE(cpu, static_cast<unsigned char>(9));
    QCOMPARE(dll.LslGetObject("OP_Mode1.Machine_Mode", &object, nullptr, nullptr), 0);
    QCOMPARE(dll.GetData(buffer, 0x10000, 4), 0);
    QCOMPARE(dll.LslFileDelete("C:\\configs", 2, &status), 0);
    QCOMPARE(dll.LslFindFirst("C:\\configs", &handle, buffer, sizeof buffer), 0);
    QCOMPARE(dll.LslDownloadOS("image", nullptr, nullptr), 0);
    QCOMPARE(dll.LslBootOSImage(), 0);
    QCOMPARE(dll.SetCommand(4), 0);
    // Without a library this gives 0 as well, so a 0 from it does not prove that the calls before
    // it worked.
    QCOMPARE(dll.LslGetLastError(), 0);
    // Nothing reached the controller.
    QCOMPARE(_fake.callCount("Online"), 0);
}

// Follows one value through the whole chain: the name gives an object, the object gives an
// address, and GetData and SetData work on that address. Each result is checked both at the
// wrapper and in the fake.
void tst_SigmatekDllInterface::completeLibraryPassesCalls()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    SigmatekDllInterface dll(QStringLiteral(FAKE_CONTROLLER_LIBRARY));
    QVERIFY(dll.isLoaded());
    QCOMPARE(dll.errorString(), QString());
    QCOMPARE(log.take(), QStringList());

    QCOMPARE(dll.SetMultiThreadSupport(1), 1);
    QCOMPARE(dll.Online("TCP:10.0.0.7", 0, 0, 0, 0), 1);
    QCOMPARE(dll.IsOnline(), 1);
    unsigned char cpu = 0;
    QCOMPARE(dll.GetCpuStatus(&cpu), 1);
    QCOMPARE(cpu, static_cast<unsigned char>(1));

    unsigned int object = 0;
    // Starts at 7, so the later comparison with 0 proves that the call wrote to it.
    unsigned int second = 7;
    unsigned int address = 0;
    QCOMPARE(dll.LslGetObject("Diagnostic_Interface1.Adress_Firmware", &object, &second, nullptr), 1);
    QCOMPARE(second, 0u);
    QCOMPARE(dll.LslReadFromSvr(object, &address), 1);
    unsigned int firmware = 0;
    QCOMPARE(dll.GetData(&firmware, address, 4), 1);
    // The value the fake holds under this name until the SetData call below replaces it with
    // 40400.
    QCOMPARE(firmware, 40312u);
    const unsigned int newer = 40400;
    QCOMPARE(dll.SetData(&newer, address, 4), 1);
    QCOMPARE(_fake.read("Diagnostic_Interface1.Adress_Firmware"), 40400);
    // The fake logs only four of the calls made so far; IsOnline, GetCpuStatus, LslGetObject and
    // LslReadFromSvr leave no entry. GetData and SetData appear with the object's name and the
    // byte count, not with the address.
    QCOMPARE(_fake.callLog(),
             (QStringList{QStringLiteral("SetMultiThreadSupport 1"), QStringLiteral("Online TCP:10.0.0.7"),
                          QStringLiteral("GetData Diagnostic_Interface1.Adress_Firmware 4"),
                          QStringLiteral("SetData Diagnostic_Interface1.Adress_Firmware 4")}));

    int handle = -1;
    char name[16] = {};
    // The folder is asked for in lower case, yet the entry found is reported as "CONFIGS".
    QCOMPARE(dll.LslFindFirst("C:\\configs", &handle, name, sizeof name), 1);
    QVERIFY(handle >= 0);
    QCOMPARE(QByteArray(name), QByteArray("CONFIGS"));
    QCOMPARE(dll.LslFindClose(&handle), 1);
    QCOMPARE(dll.Offline(), 1);
    QCOMPARE(dll.IsOnline(), 0);
}

// A library that lacks functions still counts as loaded. The three gaps are logged one by one, in
// the order listed here, and only the calls to those functions fail.
void tst_SigmatekDllInterface::missingFunctionsFail()
{
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    const QString path = QFileInfo(QStringLiteral(FAKE_PARTIAL_CONTROLLER_LIBRARY)).canonicalFilePath();
    SigmatekDllInterface dll(path);
    QVERIFY(dll.isLoaded());
    const QStringList expected{
            QStringLiteral("[WARNING] : Controller library '%1' lacks the function 'GetCpuStatus'.").arg(path),
            QStringLiteral("[WARNING] : Controller library '%1' lacks the function 'LslDownloadOS'.").arg(path),
            QStringLiteral("[WARNING] : Controller library '%1' lacks the function 'LslBootOSImage'.").arg(path)};
    QCOMPARE(log.take(), expected);
    QVERIFY(dll.errorString().contains(QStringLiteral("'LslBootOSImage'")));

    // What the library has works; what it lacks answers failure.
    QCOMPARE(dll.Online("TCP:10.0.0.7", 0, 0, 0, 0), 1);
    QCOMPARE(dll.IsOnline(), 1);
    unsigned char cpu = 0;
    QCOMPARE(dll.GetCpuStatus(&cpu), 0);
    QCOMPARE(dll.LslDownloadOS("image", nullptr, nullptr), 0);
    QCOMPARE(dll.LslBootOSImage(), 0);
    QCOMPARE(dll.Offline(), 1);
}

// In the link rows only the target or its folder is opened to others. The folder holding the link
// keeps its permissions, so a refusal there shows that the wrapper follows the link.
void tst_SigmatekDllInterface::writableByOthersIsRefused_data()
{
    QTest::addColumn<bool>("writableFile");
    QTest::addColumn<bool>("writableFolder");
    QTest::addColumn<bool>("throughLink");
    QTest::addRow("own file") << false << false << false;
    QTest::addRow("file writable by others") << true << false << false;
    QTest::addRow("folder writable by others") << false << true << false;
    QTest::addRow("link to a file writable by others") << true << false << true;
    QTest::addRow("link into a folder writable by others") << false << true << true;
}

void tst_SigmatekDllInterface::writableByOthersIsRefused()
{
    QFETCH(bool, writableFile);
    QFETCH(bool, writableFolder);
    QFETCH(bool, throughLink);
    testsupport::CaseDir dir;
    OperatorLog log(dir.path());
    const QString folder = dir.filePath(QStringLiteral("lib"));
    const QString copy = folder + QStringLiteral("/libcontroller.so");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_CONTROLLER_LIBRARY), copy));
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(copy, writableFile ? own | QFile::WriteOther : own));
    // Write permission on the folder matters even when the file is closed to others, because it
    // lets them swap the file for another. On a folder that also takes the execute permission,
    // hence ExeOther.
    QVERIFY(QFile::setPermissions(folder, writableFolder ? own | QFile::WriteOther | QFile::ExeOther : own));
    QString named = copy;
    if (throughLink) {
        named = dir.filePath(QStringLiteral("controller.so"));
        QVERIFY(QFile::link(copy, named));
    }

    SigmatekDllInterface dll(named);
    const bool refused = writableFile || writableFolder;
    QCOMPARE(dll.isLoaded(), !refused);
    if (refused) {
        // The message names the path as it was given, so in the link rows it shows the link and
        // not its target.
        QCOMPARE(dll.errorString(), QStringLiteral("Controller library '%1' is refused: others may write to it or "
                                                   "to its folder.")
                                            .arg(named));
        QCOMPARE(log.take(), QStringList{QStringLiteral("[WARNING] : ") + dll.errorString()});
    } else {
        QCOMPARE(dll.errorString(), QString());
        QCOMPARE(log.take(), QStringList());
    }
    QVERIFY(QFile::setPermissions(folder, own));
}

QTEST_GUILESS_MAIN(tst_SigmatekDllInterface)
#include "tst_sigmatekdllinterface.moc"
