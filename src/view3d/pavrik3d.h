#pragma once

#include <Qt3DCore/QEntity>
#include <Qt3DRender/QGeometryRenderer>

#include <QColor>
#include <QLoggingCategory>
#include <QPointF>
#include <QUrl>
#include <QVector3D>
#include <QVector>


// Where the 3D views log what they could not show.
Q_DECLARE_LOGGING_CATEGORY(lcView3d)

// One triangle of the program's own geometry. Corners are never shared:
// each carries its own normal, colour (alpha is dropped) and texture
// coordinate, so faces shade flat.
struct Triangle3D
{
    QVector3D position1;
    QVector3D normal1;
    QColor color1;
    QPointF textureCoordinate1;
    QVector3D position2;
    QVector3D normal2;
    QColor color2;
    QPointF textureCoordinate2;
    QVector3D position3;
    QVector3D normal3;
    QColor color3;
    QPointF textureCoordinate3;
};

// The interleaved vertex data of the triangles: per corner position, normal,
// colour (3 floats each) and texture coordinate (2 floats), 44 bytes.
QByteArray meshVertexData(const QVector<Triangle3D> &triangles);
constexpr int c_meshStride = 11 * int(sizeof(float));
// Every corner indexed by its own number; 16-bit while the numbers fit,
// 32-bit above 21,845 triangles.
QByteArray meshIndexData(int vertexCount);
bool meshNeedsWideIndices(int vertexCount);

// A geometry renderer under parent drawing the triangles; the caller adds it
// to an entity with a material and a transform.
Qt3DRender::QGeometryRenderer *mesh(const QVector<Triangle3D> &triangles, Qt3DCore::QNode *parent);

// The file <assets folder>/3D/<path> when it is a readable file, else the
// built-in copy "qrc:/3D/<path>".
QUrl assetUrl(const QString &assetsFolder, const QString &path);
// The same with the assets folder of the settings.
QUrl assetUrl(const QString &path);
// Whether a name taken from the settings may stand as one component of an
// asset path: not empty, no separator, no "..", no control character.
bool isSafeAssetName(const QString &name);

// Sets the rotation of every transform of the entity to the angle (degrees)
// about the bending beam's axis (0, 0, -1), replacing the rotation before;
// an entity without a transform gets one, owned by owner.
void turnAboutBendingAxis(Qt3DCore::QEntity *entity, double angle, Qt3DCore::QNode *owner);
