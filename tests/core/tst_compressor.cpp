/*
 * Checks both ways in which Compressor packs a folder: ZIP archives made and read with the
 * system's zip and unzip, and a stream of name and content records written by compressDir and read
 * by extractDir. Round trips compare file lists and contents. The other tests hand it damaged or
 * hostile input, such as names that leave the target, links, sizes that lie, FIFOs and a full
 * disk, and check both the refusal and what is left on disk. The tests build their files below a
 * testsupport::CaseDir, so an escape by a parent folder or a link shows up in a listing of that
 * folder.
 */
#include "core/compressor.h"

#include "core/freespace.h"
#include "testsupport/fulldisk.h"
#include "testsupport/rawtree.h"
#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"
#include "testsupport/ziparchive.h"

#include <QtTest>

#include <memory>

namespace {

// Missing parent folders are made first, so callers can name a nested path directly.
bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a missing file apart from an empty one, which the sample folder contains.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below the folder, relative, sorted.
QStringList tree(const QString &folder)
{
    QStringList files;
    // Folders are not listed, so an empty one leaves no trace here; tests that care use rawTree or
    // entryList as well. Links to folders are not descended into.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Packs a folder of one file of zeros with the system's zip: a small real
// bomb, some kilobytes that unpack to `size` bytes. With `declared` not
// negative, the archive's headers claim that size for the file instead.
QString zerosArchive(const QString &folder, qint64 size, qint64 declared = -1)
{
    const QString source = folder + "/zeros";
    QDir().mkpath(source);
    QFile zeros(source + "/zeros.bin");
    // Resizing extends the file with zeros without a buffer of that size in memory.
    if (!zeros.open(QIODevice::WriteOnly) || !zeros.resize(size))
        return {};
    zeros.close();
    const QString archive = folder + "/zeros.zip";
    if (!utils::Compressor().compress(source, archive))
        return {};
    if (declared < 0)
        return archive;
    // The true archive is made first and its headers are patched afterwards, so the packed data
    // still inflate to the full size.
    return testsupport::declareZipEntrySize(archive, "zeros.bin", quint32(declared)) ? archive : QString();
}

// A folder with nesting, an empty file and a name that is not ASCII.
void fillSample(const QString &folder)
{
    writeFile(folder + "/a.txt", "alpha");
    // The length is given because the first byte is NUL, which would end the text at once.
    writeFile(folder + "/sub/deeper/b.bin", QByteArray("\0\1\2\3", 4));
    writeFile(folder + "/sub/empty", QByteArray());
    writeFile(folder + QString::fromUtf8("/Nutzlänge.xml"), "<L>12.50000</L>");
}

} // namespace

class tst_Compressor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zipRoundTrip();
    void compressFailures_data();
    void compressFailures();
    void refusedArchives_data();
    void refusedArchives();
    void linksInTheTargetAreNeitherFollowedNorReplaced_data();
    void linksInTheTargetAreNeitherFollowedNorReplaced();
    void unpackingKeepsRoomOnTheDisk_data();
    void unpackingKeepsRoomOnTheDisk();
    void streamRoundTrip();
    void streamRecordFormat();
    void streamOfEmptyFolder();
    void streamFollowsLinksWithoutLooping();
    void refusedStreams_data();
    void refusedStreams();
    void streamNeverWritesThroughALinkInTheTarget_data();
    void streamNeverWritesThroughALinkInTheTarget();
    void streamEntrySizeIsCheckedBeforeUnpacking_data();
    void streamEntrySizeIsCheckedBeforeUnpacking();
    void readsOnlyPlainFiles_data();
    void readsOnlyPlainFiles();
    void streamNeverWrittenThroughALink_data();
    void streamNeverWrittenThroughALink();
};

// A skip in initTestCase skips the whole test class, so the stream tests do not run either when
// zip or unzip is absent.
void tst_Compressor::initTestCase()
{
    testsupport::isolateStandardPaths();
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/zip")) || !QFileInfo::exists(QStringLiteral("/usr/bin/unzip")))
        QSKIP("zip and unzip are needed");
}

void tst_Compressor::zipRoundTrip()
{
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    fillSample(source);
    const QString archive = dir.filePath("out/export.zip");
    // The archive's folder has to exist; compressFailures shows that packing into a missing one
    // fails.
    QDir().mkpath(dir.filePath("out"));

    utils::Compressor compressor;
    QVERIFY(compressor.compress(source, archive));
    const QString target = dir.filePath("target");
    QVERIFY(compressor.decompress(archive, target));
    // The target was not made beforehand, so this also shows that decompress creates it.
    QCOMPARE(tree(target), tree(source));
    for (const QString &file : tree(source))
        QCOMPARE(readFile(target + "/" + file), readFile(source + "/" + file));

    // Unpacking again overwrites without asking.
    writeFile(target + "/a.txt", "changed");
    QVERIFY(compressor.decompress(archive, target));
    QCOMPARE(readFile(target + "/a.txt"), QByteArray("alpha"));
}

void tst_Compressor::compressFailures_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<QString>("archiveName");
    QTest::addRow("missing folder") << false << "out.zip";
    QTest::addRow("empty folder, zip has nothing to do") << true << "out.zip";
    QTest::addRow("archive in a missing folder") << true << "missing/out.zip";
}

void tst_Compressor::compressFailures()
{
    QFETCH(bool, folderExists);
    QFETCH(QString, archiveName);
    testsupport::CaseDir dir;
    const QString folder = dir.filePath("folder");
    if (folderExists)
        QDir().mkpath(folder);
    // Only the row with the missing archive folder gets a file to pack, so that the archive's path
    // is the one thing wrong with it. In the second row the folder stays empty on purpose.
    if (archiveName.startsWith("missing"))
        writeFile(folder + "/a.txt", "a");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Packing .* failed"));
    QVERIFY(!utils::Compressor().compress(folder, dir.filePath(archiveName)));
}

void tst_Compressor::refusedArchives_data()
{
    QTest::addColumn<QStringList>("entries"); // empty: the archive is written below
    QTest::addColumn<QByteArray>("rawArchive");
    QTest::addColumn<QByteArray>("at"); // the bytes each run of "@" in the entries' names stands for
    const QStringList none;
    const QByteArray plain;
    QTest::addRow("parent folder") << QStringList{"ok.txt", "../evil.txt"} << QByteArray() << plain;
    QTest::addRow("nested parent folder") << QStringList{"ok.txt", "sub/../../evil.txt"} << QByteArray() << plain;
    QTest::addRow("absolute") << QStringList{"ok.txt", "/tmp/pavrik-evil.txt"} << QByteArray() << plain;
    QTest::addRow("backslash parent folder") << QStringList{"ok.txt", "..\\evil.txt"} << QByteArray() << plain;
    // The first entry makes a link to the parent folder and the second is named as a file below
    // it. Neither name contains "..", so checking names alone would not catch the pair.
    QTest::addRow("symbolic link then a file through it")
        << QStringList{"ok.txt", "link:up=..", "up/evil.txt"} << QByteArray() << plain;
    QTest::addRow("symbolic link alone") << QStringList{"link:etc=/etc"} << QByteArray() << plain;
    QTest::addRow("symbolic link made on VMS") << QStringList{"vmslink:up=.."} << QByteArray() << plain;
    QTest::addRow("symbolic link made on VMS, after a file")
        << QStringList{"ok.txt", "vmslink:etc=/etc"} << QByteArray() << plain;
    QTest::addRow("not a zip") << none << QByteArray("just some text\n") << plain;
    QTest::addRow("empty file") << none << QByteArray("") << plain;
    QTest::addRow("archive without entries") << QStringList{"<none>"} << QByteArray() << plain;
    QTest::addRow("missing archive") << none << QByteArray("<missing>") << plain;

    // unzip writes such a name as it stands; Qt reads it as other
    // characters, so what lies below it could neither be measured nor
    // removed, and a listing that lies filled the disk past every check.
    QTest::addRow("listing lies, the bomb in a folder whose name is no valid UTF-8")
        << QStringList{"ok.txt", "bomb:8388608:dir@/big.bin"} << QByteArray() << QByteArray("\xe9");
    QTest::addRow("file name with a Latin-1 letter") << QStringList{"ok.txt", "caf@.txt"} << QByteArray()
                                                     << QByteArray("\xe9");
    // The placeholder has as many "@" as there are bytes to put in, two here, so the swap leaves
    // the length of the name as it was.
    QTest::addRow("folder name cut short in a letter") << QStringList{"dir@@/a.txt"} << QByteArray()
                                                       << QByteArray("\xc3\x28");
    QTest::addRow("lone continuation byte") << QStringList{"@/a.txt", "ok.txt"} << QByteArray()
                                            << QByteArray("\x80");
    QTest::addRow("surrogate written as UTF-8") << QStringList{"a@@@.txt"} << QByteArray()
                                                << QByteArray("\xed\xa0\x80");
    QTest::addRow("overlong slash") << QStringList{"a@@b.txt"} << QByteArray() << QByteArray("\xc0\xaf");
}

// Nothing at all is extracted from a refused archive, inside the target or
// outside it.
void tst_Compressor::refusedArchives()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, rawArchive);
    QFETCH(QByteArray, at);
    testsupport::CaseDir dir;
    const QString archive = dir.filePath("in.zip");
    // Three ways lead to the input: a list of entries built by Python, raw bytes, or no file at
    // all.
    if (!entries.isEmpty()) {
        if (testsupport::zipPython().isEmpty())
            QSKIP("python3 is needed to build hostile archives");
        if (entries == QStringList{"<none>"})
            entries.clear();
        QVERIFY(testsupport::makeZip(archive, entries));
        // The bytes are patched in after the archive is built, since they form no valid text that
        // could be passed as a QString.
        if (!at.isEmpty())
            QVERIFY(testsupport::replaceInZipNames(archive, QByteArray(at.size(), '@'), at));
    } else if (rawArchive != "<missing>") {
        QVERIFY(writeFile(archive, rawArchive));
    }
    // The target lies two levels down, so "../evil.txt" and "sub/../../evil.txt" would both land
    // in "deep", where the listing of the case folder finds them.
    const QString target = dir.filePath("deep/target");
    QDir().mkpath(target);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking "));
    QVERIFY(!utils::Compressor().decompress(archive, target));
    QCOMPARE(tree(target), QStringList());
    QCOMPARE(tree(dir.path()), QFileInfo::exists(archive) ? QStringList{"in.zip"} : QStringList());
    // The absolute name points out of the case folder, so it needs a check of its own.
    QVERIFY(!QFileInfo::exists("/tmp/pavrik-evil.txt"));
    // Not even a folder, nor anything under a name Qt cannot read.
    QCOMPARE(testsupport::rawTree(target), QList<QByteArray>());
    // The entries are "deep", "deep/target" and, unless it is missing, "in.zip": three or two.
    QCOMPARE(testsupport::rawTree(dir.path()).size(), QFileInfo::exists(archive) ? 3 : 2);
}

void tst_Compressor::linksInTheTargetAreNeitherFollowedNorReplaced_data()
{
    QTest::addColumn<QString>("link");       // made in the target before unpacking
    QTest::addColumn<QString>("pointsTo");   // below the case folder
    QTest::addColumn<QStringList>("entries");

    // The second half of the two-archive attack: a link planted earlier.
    QTest::addRow("link to a folder outside") << "up" << "outside" << QStringList{"ok.txt", "up/evil.txt"};
    QTest::addRow("link to a file outside") << "a.txt" << "outside/victim.txt" << QStringList{"ok.txt", "a.txt"};
    QTest::addRow("link deeper down") << "sub/up" << "outside" << QStringList{"sub/up/evil.txt"};
}

void tst_Compressor::linksInTheTargetAreNeitherFollowedNorReplaced()
{
    QFETCH(QString, link);
    QFETCH(QString, pointsTo);
    QFETCH(QStringList, entries);
    if (testsupport::zipPython().isEmpty())
        QSKIP("python3 is needed to build hostile archives");
    testsupport::CaseDir dir;
    QVERIFY(writeFile(dir.filePath("outside/victim.txt"), "victim"));
    const QString target = dir.filePath("target");
    // For "sub/up" the folder "sub" has to exist before the link can be made in it.
    QDir().mkpath(QFileInfo(target + "/" + link).path());
    QVERIFY(QFile::link(dir.filePath(pointsTo), target + "/" + link));
    const QString archive = dir.filePath("in.zip");
    QVERIFY(testsupport::makeZip(archive, entries));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking .*symbolic link"));
    // Two of the archives begin with the harmless ok.txt. It must not appear in the target either,
    // because one refused entry refuses the whole archive.
    QVERIFY(!utils::Compressor().decompress(archive, target));
    QCOMPARE(tree(dir.filePath("outside")), QStringList{"victim.txt"});
    QCOMPARE(readFile(dir.filePath("outside/victim.txt")), QByteArray("victim"));
    // The link must still be a link, not replaced by a real folder or file of that name.
    QVERIFY(QFileInfo(target + "/" + link).isSymLink());
    // Nothing at all was taken over, and no unpacking folder stays behind.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{link.section('/', 0, 0)});
}

void tst_Compressor::unpackingKeepsRoomOnTheDisk_data()
{
    QTest::addColumn<qint64>("declared"); // what the headers claim; -1: the true size
    QTest::addColumn<qint64>("spare");    // free beyond the unpacked size and the margin; none: the real disk
    QTest::addColumn<qint64>("writable"); // what a file takes before the disk is full; -1: the real disk
    QTest::addColumn<int>("problem");
    // The smallest qint64 marks "no probe", because -1 is a real value in the spare column: one
    // byte too little.
    const qint64 none = std::numeric_limits<qint64>::min();
    const qint64 real = -1;
    using Problem = utils::Compressor::Problem;
    QTest::addRow("fits and leaves the margin") << qint64(-1) << qint64(0) << real << int(Problem::None);
    QTest::addRow("one byte too little left") << qint64(-1) << qint64(-1) << real << int(Problem::NoSpace);
    // The free space set by the test is size + margin + spare, so this spare leaves exactly 1 byte
    // free.
    QTest::addRow("disk nearly full") << qint64(-1) << -(qint64(8) << 20) - utils::FreeSpace::Margin + 1 << real
                                      << int(Problem::NoSpace);
    // The headers claim some bytes; unzip writes whatever the data inflate to.
    QTest::addRow("unpacks past its listing") << qint64(1000) << none << real << int(Problem::LargerThanListed);
    // The headers claim 8388607 bytes while the data inflate to 8388608, the smallest excess there
    // is.
    QTest::addRow("unpacks past its listing by one byte") << (qint64(8) << 20) - 1 << none << real
                                                          << int(Problem::LargerThanListed);
    // Others write to the disk as well: it may fill up after the check.
    // unzip then asks whether to go on, and waited for an answer for good.
    QTest::addRow("disk fills up while unpacking") << qint64(-1) << none << (qint64(1) << 20)
                                                   << int(Problem::Failed);
}

// An archive may not fill the target's disk: not by what its listing says,
// which is summed before anything is written, nor by lying in its listing.
void tst_Compressor::unpackingKeepsRoomOnTheDisk()
{
    QFETCH(qint64, declared);
    QFETCH(qint64, spare);
    QFETCH(qint64, writable);
    QFETCH(int, problem);
    testsupport::CaseDir dir;
    const qint64 size = qint64(8) << 20;
    const QString archive = zerosArchive(dir.filePath("in"), size, declared);
    QVERIFY(!archive.isEmpty());
    // The archive has to stay below 83886 bytes, a hundredth of its content, or it would not stand
    // for a bomb.
    QVERIFY(QFileInfo(archive).size() < size / 100);
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    if (spare != std::numeric_limits<qint64>::min()) {
        const qint64 free = size + utils::FreeSpace::Margin + spare;
        // The probe replaces the real question to the disk. It holds the number by value, so it
        // does not depend on this block's variable.
        utils::FreeSpace::setProbe([free](const QString &) { return free; });
    }
    // QCOMPARE and QVERIFY return from the function when they fail. The guard resets the probe on
    // those paths too, so later tests do not see an invented disk.
    auto restore = qScopeGuard([] { utils::FreeSpace::setProbe(nullptr); });

    using Problem = utils::Compressor::Problem;
    // A disk that fills up shows only once unzip is running, hence "Unpacking ... failed"; the
    // size checks end in "Not unpacking".
    if (problem == int(Problem::Failed))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unpacking .* failed, the disk is full, with exit code 50 "));
    else if (problem != int(Problem::None))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking .* : it unpacks to "));
    utils::Compressor compressor;
    {
        // The limit applies inside this block alone and is lifted before the results are examined.
        // In the row that uses it, a file takes 1 MiB of the 8 MiB to be unpacked.
        std::unique_ptr<testsupport::FullDisk> full;
        if (writable >= 0)
            full = std::make_unique<testsupport::FullDisk>(rlim_t(writable));
        QCOMPARE(compressor.decompress(archive, target), problem == int(Problem::None));
    }
    // The problem tells a lack of space, a lying listing and a failed run apart, where decompress
    // returns false for all three.
    QCOMPARE(int(compressor.problem()), problem);
    if (problem == int(Problem::None)) {
        QCOMPARE(tree(target), QStringList{"zeros.bin"});
        QCOMPARE(QFileInfo(target + "/zeros.bin").size(), size);
        return;
    }
    // Nothing stays, not even the folder unzip wrote into.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    // After this refusal the object still holds the two numbers behind it; in the nearly full row
    // they are 8388608 listed bytes and 1 free byte.
    if (problem == int(Problem::NoSpace)) {
        QCOMPARE(compressor.listedBytes(), size);
        QCOMPARE(compressor.freeBytes(), size + utils::FreeSpace::Margin + spare);
    }
}

void tst_Compressor::streamRoundTrip()
{
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    fillSample(source);
    utils::Compressor compressor;
    QVERIFY(compressor.compressDir(dir.filePath("tree.bin"), source));
    // Two levels of the target are missing, and extractDir has to make both.
    const QString target = dir.filePath("new/target");
    QVERIFY(compressor.extractDir(dir.filePath("tree.bin"), target));
    QCOMPARE(tree(target), tree(source));
    for (const QString &file : tree(source))
        QCOMPARE(readFile(target + "/" + file), readFile(source + "/" + file));
}

void tst_Compressor::streamRecordFormat()
{
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    // Plain character order would put "B.txt" before "a.txt", so this pair of names shows that
    // case is ignored.
    writeFile(source + "/B.txt", "b");
    writeFile(source + "/a.txt", "a");
    writeFile(source + "/sub/c.txt", "c");
    // The expected bytes below have no record for this file: hidden files are left out of the
    // stream.
    writeFile(source + "/.hidden", "h");
    QVERIFY(utils::Compressor().compressDir(dir.filePath("tree.bin"), source));

    // Subfolders first, then the folder's files by name without regard to
    // case; each record a big-endian UTF-16 name and qCompress'ed bytes.
    QByteArray expected;
    for (const auto &[name, content] : {std::pair<QString, QByteArray>("/sub/c.txt", "c"),
                                        {"/a.txt", "a"}, {"/B.txt", "b"}}) {
        // utf16() gives the characters in the byte order of the host. The loop swaps the bytes of
        // each pair, which yields big-endian on a little-endian machine.
        const QByteArray utf16(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
        QByteArray bigEndian;
        for (int i = 0; i < utf16.size(); i += 2)
            bigEndian.append(utf16.at(i + 1)).append(utf16.at(i));
        const QByteArray packed = qCompress(content, 9);
        // Lengths count bytes, not characters: "/a.txt" has 6 characters and is announced as 12.
        // QDataStream writes QString and QByteArray in the same layout, which is why the tests
        // further down can build their streams with it.
        auto length = [](int n) {
            const quint32 be = qToBigEndian(quint32(n));
            return QByteArray(reinterpret_cast<const char *>(&be), 4);
        };
        expected += length(bigEndian.size()) + bigEndian + length(packed.size()) + packed;
    }
    QCOMPARE(readFile(dir.filePath("tree.bin")), expected);
}

// The stream has records for files alone, so a folder that holds just an empty subfolder gives a
// stream of zero bytes. Extracting that succeeds and makes the target, without the subfolder.
void tst_Compressor::streamOfEmptyFolder()
{
    testsupport::CaseDir dir;
    QDir().mkpath(dir.filePath("source/only-empty"));
    utils::Compressor compressor;
    QVERIFY(compressor.compressDir(dir.filePath("tree.bin"), dir.filePath("source")));
    QCOMPARE(QFileInfo(dir.filePath("tree.bin")).size(), qint64(0));
    QVERIFY(compressor.extractDir(dir.filePath("tree.bin"), dir.filePath("target")));
    QVERIFY(QFileInfo(dir.filePath("target")).isDir());
    QCOMPARE(QDir(dir.filePath("target")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!compressor.compressDir(dir.filePath("tree.bin"), dir.filePath("missing")));
}

void tst_Compressor::streamFollowsLinksWithoutLooping()
{
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    writeFile(source + "/sub/a.txt", "a");
    // The link leads from inside the source back to its top, so following it blindly would give
    // sub/up/sub/up and so on without end. The file below must come out once.
    QVERIFY(QFile::link(source, source + "/sub/up"));
    utils::Compressor compressor;
    QVERIFY(compressor.compressDir(dir.filePath("tree.bin"), source));
    QVERIFY(compressor.extractDir(dir.filePath("tree.bin"), dir.filePath("target")));
    QCOMPARE(tree(dir.filePath("target")), QStringList{"sub/a.txt"});
}

void tst_Compressor::refusedStreams_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("truncate");
    QTest::addRow("parent folder") << "/../evil.txt" << false;
    QTest::addRow("nested parent folder") << "/sub/../../evil.txt" << false;
    // On Unix a backslash is an ordinary character in a file name, yet here it counts as a
    // separator.
    QTest::addRow("backslash parent folder") << "\\..\\evil.txt" << false;
    QTest::addRow("cut short") << "/fine.txt" << true;
    // Found by fuzz_archive_extraction: a regular expression finds no
    // separator in invalid UTF-16, and the name came out on disk as
    // "../escape" + U+FFFD beside the target.
    QTest::addRow("fuzz finding: lone low surrogate hides the parent folder")
        << QString(QStringLiteral("/../escape") + QChar(0xDC00)) << false;
    QTest::addRow("lone high surrogate hides the parent folder")
        << QString(QStringLiteral("/sub/../../escape") + QChar(0xD800)) << false;
    // File functions of the system end a name at NUL, so the file would be created as "evil", a
    // name other than the one in the record.
    QTest::addRow("NUL cuts the name short") << QString(QStringLiteral("/evil") + QChar(0) + QStringLiteral(".txt"))
                                             << false;
}

void tst_Compressor::refusedStreams()
{
    QFETCH(QString, name);
    QFETCH(bool, truncate);
    testsupport::CaseDir dir;
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        // A good record goes first, to show what happens to the part before the bad one.
        out << QString("/ok.txt") << qCompress("ok") << name << qCompress("evil");
    }
    // Dropping three bytes leaves the last record shorter than its announced length, while its
    // name is harmless.
    if (truncate)
        stream.chop(3);
    QVERIFY(writeFile(dir.filePath("tree.bin"), stream));
    const QString target = dir.filePath("deep/target");
    QVERIFY(!utils::Compressor().extractDir(dir.filePath("tree.bin"), target));
    // Records are extracted one after another, so ok.txt stays after the refusal. This differs
    // from a ZIP archive, which is checked as a whole before anything is written.
    QStringList expected = {"deep/target/ok.txt", "tree.bin"};
    QCOMPARE(tree(dir.path()), expected);
    QVERIFY(!utils::Compressor().extractDir(dir.filePath("missing.bin"), target));
}

void tst_Compressor::streamNeverWritesThroughALinkInTheTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("pointsTo");
    QTest::addColumn<QString>("entry");
    QTest::addRow("link to a folder outside") << "up" << "outside" << "/up/evil.txt";
    QTest::addRow("link to a file outside") << "a.txt" << "outside/victim.txt" << "/a.txt";
}

void tst_Compressor::streamNeverWritesThroughALinkInTheTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, pointsTo);
    QFETCH(QString, entry);
    testsupport::CaseDir dir;
    QVERIFY(writeFile(dir.filePath("outside/victim.txt"), "victim"));
    const QString target = dir.filePath("target");
    QDir().mkpath(target);
    // The link stands in the target before extraction, so the name in the record looks harmless
    // and only a look at the disk reveals where it leads.
    QVERIFY(QFile::link(dir.filePath(pointsTo), target + "/" + link));
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << entry << qCompress("evil");
    }
    QVERIFY(writeFile(dir.filePath("tree.bin"), stream));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not extracting .* is a symbolic link or no plain "));
    QVERIFY(!utils::Compressor().extractDir(dir.filePath("tree.bin"), target));
    QCOMPARE(tree(dir.filePath("outside")), QStringList{"victim.txt"});
    // The second row names the link itself, so opening it for writing would have replaced this
    // content.
    QCOMPARE(readFile(dir.filePath("outside/victim.txt")), QByteArray("victim"));
}

void tst_Compressor::streamEntrySizeIsCheckedBeforeUnpacking_data()
{
    QTest::addColumn<QByteArray>("content"); // unpacked
    QTest::addColumn<int>("announced");      // the size in front of the packed bytes; -1: the true one
    QTest::addColumn<bool>("extracted");

    // About 8 KB packed that would write 8 MiB: the shape of a packed bomb.
    QTest::addRow("ratio beyond the cap") << QByteArray(8 * 1024 * 1024, '\0') << -1 << false;
    // Zeros pack about as tightly here as in the row above, but the file is accepted: at this
    // small size the ratio does not lead to a refusal.
    QTest::addRow("small file of zeros") << QByteArray(512 * 1024, '\0') << -1 << true;
    // The stream says 10 bytes while the data inflate to 65536. The next row errs the other way,
    // 1000 announced for 100, and is refused too.
    QTest::addRow("size understated") << QByteArray(64 * 1024, 'a') << 10 << false;
    QTest::addRow("size overstated") << QByteArray(100, 'a') << 1000 << false;
}

void tst_Compressor::streamEntrySizeIsCheckedBeforeUnpacking()
{
    QFETCH(QByteArray, content);
    QFETCH(int, announced);
    QFETCH(bool, extracted);
    testsupport::CaseDir dir;
    QByteArray packed = qCompress(content, 9);
    // qCompress puts the unpacked size in front as four big-endian bytes. Overwriting them changes
    // the claim and leaves the packed data intact.
    if (announced >= 0)
        qToBigEndian(quint32(announced), packed.data());
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        out << QString("/entry.bin") << packed;
    }
    QVERIFY(writeFile(dir.filePath("tree.bin"), stream));

    if (!extracted)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not extracting /entry.bin of .* : it unpacks to "));
    QCOMPARE(utils::Compressor().extractDir(dir.filePath("tree.bin"), dir.filePath("target")), extracted);
    // A refused entry leaves no file behind, not even an empty one.
    QCOMPARE(tree(dir.filePath("target")), extracted ? QStringList{"entry.bin"} : QStringList());
    if (extracted)
        QCOMPARE(readFile(dir.filePath("target/entry.bin")), content);
}

void tst_Compressor::readsOnlyPlainFiles_data()
{
    QTest::addColumn<QString>("operation"); // decompress, extractDir, compressDir
    QTest::addColumn<QString>("kind");      // fifo, link to fifo, link to device

    QTest::addRow("ZIP archive that is a FIFO") << "decompress" << "fifo";
    QTest::addRow("ZIP archive that links to a FIFO") << "decompress" << "link to fifo";
    QTest::addRow("ZIP archive that links to a device") << "decompress" << "link to device";
    QTest::addRow("folder stream that is a FIFO") << "extractDir" << "fifo";
    QTest::addRow("folder stream that links to a FIFO") << "extractDir" << "link to fifo";
    QTest::addRow("folder to pack holds a link to a FIFO") << "compressDir" << "link to fifo";
}

// An archive on a stick, or a file in a folder to pack, may be a FIFO named
// like a file, which blocks its reader until some writer comes, or a device
// that never ends. A writer stands by here with a whole archive, so code that
// opens the FIFO reads it instead of waiting for good; it must be refused
// before anything opens it.
void tst_Compressor::readsOnlyPlainFiles()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    fillSample(source);
    utils::Compressor packer;
    // Both archives are made before the FIFO is planted, because for compressDir it goes into this
    // same source folder.
    QVERIFY(packer.compress(source, dir.filePath("whole.zip")));
    QVERIFY(packer.compressDir(dir.filePath("whole.bin"), source));
    // The writer offers an archive that suits the operation, so a FIFO that was read by mistake
    // would give valid input and would not fail for another reason.
    const QByteArray archive = readFile(dir.filePath(operation == "decompress" ? "whole.zip" : "whole.bin"));

    // For compressDir the path is a file name among those to be packed; for the other two
    // operations it is the archive itself.
    const QString path = operation == "compressDir" ? source + "/x.txt" : dir.filePath("in.archive");
    std::unique_ptr<testsupport::StandingFifo> fifo;
    // /dev/zero has no end, so reading it whole would not finish. There is no writer to ask
    // afterwards, and the pointer stays null.
    if (kind == "link to device") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        fifo = std::make_unique<testsupport::StandingFifo>(path, archive,
                                                           kind == "fifo" ? testsupport::StandingFifo::Kind::Fifo
                                                                          : testsupport::StandingFifo::Kind::LinkToFifo);
        QVERIFY(fifo->isValid());
    }
    const QString target = dir.filePath("target");
    utils::Compressor compressor;
    if (operation == "decompress") {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not unpacking .* it is no plain file that can be read$"));
        QVERIFY(!compressor.decompress(path, target));
        QCOMPARE(int(compressor.problem()), int(utils::Compressor::Problem::Refused));
    } else if (operation == "extractDir") {
        QVERIFY(!compressor.extractDir(path, target));
    } else {
        QVERIFY(!compressor.compressDir(dir.filePath("tree.bin"), source));
    }
    // The false result alone could also come from a failed read, so the FIFO is asked whether
    // anyone opened it.
    if (fifo)
        QVERIFY(!fifo->wasOpened());
    // The listing of a folder that does not exist is empty too, so this holds whether or not the
    // target was made.
    QCOMPARE(tree(target), QStringList());
}

void tst_Compressor::streamNeverWrittenThroughALink_data()
{
    QTest::addColumn<QString>("pointsTo"); // below the case folder

    QTest::addRow("link to a file elsewhere") << "outside/victim.bin";
    // A link whose target is missing does not count as existing in a plain check, yet opening it
    // for writing would create the file it points to.
    QTest::addRow("link to a file not there yet") << "outside/new.bin";
}

// The stream's own file: a link under its name, and the file it points to,
// stay as they were.
void tst_Compressor::streamNeverWrittenThroughALink()
{
    QFETCH(QString, pointsTo);
    testsupport::CaseDir dir;
    const QString source = dir.filePath("source");
    fillSample(source);
    QVERIFY(writeFile(dir.filePath("outside/victim.bin"), "victim"));
    QVERIFY(QFile::link(dir.filePath(pointsTo), dir.filePath("tree.bin")));

    QVERIFY(!utils::Compressor().compressDir(dir.filePath("tree.bin"), source));
    // This covers both rows: victim.bin is still there, and new.bin was not created.
    QCOMPARE(tree(dir.filePath("outside")), QStringList{"victim.bin"});
    QCOMPARE(readFile(dir.filePath("outside/victim.bin")), QByteArray("victim"));
    // The link has to remain with its old target; replacing it by a real file would fail here.
    QCOMPARE(QFileInfo(dir.filePath("tree.bin")).symLinkTarget(), dir.filePath(pointsTo));
}

QTEST_GUILESS_MAIN(tst_Compressor)
#include "tst_compressor.moc"
