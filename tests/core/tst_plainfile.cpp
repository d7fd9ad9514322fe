#include "core/plainfile.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

using utils::PlainFile;

Q_DECLARE_METATYPE(PlainFile::WriteResult)

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Whole files written into folders the program does not own; the readers'
// side is tested through the importers that use it.
class tst_PlainFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void write_data();
    void write();
};

void tst_PlainFile::write_data()
{
    QTest::addColumn<QString>("existing"); // none, file, link, dangling link, folder, no folder
    QTest::addColumn<PlainFile::WriteResult>("result");
    QTest::addColumn<int>("permissions"); // of the file afterwards; 0: not checked

    const int readable = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                             | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const int ownerOnly = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                              | QFileDevice::WriteUser);
    QTest::addRow("new file, readable by all") << "none" << PlainFile::WriteResult::Written << readable;
    QTest::addRow("file replaced, its permissions kept") << "file" << PlainFile::WriteResult::Written << ownerOnly;
    QTest::addRow("link to a file elsewhere") << "link" << PlainFile::WriteResult::IsLink << 0;
    QTest::addRow("link to nothing yet") << "dangling link" << PlainFile::WriteResult::IsLink << 0;
    QTest::addRow("folder in the way") << "folder" << PlainFile::WriteResult::Failed << 0;
    QTest::addRow("missing folder") << "no folder" << PlainFile::WriteResult::Failed << 0;
}

void tst_PlainFile::write()
{
    QFETCH(QString, existing);
    QFETCH(PlainFile::WriteResult, result);
    QFETCH(int, permissions);
    const auto readFile = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("stick"));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.xml"));
    QVERIFY(writeFile(elsewhere, "elsewhere"));
    if (existing != QLatin1String("no folder"))
        QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Ridge.xml");
    if (existing == QLatin1String("file")) {
        QVERIFY(writeFile(path, "earlier"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(permissions)));
    } else if (existing == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (existing == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("new.xml")), path));
    } else if (existing == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }

    QCOMPARE(PlainFile::write(path, "<PROFILE/>"), result);

    if (result == PlainFile::WriteResult::Written) {
        QCOMPARE(readFile(path), QByteArray("<PROFILE/>"));
        QCOMPARE(int(QFileInfo(path).permissions()), permissions);
    }
    // Nothing but the name itself changes: no temporary file stays, and
    // nothing outside the folder is touched.
    const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(left, existing == QLatin1String("no folder") ? QStringList() : QStringList{QStringLiteral("Ridge.xml")});
    QCOMPARE(readFile(elsewhere), QByteArray("elsewhere"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("new.xml"))));
}

QTEST_GUILESS_MAIN(tst_PlainFile)
#include "tst_plainfile.moc"
