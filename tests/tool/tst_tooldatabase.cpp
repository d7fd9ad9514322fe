#include "tool/tooldatabase.h"
#include "tool/toolexporter.h"

#include "core/pavriksettings.h"
#include "material/exchangefilename.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtMath>
#include <QtTest>

using tool::ToolDatabase;
using tool::ToolDescriptor;
using tool::ToolPoint;

namespace {

ToolDescriptor sample(const QString &uniqueId, int points, const QString &system = QStringLiteral("Standard"))
{
    ToolDescriptor tool;
    tool.setHeader(uniqueId, QStringLiteral("BWZ-X"), QStringLiteral("Bendingbeamtool"), system, QString(),
                   QString(), QString(), 27.50899, 0, 0, 0, 0, -68.5);
    for (int i = 0; i < points; ++i)
        tool.appendPoint(ToolPoint(0.1234567 * i, -1.0 * i));
    tool.appendPoint(ToolPoint(1, 0, 0, 0, 0, 1, M_PI / 2));
    return tool;
}

int rowCount(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("ToolDb")));
    if (!query.exec(statement) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

class tst_ToolDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtInDatabase();
    void builtInBeamsPerModel_data();
    void builtInBeamsPerModel();
    void builtInContoursAreClosedOutlines();
    void getToolIgnoresCase();
    void rewriteReplacesTheContour();
    void storesFullPrecisionAndExactTexts();
    void uniqueIdsDifferingInCase();
    void filterSeesHeadersOnly();
    void importAndExport();
    void exportStaysInsideTheFolder();
    void factoryResetAndReopen();
    void seedingIsRepeatable();

private:
    QScopedPointer<testsupport::CaseDir> _dir;
};

void tst_ToolDatabase::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ToolDatabase::init()
{
    _dir.reset(new testsupport::CaseDir);
    PavrikSettings settings;
    settings.setDatabaseDirectory(_dir->filePath(QStringLiteral("database")));
    settings.setDistributionDirectory(_dir->filePath(QStringLiteral("distribution")));
    settings.setdatabaseInitTool(false);
}

void tst_ToolDatabase::cleanup()
{
    _dir.reset();
}

void tst_ToolDatabase::builtInDatabase()
{
    ToolDatabase db;
    QCOMPARE(db.getName(), _dir->filePath(QStringLiteral("database/ToolDb")));
    QVERIFY(QFile::exists(db.getName()));
    QCOMPARE(QFile::permissions(db.getName()) & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());

    const QVector<ToolDescriptor> tools = db.getTools();
    QCOMPARE(tools.size(), 107);
    QMap<QString, int> byType;
    int elements = 0;
    int arcs = 0;
    for (const ToolDescriptor &tool : tools) {
        ++byType[tool.getType()];
        elements += tool.getPointCount();
        const auto points = tool.getPoints();
        for (const ToolPoint &p : points)
            arcs += p.isArc() ? 1 : 0;
        QVERIFY2(tool.getPointCount() >= 4 && tool.getPointCount() <= 24, qPrintable(tool.getUniqueId()));
        QCOMPARE(points.lastKey(), tool.getPointCount() - 1); // keys without gaps
        // Beam and tool names become file names (exports, 3D models).
        QCOMPARE(ExchangeFileName::component(tool.getUniqueId()), tool.getUniqueId());
        QVERIFY(!tool.getUniqueId().contains(QLatin1Char('.')));
        QCOMPARE(tool.isTool(), tool.getModel().isEmpty());
    }
    QCOMPARE(byType.value(QStringLiteral("Upperbeam")), 17);
    QCOMPARE(byType.value(QStringLiteral("Bendingbeam")), 15);
    QCOMPARE(byType.value(QStringLiteral("Lowerbeam")), 11);
    QCOMPARE(byType.value(QStringLiteral("Upperbeamtool")), 37);
    QCOMPARE(byType.value(QStringLiteral("Bendingbeamtool")), 16);
    QCOMPARE(byType.value(QStringLiteral("Lowerbeamtool")), 11);
    QCOMPARE(arcs, 90);
    QCOMPARE(elements - arcs, 1308);
    QCOMPARE(rowCount(QStringLiteral("SELECT COUNT(*) FROM TOOLSPOINTCOLLECTIONS")), 1578);

    const ToolDescriptor example = db.getTool(QStringLiteral("BWZ-STANDARD-10"));
    QCOMPARE(example.getWidth(), 10.0);
    QCOMPARE(example.getOffsetY(), -68.5);
    QCOMPARE(example.getPointCount(), 4);
    QCOMPARE(example.getPoints().value(1).startPoint(), QPointF(-10, -68.5));
}

void tst_ToolDatabase::builtInBeamsPerModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("bending");
    QTest::addColumn<int>("lower");
    QTest::addRow("KOR") << "KOR" << 4 << 2 << 2;
    QTest::addRow("KEL") << "KEL" << 2 << 1 << 1;
    QTest::addRow("KUT") << "KUT" << 1 << 2 << 1;
    QTest::addRow("KIP") << "KIP" << 1 << 2 << 1;
    QTest::addRow("KORU") << "KORU" << 1 << 1 << 1;
    QTest::addRow("KED") << "KED" << 2 << 2 << 1;
    QTest::addRow("KLN") << "KLN" << 1 << 1 << 1;
    QTest::addRow("KOS") << "KOS" << 2 << 1 << 1;
    QTest::addRow("KORS") << "KORS" << 1 << 2 << 1;
    QTest::addRow("KEL34") << "KEL34" << 2 << 1 << 1;
}

void tst_ToolDatabase::builtInBeamsPerModel()
{
    QFETCH(QString, model);
    QFETCH(int, upper);
    QFETCH(int, bending);
    QFETCH(int, lower);
    ToolDatabase db;
    const auto beams = [&](ToolDescriptor::TOOL_TYPE type) {
        return db.getTools([&](const ToolDescriptor &t) {
            return t.getEnumType() == type && t.getModel().compare(model, Qt::CaseInsensitive) == 0;
        });
    };
    const auto fittingTools = [&](const ToolDescriptor &beam, ToolDescriptor::TOOL_TYPE type) {
        return db.getTools([&](const ToolDescriptor &t) {
            return t.getEnumType() == type && t.getSystem().compare(beam.getSystem(), Qt::CaseInsensitive) == 0;
        }).size();
    };
    const auto upperBeams = beams(ToolDescriptor::UPPERBEAM);
    QCOMPARE(upperBeams.size(), upper);
    QCOMPARE(beams(ToolDescriptor::BENDINGBEAM).size(), bending);
    const auto lowerBeams = beams(ToolDescriptor::LOWERBEAM);
    QCOMPARE(lowerBeams.size(), lower);
    // Every beam of every model has tools that fit it.
    for (const ToolDescriptor &beam : upperBeams)
        QVERIFY2(fittingTools(beam, ToolDescriptor::UPPERBEAMTOOL) > 0, qPrintable(beam.getUniqueId()));
    for (const ToolDescriptor &beam : lowerBeams)
        QVERIFY2(fittingTools(beam, ToolDescriptor::LOWERBEAMTOOL) > 0, qPrintable(beam.getUniqueId()));
}

void tst_ToolDatabase::builtInContoursAreClosedOutlines()
{
    ToolDatabase db;
    const QVector<ToolDescriptor> tools = db.getTools();
    for (const ToolDescriptor &tool : tools) {
        const auto points = tool.getPoints();
        for (const ToolPoint &p : points) {
            if (!p.isArc())
                continue;
            // The end point is the start point turned about the centre by the sweep.
            const QPointF s = p.startPoint() - p.centerPoint();
            const double c = std::cos(p.arcAngle());
            const double sn = std::sin(p.arcAngle());
            const QPointF turned = p.centerPoint() + QPointF(s.x() * c - s.y() * sn, s.x() * sn + s.y() * c);
            QVERIFY2(QLineF(turned, p.endPoint()).length() < 0.0005, qPrintable(tool.getUniqueId()));
        }
        // Drawn outline has extent (usable in the preview lists).
        const QRectF bounds = tool.toPainterPath(QPointF(), 1.0).boundingRect();
        QVERIFY2(bounds.width() > 1 && bounds.height() > 1, qPrintable(tool.getUniqueId()));
    }
    // A clamping tool carries what the tools page sends to the machine.
    const auto clampingTools = db.getTools([](const ToolDescriptor &t) {
        return t.getEnumType() == ToolDescriptor::UPPERBEAMTOOL;
    });
    for (const ToolDescriptor &tool : clampingTools) {
        QVERIFY(tool.getHeight() >= 24 && tool.getHeight() <= 175);
        QVERIFY(tool.getAngle() >= 135 && tool.getAngle() <= 180);
        QVERIFY(tool.getRadius() >= 0 && tool.getRadius() <= 6);
    }
}

void tst_ToolDatabase::getToolIgnoresCase()
{
    ToolDatabase db;
    QCOMPARE(db.getTool(QStringLiteral("bwz-standard-10")).getUniqueId(), QStringLiteral("BWZ-STANDARD-10"));
    const ToolDescriptor missing = db.getTool(QStringLiteral("no such tool"));
    QCOMPARE(int(missing.getEnumType()), 0);
    QVERIFY(missing.getUniqueId().isEmpty());
}

void tst_ToolDatabase::rewriteReplacesTheContour()
{
    tool::ToolDatabaseModel model;
    auto &db = model;
    QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("T1"), 10)));
    QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("T1"), 3)));
    QCOMPARE(db.getTool(QStringLiteral("T1")).getPointCount(), 4);
    QCOMPARE(rowCount(QStringLiteral("SELECT COUNT(*) FROM TOOLSPOINTCOLLECTIONS WHERE tooluniqueid = 'T1'")), 3 + 3);
    QCOMPARE(db.getTools([](const ToolDescriptor &) { return true; }).last().getUniqueId(), QStringLiteral("T1"));
}

void tst_ToolDatabase::storesFullPrecisionAndExactTexts()
{
    tool::ToolDatabaseModel model;
    auto &db = model;
    const ToolDescriptor written = sample(QStringLiteral("O'Neil's tool"), 3, QStringLiteral("Sys ' \"quoted\"; DROP TABLE TOOLS; --"));
    QVERIFY(model.insertToolInDbTable(written));
    const ToolDescriptor read = db.getTool(written.getUniqueId());
    QCOMPARE(read.getUniqueId(), written.getUniqueId());
    QCOMPARE(read.getSystem(), written.getSystem());
    QCOMPARE(read.getWidth(), 27.50899);
    QCOMPARE(read.getPoints().value(1).startPoint().x(), 0.1234567);
    QCOMPARE(db.getTools([](const ToolDescriptor &) { return true; }).size(), 108);
}

void tst_ToolDatabase::uniqueIdsDifferingInCase()
{
    tool::ToolDatabaseModel model;
    auto &db = model;
    QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("case"), 1)));
    QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("CASE"), 2)));
    const auto both = db.getTools([](const ToolDescriptor &t) { return t.hasUniqueId(QStringLiteral("case")); });
    QCOMPARE(both.size(), 2);
    QCOMPARE(both.at(0).getPointCount(), 2);
    QCOMPARE(both.at(1).getPointCount(), 3);
    QCOMPARE(db.getTool(QStringLiteral("Case")).getUniqueId(), QStringLiteral("case"));
}

void tst_ToolDatabase::filterSeesHeadersOnly()
{
    ToolDatabase db;
    int seen = 0;
    const auto kept = db.getTools([&seen](const ToolDescriptor &t) {
        ++seen;
        return t.getPointCount() == 0;
    });
    QCOMPARE(seen, 107);
    QCOMPARE(kept.size(), 107);
    QVERIFY(kept.first().getPointCount() > 0);
}

void tst_ToolDatabase::importAndExport()
{
    ToolDatabase db;
    const QString folder = _dir->filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    db.exportToResource(folder, QStringLiteral("BWZ-STANDARD-10"), 0, false);
    const QString file = folder + QStringLiteral("/BWZ-STANDARD-10.xml");
    QVERIFY(QFile::exists(file));

    QVERIFY(QFile::copy(file, folder + QStringLiteral("/NEW-TOOL.xml")));
    db.importFromResource(folder + QStringLiteral("/NEW-TOOL.xml"));
    const ToolDescriptor imported = db.getTool(QStringLiteral("NEW-TOOL"));
    QCOMPARE(imported.getId(), QStringLiteral("BWZ-STANDARD-10"));
    QCOMPARE(imported.getPointCount(), 4);

    // A file named ".xml" has no unique id and stores nothing.
    QVERIFY(QFile::copy(file, folder + QStringLiteral("/.xml")));
    db.importFromResource(folder + QStringLiteral("/.xml"));
    QCOMPARE(db.getTools().size(), 108);

    // Broken files store nothing half-way.
    QFile broken(folder + QStringLiteral("/BROKEN.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<DXF><HEADER Type=\"Upperbeam\"");
    broken.close();
    QTest::ignoreMessage(QtWarningMsg, "Could not open tool file for reading!");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("BROKEN\\.xml:")));
    db.importFromResource(broken.fileName());
    QCOMPARE(db.getTools().size(), 108);

    // Well-formed, but without its header element: refused with a log line.
    QFile headless(folder + QStringLiteral("/HEADLESS.xml"));
    QVERIFY(headless.open(QIODevice::WriteOnly));
    headless.write("<DXF><DXF-POLYGON-POINT-COLLECTION><POINTS><POINT x=\"1\" y=\"1\"/></POINTS>"
                   "</DXF-POLYGON-POINT-COLLECTION></DXF>");
    headless.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("HEADLESS\\.xml' holds no tool header")));
    db.importFromResource(headless.fileName());
    QCOMPARE(db.getTool(QStringLiteral("HEADLESS")).getPointCount(), 0);
    QCOMPARE(db.getTools().size(), 108);
}

void tst_ToolDatabase::exportStaysInsideTheFolder()
{
    {
        tool::ToolDatabaseModel model;
        QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("../../escape"), 2)));
    }
    ToolDatabase db;
    const QString folder = _dir->filePath(QStringLiteral("out/inner"));
    QVERIFY(QDir().mkpath(folder));
    db.exportToResource(folder, QStringLiteral("../../escape"), 0, false);
    QVERIFY(!QFile::exists(_dir->filePath(QStringLiteral("escape.xml"))));
    const QStringList written = QDir(folder).entryList(QDir::Files);
    QCOMPARE(written, QStringList{QStringLiteral("___.._escape.xml")});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("gives no file name")));
    db.exportToResource(folder, QString(), 0, false);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void tst_ToolDatabase::factoryResetAndReopen()
{
    {
        tool::ToolDatabaseModel model;
        QVERIFY(model.insertToolInDbTable(sample(QStringLiteral("EXTRA"), 2)));
    }
    ToolDatabase db;
    QCOMPARE(db.getTools().size(), 108);
    db.closeConnection();
    db.openConnection();
    QCOMPARE(db.getTools().size(), 108);
    db.factoryReset();
    QCOMPARE(db.getTools().size(), 107);
    QCOMPARE(db.getTool(QStringLiteral("EXTRA")).getPointCount(), 0);
}

void tst_ToolDatabase::seedingIsRepeatable()
{
    const QString seedFolder = _dir->filePath(QStringLiteral("distribution/tools"));
    QVERIFY(QDir().mkpath(seedFolder));
    tool::ToolExporter::writeToResource(seedFolder + QStringLiteral("/SEED-1.xml"), sample(QString(), 4), false);
    tool::ToolExporter::writeToResource(seedFolder + QStringLiteral("/BWZ-STANDARD-10.xml"), sample(QString(), 1), false);
    PavrikSettings().setdatabaseInitTool(true);

    ToolDatabase db;
    QCOMPARE(db.getTools().size(), 108);
    QCOMPARE(db.getTool(QStringLiteral("SEED-1")).getPointCount(), 5);
    QCOMPARE(db.getTool(QStringLiteral("BWZ-STANDARD-10")).getPointCount(), 2); // replaced by the seed file
    db.openConnection();
    QCOMPARE(db.getTools().size(), 108);
    QCOMPARE(db.getTool(QStringLiteral("SEED-1")).getPointCount(), 5);
}

QTEST_GUILESS_MAIN(tst_ToolDatabase)
#include "tst_tooldatabase.moc"
