/*
 * Turns lists of coloured triangles into Qt 3D geometry and offers the helpers the 3D views share
 * for asset paths and for turning parts about the bending axis. mesh() takes its vertex bytes from
 * meshVertexData() and its index bytes from meshIndexData(), then describes both to Qt with
 * attributes. The byte layout is therefore held in three places that must agree: the order in
 * appendCorner(), the stride constant and the offsets in mesh().
 */
#include "view3d/pavrik3d.h"

#include "core/pavrikloggingcategory.h"
#include "core/pavriksettings.h"

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <QFileInfo>

#include <cstring>
#include <limits>

PAVRIK_LOGGING_CATEGORY(lcView3d, "view3d")

namespace {

constexpr int c_cornersPerTriangle = 3;

// Writes one corner and moves the caller's pointer past it, so consecutive calls fill the buffer
// without gaps. The number of values must stay equal to the stride's 11 floats.
void appendCorner(float *&out, const QVector3D &position, const QVector3D &normal, const QColor &color,
                  const QPointF &texture)
{
    const float values[] = {position.x(), position.y(), position.z(), normal.x(), normal.y(), normal.z(),
                            float(color.redF()), float(color.greenF()), float(color.blueF()),
                            float(texture.x()), float(texture.y())};
    std::memcpy(out, values, sizeof(values));
    out += std::size(values);
}

} // namespace

QByteArray meshVertexData(const QVector<Triangle3D> &triangles)
{
    // The buffer may start uninitialized because the loop fills it exactly: 12 triangles take 12 *
    // 3 * 44 = 1584 bytes.
    QByteArray data(triangles.size() * c_cornersPerTriangle * c_meshStride, Qt::Uninitialized);
    auto *out = reinterpret_cast<float *>(data.data());
    for (const Triangle3D &t : triangles) {
        appendCorner(out, t.position1, t.normal1, t.color1, t.textureCoordinate1);
        appendCorner(out, t.position2, t.normal2, t.color2, t.textureCoordinate2);
        appendCorner(out, t.position3, t.normal3, t.color3, t.textureCoordinate3);
    }
    return data;
}

bool meshNeedsWideIndices(int vertexCount)
{
    // 16 bits can number 65,536 corners, 0 to 65,535, hence the + 1. 21,845 triangles have 65,535
    // corners and fit; one more makes 65,538 and needs 32 bits.
    return vertexCount > int(std::numeric_limits<quint16>::max()) + 1;
}

QByteArray meshIndexData(int vertexCount)
{
    const bool wide = meshNeedsWideIndices(vertexCount);
    QByteArray data(vertexCount * int(wide ? sizeof(quint32) : sizeof(quint16)), Qt::Uninitialized);
    if (wide) {
        auto *out = reinterpret_cast<quint32 *>(data.data());
        for (int i = 0; i < vertexCount; ++i)
            out[i] = quint32(i);
    } else {
        auto *out = reinterpret_cast<quint16 *>(data.data());
        for (int i = 0; i < vertexCount; ++i)
            out[i] = quint16(i);
    }
    return data;
}

Qt3DRender::QGeometryRenderer *mesh(const QVector<Triangle3D> &triangles, Qt3DCore::QNode *parent)
{
    using Qt3DRender::QAttribute;
    auto *renderer = new Qt3DRender::QGeometryRenderer(parent);
    // The geometry belongs to the renderer, and the buffers and attributes belong to the geometry,
    // so deleting the renderer's parent frees them all.
    auto *geometry = new Qt3DRender::QGeometry(renderer);
    const int count = triangles.size() * c_cornersPerTriangle;

    auto *vertices = new Qt3DRender::QBuffer(geometry);
    vertices->setData(meshVertexData(triangles));
    auto *indices = new Qt3DRender::QBuffer(geometry);
    indices->setData(meshIndexData(count));

    const auto addVertexAttribute = [&](const QString &name, int offset, int size) {
        auto *attribute = new QAttribute(geometry);
        attribute->setName(name);
        attribute->setAttributeType(QAttribute::VertexAttribute);
        attribute->setVertexBaseType(QAttribute::Float);
        attribute->setVertexSize(uint(size));
        attribute->setByteOffset(uint(offset));
        attribute->setByteStride(uint(c_meshStride));
        attribute->setCount(uint(count));
        attribute->setBuffer(vertices);
        geometry->addAttribute(attribute);
    };
    // Offsets are in bytes: three floats take 12, so the fields start at 0, 12, 24 and 36, and the
    // last two floats end at the stride of 44.
    addVertexAttribute(QAttribute::defaultPositionAttributeName(), 0, 3);
    addVertexAttribute(QAttribute::defaultNormalAttributeName(), 12, 3);
    addVertexAttribute(QAttribute::defaultColorAttributeName(), 24, 3);
    addVertexAttribute(QAttribute::defaultTextureCoordinateAttributeName(), 36, 2);

    auto *index = new QAttribute(geometry);
    index->setAttributeType(QAttribute::IndexAttribute);
    // The type is chosen by the same test that sized the index data; if the two differed, the
    // indices would be read at the wrong width.
    index->setVertexBaseType(meshNeedsWideIndices(count) ? QAttribute::UnsignedInt : QAttribute::UnsignedShort);
    index->setVertexSize(1);
    index->setByteOffset(0);
    index->setByteStride(0);
    index->setCount(uint(count));
    index->setBuffer(indices);
    geometry->addAttribute(index);

    renderer->setInstanceCount(1);
    renderer->setFirstVertex(0);
    renderer->setFirstInstance(0);
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    renderer->setGeometry(geometry);
    // For indexed drawing this is the number of indices, which equals the corner count here
    // because no corner is shared.
    renderer->setVertexCount(count);
    return renderer;
}

QUrl assetUrl(const QString &assetsFolder, const QString &path)
{
    const QFileInfo file(assetsFolder + QLatin1String("/3D/") + path);
    // A readable file in the assets folder takes precedence over the built-in copy. A directory of
    // that name does not count.
    if (file.exists() && file.isFile() && file.isReadable())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    return QUrl(QLatin1String("qrc:/3D/") + path, QUrl::TolerantMode);
}

QUrl assetUrl(const QString &path)
{
    return assetUrl(PavrikSettings().assetsDirectory(), path);
}

bool isSafeAssetName(const QString &name)
{
    // Two dots are refused anywhere in the name, so "a..b" fails although it holds no separator,
    // while "a.b" passes.
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String(".."))
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void turnAboutBendingAxis(Qt3DCore::QEntity *entity, double angle, Qt3DCore::QNode *owner)
{
    // About -z, a positive angle lifts what lies on the negative x side: at 90 degrees the point
    // (-10, 0) moves to (0, 10).
    const QQuaternion rotation = QQuaternion::fromAxisAndAngle(QVector3D(0.0F, 0.0F, -1.0F), float(angle));
    const QVector<Qt3DCore::QTransform *> transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    if (transforms.isEmpty()) {
        auto *transform = new Qt3DCore::QTransform(owner);
        transform->setRotation(rotation);
        entity->addComponent(transform);
        return;
    }
    // Only the rotation is replaced; each transform keeps its translation and scale.
    for (Qt3DCore::QTransform *transform : transforms)
        transform->setRotation(rotation);
}
