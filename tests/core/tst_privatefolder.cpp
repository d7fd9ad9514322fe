#include "core/privatefolder.h"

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

QTEST_GUILESS_MAIN(tst_PrivateFolder)
#include "tst_privatefolder.moc"
