#include "material/materialexporter.h"
#include "material/materialimporter.h"

#include "material/exchangefilename.h"
#include "testsupport/linkedstick.h"
#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"
#include "testsupport/xmlcanonical.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

const QUuid c_steel(QStringLiteral("{e18a40e0-1720-4db3-9534-9baa123d866b}"));

QDomDocument load(const QString &path)
{
    QFile file(path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}

Material builtInSteel()
{
    Material m;
    m.setType(c_steel, QStringLiteral("Steel"), 6.0);
    m.setThickness(0.63);
    m.setColor(Material::Steel);
    m.setDeletable(false);
    m.setSpringBackRange(3, 1.25);
    m.setSpringBackRange(6, -4.0);
    return m;
}

Material userMaterial(const QString &name)
{
    Material m;
    m.setName(name);
    m.setType(QUuid::createUuid(), QStringLiteral("Blech"), 2.0);
    m.setThickness(2.0);
    return m;
}

} // namespace

class tst_MaterialExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheFileFormat();
    void roundTrip();
    void sameShownNameNeverOverwrites();
    void namesBecomeOneFileInTheFolder_data();
    void namesBecomeOneFileInTheFolder();
    void unwritableFolderIsReported();
    void nameTakenByALinkIsLeftAsItIs_data();
    void nameTakenByALinkIsLeftAsItIs();
    void readsMaterialElementDefaults();
    void typeIdIsExactlyAUuid_data();
    void typeIdIsExactlyAUuid();
    void readsOlderList();
    void olderListRefusesBadFiles_data();
    void olderListRefusesBadFiles();
    void olderListIsReadOnlyFromAPlainFile();
};

void tst_MaterialExchange::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_MaterialExchange::writesTheFileFormat()
{
    testsupport::CaseDir dir;
    QVERIFY(MaterialExporter::writeToResource(dir.path(), builtInSteel()));
    const QString path = dir.filePath(QStringLiteral("Steel 0.63.xml"));
    QVERIFY(QFile::exists(path));
    const QString fixture = QFINDTESTDATA("data/Steel 0.63.xml");
    QCOMPARE(testsupport::canonicalXmlFile(path), testsupport::canonicalXmlFile(fixture));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readLine().startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    QVERIFY(file.readLine().startsWith("<MATERIAL "));
    QVERIFY(file.readLine().startsWith(" <MATERIAL-TYPE "));
}

void tst_MaterialExchange::roundTrip()
{
    testsupport::CaseDir dir;
    Material written = userMaterial(QStringLiteral("Blech 2"));
    written.setColor(Material::Custom1);
    written.setEModule(2.25);
    for (int i = 0; i < 7; ++i)
        written.setSpringBackRange(i, 0.5 * i - 1.0);
    QVERIFY(MaterialExporter::writeToResource(dir.path(), written));
    const QDomDocument document = load(dir.filePath(QStringLiteral("Blech 2.xml")));
    const Material read = MaterialImporter::readMaterialElement(document.documentElement());

    QVERIFY(read.id().isNull());
    QCOMPARE(read.name(), written.name());
    QCOMPARE(read.thickness(), written.thickness());
    QCOMPARE(read.color(), written.color());
    QCOMPARE(read.eModule(), written.eModule());
    QCOMPARE(read.type().id, written.type().id);
    QCOMPARE(read.type().name, written.type().name);
    QCOMPARE(read.type().springBackBase, written.type().springBackBase);
    QCOMPARE(read.springBackRanges(), written.springBackRanges());
}

void tst_MaterialExchange::sameShownNameNeverOverwrites()
{
    testsupport::CaseDir dir;
    Material first = builtInSteel();
    Material second = builtInSteel();
    second.setSpringBackRange(0, 9.0);
    QVERIFY(MaterialExporter::writeToResource(dir.path(), first));
    QVERIFY(MaterialExporter::writeToResource(dir.path(), second));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("Steel 0.63.xml"))));
    const QString secondPath = dir.filePath(QStringLiteral("Steel 0.63 (2).xml"));
    QVERIFY(QFile::exists(secondPath));
    const Material read = MaterialImporter::readMaterialElement(load(secondPath).documentElement());
    QCOMPARE(read.springBackRanges().first(), 9.0);
}

void tst_MaterialExchange::namesBecomeOneFileInTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addRow("parent reference") << "../../etc/passwd" << "___.._etc_passwd.xml";
    QTest::addRow("quotes") << "O'Neil \"best\"" << "O'Neil _best_.xml";
    QTest::addRow("dot only") << "." << "_.xml";
    QTest::addRow("backslash") << "a\\b" << "a_b.xml";
    QTest::addRow("German") << "Nutzlänge 1" << "Nutzlänge 1.xml";
}

void tst_MaterialExchange::namesBecomeOneFileInTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    testsupport::CaseDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(MaterialExporter::writeToResource(folder, userMaterial(name)));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The file keeps the material's own name.
    const Material read = MaterialImporter::readMaterialElement(load(folder + QLatin1Char('/') + file).documentElement());
    QCOMPARE(read.name(), name);
}

void tst_MaterialExchange::unwritableFolderIsReported()
{
    testsupport::CaseDir dir;
    QVERIFY(!MaterialExporter::writeToResource(dir.filePath(QStringLiteral("missing")), builtInSteel()));
    QVERIFY(!MaterialExporter::writeToResource(dir.path(), userMaterial(QStringLiteral("   "))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_MaterialExchange::nameTakenByALinkIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("pointsTo"); // in the folder elsewhere; "-": a plain file of that name

    QTest::addRow("link to a file elsewhere") << "victim";
    QTest::addRow("link to a file not there yet") << "new.xml";
    QTest::addRow("link to a folder") << "";
    QTest::addRow("plain file of an earlier export") << "-";
}

// The folder of an export may be a stick's, holding whatever was put there
// under the material's file name. That entry is left as it is, so is
// whatever it points to, and the material goes to the next free name.
void tst_MaterialExchange::nameTakenByALinkIsLeftAsItIs()
{
    QFETCH(QString, pointsTo);
    const testsupport::LinkedStick stick;
    const QString taken = stick.onStick(QStringLiteral("Blech 2.xml"));
    if (pointsTo == QLatin1String("-"))
        QVERIFY(stick.plantFile(QStringLiteral("Blech 2.xml"), "earlier"));
    else
        QVERIFY(stick.plantLink(QStringLiteral("Blech 2.xml"), pointsTo));

    QVERIFY(MaterialExporter::writeToResource(stick.stick(), userMaterial(QStringLiteral("Blech 2"))));

    QVERIFY(stick.elsewhereUntouched());
    if (pointsTo == QLatin1String("-")) {
        QFile earlier(taken);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    } else {
        QCOMPARE(QFileInfo(taken).symLinkTarget(), stick.elsewhere(pointsTo));
    }
    QCOMPARE(stick.stickEntries(), (QStringList{QStringLiteral("Blech 2 (2).xml"), QStringLiteral("Blech 2.xml")}));
    const Material read = MaterialImporter::readMaterialElement(
        load(stick.onStick(QStringLiteral("Blech 2 (2).xml"))).documentElement());
    QCOMPARE(read.name(), QStringLiteral("Blech 2"));
}

void tst_MaterialExchange::readsMaterialElementDefaults()
{
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray(
        "<MATERIAL name=\"x\" thickness=\"-2\" color=\"12\">"
        "<MATERIAL-TYPE type-id=\"not an id\" name=\"T\" springback-base=\"3.5\"/>"
        "<SPRINGBACK-VALUES><SPRINGBACK-VALUE index=\"9\" value=\"5\"/><SPRINGBACK-VALUE value=\"2\"/>"
        "</SPRINGBACK-VALUES></MATERIAL>")));
    const Material read = MaterialImporter::readMaterialElement(document.documentElement());
    QCOMPARE(read.eModule(), 1.0);
    QCOMPARE(read.thickness(), 0.0);
    QCOMPARE(int(read.color()), 0);
    QVERIFY(read.type().id.isNull());
    QCOMPARE(read.type().springBackBase, 3.5);
    QCOMPARE(read.springBackRanges(), (QVector<double>{2, 0, 0, 0, 0, 0, 0}));
    QVERIFY(!read.isValid());
}

void tst_MaterialExchange::typeIdIsExactlyAUuid_data()
{
    QTest::addColumn<QByteArray>("typeId");
    QTest::addColumn<bool>("taken");
    QTest::addRow("braced") << QByteArray("{e18a40e0-1720-4db3-9534-9baa123d866b}") << true;
    QTest::addRow("bare") << QByteArray("e18a40e0-1720-4db3-9534-9baa123d866b") << true;
    QTest::addRow("followed by more") << QByteArray("{e18a40e0-1720-4db3-9534-9baa123d866b}, steel") << false;
}

void tst_MaterialExchange::typeIdIsExactlyAUuid()
{
    QFETCH(QByteArray, typeId);
    QFETCH(bool, taken);
    QDomDocument document;
    QVERIFY(document.setContent("<MATERIAL name=\"x\"><MATERIAL-TYPE type-id=\"" + typeId
                                + "\" name=\"T\"/></MATERIAL>"));
    const Material read = MaterialImporter::readMaterialElement(document.documentElement());
    QCOMPARE(read.type().id, taken ? QUuid(QStringLiteral("e18a40e0-1720-4db3-9534-9baa123d866b")) : QUuid());
}

void tst_MaterialExchange::readsOlderList()
{
    QList<Material> materials = {Material()};
    MaterialImporter::readFromResource(QFINDTESTDATA("data/oldlist.xml"), materials);
    QCOMPARE(materials.size(), 2);
    const Material first = materials.at(0);
    QCOMPARE(first.name(), QStringLiteral("Blech 2"));
    QCOMPARE(first.type().name, QStringLiteral("Copper"));
    QCOMPARE(first.type().id, QUuid(QStringLiteral("{32821fc3-09ff-4c5c-b6d3-f1b0f10919bb}")));
    QCOMPARE(first.thickness(), 2.0);
    QCOMPARE(first.eModule(), 0.0);
    QCOMPARE(int(first.color()), 9);
    QVERIFY(first.favorite());
    QVERIFY(first.deletable());
    QCOMPARE(first.springBackRanges(), (QVector<double>{1.5, 0, 0, 0, 0, 0, 7}));
    const Material second = materials.at(1);
    QCOMPARE(second.thickness(), 0.0);
    QCOMPARE(second.eModule(), 2.5);
    QVERIFY(!second.favorite());
    QVERIFY(second.type().id.isNull());
}

void tst_MaterialExchange::olderListRefusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("warning"); // pattern of the logged warning; empty: none
    QTest::addRow("truncated") << QByteArray("<Materials><Material Name=\"a\"") << "list\\.xml:\\d+:\\d+: ";
    QTest::addRow("no header element") << QByteArray("<Other><Material Name=\"a\"/></Other>") << QString();
    // Deep enough to overflow the stack of the DOM parser.
    QTest::addRow("nested 30000 deep") << QByteArray("<Materials>" + QByteArray("<a>").repeated(30000)
                                                     + QByteArray("</a>").repeated(30000) + "</Materials>")
                                       << "list\\.xml' nests elements deeper than 64 levels at line 1, column ";
}

void tst_MaterialExchange::olderListRefusesBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QVERIFY(MaterialImporter::readMaterials(path).isEmpty());
    QVERIFY(MaterialImporter::readMaterials(dir.filePath(QStringLiteral("missing.xml"))).isEmpty());
}

// A FIFO named like a list on a stick, with a writer standing by with a
// whole list: it is not read, and the reader does not wait for a writer.
void tst_MaterialExchange::olderListIsReadOnlyFromAPlainFile()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("list.xml"));
    testsupport::StandingFifo fifo(path, testsupport::fileContent(QFINDTESTDATA("data/oldlist.xml")));
    QVERIFY(fifo.isValid());
    QList<Material> materials = {Material()};
    MaterialImporter::readFromResource(path, materials);
    QVERIFY(!fifo.wasOpened());
    QVERIFY(materials.isEmpty());
}

QTEST_GUILESS_MAIN(tst_MaterialExchange)
#include "tst_materialexchange.moc"
