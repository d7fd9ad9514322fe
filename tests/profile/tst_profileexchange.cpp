#include "core/pavrikversions.h"
#include "material/material.h"
#include "profile/profiledescriptor.h"
#include "profile/profiledescriptorver3.h"
#include "profile/profileexporter.h"
#include "profile/profileimporter.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace profile;

namespace {

Material sampleMaterial()
{
    Material material;
    material.setId(QUuid::createUuid());
    material.setName(QStringLiteral("St37 1.50"));
    material.setType(QUuid::createUuid(), QStringLiteral("St.37"), 1.25);
    material.setThickness(1.5);
    material.setColor(Material::StainlessSteel);
    material.setEModule(210.0);
    material.setSpringBackRange(0, 0.5);
    material.setSpringBackRange(1, 0.75);
    return material;
}

ProfilePoint point(double x, double y, const QString &turnOver = QStringLiteral("NO"), bool arcMember = false,
                   int segments = 0)
{
    return ProfilePoint(x, y, 0.0, 0, false, turnOver, arcMember, segments, arcMember ? 12.5 : 0.0,
                        arcMember ? 30.0 : 0.0, arcMember ? 0.25 : 0.0, QStringLiteral("NEUTRAL"));
}

BendPoint bend(int bend1, int pointIndex, double left, double right, Stamping stamp, SideStop sideStop)
{
    return BendPoint(bend1, -1, QStringLiteral("LEFT"), QStringLiteral("NO"), 1, 2, 0, Backgauge(left, right), 90.5,
                     Instruction::ROTATE, 10.0, 20.0, 0.25, 0.5, 3.0, 0.125, 0.0625, 0.75, stamp, PowerMode::ON,
                     true, 2, true, pointIndex, QStringLiteral("RIGHT"), -1, 1, BackgaugeUnderTable::ON, sideStop);
}

// A profile whose every piece holds four points and four bends; tapered
// types also get a tapered point set.
ProfileDescriptor sampleProfile(const QString &name, ProfileType type, double pieces)
{
    ProfileDescriptor profile;
    profile.setHeader(name, 12.5, 2500.25, QUuid::createUuid(), 1.5, 0.5, Coating::TOP,
                      ProfileDescriptor::EASY_MODE, QStringLiteral("info <&> \"quoted\""), QString(),
                      QStringLiteral("4.3.11"), QStringLiteral("2.2.0.0"), type, 15.0, pieces, 6000.0, 2.5,
                      PlugSide::SECOND, PlugFlow::FIRST, PrecutType::TAPERED, PartialPiecePosition::LAST, true,
                      PrecutAlignment::END);
    profile.setPlugViewUpsideDown(true);
    const int pieceCount = int(std::ceil(profile.pieces()));
    const bool unequalSides = profile.tapered() || profile.pluggable();
    for (int piece = 0; piece < pieceCount; ++piece) {
        const double shift = 1000.0 * piece;
        profile.appendPoint(point(shift, 0.0), TaperedPointSet::MAIN, piece);
        profile.appendPoint(point(shift + 100.12345, 0.0, QStringLiteral("LEFT")), TaperedPointSet::MAIN, piece);
        profile.appendPoint(point(shift + 100.12345, 50.0, QStringLiteral("NO"), true, 1), TaperedPointSet::MAIN,
                            piece);
        profile.appendPoint(point(shift + 150.0, 60.0), TaperedPointSet::MAIN, piece);
        if (profile.tapered()) {
            profile.appendPoint(point(shift, 5.0), TaperedPointSet::TAPERED, piece);
            profile.appendPoint(point(shift + 90.0, 5.0), TaperedPointSet::TAPERED, piece);
        }
        for (int k = 0; k < 4; ++k) {
            const double left = 100.0 * k + piece + 0.5;
            profile.appendBend(bend(k, k, left, unequalSides ? left + 7.25 : left,
                                    k == 1 ? Stamping::SHEAR : Stamping::MANUAL,
                                    unequalSides ? SideStop::RIGHT : SideStop::NONE),
                               piece);
        }
    }
    return profile;
}

void comparePoints(const QMap<int, ProfilePoint> &actual, const QMap<int, ProfilePoint> &expected)
{
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const ProfilePoint &a = actual.value(it.key());
        const ProfilePoint &e = it.value();
        QCOMPARE(a.getValueX(), e.getValueX());
        QCOMPARE(a.getValueY(), e.getValueY());
        QCOMPARE(a.getValueZ(), e.getValueZ());
        QCOMPARE(a.isTurnOverPoint(), e.isTurnOverPoint());
        QCOMPARE(a.getTurnOverType(), e.getTurnOverType());
        QCOMPARE(a.isArcMember(), e.isArcMember());
        QCOMPARE(a.getArcSegmentCount(), e.getArcSegmentCount());
        QCOMPARE(a.getArcRadius(), e.getArcRadius());
        QCOMPARE(a.getArcAngle(), e.getArcAngle());
        QCOMPARE(a.getArcRise(), e.getArcRise());
        QCOMPARE(a.getDimensionType(), e.getDimensionType());
    }
}

ProfileImporter::ImportResult importFile(const QString &path, bool withMaterial = true)
{
    ProfileImporter importer(path, QUuid(), withMaterial);
    return importer.doImport();
}

// " a0=\"0\" a1=\"1\" ..." with the given number of attributes.
QByteArray attributes(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    return text;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

class tst_ProfileExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void roundTripVersion_4_3();
    void roundTripVersion4();
    void roundTripVersion3();
    void exportRefusals();
    void exportFileNames_data();
    void exportFileNames();
    void exportVersion3Values();
    void exportNeverWritesThroughALink_data();
    void exportNeverWritesThroughALink();
    void readFixtureVersion_4_3();
    void readFixtureVersion4();
    void readFixtureVersion3();
    void readFixtureBeforeFormat2();
    void oldArcWithHugeSegmentCount();
    void oldHemBecomesTwoBends();
    void badInput_data();
    void badInput();
    void importReadsOnlyRegularFiles_data();
    void importReadsOnlyRegularFiles();
    void version3Hems_data();
    void version3Hems();
    void version3Arcs_data();
    void version3Arcs();
};

void tst_ProfileExchange::roundTripVersion_4_3()
{
    testsupport::CaseDir dir;
    const ProfileDescriptor profile = sampleProfile(QStringLiteral("Plugged"), ProfileType::TAPERED_PLUGGABLE, 2.5);
    ProfileExporter exporter(profile, sampleMaterial(), dir.path(), PavrikVersions::Version_4_3);
    QCOMPARE(exporter.doExport(), QStringList());

    const ProfileImporter::ImportResult result = importFile(dir.filePath(QStringLiteral("Plugged.xml")));
    QCOMPARE(result.error, QString());
    QVERIFY(result.profile);
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), profile.getName());
    QCOMPARE(read.getCreator(), profile.getCreator());
    QCOMPARE(read.getInfo(), profile.getInfo());
    QCOMPARE(read.getAppVersion(), profile.getAppVersion());
    QCOMPARE(read.type(), profile.type());
    QCOMPARE(read.getCoating(), profile.getCoating());
    QCOMPARE(read.getLength(), profile.getLength());
    QCOMPARE(read.pieces(), 2.5);
    QCOMPARE(read.getPrecut(), profile.getPrecut());
    QCOMPARE(read.precutType(), profile.precutType());
    QCOMPARE(read.precutAlignment(), profile.precutAlignment());
    QCOMPARE(read.precutFixed(), profile.precutFixed());
    QCOMPARE(read.precutFixedFromProfile(), profile.precutFixedFromProfile());
    QCOMPARE(read.overlap(), profile.overlap());
    QCOMPARE(read.partialPiecePosition(), profile.partialPiecePosition());
    QCOMPARE(read.plugFlow(), profile.plugFlow());
    QCOMPARE(read.plugSide(), profile.plugSide());
    QCOMPARE(read.plugSpacing(), profile.plugSpacing());
    QCOMPARE(read.plugViewUpsideDown(), profile.plugViewUpsideDown());
    QCOMPARE(read.totalLength(), profile.totalLength());
    QCOMPARE(read.getCorrectionAngle(), profile.getCorrectionAngle());
    QVERIFY(read.getMaterial().isNull());
    QVERIFY(!read.id().isNull());
    for (int piece = 0; piece < 3; ++piece) {
        comparePoints(read.getPointCollection(TaperedPointSet::MAIN, piece),
                      profile.getPointCollection(TaperedPointSet::MAIN, piece));
        comparePoints(read.getPointCollection(TaperedPointSet::TAPERED, piece),
                      profile.getPointCollection(TaperedPointSet::TAPERED, piece));
        QCOMPARE(read.getBendsInPointOrder(piece), profile.getBendsInPointOrder(piece));
    }

    QVERIFY(result.material);
    const Material expected = sampleMaterial();
    QVERIFY(result.material->id().isNull());
    QCOMPARE(result.material->name(), expected.name());
    QCOMPARE(result.material->thickness(), expected.thickness());
    QCOMPARE(result.material->type().name, expected.type().name);
    QCOMPARE(result.material->springBackRanges(), expected.springBackRanges());

    // A second import is a new profile.
    QVERIFY(importFile(dir.filePath(QStringLiteral("Plugged.xml"))).profile->id() != read.id());
}

void tst_ProfileExchange::roundTripVersion4()
{
    testsupport::CaseDir dir;
    const ProfileDescriptor profile = sampleProfile(QStringLiteral("Roof"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    ProfileExporter exporter(profile, sampleMaterial(), dir.path(), PavrikVersions::Version_4);
    QCOMPARE(exporter.doExport(), QStringList());

    const ProfileImporter::ImportResult result = importFile(dir.filePath(QStringLiteral("Roof_Version4.xml")));
    QCOMPARE(result.error, QString());
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Roof"));
    QCOMPARE(read.getInfo(), profile.getInfo());
    QCOMPARE(read.getCreator(), profile.getCreator());
    QCOMPARE(read.getCoating(), profile.getCoating());
    QCOMPARE(read.getPrecut(), profile.getPrecut());
    QCOMPARE(read.getLength(), profile.getLength());
    QCOMPARE(read.getCorrectionAngle(), profile.getCorrectionAngle());
    comparePoints(read.getPointCollection(TaperedPointSet::MAIN, -1),
                  profile.getPointCollection(TaperedPointSet::MAIN, -1));
    QCOMPARE(read.getBendsInPointOrder(-1), profile.getBendsInPointOrder(-1));
    QVERIFY(result.material);
}

void tst_ProfileExchange::roundTripVersion3()
{
    testsupport::CaseDir dir;
    const ProfileDescriptor profile = sampleProfile(QStringLiteral("Shed"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    ProfileExporter exporter(profile, sampleMaterial(), dir.path(), PavrikVersions::Version_3);
    QCOMPARE(exporter.doExport(), QStringList());

    const ProfileImporter::ImportResult result = importFile(dir.filePath(QStringLiteral("Shed_Version3.xml")));
    QCOMPARE(result.error, QString());
    QVERIFY(!result.material);
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Shed"));
    QCOMPARE(read.getInfo(), profile.getInfo());
    QCOMPARE(read.getCreator(), profile.getCreator());
    QCOMPARE(read.getCoating(), profile.getCoating());
    QCOMPARE(read.getPrecut(), profile.getPrecut());
    QCOMPARE(read.getLength(), profile.getLength());
    const QMap<int, ProfilePoint> points = read.getPointCollection(TaperedPointSet::MAIN, -1);
    const QMap<int, ProfilePoint> expected = profile.getPointCollection(TaperedPointSet::MAIN, -1);
    QCOMPARE(points.size(), expected.size());
    for (int k = 0; k < points.size(); ++k)
        QCOMPARE(points.value(k).toPointF(), expected.value(k).toPointF());
    QCOMPARE(read.getBendsInPointOrder(-1).size(), 4);
}

void tst_ProfileExchange::exportRefusals()
{
    testsupport::CaseDir dir;
    const ProfileDescriptor tapered = sampleProfile(QStringLiteral("Cone"), ProfileType::TAPERED_NOT_PLUGGABLE, 1);
    const int all = PavrikVersions::Version_4_3 | PavrikVersions::Version_4 | PavrikVersions::Version_3;

    QCOMPARE(ProfileExporter(tapered, sampleMaterial(), dir.path(), 0).doExport(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());

    const QStringList messages = ProfileExporter(tapered, sampleMaterial(), dir.path(), all).doExport();
    QCOMPARE(messages,
             QStringList({QStringLiteral("Cannot export tapered and/or pluggable profile 'Cone' to version 4!"),
                          QStringLiteral("Cannot export tapered and/or pluggable profile 'Cone' to version 3!")}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Cone.xml")});

    testsupport::CaseDir second;
    const ProfileDescriptor plain = sampleProfile(QStringLiteral("Flat"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    Material invalid = sampleMaterial();
    invalid.setId(QUuid());
    const QStringList refused = ProfileExporter(plain, invalid, second.path(), all).doExport();
    const QString invalidMessage = QStringLiteral("Invalid material in exported profile 'Flat'!");
    QCOMPARE(refused, QStringList({invalidMessage, invalidMessage}));
    QCOMPARE(QDir(second.path()).entryList(QDir::Files), QStringList{QStringLiteral("Flat_Version3.xml")});

    const QStringList missingFolder =
        ProfileExporter(plain, sampleMaterial(), second.filePath(QStringLiteral("missing")), PavrikVersions::Version_4_3)
            .doExport();
    QCOMPARE(missingFolder.size(), 1);
    QVERIFY(missingFolder.first().contains(QStringLiteral("could not be opened for writing")));
}

void tst_ProfileExchange::exportFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("version suffix") << QStringLiteral("Roof_Version4_3")
                                    << QStringList{QStringLiteral("Roof.xml"), QStringLiteral("Roof_Version3.xml"),
                                                   QStringLiteral("Roof_Version4.xml")};
    QTest::newRow("parent folder") << QStringLiteral("../../Evil") << QStringList();
    QTest::newRow("quotes") << QStringLiteral("A \"quoted\" 'name'") << QStringList();
}

void tst_ProfileExchange::exportFileNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    testsupport::CaseDir outer;
    const QString folder = outer.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(folder));
    const ProfileDescriptor profile = sampleProfile(name, ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    const int all = PavrikVersions::Version_4_3 | PavrikVersions::Version_4 | PavrikVersions::Version_3;
    QCOMPARE(ProfileExporter(profile, sampleMaterial(), folder, all).doExport(), QStringList());

    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    if (!files.isEmpty())
        QCOMPARE(written, files);
    QCOMPARE(written.size(), 3);
    // Nothing lands beside or above the chosen folder.
    QCOMPARE(QDir(outer.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("target")});
    // The name itself survives inside the file.
    const ProfileImporter::ImportResult result = importFile(QDir(folder).filePath(written.first()));
    QCOMPARE(result.profile->getName(), ProfileExporter::baseName(name));
}

void tst_ProfileExchange::exportVersion3Values()
{
    testsupport::CaseDir dir;
    ProfileDescriptor profile = sampleProfile(QStringLiteral("Old"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    QCOMPARE(ProfileExporter(profile, sampleMaterial(), dir.path(), PavrikVersions::Version_3 | PavrikVersions::Version_4)
                 .doExport(),
             QStringList());

    QFile file(dir.filePath(QStringLiteral("Old_Version3.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.attribute(QStringLiteral("MATERIAL")), QStringLiteral("St,37_1,50"));
    QCOMPARE(root.attribute(QStringLiteral("XML_VERSION")), QStringLiteral("1.1.0.0"));
    QVERIFY(!root.hasAttribute(QStringLiteral("profile-name")));
    const QDomElement firstBend = root.elementsByTagName(QStringLiteral("BEND-POINT")).item(1).toElement();
    QCOMPARE(firstBend.attribute(QStringLiteral("backGaugePointIndexLeft")), QStringLiteral("-1"));
    QCOMPARE(firstBend.attribute(QStringLiteral("Stamp")), QStringLiteral("TRUE")); // shear still stamps here
    QVERIFY(root.elementsByTagName(QStringLiteral("MATERIAL")).isEmpty());

    QFile version4(dir.filePath(QStringLiteral("Old_Version4.xml")));
    QVERIFY(version4.open(QIODevice::ReadOnly));
    QVERIFY(document.setContent(&version4));
    const QDomElement shear = document.elementsByTagName(QStringLiteral("BEND-POINT")).item(1).toElement();
    QCOMPARE(shear.attribute(QStringLiteral("stamp")), QStringLiteral("FALSE"));
    QCOMPARE(shear.attribute(QStringLiteral("stamp-mode")), QStringLiteral("SHEAR"));
    QCOMPARE(shear.attribute(QStringLiteral("backgauge-pointindex-right")), QStringLiteral("-1"));
    QVERIFY(!document.documentElement().hasAttribute(QStringLiteral("profile-name")));
}

void tst_ProfileExchange::exportNeverWritesThroughALink_data()
{
    QTest::addColumn<QString>("name");     // the file already on the stick
    QTest::addColumn<QString>("pointsTo"); // what it links to, relative to the case; empty: a plain file

    QTest::addRow("file of version 4.3 links to a file elsewhere") << "Ridge.xml" << "elsewhere/victim.xml";
    QTest::addRow("file of version 4 links to a file elsewhere") << "Ridge_Version4.xml" << "elsewhere/victim.xml";
    QTest::addRow("link to a file not there yet") << "Ridge.xml" << "elsewhere/new.xml";
    QTest::addRow("link to a folder") << "Ridge.xml" << "elsewhere";
    QTest::addRow("plain file of an earlier export") << "Ridge.xml" << "";
}

// The stick's folder holds a file of the exported name; a link is left as it
// is and so is what it points to, the other version is still written.
void tst_ProfileExchange::exportNeverWritesThroughALink()
{
    QFETCH(QString, name);
    QFETCH(QString, pointsTo);
    testsupport::CaseDir dir;
    const QString stick = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
    writeFile(dir.filePath(QStringLiteral("elsewhere/victim.xml")), "victim");
    const QString existing = stick + QLatin1Char('/') + name;
    if (pointsTo.isEmpty())
        writeFile(existing, "earlier");
    else
        QVERIFY(QFile::link(dir.filePath(pointsTo), existing));

    const ProfileDescriptor profile = sampleProfile(QStringLiteral("Ridge"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
    const QStringList messages =
        ProfileExporter(profile, sampleMaterial(), stick, PavrikVersions::Version_4_3 | PavrikVersions::Version_4)
            .doExport();

    QStringList expectedFiles{QStringLiteral("Ridge.xml"), QStringLiteral("Ridge_Version4.xml")};
    if (pointsTo.isEmpty()) {
        QCOMPARE(messages, QStringList());
    } else {
        QCOMPARE(messages, QStringList{QStringLiteral("File '%1' is a link and was not overwritten!")
                                           .arg(QDir::toNativeSeparators(existing))});
        QCOMPARE(QFileInfo(existing).symLinkTarget(), dir.filePath(pointsTo));
    }
    // Nothing elsewhere changed, and no temporary file stays on the stick.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("victim.xml")});
    QFile victim(dir.filePath(QStringLiteral("elsewhere/victim.xml")));
    QVERIFY(victim.open(QIODevice::ReadOnly));
    QCOMPARE(victim.readAll(), QByteArray("victim"));
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name),
             expectedFiles);
    // What was written is the profile.
    for (const QString &file : qAsConst(expectedFiles)) {
        if (stick + QLatin1Char('/') + file == existing && !pointsTo.isEmpty())
            continue;
        QVERIFY(!QFileInfo(stick + QLatin1Char('/') + file).isSymLink());
        const ProfileImporter::ImportResult result = importFile(stick + QLatin1Char('/') + file);
        QVERIFY2(result.profile, qPrintable(result.error));
        QCOMPARE(result.profile->getName(), QStringLiteral("Ridge"));
    }
}

void tst_ProfileExchange::readFixtureVersion_4_3()
{
    const ProfileImporter::ImportResult result = importFile(QFINDTESTDATA("data/Gutter.xml"));
    QCOMPARE(result.error, QString());
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Gutter"));
    QCOMPARE(read.getInfo(), QStringLiteral("INFO TEXT with Stamp"));
    QCOMPARE(read.getCreator(), ProfileDescriptor::EASY_MODE);
    QCOMPARE(read.precutFixed(), true);
    QCOMPARE(read.precutFixedFromProfile(), false);
    QCOMPARE(read.getCoating(), Coating::TOP);

    const QMap<int, ProfilePoint> points = read.getPointCollection(TaperedPointSet::MAIN, -1);
    QCOMPARE(points.size(), 3); // neither the comment nor the tapered point of a plain profile
    QCOMPARE(points.value(1).getValueX(), 100.12345);
    QCOMPARE(points.value(2).getDimensionType(), QStringLiteral("INSIDE"));

    const QMap<int, BendPoint> bends = read.getBendsInPointOrder(-1);
    QCOMPARE(bends.size(), 3);
    const BendPoint &b = bends.value(1);
    QCOMPARE(b.getBackgauge().left(), 1234.56789);
    QCOMPARE(b.getBackgauge().right(), 1000.0);
    QCOMPARE(b.getBackgaugeUnderTable(), BackgaugeUnderTable::ON);
    QCOMPARE(b.getInstruction(), Instruction::ROTATE);
    QCOMPARE(b.getStamp(), Stamping::MANUAL);
    QCOMPARE(b.getPowerMode(), PowerMode::ON);
    QCOMPARE(b.getSwap(), true);
    QCOMPARE(b.getRepetitions(), 2);
    QCOMPARE(b.sideStop(), SideStop::RIGHT);
    QCOMPARE(b.pointIndex(), 1);
    QCOMPARE(bends.value(0).pointIndex(), -1);
    QCOMPARE(bends.value(2).pointIndex(), -1);
    QCOMPARE(bends.value(2).getStamp(), Stamping::SHEAR);

    QVERIFY(result.material);
    QCOMPARE(result.material->type().name, QStringLiteral("St37"));
    QCOMPARE(result.material->springBackRanges().value(1), 0.75);
    QVERIFY(!importFile(QFINDTESTDATA("data/Gutter.xml"), false).material);
}

void tst_ProfileExchange::readFixtureVersion4()
{
    const ProfileImporter::ImportResult result = importFile(QFINDTESTDATA("data/Roof_Version4.xml"));
    QCOMPARE(result.error, QString());
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Roof"));
    QCOMPARE(read.getCoating(), Coating::BOTTOM);
    QCOMPARE(read.getLength(), 1234.56789);
    QVERIFY(!result.material);
    const BendPoint b = read.getBendsInPointOrder(-1).value(1);
    QCOMPARE(b.getBackgauge().left(), 1234.56789); // full precision, both sides
    QCOMPARE(b.getBackgauge().right(), 1234.56789);
    QCOMPARE(b.getTurnOverType(), QStringLiteral("LEFT")); // from the point's turn-over type
    QCOMPARE(b.getStamp(), Stamping::AUTOMATIC);
    QCOMPARE(b.getInstruction(), Instruction::TURN);
}

void tst_ProfileExchange::readFixtureVersion3()
{
    const ProfileImporter::ImportResult result = importFile(QFINDTESTDATA("data/Shed_Version3.xml"));
    QCOMPARE(result.error, QString());
    QVERIFY(!result.material);
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Shed"));
    QCOMPARE(read.getCreator(), ProfileDescriptor::GRAPHIC_MODE);
    QCOMPARE(read.getInfo(), QStringLiteral("old Stamp INFO"));
    QCOMPARE(read.getPrecut(), 5.0);
    QCOMPARE(read.getLength(), 3000.0);
    QCOMPARE(read.getCoating(), Coating::TOP);
    QCOMPARE(read.getPointCollection(TaperedPointSet::MAIN, -1).size(), 4);

    const QMap<int, BendPoint> bends = read.getBendsInPointOrder(-1);
    QCOMPARE(bends.size(), 4);
    QCOMPARE(bends.value(0), BendPoint()); // first and last bends are reset
    QCOMPARE(bends.value(3), BendPoint());
    QCOMPARE(bends.value(1).getBackgauge().right(), 50.0);
    QCOMPARE(bends.value(1).getCorrectionBackgauge(), 0.1);
    QCOMPARE(bends.value(1).getStamp(), Stamping::AUTOMATIC);
    QCOMPARE(bends.value(1).getInstruction(), Instruction::FLIP); // top coating turns, LEFT rotates
    QCOMPARE(bends.value(2).getInstruction(), Instruction::ROTATE); // side changes from bend 1
    QCOMPARE(bends.value(2).getStamp(), Stamping::NO);
}

void tst_ProfileExchange::readFixtureBeforeFormat2()
{
    const ProfileImporter::ImportResult result = importFile(QFINDTESTDATA("data/Ancient.xml"));
    QCOMPARE(result.error, QString());
    const ProfileDescriptor &read = *result.profile;
    QCOMPARE(read.getName(), QStringLiteral("Ancient"));
    QCOMPARE(read.getCreator(), ProfileDescriptor::UNDEFINED);
    const QMap<int, BendPoint> bends = read.getBendsInPointOrder(-1);
    QCOMPARE(bends.size(), 4);
    // An unsequenced inner bend takes its angle from the outline.
    QCOMPARE(bends.value(1).getBendPlane1(), QStringLiteral("RIGHT"));
    QCOMPARE(std::abs(bends.value(1).getBendingAngle()), 90.0);
    QCOMPARE(bends.value(2).getInstruction(), Instruction::ROTATE);
}

// Files before format 2.0.0.0 pass through the fix-ups; segment counts from
// the file must not drive them past the outline.
void tst_ProfileExchange::oldArcWithHugeSegmentCount()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("Arc.xml"));
    writeFile(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PROFILE XML_VERSION=\"1.1.0.0\"><POINTS>"
                    "<POINT x=\"0\"/><POINT x=\"1\" arc-member=\"TRUE\" arc-segmentcount=\"2147483647\"/>"
                    "<POINT x=\"2\" arc-member=\"TRUE\"/><POINT x=\"3\"/></POINTS><BEND-SEQUENCE>"
                    "<BEND-POINT/><!-- no bend --><BEND-POINT bendplane-nr1=\"LEFT\" backgauge=\"5\"/>"
                    "<BEND-POINT backgauge=\"7\"/><BEND-POINT/></BEND-SEQUENCE></PROFILE>");
    const ProfileImporter::ImportResult result = importFile(path);
    QCOMPARE(result.error, QString());
    QCOMPARE(result.profile->getPointCollection(TaperedPointSet::MAIN, -1).size(), 4);
    const QMap<int, BendPoint> bends = result.profile->getBendsInPointOrder(-1);
    QCOMPARE(bends.size(), 4);
    QCOMPARE(bends.value(1).getStamp(), Stamping::AUTOMATIC);
    QCOMPARE(bends.value(2).getStamp(), Stamping::AUTOMATIC);
}

// Before format 2.0.0.0 a hem was one bend with two sequence numbers on a
// folded-back outline; it arrives as an opening and a closing bend.
void tst_ProfileExchange::oldHemBecomesTwoBends()
{
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("Hem.xml"));
    writeFile(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PROFILE XML_VERSION=\"1.1.0.0\"><POINTS>"
                    "<POINT x=\"0\" y=\"0\"/><POINT x=\"100\" y=\"0\" turn-over-type=\"NO\"/>"
                    "<POINT x=\"100\" y=\"1\" is-overturn-point=\"TRUE\"/><POINT x=\"0\" y=\"1\"/></POINTS>"
                    "<BEND-SEQUENCE><BEND-POINT/>"
                    "<BEND-POINT bend-nr1=\"2\" bend-nr2=\"3\" bendplane-nr1=\"RIGHT\" bendplane-nr2=\"LEFT\"/>"
                    "<BEND-POINT/><BEND-POINT/></BEND-SEQUENCE></PROFILE>");
    const ProfileImporter::ImportResult result = importFile(path);
    QCOMPARE(result.error, QString());
    const QMap<int, BendPoint> bends = result.profile->getBendsInPointOrder(-1);
    const BendPoint opening = bends.value(1);
    const BendPoint closing = bends.value(2);
    QCOMPARE(opening.getDirection(), 1);
    QCOMPARE(opening.pointIndex(), 2);
    QCOMPARE(opening.getBend2(), -1);
    QCOMPARE(opening.getBendPlane2(), QStringLiteral("NO"));
    QVERIFY(!opening.isClosingHem());
    QVERIFY(closing.isClosingHem());
    QCOMPARE(closing.getBend1(), 3);
    QCOMPARE(closing.getBendPlane1(), QStringLiteral("LEFT"));
    QCOMPARE(closing.hemPointIndex(), 1);
    QCOMPARE(closing.pointIndex(), 2);
    QCOMPARE(closing.getTurnOverType(), QStringLiteral("LEFT"));
}

void tst_ProfileExchange::badInput_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("logged");

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    QTest::newRow("malformed") << "m.xml" << QByteArray(head + "<PROFILE><POINTS></PROFILE>")
                               << "could not be parsed" << true;
    QFile gutter(QFINDTESTDATA("data/Gutter.xml"));
    QVERIFY(gutter.open(QIODevice::ReadOnly));
    QTest::newRow("truncated") << "t.xml" << gutter.readAll().left(700) << "could not be parsed" << true;
    QTest::newRow("empty") << "e.xml" << QByteArray() << "contains no data" << true;
    QTest::newRow("no profile") << "n.xml" << QByteArray(head + "<MATERIAL name=\"x\"/>")
                                << "does not contain profile data" << false;
    QTest::newRow("nameless file") << ".xml" << QByteArray(head + "<PROFILE length=\"1\"/>")
                                   << "does not name a profile" << false;
    QTest::newRow("nan coordinate")
        << "c.xml" << QByteArray(head + "<PROFILE>\n<POINTS>\n<POINT x=\"nan\" y=\"0\"/></POINTS></PROFILE>")
        << "invalid number in 'x' at line 4" << false;
    QTest::newRow("huge pieces") << "h.xml" << QByteArray(head + "<PROFILE profile-type=\"3\" pieces=\"1e300\"/>")
                                 << "invalid number of pieces" << false;
    QTest::newRow("no pieces") << "z.xml" << QByteArray(head + "<PROFILE pieces=\"0\"/>")
                               << "invalid number of pieces" << false;
    // Deep enough to overflow the stack of the DOM parser.
    QTest::newRow("nested 30000 deep")
        << "d.xml"
        << QByteArray(head + "<PROFILE>" + QByteArray("<a>").repeated(30000) + QByteArray("</a>").repeated(30000)
                      + "</PROFILE>")
        << "nests elements deeper than 64 levels at line 2, column 201" << true;
    QTest::newRow("larger than 4 MiB") << "l.xml"
                                       << QByteArray(head + "<PROFILE info=\"" + QByteArray(4 * 1024 * 1024, 'x')
                                                     + "\"/>")
                                       << "is larger than 4194304 bytes" << true;
    QTest::newRow("element with 257 attributes")
        << "a.xml" << QByteArray(head + "<PROFILE" + attributes(257) + "/>")
        << "holds an element with more than 256 attributes at line 2" << true;
    QTest::newRow("more than 500000 nodes")
        << "k.xml" << QByteArray(head + "<PROFILE>" + QByteArray("<a/>").repeated(500000) + "</PROFILE>")
        << "holds more than 500000 XML nodes" << true;
    QTest::newRow("more than 10000 points")
        << "q.xml" << QByteArray(head + "<PROFILE><POINTS>" + QByteArray("<POINT x=\"1\" y=\"2\"/>").repeated(10001)
                                 + "</POINTS></PROFILE>")
        << "holds more than 10000 points" << false;
    QTest::newRow("more than 10000 bends")
        << "b.xml" << QByteArray(head + "<PROFILE><BEND-SEQUENCE>" + QByteArray("<BEND-POINT/>").repeated(10001)
                                 + "</BEND-SEQUENCE></PROFILE>")
        << "holds more than 10000 bends" << false;
    QTest::newRow("piece outside")
        << "p.xml"
        << QByteArray(head + "<PROFILE profile-type=\"3\" pieces=\"2\"><BEND-SEQUENCE>"
                             "<BEND-POINT piece-number=\"2\"/></BEND-SEQUENCE></PROFILE>")
        << "bend outside the profile's pieces" << false;
}

void tst_ProfileExchange::badInput()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    QFETCH(bool, logged);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(fileName);
    writeFile(path, content);
    if (logged)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ProfileImporter: ")));
    const ProfileImporter::ImportResult result = importFile(path);
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    QVERIFY(result.error.contains(path));
    QVERIFY(!result.profile);
    QVERIFY(!result.material);
}

void tst_ProfileExchange::importReadsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind"); // fifo, link to fifo, link to device, folder

    QTest::addRow("FIFO") << "fifo";
    QTest::addRow("link to a FIFO") << "link to fifo";
    QTest::addRow("link to a device that never ends") << "link to device";
    QTest::addRow("folder") << "folder";
}

// Named x.xml on the stick, none of them is read: a FIFO would block the
// import until some writer came. A writer stands by here, so that the import
// does not wait for good where it would open the FIFO; it hands over a whole
// profile file, which must not be imported.
void tst_ProfileExchange::importReadsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("x.xml"));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    const bool piped = kind.endsWith(QLatin1String("fifo"));
    if (piped)
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QVERIFY(QFile::rename(fifo, path));
    else if (kind == QLatin1String("link to fifo"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("link to device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(QDir().mkpath(path));

    QByteArray profileFile;
    {
        testsupport::CaseDir source;
        const ProfileDescriptor profile = sampleProfile(QStringLiteral("x"), ProfileType::NOT_TAPERED_NOT_PLUGGABLE, 1);
        QCOMPARE(ProfileExporter(profile, sampleMaterial(), source.path(), PavrikVersions::Version_4_3).doExport(),
                 QStringList());
        QFile file(source.filePath(QStringLiteral("x.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        profileFile = file.readAll();
    }
    // A writer that finds the reader gone gets EPIPE instead of the signal.
    const auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
    const QByteArray fifoName = QFile::encodeName(kind == QLatin1String("fifo") ? path : fifo);
    std::thread writer([&fifoName, &profileFile, piped] {
        if (!piped)
            return;
        const int handle = ::open(fifoName.constData(), O_WRONLY);
        if (handle >= 0) {
            (void)::write(handle, profileFile.constData(), size_t(profileFile.size()));
            ::close(handle);
        }
    });

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("ProfileImporter: File '%1' is not readable").arg(path)));
    const ProfileImporter::ImportResult result = importFile(path);

    // The writer still waiting for a reader is let go.
    const int release = piped ? ::open(fifoName.constData(), O_RDONLY | O_NONBLOCK) : -1;
    writer.join();
    if (release >= 0)
        ::close(release);
    std::signal(SIGPIPE, previousHandler);

    QCOMPARE(result.error, QStringLiteral("File '%1' is not readable.").arg(path));
    QVERIFY(!result.profile);
    QVERIFY(!result.material);
}

void tst_ProfileExchange::version3Hems_data()
{
    QTest::addColumn<int>("closingStep");
    QTest::newRow("sequenced closing") << 4;
    QTest::newRow("unsequenced closing") << -1;
}

void tst_ProfileExchange::version3Hems()
{
    QFETCH(int, closingStep);
    ProfileDescriptor profile;
    for (int k = 0; k < 7; ++k) {
        profile.appendPoint(point(10.0 * k, 0.0), TaperedPointSet::MAIN, 0);
        BendPoint b;
        b.setBend1(k == 0 || k == 6 ? -1 : k);
        b.setPointIndex(k);
        if (k == 4) {
            b.setBend1(3);
            b.setDirection(1);
            b.setBendPlane1(QStringLiteral("LEFT"));
        } else if (k == 5) {
            b.setBend1(closingStep);
            b.setPointIndex(4);
            b.setBendPlane1(QStringLiteral("RIGHT"));
            b.setTurnOverType(QStringLiteral("LEFT"));
        }
        profile.appendBend(b, 0);
    }

    const ProfileDescriptorVer3 record(profile);
    QVERIFY(record.name.isEmpty());
    QVERIFY(record.material.isNull());
    QCOMPARE(record.xmlVersion, QStringLiteral("1.1.0.0"));
    QCOMPARE(record.bends.value(4).bend1, 3);
    QCOMPARE(record.bends.value(5).bend1, -1);
    QCOMPARE(record.bends.value(5).bendPlane1, QStringLiteral("NO"));
    QCOMPARE(record.points.value(5).turnOverPoint, true);
    if (closingStep > 0) {
        QCOMPARE(record.bends.value(4).bend2, 4);
        QCOMPARE(record.bends.value(4).bendPlane2, QStringLiteral("RIGHT"));
        QCOMPARE(record.points.value(4).turnOverType, QStringLiteral("LEFT"));
    } else {
        QCOMPARE(record.bends.value(4).bend2, -1);
        QCOMPARE(record.bends.value(4).bendPlane2, QStringLiteral("NO"));
        QCOMPARE(record.points.value(4).turnOverType, QStringLiteral("NO"));
    }
}

void tst_ProfileExchange::version3Arcs_data()
{
    QTest::addColumn<QVector<double>>("backgauges");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("rising run is reversed") << QVector<double>{10, 20, 30, 40} << QVector<double>{40, 30, 20, 10};
    QTest::newRow("falling run stays") << QVector<double>{40, 30, 20, 10} << QVector<double>{40, 30, 20, 10};
}

void tst_ProfileExchange::version3Arcs()
{
    QFETCH(QVector<double>, backgauges);
    QFETCH(QVector<double>, expected);
    ProfileDescriptor profile;
    for (int k = 0; k < 8; ++k) {
        const bool member = k >= 2 && k <= 5;
        profile.appendPoint(point(10.0 * k, k * k, QStringLiteral("NO"), member, member ? 3 : 0),
                            TaperedPointSet::MAIN, 0);
        BendPoint b;
        b.setBend1(k == 1 ? 2 : 1);
        b.setBend2(3);
        b.setPointIndex(k);
        b.setStampState(Stamping::SHEAR);
        b.setInstruction(Instruction::ROTATE);
        if (member)
            b.setBackgauge(Backgauge(backgauges.at(k - 2), 0.0));
        profile.appendBend(b, 0);
    }

    const ProfileDescriptorVer3 record(profile);
    for (int k = 2; k <= 5; ++k) {
        QCOMPARE(record.bends.value(k).backgauge, expected.at(k - 2));
        QCOMPARE(record.bends.value(k).bend2, -1);
    }
    QCOMPARE(record.bends.value(6).bend2, 3);
    QCOMPARE(record.points.value(5).arcMember, false);
    QCOMPARE(record.points.value(5).arcSegmentCount, 0);
    QCOMPARE(record.bends.value(5).stamp, false);
    QCOMPARE(record.bends.value(4).stamp, true); // shear stamps in this format
    QCOMPARE(record.bends.value(0).instruction, Instruction::NO_ACTION); // the first bend numbered 1
    QCOMPARE(record.bends.value(2).instruction, Instruction::ROTATE);
}

QTEST_GUILESS_MAIN(tst_ProfileExchange)
#include "tst_profileexchange.moc"
