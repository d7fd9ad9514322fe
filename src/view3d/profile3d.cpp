#include "view3d/profile3d.h"

#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <QVector3D>

#include <array>
#include <cmath>

namespace {

constexpr int c_floatsPerVertex = 6;

void appendVertex(QVector<float> &data, const QVector3D &position, const QVector3D &normal)
{
    data << position.x() << position.y() << position.z() << normal.x() << normal.y() << normal.z();
}

// Two triangles; the normal points away from the slab's centre.
void appendFace(QVector<float> &data, const std::array<QVector3D, 4> &corners, const QVector3D &centre)
{
    QVector3D normal = QVector3D::normal(corners[0], corners[1], corners[2]);
    if (QVector3D::dotProduct(normal, corners[0] - centre) < 0.0F)
        normal = -normal;
    for (int k : {0, 1, 2, 0, 2, 3})
        appendVertex(data, corners[k], normal);
}

// Half the thickness across the segment from a to b; none for a point.
QPointF halfThickness(const QPointF &a, const QPointF &b, double thickness)
{
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 1e-12)
        return {};
    return QPointF(-along.y(), along.x()) * (0.5 * thickness / length);
}

} // namespace

Profile3D::Profile3D(const QPolygonF &first, const QPolygonF &second, double thickness, double length,
                     const QColor &color, Qt3DCore::QNode *parent)
    : Qt3DCore::QEntity(parent)
{
    setObjectName(QStringLiteral("profileSolid"));
    const QByteArray data = vertexData(first, second, thickness, length);
    const int stride = c_floatsPerVertex * int(sizeof(float));
    const int count = data.size() / stride;

    auto *geometry = new Qt3DRender::QGeometry(this);
    auto *buffer = new Qt3DRender::QBuffer(geometry);
    buffer->setData(data);
    const auto attribute = [&](const QString &name, int offset) {
        auto *a = new Qt3DRender::QAttribute(geometry);
        a->setName(name);
        a->setAttributeType(Qt3DRender::QAttribute::VertexAttribute);
        a->setVertexBaseType(Qt3DRender::QAttribute::Float);
        a->setVertexSize(3);
        a->setBuffer(buffer);
        a->setByteStride(uint(stride));
        a->setByteOffset(uint(offset));
        a->setCount(uint(count));
        geometry->addAttribute(a);
    };
    attribute(Qt3DRender::QAttribute::defaultPositionAttributeName(), 0);
    attribute(Qt3DRender::QAttribute::defaultNormalAttributeName(), 3 * int(sizeof(float)));

    auto *renderer = new Qt3DRender::QGeometryRenderer(this);
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    renderer->setVertexCount(count);
    renderer->setGeometry(geometry);

    auto *material = new Qt3DExtras::QPhongMaterial(this);
    material->setDiffuse(color);
    material->setAmbient(color.darker(250));
    material->setSpecular(QColor(60, 60, 60));

    addComponent(renderer);
    addComponent(material);
}

Profile3D::~Profile3D() = default;

QByteArray Profile3D::vertexData(const QPolygonF &first, const QPolygonF &second, double thickness, double length)
{
    QVector<float> data;
    if (first.size() < 2 || second.size() != first.size())
        return {};
    const float back = float(-length);
    for (int i = 0; i + 1 < first.size(); ++i) {
        const QPointF nf = halfThickness(first[i], first[i + 1], thickness);
        const QPointF ns = halfThickness(second[i], second[i + 1], thickness);
        const auto at = [](const QPointF &p, float z) { return QVector3D(float(p.x()), float(p.y()), z); };
        // Front corners (z = 0) and back corners (z = -length), each on the
        // upper (+) and lower (-) side of the outline.
        const QVector3D f0p = at(first[i] + nf, 0.0F), f0m = at(first[i] - nf, 0.0F);
        const QVector3D f1p = at(first[i + 1] + nf, 0.0F), f1m = at(first[i + 1] - nf, 0.0F);
        const QVector3D b0p = at(second[i] + ns, back), b0m = at(second[i] - ns, back);
        const QVector3D b1p = at(second[i + 1] + ns, back), b1m = at(second[i + 1] - ns, back);
        const QVector3D centre = (f0p + f0m + f1p + f1m + b0p + b0m + b1p + b1m) / 8.0F;
        appendFace(data, {f0p, f1p, b1p, b0p}, centre);
        appendFace(data, {f0m, b0m, b1m, f1m}, centre);
        appendFace(data, {f0m, f1m, f1p, f0p}, centre);
        appendFace(data, {b0m, b0p, b1p, b1m}, centre);
        appendFace(data, {f0m, f0p, b0p, b0m}, centre);
        appendFace(data, {f1m, b1m, b1p, f1p}, centre);
    }
    return QByteArray(reinterpret_cast<const char *>(data.constData()), data.size() * int(sizeof(float)));
}
