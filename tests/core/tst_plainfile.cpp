#include "core/plainfile.h"

#include "testsupport/killedchild.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using utils::PlainFile;

Q_DECLARE_METATYPE(PlainFile::WriteResult)
Q_DECLARE_METATYPE(PlainFile::WriteStep)

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry of the folder that is a write's temporary file.
QStringList temporaries(const QString &folder)
{
    QStringList found;
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (PlainFile::isTemporaryName(name) && QFileInfo(folder + QLatin1Char('/') + name).isFile()
            && !QFileInfo(folder + QLatin1Char('/') + name).isSymLink())
            found << name;
    }
    return found;
}

// The step at which the hook ends the writing process.
PlainFile::WriteStep s_killStep = PlainFile::WriteStep::TemporaryCreated;

void killAtStep(PlainFile::WriteStep step)
{
    if (step == s_killStep)
        testsupport::killSelf();
}

// The write the hook starts from within another one, once.
QString s_nestedPath;

void writeNested(PlainFile::WriteStep step)
{
    if (step != PlainFile::WriteStep::ContentWritten || s_nestedPath.isEmpty())
        return;
    const QString path = s_nestedPath;
    s_nestedPath.clear();
    (void)PlainFile::write(path, "nested");
}

} // namespace

// Whole files written into folders the program does not own; the readers'
// side is tested through the importers that use it.
class tst_PlainFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void cleanup() { PlainFile::setStepHook(nullptr); }
    void write_data();
    void write();
    void linkInTheFolderPathIsRefused_data();
    void linkInTheFolderPathIsRefused();
    void killedWriteLeavesOldOrNewAndNextWriteRemovesLeftovers_data();
    void killedWriteLeavesOldOrNewAndNextWriteRemovesLeftovers();
    void runningWriteKeepsItsTemporary();
    void temporaryName_data();
    void temporaryName();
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

void tst_PlainFile::linkInTheFolderPathIsRefused_data()
{
    QTest::addColumn<QString>("link");   // on the stick, to the folder "elsewhere"
    QTest::addColumn<QString>("target"); // relative to the stick
    QTest::addRow("the folder is a link, to a folder with the file") << "export" << "export/victim";
    QTest::addRow("the folder is a link, the file is new") << "export" << "export/Ridge.xml";
    QTest::addRow("a link further up the path") << "outer" << "outer/inner/victim";
    QTest::addRow("a link further up, the file is new") << "outer" << "outer/inner/Ridge.xml";
    QTest::addRow("a link deep in the path") << "a/b/c" << "a/b/c/inner/victim";
}

// A stick or a network share may hold a link anywhere in a path; the write
// never lands where it leads, and nothing changes on the stick either.
void tst_PlainFile::linkInTheFolderPathIsRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    const testsupport::LinkedStick stick;
    QVERIFY(QDir().mkpath(stick.elsewhere(QStringLiteral("inner"))));
    QVERIFY(writeFile(stick.elsewhere(QStringLiteral("inner/victim")), "inner victim"));
    QVERIFY(QDir().mkpath(QFileInfo(stick.onStick(link)).absolutePath()));
    QVERIFY(stick.plantLink(link, QString()));
    const QStringList elsewhere = testsupport::LinkedStick::tree(stick.elsewhere());
    const QStringList onStick = testsupport::LinkedStick::tree(stick.stick());

    QCOMPARE(PlainFile::write(stick.onStick(target), "<PROFILE/>"), PlainFile::WriteResult::LinkInPath);

    QCOMPARE(testsupport::LinkedStick::tree(stick.elsewhere()), elsewhere);
    QCOMPARE(testsupport::LinkedStick::tree(stick.stick()), onStick);
}

void tst_PlainFile::killedWriteLeavesOldOrNewAndNextWriteRemovesLeftovers_data()
{
    QTest::addColumn<PlainFile::WriteStep>("step");
    QTest::addColumn<bool>("existed");  // the file was there before the write
    QTest::addColumn<QString>("next");  // the name the next write into the folder writes

    const QList<QPair<PlainFile::WriteStep, const char *>> steps = {
        {PlainFile::WriteStep::TemporaryCreated, "temporary created"},
        {PlainFile::WriteStep::ContentWritten, "content written"},
        {PlainFile::WriteStep::ContentOnDevice, "content on the device"},
        {PlainFile::WriteStep::Renamed, "renamed"},
    };
    for (const auto &step : steps) {
        for (const bool existed : {true, false}) {
            for (const char *next : {"Ridge.xml", "Other.xml"}) {
                QTest::addRow("killed at %s, %s, then %s", step.second, existed ? "replacing" : "new", next)
                    << step.first << existed << QString::fromLatin1(next);
            }
        }
    }
}

// A writing process killed at each step of its write: the file holds its old
// content or the new, never neither and never a part; what the write left
// is its own temporary file, which the next write into the folder removes,
// whatever name that one writes (job records and traces never write a name
// twice). Files that merely look like one stay, and nothing is followed.
void tst_PlainFile::killedWriteLeavesOldOrNewAndNextWriteRemovesLeftovers()
{
#ifndef Q_OS_UNIX
    QSKIP("the writing child is made with fork()");
#else
    QFETCH(PlainFile::WriteStep, step);
    QFETCH(bool, existed);
    QFETCH(QString, next);
    const testsupport::LinkedStick stick;
    const QString path = stick.onStick(QStringLiteral("Ridge.xml"));
    if (existed)
        QVERIFY(writeFile(path, "old"));

    s_killStep = step;
    const testsupport::ChildEnd end = testsupport::runInChild([&path] {
        PlainFile::setStepHook(&killAtStep);
        (void)PlainFile::write(path, "new");
    });
    QVERIFY2(end.killed, end.describe());

    const bool renamed = step == PlainFile::WriteStep::Renamed;
    QCOMPARE(readFile(path), renamed ? QByteArray("new") : existed ? QByteArray("old") : QByteArray("<missing>"));
    QCOMPARE(temporaries(stick.stick()).size(), renamed ? 0 : 1);

    // Names beside it like a temporary's, none of them one of this program's
    // writes: another program's temporary, a backup, names a letter short or
    // long, a visible one, and a folder and a link with a temporary's name.
    const QStringList alike = {QStringLiteral(".Ridge.xml.backup"), QStringLiteral(".Ridge.xml.Xy3Z91"),
                               QStringLiteral(".Ridge.xml.pavrik-AbC12"), QStringLiteral(".Ridge.xml.pavrik-AbC1234"),
                               QStringLiteral("Ridge.xml.pavrik-AbC123"), QStringLiteral(".Ridge.xml.pavrik-"),
                               QStringLiteral(".pavrik-AbC123")};
    for (const QString &name : alike)
        QVERIFY(stick.plantFile(name, name.toUtf8()));
    QVERIFY(QDir(stick.stick()).mkdir(QStringLiteral(".Ridge.xml.pavrik-Folder")));
    QVERIFY(stick.plantLink(QStringLiteral(".Ridge.xml.pavrik-Linked"), QStringLiteral("victim")));

    QCOMPARE(PlainFile::write(stick.onStick(next), "next"), PlainFile::WriteResult::Written);

    QCOMPARE(temporaries(stick.stick()), QStringList());
    for (const QString &name : alike)
        QCOMPARE(readFile(stick.onStick(name)), name.toUtf8());
    QVERIFY(QFileInfo(stick.onStick(QStringLiteral(".Ridge.xml.pavrik-Folder"))).isDir());
    QCOMPARE(QFileInfo(stick.onStick(QStringLiteral(".Ridge.xml.pavrik-Linked"))).symLinkTarget(),
             stick.elsewhere(QStringLiteral("victim")));
    QVERIFY(stick.elsewhereUntouched());
    QCOMPARE(readFile(stick.onStick(next)), QByteArray("next"));
    if (next != QLatin1String("Ridge.xml"))
        QCOMPARE(readFile(path), renamed ? QByteArray("new") : existed ? QByteArray("old") : QByteArray("<missing>"));
#endif
}

// A write into the same folder while another runs (the job record and the
// trace of one job end both go to the stick) takes the running write's
// temporary file for no leftover: both files are written.
void tst_PlainFile::runningWriteKeepsItsTemporary()
{
    const testsupport::LinkedStick stick;
    const QString path = stick.onStick(QStringLiteral("Ridge.xml"));
    s_nestedPath = stick.onStick(QStringLiteral("Other.xml"));
    PlainFile::setStepHook(&writeNested);

    QCOMPARE(PlainFile::write(path, "first"), PlainFile::WriteResult::Written);

    QVERIFY(s_nestedPath.isEmpty());
    QCOMPARE(readFile(path), QByteArray("first"));
    QCOMPARE(readFile(stick.onStick(QStringLiteral("Other.xml"))), QByteArray("nested"));
    QCOMPARE(stick.stickEntries(), (QStringList{QStringLiteral("Other.xml"), QStringLiteral("Ridge.xml")}));
}

void tst_PlainFile::temporaryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::addRow("a write's") << ".Ridge.xml.pavrik-a1B2c3" << true;
    QTest::addRow("of a name with blanks") << ".Ridge 2.xml.pavrik-000000" << true;
    QTest::addRow("visible") << "Ridge.xml.pavrik-a1B2c3" << false;
    QTest::addRow("no name before the mark") << ".pavrik-a1B2c3" << false;
    QTest::addRow("five characters") << ".Ridge.xml.pavrik-a1B2c" << false;
    QTest::addRow("seven characters") << ".Ridge.xml.pavrik-a1B2c3d" << false;
    QTest::addRow("a character no letter or digit") << ".Ridge.xml.pavrik-a1B2c_" << false;
    QTest::addRow("a letter outside ASCII") << ".Ridge.xml.pavrik-a1B2cä" << false;
    QTest::addRow("without the mark") << ".Ridge.xml.a1B2c3" << false;
}

void tst_PlainFile::temporaryName()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(PlainFile::isTemporaryName(name), temporary);
}

QTEST_GUILESS_MAIN(tst_PlainFile)
#include "tst_plainfile.moc"
