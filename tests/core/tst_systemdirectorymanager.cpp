#include "core/systemdirectorymanager.h"

#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

bool writeFile(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Sparse: a size in the gigabytes costs no disk space.
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class tst_SystemDirectoryManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathFromSettings();
    void sizeLimit();
    void calculateSize_data();
    void calculateSize();
    void linkBackIntoTreeCountsOnce();
};

void tst_SystemDirectoryManager::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SystemDirectoryManager::pathFromSettings()
{
    testsupport::CaseDir dir;
    const QString folder = dir.filePath("a/b/system");
    PavrikSettings().setSystemDirectory(folder);
    const SystemDirectoryManager manager;
    QCOMPARE(manager.path(), folder);
    QVERIFY(!QFileInfo::exists(folder));
    manager.init();
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!manager.exceedsSize());
}

void tst_SystemDirectoryManager::sizeLimit()
{
    testsupport::CaseDir dir;
    PavrikSettings().setSystemDirectory(dir.path());
    QVERIFY(writeFile(dir.filePath("sub/big.bin"), SystemDirectoryManager::SIZE_LIMIT));
    QVERIFY(!SystemDirectoryManager().exceedsSize());

    // Later questions, also from new managers, answer from the kept total
    // until someone says the folder changed.
    QVERIFY(writeFile(dir.filePath("one.byte"), 1));
    QVERIFY(!SystemDirectoryManager().exceedsSize());
    SystemDirectoryManager().invalidateSize();
    QVERIFY(SystemDirectoryManager().exceedsSize());
    QCOMPARE(SystemDirectoryManager().calculateSize(QDir(dir.path())),
             SystemDirectoryManager::SIZE_LIMIT + 1);
}

void tst_SystemDirectoryManager::calculateSize_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<qint64>("size");
    QTest::addRow("empty") << QStringList() << qint64(0);
    QTest::addRow("nested") << QStringList{"a", "x/b", "x/y/z/c"} << qint64(30);
    QTest::addRow("hidden file and folder do not count")
        << QStringList{"a", ".hidden", ".folder/b", "x/.c"} << qint64(10);
}

void tst_SystemDirectoryManager::calculateSize()
{
    QFETCH(QStringList, files);
    QFETCH(qint64, size);
    testsupport::CaseDir dir;
    for (const QString &file : files)
        QVERIFY(writeFile(dir.filePath(file), 10));
    QCOMPARE(SystemDirectoryManager().calculateSize(QDir(dir.path())), size);
    QCOMPARE(SystemDirectoryManager().calculateSize(QDir(dir.filePath("missing"))), qint64(0));
}

void tst_SystemDirectoryManager::linkBackIntoTreeCountsOnce()
{
    testsupport::CaseDir dir;
    QVERIFY(writeFile(dir.filePath("sub/a"), 7));
    QVERIFY(QFile::link(dir.path(), dir.filePath("sub/up")));
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("again")));
    QCOMPARE(SystemDirectoryManager().calculateSize(QDir(dir.path())), qint64(7));
}

QTEST_GUILESS_MAIN(tst_SystemDirectoryManager)
#include "tst_systemdirectorymanager.moc"
