/*
 * Checks how a list of triangles becomes a Qt 3D mesh and how asset names turn into URLs. The mesh
 * tests build triangles with a local helper, pass them to mesh() or meshIndexData(), and read the
 * resulting attributes and raw buffers back byte by byte. The asset tests put entries into a
 * temporary folder or name a missing one, then compare the URL that assetUrl() returns.
 * Table-driven tests take their rows from the function of the same name ending in _data.
 */
#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"
#include "view3d/pavrik3d.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>
#include <memory>

// The geometry the 3D views build from their own triangles, and where their
// pictures and models are looked for.

namespace {

// Gives the nine position coordinates the values 1 to 9, so a float read from the wrong place in
// the buffer shows up as a wrong number. Normal, colour and texture coordinate are the same at the
// three corners.
Triangle3D triangle(const QColor &color, const QPointF &texture)
{
    Triangle3D t;
    t.position1 = QVector3D(1, 2, 3);
    t.position2 = QVector3D(4, 5, 6);
    t.position3 = QVector3D(7, 8, 9);
    t.normal1 = t.normal2 = t.normal3 = QVector3D(0, 0, 1);
    t.color1 = t.color2 = t.color3 = color;
    t.textureCoordinate1 = t.textureCoordinate2 = t.textureCoordinate3 = texture;
    return t;
}

// The offset counts bytes, not floats, and offset plus four must stay within the array. Copying
// the bytes avoids reading a float through a pointer that may not be aligned for it.
float floatAt(const QByteArray &data, int offset)
{
    float value = 0.0F;
    std::memcpy(&value, data.constData() + offset, sizeof(value));
    return value;
}

} // namespace

class tst_Pavrik3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneTriangle();
    void indexWidth_data();
    void indexWidth();
    void assetUrl_data();
    void assetUrl();
    void safeAssetNames_data();
    void safeAssetNames();
    void builtInAssets_data();
    void builtInAssets();
};

// Qt Test calls this once before the test functions, so the paths are isolated before assetUrl()
// stores a folder in the settings.
void tst_Pavrik3D::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_Pavrik3D::oneTriangle()
{
    // Alpha 0 still stores the colour: only red, green and blue reach the mesh.
    const QVector<Triangle3D> triangles{triangle(QColor(255, 0, 0, 0), QPointF(1, 1))};
    // Parent of both meshes built here: as their owner it deletes them when the test returns, so
    // neither needs a delete.
    Qt3DCore::QNode root;
    Qt3DRender::QGeometryRenderer *renderer = mesh(triangles, &root);
    QCOMPARE(renderer->parent(), &root);
    QCOMPARE(renderer->vertexCount(), 3);
    QCOMPARE(renderer->primitiveType(), Qt3DRender::QGeometryRenderer::Triangles);

    const QVector<Qt3DRender::QAttribute *> attributes = renderer->geometry()->attributes();
    QCOMPARE(attributes.size(), 5);
    const QStringList names{Qt3DRender::QAttribute::defaultPositionAttributeName(),
                            Qt3DRender::QAttribute::defaultNormalAttributeName(),
                            Qt3DRender::QAttribute::defaultColorAttributeName(),
                            Qt3DRender::QAttribute::defaultTextureCoordinateAttributeName()};
    // Byte offsets within one vertex: three floats each for position, normal and colour, then two
    // for the texture coordinate. That makes 11 floats, hence the stride of 44 bytes.
    const QVector<uint> offsets{0, 12, 24, 36};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(attributes.at(i)->name(), names.at(i));
        QCOMPARE(attributes.at(i)->byteOffset(), offsets.at(i));
        QCOMPARE(attributes.at(i)->byteStride(), 44U);
        QCOMPARE(attributes.at(i)->count(), 3U);
    }
    // The attributes share one interleaved layout, so the position attribute's buffer also yields
    // colour and texture values. Three vertices of 44 bytes make 132.
    const QByteArray vertices = attributes.at(0)->buffer()->data();
    QCOMPARE(vertices.size(), 132);
    QCOMPARE(floatAt(vertices, 44), 4.0F);     // second corner's x
    QCOMPARE(floatAt(vertices, 24), 1.0F);     // red
    QCOMPARE(floatAt(vertices, 28), 0.0F);     // green
    QCOMPARE(floatAt(vertices, 36), 1.0F);     // texture x
    QCOMPARE(floatAt(vertices, 40), 1.0F);     // texture y

    // The index attribute comes after the four vertex attributes; indexWidth() relies on the same
    // position.
    Qt3DRender::QAttribute *index = attributes.at(4);
    QCOMPARE(index->attributeType(), Qt3DRender::QAttribute::IndexAttribute);
    QCOMPARE(index->vertexBaseType(), Qt3DRender::QAttribute::UnsignedShort);
    const QByteArray indices = index->buffer()->data();
    // Three indices of two bytes each.
    QCOMPARE(indices.size(), 6);
    const auto *values = reinterpret_cast<const quint16 *>(indices.constData());
    QCOMPARE(QVector<quint16>(values, values + 3), (QVector<quint16>{0, 1, 2}));

    // No triangles: empty buffers, nothing drawn.
    Qt3DRender::QGeometryRenderer *empty = mesh({}, &root);
    QCOMPARE(empty->vertexCount(), 0);
    QVERIFY(empty->geometry()->attributes().at(0)->buffer()->data().isEmpty());
}

// The rows sit on both sides of the 16-bit limit. 21845 triangles have 65535 corners, so the
// highest index is 65534 and fits in two bytes; 21846 have 65538, and index 65537 needs four.
void tst_Pavrik3D::indexWidth_data()
{
    QTest::addColumn<int>("triangles");
    QTest::addColumn<int>("bytesPerIndex");
    QTest::addRow("the largest 16-bit mesh") << 21845 << 2;
    QTest::addRow("one triangle more") << 21846 << 4;
}

void tst_Pavrik3D::indexWidth()
{
    QFETCH(int, triangles);
    QFETCH(int, bytesPerIndex);
    const int count = 3 * triangles;
    // Takes the number of corners, not of triangles, and numbers them from 0 without sharing any
    // between triangles.
    const QByteArray data = meshIndexData(count);
    QCOMPARE(data.size(), count * bytesPerIndex);
    // The last corner keeps its own number: a wrapped 16-bit index would
    // point back to the mesh's start.
    quint32 last = 0;
    // Copies only the width of one index into a zeroed 32-bit value, so one comparison serves both
    // widths. For the two-byte case this counts on little-endian order, where the copied bytes are
    // the low ones.
    std::memcpy(&last, data.constData() + data.size() - bytesPerIndex, size_t(bytesPerIndex));
    QCOMPARE(last, quint32(count - 1));

    Qt3DCore::QNode root;
    QVector<Triangle3D> list(triangles, triangle(Qt::red, QPointF()));
    const Qt3DRender::QAttribute *index = mesh(list, &root)->geometry()->attributes().at(4);
    // The declared type has to match the bytes per index found above, or the renderer would split
    // the index buffer at the wrong places.
    QCOMPARE(index->vertexBaseType(), bytesPerIndex == 2 ? Qt3DRender::QAttribute::UnsignedShort
                                                         : Qt3DRender::QAttribute::UnsignedInt);
    QCOMPARE(index->count(), uint(count));
}

void tst_Pavrik3D::assetUrl_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("local");
    QTest::addRow("a file in the assets folder") << "file" << true;
    QTest::addRow("a folder of that name") << "folder" << false;
    QTest::addRow("nothing there") << "" << false;
}

// A regular file in the assets folder's 3D subfolder wins; otherwise the URL points to the
// built-in resource of the same name. The leading :: on the calls is needed because this method's
// own name hides the free function.
void tst_Pavrik3D::assetUrl()
{
    QFETCH(QString, entry);
    QFETCH(bool, local);
    testsupport::CaseDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("3D")));
    const QString name = QStringLiteral("Skybox_Boden.jpg");
    const QString path = dir.filePath(QStringLiteral("3D/") + name);
    if (entry == QLatin1String("file")) {
        // The file object lives only in this block, so its content is written out and closed
        // before the lookup.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpg");
    } else if (entry == QLatin1String("folder")) {
        // A directory under the picture's name shows that mere existence is not enough: the lookup
        // must still fall back to the resource.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("3D/") + name));
    }
    // Must come before the one-argument call, which gets its folder from the settings; the
    // two-argument call is handed the folder directly.
    PavrikSettings().setAssetsDirectory(dir.path());
    const QUrl expected = local ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("qrc:/3D/Skybox_Boden.jpg"));
    QCOMPARE(::assetUrl(name), expected);
    QCOMPARE(::assetUrl(dir.path(), name), expected);
}

// Single dots and spaces are allowed inside a name, while separators of either kind, a bare parent
// reference, control characters and the empty name are refused.
void tst_Pavrik3D::safeAssetNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::addRow("a beam id") << "B" << true;
    QTest::addRow("a name with a dot and a space") << "CB 2.5" << true;
    QTest::addRow("empty") << "" << false;
    QTest::addRow("climbing up") << "../B" << false;
    QTest::addRow("two dots alone") << ".." << false;
    QTest::addRow("a folder") << "a/b" << false;
    QTest::addRow("a backslash") << "a\\b" << false;
    QTest::addRow("a control character") << QStringLiteral("a\nb") << false;
}

void tst_Pavrik3D::safeAssetNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(isSafeAssetName(name), safe);
}

void tst_Pavrik3D::builtInAssets_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Skybox_Wand_1.jpg", "Skybox_Wand_2.jpg", "Skybox_Wand_3.jpg", "Skybox_Wand_4.jpg",
                             "Skybox_Boden.jpg", "Skybox_Decke.jpg", "backgauge_finger.stl", "backgauge_finger.obj",
                             "backgauge_finger.mtl"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void tst_Pavrik3D::builtInAssets()
{
    // What the views fall back to without an assets folder must be there.
    QFETCH(QString, name);
    // A folder that does not exist forces the fallback to the resource URL.
    const QUrl url = ::assetUrl(QStringLiteral("/nonexistent"), name);
    // QFile does not open qrc URLs but takes resource paths starting with a colon, so qrc:/3D/name
    // becomes :/3D/name.
    QFile file(QLatin1Char(':') + url.path());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url.toString()));
    QVERIFY(file.size() > 0);
    // Keeps each built-in asset below 204800 bytes.
    QVERIFY(file.size() < 200 * 1024);
}

// Runs on a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(tst_Pavrik3D)
#include "tst_pavrik3d.moc"
