#include "core/privatefolder.h"

#include "testsupport/killedchild.h"
#include "testsupport/noswapfilesystem.h"
#include "testsupport/rawtree.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using RawNames = QList<QByteArray>;

bool exists(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A folder "elsewhere" beside the case's other entries, holding the file
// "victim": links lead there, and nothing there may change.
QString plantElsewhere(const testsupport::CaseDir &dir)
{
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    if (!QDir().mkpath(elsewhere) || !testsupport::plantRawFile(elsewhere, "victim", "victim"))
        return {};
    return elsewhere;
}

bool elsewhereUntouched(const QString &elsewhere)
{
    return testsupport::rawTree(elsewhere) == RawNames{"victim"}
           && testsupport::fileContent(elsewhere + QStringLiteral("/victim")) == "victim";
}

// A path of that many folders "d" down to the file "leaf".
QByteArray deepPath(int depth)
{
    QByteArray path;
    for (int i = 0; i < depth; ++i)
        path += "d/";
    return path + "leaf";
}

} // namespace

class tst_PrivateFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void isNewAndForItsOwnerOnly();
    void neverTakesOverWhatHasItsName_data();
    void neverTakesOverWhatHasItsName();
    void goesWithWhateverItHolds_data();
    void goesWithWhateverItHolds();
    void countsTheBytesOfItsFiles();
    void removesOnlyAbandonedFolders();
    void placesItsFolderBeside_data();
    void placesItsFolderBeside();
    void finishesAPlacingCutShort_data();
    void finishesAPlacingCutShort();
};

void tst_PrivateFolder::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PrivateFolder::isNewAndForItsOwnerOnly()
{
    testsupport::CaseDir dir;
    // Even where the umask would take the owner's own rights.
    const mode_t previous = ::umask(0777);
    auto restore = qScopeGuard([previous] { ::umask(previous); });
    const QString path = dir.filePath(QStringLiteral("unpack"));
    {
        utils::PrivateFolder folder(path);
        QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
        QCOMPARE(folder.path(), path);
        QCOMPARE(modeOf(path), mode_t(0700));
        QCOMPARE(QFileInfo(path).ownerId(), uint(::geteuid()));

        utils::PrivateFolder first(dir.filePath(QStringLiteral(".staging-XXXXXX")), utils::PrivateFolder::Naming::Unique);
        utils::PrivateFolder second(dir.filePath(QStringLiteral(".staging-XXXXXX")), utils::PrivateFolder::Naming::Unique);
        QVERIFY(first.isValid() && second.isValid());
        QVERIFY(first.path() != second.path());
        QVERIFY(!first.path().endsWith(QLatin1String("XXXXXX")));
        QCOMPARE(modeOf(first.path()), mode_t(0700));
    }
    QCOMPARE(testsupport::rawTree(dir.path()), RawNames());
}

void tst_PrivateFolder::neverTakesOverWhatHasItsName_data()
{
    QTest::addColumn<QString>("planted");
    QTest::addRow("folder open to all, with a file in it") << "folder";
    QTest::addRow("link to a folder elsewhere") << "link";
    QTest::addRow("link that leads nowhere") << "dangling link";
    QTest::addRow("plain file") << "file";
}

// A name known in advance may be taken by anyone who can write beside it:
// whatever has it is left as it is, and nothing goes into it.
void tst_PrivateFolder::neverTakesOverWhatHasItsName()
{
    QFETCH(QString, planted);
    testsupport::CaseDir dir;
    const QString elsewhere = plantElsewhere(dir);
    QVERIFY(!elsewhere.isEmpty());
    const QString path = dir.filePath(QStringLiteral("unpack"));
    if (planted == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/control")));
        QVERIFY(testsupport::plantRawFile(path, "control/autoexec.lsl", "planted"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0777) == 0);
    } else if (planted == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (planted == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    } else {
        QVERIFY(testsupport::plantRawFile(dir.path(), "unpack", "planted"));
    }
    const RawNames before = testsupport::rawTree(dir.path());
    const mode_t mode = modeOf(path);

    {
        utils::PrivateFolder folder(path);
        QVERIFY(!folder.isValid());
        QCOMPARE(int(folder.error()), int(utils::PrivateFolder::Error::AlreadyExists));
        QVERIFY(folder.remove());
    }
    QCOMPARE(testsupport::rawTree(dir.path()), before);
    QCOMPARE(modeOf(path), mode);
    QVERIFY(elsewhereUntouched(elsewhere));
}

void tst_PrivateFolder::goesWithWhateverItHolds_data()
{
    QTest::addColumn<RawNames>("files"); // made below the folder, by the bytes of their names
    QTest::addColumn<QByteArray>("locked"); // a folder among them left without write permission
    QTest::addColumn<QByteArray>("link");   // a link among them to the folder elsewhere

    QTest::addRow("names that are no valid UTF-8")
        << RawNames{"lone\xe9.bin", "dir\xc3\x28/inner/b.bin", "\x80/\xed\xa0\x80", "overlong\xc0\xaf"}
        << QByteArray() << QByteArray();
    QTest::addRow("hidden and other names") << RawNames{".hidden", "sub/.x", "Nutzl\xc3\xa4nge.xml", "-rf"}
                                            << QByteArray() << QByteArray();
    QTest::addRow("folder without write permission") << RawNames{"locked/inside.bin", "locked/deeper/more.bin"}
                                                     << QByteArray("locked") << QByteArray();
    QTest::addRow("deeper than its folders are held open") << RawNames{deepPath(200), "d/d/beside.bin"}
                                                           << QByteArray() << QByteArray();
    QTest::addRow("link to a folder elsewhere") << RawNames{"plain.bin"} << QByteArray() << QByteArray("up");
    QTest::addRow("link in a folder whose name is no valid UTF-8")
        << RawNames{"dir\xe9/plain.bin"} << QByteArray() << QByteArray("dir\xe9/up");
}

// What it holds came from outside; it goes whole, and what a link inside
// leads to stays.
void tst_PrivateFolder::goesWithWhateverItHolds()
{
    QFETCH(RawNames, files);
    QFETCH(QByteArray, locked);
    QFETCH(QByteArray, link);
    testsupport::CaseDir dir;
    const QString elsewhere = plantElsewhere(dir);
    QVERIFY(!elsewhere.isEmpty());
    const QString path = dir.filePath(QStringLiteral("unpack"));
    {
        utils::PrivateFolder folder(path);
        QVERIFY(folder.isValid());
        for (const QByteArray &file : qAsConst(files))
            QVERIFY2(testsupport::plantRawFile(path, file, "content"), file.constData());
        if (!link.isEmpty())
            QVERIFY(::symlink(QFile::encodeName(elsewhere).constData(), (QFile::encodeName(path) + '/' + link).constData())
                    == 0);
        if (!locked.isEmpty())
            QVERIFY(::chmod((QFile::encodeName(path) + '/' + locked).constData(), 0500) == 0);
        QVERIFY(testsupport::rawTree(path).size() >= files.size());
    }
    QVERIFY(!exists(path));
    QCOMPARE(testsupport::rawTree(dir.path()), (RawNames{"elsewhere", "elsewhere/victim"}));
    QVERIFY(elsewhereUntouched(elsewhere));

    // Handed a link, the tree removed is the link alone.
    QVERIFY(QFile::link(elsewhere, path));
    QVERIFY(utils::PrivateFolder::removeTree(path));
    QVERIFY(!exists(path));
    QVERIFY(elsewhereUntouched(elsewhere));
}

void tst_PrivateFolder::countsTheBytesOfItsFiles()
{
    testsupport::CaseDir dir;
    const QString elsewhere = plantElsewhere(dir);
    QVERIFY(!elsewhere.isEmpty());
    QVERIFY(testsupport::plantRawFile(elsewhere, "big", QByteArray(1 << 20, 'b')));
    const QString path = dir.filePath(QStringLiteral("unpack"));
    utils::PrivateFolder folder(path);
    QVERIFY(folder.isValid());
    QCOMPARE(utils::PrivateFolder::fileBytes(path), qint64(0));

    QVERIFY(testsupport::plantRawFile(path, "plain.bin", QByteArray(1, 'p')));
    QVERIFY(testsupport::plantRawFile(path, "dir\xe9/inside.bin", QByteArray(10, 'i')));
    QVERIFY(testsupport::plantRawFile(path, "dir\xe9/\x80\x80/deeper.bin", QByteArray(100, 'd')));
    QVERIFY(testsupport::plantRawFile(path, deepPath(200), QByteArray(1000, 'l')));
    // What a link leads to is not written below the folder.
    QVERIFY(QFile::link(elsewhere + QStringLiteral("/big"), path + QStringLiteral("/big")));
    QVERIFY(QFile::link(elsewhere, path + QStringLiteral("/up")));
    QCOMPARE(utils::PrivateFolder::fileBytes(path), qint64(1111));
    QCOMPARE(utils::PrivateFolder::fileBytes(path + QStringLiteral("/plain.bin")), qint64(1));
    QCOMPARE(utils::PrivateFolder::fileBytes(path + QStringLiteral("/missing")), qint64(0));
}

// A folder made by a program that was killed stays behind, its lock gone with
// the program; the next one takes it for abandoned. Whatever else has a
// name of that kind stays.
void tst_PrivateFolder::removesOnlyAbandonedFolders()
{
    testsupport::CaseDir dir;
    const QString elsewhere = plantElsewhere(dir);
    QVERIFY(!elsewhere.isEmpty());
    const QString parent = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(parent));
    const QByteArray raw = QFile::encodeName(parent);

    // Left by a killed program: made as the program makes them, held by none.
    QVERIFY(::mkdir(raw + "/UNPACK_1", 0700) == 0);
    QVERIFY(testsupport::plantRawFile(parent, "UNPACK_1/dir\xe9/big.bin", QByteArray(4096, 'b')));
    QVERIFY(testsupport::plantRawFile(parent, "UNPACK_1/.unpacking-abc/part.bin", "part"));
    QVERIFY(::mkdir(raw + "/UNPACK_2", 0700) == 0);
    // Held by a living holder.
    auto held = std::make_unique<utils::PrivateFolder>(parent + QStringLiteral("/UNPACK_3"));
    QVERIFY(held->isValid());
    QVERIFY(testsupport::plantRawFile(held->path(), "in/use.bin", "in use"));
    // Planted by someone else.
    QVERIFY(QFile::link(elsewhere, parent + QStringLiteral("/UNPACK_4")));
    QVERIFY(::mkdir(raw + "/UNPACK_5", 0777) == 0 && ::chmod(raw + "/UNPACK_5", 0777) == 0);
    QVERIFY(testsupport::plantRawFile(parent, "UNPACK_5/control/autoexec.lsl", "planted"));
    QVERIFY(testsupport::plantRawFile(parent, "UNPACK_6", "a file"));
    // Of another name.
    QVERIFY(::mkdir(raw + "/UNPACK_77", 0700) == 0);
    QVERIFY(::mkdir(raw + "/other", 0700) == 0);

    const QStringList removed =
        utils::PrivateFolder::removeAbandoned(parent, QRegularExpression(QStringLiteral("^UNPACK_\\d$")));
    QCOMPARE(QSet<QString>(removed.cbegin(), removed.cend()), (QSet<QString>{"UNPACK_1", "UNPACK_2"}));
    QCOMPARE(testsupport::rawTree(parent),
             (RawNames{"UNPACK_3", "UNPACK_3/in", "UNPACK_3/in/use.bin", "UNPACK_4", "UNPACK_5", "UNPACK_5/control",
                       "UNPACK_5/control/autoexec.lsl", "UNPACK_6", "UNPACK_77", "other"}));
    QVERIFY(elsewhereUntouched(elsewhere));

    // Its holder ends without removing it, as a killed program does: then it
    // is abandoned too.
    held->keep();
    held.reset();
    QCOMPARE(utils::PrivateFolder::removeAbandoned(parent, QRegularExpression(QStringLiteral("^UNPACK_\\d$"))),
             QStringList{"UNPACK_3"});
    QVERIFY(!exists(parent + QStringLiteral("/UNPACK_3")));
}

void tst_PrivateFolder::placesItsFolderBeside_data()
{
    QTest::addColumn<QByteArray>("beside"); // what has the name beside: "", "folder", "link", "file"
    QTest::addColumn<bool>("swapsNames");   // whether the file system swaps two names in one step
    QTest::addColumn<bool>("placed");

    QTest::addRow("nothing beside") << QByteArray() << true << true;
    QTest::addRow("a folder beside") << QByteArray("folder") << true << true;
    QTest::addRow("a folder beside, where no names are swapped") << QByteArray("folder") << false << true;
    QTest::addRow("nothing beside, where no names are swapped") << QByteArray() << false << true;
    QTest::addRow("a link to a folder elsewhere") << QByteArray("link") << true << false;
    QTest::addRow("a file") << QByteArray("file") << true << false;
}

// The new folder takes the old one's place, whose names need not be text;
// the old one ends inside the private folder and goes with it. What is no
// folder beside is never replaced, nor what a link leads to.
void tst_PrivateFolder::placesItsFolderBeside()
{
    QFETCH(QByteArray, beside);
    QFETCH(bool, swapsNames);
    QFETCH(bool, placed);
    testsupport::CaseDir dir;
    const QString elsewhere = plantElsewhere(dir);
    QVERIFY(!elsewhere.isEmpty());
    const QString parent = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(parent));
    const QString target = parent + QStringLiteral("/update");
    if (beside == "folder")
        QVERIFY(QDir().mkpath(target) && testsupport::plantRawFile(target, "old\xe9/old.bin", "old"));
    else if (beside == "link")
        QVERIFY(QFile::link(elsewhere, target));
    else if (beside == "file")
        QVERIFY(testsupport::plantRawFile(parent, "update", "a file"));
    const RawNames before = testsupport::rawTree(parent);

    const QString folderPath = parent + QStringLiteral("/.place-XXXXXX");
    QString made;
    const auto place = [&]() {
        utils::PrivateFolder folder(folderPath, utils::PrivateFolder::Naming::Unique);
        made = folder.path();
        if (!folder.isValid() || !testsupport::plantRawFile(folder.path(), "update/new.bin", "new"))
            return 2;
        const bool done = folder.placeBeside(QStringLiteral("update"));
        // For a look at what it holds now.
        folder.keep();
        return done ? 0 : 1;
    };
    if (swapsNames) {
        QCOMPARE(place(), placed ? 0 : 1);
    } else {
        // The child's folder has a name known beforehand, for the look at
        // it afterwards.
        const QString fixed = parent + QStringLiteral("/.place-child");
        const testsupport::ChildEnd end = testsupport::runInChild([&]() {
            if (!testsupport::actAsFileSystemWithoutNameSwaps())
                ::_exit(3);
            utils::PrivateFolder folder(fixed);
            if (!folder.isValid() || !testsupport::plantRawFile(folder.path(), "update/new.bin", "new"))
                ::_exit(2);
            const bool done = folder.placeBeside(QStringLiteral("update"));
            folder.keep();
            ::_exit(done ? 0 : 1);
        });
        if (end.exited && end.exitCode == 3)
            QSKIP("this system cannot refuse to swap names");
        QVERIFY2(end.exited && end.exitCode == (placed ? 0 : 1), end.describe().constData());
        made = fixed;
    }
    const QString madeName = made.section(QLatin1Char('/'), -1);
    const QByteArray madeRaw = QFile::encodeName(madeName);
    if (placed) {
        QCOMPARE(testsupport::fileContent(target + QStringLiteral("/new.bin")), QByteArray("new"));
        RawNames expected = {madeRaw, "update", "update/new.bin"};
        if (beside == "folder") {
            // The old folder, inside the private one.
            const QByteArray old = swapsNames ? QByteArray("update") : QByteArray(utils::PrivateFolder::PreviousName);
            expected << madeRaw + '/' + old << madeRaw + '/' + old + "/old\xe9" << madeRaw + '/' + old + "/old\xe9/old.bin";
        }
        std::sort(expected.begin(), expected.end());
        QCOMPARE(testsupport::rawTree(parent), expected);
    } else {
        RawNames expected = before;
        expected << madeRaw << madeRaw + "/update" << madeRaw + "/update/new.bin";
        std::sort(expected.begin(), expected.end());
        QCOMPARE(testsupport::rawTree(parent), expected);
    }
    QVERIFY(utils::PrivateFolder::removeTree(made));
    QCOMPARE(testsupport::rawTree(parent).contains(madeRaw), false);
    QVERIFY(elsewhereUntouched(elsewhere));
}

void tst_PrivateFolder::finishesAPlacingCutShort_data()
{
    QTest::addColumn<RawNames>("left");   // what the abandoned folder holds
    QTest::addColumn<bool>("besideTaken"); // whether "update" stands beside it
    QTest::addColumn<bool>("finish");     // removed with FinishPlacing
    QTest::addColumn<bool>("movedOut");

    const RawNames between = {".previous/old.bin", "update/new.bin"};
    QTest::addRow("between its two steps") << between << false << true << true;
    QTest::addRow("between its two steps, removed only") << between << false << false << false;
    QTest::addRow("between its two steps, the name beside taken since") << between << true << true << false;
    QTest::addRow("before it began") << RawNames{"update/new.bin"} << false << true << false;
    QTest::addRow("after it ended") << RawNames{".previous/old.bin"} << false << true << false;
    QTest::addRow("with something else beside") << RawNames{".previous/old.bin", "update/new.bin", "more.bin"}
                                               << false << true << false;
}

// Where the file system swaps no names, a kill between the old folder's way
// in and the new one's way out leaves neither beside: the next removal of
// abandoned folders puts the new one there first, and only then.
void tst_PrivateFolder::finishesAPlacingCutShort()
{
    QFETCH(RawNames, left);
    QFETCH(bool, besideTaken);
    QFETCH(bool, finish);
    QFETCH(bool, movedOut);
    testsupport::CaseDir dir;
    const QString parent = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(parent));
    const QByteArray raw = QFile::encodeName(parent);
    QVERIFY(::mkdir(raw + "/.place-abc123", 0700) == 0);
    for (const QByteArray &file : qAsConst(left))
        QVERIFY(testsupport::plantRawFile(parent + QStringLiteral("/.place-abc123"), file, file));
    if (besideTaken)
        QVERIFY(testsupport::plantRawFile(parent, "update/mine.bin", "mine"));

    const QStringList removed = utils::PrivateFolder::removeAbandoned(
        parent, QRegularExpression(QStringLiteral("^\\.place-[a-z0-9]{6}$")),
        finish ? utils::PrivateFolder::Abandoned::FinishPlacing : utils::PrivateFolder::Abandoned::Remove);
    QCOMPARE(removed, QStringList{".place-abc123"});
    if (movedOut)
        QCOMPARE(testsupport::rawTree(parent), (RawNames{"update", "update/new.bin"}));
    else if (besideTaken)
        QCOMPARE(testsupport::rawTree(parent), (RawNames{"update", "update/mine.bin"}));
    else
        QCOMPARE(testsupport::rawTree(parent), RawNames());
}

QTEST_GUILESS_MAIN(tst_PrivateFolder)
#include "tst_privatefolder.moc"
